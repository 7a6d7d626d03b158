// The level properties page, saving and loading, and the file browser, in
// a temporary tree.
#include <gmock/gmock.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/editor.h"
#include "platform/gl/gl.h"
#include "platform/cfg/cfg.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "tests/editor/edit_test_support.h"
#include "tests/world/world_test_support.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

using EditFilesTest = EditorTest;
// The key that moves the start point to the pointer.
const int32_t kInsert = 0x2D;

std::vector<std::string> Listed() {
    return std::vector<std::string>(editFiles, editFiles + numEditFiles);
}

// The file entries of the browser's page: buttons carrying the field.
std::vector<const GuiItem*> Entries(int32_t field) {
    std::vector<const GuiItem*> entries;
    for (int32_t i = editBaseButtons; i < numEditButtons; i++) {
        if (editButtons[i].kind == EDIT_KIND_PLAIN && editButtons[i].param == field &&
            editButtons[i].id > editBaseButtons + 1) {
            entries.push_back(&editButtons[i]);
        }
    }
    return entries;
}

TEST_F(EditFilesTest, SixtyLevelsPageAsFiftyEightWithMoreAndBack) {
    for (int32_t k = 0; k < 61; k++) {
        WriteTextFile("maps/level" + std::to_string(100 + k) + ".map", "PLIXO_END\n");
    }
    EnterEditor();
    Edit_SetMode(EDIT_MODE_PROPERTIES);
    Edit_ListFiles("maps/", "map", true, false);
    ASSERT_EQ(numEditFiles, 62);  // and edit.map
    Edit_FileSelectPanel(2, true, 0);
    EXPECT_EQ(editMode, EDIT_MODE_FILES);
    EXPECT_EQ(editPrevMode, EDIT_MODE_PROPERTIES);
    std::vector<const GuiItem*> page = Entries(2);
    ASSERT_EQ(page.size(), 58u);
    // Thirteen in the first column, then columns of fifteen from y 500.
    EXPECT_EQ(page[12]->x, 30);
    EXPECT_EQ(page[12]->y, 234);
    EXPECT_EQ(page[13]->x, 210);
    EXPECT_EQ(page[13]->y, 500);
    EXPECT_NE(ButtonOf(407, EDIT_KIND_PLAIN), -1);
    EXPECT_EQ(ButtonOf(408, EDIT_KIND_PLAIN), -1);

    GuiItem more = editButtons[ButtonOf(407, EDIT_KIND_PLAIN)];
    Edit_ButtonCommand(more);
    page = Entries(2);
    ASSERT_EQ(page.size(), 4u);
    EXPECT_STREQ(page[0]->label, "level157");
    EXPECT_NE(ButtonOf(408, EDIT_KIND_PLAIN), -1);
    EXPECT_EQ(ButtonOf(407, EDIT_KIND_PLAIN), -1);

    // An entry of the second page names its own file.
    GuiItem chosen = *page[1];
    Edit_ButtonCommand(chosen);
    EXPECT_STREQ(Cfg_GetString("map_nextmap"), "level158");
    EXPECT_EQ(editMode, EDIT_MODE_PROPERTIES);

    Edit_ListFiles("maps/", "map", true, false);
    Edit_FileSelectPanel(2, true, 0);
    Edit_ButtonCommand(editButtons[ButtonOf(407, EDIT_KIND_PLAIN)]);
    Edit_ButtonCommand(editButtons[ButtonOf(408, EDIT_KIND_PLAIN)]);
    page = Entries(2);
    ASSERT_EQ(page.size(), 58u);
    EXPECT_STREQ(page[0]->label, "edit");
}

TEST_F(EditFilesTest, AnEmptyFolderShowsOnlyTheFirstButtonAndTheTitle) {
    EnterEditor();
    Edit_ListFiles("nothing/", "map", true, false);
    Edit_FileSelectPanel(3, true, 0);
    EXPECT_EQ(PanelLabels(), "(none)\nSelect filename\n");
}

