// The sequel's world rendering, beside the declarations both games share;
// render/render.h includes this header when PLIXO_GAME is 2.
//
// Names the rendering code reads under their owners' names (the renderer's
// own words on the left):
//   camera focus end             gameFocusEndTime (game/game.h)
//   monitor capture request      gameMonitorVisible (game/game.h)
//   tick time before the clamp   sysTickMs (platform/sys/sys.h)
//   layer colour                 themeLayerColor (world/theme.h)
//   sky flash level              themeFlash[1] (world/theme.h)
//   hologram-hide flag           Map_HologramHidesFront (world/map.h)
//   trigger "number"             Trigger link
//   trigger "last number"        Trigger extra
//   trigger "value"              Trigger number
//   trigger "value text"         Trigger value
//   trigger "count field"        Trigger aux
//   player look amount           PlayerState cameraValue (game/player.h)
//   player aim direction         PlayerState aimPoint (game/player.h)
//   layer parallax, top offset,  MapLayer parallax, offset, driftX, driftY
//     scroll speeds
//   bounding-box / promo switch  sysShowBoxes, sysPromo (platform/sys/sys.h)
// Entity drawing reads the entity record by role under these names:
//   off flag                     Entity hidden
//   collided flag                Entity lineHit
//   attachment link kind         Entity membership
//   holder of a carried item     Entity owner, while Entity held is set
//   item-bob height              Entity drawOffsetY
//   light offset                 Entity lightOffset (set by drawing)
//   icon flag                    Entity allSpritesMode1
//   tilted flag                  Entity angleBias
//   FX_360 / FX_FADE flags       Entity fullCircle / fade
//   float flag                   Entity floats
//   temporary-form flag          Entity temporary
//   weapon-freeze flag           Entity weaponSwitch
//   blink flag                   Entity blinkState
//   random-face flag             Entity facingFlag
//   second facing flag           Entity prevFacing
//   aim angle, its cos and sin   Entity angle, angleDirX, angleDirY
//   second aim angle             Entity prevAngle, prevAngleDirX, prevAngleDirY
//   lean, bob phase              Entity waddleAngle, bobAngle
//   roll speed, pan value        Entity rollAngle, animPhase
//   attack roll, attack pan      Entity spinAngles[0], spinAngles[1]
//   ground angle                 Entity slopeTilt
//   aim reaches                  Entity aimOffsetX, aimOffsetY
//   ammo life of a template      template ammo[1]
//   entity timers by role        EntityTimer (game/entity.h)
//   player tilt amount, angle    PlayerState transform, flipAngle
//   player pain timer            PlayerState protectEnd (world clock)
//   player assist flag           PlayerState inAssistZone
//   player aim-charge marker     PlayerState runMeter
//   QUAD / FREELOAD end times    PlayerState quadEnd, freeLoadEnd
//   interior ambience level      themeOutdoor (world/theme.h): the
//     (sndAmbienceLevel)           sound update scales the ambience by it
//   background colour            themeObjectColor (world/theme.h)
//     (glBackgroundColor)
//   trigger third timer          Trigger timer3 (a dispenser's refill)
//   window layer-image index     Map_WindowPicture (-1 none)
//   window / door light flag     Map_LightFalls
//   window no-ambience flag      Map_WindowNoAmbience
//   door needs a key             Map_DoorLocked
//   ticker reverse flag, limit   Map_TickerReverse, Map_TickerCount
//   screen wall mirror, broken   Trigger entity.facing, Map_ScreenPicture1
//     screen numbers               and Map_ScreenPicture2
//   teleport charge, ring angle, Trigger entity.glow, Map_PadRing,
//     pad lift, spin               Map_PadCharge, Map_PadSpin (kept by the
//                                  pad update in game/sequel/contact.cpp)
//   dispenser release, lift and  Trigger entity TIMER_DISPENSER_RELEASE,
//     closet-light timers          TIMER_DISPENSER_LIFT and
//                                  TIMER_DISPENSER_EMPTY; refill duration
//                                  Map_DispenserPause
//   dispenser count, lit lamps   Map_DispenserBatch, Map_DispenserBatches
//   gun closet counter           Map_ClosetUses
//   fence ends, slope, length    Map_FenceLeftY, Map_FenceRightY,
//                                  Map_FenceSlope, Map_FenceLength
//   co-op gate opening, partner  Map_GateOpening, Map_PartnerGate
//   switch power flag            Map_HidesWhenUsed
//   dispenser loaded flag        Trigger flag
// The drawing primitives go through drawLayer (render/draw.h).
#pragma once
#pragma once

#include "platform/sys/sequel/sequel_only.h"

