// The player's weapons: selection, cycling, pick-up, seen weapons, reload,
// the fall-back from an empty weapon, the fire controls, the weapon an
// enemy copies, the reset at game start and the developer give command.
#include "editor/editor.h"
#include "effects/effects.h"
#include "frontend/seq.h"
#include "game/damage.h"
#include "game/entity.h"
#include "game/player.h"
#include "game/weapon.h"
#include "platform/cfg/cfg.h"
#include "platform/input/input.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "world/theme.h"

// Keeps the player's weapon, ammunition and holds in players[0], whose weaponSlot indexes both
// ammo and weaponSlots; the slot's definition numbers lead on to entityTemplates. A change of
// weapon is checked against the holds and then goes through SwitchTo, or through TakeSteppedSlot
// when the slot was found by stepping. A forced slot of 10 or more blocks such changes.
// G_PlayerFire decides between an empty pull, a reload, a refused alternate and a shot, and
// SpendAmmo charges for the shot afterwards. Enemies only read the player's slot, in
// G_ApplyWeaponResponse.
PLIXO_GAME_BEGIN

uint8_t weaponSeenFlags[WEAPON_PLAYER_SLOTS];
uint8_t gameAutoSwitch = 0;
uint8_t weaponAltClickDone = 0;

namespace {

// The player's holds below are stamped and tested on this clock, so they stretch with it: while an
// overdose halves it, a 300 ms hold lasts about 600 ms of real time.
uint32_t PlayerClock() {
    return gameClocks[CLOCK_PLAYER];
}

// The template of a slot's primary or alternate fire; null for none.
const Entity* FireTemplate(int32_t slot, bool alt) {
    // Slots out of range and slots without a valid definition both give null, so a non-null result
    // also proves the definition number valid.
    if (slot < 0 || slot >= WEAPON_MAX_SLOTS) {
        return nullptr;
    }
    int32_t def = alt ? weaponSlots[slot].alternate : weaponSlots[slot].primary;
    return G_ValidDef(def) ? &entityTemplates[def] : nullptr;
}

// Needs both sides: the template must be unlockable and the player must carry the mark.
bool Unlocked(int32_t slot) {
    const Entity* t = FireTemplate(slot, false);
    return t && t->unlockable >= 1 && players[0].unlockable >= 1;
}

// A primary fire whose template splashes and that is seen flying.
bool VisibleSplash(int32_t slot) {
    // The definition may be indexed here because a template was found for it.
    const Entity* t = FireTemplate(slot, false);
    return t && t->splashAmount > 0 && entityDefs[weaponSlots[slot].primary].spriteCount > 0;
}

void PlayForced(const char* name) {
    const Entity& p = players[0];
    Snd_PlaySampleAtPoint(Vec2{p.x, p.y}, Snd_GetSample(name, false, false), false, true);
}

// The reload sample of the pistol: its sleep sound, its wake sound for two.
void ReloadSound(bool twin) {
    int32_t pistol = weaponSlots[0].primary;
    if (!G_ValidDef(pistol)) {
        return;
    }
    int32_t sample = entityDefs[pistol].samples[twin ? S_WAKE : S_SLEEP];
    if (sample >= 0) {
        Snd_PlaySample(sample, 1.0f, 0);
    }
}

// Steps from the current slot to the next usable one (ten steps at most,
// so a data set without any gives the search an end); the current slot
// when none qualifies.
int32_t NextUsable(int32_t step, bool skipSplash) {
    int32_t from = players[0].weaponSlot;
    int32_t s = from;
    // With a step of 1 from slot 3 this tries 4 to 9, then 0, 1, 2 and at last 3 itself.
    for (int32_t k = 0; k < WEAPON_PLAYER_SLOTS; k++) {
        s += step;
        if (s >= WEAPON_PLAYER_SLOTS) {
            s = 0;
        } else if (s < 0) {
            s = WEAPON_PLAYER_SLOTS - 1;
        }
        if (G_WeaponUsable(s) && !(skipSplash && VisibleSplash(s))) {
            return s;
        }
    }
    return from;
}

// Takes the slot found by a step: the hold, the held control, the display
// and the repeat stamp.
void TakeSteppedSlot(int32_t slot, int32_t step, bool hold) {
    Entity& p = players[0];
    // A step that lands on the current slot sets no hold and keeps the alternate fire, but still
    // marks the control held and shows the display.
    if (slot != p.weaponSlot) {
        if (hold) {
            p.timers[TIMER_REFIRE] = PlayerClock() + 300;
        }
        p.weaponSwap = 1;
        p.altFire = 0;
    }
    p.weaponSlot = slot;
    playerControlsHeld[step > 0 ? CONTROL_NEXT_WEAPON : CONTROL_PREV_WEAPON] = 1;
    G_ShowWeaponDisplay();
    // The repeat delay runs on the real clock and shrinks with mouse sensitivity: at 0 it is 150
    // ms, at 128 it is 150 - 50 = 100 ms.
    playerCycleTime = sysRealClock - (uint32_t)(int32_t)((float)inputMouseSens / 2.55f) + 150;
}

// Sets no refire hold, unlike a stepped change, so the new weapon can fire at once.
void SwitchTo(int32_t slot) {
    Entity& p = players[0];
    p.weaponSwap = 1;
    p.altFire = 0;
    p.weaponSlot = slot;
    G_ShowWeaponDisplay();
}

// Stricter than G_WeaponUsable: an unlocked weapon without ammunition does not pass. The caller
// must have checked n against the player's slots, since it indexes ammo here.
bool Selectable(int32_t n) {
    const Entity& p = players[0];
    return G_WeaponHoldsClear() && FireTemplate(n, false) && (n == 0 || p.ammo[n] >= 1) && n != p.weaponSlot;
}

void Reload() {
    Entity& p = players[0];
    const Entity* pistol = FireTemplate(0, false);
    if (!pistol) {
        return;
    }
    // The pistol template's ammo[1] is the size of one clip. With a clip of 12, two pistols are
    // full at 24.
    int32_t clip = pistol->ammo[1];
    bool twin = p.akimbo == 1;
    int32_t full = twin ? 2 * clip : clip;
    if (p.ammo[0] >= full) {
        return;
    }
    uint32_t clock = PlayerClock();
    p.timers[TIMER_REFIRE] = clock + 600;
    p.timers[TIMER_WEAPON_SWITCH] = clock + 500;
    p.weaponSwitchPending = 1;
    // The rounds are there at once; the timers above are what make the reload take time, 500 ms
    // for the switch and 600 ms until the next shot.
    p.ammo[0] = full;
    p.timers[TIMER_RELOAD] = p.timers[TIMER_WEAPON_SWITCH];
    ReloadSound(twin);
}

// An empty weapon: the click, then the next usable weapon unless it is
// unlocked (it fills itself) or a hold runs.
void EmptyPull(int32_t s) {
    Entity& p = players[0];
    PlayForced("world/dryfire");
    if (G_WeaponIsTwin(s)) {
        p.timers[TIMER_REFIRE] = PlayerClock() + 400;
        return;
    }
    if (p.forcedWeaponSlot < 10 && G_WeaponHoldsClear()) {
        TakeSteppedSlot(NextUsable(1, true), 1, true);
    }
    // Stamped last on purpose: set earlier, it would make G_WeaponHoldsClear fail and block the
    // switch. It also replaces the 300 ms hold a step may have set.
    p.timers[TIMER_REFIRE] = PlayerClock() + 400;
}

void SpendAmmo(int32_t s, int32_t mode) {
    Entity& p = players[0];
    // The slot is read again after the shot: s2 chooses the definition that sets the price, while
    // s names the ammunition that pays it. Slot 0 pays one round whatever its definition says.
    int32_t s2 = p.weaponSlot;
    if (s2 <= 0) {
        G_PlayerStat(PLAYER_STAT_AMMO, -1);
        return;
    }
    int32_t w2 = mode ? weaponSlots[s2].alternate : weaponSlots[s2].primary;
    if (!G_ValidDef(w2) || entityTemplates[w2].ammoSpend == 0) {
        return;
    }
    if (entityDefs[w2].flags[DEF_AI_AMMO_ALL]) {
        p.ammo[s] = 0;
        return;
    }
    // Negated in 64 bits, because the lowest 32-bit value has no positive counterpart. A negative
    // ammoSpend turns into a gain.
    G_PlayerStat(PLAYER_STAT_AMMO + s, G_SaturateInt(-(int64_t)entityTemplates[w2].ammoSpend));
    // A high-rate weapon uses a second round for the shot when one is left.
    if (entityDefs[w2].flags[DEF_HIGHROF] && s2 < ENTITY_AMMO_SLOTS && p.ammo[s2] >= 1) {
        G_PlayerStat(PLAYER_STAT_AMMO + s, -1);
    }
}

// Ten seconds of fire of a weapon that thinks every t ms.
int32_t GiveAmount(int32_t def) {
    const EntityDef& d = entityDefs[def];
    int32_t t = d.stats[STAT_THINK_TIME];
    // A weapon without a think time has no rate to measure: a fixed amount.
    int32_t n = t > 0 ? (int32_t)(10.0f / ((float)t * 0.001f)) : 100;
    if (d.stats[STAT_CHARGE] > 0) {
        n /= 2;
    } else if (d.flags[DEF_HIGHROF]) {
        n = (int32_t)((float)n * 0.7f) * 2;
    }
    if (Cfg_GetInt(SYS_CHALLENGE_SWITCH) > 0) {
        n *= 2;
    }
    return n;
}

}  // namespace

