// The first game's entity tools, palette, texture list and the polygon and
// linedef panels, driven on a small level: placing, turning, switching and
// retyping entities and groups, the start point, the palette's categories
// and their room, and the panels' buttons and where they lead.
#include <gmock/gmock.h>

#include <cstdio>
#include <string>

#include "editor/editor.h"
#include "game/entity.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/text/text.h"
#include "tests/editor/edit_driver.h"
#include "tests/first/editor/editor_tool_fixture.h"
#include "world/map.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class FirstEditorEntityToolsTest : public FirstEditorToolTest, public EditorDriver {
protected:
    void SetUp() override {
        FirstEditorToolTest::SetUp();
        walker = Define("walker", AI_ZOMBIE, MOVE_WALK, 16.0f);
        gun = Define("gun", AI_AIM, MOVE_NONE, 16.0f);
        medkit = Define("medkit", AI_ITEM, MOVE_NONE, 16.0f);
        crate = Define("crate", AI_NONE, MOVE_NONE, 16.0f);
        hero = Define("hero", AI_USER, MOVE_WALK, 16.0f);
        for (int32_t d : {walker, gun}) {
            entityDefs[d].spriteCount = 1;
        }
        numEditButtons = 0;
        editBaseButtons = 0;
        for (Entity& e : editEntityDefaults) {
            e = G_DefaultEntity();
        }
        inputKeys[KEY_SHIFT] = 0;
        players[0].x = 150.0f;
        players[0].y = 70.0f;
    }
    void TearDown() override {
        inputKeys[KEY_SHIFT] = 0;
        FirstEditorToolTest::TearDown();
    }

    // A group selection of these entities, the first one selected.
    static void SelectGroup(std::initializer_list<int32_t> members) {
        numEditGroup = 0;
        for (int32_t m : members) {
            editGroup[numEditGroup++] = m;
        }
        editSelEntity = editGroup[0];
        editEntitySelected = 1;
    }
    static void SelectEntity(int32_t index) {
        numEditGroup = 0;
        Entity record = *Edit_EntityRecord(index);
        Edit_EntityPanel(record, index);
    }
    // The panel button with that command and kind, which must be there.
    static const GuiItem& Button(int32_t command, int32_t kind) {
        int32_t b = ButtonOf(command, kind);
        EXPECT_GE(b, 0) << "no button " << command << " of kind " << kind;
        return editButtons[b < 0 ? 0 : b];
    }

    int32_t walker = 0, gun = 0, medkit = 0, crate = 0, hero = 0;
};

// --- Placing -----------------------------------------------------------------

TEST_F(FirstEditorEntityToolsTest, EPlacesTheCategoryDefaultAtThePointerUntil256Entities) {
    editEntityDefaults[1] = entityTemplates[walker];
    editEntityDefaults[1].facingLeft = 1;
    PointAt(96, 48);
    Edit_AddEntity(1);
    ASSERT_EQ(numEntities, 1);
    EXPECT_EQ(entities[0].defIndex, walker);
    EXPECT_FLOAT_EQ(entities[0].x, 96.0f);
    EXPECT_FLOAT_EQ(entities[0].y, 48.0f);
    EXPECT_EQ(entities[0].facingLeft, 1);  // a walker keeps the copied facing
    EXPECT_STREQ(editStatus, "Added entity walker");
    EXPECT_EQ(editSelEntity, 0);
    EXPECT_TRUE(editEntitySelected);

    while (numEntities < 256) {
        AddEntity(crate, 0, 0);
    }
    SelectEntity(3);
    editStatus[0] = 0;
    Edit_AddEntity(1);
    EXPECT_EQ(numEntities, 256);
    EXPECT_EQ(editSelEntity, 3);
    EXPECT_TRUE(editEntitySelected);
    EXPECT_STREQ(editStatus, "");
}

