/*
 * Builds the editor state the tests start from. SetUp prepares world, font widths and strings,
 * writes the level to disk and only then initialises the editor, whose button labels and widths
 * come from those strings and widths. EnterEditor opens that level, and its variant clears the
 * triggers on top.
 */
#include "tests/editor/edit_test_support.h"

#include <string>

#include "editor/editor.h"
#include "frontend/gui.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/script/script.h"
#include "platform/text/text.h"
#include "render/render.h"
#include "tests/support/test_paths.h"
#include "tests/world/world_test_support.h"
#include "world/map.h"

const char* const kEditorLevel =
    "//PLIXO_START\n"
    "CVAR map_scheme BASE\n"
    "CVAR snd_song off\n"
    "LINEDEF 0 0 800 0 0 ground\n"
    "LINEDEF 800 0 900 100 0 ground\n"
    "TRIGGER 100 160 228 0 0 area NULL NONE 0\n"
    "TRIGGER 300 200 400 100 0 exit NULL NONE 0\n"
    "ENTITY_SET hero 150 70 0 0 0\n"
    "ENTITY_SET grunt 400 10 0 0 0\n"
    "ENTITY_SET grunt 500 10 0 0 0\n"
    "ENTITY_SET grunt 600 10 0 0 0\n"
    "ENTITY_SET crate 700 40 0 0 0\n"
    "PLIXO_END\n";

void EditorTest::SetUp() {
    EngineTest::SetUp();
    LoadTestWorld();
    for (float& width : glFontWidths) {
        width = 16.0f;
    }
    std::string strings = std::string(testSourceDir) + "/content/plixo2/script/gui/gui_editor.txt";
    ASSERT_TRUE(Script_Load(strings.c_str(), SCRIPT_PLAIN));
    Cfg_Set("user_mapdir", 0, "maps/");
    WriteTextFile("maps/edit.map", kEditorLevel);
    Edit_Init();
}

void EditorTest::EnterEditor() {
    // The name must be set before developer mode starts, because the level to load is taken from
    // it. Edit_Init leaves it at "new".
    Str_Copy(mapName, "edit", sizeof(mapName));
    GUI_StartDeveloperMode();
}

void EditorTest::EnterEditorWithoutTriggers() {
    EnterEditor();
    Edit_DeselectAll(true);
    numMapTriggers = 0;
}

