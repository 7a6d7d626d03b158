// Placeholders for world-rendering state whose real owners are not built
// yet. Each one goes when its real definition lands.
#include "render/render.h"

int32_t cameraX = 0;
int32_t cameraY = 0;
int32_t numFxLights = 0;
int32_t numFxFlashes = 0;
uint8_t liquidWavesAdvanced = 0;
uint8_t liquidScreenCopied = 0;
