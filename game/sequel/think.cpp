// The per-frame decision step of a computer-driven entity: the steps every
// entity shares (appearing, waking and sleeping, hiding, contact, turning,
// jumping) and the behaviour of each think kind.
#include <cmath>

#include "effects/effects.h"
#include "frontend/seq.h"
#include "game/damage.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/move.h"
#include "game/player.h"
#include "game/think.h"
#include "game/weapon.h"
#include "platform/os/os.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "world/map.h"
#include "world/theme.h"

// Runs one frame of decisions for an entity that isn't a player. G_EntityThink takes it through
// appearing, waking, hiding, contacts, turn requests and jumping, then G_RunThinkKind picks the
// behaviour for its kind and Tail finishes the frame. Everything works by index on the shared
// entities array, and several steps may remove entities, so the index is checked again after them.
// Turning takes two stages: G_RequestTurn marks the turn and starts a delay, and G_TurnToTarget
// carries it out once the delay is over. Timers are measured on the world clock or on the entity's
// own clock, and the two must not be mixed.
PLIXO_GAME_BEGIN

namespace {

// Waking needs a distance below this and sleeping one above it, so at exactly 550 the state stays
// as it is.
const float kWakeDistance = 550.0f;
const uint32_t kKeepAwakeMs = 2500;

const EntityDef& Def(int32_t i) {
    return G_DefOf(entities[i]);
}

int32_t Value(const EntityDef& d, int32_t v) {
    return d.values[v];
}

void PlaySound(const Entity& e, int32_t slot) {
    const EntityDef& d = G_DefOf(e);
    G_PlayDefSound(d, slot, {e.x, e.y}, false, d.flags[DF_FX_GLOBAL_AUDIO] != 0);
}

bool HasWeapon(const Entity& e) {
    return e.weaponSlot >= 0;
}

// Whether the parent faces away from the target player.
bool FacesAway(const Entity& parent, const Entity& player) {
    // Facing 1 is left, so a parent at x 100 facing left faces away from a player at 140. At equal
    // x it doesn't count as facing away.
    return (parent.facing && player.x > parent.x) || (!parent.facing && player.x < parent.x);
}

bool BurstUnderWay(const Entity& e, const EntityDef& d) {
    int32_t burst = Value(d, DV_AI_BURST);
    // A burst is under way once it has begun and before it runs out: with a burst of 3, ammo of 2
    // or 1 counts, while 3 and 0 don't.
    return burst > 0 && e.ammo[0] > 0 && e.ammo[0] < burst;
}

// Shots left of a burst that locks the aim.
bool ShotsLeft(const Entity& e) {
    return e.ammo[0] > 0 && G_ValidDef(e.def) && entityTemplates[e.def].ammo[0] == 0;
}

bool FaceRules(const EntityDef& d) {
    return Value(d, DV_AI_RANGE) == 0 && !d.flags[DF_FX_NOFACE] && Value(d, DV_AI_LIST_ALIAS) != 5 &&
           !d.flags[DF_AI_KEEPFACE];
}

// One switch of the hide cycle: the entity shows or hides for the time its
// definition gives that half, and a parent carrying it follows the animation
// and holds it while it shows.
void SetHidden(int32_t i, int32_t parent, uint32_t now, bool hide) {
    Entity& e = entities[i];
    const EntityDef& d = Def(i);
    e.hidden = hide ? 1 : 0;
    // The time chosen is that of the state being entered: DV_AI_HIDE_TIME while hidden, DV_AI_HIDE
    // while shown.
    e.timers[TIMER_HIDE_TOGGLE] = now + (uint32_t)Value(d, hide ? DV_AI_HIDE_TIME : DV_AI_HIDE);
    e.timers[TIMER_HIDE_MOVE] = now + (uint32_t)Value(d, DV_AI_HIDE_ANIM);
    e.timers[TIMER_SWITCH] = now;
    if (G_ValidEntity(parent)) {
        entities[parent].timers[TIMER_HIDE_MOVE] = e.timers[TIMER_HIDE_MOVE];
        entities[parent].timers[TIMER_SWITCH] = now;
        entities[parent].held = hide ? 0 : 1;
    }
}

void HideCycle(int32_t i, int32_t target, uint32_t now) {
    Entity& e = entities[i];
    const EntityDef& d = Def(i);
    // An entity with neither time above zero has no cycle. One that is asleep keeps its present
    // state.
    if (!e.awake || (Value(d, DV_AI_HIDE_TIME) <= 0 && Value(d, DV_AI_HIDE) <= 0) ||
        e.timers[TIMER_HIDE_TOGGLE] > now) {
        return;
    }
    int32_t parent = G_ValidEntity(e.parent) ? e.parent : -1;
    bool zombieParent = parent >= 0 && Def(parent).thinkKind == AI_ZOMBIE;
    const Entity& player = G_TargetPlayer(target);
    // Without a zombie parent the entity simply alternates each time the timer runs out.
    if (!zombieParent) {
        if (e.hidden) {
            SetHidden(i, parent, now, false);
            PlaySound(entities[i], S_WAKE);
        } else {
            SetHidden(i, parent, now, true);
            PlaySound(entities[i], S_SLEEP);
        }
        return;
    }
    if (!e.hidden) {
        SetHidden(i, parent, now, true);
        // When the child hides while the player is behind the parent, the parent turns to face the
        // player. The child is then attached again to follow the parent's new side.
        if (FacesAway(entities[parent], player)) {
            G_SetFacing(parent, entities[parent].facing ? 0 : 1);
            G_AttachToParent(i);
        }
        PlaySound(entities[i], S_SLEEP);
        return;
    }
    // On a zombie the child comes out only while the parent faces away from the player. Its timer
    // has already run out, so this is tested again each frame until it does.
    if (!FacesAway(entities[parent], player)) {
        return;
    }
    SetHidden(i, parent, now, false);
    Entity& s = entities[i];
    if (!seqActive && FaceRules(d)) {
        uint8_t left = player.x < s.x ? 1 : 0;
        if (left != s.facing) {
            G_SetFacing(i, left);
        }
        entities[i].turnPending = 0;
    }
    if (HasWeapon(entities[i])) {
        // A weapon comes out level, without the angle it had before hiding.
        entities[i].angle = entities[i].prevAngle = entities[i].baseAngle = 0.0f;
    }
    PlaySound(entities[i], S_WAKE);
}

void AmmoTouch(int32_t i) {
    const Entity& e = entities[i];
    if (Value(Def(i), DV_AI_AMMO_PICKUP) <= 0 || e.ammoLife <= 0) {
        return;
    }
    for (int32_t p = 0; p < numPlayers && p < ENTITY_MAX_PLAYERS; p++) {
        if (G_EntityCanAct(players[p]) && G_EntitiesTouch(e, players[p], false, false)) {
            // Touching only records this entity's index for the player; the pickup itself isn't
            // carried out here.
            playerStates[p].touchedPickup = i;
        }
    }
}

void ReloadSound(int32_t i) {
    Entity& e = entities[i];
    uint32_t world = gameClocks[CLOCK_WORLD];
    // The pending mark survives these early exits, so a sound that isn't due yet can still play on
    // a later frame.
    if (!e.reloadSoundPending || e.timers[TIMER_RELOAD_SOUND] > world || !HasWeapon(e) ||
        e.weaponSlot >= WEAPON_MAX_SLOTS) {
        return;
    }
    int32_t fire = weaponSlots[e.weaponSlot].primary;
    if (!G_ValidDef(fire)) {
        return;
    }
    const EntityDef& w = entityDefs[fire];
    G_PlayDefSound(w, S_RESPAWN, {e.x, e.y});
    e.reloadSoundPending = 0;
    if (w.flags[DF_FX_SPIN_RELOAD]) {
        // The spin is timed on the entity's own clock, unlike the sound, which waits on the world
        // clock.
        e.timers[TIMER_SPIN] = G_EntityClock(e) + 500;
    }
}

void GhostTriggers(int32_t i) {
    // Works on a copy, because activating a trigger may change the entities array while the loop
    // still needs this position.
    const Entity e = entities[i];
    if (e.visColumn < 0 || e.visColumn >= MAP_VIS_COLUMNS) {
        return;
    }
    int32_t count = 0;
    const uint16_t* ghosts = Map_ColumnTriggersOfType(e.visColumn, TRIGGER_GHOST, &count);
    for (int32_t k = 0; k < count; k++) {
        int32_t t = ghosts[k];
        // State is read afresh for each trigger, so one switched off by an earlier activation in
        // this loop is passed over.
        if (mapTriggers[t].type == TRIGGER_GHOST && mapTriggers[t].state == TRIGGER_STATE_ON &&
            G_PointInTrigger(e.x, e.y, t)) {
            G_ActivateTrigger(t, -1, 2);
        }
    }
}

void Repel(int32_t i) {
    // A copy keeps this entity's own state fixed for the contact tests while zombies are being
    // turned.
    const Entity me = entities[i];
    for (int32_t j = 0; j < numEntities; j++) {
        const Entity& o = entities[j];
        // Hidden, blocked, sleeping and player-owned entities are left alone; of the rest, only
        // zombies in contact turn around.
        if (j == i || o.hidden || o.blocked || !o.awake || G_IsPlayerRef(o.owner)) {
            continue;
        }
        if (G_DefOf(o).thinkKind != AI_ZOMBIE || !G_EntitiesTouch(o, me, false, true)) {
            continue;
        }
        G_ZombieTurnAround(j);
    }
}

void TurnRequest(int32_t i, int32_t target) {
    const EntityDef& d = Def(i);
    int32_t kind = d.thinkKind;
    // These kinds and definitions either have no turn toward the player or handle their facing
    // elsewhere. An aiming entity with a think value of 0 doesn't request one either.
    if (kind == AI_ZOMBIE || kind == AI_MISSILE || kind == AI_NONE || Value(d, DV_AI_RANGE) > 0 ||
        d.flags[DF_FX_NOFACE] || Value(d, DV_AI_LIST_ALIAS) == 5 || d.flags[DF_AI_KEEPFACE] || d.spriteCount <= 0 ||
        (kind == AI_AIM && d.thinkValue == 0.0f)) {
        return;
    }
    G_RequestTurn(i, target);
}

void Jump(int32_t i) {
    Entity& e = entities[i];
    const EntityDef& d = Def(i);
    if (Value(d, DV_AI_JUMP) <= 0 || e.moveType != MOVE_WALK || !e.onGround) {
        return;
    }
    PlaySound(e, S_JUMP1);
    // The jump sets off at full speed the way the entity faces. One with DF_FX_NOFACE goes right
    // whatever its facing.
    e.velocityX = (e.facing && !d.flags[DF_FX_NOFACE]) ? -e.speed : e.speed;
    e.onGround = 0;
    // The random part adds less than 1, so a jump value of 5 gives at most 5.99.
    e.velocityY = (float)Value(d, DV_AI_JUMP) + (float)(OS_Random() % 100) * 0.01f;
}

// Returns true when the pedestrian was struck and the think ends.
bool Pedestrian(int32_t i, bool playersDown) {
    if (!Def(i).flags[DF_AI_PEDESTRIAN] || playersDown || !G_AnyPlayerActive()) {
        return false;
    }
    // Only the nearer player is tested for contact.
    int32_t p = G_PlayerTwoNearer(entities[i].x, entities[i].y, false) ? 1 : 0;
    if (!G_EntitiesTouch(entities[i], players[p], false, false)) {
        return false;
    }
    Vec2 at = {players[p].x, players[p].y};
    // Player references count downward, so player 2 is ENTITY_PLAYER1 - 1. The damage call may
    // remove the pedestrian, which is why the caller stops its think on true.
    G_DamageEntity(i, ENTITY_PLAYER1 - p, ENTITY_PLAYER1 - p, at, 20, false, false, false, false);
    return true;
}

void Tail(int32_t i) {
    Entity& e = entities[i];
    uint32_t world = gameClocks[CLOCK_WORLD];
    // A pending wake sound waits out the firing pause, then plays once and restarts the switch
    // timer.
    if (e.timers[TIMER_FIRING_PAUSE] <= world && e.wakeSoundPending) {
        e.timers[TIMER_SWITCH] = world;
        e.wakeSoundPending = 0;
        PlaySound(e, S_WAKE);
    }
    // Updated only at the end, so earlier steps of the frame can still compare against the
    // previous facing.
    e.prevFacing = e.facing;
    if (e.timers[TIMER_CHARGE] <= G_EntityClock(e) && e.attackOnTimer) {
        // The attack comes last because nothing after it needs the entity to still exist.
        G_EntityAttack(i);
    }
}

// The end of a teleport-in (which ends the frame's think), a boss's bar
// refreshed once it has appeared, and a due transformation; false when the
// think goes no further.
bool AppearAndTransform(int32_t i, uint32_t world) {
    Entity& e = entities[i];
    const EntityDef& d = Def(i);
    if (e.teleportInPending && e.timers[TIMER_APPEAR] <= world) {
        e.teleportInPending = 0;
        if (!d.flags[DF_AI_DRONE]) {
            // The effect scales with the body: the factor is 1/32, so a width of 64 gives 2.
            // Drones appear without effect or sound.
            FX_Teleport(e.x, e.y, true, e.width * 0.03125f, 0.6f);
            Vec2 at = {e.x, e.y};
            Snd_PlaySampleAtPoint(at, SND_WORLD_TELEPORT, false, false, false);
        }
        return false;
    }
    if (e.bossRefresh && d.flags[DF_AI_BOSS] && e.timers[TIMER_APPEAR] <= world) {
        e.bossRefresh = 0;
        G_BossHealthChanged(e);
    }
    if (e.timers[TIMER_TRANSFORM] <= world && e.transformPending && !e.blocked) {
        entities[i] = G_ApplyTransform(entities[i], i);
        // The transform may have changed the definition, so it is looked up again before its flags
        // are read.
        const EntityDef& nd = Def(i);
        if (nd.flags[DF_AI_FIRE_ON_ACTIVE] && nd.flags[DF_AI_KEEPFIRING]) {
            G_EntityAttack(i);
            // The attack may have removed the entity, in which case the caller must not go on.
            return G_ValidEntity(i);
        }
    }
    return true;
}

}  // namespace

