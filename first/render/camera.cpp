// The first game's camera: on the player (or held by a focus), the
// look-ahead, the visibility block of the camera's column and the shake.
#include <cmath>
#include <cstring>

#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/render.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

int32_t cameraX = 0;
int32_t cameraY = 0;
float cameraLookAhead = 0.0f;
float cameraLookDir[2] = {1.0f, 0.0f};
float cameraLookOffset[2] = {0.0f, 0.0f};
float fxShake = 0.0f;
int32_t fxShakeOffset[2] = {0, 0};

namespace {

// A float position truncated toward zero, held inside the i32 range.
int32_t Truncate(double value) {
    if (!(value == value)) {
        return 0;
    }
    return (int32_t)G_ClampFloat((float)value, -2.0e9f, 2.0e9f);
}

void PlaceOnPlayer() {
    const Entity& player = players[0];
    cameraX = Truncate(player.x);
    cameraY = Truncate(player.y);
    // The player stands 100 units below the screen centre while walking.
    if (player.moveType != MOVE_FLY) {
        cameraY += 100;
    }
}

void StepLookAhead() {
    const Entity& player = players[0];
    float ms = (float)sysTickMs;
    if (player.health > 0 && gamePeek) {
        cameraLookAhead = G_ClampFloat(cameraLookAhead + ms, 0.0f, 100.0f);
    } else if (cameraLookAhead > 0.0f) {
        cameraLookAhead -= ms;
        if (cameraLookAhead <= 1.0f) {
            cameraLookAhead = 0.0f;
        }
    }
    cameraLookOffset[0] = cameraLookDir[0] * cameraLookAhead;
    cameraLookOffset[1] = cameraLookDir[1] * cameraLookAhead;
    if (cameraLookAhead != 0.0f) {
        if (player.facingLeft) {
            cameraLookOffset[0] = -cameraLookOffset[0];
            cameraLookOffset[1] = -cameraLookOffset[1];
        }
        cameraX += Truncate(cameraLookOffset[0]);
        cameraY += Truncate(cameraLookOffset[1]);
    }
}

// Where the last frame put the camera before and after its shake: a held
// camera that nobody moved since goes back under the shake, so a shake
// during a focus stays a one-frame displacement instead of a drift.
int32_t shakenFrom[2] = {0, 0};
int32_t shakenTo[2] = {0, 0};
bool shaken = false;

}  // namespace

void G_CameraFollow() {
    PlaceOnPlayer();
    // Placed anew (a level's start): no shake of an earlier frame, of
    // another level, is taken back from it.
    shaken = false;
}

void G_PlaceCamera() {
    int32_t column;
    if (gameClocks[CLOCK_REAL] < gameFocusEndTime) {
        // A focus holds the camera where it put it.
        if (shaken && cameraX == shakenTo[0] && cameraY == shakenTo[1]) {
            cameraX = shakenFrom[0];
            cameraY = shakenFrom[1];
        }
        column = Map_VisColumn((float)cameraX);
    } else {
        PlaceOnPlayer();
        StepLookAhead();
        column = Map_VisColumn((float)cameraX);
        players[0].visColumn = column;
    }
    // The block is large: copy it only when the camera changes column.
    if (column != mapVisCurrentColumn && column >= 0 && column < MAP_VIS_COLUMNS) {
        memcpy(&mapVisCurrent, &mapVisBlocks[column], sizeof(VisBlock));
        mapVisCurrentColumn = column;
    }
    G_ScreenShake();
    shakenFrom[0] = cameraX;
    shakenFrom[1] = cameraY;
    cameraX += fxShakeOffset[0];
    cameraY += fxShakeOffset[1];
    shakenTo[0] = cameraX;
    shakenTo[1] = cameraY;
    shaken = true;
}

void G_ScreenShake() {
    if (fxShake > 0.0f) {
        float s = G_ClampFloat(fxShake - 0.35f, 0.0f, 1.5f);
        if (s > 0.0f) {
            double t = (double)gameClocks[CLOCK_WORLD] * 0.05;
            fxShakeOffset[0] = (int32_t)(sin(t) * s * 4.6);
            fxShakeOffset[1] = (int32_t)(cos(t) * s * 1.8);
        } else {
            fxShakeOffset[0] = 0;
            fxShakeOffset[1] = 0;
        }
        fxShake -= (float)sysFrameMs * 0.001f;
        if (fxShake < 0.0f) {
            fxShake = 0.0f;
        }
    }
}

PLIXO_GAME_END
