// World rendering: the frame, the views and the camera.
#pragma once

#include <cstdint>

// Camera of the main view and of the other split-screen view.
extern int32_t cameraX, cameraY;
extern int32_t cameraX2, cameraY2;
