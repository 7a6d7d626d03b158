// The players' weapon slots: selecting, cycling, the best weapon when one
// runs dry, new weapons and the seen flags, the default weapon's magazine
// and reload, trigger pulls and the developer give command.
#include "editor/editor.h"
#include "effects/effects.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "game/weapon.h"
#include "platform/snd/snd.h"
#include "platform/util/util.h"
#include "world/map.h"
#include "world/theme.h"

// Decides which slot a player holds and whether a pull becomes a shot, a reload, a switch or a
// refusal. Changes made by number, by best weapon or by first pickup go through G_SelectWeapon,
// while G_CycleWeapon walks the slots itself; both refuse while Busy. Locks are end times on the
// player clock, so one is running while its timer is greater than the clock. Slot 0 is the default
// weapon, which refills its magazine without drawing on a reserve; slots 1 to 9 need ammunition to
// be selected.
PLIXO_GAME_BEGIN

// Two favourite slots per player, kept in the progress file.

namespace {

bool PlayerSlot(int32_t s) {
    return s >= 0 && s < WEAPON_PLAYER_SLOTS;
}

// A player may not change weapons while firing, reloading or charging, nor
// while a special weapon is forced on it.
bool Busy(const Entity& e) {
    uint32_t clock = gameClocks[CLOCK_PLAYER];
    return e.timers[TIMER_FIRST] > clock || e.timers[TIMER_RELOAD_SOUND] > clock || e.timers[TIMER_CHARGE] > clock ||
           e.forcedSlot >= 10;
}

Vec2 PositionOf(const Entity& e) {
    Vec2 at = {e.x, e.y};
    return at;
}

void DryFire(const Entity& e) {
    Snd_PlaySampleAtPoint(PositionOf(e), SND_WORLD_DRYFIRE, false, false, true);
}

// A refused pull: its click, and no firing for 500 ms.
void RefusePull(int32_t p, int32_t sample, bool dynamic) {
    Entity& e = players[p];
    // A sample of -1 that is not dynamic is silent, but the lock below still applies.
    if (sample >= 0 || dynamic) {
        Snd_PlaySampleAtPoint(PositionOf(e), sample, dynamic, false, true);
    }
    e.weaponSwitch = 0;
    e.timers[TIMER_ATTACK_END] = gameClocks[CLOCK_PLAYER] + 500;
    e.timers[TIMER_FIRST] = gameClocks[CLOCK_PLAYER] + 500;
}

// Refills the magazine with the reload's sound and lock; the caller has
// checked that the magazine is not full.
void Reload(int32_t p) {
    Entity& e = players[p];
    int32_t m = G_MagazineSize();
    uint32_t clock = gameClocks[CLOCK_PLAYER];
    // The ammunition is there at once; only the timers make the reload take time. Firing waits 600
    // ms, which outlasts the 500 ms of the reload sound, so weapon changes are held for 600 as
    // well.
    e.timers[TIMER_ATTACK_END] = clock + 600;
    e.timers[TIMER_FIRST] = clock + 600;
    e.timers[TIMER_RELOAD_SOUND] = clock + 500;
    e.timers[TIMER_SPIN] = clock + 500;
    e.gunAnimation = 1;
    // Two guns share one count: a magazine of 12 fills to 24.
    e.ammo[0] = e.akimbo >= 1 ? 2 * m : m;
    int32_t w = weaponSlots[0].primary;
    if (G_ValidDef(w)) {
        Snd_PlaySample(entityDefs[w].sampleIndexes[S_RESPAWN], entityDefs[w].sampleDynamic[S_RESPAWN], 1.0f, 0);
    }
}

// Without a default weapon the size is 0 and an empty magazine counts as full, so no reload
// starts.
bool MagazineFull(const Entity& e) {
    int32_t m = G_MagazineSize();
    return e.ammo[0] >= (e.akimbo >= 1 ? 2 * m : m);
}

}  // namespace

int32_t G_MagazineSize() {
    int32_t w = weaponSlots[0].primary;
    return G_ValidDef(w) ? entityTemplates[w].ammo[1] : 0;
}

