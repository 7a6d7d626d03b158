// The entity palette and its option groups, and adding, deleting, turning
// and retyping entities and start points.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "editor/editor.h"
#include "platform/cfg/cfg.h"
#include "platform/input/input.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "tests/editor/edit_test_support.h"
#include "tests/game/game_test_support.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

using EditEntitiesTest = EditorTest;

// Counts overlapping matches too, since each search resumes one character after the last hit: "aa"
// is found twice in "aaa".
int32_t CountOf(const std::string& text, const std::string& part) {
    int32_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        count++;
    }
    return count;
}

// Reads the lists that Edit_BuildEntityPalette filled, in their stored order, so a definition
// added after the last build is not seen here.
std::vector<std::string> PaletteNames(int32_t category) {
    std::vector<std::string> names;
    for (int32_t k = 0; k < editPaletteCounts[category]; k++) {
        names.push_back(entityDefs[editPaletteLists[category][k]].name);
    }
    return names;
}

// Writes the two palette settings after the definition is made, so Edit_BuildEntityPalette must
// run after the last Define. Category 0 leaves the think kind to decide the list, and group 0 puts
// the definition in no option group.
int32_t Define(const char* name, int32_t thinkKind, int32_t category = 0, int32_t group = 0) {
    int32_t d = AddTestDefinition(name, thinkKind, G_DefaultEntity());
    entityDefs[d].values[DV_AI_LIST_ALIAS] = category;
    entityDefs[d].values[DV_AI_FODDER_OPTION] = group;
    return d;
}

// Starts at editBaseButtons to pass over the persistent buttons, and keeps only entries, so the
// paging buttons of the same panel are not counted. The result is the page now shown, in button
// order.
std::vector<std::string> PaletteEntries() {
    std::vector<std::string> labels;
    for (int32_t i = editBaseButtons; i < numEditButtons; i++) {
        if (editButtons[i].kind == EDIT_KIND_PALETTE) {
            labels.push_back(editButtons[i].label);
        }
    }
    return labels;
}

// The four lists are players (0), enemies (1), items (2) and scenery (3). A category setting can
// move a definition between the last three. The order is by byte value, so "Beta" comes before
// "alpha": 'B' is 0x42 and 'a' is 0x61.
TEST_F(EditEntitiesTest, PaletteListsEachCategorySortedByBytes) {
    G_ResetDefinitions();
    Define("zombie", AI_ZOMBIE);
    Define("alpha", AI_AIM);
    Define("Beta", AI_FOLLOW);
    Define("box", AI_NONE);
    Define("coin", AI_ITEM);
    Define("sign", AI_ITEM, 3);        // moved into the scenery
    Define("rocket", AI_MISSILE);      // never offered
    Define("grenade", AI_MISSILE, 2);  // offered as an item
    Define("hero", AI_USER, 3);        // players stay players
    Define("thrown", AI_ZOMBIE, 5);    // no category of the palette
    int32_t hidden = Define("ghost", AI_ZOMBIE);
    entityDefs[hidden].noList = 1;
    Edit_BuildEntityPalette();
    EXPECT_THAT(PaletteNames(0), ElementsAre("hero"));
    // "thrown" asked for category 5, which has no list, so its think kind places it here with the
    // other enemies. "ghost" has the same think kind but is left out by noList.
    EXPECT_THAT(PaletteNames(1), ElementsAre("Beta", "alpha", "thrown", "zombie"));
    EXPECT_THAT(PaletteNames(2), ElementsAre("coin", "grenade"));
    EXPECT_THAT(PaletteNames(3), ElementsAre("box", "sign"));
}