TEST_F(EditFilesTest, AModificationListsEachNameOfBothFoldersOnceInByteOrder) {
    WriteTextFile("mods/demo/script/sequences/intro.txt", "");
    WriteTextFile("mods/demo/script/sequences/zed.txt", "");
    WriteTextFile("mods/demo/script/sequences/notes.doc", "");
    WriteTextFile("plixo2/script/sequences/intro.txt", "");
    WriteTextFile("plixo2/script/sequences/Outro.txt", "");
    WriteTextFile("plixo2/script/sequences/credits.txt", "");
    char dataDir[sizeof(sysDataDir)];
    Str_Copy(dataDir, sysDataDir, sizeof(dataDir));
    uint8_t modActive = sysModActive;
    Str_Copy(sysDataDir, "mods/demo/", sizeof(sysDataDir));
    sysModActive = 1;
    Edit_ListFiles("script/sequences/", "txt", false, false);
    std::vector<std::string> listed = Listed();
    Str_Copy(sysDataDir, dataDir, sizeof(sysDataDir));
    sysModActive = modActive;
    EXPECT_THAT(listed, ElementsAre("Outro", "credits", "intro", "zed"));
}

TEST_F(EditFilesTest, TheListStopsAt512AndKeepsLongNamesWhileTheLabelIsCut) {
    for (int32_t k = 0; k < 520; k++) {
        WriteTextFile("many/f" + std::to_string(1000 + k) + ".tga", "");
    }
    Edit_ListFiles("many/", "tga", true, false);
    EXPECT_EQ(numEditFiles, EDIT_MAX_FILES);

    std::string longName = "a_very_long_layer_picture_name_that_goes_on_and_on_beyond_sixty_three_chars";
    WriteTextFile("long/" + longName + ".tga", "");
    WriteTextFile("long/short.tga", "");
    EnterEditor();
    Edit_SetMode(EDIT_MODE_PROPERTIES);
    Edit_ListFiles("long/", "tga", true, false);
    Edit_FileSelectPanel(5, true, 0);
    std::vector<const GuiItem*> page = Entries(5);
    ASSERT_EQ(page.size(), 2u);
    EXPECT_STREQ(page[0]->label, "a_very_long_...");
    Edit_ButtonCommand(*page[0]);
    EXPECT_EQ(std::string(mapLayerNames[0]), longName.substr(0, 63));
}

TEST_F(EditFilesTest, ALayerPictureFromTheBrowserIsNamedAsTheLevelFileNamesIt) {
    WriteTextFile("plixo2/art/layers/sky.tga", "");
    EnterEditor();
    Edit_SetMode(EDIT_MODE_PROPERTIES);
    int32_t browse = ButtonOf(EDIT_FIELD_LAYER0, EDIT_KIND_BROWSE);
    ASSERT_NE(browse, -1);
    Edit_ButtonCommand(editButtons[browse]);
    std::vector<const GuiItem*> page = Entries(EDIT_FIELD_LAYER0);
    ASSERT_EQ(page.size(), 1u);
    Edit_ButtonCommand(*page[0]);
    // With its extension, as a LAYER line names it and the build loads it.
    EXPECT_STREQ(mapLayerNames[0], "sky.tga");
    EXPECT_EQ(editMode, EDIT_MODE_PROPERTIES);
}

TEST_F(EditFilesTest, NoControlOfThePropertiesPageCoversAnother) {
    EnterEditor();
    for (uint8_t layers : {0, 1}) {
        for (uint8_t settings : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "layer page " << (int)layers << ", settings " << (int)settings);
            editLayerPage = layers;
            editShowProperties = settings;
            Edit_SetMode(EDIT_MODE_PROPERTIES);
            Edit_PropertiesPanel();
            // Each button's span on its row, a step arrow's label left of it.
            struct Span {
                int32_t y, left, right;
                std::string label;
            };
            std::vector<Span> spans;
            for (int32_t i = editBaseButtons; i < numEditButtons; i++) {
                const GuiItem& b = editButtons[i];
                int32_t left = b.x;
                if (b.kind == EDIT_KIND_STEP_DOWN && strlen(b.label) > 1) {
                    left -= GL_TextWidth(b.label, 0) + 11;
                }
                spans.push_back({b.y, left, b.x + b.w, b.label});
            }
            for (size_t a = 0; a < spans.size(); a++) {
                for (size_t b = a + 1; b < spans.size(); b++) {
                    if (spans[a].y == spans[b].y) {
                        EXPECT_TRUE(spans[a].right <= spans[b].left || spans[b].right <= spans[a].left)
                            << spans[a].label << " and " << spans[b].label << " at y " << spans[a].y;
                    }
                }
            }
        }
    }
}

