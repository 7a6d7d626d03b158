/*
 * Puts one player and the clocks into a known state, then reads the HUD back from recorded draw
 * calls. SetUp runs the base fixture before setting its own values. Clock changes and call queries
 * forward to HudDrawSupport, while Panels pairs recorded pieces back into boxes.
 */
#include "tests/first/effects/hud_fixture.h"

#include "game/game.h"
#include "game/player.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "render/render.h"
#include "tests/render/hud_draw_support.h"

void FirstHudTest::SetUp() {
    FirstRenderTest::SetUp();
    HudDrawSupport::FakeInterfacePictures();
    players[0] = G_DefaultEntity();
    players[0].x = 1000.0f;
    players[0].y = 500.0f;
    players[0].height = 40.0f;
    players[0].health = 100;
    players[0].weaponSlot = 0;
    cameraX = 1000;
    cameraY = 500;
    HudDrawSupport::StartClocks();
}

void FirstHudTest::SetNow(uint32_t t) {
    HudDrawSupport::SetNow(t);
}

double FirstHudTest::PictureTexture(int32_t picture) {
    return HudDrawSupport::PictureTexture(picture);
}

std::vector<std::string> FirstHudTest::Texts() {
    return HudDrawSupport::Texts();
}

std::vector<DrawCall> FirstHudTest::CallsWith(const std::string& name, int32_t picture) {
    return HudDrawSupport::CallsWith(name, picture);
}

std::vector<FirstHudTest::Panel> FirstHudTest::Panels() {
    std::vector<Panel> panels;
    // Left piece still waiting for its right one; it points into pieces, which must stay unchanged
    // during the loop.
    const DrawCall* left = nullptr;
    std::vector<DrawCall> pieces = CallsWith("imageRegion", GUI_PIC_OVERLAY_BASE);
    for (const DrawCall& call : pieces) {
        // args: texture, x, y, w, h, s0, t0, s1, t1, r, g, b, alpha
        bool leftPiece = call.args[5] == 0.0 && call.args[7] == 0.5;
        // The s range tells the pieces apart; one matching neither half is skipped.
        bool rightPiece = call.args[5] == 0.5 && call.args[7] == 1.0;
        if (leftPiece) {
            left = &call;
        } else if (rightPiece && left) {
            // Width spans both outer edges: left x 30, right x 80 and w 10 give 90 - 30 = 60.
            int32_t x = (int32_t)left->args[1];
            int32_t right = (int32_t)call.args[1] + (int32_t)call.args[3];
            panels.push_back({x, (int32_t)left->args[2], right - x, left->args[12]});
            left = nullptr;
        }
    }
    return panels;
}

// k must have a stat field, because the value is written straight through the returned pointer.
int32_t FirstHudTest::AddItem(const char* name, int32_t k, int32_t value) {
    int32_t d = Define(name, AI_ITEM, Sprite(name, 1));
    *G_PlayerStatField(&entityTemplates[d], k) = value;
    return d;
}
