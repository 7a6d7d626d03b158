// Shared by the menu drawing tests on the recording draw layer: the HUD's
// fixture (interface pictures at known sizes, glyphs 8 units wide, a green
// GUI colour, the clocks at 10 s) with the menu open, items made by hand
// and look-ups of what was drawn.
#pragma once

#include <cstdint>
#include <string>

#include "frontend/gui.h"
#include "tests/effects/hud_test_support.h"

class MenuDrawTest : public HudTest {
protected:
    void SetUp() override;

    // An item 18 units high.
    static GuiItem Item(int32_t id, int32_t kind, int32_t param, const char* label, int32_t x = 200,
                        int32_t y = 300, int32_t w = 80);
    // The first text of that text, plain or scaled; an empty call when none.
    static DrawCall TextCall(const std::string& text);
    // The first plain image of that texture; an empty call when none.
    static DrawCall ImageOf(uint32_t texture);
};
