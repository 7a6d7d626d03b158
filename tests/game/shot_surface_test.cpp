// Every weapon and throwable of the demo, fired or thrown by a player who
// stands against a wall facing it, on a floor aimed down at its feet, under
// a low ceiling aimed up and on a slope aimed into it: what it fires meets
// that surface, and nothing it fires travels past it. A lift's floor is
// met as well while it carries the player up or down.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "game/entity.h"
#include "game/game.h"
#include "game/move.h"
#include "game/player.h"
#include "game/weapon.h"
#include "platform/cfg/cfg.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"
#include "render/render.h"
#include "tests/game/move_test_support.h"
#include "tests/support/demo_content.h"
#include "tests/support/shot_flights.h"
#include "tests/support/test_support.h"
#include "tests/world/demo_play.h"
#include "world/map.h"

namespace {

// What a player fires: a weapon slot's fire, or its own thrown item.
struct Fire {
    std::string name;
    int32_t slot;  // -1 the thrown item
    int32_t alt;
    int32_t def;
};

struct Scene {
    const char* what;
    std::string lines;
    float x, y;         // where the player stands: its feet
    float aimX, aimY;   // the pointer, from the player's centre
    ShotSurface surface;
};

// How the frames come: a brisk frame and the slowest one the game steps at
// the cap a new game sets, and the slowest at the highest cap the settings
// offer, a machine that cannot keep up with it.
struct Pace {
    const char* what;
    uint8_t cap;
    uint32_t ms;
};
const Pace kPaces[] = {
    {"frames of 16 ms at a cap of 60", 60, 16},
    {"frames of 77 ms at a cap of 60", 60, 77},
    {"frames of 77 ms at a cap of 120", 120, 77},
};

class ShotSurfaceTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(LoadDemoScripts());
        gamePlayerDef = G_EntityIndex(Cfg_GetString("user_player"));
        Input_LoadBindings();
        // The frame cap a new game sets.
        sysFrameCap = 60;
    }

    void TearDown() override {
        memset(inputMouse, 0, sizeof(inputMouse));
        inputMouseMove[0] = 0.0f;
        EngineTest::TearDown();
    }

    // Every fire of the weapon table that shoots (a summons or a boost
    // fires nothing), each definition once, and what the player throws.
    static std::vector<Fire> Fires() {
        std::vector<Fire> fires;
        auto seen = [&fires](int32_t def) {
            for (const Fire& f : fires) {
                if (f.def == def) {
                    return true;
                }
            }
            return false;
        };
        for (int32_t slot = 0; slot < WEAPON_MAX_SLOTS; slot++) {
            for (int32_t alt : {0, 1}) {
                int32_t def = alt ? weaponSlots[slot].alternate : weaponSlots[slot].primary;
                if (!G_ValidDef(def) || seen(def)) {
                    continue;
                }
                const EntityDef& d = entityDefs[def];
                if (d.flags[DF_AI_SUMMON] || d.flags[DF_SPECIAL_BOOST]) {
                    continue;
                }
                fires.push_back({d.name, slot, alt, def});
            }
        }
        int32_t thrown = entityDefs[gamePlayerDef].missileDef;
        if (G_ValidDef(thrown)) {
            fires.push_back({std::string(entityDefs[thrown].name) + " thrown", -1, 0, thrown});
        }
        return fires;
    }

    // A new level of those lines with the player standing at x on it.
    static void StartScene(const Scene& s) {
        WriteTextFile(std::string(Cfg_GetString("user_mapdir")) + "Range.map",
                      "//PLIXO_START\nCVAR map_nextmap Range\nCVAR map_cannonfodder NONE\n" + s.lines +
                          "ENTITY_SET player " + std::to_string((int)s.x) + " " + std::to_string((int)s.y) +
                          " 0 0 0\nPLIXO_END\n");
        ASSERT_TRUE(Map_Load("Range", false, false, true, false));
        sysStartRequest = 0;
        for (int k = 0; k < 200 && gameLevelStartPending; k++) {
            RunWorldTick(16);
        }
        ASSERT_EQ(gameLevelStartPending, 0);
    }

    // One frame with the pointer where the scene aims.
    static void Frame(const Scene& s, uint32_t ms) {
        const Entity& p = players[0];
        G_CameraFollow(p, true);
        inputPointerX = (int32_t)(p.x + s.aimX) - cameraX + 400;
        inputPointerY = (int32_t)(p.y + s.aimY) - cameraY + 300;
        inputMouseMove[0] = 1.0f;
        RunWorldTick(ms);
    }
};

