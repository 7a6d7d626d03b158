// The sequel's presentation of the drawn 800 x 600 picture: the splash,
// the side frames, the red edges of hurt players and the picture itself.
#include <GL/gl.h>
#include <GL/glext.h>

#include "game/entity.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/os/os.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"

// Puts the drawn 800 x 600 picture into the window. The frame, with the splash on top while it
// lasts, is copied into postBufferTexture; the window is then redrawn in its own pixel units, bars
// and side pictures first and the picture last. It has to run while the frame is still in the
// buffer being read. The viewport and scissor state are put back afterwards, but both matrices are
// left as identity.
PLIXO_GAME_BEGIN

namespace {

void DrawFramePicture(const ImageRecord* image, float x0, float x1, float height) {
    if (!image->hasTexture) {
        return;
    }
    float s0, s1, t0, t1;
    GL_ImageTexCoords(image, &s0, &s1, &t0, &t1);
    GL_BindImage(image);
    GL_DrawTexturedQuad(x0, 0.0f, x1, height, s0, t0, s1, t1);
}

// Adds up the fades of at most two players whose hurt time is still ahead of the clock. Fades of
// 0.3 and 0.4 give 0.7, while 0.6 and 0.5 stop at 0.9.
float HurtIntensity() {
    float intensity = 0.0f;
    int32_t players = G_ClampInt(numPlayers, 0, 2);
    for (int32_t p = 0; p < players; p++) {
        uint32_t hurt = G_PlayerHurtTime(p);
        if (hurt > sysRealClock) {
            intensity += G_TimeFadeOut(hurt, sysRealClock, 0, 500);
        }
    }
    return G_ClampFloat(intensity, 0.0f, 0.9f);
}

}  // namespace

void CPLIXO_PresentFrame() {
    float width = (float)vidWidth;
    float height = (float)vidHeight;
    // Width of the bar on either side of a 4:3 picture: a 1920 x 1080 window leaves (1920 - 1440)
    // / 2 = 240. A window narrower than 4:3 makes it negative.
    float side = (width - height * 4.0f / 3.0f) * 0.5f;

    // Read before postSplashEnd is moved below, so while booting it works from the previous
    // frame's value.
    float alpha = G_TimeFadeIn(postSplashEnd, sysRealClock, 300, 500);
    float sMax, tMax;
    CPLIXO_PictureScale(&sMax, &tMax);

    bool splash;
    if (sysBooting) {
        // Each booting frame pushes the end forward, so the splash outlasts the last of them by
        // 900 ms.
        postSplashEnd = OS_Milliseconds() + 900;
        splash = true;
    } else {
        splash = postSplashEnd > sysRealClock;
    }
    if (splash && postSplash.loaded) {
        GL_DrawImage(400 - (int32_t)postSplash.fileWidth / 2, 30, &postSplash,
                     G_TimeFadeOut(postSplashEnd, sysRealClock, 0, 800), false);
    }

    GL_SetTextureTarget(2);
    glBindTexture(glBufferTarget, postBufferTexture);
    glCopyTexSubImage2D(glBufferTarget, 0, 0, 0, vidViewportX, vidViewportY, 800, 600);
    GL_SetTextureTarget(1);

    // The frame's drawing may have left a scissor box; the presentation
    // fills the whole window.
    bool scissored = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    GLint scissorBox[4];
    glGetIntegerv(GL_SCISSOR_BOX, scissorBox);
    glDisable(GL_SCISSOR_TEST);

    glViewport(0, 0, vidWidth, vidHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0.0, width, 0.0, height, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    bool framed = sysReady && alpha > 0.0f;
    CPLIXO_ClearBars(framed && alpha >= 1.0f && vidFrames >= 1 && vidFrames <= 3);

    if (framed) {
        if (vidFrames == 4) {
            GL_SetTextureTarget(1);
            glColor4f(1.0f, 1.0f, 1.0f, alpha);
            // The side pictures are half as wide as they are high. At 1920 x 1080 this one runs
            // from -300 to 240, and the part left of 0 falls outside the window.
            DrawFramePicture(&postFrame1, side - height * 0.5f, side, height);
            glColor4f(1.0f, 1.0f, 1.0f, alpha);
            DrawFramePicture(&postFrame2, width - side, width - side + height * 0.5f, height);
            glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
            GL_SetTextureTarget(1);
        }
        CPLIXO_DrawBarsAndHurtBands(sMax, tMax, alpha, HurtIntensity());
    }

    CPLIXO_DrawPicture(side, width - side, height, sMax, tMax);

    if (scissored) {
        glEnable(GL_SCISSOR_TEST);
    }
    // The box is restored even when the test was off, so a later enable finds the old one.
    glScissor(scissorBox[0], scissorBox[1], scissorBox[2], scissorBox[3]);
    glViewport(vidViewportX, vidViewportY, 800, 600);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

PLIXO_GAME_END