bool G_WeaponUsable(int32_t s) {
    if (s == 0) {
        return true;
    }
    if (s < 0 || s >= WEAPON_PLAYER_SLOTS || !FireTemplate(s, false)) {
        return false;
    }
    return Unlocked(s) || players[0].ammo[s] >= 1;
}

bool G_WeaponHoldsClear() {
    const Entity& p = players[0];
    uint32_t clock = PlayerClock();
    // A hold that ends exactly now counts as over.
    return p.forcedWeaponSlot < 10 && p.timers[TIMER_REFIRE] <= clock && p.timers[TIMER_WEAPON_SWITCH] <= clock &&
           p.timers[TIMER_RESPAWN] <= clock;
}

void G_ApplyWeaponResponse(int32_t n) {
    if (n < 0 || n >= numEntities) {
        return;
    }
    Entity& e = entities[n];
    const EntityDef& d = G_DefOf(e);
    // Outside a sequence, an entity that is refiring, charging or latched in an attack keeps its
    // weapon until that is over; a sequence changes it at once.
    if (!seqActive) {
        uint32_t clock = G_GameClock(d.stats[STAT_CLOCK]);
        if (e.timers[TIMER_REFIRE] >= clock || e.timers[TIMER_CHARGE] >= clock || e.attackLatch) {
            return;
        }
    }
    int32_t slot = players[0].weaponSlot;
    // The fallback is the player's own slot for a copying definition, otherwise the slot in the
    // entity's template. If the player holds slot 3, weaponResponse[3] is -1 and the template says
    // 5, the entity takes 5. When both are negative it keeps what it has.
    int32_t fallback = d.flags[DEF_AI_COPY_PLAYER_GUN] ? slot : entityTemplates[G_ValidDef(e.defIndex) ? e.defIndex : 0].weaponSlot;
    int32_t r = slot >= 0 && slot < ENTITY_WEAPON_RESPONSES ? d.weaponResponse[slot] : -1;
    if (r >= 0 || fallback >= 0) {
        e.weaponSlot = r >= 0 ? r : fallback;
    }
}

