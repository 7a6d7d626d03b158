// Removing an entity: every stored reference to the entities after it moves
// down one place.
#include <cstring>

#include "editor/editor.h"
#include "effects/effects.h"
#include "game/entity.h"
#include "game/entity_grid.h"
#include "game/player.h"
#include "platform/snd/snd.h"
#include "platform/util/util.h"
#include "world/map.h"

// Takes one entity out of the packed table and repairs what pointed at it or past it.
// G_DeleteEntity first settles triggers, family and owner while the old indexes still hold, then
// closes the gap and corrects the indexes stored in entities and players. LeaveParent serves a
// member whose parent is in the table, and may switch the parent or let the whole group expire. An
// index or pointer that a caller keeps across the call may mean another entity afterwards.
PLIXO_GAME_BEGIN

namespace {

// The group bookkeeping of a member whose parent stays.
void LeaveParent(int32_t i, int32_t p) {
    Entity* e = &entities[i];
    Entity* parent = &entities[p];
    // A member keeps the number of its slot in the parent's list in the membership field of its
    // own first group entry.
    int32_t slot = e->groupMembers[0].membership;
    bool slotValid = slot >= 0 && slot < ENTITY_MAX_GROUP;
    // Read before the slot is overwritten with MEMBER_REMOVED, since the test for a leaving user
    // further down needs the old kind.
    int32_t storedKind = slotValid ? parent->groupMembers[slot].membership : 0;
    parent->childCount--;
    if (slotValid) {
        parent->groupMembers[slot].membership = MEMBER_REMOVED;
    }
    // A parent without a valid definition has nothing to switch by.
    const EntityDef& pd = G_DefOf(*parent);
    int32_t modifier = pd.values[DV_AI_ACTIVE_MODIFIER];
    uint32_t world = gameClocks[CLOCK_WORLD];
    if (e->membership == MEMBER_COLLECTIVE && !G_HasCollectiveMember(*parent) &&
        (modifier == -1 || modifier == 1)) {
        // The last collective member is gone: the parent switches.
        bool mirrored = parent->facing && !pd.flags[DF_FX_NOFACE];
        float fx = (float)pd.offsets[DO_FX_OFFSET][0];
        float x = parent->x + (mirrored ? -fx : fx);
        float y = parent->y + (float)pd.offsets[DO_FX_OFFSET][1];
        FX_EntityEvent(*parent, parent->def, parent->visColumn, x, y, FX_EVENT_TOGGLE, 0);
        int32_t slotSound = modifier == -1 ? S_WAKE : S_SLEEP;
        G_PlayDefSound(pd, slotSound, {parent->x, parent->y}, pd.flags[DF_AI_ACID], pd.flags[DF_FX_GLOBAL_AUDIO]);
        parent->timers[TIMER_SWITCH] = world;
        if (parent->bossBar >= 0) {
            G_BossHealthChanged(*parent);
        }
    }
    if (editActive) {
        return;
    }
    if (storedKind == MEMBER_USER && e->membership == MEMBER_USER) {
        // The group's user is gone: the whole group expires.
        int32_t delay = G_ValidDef(e->def) ? entityDefs[e->def].values[DV_AI_DEATH_DELAY] : 0;
        for (int32_t j = 0; j < numEntities; j++) {
            Entity* other = &entities[j];
            // Lets through the parent and everything that shares it, including the leaving member,
            // which the caller removes right afterwards.
            if (j != p && other->parent != e->parent) {
                continue;
            }
            other->damageMode = TAKEDAMAGE_NONE;
            other->expiring = 1;
            if (other->activeFire == 0) {
                other->activeFire = 1;
                // A negative delay postpones the timers, because subtracting it as unsigned adds
                // its size. With -500 and a world clock of 10000 the dying effects are timed at
                // 10500. An entity whose activeFire was already set is not shifted again.
                if (delay < 0) {
                    other->timers[TIMER_DYING_EFFECTS] = world - (uint32_t)delay;
                    other->timers[TIMER_FIRST] -= (uint32_t)delay;
                    other->timers[TIMER_TEMPMISSILE] -= (uint32_t)delay;
                }
            }
            bool inTable = other->parent >= 0 && other->parent < numEntities;
            if (j != i && other->membership != MEMBER_USER && inTable) {
                other->timers[TIMER_FIRST] = entities[other->parent].timers[TIMER_FIRST];
                other->timers[TIMER_TEMPMISSILE] = entities[other->parent].timers[TIMER_FIRST];
            }
        }
    }
}

}  // namespace

