// The trigger type table, type and odor lookups, and clearing and
// resetting trigger records.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "editor/editor.h"
#include "game/entity.h"
#include "game/fodder.h"
#include "platform/snd/snd.h"
#include "tests/game/game_test_support.h"
#include "tests/support/test_support.h"
#include "tests/world/world_test_support.h"
#include "world/map.h"
#include "world/theme.h"

namespace {

// Writes one editor slot as a cell of the expected table. A door's first slot, a range from -1 to
// 3 with noZero set, reads "-1..3 no 0". Minimum and maximum are printed for a range alone, so a
// change to them on a toggle or a sign would not show in a row.
std::string SlotText(const TriggerSlot& s) {
    std::string text;
    switch (s.kind) {
        case SLOT_TOGGLE:
            text = "toggle";
            break;
        case SLOT_SIGN:
            text = "sign";
            break;
        case SLOT_RANGE:
            text = std::to_string(s.minimum) + ".." + std::to_string(s.maximum);
            break;
        default:
            // Returns at once instead of breaking, so the "no 0" ending is never added here and a
            // noZero set on such a slot stays out of the row.
            return "-";
    }
    return s.noZero ? text + " no 0" : text;
}

// One row per type: name, value, link, extra, number, size, flags, link
// target class and the three editor slots.
std::vector<std::string> DumpTypes() {
    std::vector<std::string> rows;
    for (int32_t i = 0; i < TRIGGER_TYPE_COUNT; i++) {
        const TriggerType& t = triggerTypes[i];
        const Trigger& d = t.defaults;
        std::string flags;
        // The letters are added in the fixed order E, S, T, F, D, R, and the expected rows must
        // spell them in that order: a button has a fixed size, a drawn object and run time, so it
        // reads "FDR".
        flags += t.entityValue ? "E" : "";
        flags += t.shootable ? "S" : "";
        flags += t.textValue ? "T" : "";
        flags += t.fixedSize ? "F" : "";
        flags += t.drawnObject ? "D" : "";
        flags += t.runTime ? "R" : "";
        std::string size = std::to_string(d.width) + "x" + std::to_string(d.height);
        // The dash needs both sides to be zero. A type with one open side keeps its numbers, such
        // as 64x0 for elebase or 0x64 for fence, and negative sides are printed as they are, such
        // as 48x-48 for clock.
        if (d.width == 0 && d.height == 0) {
            size = "-";
        }
        std::ostringstream row;
        // The cells are compared as one string per type, so the spacing around the bars counts
        // too. A type without flags gets a dash to keep its column filled.
        row << i << " | " << t.name << " | " << d.value << " | " << d.link << " | " << d.extra << " | " << d.number
            << " | " << size << " | " << (flags.empty() ? "-" : flags) << " | " << t.targetClass << " | "
            << SlotText(t.slots[0]) << " | " << SlotText(t.slots[1]) << " | " << SlotText(t.slots[2]);
        rows.push_back(row.str());
    }
    return rows;
}

// Every type as level designers know it, with the world fixture's palette
// (hero 1, grunt 3, turret 4, crate 5), its fodder list "street", 3
// voiceovers, 2 themes and one sound loop, D_WATER.
const char* const kExpectedTypes[TRIGGER_TYPE_COUNT] = {
    "0 |  | NULL | 0 | 0 | 0 | - | - | -1 | - | - | -",
    "1 | always | NULL | 0 | 0 | 0 | - | - | 0 | - | - | -",
    "2 | ambient | NULL | 1 | 0 | 0 | - | D | 1 | sign | toggle | -",
    "3 | area | NULL | 0 | 0 | 0 | - | - | 1 | - | - | -",
    "4 | assist | NULL | 1 | 0 | 0 | - | R | -1 | - | - | -",
    "5 | background | turret | 0 | 0 | 4 | - | EFD | 3 | - | 0..20 | -",
    "6 | breakaway | concrete | 0 | 1 | 0 | 16x16 | D | 0 | 0..3 | toggle | -",
    "7 | brick | concrete | 16 | 0 | 0 | 16x16 | D | 0 | - | 0..5 | -",
    "8 | brick2 | turret | 16 | 0 | 0 | 16x16 | ED | 0 | - | 0..2 | -",
    "9 | button | NULL | 0 | 0 | 0 | 64x80 | FDR | 0 | - | - | -",
    "10 | clock | x_clock | 0 | 0 | 0 | 48x-48 | ESFD | 0 | - | - | -",
    "11 | coop1 | NULL | 0 | 0 | 0 | 64x80 | FDR | 0 | sign | - | -",
    "12 | coop2 | NULL | 0 | 0 | 0 | 64x80 | FDR | 0 | sign | - | -",
    "13 | counter | NULL | 0 | 0 | 0 | 16x16 | SFD | 0 | -10..9 | - | -",
    "14 | database | NULL | 0 | 0 | 0 | - | T | 0 | toggle | - | -",
    "15 | dialogue | NULL | 0 | 0 | 0 | - | S | 0 | - | 0..2 | 0..2",
    "16 | delay | 1000 | 0 | 1000 | 0 | - | T | 0 | sign | - | -",
    "17 | disable | NULL | 0 | 0 | 0 | - | - | 0 | sign | - | -",
    "18 | dispenser | crate | 1 | 1 | 0 | 64x160 | ESFDR | 0 | 1..6 | 0..10 | -",
    "19 | door | NULL | 1 | 0 | 0 | 16x128 | FD | 0 | -1..3 no 0 | - | -",
    "20 | doorstate | NULL | 0 | 2 | 0 | 16x128 | FD | -1 | - | 0..3 | -",
    "21 | elebase | NULL | 1 | 0 | 0 | 64x0 | D | -1 | - | - | -",
    "22 | elecycle | NULL | 1 | 0 | -1 | 64x0 | EDR | 0 | sign | - | -",
    "23 | elevator | NULL | 1 | 0 | 0 | 64x0 | DR | 0 | -3..3 no 0 | - | -",
    "24 |  | NULL | 0 | 0 | 0 | - | SD | 0 | - | - | -",
    "25 | envdamage | concrete | 0 | 1 | 0 | 16x16 | D | 0 | 0..5 | toggle | -",
    "26 | exit | NULL | 1 | 0 | 0 | 128x128 | TFDR | 0 | sign | 0..3 | -",
    "27 | fade | NULL | 1 | 0 | 0 | - | D | -1 | 0..4 | - | -",
    "28 | fan | x_fan1 | 1 | 3 | 0 | 32x32 | ED | 0 | sign | -10..10 no 0 | -",
    "29 | fence | NULL | 0 | 1 | 0 | 0x64 | D | -1 | 0..2 | 0..2 | -",
    "30 | field | NULL | 0 | 0 | 0 | - | R | 0 | sign | - | -",
    "31 | focus | 2500 | 0 | 0 | 2500 | - | T | 0 | 0..4 | - | -",
    "32 | fodder | NONE | 0 | 0 | -1 | - | - | 0 | - | - | -1..0",
    "33 | fodderopt | grunt | 0 | 0 | 3 | - | E | 0 | 0..2 | - | -",
    "34 | forbid | NULL | 1 | 1 | 0 | - | R | 2 | 1..3 | sign | -",
    "35 | forcewall | NULL | 1 | 0 | 0 | 32x32 | SD | 0 | sign | - | -",
    "36 | gas | NULL | 1 | 1 | 0 | - | DR | 2 | sign | toggle | -",
    "37 | ghost | NULL | 0 | 0 | 0 | - | R | 0 | sign | - | -",
    "38 | guide | turret | 1 | 0 | 4 | 32x32 | EFD | 0 | sign | toggle | -",
    "39 | guncloset | 2 | 5 | 0 | 2 | 64x128 | FDR | 0 | 2..9 | 0..2 | 1..5",
    "40 | hologram | grunt | 1 | 0 | 3 | 16x16 | EFD | 1 | 1..3 | 0..6 | -",
    "41 | infocomp | NULL | 0 | 0 | 0 | 64x112 | STFDR | 0 | - | - | -",
    "42 | layer | 0 | 0 | 2 | 0 | - | D | 1 | 0..31 | 1..4 no 0 | -",
    "43 | lock | NULL | 0 | 0 | 0 | 64x96 | SFDR | 0 | sign | - | -",
    "44 | manhole | street | 1 | 10 | 0 | - | R | 0 | 0..5 no 0 | 1..40 | -1..0",
    "45 | monitor | NULL | 0 | 0 | 0 | 16x16 | ESFD | 0 | 0..4 | toggle | -",
    "46 | music | NULL | 1 | 0 | 0 | - | T | 0 | 0..2 | - | -",
    "47 | odor | MIST | 1 | 50 | 3 | - | R | 2 | sign no 0 | - | 0..8 no 0",
    "48 | player | NULL | 0 | 0 | 0 | - | R | 0 | sign | toggle | -",
    "49 | platform | NULL | 1 | 0 | 0 | 0x16 | EFD | 0 | sign | toggle | -",
    "50 | portal | NULL | 1 | 1 | 0 | 128x128 | FDR | 0 | sign | 1..3 | -",
    "51 | pulse | 1000 | 0 | 1000 | 0 | - | TR | 0 | sign | - | -",
    "52 | quake | NULL | 5 | 0 | 0 | - | - | 0 | 1..10 | - | -",
    "53 | rain | NULL | 1 | 0 | 0 | - | R | 2 | sign | toggle | -",
    "54 | realtime | NULL | 0 | 0 | 0 | - | - | -1 | - | - | -",
    "55 | relocate | NULL | 0 | 0 | 0 | - | - | 1 | toggle | - | -",
    "56 | restore | NULL | 0 | 0 | 0 | - | - | 0 | - | - | -",
    "57 | rotaway | 3 | 0 | 0 | 0 | - | T | 0 | sign | - | -",
    "58 | screen | turret | 1 | 0 | 4 | 256x-192 | ESFD | 0 | sign | toggle | -",
    "59 | sfx | NULL | 1 | 0 | 0 | - | T | 0 | -1..2 no 0 | - | -",
    "60 | shadow | 16 | 1 | 0 | 16 | 32x32 | TR | 1 | 1..5 | 0..2 | -",
    "61 | sign | NULL | 0 | 0 | 0 | 128x-32 | STFD | 0 | toggle | - | -",
    "62 | sound | D_WATER | 1 | 0 | 0 | - | D | 0 | sign | - | 0..0",
    "63 | spawner | grunt | 0 | 0 | 3 | - | E | 0 | -1..5 | - | -",
    "64 | squad | street | 1 | 10 | 0 | - | R | 0 | 0..5 no 0 | 1..40 | -1..0",
    "65 | stream | NULL | 1 | 0 | 0 | - | T | 0 | - | - | -",
    "66 | teleport | NULL | 0 | 1 | 0 | 64x112 | FDR | 0 | - | toggle | -",
    "67 | tempo | NULL | 0 | 10 | 0 | - | - | 0 | - | 1..40 | -",
    "68 | terminal | NULL | 0 | 0 | 0 | 16x16 | SFDR | 0 | sign | - | -",
    "69 | texblock | concrete | 1 | 1 | 0 | 16x16 | FD | 0 | -10..10 no 0 | sign | -",
    "70 | textag | NULL | 1 | 0 | 0 | - | - | 0 | sign no 0 | 0..33 | -",
    "71 | theme | NULL | 0 | 0 | 0 | - | - | 0 | 0..2 | - | 0..1",
    "72 | ticker | 10 | 10 | 0 | 10 | 16x16 | STFD | 0 | -20..20 no 0 | toggle | -",
    "73 | transform | hero | 0 | 0 | 0 | - | E | 0 | toggle | - | -",
    "74 | trigger | NULL | 0 | 0 | 0 | 64x80 | FDR | 0 | sign | - | -",
    "75 | unlock | NULL | 0 | 0 | 0 | - | FR | 3 | - | - | -",
    "76 | used | NULL | 0 | 0 | 0 | - | - | 0 | - | - | -",
    "77 | water | D_WATER | 0 | 0 | 0 | - | R | 3 | -1..4 | - | -1..0",
    "78 | waterbg | NULL | 0 | 0 | 0 | - | - | 3 | -1..4 | - | -",
    "79 | waterfall | 0 | 0 | 0 | 0 | - | DR | 2 | 0..4 | 0..2 | -",
    "80 | window | NULL | 0 | 0 | 0 | 0x128 | FDR | 1 | 0..3 | 0..2 | -",
};

class TriggerTypesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadTestWorld();
    }
    // Puts one entity at the head of each palette list. The defaults take names and numbers from
    // these lists when the type table is built, so this has to run before G_InitTriggerTypes.
    void SetPalette() {
        // The order is that of the palette lists, not of the entity numbers: crate is entity 5 but
        // stands before turret, entity 4. A list added to EDIT_PALETTE_LISTS needs a name here
        // too, or its entry is a null pointer.
        const char* firsts[EDIT_PALETTE_LISTS] = {"hero", "grunt", "crate", "turret"};
        for (int32_t k = 0; k < EDIT_PALETTE_LISTS; k++) {
            editPaletteLists[k][0] = G_EntityIndex(firsts[k]);
            editPaletteCounts[k] = 1;
        }
    }
};

