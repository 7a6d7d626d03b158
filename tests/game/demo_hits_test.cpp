// What the demo's enemies do to a player, played through the demo's levels
// on Normal: a hit pushes the player back as far as one push of its damage
// carries it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/damage.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "game/weapon.h"
#include "platform/cfg/cfg.h"
#include "platform/challenge/challenge.h"
#include "platform/input/input.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "render/render.h"
#include "tests/game/move_test_support.h"
#include "tests/support/demo_content.h"
#include "tests/support/test_support.h"
#include "world/map.h"

namespace {

class DemoHitsTest : public EngineTest {
protected:
    void TearDown() override {
        sysLobotomy = 0;
        memset(inputKeys, 0, sizeof(inputKeys));
        memset(inputMouse, 0, sizeof(inputMouse));
        inputMouseMove[0] = 0.0f;
        EngineTest::TearDown();
    }
};

// One frame of play with the camera where the drawn frame puts it: the
// enemies fire at what the camera shows.
void PlayFrame() {
    G_CameraFollow(players[0], true);
    RunWorldTick(16);
}

bool IsEnemy(const Entity& e) {
    return G_ValidDef(e.def) && entityDefs[e.def].values[DV_S_SCORE] > 0 && !G_IsPlayerRef(e.owner);
}

// The entity of that definition placed at x, or the first one when x is
// below 0; -1 when there is none.
int32_t Find(const char* name, float x = -1.0f) {
    int32_t def = G_EntityIndex(name);
    for (int32_t i = 0; i < numEntities; i++) {
        if (entities[i].def == def && (x < 0.0f || entities[i].spawnXi == (int32_t)x)) {
            return i;
        }
    }
    return -1;
}

// Every enemy but the given one leaves the level, so that whatever hurts
// the player comes from that one. Its index afterwards.
int32_t KeepOnly(int32_t keep) {
    for (int32_t i = numEntities - 1; i >= 0; i--) {
        if (i != keep && IsEnemy(entities[i])) {
            G_DeleteEntity(i);
            keep -= i < keep ? 1 : 0;
        }
    }
    return keep;
}

// The fodder a level sends leaves as it comes.
void SendAwayNewcomers(int32_t keep) {
    for (int32_t i = numEntities - 1; i > keep; i--) {
        if (IsEnemy(entities[i])) {
            G_DeleteEntity(i);
        }
    }
}

bool AtRest(const Entity& p) {
    return p.onGround && fabsf(p.velocityX) < 0.01f && fabsf(p.velocityY) < 0.01f;
}

// How far the player goes from where it stood before a hit until it comes
// to rest, or until the next hit; at most three seconds.
float CarriedUntilRestOrNextHit(float from, int32_t keep) {
    const Entity& p = players[0];
    float x = p.x;
    for (int k = 0; k < 3000 / 16 && !AtRest(p); k++) {
        int32_t health = p.health;
        PlayFrame();
        SendAwayNewcomers(keep);
        if (p.health < health) {
            break;
        }
        x = p.x;
    }
    return fabsf(x - from);
}

// How far one push of a hit carries the player: the player and its
// attacker put back as they stood before the hit, nothing acting but the
// player's body, the player takes the hit once through the damage path
// from the attacker's point.
float OnePushCarries(const Entity& player, int32_t attacker, const Entity& enemy, int32_t hit) {
    players[0] = player;
    entities[attacker] = enemy;
    sysLobotomy = 1;
    Vec2 from = {enemy.x, enemy.y};
    G_DamageEntity(ENTITY_PLAYER1, attacker, hit, from, entityDefs[hit].values[DV_DAMAGE], false, false, false, false);
    float carried = CarriedUntilRestOrNextHit(player.x, numEntities);
    sysLobotomy = 0;
    return carried;
}

// Each enemy of the demo's levels that shoots or bites a player, at its
// place, with a slow player standing where it meets it: the first hit
// pushes the player back no farther than one push of the hit's damage
// carries it (a step or two: a rifle round of 8 pushes 1.6 back and 1.6 up,
// about a hundred units on a flat street, half as far as the picture shows
// beside the player). The troopers, the popper and the sentry fired their
// rifle round twice at once, as their missile and from the gun in hand:
// the two pushes added up into a leap that carried the player twice as far.
TEST_F(DemoHitsTest, AHitFromEachDemoEnemyPushesThePlayerBackOnce) {
    ASSERT_TRUE(LoadDemoScripts());
    struct Case {
        const char* where;
        const char* level;
        const char* enemy;
        float enemyX;     // where the level places it
        float playerX;    // where the player stands
        const char* hit;  // the definition whose damage one hit deals
    } cases[] = {
        {"the Street's dispenser", "Level_1", "trooper", 900.0f, 790.0f, "trooper_shot"},
        {"the Street's lift", "Level_1", "hound", 1450.0f, 1330.0f, "hound"},
        {"the Street's gunner", "Level_1", "gunner", 2250.0f, 2120.0f, "gunner_round"},
        {"the Street's cover", "Level_1", "popper", 3420.0f, 3250.0f, "trooper_shot"},
        {"the storm ramp's crest", "Level_1", "sentry", 4650.0f, 4390.0f, "trooper_shot"},
        {"the top of the storm ramp", "Level_1", "sentry", 4650.0f, 4480.0f, "trooper_shot"},
        {"the Rooftops' first trooper", "Level_2", "trooper", 760.0f, 560.0f, "trooper_shot"},
        {"the Rooftops' hound", "Level_2", "hound", 1350.0f, 1230.0f, "hound"},
        {"the Rooftops' sentry", "Level_2", "sentry", 2800.0f, 2560.0f, "trooper_shot"},
        {"the Antenna's waterfall", "Level_3", "hound", 1000.0f, 1100.0f, "hound"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.enemy) + " at " + c.where);
        ASSERT_TRUE(StartDemoLevelOnNormal(c.level));
        int32_t keep = KeepOnly(Find(c.enemy, c.enemyX));
        ASSERT_GE(keep, 0);
        const int32_t hit = G_EntityIndex(c.hit);
        ASSERT_GT(hit, 0);
        Entity& p = players[0];
        p.x = c.playerX;
        // Dropped onto the floor below.
        p.y = entities[keep].y + 150.0f;
        p.onGround = 0;
        p.visColumn = Map_VisColumn(p.x);

        // It comes or fires; the player waits, unhurt until then.
        Entity before = p;
        Entity attacker = entities[keep];
        bool hurt = false;
        for (int k = 0; k < 15000 / 16 && !hurt; k++) {
            before = p;
            attacker = entities[keep];
            PlayFrame();
            SendAwayNewcomers(keep);
            hurt = p.health < before.health;
        }
        ASSERT_TRUE(hurt) << "the enemy never hit the player";
        const float carried = CarriedUntilRestOrNextHit(before.x, keep);
        const float once = OnePushCarries(before, keep, attacker, hit);
        EXPECT_LE(carried, once + 2.0f) << "one push of the hit carries the player " << once;
        EXPECT_LT(carried, 200.0f) << "thrown out of a step or two";
    }
}

}  // namespace