void G_SetFacing(int32_t i, uint8_t facing) {
    if (!G_ValidEntity(i)) {
        return;
    }
    Entity& e = entities[i];
    const EntityDef& d = Def(i);
    if (d.flags[DF_AI_KEEPANGLE] && d.thinkKind != AI_FOLLOW && HasWeapon(e) && e.facing != facing) {
        e.angle = -e.angle;
        e.prevAngle = -e.prevAngle;
    }
    e.facing = facing;
    int32_t t = Value(d, DV_AI_TURNOFFS);
    if (t != 0) {
        // The shift is applied on every call, even if the facing stays the same, so callers check
        // first that a turn is needed. An offset of 10 moves x by -10 when turning left and by +10
        // when turning right.
        e.x += (facing && !d.flags[DF_FX_NOFACE]) ? -(float)t : (float)t;
    }
}

void G_TurnToTarget(int32_t i, float targetX) {
    if (!G_ValidEntity(i)) {
        return;
    }
    Entity& e = entities[i];
    const EntityDef& d = Def(i);
    if (!e.turnPending || !FaceRules(d) || d.thinkKind == AI_MISSILE || G_IsPlayerRef(e.owner) ||
        e.timers[TIMER_TURN_DELAY] > gameClocks[CLOCK_WORLD]) {
        return;
    }
    uint8_t before = e.facing;
    // The side is worked out when the turn is due, not when it was requested. A target that has
    // crossed back by then causes no turn.
    uint8_t left = targetX < e.x ? 1 : 0;
    if (left != before) {
        G_SetFacing(i, left);
    }
    Entity& t = entities[i];
    // The request is used up even if no turn was needed, which allows a new one later.
    t.turnPending = 0;
    if (t.facing != before && HasWeapon(t)) {
        t.angle = -t.angle;
        t.prevAngle = -t.prevAngle;
    }
    t.aimLocked = 0;
}