TEST_F(ShotSurfaceTest, EveryShotAndThrowMeetsTheSurfaceItLeavesFrom) {
    const std::vector<Fire> fires = Fires();
    ASSERT_GE(fires.size(), 4u);
    const std::string floor = "LINEDEF -3000 0 3000 0 0 street\n";
    // The player is 14 wide and 36 tall: a ceiling at 52 clears its head
    // by 2. The slope climbs 45 degrees, steeper than a muzzle's offset.
    const Scene scenes[] = {
        {"against a wall on its right, facing it", floor + "LINEDEF 100 0 100 400 0 street\n", 86, 0, 200, 4,
         {100, 0, 100, 400}},
        {"against a wall on its left, facing it", floor + "LINEDEF -100 0 -100 400 1 street\n", -86, 0, -200, 4,
         {-100, 0, -100, 400}},
        {"on a floor, aimed down at its feet", floor, 0, 0, 12, -14, {-3000, 0, 3000, 0}},
        {"under a low ceiling, aimed up", floor + "LINEDEF -3000 52 3000 52 1 street\n", 0, 0, 20, 200,
         {-3000, 52, 3000, 52}},
        {"on a slope, aimed into it",
         "LINEDEF -3000 0 0 0 0 street\nLINEDEF 0 0 400 400 0 street\nLINEDEF 400 400 3000 400 0 street\n", 200,
         200, 60, 30, {0, 0, 400, 400}},
    };
    for (const Pace& pace : kPaces) {
        const uint32_t ms = pace.ms;
        for (const Scene& scene : scenes) {
            for (const Fire& fire : fires) {
                SCOPED_TRACE(fire.name + " " + scene.what + ", " + pace.what);
                StartScene(scene);
                sysFrameCap = pace.cap;
                Entity& p = players[0];
                p.health = 100;
                p.grenades = 5;
                for (int32_t k = 1; k < WEAPON_PLAYER_SLOTS; k++) {
                    p.ammo[k] = 50;
                }
                if (fire.slot >= WEAPON_PLAYER_SLOTS) {
                    p.forcedSlot = fire.slot;
                } else if (fire.slot >= 0) {
                    G_SelectWeapon(0, fire.slot);
                }
                for (int k = 0; k < 60; k++) {
                    Frame(scene, 16);
                }
                ASSERT_TRUE(p.onGround);
                if (fire.slot >= 0) {
                    ASSERT_EQ(G_EntityWeaponSlot(p), fire.slot);
                }
                ShotFlights flights(scene.surface, p.x, p.y);
                if (fire.slot < 0) {
                    p = G_ThrowItem(p, ENTITY_PLAYER1);
                } else {
                    G_PlayerFireWeapon(0, fire.alt != 0);
                }
                if (entityDefs[fire.def].spriteCount == 0) {
                    // Traced at once: the shot stops at the surface.
                    EXPECT_EQ(flights.TracedFaults(shotTrace.hitLinedef != -1, shotTrace.hit.x, shotTrace.hit.y), "");
                    continue;
                }
                // Flown: every shot is followed to its end. A charged fire
                // leaves when its charge is up.
                flights.Follow(
                    [&fire, ms] {
                        std::vector<ShotSpot> spots;
                        for (int32_t i = 0; i < numEntities; i++) {
                            const Entity& e = entities[i];
                            if (e.def == fire.def) {
                                float step = hypotf(e.velocityX, e.velocityY) * 0.1f * (float)ms;
                                spots.push_back({e.x, e.y, e.width, step});
                            }
                        }
                        return spots;
                    },
                    [&scene, ms] { Frame(scene, ms); }, ms);
                EXPECT_EQ(flights.Faults(), "");
            }
        }
    }
}

