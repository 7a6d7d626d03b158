// A fixture for the HUD tests: the recording draw layer, the interface
// pictures looking loaded at known sizes (the panel 64 x 40), a font whose
// every glyph is 16 units wide at the large size and 8 at the small one, a
// green GUI colour, one player at full health and the clocks at 10 s.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "effects/hud.h"
#include "frontend/gui.h"
#include "tests/render/draw_recorder.h"
#include "tests/render/render_test_support.h"

class HudTest : public RenderTest {
protected:
    void SetUp() override;

    // The real game clock and the frame clock both at t.
    static void SetNow(uint32_t t);
    // The texture name the fixture gives an interface picture.
    static double PictureTexture(int32_t picture);
    // The texts drawn (text and textScaled calls), in order.
    static std::vector<std::string> Texts();
    // The recorded calls of one name drawn with an interface picture.
    static std::vector<DrawCall> CallsWith(const std::string& name, int32_t picture);
    // An item definition whose template gives stat k the value.
    static int32_t AddItem(const char* name, int32_t stat, int32_t value);
};