// Compares the whole table with kExpectedTypes, then checks the default fields that the rows leave
// out.
TEST_F(TriggerTypesTest, TableOfAllTypes) {
    SetPalette();
    numSndVoiceovers = 3;
    // The rows have the fixture's numbers written into them, such as "turret" with number 4. If
    // the fixture changes, these two asserts stop here with the cause instead of a long list of
    // differing rows.
    ASSERT_EQ(G_EntityIndex("turret"), 4);
    ASSERT_EQ(numThemes, 2);
    // Builds the table again, since SetUp ran before the palette and the voiceover count were set.
    G_InitTriggerTypes();
    std::vector<std::string> rows = DumpTypes();
    // The count is written out on purpose. kExpectedTypes is sized by TRIGGER_TYPE_COUNT, so a new
    // type without a row would leave a null pointer at its end, and the loop below would compare a
    // string with it.
    ASSERT_EQ(rows.size(), (size_t)81);
    for (int32_t i = 0; i < TRIGGER_TYPE_COUNT; i++) {
        EXPECT_EQ(rows[i], kExpectedTypes[i]);
    }
    for (int32_t i = 0; i < TRIGGER_TYPE_COUNT; i++) {
        const Trigger& d = triggerTypes[i].defaults;
        EXPECT_EQ(d.type, i);
        // The dispenser is the one type whose defaults start switched on; the others start at
        // state 0.
        EXPECT_EQ(d.state, i == TRIGGER_DISPENSER ? TRIGGER_STATE_ON : 0);
        EXPECT_EQ(d.object, -1);
        EXPECT_EQ(d.linkClass, LNK_NONE);
        EXPECT_EQ(d.clock, 1);
    }
}

