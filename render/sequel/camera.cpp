// The camera of each view: it follows the view's player with a look-ahead,
// pans to an assist and back, hands over to a focus trigger, and trembles
// with the theme's wobble and the screen shake.
#include <cmath>

#include "effects/effects.h"
#include "frontend/seq.h"
#include "game/player.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/render.h"
#include "world/map.h"
#include "world/theme.h"

PLIXO_GAME_BEGIN

int32_t cameraX = 0, cameraY = 0;
int32_t cameraX2 = 0, cameraY2 = 0;
float cameraLookAhead[2] = {0.0f, 0.0f};
float cameraPanTarget[2] = {0.0f, 0.0f};
uint32_t cameraFocusStart = 0;
int32_t fxShakeOffset[2] = {0, 0};

namespace {

// Camera coordinates stay far inside the integer range, so that the view
// translations and margins added to them never overflow, whatever position
// a level or a runaway entity gives.
const double kCameraLimit = 100000000.0;

int32_t CameraUnits(double value) {
    if (!(value == value)) {
        return 0;
    }
    if (value > kCameraLimit) {
        value = kCameraLimit;
    } else if (value < -kCameraLimit) {
        value = -kCameraLimit;
    }
    return (int32_t)value;
}

// What each player was shown by the last frame drawn: the camera of its
// view and whether that view was a half of a split screen.
struct ShownView {
    int32_t x = 0, y = 0;
    bool half = false;
    bool shown = false;
};
ShownView shownViews[2];

// How far the half-height view keeps its player's body inside its edges
// when the player looks ahead.
const float kBodyInHalf = 16.0f;

// FX_CAMERA of the entity's definition; 100, the default, without one.
int32_t CameraOffset(const Entity& e) {
    return G_ValidDef(e.def) ? entityDefs[e.def].values[DV_FX_CAMERA] : 100;
}

// The follow point: the entity's position raised by its camera offset, and
// by 125 more in a split-screen view so the player stands low in its half.
void FollowPoint(const Entity& e, bool split, int32_t* x, int32_t* y) {
    *x = CameraUnits(e.x);
    *y = CameraUnits((double)CameraUnits(e.y) + CameraOffset(e) + (split ? 125 : 0));
}

}  // namespace

void G_CameraCopyVisBlock() {
    mapVisCurrent = mapVisBlocks[Map_VisColumn((float)cameraX)];
}

void G_PlaceViewCamera(const Entity& viewEntity, int32_t view) {
    uint32_t now = gameClocks[CLOCK_REAL];
    if (gameFocusEndTime <= now) {
        FollowPoint(viewEntity, view > 0, &cameraX, &cameraY);
        G_CameraLookAhead(view == 2 ? 1 : 0);
        if (view <= 1) {
            cameraX2 = cameraX;
            cameraY2 = cameraY;
        }
    } else if (cameraFocusStart > now) {
        G_CameraAssistPan();
        G_CameraCopyVisBlock();
    } else {
        G_FocusCamera();
        G_CameraCopyVisBlock();
    }
    // The visibility block was chosen before the shake moves the camera.
    G_ScreenShake();
    cameraX += fxShakeOffset[0];
    cameraY += fxShakeOffset[1];
}

void G_CameraLookAhead(int32_t player) {
    int32_t p = player == 1 ? 1 : 0;
    PlayerState* state = &playerStates[p];
    Entity* body = &players[p];
    // A frame of several seconds cannot carry the amount past its range.
    int32_t ms = (int32_t)(sysTickMs < 1000 ? sysTickMs : 1000);
    int32_t amount = G_ClampInt(state->cameraValue, 0, 100);
    if (body->health >= 1 && state->peek) {
        amount = G_ClampInt(amount + ms, 0, 100);
    } else if (amount > 0) {
        amount -= ms;
        if (amount <= 1) {
            amount = 0;
        }
    }
    state->cameraValue = amount;

    float lookX = (float)amount * state->aimPoint[0];
    float lookY = (float)amount * state->aimPoint[1];
    if (glViewIndex != 0) {
        // The half-height view looks further down than up.
        bool downward = body->facing ? lookY > 0.0f : lookY < 0.0f;
        lookY *= downward ? 2.0f : 1.5f;
    }
    cameraLookAhead[0] = lookX;
    cameraLookAhead[1] = lookY;
    if (amount != 0) {
        if (body->facing) {
            cameraLookAhead[0] = -lookX;
            cameraLookAhead[1] = -lookY;
        }
        if (glViewIndex != 0) {
            // But never so far that the player leaves its own half: looking
            // down 200 units its head left the picture, and looking up 150
            // the whole player stood below it.
            float lowest = body->y + G_EntityHeight(*body) + kBodyInHalf - (float)cameraY;
            float highest = body->y - body->width - kBodyInHalf + 300.0f - (float)cameraY;
            cameraLookAhead[1] = lowest <= highest ? G_ClampFloat(cameraLookAhead[1], lowest, highest) : 0.0f;
        }
        cameraX = CameraUnits((double)cameraX + CameraUnits(cameraLookAhead[0]));
        cameraY = CameraUnits((double)cameraY + CameraUnits(cameraLookAhead[1]));
        body->visColumn = Map_VisColumn((float)cameraX);
    }
    G_CameraCopyVisBlock();
}

