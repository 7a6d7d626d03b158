// The remains of a dying entity: item drops, corpse, gibs and the
// attachments that fall off. Remains are launched temporary, so those whose
// definition gives a TEMPMISSILE lifetime expire after it.
#include "game/damage.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/move.h"
#include "platform/snd/snd.h"
#include "platform/util/util.h"

// Turns a dying entity's definition into launched entities: items, corpse, gibs and attachments.
// Each function works out a position and an angle and hands them to G_LaunchEntity with the dying
// record as launcher. Items and corpses are then adjusted in the table, found by comparing
// numEntities before and after the launch. G_InheritKillFx gives a corpse the look and sounds of
// the kill effect that made it.
PLIXO_GAME_BEGIN

namespace {

// A random number 0..n-1.
int32_t RandomMod(int32_t n) {
    // A range of 0 or less yields 0 rather than a division by zero.
    return n > 0 ? G_RandomInt(32767) % n : 0;
}

// The entity just launched, when the launch placed one.
Entity* Launched(int32_t countBefore) {
    // Relies on launches appending at the end of the table; the caller must take the count just
    // before launching. Null means nothing was added.
    return numEntities > countBefore ? &entities[numEntities - 1] : nullptr;
}

void PlayWake(const Entity& e) {
    const EntityDef& d = G_DefOf(e);
    G_PlayDefSound(d, S_WAKE, {e.x, e.y}, false, d.flags[DF_FX_GLOBAL_AUDIO] != 0);
}

}  // namespace

void G_DropItems(const Entity& e, float x, float y, int32_t i) {
    const EntityDef& ed = G_DefOf(e);
    bool mirrored = e.facing && !ed.flags[DF_FX_NOFACE];
    // An attacker x of 0 is read as no attacker.
    bool hitFromRight = e.lastAttackerX != 0 && e.lastAttackerX > G_FloatToInt(e.x);
    for (int32_t k = 0; k < ENTITY_ITEM_SLOTS; k++) {
        int32_t D = ed.itemDefs[k];
        if (!G_ValidDef(D)) {
            continue;
        }
        const EntityDef& dd = entityDefs[D];
        Vec2 at = {x + (float)(mirrored ? -ed.itemCounts[k] : ed.itemCounts[k]), y + (float)ed.itemCounts2[k]};
        float angle;
        // A fixed angle wins. Otherwise missiles get 66 to 75 degrees and others 85, 75 or 65 by
        // slot; an empty slot does not shift the later ones.
        if (dd.values[DV_AI_ITEM_ANGLE] != 0) {
            angle = (float)dd.values[DV_AI_ITEM_ANGLE];
        } else if (dd.thinkKind == AI_MISSILE) {
            angle = (float)(75 - RandomMod(10));
        } else {
            angle = (float)(85 - 10 * k);
        }
        // Mirrors the throw away from an attacker on the right: 85 becomes 95.
        if (hitFromRight && dd.thinkKind != AI_MISSILE) {
            angle = 180.0f - angle;
        } else if (!hitFromRight && ed.thinkKind == dd.thinkKind && e.facing && !dd.flags[DF_FX_NOFACE]) {
            angle = 180.0f - angle;
        }
        int32_t before = numEntities;
        // Only the first slot is randomised. The on-demand loading walks the same range from
        // itemDefs[0], so randomising another slot here could launch definitions whose art was
        // never loaded.
        G_LaunchEntity(e, i, D, k == 0 ? dd.values[DV_AI_ITEM_RANDOMIZER] : 0, at, angle, true, false, false);
        Entity* item = Launched(before);
        if (item && G_DefOf(*item).thinkKind != AI_ITEM && item->moveType != MOVE_NONE) {
            item->rollByVelocity = 1;
        }
    }
}

void G_SpawnCorpse(Entity e, int32_t i) {
    const EntityDef& ed = G_DefOf(e);
    int32_t c = ed.corpseDef;
    if (!G_ValidDef(c) || e.noCorpse) {
        return;
    }
    // G_FinishDeath turns such a constant into its corpse in place.
    if (ed.thinkKind == AI_CONSTANT && entityDefs[c].thinkKind == AI_CONSTANT) {
        return;
    }
    Vec2 at = {e.x, e.y + (float)ed.corpseCount};
    int32_t ex = G_FloatToInt(e.x);
    float angle;
    // The corpse flies away from the attacker: 61 to 85 degrees, or 95 to 119 when the attacker
    // stands to the right. At the same x it goes up at 70 to 89.
    if (e.lastAttackerX != ex) {
        angle = (float)(85 - RandomMod(25));
        if (e.lastAttackerX > ex) {
            angle = 180.0f - angle;
        }
    } else {
        angle = (float)(70 + RandomMod(20));
    }
    // The corpse inherits keepAwake from its owner record.
    e.keepAwake = 1;
    int32_t before = numEntities;
    G_LaunchEntity(e, i, c, 0, at, angle, true, false, false);
    Entity* corpse = Launched(before);
    if (!corpse) {
        return;
    }
    // A source of 0 or more is a definition. The corpse keeps it so that its own death can find
    // the kill effect again.
    int32_t s = e.damageSource;
    if (s >= 0 && G_ValidDef(s)) {
        corpse->damageSource = s;
        if (G_ValidDef(entityDefs[s].killFxDef)) {
            G_InheritKillFx(numEntities - 1, entityDefs[s].killFxDef);
        }
    }
    if (G_DefOf(entities[numEntities - 1]).flags[DF_AI_FIRE_ON_ACTIVE]) {
        PlayWake(entities[numEntities - 1]);
    }
}

