/*
 * Puts the shared picture, font and clock globals into a known state, then filters what the
 * recording layer caught. The state has to be set before the drawing under test runs. Each
 * picture's texture number comes from PictureTexture, and CallsWith uses the same function to
 * recognise that picture in a call's arguments.
 */
#include "tests/render/hud_draw_support.h"

#include "frontend/gui.h"
#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"

namespace HudDrawSupport {

void FakeInterfacePictures() {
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
}

void SetNow(uint32_t t) {
    gameClocks[CLOCK_REAL] = t;
    sysRealClock = t;
}

void StartClocks() {
    SetNow(10000);
    // SetNow leaves these two clocks alone, so a later SetNow moves real time while they stay at
    // 10000.
    gameClocks[CLOCK_WORLD] = gameClocks[CLOCK_PLAYER] = 10000;
    sysFrameMs = 10;
}

double PictureTexture(int32_t picture) {
    return 300.0 + picture;
}

std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const DrawCall& call : DrawRecorder::Calls()) {
        if (call.name == "text" || call.name == "textScaled") {
            texts.push_back(call.text);
        }
    }
    return texts;
}

std::vector<DrawCall> CallsWith(const std::string& name, int32_t picture) {
    std::vector<DrawCall> found;
    // A plain image records its place before its picture.
    size_t at = name == "image" ? 2 : 0;
    for (const DrawCall& call : DrawRecorder::Find(name)) {
        // Texture numbers are small whole numbers, exact in a double, so == is enough.
        if (call.args.size() > at && call.args[at] == PictureTexture(picture)) {
            found.push_back(call);
        }
    }
    return found;
}

}  // namespace HudDrawSupport
