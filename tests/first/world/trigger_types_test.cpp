// The first game's trigger types: the words levels name them by, the
// trigger each places, and the values taken from the game's data.
#include <gmock/gmock.h>

#include <cstring>

#include "editor/editor.h"
#include "game/entity.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/snd/snd.h"
#include "platform/text/text.h"
#include "tests/support/test_support.h"
#include "world/map.h"
#include "world/theme.h"

using ::testing::HasSubstr;

namespace {

// Checks the table that G_InitTriggerTypes fills: lookup by word, default triggers, and the limits
// and names derived from loaded game data. Each test puts its configuration variables, sprites,
// themes or palette entries in place first and then calls G_InitTriggerTypes, because the table
// reflects the globals as they stand at that call. Two tests change the globals and call it again
// to see the entries follow. The last one applies the table's defaults to a filled-in trigger.
class FirstTriggerTypesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Cfg_RegisterVariables();
    }

    // Appends to the global sprite list, so a test that needs a fresh list sets numGlSprites to 0
    // first.
    static void AddSprite(const char* name, int32_t frames) {
        Str_Copy(glSprites[numGlSprites].name, name, IMAGE_NAME_LENGTH);
        glSprites[numGlSprites].numFrames = frames;
        numGlSprites++;
    }
};

TEST_F(FirstTriggerTypesTest, TypesAreFoundByTheirExactWord) {
    G_InitTriggerTypes();
    struct Case {
        const char* word;
        int32_t type;
    };
    // The empty word gives type 0, although slots 4 and 11 have empty names as well.
    const Case cases[] = {
        {"door", 8},     {"window", 51}, {"", 0},          {"always", 1},      {"breakaway", 2},
        {"terminal", 44}, {"water", 49}, {"waterfall", 50}, {"theme", 46},     {"layer", 25},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(G_TriggerIndex(c.word), c.type) << c.word;
    }
    // Case counts in the lookup: a word that differs only in its capital gives -1 and a logged
    // warning.
    EXPECT_EQ(G_TriggerIndex("Door"), -1);
    EXPECT_THAT(ReadLog(), HasSubstr("**WARNING [G_TriggerIndex]: Unknown trigger [value: Door]"));
    // The unnamed slots are never found by a word of their own.
    EXPECT_STREQ(triggerTypes[4].name, "");
    EXPECT_STREQ(triggerTypes[11].name, "");
}

TEST_F(FirstTriggerTypesTest, DefaultTriggersOfTheTypes) {
    // Has to come before the table is filled: the brick and texblock rows below expect this name
    // as their default value.
    Cfg_Set("user_tex_base", 0, "bricks");
    G_InitTriggerTypes();
    struct Case {
        int32_t type;
        const char* value;
        int32_t link;
        int32_t extra;
        int32_t minimum, maximum, field, stepMode;
    };
    // Value is text and extra a number, and they need not agree: delay has "1000" with 1000, while
    // ticker has "10" with 0.
    const Case cases[] = {
        {TRIGGER_DELAY, "1000", 0, 1000, 0, 0, TRIGGER_FIELD_LINK, TRIGGER_STEP_NEGATE},
        {TRIGGER_LAYER, "0", 0, 0, 0, 12, TRIGGER_FIELD_LINK, TRIGGER_STEP_RANGE},
        {TRIGGER_BRICK, "bricks", 16, 0, -960, 960, TRIGGER_FIELD_LINK, TRIGGER_STEP_RANGE},
        {TRIGGER_DOORSTATE, "NULL", 0, 0, 0, 3, TRIGGER_FIELD_EXTRA, TRIGGER_STEP_RANGE},
        {TRIGGER_FOCUS, "2500", 0, 2500, 0, 0, TRIGGER_FIELD_LINK, TRIGGER_STEP_NEGATE},
        {TRIGGER_QUAKE, "NULL", 5, 0, 1, 10, TRIGGER_FIELD_LINK, TRIGGER_STEP_RANGE},
        {TRIGGER_SIGN, "NULL", 0, 0, 0, 1, TRIGGER_FIELD_LINK, TRIGGER_STEP_TOGGLE},
        {TRIGGER_TEXBLOCK, "bricks", 1, 1, -10, 10, TRIGGER_FIELD_LINK, TRIGGER_STEP_RANGE},
        {TRIGGER_TICKER, "10", 0, 0, -20, 20, TRIGGER_FIELD_LINK, TRIGGER_STEP_RANGE},
        {TRIGGER_ROTAWAY, "3", 0, 0, 0, 0, TRIGGER_FIELD_LINK, TRIGGER_STEP_NEGATE},
    };
    for (const Case& c : cases) {
        const TriggerType& t = triggerTypes[c.type];
        SCOPED_TRACE(t.name);
        EXPECT_STREQ(t.defaults.value, c.value);
        EXPECT_EQ(t.defaults.type, c.type);
        EXPECT_EQ(t.defaults.link, c.link);
        EXPECT_EQ(t.defaults.extra, c.extra);
        // Whatever the type, its default trigger starts with no object, no link class and a state
        // of 0.
        EXPECT_EQ(t.defaults.object, -1);
        EXPECT_EQ(t.defaults.linkClass, LNK_NONE);
        EXPECT_FLOAT_EQ(t.defaults.state, 0.0f);
        EXPECT_EQ(t.minimum, c.minimum);
        EXPECT_EQ(t.maximum, c.maximum);
        EXPECT_EQ(t.field, c.field);
        EXPECT_EQ(t.stepMode, c.stepMode);
    }
}