// A category whose type was never chosen places no entity of no type
// (which the next save would drop): the key opens the category's palette,
// and the type chosen there is placed where the key was pressed and is
// what the key places from then on. Cancelled, the palette places nothing.
TEST_F(FirstEditorEntityToolsTest, AnAddKeyWithoutATypeOpensThePaletteFirst) {
    Edit_BuildEntityPalette();
    PointAt(96, 48);
    Edit_AddEntity(2);
    EXPECT_EQ(numEntities, 0);
    EXPECT_STREQ(editStatus, "Choose the entity from the palette first");
    int32_t entry = ButtonOf(medkit, EDIT_KIND_PALETTE);
    ASSERT_GE(entry, 0);
    EXPECT_EQ(ButtonOf(walker, EDIT_KIND_PALETTE), -1);
    PointAt(400, 300);
    Edit_ButtonCommand(editButtons[entry]);
    ASSERT_EQ(numEntities, 1);
    EXPECT_EQ(entities[0].defIndex, medkit);
    EXPECT_FLOAT_EQ(entities[0].x, 96.0f);
    EXPECT_FLOAT_EQ(entities[0].y, 48.0f);
    EXPECT_STREQ(editStatus, "Added entity medkit");
    EXPECT_EQ(editSelEntity, 0);
    Edit_AddEntity(2);
    ASSERT_EQ(numEntities, 2);
    EXPECT_EQ(entities[1].defIndex, medkit);
    EXPECT_FLOAT_EQ(entities[1].x, 400.0f);

    // Closed without a choice, the palette places nothing.
    Edit_AddEntity(1);
    ASSERT_GE(ButtonOf(walker, EDIT_KIND_PALETTE), 0);
    Edit_ButtonCommand(Button(EDIT_CMD_BACK_TO_PANEL, EDIT_KIND_PLAIN));
    EXPECT_EQ(numEditButtons, editBaseButtons);
    EXPECT_EQ(numEntities, 2);
    for (int32_t i = 0; i < numEntities; i++) {
        EXPECT_NE(entities[i].defIndex, 0) << i;
    }
}

// --- Turning and aiming ----------------------------------------------------

TEST_F(FirstEditorEntityToolsTest, AFreeAimerStepsThroughEightAnglesAndOneDegreeWithShift) {
    int32_t g = AddEntity(gun, 200, 0);
    entities[g].angle = 90.0f;
    SelectEntity(g);
    // The aimer's panel has the arrow pair instead of a facing button.
    const GuiItem& down = Button(EDIT_CMD_FACE, EDIT_KIND_STEP_DOWN);
    EXPECT_EQ(down.y, 110);
    Button(EDIT_CMD_FACE, EDIT_KIND_STEP_UP);
    Edit_FlipEntities(false);
    EXPECT_FLOAT_EQ(entities[g].angle, -225.0f);
    EXPECT_FLOAT_EQ(entities[g].aimAngle, -225.0f);
    Edit_FlipEntities(true);  // -270 wraps to 90
    EXPECT_FLOAT_EQ(entities[g].angle, 90.0f);
    EXPECT_EQ(entities[g].facingLeft, 0);

    inputKeys[KEY_SHIFT] = 1;
    Edit_FlipEntities(true);
    EXPECT_FLOAT_EQ(entities[g].angle, 89.0f);
}

TEST_F(FirstEditorEntityToolsTest, AGroupOfThreeTakesOneFacingThatAlternatesAtEachPress) {
    int32_t a = AddEntity(walker, 0, 0);
    int32_t b = AddEntity(walker, 32, 0);
    int32_t c = AddEntity(walker, 64, 0);
    entities[b].facingLeft = 1;
    SelectGroup({a, b, c});
    Edit_EntityPanel(entities[a], a);
    EXPECT_THAT(PanelLabels(), HasSubstr("[3 entities]"));
    EXPECT_THAT(PanelLabels(), HasSubstr("Changes affect all entities in group"));
    editGroupFacing = 0;
    for (uint8_t expected : {1, 0, 1}) {
        Edit_FlipEntities(false);
        for (int32_t i : {a, b, c}) {
            EXPECT_EQ(entities[i].facingLeft, expected) << i;
        }
    }
}