void G_RequestTurn(int32_t i, int32_t target) {
    if (!G_ValidEntity(i)) {
        return;
    }
    Entity& e = entities[i];
    const EntityDef& d = Def(i);
    const Entity& player = G_TargetPlayer(target);
    uint8_t shouldFaceLeft = player.x < e.x ? 1 : 0;
    // A pending turn is left alone, so calling this every frame doesn't keep pushing the delay
    // back.
    if (e.facing == shouldFaceLeft || e.turnPending) {
        return;
    }
    uint32_t world = gameClocks[CLOCK_WORLD];
    uint32_t delay = gameSkill >= 2 ? 350 : 450;
    // A sequence sets no turn delay and shows no ring.
    if (!seqActive) {
        e.timers[TIMER_TURN_DELAY] = world + delay;
        // The ring drawn until the turn fades in from its request.
        e.timers[TIMER_RING_START] = world;
    }
    // The turn also holds back fire, except during a burst, which may finish. The hold only ever
    // lengthens the wait: at clock 1000 with a 450 hold, a timer of 1200 becomes 1450 and one of
    // 1600 stays.
    if (!BurstUnderWay(e, d)) {
        uint32_t hold = G_EntityClock(e) + ((gameSkill >= 2 || seqActive) ? 350 : 450);
        if (e.timers[TIMER_FIRST] < hold) {
            e.timers[TIMER_FIRST] = hold;
        }
    }
    e.turnPending = 1;
}

