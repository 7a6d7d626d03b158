// The demo's enemies against a player who meets them as a stranger does,
// on Normal and without cheats: the spare lives a new game gives, shooters
// that hold their fire until the player can see them, hits that shove the
// player a step and no more, a walker that claws from beside the player,
// where it is seen and shot, grunts dropped in where the player sees them
// and a hatch that holds its grunt while the player stands under it, the
// respite of a player getting up, the player's own plasma gun and where
// its shots burst, the cargo yard's first grunt, and the pump hall's
// hatches, whose creatures stay through the lockdown's camera focus.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "frontend/gui.h"
#include "game/damage.h"
#include "game/entity.h"
#include "game/fodder.h"
#include "game/game.h"
#include "game/move.h"
#include "game/player.h"
#include "game/think.h"
#include "platform/cfg/cfg.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"
#include "render/render.h"
#include "tests/first/support/demo_game.h"
#include "tests/support/bursts.h"
#include "tests/support/test_support.h"
#include "world/map.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// Skill values of the menu's skill page.
const int32_t kEasy = 0;
const int32_t kNormal = 1;

// A step of the player's: half as long again as its body is wide (32).
const float kStep = 48.0f;

class FirstDemoFightTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(LoadDemoGameOnSkill(kNormal));
    }

    // A new game on a flat floor between two walls far apart, the player
    // at 0 and the entity lines given; played until the player stands and
    // the level's start hold is over.
    static void StartRange(const std::string& entities) {
        StartLevel("CVAR map_cannonfodder 0\n"
                   "LINEDEF -1200 0 1200 0 0\nLINEDEF -1200 0 -1200 800 1\nLINEDEF 1200 0 1200 800 0\n"
                   "ENTITY_SET player 0 20 0 0\n" + entities);
    }

    // A new game on a level of those lines, played as StartRange plays it.
    static void StartLevel(const std::string& lines) {
        WriteTextFile("data/script/maps/Range.map", "//PLIXO_START\nCVAR map_nextmap Range\n" + lines + "PLIXO_END\n");
        Cfg_Set("map_nextmap", 0, "Range");
        GUI_StartNewGame(0);
        ASSERT_STREQ(mapName, "Range");
        for (int k = 0; k < 200 && !(players[0].onGround && gameClocks[CLOCK_WORLD] > 1000); k++) {
            Frame();
        }
        ASSERT_TRUE(players[0].onGround);
    }

    // One frame of the game's tick, and the camera placed as the drawn
    // frame places it.
    static void Frame(uint32_t ms = 20) {
        gameClocks[CLOCK_REAL] += ms;
        sysFrameMs = sysFrameMsFull = sysTickMs = ms;
        G_RunFrame();
        G_PlaceCamera();
    }

    static int32_t Def(const char* name) {
        int32_t d = G_EntityIndex(name);
        EXPECT_GE(d, 0) << name;
        return d;
    }

    static int32_t CountOf(int32_t def) {
        int32_t n = 0;
        for (int32_t i = 0; i < numEntities; i++) {
            n += entities[i].defIndex == def && !entities[i].removeRequest ? 1 : 0;
        }
        return n;
    }
};

// A new game on Normal gives the player lives to learn with, Easy more;
// the first death on Normal takes one of them and play goes on.
TEST_F(FirstDemoFightTest, ANewGameOnNormalHasSpareLivesAndTheFirstDeathIsNotTheEnd) {
    int32_t lives[2] = {0, 0};
    for (int32_t skill : {kEasy, kNormal}) {
        Cfg_Set("user_skill", skill, "");
        Cfg_Set("map_nextmap", 0, "Level_1-A");
        GUI_StartNewGame(0);
        ASSERT_STREQ(mapName, "Level_1-A");
        lives[skill] = players[0].lives;
    }
    EXPECT_GE(lives[kNormal], 2);
    EXPECT_GT(lives[kEasy], lives[kNormal]);

    StartRange("");
    int32_t before = players[0].lives;
    G_DamageEntity(ENTITY_PLAYER1, ENTITY_NONE, -1, Vec2{players[0].x, players[0].y}, 999, 0);
    EXPECT_EQ(players[0].health, 100);
    EXPECT_EQ(players[0].lives, before - 1);
    for (int k = 0; k < 150; k++) {
        Frame();
    }
    EXPECT_EQ(gameOver, 0);
    EXPECT_THAT(ReadLog(), Not(HasSubstr("Player died...")));
}

// Each of the demo's shooters, standing (not moving) where the table puts
// it, near enough to the player to shoot: beyond an edge of the 800 x 600
// view around the camera it holds its fire however long it waits; within
// the view it fires.
TEST_F(FirstDemoFightTest, ShootersFireOnlyFromWhereThePlayerSeesThem) {
    StartRange("");
    const float px = players[0].x;
    const float py = players[0].y;
    // The view: the camera stands 100 above the walking player.
    ASSERT_EQ(cameraX, (int32_t)px);
    ASSERT_EQ(cameraY, (int32_t)py + 100);
    struct Case {
        const char* kind;
        float dx, dy;
        int32_t facing;
        bool fires;
    };
    const Case cases[] = {
        {"trooper", 420.0f, 0.0f, 1, false},  {"trooper", -420.0f, 0.0f, 0, false},
        {"trooper", 300.0f, 0.0f, 1, true},   {"turret", 420.0f, 20.0f, 180, false},
        {"turret", 300.0f, 20.0f, 180, true}, {"drone", 100.0f, 420.0f, 1, false},
        {"drone", 420.0f, 60.0f, 1, false},   {"drone", 200.0f, 250.0f, 1, true},
        {"warden", 430.0f, 14.0f, 1, false},  {"warden", 330.0f, 14.0f, 1, true},
    };
    int32_t bolt = Def("enemy_bolt");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " at " + std::to_string((int)c.dx) + ", " + std::to_string((int)c.dy));
        numEntities = 0;
        G_SpawnEntity(c.kind, px + c.dx, py + c.dy, c.facing, 0, 0);
        ASSERT_EQ(numEntities, 1);
        // Near enough to shoot by its distance alone.
        ASSERT_LT(G_Distance(entities[0].x, entities[0].y, px, py), entities[0].width + 430.0f);
        bool fired = false;
        for (int32_t ms = 0; ms < 8000 && !fired; ms += 20) {
            gameClocks[CLOCK_REAL] += 20;
            gameClocks[CLOCK_WORLD] += 20;
            gameClocks[CLOCK_PLAYER] += 20;
            sysFrameMs = sysFrameMsFull = 20;
            entities[0].x = px + c.dx;
            entities[0].y = py + c.dy;
            G_EntityThink(0, false);
            fired = CountOf(bolt) > 0;
        }
        EXPECT_EQ(fired, c.fires);
    }
}