void G_SelectWeapon(int32_t p, int32_t s) {
    if (!G_ValidPlayer(p) || !PlayerSlot(s)) {
        return;
    }
    Entity& e = players[p];
    if (Busy(e) || weaponSlots[s].primary < 0) {
        return;
    }
    // Set before the checks below, so asking for an empty slot or the one already held still marks
    // both favourites.
    playerStates[p].favouriteStored[0] = 1;
    playerStates[p].favouriteStored[1] = 1;
    // Slot 0 is exempt from the ammunition test because it can be reloaded when empty.
    if ((s > 0 && e.ammo[s] < 1) || s == e.weaponSlot) {
        return;
    }
    e.weaponSlot = s;
    playerStates[p].cycleRepeat = gameClocks[CLOCK_REAL] + 30;
    e.gunAnimation = 1;
    e.weaponSwitch = 1;
    e.activeFire = 0;
    G_ShowWeaponDisplay(p);
}

void G_CycleWeapon(int32_t p, int32_t dir) {
    if (!G_ValidPlayer(p) || (dir != 1 && dir != -1)) {
        return;
    }
    Entity& e = players[p];
    if (Busy(e)) {
        return;
    }
    PlayerState& state = playerStates[p];
    state.favouriteStored[0] = 1;
    state.favouriteStored[1] = 1;
    int32_t start = e.weaponSlot;
    // A slot outside the player's ten (a forced special weapon that ended)
    // starts the walk from the default weapon.
    int32_t slot = PlayerSlot(start) ? start : 0;
    // The walk wraps both ways: 9 forward gives 0, and 0 backward gives 9. It stops at slot 0 or
    // at the first loaded slot, and ten steps are enough to meet slot 0 from anywhere. Weapons
    // with DV_AI_WEAPON_COUNTER are passed over when the level has no assist.
    for (int32_t step = 0; step < WEAPON_PLAYER_SLOTS; step++) {
        slot = (slot + dir + WEAPON_PLAYER_SLOTS) % WEAPON_PLAYER_SLOTS;
        e.weaponSlot = slot;
        if (slot == 0) {
            break;
        }
        int32_t w = weaponSlots[slot].primary;
        if (w >= 1 && w <= ENTITY_MAX_DEFS && G_ValidDef(w) && e.ammo[slot] > 0 &&
            (!entityDefs[w].values[DV_AI_WEAPON_COUNTER] || mapAssist >= 1)) {
            break;
        }
    }
    // Marked as handled even when the walk ends where it began.
    state.handled[dir > 0 ? CONTROL_NEXT_WEAPON : CONTROL_PREV_WEAPON] = 1;
    if (e.weaponSlot != start) {
        e.weaponSwitch = 1;
        e.activeFire = 0;
    }
    G_ShowWeaponDisplay(p);
}

// Decides what may be picked for the player, not what the player may select by hand. Even slot 0
// needs ammunition here.
bool G_WeaponUsable(int32_t p, int32_t s) {
    if (!G_ValidPlayer(p) || !PlayerSlot(s)) {
        return false;
    }
    int32_t w = weaponSlots[s].primary;
    if (!G_ValidDef(w) || players[p].ammo[s] < 1) {
        return false;
    }
    const EntityDef& d = entityDefs[w];
    if (d.flags[DF_AI_SUMMON]) {
        return false;
    }
    // A weapon that mainly does EMP damage is left out: EMP 20 with damage 5 fails, with damage 6
    // it passes.
    if (d.values[DV_DAMAGE_EMP] >= 1 && d.values[DV_DAMAGE] < 6) {
        return false;
    }
    // Grenades and rockets are never picked for the player.
    return !(entityTemplates[w].splashRadius > 0 && d.spriteCount > 0);
}

// Best means nearest: the current slot if it is usable, then the next usable one above, then the
// next below. From an empty slot 4 with 2, 3 and 7 usable the answer is 7; with only 2 and 3 it is
// 3. Slot 0 is the answer when none of 1 to 9 is usable.
int32_t G_BestWeapon(int32_t p) {
    if (!G_ValidPlayer(p)) {
        return 0;
    }
    bool any = false;
    for (int32_t s = 1; s < WEAPON_PLAYER_SLOTS; s++) {
        any = any || G_WeaponUsable(p, s);
    }
    if (!any) {
        return 0;
    }
    int32_t current = players[p].weaponSlot;
    for (int32_t s = current < 1 ? 1 : current; s < WEAPON_PLAYER_SLOTS; s++) {
        if (G_WeaponUsable(p, s)) {
            return s;
        }
    }
    for (int32_t s = current > 9 ? 9 : current; s >= 0; s--) {
        if (G_WeaponUsable(p, s)) {
            return s;
        }
    }
    return 0;
}

