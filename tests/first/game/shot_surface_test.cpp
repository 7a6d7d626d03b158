// Every weapon of the first game's demo, and a gun whose muzzle stands
// far out from the body, fired by a player who stands against a wall
// facing it, on a floor aimed down at its feet, under a low ceiling aimed
// up and on a slope aimed into it: what it fires meets that surface, and
// nothing it fires travels past it.
#include <gmock/gmock.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "frontend/gui.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/move.h"
#include "game/player.h"
#include "game/weapon.h"
#include "platform/cfg/cfg.h"
#include "platform/input/input.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "render/render.h"
#include "tests/first/support/demo_game.h"
#include "tests/support/shot_flights.h"
#include "tests/support/test_support.h"
#include "world/map.h"

namespace {

// What the player fires: a weapon slot's fire.
struct Fire {
    std::string name;
    int32_t slot;
    int32_t alt;
    int32_t def;
};

struct Scene {
    const char* what;
    std::string lines;
    int32_t x, y;       // where the player starts, a little over the floor
    float aimX, aimY;   // the pointer, from the player's centre
    ShotSurface surface;
};

class FirstShotSurfaceTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(LoadDemoGameOnSkill(1));
        // A gun in a slot the demo leaves free, whose bolt leaves 30 out
        // from the body: past a wall the player stands against.
        WriteTextFile("long_gun.txt",
                      "ENTITY_START long_bolt\nCLONE plasma_bolt\nOFFSET WEAPON_MISSILE 30 0\nENTITY_END\n"
                      "WEAPON 5 long_bolt long_bolt Long_gun\nPLIXO_END\n");
        ASSERT_TRUE(Script_Load("long_gun.txt", SCRIPT_PLAIN));
    }

    void TearDown() override {
        memset(inputMouse, 0, sizeof(inputMouse));
        inputMouseMove[0] = 0.0f;
        EngineTest::TearDown();
    }

    // Every fire of the weapon table, each definition once.
    static std::vector<Fire> Fires() {
        std::vector<Fire> fires;
        for (int32_t slot = 0; slot < WEAPON_MAX_SLOTS; slot++) {
            for (int32_t alt : {0, 1}) {
                int32_t def = alt ? weaponSlots[slot].alternate : weaponSlots[slot].primary;
                bool seen = false;
                for (const Fire& f : fires) {
                    seen = seen || f.def == def;
                }
                if (G_ValidDef(def) && !seen) {
                    fires.push_back({entityDefs[def].name, slot, alt, def});
                }
            }
        }
        return fires;
    }

    // A new game on a level of those lines with the player at its place,
    // played until it stands.
    static void StartScene(const Scene& s) {
        WriteTextFile("data/script/maps/Range.map", "//PLIXO_START\nCVAR map_nextmap Range\nCVAR map_cannonfodder 0\n" +
                                                        s.lines + "ENTITY_SET player " + std::to_string(s.x) + " " +
                                                        std::to_string(s.y) + " 0 0\nPLIXO_END\n");
        Cfg_Set("map_nextmap", 0, "Range");
        GUI_StartNewGame(0);
        ASSERT_STREQ(mapName, "Range");
        for (int k = 0; k < 200 && !(players[0].onGround && gameClocks[CLOCK_WORLD] > 1000); k++) {
            Frame(s, 20);
        }
        ASSERT_TRUE(players[0].onGround);
    }

    // One frame with the pointer where the scene aims, and the camera
    // placed as the drawn frame places it.
    static void Frame(const Scene& s, uint32_t ms) {
        const Entity& p = players[0];
        inputPointerX = (int32_t)(p.x + s.aimX) - (int32_t)cameraX + 400;
        inputPointerY = (int32_t)(p.y + s.aimY) - (int32_t)cameraY + 300;
        inputMouseMove[0] = 1.0f;
        gameClocks[CLOCK_REAL] += ms;
        sysFrameMs = sysFrameMsFull = sysTickMs = ms;
        G_RunFrame();
        G_PlaceCamera();
    }
};

TEST_F(FirstShotSurfaceTest, EveryShotMeetsTheSurfaceItLeavesFrom) {
    const std::vector<Fire> fires = Fires();
    ASSERT_GE(fires.size(), 5u);
    const std::string floor = "LINEDEF -3000 0 3000 0 0\n";
    // The player is 16 wide and 48 tall: a ceiling at 66 clears its head
    // by 2. The slope climbs 45 degrees.
    const Scene scenes[] = {
        {"against a wall on its right, facing it", floor + "LINEDEF 100 0 100 400 0\n", 84, 20, 200, 4,
         {100, 0, 100, 400}},
        {"against a wall on its left, facing it", floor + "LINEDEF -100 0 -100 400 1\n", -84, 20, -200, 4,
         {-100, 0, -100, 400}},
        {"on a floor, aimed down at its feet", floor, 0, 20, 12, -16, {-3000, 0, 3000, 0}},
        {"under a low ceiling, aimed up", floor + "LINEDEF -3000 66 3000 66 1\n", 0, 20, 20, 200,
         {-3000, 66, 3000, 66}},
        {"on a slope, aimed into it", "LINEDEF -3000 0 0 0 0\nLINEDEF 0 0 400 400 0\nLINEDEF 400 400 3000 400 0\n",
         200, 220, 60, 30, {0, 0, 400, 400}},
    };
    // A brisk frame and the slowest one the game steps.
    for (uint32_t ms : {16u, 77u}) {
        for (const Scene& scene : scenes) {
            for (const Fire& fire : fires) {
                SCOPED_TRACE(fire.name + " " + scene.what + ", frames of " + std::to_string(ms) + " ms");
                StartScene(scene);
                Entity& p = players[0];
                p.ammo[0] = 12;
                p.ammo[fire.slot] = 40;
                if (fire.slot > 0) {
                    G_WeaponPickup(fire.slot);
                }
                G_SelectWeapon(fire.slot);
                for (int k = 0; k < 60; k++) {
                    Frame(scene, 16);
                }
                ASSERT_EQ(p.weaponSlot, fire.slot);
                ASSERT_TRUE(p.onGround);
                ShotFlights flights(scene.surface, p.x, p.y);
                G_PlayerFire(fire.alt);
                if (entityDefs[fire.def].spriteCount == 0) {
                    // Traced at once: the shot stops at the surface.
                    EXPECT_EQ(flights.TracedFaults(shotTrace.linedef != -1, shotTrace.point.x, shotTrace.point.y), "");
                    continue;
                }
                // Flown: every shot is followed to its end. A charged fire
                // leaves when its charge is up.
                flights.Follow(
                    [&fire, ms] {
                        std::vector<ShotSpot> spots;
                        for (int32_t i = 0; i < numEntities; i++) {
                            const Entity& e = entities[i];
                            if (e.defIndex == fire.def) {
                                float step = hypotf(e.velX, e.velY) * 0.1f * (float)ms;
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

}  // namespace