// Each of the demo's enemy bolts, from the side as a trooper's, from above
// as a drone's, or three of the warden's fan at close range, shoves the
// player a step at most, played out until the player stands again: bolts
// that pushed it 100 units and more drove it out of rooms and pinned it
// at walls.
TEST_F(FirstDemoFightTest, AnEnemysHitShovesThePlayerAStepAtMost) {
    struct Case {
        const char* what;
        float fromDx, fromDy;
        float angle;
        int32_t bolts;
    };
    const Case cases[] = {
        {"a bolt from the left", -150.0f, 10.0f, 0.0f, 1},
        {"a bolt from the right", 150.0f, 10.0f, 180.0f, 1},
        {"a bolt from above", 40.0f, 200.0f, -100.0f, 1},
        {"a fan from close by", -80.0f, 10.0f, 0.0f, 3},
    };
    int32_t bolt = Def("enemy_bolt");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The bolts' owner stands far off, asleep.
        StartRange("ENTITY_SET turret -1100 20 0 0\n");
        ASSERT_EQ(numEntities, 1);
        const float x0 = players[0].x;
        for (int32_t k = 0; k < c.bolts; k++) {
            float a = c.angle + (float)(10 * k - 10 * (c.bolts - 1) / 2);
            G_LaunchEntity(entities[0], 0, bolt, 0, Vec2{x0 + c.fromDx, players[0].y + c.fromDy}, a, 1, 0, 0);
        }
        int32_t frames = 0;
        for (; frames < 100 && players[0].health == 100; frames++) {
            Frame();
        }
        ASSERT_LT(players[0].health, 100) << "no bolt hit";
        for (int32_t k = 0; k < 200 && !(players[0].onGround && players[0].velX == 0.0f); k++) {
            Frame();
        }
        EXPECT_LE(std::fabs(players[0].x - x0), kStep * (float)c.bolts);
    }
}

// A grunt walks up to a player who stands still and claws it: it stays
// beside the player, never inside its body, however long it claws, in
// quick frames and in slow ones (where a step is long); each claw shoves
// the player a step at most; and a pistol shot aimed at its middle hits
// it.
TEST_F(FirstDemoFightTest, AClawingGruntStaysBesideThePlayerAndIsHit) {
    struct Case {
        float side;
        uint32_t frameMs;
    };
    for (const Case& c : {Case{1.0f, 20}, Case{-1.0f, 20}, Case{1.0f, 70}, Case{-1.0f, 70}}) {
        const float side = c.side;
        SCOPED_TRACE(std::string(side > 0.0f ? "from the right" : "from the left") + " in frames of " +
                     std::to_string(c.frameMs) + " ms");
        StartRange(std::string("ENTITY_SET grunt ") + (side > 0.0f ? "500" : "-500") + " 0 " +
                   (side > 0.0f ? "1" : "0") + " 0\n");
        ASSERT_EQ(numEntities, 1);
        float nearest = 10000.0f;
        int32_t clawed = 0;
        int32_t health = players[0].health;
        // Where the player stood before the last claw, while its push runs.
        float restX = players[0].x;
        bool pushed = false;
        for (uint32_t ms = 0; ms < 6000 && players[0].health > 0; ms += c.frameMs) {
            Frame(c.frameMs);
            ASSERT_EQ(numEntities, 1);
            if (players[0].health < health) {
                clawed++;
                health = players[0].health;
                pushed = true;
            }
            if (clawed > 0) {
                nearest = std::fmin(nearest, std::fabs(entities[0].x - players[0].x));
            }
            if (players[0].onGround && players[0].velX == 0.0f) {
                if (pushed) {
                    EXPECT_LE(std::fabs(players[0].x - restX), kStep) << "claw " << clawed;
                    pushed = false;
                }
                restX = players[0].x;
            }
        }
        EXPECT_GE(clawed, 2);
        EXPECT_GE(nearest, 24.0f) << "the grunt stood inside the player";

        // The player turns to the grunt and shoots at its middle.
        Entity& p = players[0];
        const Entity& g = entities[0];
        p.facingLeft = g.x < p.x ? 1 : 0;
        float dx = std::fabs(g.x - p.x);
        float middle = g.y + g.height * 0.5f;
        // The aim is taken from the side the player faces.
        float rise = p.facingLeft ? p.y - middle : middle - p.y;
        p.angle = std::atan2(rise, dx) * 180.0f / 3.14159265f;
        p.timers[TIMER_REFIRE] = 0;
        int32_t before = g.health;
        G_FireWeapon(ENTITY_PLAYER1, 0, 0, 0, 0);
        EXPECT_LT(entities[0].health, before) << "the shot missed";
    }
}

// A grunt never stands inside the player, whoever closes in: a player who
// walks into it, from either side, stops beside it; one it lands on (as
// fodder dropped from above does) sees it step out to its side. Each is
// played in quick frames and in slow ones, the grunt clawing throughout.
TEST_F(FirstDemoFightTest, AGruntAndThePlayerStandBesideEachOtherNeverInside) {
    struct Case {
        const char* what;
        float gruntDx;
        int32_t gruntFacing;
        float walk;
        uint32_t frameMs;
    };
    const Case cases[] = {
        {"the player walks into its left side", 200.0f, 1, 1.0f, 16},
        {"the player walks into its right side", -200.0f, 0, -1.0f, 16},
        {"the player walks into its left side", 200.0f, 1, 1.0f, 40},
        {"the player walks into its right side", -200.0f, 0, -1.0f, 40},
        {"it lands on a standing player", 6.0f, 1, 0.0f, 16},
        {"it lands on a standing player", -6.0f, 0, 0.0f, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " in frames of " + std::to_string(c.frameMs) + " ms");
        StartRange("");
        numEntities = 0;
        G_SpawnEntity("grunt", players[0].x + c.gruntDx, players[0].y, c.gruntFacing, 0, 0);
        ASSERT_EQ(numEntities, 1);
        const float beside = entities[0].width + players[0].width - 1.0f;
        float nearest = 10000.0f;
        bool met = false;
        for (uint32_t ms = 0; ms < 4000; ms += c.frameMs) {
            players[0].health = 100;
            players[0].moveRight = c.walk > 0.0f ? 1 : 0;
            players[0].moveLeft = c.walk < 0.0f ? 1 : 0;
            Frame(c.frameMs);
            ASSERT_EQ(numEntities, 1);
            float apart = std::fabs(entities[0].x - players[0].x);
            met = met || apart < beside + 8.0f;
            // A grunt placed inside has a frame to step out.
            if (met && ms >= 2 * c.frameMs) {
                nearest = std::fmin(nearest, apart);
            }
        }
        ASSERT_TRUE(met);
        EXPECT_GE(nearest, beside - 1.0f) << "the grunt stood inside the player";
    }
}