// Command 404 opens the first page, 406 goes to the next and 405 goes back. Each of the two paging
// buttons exists only when there is a page in its direction.
TEST_F(EditEntitiesTest, FortyEntriesPageAsThirtySixAndFourAndBackReturnsToTheFirstPage) {
    G_ResetDefinitions();
    for (int32_t k = 0; k < 40; k++) {
        // Numbers from 100 to 139 all have three digits, so byte order is also number order and
        // the page contents can be predicted.
        Define(("enemy_" + std::to_string(100 + k)).c_str(), AI_ZOMBIE);
    }
    Edit_BuildEntityPalette();
    EnterEditor();
    Edit_EntityPalettePanel(1, 404);
    std::vector<std::string> first = PaletteEntries();
    ASSERT_EQ(first.size(), 36u);
    EXPECT_EQ(first[0], "enemy_100");
    EXPECT_EQ(ButtonOf(405, EDIT_KIND_PLAIN), -1);
    EXPECT_NE(ButtonOf(406, EDIT_KIND_PLAIN), -1);
    // Nine rows, then the next column 125 units to the right.
    int32_t tenth = -1;
    for (int32_t i = editBaseButtons; i < numEditButtons; i++) {
        if (std::string(editButtons[i].label) == "enemy_109") {
            tenth = i;
        }
    }
    // enemy_109 is entry 9 counted from 0. With nine rows a column, 9 / 9 = 1 and 9 % 9 = 0 put it
    // at the top of the second column, and 305 - 125 = 180 is the x of the first.
    EXPECT_EQ(editButtons[tenth].x, 305);
    EXPECT_EQ(editButtons[tenth].y, 170);

    Edit_EntityPalettePanel(1, 406);
    EXPECT_THAT(PaletteEntries(), ElementsAre("enemy_136", "enemy_137", "enemy_138", "enemy_139"));
    EXPECT_NE(ButtonOf(405, EDIT_KIND_PLAIN), -1);

    Edit_EntityPalettePanel(1, 405);
    EXPECT_EQ(PaletteEntries(), first);
}

TEST_F(EditEntitiesTest, ChoosingAPaletteEntryRetypesTheSelectedEntity) {
    EnterEditor();
    int32_t crate = G_EntityIndex("crate");
    ASSERT_GE(crate, 0);
    Edit_EntityPanel(entities[1], 1);
    Edit_EntityPalettePanel(Edit_EntityCategory(entities[1]), 404);
    // Any button serves as the base, since kind and param are overwritten. The choice can then be
    // sent without finding which page shows the crate.
    GuiItem entry = editButtons[numEditButtons - 1];
    entry.kind = EDIT_KIND_PALETTE;
    entry.param = crate;
    Edit_ButtonCommand(entry);
    EXPECT_EQ(entities[1].def, crate);
    // Retyping brings in another template, yet the entity must stay where it stood in the level.
    EXPECT_FLOAT_EQ(entities[1].x, 500.0f);
    EXPECT_EQ(editSelEntity, 1);
}

// An option group's list starts with -1, which stands for NONE, and its members follow sorted.
// Group 2 is therefore NONE, bee, wasp (count 3) and group 1 is NONE, ant (count 2). Groups count
// from 1 in a definition but from 0 in editGroupLists.
TEST_F(EditEntitiesTest, FodderOptionThreeStepsThroughOptionGroupTwo) {
    G_ResetDefinitions();
    Define("wasp", AI_FOLLOW, 0, 2);
    Define("bee", AI_FOLLOW, 0, 2);
    Define("ant", AI_ZOMBIE, 0, 1);
    int32_t far = Define("moth", AI_FOLLOW);
    // Only groups 1 and 2 exist.
    entityDefs[far].values[DV_AI_FODDER_OPTION] = 3;
    Edit_BuildEntityPalette();
    ASSERT_EQ(editGroupCounts[1], 3);
    EXPECT_EQ(editGroupLists[1][0], -1);
    EXPECT_EQ(editGroupCounts[0], 2);

    Cfg_Set("map_fodderopt3", 0, "NONE");
    // The arguments are the option number, the group's index in editGroupLists and the direction.
    // Option 3 uses index 1, which is group 2.
    Edit_StepFodderOption(3, 1, 1);
    EXPECT_STREQ(Cfg_GetString("map_fodderopt3"), "bee");
    Edit_StepFodderOption(3, 1, 1);
    // The second step already reaches wasp, the last member. This third one must stay there, as
    // stepping stops at both ends and does not wrap.
    Edit_StepFodderOption(3, 1, 1);
    EXPECT_STREQ(Cfg_GetString("map_fodderopt3"), "wasp");
    Edit_StepFodderOption(3, 1, -1);
    Edit_StepFodderOption(3, 1, -1);
    EXPECT_STREQ(Cfg_GetString("map_fodderopt3"), "NONE");
    Edit_StepFodderOption(3, 1, -1);
    EXPECT_STREQ(Cfg_GetString("map_fodderopt3"), "NONE");
    // A name no group member has counts as NONE.
    Cfg_Set("map_fodderopt1", 0, "moth");
    // Taken as NONE, the setting is at slot 0, so one step forward gives the first member of group
    // 1.
    Edit_StepFodderOption(1, 0, 1);
    EXPECT_STREQ(Cfg_GetString("map_fodderopt1"), "ant");
}