void G_CycleWeapon(int32_t step, uint8_t skipSplash) {
    if (!G_WeaponHoldsClear()) {
        return;
    }
    // skipSplash also decides the hold, so a plain cycle does not delay the next shot.
    TakeSteppedSlot(NextUsable(step, skipSplash != 0), step, skipSplash != 0);
}

void G_SelectWeapon(int32_t n) {
    if (n < 0 || n >= WEAPON_PLAYER_SLOTS || !Selectable(n)) {
        return;
    }
    SwitchTo(n);
}

void G_WeaponPickup(int32_t n) {
    if (n < 0 || n >= WEAPON_PLAYER_SLOTS) {
        return;
    }
    Entity& p = players[0];
    if (!weaponSeenFlags[n]) {
        bool firing = playerControls[CONTROL_FIRE] || playerControls[CONTROL_ALT_FIRE];
        // Selectable wants at least one round, so the ammunition must be added before this call
        // for the switch to happen.
        if (gameAutoSwitch && !firing && p.timers[TIMER_RESPAWN] < PlayerClock() && Selectable(n)) {
            p.weaponSwitchPending = 1;
            SwitchTo(n);
        }
        // Marked even when no switch took place, so a pick-up made while firing uses up the one
        // chance to switch automatically.
        weaponSeenFlags[n] = 1;
    }
    const Entity* t = FireTemplate(n, false);
    if (t && t->unlockable > 0) {
        // An unlockable weapon cannot hold more than its template's ammunition for the slot.
        p.ammo[n] = G_ClampInt(p.ammo[n], 0, t->ammo[n]);
    }
}