void G_DeleteEntity(int32_t i) {
    if (i < 0 || i >= numEntities) {
        return;
    }
    int32_t countBefore = numEntities;
    G_UnlinkMultitapEntity(i);
    if (!editActive) {
        G_UnqueueEntityTriggers(i);
    }
    G_ShiftTriggerEntityLinks(i, countBefore);

    Entity* e = &entities[i];
    int32_t p = e->parent;
    if (p < 0) {
        if (e->childCount >= 1) {
            for (int32_t j = 0; j < numEntities; j++) {
                // Children of a removed parentless entity are detached, marked as dying and given
                // its first timer for both of theirs.
                if (j != i && entities[j].parent == i) {
                    entities[j].parent = -1;
                    entities[j].dying = 1;
                    entities[j].timers[TIMER_FIRST] = e->timers[TIMER_FIRST];
                    entities[j].timers[TIMER_TEMPMISSILE] = e->timers[TIMER_FIRST];
                }
            }
        }
    } else if (p < numEntities && p != i) {
        LeaveParent(i, p);
    }

    int32_t o = e->owner;
    if (o >= 0 && o < numEntities) {
        Entity* owner = &entities[o];
        if (G_ValidDef(owner->def) && entityDefs[owner->def].values[DV_AI_SPAWN_LIMIT] > 0 &&
            owner->spawnedCount > 0) {
            // Gives the owner one spawn back. The test above keeps the count from going below 0.
            owner->spawnedCount--;
        }
    } else if ((o == ENTITY_PLAYER1 || o == ENTITY_PLAYER2) && G_ValidDef(e->def) &&
               entityDefs[e->def].flags[DF_AI_DRONE]) {
        PlayerState* state = &playerStates[o == ENTITY_PLAYER1 ? 0 : 1];
        if (state->droneCount > 0) {
            state->droneCount--;
        }
    }

    // The sound loop is known by this id, not by the table index. It is read before the move,
    // after which e points at the next entity.
    int32_t uniqueId = e->uniqueId;
    // The move below counts on the reduced number: taking 3 out of 10 leaves 9, and 9 - 3 = 6
    // entities slide down.
    numEntities--;
    if (uniqueId >= 0) {
        Snd_StopLoop(uniqueId);
    }
    memmove(&entities[i], &entities[i + 1], (size_t)(numEntities - i) * sizeof(Entity));
    // The grid files entities by index, so it no longer matches after the move. The next segment
    // query builds it again.
    G_InvalidateEntityGrid();
    for (int32_t j = 0; j < numEntities; j++) {
        Entity* other = &entities[j];
        // With entity 3 removed, a reference to 7 becomes 6 and a reference to 3 itself becomes
        // -1.
        other->owner = G_FixIndexAfterRemoval(other->owner, i, -1);
        other->parent = G_FixIndexAfterRemoval(other->parent, i, -1);
        other->aimTarget = G_FixIndexAfterRemoval(other->aimTarget, i, -1);
        other->lastAttacker = G_FixIndexAfterRemoval(other->lastAttacker, i, -1);
    }
    for (int32_t k = 0; k < numPlayers && k < ENTITY_MAX_PLAYERS; k++) {
        players[k].lastAttacker = G_FixIndexAfterRemoval(players[k].lastAttacker, i, -1);
        // The pickup a player touches this tick is an entity index too.
        playerStates[k].touchedPickup = G_FixIndexAfterRemoval(playerStates[k].touchedPickup, i, -1);
    }
}

PLIXO_GAME_END