void G_WakeOrSleep(int32_t i, float d) {
    if (!G_ValidEntity(i) || entities[i].hidden) {
        return;
    }
    Entity& e = entities[i];
    const EntityDef& def = Def(i);
    uint32_t world = gameClocks[CLOCK_WORLD];
    bool keep = e.timers[TIMER_TRANSFORM] > world || e.timers[TIMER_KEEP_AWAKE] > world || e.keepActive ||
                e.keepAwake || Value(def, DV_AI_AIM_INDEPENDENT) > 0 || Value(def, DV_AI_LIST_ALIAS) == 5 || seqActive;
    // Any of these reasons overrides distance, and the entity is activated only if it was asleep.
    if (keep) {
        if (!e.awake) {
            G_ActivateEntity(i);
        }
        // Activation may have removed the entity, so it is checked before being marked awake.
        if (G_ValidEntity(i)) {
            entities[i].awake = 1;
        }
        return;
    }
    if (!e.awake && d < kWakeDistance) {
        G_ActivateEntity(i);
        if (!G_ValidEntity(i)) {
            return;
        }
        entities[i].awake = 1;
        // Sleeping children wake together with their parent, whatever their own distance.
        if (entities[i].childCount > 0) {
            for (int32_t c = 0; c < numEntities; c++) {
                if (c == i || entities[c].parent != i || entities[c].awake) {
                    continue;
                }
                const EntityDef& cd = Def(c);
                if (Value(cd, DV_AI_HIDE_TIME) > 0 || Value(cd, DV_AI_HIDE) > 0) {
                    // A child with a hide cycle starts out shown and doesn't switch until 1000
                    // later. The parent is held meanwhile, as SetHidden does when a child shows.
                    entities[c].hidden = 0;
                    entities[c].timers[TIMER_HIDE_TOGGLE] = world + 1000;
                    if (Value(cd, DV_AI_ACTIVE_MODIFIER) == 0) {
                        entities[c].timers[TIMER_SWITCH] = world;
                    }
                    entities[i].held = 1;
                }
                G_ActivateEntity(c);
                if (G_ValidEntity(c)) {
                    entities[c].awake = 1;
                }
            }
        }
        return;
    }
    // Missiles, bosses, constant entities and those with a membership are exempt from falling
    // asleep by distance.
    if (e.awake && e.membership == 0 && def.thinkKind != AI_MISSILE && !def.flags[DF_AI_BOSS] &&
        def.thinkKind != AI_CONSTANT && d > kWakeDistance) {
        if (Value(def, DV_TEMPMISSILE) <= 0) {
            e.timers[TIMER_KEEP_AWAKE] = world + kKeepAwakeMs;
            e.awake = 0;
            for (int32_t c = 0; c < numEntities; c++) {
                if (c != i && entities[c].parent == i) {
                    entities[c].awake = 0;
                    entities[c].timers[TIMER_KEEP_AWAKE] = e.timers[TIMER_KEEP_AWAKE];
                }
            }
        }
        // An entity that is out of range and also below the level is marked dying.
        if (e.y < (float)mapBottom) {
            e.dying = 1;
        }
    }
}

