// The per-tick control of a player: movement commands, jumps, slides and
// stomps, firing, weapon selection, use, peek and the favourite keys.
#include <cmath>

#include "frontend/gui.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/move.h"
#include "game/player.h"
#include "game/weapon.h"
#include "platform/cfg/cfg.h"
#include "platform/input/input.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "world/map.h"

// Turns a player's controls into movement, weapon and use actions once per G_PlayerThink call. The
// controls are read first, then the helpers act on the player in a fixed order, with jumps and
// slides before firing. Many of them act on a press once by way of the handled flags, while others
// work for as long as the key is down. Deadlines for jumps, slides and stomps run on the real
// clock, and those for weapons on the player clock. While the focus runs, the call stops early and
// weapon upkeep is skipped too.
PLIXO_GAME_BEGIN

namespace {

const float kJumpSpeed = 5.0f;
const uint32_t kJumpLiftMs = 250;
const uint32_t kDoubleJumpCutMs = 120;
const uint32_t kDoubleJumpDefCutMs = 80;
const uint32_t kSlideMs = 1500;
const uint32_t kStompReadyMs = 400;
const uint32_t kCycleRepeatMs = 30;
const uint32_t kFavouriteHoldMs = 1000;
const uint32_t kFlipMs = 400;

bool Held(const PlayerState& ps, int32_t control) {
    return ps.controls[control] != 0;
}

// Held, and the press has not been acted on yet.
bool Fresh(const PlayerState& ps, int32_t control) {
    return ps.controls[control] != 0 && ps.handled[control] == 0;
}

// The fire definition a slot fires in the given mode; -1 none.
int32_t FireDef(int32_t slot, int32_t mode) {
    if (slot < 0 || slot >= WEAPON_MAX_SLOTS) {
        return -1;
    }
    int32_t def = mode ? weaponSlots[slot].alternate : weaponSlots[slot].primary;
    // A slot without a usable definition also gives -1, so callers must test the result before
    // indexing entityDefs with it.
    return G_ValidDef(def) ? def : -1;
}

// Charged shots and the sounds of a reload.
void WeaponUpkeep(int32_t p, int32_t slot) {
    Entity& e = players[p];
    uint32_t clock = gameClocks[CLOCK_PLAYER];
    if (slot > 0) {
        int32_t fire = FireDef(slot, e.activeFire);
        if (e.attackOnTimer && e.timers[TIMER_CHARGE] <= clock && fire >= 0 &&
            entityDefs[fire].values[DV_CHARGE] != 0) {
            G_FireWeapon(ENTITY_PLAYER1 - p, slot, e.activeFire, false, true);
        } else if (!e.weaponSwitch && fire >= 0 && entityDefs[fire].flags[DF_FX_RELOAD]) {
            const EntityDef& w = entityDefs[fire];
            // The clocks are unsigned, so a timer already past has to give 0 here; a plain
            // subtraction would wrap to a huge wait.
            uint32_t ahead = e.timers[TIMER_FIRST] > clock ? e.timers[TIMER_FIRST] - clock : 0;
            // Both sounds are placed by the time left until the next shot. With an interval of
            // 1000 ms the click comes at 500 ms left and the casings at 330. The click goes first,
            // and the casings wait at least until the next tick.
            if (e.reloadClick && (float)ahead <= (float)w.attackInterval * 0.5f) {
                Snd_PlaySample(w.sampleIndexes[S_RESPAWN], w.sampleDynamic[S_RESPAWN], 1.0f, 0);
                e.reloadClick = 0;
            } else if (e.reloadCasings && (float)ahead <= (float)w.attackInterval * 0.33f) {
                G_EjectCasings(e, fire);
                players[p].reloadCasings = 0;
            }
        }
    }
    Entity& s = players[p];
    PlayerState& ps = playerStates[p];
    // The caller's slot can differ from the player's own weapon slot, and then the counters and
    // the switch away from an empty weapon are left alone.
    if (slot != s.weaponSlot) {
        return;
    }
    // Runs once when the game timer is over, since showCounters is cleared below. Every counter
    // weapon blinks, but a single sound, that of the last one found, is played for them together.
    if (gameTimerEnd <= clock && ps.showCounters) {
        int32_t last = -1;
        for (int32_t n = 1; n < WEAPON_PLAYER_SLOTS; n++) {
            int32_t fire = FireDef(n, 0);
            if (fire >= 0 && entityDefs[fire].values[DV_AI_WEAPON_COUNTER] != 0) {
                G_PlayerStat(p, PSTAT_AMMO + n, 0, true);
                last = fire;
            }
        }
        if (last >= 0) {
            Snd_PlaySample(entityDefs[last].sampleIndexes[S_WAKE], entityDefs[last].sampleDynamic[S_WAKE], 1.0f, 0);
        }
        ps.showCounters = 0;
    }
    // An empty weapon is changed only after the wait from its last shot is over, and never while a
    // slot of 10 or more is forced on the player.
    if (slot > 0 && slot < ENTITY_AMMO_SLOTS && s.ammo[slot] < 1 && s.forcedSlot < 10 &&
        s.timers[TIMER_FIRST] <= clock) {
        G_SwitchToBestWeapon(p, false);
    }
}

// The meter fills from 0 to 1 in 500 ms of running near full speed on the ground and drains in
// about 333 ms. G_PlayerJump asks for 0.5, which is 250 ms of running from empty.
void UpdateRunMeter(Entity& e, PlayerState& ps) {
    float dt = (float)gamePlayerFrameMs;
    bool fast = (e.moveRight && e.velocityX > 0.9f * e.speed) || (e.moveLeft && e.velocityX < -0.9f * e.speed);
    if (e.onGround && fast) {
        ps.runMeter += 0.002f * dt;
    } else {
        ps.runMeter -= 0.003f * dt;
    }
    ps.runMeter = G_ClampFloat(ps.runMeter, 0.0f, 1.0f);
}

void Stomp(int32_t p) {
    const Entity& e = players[p];
    const PlayerState& ps = playerStates[p];
    uint32_t now = gameClocks[CLOCK_REAL];
    // This works on a held key, so stompArmed is what keeps the stomp from starting over on every
    // tick in the air.
    if (Held(ps, CONTROL_STOMP) && G_DefOf(e).flags[DF_SPECIAL_STOMP] && !e.onGround && !e.inWater &&
        e.timers[TIMER_GROUND_CHANGE] <= now && !ps.stompArmed && ps.slideEnd <= now) {
        G_PlayerStartStomp(p);
    }
}

// The latch ties one jump to one press. It is cleared only with the key up and a new jump
// possible, so holding the key through a landing does not jump again.
void Jump(int32_t p) {
    Entity& e = players[p];
    PlayerState& ps = playerStates[p];
    const EntityDef& d = G_DefOf(e);
    uint32_t now = gameClocks[CLOCK_REAL];
    bool doubleLeft = d.flags[DF_SPECIAL_DOUBLEJUMP] && !ps.doubleJumpUsed;
    bool fresh = e.onGround || e.inWater || e.speedUp > 0 || doubleLeft;
    if (!Held(ps, CONTROL_JUMP) || d.flags[DF_SPECIAL_NOJUMP]) {
        if (ps.jumpLatch) {
            // Letting go in the air ends the lift at once, which makes a short press a low jump.
            ps.jumpEnd = now;
        }
        if (fresh) {
            ps.jumpLatch = 0;
            ps.jumpEnd = now;
        }
        if (e.onGround || e.inWater) {
            ps.doubleJumpUsed = 0;
        }
        return;
    }
    if (!fresh || ps.jumpLatch || ps.jumpEnd > now) {
        // The key keeps lifting until the jump's time is up.
        if (ps.jumpEnd > now && !e.onGround) {
            // Without sound, G_PlayerJump only renews the upward speed; it neither uses up the
            // double jump nor adds running speed again.
            G_PlayerJump(p, false);
            ps.jumpLatch = 1;
        }
        return;
    }
    bool airborne = !e.onGround && !e.inWater;
    // Worked out before G_PlayerJump, which marks the double jump as used and takes the body off
    // the ground.
    bool isDouble = airborne && doubleLeft;
    G_PlayerJump(p, true);
    Entity& j = players[p];
    j.y += 1.5f;
    j.spawnY = j.y;
    ps.jumpLatch = 1;
    // The lift is 250 ms for an ordinary body. One that can double jump gets 170 for the first
    // jump and 50 for the second.
    uint32_t lift = kJumpLiftMs;
    if (isDouble) {
        lift -= kDoubleJumpCutMs;
    }
    if (d.flags[DF_SPECIAL_DOUBLEJUMP]) {
        lift -= kDoubleJumpDefCutMs;
    }
    ps.jumpEnd = now + lift;
}

void Peek(PlayerState& ps) {
    if (inputPeek == 0) {
        ps.peek = Held(ps, CONTROL_PEEK) ? 1 : 0;
        return;
    }
    // In toggle mode the press is marked as handled, or the view would flip back and forth each
    // tick the key is down.
    if (Fresh(ps, CONTROL_PEEK)) {
        ps.peek = ps.peek ? 0 : 1;
        ps.handled[CONTROL_PEEK] = 1;
    }
}

bool CoopGate(int32_t t) {
    return t >= 0 && t < numMapTriggers && (mapTriggers[t].type == 11 || mapTriggers[t].type == 12);
}

void Use(int32_t p, int32_t slot) {
    PlayerState& ps = playerStates[p];
    if (Fresh(ps, CONTROL_USE)) {
        G_PlayerUse(p, -1);
        if (ps.useReloads && slot == 0) {
            G_ReloadDefaultWeapon(p);
        }
        ps.handled[CONTROL_USE] = 1;
    }
    if (Held(ps, CONTROL_USE)) {
        // Pushing goes on while the key is held and the prompt is still on the same gate. Letting
        // go, or moving on to another prompt, falls through to the release below.
        if (ps.pushedGate >= 0 && ps.pushedGate == ps.promptTrigger && CoopGate(ps.pushedGate)) {
            G_PushCoopGate(ps.pushedGate);
            return;
        }
        if (ps.pushedGate < 0) {
            return;
        }
    }
    G_ReleaseCoopGate(p);
}

void Slide(int32_t p) {
    Entity& e = players[p];
    PlayerState& ps = playerStates[p];
    uint32_t now = gameClocks[CLOCK_REAL];
    if (Fresh(ps, CONTROL_SLIDE) && G_DefOf(e).flags[DF_SPECIAL_SLIDE]) {
        if ((Held(ps, CONTROL_LEFT) || Held(ps, CONTROL_RIGHT)) && e.onGround) {
            if (ps.slideEnd > now) {
                // Pressing again during a slide renews it and adds a 200 ms dip, but a dip still
                // running is not extended.
                if (ps.dipEnd <= now) {
                    ps.dipEnd = now + 200;
                }
            } else {
                ps.dipEnd = now;
            }
            ps.slideEnd = now + kSlideMs;
            e.velocityX = e.facing ? -3.0f * e.speed : 3.0f * e.speed;
        }
    }
    if (ps.controls[CONTROL_SLIDE]) {
        // The press is used up even when no slide could start, so a key held in the air does not
        // begin a slide on landing.
        ps.handled[CONTROL_SLIDE] = 1;
    }
    // A slide is over as soon as the body is slower than its normal speed, even if its 1500 ms are
    // not up. A new slide starts at three times that speed and so passes this test.
    if (fabsf(e.velocityX) < e.speed && ps.slideEnd > now) {
        ps.slideEnd = now;
    }
}

void SecondGun(int32_t p) {
    const Entity& e = players[p];
    uint32_t clock = gameClocks[CLOCK_PLAYER];
    int32_t fire = FireDef(0, 0);
    if (e.weaponSlot != 0 || e.akimbo <= 0 || e.lastGunSecond || fire < 0 || e.timers[TIMER_FIRST] <= clock) {
        return;
    }
    // The second gun fires in the middle of the first one's wait: with an interval of 400 ms, once
    // 200 or less remain. lastGunSecond keeps it from firing twice in one wait.
    if ((float)(e.timers[TIMER_FIRST] - clock) <= (float)entityDefs[fire].attackInterval * 0.5f) {
        G_PlayerFireSecondGun(p);
    }
}

void Actions(int32_t p, int32_t slot) {
    PlayerState& ps = playerStates[p];
    Entity& e = players[p];
    if (sysPromo >= 2) {
        e.moveType = MOVE_FLY;
        e.width = e.height = 0.0f;
        e.onGround = 0;
        return;
    }
    // At most one of these happens in a tick, in this order, so the fire key wins over a grenade
    // and an empty default weapon reloads only when none of the others applies.
    if (Fresh(ps, CONTROL_FIRE)) {
        G_PlayerFireWeapon(p, 0);
    } else if (slot > 0 && Fresh(ps, CONTROL_ALT_FIRE)) {
        G_PlayerFireWeapon(p, 1);
    } else if (G_ValidDef(G_DefOf(e).missileDef) && Fresh(ps, CONTROL_GRENADE)) {
        players[p] = G_ThrowItem(players[p], ENTITY_PLAYER1 - p);
    } else if (slot == 0 && players[p].ammo[0] < 1) {
        G_ReloadDefaultWeapon(p);
    }
    if (Fresh(ps, CONTROL_ITEM)) {
        G_UseCarriedItem(p);
    }
    if (Fresh(ps, CONTROL_NEXT_WEAPON) && ps.cycleRepeat <= sysRealClock) {
        G_CycleWeapon(p, 1);
        // One wait of 30 ms covers both directions.
        ps.cycleRepeat = sysRealClock + kCycleRepeatMs;
    }
    if (Fresh(ps, CONTROL_PREV_WEAPON) && ps.cycleRepeat <= sysRealClock) {
        G_CycleWeapon(p, -1);
        ps.cycleRepeat = sysRealClock + kCycleRepeatMs;
    }
}

void NumberKeys(int32_t p) {
    // With two players the number keys belong only to a player whose device is negative, so that
    // one keyboard does not change both weapons.
    if (numPlayers > 1 && playerStates[p].device >= 0) {
        return;
    }
    for (int32_t n = 0; n < WEAPON_PLAYER_SLOTS; n++) {
        // Slot 0 answers to key 1, slot 8 to key 9 and slot 9 to key 0.
        int32_t key = n == 9 ? '0' : '1' + n;
        if (Input_KeyOnce(key)) {
            G_SelectWeapon(p, n);
        }
    }
}

}  // namespace

