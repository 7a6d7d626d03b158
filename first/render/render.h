// The first game's world drawing: the frame and its camera, entities and
// their sprite layers, trigger textures and front polygons, map layers and
// the world animation values. render/render.h includes this header beside
// the shared declarations when PLIXO_GAME is 1.
//
// Names the drawing reads under their owners' names:
//   camera-focus end             gameFocusEndTime (game/game.h)
//   peek flag                    gamePeek (game/player.h)
//   bounding-box / promo switch  sysShowBoxes, sysPromo (platform/sys/sys.h)
//   theme environment            G_CurrentTheme().environment (world/theme.h)
//   theme-transition end         themeRainEnd (world/theme.h)
//   darkness level               themeDarkness (world/theme.h)
//   drug-trip intensity          drugTripLevel (world/theme.h)
//   player's VIS column          Entity visColumn
//   real frame time              sysTickMs (platform/sys/sys.h)
//   camera column, its block     mapVisCurrentColumn, mapVisCurrent
//   outdoor sound level          sndOutdoorLevel (platform/snd/snd.h)
#pragma once

#include "first/platform/sys/first_only.h"

#include <cstdint>

#include "game/entity.h"
#include "platform/gl/gl.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

// ---------------------------------------------------------------------------
// Camera and shake
// ---------------------------------------------------------------------------

// Look-ahead distance, 0..100 world units.
extern float cameraLookAhead;
// Unit direction of the player's body aim (cos, sin), written by the mouse
// and pad aim; (1, 0) until the first aim.
extern float cameraLookDir[2];
// cameraLookDir x cameraLookAhead, negated while the player faces left;
// kept after the frame for the monitor capture and the distortion.
extern float cameraLookOffset[2];
// Screen-shake level 0..2; only the shake step decays it.
extern float fxShake;

// Puts the camera straight onto the player: no look-ahead, shake or copy.
void G_CameraFollow();
// The camera step of the frame (outside a sequence): focus or follow,
// look-ahead, the camera column's visibility block, the shake.
void G_PlaceCamera();

// ---------------------------------------------------------------------------
// Frame
// ---------------------------------------------------------------------------

// The monitor capture: wanted this frame (set by the monitor drawer,
// cleared by GL_BeginFrame), a picture is in glMonitorTexture, and the
// real-clock time of the next capture.
extern uint8_t glMonitorWanted;
extern uint8_t fxScreenCopied;
extern uint32_t fxScreenCopyTime;
#define MONITOR_CAPTURE_WIDTH 128
#define MONITOR_CAPTURE_HEIGHT 105

// One frame of the world; the HUD flag goes to G_DrawHud unchanged.
void G_DrawFrame(bool hudFlag);
// The monitor capture step at the end of the frame.
void G_CaptureMonitor();
// The alpha of a gas trigger switching on (state 4) or off (state 5).
float G_GasAlpha(int32_t trigger);
// One front polygon: the textured four-corner strip.
void GL_DrawFrontPolygon(int32_t polygon);

// ---------------------------------------------------------------------------
// Map layers and world animation
// ---------------------------------------------------------------------------

// Set once per drawn frame from the world clock.
extern int32_t animFrame45;     // (clock / 10) mod 45
extern int32_t animFrame9;      // (clock / 200) mod 9
extern int32_t animSwing;       // sin(clock x 0.03) x 32
extern float animPulseSlow;     // sin(clock x 0.007)
extern float animPulse;         // sin(clock x 0.08)
extern float weatherScrollX, weatherScrollY;
// Per map layer: scroll u, scroll v and rotation in degrees.
extern float mapLayerScroll[MAP_MAX_LAYERS][3];

// The first three background layers shifted by (ox, oy); world marks the
// main world background, which interior levels leave out.
void G_DrawMapLayers(float drugTrip, int32_t ox, int32_t oy, bool world);
// The outside seen through an exit or a window, and its daylight.
void G_DrawTriggerView(int32_t trigger, float drugTrip, bool parallax);
void G_DrawViewLight(int32_t trigger, float width, float height);

// ---------------------------------------------------------------------------
// Trigger textures
// ---------------------------------------------------------------------------

// A trigger box covered with a texture (mode 1 adds the floor strip and
// band, 2 or more the plate strip) and the texture's entity per tile.
void G_DrawTriggerTexture(int32_t x, int32_t y, int32_t width, int32_t height, int32_t texture, int32_t mode,
                          bool shaded, bool flicker);