void G_SwitchToBestWeapon(int32_t p, bool silent) {
    if (!G_ValidPlayer(p)) {
        return;
    }
    Entity& e = players[p];
    if (!silent && e.timers[TIMER_CHARGE] <= gameClocks[CLOCK_PLAYER]) {
        DryFire(e);
    }
    // The selection comes before the 300 ms lock, because a running TIMER_FIRST makes
    // G_SelectWeapon refuse.
    G_SelectWeapon(p, G_BestWeapon(p));
    if (!silent) {
        e.timers[TIMER_FIRST] = gameClocks[CLOCK_PLAYER] + 300;
    }
}

// Acts once per slot until the seen flags are reset. The slot needs its ammunition beforehand, or
// G_SelectWeapon turns it down, and the flag is set whether or not the switch took place.
void G_AutoSwitchWeapon(int32_t p, int32_t s) {
    if (!G_ValidPlayer(p) || !PlayerSlot(s) || weaponSeenFlags[p][s]) {
        return;
    }
    const PlayerState& state = playerStates[p];
    // A held fire button or a running charge keeps the current weapon in hand.
    if (weaponAutoSwitch && !state.controls[CONTROL_FIRE] && !state.controls[CONTROL_ALT_FIRE] &&
        players[p].timers[TIMER_CHARGE] <= gameClocks[CLOCK_PLAYER]) {
        G_SelectWeapon(p, s);
    }
    weaponSeenFlags[p][s] = 1;
}

void G_SetWeaponsSeen(int32_t p) {
    if (!G_ValidPlayer(p)) {
        return;
    }
    weaponSeenFlags[p][0] = 1;
    for (int32_t n = 1; n < WEAPON_PLAYER_SLOTS; n++) {
        // Empty slots are cleared too, so the next pickup there counts as new.
        weaponSeenFlags[p][n] = players[p].ammo[n] > 0 ? 1 : 0;
    }
}

void G_ResetWeaponsSeen() {
    for (int32_t p = 0; p < ENTITY_MAX_PLAYERS; p++) {
        weaponSeenFlags[p][0] = 1;
        for (int32_t n = 1; n < WEAPON_PLAYER_SLOTS; n++) {
            weaponSeenFlags[p][n] = 0;
        }
    }
}

void G_RefillDefaultAmmo(int32_t p) {
    // Without a default weapon there is no magazine to fill.
    if (!G_ValidPlayer(p) || !G_ValidDef(weaponSlots[0].primary)) {
        return;
    }
    int32_t m = G_MagazineSize();
    // Unlike Reload, this sets no lock and plays no sound.
    players[p].ammo[0] = players[p].akimbo >= 1 ? 2 * m : m;
}

void G_ReloadDefaultWeapon(int32_t p) {
    if (!G_ValidPlayer(p)) {
        return;
    }
    const Entity& e = players[p];
    uint32_t clock = gameClocks[CLOCK_PLAYER];
    // TIMER_FIRST also covers a reload in progress, so pressing again does not restart it.
    if (e.forcedSlot >= 10 || e.timers[TIMER_CHARGE] > clock || e.timers[TIMER_FIRST] > clock || e.weaponSlot != 0) {
        return;
    }
    if (!MagazineFull(e)) {
        Reload(p);
    }
}

