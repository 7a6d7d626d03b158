// The weapon slot table: the WEAPON line, its reset at game start and the
// current slot of an entity.
#include "game/weapon.h"
#include "platform/cfg/cfg.h"
#include "platform/sys/sys.h"

// Keeps the table that maps a weapon slot to the entity definitions of its primary and alternate
// fire. G_InitWeapons empties it, so WEAPON lines have to be parsed after that call; a later line
// for the same slot replaces the earlier one.
PLIXO_GAME_BEGIN

WeaponSlot weaponSlots[WEAPON_MAX_SLOTS];
uint8_t weaponSeenFlags[ENTITY_MAX_PLAYERS][WEAPON_PLAYER_SLOTS];
uint8_t weaponAutoSwitch = 0;

void G_ParseWeapon(const char* line) {
    int32_t slot = 0;
    char primary[ENTITY_NAME_LENGTH], alternate[ENTITY_NAME_LENGTH];
    int read = G_ScanLine(line, "dss", &slot, primary, sizeof(primary), alternate, sizeof(alternate));
    if (read < 2) {
        Sys_Warning("Incomplete weapon line", "WEAPON", "G_ParseWeapon", "");
        return;
    }
    if (slot < 0 || slot >= WEAPON_MAX_SLOTS) {
        Sys_WarningInt("Invalid weapon slot", slot, "G_ParseWeapon", "");
        return;
    }
    weaponSlots[slot].primary = G_EntityIndex(primary);
    // A weapon without an alternate fire names none.
    weaponSlots[slot].alternate = read >= 3 ? G_EntityIndex(alternate) : -1;
}

void G_InitWeapons() {
    for (int32_t k = 0; k < WEAPON_MAX_SLOTS; k++) {
        weaponSlots[k].primary = -1;
        weaponSlots[k].alternate = -1;
    }
    for (int32_t p = 0; p < ENTITY_MAX_PLAYERS; p++) {
        weaponSeenFlags[p][0] = 1;
        for (int32_t n = 1; n < WEAPON_PLAYER_SLOTS; n++) {
            // Seen flags come from the ammo held at this moment, so the players' ammo must be set
            // before; slot 0 counts as seen without any.
            weaponSeenFlags[p][n] = players[p].ammo[n] > 0 ? 1 : 0;
        }
    }
    weaponAutoSwitch = Cfg_GetInt("input_autoswitch") == 1 ? 1 : 0;
}

int32_t G_EntityWeaponSlot(const Entity& e) {
    // A forced slot below 10 is ignored, so forcing cannot select slots 0 to 9.
    return e.forcedSlot >= 10 ? e.forcedSlot : e.weaponSlot;
}

PLIXO_GAME_END