// A grenade thrown down at the floor by the feet lands on it and bursts
// on it, in brisk frames and slow ones, straight down or a step ahead:
// in slow frames it went through the floor and burst below the ground,
// in brisk ones its last bounce threw it up and it burst in the air.
TEST_F(ShotSurfaceTest, AGrenadeThrownAtTheFeetBurstsLyingOnTheFloor) {
    for (float ahead : {2.0f, 12.0f}) {
        for (const Pace& pace : kPaces) {
            const uint32_t ms = pace.ms;
            SCOPED_TRACE("aimed " + std::to_string((int)ahead) + " ahead, " + pace.what);
            const Scene scene = {"on a floor", "LINEDEF -3000 0 3000 0 0 street\n", 0, 0, ahead, -14, {}};
            StartScene(scene);
            sysFrameCap = pace.cap;
            Entity& p = players[0];
            p.grenades = 1;
            for (int k = 0; k < 60; k++) {
                Frame(scene, 16);
            }
            p = G_ThrowItem(p, ENTITY_PLAYER1);
            ASSERT_EQ(numEntities, 1) << "nothing was thrown";
            Entity last = entities[0];
            for (uint32_t t = 0; t < 3000 && numEntities > 0; t += ms) {
                last = entities[0];
                Frame(scene, ms);
            }
            ASSERT_EQ(numEntities, 0) << "it never burst";
            EXPECT_TRUE(last.onGround) << "burst in the air at " << last.x << " " << last.y;
            EXPECT_NEAR(last.y, last.width, 1.0f) << "burst off the floor at " << last.x << " " << last.y;
        }
    }
}