TEST_F(FirstEditorEntityToolsTest, OnlyDefinitionsThatMayTurnShowTheFacingButton) {
    const struct {
        const char* name;
        int32_t think;
        int32_t sprites;
        uint8_t faceLock;
        int32_t override;
        bool shown;
    } cases[] = {
        {"walker", AI_ZOMBIE, 1, 0, 0, true},     // drawn, may face either way
        {"ghost", AI_ZOMBIE, 0, 0, 0, true},      // no sprites but it thinks
        {"sign", AI_NONE, 0, 0, 0, false},        // no sprites and no thinking
        {"locked", AI_ZOMBIE, 1, 1, 0, false},    // the facing is locked
        {"unlocked", AI_ZOMBIE, 1, 1, 1, true},   // the lock lifted all the same
        {"pickup", AI_ITEM, 1, 0, 0, false},      // items never turn
        {"pickup2", AI_ITEM, 1, 0, 2, true},      // unless lifted
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int32_t d = Define(c.name, c.think, MOVE_WALK, 16.0f);
        entityDefs[d].spriteCount = c.sprites;
        entityDefs[d].flags[DEF_FX_NOFACE] = c.faceLock;
        entityDefs[d].stats[STAT_AI_RANGE] = c.override;
        int32_t e = AddEntity(d, 0, 0);
        SelectEntity(e);
        EXPECT_EQ(ButtonOf(EDIT_CMD_FACE, EDIT_KIND_PLAIN) >= 0, c.shown);
        // Every entity but an item has the activity switch; the header
        // opens the palette.
        EXPECT_EQ(ButtonOf(EDIT_CMD_ENTITY_FLAG, EDIT_KIND_PLAIN) >= 0, c.think != AI_ITEM);
        EXPECT_STREQ(Button(EDIT_CMD_PALETTE_OPEN, EDIT_KIND_HEADER).label, c.name);
    }
}

// --- Activity flag ------------------------------------------------------------

TEST_F(FirstEditorEntityToolsTest, ItemsNeverTakeTheActivityFlagAloneOrInAGroup) {
    int32_t w1 = AddEntity(walker, 0, 0);
    int32_t item = AddEntity(medkit, 32, 0);
    int32_t w2 = AddEntity(walker, 64, 0);

    SelectEntity(item);
    Edit_ToggleEntityFlag();
    EXPECT_EQ(entities[item].hidden, 0);
    SelectEntity(w1);
    Edit_ToggleEntityFlag();
    EXPECT_EQ(entities[w1].hidden, 1);
    Edit_ToggleEntityFlag();
    EXPECT_EQ(entities[w1].hidden, 0);

    entities[item].hidden = 1;  // as a level may have stored it
    SelectGroup({w1, item, w2});
    editGroupInactive = 0;
    Edit_ToggleEntityFlag();
    EXPECT_EQ(entities[w1].hidden, 1);
    EXPECT_EQ(entities[w2].hidden, 1);
    EXPECT_EQ(entities[item].hidden, 0);
    Edit_ToggleEntityFlag();
    EXPECT_EQ(entities[w1].hidden, 0);
    EXPECT_EQ(entities[w2].hidden, 0);

    // The start point's flag simply flips.
    SelectGroup({});
    Edit_EntityPanel(players[0], ENTITY_PLAYER1);
    Edit_ToggleEntityFlag();
    EXPECT_EQ(players[0].hidden, 1);
}

// --- Deleting -------------------------------------------------------------

