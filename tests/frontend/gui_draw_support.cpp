/*
 * Builds menu items and finds recorded draw calls for tests that run with the menu open. The
 * look-ups scan the calls since the last clear in order and return a copy of the first match.
 */
#include "tests/frontend/gui_draw_support.h"

#include <cstdio>

void MenuDrawTest::SetUp() {
    HudTest::SetUp();
    guiActive = 1;
    DrawRecorder::Clear();
}

GuiItem MenuDrawTest::Item(int32_t id, int32_t kind, int32_t param, const char* label, int32_t x, int32_t y,
                           int32_t w) {
    // Fields that are not passed, such as aux, keep the template's values.
    GuiItem item = guiItemTemplate;
    item.id = id;
    item.kind = kind;
    item.param = param;
    item.x = x;
    item.y = y;
    item.w = w;
    item.h = 18;
    snprintf(item.label, sizeof(item.label), "%s", label);
    return item;
}

DrawCall MenuDrawTest::TextCall(const std::string& text) {
    for (const DrawCall& call : DrawRecorder::Calls()) {
        if ((call.name == "text" || call.name == "textScaled") && call.text == text) {
            return call;
        }
    }
    return DrawCall();
}

DrawCall MenuDrawTest::ImageOf(uint32_t texture) {
    for (const DrawCall& call : DrawRecorder::Find("image")) {
        if (call.args[2] == (double)texture) {
            return call;
        }
    }
    return DrawCall();
}