// Slot 0 is taken by NONE, so fly_1000 is in slot 1 and slot k holds fly_(999 + k). The last slot,
// 255, holds fly_1254, and the remaining 45 of the 300 definitions are dropped. Group 2 has no
// members, so its count of 1 is NONE alone.
TEST_F(EditEntitiesTest, AFullOptionGroupTakesNoMoreMembers) {
    G_ResetDefinitions();
    for (int32_t k = 0; k < 300; k++) {
        Define(("fly_" + std::to_string(1000 + k)).c_str(), AI_FOLLOW, 0, 1);
    }
    Edit_BuildEntityPalette();
    EXPECT_EQ(editGroupCounts[0], EDIT_GROUP_SIZE);
    EXPECT_EQ(editGroupCounts[1], 1);
    EXPECT_STREQ(entityDefs[editGroupLists[0][EDIT_GROUP_SIZE - 1]].name, "fly_1254");
}

TEST_F(EditEntitiesTest, DeletingAGroupDeletesEachMemberByItsShiftedIndex) {
    EnterEditor();
    int32_t grunt = entities[0].def;
    numEntities = 0;
    for (int32_t i = 0; i < 9; i++) {
        entities[numEntities] = entityTemplates[grunt];
        // Each x is 100 times the index, so the positions left at the end tell which entities were
        // deleted.
        entities[numEntities].x = 100.0f * (float)i;
        numEntities++;
    }
    numEditGroup = 3;
    // The indices are out of order on purpose. Deleting 3, 7 and 5 as they stand would shift the
    // table under the later ones: after 3 is gone, index 7 is the entity at 800 instead of 700.
    editGroup[0] = 3;
    editGroup[1] = 7;
    editGroup[2] = 5;
    Edit_EntityPanel(entities[3], 3);
    Edit_DeleteEntity();
    EXPECT_STREQ(editStatus, "Deleting group of 3 entities...");
    ASSERT_EQ(numEntities, 6);
    const float left[] = {0, 100, 200, 400, 600, 800};
    for (int32_t i = 0; i < 6; i++) {
        EXPECT_FLOAT_EQ(entities[i].x, left[i]) << i;
    }
    // The old indices mean other entities after the deletion, so neither the group nor the
    // selection may outlive it.
    EXPECT_EQ(numEditGroup, 0);
    EXPECT_EQ(editSelEntity, -1);
    EXPECT_EQ(editEntitySelected, 0);

    // A start point cannot be deleted.
    Edit_EntityPanel(players[0], ENTITY_PLAYER1);
    Edit_DeleteEntity();
    EXPECT_EQ(numEntities, 6);
}