// A region of an image in the world colour, or dimmed in the shade colour.
void G_DrawTriggerImage(ImageRecord image, float x, float y, int32_t width, int32_t height, float s0, float t0,
                        float s1, float t1, float alpha, bool dim);

// ---------------------------------------------------------------------------
// Entities
// ---------------------------------------------------------------------------

void G_DrawEntity(Entity e, float x, float y, float alpha, float scale, bool effects);
void G_DrawEntityWeapons(Entity e, float x, float y, bool behind, float alpha, float scale);
// A is drawn with B's pose; part marks a held weapon or a preview.
void G_DrawEntityPart(Entity a, Entity b, float x, float y, float alpha, float scale, bool part, bool effects);
void G_DrawEntityGlow(Entity e, float x, float y, float alpha, float scale);

// What the layer loop takes from G_DrawEntityPart.
struct LayerPass {
    const Entity* a;       // the drawn record
    const Entity* b;       // the pose record
    float x, y;
    float alpha, scale;
    bool part;
    float hidePercent;     // roll-hide percentage p, 0..100
    bool hideMoving;       // a HIDE_MOVE layer is running
    bool scissored;        // the scissor succeeded (true without a scissor)
    bool usesScissor;      // the definition has FX_SCISSOR
    int32_t scissorBox[4]; // its box in world units
    uint32_t clock;        // the entity clock
};
// The sprite layers of A's definition.
void G_DrawEntityLayers(const LayerPass& pass);
// The stages after the layers: the force wall's glow lines, then with the
// effects flag the lights and flashes of the entity's state; y is the
// drawing y, effectY the effect position's.
void G_DrawEntityEffects(const Entity& a, const Entity& b, float x, float y, float effectY, bool part,
                         bool effects);

// ---------------------------------------------------------------------------
// Drawers and values of later parts that the frame and the entities use
// ---------------------------------------------------------------------------

// The sequence view's inverse zoom (1 outside sequences): the width of the
// background strips.
extern float viewInvScale;

void G_DrawTriggerObject(int32_t object, int32_t pass);
// Machine parts: a fan's wheel (t -1 when drawn without a trigger, which
// stands at 45 degrees), a wall clock, a brick, a sign, a terminal's stand
// lifted by 0..1, a lift's lamp, the flicker of a broken machine between
// two state values, and the nearest ceiling above a point.
void G_DrawTriggerWheel(float x, float y, int32_t style, int32_t t);
void G_DrawTriggerClock(int32_t trigger);
void G_DrawTriggerBrick(int32_t trigger);
void G_DrawTriggerSign(int32_t trigger);
void G_DrawTerminalStand(int32_t object, float lift);
void G_DrawElevatorLamp(float x, float y, int32_t object);
void G_FlickerTrigger(int32_t trigger, int32_t a, int32_t b);
float G_CeilingAbove(float x, float y);

// ---------------------------------------------------------------------------
// Wall displays
// ---------------------------------------------------------------------------

// A world sprite by its WORLD_SPRITE_ number (the empty sprite when it
// names none), one frame of it through GL_DrawSprite, and a trigger's
// object state (-1 without an object).
const SpriteRecord* G_DisplaySprite(int32_t which);
// One frame of a world sprite drawn into the draw layer, centred at x, y.
void G_DrawWorldFrame(int32_t which, int32_t frame, float x, float y, float angle = 0.0f, bool lit = false,
                      bool shaded = false, float alpha = 1.0f, bool flip = false);
void G_DrawDisplayFrame(int32_t which, int32_t frame, float x, float y, float angle, float alpha, float scale,
                        bool lit);