bool G_ValidFavourite(int32_t slot) {
    return slot >= 0 && slot < WEAPON_PLAYER_SLOTS;
}

void G_PlayerThink(int32_t p) {
    if (p < 0 || p >= ENTITY_MAX_PLAYERS) {
        return;
    }
    uint32_t world = gameClocks[CLOCK_WORLD];
    {
        const Entity& e = players[p];
        // A player who is dead, appearing, held at a door or stunned does not even have its
        // controls read this tick.
        if (e.health < 1 || e.timers[TIMER_APPEAR] > world || e.timers[TIMER_DOOR_HOLD] > world ||
            e.timers[TIMER_STUN_END] > world) {
            return;
        }
    }
    int32_t slot = G_EntityWeaponSlot(players[p]);
    G_AssignPlayerDevice(p);
    G_PlayerControls(p);
    PlayerState& ps = playerStates[p];

    if (!G_FocusRuns()) {
        WeaponUpkeep(p, slot);
    }
    Entity& e = players[p];
    if (e.constVelocityX != 0.0f || e.constVelocityY != 0.0f) {
        e.mayMove = 1;
    }
    if (G_FocusRuns()) {
        // The focus has the controls: the body stands where it is instead
        // of sliding on unsteered, out of sight, into what waits there. In
        // the air it comes down where its jump takes it.
        if (e.moveType == MOVE_WALK && e.onGround && e.constVelocityX == 0.0f) {
            e.velocityX = 0.0f;
        }
        // Use is not reached on this path, so a gate being pushed has to be let go here.
        G_ReleaseCoopGate(p);
        return;
    }
    if (e.moveType == MOVE_WALK) {
        e.moveLeft = Held(ps, CONTROL_LEFT) ? 1 : 0;
        e.moveRight = Held(ps, CONTROL_RIGHT) ? 1 : 0;
        // The meter comes before the jump, which reads it. The stomp does too: it marks the double
        // jump as used, so both keys in one tick cannot spend it.
        UpdateRunMeter(e, ps);
        Stomp(p);
        Jump(p);
    } else if (e.moveType == MOVE_FLY) {
        e.moveLeft = Held(ps, CONTROL_LEFT) ? 1 : 0;
        e.moveRight = Held(ps, CONTROL_RIGHT) ? 1 : 0;
        e.moveDown = Held(ps, CONTROL_DOWN) ? 1 : 0;
        e.moveUp = Held(ps, CONTROL_JUMP) ? 1 : 0;
    }
    Peek(ps);
    Use(p, slot);
    Slide(p);
    SecondGun(p);
    ps.flipAngle = G_PlayerFlipAngle(p);
    Actions(p, slot);
    NumberKeys(p);
    if (Fresh(ps, CONTROL_DATABASE)) {
        ps.handled[CONTROL_DATABASE] = 1;
        GUI_ShowNewDatabaseEntry();
    }
    G_PlayerFavouriteWeapon(p, 0);
    G_PlayerFavouriteWeapon(p, 1);
}