TEST_F(TriggerTypesTest, DefaultsFromEmptyTablesStayReadable) {
    // No palette, no fodder lists, no loops: every value is still one word
    // that a level file can hold.
    numFodderLists = 0;
    // The loop names are wiped along with the count, so that no name from the fixture is left for
    // the sound default to pick up.
    memset(sndLoops, 0, sizeof(sndLoops));
    numSndLoops = 0;
    G_InitTriggerTypes();
    // With the palette set this default is "turret" with number 4. SetPalette is not called here,
    // so it falls back to the word "NULL" and number -1.
    EXPECT_STREQ(triggerTypes[TRIGGER_BACKGROUND].defaults.value, "NULL");
    EXPECT_EQ(triggerTypes[TRIGGER_BACKGROUND].defaults.number, -1);
    // The types that name a fodder list fall back to "NONE", not "NULL"; with the fixture's list
    // the value is "street".
    EXPECT_STREQ(triggerTypes[TRIGGER_MANHOLE].defaults.value, "NONE");
    EXPECT_STREQ(triggerTypes[TRIGGER_SOUND].defaults.value, "NULL");
    // The upper end is the number of entries less one: 0 with the fixture's one loop, -1 with
    // none. The fodder list slot below follows the same rule.
    EXPECT_EQ(triggerTypes[TRIGGER_SOUND].slots[2].maximum, -1);
    EXPECT_EQ(triggerTypes[TRIGGER_FODDER].slots[2].maximum, -1);
}