TEST_F(FirstTriggerTypesTest, ValuesTakenFromTheGamesData) {
    // With 12 themes the theme control runs over 0..11 on the number value.
    numThemes = 12;
    // Palette categories 1 and 3 give the creature and the guide.
    numEntityDefs = 4;
    // The slot in entityDefs matters as well as the name: the palette lists below hold 2 and 3,
    // and the defaults must carry both the name and that number.
    Str_Copy(entityDefs[2].name, "fish", ENTITY_NAME_LENGTH);
    Str_Copy(entityDefs[3].name, "arrow", ENTITY_NAME_LENGTH);
    editPaletteLists[1][0] = 2;
    editPaletteCounts[1] = 1;
    editPaletteLists[3][0] = 3;
    editPaletteCounts[3] = 1;
    numSndLoops = 3;
    G_InitTriggerTypes();

    EXPECT_EQ(triggerTypes[TRIGGER_THEME].minimum, 0);
    EXPECT_EQ(triggerTypes[TRIGGER_THEME].maximum, 11);
    EXPECT_EQ(triggerTypes[TRIGGER_THEME].field, TRIGGER_FIELD_NUMBER);
    // The highest loop index, one less than the three loops set above.
    EXPECT_EQ(triggerTypes[TRIGGER_SOUND].maximum, 2);
    for (int32_t type : {TRIGGER_FISHTANK, TRIGGER_HOLOGRAM, TRIGGER_SPAWNER}) {
        EXPECT_STREQ(triggerTypes[type].defaults.value, "fish");
        EXPECT_EQ(triggerTypes[type].defaults.number, 2);
    }
    EXPECT_STREQ(triggerTypes[TRIGGER_GUIDE].defaults.value, "arrow");
    EXPECT_EQ(triggerTypes[TRIGGER_GUIDE].defaults.number, 3);
    EXPECT_EQ(triggerTypes[TRIGGER_GUIDE].defaults.link, 1);

    // Without them the types name nothing.
    memset(editPaletteCounts, 0, sizeof(editPaletteCounts));
    // The palette lists still hold 2 and 3 here; only their counts are 0, so the count must decide
    // whether an entry is used.
    numSndLoops = 0;
    // Filling the table again must replace the earlier "fish" and 2 with "NULL" and -1, not leave
    // them standing.
    G_InitTriggerTypes();
    EXPECT_STREQ(triggerTypes[TRIGGER_FISHTANK].defaults.value, "NULL");
    EXPECT_EQ(triggerTypes[TRIGGER_FISHTANK].defaults.number, -1);
    EXPECT_STREQ(triggerTypes[TRIGGER_SOUND].defaults.value, "NULL");
}

