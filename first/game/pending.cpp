// Placeholders for first-game entity and game functions whose real
// versions are not built yet. Each one goes when its real function lands.
#include <cstring>

#include "editor/editor.h"
#include "frontend/gui.h"
#include "game/damage.h"
#include "game/entity.h"
#include "game/fodder.h"
#include "game/game.h"
#include "game/move.h"
#include "game/player.h"
#include "game/weapon.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/os/os.h"
#include "platform/script/script.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "world/map.h"
#include "world/theme.h"

PLIXO_GAME_BEGIN

uint32_t G_PlayerHurtTime(int32_t) {
    return 0;
}

// The weapons' cycling and what the player has seen come with the player
// code.
void G_CycleWeapon(int32_t, uint8_t) {}
void G_SetWeaponsSeen() {}
void G_ResetWeaponsSeen() {}

// The weapons: the slots emptied until the weapon code fills them.
void G_InitWeapons() {
    for (WeaponSlot& slot : weaponSlots) {
        slot.primary = slot.alternate = -1;
    }
}
void G_CheatGive(int32_t) {}
void G_FireWeapon(int32_t, int32_t, uint8_t, uint8_t, uint8_t) {}
void G_PlayerFire(int32_t) {}
void G_PlayerFireTwin() {}
void G_ReloadWeapon() {}
void G_WeaponEmptySwitch() {}
void G_SelectWeapon(int32_t) {}
void G_WeaponPickup(int32_t) {}

// Damage, death, items and score.
void G_DamageEntity(int32_t, int32_t, int32_t, Vec2, int32_t, uint8_t) {}
void G_KillEntity(Entity, int32_t, bool) {}
void G_RadiusDamage(int32_t, Vec2, int32_t) {}
void G_GiveOverdose(int32_t) {}
void G_GiveInvulnerability(int32_t) {}
void G_GiveStreakItems(int32_t) {}
void G_LaunchAcid(float, float, float) {}
void G_AddScore(int32_t points) {
    gameScore += points;
}

void G_EntityDeath(int32_t, bool) {}
void G_DropItems(const Entity&, float, float, int32_t) {}
// Launching and waking: nothing is launched yet; a woken entity is awake.
void G_LaunchEntity(const Entity&, int32_t, int32_t, int32_t, Vec2, float, bool, bool, bool) {}
void G_ActivateEntity(int32_t index) {
    if (index >= 0 && index < numEntities) {
        entities[index].awake = 1;
    }
}
void G_FireShot(Entity, int32_t, Vec2*, float, uint8_t, int32_t, const Entity&, uint8_t) {}
void G_WeaponFireEffects(const Entity&, int32_t, int32_t, float, float, float, Vec2, uint8_t, uint8_t) {}
Entity G_StartCharge(Entity shooter, int32_t, int32_t) {
    return shooter;
}
void G_ApplyWeaponResponse(int32_t) {}

PLIXO_GAME_END
