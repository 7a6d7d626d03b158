// Removing an entity of the first game: the references to it are dropped,
// those to the entities after it move down one place, and its group hears
// of it.
#include <cstring>

#include "editor/editor.h"
#include "effects/effects.h"
#include "effects/hud.h"
#include "game/entity.h"
#include "platform/snd/snd.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

namespace {

// The children of a parent that goes lose it and are to be removed.
void OrphanChildren(int32_t n) {
    const Entity& e = entities[n];
    for (int32_t j = 0; j < numEntities; j++) {
        Entity* child = &entities[j];
        if (j == n || child->parentIndex != n) {
            continue;
        }
        child->parentIndex = -1;
        child->removeRequest = 1;
        child->health = -1;
        child->timers[TIMER_DEATH_PHASE] = e.timers[TIMER_DEATH_PHASE];
        child->timers[TIMER_LIFE] = e.timers[TIMER_DEATH_PHASE];
    }
}

// The group's user is gone: the parent and every member fade away.
void EndGroup(int32_t p) {
    uint32_t world = gameClocks[CLOCK_WORLD];
    for (int32_t j = 0; j < numEntities; j++) {
        Entity* member = &entities[j];
        if (j != p && member->parentIndex != p) {
            continue;
        }
        const EntityDef& d = G_DefOf(*member);
        member->hidden = 1;
        member->timedLife = 1;
        member->timers[TIMER_LIFE] = world + 2500;
        member->timers[TIMER_DEATH_PHASE] = world + 4000;
        Snd_PlaySampleAtPoint({member->x, member->y}, d.samples[S_SLEEP], d.flags[DEF_AI_ACID] != 0,
                              d.flags[DEF_FX_GLOBAL_AUDIO] != 0);
        if (d.deathSongSet) {
            Snd_LoadMusic(d.deathSong, d.stats[STAT_FX_TRANSITION]);
        }
    }
}

// Entity n leaves the group of parent p.
void LeaveParent(int32_t n, int32_t p) {
    const Entity& e = entities[n];
    Entity* parent = &entities[p];
    int32_t slot = G_ChildSlot(e);
    int32_t storedKind = MEMBER_NONE;
    if (slot >= 0 && slot < ENTITY_MAX_GROUP) {
        storedKind = parent->groupMembers[slot].membership;
        parent->groupMembers[slot].membership = MEMBER_NONE;
    }
    if (parent->childCount > 0) {
        parent->childCount--;
    }
    if (editActive) {
        return;
    }
    if (e.membership == MEMBER_COLLECTIVE && !G_HasCollectiveMember(*parent)) {
        FX_VanishFlash(parent->x, parent->y, parent->width);
        if (G_DefOf(*parent).flags[DEF_AI_BOSS]) {
            G_UpdateBossBars(*parent);
        }
    }
    if (storedKind == MEMBER_USER && e.membership == MEMBER_USER) {
        EndGroup(p);
    }
}

}  // namespace

void G_DeleteEntity(int32_t n) {
    if (n < 0 || n >= numEntities) {
        return;
    }
    G_UnlinkMultitapEntity(n);
    if (!editActive) {
        G_UnqueueEntityTriggers(n);
    }
    G_ShiftTriggerEntityLinks(n, numEntities);

    const Entity& e = entities[n];
    int32_t p = e.parentIndex;
    if (p < 0 || p == n) {
        if (e.childCount > 0) {
            OrphanChildren(n);
        }
    } else if (p < numEntities) {
        LeaveParent(n, p);
    }
    int32_t o = e.ownerIndex;
    if (o >= 0 && o < numEntities) {
        Entity* owner = &entities[o];
        if (G_DefOf(*owner).stats[STAT_AI_SPAWNLIMIT] > 0 && owner->spawnedCount > 0) {
            owner->spawnedCount--;
        }
    }

    int32_t after = numEntities - 1 - n;
    if (after > 0) {
        memmove(&entities[n], &entities[n + 1], (size_t)after * sizeof(Entity));
    }
    numEntities--;
    G_EntityPassDeleted(n);
    for (int32_t j = 0; j < numEntities; j++) {
        entities[j].parentIndex = G_FixIndexAfterRemoval(entities[j].parentIndex, n, -1);
        entities[j].ownerIndex = G_FixIndexAfterRemoval(entities[j].ownerIndex, n, -1);
    }
    // The player's last attacker is an entity index too; other entities keep
    // the definition of theirs there.
    players[0].attackerIndex = G_FixIndexAfterRemoval(players[0].attackerIndex, n, -1);
}

PLIXO_GAME_END