TEST_F(EditFilesTest, SaveAsWritesTheTypedNameAndRenamesTheLevel) {
    EnterEditor();
    Edit_SetMode(EDIT_MODE_SAVEAS);
    Str_Copy(editTextFields[EDIT_FIELD_SAVEAS], "copy", EDIT_FIELD_LENGTH);
    editActiveFieldId = -1;
    Edit_ButtonCommand(editButtons[ButtonOf(EDIT_CMD_SAVE, EDIT_KIND_PLAIN)]);
    EXPECT_STREQ(mapName, "copy");
    EXPECT_STREQ(editStatus, "Map saved to \"copy\"");
    EXPECT_THAT(ReadTextFile("maps/copy.map"), HasSubstr("ENTITY_SET grunt 400 10"));
    EXPECT_EQ(editMode, EDIT_MODE_OBJECTS);
}

TEST_F(EditFilesTest, AFailedSaveSaysSo) {
    EnterEditor();
    WriteTextFile("blocked", "a file where the level folder should be");
    Cfg_Set("user_mapdir", 0, "blocked/");
    Edit_SaveMap(false);
    EXPECT_STREQ(editStatus, "Unable to write map \"edit\"");
}

// Saved under a new name where the disk refuses it, the level keeps the name
// of the file it is in and its edits stay unsaved; the old file is as it was.
TEST_F(EditFilesTest, AFailedSaveAsKeepsTheLevelsNameAndItsEditsUnsaved) {
    EnterEditor();
    std::string before = ReadTextFile("maps/edit.map");
    PointAtMap(32, 48);
    Frame({kInsert});
    ASSERT_EQ(editUnsaved, 1);
    Edit_SetMode(EDIT_MODE_SAVEAS);
    Str_Copy(editTextFields[EDIT_FIELD_SAVEAS], "copy", EDIT_FIELD_LENGTH);
    editActiveFieldId = -1;
    // A folder where the new file should go refuses the rename over it.
    std::filesystem::create_directories("maps/copy.map");
    Edit_ButtonCommand(editButtons[ButtonOf(EDIT_CMD_SAVE, EDIT_KIND_PLAIN)]);
    EXPECT_STREQ(editStatus, "Unable to write map \"copy\"");
    EXPECT_STREQ(mapName, "edit");
    EXPECT_EQ(editUnsaved, 1);
    EXPECT_EQ(ReadTextFile("maps/edit.map"), before);
    EXPECT_FALSE(FileExists("maps/copy.map.tmp"));
    // Saved under its own name, it goes into its own file.
    Edit_SaveMap(false);
    EXPECT_STREQ(editStatus, "Map saved to \"edit\"");
    EXPECT_THAT(ReadTextFile("maps/edit.map"), HasSubstr("ENTITY_SET hero 32 48"));
}

struct Snapshot {
    std::vector<std::string> lines;
};

