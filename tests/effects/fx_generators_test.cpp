// The effect generators, row by row from a seeded generator: what each one
// spawns (kinds, base sizes, counts, layers, lifetimes) in the open and
// under water, the explosion records of the blasts, flashes and impacts,
// and the sounds they start.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "effects/effects.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/os/os.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "tests/effects/fx_test_support.h"
#include "tests/game/game_test_support.h"
#include "world/map.h"
#include "world/theme.h"

namespace {

using GeneratorTest = EffectsTest;

// Compared exactly as a marker, so an expectation with this size matches its kind at whatever base
// size.
const float kAnySize = -1.0f;
// Bit n stands for layer n, so L01 is 3 and LAll is 7.
const uint32_t L0 = 1, L1 = 2, L2 = 4, L01 = L0 | L1, LAll = L0 | L1 | L2;

// Particles of one kind (and base size, unless any) that a row expects.
struct Expect {
    int32_t kind;
    float size;
    // An exact number, not a minimum.
    int32_t count;
    uint32_t layers;  // mask of the layers they may go into
    // Both ends are allowed, so equal values ask for one fixed lifetime.
    uint32_t minLife, maxLife;
};

// One generator call with all that it may spawn. An empty list of expectations means that the call
// must spawn nothing.
struct Row {
    const char* name;
    bool underwater;
    // Held as a function so that the test can clear the particles, set the environment and seed
    // the random numbers before it runs.
    std::function<void()> run;
    std::vector<Expect> expects;
};

// Drops every spawned particle into the first expectation it matches and
// checks counts, layers and lifetimes; a particle no row asked for fails.
void CheckRow(const Row& row, const std::vector<Spawned>& spawned) {
    // Runs parallel to row.expects: found[k] counts the particles taken by expectation k.
    std::vector<int32_t> found(row.expects.size(), 0);
    for (const Spawned& s : spawned) {
        bool matched = false;
        // The first match takes the particle, so order matters: an expectation with kAnySize hides
        // later ones of the same kind, and a second entry with the same kind and size would stay
        // at zero.
        for (size_t k = 0; k < row.expects.size() && !matched; k++) {
            const Expect& e = row.expects[k];
            // Base sizes come out of float products such as 4.0f * s, hence the small tolerance
            // instead of an exact comparison.
            if (e.kind != s.p.kind || (e.size != kAnySize && std::fabs(e.size - s.p.baseSize) > 1e-4f)) {
                continue;
            }
            matched = true;
            found[k]++;
            // With L01 (binary 011) layer 1 gives 011 >> 1 = 1 and passes, while layer 2 gives 0
            // and fails. A particle in the wrong layer or with a wrong lifetime is still counted,
            // so the totals below don't fail along with it.
            EXPECT_TRUE((e.layers >> s.layer) & 1) << "kind " << e.kind << " in layer " << s.layer;
            EXPECT_GE(s.p.duration, e.minLife) << "kind " << e.kind;
            EXPECT_LE(s.p.duration, e.maxLife) << "kind " << e.kind;
        }
        EXPECT_TRUE(matched) << "unexpected kind " << s.p.kind << " of base size " << s.p.baseSize;
    }
    // Checked after all particles are sorted, so an expectation that nothing matched shows up here
    // as 0.
    for (size_t k = 0; k < row.expects.size(); k++) {
        EXPECT_EQ(found[k], row.expects[k].count)
            << "kind " << row.expects[k].kind << " of base size " << row.expects[k].size;
    }
}

// The clouds of FX_Smoke (size s, out of water): six narrow puffs and six
// wide, slow ones each.
std::vector<Expect> Cloud(float s, uint32_t layers, int32_t clouds = 1) {
    // The square of the size, cut to a whole number, lengthens the life of the narrow puffs only.
    // For 4.5 it is 20.25, cut to 20, which gives 1020 to 1519; for 1 it gives 1001 to 1500.
    uint32_t extra = (uint32_t)(s * s);
    // Narrow and wide puffs differ in base size (3 and 4 times s), which is how CheckRow tells
    // them apart. Two clouds, as after a hard landing, double the counts to 12 and 12 and leave
    // sizes and lifetimes as they are.
    return {{FX_TEX_SMOKE1, 3.0f * s, 6 * clouds, layers, 1000 + extra, 1499 + extra},
            {FX_TEX_SMOKE1, 4.0f * s, 6 * clouds, layers, 1100, 1799}};
}

// Takes the first list by value, appends to that copy and returns it. The entries of a stay in
// front, and so are the first to be matched in CheckRow.
std::vector<Expect> Join(std::vector<Expect> a, const std::vector<Expect>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The blood splash after a gore burst: fifteen drops, splats, four blobs.
std::vector<Expect> Splash(int32_t splats) {
    // The fifteen drops are 8 of base size 1.0 and 7 of 0.7. Only the splats may go into all three
    // layers, and their lifetime may start at 0. Their number is a parameter because blood where a
    // corpse stays leaves 1 instead of 3.
    return {{FX_TEX_LIQUID1, 1.0f, 8, L01, 200, 299},
            {FX_TEX_LIQUID1, 0.7f, 7, L01, 200, 299},
            {FX_TEX_BLOODMESS, 1.0f, splats, LAll, 0, 550},
            {FX_TEX_LIQUID3, 1.0f, 4, L01, 400, 699}};
}

// Runs every row of the table through CheckRow. Many rows come in pairs or triples of one
// generator at different sizes, in order to pin how the counts grow and where they stop growing.
TEST_F(GeneratorTest, EachGeneratorSpawnsItsKindsCountsLayersAndLifetimes) {
    // The lambdas below capture this light and the entity by value, so each row carries its own
    // copy.
    EntityLight cyan = {0.0f, 1.0f, 1.0f, 1.0f, 0.5f, 0, 0};
    Entity thing = G_DefaultEntity();
    thing.width = thing.height = 8.0f;
    // The counts show the scaling: an explosion of 1 has 13 wide and 11 thin streaks, one of 2 has
    // 25 and 23, and one of 10 has 96 wide and no thin ones. Only the wide streaks grow with the
    // size (1.5 times it). Concrete has a floor, 12 pieces at 0.2 as at 1. The smoke at size 10
    // follows Cloud's formula, 1000 + 100 to 1499 + 100, but in layer 1 alone.
    const std::vector<Row> rows = {
        {"explosion of size 1", false, [] { FX_Explosion(0, 0.0f, 0.0f, 1.0f); },
         Join({{FX_KIND_STREAK, 1.5f, 13, L1, 500, 699}, {FX_KIND_STREAK, 0.5f, 11, L0, 500, 699}},
              Cloud(1.0f, L01))},
        {"explosion of size 2", false, [] { FX_Explosion(0, 0.0f, 0.0f, 2.0f); },
         Join({{FX_KIND_STREAK, 3.0f, 25, L1, 500, 699}, {FX_KIND_STREAK, 0.5f, 23, L0, 500, 699}},
              Cloud(2.0f, L01))},
        {"explosion of size 10", false, [] { FX_Explosion(0, 0.0f, 0.0f, 10.0f); },
         Join({{FX_KIND_STREAK, 15.0f, 96, L1, 500, 699}}, {{FX_TEX_SMOKE1, 30.0f, 6, L1, 1100, 1599},
                                                            {FX_TEX_SMOKE1, 40.0f, 6, L1, 1100, 1799}})},
        {"plasma explosion of size 3", false,
         [] { FX_ExplosionPlasma(0, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 3.0f, true, false, true); },
         {{FX_KIND_STREAK_BEAM, 6.0f, 19, L1, 400, 599}, {FX_KIND_STREAK, 3.0f, 17, L1, 400, 599}}},
        {"plasma explosion of size 1 with smoke", false,
         [] { FX_ExplosionPlasma(0, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f, true, true, true); },
         Join({{FX_KIND_STREAK_BEAM, 2.0f, 7, L1, 400, 599}, {FX_KIND_STREAK, 1.0f, 5, L1, 400, 599}},
              Cloud(1.0f, L01))},
        {"weak plasma explosion", false,
         [] { FX_ExplosionPlasma(0, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 0.3f, true, true, true); }, {}},
        {"push", false, [] { FX_ExplosionPlasma(0, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f, 2.0f, false, false, false); },
         {}},
        {"liquid burst of 0.1", false, [] { FX_LiquidBurst(0, 0.0f, 0.0f, 0.1f, LIQUID_WATER); },
         {{FX_TEX_LIQUID1, 0.7f, 4, L01, 200, 299},
          {FX_TEX_LIQUID1, 0.4f, 3, L01, 200, 299},
          {FX_TEX_LIQUID3, 1.0f, 3, L01, 400, 699}}},
        {"liquid burst of 2", false, [] { FX_LiquidBurst(0, 0.0f, 0.0f, 2.0f, LIQUID_LAVA); },
         {{FX_TEX_LIQUID1, 1.0f, 25, L01, 200, 299},
          {FX_TEX_LIQUID1, 0.7f, 23, L01, 200, 299},
          {FX_TEX_LIQUID3, 1.0f, 8, L01, 400, 699}}},
        {"smoke of 1", false, [] { FX_Smoke(0, 0.0f, 0.0f, 1.0f); }, Cloud(1.0f, L01)},
        {"smoke of 4.5", false, [] { FX_Smoke(0, 0.0f, 0.0f, 4.5f); },
         {{FX_TEX_SMOKE1, 13.5f, 6, L1, 1020, 1519}, {FX_TEX_SMOKE1, 18.0f, 6, L1, 1100, 1799}}},
        {"smoke of 0", false, [] { FX_Smoke(0, 0.0f, 0.0f, 0.0f); }, {}},
        {"concrete of 0.2", false, [] { FX_DebrisConcrete(0, 0.0f, 0.0f, 0.2f, false, false); },
         {{FX_TEX_RUBBLE, 1.0f, 12, L01, 1500, 1999}}},
        {"concrete of 10", false, [] { FX_DebrisConcrete(0, 0.0f, 0.0f, 10.0f, false, false); },
         {{FX_TEX_RUBBLE, 1.0f, 60, L01, 1500, 1999}}},
        {"explosive concrete of 3", false, [] { FX_DebrisConcrete(0, 0.0f, 0.0f, 3.0f, false, true); },
         {{FX_TEX_RUBBLE, 1.0f, 96, L01, 1500, 1999}}},
        {"concrete of 1 with smoke", false, [] { FX_DebrisConcrete(0, 0.0f, 0.0f, 1.0f, true, false); },
         Join({{FX_TEX_RUBBLE, 1.0f, 12, L01, 1500, 1999}}, Cloud(1.0f, L01))},
        {"metal of 1 with smoke", false, [] { FX_DebrisMetal(0, 0.0f, 0.0f, 1.0f, true, false); },
         {{FX_TEX_DEBRIS1, 1.0f, 12, L01, 1500, 1999}, {FX_TEX_SMOKE1, 1.5f, 4, L01, 1000, 1499}}},
        {"glass of 1", false, [] { FX_DebrisGlass(0, 0.0f, 0.0f, 1.0f, false, false); },
         {{FX_TEX_DEBRIS1, 1.0f, 4, L01, 1500, 1999},
          {FX_TEX_GLASS, 1.0f, 18, L01, 1500, 1999},
          {FX_TEX_GLASS, 0.5f, 14, L01, 1500, 1999}}},
        {"glass of 0.4", false, [] { FX_DebrisGlass(0, 0.0f, 0.0f, 0.4f, false, false); },
         {{FX_TEX_GLASS, 1.0f, 9, L01, 1500, 1999}, {FX_TEX_GLASS, 0.5f, 5, L01, 1500, 1999}}},
        {"a piece of rubble", false, [] { FX_DebrisPiece(0, 0.0f, 0.0f, FX_TEX_RUBBLE); },
         {{FX_TEX_RUBBLE, kAnySize, 1, L01, 1500, 1999}}},
        {"paper of 1", false, [] { FX_Paper(0, 0.0f, 0.0f, 1.0f); }, {{FX_TEX_PAPER, 0.6f, 12, L01, 3000, 4999}}},
        {"leaves of 1", false, [] { FX_Leaves(0, 0.0f, 0.0f, 1.0f); }, {{FX_TEX_GRASS, 0.6f, 24, L01, 3000, 4999}}},
        {"a grass blade", false, [thing] { FX_GrassBlade(thing, 0.0f, 0.0f); },
         {{FX_TEX_GRASS, 0.6f, 1, L0, 3000, 4999}}},
        {"blood of 1", false, [] { FX_GoreBlood(0, 0.0f, 0.0f, 1.0f, false, false); },
         Join({{FX_TEX_GIBS1, kAnySize, 12, L01, 1500, 1999}}, Splash(3))},
        {"blood of 1 where a corpse stays", false, [] { FX_GoreBlood(0, 0.0f, 0.0f, 1.0f, false, true); },
         Join({{FX_TEX_GIBS1, kAnySize, 4, L01, 1500, 1999}}, Splash(1))},
        {"gibs of 0.01", false, [] { FX_GoreGibs(0, 0.0f, 0.0f, 0.01f, false); },
         Join({{FX_TEX_GIBS2, 1.0f, 1, L01, 2000, 2000}}, Splash(3))},
        {"explosive gibs of 10", false, [] { FX_GoreGibs(0, 0.0f, 0.0f, 10.0f, true); },
         Join({{FX_TEX_GIBS2, 1.0f, 2, L01, 2000, 2000}, {FX_TEX_GIBS1, kAnySize, 94, L01, 1500, 1999}},
              Splash(3))},
        {"blood burst", false, [] { FX_BloodBurst(0, 0.0f, 0.0f, true); },
         {{FX_TEX_BLOOD, 1.0f, 1, L1, 200, 200}, {FX_TEX_GIBS1, 1.0f, 2, L01, 800, 999}}},
        {"bullet on concrete", false, [] { FX_BulletImpact(0, 0.0f, 0.0f, 90.0f, false, 1, false); },
         {{FX_TEX_SMOKE1, 1.0f, 1, L01, 400, 400},
          {FX_TEX_SMOKE1, 2.0f, 1, L01, 1000, 1299},
          {FX_TEX_RUBBLE, 0.5f, 10, L01, 800, 999}}},
        {"bullet on metal", false, [] { FX_BulletImpact(0, 0.0f, 0.0f, 90.0f, false, 0, false); },
         {{FX_TEX_SMOKE1, 1.0f, 1, L01, 400, 400},
          {FX_TEX_SMOKE1, 2.0f, 1, L01, 1000, 1000},
          {FX_KIND_STREAK, 0.5f, 3, L01, 100, 199}}},
        {"shield hit", false, [] { FX_ShieldImpact(0, 0.0f, 0.0f, 90.0f, false); },
         {{FX_KIND_STREAK, 0.6f, 3, L01, 100, 299}}},
        {"muzzle flash of 1.5", false, [] { FX_MuzzleFlash(0, {0.0f, 0.0f}, 0.0f, false, false, 1.5f); },
         {{FX_TEX_SMOKE1, 2.1f, 1, L1, 500, 599}}},
        {"muzzle flash of 2.5 at the back", false,
         [] { FX_MuzzleFlash(0, {0.0f, 0.0f}, 0.0f, false, true, 2.5f); },
         {{FX_TEX_SMOKE1, 4.6f, 1, L0, 500, 599}}},
        {"muzzle smoke", false, [cyan] { FX_MuzzleSmoke(0, {0.0f, 0.0f}, 0.0f, cyan, false); },
         {{FX_TEX_SMOKE1, 1.3f, 2, L1, 550, 649},
          {FX_TEX_SMOKE1, 1.6f, 1, L1, 550, 649},
          {FX_KIND_STREAK, 1.0f, 3, L1, 200, 299}}},
        {"three casings", false, [] { FX_EjectShells(0, {0.0f, 0.0f}, 0.0f, 2, 3, false, false); },
         {{FX_TEX_SHELL2, 1.0f, 3, L1, 2000, 2000}}},
        {"casings of no known type", false, [] { FX_EjectShells(0, {0.0f, 0.0f}, 0.0f, 3, 3, false, false); },
         {}},
        {"sparks", false, [] { FX_Sparks(0, 0.0f, 0.0f, 1, true, false); },
         {{FX_TEX_SMOKE1, 2.0f, 1, L1, 500, 500}, {FX_KIND_STREAK, 1.0f, 3, L1, 200, 299}}},
        {"glitter", false, [] { FX_Glitter(0, 0.0f, 0.0f, 10.0f, 0.0f, 0.0f, 0.0f); },
         {{FX_KIND_STREAK, 0.6f, 2, L01, 100, 299}}},
        {"colour sparks", false, [] { FX_ColourSparks({0.0f, 0.0f}, 40.0f, 1.0f, 0.0f, 1.0f); },
         {{FX_KIND_STREAK_BEAM, 0.6f, 3, L1, 500, 799}, {FX_KIND_STREAK, 0.3f, 3, L1, 500, 799}}},
        {"exhaust sparks", false, [] { FX_ExhaustSparks({0.0f, 0.0f}, 0.0f); },
         {{FX_KIND_STREAK, 1.0f, 2, L1, 200, 349}}},
        {"sparkle", false, [] { FX_SparkleGlow(0, 0.0f, 0.0f, 0.02f, 1.0f, 0.75f, 0.0f); },
         {{FX_KIND_GLOW, 0.02f, 2, L01, 1100, 1899}}},
        {"puff", false, [] { FX_Puff(0, 0.0f, 0.0f, 1.3f, 1.0f, 0, false); },
         {{FX_TEX_SMOKE1, 1.3f, 1, L1, 500, 500}}},
        {"slow puff at the back", false, [] { FX_Puff(-1, 0.0f, 0.0f, 4.0f, 0.3f, -1300, true); },
         {{FX_TEX_SMOKE1, 4.0f, 1, L0, 1300, 1300}}},
        {"smoke jet", false, [] { FX_SmokeTrail(0, 0.0f, 0.0f, 90.0f, 100, 1.0f, 1.0f, 2, true); },
         {{FX_TEX_SMOKE1, 1.0f, 1, L1, 500, 500}}},
        {"hard landing", false, [] { FX_LandingDust(0, 0.0f, 0.0f, 3, -1); },
         Join({{FX_TEX_SMOKE1, 6.0f, 2, L01, 500, 500 + 199 * 3}}, Cloud(1.0f, L01, 2))},
        {"liquid jet of -150", false, [] { FX_Liquid(0, 0.0f, 0.0f, 90.0f, -150, LIQUID_SLIME); },
         {{FX_TEX_LIQUID3, kAnySize, 1, L0, 300, 699}, {FX_TEX_LIQUID1, kAnySize, 1, L0, 200, 299}}},
        {"liquid jet of 100", false, [] { FX_Liquid(0, 0.0f, 0.0f, 90.0f, 100, LIQUID_WATER); },
         {{FX_TEX_LIQUID3, kAnySize, 1, L1, 300, 699}}},

        // Under water: bubbles in place of smoke; splashes and sparkles
        // stay away.
        {"smoke of 1 under water", true, [] { FX_Smoke(0, 0.0f, 0.0f, 1.0f); },
         {{FX_TEX_BUBBLE, 1.0f, 16, L01, 1000, 1499}, {FX_TEX_BUBBLE, 0.5f, 8, L01, 1000, 1499}}},
        {"bullet on concrete under water", true, [] { FX_BulletImpact(0, 0.0f, 0.0f, 90.0f, false, 1, false); },
         {{FX_TEX_BUBBLE, 1.0f, 1, L01, 700, 899},
          {FX_TEX_BUBBLE, 0.5f, 3, L01, 700, 899},
          {FX_TEX_RUBBLE, 0.5f, 10, L01, 800, 999}}},
        {"muzzle flash under water", true, [] { FX_MuzzleFlash(0, {0.0f, 0.0f}, 0.0f, false, false, 2.5f); },
         {{FX_TEX_BUBBLE, 1.0f, 1, L1, 1000, 1199}, {FX_TEX_BUBBLE, 0.5f, 3, L1, 1000, 1199}}},
        {"muzzle smoke under water", true, [cyan] { FX_MuzzleSmoke(0, {0.0f, 0.0f}, 0.0f, cyan, true); },
         {{FX_TEX_BUBBLE, 1.0f, 3, L1, 1000, 1199},
          {FX_TEX_BUBBLE, 0.5f, 5, L1, 1000, 1199},
          {FX_KIND_STREAK, 1.0f, 3, L1, 200, 299}}},
        {"metal with smoke under water", true, [] { FX_DebrisMetal(0, 0.0f, 0.0f, 1.0f, true, false); },
         {{FX_TEX_DEBRIS1, 1.0f, 12, L01, 1500, 1999}}},
        {"sparks under water", true, [] { FX_Sparks(0, 0.0f, 0.0f, 0, true, false); },
         {{FX_TEX_BUBBLE, 1.0f, 1, L0, 800, 800},
          {FX_TEX_BUBBLE, 0.5f, 3, L0, 1000, 1199},
          {FX_KIND_STREAK, 1.0f, 3, L0, 200, 299}}},
        {"slow puff under water", true, [] { FX_Puff(0, 0.0f, 0.0f, 1.0f, 1.0f, -500, false); },
         {{FX_TEX_BUBBLE, 0.5f, 1, L1, 1000, 1199}}},
        {"puff under water", true, [] { FX_Puff(0, 0.0f, 0.0f, 1.0f, 1.0f, 0, false); },
         {{FX_TEX_BUBBLE, 1.0f, 1, L1, 700, 899}, {FX_TEX_BUBBLE, 0.5f, 1, L1, 1000, 1199}}},
        {"bubbles at layer mode 0", true, [] { FX_Bubbles(0, 0.0f, 0.0f, 90.0f, 1.0f, 0, false); },
         {{FX_TEX_BUBBLE, 1.0f, 1, L0, 1000, 1199}, {FX_TEX_BUBBLE, 0.5f, 3, L01, 1000, 1199}}},
        {"bubbles at layer mode 5", true, [] { FX_Bubbles(0, 0.0f, 0.0f, 90.0f, 1.0f, 5, false); },
         {{FX_TEX_BUBBLE, 1.0f, 1, L1, 1000, 1199}, {FX_TEX_BUBBLE, 0.5f, 3, L01, 1000, 1199}}},
        {"bubbles out of water", false, [] { FX_Bubbles(0, 0.0f, 0.0f, 90.0f, 1.0f, 0, false); }, {}},
        {"liquid burst under water", true, [] { FX_LiquidBurst(0, 0.0f, 0.0f, 1.0f, LIQUID_WATER); }, {}},
        {"liquid jet under water", true, [] { FX_Liquid(0, 0.0f, 0.0f, 90.0f, 150, LIQUID_WATER); }, {}},
        {"sparkle under water", true, [] { FX_SparkleGlow(0, 0.0f, 0.0f, 0.02f, 1.0f, 0.75f, 0.0f); }, {}},
        {"soft landing under water", true, [] { FX_LandingDust(0, 0.0f, 0.0f, 0, -1); }, {}},
    };
    for (const Row& row : rows) {
        // Puts the row's name into each failure message, since the checks themselves sit in a
        // shared helper.
        SCOPED_TRACE(row.name);
        // Spawns() reads whatever particles are there, so those of the row before must go first.
        FX_ClearParticles();
        // Set in both directions, so that an underwater row doesn't carry over into the next one.
        themes[0].environment = row.underwater ? ENV_UNDERWATER : ENV_NONE;
        // Seeded again for each row: a row then draws the same numbers wherever it stands in the
        // table, and adding or moving a row doesn't disturb the others.
        OS_SeedRandom(1234);
        row.run();
        CheckRow(row, Spawns());
    }
}

// Looks at the explosion records rather than the particles. The two don't go together: a weak
// plasma blast spawns no particles in the table above, yet leaves one core here.
TEST_F(GeneratorTest, BlastsAndFlashesAddTheirCoreRecords) {
    // The expected fields of one record. The five flags share a type and are filled by position,
    // so their order here must match the columns of the table.
    struct Core {
        float size;
        uint32_t duration;
        uint8_t grow, shockwave, glowSprite, lightOnly, texture;
    };
    struct Case {
        const char* name;
        std::function<void()> run;
        // Compared in the order in which the records were added; an empty list means no record at
        // all. An explosion of 2 first adds a growing core of 4.0 for 1050 ms, then a shockwave of
        // 2.0 for 550 ms, while one of 1 adds the shockwave alone.
        std::vector<Core> cores;
    } cases[] = {
        // A plain blast has no sprite of its own until it is big enough to
        // grow one first.
        {"explosion of 1", [] { FX_Explosion(0, 0.0f, 0.0f, 1.0f); }, {{1.0f, 300, 0, 1, 0, 0, 0}}},
        {"explosion of 2", [] { FX_Explosion(0, 0.0f, 0.0f, 2.0f); },
         {{4.0f, 1050, 1, 0, 0, 0, 0}, {2.0f, 550, 0, 1, 0, 0, 0}}},
        {"plasma of 3", [] { FX_ExplosionPlasma(0, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 3.0f, true, false, true); },
         {{3.0f, 300, 1, 0, 1, 0, 1}, {1.5f, 300, 0, 1, 1, 0, 1}}},
        {"weak plasma", [] { FX_ExplosionPlasma(0, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 0.3f, true, true, true); },
         {{1.0f, 300, 0, 0, 1, 0, 1}}},
        {"teleport in of 5", [] { FX_Teleport(0.0f, 0.0f, true, 5.0f, 0.0f); }, {{3.0f, 600, 1, 0, 0, 0, 1}}},
        {"teleport out", [] { FX_Teleport(0.0f, 0.0f, false, 0.5f, 0.0f); }, {{1.0f, 200, 0, 0, 0, 0, 1}}},
        {"flash", [] { FX_Flash(0.0f, 0.0f, 0.5f); }, {{0.5f, 200, 0, 0, 1, 1, 1}}},
        {"vanish flash", [] { FX_VanishFlash(0.0f, 0.0f, 3.0f); }, {{0.1998f, 200, 0, 0, 0, 1, 1}}},
        // A 90 ms core lives the shortest an explosion may.
        {"bullet", [] { FX_BulletImpact(0, 0.0f, 0.0f, 90.0f, false, 1, false); }, {{0.05f, 100, 0, 0, 0, 1, 0}}},
        {"shield", [] { FX_ShieldImpact(0, 0.0f, 0.0f, 90.0f, false); }, {{0.2f, 200, 0, 0, 1, 0, 1}}},
        {"muzzle", [] { FX_MuzzleFlash(0, {0.0f, 0.0f}, 0.0f, false, false, 1.5f); }, {{1.5f, 100, 0, 0, 0, 1, 0}}},
        {"sparks", [] { FX_Sparks(0, 0.0f, 0.0f, 1, true, false); }, {{0.1f, 200, 0, 0, 1, 1, 1}}},
        {"weak explosion", [] { FX_Explosion(0, 0.0f, 0.0f, 0.0f); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Also drops the explosion records, without which the count below would include those of
        // earlier cases.
        FX_ClearParticles();
        c.run();
        std::vector<Explosion> records = Explosions();
        // Must stop the test on a mismatch, because the loop below indexes both lists with the
        // same k.
        ASSERT_EQ(records.size(), c.cores.size());
        for (size_t k = 0; k < records.size(); k++) {
            // Sizes may be products, such as 0.1998 for a vanish flash of 3, so they get a
            // tolerance; durations and flags are whole numbers and must be equal.
            EXPECT_NEAR(records[k].size, c.cores[k].size, 1e-4f);
            EXPECT_EQ(records[k].duration, c.cores[k].duration);
            EXPECT_EQ(records[k].grow, c.cores[k].grow);
            EXPECT_EQ(records[k].shockwave, c.cores[k].shockwave);
            EXPECT_EQ(records[k].glowSprite, c.cores[k].glowSprite);
            EXPECT_EQ(records[k].lightOnly, c.cores[k].lightOnly);
            EXPECT_EQ(records[k].texture, c.cores[k].texture);
        }
    }
}

TEST_F(GeneratorTest, BlastsFlashAndShakeOnlyWhenFullAndInView) {
    // Size 2 at the origin, which is in view, gives the reference values that the next steps must
    // not reach.
    FX_Explosion(0, 0.0f, 0.0f, 2.0f);
    EXPECT_FLOAT_EQ(fxScreenFlash, 0.6f);
    EXPECT_FLOAT_EQ(fxShakeSlow, 1.0f);
    // Out of view: no flash, no shake.
    FX_ClearParticles();
    // Same size as before, so only the distance can make the difference. The zeros below also need
    // the clearing just above to have reset the 0.6 and 1.0 left by the first blast.
    FX_Explosion(0, 5000.0f, 0.0f, 2.0f);
    EXPECT_EQ(fxScreenFlash, 0.0f);
    EXPECT_EQ(fxShakeSlow, 0.0f);
    // A full plasma blast of 0.3 still flashes; the push does not and keeps
    // half its colour.
    FX_ExplosionPlasma(0, 0.0f, 0.0f, 0.4f, 1.0f, 0.0f, 0.3f, true, false, true);
    EXPECT_GT(fxScreenFlash, 0.0f);
    FX_ClearParticles();
    // The last argument, full, is false here. The colour 0.4, 1.0 must then arrive halved, as 0.2
    // and 0.5, in the single record that the push adds.
    FX_ExplosionPlasma(0, 0.0f, 0.0f, 0.4f, 1.0f, 0.0f, 1.0f, false, false, false);
    EXPECT_EQ(fxScreenFlash, 0.0f);
    // Guards the reads of fxExplosions[0] below.
    ASSERT_EQ(numFxExplosions, 1);
    EXPECT_FLOAT_EQ(fxExplosions[0].colour[0], 0.2f);
    EXPECT_FLOAT_EQ(fxExplosions[0].colour[1], 0.5f);
    EXPECT_EQ(fxExplosions[0].flash, 0);
    // A teleport flashes by its flash amount.
    FX_Teleport(0.0f, 0.0f, true, 1.0f, 2.0f);
    EXPECT_FLOAT_EQ(fxScreenFlash, 0.6f);
}

TEST_F(GeneratorTest, DirectionsFollowTheShotAndTheWeapon) {
    // Metal throws its sparks back 68 to 112 degrees below the heading;
    // hard metal anywhere.
    for (int32_t seed = 0; seed < 20; seed++) {
        FX_ClearParticles();
        OS_SeedRandom((uint32_t)seed);
        FX_BulletImpact(0, 0.0f, 0.0f, 90.0f, false, 0, false);
        for (const Spawned& s : Spawns()) {
            if (s.p.kind == FX_KIND_STREAK) {
                // 57.29578 turns radians into degrees. The shot heads at 90, so a streak flying
                // level to the right (0 degrees) is 90 below it, and one at 22 degrees is 68
                // below, just on the limit.
                float below = 90.0f - std::atan2(s.p.vy, s.p.vx) * 57.29578f;
                // The margin of 0.05 covers rounding on the way through atan2 and back to degrees.
                EXPECT_GE(below, 68.0f - 0.05f);
                EXPECT_LE(below, 112.0f + 0.05f);
            }
        }
    }
    // Sparks thrown down fan out 10 degrees apart between -119 and -60.
    FX_ClearParticles();
    FX_Sparks(0, 0.0f, 0.0f, 1, true, true);
    // Kept in the order Spawns() gives them, because the checks below compare the second and third
    // with the first.
    std::vector<float> headings;
    for (const Spawned& s : Spawns()) {
        if (s.p.kind == FX_KIND_STREAK) {
            EXPECT_LT(s.p.vy, 0.0f);
            headings.push_back(std::atan2(s.p.vy, s.p.vx) * 57.29578f);
        }
    }
    // Three headings must be there before they are indexed.
    ASSERT_EQ(headings.size(), 3u);
    // Only the first heading is held to the range. The others follow at 10 and 20 degrees more, so
    // from -60 the last one reaches -40, which still points down as the loop above demands.
    EXPECT_GE(headings[0], -119.5f);
    EXPECT_LE(headings[0], -59.5f);
    EXPECT_NEAR(headings[1] - headings[0], 10.0f, 0.1f);
    EXPECT_NEAR(headings[2] - headings[0], 20.0f, 0.1f);
    // Casings thrown back: each 0.7 of the one before. A gun pointing past
    // 90 degrees throws them to its other side.
    FX_ClearParticles();
    FX_EjectShells(0, {0.0f, 0.0f}, 0.0f, 1, 3, true, false);
    // The casings thrown back go into layer 0, while the one further down, thrown without that
    // flag, is looked up in layer 1.
    ASSERT_EQ(numFxParticles[0], 3);
    // The first casing has already been slowed once, so dividing by 0.7 recovers the speed before
    // that. From -10 the three would fly at -7, -4.9 and -3.43, which are the factors 0.7, 0.49
    // and 0.343.
    float first = fxParticles[0][0].vx / 0.7f;
    EXPECT_NEAR(fxParticles[0][1].vx, first * 0.49f, 1e-4f);
    EXPECT_NEAR(fxParticles[0][2].vx, first * 0.343f, 1e-4f);
    EXPECT_LT(first, 0.0f);
    FX_ClearParticles();
    // At 100 degrees the casing must fly to the right, against the leftward throw (first below 0)
    // of the gun at 0 degrees.
    FX_EjectShells(0, {0.0f, 0.0f}, 100.0f, 1, 1, false, false);
    ASSERT_EQ(numFxParticles[1], 1);
    EXPECT_GT(fxParticles[1][0].vx, 0.0f);
    // With the explosive flag the later gibs fly further.
    Particle p = FX_EmptyParticle();
    // The same seed before both calls gives both gibs the same random numbers, so the difference
    // comes from the arguments alone.
    OS_SeedRandom(7);
    Particle calm = FX_GoreParticle(&p, 0.0f, 0.0f, 5, 20, false);
    OS_SeedRandom(7);
    Particle blown = FX_GoreParticle(&p, 0.0f, 0.0f, 4, 20, true);
    EXPECT_NEAR(blown.vx, calm.vx * 1.7f, 1e-4f);
    // The calm gib's vy holds an extra 1.0 that is taken off before scaling: a calm vy of 6
    // answers to a blown one of 5 * 1.6 = 8. The sideways speed is scaled by 1.7 with nothing
    // taken off.
    EXPECT_NEAR(blown.vy, (calm.vy - 1.0f) * 1.6f, 1e-4f);
    // Glass that drops falls, every shard.
    FX_ClearParticles();
    FX_DebrisGlass(0, 0.0f, 0.0f, 1.0f, true, false);
    // Goes over every spawned particle whatever its kind, so the plain debris that comes with the
    // glass has to fall as well.
    for (const Spawned& s : Spawns()) {
        EXPECT_LE(s.p.vy, 0.0f);
        EXPECT_GE(s.p.vy, -19.9f - 1e-4f);
    }
}

TEST_F(GeneratorTest, AnExpiringProjectilesTrailLiesAlongItsFlight) {
    // A plain projectile (no full model): its trail ends where it expired
    // and starts its trail length back along its own angle.
    int32_t def = AddEffectDefinition("bolt", 4, 4);
    // The trail length that the expected start points below are worked out from.
    entityDefs[def].values[DV_FX_PLASMA_LENGTH] = 40;
    // Three quarter turns and a negative diagonal, so that a swapped sine and cosine or a wrong
    // sign shows in at least one of them.
    const float angles[] = {0.0f, 90.0f, 180.0f, -45.0f};
    for (float angle : angles) {
        SCOPED_TRACE(angle);
        // The beams are reset by hand so that each angle finds its own trail at index 0.
        numFxBeams = 0;
        // A copy of the template, so setting the angle doesn't alter the definition for the next
        // round.
        Entity e = entityTemplates[def];
        e.angle = angle;
        FX_ExpireTrail(0, e, 500.0f, 300.0f);
        ASSERT_EQ(numFxBeams, 1);
        float a = angle * 3.14159265f / 180.0f;
        // The start lies 40 back from (500, 300) against the flight: at 90 degrees that is (500,
        // 260), at 180 it is (540, 300) and at -45 about (471.7, 328.3). The tolerance of 1 leaves
        // room for a start held in whole units; the end point is whole already and must match
        // exactly.
        EXPECT_NEAR(fxBeams[0].x1, 500.0f - 40.0f * std::cos(a), 1.0f);
        EXPECT_NEAR(fxBeams[0].y1, 300.0f - 40.0f * std::sin(a), 1.0f);
        EXPECT_EQ(fxBeams[0].x2, 500);
        EXPECT_EQ(fxBeams[0].y2, 300);
    }
}

TEST_F(GeneratorTest, SurfacesBreaksAndCloudsPlayTheirSounds) {
    StartWorldSounds();
    // Counts the played samples with numbers from first up to, but not including, first + count.
    // This relies on the variants of one sound being numbered in a row.
    const auto Played = [](int32_t first, int32_t count) {
        std::vector<int32_t> played = PlayedSamples();
        int32_t n = 0;
        for (int32_t s : played) {
            n += s >= first && s < first + count ? 1 : 0;
        }
        return n;
    };
    // A shot on concrete plays one of the four concrete hits.
    FX_SurfaceImpact(0, 0.0f, 0.0f, 90.0f, 1, false);
    EXPECT_EQ(Played(SND_WORLD_HIT_CONCRETE_1, 4), 1);
    // Together with the count above this says that the hit was the only sound.
    EXPECT_EQ(PlayedSamples().size(), 1u);
    // Stops what is playing so that the next step counts from nothing; the silent sparks below are
    // checked against an empty list.
    Snd_StopAll(false);
    // Sparks crackle unless silent.
    FX_Sparks(0, 0.0f, 0.0f, 1, true, false);
    EXPECT_TRUE(PlayedSamples().empty());
    FX_Sparks(0, 0.0f, 0.0f, 1, false, false);
    EXPECT_EQ(Played(SND_WORLD_SPARK_1, 3), 1);
    Snd_StopAll(false);
    // Smoke under water blows bubbles once.
    themes[0].environment = ENV_UNDERWATER;
    FX_Smoke(0, 0.0f, 0.0f, 1.0f);
    EXPECT_EQ(Played(SND_WORLD_WATER_BLOW_1, 2), 1);
    // The same cloud spawns 24 bubbles in the table above, yet one sound is all that may start.
    EXPECT_EQ(PlayedSamples().size(), 1u);
}

TEST_F(GeneratorTest, WithoutSoundEveryMaterialIsHitWithoutAWarning) {
    // No audio device: the sound system is off and knows no sample names.
    Cfg_RegisterVariables();
    Cfg_Set("nosound", 1, "");
    Snd_Init();
    // If sound were on, the checks below would say nothing about the silent case, so the test
    // stops here.
    ASSERT_TRUE(sndDisabled);
    sysBooting = 0;
    // Materials 0 to 5, both included, each hit once.
    for (int32_t material = 0; material <= 5; material++) {
        FX_SurfaceImpact(0, 0.0f, 0.0f, 90.0f, material, false);
    }
    // Counts warnings over the whole loop; on a failure the log is printed, which shows which
    // warning came up.
    EXPECT_EQ(CountAllWarnings(), 0) << ReadLog();
    // Nor does a look-up by name while it is off.
    EXPECT_EQ(Snd_GetSample("world/never_named", false, false), -1);
    EXPECT_EQ(CountAllWarnings(), 0) << ReadLog();
}

}  // namespace