// Sound marks the first tick of a jump; later calls without it just keep the body rising. The
// double jump, the flip and the change of sideways speed belong to that first tick.
void G_PlayerJump(int32_t p, bool sound) {
    if (p < 0 || p >= ENTITY_MAX_PLAYERS) {
        return;
    }
    Entity& e = players[p];
    PlayerState& ps = playerStates[p];
    const EntityDef& d = G_DefOf(e);
    uint32_t now = gameClocks[CLOCK_REAL];
    // The share of full speed, from 0 to 1. A body with no speed gives 0 instead of a division by
    // zero.
    float f = e.speed > 0.0f ? G_ClampFloat(fabsf(e.velocityX) / e.speed, 0.0f, 1.0f) : 0.0f;
    bool running = (e.moveLeft || e.moveRight) && ps.runMeter >= 0.5f;

    bool doubleLeft = d.flags[DF_SPECIAL_DOUBLEJUMP] && !ps.doubleJumpUsed;
    if (!doubleLeft) {
        if (sound) {
            G_PlayDefSound(G_DefOf(e), S_JUMP1, {e.x, e.y});
        }
    } else if (sound) {
        if (e.onGround || e.inWater) {
            G_PlayDefSound(G_DefOf(e), S_JUMP1, {e.x, e.y});
        } else {
            int32_t m = d.values[DV_AI_ACTIVE_MODIFIER];
            // These two modifiers give a kick of 500 ms in place of the flip.
            if (m == 2 || m == -2) {
                ps.jumpKickEnd = now + 500;
                e.timers[TIMER_SWITCH] = gameClocks[CLOCK_WORLD];
            } else {
                ps.flipEnd = now + kFlipMs;
            }
            ps.doubleJumpUsed = 1;
            G_PlayDefSound(G_DefOf(e), S_JUMP2, {e.x, e.y});
            if (e.facing) {
                // A double jump always moves the way the player faces, at 0.5 or more. Facing left
                // with a speed of 4, a drift of 3 to the right becomes -0.5.
                e.velocityX = G_ClampFloat(e.velocityX, -e.speed, -0.5f);
            } else {
                e.velocityX = G_ClampFloat(e.velocityX, 0.5f, e.speed);
            }
            ps.jumpFacing = e.facing;
        }
    }

    float h = 1.0f;
    if (running) {
        // A running jump trades height for length. At full speed 4 the upward speed drops from 5
        // to 4.25 while the sideways speed goes from 4 to 6.
        h = 1.0f - 0.15f * f;
        if (sound && !ps.doubleJumpUsed) {
            float v = 1.5f * e.speed * f;
            e.velocityX = e.velocityX < 0.0f ? -v : v;
        }
    }
    e.velocityY = kJumpSpeed * h;
    e.onGround = 0;
    // Leaving the ground ends a slide.
    ps.slideEnd = now;
}

