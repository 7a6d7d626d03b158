// Placeholders for world rendering whose real versions are not built yet.
// Each one goes when its real function lands.
#include "platform/gl.h"
#include "render/render.h"

int32_t numFxLights = 0;
int32_t numFxFlashes = 0;
uint8_t liquidWavesAdvanced = 0;
uint8_t liquidScreenCopied = 0;


// Until the world is drawn the game frame is the cleared virtual screen.
void G_DrawFrame(bool) {
    GL_SetOrtho(0);
}