void G_EntityThink(int32_t i, bool playersDown) {
    if (!G_ValidEntity(i) || entities[i].noThink) {
        return;
    }
    uint32_t world = gameClocks[CLOCK_WORLD];
    // The target player is picked once, so turning, hiding and behaviour all deal with the same
    // one this frame.
    int32_t target = G_EntityPlayerTwo(entities[i]) ? 1 : 0;

    if (!AppearAndTransform(i, world)) {
        return;
    }
    // This switch stops all kinds but items, and has no effect during a sequence.
    if (sysLobotomy && !seqActive && Def(i).thinkKind != AI_ITEM) {
        return;
    }

    float d = G_NearestPlayerDistance(entities[i].x, entities[i].y, false);
    bool wake = true;
    if (!seqActive) {
        Entity& e = entities[i];
        const EntityDef& def = Def(i);
        bool free = G_AnyPlayerFree();
        // Each of these is enough to allow the normal wake check. Distances from 300 up pass, so
        // the branch below deals only with closer entities.
        bool present = (!G_FocusRuns() && free) || e.keepActive || def.flags[DF_AI_ASSIST] || d >= 300.0f ||
                       def.thinkKind == AI_MISSILE || Value(def, DV_AI_LIST_ALIAS) == 5;
        if (!present) {
            wake = false;
            // Very close entities keep their wake state and only have the time noted, while those
            // further out go to sleep. At 100 an entity stays as it is; at 200 it sleeps unless it
            // has a waddle value.
            if (d < 150.0f || Value(def, DV_FX_WADDLE_AIM) > 0) {
                e.timers[TIMER_NEAR_PLAYER] = world;
            } else {
                if (e.awake && !free) {
                    e.timers[TIMER_KEEP_AWAKE] = world + kKeepAwakeMs;
                }
                e.awake = 0;
            }
        }
    }
    if (wake) {
        Entity& e = entities[i];
        const EntityDef& def = Def(i);
        if (!seqActive && G_FocusRuns() && def.flags[DF_AI_NOT_IN_DEMO]) {
            // Such an entity is marked dying as soon as it reaches this point during a focus.
            e.dying = 1;
            return;
        }
        float wd = d;
        if (e.keepActive && def.thinkKind == AI_AIM) {
            wd = G_FocusRuns() ? 0.1f : d * 0.5f;
        }
        G_WakeOrSleep(i, wd);
        if (!G_ValidEntity(i)) {
            return;
        }
    }
    if (numPlayers > 1) {
        const Entity& p = G_TargetPlayer(target);
        // Until here d was the distance to the nearest player, as waking needs. The behaviour
        // needs the distance to the chosen target, which in a two-player game may be the other
        // one.
        d = G_Distance(entities[i].x, entities[i].y, p.x, p.y);
    }

    HideCycle(i, target, world);
    AmmoTouch(i);
    {
        Entity& e = entities[i];
        int32_t dark = Value(Def(i), DV_AI_DARKNESS_ACTIVE);
        if (dark >= 0) {
            // This comes after the hide cycle and overrides it. With a value of 2 the entity is
            // hidden at darkness 3 and shown at 2; a negative value leaves hiding alone.
            e.hidden = dark < themeDarkness ? 1 : 0;
        }
    }
    G_UpdateEntityEffectsInPlace(entities[i], false);
    ReloadSound(i);
    // Done before the sleep test below, so a constant entity follows its parent even while hidden
    // or asleep.
    if (Def(i).thinkKind == AI_CONSTANT) {
        G_AttachToParent(i);
    }

    {
        const Entity& e = entities[i];
        // Effects and hiding above run for sleeping entities too; contacts, turning, jumping and
        // behaviour need an entity that is shown, awake and fully arrived.
        if (e.hidden || !e.awake || e.timers[TIMER_WALK_OUT] > world || e.timers[TIMER_APPEAR] > world || e.dying) {
            return;
        }
    }
    if (Def(i).flags[DF_AI_GHOST]) {
        int32_t count = numEntities;
        GhostTriggers(i);
        // A lower count means something was removed, so index i may no longer name the same entity
        // even if it is still valid.
        if (numEntities < count || !G_ValidEntity(i)) {
            return;
        }
    }
    {
        const Entity& e = entities[i];
        const EntityDef& def = Def(i);
        if (G_BlowerSeeksBodies(e)) {
            int32_t count = numEntities;
            G_EntityBlowContact(i);
            if (numEntities < count || !G_ValidEntity(i)) {
                return;
            }
        } else if (def.flags[DF_AI_REPEL] && G_IsPlayerRef(e.owner)) {
            Repel(i);
        }
    }
    {
        const Entity& e = entities[i];
        if (e.blocked) {
            return;
        }
        // A child does nothing more while its parent is hidden, blocked or dying.
        if (G_ValidEntity(e.parent)) {
            const Entity& parent = entities[e.parent];
            if (parent.hidden || parent.blocked || parent.dying) {
                return;
            }
        }
    }
    if (Def(i).flags[DF_AI_COPY_PLAYER_GUN]) {
        entities[i] = G_ApplyWeaponResponse(entities[i], target == 1);
    }
    TurnRequest(i, target);
    {
        Entity& e = entities[i];
        const EntityDef& def = Def(i);
        // A pursuer may move while it has burst shots left or its fire is still held back, but not
        // while a turn is pending.
        bool pursuing = (e.ammo[0] > 0 && G_ValidDef(e.def) && entityTemplates[e.def].ammo[0] == 0) ||
                        e.timers[TIMER_FIRST] > G_EntityClock(e);
        if (def.flags[DF_AI_PURSUIT] && !e.turnPending && pursuing) {
            e.mayMove = 1;
        }
    }
    Jump(i);
    {
        int32_t count = numEntities;
        // Pedestrian runs first in this condition, so the count is compared after any damage it
        // dealt.
        if (Pedestrian(i, playersDown) || numEntities < count || !G_ValidEntity(i)) {
            return;
        }
    }

    int32_t count = numEntities;
    G_RunThinkKind(i, target, d, playersDown);
    if (numEntities < count || !G_ValidEntity(i)) {
        return;
    }
    Tail(i);
}

