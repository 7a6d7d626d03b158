// The first game's effects drawn by OpenGL over the demo's first level and
// kept as pictures: a fight (gibs, muzzle puffs, casings, sparks, rubble,
// dust, a blast and a breaking wall), the overdose swirl and the
// invulnerable squeeze, against an untinted level start.
#include <GL/gl.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "effects/effects.h"
#include "frontend/gui.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "render/render.h"
#include "tests/first/effects/demo_level_gl.h"
#include "tests/support/gl_fixture.h"
#include "world/map.h"
#include "world/theme.h"

namespace {

class FirstEffectsGl : public FirstDemoLevelGl {
protected:
    void SetUp() override {
        GlTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartDemoLevel(true));
        numGuiNotices = 0;
    }

    // A trip drawn here tints the world and shade colours the next test
    // draws with: end it and whiten them.
    void TearDown() override {
        drugTripLevel = 0.0f;
        fxScreenFlash = 0.0f;
        for (int32_t k = 0; k < 3; k++) {
            glWorldColor[k] = 1.0f;
            glShadeColor[k] = 1.0f;
        }
        GlTest::TearDown();
    }

    static void SetNow(uint32_t t) {
        gameClocks[CLOCK_REAL] = gameClocks[CLOCK_WORLD] = gameClocks[CLOCK_PLAYER] = t;
        sysRealClock = 500000 + t;
    }