void G_PlayerFireWeapon(int32_t p, bool alt) {
    if (!G_ValidPlayer(p)) {
        return;
    }
    Entity& e = players[p];
    uint32_t clock = gameClocks[CLOCK_PLAYER];
    if (e.timers[TIMER_FIRST] > clock || e.timers[TIMER_CHARGE] > clock) {
        return;
    }
    int32_t ref = -2 - p;
    // A forced weapon fires before any look at the slot's ammunition or at the assist zone.
    if (e.forcedSlot >= 10) {
        G_FireWeapon(ref, e.forcedSlot, alt ? 1 : 0, false, false);
        return;
    }
    int32_t s = e.weaponSlot;
    // The pull is spent on the switch; the new weapon needs another one.
    if (s > 0 && s < WEAPON_PLAYER_SLOTS && e.ammo[s] < 1) {
        G_SelectWeapon(p, G_BestWeapon(p));
        return;
    }
    // An empty default weapon reloads instead of firing, whichever fire was asked for.
    if (s == 0 && e.ammo[0] < 1) {
        if (!MagazineFull(e)) {
            Reload(p);
        }
        return;
    }
    if (s < 0 || s >= WEAPON_MAX_SLOTS) {
        return;
    }
    int32_t w = alt ? weaponSlots[s].alternate : weaponSlots[s].primary;
    if (!G_ValidDef(w)) {
        return;
    }
    const EntityDef& wd = entityDefs[w];
    bool counter = wd.values[DV_AI_WEAPON_COUNTER] > 0;
    if (counter && playerStates[p].inAssistZone) {
        RefusePull(p, wd.sampleIndexes[S_RESPAWN], wd.sampleDynamic[S_RESPAWN]);
        return;
    }
    if (!alt) {
        G_FireWeapon(ref, s, 0, false, false);
        return;
    }
    // The cost is checked here only for the alternate fire, and only from 2 up, since the tests
    // above have already ensured one round in slots 0 to 9. A cost of 5 with 3 left is refused.
    int32_t spend = entityTemplates[w].ammoSpend;
    int32_t have = s < WEAPON_PLAYER_SLOTS ? e.ammo[s] : 0;
    if (spend < 2 || spend <= have) {
        G_FireWeapon(ref, s, 1, false, false);
    } else if (counter) {
        RefusePull(p, wd.sampleIndexes[S_RESPAWN], wd.sampleDynamic[S_RESPAWN]);
    } else {
        RefusePull(p, SND_WORLD_DRYFIRE, false);
    }
}

void G_PlayerFireSecondGun(int32_t p) {
    if (!G_ValidPlayer(p)) {
        return;
    }
    const Entity& e = players[p];
    // Only the default weapon has a second gun. Neither timers nor ammunition are checked here.
    if (e.forcedSlot < 10 && e.akimbo >= 1 && e.weaponSlot == 0) {
        G_FireWeapon(-2 - p, 0, 0, true, false);
    }
}

void G_CheatGive(int32_t n) {
    if (editActive || seqActive) {
        return;
    }
    switch (n) {
        case -2:
            G_GiveItem(0, 7, -1, false, false);
            return;
        case 0:
            cheatGodMode = cheatGodMode ? 0 : 1;
            return;
        case 1:
            G_GiveItem(0, 5, -1, false, false);
            return;
        case 2:
            G_SetTheme(0, true, 0);
            return;
        case 3:
            G_GiveItem(0, 4, -1, false, false);
            return;
        case 4:
            G_GiveItem(0, 6, -1, false, false);
            return;
        case 5:
            G_GiveItem(0, 0, -1, false, false);
            return;
        // Any other number gives the whole arsenal to player 0.
        default:
            break;
    }
    Entity& e = players[0];
    for (int32_t s = 1; s < WEAPON_PLAYER_SLOTS; s++) {
        int32_t w = weaponSlots[s].primary;
        if (!G_ValidDef(w)) {
            continue;
        }
        const EntityDef& d = entityDefs[w];
        // Marking the slot as seen keeps a later pickup from switching to it.
        weaponSeenFlags[0][s] = 1;
        // Ten seconds of fire; a weapon without an interval gets the most
        // a slot shows.
        int32_t ammo = 999;
        if (d.attackInterval > 0) {
            ammo = 10000 / d.attackInterval;
        }
        // An interval of 100 gives 100 rounds; a charged weapon gets 50, a DF_HIGHROF one 140. The
        // charge is tested first, so a weapon with both gets the half. Integer division comes
        // before the doubling, so the DF_HIGHROF result is always even.
        if (d.values[DV_CHARGE] > 0) {
            ammo /= 2;
        } else if (d.flags[DF_HIGHROF]) {
            ammo = ammo * 7 / 10 * 2;
        }
        e.ammo[s] = ammo;
    }
    e.akimbo = 1;
    e.ammo[0] = 2 * G_MagazineSize();
    G_ShowWeaponDisplay(0);
}

PLIXO_GAME_END
