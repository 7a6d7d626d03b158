// The loading screen: during start-up a picture that lights up from the
// bottom as loading advances, afterwards a plain "LOADING" frame. Each call
// draws and presents one whole frame, since the frame loop is not running.
#include <GL/gl.h>

#include <initializer_list>

#include "frontend/gui.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/os/os.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"

PLIXO_GAME_BEGIN

namespace {

// The end of each stage on a scale of 400: the scripts, the sprites, the
// textures and the sounds.
const float kStageEnds[4] = {28.0f, 152.0f, 276.0f, 400.0f};
const float kWhole = 400.0f;
// The lit part fades upward over this many units.
const float kSoftEdge = 8.0f;

// A texture coordinate of the lit picture as GL_DrawImageRegion converts
// its region: texels for a rectangle texture, else moved onto the picture
// inside a larger texture.
void LitTexCoord(const ImageRecord* image, float s, float t) {
    if (image->rectangle) {
        glTexCoord2f(s * (float)image->width, t * (float)image->height);
        return;
    }
    float s0, s1, t0, t1;
    GL_ImageTexCoords(image, &s0, &s1, &t0, &t1);
    glTexCoord2f(s + s0, t + t0);
}

void DrawProgress(int32_t stage, int32_t step, int32_t steps) {
    const ImageRecord* back = &guiImages[0].image;
    const ImageRecord* lit = &guiImages[1].image;
    float start = stage > 0 ? kStageEnds[stage - 1] : 0.0f;
    // No steps to count means no progress within the stage.
    float share = steps > 0 ? G_ClampFloat((float)step / (float)steps, 0.0f, 1.0f) : 0.0f;
    float p = start + (kStageEnds[stage] - start) * share;

    int32_t x0 = (800 - (int32_t)back->fileWidth) / 2;
    int32_t y0 = (600 - (int32_t)back->fileHeight) / 2;
    GL_DrawImage(x0, y0, back, 1.0f, true);
    // Without the lit picture there is nothing to reveal.
    if (numGuiImages < 2 || !lit->hasTexture || lit->height == 0) {
        return;
    }
    // A foretaste of the whole picture, growing to half strength.
    GL_DrawImage(x0, y0, lit, p / 800.0f, false);

    float litHeight = (float)lit->fileHeight;
    float textureHeight = (float)lit->height;
    int32_t f = (int32_t)(p / kWhole * litHeight);
    float x = (800.0f - (float)lit->fileWidth) * 0.5f;
    float y = (600.0f - litHeight) * 0.5f;
    float top = y + litHeight;
    const float white[3] = {1.0f, 1.0f, 1.0f};
    GL_DrawImageRegion(lit, x, y, (int32_t)lit->width, f, 0.0f, 0.0f, 1.0f, (float)f / textureHeight, white, 1.0f);

    // The soft edge above the lit rows: opaque at the bottom, fading over
    // 8 units, and solid as the lit part reaches the top.
    float lower = y + (float)f;
    float upper = G_ClampFloat(lower + kSoftEdge, 0.0f, top);
    float tLower = (float)f / textureHeight;
    float tUpper = G_ClampFloat((float)f + kSoftEdge, 0.0f, textureHeight) / textureHeight;
    float upperAlpha = 1.0f - (top - lower) * 0.125f;
    float right = x + (float)lit->width;
    GL_BindImage(lit);
    glBegin(GL_TRIANGLE_STRIP);
    for (float s : {0.0f, 1.0f}) {
        float at = s == 0.0f ? x : right;
        glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
        LitTexCoord(lit, s, tLower);
        glVertex2f(at, lower);
        glColor4f(1.0f, 1.0f, 1.0f, upperAlpha);
        LitTexCoord(lit, s, tUpper);
        glVertex2f(at, upper);
    }
    glEnd();
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    GL_SetTextureTarget(1);
}

}  // namespace

uint8_t guiLoadingSkip = 0;

void GUI_PickLoadingImage() {
    GUI_ClearImages();
    GUI_LoadImage("gui/image_loading1");
    GUI_LoadImage("gui/image_loading2");
}

void GUI_DrawLoading(int32_t stage, int32_t step, int32_t steps) {
    // Nobody sees a window another program destroyed: the start-up, most
    // of which is drawing this screen, ends the sooner without it.
    if (sysWindowGone) {
        return;
    }
    guiLoadingSkip = !guiLoadingSkip;
    // The long loops of stages 1 to 3 draw every second step only.
    if (stage >= 1 && step >= 1 && !guiLoadingSkip) {
        return;
    }
    GL_SetOrtho(0);
    if (stage >= 0) {
        if (!sysBooting) {
            GL_Print(200, 200, cfgGuiColor, 1.0f, 1, "LOADING");
            GL_Print(200, 181, cfgGuiColor, 1.0f, 0, "Please wait...");
        } else if (stage <= 3) {
            DrawProgress(stage, step, steps);
        }
    }
    GL_DrawNotification();
    GL_EndFrame(false);
    OS_GL_SwapBuffers();
}

PLIXO_GAME_END
