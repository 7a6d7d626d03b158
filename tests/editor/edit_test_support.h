// The editor tests' fixture: the world tests' small game, the demo's
// editor strings, a font whose glyphs are all 8 units wide, a small level
// in maps/edit.map, and driving the editor with keys and the pointer.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "tests/support/test_support.h"

class EditorTest : public EngineTest {
protected:
    void SetUp() override;

    // Enters developer mode on maps/edit.map as the menu does.
    void EnterEditor();
    // One editor frame with these keys pressed (and held through it).
    void Frame(std::initializer_list<int32_t> keys = {});
    // Puts the pointer on the screen and updates the editor's pointer
    // state as a pointer motion does.
    void PointAtScreen(int32_t x, int32_t y);
    // The same for a point of the map.
    void PointAtMap(int32_t x, int32_t y);
    // A left press and its release.
    void Press();
    void Release();
    void Click();
    // Holds or lets go of a key between frames.
    static void Hold(int32_t key, bool down);
    // Index of the panel button (not a persistent one) with that command
    // and kind, -1 none.
    static int32_t ButtonOf(int32_t command, int32_t kind);
};

// The level of the fixture: start point 1 at (150, 70), grunts 0, 1, 2 at
// (400, 10), (500, 10), (600, 10) and a crate 3 at (700, 40); linedefs
// 0..800 at 0 and 800,0..900,100; triggers area 0 (100..228 x 0..160) and
// exit 1 (300..400 x 100..200).
extern const char* const kEditorLevel;