// An entity that a trigger and a multitap name, deleted with the Delete key
// and the level saved and read again: the references to the entities after
// it still name the same entities, and those to it name nothing.
TEST_F(EditEntitiesTest, DeletingALinkedEntitySavesAndLoadsTheOtherLinksIntact) {
    EnterEditor();
    // Area 0 names the crate (entity 3); the exit names grunt 1; one
    // multitap names grunt 1 and the crate.
    mapTriggers[0].link = 4;
    mapTriggers[0].linkClass = LNK_ENTITY;
    mapTriggers[1].link = 2;
    mapTriggers[1].linkClass = LNK_ENTITY;
    numMapMultitaps = 1;
    Multitap& tap = mapMultitaps[0];
    tap.count = 2;
    tap.targets[0] = 1;
    tap.kinds[0] = LNK_ENTITY;
    tap.targets[1] = 3;
    tap.kinds[1] = LNK_ENTITY;
    mapTriggers[0].type = TRIGGER_TRIGGER;
    Edit_KeepEdits();

    PointAtMap(500, 12);
    Click();
    ASSERT_EQ(editSelEntity, 1);
    // Deleting entity 1 moves the crate from index 3 to 2. The links are checked only after a save
    // and a load, so they must be right in the file as well as in the tables.
    Frame({0x2E});
    ASSERT_EQ(numEntities, 3);
    Frame({KEY_CONTROL, 'S'});
    ASSERT_STREQ(editStatus, "Map saved to \"edit\"");
    Frame({KEY_CONTROL, 'L'});
    ASSERT_STREQ(editStatus, "Loaded map \"edit\"");

    ASSERT_EQ(numEntities, 3);
    EXPECT_FLOAT_EQ(entities[2].x, 700.0f);
    EXPECT_EQ(mapTriggers[0].linkClass, LNK_ENTITY);
    EXPECT_EQ(G_TriggerLinkTarget(mapTriggers[0].link), 2) << "still the crate";
    EXPECT_LT(G_TriggerLinkTarget(mapTriggers[1].link), 0) << "the deleted grunt is no target";
    ASSERT_EQ(numMapMultitaps, 1);
    // The grunt's entry is taken out of the multitap and the crate's moves up to slot 0, with its
    // target lowered from 3 to 2.
    EXPECT_EQ(mapMultitaps[0].count, 1);
    EXPECT_EQ(mapMultitaps[0].targets[0], 2);
    EXPECT_EQ(mapMultitaps[0].kinds[0], LNK_ENTITY);
    EXPECT_THAT(ReadLog(), Not(HasSubstr("WARNING")));
}

TEST_F(EditEntitiesTest, ATurretTurnsByFortyFiveDegreesAndWrapsPastStraightUp) {
    EnterEditor();
    Entity gun = G_DefaultEntity();
    // An aiming entity that cannot move is what the editor treats as a turret; one that moves is
    // turned by its facing.
    gun.moveType = MOVE_NONE;
    int32_t d = AddTestDefinition("turret", AI_AIM, gun);
    entities[0] = entityTemplates[d];
    entities[0].angle = 90.0f;
    Edit_EntityPanel(entities[0], 0);
    // Its panel has the aim arrows, not the facing button.
    EXPECT_NE(ButtonOf(410, EDIT_KIND_STEP_UP), -1);
    Edit_FlipEntities(false);
    // 90 + 45 = 135, which is stored as 135 - 360 = -225. The previous angle is set along with it.
    EXPECT_FLOAT_EQ(entities[0].angle, -225.0f);
    EXPECT_FLOAT_EQ(entities[0].prevAngle, -225.0f);
    EXPECT_EQ(entities[0].facing, 0);
    Edit_FlipEntities(true);
    // The other way: -225 - 45 = -270, which wraps to 90, where the turret began.
    EXPECT_FLOAT_EQ(entities[0].angle, -270.0f + 360.0f);
    Hold(KEY_SHIFT, true);
    Edit_FlipEntities(true);
    Hold(KEY_SHIFT, false);
    // With Shift held the step is one degree: 90 - 1 = 89.
    EXPECT_FLOAT_EQ(entities[0].angle, 89.0f);
}