// The Rooftops' lift carries a player up from the pit and down again. A
// grenade thrown and a rocket fired at the floor by the feet while it
// moves meet the lift's floor, and burst on it: the floor that rose past
// them in a tick let them through, to burst in the pit a couple of hundred
// units under the player, and a rocket that met a sinking floor hung where
// it met it and burst in the air.
TEST_F(ShotSurfaceTest, AGrenadeOrARocketAtTheFeetOnAMovingLiftBurstsOnItsFloor) {
    const std::vector<Fire> all = Fires();
    std::vector<Fire> fires;
    for (const Fire& f : all) {
        if (f.slot < 0 || std::string(entityDefs[f.def].name) == "rocket") {
            fires.push_back(f);
        }
    }
    ASSERT_EQ(fires.size(), 2u) << "the demo throws a grenade and fires rockets";
    // The pointer at the floor by the feet.
    const Scene aim = {"on the lift", "", 0, 0, 2, -14, {}};
    for (const Pace& pace : kPaces) {
        for (bool rising : {true, false}) {
            for (const Fire& fire : fires) {
                SCOPED_TRACE(fire.name + (rising ? " on the lift going up, " : " on the lift going down, ") +
                             pace.what);
                ASSERT_TRUE(demo_play::StartQuietLevel("Level_2"));
                int32_t lift = -1;
                for (int32_t i = 0; i < numMapTriggers; i++) {
                    if (mapTriggers[i].type == TRIGGER_ELEVATOR) {
                        lift = i;
                    }
                }
                ASSERT_GE(lift, 0);
                const TriggerObject* o = G_TriggerObjectOf(lift);
                ASSERT_NE(o, nullptr);
                const Linedef& floor = mapLinedefs[o->firstLinedef];
                const Trigger& t = mapTriggers[lift];
                ASSERT_EQ(o->state, OBJECT_STATE_DOWN) << "the lift waits in its pit";
                ASSERT_TRUE(demo_play::StandAt((t.xMin + t.xMax) * 0.5f, floor.y1));
                ASSERT_EQ(players[0].groundLinedef, o->firstLinedef);
                Entity& p = players[0];
                p.health = 100;
                p.grenades = 5;
                p.ammo[fire.slot < 0 ? 1 : fire.slot] = 50;
                if (fire.slot >= 0) {
                    G_SelectWeapon(0, fire.slot);
                }
                // Every frame aims at the feet where the lift takes them in
                // that frame, as a player who sees them there points.
                auto frame = [&aim, o](uint32_t ms) {
                    Scene at = aim;
                    const float step = 0.2f * (float)std::min<uint32_t>(ms, 77);
                    if (o->state == OBJECT_STATE_RISING) {
                        at.aimY += step;
                    } else if (o->state == OBJECT_STATE_FALLING) {
                        at.aimY -= step;
                    }
                    Frame(at, ms);
                };
                auto framesUntil = [&frame](const std::function<bool()>& done, int frames) {
                    for (int k = 0; k < frames && !done(); k++) {
                        frame(16);
                    }
                    return done();
                };
                auto pressUse = [&frame] {
                    const int32_t use = demo_play::UseKey();
                    inputKeys[use] = 1;
                    frame(16);
                    inputKeys[use] = 0;
                };
                if (!rising) {
                    pressUse();
                    ASSERT_TRUE(framesUntil([&] { return o->state == OBJECT_STATE_UP; }, 4000));
                }
                framesUntil([] { return false; }, 60);
                pressUse();
                ASSERT_EQ(o->state, rising ? OBJECT_STATE_RISING : OBJECT_STATE_FALLING);
                // A good way from either stop, the player riding it.
                const float from = floor.y1;
                ASSERT_TRUE(framesUntil([&] { return fabsf(floor.y1 - from) >= 48.0f; }, 400));
                ASSERT_EQ(players[0].groundLinedef, o->firstLinedef);
                sysFrameCap = pace.cap;
                // Nobody else about, nobody coming, and what flies thinks.
                while (numEntities > 0) {
                    G_DeleteEntity(numEntities - 1);
                }
                mapFodderList = -1;
                sysLobotomy = 0;
                const int32_t before = numEntities;
                if (fire.slot < 0) {
                    p = G_ThrowItem(p, ENTITY_PLAYER1);
                } else {
                    G_PlayerFireWeapon(0, false);
                }
                ASSERT_EQ(numEntities, before + 1) << "nothing left the hand or the muzzle";
                const int32_t id = entities[before].uniqueId;
                // Followed until it bursts: where it was, and where the
                // lift's floor was, in the last frame it was seen.
                Entity last = entities[before];
                float floorAtLast = floor.y1;
                float deepest = 0.0f;
                bool gone = false;
                for (uint32_t ms = 0; ms < 4000 && !gone; ms += pace.ms) {
                    gone = true;
                    for (int32_t i = 0; i < numEntities; i++) {
                        if (entities[i].uniqueId != id) {
                            continue;
                        }
                        gone = false;
                        last = entities[i];
                        floorAtLast = floor.y1;
                        if (last.x >= floor.x1 && last.x <= floor.x2) {
                            deepest = std::max(deepest, floor.y1 - (last.y - last.width));
                        }
                    }
                    if (!gone) {
                        frame(pace.ms);
                    }
                }
                ASSERT_TRUE(gone) << "it never burst";
                EXPECT_LE(deepest, 1.5f) << "it went " << deepest << " under the lift's floor";
                EXPECT_TRUE(last.x + last.width >= floor.x1 && last.x - last.width <= floor.x2)
                    << "it burst off the lift at " << last.x;
                // Its last look came a tick before the burst: above the
                // lift's floor, and within that tick's step of the lift and
                // of its own fall (a rocket bursts in the tick it meets the
                // floor; one lying still on it falls no more). A grenade
                // falls hardly faster than the lift sinks: one that bounced
                // off the sinking floor may burst in the air over it.
                const float tick = (float)std::min<uint32_t>(pace.ms, 77);
                const float step = 0.2f * tick;
                const float fall = std::max(0.0f, -last.velocityY) * MOVE_STEP_PER_MS * tick;
                const float above = last.y - last.width - floorAtLast;
                EXPECT_GE(above, -1.5f) << "it burst under the lift's floor";
                if (rising || fire.slot >= 0) {
                    EXPECT_LE(above, step + fall + 2.0f) << "it burst " << above << " over the lift's floor";
                }
            }
        }
    }
}

}  // namespace
