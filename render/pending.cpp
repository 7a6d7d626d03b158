// Placeholders for world rendering whose real versions are not built yet.
// Each one goes when its real function lands.
#include "platform/gl.h"
#include "render/render.h"
#include "game/entity.h"
#include "platform/util.h"

int32_t cameraX = 0, cameraY = 0;
int32_t cameraX2 = 0, cameraY2 = 0;
int32_t numFxLights = 0;
int32_t numFxFlashes = 0;
uint8_t liquidWavesAdvanced = 0;
uint8_t liquidScreenCopied = 0;


// Until the world is drawn the game frame is the cleared virtual screen.
void G_DrawFrame(bool) {
    GL_SetOrtho(0);
}

// --- Called by the level start and the tick -------------------------------

// The camera sits on the entity.
void G_CameraFollow(const Entity& e, bool) {
    cameraX = cameraX2 = (int32_t)G_ClampFloat(e.x, -2.0e9f, 2.0e9f);
    cameraY = cameraY2 = (int32_t)G_ClampFloat(e.y, -2.0e9f, 2.0e9f);
}
// Triggers switch at once.
float G_TriggerFade(int32_t) {
    return 1.0f;
}