void G_SetWeaponsSeen() {
    weaponSeenFlags[0] = 1;
    for (int32_t s = 1; s < WEAPON_PLAYER_SLOTS; s++) {
        weaponSeenFlags[s] = players[0].ammo[s] >= 1 || Unlocked(s);
    }
}

void G_ResetWeaponsSeen() {
    weaponSeenFlags[0] = 1;
    for (int32_t s = 1; s < WEAPON_PLAYER_SLOTS; s++) {
        // Ammunition is ignored here, unlike in G_SetWeaponsSeen, so only unlocked weapons start
        // out as seen.
        weaponSeenFlags[s] = Unlocked(s);
    }
}

void G_ReloadWeapon() {
    const Entity& p = players[0];
    uint32_t clock = PlayerClock();
    if (p.forcedWeaponSlot >= 10 || p.timers[TIMER_RESPAWN] > clock || p.timers[TIMER_REFIRE] > clock ||
        p.weaponSlot != 0) {
        return;
    }
    Reload();
}

void G_WeaponEmptySwitch() {
    Entity& p = players[0];
    if (p.timers[TIMER_RESPAWN] <= PlayerClock()) {
        PlayForced("world/dryfire");
    }
    // An unlocked weapon stays in hand when empty. The refire stamp follows the switch for the
    // same reason as in EmptyPull.
    if (!Unlocked(p.weaponSlot) && G_WeaponHoldsClear()) {
        TakeSteppedSlot(NextUsable(1, true), 1, true);
    }
    p.timers[TIMER_REFIRE] = PlayerClock() + 400;
}

