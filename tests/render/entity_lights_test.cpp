// An entity's own lights as the light list and the recorder see them: the
// trail length, the on-off halves of a light list, switch flashes and
// fades, flashlight cones and multi-torches, the plasma beam and power-up
// trail, the scissor box of an entity leaving a passage and the cloak
// glow.
#include <cmath>
#include <vector>

#include "editor/editor.h"
#include "effects/effects.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "render/draw.h"
#include "render/render.h"
#include "tests/effects/fx_test_support.h"
#include "tests/game/game_test_support.h"
#include "world/map.h"
#include "world/theme.h"

namespace {

class EntityLightsTest : public EffectsTest {
protected:
    void SetUp() override {
        EffectsTest::SetUp();
        gameClocks[CLOCK_PLAYER] = gameClocks[CLOCK_WORLD];
        sysRealClock = gameClocks[CLOCK_REAL];
        themeDarkness = 1;
        themeFlash[0] = 0.0f;
        editActive = 0;
        G_SetColor(glWorldColor, 1.0f, 1.0f, 1.0f);
        G_SetColor(glShadeColor, 1.0f, 1.0f, 1.0f);
    }

    // A plain definition and an entity of it at the origin with lights of
    // the sizes given (intensity 1, white).
    int32_t Define(const char* name, int32_t thinkKind = AI_NONE) {
        Entity tmpl = G_DefaultEntity();
        tmpl.width = tmpl.height = 16.0f;
        return AddTestDefinition(name, thinkKind, tmpl);
    }

    static Entity WithLights(int32_t def, const std::vector<float>& sizes) {
        Entity e = entityTemplates[def];
        e.def = def;
        e.lightCount = (int32_t)sizes.size();
        for (size_t i = 0; i < sizes.size(); i++) {
            EntityLight& light = e.lights[i];
            light = {1.0f, 1.0f, 1.0f, 1.0f, sizes[i], 0, 0};
        }
        return e;
    }

    // The intensity of the one light that e's lights add, -1 for none.
    static float OnlyLight(const Entity& e, int32_t def) {
        numFxLights = 0;
        G_EntityLights(e, e, 0.0f, 0.0f, 1, 1.0f, 1.0f, def, 0, false);
        EXPECT_LE(numFxLights, 1);
        return numFxLights == 1 ? fxLights[0].intensity : -1.0f;
    }