void G_RunThinkKind(int32_t i, int32_t target, float d, bool playersDown) {
    const EntityDef& def = Def(i);
    switch (def.thinkKind) {
        case AI_ITEM:
            G_ThinkItem(i, playersDown);
            break;
        case AI_MISSILE:
            if (Value(def, DV_FX_WADDLE_AIM) != 0) {
                Entity& e = entities[i];
                e = G_MissileWaddle(e);
                // The waddle changes the missile's direction, so its velocity is rebuilt from
                // speed and direction to keep it flying where it points.
                e.velocityX = e.speed * e.angleDirX;
                e.velocityY = e.speed * e.angleDirY;
            }
            break;
        case AI_ZOMBIE:
            G_ThinkZombie(i, target, d, playersDown);
            break;
        case AI_AIM:
            if (def.flags[DF_AI_AIM_OWNER]) {
                // A value below any real distance stands in for the measured one, so the aiming
                // and range steps don't see how far off the player is.
                d = -99999.0f;
            }
            // The turn comes before aiming, so the aim is taken with the new facing.
            G_TurnToTarget(i, G_TargetPlayer(target).x);
            G_AimAndFire(i, target, d);
            // Firing may have removed the entity, so movement is decided only if it is still
            // there.
            if (G_ValidEntity(i)) {
                G_EntityRange(i, target, d);
                G_KeepClearOfGettingUp(i);
            }
            break;
        case AI_FOLLOW:
            G_ThinkFollow(i, target, d);
            break;
        case AI_CONSTANT:
            if (def.flags[DF_AI_AIM_OWNER]) {
                d = -99999.0f;
            }
            // Constant entities turn and fire like aiming ones, but take no range step afterwards.
            G_TurnToTarget(i, G_TargetPlayer(target).x);
            G_AimAndFire(i, target, d);
            break;
        case AI_WANDER:
            G_ThinkWander(i, target, d);
            break;
        default:
            // 0, the players' kind, and the attack values 7 and 8 have no
            // behaviour of their own.
            break;
    }
}

bool G_ShotsLeft(const Entity& e) {
    // Gives other files the same burst test that is private to the namespace above.
    return ShotsLeft(e);
}

PLIXO_GAME_END
