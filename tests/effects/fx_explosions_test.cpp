// Explosion records: lifetimes, the table limit, colours and textures by
// kind, the sprite and ring drawing, pause, wind and split screen.
#include "effects/effects.h"
#include "game/game.h"
#include "platform/sys/sys.h"
#include "tests/effects/fx_test_support.h"
#include "world/theme.h"

namespace {

using ExplosionTest = EffectsTest;

// The lifetime goes in endTime, and FX_AddExplosion turns it into a duration and an end on the
// clock: 500 given at 10000 ends at 10500. All other fields but size are zero, so a test sets just
// the flags it is about.
Explosion Template(uint32_t lifetime) {
    Explosion e = {};
    e.endTime = lifetime;
    e.size = 1.0f;
    return e;
}

TEST_F(ExplosionTest, LifetimesAreKeptWithin100And10000Milliseconds) {
    const uint32_t cases[][2] = {{50, 100}, {100, 100}, {500, 500}, {10000, 10000}, {20000, 10000}};
    for (const auto& c : cases) {
        // Emptying the table puts the next record at index 0 in each round.
        FX_ClearParticles();
        FX_AddExplosion(Template(c[0]), false, 0);
        ASSERT_EQ(numFxExplosions, 1);
        EXPECT_EQ(fxExplosions[0].duration, c[1]);
        // The clock reads 10000 here, so a request for 50 ends at 10100 and one for 20000 ends at
        // 20000.
        EXPECT_EQ(fxExplosions[0].endTime, 10000u + c[1]);
    }
}

TEST_F(ExplosionTest, TheTableHolds64AndTakesMoreOnceOneHasGone) {
    // This first record is the one to expire; the 5000 ms ones outlast the 100 ms step below.
    FX_AddExplosion(Template(100), false, 0);
    for (int32_t i = 1; i < FX_MAX_EXPLOSIONS; i++) {
        FX_AddExplosion(Template(5000), false, 0);
    }
    Explosion extra = Template(5000);
    // The other records lie at x 0, so 77 tells whether the extra one got in.
    extra.x = 77.0f;
    FX_AddExplosion(extra, false, 0);
    EXPECT_EQ(numFxExplosions, FX_MAX_EXPLOSIONS);
    EXPECT_NE(fxExplosions[FX_MAX_EXPLOSIONS - 1].x, 77.0f);

    // The short one turns inactive at its end and goes at the next pass.
    Advance(100);
    FX_DrawExplosions();
    FX_DrawExplosions();
    EXPECT_EQ(numFxExplosions, FX_MAX_EXPLOSIONS - 1);
    FX_AddExplosion(extra, false, 0);
    // Live records stay packed: with 63 left, the new one lands at index 63.
    EXPECT_EQ(fxExplosions[FX_MAX_EXPLOSIONS - 1].x, 77.0f);
}

TEST_F(ExplosionTest, ColourAndTextureFollowTheKind) {
    Explosion glowing = Template(500);
    glowing.glowSprite = 1;
    G_SetColor(glowing.colour, 0.2f, 0.3f, 0.4f);
    FX_AddExplosion(glowing, false, 0);
    // The second argument makes it plasma, which overrides the colour set above with cyan.
    FX_AddExplosion(glowing, true, 0);
    FX_AddExplosion(Template(500), false, 0);
    struct {
        float r, g, b;
        uint8_t texture;
    } expected[] = {{0.2f, 0.3f, 0.4f, 1}, {0.0f, 1.0f, 1.0f, 1}, {1.0f, 0.85f, 0.0f, 0}};
    // Records are stored in the order they were added, so each row of the table matches one call
    // above.
    for (int32_t i = 0; i < 3; i++) {
        EXPECT_FLOAT_EQ(fxExplosions[i].colour[0], expected[i].r);
        EXPECT_FLOAT_EQ(fxExplosions[i].colour[1], expected[i].g);
        EXPECT_FLOAT_EQ(fxExplosions[i].colour[2], expected[i].b);
        EXPECT_EQ(fxExplosions[i].texture, expected[i].texture);
        // The scale is 0.5 until the first update, although the size is 1.
        EXPECT_FLOAT_EQ(fxExplosions[i].scale, 0.5f);
        EXPECT_LT(fxExplosions[i].baseRotation, 359);
    }
}

// The third argument asks for a ring. Plasma is added first, so strips 0 to 15 are its segments
// and 16 to 31 those of the fire.
TEST_F(ExplosionTest, APlasmaRingRunsItsTextureTheOtherWay) {
    FX_AddExplosion(Template(500), true, 1);
    FX_AddExplosion(Template(500), false, 1);
    FX_DrawExplosions();
    std::vector<DrawCall> rings = StripsOf(FX_TEX_SHOCKWAVE);
    // Size 1: 16 segments each.
    ASSERT_EQ(rings.size(), 32u);
    // The centre vertex's s is the shift, 1 on a new explosion.
    EXPECT_FLOAT_EQ(rings[0].args[4], -1.0f);
    EXPECT_FLOAT_EQ(rings[16].args[4], 1.0f);
    // Centre bright at the start, the rim transparent.
    EXPECT_FLOAT_EQ(rings[16].args[9], 1.0f);
    // A strip's arguments are two leading values, then eight per vertex with alpha last, so this
    // reads the alpha of the fifth vertex.
    EXPECT_FLOAT_EQ(rings[16].args[2 + 4 * 8 + 7], 0.0f);
}

TEST_F(ExplosionTest, SpritesByKind) {
    struct Case {
        const char* what;
        uint8_t glowSprite, grow, lightOnly;
        bool plasma;
        int32_t slot;  // -1: no sprite
        bool additive;
    } cases[] = {
        {"plain fire", 0, 0, 0, false, -1, false},
        {"growing fire", 0, 1, 0, false, FX_TEX_EXPLOSION, false},
        {"plasma", 0, 0, 0, true, FX_TEX_TELEPORT, false},
        {"tinted glow", 1, 0, 0, false, FX_TEX_LIGHT, true},
        {"light only", 1, 0, 1, false, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FX_ClearParticles();
        DrawRecorder::Clear();
        Explosion e = Template(500);
        e.glowSprite = c.glowSprite;
        e.grow = c.grow;
        e.lightOnly = c.lightOnly;
        e.x = 10.0f;
        FX_AddExplosion(e, c.plasma, 0);
        FX_DrawExplosions();
        std::vector<DrawCall> strips = DrawRecorder::Find("strip");
        if (c.slot < 0) {
            EXPECT_TRUE(strips.empty());
            continue;
        }
        ASSERT_EQ(strips.size(), 1u);
        // The recorded texture is 100 plus its slot.
        EXPECT_EQ(strips[0].args[0], 100.0 + c.slot);
        bool additive = false;
        for (const DrawCall& call : DrawRecorder::Find("blend")) {
            additive = additive || call.args[0] == 1.0;
        }
        EXPECT_EQ(additive, c.additive);
        // The last call must set blend 0 again, or whatever is drawn next would inherit the
        // additive mode.
        EXPECT_EQ(DrawRecorder::Calls().back().name, "blend");
        EXPECT_EQ(DrawRecorder::Calls().back().args[0], 0.0);
    }
}

TEST_F(ExplosionTest, ANewSpriteIsHalfTheFirePictureAndTurnsOverItsLife) {
    Explosion e = Template(1000);
    e.grow = 1;
    FX_AddExplosion(e, false, 0);
    // The starting angle is not fixed, so it is set to 0 to make the corners predictable.
    fxExplosions[0].baseRotation = 0;
    FX_DrawExplosions();
    std::vector<DrawCall> strips = StripsOf(FX_TEX_EXPLOSION);
    ASSERT_EQ(strips.size(), 1u);
    // Corners 0 and 3 of a 32 x 32 quad, unturned.
    EXPECT_NEAR(strips[0].args[2], -16.0, 1e-3);
    EXPECT_NEAR(strips[0].args[2 + 24], 16.0, 1e-3);
    // The first update: fade 1, so the growing sprite is its size and the
    // rotation has turned back by 90 degrees.
    EXPECT_FLOAT_EQ(fxExplosions[0].scale, 1.0f);
    EXPECT_EQ(fxExplosions[0].rotation, -90);
    Advance(500);
    FX_DrawExplosions();
    // Half the life is left, so fade is 0.5. The growing scale is the size times 2 - fade, giving
    // 1.5, and the angle is the base minus 90 times fade, giving -45.
    EXPECT_FLOAT_EQ(fxExplosions[0].fade, 0.5f);
    EXPECT_FLOAT_EQ(fxExplosions[0].scale, 1.5f);
    EXPECT_EQ(fxExplosions[0].rotation, -45);
}

TEST_F(ExplosionTest, APausedGameFreezesExplosionsAndTheirDrift) {
    themeWindStep = {2.0f, -1.0f};
    FX_AddExplosion(Template(500), false, 0);
    sysPaused = 1;
    // The clock moves on although the game is paused, so the frozen fade comes from the update and
    // not from a standing clock.
    Advance(200);
    FX_UpdateExplosion(&fxExplosions[0]);
    EXPECT_FLOAT_EQ(fxExplosions[0].x, 0.0f);
    EXPECT_FLOAT_EQ(fxExplosions[0].fade, 1.0f);
    sysPaused = 0;
    FX_UpdateExplosion(&fxExplosions[0]);
    // Wind is added once per update that is not paused, so the paused 200 ms cause no catching up.
    EXPECT_FLOAT_EQ(fxExplosions[0].x, 2.0f);
    EXPECT_FLOAT_EQ(fxExplosions[0].y, -1.0f);
    // Fade follows the clock instead: 300 of 500 ms are left, which is 0.6.
    EXPECT_FLOAT_EQ(fxExplosions[0].fade, 0.6f);
}

TEST_F(ExplosionTest, SplitViewsDrawTheSameRecordsWithoutAgeingThem) {
    FX_AddExplosion(Template(100), false, 1);
    Advance(100);
    // This pass only marks the record inactive; it stays in the table so that both views can still
    // draw it.
    FX_Update();
    ASSERT_FALSE(fxExplosions[0].active);
    for (int32_t view = 1; view <= 2; view++) {
        glViewIndex = view;
        FX_DrawExplosions();
    }
    EXPECT_EQ(numFxExplosions, 1);
    // Sixteen segments in each of two views. Had the first view's drawing removed the record,
    // there would be 16.
    EXPECT_EQ(StripsOf(FX_TEX_SHOCKWAVE).size(), 32u);
    // The next update removes it, since drawing in views 1 and 2 does not.
    FX_Update();
    EXPECT_EQ(numFxExplosions, 0);
}

}  // namespace
