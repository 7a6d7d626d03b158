// The first game's own HUD declarations: the counters' timers, the use
// prompt, the boss boxes, the item icons and the two message boxes, and the
// drawers of its boxes. effects/hud.h includes this header when PLIXO_GAME
// is 1.
#pragma once

#include "first/platform/sys/first_only.h"

#include <cstdint>

#include "effects/effects.h"
#include "game/entity.h"

PLIXO_GAME_BEGIN

// The player's 20 counters (0 health .. 9 the current weapon slot, 10..19
// the ammunition of slots 0..9) and two HUD-only entries.
#define HUD_PLAYER_STATS 20
#define HUD_STAT_HEALTH 0
#define HUD_STAT_LIVES 1
#define HUD_STAT_OVERDOSE 2
#define HUD_STAT_INVULNERABLE 3
#define HUD_STAT_SPEEDUP 4
#define HUD_STAT_KEYS 5
#define HUD_STAT_QUAD 7
#define HUD_STAT_AKIMBO 8
#define HUD_STAT_WEAPON 9
#define HUD_STAT_AMMO 10
#define HUD_STAT_OBJECTIVES 20
#define HUD_STAT_KILLS 21
#define HUD_STAT_ENTRIES 22
// Record 0 the objective picture, record k + 1 the icon of counter k.
#define HUD_ICONS 21
#define HUD_BOSS_BARS 3
#define HUD_MESSAGE_SLOTS 2
#define HUD_MESSAGE_LINES 32
#define HUD_MESSAGE_LENGTH 128

// Times (gameClocks[CLOCK_REAL]) until which a counter's box swells after a
// gain and shrinks after a loss.
struct HudStatBlink {
    uint32_t gainTime;
    uint32_t lossTime;
};

// The use-prompt icon: where it hangs in the world, whose it is, and its
// times on sysRealClock.
struct HudUsePrompt {
    int32_t x, y;
    int32_t target;          // -1 none
    uint32_t appearTime;     // fades in and settles until then
    uint32_t visibleUntil;   // gone once this passes without a refresh
};

// One boss box.
struct HudBossBar {
    int32_t value;           // percent of health 0..100; 0 or less: none shown
    uint32_t slideTime;      // slides in or out until then
    uint32_t hitTime;        // the number shrinks until then
    uint8_t pulsing;         // the boss has collective members
    int32_t iconDef;         // -1 none
    int32_t entityId;        // the boss's unique id, -1 none
};

// A message box slot: 0 the player's speech, 1 a level message anchored in
// the world.
struct MessageBox {
    char lines[HUD_MESSAGE_LINES][HUD_MESSAGE_LENGTH];  // glyph codes; line 0 on top
    int32_t x, y;            // slot 1: the world anchor; slot 0: 800, 0
    int32_t lineCount;
    int32_t width;           // widest line in size 0, + 32
    uint32_t endTime;        // gameClocks[CLOCK_REAL]: shown while now is before it
    uint32_t showTime;       // posting time + 300: the end of the pop-in
};

extern HudStatBlink hudStatBlink[HUD_STAT_ENTRIES];
extern HudUsePrompt hudUsePrompt;
extern uint32_t hudWeaponDisplayTime;
// Armed on the falling half of the heartbeat, cleared when a beat plays.
extern uint8_t hudHeartbeatArmed;
extern HudBossBar hudBossBars[HUD_BOSS_BARS];
extern Entity hudIcons[HUD_ICONS];
extern MessageBox hudMessageBoxes[HUD_MESSAGE_SLOTS];

// Counter k (0..19) of the player; null for any other k.
int32_t* G_PlayerCounter(int32_t k);

// ---------------------------------------------------------------------------
// HUD state
// ---------------------------------------------------------------------------

// The scale of a counter's box from its gain time; stat -1 applies no loss
// shrink, stats 10..19 start their swell 1350 ms late.
float G_StatPulse(uint32_t gainTime, int32_t stat);
void G_UpdateBossBars(const Entity& e);
// An objective of definition def was placed: the HUD shows its picture.
void G_SetHudIcon(int32_t def);
// Asked for every frame while the player can use something at (x, y).
void G_SetUsePrompt(int32_t x, int32_t y, int32_t target);
// A camera focus of duration ms keeps the shown message boxes that long
// longer.
void G_ExtendHudTimers(int32_t duration);

// ---------------------------------------------------------------------------
// Boxes
// ---------------------------------------------------------------------------

void GL_DrawNumberBox(int32_t x, int32_t y, float scale, float tint, float alpha, int32_t value, bool numberLeft,
                      bool showNumber, bool small, bool dim);
// A number box with the icon of a counter (icon -1 the objective picture,
// 20 no icon).
void GL_DrawStatBox(int32_t x, int32_t y, float scale, float alpha, int32_t icon, int32_t value, bool numberLeft,
                    bool showNumber, bool small, bool dim);
// A play time as h:mm and smaller seconds.
void GL_DrawTimeBox(int32_t x, int32_t y, int32_t seconds, float alpha);
// The score in groups of three, centred with the kill count beside it when
// withKills; a time box in timeMode.
void GL_DrawCounterBox(int32_t x, int32_t y, int32_t value, float alpha, bool withKills, bool timeMode);

// ---------------------------------------------------------------------------
// The HUD frame
// ---------------------------------------------------------------------------

void G_DrawUsePrompt();
// The black over the view (1 - the returned brightness).
float G_DrawScreenFade();
void G_DrawWeaponList(float alpha);
void G_DrawWeaponSlotBox(int32_t x, int32_t y, int32_t slot, float alpha);
void G_DrawBossBars(float alpha);

// ---------------------------------------------------------------------------
// Message boxes and the notification pop-up
// ---------------------------------------------------------------------------

// Posts a prepared message; false when the same message still shows in
// that slot.
bool G_PostMessageBox(MessageBox message, int32_t x, int32_t y, uint8_t slot);
void GL_DrawMessageBox(Entity player);

PLIXO_GAME_END