// A trigger that linked to the deleted entity links nothing, as after a
// deleted trigger: no class left behind for its panel to call "No target!";
// a link to a later entity follows it down and keeps its class.
TEST_F(FirstEditorEntityToolsTest, DeletingALinkedEntityLeavesItsTriggerWithoutALink) {
    int32_t a = AddEntity(walker, 300, 40);
    int32_t b = AddEntity(walker, 400, 40);
    int32_t toA = AddTrigger(TRIGGER_ALWAYS, 0, 100, 64, 0, LNK_ENTITY, a + 1);
    int32_t toB = AddTrigger(TRIGGER_DELAY, 100, 100, 164, 0, LNK_ENTITY, -(b + 1));
    SelectEntity(a);
    Edit_DeleteEntity();
    EXPECT_EQ(mapTriggers[toA].link, 0);
    EXPECT_EQ(mapTriggers[toA].linkClass, LNK_NONE);
    EXPECT_EQ(mapTriggers[toB].link, -b);
    EXPECT_EQ(mapTriggers[toB].linkClass, LNK_ENTITY);
    Edit_TriggerPanel(toA);
    EXPECT_THAT(PanelLabels(), Not(HasSubstr("LNK:")));

    // The last entity goes: every entity link clears.
    SelectEntity(0);
    Edit_DeleteEntity();
    EXPECT_EQ(mapTriggers[toB].link, 0);
    EXPECT_EQ(mapTriggers[toB].linkClass, LNK_NONE);
}

// --- Retyping -------------------------------------------------------------

TEST_F(FirstEditorEntityToolsTest, APlayerDefinitionReplacesTheStartPointNotTheSelectedEntity) {
    int32_t w = AddEntity(walker, 300, 40);
    players[0].facingLeft = 1;
    SelectEntity(w);
    Edit_SetEntityType(hero, false);
    EXPECT_EQ(entities[w].defIndex, walker);
    EXPECT_EQ(players[0].defIndex, hero);
    EXPECT_FLOAT_EQ(players[0].x, 150.0f);
    EXPECT_FLOAT_EQ(players[0].y, 70.0f);
    EXPECT_EQ(players[0].facingLeft, 1);
    EXPECT_EQ(editSelEntity, ENTITY_PLAYER1);

    // Anything else for the selected start point is ignored: the level
    // keeps its player.
    Edit_SetEntityType(crate, false);
    EXPECT_EQ(players[0].defIndex, hero);

    SelectEntity(w);
    Edit_SetEntityType(crate, false);
    EXPECT_EQ(entities[w].defIndex, crate);
    EXPECT_FLOAT_EQ(entities[w].x, 300.0f);
    EXPECT_EQ(editSelEntity, w);
}

TEST_F(FirstEditorEntityToolsTest, AGroupIsRetypedTogetherButNeverIntoStartPoints) {
    int32_t a = AddEntity(walker, 0, 0);
    int32_t b = AddEntity(crate, 32, 0);
    int32_t c = AddEntity(walker, 64, 0);
    SelectGroup({a, b, c});
    Edit_SetEntityType(medkit, false);
    for (int32_t i : {a, b, c}) {
        EXPECT_EQ(entities[i].defIndex, medkit) << i;
    }
    EXPECT_FLOAT_EQ(entities[c].x, 64.0f);
    EXPECT_EQ(editSelEntity, a);

    // A player definition, chosen or stepped to, changes no member.
    Entity start = players[0];
    SelectGroup({a, b, c});
    Edit_SetEntityType(hero, false);
    Edit_CycleEntityType(1, true);  // the next after medkit is crate, not hero
    for (int32_t i : {a, b, c}) {
        EXPECT_NE(entities[i].defIndex, hero) << i;
        EXPECT_NE(entities[i].defIndex, 1) << i;
    }
    EXPECT_EQ(players[0].defIndex, start.defIndex);
    // A lone start point steps through the player definitions only, and
    // past the last one stays a player.
    SelectGroup({});
    Edit_EntityPanel(players[0], ENTITY_PLAYER1);
    for (int32_t expected : {1, hero, hero}) {
        Edit_CycleEntityType(1, true);
        EXPECT_EQ(players[0].defIndex, expected);
    }
    EXPECT_EQ(editSelEntity, ENTITY_PLAYER1);
}

TEST_F(FirstEditorEntityToolsTest, ATriggerThatCarriesAnEntityTakesTheDefinitionAsItsValue) {
    int32_t t = AddTrigger(TRIGGER_SPAWNER, 0, 64, 64, 0);
    int32_t other = AddTrigger(TRIGGER_DOOR, 100, 64, 164, 0);
    editSelTrigger = t;
    Edit_SetEntityType(walker, false);
    EXPECT_STREQ(mapTriggers[t].value, "walker");
    EXPECT_EQ(mapTriggers[t].number, walker);

    editSelTrigger = other;
    Str_Copy(mapTriggers[other].value, "NULL", sizeof(mapTriggers[other].value));
    Edit_SetEntityType(walker, false);
    EXPECT_STREQ(mapTriggers[other].value, "NULL");
}

