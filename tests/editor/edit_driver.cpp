/*
 * Drives the editor by writing the global input state and calling the editor's own handlers, then
 * reads the outcome from its globals and from the saved files. Small helpers hold keys, place the
 * pointer and click. The longer checks build on them to follow a level through several saves, and
 * each step there depends on the state left by the one before. Those checks expect a level named
 * "edit" to be open already.
 */
#include "tests/editor/edit_driver.h"

#include <gmock/gmock.h>

#include <string>

#include "editor/editor.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/text/text.h"
#include "render/render.h"
#include "tests/support/test_support.h"

using ::testing::HasSubstr;
using ::testing::Not;

// Starts after the base column, so the result holds the current panel's labels, one to a line.
std::string EditorDriver::PanelLabels() {
    std::string all;
    for (int32_t i = editBaseButtons; i < numEditButtons; i++) {
        all += editButtons[i].label;
        all += "\n";
    }
    return all;
}

// Both arrays are written, so no used mark from an earlier frame stays with the key.
void EditorDriver::Hold(int32_t key, bool down) {
    inputKeys[key] = down ? 1 : 0;
    inputKeysUsed[key] = 0;
}

// The keys go down together for a single Edit_Frame, so {KEY_CONTROL, 'S'} is seen as one chord,
// and they are up again on return.
void EditorDriver::Frame(std::initializer_list<int32_t> keys) {
    for (int32_t key : keys) {
        Hold(key, true);
    }
    Edit_Frame();
    for (int32_t key : keys) {
        Hold(key, false);
    }
}

void EditorDriver::PointAtScreen(int32_t x, int32_t y) {
    inputPointerX = x;
    inputPointerY = y;
    Edit_UpdateMouse();
}

// The screen position is the map position plus the camera: with cameraY at 100, map y 200 is
// screen y 300. Set the camera first, as the pointer does not follow a later change.
void EditorDriver::PointAtMap(int32_t x, int32_t y) {
    PointAtScreen(x + cameraX, y + cameraY);
}

// Takes no position, so the pointer must be placed before the press.
void EditorDriver::Press() {
    inputMouse[0] = 1;
    Edit_MousePress();
}

void EditorDriver::Release() {
    inputMouse[0] = 0;
    Edit_MouseRelease();
}

void EditorDriver::Click() {
    Press();
    Release();
}

// The kind must match too, because a step down and a step up can share a command. Returns an index
// into editButtons, not an id, or -1 when the panel has no such button.
int32_t EditorDriver::ButtonOf(int32_t command, int32_t kind) {
    for (int32_t i = editBaseButtons; i < numEditButtons; i++) {
        if (editButtons[i].param == command && editButtons[i].kind == kind) {
            return i;
        }
    }
    return -1;
}

// Polygon 0 must use no_such_texture when this is called.
void EditorDriver::ExpectAnUnknownTextureKeptUntilOneIsChosen(const std::string& polygonLines, const char* chosen,
                                                             const std::string& chosenLines) {
    ASSERT_GE(numMapPolygons, 1);
    Edit_SetMode(EDIT_MODE_POLYGONS);
    Edit_PolygonPanel(0);
    EXPECT_THAT(PanelLabels(), HasSubstr("no_such_texture (missing)"));
    // Saving before a choice is made shows that the unknown name is written back as it was read.
    Frame({KEY_CONTROL, 'S'});
    EXPECT_STREQ(editStatus, "Map saved to \"edit\"");
    EXPECT_THAT(ReadTextFile("maps/edit.map"), HasSubstr(polygonLines));

    // The texture list's entry, as its panel offers it.
    Edit_PolygonPanel(0);
    GuiItem entry = {};
    Str_Copy(entry.label, chosen, sizeof(entry.label));
    entry.kind = EDIT_KIND_TEXTURE_LIST;
    entry.param = GL_FindTexture(chosen);
    Edit_ButtonCommand(entry);
    EXPECT_THAT(PanelLabels(), Not(HasSubstr("missing")));
    EXPECT_THAT(PanelLabels(), HasSubstr(chosen));
    Frame({KEY_CONTROL, 'S'});
    std::string saved = ReadTextFile("maps/edit.map");
    EXPECT_THAT(saved, HasSubstr(chosenLines));
    EXPECT_THAT(saved, Not(HasSubstr("no_such_texture")));
}