TEST_F(TriggerTypesTest, TypeAndOdorLookups) {
    // The fixture has no loop named D_WATER: the set-up warned once already.
    const int setUpWarnings = CountAllWarnings();
    EXPECT_EQ(G_TriggerIndex("exit"), 26);
    EXPECT_EQ(G_TriggerIndex("window"), 80);
    EXPECT_EQ(G_TriggerIndex(""), 0);
    EXPECT_EQ(CountAllWarnings(), setUpWarnings);
    // Names are matched with their case. A miss returns TRIGGER_TYPE_NONE and warns once with the
    // name that was asked for.
    EXPECT_EQ(G_TriggerIndex("Exit"), TRIGGER_TYPE_NONE);
    EXPECT_EQ(CountWarnings("G_TriggerIndex", "Unknown trigger [value: Exit]"), 1);

    EXPECT_EQ(G_OdorForString("BUBBLE"), 0);
    EXPECT_EQ(G_OdorForString("SPARKLE"), 8);
    // The one warning more is that for "Exit"; the two known odors added none.
    EXPECT_EQ(CountAllWarnings(), setUpWarnings + 1);
    // An unknown odor gives 0, which is also the number of BUBBLE, so the return value alone
    // cannot tell a miss from a hit and the warning has to be checked.
    EXPECT_EQ(G_OdorForString("spark"), 0);
    EXPECT_EQ(CountWarnings("G_OdorForString", "Unknown odor particle effect [value: spark]"), 1);
}