    // The sizes of the lights listed for the view.
    static std::vector<float> LightSizes() {
        std::vector<float> sizes;
        for (int32_t i = 0; i < numFxLights; i++) {
            sizes.push_back(fxLights[i].size);
        }
        return sizes;
    }
};

TEST_F(EntityLightsTest, TheTrailIsAsLongAsTheMoverIsFastUnlessItsLengthIsFixed) {
    int32_t bolt = Define("bolt");
    int32_t user = Define("avatar", AI_USER);
    struct Case {
        const char* name;
        int32_t length;     // FX_PLASMA_LENGTH
        int32_t trail;      // FX_PLASMA_TRAIL as kept (n + 1)
        bool noFace;
        int32_t moverDef;
        float vx, vy, top;
        float expected;
    };
    const Case cases[] = {
        {"fixed length", 300, 2, false, bolt, 3.0f, -4.0f, 5.0f, 300.0f},
        {"capped by the top speed", 0, 2, false, bolt, 3.0f, -4.0f, 5.0f, 110.0f},
        {"below the top speed", 0, 2, false, bolt, 3.0f, -4.0f, 10.0f, 154.0f},
        {"no trail", 0, 0, false, bolt, 3.0f, -4.0f, 10.0f, 0.0f},
        {"a player's sideways speed", 0, 1, true, user, 3.0f, -4.0f, 10.0f, 33.0f},
        {"a player going left", 0, 1, true, user, -3.0f, -4.0f, 10.0f, 0.0f},
    };
    for (const Case& c : cases) {
        EntityDef& d = entityDefs[bolt];
        d.values[DV_FX_PLASMA_LENGTH] = c.length;
        d.values[DV_FX_PLASMA_TRAIL] = c.trail;
        d.flags[DF_FX_NOFACE] = c.noFace;
        Entity mover = entityTemplates[c.moverDef];
        mover.def = c.moverDef;
        mover.velocityX = c.vx;
        mover.velocityY = c.vy;
        mover.speed = c.top;
        EXPECT_FLOAT_EQ(FX_TrailLength(WithLights(bolt, {}), mover), c.expected) << c.name;
    }
}

TEST_F(EntityLightsTest, OnOffSplitsTheListAndOffEntitiesKeepOnlyWhatTheyMay) {
    int32_t lamp = Define("lamp");
    EntityDef& d = entityDefs[lamp];
    struct Case {
        const char* name;
        bool onOff, keep;
        uint8_t hidden;
        std::vector<float> shown;
    };
    const Case cases[] = {
        {"on-off, on", true, false, 0, {0.1f}},
        {"on-off, off", true, false, 1, {0.2f, 0.3f}},
        {"plain, on", false, false, 0, {0.1f, 0.2f, 0.3f}},
        {"plain, off", false, false, 1, {}},
        {"kept, off", false, true, 1, {0.1f, 0.2f, 0.3f}},
    };
    for (const Case& c : cases) {
        d.flags[DF_FX_LIGHT_ON_OFF] = c.onOff;
        d.flags[DF_FX_KEEP_EFFECTS] = c.keep;
        Entity e = WithLights(lamp, {0.1f, 0.2f, 0.3f});
        e.hidden = c.hidden;
        numFxLights = 0;
        G_EntityLights(e, e, 0.0f, 0.0f, 1, 1.0f, 1.0f, lamp, 0, false);
        EXPECT_EQ(LightSizes(), c.shown) << c.name;
    }
}

TEST_F(EntityLightsTest, LightsFlashOnAtASwitchAndFadeWhereTheyAskTo) {
    int32_t lamp = Define("lamp");
    EntityDef& d = entityDefs[lamp];
    uint32_t now = gameClocks[CLOCK_WORLD];
    Entity e = WithLights(lamp, {0.5f});
    e.lights[0].intensity = 0.4f;
    struct Case {
        const char* name;
        int32_t fade;        // FX_LIGHT_FADE
        uint8_t hidden;
        uint32_t switched;   // ms before now
        float intensity;     // -1: no light
    };
    const Case cases[] = {
        // Neither fading nor on-off: over the 500 ms after a switch the
        // light rises within 100 ms to full and settles back.
        {"just switched", 0, 0, 0, -1.0f},
        {"50 ms after", 0, 0, 50, 0.5f},
        {"300 ms after", 0, 0, 300, 0.8f},
        {"long after", 0, 0, 2000, 0.4f},
        // Fading lights rise over 200 ms, or fall when the part is off.
        {"fading in", 100, 0, 100, 0.2f},
        {"fading out", 100, 1, 100, 0.2f},
        {"faded out", 100, 1, 300, -1.0f},
        {"inverted fade", -100, 0, 300, -1.0f},
    };
    for (const Case& c : cases) {
        d.values[DV_FX_LIGHT_FADE] = c.fade;
        e.hidden = c.hidden;
        e.timers[TIMER_SWITCH] = now - c.switched;
        EXPECT_NEAR(OnlyLight(e, lamp), c.intensity, 1e-5) << c.name;
    }
    // A tiled entity of a textured floor does not flash.
    d.values[DV_FX_LIGHT_FADE] = 0;
    e.hidden = 0;
    e.textureSpawned = 1;
    e.timers[TIMER_SWITCH] = now - 50;
    EXPECT_FLOAT_EQ(OnlyLight(e, lamp), 0.4f);
}

TEST_F(EntityLightsTest, AFadingBodyDimsItsLightsWithItsLifeUnlessItKeepsThemForGood) {
    // Half of a 1000 ms life left: a dimming light is at half strength.
    int32_t spark = Define("spark");
    EntityDef& d = entityDefs[spark];
    d.values[DV_TEMPMISSILE] = 1000;
    uint32_t now = gameClocks[CLOCK_WORLD];
    Entity e = WithLights(spark, {0.5f});
    e.lights[0].intensity = 0.4f;
    e.fade = 1;
    e.timers[TIMER_SWITCH] = now - 2000;
    e.timers[TIMER_TEMPMISSILE] = now + 500;
    struct Case {
        bool keep;          // FX_KEEP_EFFECTS
        uint8_t temporary;  // launched with a fuse
        float intensity;
    };
    const Case cases[] = {{false, 0, 0.2f}, {false, 1, 0.2f}, {true, 0, 0.4f}, {true, 1, 0.2f}};
    for (const Case& c : cases) {
        d.flags[DF_FX_KEEP_EFFECTS] = c.keep;
        e.temporary = c.temporary;
        EXPECT_NEAR(OnlyLight(e, spark), c.intensity, 1e-5) << c.keep << " " << (int)c.temporary;
    }
}

TEST_F(EntityLightsTest, LightsSitAtTheirOffsetAndTakeTheirColourSource) {
    int32_t lamp = Define("lamp");
    EntityDef& d = entityDefs[lamp];
    Entity e = WithLights(lamp, {0.5f});
    e.lights[0].x = 10;
    e.lights[0].y = 4;
    G_SetColor(&e.lights[0].r, 1.0f, 0.5f, 0.0f);
    G_SetColor(glWorldColor, 0.2f, 0.2f, 0.2f);
    G_SetColor(glShadeColor, 0.3f, 0.3f, 0.3f);
    struct Case {
        uint8_t facing;
        int32_t litColour;  // FX_DIM_LITCOLOR as kept (n + 1)
        int32_t beam;       // FX_LIGHTBEAM
        float x, r;
        int32_t kind;
    };
    const Case cases[] = {
        {0, 0, 0, 110.0f, 1.0f, LIGHT_GLOW},
        {1, 0, 0, 90.0f, 1.0f, LIGHT_GLOW},
        {0, 1, 0, 110.0f, 0.2f, LIGHT_GLOW},
        {0, 2, 0, 110.0f, 0.3f, LIGHT_GLOW},
        {0, 0, 40, 110.0f, 1.0f, LIGHT_GLOWLINE},
    };
    for (const Case& c : cases) {
        d.values[DV_FX_DIM_LITCOLOR] = c.litColour;
        d.values[DV_FX_LIGHTBEAM] = c.beam;
        e.facing = c.facing;
        numFxLights = 0;
        // Alpha and visibility both scale it.
        G_EntityLights(e, e, 100.0f, 50.0f, 1, 0.5f, 0.5f, lamp, 0, false);
        ASSERT_EQ(numFxLights, 1);
        EXPECT_FLOAT_EQ(fxLights[0].x, c.x);
        EXPECT_FLOAT_EQ(fxLights[0].y, 54.0f);
        EXPECT_FLOAT_EQ(fxLights[0].color[0], c.r);
        EXPECT_FLOAT_EQ(fxLights[0].intensity, 0.25f);
        EXPECT_EQ(fxLights[0].kind, c.kind);
        if (c.kind == LIGHT_GLOWLINE) {
            EXPECT_EQ(fxLights[0].length, 40);
            EXPECT_FLOAT_EQ(fxLights[0].size, 1.0f);
        }
    }
    // A lightning light shows only while the sky flashes.
    d.flags[DF_FX_LIGHT_LIGHTNING] = 1;
    d.values[DV_FX_LIGHTBEAM] = 0;
    EXPECT_EQ(OnlyLight(e, lamp), -1.0f);
    themeFlash[0] = 0.8f;
    // At the level's darkness (at least half), times the flash.
    EXPECT_FLOAT_EQ(OnlyLight(e, lamp), 0.8f);
}

TEST_F(EntityLightsTest, AMultiTorchSpreadsItsConesAroundTheCircle) {
    int32_t torch = Define("torch");
    EntityDef& d = entityDefs[torch];
    d.flashlight[0] = 0.8f;   // glow size
    d.flashlight[1] = 0.6f;   // length
    d.flashlight[2] = 1.0f;
    d.flashlight[3] = 0.9f;
    d.flashlight[4] = 0.5f;
    d.flashlightOffset[0] = 12;
    d.flashlightOffset[1] = 3;
    d.values[DV_FX_MULTITORCH] = 4;
    Entity e = WithLights(torch, {});
    e.baseAngle = 30.0f;
    G_EntityFlashlights(e, e, 100.0f, 0.0f, 1, 0, 1.0f, 1.0f, 0.0f, 0.0f, -1, false);
    ASSERT_EQ(numFxLights, 5);
    const int32_t kinds[] = {LIGHT_CONE, LIGHT_GLOW, LIGHT_CONE, LIGHT_CONE, LIGHT_CONE};
    const float angles[] = {30.0f, 0.0f, -60.0f, -150.0f, -240.0f};
    for (int32_t i = 0; i < 5; i++) {
        EXPECT_EQ(fxLights[i].kind, kinds[i]) << i;
        EXPECT_FLOAT_EQ(fxLights[i].x, 112.0f);
        EXPECT_FLOAT_EQ(fxLights[i].y, 3.0f);
        if (kinds[i] == LIGHT_CONE) {
            EXPECT_FLOAT_EQ(fxLights[i].angle, angles[i]) << i;
            EXPECT_FLOAT_EQ(fxLights[i].size, 0.6f);
            EXPECT_FLOAT_EQ(fxLights[i].color[1], 0.9f);
        }
    }
    EXPECT_FLOAT_EQ(fxLights[1].size, 0.8f);

    // Facing left, holding a weapon, the cone turns round and its offset
    // mirrors; a player's tilt scales and adds to the angle.
    numFxLights = 0;
    d.values[DV_FX_MULTITORCH] = 0;
    e.facing = 1;
    G_EntityFlashlights(e, e, 100.0f, 0.0f, 1, 0, 1.0f, 1.0f, 0.5f, 10.0f, 0, false);
    ASSERT_EQ(numFxLights, 2);
    EXPECT_FLOAT_EQ(fxLights[0].angle, 15.0f + 180.0f + 10.0f);
    EXPECT_FLOAT_EQ(fxLights[0].x, 88.0f);

    // No glow size (a refused FLASHLIGHT line), nothing to see, or switched
    // off without a fade: no cone.
    struct Case {
        float glow, visibility;
        bool toggled;
    };
    const Case none[] = {{0.0f, 1.0f, false}, {0.8f, 0.0f, false}, {0.8f, 1.0f, true}};
    for (const Case& c : none) {
        d.flashlight[0] = c.glow;
        numFxLights = 0;
        G_EntityFlashlights(e, e, 100.0f, 0.0f, 1, 0, c.visibility, 1.0f, 0.0f, 0.0f, -1, c.toggled);
        EXPECT_EQ(numFxLights, 0) << c.glow << " " << c.visibility << " " << c.toggled;
    }
}

TEST_F(EntityLightsTest, APlayersConeIsHalfAsStrongOutsideItsOwnView) {
    int32_t one = Define("one", AI_USER);
    int32_t two = Define("two", AI_USER);
    entityDefs[two].playerSlot = 1;
    for (int32_t def : {one, two}) {
        entityDefs[def].flashlight[0] = 1.0f;
        entityDefs[def].flashlight[1] = 1.0f;
    }
    numPlayers = 2;
    struct Case {
        int32_t def, view;
        float strength;
    };
    const Case cases[] = {{one, 0, 0.5f}, {one, 1, 1.0f}, {one, 2, 0.5f}, {two, 1, 0.5f}, {two, 2, 1.0f}};
    for (const Case& c : cases) {
        glViewIndex = c.view;
        numFxLights = 0;
        Entity e = WithLights(c.def, {});
        G_EntityFlashlights(e, e, 0.0f, 0.0f, 2, 0, 1.0f, 1.0f, 0.0f, 0.0f, -1, false);
        ASSERT_EQ(numFxLights, 2);
        // The cone keeps a quarter of the strength it is given.
        EXPECT_FLOAT_EQ(fxLights[0].intensity, 0.25f * c.strength) << c.def << " " << c.view;
    }
}

TEST_F(EntityLightsTest, ThePlasmaBeamTrailsBehindItsPartInItsPicture) {
    int32_t bolt = Define("bolt");
    EntityDef& d = entityDefs[bolt];
    d.values[DV_FX_PLASMA_TRAIL] = 2;  // FX_PLASMA_TRAIL 1: fx_plasma
    d.flags[DF_FX_KEEP_EFFECTS] = 1;
    Entity e = WithLights(bolt, {0.2f, 0.4f});
    G_SetColor(&e.lights[1].r, 0.0f, 1.0f, 0.5f);
    e.velocityX = 5.0f;
    e.speed = 5.0f;
    FX_DrawPlasmaBeam(e, e, 100.0f, 0.0f, 1.0f);
    // Trail factor 2 at speed 5: 110 units behind the part.
    std::vector<DrawCall> bands = StripsOf(FX_TEX_PLASMA);
    ASSERT_EQ(bands.size(), 1u);
    std::vector<DrawCall> glows = StripsOf(FX_TEX_LIGHT);
    ASSERT_EQ(glows.size(), 1u);
    EXPECT_NEAR(glows[0].args[2 + 2 * 8], -10.0, 1e-3);  // the start, after the cap
    EXPECT_NEAR(glows[0].args[2 + 4 * 8], 100.0, 1e-3);  // the end
    EXPECT_DOUBLE_EQ(glows[0].args[2 + 4 * 8 + 5], 1.0);  // the second light's colour
    std::vector<DrawCall> blends = DrawRecorder::Find("blend");
    ASSERT_EQ(blends.size(), 2u);
    EXPECT_EQ(blends[0].args[0], 1.0);
    EXPECT_EQ(blends[1].args[0], 0.0);

    // A faded-out owner has no beam; a half-faded one half a beam.
    DrawRecorder::Clear();
    e.opacity = 0.0f;
    FX_DrawPlasmaBeam(e, e, 100.0f, 0.0f, 1.0f);
    EXPECT_TRUE(DrawRecorder::Calls().empty());
    e.opacity = 0.5f;
    FX_DrawPlasmaBeam(e, e, 100.0f, 0.0f, 1.0f);
    EXPECT_NEAR(StripsOf(FX_TEX_LIGHT)[0].args[2 + 2 * 8], 45.0, 1e-3);
    // A picture number from a file beyond the two pictures draws no band.
    DrawRecorder::Clear();
    d.values[DV_FX_PLASMA_TRAIL] = INT32_MAX;
    FX_DrawPlasmaBeam(e, e, 100.0f, 0.0f, 1.0f);
    EXPECT_TRUE(StripsOf(FX_TEX_PLASMA).empty());
}

TEST_F(EntityLightsTest, APowerUpTrailsAlongItsFlightWithARing) {
    int32_t pill = Define("pill");
    entityDefs[pill].powerupSize = 64;
    Entity e = WithLights(pill, {});
    e.velocityX = -3.0f;
    e.velocityY = 0.0f;
    e.timers[TIMER_POWERUP_TRAIL] = gameClocks[CLOCK_WORLD] - 125;
    FX_DrawPowerupTrail(e, 0.0f, 0.0f, 1.0f);
    // Flying left, the trail lies to the right: 64 units (k = 2).
    std::vector<DrawCall> glows = StripsOf(FX_TEX_LIGHT);
    ASSERT_EQ(glows.size(), 1u);
    EXPECT_NEAR(glows[0].args[2 + 2 * 8], 64.0, 1e-3);
    EXPECT_NEAR(glows[0].args[2 + 4 * 8], 0.0, 1e-3);
    // Half way through its fade: alpha 0.6 x 0.5, the glow line half that.
    EXPECT_NEAR(glows[0].args[2 + 4 * 8 + 7], 0.15, 1e-5);
    EXPECT_FALSE(StripsOf(FX_TEX_SHOCKWAVE).empty());
}

TEST_F(EntityLightsTest, AnEntityLeavingAPassageIsClippedToWhereItComesOut) {
    int32_t walker = Define("walker");
    uint32_t now = gameClocks[CLOCK_WORLD];
    struct Case {
        const char* name;
        int32_t type, direction;
        bool expected;
        std::vector<double> box;
    };
    // Each passage spans x 100..164, y 0..64, its centre at (132, 36): a
    // door's centre stands 36 above its top less 64.
    const Case cases[] = {
        {"manhole to the left", TRIGGER_MANHOLE, 2, true, {-300, -164, 400, 400}},
        {"manhole to the right", TRIGGER_MANHOLE, 3, true, {164, -164, 400, 400}},
        {"manhole upward", TRIGGER_MANHOLE, 4, true, {-68, 64, 400, 400}},
        {"manhole downward", TRIGGER_MANHOLE, 5, true, {-68, -400, 400, 400}},
        {"manhole without a direction", TRIGGER_MANHOLE, 1, false, {}},
        {"squad upward", TRIGGER_SQUAD, 4, true, {-68, 64, 400, 400}},
        {"spawner to the right", TRIGGER_SPAWNER, 3, true, {164, -164, 400, 400}},
        {"spawner without a direction", TRIGGER_SPAWNER, 0, false, {}},
        {"portal", TRIGGER_PORTAL, 0, true, {90, -9, 148, 45}},
        {"exit", TRIGGER_EXIT, 0, true, {90, -9, 148, 45}},
        {"a door", TRIGGER_DOOR, 0, false, {}},
    };
    for (const Case& c : cases) {
        numMapTriggers = 0;
        int32_t t = AddBox(c.type, 100, 0, 164, 64);
        mapTriggers[t].link = c.direction;
        mapTriggers[t].centerY = 36.0f;
        Entity e = WithLights(walker, {});
        e.spawnTrigger = t;
        e.timers[TIMER_DOOR_HOLD] = now + 100;
        DrawRecorder::Clear();
        EXPECT_EQ(G_EntityScissor(e), c.expected) << c.name;
        std::vector<DrawCall> boxes = DrawRecorder::Find("scissor");
        if (!c.expected) {
            EXPECT_TRUE(boxes.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(boxes.size(), 1u) << c.name;
        EXPECT_EQ(std::vector<double>(boxes[0].args.begin(), boxes[0].args.begin() + 4), c.box) << c.name;
    }

    // Out of the passage, in the editor or from a trigger index beyond the
    // table: no clipping.
    numMapTriggers = 0;
    int32_t manhole = AddBox(TRIGGER_MANHOLE, 100, 0, 164, 64);
    mapTriggers[manhole].link = 4;
    Entity e = WithLights(walker, {});
    e.spawnTrigger = manhole;
    e.timers[TIMER_DOOR_HOLD] = now;
    EXPECT_FALSE(G_EntityScissor(e));
    e.timers[TIMER_DOOR_HOLD] = now + 100;
    editActive = 1;
    EXPECT_FALSE(G_EntityScissor(e));
    editActive = 0;
    e.spawnTrigger = 900;
    EXPECT_FALSE(G_EntityScissor(e));

    // FX_SCISSORS: a link (counted from 1) to a manhole clips for good; a
    // link to anything else does not.
    entityDefs[walker].flags[DF_FX_SCISSORS] = 1;
    e.spawnTrigger = -1;
    e.timers[TIMER_DOOR_HOLD] = 0;
    e.link = manhole + 1;
    EXPECT_TRUE(G_EntityScissor(e));
    int32_t portal = AddBox(TRIGGER_PORTAL, 300, 0, 364, 128);
    e.link = portal + 1;
    EXPECT_FALSE(G_EntityScissor(e));
    e.link = 5000;
    EXPECT_FALSE(G_EntityScissor(e));
}

TEST_F(EntityLightsTest, TheCloakGlowRedrawsTheEntityWhiteAndLargerAdditively) {
    SpriteRecord& sprite = glDynamicSprites[0];
    sprite = {};
    Str_Copy(sprite.name, "test/body", sizeof(sprite.name));
    sprite.numFrames = 1;
    sprite.frames[0].texture = 7;
    numGlDynamicSprites = 1;
    // The sprite parser works on the definition being read, the next one.
    int32_t ghost = numEntityDefs;
    G_ClearEntityDef(ghost);
    entityDefs[ghost].clockIndex = 1;
    Entity tmpl = G_DefaultEntity();
    tmpl.width = tmpl.height = 16.0f;
    entityTemplates[ghost] = G_ParseSprite(tmpl, "DYNAMIC", 0, "NONE", 0, 0, "test/body");
    numEntityDefs++;
    entityDefs[ghost].spriteIndexes[0] = 0;
    entityDefs[ghost].values[DV_FX_CLOAK] = 1000;
    Entity e = entityTemplates[ghost];
    e.def = ghost;
    e.timers[TIMER_CLOAK] = gameClocks[CLOCK_WORLD] + 1000;
    G_SetColor(glWorldColor, 0.5f, 0.5f, 0.5f);
    G_DrawEntity(e, 0.0f, 0.0f, 1.0f, 1.0f, true);
    // The body in the world colour, then the glow in white at 1.3 times
    // its scale; the world colour is back afterwards.
    std::vector<DrawCall> sprites = DrawRecorder::Find("sprite");
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_FLOAT_EQ((float)sprites[0].args[7], 1.0f);
    EXPECT_FLOAT_EQ((float)sprites[0].args[11], 0.5f);
    EXPECT_FLOAT_EQ((float)sprites[1].args[7], 1.3f);
    EXPECT_FLOAT_EQ((float)sprites[1].args[11], 1.0f);
    EXPECT_FLOAT_EQ(glWorldColor[0], 0.5f);
    std::vector<std::string> names = DrawRecorder::Names();
    auto glow = std::find(names.begin(), names.end(), "G_DrawEntityGlow");
    ASSERT_NE(glow, names.end());
    EXPECT_EQ(*(glow + 1), "blend");
    EXPECT_EQ(names.back(), "blend");
}

}  // namespace
