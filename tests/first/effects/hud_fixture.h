// A first-game HUD test: the recording draw layer, the interface pictures
// looking loaded at known sizes (the panel 64 x 40, the rest 32 x 32), a
// font whose glyphs are 16 units wide at size 1 and 8 at size 0, one
// player at full health under the camera, and the clocks at 10 s.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "effects/hud.h"
#include "frontend/gui.h"
#include "tests/first/render/render_fixture.h"

class FirstHudTest : public FirstRenderTest {
protected:
    void SetUp() override;

    // The real game clock and the frame clock both at t.
    static void SetNow(uint32_t t);
    // The texture number the fixture gives an interface picture.
    static double PictureTexture(int32_t picture);
    // The texts drawn (text and textScaled calls), in order.
    static std::vector<std::string> Texts();
    // The calls of one name drawn with an interface picture.
    static std::vector<DrawCall> CallsWith(const std::string& name, int32_t picture);
    // The three-piece panels drawn: x, y, width and alpha of each, from the
    // left piece and the right piece of gui/overlay_base.
    struct Panel {
        int32_t x, y, width;
        double alpha;
    };
    static std::vector<Panel> Panels();
    // An item definition whose template gives counter k the value.
    static int32_t AddItem(const char* name, int32_t k, int32_t value);
};
