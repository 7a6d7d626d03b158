// The view-window test: whether a point is near enough to a camera to be
// seen or heard.
#include <cmath>

#include "frontend/seq.h"
#include "platform/gl/gl.h"
#include "platform/util/util.h"
#include "render/render.h"

PLIXO_GAME_BEGIN

void G_TakeViewWindows(ViewWindows* windows) {
    windows->everywhere = seqActive != 0;
    windows->count = glViewIndex > 0 ? 2 : 1;
    windows->cameras[0][0] = (float)cameraX;
    windows->cameras[0][1] = (float)cameraY;
    windows->cameras[1][0] = (float)cameraX2;
    windows->cameras[1][1] = (float)cameraY2;
}

bool G_InViewWindow(float x, float y) {
    ViewWindows windows;
    G_TakeViewWindows(&windows);
    return G_InViewWindows(windows, x, y);
}

PLIXO_GAME_END
