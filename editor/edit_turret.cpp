// The editor's turning of a fixed gun, alike in both games.
#include "editor/editor.h"
#include "platform/input/input.h"

PLIXO_GAME_BEGIN

namespace {

const float kTurretStep = 45.0f;
const float kTurretFineStep = 1.0f;

}  // namespace

float Edit_StepTurretAngle(float angle, bool negative) {
    float step = inputKeys[KEY_SHIFT] ? kTurretFineStep : kTurretStep;
    angle += negative ? -step : step;
    if (angle <= -270.0f) {
        return 90.0f;
    }
    if (angle > 90.0f) {
        return -225.0f;
    }
    return angle;
}

PLIXO_GAME_END