#include <cstddef>
#include <cstdint>

#include "game/entity.h"
#include "world/map.h"

PLIXO_GAME_BEGIN


// ---------------------------------------------------------------------------
// Camera and screen shake
// ---------------------------------------------------------------------------

// Camera of the view being drawn (shake included) and player 1's camera
// without shake, kept while view 2 is drawn and between frames.
extern int32_t cameraX2, cameraY2;
// Look-ahead of the last follow step; the assist pan starts from it.
extern float cameraLookAhead[2];
// Where the assist pan goes.
extern float cameraPanTarget[2];
// Real-clock millisecond until which the assist pan runs (the end of the
// camera hold is gameFocusEndTime).
extern uint32_t cameraFocusStart;

// The camera step of a view: follow, assist pan or trigger focus, the
// visibility block of the camera's column, then the shake.
void G_PlaceViewCamera(const Entity& viewEntity, int32_t view);
// Advances player p's look amount, moves the camera by the look-ahead and
// copies the camera column's visibility block into mapVisCurrent.
void G_CameraLookAhead(int32_t player);
void G_CameraAssistPan();
// Puts the camera on a player outside the view drawing.
void G_CameraFollow(const Entity& entity, bool noLookAhead);
// Whether a coordinate lies within margin of a view camera.
bool G_InViewX(float x, int32_t margin);
bool G_InViewY(float y, int32_t margin);
// Copies the visibility block of the camera's column into mapVisCurrent.
void G_CameraCopyVisBlock();
// Whether a point lies in what the last frame showed player p, margin
// units inside the picture's edges: the 800 x 600 screen around its view's
// camera, or the 800 x 300 half of a split screen below it. Before a frame
// of the level is drawn, the view the camera would take; while a sequence
// plays, every point.
bool G_InPlayerView(int32_t p, float x, float y, float margin);
// Keeps the camera the view (0 the whole screen, 1 and 2 the halves of a
// split screen) has just taken as what its player is shown.
void G_KeepShownView(int32_t view);
// A new level: no frame has shown the players anything of it yet.
void G_ForgetShownViews();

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

// The background layers with the view's left edge at x0 and its bottom at
// y0; worldView leaves them out in interior levels.
void G_DrawMapLayers(int32_t x0, int32_t y0, bool worldView);

// ---------------------------------------------------------------------------
// Drawers of the view passes that other parts of the renderer provide
// ---------------------------------------------------------------------------

// Per-view light and flash lists; every view starts empty (GL_SetOrtho).

void G_DrawTriggerObject(int32_t object, int32_t pass);
void G_DrawGrass(int32_t linedef);
Entity G_DrawWorldEntity(Entity e, bool withSound);
void G_DrawPlayer(Entity player, int32_t pass);
void G_DrawRain(int32_t trigger, float scrollX, float scrollY, bool switchable);
void G_DrawLiquid(int32_t trigger, float alpha, float brightness);
void FX_DrawLights();
void G_DrawRainBands(float scrollX, float scrollY, int32_t environment);
void G_DrawWeatherSheet(int32_t direction, float scrollX, float scrollY, int32_t environment);

// ---------------------------------------------------------------------------
// Liquids, waterfalls and weather
// ---------------------------------------------------------------------------

// The three wave phases of liquid surfaces, each -1..1, advanced once per
// frame (split views share them) and zeroed with the effects at level
// start; the flag says they were advanced this frame. The screen-copied
// flag says the view's picture is in glScreenCopy. GL_SetOrtho clears
// both.
extern float liquidWavePhases[3];

void G_UpdateWavePhases();
// The surface height at x + step: the three phases, plus (unless mirrored,
// as background liquids are) the trigger's ripples, which add -12..24.
float G_LiquidWaveHeight(int32_t trigger, int32_t x, int32_t step, bool mirrored);
// The surface and light colours of a liquid kind at a brightness.
void G_LiquidColours(int32_t kind, float brightness, float* surface, float* light);
// One 16-unit column of a liquid's surface: the fill up to the wave, the
// additive light band below it and the surface line.
void G_DrawLiquidColumn(bool water, float gradientDepth, float gradientEnd, int32_t x, int32_t top, int32_t width,
                        float leftHeight, float rightHeight, float leftFactor, float rightFactor, float alpha,
                        float brightness, const float* surface, const float* light);

// The curtain of a waterfall in a frame whose origin is its top-left
// corner; mode 0 has shoulders, 1 and 2 a spout bending one way or the
// other.
void G_DrawWaterfallCurtain(int32_t width, int32_t height, float uRepeat, float vOffset, const float* colour,
                            float alpha, float spread, float foot, int32_t mode);
