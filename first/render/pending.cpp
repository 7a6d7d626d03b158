// Placeholders for first-game world drawing whose real version is not
// built yet. Each one goes when its real function lands.
#include "render/render.h"

PLIXO_GAME_BEGIN

int32_t cameraX = 0;
int32_t cameraY = 0;
// Reset by the shared projection set-up; the first game draws no liquids
// of that kind.
uint8_t liquidScreenCopied = 0;
uint8_t liquidWavesAdvanced = 0;

// The world is not drawn yet: the frame stays the cleared screen.
void G_DrawFrame(bool) {}
void G_CameraFollow(const Entity&, bool) {}
float G_TriggerFade(int32_t) {
    return 0.0f;
}

PLIXO_GAME_END
