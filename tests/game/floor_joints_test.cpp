// A player on the demo's floors never goes through them where two floor
// lines meet: walking over the joint either way, pushed back or on by a
// rifle round, at every tick length the game steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/input/input.h"
#include "tests/game/move_test_support.h"
#include "tests/support/demo_content.h"
#include "tests/support/floor_joint_walks.h"
#include "tests/support/test_support.h"
#include "world/map.h"
#include "world/theme.h"

namespace {

class FloorJointsTest : public EngineTest {};

bool IsEnemy(const Entity& e) {
    return G_ValidDef(e.def) && entityDefs[e.def].values[DV_S_SCORE] > 0 && !G_IsPlayerRef(e.owner);
}

// The level's enemies, and the fodder it sends, leave as they come: only
// the player moves.
void Tick(uint32_t ms) {
    RunWorldTick(ms);
    for (int32_t i = numEntities - 1; i >= 0; i--) {
        if (IsEnemy(entities[i])) {
            G_DeleteEntity(i);
        }
    }
}

// The Rooftops' exit slope, where it meets the high roof's line, and every
// other joint of two floor lines in the demo's levels, each walked over as
// a rifle round pushes the player up and back or on (see
// WalkOverFloorJoints): at ticks of 8 to 77 ms the player never goes
// through a floor from above and never leaves the level. A player thrown up
// along a slope, rising more slowly than the slope beneath it, was judged
// against the slope under where its step ended, higher than where it
// began: it seemed to come from below the slope and went on through it,
// out of the level, which started again. One stepping over a joint onto a
// line that rises from there stood on in its old line drawn on, inside
// the new one.
TEST_F(FloorJointsTest, APlayerPushedAtAJointOfTwoFloorsStaysAboveThem) {
    ASSERT_TRUE(LoadDemoScripts());
    Input_LoadBindings();
    const int32_t shot = G_EntityIndex("trooper_shot");
    ASSERT_GT(shot, 0);
    PlayerState kept;
    JointWalkGame game;
    game.solidFloor = [](int32_t l) {
        const Linedef& line = mapLinedefs[l];
        int32_t style = mapLinedefFloors[l];
        bool passThrough = style >= 0 && style < FLOOR_MAX_STYLES && floorStyles[style].passThrough;
        return !line.vertical && !line.open && mapLinedefKinds[l] == 0 && mapLinedefObjects[l] < 0 && !passThrough;
    };
    game.keep = [&kept]() { kept = playerStates[0]; };
    game.stand = [&kept](int32_t line, float x) {
        playerStates[0] = kept;
        Entity& p = players[0];
        p.x = x;
        p.y = Map_LineYAt(mapLinedefs[line], x) + p.width;
        p.spawnY = p.y;
        p.velocityX = p.velocityY = 0.0f;
        p.onGround = 1;
        p.groundLinedef = line;
        p.visColumn = Map_VisColumn(p.x);
    };
    game.hit = [shot](float x, float y) {
        const int32_t health = players[0].health;
        G_DamageEntity(ENTITY_PLAYER1, -1, shot, Vec2{x, y}, entityDefs[shot].values[DV_DAMAGE], false, false, false,
                       false);
        return players[0].health < health;
    };
    game.tick = Tick;
    game.belowLevel = []() { return G_PlayerBelowLevel(0); };

    for (const char* level : {"Level_1", "Level_2", "Level_3", kDemoTestBed}) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(StartDemoLevelOnNormal(level));
        JointWalks walks = WalkOverFloorJoints(game, {8, 16, 33, 50, 66, 77});
        EXPECT_STREQ(mapName, level) << "the walks left the level";
        EXPECT_FALSE(walks.jointXs.empty());
        if (strcmp(level, "Level_2") == 0) {
            EXPECT_NE(std::find(walks.jointXs.begin(), walks.jointXs.end(), 2400.0f), walks.jointXs.end())
                << "the exit slope meets the high roof";
        }
        EXPECT_TRUE(walks.faults.empty()) << ListJointFaults(walks);
    }
}

}  // namespace