void G_PlayerFire(int32_t mode) {
    Entity& p = players[0];
    uint32_t clock = PlayerClock();
    if (p.timers[TIMER_REFIRE] > clock || p.timers[TIMER_RESPAWN] > clock || p.weaponSlot < 0) {
        return;
    }
    // A forced weapon fires without any ammunition check and spends nothing.
    if (p.forcedWeaponSlot >= 10) {
        G_FireWeapon(ENTITY_PLAYER1, p.forcedWeaponSlot, (uint8_t)mode, 0, 0);
        return;
    }
    int32_t s = p.weaponSlot;
    const Entity* w = FireTemplate(s, mode != 0);
    const Entity* primary = FireTemplate(s, false);
    // The primary is needed even for an alternate shot, because its template holds the slot's
    // maximum.
    if (s >= WEAPON_PLAYER_SLOTS || !w || !primary) {
        return;
    }
    bool unlocked = G_WeaponIsTwin(s);
    int32_t spend = w->ammoSpend;
    int32_t max = primary->ammo[s];
    // Two cases count as empty: no rounds, unless an unlocked weapon's fire adds ammunition, and
    // an unlocked weapon already at its maximum whose fire would add more. With a maximum of 100
    // and a spend of -5 it fires at 0 and at 99 but not at 100.
    if ((s >= 1 && p.ammo[s] <= 0 && (!unlocked || spend >= 0)) || (unlocked && p.ammo[s] >= max && spend < 0)) {
        EmptyPull(s);
        return;
    }
    if (s == 0 && p.ammo[0] < 1) {
        Reload();
        return;
    }
    // With a spend of 3 and 2 rounds left the alternate fire is refused, but the weapon stays in
    // hand since its primary may still fire.
    if (mode == 1 && spend >= 2 && spend > p.ammo[s]) {
        if (!weaponAltClickDone) {
            PlayForced("world/dryfire");
            weaponAltClickDone = 1;
            p.weaponSwap = 0;
        }
        return;
    }
    G_FireWeapon(ENTITY_PLAYER1, s, (uint8_t)mode, 0, 0);
    SpendAmmo(s, mode);
}

void G_PlayerFireTwin() {
    Entity& p = players[0];
    if (p.forcedWeaponSlot < 10 && p.ammo[0] >= 1 && p.weaponSlot == 0) {
        G_FireWeapon(ENTITY_PLAYER1, 0, 0, 1, 0);
        // Both pistols draw on ammo[0], which is why Reload doubles the clip for a pair.
        players[0].ammo[0] -= 1;
    }
}

void G_InitWeapons() {
    for (WeaponSlot& slot : weaponSlots) {
        slot.primary = slot.alternate = -1;
    }
    // Follows the emptying of the slots, because the seen marks are worked out from them.
    G_SetWeaponsSeen();
    gameAutoSwitch = Cfg_GetInt("input_autoswitch") == 1;
}

void G_CheatGive(int32_t n) {
    if (editActive || seqActive) {
        return;
    }
    switch (n) {
        case 0: gameImmortal = gameImmortal ? 0 : 1; return;
        case 1: G_GiveItem(5, 0, 0); return;
        case 2: G_SetTheme(0, true); return;
        case 3: G_GiveItem(4, 0, 0); return;
        case 4: G_GiveItem(7, 0, 0); return;
        case 5: G_GiveItem(0, 0, 0); return;
        default: break;
    }
    Entity& p = players[0];
    for (int32_t s = 1; s < WEAPON_PLAYER_SLOTS; s++) {
        int32_t def = weaponSlots[s].primary;
        if (!G_ValidDef(def)) {
            continue;
        }
        weaponSeenFlags[s] = 1;
        const Entity& t = entityTemplates[def];
        // An unlockable weapon also marks the player, without which Unlocked would stay false, and
        // is filled to its template's amount; the others get ten seconds of fire.
        if (t.unlockable > 0) {
            p.unlockable = 1;
            if (t.ammo[s] > 0) {
                p.ammo[s] = t.ammo[s];
            }
        } else {
            p.ammo[s] = GiveAmount(def);
        }
    }
    p.akimbo = 1;
    const Entity* pistol = FireTemplate(0, false);
    if (pistol) {
        // Two clips, the same full load Reload gives a pair, so a reload right afterwards does
        // nothing.
        p.ammo[0] = 2 * pistol->ammo[1];
    }
    G_ShowWeaponDisplay();
}

PLIXO_GAME_END
