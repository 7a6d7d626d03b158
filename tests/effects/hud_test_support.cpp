/*
 * Sets up a one-player HUD scene on top of the render fixture and forwards clock, picture and
 * draw-call queries to HudDrawSupport, so those helpers hold no state of their own.
 */
#include "tests/effects/hud_test_support.h"

#include "game/game.h"
#include "game/player.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "render/render.h"
#include "tests/game/game_test_support.h"
#include "tests/render/hud_draw_support.h"

void HudTest::SetUp() {
    RenderTest::SetUp();
    HudDrawSupport::FakeInterfacePictures();
    G_SetColor(cfgGuiColor, 0.0f, 1.0f, 0.0f);
    numPlayers = 1;
    players[0].x = 1000.0f;
    players[0].y = 500.0f;
    // Both camera pairs match the player's position, so the view starts centred on the same point
    // in either pair.
    cameraX = cameraX2 = 1000;
    cameraY = cameraY2 = 500;
    HudDrawSupport::StartClocks();
}

void HudTest::SetNow(uint32_t t) {
    HudDrawSupport::SetNow(t);
}

double HudTest::PictureTexture(int32_t picture) {
    return HudDrawSupport::PictureTexture(picture);
}

std::vector<std::string> HudTest::Texts() {
    return HudDrawSupport::Texts();
}

std::vector<DrawCall> HudTest::CallsWith(const std::string& name, int32_t picture) {
    return HudDrawSupport::CallsWith(name, picture);
}

int32_t HudTest::AddItem(const char* name, int32_t stat, int32_t value) {
    // The value goes in before the template is registered. The returned pointer is written
    // unchecked, so stat must have a field: AddItem("key", 5, 1) stores 1 in stat 5's.
    Entity tmpl = G_DefaultEntity();
    *G_PlayerStatField(&tmpl, stat) = value;
    return AddTestDefinition(name, AI_ITEM, tmpl);
}