void G_DrawWaterfallBand(int32_t yOffset, int32_t width, int32_t topWidth, int32_t bottomWidth, int32_t height,
                         float uRepeat, float vTop, float vBottom, int32_t baseY, const float* colour, float alpha);
// One quad of a rain area in the shade colour, with an alpha per corner at
// (x0, y0), (x0, y1), (x1, y1) and (x1, y0).
void G_DrawRainQuad(int32_t x0, int32_t y0, int32_t x1, int32_t y1, float texLeft, float texRight, float texBottom,
                    float texTop, float alpha00, float alpha01, float alpha11, float alpha10);
// 0..1: how much of an environment's overlay shows while a theme change
// fades from the previous environment to the current one.
float G_WeatherCrossfade(int32_t environment);

// ---------------------------------------------------------------------------
// Dynamic lights and flash sprites (the records are shared, render/render.h)
// ---------------------------------------------------------------------------

// The sequel's light pass and its flashes, cones and power-up rings.
// A flashlight cone's round glow is as strong as the cone.
#define FX_CONE_GLOW_BASE 0.0f
#define FX_CONE_GLOW_SCALE 0.15f
// Only water more than 16 units high is refracted.
#define LIQUID_REFRACTION_MIN_HEIGHT 17
void FX_AddFlash(float x, float y, float spread, float size, float r, float g, float b, float alpha,
                 int32_t kind);
void FX_DrawFlashes();
void FX_DrawPowerupRings(int32_t player);
void FX_DrawRing(int32_t texture, float x, float y, float radius, int32_t arcs, float redBase, float g,
                 float b, float alpha, float countdown, float rotation);
void FX_DrawRingArcs(int32_t texture, int32_t step, int32_t arcs, float radius, float band, float fraction,
                     const float* colour, float baseAlpha, float alphaFactor, bool pulse);

// ---------------------------------------------------------------------------
// Entity drawing
// ---------------------------------------------------------------------------

// Light offset found by the part drawings of the current G_DrawEntity call.
extern float gameLightOffset[2];

Entity G_DrawEntity(Entity e, float x, float y, float alpha, float scale, bool withEffects);
void G_UpdateEntityLoopSound(const Entity& e);
void G_DrawWeaponPart(const Entity& e, float x, float y, int32_t slot, float alpha, float scale);
void G_DrawAttachments(const Entity& e, int32_t list, float alpha, float scale, bool withEffects);
// Draws the sprites of A's definition with the state of owner B; kind 0
// a body, above 0 a weapon piece, -1 an attachment.
void G_DrawEntityPart(Entity a, Entity b, float x, float y, float alpha, float scale, int32_t kind,
                      bool effects);

// The per-call context of a part drawing that its sprite loop reads.
struct PartContext {
    const Entity* part;
    Entity* owner;           // a copy of the owner
    int32_t partDef, ownerDef;
    int32_t weaponDef;       // primary fire of the owner's weapon slot, else the owner's definition
    int32_t fireDef;         // the fire in use: the alternate one while the owner fires it
    uint32_t worldClock;
    uint32_t partClock;      // real clock for a realtime owner, else the world clock
    uint32_t ownerClock;     // the clock the owner's definition names
    float fadeLevel;         // 0..1: the owner's (a constant member's own) fade level
    bool activeCondition;    // the part's AI_ACTIVE_MODIFIER condition holds on the owner
    bool fullModel;          // a full-model weapon piece
    float slideShape;        // a player's sliding shape, 0..1
    float flipAngle;         // a player's somersault angle
    int32_t slot;            // the owner's weapon slot
    int32_t kind;            // 0 a body, above 0 a weapon piece, -1 an attachment
    float alpha, scale;      // of the whole part
    bool scissorOn;
    bool visible;
    // The scissor box set by this call (world units); the sprites switch
    // the test back on only with it, never with a box left by another
    // drawer.
    bool hasBox;
    int32_t box[4];
    float pointX, pointY;    // the part's point before the sprite's (static over a screen)
    bool lightOffsetFound;
    float lightOffset[2];
    bool lastShaded;         // the shaded flag of the last sprite drawn by the loop
};

// The sprite loop: draws definition d's sprites at (px, py).
void G_DrawSpriteList(PartContext* context, float px, float py);
// One sprite of the list.
void G_DrawEntitySprite(PartContext* context, int32_t sprite, float px, float py);
// The image of a sprite slot: static or per-level table; null when the
// slot's index lies outside its table.
const SpriteRecord* G_SpriteRecord(int32_t def, int32_t sprite);