TEST_F(TriggerTypesTest, ClearingLeavesOnlyTheBoxTypeAndSize) {
    Trigger t;
    // Fills every byte with a pattern that is neither zero nor a default. A field that
    // G_ClearTrigger sets loses the pattern, and one that it must leave alone still shows it.
    memset(&t, 0x5A, sizeof(t));
    G_ClearTrigger(&t);
    EXPECT_STREQ(t.value, "NULL");
    EXPECT_EQ(t.link, 0);
    EXPECT_EQ(t.state, 0);
    EXPECT_EQ(t.object, -1);
    EXPECT_EQ(t.linkClass, 0);
    EXPECT_EQ(t.extra, 0);
    EXPECT_EQ(t.number, 0);
    EXPECT_EQ(t.aux, 0);
    EXPECT_EQ(t.flag, 0);
    EXPECT_EQ(t.flag2, 0);
    // The cleared clock is 1, not 0, the same as in the defaults of every type.
    EXPECT_EQ(t.clock, 1);
    // The timers are joined with a bitwise or, which is zero only if all three are.
    EXPECT_EQ(t.timer1 | t.timer2 | t.timer3, 0u);
    EXPECT_EQ(t.numTaggedPolygons, 0);
    // The entity is reset to the default entity, not zeroed; the opacity of 1 below would
    // otherwise be 0.
    EXPECT_EQ(t.entity.def, G_DefaultEntity().def);
    EXPECT_FLOAT_EQ(t.entity.opacity, 1.0f);
    // The fields from here on keep the fill: four bytes of it in the box and the width, two in the
    // type.
    EXPECT_EQ(t.xMin, 0x5A5A5A5A);
    EXPECT_EQ(t.type, 0x5A5A);
    EXPECT_EQ(t.width, 0x5A5A5A5A);
}

// Changing a trigger's type takes the new type's values but keeps the place and size of the old
// trigger.
TEST_F(TriggerTypesTest, CopyDefaultsKeepsTheBox) {
    Trigger t = triggerTypes[TRIGGER_EXIT].defaults;
    t.xMin = 0;
    t.xMax = 300;
    t.yMin = 0;
    t.yMax = 20;
    t.width = 300;
    t.height = 20;
    // A link that no default has, so the door's link of 1 below can only come from the door's own
    // defaults.
    t.link = -7;
    Trigger door;
    G_CopyTriggerDefaults(&door, t, TRIGGER_DOOR);
    EXPECT_EQ(door.type, TRIGGER_DOOR);
    EXPECT_EQ(door.link, 1);
    EXPECT_EQ(door.xMax, 300);
    EXPECT_EQ(door.yMax, 20);
    // A door's own size is 16x128, yet the copied 300x20 wins, even though the type is marked as
    // fixed in size.
    EXPECT_EQ(door.width, 300);
    EXPECT_EQ(door.height, 20);

    // In place, as the editor resets a trigger.
    G_CopyTriggerDefaults(&t, t, TRIGGER_FOCUS);
    // Source and target are the same trigger here, so the box has to outlast the writing of the
    // defaults over it. The number 2500 is that of focus; the box is still the one set at the
    // start.
    EXPECT_EQ(t.type, TRIGGER_FOCUS);
    EXPECT_EQ(t.number, 2500);
    EXPECT_EQ(t.xMax, 300);
    EXPECT_EQ(t.height, 20);

    Trigger unchanged;
    // TRIGGER_TYPE_COUNT is one past the last type. No defaults apply, and the target still gets
    // the source's type, which is focus since the reset in place above.
    G_CopyTriggerDefaults(&unchanged, t, TRIGGER_TYPE_COUNT);
    EXPECT_EQ(unchanged.type, TRIGGER_FOCUS);
}

// Each call has one index just outside its range: the type after the last, the slot after the
// third, and the type before the first.
TEST_F(TriggerTypesTest, DefiningOutsideTheTableDoesNothing) {
    G_DefineTriggerType(TRIGGER_TYPE_COUNT, "extra", "NULL", 0, 0, 0, 0, false, false, false, 0, 0, false, 3, 0);
    G_SetTriggerTypeSlot(0, 3, 1, 2, SLOT_RANGE, false);
    G_SetTriggerTypeSlot(-1, 0, 1, 2, SLOT_RANGE, false);
    // The refused name must not be found afterwards, and the first slot of type 0 must still be
    // fixed, not the range that the calls asked for.
    EXPECT_EQ(G_TriggerIndex("extra"), TRIGGER_TYPE_NONE);
    EXPECT_EQ(triggerTypes[0].slots[0].kind, SLOT_FIXED);
}

}  // namespace