// The maximum is the frame count halved, then held within 1 to 6. 8 frames give 4 and 12 give 6;
// 20 would give 10 but stops at 6, and 1 would give 0 but is raised to 1. With no fan sprite the
// maximum is 1 too.
TEST_F(FirstTriggerTypesTest, FanMaximumIsHalfItsFramesWithinOneToSix) {
    struct Case {
        int32_t frames;  // -1: no fan sprite at all
        int32_t maximum;
    };
    const Case cases[] = {{-1, 1}, {0, 1}, {1, 1}, {8, 4}, {12, 6}, {20, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        // Drops the sprites of the previous case, whose fan would otherwise still be in the list.
        numGlSprites = 0;
        // A decoy ahead of the fan: taking its 10 frames would give a maximum of 5, which no case
        // expects.
        AddSprite("world/door", 10);
        if (c.frames >= 0) {
            AddSprite("world/fan", c.frames);
        }
        G_InitTriggerTypes();
        EXPECT_EQ(triggerTypes[TRIGGER_FAN].minimum, 1);
        EXPECT_EQ(triggerTypes[TRIGGER_FAN].maximum, c.maximum);
    }
}

TEST_F(FirstTriggerTypesTest, ClearingAndChangingTheTypeKeepTheBoxAndSize) {
    G_InitTriggerTypes();
    // The fields are given values unlike the cleared ones, so a field that is reset can be told
    // from one that is kept.
    Trigger t = {};
    t.xMin = 10;
    t.yMax = 90;
    t.xMax = 50;
    t.yMin = 20;
    t.type = TRIGGER_DOOR;
    t.link = 4;
    t.state = 5.0f;
    t.object = 3;
    t.centerX = 30.0f;
    t.linkClass = LNK_TRIGGER;
    t.extra = 9;
    t.number = 2;
    t.width = 40;
    t.height = 70;
    t.flag = t.flag2 = 1;
    t.timer1 = 1234;

    Trigger cleared = G_ClearTrigger(t);
    EXPECT_STREQ(cleared.value, "NULL");
    EXPECT_EQ(cleared.link, 0);
    EXPECT_FLOAT_EQ(cleared.state, 0.0f);
    EXPECT_EQ(cleared.object, -1);
    EXPECT_EQ(cleared.linkClass, LNK_NONE);
    EXPECT_EQ(cleared.extra, 0);
    EXPECT_EQ(cleared.number, 0);
    EXPECT_EQ(cleared.flag + cleared.flag2, 0);
    // Clearing resets what the trigger does but keeps its type, box, centre, size and timer1.
    EXPECT_EQ(cleared.type, TRIGGER_DOOR);
    EXPECT_EQ(cleared.xMax, 50);
    EXPECT_FLOAT_EQ(cleared.centerX, 30.0f);
    EXPECT_EQ(cleared.width, 40);
    EXPECT_EQ(cleared.timer1, 1234u);

    // Starts from the filled-in door, not the cleared copy: its extra of 9 must give way to the
    // delay's 1000 while the box and size carry over.
    Trigger delay = G_CopyTriggerDefaults(t, TRIGGER_DELAY);
    EXPECT_EQ(delay.type, TRIGGER_DELAY);
    EXPECT_STREQ(delay.value, "1000");
    EXPECT_EQ(delay.extra, 1000);
    EXPECT_EQ(delay.xMin, 10);
    EXPECT_EQ(delay.yMax, 90);
    EXPECT_EQ(delay.xMax, 50);
    EXPECT_EQ(delay.yMin, 20);
    EXPECT_EQ(delay.width, 40);
    EXPECT_EQ(delay.height, 70);
    // A type outside the table changes nothing.
    EXPECT_EQ(G_CopyTriggerDefaults(t, 52).type, TRIGGER_DOOR);
}

}  // namespace