// Drawers of later parts of the renderer that entity drawing calls.
bool G_EntityScissor(const Entity& e);
void G_DrawEntityGlow(const Entity& e, float x, float y, float alpha, float scale);
void FX_DrawPowerupTrail(const Entity& e, float x, float y, float alpha);
void FX_DrawPlasmaBeam(const Entity& a, const Entity& b, float x, float y, float alpha);
// The lights of part A carried by owner B: mount is passed to the weapon
// offset of weapon pieces (slot above 0); forcedOff decides for parts with
// AI_ACTIVE_MODIFIER.
void G_EntityLights(const Entity& part, const Entity& owner, float x, float y, int32_t clock, float alpha,
                    float visibility, int32_t mount, int32_t slot, bool forcedOff);
// The flashlight cones of part A; step drives the FX_DIM flicker, the
// angle scale and add turn the cone with a player's tilt, and a facing
// slot other than -1 turns it with the part's facing.
void G_EntityFlashlights(const Entity& part, const Entity& owner, float x, float y, int32_t clock, uint32_t step,
                         float visibility, float alpha, float angleScale, float angleAdd, int32_t facingSlot,
                         bool toggled);

// ---------------------------------------------------------------------------
// Display panels, signs, elevators, fences, exits, windows, teleports,
// dispensers and background rows
// ---------------------------------------------------------------------------

void G_DrawSmallScreen(float x, float y, bool flag, bool lamp, float lvl, bool broken, bool shaded);
void G_DrawTerminal(int32_t object, float x, float y, float slide, float lvl, bool lamp, bool broken,
                    bool shaded);
// Static over a screen of w x h units centred at (x, y), scaled; bar adds
// the rolling dark band.
void G_DrawScreenStatic(int32_t x, int32_t y, int32_t w, int32_t h, float scale, float alpha, bool bar);
// Length of the trail beam of an expiring projectile.
float FX_TrailLength(const Entity& owner, const Entity& mover);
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
// The picture of one frame of a world sprite; an empty picture, which
// draws nothing, for a frame outside the sprite's table.
const ImageRecord* G_WorldFrameImage(int32_t which, int32_t frame);
// One frame of a world sprite through the drawing layer; a fullbright
// frame is never shaded.
void G_DrawWorldFrame(int32_t which, int32_t frame, float x, float y, float angle, float alpha, bool flip, bool bright,
                      bool shaded);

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

// "now" of a trigger: the game clock its timers run on.
uint32_t G_TriggerNow(int32_t trigger);
// The first linedef of trigger object o plus k, or -1 when o owns none or
// the line lies beyond the linedef table.
int32_t G_ObjectLinedef(int32_t object, int32_t k);
void G_DrawTriggerTexture(int32_t x, int32_t y, int32_t w, int32_t h, int32_t texture, bool shaded, bool broken,
                          int32_t topStyle, int32_t bottomStyle);
void G_RectPolygon(MapPolygon* polygon, int32_t x, int32_t y, int32_t w, int32_t h, int32_t texture, bool shaded);
void G_DrawBreakableTrigger(int32_t trigger, int32_t x, int32_t y, int32_t w, int32_t h, bool floorEdges,
                            bool shaded);
void G_DrawFadeTrigger(int32_t trigger);
// Doors, lamps, buttons, switches, locks, closets and force walls.
void G_DrawDoor(int32_t trigger, int32_t object);
void G_DrawDoorState(int32_t trigger);
void G_DrawButton(int32_t trigger);
void G_DrawWallSwitch(int32_t trigger);
void G_DrawCoopSwitch(int32_t trigger);
void G_DrawLock(int32_t trigger);
void G_DrawGunCloset(int32_t trigger, int32_t object);
void G_DrawForcewall(int32_t trigger, int32_t object);
void G_DrawForcewallBeam(int32_t trigger, int32_t linedef);
void G_DrawTriggerEntity(int32_t trigger);
void G_DrawClockTrigger(int32_t trigger);
void G_DrawTriggerWheel(float x, float y, int32_t trigger);
// Terminals and info computers.
void G_DrawTerminalTrigger(int32_t trigger, int32_t object, float fade);
void G_DrawInfoComputer(int32_t trigger, int32_t object, float fade);
// Shadows (grass is G_DrawGrass above).
void G_DrawShadowTrigger(int32_t trigger, int32_t number);
void G_DrawShadowQuad(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4, int32_t y4,
                      bool o1, bool o2, bool o3, bool o4, float alpha);
void G_DrawShadowCorner(int32_t x, int32_t y, int32_t start, int32_t r, float alpha);
void G_DrawWaterfall(int32_t trigger);

PLIXO_GAME_END
