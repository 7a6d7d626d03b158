// The sound a death finish plays: a metal clang for a gibbed metal body,
// the pick-up sound of a taken item, nothing for an item nobody took.
#include <gtest/gtest.h>

#include "effects/effects.h"
#include "game/damage.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "tests/game/game_test_support.h"
#include "tests/platform/snd/snd_fixture.h"

namespace {

// Finishes deaths directly, without a world tick, and then looks through the sound channels for
// what was started. Define and Spawn make the bodies; Playing and AnyMetal read the outcome.
class DeathSoundTest : public SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        SetRealClock(20000);
        gameClocks[CLOCK_REAL] = gameClocks[CLOCK_WORLD] = gameClocks[CLOCK_PLAYER] = 20000;
        // All three clangs are loaded because the finish may play any one of them; AnyMetal
        // accepts each.
        for (int32_t s = SND_WORLD_HIT_METAL_5; s <= SND_WORLD_HIT_METAL_7; s++) {
            LoadBuiltin(s);
        }
        WriteSample("test/die", "wav");
        WriteSample("test/wake", "wav");
        die = LoadNamedSample("test/die");
        wake = LoadNamedSample("test/wake");
    }
    // Every definition gets both a death and a wake sample, so a test can tell which of the two
    // the finish chose, and silence cannot come from a missing sample.
    int32_t Define(const char* name, int32_t kind) {
        Entity t = G_DefaultEntity();
        t.damageMode = TAKEDAMAGE_SURFACE;
        int32_t d = AddTestDefinition(name, kind, t);
        entityDefs[d].sampleIndexes[S_DIE] = die;
        entityDefs[d].sampleIndexes[S_WAKE] = wake;
        return d;
    }
    int32_t Spawn(int32_t d) {
        int32_t i = numEntities++;
        entities[i] = entityTemplates[d];
        return i;
    }
    // Samples playing now.
    bool Playing(int32_t sample) {
        for (const SoundChannel& c : sndChannels) {
            // The sample number alone is not enough: the channel holding it must also be sounding.
            if (c.sample == sample && Plays(c.channel)) {
                return true;
            }
        }
        return false;
    }
    bool AnyMetal() {
        return Playing(SND_WORLD_HIT_METAL_5) || Playing(SND_WORLD_HIT_METAL_6) || Playing(SND_WORLD_HIT_METAL_7);
    }
    int32_t die = -1;
    int32_t wake = -1;
};

TEST_F(DeathSoundTest, AGibbedMetalBodyClangsInsteadOfItsDeathSound) {
    int32_t d = Define("drone", AI_ZOMBIE);
    // This push explosion among the gib effects is all that marks the drone as metal. The count
    // set next to it must match the slots filled.
    entityDefs[d].effects[FX_EVENT_GIB][0].type = FX_TYPE_EXPLOSION_PUSH;
    entityDefs[d].effectCounts[FX_EVENT_GIB] = 1;
    int32_t i = Spawn(d);
    // Far enough below 0 to count as gibbed; the -1 used further down is a plain kill.
    entities[i].health = -200;
    G_FinishDeath(i);
    EXPECT_TRUE(AnyMetal());
    EXPECT_FALSE(Playing(die));
    // The finish also removes the entity, so the index is dead now and the second half spawns a
    // new body.
    EXPECT_EQ(numEntities, 0);

    // A plain kill of the same body sounds its death.
    i = Spawn(d);
    entities[i].health = -1;
    G_FinishDeath(i);
    EXPECT_TRUE(Playing(die));
}

TEST_F(DeathSoundTest, ItemsSoundOnlyWhenTaken) {
    int32_t kit = Define("kit", AI_ITEM);
    int32_t i = Spawn(kit);
    G_FinishDeath(i);
    EXPECT_FALSE(Playing(die)) << "an item lost without a taker is silent";

    int32_t ammo = Define("ammo", AI_ITEM);
    entityDefs[ammo].values[DV_AI_AMMO_PICKUP] = 1;
    i = Spawn(ammo);
    // Picked and picker are set by hand, as a touch would leave them; picker 0 is the first
    // player. A taken item plays its wake sample, not its death sample.
    G_ItemPicked(entities[i]) = 1;
    G_ItemPicker(entities[i]) = 0;
    G_FinishDeath(i);
    EXPECT_TRUE(Playing(wake));
    EXPECT_FALSE(Playing(die));
}

