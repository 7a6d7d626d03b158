#include "tests/effects/hud_test_support.h"

#include "game/game.h"
#include "game/player.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "render/render.h"
#include "tests/game/game_test_support.h"

void HudTest::SetUp() {
    RenderTest::SetUp();
    for (int32_t i = 0; i < GUI_NUM_PICTURES; i++) {
        ImageRecord& image = guiPictures[i];
        image = glEmptyImage;
        bool panel = i == GUI_PIC_OVERLAY_BASE;
        image.width = image.fileWidth = panel ? 64 : 32;
        image.height = image.fileHeight = panel ? 40 : 32;
        image.texture = (uint32_t)PictureTexture(i);
        image.hasTexture = 1;
        image.loaded = 1;
    }
    for (float& width : glFontWidths) {
        width = 16.0f;
    }
    G_SetColor(cfgGuiColor, 0.0f, 1.0f, 0.0f);
    numPlayers = 1;
    players[0].x = 1000.0f;
    players[0].y = 500.0f;
    cameraX = cameraX2 = 1000;
    cameraY = cameraY2 = 500;
    SetNow(10000);
    gameClocks[CLOCK_WORLD] = gameClocks[CLOCK_PLAYER] = 10000;
    sysFrameMs = 10;
}

void HudTest::SetNow(uint32_t t) {
    gameClocks[CLOCK_REAL] = t;
    sysRealClock = t;
}

double HudTest::PictureTexture(int32_t picture) {
    return 300.0 + picture;
}

std::vector<std::string> HudTest::Texts() {
    std::vector<std::string> texts;
    for (const DrawCall& call : DrawRecorder::Calls()) {
        if (call.name == "text" || call.name == "textScaled") {
            texts.push_back(call.text);
        }
    }
    return texts;
}

std::vector<DrawCall> HudTest::CallsWith(const std::string& name, int32_t picture) {
    std::vector<DrawCall> found;
    // A plain image records its place before its picture.
    size_t at = name == "image" ? 2 : 0;
    for (const DrawCall& call : DrawRecorder::Find(name)) {
        if (call.args.size() > at && call.args[at] == PictureTexture(picture)) {
            found.push_back(call);
        }
    }
    return found;
}

int32_t HudTest::AddItem(const char* name, int32_t stat, int32_t value) {
    Entity tmpl = G_DefaultEntity();
    *G_PlayerStatField(&tmpl, stat) = value;
    return AddTestDefinition(name, AI_ITEM, tmpl);
}
