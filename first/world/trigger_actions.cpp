// The small actions an activation sets off: waking or hiding a linked
// entity and its children, and switching a force wall.
#include "effects/effects.h"
#include "game/damage.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/think.h"
#include "game/weapon.h"
#include "platform/snd/snd.h"
#include "world/map.h"

// Switches entities and force walls between two conditions. G_TriggerEntity hides a visible entity
// and returns early; a hidden one goes through G_ShowEntity, then G_ActivateEntity, then
// WakeChildren, and may finally attack or be given a limited life. Its timers are set from the
// world clock read once at the start, so parent and children share one time base.
// G_ToggleForceWall keeps the object's state and the open flags of the wall's lines in step.
PLIXO_GAME_BEGIN

namespace {

void PlaySample(const Entity& e, int32_t slot) {
    G_PlayEntitySample(e, G_DefOf(e).samples[slot]);
}

// Reaches direct children only, by scanning for parentIndex. The test for i == parent keeps an
// entity that names itself as its parent from being activated twice.
void WakeChildren(int32_t parent, uint32_t now, int32_t numb) {
    for (int32_t i = 0; i < numEntities && i < ENTITY_MAX; i++) {
        Entity& d = entities[i];
        if (i == parent || d.parentIndex != parent) {
            continue;
        }
        d.timers[TIMER_REFIRE] = now + 500;
        if (numb > 0) {
            d.timers[TIMER_NUMB] = now + (uint32_t)numb;
        }
        // A hidden child with a positive hideTime or showTime is not shown here, though it is
        // still activated below.
        if (d.hidden && d.hideTime <= 0 && d.showTime <= 0) {
            G_ShowEntity(i);
        }
        G_ActivateEntity(i);
    }
}

}  // namespace

void G_TriggerEntity(int32_t index) {
    if (!G_ValidEntity(index)) {
        return;
    }
    uint32_t now = gameClocks[CLOCK_WORLD];
    Entity& e = entities[index];
    e.timers[TIMER_ANIM_START] = now;
    if (!e.hidden) {
        e.hidden = 1;
        PlaySample(e, S_SLEEP);
        // The children play their sleep sample, but their own hidden flags stay as they are.
        for (int32_t i = 0; i < numEntities && i < ENTITY_MAX; i++) {
            if (i != index && entities[i].parentIndex == index) {
                PlaySample(entities[i], S_SLEEP);
            }
        }
        return;
    }
    G_ShowEntity(index);
    const EntityDef& d = G_DefOf(e);
    int32_t numb = d.stats[STAT_AI_NUMB];
    // The refire time starts at now for the attack below. Without DEF_AI_FIRE_ON_ACTIVE, 500 is
    // added later, so with now at 10000 the parent ends at 10500, the same as its children.
    e.timers[TIMER_REFIRE] = now;
    if (numb > 0) {
        e.timers[TIMER_NUMB] = now + (uint32_t)numb;
    }
    G_ActivateEntity(index);
    WakeChildren(index, now, numb);
    if (d.flags[DEF_AI_FIRE_ON_ACTIVE]) {
        // A shot that spends the entity deletes it: nothing more is its.
        if (!G_EntityAttack(index)) {
            return;
        }
    } else {
        entities[index].timers[TIMER_REFIRE] += 500;
    }
    if (d.flags[DEF_AI_TEMP_ON_ACTIVE]) {
        entities[index].timedLife = 1;
        entities[index].timers[TIMER_LIFE] = now + (uint32_t)d.stats[STAT_TEMPMISSILE];
    }
}

void G_ShowEntity(int32_t index) {
    if (!G_ValidEntity(index)) {
        return;
    }
    Entity& e = entities[index];
    PlaySample(e, S_WAKE);
    e.liftOffY = e.y;
    e.hidden = 0;
    if (G_DefOf(e).flags[DEF_FX_ACTIVATION_SPARK]) {
        Vec2 muzzle = G_WeaponMuzzlePoint(e, WEAPON_POINT_OFFSET, e.angle, e.weaponSlot, 0);
        FX_Sparks(e.visColumn, muzzle.x, muzzle.y, 0, false, false);
    }
}

void G_ToggleForceWall(int32_t trigger) {
    TriggerObject* o = G_TriggerObjectOf(trigger);
    if (o == nullptr) {
        return;
    }
    Trigger* t = &mapTriggers[trigger];
    int32_t first = o->firstLinedef;
    // The wall's two lines, when the object owns them.
    bool ownsLines = first >= 0 && first + 1 < numMapLinedefs && first + 1 < MAP_MAX_LINEDEFS;
    // This is the new condition of the lines. An object in OBJECT_PLAIN gives open = 1, the OFF
    // sample and state OBJECT_OFF; the next call gives open = 0 and OBJECT_PLAIN again.
    uint8_t open = o->state != OBJECT_OFF ? 1 : 0;
    // A wall that owns no lines still changes state, sounds and sparks.
    if (ownsLines) {
        mapLinedefs[first].open = open;
        mapLinedefs[first + 1].open = open;
    }
    G_TriggerSample(*t, open ? SND_WORLD_FORCEWALL_OFF : SND_WORLD_FORCEWALL_ON);
    o->state = open ? OBJECT_OFF : OBJECT_PLAIN;
    int32_t column = Map_VisColumn(t->centerX);
    // The beam runs along the wall's length, 32 units short of each end: yMin 0 and yMax 256 give
    // 32 to 224. Without owned lines it is laid horizontally.
    if (ownsLines && mapLinedefs[first].vertical) {
        FX_BeamSparks(column, t->centerX, (float)(t->yMin + 32), t->centerX, (float)(t->yMax - 32), 0.4f, 1.0f, 1.0f,
                      0.5f, 0, 2);
    } else {
        FX_BeamSparks(column, (float)(t->xMin + 32), t->centerY, (float)(t->xMax - 32), t->centerY, 0.4f, 1.0f, 1.0f,
                      0.5f, 0, 2);
    }
}

PLIXO_GAME_END
