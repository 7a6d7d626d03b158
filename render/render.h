// World rendering: the views, the camera and what the world drawing asks of
// the rest of the engine.
#pragma once

#include <cstdint>

// Camera of the main view and of the other split-screen view (equal to the
// main one outside split screen), in world units.
extern int32_t cameraX;
extern int32_t cameraY;
extern int32_t cameraX2;
extern int32_t cameraY2;
