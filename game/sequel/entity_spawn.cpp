// Entity instances: the default record, unique ids and placement of
// definitions with their group members.
#include <cstring>

#include "editor/editor.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/entity_placement.h"
#include "game/entity_grid.h"
#include "platform/challenge/challenge.h"
#include "platform/gl/gl.h"
#include "platform/os/os.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "world/map.h"
#include "world/map_kept.h"
#include "world/map_write.h"

// Creates entity records and puts them into the world. A placement line is scanned, matched to a
// definition and spawned: the definition's template is copied, given health, position, random
// choices and angles, then stored in a player slot or appended to the entity table. Group members
// are placed by a separate call on a parent already in the table, each through the same spawn path
// and then tied to it by index. An id counts as taken only once its record is stored, so one
// entity must be stored before the next is prepared.
PLIXO_GAME_BEGIN

Entity G_DefaultEntity() {
    Entity e;
    // Zero is a valid unique id and a valid table index, so after the clearing fields such as
    // uniqueId, owner and parent need -1 to mean none.
    memset(&e, 0, sizeof(e));
    e.opacity = 1.0f;
    e.ammoSpend = 1;
    e.weaponSlot = -1;
    e.owner = -1;
    e.parent = -1;
    e.gasTrigger = -1;
    e.bossBar = -1;
    e.link = -1;
    e.linkedObject = -1;
    e.lastAttacker = -1;
    e.uniqueId = -1;
    e.aimTarget = -1;
    e.damageSource = -1;
    e.spawnTrigger = -1;
    e.pickupSample = -1;
    return e;
}

bool G_UniqueIdFree(int32_t id) {
    for (int32_t i = 0; i < numEntities; i++) {
        if (entities[i].uniqueId == id) {
            return false;
        }
    }
    // Ids held by players count only outside a sequence, and the second player's only when there
    // is more than one player.
    if (!seqActive) {
        if (players[0].uniqueId == id) {
            return false;
        }
        if (numPlayers > 1 && players[1].uniqueId == id) {
            return false;
        }
    }
    return true;
}

// Gives the lowest free id without reserving it: a second call before the record is stored returns
// the same number. With every id taken the result is -1, the same as the default for no id.
int32_t G_NewUniqueId() {
    for (int32_t id = 0; id < ENTITY_MAX; id++) {
        if (G_UniqueIdFree(id)) {
            return id;
        }
    }
    return -1;
}

namespace {

bool HasLoopSound(const EntityDef& d) {
    return G_DefHasSound(d, S_LOOP) || G_DefHasSound(d, S_LOOP_ALT);
}

}  // namespace

Entity G_PrepareEntity(Entity e, bool noId) {
    if (!G_ValidDef(e.def)) {
        return e;
    }
    const EntityDef& d = entityDefs[e.def];
    e.speed = G_RandomizedSpeed(e.speed, d.values[DV_AI_RANDOMIZE_SPEED]);
    if (d.flags[DF_AI_KEEPANGLE]) {
        e.angle = (float)e.keepAngle;
    }
    if (d.values[DV_FX_RANDOM_FRAME] > 0) {
        e.randomFrame = G_RandomInt(d.values[DV_FX_RANDOM_FRAME]);
    }
    if (d.flags[DF_FX_RANDOM_FACE]) {
        // Remainders 3 and 4 give 1, so facing is set for two remainders in five. G_SpawnEntity
        // mirrors the kept angle by this facing, so preparation has to come before its angle work.
        e.facing = OS_Random() % 5 >= 3 ? 1 : 0;
    }
    if (!noId) {
        // Ids keep one looping sound per entity across table shifts; an
        // entity that transforms into a looping one needs its id already.
        bool loops = HasLoopSound(d);
        if (!loops && G_ValidDef(d.transformDef)) {
            loops = HasLoopSound(entityDefs[d.transformDef]);
        }
        if (loops) {
            e.uniqueId = G_NewUniqueId();
        }
    }
    if (d.flags[DF_AI_AMMOLIFE] && d.values[DV_AI_AMMO_PICKUP] == 0) {
        e.ammoLife = entityTemplates[e.def].ammo[0];
    }
    return e;
}

// Links count from 1 and trigger indexes from 0: link 1 gives 0, MAP_MAX_TRIGGERS gives the last
// trigger, and link 0 gives -1.
int32_t G_EntityLinkTrigger(int32_t link) {
    if (link < 1 || link > MAP_MAX_TRIGGERS) {
        return -1;
    }
    return link - 1;
}