void G_PlayerStartStomp(int32_t p) {
    if (p < 0 || p >= ENTITY_MAX_PLAYERS) {
        return;
    }
    PlayerState& ps = playerStates[p];
    uint32_t now = gameClocks[CLOCK_REAL];
    ps.stompArmed = 1;
    // Counts the double jump as spent, so a stomp cannot be broken off with one before the player
    // has landed or reached water.
    ps.doubleJumpUsed = 1;
    ps.slideEnd = now;
    ps.stompReady = now + kStompReadyMs;
}

float G_PlayerFlipAngle(int32_t p) {
    if (p < 0 || p >= ENTITY_MAX_PLAYERS) {
        return 0.0f;
    }
    const PlayerState& ps = playerStates[p];
    uint32_t now = gameClocks[CLOCK_REAL];
    if (ps.flipEnd <= now) {
        return 0.0f;
    }
    float a = G_TimeFadeOut(ps.flipEnd, now, 0, (int32_t)kFlipMs) * 360.0f;
    // Angles from 270 up are given as the short way round: 300 becomes -60.
    if (a >= 270.0f) {
        a -= 360.0f;
    }
    return ps.jumpFacing ? -a : a;
}

// Needs a call on every tick, key down or not: holding for 1000 ms stores the current weapon,
// while a shorter press selects the favourite when the key comes up.
void G_PlayerFavouriteWeapon(int32_t p, int32_t k) {
    if (p < 0 || p >= ENTITY_MAX_PLAYERS || k < 0 || k > 1) {
        return;
    }
    const Entity& e = players[p];
    if (e.forcedSlot >= 10) {
        return;
    }
    PlayerState& ps = playerStates[p];
    uint32_t now = gameClocks[CLOCK_REAL];
    if (Held(ps, CONTROL_FAVOURITE1 + k)) {
        if (!ps.favouriteHeld[k]) {
            ps.favouriteTimer[k] = now + kFavouriteHoldMs;
        } else if (ps.favouriteTimer[k] <= now && !ps.favouriteStored[k]) {
            G_StoreFavouriteWeapon(p, k);
            ps.favouriteStored[k] = 1;
        }
        ps.favouriteHeld[k] = 1;
        return;
    }
    // After a store the release does nothing more, since favouriteStored is still set; it is
    // cleared just below for the next press.
    if (ps.favouriteHeld[k] && !ps.favouriteStored[k] && G_ValidFavourite(playerFavourites[p][k])) {
        G_SelectWeapon(p, playerFavourites[p][k]);
    }
    ps.favouriteHeld[k] = 0;
    ps.favouriteStored[k] = 0;
}

void G_StoreFavouriteWeapon(int32_t p, int32_t k) {
    if (p < 0 || p >= ENTITY_MAX_PLAYERS || k < 0 || k > 1) {
        return;
    }
    int32_t slot = players[p].weaponSlot;
    // Only the player's own slots can be favourites.
    if (!G_ValidFavourite(slot) || playerFavourites[p][k] == slot) {
        return;
    }
    playerFavourites[p][k] = slot;
    // A delta of 0 with blinkOnly changes no ammo and just shows on the HUD which weapon was
    // stored.
    G_PlayerStat(p, PSTAT_AMMO + slot, 0, true);
    char name[16];
    // Players and keys count from 1 in the setting's name: player 0 with key 1 gives user_p1f2.
    snprintf(name, sizeof(name), "user_p%df%d", p + 1, k + 1);
    Cfg_Set(name, slot, "");
}

PLIXO_GAME_END