Snapshot Tables() {
    Snapshot s;
    char text[512];
    for (int32_t i = 0; i < numMapLinedefs; i++) {
        const Linedef& l = mapLinedefs[i];
        snprintf(text, sizeof(text), "L %g %g %g %g %d %d", l.x1, l.y1, l.x2, l.y2, mapLinedefKinds[i],
                 mapLinedefFloors[i]);
        s.lines.push_back(text);
    }
    for (int32_t i = 0; i < numMapTriggers; i++) {
        const Trigger& t = mapTriggers[i];
        snprintf(text, sizeof(text), "T %s %d %d %d %d %d %d %d", t.value, t.xMin, t.yMax, t.xMax, t.yMin, t.type,
                 t.link, t.extra);
        s.lines.push_back(text);
    }
    for (int32_t i = 0; i < numEntities; i++) {
        const Entity& e = entities[i];
        snprintf(text, sizeof(text), "E %d %g %g %d %d %d", e.def, e.x, e.y, e.facing, e.hidden, e.link);
        s.lines.push_back(text);
    }
    for (int32_t i = 0; i < numMapPolygons; i++) {
        const MapPolygon& p = mapPolygons[i];
        snprintf(text, sizeof(text), "P %d %d %d %g %g", p.numPoints, p.texture, p.anchor, p.points[0][0],
                 p.points[0][1]);
        s.lines.push_back(text);
    }
    for (int32_t i = 0; i < numMapMultitaps; i++) {
        std::string line = "M";
        for (int32_t k = 0; k < mapMultitaps[i].count; k++) {
            line += " " + std::to_string(mapMultitaps[i].kinds[k]) + ":" + std::to_string(mapMultitaps[i].targets[k]);
        }
        s.lines.push_back(line);
    }
    for (int32_t i = 0; i < numMapMessages; i++) {
        std::string line = "G";
        for (int32_t k = 0; k < mapMessages[i].count; k++) {
            line += std::string(" ") + mapMessages[i].lines[k];
        }
        s.lines.push_back(line);
    }
    for (int32_t i = 0; i < MAP_MAX_LAYERS; i++) {
        const MapLayer& l = mapLayers[i];
        snprintf(text, sizeof(text), "Y %s %d %d %d %d %d", mapLayerNames[i], l.parallax, l.offset, l.driftX,
                 l.driftY, mapLayerNames[i][0] ? l.mode : 0);
        s.lines.push_back(text);
    }
    for (int32_t p = 0; p < 2; p++) {
        snprintf(text, sizeof(text), "S %d %g %g %d", players[p].def, players[p].x, players[p].y, players[p].facing);
        s.lines.push_back(text);
    }
    for (const char* name : {"map_title", "map_nextmap", "map_sequence", "map_fodderopt1", "map_scheme", "snd_song"}) {
        s.lines.push_back(std::string(name) + " " + Cfg_GetString(name));
    }
    return s;
}

TEST_F(EditFilesTest, LoadingAndSavingWithoutEditsKeepsTheLevel) {
    EnterEditor();
    Snapshot loaded = Tables();
    Edit_SaveMap(false);
    std::string first = ReadTextFile("maps/edit.map");
    ASSERT_TRUE(Map_Load("edit", false, false, false, false));
    EXPECT_EQ(Tables().lines, loaded.lines);
    Edit_SaveMap(false);
    EXPECT_EQ(ReadTextFile("maps/edit.map"), first);
}

// A level using every kind of line the editor writes: messages, layers,
// linedefs of both kinds, polygons, a multitap and triggers linking to it.
// Saving drops messages no dialogue shows, so here dialogues show both.
TEST_F(EditFilesTest, AFullLevelLoadedAndSavedUneditedReadsBackTheSame) {
    std::string fixture = ReadTextFile(WorldFixture("roundtrip.map"));
    const std::string dialogue = "TRIGGER 0 500 100 400 3 dialogue intro NONE 1\n";
    size_t at = fixture.find(dialogue);
    ASSERT_NE(at, std::string::npos);
    fixture.replace(at, dialogue.size(),
                    "TRIGGER 0 500 100 400 0 dialogue intro NONE 1\n"
                    "TRIGGER 600 500 700 400 1 dialogue NULL NONE 0\n");
    WriteTextFile("maps/edit.map", fixture);
    EnterEditor();
    ASSERT_EQ(numMapMessages, 2);
    ASSERT_EQ(numMapMultitaps, 1);
    ASSERT_EQ(numMapPolygons, 2);
    Snapshot loaded = Tables();
    Edit_SaveMap(false);
    EXPECT_STREQ(editStatus, "Map saved to \"edit\"");
    std::string first = ReadTextFile("maps/edit.map");
    ASSERT_TRUE(Map_Load("edit", false, false, false, false));
    EXPECT_EQ(Tables().lines, loaded.lines);
    Edit_SaveMap(false);
    EXPECT_EQ(ReadTextFile("maps/edit.map"), first);
}

