// The first game's definition blocks: what each keyword stores, what the
// end of a block derives, CLONE, the item places, the refused lines and
// the limits of the sprite and definition tables.
#include <gmock/gmock.h>

#include <cstdio>
#include <string>

#include "effects/effects.h"
#include "game/entity.h"
#include "platform/gl/gl.h"
#include "platform/script/script.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "tests/support/short_block_lines.h"
#include "tests/support/test_support.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// These tests feed short entity scripts to the real loader and compare what it leaves in the
// global tables with worked-out values. ReadScript writes and loads the text, then Def and
// Template find the two records of one name, which share an index in entityDefs and
// entityTemplates. Refused lines are checked through the log. The tables and the log are both
// shared state, so a test that loops over cases resets the engine before each script, and one that
// counts warnings or expects none needs a log with no older lines in it.
class FirstEntityScriptTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Several tests count the WARNING lines of the whole log or expect none, so lines left by
        // an earlier test would make them fail. The result of the removal is ignored because the
        // file may not exist yet.
        std::remove("user/log." SYS_PROGRAM_WORD ".txt");
    }

    // Reads a game script of these lines.
    static void ReadScript(const std::string& text) {
        // The end marker is added here, so callers pass only blocks. A test that needs a file
        // without the marker has to write script.txt itself.
        WriteTextFile("script.txt", text + "PLIXO_END\n");
        // A failed ASSERT leaves only this helper, and the calling test runs on, so a load failure
        // is usually followed by failures of the lookups after it.
        ASSERT_TRUE(Script_Load("script.txt", SCRIPT_PLAIN));
    }

    // A loaded name has an index of at least 1, as the first block of a script does not get entry
    // 0. EXPECT_GE does not stop the test, so a negative index is turned into 0 to keep the
    // returned reference inside the table.
    static const EntityDef& Def(const char* name) {
        int32_t d = G_EntityIndex(name);
        EXPECT_GE(d, 1) << name;
        return entityDefs[d < 0 ? 0 : d];
    }

    // The template is the Entity half of a definition, kept at the same index as its EntityDef.
    // The reference points into the live table, so take it again after a reset or another load.
    static const Entity& Template(const char* name) {
        int32_t d = G_EntityIndex(name);
        EXPECT_GE(d, 1) << name;
        return entityTemplates[d < 0 ? 0 : d];
    }
};