int32_t G_SpawnEntity(const char* name, float x, float y, int32_t facingOrAngle, uint8_t hidden,
                      int32_t link, bool measure) {
    int32_t d = G_EntityIndex(name);
    if (d < 0) {
        return -1;
    }
    const EntityDef& def = entityDefs[d];
    // A full table stops only entities that would be appended; players go to their own slots and
    // can still spawn.
    if (numEntities >= ENTITY_MAX && def.thinkKind != AI_USER) {
        return -1;
    }
    Entity e = entityTemplates[d];
    if (def.thinkKind == AI_AIM && e.moveType == MOVE_NONE) {
        // A fixed gun is placed by its aim angle.
        e.facing = 0;
        e.angle = (float)facingOrAngle;
    } else {
        e = Edit_SetupEntityFacing(e, facingOrAngle == 1, 1);
    }
    e.health = G_StartHealth(d);
    e.velocityX = 0.0f;
    e.x = x;
    e.spawnXi = G_FloatToInt(x);
    e.y = y;
    e.spawnYi = G_FloatToInt(y);
    e.spawnY = y;
    if (measure) {
        G_MeasureEntity(d);
        Challenge_CountEntity(d);
    }
    e = G_PrepareEntity(e, false);
    float a = e.angle;
    if (def.flags[DF_AI_KEEPANGLE]) {
        a = G_MirrorAngle(e, (float)e.keepAngle, e.facing && !def.flags[DF_FX_NOFACE]);
    }
    e.angle = a;
    e.prevAngle = a;
    e.baseAngle = a;
    e.angleInt = G_FloatToInt(a);
    const float* direction = glSinCosTable[G_AngleIndex(a)];
    e.angleDirX = direction[0];
    e.angleDirY = direction[1];

    // A player replaces the record in its slot but keeps the weapon slot held there. It returns
    // from here, so the link, boss and table steps below do not run for it.
    if (def.thinkKind == AI_USER) {
        int32_t slot = def.playerSlot ? 1 : 0;
        Entity* player = &players[slot];
        e.forcedSlot = entityTemplates[d].weaponSlot >= 10 ? entityTemplates[d].weaponSlot : 0;
        e.weaponSlot = player->weaponSlot;
        e.hidden = hidden;
        *player = e;
        return slot == 0 ? ENTITY_PLAYER1 : ENTITY_PLAYER2;
    }
    if (def.thinkKind == AI_ITEM) {
        e.facing = 0;
    } else {
        e.hidden = hidden;
    }
    // A link names a trigger (link - 1); one outside the table links nothing.
    e.link = G_EntityLinkTrigger(link) >= 0 ? link : 0;
    if (def.flags[DF_AI_BOSS]) {
        e.bossBar = gameBossCounter++;
    }
    entities[numEntities] = e;
    int32_t placed = numEntities++;
    G_UpdateEntityCell(placed);
    return placed;
}

void G_SpawnChildren(int32_t p, bool measure) {
    if (p < 0 || p >= numEntities || !G_ValidDef(entities[p].def)) {
        return;
    }
    int32_t count = G_ClampInt(entities[p].groupCount, 0, ENTITY_MAX_GROUP);
    for (int32_t k = 0; k < count; k++) {
        // Placing a member appends to the table; the parent keeps its index.
        const EntityDef& parentDef = entityDefs[entities[p].def];
        GroupMember m = entities[p].groupMembers[k];
        int32_t memberDef = parentDef.groupMemberDefs[k];
        if (!G_ValidDef(memberDef)) {
            continue;
        }
        bool mirrored = entities[p].facing && !parentDef.flags[DF_FX_NOFACE];
        float x = mirrored ? entities[p].x - (float)m.x : entities[p].x + (float)m.x;
        float y = entities[p].y + (float)m.y;
        // The count tells whether a record was appended: a failed spawn and a player definition
        // both leave it unchanged, so neither is tied to the parent.
        int32_t before = numEntities;
        G_SpawnEntity(entityDefs[memberDef].name, x, y, mirrored ? 1 : 0, 0, 0, measure);
        if (numEntities == before) {
            continue;
        }
        int32_t c = numEntities - 1;
        Entity* parent = &entities[p];
        Entity* child = &entities[c];
        const EntityDef& childDef = entityDefs[child->def];
        child->bossBar = parent->bossBar;
        child->parent = p;
        child->owner = p;
        child->membership = m.membership;
        child->groupMembers[0].membership = k;
        child->ownerDistance = G_FloatToInt(child->y - parent->y);
        child->timers[TIMER_FIRST] = parent->timers[TIMER_FIRST];
        child->timers[TIMER_NUMB] = parent->timers[TIMER_NUMB];
        bool childMirrored = parent->facing && !childDef.flags[DF_FX_NOFACE];
        // A member angle of 0 leaves the angle from the child's own definition in place.
        if (childDef.flags[DF_AI_KEEPANGLE] && m.angle != 0) {
            child->keepAngle = m.angle;
            child->angle = G_MirrorAngle(*child, (float)m.angle, childMirrored);
            child->angleInt = G_FloatToInt(child->angle);
        }
        parent->childCount++;
        if (childDef.thinkKind == AI_CONSTANT) {
            // The offset is measured toward the side the parent faces: a mirrored parent at x 100
            // with its child at 70 gives 30, the same as a child at 130 without mirroring. It is
            // set before the child is attached.
            child->offsetX = G_FloatToInt(childMirrored ? parent->x - child->x : child->x - parent->x);
            child->offsetY = G_FloatToInt(child->y - parent->y);
            G_AttachToParent(c);
        }
    }
}

void G_ParseEntitySet(const char* line) {
    char name[ENTITY_NAME_LENGTH];
    float x = 0.0f, y = 0.0f;
    int32_t facing = 0, hidden = 0, link = 0;
    bool complete = G_ScanLine(line, "sffddd", name, sizeof(name), &x, &y, &facing, &hidden, &link) >= 6;
    int32_t d = G_PlacedDefinition(line, complete, name);
    if (d < 0 || !G_PlacementHasRoom(entityDefs[d].thinkKind == AI_USER)) {
        return;
    }
    int32_t placed = G_SpawnEntity(name, x, y, facing, hidden == 1 ? 1 : 0, link, true);
    // A field past the six is given back as read.
    bool player = placed == ENTITY_PLAYER1 || placed == ENTITY_PLAYER2;
    const Entity* e = player ? &players[placed == ENTITY_PLAYER1 ? 0 : 1] : nullptr;
    if (!player && placed >= 0 && placed < numEntities) {
        e = &entities[placed];
    }
    if (e) {
        char written[MAP_WRITTEN_LINE_SIZE];
        Map_FormatEntity(written, sizeof(written), *e, player);
        // The line is kept under the table index, or under -1 and -2 for the two players, which no
        // table index can equal.
        Map_KeepLineAsRead(MAP_KEPT_ENTITY, player ? (placed == ENTITY_PLAYER1 ? -1 : -2) : placed, written, line);
    }
}

PLIXO_GAME_END