// A grunt claws a player with lives left to its death: while the player
// gets up the grunt stands beside it, neither clawing nor passing through
// its body, and once it is up the grunt is still there on the screen,
// awake and unhurt, to be fought. Walking through the player and on, the
// grunt left the view and fell asleep beyond it, gone from the screen
// without a shot. From either side, a quick grunt and a slow one, in quick
// frames and in slow ones.
TEST_F(FirstDemoFightTest, AGruntThatKillsThePlayerIsStillBesideItWhenItGetsUp) {
    struct Case {
        float side;
        float speed;
        uint32_t frameMs;
    };
    const Case cases[] = {{1.0f, 2.0f, 16}, {-1.0f, 2.0f, 16}, {1.0f, 3.2f, 16}, {-1.0f, 3.2f, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.side > 0.0f ? "from the right" : "from the left") + " at speed " +
                     std::to_string(c.speed) + " in frames of " + std::to_string(c.frameMs) + " ms");
        StartRange("");
        numEntities = 0;
        G_SpawnEntity("grunt", players[0].x + 200.0f * c.side, players[0].y, c.side > 0.0f ? 1 : 0, 0, 0);
        ASSERT_EQ(numEntities, 1);
        entities[0].speed = c.speed;
        players[0].health = 9;
        const int32_t lives = players[0].lives;
        const float beside = entities[0].width + players[0].width - 1.0f;
        uint32_t ms = 0;
        for (; ms < 10000 && players[0].lives == lives; ms += c.frameMs) {
            Frame(c.frameMs);
        }
        ASSERT_EQ(players[0].lives, lives - 1) << "the grunt never killed the player";
        const uint32_t up = players[0].timers[TIMER_APPEAR];
        ASSERT_GT(up, gameClocks[CLOCK_WORLD]);
        float nearest = 10000.0f;
        while (gameClocks[CLOCK_WORLD] < up + 500) {
            Frame(c.frameMs);
            ASSERT_EQ(numEntities, 1);
            nearest = std::fmin(nearest, std::fabs(entities[0].x - players[0].x));
            if (gameClocks[CLOCK_WORLD] < up) {
                EXPECT_EQ(players[0].health, 100) << "clawed while getting up";
            }
        }
        const Entity& g = entities[0];
        EXPECT_GE(nearest, beside - 1.0f) << "the grunt passed through the player";
        EXPECT_LT(std::fabs(g.x - (float)cameraX), 400.0f) << "the grunt left the view";
        EXPECT_TRUE(g.awake);
        EXPECT_EQ(g.health, entityTemplates[g.defIndex].health);
    }
}

// A drone over a player who walks to and fro beneath it turns after the
// player again and again; each turn holds its next bolt back a moment and
// never brings it forward, so it drops a bolt once in its attack time
// (three seconds), not once a turn: two drones that turned with every
// pass of the player took a third of its health in two seconds.
TEST_F(FirstDemoFightTest, ADroneOverAWalkingPlayerFiresOnceInItsAttackTime) {
    StartRange("");
    int32_t bolt = Def("enemy_bolt");
    numEntities = 0;
    G_SpawnEntity("drone", players[0].x + 200.0f, players[0].y + 200.0f, 1, 0, 0);
    ASSERT_EQ(numEntities, 1);
    const uint32_t attackMs = (uint32_t)G_DefOf(entities[0]).stats[STAT_THINK_TIME];
    ASSERT_GE(attackMs, 1000u);
    const uint32_t lengthMs = 20000;
    int32_t bolts = 0;
    int32_t flying = 0;
    for (uint32_t ms = 0; ms < lengthMs; ms += 20) {
        // Two seconds each way, as fast as the player walks.
        players[0].x += (ms / 2000) % 2 == 0 ? 5.0f : -5.0f;
        players[0].health = 100;
        Frame();
        int32_t now = CountOf(bolt);
        bolts += now > flying ? now - flying : 0;
        flying = now;
    }
    EXPECT_GE(bolts, 2);
    EXPECT_LE((uint32_t)bolts, lengthMs / attackMs + 1);
}

