// Every weapon and throwable of the demo, fired or thrown by a player who
// stands against a wall facing it, on a floor aimed down at its feet, under
// a low ceiling aimed up and on a slope aimed into it: what it fires meets
// that surface, and nothing it fires travels past it.
#include <gmock/gmock.h>

#include <cmath>
#include <cstring>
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

}  // namespace