TEST_F(EditFilesTest, SavingLeavesOutUndefinedEntitiesAndEmptyMultitaps) {
    EnterEditor();
    Edit_SetMode(EDIT_MODE_OBJECTS);
    // A multitap with a target, and one left empty.
    Edit_AddMultitap();
    int32_t kept = editSelMultitap;
    ASSERT_EQ(kept, 0);
    mapMultitaps[kept].targets[0] = 3;
    mapMultitaps[kept].kinds[0] = LNK_ENTITY;
    mapMultitaps[kept].count = 1;
    Edit_AddMultitap();
    ASSERT_EQ(numMapMultitaps, 2);
    // The grunt at 500 lost its definition.
    entities[1].def = 0;
    ASSERT_STREQ(G_DefOf(entities[1]).name, "undefined");
    Edit_SaveMap(false);
    std::string saved = ReadTextFile("maps/edit.map");
    EXPECT_THAT(saved, Not(HasSubstr("undefined")));
    EXPECT_THAT(saved, Not(HasSubstr("ENTITY_SET grunt 500")));
    EXPECT_THAT(saved, HasSubstr("ENTITY_SET grunt 600"));
    EXPECT_THAT(saved, HasSubstr("MULTITAP\nLINK 2 LNK_ENTITY\nEND\n"));
    EXPECT_THAT(saved, Not(HasSubstr("MULTITAP\nEND")));
    ASSERT_TRUE(Map_Load("edit", false, false, false, false));
    EXPECT_EQ(numEntities, 3);
    EXPECT_EQ(numMapMultitaps, 1);
}

TEST_F(EditFilesTest, StatisticsShowTheCountsBesideTheEditorsLimits) {
    EnterEditor();
    AddTestPolygon(0, {0, 0, 10, 0, 10, 10, 0, 10}, 0);
    AddTestPolygon(0, {0, 0, 10, 0, 10, 10}, 0);
    numMapMultitaps = 1;
    mapMultitaps[0].count = 3;
    Edit_SetMode(EDIT_MODE_PROPERTIES);
    editShowProperties = 0;
    Edit_PropertiesPanel();
    std::string labels = PanelLabels();
    char expected[128];
    snprintf(expected, sizeof(expected), "%d/256\n", numMapLinedefs);
    EXPECT_THAT(labels, HasSubstr(expected));
    snprintf(expected, sizeof(expected), "%d/256\n", numEntities);
    EXPECT_THAT(labels, HasSubstr(expected));
    snprintf(expected, sizeof(expected), "%d/1024\n", numMapTriggers);
    EXPECT_THAT(labels, HasSubstr(expected));
    snprintf(expected, sizeof(expected), "%d/3200 (7 points)\n", numMapPolygons);
    EXPECT_THAT(labels, HasSubstr(expected));
    EXPECT_THAT(labels, HasSubstr("1/70 (3 links)\n"));
}

TEST_F(EditFilesTest, ThePropertiesPageShowsTheLevelSettingsAndTheLayerPage) {
    EnterEditor();
    Cfg_Set("map_title", 0, "Docks");
    Str_Copy(mapLayerNames[4], "clouds", sizeof(mapLayerNames[4]));
    Edit_SetMode(EDIT_MODE_PROPERTIES);
    EXPECT_STREQ(editTextFields[EDIT_FIELD_TITLE], "Docks");
    EXPECT_STREQ(editTextFields[EDIT_FIELD_FILE], "edit");
    // Three browse buttons for the settings and three for the detailed
    // layers.
    int32_t browse = 0;
    for (int32_t i = editBaseButtons; i < numEditButtons; i++) {
        browse += editButtons[i].kind == EDIT_KIND_BROWSE;
    }
    EXPECT_EQ(browse, 6);
    EXPECT_NE(ButtonOf(105, EDIT_KIND_PLAIN), -1);
    Edit_ButtonCommand(editButtons[ButtonOf(105, EDIT_KIND_PLAIN)]);
    EXPECT_EQ(editLayerPage, 1);
    std::string labels = PanelLabels();
    EXPECT_THAT(labels, HasSubstr("Layer #3\n...\nDEL\n"));
    EXPECT_THAT(labels, HasSubstr("Layer #4\nclouds\nDEL\n"));
    EXPECT_THAT(labels, HasSubstr("Layer #31\n"));
    // Dropping a layer's picture with its DEL button.
    int32_t del = -1;
    for (int32_t i = editBaseButtons; i < numEditButtons; i++) {
        if (std::string(editButtons[i].label) == "DEL" && editButtons[i].param == EDIT_FIELD_LAYER0 + 4) {
            del = i;
        }
    }
    ASSERT_NE(del, -1);
    Edit_ButtonCommand(editButtons[del]);
    EXPECT_STREQ(mapLayerNames[4], "");
}