// --- The palette ------------------------------------------------------------

TEST_F(FirstEditorEntityToolsTest, ThePaletteSortsEachCategoryByBytesAndLeavesOutWhatItShould) {
    Define("rocket", AI_MISSILE, MOVE_FLY, 4.0f);
    int32_t listedRocket = Define("Rocket_pod", AI_MISSILE, MOVE_FLY, 4.0f);
    entityDefs[listedRocket].stats[STAT_AI_LIST_ALIAS] = 3;
    int32_t hidden = Define("secret", AI_ZOMBIE, MOVE_WALK, 16.0f);
    entityDefs[hidden].flags[DEF_NOLIST] = 1;
    Define("Zed", AI_ZOMBIE, MOVE_WALK, 16.0f);
    int32_t barrel = Define("barrel", AI_NONE, MOVE_NONE, 16.0f);
    entityDefs[barrel].stats[STAT_AI_LIST_ALIAS] = 1;
    Edit_BuildEntityPalette();

    auto list = [](int32_t c) {
        std::string names;
        for (int32_t k = 0; k < editPaletteCounts[c]; k++) {
            names += std::string(entityDefs[editPaletteLists[c][k]].name) + " ";
        }
        return names;
    };
    EXPECT_EQ(list(0), "hero player ");
    // Upper case sorts before lower case; a category given by the script
    // wins over the think kind.
    EXPECT_EQ(list(1), "Zed barrel gun walker ");
    EXPECT_EQ(list(2), "medkit ");
    EXPECT_EQ(list(3), "Rocket_pod crate ");
}

TEST_F(FirstEditorEntityToolsTest, ACategoryOfMoreThan256DefinitionsWarnsAndKeepsTheFirst256) {
    for (int32_t i = 0; i < 300; i++) {
        char name[32];
        snprintf(name, sizeof(name), "thing_%03d", i);
        Define(name, AI_NONE, MOVE_NONE, 8.0f);
    }
    Edit_BuildEntityPalette();
    EXPECT_EQ(editPaletteCounts[3], 256);
    EXPECT_STREQ(entityDefs[editPaletteLists[3][255]].name, "thing_254");  // crate took one place
    EXPECT_EQ(editPaletteCounts[1], 2);
    EXPECT_THAT(ReadLog(), HasSubstr("Palette category is full"));

    // Its pages end with the room: seven full pages of 36 and four more.
    Edit_EntityPalettePanel(3, EDIT_CMD_PALETTE_OPEN);
    for (int32_t page = 1; page < 8; page++) {
        Edit_EntityPalettePanel(3, EDIT_CMD_PALETTE_MORE);
    }
    int32_t entries = 0;
    for (int32_t b = editBaseButtons; b < numEditButtons; b++) {
        entries += editButtons[b].kind == EDIT_KIND_PALETTE;
    }
    EXPECT_EQ(entries, 4);
}

// --- The polygon and linedef panels --------------------------------------------