TEST_F(DeathSoundTest, ACorpseSoundsTheDeathSampleOfItsKillersEffect) {
    // The kill effect's death sample is a built-in one or a level one; the
    // corpse plays it from the table it came from.
    WriteSample("level/sizzle", "wav");
    // The sample is requested first and gets its index; the call after it loads what was
    // requested.
    int32_t sizzle = Snd_GetSampleDynamic("level/sizzle", false);
    Snd_LoadDynamicSamples();
    ASSERT_GE(sizzle, 0);
    struct Case {
        int32_t sample;
        bool dynamic;
    } cases[] = {{die, false}, {sizzle, true}};
    // Each round cuts the definitions back to this count, so names such as body and grunt are not
    // defined twice.
    const int32_t defsBefore = numEntityDefs;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dynamic);
        Snd_StopAll(false);
        numEntities = 0;
        numEntityDefs = defsBefore;
        Entity t = G_DefaultEntity();
        int32_t body = AddTestDefinition("body", AI_NONE, t);
        int32_t burn = AddTestDefinition("burn", AI_NONE, t);
        entityDefs[burn].sampleIndexes[S_DIE] = c.sample;
        entityDefs[burn].sampleDynamic[S_DIE] = c.dynamic ? 1 : 0;
        int32_t torch = AddTestDefinition("torch", AI_MISSILE, t);
        // The corpse's sound is found through a chain: the grunt's damageSource names torch,
        // torch's killFxDef names burn, and burn holds the death sample.
        entityDefs[torch].killFxDef = burn;
        int32_t grunt = Define("grunt", AI_ZOMBIE);
        // Define gave the grunt the same sample that the first case looks for; without clearing
        // it, that case could pass on the grunt's own sound.
        entityDefs[grunt].sampleIndexes[S_DIE] = -1;
        entityDefs[grunt].corpseDef = body;
        int32_t i = Spawn(grunt);
        entities[i].damageSource = torch;
        G_SpawnCorpse(entities[i], i);
        ASSERT_EQ(numEntities, 2);
        // Index 1 is the corpse, added behind the grunt in slot 0.
        G_FinishDeath(1);
        bool found = false;
        for (const SoundChannel& ch : sndChannels) {
            // The same number can stand for a different sound in the built-in and the level table,
            // so the dynamic flag has to match too.
            found = found || (ch.sample == c.sample && ch.dynamic == (c.dynamic ? 1 : 0) && Plays(ch.channel));
        }
        EXPECT_TRUE(found);
    }
}

TEST_F(DeathSoundTest, AScreenSizedDyingBoxScattersItsEffectsOverTheView) {
    WriteSample("test/crackle", "wav");
    int32_t crackle = LoadNamedSample("test/crackle");
    int32_t d = Define("reactor", AI_NONE);
    entityDefs[d].sampleIndexes[S_DYING] = crackle;
    // 800 by 600 is the size of the view, which makes this a screen-sized box.
    entityDefs[d].offsets[DO_FX_DEATHEFFECT][0] = 800;
    entityDefs[d].offsets[DO_FX_DEATHEFFECT][1] = 600;
    // Far outside the view around the camera at the origin.
    int32_t i = Spawn(d);
    // Effects spread around the entity itself would lie near x 5000. The bounds below are half the
    // view, 400 and 300, either side of the camera.
    entities[i].x = 5000.0f;
    // A stamp equal to the clock is already due.
    entities[i].timers[TIMER_DYING_EFFECTS] = gameClocks[CLOCK_WORLD];
    G_DyingEffects(i);
    bool found = false;
    for (const SoundChannel& c : sndChannels) {
        if (c.sample == crackle && Plays(c.channel)) {
            found = true;
            EXPECT_LE(c.x, 400.0f);
            EXPECT_GE(c.x, -400.0f);
            EXPECT_LE(c.y, 300.0f);
            EXPECT_GE(c.y, -300.0f);
        }
    }
    EXPECT_TRUE(found);
    EXPECT_EQ(entities[i].timers[TIMER_DYING_EFFECTS], gameClocks[CLOCK_WORLD] + 180);
    // Not again before its time.
    uint32_t next = entities[i].timers[TIMER_DYING_EFFECTS];
    // The clock has not moved, so the stamp lies 180 ms ahead and the call must leave it alone.
    G_DyingEffects(i);
    EXPECT_EQ(entities[i].timers[TIMER_DYING_EFFECTS], next);
}

}  // namespace