void G_InheritKillFx(int32_t j, int32_t k) {
    if (j < 0 || j >= numEntities || !G_ValidDef(k)) {
        return;
    }
    Entity& e = entities[j];
    const Entity& T = entityTemplates[k];
    const EntityDef& kd = entityDefs[k];
    // Both arrays must list the same flags in the same order, as they are matched by position.
    uint8_t* mine[] = {&e.fullCircle, &e.electric, &e.electricLit, &e.expand, &e.fade, &e.forceWall,
                       &e.glitter,    &e.noSound,  &e.plasma,      &e.smokeShootFlag, &e.sparksTrail};
    const uint8_t theirs[] = {T.fullCircle, T.electric, T.electricLit, T.expand, T.fade, T.forceWall,
                              T.glitter,    T.noSound,  T.plasma,      T.smokeShootFlag, T.sparksTrail};
    for (size_t b = 0; b < sizeof(theirs); b++) {
        if (*mine[b] == 0) {
            *mine[b] = theirs[b];
        }
    }
    // Unlike the flags, which only fill in zeros, these values replace the entity's own.
    e.splashRadius = T.splashRadius;
    e.smokeAngle = T.smokeAngle;
    e.smokeShoot = T.smokeShoot;
    G_PlayDefSound(kd, S_WAKE, {e.x, e.y});
    if (G_DefHasSound(kd, S_DIE)) {
        // The death sound of the effect becomes the remains' own; a level
        // sample keeps its flag, or its index would name a built-in one.
        e.pickupSample = kd.sampleIndexes[S_DIE];
        e.pickupSampleDynamic = kd.sampleDynamic[S_DIE];
    }
    // Lights are replaced as a whole set, and only if the effect has any.
    if (T.lightCount > 0) {
        for (int32_t l = 0; l < ENTITY_MAX_LIGHTS; l++) {
            e.lights[l] = T.lights[l];
        }
        e.lightCount = T.lightCount;
    }
}

void G_SpawnGibs(Entity e, int32_t i, int32_t g, int32_t n) {
    const EntityDef& ed = G_DefOf(e);
    if (e.fade || (ed.flags[DF_AI_REQUIRE_IMPACT] && !e.held)) {
        return;
    }
    // No gib is asked for: nothing to spread over the circle.
    if (n < 1 || !G_ValidDef(g)) {
        return;
    }
    // A single gib goes straight up; several spread evenly over the circle from 135 degrees, so
    // four leave at 135, 225, 315 and 405.
    float b = n < 2 ? 90.0f : 135.0f;
    float step = 360.0f / (float)n;
    Vec2 origin = {e.x, e.y + (float)ed.offsets[DO_FX_OFFSET][1] + e.floatOffset};
    const EntityDef& gd = entityDefs[g];
    int32_t alias = gd.values[DV_AI_LIST_ALIAS];
    bool missileGib = (gd.thinkKind == AI_MISSILE && alias == 0) || alias == 5;
    // Missile gibs of a walker use half the circle: four are 45 degrees apart, starting between
    // 17.5 and 26.5 and ending between 152.5 and 161.5. Facing is cleared only in this copy.
    if (entityTemplates[e.def].moveType == MOVE_WALK && missileGib) {
        step *= 0.5f;
        e.facing = 0;
        b = 90.0f - (n > 1 ? 90.0f : 0.0f) + step / 2.0f - 5.0f + (float)RandomMod(10);
    }
    for (int32_t k = 0; k < n; k++) {
        float angle = (n >= 2 && b == 90.0f) ? 89.0f : b;
        G_LaunchEntity(e, i, g, 0, origin, angle, true, false, false);
        b += step;
    }
}

void G_DropObjects(const Entity& e, int32_t i, int32_t list) {
    const EntityDef& ed = G_DefOf(e);
    if (!ed.flags[DF_AI_DROP_OBJECTS] || list < 0 || list >= ENTITY_OBJECT_LISTS) {
        return;
    }
    int32_t count = G_ClampInt(ed.objectCounts[list], 0, ENTITY_MAX_OBJECTS);
    for (int32_t k = 0; k < count; k++) {
        int32_t od = ed.objects[list][k].def;
        // An attachment falls off only if its own definition names a first item.
        if (!G_ValidDef(od) || !G_ValidDef(entityDefs[od].itemDefs[0])) {
            continue;
        }
        // The part starts from its run-time position and angle, not from the offsets in the
        // definition.
        const ObjectState& s = e.objectStates[list][k];
        Vec2 at = {s.x, s.y};
        G_LaunchEntity(e, i, od, 0, at, s.angle, true, false, false);
    }
}

PLIXO_GAME_END