// The demo's grunts dropped in from above by a level's fodder, as a
// player meets them standing still: in the open, in a corner by a wall,
// looking ahead toward one side, and beside a high ledge near the top of
// the view. Each comes down in the view, out of the player's reach (what a
// grunt walks in the half second a person takes to react, beyond their two
// bodies), where the player saw it fall, and is still there to be fought
// seconds later. Launched toward the camera as they fell, they crossed the
// whole view in the air and came down beyond its far edge, where they fell
// asleep, gone without a shot; in a corner they came down on the player.
TEST_F(FirstDemoFightTest, GruntsDroppedFromAboveLandInViewOutOfReachAndStay) {
    const std::string range =
        "LINEDEF -1200 0 1200 0 0\nLINEDEF -1200 0 -1200 800 1\nLINEDEF 1200 0 1200 800 0\n";
    // A block whose top, a ledge 380 up, lies near the top of the view.
    const std::string ledge =
        "LINEDEF -1200 0 150 0 0\nLINEDEF -1200 0 -1200 800 1\nLINEDEF 150 0 150 380 0\n"
        "LINEDEF 150 380 1200 380 0\nLINEDEF 1200 380 1200 800 0\n";
    struct Case {
        const char* what;
        const std::string& map;
        float playerX;
        bool peeks;
    };
    const Case cases[] = {
        {"in the open", range, 0.0f, false},
        {"in a corner", range, -1150.0f, false},
        {"looking ahead", range, 0.0f, true},
        {"beside a high ledge", ledge, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartLevel("CVAR map_cannonfodder 4\nCVAR map_fodderrain 1\nCVAR map_fodderspeed 20\n" + c.map +
                   "ENTITY_SET player " + std::to_string((int)c.playerX) + " 20 0 0\n");
        inputPeek = c.peeks ? 1 : 0;
        gamePeek = c.peeks ? 1 : 0;
        // The drops start with the player standing there.
        numEntities = 0;
        fodderNextTime = gameClocks[CLOCK_WORLD];
        Entity& p = players[0];
        int32_t came = 0;
        int32_t landed = 0;
        bool onGround[64] = {};
        // Drops for twelve seconds; then those last dropped land.
        for (uint32_t ms = 0; ms < 17000; ms += 20) {
            if (ms == 12000) {
                mapFodderList = 0;
            }
            p.health = 100;
            int32_t before = numEntities;
            Frame();
            for (int32_t i = before; i < numEntities; i++) {
                const Entity& g = entities[i];
                if (!g.fodder) {
                    continue;
                }
                came++;
                const float reach = g.width + p.width + std::fabs(g.speed) * 0.1f * 500.0f;
                EXPECT_GT(std::fabs(g.x - p.x), reach) << "dropped in at " << g.x << ", the player at " << p.x;
                EXPECT_GT(g.y - g.width, (float)cameraY + 300.0f) << "dropped in within the view";
            }
            for (int32_t i = 0; i < numEntities && i < 64; i++) {
                const Entity& g = entities[i];
                if (!g.fodder || onGround[i] || !g.onGround) {
                    continue;
                }
                onGround[i] = true;
                landed++;
                const float reach = g.width + p.width + std::fabs(g.speed) * 0.1f * 500.0f;
                EXPECT_GT(std::fabs(g.x - p.x), reach) << "landed at " << g.x << ", the player at " << p.x;
                EXPECT_LT(std::fabs(g.x - (float)cameraX) + g.width, 400.0f) << "landed out of the view";
                EXPECT_LT(g.y + g.height + g.width, (float)cameraY + 300.0f) << "landed above the view";
            }
        }
        EXPECT_GE(came, 3);
        EXPECT_EQ(landed, came);
        // Still there, each of them, awake and in the view, to be fought.
        int32_t there = 0;
        for (int32_t i = 0; i < numEntities; i++) {
            const Entity& g = entities[i];
            there += g.fodder && g.health > 0 && !g.removeRequest && g.awake &&
                             std::fabs(g.x - (float)cameraX) < 400.0f + g.width
                         ? 1
                         : 0;
        }
        EXPECT_EQ(there, came);
        inputPeek = 0;
        gamePeek = 0;
    }
}

// A player with lives left, killed by what stands around it (clawed between
// two grunts, or shot by a trooper nearby), gets up where it fell. From the
// moment it may move and for a second and a half after (the least a
// person needs to see where it stands and step off), nothing hurts it and
// no grunt stands within reach of its body; then the respite runs out and
// the enemies hurt it again. Hurt on the first tick it could move, a
// player lost its next life within two seconds, and its last soon after.
TEST_F(FirstDemoFightTest, APlayerGettingUpAmongEnemiesIsSparedUntilItsRespiteRunsOut) {
    struct Case {
        const char* what;
        const char* entities;
    };
    const Case cases[] = {
        {"between two grunts", "ENTITY_SET grunt 120 0 1 0\nENTITY_SET grunt -120 0 0 0\n"},
        {"before a trooper", "ENTITY_SET trooper 220 0 1 0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartRange(c.entities);
        Entity& p = players[0];
        p.health = 9;
        const int32_t lives = p.lives;
        for (uint32_t ms = 0; ms < 20000 && p.lives == lives; ms += 20) {
            Frame();
        }
        ASSERT_EQ(p.lives, lives - 1) << "nothing killed the player";
        const uint32_t up = p.timers[TIMER_APPEAR];
        ASSERT_GT(up, gameClocks[CLOCK_WORLD]);
        uint32_t hurtAt = 0;
        while (hurtAt == 0 && gameClocks[CLOCK_WORLD] < up + 15000) {
            Frame();
            uint32_t world = gameClocks[CLOCK_WORLD];
            if (p.health < 100) {
                hurtAt = world;
            }
            if (world < up || world >= up + 1500) {
                continue;
            }
            for (int32_t i = 0; i < numEntities; i++) {
                const Entity& g = entities[i];
                if (G_ThinkKind(g) == AI_ZOMBIE) {
                    EXPECT_GE(std::fabs(g.x - p.x), g.width + p.width) << "a grunt within reach, " << world - up
                                                                       << " ms after the player could move";
                }
            }
        }
        ASSERT_GT(hurtAt, 0u) << "the enemies never fought on";
        EXPECT_GE(hurtAt, up + 1500) << "hurt " << (int32_t)(hurtAt - up) << " ms after it could move";
    }
}

// The plasma gun fired by the player, its bolt and its charged orb: into
// the slope it stands on (up it and down it), and at a wall at point blank,
// the shot bursts at the muzzle and its holder keeps its health. Its blast
// still hurts a player it reaches away from the muzzle: the orb fired up
// at a low ceiling bursts over the player's head. Fired up the entrance
// hall's slope at a grunt, the orb took a quarter of the player's health
// and more.
TEST_F(FirstDemoFightTest, ThePlasmaGunBurstingAtItsMuzzleLeavesItsHoldersHealth) {
    const std::string walls = "LINEDEF -1200 0 -1200 800 1\nLINEDEF 1200 0 1200 800 0\n";
    const std::string slope = "LINEDEF -1200 0 0 0 0\nLINEDEF 0 0 400 100 0\nLINEDEF 400 100 1200 100 0\n" + walls;
    const std::string flat = "LINEDEF -1200 0 1200 0 0\n" + walls;
    const std::string low = flat + "LINEDEF -1200 150 1200 150 1\n";
    struct Case {
        const char* what;
        const std::string& map;
        int32_t x, y;
        bool left;
        float aim;
        bool hurt;
    };
    const Case cases[] = {
        {"up the slope, level", slope, 200, 70, false, 0.0f, false},
        {"up the slope, into it", slope, 200, 70, false, -10.0f, false},
        {"down the slope, into it", slope, 200, 70, true, 30.0f, false},
        {"at a wall at point blank", flat, 1150, 20, false, 0.0f, false},
        {"up at a low ceiling", low, 0, 20, false, 80.0f, true},
    };
    for (const Case& c : cases) {
        for (int32_t alt : {0, 1}) {
            SCOPED_TRACE(std::string(c.what) + (alt ? ", the charged orb" : ", the bolt"));
            StartLevel("CVAR map_cannonfodder 0\n" + c.map + "ENTITY_SET player " + std::to_string(c.x) + " " +
                       std::to_string(c.y) + " 0 0\n");
            Entity& p = players[0];
            p.ammo[1] = 40;
            G_WeaponPickup(1);
            G_SelectWeapon(1);
            for (int32_t k = 0; k < 100; k++) {
                Frame();
            }
            ASSERT_EQ(p.weaponSlot, 1);
            ASSERT_TRUE(p.onGround);
            p.facingLeft = p.lastFacing = c.left ? 1 : 0;
            p.angle = p.aimAngle = c.aim;
            G_SinCos(c.aim, &p.angleCos, &p.angleSin);
            G_SinCos(c.aim, &p.aimCos, &p.aimSin);
            const int32_t health = p.health;
            G_PlayerFire(alt);
            // The shot flies (the orb after its charge) and bursts.
            bool flew = false;
            for (uint32_t ms = 0; ms < 3000 && !(flew && numEntities == 0); ms += 20) {
                Frame();
                flew = flew || numEntities > 0;
            }
            ASSERT_TRUE(flew) << "nothing was fired";
            if (c.hurt && alt) {
                EXPECT_LT(p.health, health);
            } else {
                EXPECT_EQ(p.health, health);
            }
        }
    }
}

// The cargo yard as a new player takes it: the switch, and straight on
// through the door at a walk. The first grunt comes on the yard's floor,
// from beyond the edge of the view ahead, where the player sees it walk
// in. It came on the catwalk above the player's way, walked off its end
// and came down on the player's head below.
TEST_F(FirstDemoFightTest, TheYardsFirstGruntWalksInOnTheFloorAhead) {
    Cfg_Set("map_nextmap", 0, "Level_1-B");
    GUI_StartNewGame(0);
    ASSERT_STREQ(mapName, "Level_1-B");
    Entity& p = players[0];
    int32_t button = -1;
    int32_t door = -1;
    for (int32_t i = 0; i < numMapTriggers; i++) {
        button = button < 0 && mapTriggers[i].type == TRIGGER_TRIGGER ? i : button;
        door = door < 0 && mapTriggers[i].type == TRIGGER_DOOR ? i : door;
    }
    ASSERT_GE(button, 0);
    ASSERT_GE(door, 0);
    for (uint32_t ms = 0; ms < 20000 && p.x < (float)mapTriggers[button].xMin + 20.0f; ms += 20) {
        p.moveRight = 1;
        Frame();
    }
    G_PlayerUse(-1);
    const int32_t object = mapTriggers[door].object;
    ASSERT_GE(object, 0);
    for (uint32_t ms = 0; ms < 5000 && mapTriggerObjects[object].state != OBJECT_OPEN; ms += 20) {
        Frame();
    }
    ASSERT_EQ(mapTriggerObjects[object].state, OBJECT_OPEN);
    bool came = false;
    for (uint32_t ms = 0; ms < 20000 && !came; ms += 20) {
        p.moveRight = 1;
        Frame();
        for (int32_t i = 0; i < numEntities && !came; i++) {
            const Entity& g = entities[i];
            if (!g.fodder) {
                continue;
            }
            came = true;
            EXPECT_TRUE(g.onGround);
            EXPECT_NEAR(g.y, p.y, 2.0f) << "not on the player's floor";
            EXPECT_GT(g.x - (float)cameraX, 400.0f - g.width) << "not beyond the view ahead";
        }
    }
    EXPECT_TRUE(came) << "no grunt came, the player at " << p.x;
}

// A hatch that lets a grunt out over a player standing under it, beside it
// or a few steps off, holds the grunt back until the player has stepped
// clear, and then lets it out; over a player farther off it lets it out at
// once. The grunt falls straight down and lands out of the player's reach
// (what it walks in the half second a person takes to react, beyond their
// two bodies). Let out at once, and launched toward the player as it fell,
// the grunt came down on the player's head.
TEST_F(FirstDemoFightTest, AHatchHoldsItsGruntWhileThePlayerStandsWithinReach) {
    struct Case {
        const char* what;
        int32_t playerX;
        bool held;
    };
    const Case cases[] = {
        {"under the hatch", 0, true},
        {"beside it", -40, true},
        {"a few steps off", -110, true},
        {"well off", -300, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartLevel("CVAR map_cannonfodder 0\nLINEDEF -1200 0 1200 0 0\nLINEDEF -1200 0 -1200 800 1\n"
                   "LINEDEF 1200 0 1200 800 0\nTRIGGER -32 392 32 360 0 spawner grunt NONE 0\n"
                   "ENTITY_SET player " + std::to_string(c.playerX) + " 20 0 0\n");
        ASSERT_EQ(numMapTriggers, 1);
        ASSERT_EQ(mapTriggers[0].type, TRIGGER_SPAWNER);
        Entity& p = players[0];
        const int32_t grunt = Def("grunt");
        G_ActivateTrigger(0, -1, LNK_TRIGGER);
        Frame();
        EXPECT_EQ(CountOf(grunt), c.held ? 0 : 1);
        // The player walks off to the left; the grunt comes once it is clear.
        float clearAt = 0.0f;
        for (uint32_t ms = 0; ms < 3000 && CountOf(grunt) == 0; ms += 20) {
            p.moveLeft = 1;
            Frame();
            clearAt = p.x;
        }
        ASSERT_EQ(CountOf(grunt), 1) << "the grunt never came";
        const Entity& g = entities[numEntities - 1];
        EXPECT_GE(std::fabs(g.x - p.x), g.width + p.width) << "it came within reach, the player at " << clearAt;
        for (uint32_t ms = 0; ms < 3000 && !g.onGround; ms += 20) {
            Frame();
        }
        ASSERT_TRUE(g.onGround) << "the grunt never landed";
        const float reach = g.width + p.width + std::fabs(g.speed) * 0.1f * 500.0f;
        EXPECT_GT(std::fabs(g.x - p.x), reach) << "landed at " << g.x << ", the player at " << p.x;
    }
}

// A hatch fired three times over a player standing under it holds all
// three grunts, lets none out while the player is still within reach as
// it walks off, and lets all three out once the player is clear. It let
// out one and forgot the others.
TEST_F(FirstDemoFightTest, AHatchFiredThreeTimesWhileItHoldsLetsOutThree) {
    StartLevel("CVAR map_cannonfodder 0\nLINEDEF -1200 0 1200 0 0\nLINEDEF -1200 0 -1200 800 1\n"
               "LINEDEF 1200 0 1200 800 0\nTRIGGER -32 392 32 360 0 spawner grunt NONE 0\n"
               "ENTITY_SET player 0 20 0 0\n");
    ASSERT_EQ(numMapTriggers, 1);
    ASSERT_EQ(mapTriggers[0].type, TRIGGER_SPAWNER);
    Entity& p = players[0];
    const int32_t grunt = Def("grunt");
    const Entity& creature = entityTemplates[grunt];
    const Vec2 hatch = {mapTriggers[0].centerX, mapTriggers[0].centerY};
    for (int k = 0; k < 3; k++) {
        G_ActivateTrigger(0, -1, LNK_TRIGGER);
        Frame();
    }
    EXPECT_EQ(CountOf(grunt), 0);
    int32_t count = 0;
    for (uint32_t ms = 0; ms < 4000 && count < 3; ms += 20) {
        p.moveLeft = 1;
        Frame();
        int32_t now = CountOf(grunt);
        if (now > count) {
            EXPECT_FALSE(G_WithinPlayerReach(hatch, creature)) << "let out with the player at " << p.x;
        }
        count = now;
    }
    EXPECT_EQ(count, 3);
    for (uint32_t ms = 0; ms < 1000; ms += 20) {
        Frame();
    }
    EXPECT_EQ(CountOf(grunt), 3);
}

// The pump hall's lockdown as a player meets it who walks into the hall
// at full speed, sets it off and stands still while the view is away,
// alone or with a grunt of the cannon fodder on its heels (the level's own
// fodder held off, so that nothing else comes). The walk stops where the
// lockdown caught it; the view comes back with no enemy within reach of
// the player, and nothing takes any health in the two seconds a person
// needs to see where it stands and act, though the grunts come up to it.
// The walk slid on under the grunt's hatch, the view came back with the
// player touching the grunt, often with the fodder at its back, and most
// of its health went before it could move.
TEST_F(FirstDemoFightTest, TheLockdownHandsTheViewBackWithNoEnemyOnThePlayer) {
    const bool kFodder[] = {false, true};
    for (bool fodder : kFodder) {
        SCOPED_TRACE(fodder ? "with a fodder grunt behind" : "alone");
        Cfg_Set("map_nextmap", 0, "Level_1-C");
        GUI_StartNewGame(0);
        ASSERT_STREQ(mapName, "Level_1-C");
        int32_t field = -1;
        for (int32_t i = 0; i < numMapTriggers && field < 0; i++) {
            field = mapTriggers[i].type == TRIGGER_FIELD ? i : -1;
        }
        ASSERT_GE(field, 0);
        Entity& p = players[0];
        // Inside the hall, past its blasted wall, a few steps before the
        // field: enough to come up to full speed.
        p.x = (float)mapTriggers[field].xMin - 200.0f;
        for (int k = 0; k < 300 && !(p.onGround && gameClocks[CLOCK_WORLD] > 1000); k++) {
            Frame();
        }
        ASSERT_TRUE(p.onGround);
        float caught = p.x;
        float speed = 0.0f;
        for (uint32_t ms = 0; ms < 3000 && !G_FocusRuns(); ms += 20) {
            caught = p.x;
            speed = p.velX;
            p.moveRight = 1;
            p.facingLeft = p.lastFacing = 0;
            Frame();
        }
        ASSERT_TRUE(G_FocusRuns()) << "the lockdown showed nothing";
        ASSERT_GT(speed, 0.9f * p.speed) << "not at full speed";
        if (fodder) {
            // Beyond the reach at which the focus takes fodder away, facing
            // the player, at its kind's own pace.
            const int32_t grunt = Def("grunt");
            G_SpawnEntity("grunt", caught - 160.0f, p.y, 0, 0, 0);
            ASSERT_EQ(entities[numEntities - 1].defIndex, grunt);
            entities[numEntities - 1].fodder = 1;
            entities[numEntities - 1].speed = entityTemplates[grunt].speed;
        }
        for (uint32_t ms = 0; ms < 5000 && G_FocusRuns(); ms += 20) {
            mapFodderList = 0;
            Frame();
        }
        ASSERT_FALSE(G_FocusRuns());
        EXPECT_NEAR(p.x, caught, 0.1f * p.speed * 20.0f) << "the walk slid on";
        // The gap between the player's body and the nearest enemy's.
        auto nearest = [&]() {
            float least = 1e9f;
            for (int32_t i = 0; i < numEntities; i++) {
                const Entity& e = entities[i];
                int32_t think = G_ThinkKind(e);
                if (e.health > 0 && !e.removeRequest && (think == AI_ZOMBIE || think == AI_AIM)) {
                    least = std::min(least, std::fabs(e.x - p.x) - e.width - p.width);
                }
            }
            return least;
        };
        EXPECT_GE(nearest(), kStep - 2.0f) << "an enemy on the player as the view came back";
        // Nor is any walker nearer than what it walks in the half second a
        // person takes to react.
        for (int32_t i = 0; i < numEntities; i++) {
            const Entity& e = entities[i];
            if (e.health > 0 && !e.removeRequest && G_ThinkKind(e) == AI_ZOMBIE) {
                const float reach = e.width + p.width + std::fmax(kStep, std::fabs(e.speed) * 0.1f * 500.0f);
                EXPECT_GE(std::fabs(e.x - p.x), reach - 2.0f) << "a grunt within reach as the view came back";
            }
        }
        const int32_t health = p.health;
        const uint32_t back = gameClocks[CLOCK_WORLD];
        int32_t least = health;
        float closest = nearest();
        while (gameClocks[CLOCK_WORLD] < back + 2000) {
            Frame();
            least = std::min(least, p.health);
            closest = std::min(closest, nearest());
        }
        EXPECT_EQ(least, health) << "hurt before it could act";
        EXPECT_LT(closest, 2.0f * kStep) << "no enemy came up to the player";
    }
}

// The pump hall's lockdown shows, in a camera focus, a grunt and a trooper
// dropping from two hatches. A player walking in the hall, out of the
// grunt's reach as the lockdown starts, stops there, the controls off while
// the view is away. The grunt lands and stays, to be fought when the view
// comes back, and so does the trooper, each a step clear of the player at
// least; nobody counts a kill. Let come as near as where it came down, the
// grunt stood at the side of a player who had slid on under its hatch.
// Taken away as cannon fodder near the player while the focus ran, the
// grunt lay dead at the player's feet when the view came back, no kill
// counted.
TEST_F(FirstDemoFightTest, TheLockdownsHatchesLetOutCreaturesThatStay) {
    struct Case {
        const char* what;
        bool walksOn;
    };
    const Case cases[] = {
        {"walking on when the view comes back", true},
        {"standing when the view comes back", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Cfg_Set("map_nextmap", 0, "Level_1-C");
        GUI_StartNewGame(0);
        ASSERT_STREQ(mapName, "Level_1-C");
        int32_t field = -1;
        int32_t hatches[2] = {-1, -1};
        const int32_t defs[2] = {Def("grunt"), Def("trooper")};
        for (int32_t i = 0; i < numMapTriggers; i++) {
            const Trigger& t = mapTriggers[i];
            field = field < 0 && t.type == TRIGGER_FIELD ? i : field;
            for (int k = 0; k < 2; k++) {
                bool hatch = t.type == TRIGGER_SPAWNER && t.number == defs[k];
                hatches[k] = hatches[k] < 0 && hatch ? i : hatches[k];
            }
        }
        ASSERT_GE(field, 0);
        ASSERT_GE(hatches[0], 0);
        ASSERT_GE(hatches[1], 0);
        // What a hatch let out: its kind, launched at the hatch.
        auto fromHatch = [&](int k) -> const Entity* {
            const Trigger& t = mapTriggers[hatches[k]];
            for (int32_t i = 0; i < numEntities; i++) {
                const Entity& e = entities[i];
                if (e.defIndex == defs[k] && e.spawnX == (int32_t)t.centerX && e.spawnY == (int32_t)t.centerY) {
                    return &e;
                }
            }
            return nullptr;
        };
        // In the hall, walking toward the grunt's hatch; the lockdown starts
        // with the player well out of the grunt's reach.
        Entity& p = players[0];
        const float hatchX = mapTriggers[hatches[0]].centerX;
        p.x = hatchX - 360.0f;
        for (int k = 0; k < 300 && !(p.onGround && gameClocks[CLOCK_WORLD] > 1000); k++) {
            Frame();
        }
        ASSERT_TRUE(p.onGround);
        for (uint32_t ms = 0; ms < 3000 && p.x < hatchX - 260.0f; ms += 20) {
            p.moveRight = 1;
            Frame();
        }
        ASSERT_FALSE(G_FocusRuns());
        const int32_t kills = gameKills;
        const float stood = p.x;
        G_FireTrigger(field, -1);
        ASSERT_TRUE(G_FocusRuns()) << "the lockdown showed nothing";
        for (uint32_t ms = 0; ms < 5000 && G_FocusRuns(); ms += 20) {
            p.health = 100;
            Frame();
        }
        ASSERT_FALSE(G_FocusRuns());
        EXPECT_NEAR(p.x, stood, 0.1f * p.speed * 20.0f) << "the walk slid on";
        for (int k = 0; k < 2; k++) {
            SCOPED_TRACE(defs[k]);
            const Entity* g = fromHatch(k);
            ASSERT_NE(g, nullptr) << "gone while the view was away";
            EXPECT_GT(g->health, 0);
            EXPECT_FALSE(g->removeRequest);
            EXPECT_FALSE(g->timedLife && g->timers[TIMER_LIFE] <= gameClocks[CLOCK_WORLD]) << "its life ran out";
            EXPECT_TRUE(g->onGround) << "not landed";
            EXPECT_GE(std::fabs(g->x - p.x) - g->width - p.width, kStep - 2.0f) << "it came at the player unseen";
        }
        // They stay to be fought.
        for (uint32_t ms = 0; ms < 3000; ms += 20) {
            p.health = 100;
            p.moveRight = c.walksOn ? 1 : 0;
            Frame();
        }
        for (int k = 0; k < 2; k++) {
            SCOPED_TRACE(defs[k]);
            const Entity* g = fromHatch(k);
            ASSERT_NE(g, nullptr) << "gone after the view came back";
            EXPECT_GT(g->health, 0);
            EXPECT_FALSE(g->removeRequest);
        }
        EXPECT_EQ(gameKills, kills);
    }
}

// The plasma gun's shots at grunts of 40 health on a flat floor between
// two walls (x -1200 and 1200), fired in frames of a given length.
class FirstBlowTest : public FirstDemoFightTest {
protected:
    // A grunt placed at x; -1 when it is gone.
    static int32_t GruntAt(float x) {
        int32_t grunt = G_EntityIndex("grunt");
        for (int32_t i = 0; i < numEntities; i++) {
            if (entities[i].defIndex == grunt && entities[i].spawnX == (int32_t)x) {
                return i;
            }
        }
        return -1;
    }

    static int32_t HealthLeft(float x) {
        int32_t i = GruntAt(x);
        return i < 0 || entities[i].removeRequest ? 0 : std::max(0, entities[i].health);
    }

    // The shot of that definition, -1 none.
    static int32_t ShotOf(int32_t def) {
        for (int32_t i = 0; i < numEntities; i++) {
            if (entities[i].defIndex == def) {
                return i;
            }
        }
        return -1;
    }

    // A new game with the player at playerX and grunts placed at xs; the
    // player fires the plasma gun (alt: its orb) to the right in frames of
    // ms until what it fired flies no more. The grunts hold where they
    // were placed (the game's start let them walk). before holds them as
    // they stood before the last frame, flying the shot as it flew then.
    static ::testing::AssertionResult FireUntilItEnds(int32_t alt, float playerX, const std::vector<float>& xs,
                                                      uint32_t ms, std::vector<Entity>* before, Entity* flying) {
        std::string grunts;
        for (float x : xs) {
            grunts += "ENTITY_SET grunt " + std::to_string((int)x) + " 0 1 0\n";
        }
        StartLevel("CVAR map_cannonfodder 0\nLINEDEF -1200 0 1200 0 0\nLINEDEF -1200 0 -1200 800 1\n"
                   "LINEDEF 1200 0 1200 800 0\nENTITY_SET player " +
                   std::to_string((int)playerX) + " 20 0 0\n" + grunts);
        auto frame = [&](uint32_t tick) {
            for (float x : xs) {
                int32_t i = GruntAt(x);
                if (i >= 0) {
                    entities[i].x = x;
                    entities[i].speed = 0.0f;
                    entities[i].velX = 0.0f;
                }
            }
            Frame(tick);
        };
        Entity& p = players[0];
        p.ammo[1] = 40;
        G_WeaponPickup(1);
        G_SelectWeapon(1);
        for (int32_t k = 0; k < 100; k++) {
            frame(20);
        }
        for (float x : xs) {
            if (HealthLeft(x) != 40) {
                return ::testing::AssertionFailure() << "the grunt at " << x << " was hurt before the shot";
            }
        }
        p.x = playerX;
        p.facingLeft = p.lastFacing = 0;
        p.angle = p.aimAngle = 0.0f;
        G_SinCos(0.0f, &p.angleCos, &p.angleSin);
        G_SinCos(0.0f, &p.aimCos, &p.aimSin);
        G_PlayerFire(alt);
        const int32_t shot = Def(alt ? "plasma_orb" : "plasma_bolt");
        bool flew = false;
        for (uint32_t t = 0; t < 3000; t += ms) {
            before->clear();
            for (float x : xs) {
                before->push_back(entities[GruntAt(x)]);
            }
            frame(ms);
            int32_t i = ShotOf(shot);
            const bool flies = i >= 0 && !entities[i].removeRequest;
            if (flew && !flies) {
                return ::testing::AssertionSuccess();
            }
            flew = flew || flies;
            if (flies) {
                *flying = entities[i];
            }
        }
        return ::testing::AssertionFailure() << (flew ? "it flew on" : "nothing was fired");
    }

    // What was fired ended in the frame just run: it burst there, where it
    // touched the first grunt (its edge met the grunt's side; the look that
    // found the touch lies within its own width past there). The bolt's
    // damage is the first grunt's alone, and the blood of its burst lands
    // within a unit of where it touched. The orb's blast shows nothing where
    // it is centred: each grunt loses what a blast centred between there
    // and the orb's width on deals, at the height it flew.
    static void ExpectBurstWhereItTouched(int32_t alt, const std::vector<float>& xs, const std::vector<Entity>& before,
                                          const Entity& flying) {
        const int32_t shot = Def(alt ? "plasma_orb" : "plasma_bolt");
        EXPECT_LT(ShotOf(shot), 0) << "it is there still, after the frame it touched the first grunt";
        EXPECT_LT(HealthLeft(xs[0]), 40) << "the first grunt was not hurt in the frame it was touched";
        const float width = entityTemplates[shot].width;
        const float touch = before[0].x - before[0].width - width;
        const int32_t damage = entityDefs[shot].stats[STAT_DAMAGE];
        if (!alt) {
            float x = 0.0f;
            float y = 0.0f;
            ASSERT_TRUE(BloodOfThisTick(&x, &y)) << "no burst in the frame it touched";
            EXPECT_GE(x, touch - 1.0f) << "burst short of the first grunt";
            EXPECT_LE(x, touch + width + 1.0f) << "burst past where it touched the first grunt";
            for (size_t k = 0; k < xs.size(); k++) {
                EXPECT_EQ(40 - HealthLeft(xs[k]), k == 0 ? damage : 0) << "grunt " << k + 1;
            }
            return;
        }
        const float radius = (float)entityTemplates[shot].splashAmount;
        for (size_t k = 0; k < xs.size(); k++) {
            SCOPED_TRACE("grunt " + std::to_string(k + 1));
            const int32_t lost = 40 - HealthLeft(xs[k]);
            EXPECT_GE(lost, std::min(40, BlastDeals(before[k], touch, flying.y, damage, radius)));
            EXPECT_LE(lost, std::min(40, BlastDeals(before[k], touch + width, flying.y, damage, radius)));
        }
    }
};

// The plasma gun's bolt and its charged orb, fired from x 0 at a row of
// three grunts (x 200, 240 and 280), at frames of 16, 33, 50 and 77 ms:
// each bursts on the first grunt in the frame it touches it, where it
// touched. A blow that touched a body flew on a frame before it burst, as
// far as 85 units at 77 ms.
TEST_F(FirstBlowTest, ABoltOrOrbBurstsWhereItTouchesTheFirstOfARowAtAnyFrameTime) {
    const std::vector<float> row = {200.0f, 240.0f, 280.0f};
    for (int32_t alt : {0, 1}) {
        for (uint32_t ms : {16u, 33u, 50u, 77u}) {
            SCOPED_TRACE(std::string(alt ? "the orb" : "the bolt") + " at frames of " + std::to_string(ms) + " ms");
            std::vector<Entity> before;
            Entity flying = {};
            ASSERT_TRUE(FireUntilItEnds(alt, 0.0f, row, ms, &before, &flying));
            ExpectBurstWhereItTouched(alt, row, before, flying);
        }
    }
}

// The bolt and the orb fired at a grunt standing 40 units before the wall
// at x 1200, from places a few steps apart, in slow frames: each bursts
// where it touched the grunt. A fast shot in a slow frame passed the grunt
// and met the wall in one move, and burst at the wall, sparing the grunt.
TEST_F(FirstBlowTest, ABoltOrOrbBurstsOnABodyBeforeTheWallItWouldMeetInTheSameFrame) {
    const std::vector<float> grunt = {1160.0f};
    for (int32_t alt : {0, 1}) {
        for (float from = 900.0f; from <= 1000.0f; from += 10.0f) {
            SCOPED_TRACE(std::string(alt ? "the orb" : "the bolt") + " from " + std::to_string((int)from));
            std::vector<Entity> before;
            Entity flying = {};
            ASSERT_TRUE(FireUntilItEnds(alt, from, grunt, 77, &before, &flying));
            ExpectBurstWhereItTouched(alt, grunt, before, flying);
        }
    }
}

}  // namespace
