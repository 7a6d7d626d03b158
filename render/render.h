// World rendering: the frame drawing, camera, entities, trigger objects,
// layers, liquids, weather, lights and overlays. This header declares what
// both games share and includes each game's own declarations
// (render/sequel/render.h, first/render/render.h).
#pragma once

#include "platform/sys/program.h"

#include <cstddef>
#include <cstdint>

#include "game/entity.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

// ---------------------------------------------------------------------------
// Camera, shake and world animation
// ---------------------------------------------------------------------------

// The view centre of the frame being drawn (shake included).
extern int32_t cameraX, cameraY;
// Shake offset of the current view, added to the camera.
extern int32_t fxShakeOffset[2];
// Computes fxShakeOffset and decays the shake.
void G_ScreenShake();
// Advances the shared animation values once per drawn frame.
void G_UpdateWorldAnimation();

// ---------------------------------------------------------------------------
// Per-view lists and flags that the projection set-up (GL_SetOrtho) resets
// ---------------------------------------------------------------------------

extern int32_t numFxLights;
extern int32_t numFxFlashes;
// Liquid waves advanced this frame, and the view's picture copied into
// glScreenCopy.
extern uint8_t liquidWavesAdvanced;
extern uint8_t liquidScreenCopied;

// ---------------------------------------------------------------------------
// Dynamic lights and flash sprites
// ---------------------------------------------------------------------------

#define FX_MAX_LIGHTS 1024
#define FX_MAX_FLASHES 32

enum LightKind {
    LIGHT_GLOW = 0,
    LIGHT_CONE = 1,
    LIGHT_GLOWLINE = 2,
};

// One light of the view being drawn.
struct Light {
    float x, y;          // a cone's apex, a glow line's start
    float size;          // glow: image scale; cone: length / 500; line: half-width / 50
    float color[3];
    float intensity;
    float angle;         // degrees, cones and glow lines
    int32_t length;      // glow lines
    int32_t kind;        // LightKind
    uint8_t darknessScaled;  // shows only in dark themes, at most alpha 0.5
};

// One flash sprite of the view being drawn.
struct Flash {
    float x, y;
    float scale;         // the quad is 256 x scale units
    float angle;
    float color[3];
    float alpha;
    int32_t kind;        // 1 electric, else focus (2 adds the teleport sprite, 3 turns back)
};

extern Light fxLights[FX_MAX_LIGHTS];
extern Flash fxFlashes[FX_MAX_FLASHES];

// Shared by both games (render/lights_shared.cpp): the glow and glow-line
// records, the glow-line band and the darkness pass.
// A cleared record of the view's light list with its place, size, colour,
// intensity (as given) and kind; nullptr when the list is full.
Light* FX_NewLight(int32_t kind, float x, float y, float size, float r, float g, float b, float intensity);
// A cleared flash record with its place, colour, alpha and kind; nullptr
// when the table is full or the size or alpha is not above 0 (each game
// sets its scale and turn).
Flash* FX_NewFlash(float x, float y, float size, float r, float g, float b, float alpha, int32_t kind);
void FX_AddLight(float x, float y, float size, float r, float g, float b, float intensity);
void FX_AddGlowLine(float x, float y, float length, float width, float angle, float r, float g, float b,
                    float intensity);
void FX_DrawGlowLine(float x, float y, float angle, float length, const float* colour, float endAlpha,
                     float startAlpha, float width);
// A flashlight cone (drawn length x 500 units long) and, with withGlow, a
// round glow of glowRadius; both follow the darkness. The glow's strength
// is FX_CONE_GLOW_BASE + FX_CONE_GLOW_SCALE x intensity (per game).
void FX_AddLightCone(float x, float y, float glowRadius, float intensity, float angle, float length, float r,
                     float g, float b, bool withGlow);
// The rectangle (x0, y0)..(x1, y1) of a frame turned by angle about (x, y),
// the picture over it (nothing when the picture did not load); a cone light
// as that picture; a round glow of the light picture at a scale (with
// sysShowBoxes, its cross).
void FX_DrawTurnedPicture(const ImageRecord* image, float x, float y, float angle, float x0, float y0, float x1,
                          float y1, const float* colour, float alpha);
void FX_DrawConeLight(const Light& light, float alpha);
void FX_DrawGlow(float x, float y, float scale, const float* colour, float alpha);
#if PLIXO_GAME == 1
// The first game's glow of one light record by its index, at an alpha.
void FX_DrawGlow(int32_t light, float alpha);
#endif
// The screen copy the warps draw from: the picture drawn so far copied
// into glScreenCopy (once per view, liquidScreenCopied tells), as a
// picture, and a screen point's texture coordinates in it.
void G_CopyScreen();
ImageRecord G_ScreenCopyImage();
void G_ScreenCopyCoord(const ImageRecord& image, float x, float y, float* s, float* t);
// Whether the warps run in the view being drawn (vid_warp).
bool G_WarpsThisView();
// The underwater view: the picture wobbling sideways in 32-unit bands.
void G_DrawUnderwater();
// Squares every pixel's colour once per darkness level (nothing at 0 or
// below); drawn in screen coordinates after the world transform.
void G_DrawDarkness(int32_t level);
// The refraction of one water trigger through the screen copy, copying
// the screen first when the view has not been copied yet (the copy of
// the pass, G_BeginRefraction); the pass ends with G_EndWaterRefraction.
void G_DrawWaterRefraction(int32_t trigger);
void G_BeginRefraction();
void G_EndWaterRefraction();
// Rows of the refraction strip over a box of that clipped height.
int32_t G_RefractionRows(int32_t clippedHeight);
// An untextured quad between two vertical edges, each with its own bottom
// and top height and alphas.
void G_DrawColumnQuad(float x0, float bottom0, float top0, float alphaBottom0, float alphaTop0, float x1,
                      float bottom1, float top1, float alphaBottom1, float alphaTop1, const float* colour);
// One untextured quad with an alpha per corner, each times factor, at
// (x1, y0), (x1, y1), (x0, y1) and (x0, y0): the soft edges of liquids.
void G_DrawLiquidEdge(int32_t x0, int32_t y0, int32_t x1, int32_t y1, const float* colour, float factor,
                      float alpha10, float alpha11, float alpha01, float alpha00);
// 0..1: the level of a trigger switching on (state 4) or off (state 5).
float G_TriggerFade(int32_t trigger);
// The entity a texture carries is drawn once per tile of a box: at most
// TEXTURE_ENTITY_BUDGET a frame over all boxes (G_WalkPooledCells), and
// this far beyond the view windows, where part of one still shows.
#define TEXTURE_ENTITY_MARGIN 128.0
// The tiles of wall displays (counters, tickers, monitors, screens): at
// most DISPLAY_CELL_BUDGET a frame over all displays, and this far beyond
// the view windows.
#define DISPLAY_CELL_MARGIN 64.0

#if PLIXO_GAME == 1
PLIXO_GAME_END
#include "first/render/render.h"
PLIXO_GAME_BEGIN
#else
PLIXO_GAME_END
#include "render/sequel/render.h"
PLIXO_GAME_BEGIN
#endif

PLIXO_GAME_END