void G_CameraAssistPan() {
    if (glViewIndex > 0) {
        cameraX = CameraUnits(cameraPanTarget[0]);
        cameraY = CameraUnits(cameraPanTarget[1]);
        return;
    }
    // r counts down from 3000: rise over the first 300 ms, hold, return over
    // the last 500.
    float r = (float)(cameraFocusStart - gameClocks[CLOCK_REAL]);
    float f = 1.0f;
    if (r > 2700.0f) {
        f = 1.0f - G_ClampFloat((r - 2700.0f) / 300.0f, 0.0f, 1.0f);
    } else if (r <= 500.0f) {
        f = G_ClampFloat(r / 500.0f, 0.0f, 1.0f);
    }
    int32_t baseX, baseY;
    FollowPoint(players[0], glViewIndex > 0, &baseX, &baseY);
    cameraX2 = baseX;
    cameraY2 = baseY;
    double startX = (double)baseX + cameraLookAhead[0];
    double startY = (double)baseY + cameraLookAhead[1];
    cameraX = CameraUnits(startX + (cameraPanTarget[0] - startX) * f);
    cameraY = CameraUnits(startY + (cameraPanTarget[1] - startY) * f);
}

void G_ScreenShake() {
    double w = (double)gameClocks[CLOCK_WORLD];
    const Theme& theme = G_CurrentTheme();
    double dx = 0.0;
    double dy = 0.0;
    if (theme.wobble[0] > 0.0f && theme.wobble[1] > 0.0f) {
        dy = sin(w * 0.005 * theme.wobble[1]) * theme.wobble[0];
    }
    if (fxShakeSlow > 0.0f || fxShakeFast > 0.0f) {
        float s = G_ClampFloat(fxShakeSlow + fxShakeFast - 0.35f, 0.0f, 1.5f);
        if (s > 0.0f) {
            double u = w * 0.05;
            dx = sin(u) * s * 4.6;
            dy += cos(u) * s * 1.8;
        }
        if (fxShakeSlow > 0.0f) {
            fxShakeSlow -= (float)sysFrameMs * 0.001f;
        }
        if (fxShakeFast > 0.0f) {
            fxShakeFast -= (float)sysFrameMs * 0.005f;
        }
        if (fxShakeSlow < 0.0f) {
            fxShakeSlow = 0.0f;
        }
        if (fxShakeFast < 0.0f) {
            fxShakeFast = 0.0f;
        }
    }
    fxShakeOffset[0] = CameraUnits(dx);
    fxShakeOffset[1] = CameraUnits(dy);
}

void G_CameraFollow(const Entity& entity, bool noLookAhead) {
    FollowPoint(entity, glViewIndex > 0, &cameraX, &cameraY);
    if (!noLookAhead) {
        G_CameraLookAhead(glViewIndex == 2 ? 1 : 0);
    }
    // The lower view's look-ahead belongs to player 2 and stays out of
    // player 1's camera memory.
    if (noLookAhead || glViewIndex != 2) {
        cameraX2 = cameraX;
        cameraY2 = cameraY;
    }
}

namespace {

bool Within(float value, int32_t centre, int32_t margin) {
    return (float)centre - (float)margin < value && value < (float)centre + (float)margin;
}

}  // namespace

bool G_InViewX(float x, int32_t margin) {
    if (seqActive) {
        return true;
    }
    return Within(x, cameraX, margin) || (glViewIndex >= 1 && Within(x, cameraX2, margin));
}

bool G_InViewY(float y, int32_t margin) {
    if (seqActive) {
        return true;
    }
    return Within(y, cameraY, margin) || (glViewIndex >= 1 && Within(y, cameraY2, margin));
}

bool G_InPlayerView(int32_t p, float x, float y, float margin) {
    if (seqActive) {
        return true;
    }
    p = p == 1 ? 1 : 0;
    ShownView view = shownViews[p];
    if (!view.shown) {
        // No frame of the level yet: the view the camera is about to take.
        view.half = numPlayers > 1;
        FollowPoint(players[p], view.half, &view.x, &view.y);
    }
    float top = (float)view.y + (view.half ? 0.0f : 300.0f);
    return fabsf(x - (float)view.x) < 400.0f - margin && (float)view.y - 300.0f + margin < y && y < top - margin;
}

void G_KeepShownView(int32_t view) {
    ShownView shown;
    shown.x = cameraX;
    shown.y = cameraY;
    shown.half = view > 0;
    shown.shown = true;
    if (view == 2) {
        shownViews[1] = shown;
    } else if (view == 1) {
        shownViews[0] = shown;
    } else {
        shownViews[0] = shownViews[1] = shown;
    }
}

void G_ForgetShownViews() {
    shownViews[0] = shownViews[1] = ShownView();
}

PLIXO_GAME_END
