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

// What the player control calls of the firing and weapon code.
// One shot of entity reference e from a slot; secondGun fires the left gun
// of dual pistols; noCharge when a charge has already run.
void G_FireWeapon(int32_t e, int32_t slot, int32_t alternate, bool secondGun, bool noCharge);
// Casings of a reload.
void G_EjectCasings(const Entity& e, int32_t fireDef);
// A trigger pull of player p (alternate 1 for the alternate fire).
void G_PlayerFireWeapon(int32_t p, int32_t alternate);
void G_PlayerFireSecondGun(int32_t p);
void G_ReloadDefaultWeapon(int32_t p);
void G_CycleWeapon(int32_t p, int32_t direction);
void G_SelectWeapon(int32_t p, int32_t slot);
// Throws the entity's item when its timers allow; index is its reference.
Entity G_ThrowItem(Entity e, int32_t index);
