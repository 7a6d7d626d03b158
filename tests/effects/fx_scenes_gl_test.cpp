// The effect generators on the screen, over the demo level's pool and
// street: an explosion, gore, debris, a splash and a gun's muzzle effects,
// each drawn by the game frame a few frames after it went off. Every scene
// keeps a picture in the build's artifacts folder.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "effects/effects.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/weapon.h"
#include "platform/os/os.h"
#include "platform/sys/sys.h"
#include "render/render.h"
#include "tests/game/game_test_support.h"
#include "tests/support/gl_fixture.h"
#include "world/map.h"
#include "world/theme.h"

namespace {

struct Screen {
    std::vector<uint8_t> rgba;  // 800 x 600, bottom row first
    TestPixel At(int x, int y) const {
        const uint8_t* p = &rgba[((size_t)y * 800 + (size_t)x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
};

Screen Grab() {
    Screen s;
    s.rgba.resize(800 * 600 * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, 800, 600, GL_RGBA, GL_UNSIGNED_BYTE, s.rgba.data());
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    return s;
}

class EffectScenesGl : public GlTest {
protected:
    // The demo level with player 1 standing on the street east of the pool,
    // the camera settled on it, in full light.
    void SetUpScene() {
        StartDemoGraphics();
        ASSERT_TRUE(FX_LoadEffects());
        ASSERT_TRUE(LoadBuiltDemoLevel());
        ASSERT_EQ(CountAllWarnings(), 0) << ReadLog();
        int32_t player = G_EntityIndex("player");
        ASSERT_GE(player, 0);
        players[0] = entityTemplates[player];
        players[0].x = 3300.0f;
        players[0].y = 100.0f + players[0].width;
        players[0].visColumn = Map_VisColumn(players[0].x);
        gameClocks[CLOCK_REAL] = gameClocks[CLOCK_WORLD] = 20000;
        sysFrameMs = 16;
        for (int k = 0; k < 30; k++) {
            Frame();
        }
    }

    // One drawn frame 16 ms on; the shakes of blasts are kept out so the
    // probes find the world where it was.
    void Frame() {
        themeDarkness = 0;
        fxShakeSlow = fxShakeFast = 0.0f;
        fxScreenFlash = 0.0f;
        gameClocks[CLOCK_REAL] += 16;
        gameClocks[CLOCK_WORLD] += 16;
        G_DrawFrame(true);
    }

    // Screen position of a world point.
    int ScreenX(float x) const {
        return (int)x + 400 - cameraX;
    }
    int ScreenY(float y) const {
        return (int)y + 300 - cameraY;
    }

    // Sets the effect off, draws the frames, keeps the picture and counts
    // the pixels around the world point that now pass the test but did not
    // before.
    int32_t Scene(const char* name, float x, float y, int32_t radius, int32_t frames,
                  const std::function<void()>& run, const std::function<bool(TestPixel, TestPixel)>& shows) {
        FX_ClearParticles();
        Frame();
        Screen before = Grab();
        OS_SeedRandom(99);
        run();
        for (int k = 0; k < frames; k++) {
            Frame();
        }
        SaveArtifact(name);
        Screen after = Grab();
        int32_t count = 0;
        for (int sy = ScreenY(y) - radius; sy <= ScreenY(y) + radius; sy++) {
            for (int sx = ScreenX(x) - radius; sx <= ScreenX(x) + radius; sx++) {
                if (sx < 0 || sy < 0 || sx >= 800 || sy >= 600) {
                    continue;
                }
                count += shows(before.At(sx, sy), after.At(sx, sy)) ? 1 : 0;
            }
        }
        return count;
    }
};

int Sum(TestPixel p) {
    return p.r + p.g + p.b;
}

bool Changed(TestPixel was, TestPixel now) {
    return abs(Sum(now) - Sum(was)) > 60;
}

bool Red(TestPixel p) {
    return p.r > 90 && p.r > 2 * p.g && p.r > 2 * p.b;
}

TEST_F(EffectScenesGl, AnExplosionLightsFireAndThrowsSparksAndSmoke) {
    SetUpScene();
    float x = (float)cameraX - 150.0f, y = (float)cameraY + 120.0f;
    int32_t bright = Scene("effects_explosion", x, y, 80, 6, [&] { FX_Explosion(players[0].visColumn, x, y, 2.0f); },
                           [](TestPixel was, TestPixel now) { return Sum(now) > 500 && Sum(now) > Sum(was) + 150; });
    EXPECT_GT(bright, 400);
    // The sparks fly out beyond the fire.
    int32_t far = 0;
    Screen s = Grab();
    for (int dx = 100; dx < 250; dx++) {
        far += Sum(s.At(ScreenX(x) + dx, ScreenY(y))) > 300 ? 1 : 0;
        far += Sum(s.At(ScreenX(x) - dx, ScreenY(y))) > 300 ? 1 : 0;
    }
    EXPECT_GT(far, 0);
}

TEST_F(EffectScenesGl, GoreSpraysBloodAndGibs) {
    SetUpScene();
    float x = (float)cameraX + 120.0f, y = (float)cameraY + 60.0f;
    int32_t red = Scene("effects_gore", x, y, 90, 8,
                        [&] { FX_GoreGibs(players[0].visColumn, x, y, 2.0f, true); },
                        [](TestPixel was, TestPixel now) { return Red(now) && !Red(was); });
    EXPECT_GT(red, 80);
}

TEST_F(EffectScenesGl, BreakingThingsThrowRubbleGlassAndMetal) {
    SetUpScene();
    float x = (float)cameraX, y = (float)cameraY + 100.0f;
    int32_t pieces = Scene("effects_debris", x, y, 120, 10,
                           [&] {
                               int32_t c = players[0].visColumn;
                               FX_DebrisConcrete(c, x - 60.0f, y, 1.5f, false, true);
                               FX_DebrisGlass(c, x, y, 1.5f, false, true);
                               FX_DebrisMetal(c, x + 60.0f, y, 1.5f, false, true);
                               FX_Paper(c, x, y + 40.0f, 1.0f);
                           },
                           Changed);
    EXPECT_GT(pieces, 150);
}

TEST_F(EffectScenesGl, SomethingFallingIntoThePoolSplashes) {
    SetUpScene();
    int32_t pool = G_TriggerOfTypeAt(3000.0f, 0.0f, TRIGGER_WATER, -1);
    ASSERT_GE(pool, 0);
    // The pool's surface, seen from its bank.
    players[0].x = 3000.0f;
    players[0].visColumn = Map_VisColumn(players[0].x);
    for (int k = 0; k < 30; k++) {
        Frame();
    }
    float x = 3050.0f, y = (float)mapTriggers[pool].yMax;
    int32_t drops = Scene("effects_splash", x, y + 30.0f, 60, 8, [&] { FX_LiquidSplash(x, pool, true); },
                          [](TestPixel was, TestPixel now) { return Changed(was, now) && now.b > now.r; });
    EXPECT_GT(drops, 40);
    EXPECT_EQ(mapTriggers[pool].ripples.count, 1);
}

TEST_F(EffectScenesGl, AGunFlashesSmokesAndThrowsItsCasings) {
    SetUpScene();
    // Player 1 fires the pistol and the rocket launcher and reloads the
    // pistol, aiming level to the right, through the weapon code's own
    // effect steps.
    int32_t pistol = G_EntityIndex("pistol");
    int32_t rocket = G_EntityIndex("rocket");
    ASSERT_GE(pistol, 0);
    ASSERT_GE(rocket, 0);
    Entity& shooter = players[0];
    shooter.angle = 0.0f;
    shooter.facing = 0;
    Vec2 muzzle = G_WeaponMuzzlePoint(shooter, WEAPON_POINT_MUZZLE, 0.0f, 0, false);
    int32_t shown = Scene("effects_muzzle", muzzle.x, muzzle.y, 60, 3,
                          [&] {
                              G_WeaponFireEffects(shooter, pistol, 0, 0.0f, 0.0f, muzzle, false, false);
                              G_WeaponFireEffects(shooter, rocket, 1, 0.0f, 0.0f, muzzle, false, false);
                              G_EjectCasings(shooter, pistol);
                          },
                          Changed);
    EXPECT_GT(shown, 100);
    int32_t casings = 0, smoke = 0;
    for (int32_t layer = 0; layer < FX_PARTICLE_LAYERS; layer++) {
        for (int32_t i = 0; i < numFxParticles[layer]; i++) {
            casings += fxParticles[layer][i].kind == FX_TEX_SHELL1 ? 1 : 0;
            smoke += fxParticles[layer][i].kind == FX_TEX_SMOKE1 ? 1 : 0;
        }
    }
    EXPECT_EQ(casings, 1);
    EXPECT_GT(smoke, 4);
}

}  // namespace