TEST_F(FirstEditorEntityToolsTest, ThePolygonPanelsOrderButtonsMoveThePolygonTheWayTheySay) {
    for (int32_t i = 0; i < 4; i++) {
        float x = 100.0f * (float)i;
        AddPolygon({{x, 0}, {x + 50, 0}, {x + 50, 50}});
        mapPolygons[i].anchor = i;
    }
    mapPolygons[2].shade = 1;
    editMode = EDIT_MODE_POLYGONS;
    Edit_PolygonPanel(2);
    // The shade switch and the offset arrows.
    EXPECT_EQ(Button(EDIT_CMD_POLYGON_SHADE, EDIT_KIND_PLAIN).y, 110);
    Button(EDIT_CMD_POLYGON_OFFSET, EDIT_KIND_STEP_DOWN);

    // The order buttons share the row at y 150: the arrow pair, then
    // "*polyback" left of "*polyfront".
    auto rowButton = [](int32_t kind, int32_t nth) {
        for (int32_t k = editBaseButtons; k < numEditButtons; k++) {
            if (editButtons[k].y == 150 && editButtons[k].kind == kind && nth-- == 0) {
                return k;
            }
        }
        return -1;
    };
    const struct {
        const char* name;
        int32_t kind;
        int32_t nth;
        int32_t after;  // the polygon's index afterwards
    } cases[] = {
        {"back, all the way", EDIT_KIND_PLAIN, 0, 0},
        {"front, all the way", EDIT_KIND_PLAIN, 1, 3},
        {"one step back", EDIT_KIND_STEP_DOWN, 0, 2},
        {"one step forward", EDIT_KIND_STEP_UP, 0, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int32_t b = rowButton(c.kind, c.nth);
        ASSERT_GE(b, 0);
        Edit_ButtonCommand(editButtons[b]);
        EXPECT_EQ(editSelPolygon, c.after);
        EXPECT_EQ(mapPolygons[c.after].anchor, 2);
    }
}

TEST_F(FirstEditorEntityToolsTest, TheLinedefPanelStepsTheFloorKindOnlyWhenNotDrawing) {
    AddLinedef(0, 0, 128, 0, LINEDEF_FLOOR);
    Edit_LinedefPanel(0);
    const GuiItem& up = Button(EDIT_CMD_FLOOR_CEILING, EDIT_KIND_STEP_UP);
    Edit_ButtonCommand(up);
    EXPECT_EQ(mapLinedefKinds[0], LINEDEF_CEIL);
    EXPECT_EQ(editSelLinedef, 0);
    EXPECT_THAT(PanelLabels(), HasSubstr("Delta Y:"));

    PointAt(300, 0);
    Edit_AddLinedef();
    ASSERT_TRUE(editDrawing);
    EXPECT_EQ(ButtonOf(EDIT_CMD_FLOOR_CEILING, EDIT_KIND_STEP_UP), -1);
    EXPECT_THAT(PanelLabels(), HasSubstr("Length:"));
}

// --- The texture list ---------------------------------------------------------

TEST_F(FirstEditorEntityToolsTest, TheTextureListPagesBy27AndAPickedTextureGoesToThePolygon) {
    numEditTextures = 0;
    for (int32_t i = 0; i < 30; i++) {
        char name[32];
        snprintf(name, sizeof(name), "tex_%02d", i);
        editTextures[numEditTextures++] = Texture(name, 64, 64);
    }
    AddPolygon({{0, 0}, {50, 0}, {50, 50}});
    editMode = EDIT_MODE_POLYGONS;
    Edit_PolygonPanel(0);
    Edit_TexturePanel(EDIT_CMD_TEXTURES);
    EXPECT_THAT(PanelLabels(), HasSubstr("[1-27]"));
    int32_t more = ButtonOf(EDIT_CMD_TEXTURES_MORE, EDIT_KIND_PLAIN);
    ASSERT_GE(more, 0);
    Edit_TexturePanel(EDIT_CMD_TEXTURES_MORE);
    EXPECT_THAT(PanelLabels(), HasSubstr("[28-30]"));
    EXPECT_EQ(ButtonOf(EDIT_CMD_TEXTURES_MORE, EDIT_KIND_PLAIN), -1);

    int32_t entry = -1;
    for (int32_t k = editBaseButtons; k < numEditButtons; k++) {
        if (editButtons[k].kind == EDIT_KIND_TEXTURE_LIST && strcmp(editButtons[k].label, "tex_29") == 0) {
            entry = k;
        }
    }
    ASSERT_GE(entry, 0);
    Edit_ButtonCommand(editButtons[entry]);
    EXPECT_EQ(mapPolygons[0].texture, editTextures[29]);
    EXPECT_STREQ(editStatus, "Texture switched");
    EXPECT_STREQ(Button(EDIT_CMD_TEXTURES, EDIT_KIND_HEADER).label, "tex_29");
}

}  // namespace
