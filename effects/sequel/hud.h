// The sequel's own HUD declarations: its boxes and counters, the
// per-player HUD state, boss bars, message boxes and the use prompt.
// effects/hud.h includes this header when PLIXO_GAME is 2.
#pragma once

#include "platform/sys/sequel/sequel_only.h"

#include <cstdint>

#include "effects/effects.h"
#include "game/entity.h"

PLIXO_GAME_BEGIN

#define HUD_ICONS 22
#define HUD_BOSS_BARS 6
#define HUD_MESSAGE_SLOTS 2
#define HUD_MESSAGE_LINES 32
#define HUD_MESSAGE_LENGTH 128
// A HUD pulse or fade with no stat entry of its own.
#define HUD_NO_ENTRY -1

// One boss health box: the boss it follows (its boss bar serial), the
// picture and the value shown, 0..999.
struct HudBossBar {
    int32_t iconDef;
    uint8_t collective;
    uint8_t pulse;
    int32_t value;
    uint32_t fadeTime;   // real clock: the box fades in or out until then
    uint32_t hitTime;    // real clock: the number shrinks until then
    int32_t owner;       // boss bar serial of the entity, -1 none
};

// A message box slot: 0 the speech bubble above the player, 1 a box at a
// point of the world.
struct MessageBox {
    char lines[HUD_MESSAGE_LINES][HUD_MESSAGE_LENGTH];  // glyph codes
    int32_t x, y;        // world anchor of slot 1; slot 0 keeps 800, 0
    int32_t lineCount;   // 1..32
    int32_t speaker;     // definition whose template is the portrait, -1 none
    int32_t width;       // widest line's width + 32
    uint32_t endTime;    // real clock: shown while now is before it
    uint32_t startTime;  // real clock: pops in until then
    uint8_t player;      // 0 or 1
    uint8_t plain;       // no box, no pop-in, longer life
};

// Real-clock time until which a player's weapon list shows every weapon.
extern uint32_t hudWeaponTime[ENTITY_MAX_PLAYERS];
// The item shown for each player stat, and the item of the pick-up box.
extern Entity hudIcons[HUD_ICONS];
extern Entity hudIconEntity;
extern HudBossBar hudBossBars[HUD_BOSS_BARS];
extern MessageBox hudMessageBoxes[HUD_MESSAGE_SLOTS];

// ---------------------------------------------------------------------------
// Boxes and counters (virtual-screen units, alpha 0..1)
// ---------------------------------------------------------------------------

// A box taller than the picture by extra.
void GL_DrawPanelTall(int32_t x, int32_t y, int32_t width, int32_t extra, float alpha);
// A counter box: the number, clamped to -99..999, scaled by scale and
// whitened by a pulse above 1.
void G_DrawStatBox(int32_t x, int32_t y, float scale, float pulse, float alpha, int32_t value, bool leftAligned,
                   bool showNumber, bool small, bool dim);
// An entity drawn as an icon at (x + dx, y + dy).
void G_DrawHudIcon(int32_t x, int32_t y, const Entity& icon, float alpha, float scale, int32_t dx, int32_t dy);
// A counter box with the icon of a stat.
void G_DrawIconBox(int32_t x, int32_t y, float pulse, float alpha, int32_t icon, int32_t value, bool leftAligned,
                   bool showNumber, bool small, bool dim);
// A small counter with the icon of a stat, the icon on the right or left.
void G_DrawSmallStat(int32_t x, int32_t y, int32_t icon, int32_t value, float pulse, float alpha, bool rightIcon);
// One weapon slot's box, the weapon list, the score and kill boxes.
void G_DrawWeaponSlot(int32_t player, int32_t x, int32_t y, int32_t slot, float alpha);
void G_DrawWeaponList(int32_t player, int32_t x, int32_t y, float alpha);
void G_DrawScore(int32_t x, int32_t y, int32_t score, float alpha);
void G_DrawBossBars(float alpha);

// ---------------------------------------------------------------------------
// HUD state and factors
// ---------------------------------------------------------------------------

// The swell of a box: 1.2 around a rise of its stat, less while the stat
// dips. entry is the stat 0..21, or HUD_NO_ENTRY.
float G_HudPulse(int32_t player, uint32_t pulseTime, int32_t entry);
// v scaled by how much of the HUD shows: nothing during a camera focus
// but its last 200 ms, fading out with the white-out.
float G_HudFade(float v);
// A player's view brightness 0..1: black after death, at the level end and
// at the level start.
float G_ScreenFade(int32_t player);
// The boss bar of an entity from its health now.
void G_UpdateBossBars(const Entity& e);

// ---------------------------------------------------------------------------
// The HUD frame
// ---------------------------------------------------------------------------

void G_DrawPlayerPointer(int32_t player);
void G_DrawPickupBox(int32_t x, int32_t y, float alpha);
void G_DrawHealthBox(int32_t player, int32_t x, int32_t y, float alpha);
void G_DrawStatBoxes(int32_t player, int32_t x, int32_t y, float alpha);
void G_DrawPlayerHud(int32_t player, float scale, float alpha);
// The HUD of one or two players; the alpha the HUD was drawn with.
float G_DrawSingleHud();
float G_DrawCoopHud();
// Darkens a view (0 whole screen, 1 upper, 2 lower) below level 1.
void G_DrawViewFade(int32_t view, float level);

// ---------------------------------------------------------------------------
// Message boxes
// ---------------------------------------------------------------------------

// Posts a record into a slot; false when the slot still shows the same
// text (it is not restarted).
bool G_PostMessageBox(MessageBox record, int32_t x, int32_t y, int32_t speaker, uint8_t player, uint8_t slot,
                      uint8_t plain);

PLIXO_GAME_END
