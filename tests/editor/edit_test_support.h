// The sequel's editor tests' fixture: the world tests' small game, the
// demo's editor strings, a font whose glyphs are all 8 units wide and a
// small level in maps/edit.map.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "tests/editor/edit_driver.h"
#include "tests/support/test_support.h"

class EditorTest : public EngineTest, public EditorDriver {
protected:
    void SetUp() override;

    // Enters developer mode on maps/edit.map as the menu does.
    void EnterEditor();
    // The same, then nothing selected and the level's triggers dropped.
    void EnterEditorWithoutTriggers();
};

// The level of the fixture: start point 1 at (150, 70), grunts 0, 1, 2 at
// (400, 10), (500, 10), (600, 10) and a crate 3 at (700, 40); linedefs
// 0..800 at 0 and 800,0..900,100; triggers area 0 (100..228 x 0..160) and
// exit 1 (300..400 x 100..200).
extern const char* const kEditorLevel;
