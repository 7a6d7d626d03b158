// The first game's presentation of the drawn 800 x 600 picture: the
// start-up splash laid over it, the side decoration of vid_frames, the
// inner edges of the sides darkened (red for a moment after the player is
// hurt), and the picture at the window's full height in a centred 4:3
// area.
#include <GL/gl.h>
#include <GL/glext.h>

#include "frontend/seq.h"
#include "game/entity.h"
#include "platform/gl/gl.h"
#include "platform/os/os.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"

PLIXO_GAME_BEGIN

namespace {

// Stamps at or below this count as unset: 500 in the game, 1 while a
// sequence plays.
uint32_t UnsetStamp() {
    return seqActive ? 1u : 500u;
}

// The strength of the side decoration: nothing until 200 ms before the
// splash ends, full 300 ms after it.
float SideFade() {
    if (postSplashEnd > UnsetStamp() && postSplashEnd + 300 > sysRealClock) {
        float left = (float)(uint32_t)(postSplashEnd + 300 - sysRealClock);
        return 1.0f - G_ClampFloat(left / 500.0f, 0.0f, 1.0f);
    }
    return 1.0f;
}

// The splash holds at full strength while the start-up runs and fades out
// over the 800 ms after it.
void DrawSplash() {
    bool shown;
    if (sysBooting) {
        postSplashEnd = OS_Milliseconds() + 900;
        shown = true;
    } else {
        shown = postSplashEnd > sysRealClock;
    }
    if (!shown || !postSplash.loaded) {
        return;
    }
    float alpha = 0.0f;
    if (postSplashEnd > UnsetStamp() && postSplashEnd > sysRealClock) {
        alpha = G_ClampFloat((float)(postSplashEnd - sysRealClock) / 800.0f, 0.0f, 1.0f);
    }
    GL_DrawImage(400 - (int32_t)postSplash.fileWidth / 2, 30, &postSplash, alpha, false);
}

void DrawFramePicture(const ImageRecord* image, float x0, float x1, float height) {
    if (!image->hasTexture) {
        return;
    }
    float su, sv;
    GL_TexCoordScale(image, &su, &sv);
    GL_BindImage(image);
    GL_DrawTexturedQuad(x0, 0.0f, x1, height, 0.0f, 0.0f, su, sv);
}

// Red while the player's hit flash runs, fading over its last 500 ms.
float HurtLevel() {
    uint32_t hit = players[0].timers[TIMER_HIT];
    if (hit <= gameClocks[CLOCK_REAL]) {
        return 0.0f;
    }
    return 0.9f * G_TimeFraction(hit, gameClocks[CLOCK_REAL], 0, 500);
}

// A band of the edge width on each side, clear outside and opaque at the
// 4:3 area, whose middle the picture covers.
void DrawEdgeBands(float side, float width, float height, float edge, float red) {
    GL_SetTextureTarget(0);
    glBegin(GL_TRIANGLE_STRIP);
    glColor4f(red, 0.0f, 0.0f, 0.0f);
    glVertex2f(side - edge, height);
    glVertex2f(side - edge, 0.0f);
    glColor4f(red, 0.0f, 0.0f, 1.0f);
    glVertex2f(side + 1.0f, height);
    glVertex2f(side + 1.0f, 0.0f);
    glVertex2f(width - side - 1.0f, height);
    glVertex2f(width - side - 1.0f, 0.0f);
    glColor4f(red, 0.0f, 0.0f, 0.0f);
    glVertex2f(width - side + edge, height);
    glVertex2f(width - side + edge, 0.0f);
    glEnd();
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    GL_SetTextureTarget(1);
}

void DrawSides(float side, float width, float height, float fade, float sMax, float tMax) {
    if (vidFrames >= 1 && vidFrames <= 3) {
        CPLIXO_DrawBlurredBackdrop(sMax, tMax, fade);
    } else if (vidFrames == 4) {
        GL_SetTextureTarget(1);
        glColor4f(1.0f, 1.0f, 1.0f, fade);
        DrawFramePicture(&postFrame1, side - height * 0.5f, side, height);
        DrawFramePicture(&postFrame2, width - side, width - side + height * 0.5f, height);
        glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
        GL_SetTextureTarget(1);
        // The frame pictures take the place of the darkened edges.
        return;
    }
    DrawEdgeBands(side, width, height, 128.0f * height / 600.0f, HurtLevel());
}

void ResetMatrices() {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

}  // namespace

float G_TimeFraction(uint32_t end, uint32_t now, uint32_t delay, int32_t length) {
    if (end <= UnsetStamp() || end - delay <= now || length <= 0) {
        return 0.0f;
    }
    return G_ClampFloat((float)(uint32_t)(end - now - delay) / (float)length, 0.0f, 1.0f);
}

void CPLIXO_PresentFrame() {
    float width = (float)vidWidth;
    float height = (float)vidHeight;
    float side = (width - height * 4.0f / 3.0f) * 0.5f;
    float fade = SideFade();
    float sMax, tMax;
    CPLIXO_PictureScale(&sMax, &tMax);

    DrawSplash();

    GL_SetTextureTarget(2);
    glBindTexture(glBufferTarget, postBufferTexture);
    glCopyTexSubImage2D(glBufferTarget, 0, 0, 0, vidViewportX, vidViewportY, 800, 600);
    GL_SetTextureTarget(1);

    // A scissor box the frame's drawing left on would cut the window's
    // picture; it is set again afterwards.
    bool scissored = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    glDisable(GL_SCISSOR_TEST);

    glViewport(0, 0, vidWidth, vidHeight);
    ResetMatrices();
    glOrtho(0.0, width, 0.0, height, -1.0, 1.0);
    glClear(GL_COLOR_BUFFER_BIT);

    if (sysReady && fade > 0.0f) {
        DrawSides(side, width, height, fade, sMax, tMax);
    }

    CPLIXO_DrawPicture(side, width - side, height, sMax, tMax);

    if (scissored) {
        glEnable(GL_SCISSOR_TEST);
    }
    glViewport(vidViewportX, vidViewportY, 800, 600);
    ResetMatrices();
}

PLIXO_GAME_END
