// Small entity rules both games keep alike: the per-instance speed, whether
// an entity is near enough to the camera to draw, and a play time in hours,
// minutes and seconds.
#include <cmath>

#include "game/entity.h"
#include "world/map.h"
#include "platform/os/os.h"
#include "render/render.h"

PLIXO_GAME_BEGIN

float G_RandomizedSpeed(float speed, int32_t range) {
    if (range > 0 && speed > 0.0f) {
        speed += (float)(OS_Random() % range) * 0.01f;
    }
    return speed;
}

bool G_EntityNearCamera(const Entity& e, float margin) {
    float spanX = (float)G_FloatToInt(e.width) + 668.0f + margin;
    float spanY = (float)G_FloatToInt(e.height) + 668.0f + margin;
    float cx = (float)cameraX;
    float cy = (float)cameraY;
    return cx - spanX < e.x && e.x < cx + spanX && cy - spanY < e.y && e.y < cy + spanY;
}

void G_SplitTime(int32_t out[3], int32_t time, bool inMilliseconds) {
    // In 64 bits: whole hours of a negative time reach below the i32 range.
    int64_t t = inMilliseconds ? time / 1000 : time;
    int64_t hours = (int64_t)floor((double)t / 3600.0);
    int64_t minutes = (int64_t)floor((double)(t - 3600 * hours) / 60.0);
    out[0] = (int32_t)hours;
    out[1] = (int32_t)minutes;
    out[2] = (int32_t)(t - 3600 * hours - 60 * minutes);
}

float G_AimAngleWithin(bool facesLeft, float x1, float y1, float x2, float y2, float limitA, float limitB,
                       bool towardLeft) {
    x1 = towardLeft ? fmaxf(x1, x2) : fminf(x1, x2);
    float angle;
    if (x1 == x2) {
        bool up = towardLeft ? y1 >= y2 : y2 >= y1;
        angle = up ? limitA : -limitA;
    } else {
        Linedef line;
        Map_MakeLinedef(&line, x1, y1, x2, y2, true);
        angle = line.angle;
    }
    if (facesLeft) {
        return G_ClampFloat(angle, -limitB, limitA);
    }
    return G_ClampFloat(angle, -limitA, limitB);
}

PLIXO_GAME_END
