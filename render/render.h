// World rendering: the frame and view drawing, camera, entities, trigger
// objects, layers, liquids, weather, lights and overlays.
//
// Names the rendering code reads under their owners' names (the renderer's
// own words on the left):
//   camera focus end             mapFocusEnd (world/map.h)
//   monitor capture request      gameMonitorVisible (game/game.h)
//   tick time before the clamp   sysTickMs (platform/sys.h)
//   layer colour                 themeLayerColor (world/theme.h)
//   sky flash level              themeFlash[1] (world/theme.h)
//   hologram-hide flag           Trigger entity.spawnerFx (world/map.h)
//   trigger "number"             Trigger link
//   trigger "last number"        Trigger extra
//   trigger "value"              Trigger number
//   trigger "value text"         Trigger value
//   trigger "count field"        Trigger aux
//   player look amount           PlayerState cameraValue (game/player.h)
//   player aim direction         PlayerState aimPoint (game/player.h)
//   layer parallax, top offset,  MapLayer parallax, offset, driftX, driftY
//     scroll speeds
//   bounding-box / promo switch  sysShowBoxes, sysPromo (platform/sys.h)
//   interior ambience level      themeOutdoor (world/theme.h): the
//     (sndAmbienceLevel)           sound update scales the ambience by it
//   background colour            themeObjectColor (world/theme.h)
//     (glBackgroundColor)
//   trigger third timer          Trigger timer3 (a dispenser's refill)
//   window layer-image index     Trigger entity.randomFrame (-1 none)
//   window / door light flag     Trigger entity.floats
//   ticker reverse flag, limit   Trigger entity.hidden, entity.ammoLife
//   screen wall mirror, broken   Trigger entity.facing, entity.offsetX and
//     screen numbers               entity.offsetY
//   teleport charge, ring angle, Trigger entity.glow, entity.rollAngle,
//     pad lift, spin               entity.floatOffset, entity.spinAngles[0]
//   dispenser release, lift and  Trigger entity.timers[23], timers[3] and
//     closet-light timers          timers[22]; refill duration keepAngle
//   dispenser count, lit lamps   Trigger entity.ammoSpend, spawnedCount
//   dispenser loaded flag        Trigger flag
// The drawing primitives go through drawLayer (render/draw.h).
#pragma once

#include <cstddef>
#include <cstdint>

#include "game/entity.h"
#include "world/map.h"

// ---------------------------------------------------------------------------
// Camera and screen shake
// ---------------------------------------------------------------------------

// Camera of the view being drawn (shake included) and player 1's camera
// without shake, kept while view 2 is drawn and between frames.
extern int32_t cameraX, cameraY;
extern int32_t cameraX2, cameraY2;
// Look-ahead of the last follow step; the assist pan starts from it.
extern float cameraLookAhead[2];
// Where the assist pan goes.
extern float cameraPanTarget[2];
// Real-clock millisecond until which the assist pan runs (the end of the
// camera hold is mapFocusEnd).
extern uint32_t cameraFocusStart;
// Shake offset of the current view, added to the camera.
extern int32_t fxShakeOffset[2];

// The camera step of a view: follow, assist pan or trigger focus, the
// visibility block of the camera's column, then the shake.
void G_PlaceViewCamera(const Entity& viewEntity, int32_t view);
// Advances player p's look amount, moves the camera by the look-ahead and
// copies the camera column's visibility block into mapVisCurrent.
void G_CameraLookAhead(int32_t player);
void G_CameraAssistPan();
// Puts the camera on a player outside the view drawing.
void G_CameraFollow(const Entity& entity, bool noLookAhead);
// Computes fxShakeOffset and decays the shake.
void G_ScreenShake();
// Whether a coordinate lies within margin of a view camera.
bool G_InViewX(float x, int32_t margin);
bool G_InViewY(float y, int32_t margin);
// Copies the visibility block of the camera's column into mapVisCurrent.
void G_CameraCopyVisBlock();

// ---------------------------------------------------------------------------
// Frame and view drawing
// ---------------------------------------------------------------------------

// Monitor pictures: a capture is live in glMonitorTexture, and the real
// clock of the next capture.
extern uint8_t gameMonitorLive;
extern uint32_t gameMonitorNextCapture;

// Draws the game frame: one view or two split-screen views, effects and
// HUD; skipPointers leaves out the pointers (screen captures, sequences).
void G_DrawFrame(bool skipPointers);
// One view: 0 the whole screen, 1 the upper and 2 the lower split view;
// the entity is a copy of the view's player.
void G_DrawView(const Entity& viewEntity, int32_t view);
// Both players in the order of the current view for pass 0 or 1.
void G_DrawPlayers(int32_t pass);
// Ends the world transform; darkness and weather overlays.
void G_DrawOverlays();
// Copies the picture around the shown player into glMonitorTexture.
void G_CaptureMonitor();

// ---------------------------------------------------------------------------
// Map layers and world animation
// ---------------------------------------------------------------------------

// Advanced once per drawn frame from the world clock.
extern int32_t gameAnimFrame;      // 0..44, every 10 ms
extern int32_t gameAnimStep;       // 0..7, every 200 ms
extern float gamePulse;
extern float fxFlicker;
extern float gameSwayPhase;        // -1..1
extern float gameWeatherScroll[2];
// Texture scroll (u, v) of each map layer.
extern float mapLayerScroll[MAP_MAX_LAYERS][2];

