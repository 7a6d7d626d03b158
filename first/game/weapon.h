// The first game's weapon slots: which definitions a slot fires and the
// names the HUD shows. game/weapon.h includes this header in place of the
// sequel's declarations when PLIXO_GAME is 1.
#pragma once

#include "platform/sys/program.h"

#include <cstdint>

PLIXO_GAME_BEGIN

#define WEAPON_MAX_SLOTS 32
#define WEAPON_PLAYER_SLOTS 10
#define WEAPON_NAME_LENGTH 32

struct WeaponSlot {
    int32_t primary;    // entity definition, -1 none
    int32_t alternate;
};

extern WeaponSlot weaponSlots[WEAPON_MAX_SLOTS];
// Display names in glyph codes; the twin name is made from slot 0's.
extern char weaponNames[WEAPON_MAX_SLOTS][WEAPON_NAME_LENGTH];
extern char weaponTwinName[WEAPON_NAME_LENGTH];

// "WEAPON <slot> <primary> <alternate> <name>" line of the game scripts;
// slot 0's line also names the twin pistols.
void G_ParseWeapon(const char* line);
// Steps the player's weapon to the next (+1) or previous (-1) usable slot.
void G_CycleWeapon(int32_t step, uint8_t skipSplash);
// input_autoswitch is 1: a first pick-up switches to the weapon.
extern uint8_t gameAutoSwitch;
// Marks slot 0 and every weapon the player holds as seen.
void G_SetWeaponsSeen();
// Clears the player's seen-weapon marks (a new game).
void G_ResetWeaponsSeen();
// The player's default weapon filled: slot 0's fire definition's AMMO 1,
// twice with akimbo.
void G_RefillDefaultAmmo();
// Whether the slot's weapon is unlocked for the player: both its fire
// definition's template and the player carry AI_UNLOCKABLE.
bool G_WeaponIsTwin(int32_t slot);

PLIXO_GAME_END