// A level over a table's limit opens cut: the editor says what was cut,
// and the first save over its file (Ctrl+S, or F6 saving before play) is
// refused with a notice, as unsaved edits are; asked again, it goes ahead,
// and from then on the file holds what the editor holds. Saved under
// another name, the copy is written only when asked twice as well.
TEST_F(EditFilesTest, ALevelCutOnLoadIsWrittenOverItsFileOnlyWhenAskedTwice) {
    std::string level = kEditorLevel;
    std::string extra = "POLYGON metal 0 0 0 0\n";
    for (int32_t k = 0; k < 12; k++) {
        extra += "POLYPOINT " + std::to_string(k * 10) + " 300\n";
    }
    extra += "END\n";
    for (int32_t k = 0; k < 1030; k++) {
        extra += "TRIGGER 100 160 228 0 0 area NULL NONE 0\n";
    }
    level.insert(level.find("ENTITY_SET"), extra);
    WriteTextFile("maps/edit.map", level);
    EnterEditor();
    ASSERT_EQ(numMapTriggers, 1024);
    EXPECT_STREQ(editStatus, "Level cut on load: 4 polygon points past 8, 8 triggers past 1024");

    ExpectACutLevelWrittenWhenAskedTwice(level, 1024);

    // Read again from the cut file, saved under another name: the copy
    // lacks what was cut as well.
    WriteTextFile("maps/edit.map", level);
    Frame({KEY_CONTROL, 'L'});
    EXPECT_THAT(editStatus, HasSubstr("Level cut on load"));
    ExpectACutLevelSavedAsWhenAskedTwice(level, 1024);

    // F6, saving before play, writes it over its file too: asked once with
    // a notice of its own (not as a level that could not be saved), even
    // right after Ctrl+S's notice, it goes ahead when asked again.
    WriteTextFile("maps/edit.map", level);
    Frame({KEY_CONTROL, 'L'});
    numGuiNotices = 0;
    Cfg_Set("user_startsave", 1, "");
    // Each notice says what to do, and the one after it what was cut.
    Frame({KEY_CONTROL, 'S'});
    EXPECT_EQ(numGuiNotices, 2);
    Frame({KEY_F6});
    EXPECT_EQ(editActive, 1);
    EXPECT_EQ(ReadTextFile("maps/edit.map"), level);
    EXPECT_EQ(numGuiNotices, 4);
    EXPECT_STREQ(guiNotices[3], "Cut on load: 4 polygon points past 8, 8 triggers past 1024");
    EXPECT_THAT(editStatus, HasSubstr("Level cut on load: F6 again writes it over its file and plays it"));
    EXPECT_THAT(ReadLog(), Not(HasSubstr("could not be saved")));
    Frame({KEY_F6});
    EXPECT_EQ(editActive, 0);
    EXPECT_NE(ReadTextFile("maps/edit.map"), level);
}

// A polygon whose texture the game does not know shows as missing under
// the name the level gave it, is saved under that name, and takes a
// texture chosen for it.
TEST_F(EditFilesTest, APolygonOfAnUnknownTextureKeepsItsNameUntilATextureIsChosen) {
    const std::string polygon = "POLYGON no_such_texture 0 0 0 0\nPOLYPOINT 100 300\nPOLYPOINT 200 300\n"
                                "POLYPOINT 200 400\nEND\n";
    std::string level = kEditorLevel;
    level.insert(level.find("TRIGGER"), polygon);
    WriteTextFile("maps/edit.map", level);
    EnterEditor();
    ExpectAnUnknownTextureKeptUntilOneIsChosen(polygon, "metal", "POLYGON metal 0 0 0 0\nPOLYPOINT 100 300\n");
}

}  // namespace