// The definition's playerSlot, counted from 0, decides which start point changes, not the one
// selected. Player 1 is selected here, yet player 2 takes the type, keeps its own position and
// becomes the selection.
TEST_F(EditEntitiesTest, APlayerDefinitionChangesTheStartPointOfItsOwnSlot) {
    EnterEditor();
    int32_t start1 = players[0].def;
    Entity tmpl = G_DefaultEntity();
    int32_t second = AddTestDefinition("heroine", AI_USER, tmpl);
    entityDefs[second].playerSlot = 1;
    players[1].x = 64.0f;
    players[1].y = 32.0f;
    Edit_EntityPanel(players[0], ENTITY_PLAYER1);
    Edit_SetEntityType(second, false);
    EXPECT_EQ(players[1].def, second);
    EXPECT_FLOAT_EQ(players[1].x, 64.0f);
    EXPECT_EQ(players[0].def, start1);
    EXPECT_EQ(editSelEntity, ENTITY_PLAYER2);

    // A slot byte beyond the two players is taken as player 2.
    int32_t odd = AddTestDefinition("stranger", AI_USER, tmpl);
    entityDefs[odd].playerSlot = 7;
    Edit_SetEntityType(odd, false);
    EXPECT_EQ(players[1].def, odd);
    EXPECT_EQ(players[0].def, start1);
}

TEST_F(EditEntitiesTest, AddingPlacesTheCategoryDefaultAtThePointerUntil256Entities) {
    EnterEditor();
    int32_t coin = AddTestDefinition("coin", AI_ITEM, G_DefaultEntity());
    editEntityDefaults[2] = entityTemplates[coin];
    // Set to 1 so that the check below shows the facing being reset on placing, not copied from
    // the default.
    editEntityDefaults[2].facing = 1;
    PointAtMap(320, 96);
    int32_t before = numEntities;
    Edit_AddEntity(2);
    ASSERT_EQ(numEntities, before + 1);
    const Entity& added = entities[before];
    EXPECT_EQ(added.def, coin);
    EXPECT_EQ(added.facing, 0);
    // Compared with the editor's own pointer state, since that is where Edit_AddEntity places, and
    // not with the point passed to PointAtMap.
    EXPECT_FLOAT_EQ(added.x, (float)editMouseMap[0]);
    EXPECT_FLOAT_EQ(added.y, (float)editMouseMap[1]);
    EXPECT_STREQ(editStatus, "Added entity coin");
    EXPECT_EQ(editSelEntity, before);

    // Only the count is raised, which is enough to make the table look full. The status is emptied
    // first so that a refused add can be seen to leave no message.
    numEntities = EDIT_MAX_ENTITIES;
    Str_Copy(editStatus, "", sizeof(editStatus));
    Edit_AddEntity(1);
    EXPECT_EQ(numEntities, EDIT_MAX_ENTITIES);
    EXPECT_STREQ(editStatus, "");
}

