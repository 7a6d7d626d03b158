// EFFECT lines and their dispatch: the line format and its warnings, the
// scales, offsets and flags of an event, the effects this layer carries out
// itself (beams, gore particles, shakes, glows), the water surface splash,
// and the surface-impact and odor dispatchers.
#include "effects/effects.h"
#include "game/entity.h"
#include "game/game.h"
#include "tests/effects/fx_test_support.h"
#include "tests/game/game_test_support.h"
#include "world/theme.h"

namespace {

using EffectLineTest = EffectsTest;
using EntityEventTest = EffectsTest;

TEST_F(EffectLineTest, LinesFillTheListOfTheirEvent) {
    int32_t def = AddEffectDefinition("thing", 8, 8);
    // After the event and the effect come up to three numbers: the x offset, the y offset and the
    // size in percent.
    ParseEffects(def, {"EFFECT GIB EXPLOSION", "EFFECT WEAPON SMOKE 4 -3 150", "EFFECT TOGGLE TELEOUT 7"});
    const EntityDef& d = entityDefs[def];
    ASSERT_EQ(d.effectCounts[FX_EVENT_GIB], 1);
    EXPECT_EQ(d.effects[FX_EVENT_GIB][0].type, FX_EXPLOSION);
    // Missing numbers are 0: no offset, automatic size.
    EXPECT_EQ(d.effects[FX_EVENT_GIB][0].values[0], 0);
    EXPECT_EQ(d.effects[FX_EVENT_GIB][0].values[2], 0);
    ASSERT_EQ(d.effectCounts[FX_EVENT_WEAPON], 1);
    EXPECT_EQ(d.effects[FX_EVENT_WEAPON][0].type, FX_SMOKE);
    EXPECT_EQ(d.effects[FX_EVENT_WEAPON][0].values[0], 4);
    EXPECT_EQ(d.effects[FX_EVENT_WEAPON][0].values[1], -3);
    EXPECT_EQ(d.effects[FX_EVENT_WEAPON][0].values[2], 150);
    EXPECT_EQ(d.effects[FX_EVENT_TOGGLE][0].values[0], 7);
    EXPECT_EQ(d.effects[FX_EVENT_TOGGLE][0].values[1], 0);
    // Leaving numbers out is part of the format and gives no warning.
    EXPECT_EQ(CountAllWarnings(), 0);
}

TEST_F(EffectLineTest, NoneEmptiesAListAndTheNextLineStartsAFreshOne) {
    int32_t def = AddEffectDefinition("thing", 8, 8);
    // The first five lines fill the list to its limit. LEAVES finds room only because NONE empties
    // it first, and lands in slot 0.
    ParseEffects(def, {"EFFECT DYING SMOKE", "EFFECT DYING SPARKS", "EFFECT DYING FLASH", "EFFECT DYING SHAKE",
                       "EFFECT DYING PAPER", "EFFECT DYING NONE", "EFFECT DYING LEAVES 1 2 3"});
    const EntityDef& d = entityDefs[def];
    ASSERT_EQ(d.effectCounts[FX_EVENT_DYING], 1);
    EXPECT_EQ(d.effects[FX_EVENT_DYING][0].type, FX_LEAVES);
    // SPARKS stood in this slot before NONE, so emptying the list has to wipe the records as well
    // as the count.
    EXPECT_EQ(d.effects[FX_EVENT_DYING][1].type, 0);
    EXPECT_EQ(d.effects[FX_EVENT_DYING][1].values[0], 0);
}

TEST_F(EffectLineTest, FailingLinesWarnAndLeaveTheListAsItWas) {
    int32_t def = AddEffectDefinition("thing", 8, 8);
    std::vector<std::string> lines;
    // One line more than the five an event can hold. The numbers 0 to 5 tell the lines apart, so
    // the check on slot 4 shows that the sixth was dropped and did not replace the fifth.
    for (int32_t i = 0; i < 6; i++) {
        lines.push_back("EFFECT TOGGLE SPARKS " + std::to_string(i));
    }
    lines.push_back("EFFECT EXPLODE SPARKS");
    lines.push_back("EFFECT GIB KABOOM");
    // Event names are matched by case, so this line counts as an unknown event.
    lines.push_back("EFFECT gib EXPLOSION");
    // A word longer than its field is cut and found by no look-up.
    lines.push_back("EFFECT GIB EXPLOSION_PLASMA_AND_A_GOOD_DEAL_MORE_THAN_FITS");
    lines.push_back("EFFECT GIBBING_THE_WHOLE_LEVEL_TO_PIECES_AT_ONCE EXPLOSION");
    ParseEffects(def, lines);
    const EntityDef& d = entityDefs[def];
    ASSERT_EQ(d.effectCounts[FX_EVENT_TOGGLE], 5);
    EXPECT_EQ(d.effects[FX_EVENT_TOGGLE][4].values[0], 4);
    // Stays 0 only if the cut word is not taken for EXPLOSION or EXPLOSION_PLASMA, which it begins
    // with.
    EXPECT_EQ(d.effectCounts[FX_EVENT_GIB], 0);
    EXPECT_EQ(CountWarnings("FX_ParseEffect", "Effects slot full"), 1);
    // The three are EXPLODE, the lower-case gib and the overlong GIBBING word.
    EXPECT_EQ(CountWarnings("FX_ParseEffect", "Unknown effect event"), 3);
    // "Unknown effect" also begins the event warnings.
    EXPECT_EQ(CountWarnings("FX_ParseEffect", "Unknown effect") - 3, 2);
    EXPECT_EQ(CountWarnings("FX_ParseEffect", "Unknown effect [value: KABOOM]"), 1);
    bool namesContext = false;
    // The only TOGGLE line that fails is the sixth, so this finds the warning about the full list
    // and checks that it names both the event and where the line came from.
    for (const std::string& line : ReadLogLines()) {
        namesContext = namesContext || line.find("[value: TOGGLE] [event: fixture]") != std::string::npos;
    }
    EXPECT_TRUE(namesContext);
}

// An entity of the definition standing at the origin.
Entity At(int32_t def) {
    // A copy, so a test can change the facing, fade or velocity of its entity without touching the
    // template.
    Entity e = entityTemplates[def];
    e.x = 0.0f;
    e.y = 0.0f;
    return e;
}

// The slow shake is half the scale. A 32 x 32 body has scale 4096 / 2048 = 2 and shakes by 1.0;
// the 16 x 32 one has 2048 / 2048 = 1 and shakes by 0.5. DYING uses scale 1 whatever the size, and
// a given size of 50 means 0.5, which replaces the automatic scale.
TEST_F(EntityEventTest, AutomaticScalesFollowTheEntitysSizeAndDyingIsFullSize) {
    struct Case {
        const char* what;
        float width, height;
        int32_t event;
        const char* line;
        float shakeSlow;
    } cases[] = {
        // 2w(w + h) = 4096 for 32 x 32: scale 2.0, a slow shake of 1.0.
        {"32 x 32 gib", 32, 32, FX_EVENT_GIB, "EFFECT GIB SHAKE", 1.0f},
        // Unequal sides count the width once more: 2 * 16 * (16 + 32 + 16).
        {"16 x 32 toggle", 16, 32, FX_EVENT_TOGGLE, "EFFECT TOGGLE SHAKE", 0.5f},
        {"dying", 32, 32, FX_EVENT_DYING, "EFFECT DYING SHAKE", 0.5f},
        {"a size given", 32, 32, FX_EVENT_GIB, "EFFECT GIB SHAKE 0 0 50", 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Shakes add up in this one global, so each case has to start from 0.
        fxShakeSlow = 0.0f;
        int32_t def = AddEffectDefinition(c.what, c.width, c.height);
        ParseEffects(def, {c.line});
        FX_EntityEvent(At(def), def, 0, 0.0f, 0.0f, c.event, 0);
        EXPECT_FLOAT_EQ(fxShakeSlow, c.shakeSlow);
    }
}

TEST_F(EntityEventTest, FadingAndDeathJumpingEntitiesSkipOnlyTheirGibEffects) {
    int32_t def = AddEffectDefinition("ghost", 32, 32);
    ParseEffects(def, {"EFFECT GIB SHAKE", "EFFECT TOGGLE SHAKE", "EFFECT WEAPON SHAKE", "EFFECT DYING SHAKE"});
    Entity e = At(def);
    e.fade = 1;
    FX_EntityEvent(e, def, 0, 0.0f, 0.0f, FX_EVENT_GIB, 0);
    EXPECT_FLOAT_EQ(fxShakeSlow, 0.0f);
    e.fade = 0;
    e.deathJump = 1;
    FX_EntityEvent(e, def, 0, 0.0f, 0.0f, FX_EVENT_GIB, 0);
    EXPECT_FLOAT_EQ(fxShakeSlow, 0.0f);
    // Both reasons to skip are now set at once, and the other three events must still run.
    e.fade = 1;
    FX_EntityEvent(e, def, 0, 0.0f, 0.0f, FX_EVENT_TOGGLE, 0);
    EXPECT_FLOAT_EQ(fxShakeSlow, 1.0f);
    FX_EntityEvent(e, def, 0, 0.0f, 0.0f, FX_EVENT_WEAPON, 0);
    FX_EntityEvent(e, def, 0, 0.0f, 0.0f, FX_EVENT_DYING, 0);
    // The toggle gave 1.0. Dying adds 0.5, as in the test above, and the weapon event the other
    // 0.5.
    EXPECT_FLOAT_EQ(fxShakeSlow, 2.0f);
    // Nothing for an event or a definition outside the tables.
    FX_EntityEvent(e, def, 0, 0.0f, 0.0f, 4, 0);
    FX_EntityEvent(e, -1, 0, 0.0f, 0.0f, FX_EVENT_TOGGLE, 0);
    // One past the last definition, the nearest invalid index on that side, as -1 is on the other.
    FX_EntityEvent(e, numEntityDefs, 0, 0.0f, 0.0f, FX_EVENT_TOGGLE, 0);
}

TEST_F(EntityEventTest, WeakLiquidEffectsJetAndStrongOnesBurst) {
    struct Case {
        const char* line;
        const char* generator;
    } cases[] = {
        {"EFFECT TOGGLE LIQUID_WATER 0 0 10", "FX_Liquid"},
        {"EFFECT TOGGLE LIQUID_WATER 0 0 11", "FX_LiquidBurst"},
        {"EFFECT TOGGLE LIQUID_LAVA 0 0 200", "FX_LiquidBurst"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        GeneratorRecorder::Clear();
        int32_t def = AddEffectDefinition(c.line, 8, 8);
        ParseEffects(def, {c.line});
        FX_EntityEvent(At(def), def, 0, 0.0f, 0.0f, FX_EVENT_TOGGLE, 0);
        // Exactly one of the two may run; the next line then checks which. The border lies between
        // sizes 10 and 11, and 10 still belongs to the jet.
        EXPECT_EQ(CountRuns("FX_Liquid") + CountRuns("FX_LiquidBurst"), 1);
        EXPECT_EQ(CountRuns(c.generator), 1);
    }
}

// EXPLOSION takes scale1, 0.5, unless DYING sets it to 1 or a given size replaces it, as 250 does
// with 2.5. Debris, gore, flash, leaves, liquid and paper take scale2, 2. Smoke takes 0.4 of it: 2
// x 0.4 = 0.8, and 0.5 x 0.4 = 0.2 when the size is 50. An offset is added to the event's point,
// so TELEOUT 4 -3 runs at 104, 47.
TEST_F(EntityEventTest, EachTypeRunsItsGeneratorWithTheScalesOfTheEntity) {
    // A 32 x 32 body: scale2 = 2 x 32 x 64 / 2048 = 2; a splash radius of
    // 50: scale1 = 0.5. Arguments with the point first.
    struct Case {
        const char* line;
        int32_t event;
        const char* generator;
        std::vector<double> args;
    } cases[] = {
        {"EFFECT GIB EXPLOSION", FX_EVENT_GIB, "FX_Explosion", {100, 50, 0.5}},
        {"EFFECT GIB EXPLOSION 0 0 250", FX_EVENT_GIB, "FX_Explosion", {100, 50, 2.5}},
        {"EFFECT DYING EXPLOSION", FX_EVENT_DYING, "FX_Explosion", {100, 50, 1.0}},
        {"EFFECT GIB EXPLOSION_PLASMA", FX_EVENT_GIB, "FX_ExplosionPlasma", {100, 50, 0, 0, 0, 0.5, 1, 1, 1}},
        {"EFFECT GIB EXPLOSION_PUSH", FX_EVENT_GIB, "FX_ExplosionPlasma", {100, 50, 0, 0, 0, 0.5, 0, 0, 0}},
        {"EFFECT GIB BULLET", FX_EVENT_GIB, "FX_BulletImpact", {102, 50, 0, 0, 0, 1}},
        {"EFFECT GIB DEBRIS_CONCRETE", FX_EVENT_GIB, "FX_DebrisConcrete", {100, 50, 2, 1, 1}},
        {"EFFECT GIB DEBRIS_GLASS", FX_EVENT_GIB, "FX_DebrisGlass", {100, 50, 2, 0, 1}},
        {"EFFECT GIB DEBRIS_METAL", FX_EVENT_GIB, "FX_DebrisMetal", {100, 50, 2, 1, 1}},
        {"EFFECT GIB FLASH", FX_EVENT_GIB, "FX_Flash", {100, 50, 2}},
        {"EFFECT GIB GORE_BLOOD", FX_EVENT_GIB, "FX_GoreBlood", {100, 50, 2, 1, 0}},
        {"EFFECT GIB GORE_GIBS", FX_EVENT_GIB, "FX_GoreGibs", {100, 50, 2, 1}},
        {"EFFECT GIB LEAVES", FX_EVENT_GIB, "FX_Leaves", {100, 50, 2}},
        {"EFFECT GIB LIQUID_MUD", FX_EVENT_GIB, "FX_LiquidBurst", {100, 50, 2, 1}},
        {"EFFECT GIB PAPER", FX_EVENT_GIB, "FX_Paper", {100, 50, 2}},
        {"EFFECT GIB SMOKE", FX_EVENT_GIB, "FX_Smoke", {100, 50, 0.8}},
        {"EFFECT GIB SMOKE 0 0 50", FX_EVENT_GIB, "FX_Smoke", {100, 50, 0.2}},
        {"EFFECT GIB SPARKS", FX_EVENT_GIB, "FX_Sparks", {100, 50, 1, 1, 0}},
        {"EFFECT GIB IMPACT", FX_EVENT_GIB, "FX_Impact", {100, 50, 0, 0}},
        {"EFFECT GIB TELEIN", FX_EVENT_GIB, "FX_Teleport", {100, 50, 1, 2, 1}},
        {"EFFECT GIB TELEOUT 4 -3", FX_EVENT_GIB, "FX_Teleport", {104, 47, 0, 2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        int32_t def = AddEffectDefinition("body", 32, 32);
        // Has to be set before At copies the template, or the entity would have no splash radius
        // and the call to FX_SplashWater would be missing.
        entityTemplates[def].splashRadius = 50;
        ParseEffects(def, {c.line});
        GeneratorRecorder::Clear();
        FX_EntityEvent(At(def), def, 0, 100.0f, 50.0f, c.event, 1);
        // The water surfaces within the splash radius come first.
        const std::vector<DrawCall>& calls = GeneratorRecorder::Calls();
        // Stops the test before the two calls are read by index, should one of them be absent.
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0].name, "FX_SplashWater");
        EXPECT_EQ(calls[1].name, c.generator);
        // Compares only the arguments a row lists, so a row may leave out the last ones of its
        // generator.
        for (size_t k = 0; k < c.args.size(); k++) {
            // Values such as 0.8 and 0.2 have no exact binary form, hence the tolerance.
            EXPECT_NEAR(calls[1].args[k], c.args[k], 1e-5) << k;
        }
    }
}

TEST_F(EntityEventTest, OffsetsFollowTheFacingUnlessTheDefinitionForbidsIt) {
    int32_t def = AddEffectDefinition("lamp", 30, 30);
    ParseEffects(def, {"EFFECT TOGGLE POWEROUT 10 5"});
    Entity e = At(def);
    // Facing 1 mirrors the x offset, 100 - 10 = 90, and leaves y at 50 + 5 = 55.
    e.facing = 1;
    FX_EntityEvent(e, def, 0, 100.0f, 50.0f, FX_EVENT_TOGGLE, 0);
    // Set between the two events, so the first glow shows the mirrored offset and the second the
    // plain one, 100 + 10 = 110.
    entityDefs[def].flags[DF_FX_NOFACE] = 1;
    FX_EntityEvent(e, def, 0, 100.0f, 50.0f, FX_EVENT_TOGGLE, 0);
    ASSERT_EQ(numFxExplosions, 2);
    EXPECT_FLOAT_EQ(fxExplosions[0].x, 90.0f);
    EXPECT_FLOAT_EQ(fxExplosions[0].y, 55.0f);
    EXPECT_FLOAT_EQ(fxExplosions[1].x, 110.0f);
    // The power-out glow: a short light of the plasma colour.
    EXPECT_TRUE(fxExplosions[0].lightOnly);
    EXPECT_EQ(fxExplosions[0].duration, 200u);
    EXPECT_FLOAT_EQ(fxExplosions[0].size, 30.0f * 0.0666f);
    EXPECT_FLOAT_EQ(fxExplosions[0].colour[2], 1.0f);
}

// The counts fit 12 gibs for each 100 percent of size. A corpse leaves a third of them but at
// least one: 12 gives 4, 120 gives 40, and size 20 still gives 1. An explosive death triples the
// count, 12 to 36, and stops at 96, where size 1000 would otherwise make 360.
TEST_F(EntityEventTest, GoreThrowsGibsAndLessOfThemWhereACorpseStays) {
    struct Case {
        const char* line;
        bool corpse, explosive;
        int32_t particles, big;
    } cases[] = {
        {"EFFECT GIB GORE_BLOOD 0 0 100", false, false, 12, 0},
        {"EFFECT GIB GORE_BLOOD 0 0 100", true, false, 4, 0},
        // A small body with a corpse still bleeds; a big one a third of its count.
        {"EFFECT GIB GORE_BLOOD 0 0 20", true, false, 1, 0},
        {"EFFECT GIB GORE_BLOOD 0 0 1000", true, false, 40, 0},
        {"EFFECT GIB GORE_GIBS 0 0 100", false, false, 12, 2},
        {"EFFECT GIB GORE_GIBS 0 0 100", false, true, 36, 2},
        {"EFFECT GIB GORE_GIBS 0 0 1000", false, true, 96, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        FX_ClearParticles();
        DrawRecorder::Clear();
        int32_t def = AddEffectDefinition("victim", 10, 20);
        ParseEffects(def, {c.line});
        // A definition of its own index is enough to say that a corpse stays; -1 says that none
        // does.
        entityDefs[def].corpseDef = c.corpse ? def : -1;
        FX_EntityEvent(At(def), def, 0, 0.0f, 0.0f, FX_EVENT_GIB, c.explosive);
        int32_t gibs = 0, big = 0, splats = 0;
        for (int32_t layer = 0; layer < FX_PARTICLE_LAYERS; layer++) {
            for (int32_t i = 0; i < numFxParticles[layer]; i++) {
                const Particle& p = fxParticles[layer][i];
                // Counted before the filter below, which passes over everything but gibs.
                splats += p.kind == FX_TEX_BLOODMESS ? 1 : 0;
                if (p.kind != FX_TEX_GIBS1 && p.kind != FX_TEX_GIBS2) {
                    continue;
                }
                gibs++;
                big += p.kind == FX_TEX_GIBS2 ? 1 : 0;
                // The picture is flipped to match the flight: 1 for a gib flying left, 0 for one
                // flying right or straight up.
                EXPECT_EQ(p.flip, p.vx < 0.0f ? 1 : 0);
                EXPECT_NE(layer, 2);
            }
        }
        // The two big gibs are part of this count, not on top of it.
        EXPECT_EQ(gibs, c.particles);
        EXPECT_EQ(big, c.big);
        // The splash after the gibs: one splat where a corpse stays.
        EXPECT_EQ(splats, c.corpse ? 1 : 3);
    }
}

TEST_F(EntityEventTest, ForceFieldsAndExpiringShotsDrawBeamsWhileThereIsRoom) {
    int32_t def = AddEffectDefinition("field", 10, 40);
    ParseEffects(def, {"EFFECT TOGGLE FORCEFIELD 0 100"});
    Entity e = At(def);
    FX_EntityEvent(e, def, 0, 0.0f, 0.0f, FX_EVENT_TOGGLE, 0);
    ASSERT_EQ(numFxBeams, 2);
    EXPECT_EQ(fxBeams[0].mode, 3);
    EXPECT_EQ(fxBeams[0].duration, 200u);
    EXPECT_EQ(fxBeams[1].mode, 2);
    EXPECT_EQ(fxBeams[1].duration, 500u);
    // A force field reads its offset as the far end of the beam: from the event's point at 0, 0 to
    // 0, 100.
    EXPECT_EQ(fxBeams[0].x2, 0);
    EXPECT_EQ(fxBeams[0].y2, 100);
    EXPECT_EQ(fxBeams[0].impactMaterial, -1);

    // With one place left only the first beam fits.
    numFxBeams = FX_MAX_BEAMS - 1;
    FX_EntityEvent(e, def, 0, 0.0f, 0.0f, FX_EVENT_TOGGLE, 0);
    EXPECT_EQ(numFxBeams, FX_MAX_BEAMS);
    // The mode 3 beam is added first, so it takes the last place and the mode 2 beam is the one
    // refused.
    EXPECT_EQ(fxBeams[FX_MAX_BEAMS - 1].mode, 3);

    // Empties the beams as well, so the shot's beam below is the only one in the table.
    FX_ClearParticles();
    int32_t shot = AddEffectDefinition("bolt", 2, 2);
    ParseEffects(shot, {"EFFECT GIB EXPIRE"});
    Entity bolt = At(shot);
    bolt.velocityX = 5.0f;
    // The expiring shot's beam takes its width and colour from lights[1], so that light gets
    // values a default would not match.
    bolt.lightCount = 2;
    G_SetColor(&bolt.lights[1].r, 0.0f, 1.0f, 0.5f);
    bolt.lights[1].size = 0.4f;
    FX_EntityEvent(bolt, shot, 0, 300.0f, 0.0f, FX_EVENT_GIB, 0);
    ASSERT_EQ(numFxBeams, 1);
    EXPECT_EQ(fxBeams[0].mode, 4);
    // The beam ends at the event's point, 300, and not at the entity, which stands at 0.
    EXPECT_EQ(fxBeams[0].x2, 300);
    EXPECT_FLOAT_EQ(fxBeams[0].width, 0.4f);
    EXPECT_FLOAT_EQ(fxBeams[0].colour[1], 1.0f);
}

TEST_F(EntityEventTest, ASplashRadiusRipplesTheWaterOfTheColumn) {
    // The pool spans x from -100 to 100 with its surface at y = -40, so the second effect's offset
    // of 150 lies beside it.
    int32_t pool = AddWater(-100, -300, 100, -40);
    int32_t def = AddEffectDefinition("barrel", 10, 10);
    entityTemplates[def].splashRadius = 50;
    ParseEffects(def, {"EFFECT GIB FLASH", "EFFECT GIB FLASH 150 0"});
    FX_EntityEvent(At(def), def, 0, 0.0f, 0.0f, FX_EVENT_GIB, 1);
    // Both points lie 40 units above the surface, within the radius: two
    // ripples of strength 2 - 40 / 50. Only the first lies over the water
    // and splashes.
    const RippleList& ripples = mapTriggers[pool].ripples;
    ASSERT_EQ(ripples.count, 2);
    EXPECT_EQ(ripples.x[0], 0);
    EXPECT_EQ(ripples.x[1], 150);
    EXPECT_NEAR(ripples.strength[0], 1.2f, 1e-5f);
    int32_t drops = 0;
    for (int32_t layer = 0; layer < FX_PARTICLE_LAYERS; layer++) {
        for (int32_t i = 0; i < numFxParticles[layer]; i++) {
            // Drops carry the index of the water they belong to, which separates them from what
            // the flashes leave in the tables.
            drops += fxParticles[layer][i].water == pool ? 1 : 0;
        }
    }
    // All 21 come from the first point; a splash at the second as well would raise the number.
    EXPECT_EQ(drops, 21);
    // Without a column nothing is searched.
    FX_EntityEvent(At(def), def, -1, 0.0f, 0.0f, FX_EVENT_GIB, 1);
    EXPECT_EQ(ripples.count, 2);
}

TEST_F(EntityEventTest, SurfaceImpactsByMaterial) {
    // Material 7 plays nothing but still hits what lies at the point.
    FX_SurfaceImpact(0, 5.0f, 6.0f, 0.0f, 7, false);
    EXPECT_EQ(CountRuns("G_RadiusDamage"), 1);
    EXPECT_EQ(CountRuns("FX_BulletImpact"), 0);
    // Below 0 nothing at all.
    GeneratorRecorder::Clear();
    FX_SurfaceImpact(0, 5.0f, 6.0f, 0.0f, -1, false);
    EXPECT_TRUE(GeneratorRecorder::Calls().empty());
    // Indexed by material. Entry 0 only keeps the numbers in step and is not read, since the loop
    // starts at 1.
    const char* expected[] = {nullptr, "FX_BulletImpact", "FX_BulletImpact", "FX_BulletImpact", "FX_BulletImpact",
                              "FX_ShieldImpact"};
    for (int32_t material = 1; material <= 5; material++) {
        GeneratorRecorder::Clear();
        // Column -1 here, where the calls above pass 0: these materials need no column for their
        // effect or for the hit.
        FX_SurfaceImpact(-1, 5.0f, 6.0f, 0.0f, material, false);
        EXPECT_EQ(CountRuns(expected[material]), 1) << material;
        // One hit for each material, whichever effect it plays.
        EXPECT_EQ(CountRuns("G_RadiusDamage"), 1);
    }
}

TEST_F(EntityEventTest, SparkleOdorsMakeNothingUnderWater) {
    FX_OdorParticle(0.0f, 0.0f, ODOR_SPARKLE);
    ASSERT_EQ(numFxParticles[0] + numFxParticles[1], 2);
    // The glow may lie in layer 0 or in layer 1, so the first record of whichever layer has one is
    // read.
    const Particle& glow = numFxParticles[0] > 0 ? fxParticles[0][0] : fxParticles[1][0];
    EXPECT_EQ(glow.kind, FX_KIND_GLOW);
    EXPECT_TRUE(glow.fadeIn);
    // The duration is random, from 1100 up to but not including 1900, so the test checks its
    // bounds and not a value.
    EXPECT_GE(glow.duration, 1100u);
    EXPECT_LT(glow.duration, 1900u);

    FX_ClearParticles();
    // Changes the theme in place and leaves all else as it was, so the missing particles can only
    // be due to the environment.
    themes[0].environment = ENV_UNDERWATER;
    FX_OdorParticle(0.0f, 0.0f, ODOR_SPARKLE);
    EXPECT_EQ(numFxParticles[0] + numFxParticles[1] + numFxParticles[2], 0);
    // Rain and unknown kinds do nothing either.
    GeneratorRecorder::Clear();
    FX_OdorParticle(0.0f, 0.0f, ODOR_RAIN);
    FX_OdorParticle(0.0f, 0.0f, 9);
    FX_OdorParticle(0.0f, 0.0f, -1);
    EXPECT_TRUE(GeneratorRecorder::Calls().empty());
}

}  // namespace
