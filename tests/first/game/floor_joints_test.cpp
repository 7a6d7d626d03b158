// The first game's player on the demo's floors never goes through them
// where two floor lines meet: walking over the joint either way, pushed
// back or on by a trooper's bolt, at every tick length the game steps.
#include <gtest/gtest.h>

#include "frontend/gui.h"
#include "game/damage.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/move.h"
#include "platform/cfg/cfg.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"
#include "tests/first/support/demo_game.h"
#include "tests/support/floor_joint_walks.h"
#include "tests/support/test_support.h"
#include "world/map.h"

namespace {

class FirstFloorJointsTest : public EngineTest {};

// Only the player moves: the rest leaves as it comes.
void Tick(uint32_t ms) {
    gameClocks[CLOCK_REAL] += ms;
    sysRealClock += ms;
    sysFrameMs = sysFrameMsFull = sysTickMs = ms;
    G_RunFrame();
    for (int32_t i = 0; i < numEntities; i++) {
        if (G_ThinkKind(entities[i]) != AI_USER) {
            entities[i].removeRequest = 1;
        }
    }
}

// Every joint of two floor lines in the demo's levels, each walked over as
// a trooper's bolt pushes the player back or on (see WalkOverFloorJoints):
// at ticks of 8 to 77 ms the player never goes through a floor from above
// and never leaves the level. Stepping over a joint onto a line that rises
// from there, it stood on its old line drawn on, inside the new one.
TEST_F(FirstFloorJointsTest, APlayerPushedAtAJointOfTwoFloorsStaysAboveThem) {
    ASSERT_TRUE(LoadDemoGameOnSkill(1));
    const int32_t bolt = G_EntityIndex("enemy_bolt");
    ASSERT_GE(bolt, 0);
    JointWalkGame game;
    game.solidFloor = [](int32_t l) {
        const Linedef& line = mapLinedefs[l];
        return !line.vertical && !line.open && mapLinedefKinds[l] == LINEDEF_FLOOR && mapLinedefObjects[l] < 0;
    };
    game.keep = []() {};
    game.stand = [](int32_t line, float x) {
        Entity& p = players[0];
        p.x = x;
        p.y = Map_LineYAt(mapLinedefs[line], x) + p.width;
        p.liftOffY = p.y;
        p.velX = p.velY = 0.0f;
        p.onGround = 1;
        p.groundLinedef = line;
        p.visColumn = Map_VisColumn(p.x);
    };
    game.hit = [bolt](float x, float y) {
        const int32_t health = players[0].health;
        G_DamageEntity(ENTITY_PLAYER1, -1, bolt, Vec2{x, y}, entityDefs[bolt].stats[STAT_DAMAGE], 0);
        return players[0].health < health;
    };
    game.tick = Tick;
    game.belowLevel = []() { return players[0].y < (float)mapBottom - 100.0f; };

    for (const char* level : {"Level_1-A", "Level_1-B", "Level_1-C"}) {
        SCOPED_TRACE(level);
        Input_Init();
        Cfg_Set("map_nextmap", 0, level);
        GUI_StartNewGame(0);
        ASSERT_STREQ(mapName, level);
        JointWalks walks = WalkOverFloorJoints(game, {8, 16, 33, 50, 66, 77});
        EXPECT_STREQ(mapName, level) << "the walks left the level";
        EXPECT_TRUE(walks.faults.empty()) << ListJointFaults(walks);
    }
}

}  // namespace