int32_t G_TriggerObjectState(const Trigger& t);
// A counter, the nameless slot 11, a monitor, a screen or a digital ticker
// (type 6, 11, 27, 35 or 47): its box filled with display tiles, of a
// counter or ticker only those near the view.
void G_DrawTriggerScreen(int32_t object, int32_t type);
// A ticker: digits, or with a setting number above 0 a dial whose hand
// angle G_TickerHandAngle gives.
void G_DrawTriggerTicker(int32_t trigger);
float G_TickerHandAngle(int32_t trigger);
// A monitor's picture centred at (x, y): static with its running bar, or
// with the tracking flag the monitor capture (asked for here).
void G_DrawMonitorView(int32_t x, int32_t y, float scale, bool tracking);
void G_DrawLargeScreenFrame(int32_t x, int32_t y, bool broken, bool blackout, bool shaded);
// A large screen's picture: kind 0 every usable layer, 1..3 one of the
// first three, 4 them in turn (G_ScreenCurrentLayer of G_ScreenLayerCount).
void G_DrawScreenPicture(int32_t x, int32_t y, int32_t kind);
int32_t G_ScreenLayerCount();
int32_t G_ScreenCurrentLayer();

// ---------------------------------------------------------------------------
// Holograms, guides and fish tanks
// ---------------------------------------------------------------------------

// The record a display shows for a definition: its template with the
// trigger's animation start, shade and activity, its phase advanced from
// (and kept in) the trigger's state value. Out of range: the default record.
Entity G_BuildTriggerEntity(int32_t definition, int32_t trigger);
// Whether such a record shows its own light (and its machine hums).
bool G_TriggerEntityLit(const Entity& e);
// A guide: the record of its index number at the trigger's centre.
void G_DrawTriggerEntity(int32_t trigger);
// A full hologram (link number above 0) or a projection with its
// projector, rings and scan lines; a broken projection flickers.
void G_DrawTriggerHologram(int32_t trigger);
// A one-unit cyan line whose alpha runs from alpha1 to alpha2.
void GL_DrawFadeLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, float alpha1, float alpha2);
// A fish tank with its creature, bubbles, water and glass; the bubble
// phase cycles in the trigger's centre y.
void G_DrawTriggerFishtank(int32_t trigger);
bool G_FishtankIntact(int32_t trigger);

// ---------------------------------------------------------------------------
// Liquids, gas and waterfalls
// ---------------------------------------------------------------------------

// The box around the camera that the view window reaches, widened by a
// margin: work spread over a box a level sizes stays within it.
void G_ViewRange(double margin, double* left, double* right, double* bottom, double* top);
// A pool by its kind (the link number: 0 water, 1 toxic, 2 tank, 3 lava):
// the body with its soft border and the waves of its surface, of which
// only the segments the view window can hold are drawn.
void G_DrawLiquid(int32_t trigger);
// sin((a + b) x 0.05 + world clock x 0.005) x 8.
float G_LiquidWaveHeight(float a, float b);
// A gas cloud scrolling through its box with soft edges; nothing under
// water or at alpha 0 or below.
void G_DrawGas(int32_t trigger, float alpha);
// A quad of the image in the world colour with an alpha per corner.
void G_DrawFadeQuad(float x, float y, float width, float height, float u0, float u1, float v0, float v1,
                    float alphaBottomLeft, float alphaBottomRight, float alphaTopRight, float alphaTopLeft,
                    const ImageRecord* image);
// A waterfall: two scrolling sheets and the splash along its top; its
// scroll phase (0..1) runs on in the trigger's state value.
void G_DrawWaterfall(int32_t trigger);
// One sheet from y 0 to height in the translated frame, continued below 0
// by a tail fading out; rows (bottom, top) of the effect texture.
void G_DrawWaterfallSheet(float width, float height, float repeat, float rowBottom, float rowTop,
                          const float* colour, float alpha, float tail, int32_t texture);
void G_WaterfallColour(int32_t kind, float* colour);
// Hands the texturing back to 2D after the refraction pass (while the
// warps run).
void G_EndRefraction();
void FX_DrawLights();
void G_DrawWeatherOverlay(int32_t kind, float scrollX, float scrollY, bool fade);
// A flash sprite of the frame: rotating 0 the fx_powerup glow, whose spin
// widens or narrows it; other values the turning fx_electric sprite.
void FX_AddFlash(float x, float y, float spin, float size, float r, float g, float b, float alpha,
                 int32_t rotating);
// A flashlight cone's round glow keeps one strength, whatever the cone's.
#define FX_CONE_GLOW_BASE 0.15f
#define FX_CONE_GLOW_SCALE 0.0f
// Water of any height is refracted.
#define LIQUID_REFRACTION_MIN_HEIGHT 0
// The flash table alone.
void FX_DrawFlashes();

PLIXO_GAME_END
