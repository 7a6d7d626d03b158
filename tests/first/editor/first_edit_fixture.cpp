/*
 * Prepares a small level and the state the editor needs to open it. SetUp builds on the level
 * fixture, defines the crate the level places, loads the editor's strings and writes the level
 * before it starts the editor. EnterEditor is a separate step, so a test can first write another
 * level under the same name.
 */
#include "tests/first/editor/first_edit_fixture.h"

#include <string>

#include "editor/editor.h"
#include "frontend/gui.h"
#include "platform/gl/gl.h"
#include "platform/script/script.h"
#include "platform/text/text.h"
#include "tests/support/test_paths.h"
#include "world/map.h"

const char* const kFirstEditorLevel =
    "CVAR snd_song off\n"
    "LINEDEF 0 0 800 0 0\n"
    "MESSAGE\n"
    "MESSAGE_LINE First_line.\n"
    "MESSAGE_LINE Second_line.\n"
    "MESSAGE_END\n"
    "TRIGGER 100 160 228 0 0 always NULL NONE 0\n"
    "TRIGGER 300 200 400 100 0 exit NULL NONE 0\n"
    "TRIGGER 500 200 600 100 0 exit NULL NONE 0\n"
    "TRIGGER 700 100 760 40 0 infocomp NULL NONE 0\n"
    "TRIGGER 900 100 964 36 32 brick NULL NONE 4\n"
    "ENTITY_SET player 150 70 0 0\n"
    "ENTITY_SET crate 400 16 0 0\n";

void FirstEditorTest::SetUp() {
    FirstLevelTest::SetUp();
    Define("crate", AI_NONE, MOVE_NONE, 16.0f);
    // Equal widths make a text's width depend on its length alone.
    for (float& width : glFontWidths) {
        width = 16.0f;
    }
    std::string strings = std::string(testSourceDir) + "/content/data/script/gui/editor.txt";
    ASSERT_TRUE(Script_Load(strings.c_str(), SCRIPT_PLAIN));
    WriteLevel("edit", kFirstEditorLevel);
    Edit_Init();
}

void FirstEditorTest::EnterEditor() {
    Str_Copy(mapName, "edit", sizeof(mapName));
    GUI_StartDeveloperMode();
}