TEST_F(FirstEntityScriptTest, TheEndOfABlockDerivesSizesAndOffsets) {
    struct Case {
        const char* lines;
        float height;
        int32_t deathX, deathY;
        float centreOffset;
    };
    // Without a death effect line, x is the width. For these rows y is the width plus the whole
    // part of the height when the two differ (32 + 48 = 80, 20 + 31 = 51) and just the width for a
    // square body (20). The centre offset is half the sum of both sizes less the width: (48 + 32)
    // / 2 - 32 = 8. Given places lose their fraction toward zero, so -6.2 becomes -6.
    const Case cases[] = {
        {"OFFSET SIZE 32 48\n", 48.0f, 32, 80, 8.0f},
        // A height of 0 takes the width.
        {"OFFSET SIZE 32 0\n", 32.0f, 32, 32, 0.0f},
        {"OFFSET SIZE 20 20\n", 20.0f, 20, 20, 0.0f},
        // The integer halving: (31 + 20) / 2 - 20.
        {"OFFSET SIZE 20 31.9\n", 31.9f, 20, 51, 5.0f},
        // A death effect given keeps its place.
        {"OFFSET SIZE 32 48\nOFFSET FX_DEATHEFFECT 5.7 -6.2\n", 48.0f, 5, -6, 8.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        // Each case defines "body" again. The reset leaves one definition of that name, so the
        // lookups cannot return the record of an earlier case.
        ResetEngineState();
        ReadScript(std::string("ENTITY_START body\n") + c.lines + "ENTITY_END\n");
        const EntityDef& d = Def("body");
        EXPECT_FLOAT_EQ(Template("body").height, c.height);
        EXPECT_EQ(d.stats[STAT_FX_DEATHEFFECT], c.deathX);
        EXPECT_EQ(d.stats[STAT_FX_DEATHEFFECT + 1], c.deathY);
        EXPECT_FLOAT_EQ(d.centreOffset, c.centreOffset);
        // The power-up size takes the width when none is given.
        EXPECT_EQ(d.stats[STAT_FX_POWERUP_SIZE], (int32_t)Template("body").width);
    }
}

TEST_F(FirstEntityScriptTest, TheEndOfABlockDerivesHealthClockAndDrawingFlags) {
    ReadScript(
        "ENTITY_START hero\nTHINK AI_USER 0 NONE 0\nSTAT S_HEALTH 80\nSTAT TAKEDAMAGE_BLEED 1\nENTITY_END\n"
        "ENTITY_START crate\nSTAT TAKEDAMAGE_SURFACE 1\nSPRITE STATIC 1 NONE 0 0 crate\nENTITY_END\n"
        "ENTITY_START ghost\nSTAT TAKEDAMAGE_NONE 1\nSPRITE STATIC 2 NONE 0 0 ghost\n"
        "SPRITE STATIC 2 NONE 0 0 ghost_glow\nSPRITEVAR 0 INACTIVE 0\nENTITY_END\n"
        "ENTITY_START rocket\nTHINK AI_MISSILE 9 NONE 0\nENTITY_END\n"
        "ENTITY_START wall\nSTAT FX_FORCEWALL 1\nENTITY_END\n");
    // A body that can be hurt has at least 1 health.
    EXPECT_EQ(Template("hero").health, 80);
    // The crate has no S_HEALTH line, so its 1 comes from the end of the block. The ghost has none
    // either, but TAKEDAMAGE_NONE lets it stay at 0.
    EXPECT_EQ(Template("crate").health, 1);
    EXPECT_EQ(Template("ghost").health, 0);
    // The player's definition runs on the player clock; the player record
    // is the template.
    EXPECT_EQ(Def("hero").stats[STAT_CLOCK], CLOCK_PLAYER);
    EXPECT_EQ(Def("crate").stats[STAT_CLOCK], CLOCK_WORLD);
    EXPECT_EQ(players[0].health, 80);
    EXPECT_EQ(players[0].defIndex, G_EntityIndex("hero"));
    // Simple drawing: every sprite fullbright, or switched off.
    EXPECT_EQ(Template("crate").simpleSprites, 1);
    // SPRITEVAR 0 switches off only the first of the ghost's two sprites. The second, loaded with
    // 2 where the crate's has 1, is enough to clear the flag.
    EXPECT_EQ(Template("ghost").simpleSprites, 0);
    // The hero has no sprites at all, and a rule about every sprite then holds, so the flag is
    // set.
    EXPECT_EQ(Template("hero").simpleSprites, 1);
    // Missiles and force walls get no environment effects.
    EXPECT_EQ(Template("rocket").noEnvFx, 1);
    EXPECT_EQ(Template("wall").noEnvFx, 1);
    EXPECT_EQ(Template("crate").noEnvFx, 0);
    // A fresh definition's songs.
    EXPECT_STREQ(Def("crate").wakeSong, "untitled");
    EXPECT_STREQ(Def("crate").deathSong, "untitled");
    // Five blocks give 6, because the count includes entry 0, which no block fills.
    EXPECT_EQ(numEntityDefs, 6);
    EXPECT_THAT(ReadLog(), Not(HasSubstr("WARNING")));
}

TEST_F(FirstEntityScriptTest, CloneThrowsAwayTheLinesBeforeItAndKeepsTheName) {
    ReadScript(
        "ENTITY_START grunt\nDESCRIBE Grunt\nSTAT S_HEALTH 30\nSTAT NOLIST 1\nOFFSET SIZE 16 40\n"
        "SPRITE DYNAMIC 1 NONE 0 0 grunt_body\nENTITY_END\n"
        "ENTITY_START captain\nSTAT S_SCORE 500\nSTAT S_HEALTH 5\nCLONE grunt\nSTAT S_HEALTH 90\n"
        "ENTITY_END\n");
    const EntityDef& captain = Def("captain");
    int32_t d = G_EntityIndex("captain");
    EXPECT_STREQ(captain.name, "captain");
    // The 500 points were set before CLONE and are overwritten by the grunt's record, as is the
    // health of 5. Only the 90 after CLONE survives.
    EXPECT_EQ(captain.stats[STAT_S_SCORE], 0);
    // NOLIST is set on the grunt but does not pass to the clone, unlike the sprite and the size
    // checked below.
    EXPECT_EQ(captain.flags[DEF_NOLIST], 0);
    EXPECT_EQ(captain.spriteCount, 1);
    EXPECT_STREQ(captain.spriteNames[0], "grunt_body");
    EXPECT_EQ(Template("captain").health, 90);
    EXPECT_FLOAT_EQ(Template("captain").width, 16.0f);
    // The template copied from the grunt must carry the captain's own index, or it would lead back
    // to the grunt's definition.
    EXPECT_EQ(Template("captain").defIndex, d);
    // The lines after it change the clone only.
    EXPECT_EQ(Template("grunt").health, 30);
    EXPECT_EQ(Def("grunt").flags[DEF_NOLIST], 1);

    // One bad CLONE line leaves two messages: the name lookup reports the unknown entity and CLONE
    // reports its own failure.
    ReadScript("ENTITY_START copy\nCLONE nobody\nENTITY_END\n");
    std::string log = ReadLog();
    EXPECT_THAT(log, HasSubstr("Failed to clone entity [value: nobody]"));
    EXPECT_THAT(log, HasSubstr("Unknown entity [value: nobody]"));
}

TEST_F(FirstEntityScriptTest, ItemsFillThreePlacesAndAFourthReplacesTheThird) {
    // The four items stand before the crate so that its ITEM lines can find them by name.
    ReadScript(
        "ENTITY_START medkit\nENTITY_END\nENTITY_START clip\nENTITY_END\n"
        "ENTITY_START key\nENTITY_END\nENTITY_START life\nENTITY_END\n"
        "ENTITY_START crate\nITEM medkit 1\nITEM clip 12\nITEM key 2\nITEM life 3\nENTITY_END\n");
    const EntityDef& crate = Def("crate");
    EXPECT_EQ(crate.stats[STAT_ITEM], G_EntityIndex("medkit"));
    EXPECT_EQ(crate.stats[STAT_ITEM + 1], G_EntityIndex("clip"));
    // The key took the third place first, then the life item overwrote it. Its number must be
    // replaced along with its index, so the third drop value below is 3 and not the key's 2.
    EXPECT_EQ(crate.stats[STAT_ITEM + 2], G_EntityIndex("life"));
    EXPECT_EQ(crate.stats[STAT_ITEM_DROP_Y], 1);
    EXPECT_EQ(crate.stats[STAT_ITEM_DROP_Y + 1], 12);
    EXPECT_EQ(crate.stats[STAT_ITEM_DROP_Y + 2], 3);
}

TEST_F(FirstEntityScriptTest, AmmunitionIsGivenForSlotsOneToNine) {
    ReadScript("ENTITY_START box\nAMMO 1 5\nAMMO 9 7\nAMMO 0 10\nAMMO 10 11\nAMMO -1 3\nENTITY_END\n");
    const Entity& box = Template("box");
    // Slot 0 is refused like 10 and -1, so the 10 rounds of "AMMO 0 10" must not show up here.
    EXPECT_EQ(box.ammo[0], 0);
    EXPECT_EQ(box.ammo[1], 5);
    EXPECT_EQ(box.ammo[9], 7);
    std::string log = ReadLog();
    for (const char* slot : {"0", "10", "-1"}) {
        EXPECT_THAT(log, HasSubstr(std::string("WARNING [G_LoadEntity]: Invalid ammo index [value: ") + slot + "]"));
    }
}

// Missing numbers of a line keep the numbers of the lines before it.
TEST_F(FirstEntityScriptTest, AShortLineKeepsTheNumbersBeforeIt) {
    // "AMMO 4" has no second number and takes the 7 left by "AMMO 3 7", so slot 4 gets 7.
    // "MOVETYPE FLY" keeps the speed 2.5 in the same way. In the second block "AMMO 3" finds no
    // earlier number and gives 0, which shows that nothing carries over from one block to the
    // next.
    ReadScript("ENTITY_START box\nAMMO 3 7\nAMMO 4\nMOVETYPE WALK 2.5\nMOVETYPE FLY\nENTITY_END\n"
               "ENTITY_START next\nAMMO 3\nENTITY_END\n");
    EXPECT_EQ(Template("box").ammo[4], 7);
    EXPECT_FLOAT_EQ(Template("box").speed, 2.5f);
    EXPECT_EQ(Template("box").moveType, MOVE_FLY);
    // Each block starts from zeros.
    EXPECT_EQ(Template("next").ammo[3], 0);
}

// A line short of its values is warned about and changes nothing: it never
// takes the numbers of the lines before it (here an AMMO and an OFFSET line
// sit between the good line and the short one).
TEST_F(FirstEntityScriptTest, AShortLineOfTheCheckedKeywordsIsDropped) {
    // Each row holds a complete line, the same keyword cut short, the one warning expected, and a
    // check that the values of the complete line are still there after the whole block is read.
    const ShortBlockLine ownLines[] = {
        {"SCISSORS 1 2 3 4\n", "SCISSORS 9\n", "Incomplete entity command [value: SCISSORS]",
         [](const EntityDef& d, const Entity&) {
             for (int32_t k = 0; k < 4; k++) {
                 // A short line that was stored after all would put its 9 in the first place,
                 // where 1 is expected.
                 EXPECT_EQ(d.stats[STAT_SCISSORS + k], k + 1) << k;
             }
         }},
        {"FLASHLIGHT 4 -2 150 300 255 255 0\n", "FLASHLIGHT 1 2 50\n", "Invalid flashlight syntax",
         [](const EntityDef& d, const Entity&) {
             EXPECT_EQ(d.stats[STAT_FLASHLIGHT_OFFSET], 4);
             EXPECT_EQ(d.stats[STAT_FLASHLIGHT_OFFSET + 1], -2);
             // Scales are written in percent, so 150 is stored as 1.5 and 300 as 3.0.
             EXPECT_FLOAT_EQ(d.flashlightScale1, 1.5f);
             EXPECT_FLOAT_EQ(d.flashlightScale2, 3.0f);
             EXPECT_FLOAT_EQ(d.flashlightBlue, 0.0f);
         }},
        {"LIGHT 150 50 255 0 0\n", "LIGHT 80 40\n", "Invalid light syntax",
         [](const EntityDef&, const Entity& t) {
             EXPECT_EQ(t.hasLight, 1);
             EXPECT_FLOAT_EQ(t.lightSize, 1.5f);
             EXPECT_FLOAT_EQ(t.lightAlpha, 0.5f);
             EXPECT_FLOAT_EQ(t.lightRed, 1.0f);
         }},
        {"ITEM medkit 2\n", "ITEM medkit\n", "Incomplete entity command [value: ITEM]",
         [](const EntityDef& d, const Entity&) {
             EXPECT_EQ(d.stats[STAT_ITEM], G_EntityIndex("medkit"));
             EXPECT_EQ(d.stats[STAT_ITEM_DROP_Y], 2);
             // An unused item place holds -1. The second place must stay that way, since a short
             // ITEM line that was accepted would go there and not over the first.
             EXPECT_EQ(d.stats[STAT_ITEM + 1], -1);
         }},
    };
    auto run = [&](const ShortBlockLine& c) {
        SCOPED_TRACE(c.shortLine);
        ResetEngineState();
        // The exact warning count below needs a log that holds this case only.
        std::remove("user/log." SYS_PROGRAM_WORD ".txt");
        // The medkit is defined in every run because the ITEM row refers to it and the reset
        // before has removed it. The AMMO and OFFSET lines leave other numbers behind just before
        // the short line, so a parser that reused them would be caught.
        ReadScript(std::string("ENTITY_START medkit\nENTITY_END\nENTITY_START it\n") + c.good +
                   "AMMO 6 7\nOFFSET SIZE 32 48\n" + c.shortLine + "ENTITY_END\n");
        c.check(Def("it"), Template("it"));
        int warnings = 0;
        for (const std::string& line : ReadLogLines()) {
            warnings += line.find("WARNING") != std::string::npos ? 1 : 0;
        }
        // Exactly one warning means that the complete lines were accepted silently and that the
        // short one was reported once.
        EXPECT_EQ(warnings, 1) << ReadLog();
        EXPECT_THAT(ReadLog(), HasSubstr(c.warning));
    };
    for (const ShortBlockLine& c : ownLines) {
        run(c);
    }
    for (const ShortBlockLine& c : kSharedShortBlockLines) {
        run(c);
    }
}

TEST_F(FirstEntityScriptTest, MoveTypeAndThink) {
    struct Case {
        const char* line;
        int32_t think, attack, moveType;
        float speed, thinkValue;
        int32_t thinkTime;
        const char* warning;
    };
    // The last number of THINK is in seconds and is stored in milliseconds, so 1.5 gives 1500. An
    // unknown movetype still stores its speed, here 3. The kind of thinking can override the
    // MOVETYPE line: AI_CONSTANT turns WALK into no movement but keeps the speed 4, and AI_WANDER
    // without a MOVETYPE line flies at speed 0.
    const Case cases[] = {
        {"MOVETYPE JUMP 3\n", AI_NONE, AI_NONE, MOVE_NONE, 3.0f, 0.0f, 0, "Unknown movetype [value: JUMP]"},
        {"MOVETYPE WALK 4\nTHINK AI_ZOMBIE 2 AI_MELEE 1.5\n", AI_ZOMBIE, AI_MELEE, MOVE_WALK, 4.0f, 2.0f, 1500,
         nullptr},
        // A missile flies at its think value.
        {"MOVETYPE WALK 4\nTHINK AI_MISSILE 12 NONE 0\n", AI_MISSILE, AI_NONE, MOVE_FLY, 12.0f, 12.0f, 0, nullptr},
        {"MOVETYPE WALK 4\nTHINK AI_CONSTANT 0 AI_FIRE 0.25\n", AI_CONSTANT, AI_FIRE, MOVE_NONE, 4.0f, 0.0f, 250,
         nullptr},
        {"THINK AI_WANDER 1 AI_BLOW 2\n", AI_WANDER, AI_BLOW, MOVE_FLY, 0.0f, 1.0f, 2000, nullptr},
        {"THINK AI_DANCE 0 NONE 0\n", AI_NONE, AI_NONE, MOVE_NONE, 0.0f, 0.0f, 0, "Unknown AI reference [value: AI_DANCE]"},
        // An unknown attack leaves the one before.
        {"THINK AI_AIM 0 AI_FIRE 1\nTHINK AI_AIM 0 AI_KICK 1\n", AI_AIM, AI_FIRE, MOVE_NONE, 0.0f, 0.0f, 1000,
         "Unknown attack reference [value: AI_KICK]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ResetEngineState();
        std::remove("user/log." SYS_PROGRAM_WORD ".txt");
        ReadScript(std::string("ENTITY_START it\n") + c.line + "ENTITY_END\n");
        EXPECT_EQ(Def("it").stats[STAT_THINK], c.think);
        EXPECT_EQ(Template("it").attackKind, c.attack);
        EXPECT_EQ(Template("it").moveType, c.moveType);
        EXPECT_FLOAT_EQ(Template("it").speed, c.speed);
        EXPECT_FLOAT_EQ(Def("it").thinkValue, c.thinkValue);
        EXPECT_EQ(Def("it").stats[STAT_THINK_TIME], c.thinkTime);
        std::string log = ReadLog();
        // A row without a warning text demands a log free of warnings, so an extra complaint about
        // a valid line fails the case too.
        if (c.warning) {
            EXPECT_THAT(log, HasSubstr(c.warning));
        } else {
            EXPECT_THAT(log, Not(HasSubstr("WARNING")));
        }
    }
}

// Every STAT name, in the order the script language lists them.
const char* const kStatNames[] = {
    "AI_ACID", "AI_AIM_OWNER", "AI_AMMO_ALL", "AI_AMMO_PICKUP", "AI_AMMO_SPEND", "AI_AMMOLIFE", "AI_BOSS",
    "AI_BURST", "AI_BURST_TIME", "AI_COPY_PLAYER_GUN", "AI_DARKNESS_ACTIVE", "AI_DEATHJUMP", "AI_DEATHJUMP_NULL",
    "AI_ENDING", "AI_EXPO", "AI_FINALE", "AI_FIRE_ON_ACTIVE", "AI_HIDE", "AI_HIDETIME", "AI_IGNORE_ONEUPS",
    "AI_INHERIT_ANGLE", "AI_INHERIT_FACE", "AI_INVULACTIVE", "AI_KEEP_IN_WATER", "AI_KEEPACTIVE",
    "AI_KEEPACTIVE_FODDER", "AI_KEEPANGLE", "AI_KEEPFACE", "AI_LIMIT_ANGLE", "AI_LIST_ALIAS", "AI_LOCK_ON_FIRING",
    "AI_NOBOUNCE", "AI_NUMB", "AI_RANDOMIZE_SPEED", "AI_RANGE", "AI_REPEL", "AI_SIZE", "AI_SLOWMOVE",
    "AI_SPAWNLIMIT", "AI_SPINAIM", "AI_STANDIN", "AI_TEMP_ON_ACTIVE", "AI_TRIGGER_DISABLE", "AI_TRIGGER_ON_DEATH",
    "AI_UNLOCKABLE", "AI_WEAPON_NOFLIP", "KEY", "CHARGE", "DAMAGE", "DAMAGE_ORGANIC", "DAMAGE_OWNER",
    "DAMAGE_NOT_PLAYER", "DAMAGE_SHIELD", "DAMAGE_SHOCK", "DAMAGE_SPLASH", "FRAG", "MODELHACK", "FX_360",
    "FX_ACTIVATION_SPARK", "FX_BAZOOKA", "FX_BREATHE", "FX_BULLET", "FX_CASING", "FX_CLOAK", "FX_DIM",
    "FX_DIM_COLOR", "FX_DISABLE", "FX_DROPDEBRIS", "FX_ELECTRIC", "FX_ELECTRIC_LIT", "FX_EXPAND", "FX_FADE",
    "FX_FLASH_ATTACK", "FX_FLICKER", "FX_FLOAT", "FX_FORCEWALL", "FX_GLOBAL_AUDIO", "FX_GLITTER", "FX_IDLEDISTANCE",
    "FX_KEEP_EFFECTS", "FX_LIGHT_ON_OFF", "FX_LIGHTBEAM", "FX_MULTITORCH", "FX_MUZZLE", "FX_NOENV_FX", "FX_NOFACE",
    "FX_NOSOUND", "FX_OFFSXFACE", "FX_PANSPEED", "FX_PLASMA", "FX_POWERUP_SIZE", "FX_PUSHUP", "FX_RENDERFIRST",
    "FX_SCALE_ITEM", "FX_SCISSOR", "FX_SMOKE", "FX_SMOKE_ANGLE", "FX_SMOKE_FLOOR", "FX_SMOKE_SHOOT",
    "FX_SOUND_ON_FIRST", "FX_SPARKS", "FX_SPIN_ATTACK", "FX_SPIN_CHARGE", "FX_SPIN_MOUNT", "FX_TELEATTACK",
    "FX_TRANSITION", "FX_WADDLE", "FX_WADDLE_AIM", "FX_WADDLE_CONSTANT", "FX_WALK_SHAKE", "FX_WEAPON_AIMING",
    "FX_WEAPON_FRAME", "HIGHROF", "IMPALE", "INVISIBLE", "MISSILE_OFFSETRADIUS", "MISSILE_OFFSETWADDLE",
    "MISSILE_RANDOMIZER", "MULTISHOT", "NOLIST", "OBJECTIVE", "REVIVE", "S_AKIMBO", "S_EXTRALIFE", "S_HEALTH",
    "S_IDDQD", "S_KEY", "S_OVERDOSE", "S_QUAD", "S_SCORE", "S_SPEEDUP", "S_WEAPON", "TAKEDAMAGE_BLEED",
    "TAKEDAMAGE_PLASMA", "TAKEDAMAGE_ELECTRIC", "TAKEDAMAGE_ENV", "TAKEDAMAGE_NONE", "TAKEDAMAGE_SURFACE",
    "TAKEDAMAGE_UNBREAKABLE", "TEMPMISSILE",
};

TEST_F(FirstEntityScriptTest, EveryStatNameIsKnownAndOthersAreReported) {
    // The count guards the table itself: a name lost from it would otherwise go untested without
    // any failure.
    ASSERT_EQ(sizeof(kStatNames) / sizeof(kStatNames[0]), 140u);
    std::string text = "ENTITY_START all\n";
    for (const char* name : kStatNames) {
        text += std::string("STAT ") + name + " 1\n";
    }
    // All the known names go into one block, followed by three unknown ones. The FX_ prefix
    // decides the wording: FX_SHINE is reported as an effect, SHINE and the lower-case fx_360 as
    // variables.
    ReadScript(text + "STAT FX_SHINE 1\nSTAT SHINE 1\nSTAT fx_360 1\nENTITY_END\n");
    std::string log = ReadLog();
    EXPECT_THAT(log, HasSubstr("WARNING [G_ParseStat]: Unknown entity effect [value: FX_SHINE]"));
    EXPECT_THAT(log, HasSubstr("WARNING [G_ParseStat]: Unknown entity variable [value: SHINE]"));
    // Names match with their case.
    EXPECT_THAT(log, HasSubstr("Unknown entity variable [value: fx_360]"));
    EXPECT_EQ(LogLineCount("**WARNING [G_ParseStat]: Unknown entity effect [value: FX_SHINE]"), 1);
    size_t warnings = 0;
    for (const std::string& line : ReadLogLines()) {
        warnings += line.find("WARNING") != std::string::npos ? 1 : 0;
    }
    // Three warnings in all, one for each unknown name, prove that none of the names in the table
    // was refused.
    EXPECT_EQ(warnings, 3u);
}

TEST_F(FirstEntityScriptTest, StatsThatDoMoreThanSetTheirValue) {
    ReadScript(
        "ENTITY_START it\n"
        "STAT KEY 2\nSTAT KEY 3\nSTAT FX_SMOKE_SHOOT -40\nSTAT AI_NUMB 12345678\nSTAT MULTISHOT 40\n"
        "STAT FX_IDLEDISTANCE 300\nSTAT AI_KEEPANGLE -45\nSTAT DAMAGE_SPLASH 20000\nSTAT FX_ELECTRIC_LIT 1\n"
        "STAT TAKEDAMAGE_ELECTRIC 1\nSTAT AI_SLOWMOVE 50\nSTAT FX_TRANSITION -3\nSTAT AI_HIDETIME 700\n"
        "STAT S_AKIMBO 5\nSTAT AI_ACID 1\nSTAT AI_COPY_PLAYER_GUN 1\nSTAT FX_DIM 300\nSTAT S_HEALTH 25\n"
        "ENTITY_END\n");
    const Entity& t = Template("it");
    const EntityDef& d = Def("it");
    // KEY lines add up: 2 + 3 = 5.
    EXPECT_EQ(t.keys, 5);
    // The sign of FX_SMOKE_SHOOT is split off: -40 is stored as the amount 40 with the back flag
    // set.
    EXPECT_EQ(t.smokeShoot, 40);
    EXPECT_EQ(t.smokeShootBack, 1);
    // Values past a limit are cut to it and not refused: 12345678 becomes 9999999 here, and 40
    // shots become 32 below.
    EXPECT_EQ(d.stats[STAT_AI_NUMB], 9999999);
    EXPECT_EQ(d.stats[STAT_MULTISHOT], 32);
    // 300 comes out as 2.0 and not as the 3.0 that a plain division by 100 would give, while 50
    // for AI_SLOWMOVE gives 0.5.
    EXPECT_FLOAT_EQ(d.idleDistance, 2.0f);
    EXPECT_EQ(d.flags[DEF_AI_KEEPANGLE], 1);
    EXPECT_EQ(d.stats[STAT_AI_KEEPANGLE], -45);
    EXPECT_FLOAT_EQ(t.angle, -45.0f);
    EXPECT_FLOAT_EQ(t.startAngle, -45.0f);
    EXPECT_EQ(t.splashAmount, 9999);
    EXPECT_EQ(t.splashDamage, 1);
    // FX_ELECTRIC_LIT also switches on the plain electric effect, for which the block has no line
    // of its own.
    EXPECT_EQ(t.fxElectric, 1);
    EXPECT_EQ(t.fxElectricLit, 1);
    // TAKEDAMAGE_ELECTRIC makes the body take damage as a surface and marks the electric kind in a
    // separate flag.
    EXPECT_EQ(t.takeDamage, TAKEDAMAGE_SURFACE);
    EXPECT_EQ(d.flags[DEF_TAKEDAMAGE_ELECTRIC], 1);
    EXPECT_FLOAT_EQ(d.slowMove, 0.5f);
    EXPECT_EQ(d.stats[STAT_FX_TRANSITION], 0);
    EXPECT_EQ(t.showTime, 700);
    // AI_HIDETIME stores its time on the template and also selects hide mode 2. The ANIM_ROLLHIDE
    // sprite type selects mode 1.
    EXPECT_EQ(d.stats[STAT_HIDE_MODE], 2);
    EXPECT_EQ(t.akimbo, 1);
    // AI_ACID records which definition carries it in a global, so the index is checked outside the
    // definition itself.
    EXPECT_EQ(entityAcidDef, G_EntityIndex("it"));
    EXPECT_EQ(d.flags[DEF_HAS_WEAPON_RESPONSE], 1);
    EXPECT_EQ(d.flags[DEF_FX_DIM], 1);
    EXPECT_EQ(d.stats[STAT_FX_DIM], 300);
    EXPECT_EQ(t.health, 25);
    EXPECT_EQ(d.stats[STAT_S_HEALTH], 25);
}

TEST_F(FirstEntityScriptTest, SpritesAndTheirVariables) {
    ReadScript(
        "ENTITY_START walker\n"
        "SPRITE STATIC 0 ANIM_FACE 2 -3 walker_body\n"
        "SPRITE DYNAMIC 1 ANIM_WEAPON2 10 4 walker_gun\n"
        "SPRITE STATIC 0 ANIM_PANBACK 0 0 walker_pan\n"
        "SPRITE STATIC 0 ANIM_ROLLHIDE 0 0 walker_hatch\n"
        "SPRITE STATIC 0 ANIM_ROLLVEL 0 0 walker_wheel\n"
        "SPRITE STATIC 0 ANIM_SPIN 0 0 walker_fan\n"
        "SPRITE FANCY 0 NONE 0 0 walker_odd\n"
        "SPRITEVAR 0 KEEPFRAME 2\nSPRITEVAR 0 LAYER 30\nSPRITEVAR 1 LAYER -5\nSPRITEVAR 0 ANIMATE_TO 6\n"
        "SPRITEVAR 0 FACE 0\nSPRITEVAR 1 NOFACE 9\nSPRITEVAR 2 FLICKER 0\nSPRITEVAR 2 BIAS 30\n"
        "SPRITEVAR 3 CHARGE 0\nSPRITEVAR 3 INACTIVE 0\nSPRITEVAR 4 WOBBLE 1\n"
        "ENTITY_END\n");
    const EntityDef& d = Def("walker");
    const Entity& t = Template("walker");
    // All seven SPRITE lines take a place, including the one with an unknown animation type and
    // the one with an unknown loading style. SPRITEVAR numbers count these places from 0, so
    // dropping a bad line would shift the variables of every sprite after it.
    ASSERT_EQ(d.spriteCount, 7);
    EXPECT_EQ(d.sprites[0].animType, ANIM_FACE);
    EXPECT_EQ(t.canFlinch, 1);
    EXPECT_FLOAT_EQ(d.spriteOffsets[0][0], 2.0f);
    EXPECT_FLOAT_EQ(d.spriteOffsets[0][1], -3.0f);
    // Registering the same name again is expected to return the index stored when the script was
    // read.
    EXPECT_EQ(d.spriteIndexes[0], GL_RegisterSprite("walker_body"));
    // A dynamic sprite keeps its name until a level needs it.
    EXPECT_EQ(d.sprites[1].dynamic, 1);
    EXPECT_STREQ(d.spriteNames[1], "walker_gun");
    EXPECT_EQ(d.flags[DEF_HAS_DYNAMIC_SPRITES], 1);
    // The digit at the end of ANIM_WEAPON2 is split from the type and kept as the weapon variant.
    EXPECT_EQ(d.sprites[1].animType, ANIM_WEAPON);
    EXPECT_EQ(d.sprites[1].weaponVariant, 2);
    EXPECT_EQ(d.sprites[1].frameMode, 1);
    // ANIM_PANBACK brings its own pan speed of 100, as the block has no FX_PANSPEED line.
    EXPECT_EQ(d.stats[STAT_FX_PANSPEED], 100);
    EXPECT_EQ(d.stats[STAT_HIDE_MODE], 1);
    EXPECT_EQ(t.rollWithVelocity, 1);
    EXPECT_EQ(d.sprites[5].animType, ANIM_NONE);
    // The unknown style FANCY is reported and the sprite is then kept as one that is not dynamic.
    EXPECT_EQ(d.sprites[6].dynamic, 0);
    // KEEPFRAME and LAYER are kept one up, LAYER within 1..24.
    EXPECT_EQ(d.sprites[0].keepFrame, 3);
    EXPECT_EQ(d.sprites[0].layer, 24);
    EXPECT_EQ(d.sprites[1].layer, 1);
    // ANIMATE_TO shares its field with other values and is stored negated, so 6 becomes -6.
    EXPECT_EQ(d.sprites[0].animate, -6);
    EXPECT_EQ(d.sprites[0].face, 1);
    EXPECT_EQ(d.sprites[1].face, -3);
    EXPECT_EQ(d.sprites[2].dim, 2);
    EXPECT_EQ(d.sprites[2].bias, 30);
    EXPECT_EQ(d.sprites[2].hasBias, 1);
    EXPECT_EQ(t.spriteMotion, 1);
    // CHARGE replaces the type that ANIM_ROLLHIDE gave this sprite, yet the hide mode set by that
    // SPRITE line stays at 1, as checked above.
    EXPECT_EQ(d.sprites[3].animType, ANIM_CHARGE);
    EXPECT_EQ(d.sprites[3].activity, 2);
    EXPECT_EQ(d.sprites[4].angleFactor, 100);
    std::string log = ReadLog();
    EXPECT_THAT(log, HasSubstr("Unknown sprite animation type [value: ANIM_SPIN (walker)]"));
    EXPECT_THAT(log, HasSubstr("Unknown sprite loading style [value: FANCY]"));
    EXPECT_THAT(log, HasSubstr("Unknown sprite variable [value: WOBBLE]"));
}

// Twelve sprites fit a definition; more, or a variable of a sprite number
// outside 0..11, would write past its arrays.
TEST_F(FirstEntityScriptTest, SpritesBeyondTwelveAndOtherNumbersAreRefused) {
    std::string text = "ENTITY_START swarm\n";
    for (int i = 0; i < 14; i++) {
        text += "SPRITE DYNAMIC 1 NONE 0 0 bee" + std::to_string(i) + "\n";
    }
    // 12 and -1 lie just outside the valid numbers and 11 is the last one inside. The STAT line
    // after them shows that reading goes on past refused lines.
    ReadScript(text + "SPRITEVAR 12 SCALE 5\nSPRITEVAR -1 SCALE 5\nSPRITEVAR 11 SCALE 5\nSTAT S_SCORE 9\n"
                      "ENTITY_END\n");
    const EntityDef& d = Def("swarm");
    EXPECT_EQ(d.spriteCount, ENTITY_MAX_SPRITES);
    EXPECT_STREQ(d.spriteNames[11], "bee11");
    EXPECT_EQ(d.sprites[11].scale, 5);
    EXPECT_EQ(d.stats[STAT_S_SCORE], 9);
    std::string log = ReadLog();
    // Fourteen sprites for twelve places leave bee12 and bee13 over, and each gets its own
    // warning.
    EXPECT_EQ(LogLineCount("**WARNING [G_ParseSprite]: Too many sprites [value: 12] [event: swarm]"), 2);
    EXPECT_THAT(log, HasSubstr("Invalid sprite index [value: 12]"));
    EXPECT_THAT(log, HasSubstr("Invalid sprite index [value: -1]"));
}

TEST_F(FirstEntityScriptTest, ReferencesToOtherDefinitions) {
    ReadScript(
        "ENTITY_START bullet\nENTITY_END\nENTITY_START meat\nENTITY_END\nENTITY_START body\nENTITY_END\n"
        "ENTITY_START boss\nMISSILE bullet\nGIB meat 40\nCORPSE body 12\nICON meat\nKILLFX bullet\n"
        "GUNENTITY nothing\nCOLLECTIVE body\nTEXPOLY (black)\nWEAPON_RESPONSE 14 3\nENTITY_END\n"
        "ENTITY_START lone\nCORPSE nothing 4\nCOLLECTIVE nothing\nENTITY_END\n");
    const EntityDef& boss = Def("boss");
    EXPECT_EQ(boss.stats[STAT_MISSILE], G_EntityIndex("bullet"));
    EXPECT_EQ(boss.stats[STAT_GIB], G_EntityIndex("meat"));
    // The 40 pieces asked for are cut to 16.
    EXPECT_EQ(boss.stats[STAT_GIB_COUNT], 16);
    EXPECT_EQ(boss.stats[STAT_CORPSE], G_EntityIndex("body"));
    EXPECT_EQ(boss.stats[STAT_CORPSE_DROP_Y], 12);
    EXPECT_EQ(boss.stats[STAT_ICON], G_EntityIndex("meat"));
    EXPECT_EQ(boss.stats[STAT_KILLFX], G_EntityIndex("bullet"));
    // An unknown name leaves -1, the value of a reference that was never set.
    EXPECT_EQ(boss.stats[STAT_GUNENTITY], -1);
    EXPECT_EQ(boss.collectiveDef, G_EntityIndex("body"));
    EXPECT_EQ(Template("boss").parentIndex, 1);
    // Response slot 14 is brought down to 9, the slot where the value 3 is found.
    EXPECT_EQ(boss.weaponResponse[9], 3);
    EXPECT_EQ(boss.flags[DEF_HAS_WEAPON_RESPONSE], 1);
    // Unknown names store nothing.
    const EntityDef& lone = Def("lone");
    EXPECT_EQ(lone.stats[STAT_CORPSE], -1);
    // The 4 of the CORPSE line is dropped together with the unknown name, so no drop height is
    // left without a corpse.
    EXPECT_EQ(lone.stats[STAT_CORPSE_DROP_Y], 0);
    EXPECT_EQ(Template("lone").parentIndex, -1);
}

TEST_F(FirstEntityScriptTest, GroupMembers) {
    std::string text =
        "ENTITY_START shy\nSTAT AI_HIDETIME 500\nENTITY_END\nENTITY_START arm\nENTITY_END\n"
        "ENTITY_START tank\nGROUP arm COLLECTIVE 10 -4\nGROUP nobody MEMBER 1 1\nGROUP shy USER 0 20\n"
        "GROUP arm FRIEND 3 3\n";
    // Fourteen more members overfill the group by one. The arm, shy and FRIEND lines hold three
    // places and the nobody line none, so 3 + 14 = 17 against a limit of 16.
    for (int i = 0; i < 14; i++) {
        text += "GROUP arm MEMBER 0 0\n";
    }
    ReadScript(text + "ENTITY_END\n");
    const Entity& tank = Template("tank");
    const EntityDef& d = Def("tank");
    ASSERT_EQ(tank.groupCount, ENTITY_MAX_GROUP);
    EXPECT_EQ(d.groupDefs[0], G_EntityIndex("arm"));
    EXPECT_EQ(tank.groupMembers[0].x, 10);
    EXPECT_EQ(tank.groupMembers[0].y, -4);
    EXPECT_EQ(tank.groupMembers[0].membership, MEMBER_COLLECTIVE);
    // The unknown member's place goes to the next line.
    EXPECT_EQ(d.groupDefs[1], G_EntityIndex("shy"));
    EXPECT_EQ(tank.groupMembers[1].membership, MEMBER_USER);
    // The tank has no AI_HIDETIME line. Mode 2 reaches it through the GROUP line of shy, whose own
    // block has one.
    EXPECT_EQ(d.stats[STAT_HIDE_MODE], 2);
    // The unknown word FRIEND is reported, but the arm still joins as a plain member. Had it been
    // dropped, the group would have come to exactly 16 and the single overflow warning below would
    // be missing.
    EXPECT_EQ(tank.groupMembers[2].membership, MEMBER_MEMBER);
    std::string log = ReadLog();
    EXPECT_THAT(log, HasSubstr("Unknown group membership [value: FRIEND]"));
    EXPECT_EQ(LogLineCount("**WARNING [G_LoadEntity]: Too many entities in group [value: 16] [event: script.txt]"), 1);
}

TEST_F(FirstEntityScriptTest, LightsFlashlightsOffsetsAndSounds) {
    ReadScript(
        "ENTITY_START lamp\nLIGHT 150 250 255 0 51\nFLASHLIGHT 4 -2 150 300 255 255 0\nOFFSET WEAPON_OFFSET 7.9 -2.5\n"
        "OFFSET CONST_VELOCITY 1.5 -2\nOFFSET WOBBLE 1 1\nSCISSORS 1 2 3 4\nSOUND S_DIE world/gore_1\n"
        "SOUND S_SONG_DIE sad\nSOUND S_BURP x\nDESCRIBE Desk_lamp\nENTITY_END\n"
        "ENTITY_START dark\nLIGHT 0 50 1 1 1\nFLASHLIGHT 0 0 0 10 1 1 1\nENTITY_END\n");
    const Entity& lamp = Template("lamp");
    const EntityDef& d = Def("lamp");
    EXPECT_EQ(lamp.hasLight, 1);
    EXPECT_FLOAT_EQ(lamp.lightSize, 1.5f);
    // 250 percent is cut to an alpha of 1.0, whereas the size 150 above is kept as 1.5.
    EXPECT_FLOAT_EQ(lamp.lightAlpha, 1.0f);
    EXPECT_FLOAT_EQ(lamp.lightRed, 1.0f);
    // Colours are written from 0 to 255 and stored as fractions: 51 / 255 = 0.2.
    EXPECT_FLOAT_EQ(lamp.lightBlue, 0.2f);
    EXPECT_EQ(d.stats[STAT_FLASHLIGHT_OFFSET], 4);
    EXPECT_EQ(d.stats[STAT_FLASHLIGHT_OFFSET + 1], -2);
    EXPECT_FLOAT_EQ(d.flashlightScale1, 1.5f);
    EXPECT_FLOAT_EQ(d.flashlightScale2, 3.0f);
    // Weapon offsets are whole numbers cut toward zero, 7.9 to 7 and -2.5 to -2, while
    // CONST_VELOCITY below keeps its fraction.
    EXPECT_EQ(d.stats[STAT_WEAPON_OFFSET], 7);
    EXPECT_EQ(d.stats[STAT_WEAPON_OFFSET + 1], -2);
    EXPECT_FLOAT_EQ(d.constVelX, 1.5f);
    EXPECT_EQ(d.stats[STAT_SCISSORS + 3], 4);
    EXPECT_EQ(d.samples[S_DIE], Snd_GetSample("world/gore_1", false, false));
    // Without this check the comparison above would also pass if both lookups had failed with the
    // same negative value.
    EXPECT_GE(d.samples[S_DIE], 0);
    EXPECT_EQ(d.samples[S_WAKE], -1);
    EXPECT_EQ(d.deathSongSet, 1);
    EXPECT_STREQ(d.deathSong, "sad");
    EXPECT_EQ(d.wakeSongSet, 0);
    // A size of 0 makes the LIGHT line invalid even though all its values are present. The
    // flashlight is refused as a whole for its first scale of 0, so the second scale stays 0 and
    // not 0.1.
    EXPECT_EQ(Template("dark").hasLight, 0);
    EXPECT_FLOAT_EQ(Def("dark").flashlightScale2, 0.0f);
    std::string log = ReadLog();
    EXPECT_THAT(log, HasSubstr("Unknown offset [value: WOBBLE]"));
    EXPECT_THAT(log, HasSubstr("Unknown sound event [value: S_BURP]"));
    EXPECT_THAT(log, HasSubstr("Invalid light syntax"));
    EXPECT_THAT(log, HasSubstr("Invalid flashlight syntax"));
}

TEST_F(FirstEntityScriptTest, EffectsOfTheThreeEvents) {
    std::string text = "ENTITY_START bomb\nEFFECT GIB EXPLOSION\nEFFECT DYING SMOKE\nEFFECT WEAPON TELEOUT\n"
                       "EFFECT gib SMOKE\nEFFECT GIB NONE\n";
    for (int i = 0; i < 8; i++) {
        text += "EFFECT DYING SPARKS\n";
    }
    ReadScript(text + "EFFECT DYING BOGUS\nENTITY_END\n");
    const EntityDef& d = Def("bomb");
    // EXPLOSION has the number 0, the same as an empty entry, so only the count shows that it was
    // stored. It also shows that the lower-case event and the unknown effect NONE added nothing.
    EXPECT_EQ(d.effectCounts[FX_EVENT_GIB], 1);
    EXPECT_EQ(d.effects[FX_EVENT_GIB][0], 0);
    EXPECT_EQ(d.effects[FX_EVENT_DYING][0], 14);
    // SMOKE takes the first of eight places and seven SPARKS fill the rest. The eighth SPARKS and
    // BOGUS both meet a full list, which makes the two warnings counted below.
    EXPECT_EQ(d.effects[FX_EVENT_DYING][7], 15);
    EXPECT_EQ(d.effectCounts[FX_EVENT_DYING], 8);
    EXPECT_EQ(d.effects[FX_EVENT_WEAPON][0], 18);
    std::string log = ReadLog();
    EXPECT_THAT(log, HasSubstr("Unknown effect event [value: gib]"));
    EXPECT_THAT(log, HasSubstr("Unknown effect [value: NONE]"));
    // A full list is reported before the name is looked at.
    EXPECT_EQ(LogLineCount("**WARNING [FX_ParseEffect]: Effects slot full [value: DYING] [event: script.txt]"), 2);
}

TEST_F(FirstEntityScriptTest, ABlockCutShortEndsAtTheEndOfTheFile) {
    // The file is written directly because ReadScript would add the end marker. Neither the block
    // nor the script is closed here.
    WriteTextFile("script.txt", "ENTITY_START last\nSTAT S_HEALTH 5\nOFFSET SIZE 10 20\n");
    ASSERT_TRUE(Script_Load("script.txt", SCRIPT_PLAIN));
    EXPECT_EQ(numEntityDefs, 2);
    EXPECT_EQ(Template("last").health, 5);
    // The derived value proves that the end-of-block step still ran: (20 + 10) / 2 - 10 = 5.
    EXPECT_FLOAT_EQ(Def("last").centreOffset, 5.0f);
}

TEST_F(FirstEntityScriptTest, AFullDefinitionTableTakesNoMore) {
    // Setting the count by hand leaves one free entry without loading thousands of blocks. The
    // first block fills it and the second finds the table full.
    numEntityDefs = ENTITY_MAX_DEFS - 1;
    ReadScript("ENTITY_START last\nEFFECT GIB SMOKE\nENTITY_END\nENTITY_START extra\nEFFECT GIB SMOKE\nENTITY_END\n");
    EXPECT_EQ(numEntityDefs, ENTITY_MAX_DEFS);
    EXPECT_STREQ(entityDefs[ENTITY_MAX_DEFS - 1].name, "last");
    EXPECT_THAT(ReadLog(), HasSubstr("Too many entities [value: 2048]"));
    // An EFFECT line read with the table full writes no definition.
    FX_ParseEffect("EFFECT GIB SMOKE", "script.txt");
    // The one effect is the line of "last" itself. The EFFECT line in the refused block and the
    // direct call above must not be added to this final entry.
    EXPECT_EQ(entityDefs[ENTITY_MAX_DEFS - 1].effectCounts[FX_EVENT_GIB], 1);
}

}  // namespace