// A category whose type was never chosen places no entity of no type
// (which the next save would drop): the key opens the category's palette,
// and the type chosen there is placed where the key was pressed and is
// what the key places from then on. Cancelled, the palette places nothing.
TEST_F(EditEntitiesTest, AnAddKeyWithoutATypeOpensThePaletteFirst) {
    EnterEditor();
    AddTestDefinition("coin", AI_ITEM, G_DefaultEntity());
    // Enough enemies for a second page.
    for (int32_t k = 0; k < 40; k++) {
        // The names z10 to z49 sort after "grunt", so grunt is on the first page and z49 on the
        // second.
        Define(("z" + std::to_string(10 + k)).c_str(), AI_ZOMBIE);
    }
    Edit_BuildEntityPalette();
    for (int32_t c = 1; c <= 3; c++) {
        // A default entity has no definition chosen, which is how a category without a type looks
        // to Edit_AddEntity.
        editEntityDefaults[c] = G_DefaultEntity();
    }
    // Looks the button up on the panel shown at that moment, so each press depends on the one
    // before. A failed ASSERT_GE leaves only the lambda, and the test goes on.
    auto press = [](int32_t command) {
        int32_t b = ButtonOf(command, EDIT_KIND_PLAIN);
        ASSERT_GE(b, 0) << command << "\n" << PanelLabels();
        Edit_ButtonCommand(editButtons[b]);
    };
    int32_t count = numEntities;
    PointAtMap(640, 32);
    // Kept because the pointer is later moved onto the palette button, and the entity must not
    // land there.
    const int32_t pressedAt[2] = {editMouseMap[0], editMouseMap[1]};
    Edit_AddEntity(1);
    EXPECT_EQ(numEntities, count);
    EXPECT_STREQ(editStatus, "Choose the entity from the palette first");
    EXPECT_THAT(PaletteEntries(), ::testing::Contains("grunt"));
    EXPECT_THAT(PaletteEntries(), Not(::testing::Contains("coin")));

    // Its pages turn as any palette's do.
    std::vector<std::string> first = PaletteEntries();
    press(EDIT_CMD_PALETTE_MORE);
    EXPECT_NE(PaletteEntries(), first);
    EXPECT_THAT(PaletteEntries(), ::testing::Contains("z49"));
    press(EDIT_CMD_PALETTE_BACK);
    EXPECT_EQ(PaletteEntries(), first);
    int32_t grunt = G_EntityIndex("grunt");
    int32_t entry = ButtonOf(grunt, EDIT_KIND_PALETTE);
    ASSERT_GE(entry, 0) << PanelLabels();
    PointAtScreen(editButtons[entry].x + 2, editButtons[entry].y + 2);
    Edit_ButtonCommand(editButtons[entry]);
    ASSERT_EQ(numEntities, count + 1);
    EXPECT_EQ(entities[count].def, grunt);
    EXPECT_FLOAT_EQ(entities[count].x, (float)pressedAt[0]);
    EXPECT_FLOAT_EQ(entities[count].y, (float)pressedAt[1]);
    EXPECT_STREQ(editStatus, "Added entity grunt");
    EXPECT_EQ(editSelEntity, count);

    // The key now places the chosen type at once.
    PointAtMap(720, 32);
    Edit_AddEntity(1);
    ASSERT_EQ(numEntities, count + 2);
    EXPECT_EQ(entities[count + 1].def, grunt);

    // A palette closed without a choice places nothing, and neither does a
    // later palette choice for a selected entity.
    for (int32_t category : {2, 3}) {
        // Only category 1 has been given a type so far, so items and scenery still open their
        // palettes.
        PointAtMap(560, 32);
        Edit_AddEntity(category);
        EXPECT_EQ(numEntities, count + 2);
        press(EDIT_CMD_BACK_TO_PANEL);
        EXPECT_EQ(numEditButtons, editBaseButtons);
        EXPECT_EQ(numEntities, count + 2);
    }
    Edit_EntityPanel(entities[count], count);
    // If a cancelled placement were still pending, this choice would add an entity. It must only
    // retype the selected one.
    Edit_SetEntityType(grunt, false);
    EXPECT_EQ(numEntities, count + 2);
    for (int32_t i = 0; i < numEntities; i++) {
        EXPECT_STRNE(G_DefOf(entities[i]).name, "undefined") << i;
    }
}

