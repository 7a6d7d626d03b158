// The first game's player think: the controls turned into movement
// intents, the jump and its window, peek, use, fire and weapon changes.
#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "game/weapon.h"
#include "platform/cfg/cfg.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

uint8_t gameJumpLatch = 0;
uint32_t gamePlayerLandTime = 0;
uint8_t gamePeek = 0;
uint32_t playerCycleTime = 0;

namespace {

const float kJumpSpeed = 5.0f;
const float kJumpLift = 1.5f;
// How long a held jump keeps climbing.
const uint32_t kJumpWindowMs = 250;
const uint32_t kCycleRepeatMs = 30;

bool Pressed(int32_t control) {
    return playerControls[control] != 0;
}

bool Fresh(int32_t control) {
    return playerControls[control] && !playerControlsHeld[control];
}

// The definition a slot fires (alt: its alternate), -1 none.
int32_t SlotDef(int32_t slot, bool alt) {
    if (slot < 0 || slot >= WEAPON_MAX_SLOTS) {
        return -1;
    }
    int32_t def = alt ? weaponSlots[slot].alternate : weaponSlots[slot].primary;
    return G_ValidDef(def) && def < ENTITY_MAX_DEFS ? def : -1;
}

void Jump(Entity& p) {
    uint32_t now = gameClocks[CLOCK_REAL];
    bool footing = p.onGround || p.inLiquid || p.speedUp > 0;
    if (Pressed(CONTROL_JUMP)) {
        if (footing && !gameJumpLatch && now >= gamePlayerLandTime) {
            p.velY = kJumpSpeed;
            p.onGround = 0;
            gameJumpLatch = 1;
            gamePlayerLandTime = now + kJumpWindowMs;
            p.y += kJumpLift;
            p.liftOffY = p.y;
        } else if (gamePlayerLandTime > now && !p.onGround) {
            // Holding jump keeps the climb for the rest of the window.
            p.velY = kJumpSpeed;
            gameJumpLatch = 1;
        }
    } else if (footing) {
        gameJumpLatch = 0;
        gamePlayerLandTime = now;
    } else if (gameJumpLatch) {
        gamePlayerLandTime = now;
    }
}

void Intents(Entity& p) {
    if (Pressed(CONTROL_LEFT)) {
        p.moveLeft = 1;
    }
    if (Pressed(CONTROL_RIGHT)) {
        p.moveRight = 1;
    }
    if (p.moveType == MOVE_WALK) {
        Jump(p);
        return;
    }
    if (Pressed(CONTROL_DOWN)) {
        p.moveDown = 1;
    }
    if (Pressed(CONTROL_JUMP)) {
        p.moveUp = 1;
    }
}

void Peek() {
    if (inputPeek == 0) {
        gamePeek = playerControls[CONTROL_PEEK];
    } else if (Fresh(CONTROL_PEEK)) {
        gamePeek = gamePeek ? 0 : 1;
        playerControlsHeld[CONTROL_PEEK] = 1;
    }
}

void Use(const Entity& p) {
    if (!Fresh(CONTROL_USE)) {
        return;
    }
    int32_t l = p.groundLinedef;
    G_PlayerUse(l >= 0 && l < numMapLinedefs ? mapLinedefObjects[l] : -1);
    playerControlsHeld[CONTROL_USE] = 1;
}

void Weapons(const Entity& p) {
    if (Fresh(CONTROL_FIRE)) {
        G_PlayerFire(0);
    } else if ((p.weaponSlot > 0 || p.forcedWeaponSlot >= 10) && Fresh(CONTROL_ALT_FIRE)) {
        G_PlayerFire(1);
    } else if (p.weaponSlot == 0 && (Fresh(CONTROL_LOAD) || p.ammo[0] <= 0)) {
        G_ReloadWeapon();
    }
    if (Fresh(CONTROL_NEXT_WEAPON) && sysRealClock >= playerCycleTime) {
        G_CycleWeapon(1, 0);
        playerCycleTime = sysRealClock + kCycleRepeatMs;
    }
    if (Fresh(CONTROL_PREV_WEAPON) && sysRealClock >= playerCycleTime) {
        G_CycleWeapon(-1, 0);
        playerCycleTime = sysRealClock + kCycleRepeatMs;
    }
}

void NumberKeys() {
    if (playerPad != -1) {
        return;
    }
    // Keys 1 to 9 select slots 0 to 8, key 0 slot 9.
    for (int32_t k = 0; k < WEAPON_PLAYER_SLOTS; k++) {
        if (Input_KeyOnce('0' + k)) {
            G_SelectWeapon(k == 0 ? 9 : k - 1);
        }
    }
}

}  // namespace

// A walk the focus cut off slid on unsteered for hundreds of units, under
// what the focus was showing, and the view came back with a creature that
// had landed there at the player's side. In the air the body comes down
// where its jump takes it and stops there.
void G_HoldPlayerForFocus() {
    Entity& p = players[0];
    if (!G_FocusRuns() || p.health <= 0) {
        return;
    }
    if (p.onGround) {
        p.velX = 0.0f;
        p.moveForward = p.moveLeft = p.moveRight = 0;
    }
    // Held open through the focus, it runs its full length once the view
    // is back.
    G_StartRespite(G_WorldTime());
}

void G_PlayerThink() {
    Entity& p = players[0];
    if (p.health <= 0 || gameClocks[CLOCK_WORLD] < p.timers[TIMER_APPEAR]) {
        return;
    }
    G_PlayerControls();
    if (gameFocusEndTime > gameClocks[CLOCK_REAL]) {
        return;
    }
    int32_t slot = p.forcedWeaponSlot >= 10 ? p.forcedWeaponSlot : p.weaponSlot;
    int32_t charged = SlotDef(slot, p.altFire != 0);
    if (p.timers[TIMER_CHARGE] <= G_GameClock(G_DefOf(p).stats[STAT_CLOCK]) && slot >= 1 && charged >= 0 &&
        entityDefs[charged].stats[STAT_CHARGE] >= 1 && p.attackLatch) {
        G_FireWeapon(ENTITY_PLAYER1, slot, p.altFire, 0, 1);
    }
    if (p.forcedWeaponSlot < 10 && p.timers[TIMER_REFIRE] <= G_GameClock(G_DefOf(p).stats[STAT_CLOCK]) &&
        p.weaponSlot >= 1 && p.weaponSlot < ENTITY_AMMO_SLOTS && p.ammo[p.weaponSlot] <= 0 &&
        !G_WeaponIsTwin(p.weaponSlot)) {
        G_WeaponEmptySwitch();
    }
    Intents(p);
    Peek();
    Use(p);
    uint32_t clock = G_GameClock(G_DefOf(p).stats[STAT_CLOCK]);
    int32_t pistol = SlotDef(0, false);
    if (p.weaponSlot == 0 && p.akimbo > 0 && !p.weaponSwitchPending && p.timers[TIMER_REFIRE] > clock &&
        pistol >= 0 && (uint32_t)(entityDefs[pistol].stats[STAT_THINK_TIME] / 2) >= p.timers[TIMER_REFIRE] - clock) {
        G_PlayerFireTwin();
    }
    if (sysPromo >= 2) {
        p.moveType = MOVE_FLY;
        p.width = p.height = 0.0f;
        p.onGround = 0;
    } else {
        Weapons(p);
    }
    NumberKeys();
}

PLIXO_GAME_END