namespace {

// The leading newline ties the match to the start of a line, and the trailing space keeps out
// longer words that begin the same way.
int32_t TriggerLines(const std::string& text) {
    int32_t lines = 0;
    for (size_t at = text.find("\nTRIGGER "); at != std::string::npos; at = text.find("\nTRIGGER ", at + 1)) {
        lines++;
    }
    return lines;
}

// The base column's "*saveas" opens the prompt; the name goes into its field
// and the prompt's "*savnow" is pressed.
void SaveAs(const char* name) {
    // A refused save leaves the prompt open, so the next call goes straight to the name.
    if (editMode != EDIT_MODE_SAVEAS) {
        for (int32_t i = 0; i < editBaseButtons; i++) {
            if (editButtons[i].kind == EDIT_KIND_MODE && editButtons[i].param == EDIT_MODE_SAVEAS) {
                Edit_ButtonCommand(editButtons[i]);
            }
        }
    }
    ASSERT_EQ(editMode, EDIT_MODE_SAVEAS);
    Str_Copy(editTextFields[EDIT_FIELD_SAVEAS], name, sizeof(editTextFields[EDIT_FIELD_SAVEAS]));
    editActiveFieldId = -1;
    int32_t save = -1;
    for (int32_t i = editBaseButtons; i < numEditButtons; i++) {
        save = editButtons[i].param == EDIT_CMD_SAVE ? i : save;
    }
    // A failed ASSERT returns from SaveAs alone; the calling check goes on.
    ASSERT_GE(save, 0);
    Edit_ButtonCommand(editButtons[save]);
}

}  // namespace

// A name must be asked for twice running before a cut level is written under it, and each refusal
// adds two notices. The file argument is the full text of maps/edit.map before any save, and
// triggers is how many the cut level still holds.
void EditorDriver::ExpectACutLevelSavedAsWhenAskedTwice(const std::string& file, int32_t triggers) {
    numGuiNotices = 0;
    SaveAs("copy");
    EXPECT_FALSE(FileExists("maps/copy.map"));
    EXPECT_EQ(editMode, EDIT_MODE_SAVEAS);
    ASSERT_EQ(numGuiNotices, 2);
    EXPECT_STREQ(guiNotices[0], "Level cut on load: saving again writes the copy without it");
    EXPECT_THAT(guiNotices[1], HasSubstr("Cut on load: "));
    // Asked for the level's own name instead, it warns of that.
    SaveAs("edit");
    ASSERT_EQ(numGuiNotices, 4);
    EXPECT_STREQ(guiNotices[2], "Level cut on load: saving again writes it over its file");
    EXPECT_EQ(ReadTextFile("maps/edit.map"), file);
    // The request for "edit" came in between, so "copy" has to be asked for afresh: the notices go
    // from 4 to 6, and the next request writes it.
    SaveAs("copy");
    EXPECT_EQ(numGuiNotices, 6);
    EXPECT_FALSE(FileExists("maps/copy.map"));
    SaveAs("copy");
    EXPECT_STREQ(editStatus, "Map saved to \"copy\"");
    EXPECT_NE(editMode, EDIT_MODE_SAVEAS);
    EXPECT_EQ(TriggerLines(ReadTextFile("maps/copy.map")), triggers);
    EXPECT_EQ(ReadTextFile("maps/edit.map"), file);
    // The copy holds what the editor holds.
    Frame({KEY_CONTROL, 'S'});
    EXPECT_STREQ(editStatus, "Map saved to \"copy\"");
    // After the copy is written, a further new name needs no second request.
    SaveAs("other");
    EXPECT_STREQ(editStatus, "Map saved to \"other\"");
    EXPECT_EQ(numGuiNotices, 6);
    // The level's own file is still what the cut came from.
    SaveAs("edit");
    // Saving copies does not settle the matter for the original file: its name is refused once
    // more, taking the notices to 8.
    EXPECT_EQ(numGuiNotices, 8);
    EXPECT_EQ(ReadTextFile("maps/edit.map"), file);
    SaveAs("edit");
    EXPECT_STREQ(editStatus, "Map saved to \"edit\"");
    EXPECT_EQ(TriggerLines(ReadTextFile("maps/edit.map")), triggers);
    // The file now holds the cut level, so there is nothing left to warn about.
    SaveAs("edit");
    EXPECT_EQ(numGuiNotices, 8);
    EXPECT_STREQ(editStatus, "Map saved to \"edit\"");
}

// The same rule for Ctrl+S: the first press warns and leaves the file alone, the second writes it.
void EditorDriver::ExpectACutLevelWrittenWhenAskedTwice(const std::string& file, int32_t triggers) {
    numGuiNotices = 0;
    Frame({KEY_CONTROL, 'S'});
    EXPECT_EQ(ReadTextFile("maps/edit.map"), file);
    // What to do, then what was cut.
    EXPECT_EQ(numGuiNotices, 2);
    EXPECT_THAT(guiNotices[1], HasSubstr("Cut on load: "));
    EXPECT_THAT(editStatus, HasSubstr("Level cut on load: Ctrl+S again writes it over its file"));
    Frame({KEY_CONTROL, 'S'});
    EXPECT_STREQ(editStatus, "Map saved to \"edit\"");
    std::string saved = ReadTextFile("maps/edit.map");
    int32_t written = 0;
    for (size_t at = saved.find("\nTRIGGER "); at != std::string::npos; at = saved.find("\nTRIGGER ", at + 1)) {
        written++;
    }
    EXPECT_EQ(written, triggers);
    // A third save goes through at once, and the notices stay at 2.
    Frame({KEY_CONTROL, 'S'});
    EXPECT_EQ(numGuiNotices, 2);
    EXPECT_STREQ(editStatus, "Map saved to \"edit\"");
}
