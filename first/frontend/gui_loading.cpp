// The first game's loading screen: its words, the player's information
// line, the start-up progress bar and the notice pop-up, presented at once.
#include <cstring>

#include "frontend/gui.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/os/os.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "render/render.h"

PLIXO_GAME_BEGIN

namespace {

const float kWhite[3] = {1.0f, 1.0f, 1.0f};
// Where each of the four start-up stages ends on the 400-unit bar: the
// start-up chain, the sprites, the textures, the sounds.
const int32_t kStageEnds[4] = {28, 152, 276, 400};

void DrawBarFrame() {
    const ImageRecord* frame = &guiSelectImage;
    int32_t w = (int32_t)frame->width;
    int32_t h = (int32_t)frame->height;
    GL_DrawImageRegionGui(frame, 196, 200, w / 2, h, 0.0f, 0.0f, 0.5f, 1.0f, 1.0f, 1.0f);
    GL_DrawImageRegionGui(frame, 605 - w / 2, 200, w / 2, h, 0.5f, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f);
    GL_DrawImageRegionGui(frame, 205, 200, 390, h, 0.5f, 0.0f, 0.5f, 1.0f, 1.0f, 1.0f);
}

}  // namespace

int32_t GUI_LoadingBarWidth(int32_t stage, int32_t step, int32_t steps) {
    if (stage < 0 || stage > 3) {
        return 0;
    }
    int32_t from = stage == 0 ? 0 : kStageEnds[stage - 1];
    // No steps means the stage is done; a step past the end fills it.
    float done = steps > 0 ? (float)step / (float)steps : 1.0f;
    done = done < 0.0f ? 0.0f : (done > 1.0f ? 1.0f : done);
    return from + (int32_t)((float)(kStageEnds[stage] - from) * done);
}

void GUI_DrawLoading(int32_t stage, int32_t step, int32_t steps) {
    // Nobody sees a window another program destroyed: the start-up, most
    // of which is drawing this screen, ends the sooner without it.
    if (sysWindowGone) {
        return;
    }
    GL_BeginFrame();
    if (stage >= 0) {
        GL_Print(200, 300, kWhite, 1.0f, 1, "LOADING");
        GL_Print(200, 281, kWhite, 1.0f, 0, "Please wait...");
        char info[128];
        Str_Copy(info, Cfg_GetString("user_info"), sizeof(info));
        if (info[0] != '\0') {
            GL_Print(400 - GL_TextWidth(info, 0) / 2, 120, kWhite, 0.3f, 0, "%s", info);
        }
        if (sysBooting) {
            GL_DrawRect(200, 204, 400, 10, 0.5f, 0.5f, 0.5f, 1.0f);
            GL_DrawRect(200, 204, GUI_LoadingBarWidth(stage, step, steps), 10, 1.0f, 1.0f, 1.0f, 1.0f);
            DrawBarFrame();
        }
    }
    GL_DrawNotification();
    GL_EndFrame(false);
    OS_GL_SwapBuffers();
}

PLIXO_GAME_END
