// Shared by both games' menu tests: the engine with its variables, the demo's menu
// strings, a font whose every glyph is 10 units wide, the GUI sounds on
// the null output, and keys pressed as the input layer presses them.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "frontend/gui.h"
#include "tests/support/test_support.h"

class MenuTest : public EngineTest {
protected:
    void SetUp() override;

    // Starts a page by hand, with the menu open.
    static void StartPage(int32_t page);
    // The GUI samples on the channels that play, oldest first.
    static std::vector<int32_t> SoundsPlayed();
    static void ForgetSounds();
    // A key goes down for this frame (or up).
    static void Press(int32_t key);
    static void Release(int32_t key);
    // Index of the first item with this param, -1 when none.
    static int32_t ItemWithParam(int32_t param);
    // Puts the pointer on the middle of an item and hovers it.
    static void HoverItem(int32_t index);

    // The menu key on the main page closes the menu, forgetting its pages,
    // with the menu-down sound.
    static void ExpectMenuKeyCloses();
    // A way out of the editor warned of, then another asked for: menu
    // actions that choose runs, or kCloseTheWindow.
    struct WaysOut {
        int32_t warned;
        int32_t then;
    };
    static constexpr int32_t kCloseTheWindow = -1;
    // With unsaved edits in the editor: after the warning for one way out,
    // another is refused with a notice of its own, and goes ahead asked
    // again (the editor is left or the program ends).
    static void ExpectAnotherWayWarnsAfresh(const WaysOut& ways, const std::function<void(int32_t)>& choose);

    static constexpr uint32_t kNow = 100000;
};

// Activates the first item of the page with the kind and param, as a click
// does; a failure when the page has none.
void ActivateItemOf(int32_t kind, int32_t param);
