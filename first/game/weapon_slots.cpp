// The first game's weapon slots: the WEAPON line, the refill of the
// default weapon and whether a slot's weapon is unlocked for the player.
#include <cstdio>
#include <cstring>

#include "game/entity.h"
#include "game/weapon.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "platform/util/util.h"

// Turns each parsed line into a slot's two entity indexes and a display name; the refill and the
// unlock test later reach the primary's template through that table. Indexes are stored unchecked,
// so both readers ask G_ValidDef before using entityTemplates.
PLIXO_GAME_BEGIN

WeaponSlot weaponSlots[WEAPON_MAX_SLOTS];
char weaponNames[WEAPON_MAX_SLOTS][WEAPON_NAME_LENGTH];
char weaponTwinName[WEAPON_NAME_LENGTH];

void G_ParseWeapon(const char* line) {
    int32_t slot = 0;
    char primary[ENTITY_TEXT_LENGTH] = "";
    char alternate[ENTITY_TEXT_LENGTH] = "";
    char name[WEAPON_NAME_LENGTH] = "";
    G_ScanLine(line, "dsss", &slot, primary, sizeof(primary), alternate, sizeof(alternate), name, sizeof(name));
    if (slot < 0 || slot >= WEAPON_MAX_SLOTS) {
        Sys_WarningInt("Invalid weapon slot", slot, "G_ParseWeapon", "");
        return;
    }
    weaponSlots[slot].primary = G_EntityIndex(primary);
    weaponSlots[slot].alternate = G_EntityIndex(alternate);
    GL_TextToGlyphs(name);
    Str_Copy(weaponNames[slot], name, sizeof(weaponNames[slot]));
    if (slot != 0) {
        return;
    }
    // The twin pistols' name: "Twin " and the name with an s.
    char twin[2 * WEAPON_NAME_LENGTH];
    // The double-size buffer lets the length test see the whole text: "Pistol" gives "Twin
    // Pistols", 12 characters. A text that doesn't fit leaves the previous twin name standing.
    snprintf(twin, sizeof(twin), "Twin %ss", name);
    if (strlen(twin) >= WEAPON_NAME_LENGTH) {
        Sys_Warning("Twin weapon name too long", twin, "G_ParseWeapon", "");
        return;
    }
    Str_Copy(weaponTwinName, twin, sizeof(weaponTwinName));
}

void G_RefillDefaultAmmo() {
    int32_t fire = weaponSlots[0].primary;
    if (!G_ValidDef(fire)) {
        return;
    }
    // The 64-bit factor makes the product 64-bit, so doubling is clamped rather than overflowing;
    // a template value of 15 gives 30 with akimbo.
    int64_t hands = players[0].akimbo > 0 ? 2 : 1;
    players[0].ammo[0] = G_ClampInt32(hands * entityTemplates[fire].ammo[1]);
}

bool G_WeaponIsTwin(int32_t slot) {
    if (slot < 0 || slot >= WEAPON_MAX_SLOTS) {
        return false;
    }
    int32_t fire = weaponSlots[slot].primary;
    // Validity comes first because fire indexes the table; then template and player must both have
    // unlockable at 1 or more.
    return G_ValidDef(fire) && entityTemplates[fire].unlockable >= 1 && players[0].unlockable >= 1;
}

PLIXO_GAME_END