void G_UpdateWorldAnimation();
// The background layers with the view's left edge at x0 and its bottom at
// y0; worldView leaves them out in interior levels.
void G_DrawMapLayers(int32_t x0, int32_t y0, bool worldView);
// 0..1: the level of a trigger switching on (state 4) or off (state 5).
float G_TriggerFade(int32_t trigger);

// ---------------------------------------------------------------------------
// Drawers of the view passes that other parts of the renderer provide
// ---------------------------------------------------------------------------

// Per-view light and flash lists; every view starts empty.
extern int32_t numFxLights;
extern int32_t numFxFlashes;

// Liquid drawing: the wave phases were advanced this frame, and the screen
// was copied for refraction in this view.
extern uint8_t liquidWavesAdvanced;
extern uint8_t liquidScreenCopied;

void G_DrawTriggerObject(int32_t object, int32_t pass);
void G_DrawGrass(int32_t linedef);
Entity G_DrawWorldEntity(Entity e, bool withSound);
void G_DrawPlayer(Entity player, int32_t pass);
void G_DrawRain(int32_t trigger, float scrollX, float scrollY, bool switchable);
void G_DrawLiquid(int32_t trigger, float alpha, float brightness);
void G_DrawWaterRefraction(int32_t trigger);
void G_EndWaterRefraction();
void FX_DrawLights();
void G_DrawDarkness();
void G_DrawUnderwater();
void G_DrawRainBands(float scrollX, float scrollY, int32_t environment);
void G_DrawWeatherSheet(int32_t direction, float scrollX, float scrollY, int32_t environment);

// ---------------------------------------------------------------------------
// Display panels, signs, elevators, fences, exits, windows, teleports,
// dispensers and background rows
// ---------------------------------------------------------------------------

// Lights and entity drawing that these drawers call.
void FX_AddLight(float x, float y, float size, float r, float g, float b, float intensity);
void FX_AddGlowLine(float x, float y, float length, float width, float angle, float r, float g, float b,
                    float intensity);
Entity G_DrawEntity(Entity e, float x, float y, float alpha, float scale, bool withEffects);
void G_DrawEntityPart(Entity a, Entity b, float x, float y, float alpha, float scale, int32_t kind,
                      bool effects);
void G_EntityLights(const Entity& a, const Entity& b, float x, float y, int32_t clock, float lvl, float alpha,
                    int32_t ownerDef, int32_t kind, bool cond);
void G_DrawSmallScreen(float x, float y, bool flag, bool lamp, float lvl, bool broken, bool shaded);
void G_DrawTerminal(int32_t trigger, float x, float y, int32_t slide, float lvl, bool lamp, bool broken,
                    bool shaded);
void G_DrawScreenStatic(int32_t x, int32_t y, int32_t width, int32_t height, float alpha, float level,
                        bool noise);
// Trigger textures, embedded-entity updates and the broken flicker shared
// by the trigger-object drawers.
void G_DrawShadedImageRegion(const ImageRecord* image, float x, float y, int32_t width, int32_t height,
                             float s0, float t0, float s1, float t1, float alpha, bool shaded, bool bright);
void G_UpdateTriggerEntity(int32_t trigger);
void G_TriggerEntitySound(int32_t trigger);
void G_FlickerTriggerState(int32_t trigger, int32_t onState, int32_t offState, bool broken);
void G_DrawLargeScreen(int32_t x, int32_t y, float level, bool broken, bool backing, bool shaded);
// Mode 1 shows the live picture when one was captured.
void G_DrawMonitorScreen(int32_t x, int32_t y, float scale, int32_t mode, bool noise, float alpha);

// The world sprite (WorldSprite) registered at game start.
const SpriteRecord* G_WorldSprite(int32_t which);
// Whether a millisecond stamp lies ahead of now.
bool G_TimeAhead(uint32_t t, uint32_t now);

void G_DrawDisplayPanel(int32_t trigger, int32_t object, int32_t type, float fade, bool liveEntity);
void G_DrawScreenWall(int32_t x, int32_t y, int32_t trigger, float fade, bool on);
// The text of a counter or ticker cell for the given number, in an
// 8-character buffer.
void G_FormatCounter(char* out, size_t size, int32_t number);
void G_DrawSign(int32_t trigger, float fade);
void G_DrawElevator(int32_t trigger, int32_t object);
void G_DrawElevatorPulley(float x, int32_t object, int32_t trigger, bool anchors, bool wheels);
void G_DrawElevatorLamp(float x, float y, int32_t object);
void G_DrawRailing(float x, float y, int32_t width, bool shaded);
void G_DrawSlopedFence(int32_t trigger, bool shaded);
void G_RaiseAmbienceLevel(int32_t trigger, float strength, bool full);
void G_DrawExitDoor(int32_t trigger, int32_t object);
void G_DrawWindow(int32_t trigger, int32_t x, int32_t y, int32_t w, int32_t h, bool seeThrough, bool light);
void G_AddWindowLight(int32_t trigger, float w, float h);
// The strength of the light through a window or under a door.
float G_WindowLightLevel(int32_t trigger);
void G_DrawTeleport(int32_t trigger, int32_t object);
void G_DrawDispenser(int32_t trigger, float fade);
void G_DrawBackgroundRow(int32_t trigger);
// The copies of a background row: their count (0 for none), the x of the
// first and the spacing.
int32_t G_BackgroundRowLayout(int32_t trigger, float* firstX, float* spacing);
