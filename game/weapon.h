// Weapon slots, shot tracing and firing.
#pragma once

#include <cstdint>

#include "game/entity.h"

#define WEAPON_MAX_SLOTS 128
// Players carry slots 0..9; entities may be forced to 10 and up.
#define WEAPON_PLAYER_SLOTS 10

// The fire definitions of a weapon slot; -1 none.
struct WeaponSlot {
    int32_t primary;
    int32_t alternate;
};

extern WeaponSlot weaponSlots[WEAPON_MAX_SLOTS];
// 1 when the player already had the weapon of that slot.
extern uint8_t weaponSeenFlags[ENTITY_MAX_PLAYERS][WEAPON_PLAYER_SLOTS];
// input_autoswitch was exactly 1 at game start.
extern uint8_t weaponAutoSwitch;

// "WEAPON <slot> <primary> [<alternate>]" line of the game scripts; without
// an alternate the slot's alternate fire is -1.
void G_ParseWeapon(const char* line);
// Resets the slots and the seen flags and reads input_autoswitch.
void G_InitWeapons();
// forcedSlot when it is 10 or more, else weaponSlot.
int32_t G_EntityWeaponSlot(const Entity& e);

// Player weapon management (player 0 or 1).
// Selects the best slot; with a dry-fire click unless silent.
void G_SwitchToBestWeapon(int32_t player, bool silent);
// Marks slot 0 and every slot with ammunition as seen.
void G_SetWeaponsSeen(int32_t player);
// Fills the default weapon's magazine.
void G_RefillDefaultAmmo(int32_t player);
// On finding the weapon of a slot: switches to it when allowed, marks it
// seen.
void G_AutoSwitchWeapon(int32_t player, int32_t slot);