    static std::vector<uint8_t> Draw() {
        GL_BeginFrame();
        G_DrawFrame(false);
        EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
        std::vector<uint8_t> pixels((size_t)vidWidth * (size_t)vidHeight * 4);
        glReadBuffer(GL_BACK);
        glReadPixels(0, 0, vidWidth, vidHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

    // Pixels that differ by more than a little in any channel.
    static int32_t Changed(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
        int32_t n = 0;
        for (size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4) {
            if (std::abs(a[i] - b[i]) > 24 || std::abs(a[i + 1] - b[i + 1]) > 24 ||
                std::abs(a[i + 2] - b[i + 2]) > 24) {
                n++;
            }
        }
        return n;
    }

    // How much bluer than red a column of the picture is, on average.
    static double Cyan(const std::vector<uint8_t>& pixels, int x) {
        double sum = 0.0;
        for (int y = 100; y < vidHeight - 100; y++) {
            const uint8_t* p = &pixels[((size_t)y * (size_t)vidWidth + (size_t)x) * 4];
            sum += (double)p[2] - (double)p[0];
        }
        return sum / (double)(vidHeight - 200);
    }
};

TEST_F(FirstEffectsGl, ALevelStartShowsNoTintWhileATripWarpsThePicture) {
    SetNow(20000);
    EXPECT_EQ(drugTripLevel, 0.0f);
    std::vector<uint8_t> plain = Draw();
    SaveArtifact("first_level_start_untinted");
    // The same frame again: nothing of a warp changes it.
    EXPECT_EQ(Changed(plain, Draw()), 0);

    // Invulnerability outlasting the overdose: the squeeze, cyan at the
    // sides. Compared with the same frame drawn without a trip, so the
    // power-up flashes on the player show in both.
    playerOverdoseEnd() = 20000 + 3000;
    playerInvulnerableEnd() = 20000 + 9000;
    std::vector<uint8_t> shielded = Draw();
    drugTripLevel = 1.0f;
    std::vector<uint8_t> squeeze = Draw();
    SaveArtifact("first_invulnerable_squeeze");
    EXPECT_GT(Cyan(squeeze, 4) - Cyan(shielded, 4), 8.0);
    EXPECT_GT(Changed(shielded, squeeze), vidWidth * vidHeight / 10);

    // The overdose: swirling wedges, no cyan edge.
    playerOverdoseEnd() = 20000 + 9000;
    playerInvulnerableEnd() = 0;
    drugTripLevel = 0.0f;
    std::vector<uint8_t> dosed = Draw();
    drugTripLevel = 1.0f;
    std::vector<uint8_t> swirl = Draw();
    SaveArtifact("first_overdose_swirl");
    // The theme's own trip shading tints both; the wedges change more.
    drugTripLevel = 0.0f;
    int32_t shading = Changed(plain, dosed);
    EXPECT_GT(Changed(dosed, swirl), shading);
    EXPECT_LT(Cyan(swirl, 4) - Cyan(dosed, 4), 30.0);

    // A camera focus holds the warp back: the wedges go, the shading stays.
    drugTripLevel = 1.0f;
    gameFocusEndTime = 20000 + 500;
    std::vector<uint8_t> held = Draw();
    EXPECT_GT(Changed(held, swirl), vidWidth * vidHeight / 50);
    EXPECT_EQ(Changed(held, Draw()), 0);
    gameFocusEndTime = 0;
    drugTripLevel = 0.0f;
}

TEST_F(FirstEffectsGl, AFight) {
    SetNow(20000);
    const Entity& p = players[0];
    std::vector<uint8_t> plain = Draw();
    float x = p.x, y = p.y;
    int32_t c = p.visColumn;
    FX_GoreGibs(c, x + 150.0f, y + 20.0f, 1.0f, true);
    FX_GoreBlood(c, x + 150.0f, y + 20.0f, 1.0f, false, false);
    FX_MuzzleFlash(c, Vec2{x + 30.0f, y + 10.0f}, 1.0f, 0.0f, false, 1.5f);
    FX_EjectShells(c, Vec2{x + 10.0f, y + 12.0f}, 0.0f, 1, 4, false, false);
    FX_MuzzleSmoke(c, Vec2{x + 30.0f, y + 10.0f}, 0.0f, 1.0f, 0.0f, 1.0f, 0.6f, 0.2f, false);
    FX_SurfaceImpact(c, x + 250.0f, y + 40.0f, 90.0f, 1, true);
    FX_SurfaceImpact(c, x + 250.0f, y + 80.0f, 90.0f, 2, true);
    FX_Sparks(c, x - 120.0f, y + 60.0f, 1, true, false);
    FX_DebrisConcrete(c, x - 200.0f, y + 30.0f, 1.5f, true, false);
    FX_DebrisGlass(c, x - 60.0f, y + 100.0f, 1.0f, false, false);
    FX_Explosion(c, x + 320.0f, y + 60.0f, 1.2f);
    FX_LandingDust(c, x - 40.0f, y - 20.0f, 2, -1);
    FX_Paper(c, x + 100.0f, y + 120.0f, 1.0f);
    // A concrete wall breaking up beside the player, for this one frame.
    int32_t wall = numMapTriggers++;
    Trigger saved = mapTriggers[wall];
    Trigger& t = mapTriggers[wall];
    t = {};
    t.type = TRIGGER_BREAKAWAY;
    t.object = -1;
    t.extra = 1;
    t.width = 160;
    t.height = 96;
    t.xMin = (int32_t)x - 300;
    t.yMin = (int32_t)y;
    t.xMax = t.xMin + t.width;
    t.yMax = t.yMin + t.height;
    t.centerX = (float)t.xMin + 80.0f;
    t.centerY = (float)t.yMin + 48.0f;
    FX_BreakTrigger(wall, false, true);
    mapTriggers[wall] = saved;
    numMapTriggers--;
    // Let the pieces fly a little.
    for (int32_t k = 1; k <= 3; k++) {
        SetNow(20000 + 40 * (uint32_t)k);
        sysFrameMs = 40;
        Draw();
    }
    // The blasts' white flash would hide the pieces in the picture.
    fxScreenFlash = 0.0f;
    std::vector<uint8_t> fight = Draw();
    SaveArtifact("first_fight");
    EXPECT_GT(numFxParticles[0] + numFxParticles[1] + numFxParticles[2], 0);
    EXPECT_GT(Changed(plain, fight), 2000);
}

}  // namespace
