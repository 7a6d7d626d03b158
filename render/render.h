// World rendering: the frame and view drawing, camera, entities, trigger
// objects, layers, liquids, weather, lights and overlays.
#pragma once

#include <cstdint>

// Camera of the main view and of the other split-screen view (world units).
extern int32_t cameraX, cameraY;
extern int32_t cameraX2, cameraY2;

// Counts of the per-view light and flash lists; every view starts empty.
extern int32_t numFxLights;
extern int32_t numFxFlashes;

// Liquid drawing: the wave phases were advanced this frame, and the screen
// was copied for refraction in this view.
extern uint8_t liquidWavesAdvanced;
extern uint8_t liquidScreenCopied;

// Draws the game frame: one view or two split-screen views, effects and
// HUD; skipPointers leaves out the pointers (screen captures, sequences).
void G_DrawFrame(bool skipPointers);

struct Entity;
// Puts the camera on an entity; at a level start without look-ahead.
void G_CameraFollow(const Entity& e, bool atLevelStart);
// The transition level 0..1 of a trigger switching on or off.
float G_TriggerFade(int32_t trigger);
