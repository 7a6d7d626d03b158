// The camera.
#include "render/render.h"

// Holds the two camera positions that G_InViewWindow tests points against.
int32_t cameraX = 0;
int32_t cameraY = 0;
int32_t cameraX2 = 0;
int32_t cameraY2 = 0;
