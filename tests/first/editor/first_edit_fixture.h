// The first game's editor tests: the level tests' small game with the
// demo's editor strings, a font whose glyphs are all 16 units wide, and a
// small level in maps/edit.map that the editor is entered on.
#pragma once

#include "tests/editor/edit_driver.h"
#include "tests/first/support/level_fixture.h"

// The level: the start point at (150, 70); a crate at (400, 16); a floor
// from (0, 0) to (800, 0); triggers 0 "always" (100..228 x 0..160), 1 and
// 2 exits (300..400 and 500..600 x 100..200), 3 an information computer
// naming message 0, 4 a brick; one message of two lines.
extern const char* const kFirstEditorLevel;

class FirstEditorTest : public FirstLevelTest, public EditorDriver {
protected:
    void SetUp() override;
    // Enters developer mode on maps/edit.map as the menu does.
    static void EnterEditor();
};