TEST_F(EditEntitiesTest, TheInactiveToggleLeavesItemsActiveAndTheGroupSharesOneValue) {
    EnterEditor();
    int32_t coin = AddTestDefinition("coin", AI_ITEM, G_DefaultEntity());
    entities[3] = entityTemplates[coin];
    Edit_EntityPanel(entities[0], 0);
    Edit_ToggleEntityFlag();
    EXPECT_EQ(entities[0].hidden, 1);
    EXPECT_THAT(PanelLabels(), HasSubstr("LNK: No target!"));
    Edit_ToggleEntityFlag();
    EXPECT_EQ(entities[0].hidden, 0);
    numEditGroup = 2;
    editGroup[0] = 1;
    editGroup[1] = 3;
    // Members take their state from this shared value instead of each flipping its own. One toggle
    // from 0 makes the enemy inactive, while the coin in the same group stays active because it is
    // an item.
    editGroupInactive = 0;
    Edit_EntityPanel(entities[1], 1);
    Edit_ToggleEntityFlag();
    EXPECT_EQ(entities[1].hidden, 1);
    EXPECT_EQ(entities[3].hidden, 0);
}

// The definitions are added in the order a, hidden, b. Forward from a skips to b, and forward from
// b, the last one, wraps to definition 0. With Shift held hidden ones are not skipped, so one step
// back from b stops at cycle_hidden.
TEST_F(EditEntitiesTest, CyclingSkipsHiddenDefinitionsAndWrapsToTheEmptyOne) {
    EnterEditor();
    int32_t a = AddTestDefinition("cycle_a", AI_ZOMBIE, G_DefaultEntity());
    int32_t hidden = AddTestDefinition("cycle_hidden", AI_ZOMBIE, G_DefaultEntity());
    int32_t b = AddTestDefinition("cycle_b", AI_ZOMBIE, G_DefaultEntity());
    entityDefs[hidden].noList = 1;
    entities[0] = entityTemplates[a];
    Edit_EntityPanel(entities[0], 0);
    Edit_CycleEntityType(1, true);
    EXPECT_EQ(entities[0].def, b);
    Edit_CycleEntityType(1, true);
    EXPECT_EQ(entities[0].def, 0);
    entities[0] = entityTemplates[b];
    Edit_EntityPanel(entities[0], 0);
    Hold(KEY_SHIFT, true);
    Edit_CycleEntityType(-1, true);
    Hold(KEY_SHIFT, false);
    EXPECT_EQ(entities[0].def, hidden);
}

// The player definition lies between the other two, so one step forward from cycle_before would
// land on it if it were not skipped.
TEST_F(EditEntitiesTest, CyclingAGroupSkipsPlayerDefinitionsSoTheMembersSurviveASave) {
    EnterEditor();
    int32_t before = AddTestDefinition("cycle_before", AI_ZOMBIE, G_DefaultEntity());
    AddTestDefinition("cycle_hero", AI_USER, G_DefaultEntity());
    int32_t after = AddTestDefinition("cycle_after", AI_ITEM, G_DefaultEntity());
    for (int32_t i = 0; i < 4; i++) {
        // Assigning a template overwrites the position too. It is put back so that the box dragged
        // below still encloses all four.
        float x = entities[i].x, y = entities[i].y;
        entities[i] = entityTemplates[before];
        entities[i].x = x;
        entities[i].y = y;
    }
    // The three grunts and the crate, boxed with the pointer; then Period.
    PointAtMap(368, -48);
    Press();
    PointAtMap(720, 64);
    Release();
    ASSERT_EQ(numEditGroup, 4);
    Frame({0xBE});
    for (int32_t i = 0; i < 4; i++) {
        EXPECT_EQ(entities[i].def, after) << i;
    }
    // Saved and read back, the four are still entities, none a start point.
    Edit_SaveMap(false);
    std::string saved = ReadTextFile("maps/edit.map");
    // The space after the name ends the match there, so a longer name starting the same way would
    // not be counted.
    EXPECT_EQ(CountOf(saved, "ENTITY_SET cycle_after "), 4) << saved;
    EXPECT_THAT(saved, Not(HasSubstr("cycle_hero")));
    ASSERT_TRUE(Map_Load("edit", false, false, false, false));
    EXPECT_EQ(numEntities, 4);
}

}  // namespace
