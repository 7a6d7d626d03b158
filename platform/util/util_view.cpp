// The view-window test: whether a point is near enough to a camera to be
// seen or heard.
#include <cmath>

#include "frontend/seq.h"
#include "platform/gl/gl.h"
#include "platform/util/util.h"
#include "render/render.h"

namespace {

bool NearCamera(float x, float y, int32_t cameraXValue, int32_t cameraYValue) {
    return fabsf(x - (float)cameraXValue) < 667.0f && fabsf(y - (float)cameraYValue) < 567.0f;
}

}  // namespace

bool G_InViewWindow(float x, float y) {
    if (seqActive) {
        return true;
    }
    if (NearCamera(x, y, cameraX, cameraY)) {
        return true;
    }
    return glViewIndex > 0 && NearCamera(x, y, cameraX2, cameraY2);
}
