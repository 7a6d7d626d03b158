// Entity definitions: the ENTITY block, its sub-parsers and what the end of
// a block derives.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "game/entity.h"
#include "game/fodder.h"
#include "game/weapon.h"
#include "platform/gl/gl.h"
#include "platform/script/script.h"
#include "tests/game/game_test_support.h"
#include "tests/support/short_block_lines.h"
#include "tests/support/test_support.h"

namespace {

// Feeds script text to the script reader and checks the tables it fills. LoadBlock writes a block
// to a file, loads it and returns the index its definition gets; bigger cases load a fixture file
// instead. What a block sets is split between entityDefs and entityTemplates, which share one
// index, so most tests read both. Definitions stay in the table for the length of a test, which
// lets later blocks refer to earlier ones by name. Faulty lines are judged by the warnings counted
// in the log and by the values left behind.
class EntityDefsTest : public EngineTest {
protected:
    // Loads one ENTITY block given as text and returns its index.
    int32_t LoadBlock(const std::string& block) {
        WriteTextFile("block.txt", block + "PLIXO_END\n");
        // Read before loading, because a new definition is appended at the end of the table. When
        // the text holds several blocks, this is the index of the first.
        int32_t index = numEntityDefs;
        EXPECT_TRUE(Script_Load("block.txt", SCRIPT_PLAIN));
        return index;
    }
};

TEST_F(EntityDefsTest, FixtureScriptLoadsInOrder) {
    ASSERT_TRUE(LoadGameFixture("entities.txt"));
    EXPECT_EQ(CountAllWarnings(), 0) << ReadLog();
    ASSERT_EQ(numEntityDefs, 6);
    EXPECT_EQ(G_EntityIndex("undefined"), 0);
    const char* names[] = {"undefined", "hero", "pistol_shot", "rocket", "medkit", "trooper"};
    for (int32_t i = 0; i < 6; i++) {
        EXPECT_STREQ(entityDefs[i].name, names[i]);
        // The template at index i carries i itself, and entry 0, the undefined definition, is no
        // exception.
        EXPECT_EQ(entityTemplates[i].def, i);
    }

    int32_t hero = G_EntityIndex("hero");
    EXPECT_EQ(entityTemplates[hero].health, 100);
    EXPECT_EQ(entityTemplates[hero].moveType, MOVE_WALK);
    EXPECT_FLOAT_EQ(entityTemplates[hero].speed, 2.5f);
    EXPECT_EQ(entityTemplates[hero].ammo[1], 50);
    EXPECT_EQ(entityDefs[hero].clockIndex, 2);
    EXPECT_EQ(entityDefs[hero].dynamicSounds, 1);
    EXPECT_STREQ(entityDefs[hero].sampleNames[S_JUMP1], "hero/jump");
    EXPECT_EQ(entityDefs[hero].sprites[1].weaponSprite, 1);
    // Loading the hero also fills player slot 0, with the definition index as well as the
    // template's values.
    EXPECT_EQ(players[0].def, hero);
    EXPECT_EQ(players[0].health, 100);
    EXPECT_EQ(players[0].moveType, MOVE_WALK);

    int32_t trooper = G_EntityIndex("trooper");
    EXPECT_EQ(entityTemplates[trooper].damageMode, TAKEDAMAGE_SURFACE);
    EXPECT_EQ(entityDefs[trooper].flags[DF_TAKEDAMAGE_BLEED], 1);
    EXPECT_EQ(entityTemplates[trooper].attackKind, AI_FIRE);
    EXPECT_EQ(entityDefs[trooper].attackInterval, 1200);
    EXPECT_EQ(entityDefs[trooper].clockIndex, 1);
    EXPECT_EQ(entityDefs[trooper].missileDef, G_EntityIndex("pistol_shot"));
    EXPECT_EQ(entityDefs[trooper].itemDefs[0], G_EntityIndex("medkit"));
    // An empty slot holds -1, since 0 is a real index, that of the undefined definition.
    EXPECT_EQ(entityDefs[trooper].itemDefs[1], -1);
    EXPECT_EQ(entityTemplates[trooper].spriteMode, 1);  // only mode-3 sprites

    int32_t shot = G_EntityIndex("pistol_shot");
    EXPECT_EQ(entityDefs[shot].spriteCount, 0);
    EXPECT_EQ(entityDefs[shot].attackInterval, 150);
    EXPECT_EQ(entityDefs[shot].values[DV_DAMAGE], 10);
    EXPECT_EQ(entityDefs[shot].values[DV_AI_RANGE], 600);
    EXPECT_EQ(entityDefs[shot].offsets[DO_WEAPON_OFFSET][0], 18);
    EXPECT_EQ(entityDefs[shot].offsets[DO_WEAPON_OFFSET][1], 4);

    int32_t rocket = G_EntityIndex("rocket");
    EXPECT_EQ(entityTemplates[rocket].moveType, MOVE_FLY);
    EXPECT_FLOAT_EQ(entityTemplates[rocket].speed, 12.0f);
    EXPECT_EQ(entityTemplates[rocket].splashRadius, 80);
    EXPECT_EQ(entityTemplates[rocket].splash, 1);
    EXPECT_GE(entityDefs[rocket].sampleIndexes[S_LOOP], 0);

    EXPECT_EQ(weaponSlots[0].primary, shot);
    EXPECT_EQ(weaponSlots[0].alternate, shot);
    EXPECT_EQ(weaponSlots[1].primary, rocket);
    ASSERT_EQ(numFodderLists, 1);
    EXPECT_EQ(fodderLists[0].count, 2);
    EXPECT_EQ(fodderLists[0].mixedMoveTypes, 1);  // WALK then NONE
}

TEST_F(EntityDefsTest, BadFixtureGivesEachWarningOnce) {
    ASSERT_TRUE(LoadGameFixture("entities_bad.txt"));
    struct Expected {
        const char* tag;
        const char* message;
    };
    // Each pair must turn up exactly once, so a warning that is given twice fails the test just
    // like one that is missing.
    const Expected expected[] = {
        {"G_LoadEntity", "Invalid ammo index"},
        {"G_LoadEntity", "Failed to clone entity"},
        {"G_EntityIndex", "Unknown entity"},
        {"G_LoadEntity", "Too many entities in group"},
        {"G_LoadEntity", "Unknown group membership"},
        {"G_LoadEntity", "Invalid flashlight syntax"},
        {"G_LoadEntity", "Unknown movetype"},
        {"G_LoadEntity", "Unknown AI reference"},
        {"G_LoadEntity", "Unknown attack reference"},
        {"G_LoadEntity", "Unknown entity command"},
        {"G_LoadEntity", "Invalid transform target"},
        {"G_LoadEntity", "Incomplete entity command"},
        {"G_LoadEntity", "Too many lights"},
        {"G_ParseSprite", "Unknown sprite loading style"},
        {"G_ParseSprite", "Unknown sprite animation type"},
        {"G_ParseSprite", "Too many sprites"},
        {"G_ParseSpriteVar", "Unknown sprite variable"},
        {"G_ParseSpriteVar", "Invalid sprite slot"},
        {"G_ParseEntityObject", "Unknown object behavior model"},
        {"G_ParseEntityObject", "Too many objects"},
        {"G_ParseStat", "Unknown AI status variable"},
        {"G_ParseStat", "Unknown entity effect"},
        {"G_ParseStat", "Unknown entity variable"},
        {"G_ParseOffset", "Unknown offset"},
        {"G_ParseSound", "Unknown sound event"},
        {"GL_ParseTextureModulation", "Unable to assing modulation for"},
    };
    for (const Expected& e : expected) {
        EXPECT_EQ(CountWarnings(e.tag, e.message), 1) << e.tag << ": " << e.message;
    }
    std::string log = ReadLog();
    // This warning carries the name of the definition after the bad word, unlike the unknown
    // command below, which shows the word alone.
    EXPECT_NE(log.find("[value: ANIM_SPIN (faulty)]"), std::string::npos) << log;
    EXPECT_NE(log.find("Unknown entity command [value: WIBBLE]"), std::string::npos);

    // Every faulty line was skipped; the definitions themselves were kept.
    ASSERT_EQ(numEntityDefs, 4);
    int32_t faulty = G_EntityIndex("faulty");
    EXPECT_EQ(entityTemplates[faulty].moveType, MOVE_NONE);
    EXPECT_FLOAT_EQ(entityTemplates[faulty].speed, 3.5f);
    EXPECT_EQ(entityDefs[faulty].thinkKind, AI_NONE);
    EXPECT_EQ(entityDefs[faulty].transformDef, -1);
    EXPECT_EQ(entityTemplates[faulty].groupMembers[0].membership, MEMBER_MEMBER);
    EXPECT_EQ(entityDefs[faulty].spriteCount, 2);
    EXPECT_EQ(entityDefs[faulty].sprites[1].animType, ANIM_NONE);
    EXPECT_EQ(entityDefs[faulty].flashlight[0], 0.0f);

    // The limits and clamps.
    int32_t crowd = G_EntityIndex("crowd");
    const EntityDef& d = entityDefs[crowd];
    const Entity& t = entityTemplates[crowd];
    // From here on the numbers are the upper limits: what the fixture adds beyond them is refused
    // or clamped, and the counts stay at the size of the lists.
    EXPECT_EQ(t.groupCount, 16);
    EXPECT_EQ(t.vitalParts, 16);
    EXPECT_EQ(d.spriteCount, 25);
    EXPECT_EQ(d.objectCounts[1], 16);
    EXPECT_EQ(t.lightCount, 4);
    EXPECT_EQ(d.values[DV_MULTISHOT], 32);
    EXPECT_EQ(d.sprites[0].layer, 32);
    EXPECT_EQ(d.sprites[1].vars[SV_HIDE_TIME], 10);
    EXPECT_EQ(d.flags[DF_FX_PAIN], 0);
    for (int k = 0; k < ENTITY_ITEM_SLOTS; k++) {
        EXPECT_EQ(d.itemDefs[k], -1);
    }
    EXPECT_EQ(t.health, 1);  // takes damage, had no health
    EXPECT_EQ(d.offsets[DO_FX_DEATHEFFECT][0], 20);
    EXPECT_EQ(d.offsets[DO_FX_DEATHEFFECT][1], 60);
    EXPECT_FLOAT_EQ(d.verticalOffset, 10.0f);
    EXPECT_EQ(d.powerupSize, 20);
}

TEST_F(EntityDefsTest, DefinitionTableFullRefusesTheBlock) {
    // Setting the count is enough to make the table look full, without loading thousands of
    // blocks.
    numEntityDefs = ENTITY_MAX_DEFS;
    WriteTextFile("full.txt", "ENTITY late\nSTAT S_HEALTH 5\nEND\nPLIXO_END\n");
    ASSERT_TRUE(Script_Load("full.txt", SCRIPT_PLAIN));
    // The count must not move, or the next block would be stored past the end of the table.
    EXPECT_EQ(numEntityDefs, ENTITY_MAX_DEFS);
    EXPECT_EQ(CountWarnings("G_LoadEntity", "Too many entities"), 1);
    EXPECT_NE(ReadLog().find("Too many entities [value: 4096]"), std::string::npos);
    // The rest of the block reached the script reader line by line.
    EXPECT_EQ(CountWarnings("Script_Load", "Invalid command"), 2);
}

TEST_F(EntityDefsTest, ThinkAndMoveTypeLines) {
    // The line reads think kind, its value, attack kind and attack interval. For AI_MISSILE the
    // value is also the speed, and the move type becomes FLY without a MOVETYPE line.
    int32_t missile = LoadBlock("ENTITY dart\nTHINK AI_MISSILE 12 NONE 0\nEND\n");
    EXPECT_EQ(entityDefs[missile].thinkKind, AI_MISSILE);
    EXPECT_EQ(entityTemplates[missile].moveType, MOVE_FLY);
    EXPECT_FLOAT_EQ(entityTemplates[missile].speed, 12.0f);
    EXPECT_EQ(entityTemplates[missile].attackKind, AI_NONE);
    EXPECT_EQ(entityDefs[missile].attackInterval, 0);

    int32_t turret = LoadBlock("ENTITY turret\nMOVETYPE FLY 3\nTHINK AI_CONSTANT 1.5 AI_BLOW 0.25\nEND\n");
    // AI_CONSTANT takes back the FLY that the line before it had set.
    EXPECT_EQ(entityTemplates[turret].moveType, MOVE_NONE);
    EXPECT_EQ(entityTemplates[turret].attackKind, AI_BLOW);
    EXPECT_FLOAT_EQ(entityDefs[turret].thinkValue, 1.5f);
    // The interval is stored times 1000, so 0.25 becomes 250.
    EXPECT_EQ(entityDefs[turret].attackInterval, 250);

    // An unknown attack word leaves the attack kind as it was.
    int32_t keeps = LoadBlock("ENTITY keeps\nTHINK AI_AIM 0 AI_MELEE 0\nTHINK AI_AIM 0 AI_HUG 0\nEND\n");
    EXPECT_EQ(entityTemplates[keeps].attackKind, AI_MELEE);
    EXPECT_EQ(entityDefs[keeps].thinkKind, AI_AIM);

    // A longer word is not the keyword.
    int32_t longer = LoadBlock("ENTITY longer\nMOVETYPES FLY 2\nEND\n");
    EXPECT_EQ(entityTemplates[longer].moveType, MOVE_NONE);
    EXPECT_EQ(CountWarnings("G_LoadEntity", "Unknown entity command"), 1);
}

TEST_F(EntityDefsTest, ShortThinkMoveTypeAndGroupLinesApplyWhatTheyHave) {
    LoadBlock("ENTITY arm\nEND\n");
    // The lines apply in order, each changing only what it has values for. Speed goes from 4 to 7
    // with AI_MISSILE, as WALK brings no number of its own, and AI_FOLLOW then changes the think
    // kind alone.
    int32_t d = LoadBlock(
        "ENTITY short\n"
        "MOVETYPE FLY 4\n"
        "THINK AI_AIM 2 AI_MELEE 0.5\n"
        "MOVETYPE WALK\n"
        "THINK AI_MISSILE 7\n"
        "THINK AI_FOLLOW\n"
        "GROUP arm USER 4\n"
        "GROUP arm\n"
        "THINK\n"
        "MOVETYPE\n"
        "GROUP\n"
        "END\n");
    const Entity& t = entityTemplates[d];
    const EntityDef& def = entityDefs[d];
    EXPECT_EQ(t.moveType, MOVE_FLY);  // set again by AI_MISSILE
    EXPECT_FLOAT_EQ(t.speed, 7.0f);
    EXPECT_EQ(def.thinkKind, AI_FOLLOW);
    // AI_FOLLOW came without a number, so the 7 of the AI_MISSILE line is still there.
    EXPECT_FLOAT_EQ(def.thinkValue, 7.0f);
    EXPECT_EQ(t.attackKind, AI_MELEE);
    // Only the AI_AIM line has an interval, 0.5 times 1000, and the shorter THINK lines after it
    // leave that alone.
    EXPECT_EQ(def.attackInterval, 500);
    // The bare GROUP line names no member and adds none, so only the two arm lines count.
    ASSERT_EQ(t.groupCount, 2);
    EXPECT_EQ(t.groupMembers[0].membership, MEMBER_USER);
    EXPECT_EQ(t.groupMembers[0].x, 4);
    // A missing coordinate is 0 and not a number left over from an earlier line.
    EXPECT_EQ(t.groupMembers[0].y, 0);
    // Without a membership word the part joins as a plain member.
    EXPECT_EQ(t.groupMembers[1].membership, MEMBER_MEMBER);
    // Every line short of a value warns once: WALK, AI_MISSILE 7, AI_FOLLOW, the two arm lines and
    // the three bare keywords make 8.
    EXPECT_EQ(CountWarnings("G_LoadEntity", "Incomplete entity command"), 8);
    // A word that is absent must be reported as incomplete, never as an unknown word.
    EXPECT_EQ(CountWarnings("G_LoadEntity", "Unknown attack reference"), 0);
    EXPECT_EQ(CountWarnings("G_LoadEntity", "Unknown group membership"), 0);

    int32_t walker = LoadBlock("ENTITY walker\nMOVETYPE WALK 2\nMOVETYPE NONE\nEND\n");
    EXPECT_EQ(entityTemplates[walker].moveType, MOVE_NONE);
    // NONE without a number changes the move type and leaves the speed at 2.
    EXPECT_FLOAT_EQ(entityTemplates[walker].speed, 2.0f);
}

// A line short of its values is warned about and changes nothing: it never
// takes the numbers of the lines before it (here an AMMO and an OFFSET line
// sit between the good line and the short one).
TEST_F(EntityDefsTest, AShortLineOfTheCheckedKeywordsIsDropped) {
    // Each entry holds a good line, a short line of the same keyword, the warning expected for the
    // short one and a check. The check runs after both lines and must still find the values of the
    // good one.
    const ShortBlockLine ownLines[] = {
        {"SCISSORS 1 2 3 4\n", "SCISSORS 9\n", "Incomplete entity command [value: SCISSORS]",
         [](const EntityDef& d, const Entity&) {
             for (int32_t k = 0; k < 4; k++) {
                 EXPECT_EQ(d.scissors[k], k + 1) << k;
             }
         }},
        {"FLASHLIGHT 4 -2 150 300 255 255 0\n", "FLASHLIGHT 1 2 50\n", "Invalid flashlight syntax",
         [](const EntityDef& d, const Entity&) {
             EXPECT_EQ(d.flashlightOffset[0], 4);
             EXPECT_EQ(d.flashlightOffset[1], -2);
             // The two numbers after the offset are stored divided by 100, so 150 gives 1.5 and
             // 300 gives 3. The colour follows from element 2 on.
             EXPECT_FLOAT_EQ(d.flashlight[0], 1.5f);
             EXPECT_FLOAT_EQ(d.flashlight[1], 3.0f);
             EXPECT_FLOAT_EQ(d.flashlight[4], 0.0f);
         }},
        {"LIGHT 0 8 150 255 0 0 50\n", "LIGHT 0 8 80\n", "Incomplete entity command [value: LIGHT]",
         [](const EntityDef&, const Entity& t) {
             // The short line must not open a second light, so the count is checked before the
             // size.
             ASSERT_EQ(t.lightCount, 1);
             EXPECT_FLOAT_EQ(t.lights[0].size, 1.5f);
         }},
        {"ITEM medkit 2 3\n", "ITEM medkit 4\n", "Incomplete entity command [value: ITEM]",
         [](const EntityDef& d, const Entity&) {
             EXPECT_EQ(d.itemDefs[0], G_EntityIndex("medkit"));
             EXPECT_EQ(d.itemCounts2[0], 3);
             // The short ITEM line must not take the next free slot either.
             EXPECT_EQ(d.itemDefs[1], -1);
         }},
    };
    // Every case starts from a fresh engine and a fresh log, so the single warning expected below
    // belongs to this case alone.
    auto run = [&](const ShortBlockLine& c) {
        SCOPED_TRACE(c.shortLine);
        ResetEngineState();
        std::remove("user/log." SYS_PROGRAM_WORD ".txt");
        // The ITEM lines look the medkit up by name, so it has to be defined before the block
        // under test.
        LoadBlock("ENTITY medkit\nEND\n");
        int32_t d = LoadBlock(std::string("ENTITY it\n") + c.good + "AMMO 6 7\nOFFSET SIZE 32 48\n" + c.shortLine +
                              "END\n");
        c.check(entityDefs[d], entityTemplates[d]);
        EXPECT_EQ(CountAllWarnings(), 1) << ReadLog();
        EXPECT_NE(ReadLog().find(c.warning), std::string::npos) << ReadLog();
    };
    for (const ShortBlockLine& c : ownLines) {
        run(c);
    }
    // The cases shared through the header go through the same steps as the ones above.
    for (const ShortBlockLine& c : kSharedShortBlockLines) {
        run(c);
    }
}

TEST_F(EntityDefsTest, ItemSlotsFillInOrderAndNoneClearsThem) {
    LoadBlock("ENTITY a\nEND\nENTITY b\nEND\nENTITY c\nEND\nENTITY d\nEND\n");
    int32_t e = LoadBlock("ENTITY e\nITEM a 1 2\nITEM b 3 4\nITEM c 5 6\nITEM d 7 8\nEND\n");
    EXPECT_EQ(entityDefs[e].itemDefs[0], G_EntityIndex("a"));
    EXPECT_EQ(entityDefs[e].itemDefs[1], G_EntityIndex("b"));
    // There are slots 0 to 2 only. The fourth ITEM line overwrites the last of them, so c with 5
    // and 6 gives way to d with 7 and 8.
    EXPECT_EQ(entityDefs[e].itemDefs[2], G_EntityIndex("d"));
    EXPECT_EQ(entityDefs[e].itemCounts[2], 7);
    EXPECT_EQ(entityDefs[e].itemCounts2[2], 8);

    int32_t f = LoadBlock("ENTITY f\nITEM a 1 0\nITEM b 1 0\nITEM NONE\nITEM c 2 0\nEND\n");
    // NONE empties all slots and filling starts again at 0; without it c would have landed in slot
    // 2.
    EXPECT_EQ(entityDefs[f].itemDefs[0], G_EntityIndex("c"));
    EXPECT_EQ(entityDefs[f].itemDefs[1], -1);
    EXPECT_EQ(entityDefs[f].itemDefs[2], -1);
}

TEST_F(EntityDefsTest, TransformTargets) {
    // The undefined definition holds index 0, so the nine fillers take 1 to 9 and each filler's
    // number is also its index. The checks below rely on that.
    for (int i = 1; i < 10; i++) {
        LoadBlock("ENTITY filler" + std::to_string(i) + "\nEND\n");
    }
    int32_t tenth = LoadBlock("ENTITY tenth\nTRANSFORM_DIRECT -1 500\nEND\n");
    ASSERT_EQ(tenth, 10);
    // A negative number counts back from the definition itself: 10 - 1 = 9.
    EXPECT_EQ(entityDefs[tenth].transformDef, 9);
    EXPECT_EQ(entityDefs[tenth].transformDelay, 500);

    int32_t named = LoadBlock("ENTITY named\nTRANSFORM filler3 250\nEND\n");
    EXPECT_EQ(entityDefs[named].transformDef, 3);
    int32_t none = LoadBlock("ENTITY none\nTRANSFORM filler3 250\nTRANSFORM NONE\nEND\n");
    // NONE undoes the target and the delay together.
    EXPECT_EQ(entityDefs[none].transformDef, -1);
    EXPECT_EQ(entityDefs[none].transformDelay, 0);
    int32_t beyond = LoadBlock("ENTITY beyond\nTRANSFORM_DIRECT 5000 10\nEND\n");
    // 5000 lies beyond the 4096 entries of the table, so no target is stored.
    EXPECT_EQ(entityDefs[beyond].transformDef, -1);
}

TEST_F(EntityDefsTest, CloneCopiesAnotherDefinition) {
    int32_t source = LoadBlock(
        "ENTITY source\nSTAT NOLIST 1\nSTAT S_HEALTH 30\nSTAT DAMAGE 7\nOFFSET SIZE 12 12\nEND\n");
    // CLONE copies the definition and its template, and the lines after it change the copy alone.
    // The name and the NOLIST mark are not taken over from the source.
    int32_t copy = LoadBlock("ENTITY copy\nCLONE source\nSTAT DAMAGE 9\nEND\n");
    EXPECT_STREQ(entityDefs[copy].name, "copy");
    EXPECT_EQ(entityDefs[copy].noList, 0);
    EXPECT_EQ(entityDefs[source].noList, 1);
    EXPECT_EQ(entityDefs[copy].values[DV_DAMAGE], 9);
    EXPECT_EQ(entityDefs[source].values[DV_DAMAGE], 7);
    EXPECT_EQ(entityTemplates[copy].health, 30);
    EXPECT_FLOAT_EQ(entityTemplates[copy].width, 12.0f);
    // The copied template must carry its own index; with the source's it would lead back to the
    // wrong definition.
    EXPECT_EQ(entityTemplates[copy].def, copy);
}

TEST_F(EntityDefsTest, EndDerivesSizesAndSpriteMode) {
    struct Case {
        const char* lines;
        int32_t spriteMode;
        uint8_t allMode1;
    };
    // The template's mode is worked out from all sprites of the block: 2 beside 0 gives 2, 3 alone
    // gives 1, and 2 beside 3 gives 0. A dim colour overrides this with 5. A block without sprites
    // also gets 1, but allSpritesMode1 stays 0 because there is no sprite to be in mode 1.
    const Case cases[] = {
        {"", 1, 0},
        {"SPRITE STATIC 1 NONE 0 0 a\nSPRITE STATIC 1 NONE 0 0 b\n", 1, 1},
        {"SPRITE STATIC 2 NONE 0 0 a\nSPRITE STATIC 0 NONE 0 0 b\n", 2, 0},
        {"SPRITE STATIC 3 NONE 0 0 a\n", 1, 0},
        {"SPRITE STATIC 2 NONE 0 0 a\nSPRITE STATIC 3 NONE 0 0 b\n", 0, 0},
        {"STAT FX_DIM_COLOR 4\nSPRITE STATIC 2 NONE 0 0 a\n", 5, 0},
        // A mode outside 0..3 is not one of the counted modes.
        {"SPRITE STATIC 7 NONE 0 0 a\nSPRITE STATIC 2 NONE 0 0 b\n", 2, 0},
    };
    int n = 0;
    for (const Case& c : cases) {
        // The running number gives each case a name of its own, mode0, mode1 and so on.
        int32_t d = LoadBlock("ENTITY mode" + std::to_string(n++) + "\n" + c.lines + "END\n");
        EXPECT_EQ(entityTemplates[d].spriteMode, c.spriteMode) << c.lines;
        EXPECT_EQ(entityTemplates[d].allSpritesMode1, c.allMode1) << c.lines;
    }

    int32_t round = LoadBlock("ENTITY round\nOFFSET SIZE 14 0\nSTAT FX_FORCEWALL 1\nEND\n");
    // A height of 0 is replaced by the width, here 14.
    EXPECT_FLOAT_EQ(entityTemplates[round].height, 14.0f);
    // With no FX_DEATHEFFECT line the size of the effect follows the final size, so the replaced
    // height shows up here too.
    EXPECT_EQ(entityDefs[round].offsets[DO_FX_DEATHEFFECT][1], 14);
    EXPECT_FLOAT_EQ(entityDefs[round].verticalOffset, 0.0f);
    EXPECT_EQ(entityTemplates[round].noEnvironmentEffects, 1);
    EXPECT_EQ(entityTemplates[round].health, 0);  // takes no damage

    int32_t kept = LoadBlock("ENTITY kept\nOFFSET SIZE 20 40\nOFFSET FX_DEATHEFFECT 3 4\nEND\n");
    // An effect size given in the block wins over the one derived at its end.
    EXPECT_EQ(entityDefs[kept].offsets[DO_FX_DEATHEFFECT][0], 3);
    EXPECT_EQ(entityDefs[kept].offsets[DO_FX_DEATHEFFECT][1], 4);

    int32_t assist = LoadBlock("ENTITY helper\nSTAT AI_ASSIST 0\nSTAT S_HEALTH 9\nEND\n");
    ASSERT_EQ(numEntityAssists, 1);
    EXPECT_EQ(entityAssists[0].def, assist);
    // S_HEALTH comes after AI_ASSIST in the block, yet the list has the 9, so the entry cannot be
    // final when the AI_ASSIST line is read.
    EXPECT_EQ(entityAssists[0].health, 9);
}

TEST_F(EntityDefsTest, StatNamesSetTheirField) {
    int32_t d = LoadBlock(
        "ENTITY stats\n"
        "STAT AI_BOSS 0\n"               // a flag, whatever the value
        "STAT AI_RANGE 250\n"            // a value
        "STAT AI_SPREAD 120\n"           // clamped 0..90
        "STAT FX_IDLEDISTANCE 500\n"     // / 100, clamped 0..2
        "STAT FX_MUZZLE 150\n"
        "STAT FX_PLASMA_TRAIL 4\n"       // value + 1
        "STAT S_AKIMBO 7\n"
        "STAT S_KEY 2\n"
        "STAT AI_TRIGGER 6\n"            // link = value + 1
        "STAT FX_SMOKE_SHOOT -5\n"       // negative values are ignored
        "STAT FX_ELECTRIC_LIT 0\n"
        "STAT FX_360 0\n"
        "STAT AI_KEEPANGLE 45\n"
        "STAT AI_LOCK_ON_FIRING 1\n"
        "STAT AI_UNLOCK_ON_FIRING 1\n"
        "STAT AI_COPY_PLAYER_GUN 1\n"
        "STAT AI_DRONE 1\n"
        "STAT AI_HIDE 900\n"
        "STAT FX_FULLANGLE_AIMFACE 1\n"
        "STAT FX_FULLANGLE_BIAS 12\n"
        "STAT TAKEDAMAGE_ELECTRIC 1\n"
        "STAT AI_DEATH_DELAY 300\n"
        "STAT NOLIST 1\n"
        "STAT AI_PLAYER_TWO 1\n"
        "END\n");
    const EntityDef& def = entityDefs[d];
    const Entity& t = entityTemplates[d];
    EXPECT_EQ(def.flags[DF_AI_BOSS], 1);
    EXPECT_EQ(def.values[DV_AI_RANGE], 250);
    EXPECT_EQ(def.values[DV_AI_SPREAD], 90);
    // 500 / 100 is 5, which is then cut to the upper limit of 2.
    EXPECT_FLOAT_EQ(def.idleDistance, 2.0f);
    EXPECT_FLOAT_EQ(def.muzzleScale, 1.5f);
    EXPECT_EQ(def.values[DV_FX_PLASMA_TRAIL], 5);
    // Any 7 or other count is reduced to a flag here, so the stored value is 1.
    EXPECT_EQ(t.akimbo, 1);
    EXPECT_EQ(t.keys, 2);
    EXPECT_EQ(t.link, 7);
    EXPECT_EQ(t.smokeShoot, 0);
    // One line sets two fields, and does so although its value is 0.
    EXPECT_EQ(t.electric, 1);
    EXPECT_EQ(t.electricLit, 1);
    EXPECT_EQ(t.fullCircle, 1);
    EXPECT_EQ(t.keepAngle, 45);
    // Besides the kept angle, AI_KEEPANGLE also sets the starting and the base angle.
    EXPECT_FLOAT_EQ(t.angle, 45.0f);
    EXPECT_FLOAT_EQ(t.baseAngle, 45.0f);
    EXPECT_EQ(def.flags[DF_AI_KEEPANGLE], 1);
    // The unlock line comes later in the block and clears what the lock line had set.
    EXPECT_EQ(def.flags[DF_AI_LOCK_ON_FIRING], 0);
    // The block has no WEAPON_RESPONSE line, so this mark has to come from one of its STAT lines.
    EXPECT_EQ(def.hasWeaponResponse, 1);
    EXPECT_EQ(def.flags[DF_AI_COPY_PLAYER_GUN], 1);
    EXPECT_EQ(gameDroneDef, d);
    EXPECT_EQ(def.values[DV_AI_HIDE], 900);
    EXPECT_EQ(def.hideMode, 2);
    // The aim-face stat shares this value and writes 2 into it, not the 1 given on the line.
    EXPECT_EQ(def.values[DV_FX_FULLANGLE_AIM], 2);
    EXPECT_EQ(def.values[DV_FX_FULLANGLE_BIAS], 12);
    EXPECT_EQ(t.angleBias, 1);
    EXPECT_EQ(t.damageMode, TAKEDAMAGE_SURFACE);
    EXPECT_EQ(def.flags[DF_TAKEDAMAGE_ELECTRIC], 1);
    // Electric damage brings EMP damage and the surface damage mode with it, but not bleeding.
    EXPECT_EQ(def.flags[DF_TAKEDAMAGE_EMP], 1);
    EXPECT_EQ(def.flags[DF_TAKEDAMAGE_BLEED], 0);
    EXPECT_EQ(def.values[DV_AI_DEATH_DELAY], 300);
    EXPECT_EQ(t.splash, 1);
    EXPECT_EQ(def.noList, 1);
    EXPECT_EQ(def.playerSlot, 1);

    // Only the first drone definition becomes the followers' kind.
    LoadBlock("ENTITY drone2\nSTAT AI_DRONE 1\nEND\n");
    EXPECT_EQ(gameDroneDef, d);
}

TEST_F(EntityDefsTest, SpriteAndSpriteVarLines) {
    int32_t d = LoadBlock(
        "ENTITY sprites\n"
        "SPRITE STATIC 1 ANIM_PANUP 3 4 stat_a\n"
        "SPRITE DYNAMIC 2 ANIM_WEAPON2 0 0 dyn_b\n"
        "SPRITE STATIC 0 ANIM_ROLLVEL 0 0 stat_a\n"
        "SPRITEVAR 0 ALPHA 150\n"
        "SPRITEVAR 0 BIAS 5\n"
        "SPRITEVAR 0 BIAS_EMP 8\n"
        "SPRITEVAR 0 FACE 2\n"
        "SPRITEVAR 1 NOFACE 99\n"
        "SPRITEVAR 1 BIAS_MOVE_X 3\n"
        "SPRITEVAR 1 BIAS_AIM 3\n"
        "SPRITEVAR 1 BIAS_MOVE_Y 3\n"
        "SPRITEVAR 2 ANIMATE_FACE 0\n"
        "SPRITEVAR 2 SNOWBLIND 0\n"
        "SPRITEVAR 2 CHARGE_INV 0\n"
        "SPRITEVAR 2 RELOCATE_Y -6\n"
        "SPRITEVAR 2 AIM_MOVE_X 1\n"
        "SPRITEVAR 2 BOB 1\n"
        "SPRITEVAR 2 BIAS_NEG 50\n"
        "END\n");
    const EntityDef& def = entityDefs[d];
    const Entity& t = entityTemplates[d];
    EXPECT_EQ(def.spriteCount, 3);
    EXPECT_EQ(def.sprites[0].animType, ANIM_PANUP);
    EXPECT_EQ(def.sprites[0].relocateX, 3);
    // A panning sprite gets a speed of 100 when the block has set none before it.
    EXPECT_EQ(def.values[DV_FX_PANSPEED], 100);
    // One DYNAMIC sprite marks the whole definition. Its name is kept under the sprite's own
    // index, so sprite 1 has its name in slot 1 even though sprite 0 is static.
    EXPECT_EQ(def.dynamicSprites, 1);
    EXPECT_EQ(def.sprites[1].dynamic, 1);
    EXPECT_STREQ(def.dynamicSpriteNames[1], "dyn_b");
    // The digit at the end of ANIM_WEAPON2 goes into weaponSprite, while the animation type is the
    // plain ANIM_WEAPON.
    EXPECT_EQ(def.sprites[1].weaponSprite, 2);
    EXPECT_EQ(def.sprites[1].animType, ANIM_WEAPON);
    EXPECT_EQ(def.spriteIndexes[0], def.spriteIndexes[2]);  // one name, one sprite
    EXPECT_EQ(t.rollByVelocity, 1);
    // The value is clamped, so 150 ends as 100.
    EXPECT_EQ(def.sprites[0].vars[SV_ALPHA], 100);
    // BIAS has a variable of its own and leans by the body.
    EXPECT_EQ(def.sprites[0].vars[SV_BIAS], 5);
    EXPECT_EQ(def.sprites[0].vars[SV_ANIMATE], 0);
    EXPECT_EQ(def.sprites[0].biasMode, 1);
    EXPECT_EQ(def.sprites[2].vars[SV_BIAS_NEG], 50);
    EXPECT_EQ(def.sprites[2].biasMode, 1);
    // BIAS_EMP has no variable of its own: it is stored with its sign turned in the constant bias,
    // 8 as -8.
    EXPECT_EQ(def.sprites[0].vars[SV_BIAS_CONSTANT], -8);
    // FACE is stored as value + 1, so 2 becomes 3. NOFACE uses the same variable with a minus
    // sign, and its 99 is limited to -3.
    EXPECT_EQ(def.sprites[0].vars[SV_FACE], 3);
    EXPECT_EQ(def.sprites[1].vars[SV_FACE], -3);
    EXPECT_EQ(def.sprites[1].biasMode, 2);
    EXPECT_EQ(def.sprites[2].vars[SV_ANIMATE_FACE], 1);
    EXPECT_EQ(t.animateFace, 1);
    EXPECT_EQ(def.hasHardlight, 1);
    // CHARGE_INV replaces the ANIM_ROLLVEL given on the sprite line. The roll flag that this word
    // had already set on the template stays at 1, as checked above.
    EXPECT_EQ(def.sprites[2].animType, ANIM_CHARGE_INV);
    EXPECT_EQ(def.sprites[2].relocateY, -6);
    EXPECT_EQ(def.hasAimMove, 1);
    EXPECT_EQ(t.angleBias, 1);
    // Defaults of a slot no SPRITEVAR touched.
    EXPECT_EQ(def.sprites[3].vars[SV_ANGLEFACTOR], 100);
    EXPECT_EQ(def.sprites[3].vars[SV_HIDE_TIME], 200);

    // A pan speed set before the pan sprite is kept.
    int32_t pan = LoadBlock("ENTITY pan\nSTAT FX_PANSPEED 40\nSPRITE STATIC 1 ANIM_PANATTD 0 0 p\nEND\n");
    EXPECT_EQ(entityDefs[pan].values[DV_FX_PANSPEED], 40);
}

TEST_F(EntityDefsTest, SoundObjectOffsetAndSmallerLines) {
    // The head and the wheel must exist before the robot, because its OBJECT lines refer to them
    // by name and take over some of their properties.
    LoadBlock("ENTITY head\nSPRITE STATIC 1 NONE 0 0 head\nSPRITEVAR 0 BOB_BOUNCY 1\nEND\n");
    LoadBlock("ENTITY wheel\nSTAT FX_FULLANGLE_VEL 1\nEND\n");
    // The texture is registered beforehand so that TEXPOLY finds it by name.
    GL_GetTexture("tex_metal", false, true, false);
    int32_t d = LoadBlock(
        "ENTITY robot\n"
        "SOUND STATIC S_LOOP robot/hum\n"
        "SOUND STATIC S_DIE robot/die\n"
        "SOUND STATIC S_DIE NONE\n"
        "SOUND STATIC S_SONG_WAKE battle_theme\n"
        "OBJECT 0 head 4 20 BOB 5 6 7\n"
        "OBJECT 3 wheel -8 0 SPIN 1 0 0\n"
        "OFFSET CONST_VELOCITY 1.5 -2\n"
        "OFFSET WEAPON_ORIGIN -3.9 2.9\n"
        "AUTOTRIGGER first_name_that_is_far_too_long_for_it second\n"
        "GUNENTITY NONE 9\n"
        "GUNENTITY head -4\n"
        "WEAPON_RESPONSE 12 5\n"
        "WEAKPOINT 3 4 0\n"
        "WEAKPOINT 5 6 7\n"
        "FLASHLIGHT 1 2 300 50 255 0 0\n"
        "LIGHT 0 8 50 255 128 0 150\n"
        "LIGHT 2 0 -1 0 0 0 0\n"
        "LIGHT 4 4 25 0 0 255 50\n"
        "SCISSORS 1 2 3 4\n"
        "TEXPOLY tex_metal 3\n"
        "DESCRIBE Shiny_robot\n"
        "END\n");
    const EntityDef& def = entityDefs[d];
    const Entity& t = entityTemplates[d];
    EXPECT_GE(def.sampleIndexes[S_LOOP], 0);
    // NONE takes back the sample that the line before had set for the same event.
    EXPECT_EQ(def.sampleIndexes[S_DIE], -1);
    // S_SONG_WAKE takes the name of a song, which is kept as text in songs and not as a sample
    // index.
    EXPECT_STREQ(def.songs[0], "battle_theme");
    EXPECT_EQ(def.songWakeSet, 1);
    EXPECT_EQ(def.objectCounts[0], 1);
    EXPECT_EQ(def.objectCounts[1], 1);  // list 3 is clamped to 1
    EXPECT_EQ(def.objects[0][0].def, G_EntityIndex("head"));
    EXPECT_EQ(def.objects[0][0].behaviour, OBJECT_BOB);
    EXPECT_EQ(def.objects[0][0].first, 5);
    EXPECT_EQ(def.objects[0][0].third, 7);
    EXPECT_EQ(def.objects[1][0].behaviour, OBJECT_SPIN);
    EXPECT_EQ(t.angleBias, 1);       // taken over from the head
    EXPECT_EQ(t.rollByVelocity, 1);  // the wheel rolls by velocity
    EXPECT_FLOAT_EQ(t.constVelocityX, 1.5f);
    EXPECT_FLOAT_EQ(t.constVelocityY, -2.0f);
    // Offsets are whole numbers cut towards zero: -3.9 becomes -3, not -4, and 2.9 becomes 2.
    // CONST_VELOCITY above goes into floats and keeps its fraction.
    EXPECT_EQ(def.offsets[DO_WEAPON_ORIGIN][0], -3);
    EXPECT_EQ(def.offsets[DO_WEAPON_ORIGIN][1], 2);
    // The name is cut to 31 characters.
    EXPECT_STREQ(def.autoTrigger[0], "first_name_that_is_far_too_long");
    EXPECT_STREQ(def.autoTrigger[1], "second");
    // The slot number is clamped to 0..2, so 9 means slot 2 and -4 means slot 0.
    EXPECT_EQ(def.gunDefs[2], -1);
    EXPECT_EQ(def.gunDefs[0], G_EntityIndex("head"));
    // The weapon number is clamped too: 12 ends up in entry 9.
    EXPECT_EQ(def.weaponResponse[9], 5);
    EXPECT_EQ(def.hasWeaponResponse, 1);
    // There is room for one weak point, and the values of the later line are the ones that remain.
    EXPECT_EQ(def.weakPoint[0], 5);
    EXPECT_EQ(def.weakPoint[2], 7);
    EXPECT_EQ(def.flashlightOffset[1], 2);
    EXPECT_FLOAT_EQ(def.flashlight[0], 3.0f);
    EXPECT_FLOAT_EQ(def.flashlight[2], 1.0f);
    ASSERT_EQ(t.lightCount, 1);  // the size -1 line removed the first light
    // With the first light gone, the blue one from the last LIGHT line moves up to index 0. Its
    // 255 is stored as 1, its intensity of 50 as 0.5 and its size of 25 as 0.25.
    EXPECT_FLOAT_EQ(t.lights[0].b, 1.0f);
    EXPECT_FLOAT_EQ(t.lights[0].intensity, 0.5f);
    EXPECT_FLOAT_EQ(t.lights[0].size, 0.25f);
    EXPECT_EQ(t.lights[0].x, 4);
    EXPECT_EQ(def.scissors[3], 4);
    EXPECT_EQ(def.polygonTexture, GL_GetTexture("tex_metal", false, false, false));
    EXPECT_EQ(def.polygonTextureIndex, 3);
    EXPECT_STREQ(def.description, "Shiny robot");  // underscores show as blanks
    // Clamped slots, NONE words, the light removal and the overlong name are all accepted without
    // a warning.
    EXPECT_EQ(CountAllWarnings(), 0) << ReadLog();
}

TEST_F(EntityDefsTest, GroupLinesAndMemberships) {
    LoadBlock("ENTITY shield\nSTAT AI_HIDE_TIME 300\nSTAT AI_VITAL_PART 1\nEND\n");
    LoadBlock("ENTITY arm\nEND\n");
    int32_t d = LoadBlock(
        "ENTITY boss\n"
        "GROUP shield USER 10 20 30\n"
        "GROUP ghost MEMBER 0 0 0\n"
        "GROUP arm COLLECTIVE -5 0 0\n"
        "COLLECTIVE arm\n"
        "END\n");
    const Entity& t = entityTemplates[d];
    // No ghost is defined, so its line is dropped without leaving a gap and the arm moves up to
    // index 1. Both member lists use the same index.
    EXPECT_EQ(t.groupCount, 2);
    EXPECT_EQ(entityDefs[d].groupMemberDefs[0], G_EntityIndex("shield"));
    EXPECT_EQ(entityDefs[d].groupMemberDefs[1], G_EntityIndex("arm"));
    EXPECT_EQ(t.groupMembers[0].membership, MEMBER_USER);
    EXPECT_EQ(t.groupMembers[0].angle, 30);
    EXPECT_EQ(t.groupMembers[1].membership, MEMBER_COLLECTIVE);
    EXPECT_EQ(t.groupMembers[1].x, -5);
    // The boss has no such STAT lines of its own. Its hide mode and its count of vital parts come
    // from the shield, the one member that has them.
    EXPECT_EQ(entityDefs[d].hideMode, 1);
    EXPECT_EQ(t.vitalParts, 1);
    EXPECT_EQ(entityDefs[d].collectiveDef, G_EntityIndex("arm"));
    EXPECT_EQ(t.parent, 1);
}

TEST_F(EntityDefsTest, BlockEndingAtTheEndOfTheFileIsKept) {
    // Written directly because LoadBlock would add the closing word. The file has neither END nor
    // PLIXO_END, so only the end of the file closes the block.
    WriteTextFile("cut.txt", "ENTITY cut\nSTAT S_HEALTH 12\n");
    ASSERT_TRUE(Script_Load("cut.txt", SCRIPT_PLAIN));
    int32_t d = G_EntityIndex("cut");
    ASSERT_GE(d, 0);
    EXPECT_EQ(entityTemplates[d].health, 12);
}

TEST_F(EntityDefsTest, LongNamesAreCut) {
    std::string longName(100, 'n');
    LoadBlock("ENTITY " + longName + "\nDESCRIBE " + std::string(200, 'd') + "\nEND\n");
    // The definition is taken as the last entry of the table, since its stored name is not the one
    // in the script.
    int32_t d = numEntityDefs - 1;
    // 63 characters are kept of the name and 127 of the description.
    EXPECT_EQ(std::string(entityDefs[d].name), longName.substr(0, 63));
    EXPECT_EQ(strlen(entityDefs[d].description), 127u);
    // The name asked for is not cut before comparing, so the full 100 characters match nothing and
    // only the stored 63 find the definition.
    EXPECT_EQ(G_EntityIndex(longName.c_str()), -1);
    EXPECT_EQ(G_EntityIndex(longName.substr(0, 63).c_str()), d);
}

TEST_F(EntityDefsTest, ResetLeavesOnlyTheUndefinedDefinition) {
    ASSERT_TRUE(LoadGameFixture("entities.txt"));
    // Makes sure there was a fodder list to clear, or the zero checked after the reset would prove
    // nothing.
    ASSERT_GT(numFodderLists, 0);
    G_ResetDefinitions();
    EXPECT_EQ(numEntityDefs, 1);
    EXPECT_EQ(G_EntityIndex("undefined"), 0);
    EXPECT_EQ(G_EntityIndex("hero"), -1);
    EXPECT_EQ(entityTemplates[0].def, 0);
    // Unused entries go back to defaults as well, with the index and name of the undefined
    // definition, so nothing of the hero is left at index 1.
    EXPECT_EQ(entityTemplates[1].def, 0);
    EXPECT_EQ(entityTemplates[1].weaponSlot, -1);
    EXPECT_FLOAT_EQ(entityTemplates[1].opacity, 1.0f);
    EXPECT_STREQ(entityDefs[2].name, "undefined");
    EXPECT_EQ(numFodderLists, 0);
    EXPECT_EQ(fodderLists[0].count, 0);
    EXPECT_EQ(weaponSlots[0].primary, -1);
    EXPECT_EQ(gameDroneDef, -1);
}

TEST_F(EntityDefsTest, TextureModulation) {
    GL_GetTexture("tex_first", false, true, false);  // slot 0 stands in for unknown names
    int32_t slot = GL_GetTexture("tex_water_wave", false, true, false);
    // Index 0 is also what an unknown name gets, so the texture needs another slot to show that it
    // was really found.
    ASSERT_GT(slot, 0);
    WriteTextFile("mod.txt", "TEXMODULATE tex_water_wave 250 1\nPLIXO_END\n");
    ASSERT_TRUE(Script_Load("mod.txt", SCRIPT_PLAIN));
    // The first number is divided by 100, 250 giving 2.5, while the second is stored as it stands.
    EXPECT_FLOAT_EQ(glTextureModulation[slot][0], 2.5f);
    EXPECT_FLOAT_EQ(glTextureModulation[slot][1], 1.0f);
}

}  // namespace
