// Entity instances of the first game: the per-instance randomisation, the
// placement of a definition by name, its group members around it, and a
// group child kept on its parent.
#include "editor/editor.h"
#include "effects/hud.h"
#include "game/entity.h"
#include "game/entity_placement.h"
#include "game/entity_grid.h"
#include "game/fodder.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "world/map.h"
#include "world/map_kept.h"
#include "world/map_write.h"

// Turns definitions into placed entities. G_SpawnEntity copies a template, gives it facing and
// position, and either overwrites the player or appends to entities. G_SpawnChildren does this for
// the group of an entity already placed and links each child to it, while G_ParseEntitySet does it
// for one line of a map and keeps that line for writing back. G_SpawnEntity reports no result, so
// callers compare numEntities before and after to learn whether something was added.
PLIXO_GAME_BEGIN

Entity G_PrepareEntity(Entity e) {
    // Drawn for each instance, so the template keeps its own speed.
    e.speed = G_RandomizedSpeed(e.speed, G_DefOf(e).stats[STAT_AI_RANDOMIZE_SPEED]);
    return e;
}

namespace {

// Facing and angles at placement; a fixed aimer is placed by its angle.
Entity PlaceFacing(Entity e, const EntityDef& def, int32_t facing) {
    // Here facing is an angle, so 90 means 90 degrees; in the other branch it is a switch in which
    // only 1 counts.
    if (def.stats[STAT_THINK] == AI_AIM && e.moveType == MOVE_NONE) {
        e.angle = (float)facing;
        e.facingLeft = 0;
    } else {
        e = Edit_SetupEntityFacing(e, facing == 1, true);
    }
    // Comes last because a kept angle overrides whatever the facing gave.
    if (def.flags[DEF_AI_KEEPANGLE]) {
        e.angle = (float)def.stats[STAT_AI_KEEPANGLE];
    }
    return e;
}

Entity PlaceAt(Entity e, float x, float y) {
    e.velX = 0.0f;
    e.velY = 0.0f;
    e.x = x;
    e.y = y;
    e.liftOffY = y;
    e.spawnX = G_FloatToInt(x);
    e.spawnY = G_FloatToInt(y);
    // The start angle, the spawn angle and the heading are all taken from e.angle, so PlaceFacing
    // has to run before this.
    e.startAngle = e.angle;
    e.spawnAngle = G_FloatToInt(e.angle);
    const float* heading = glSinCosTable[G_AngleIndex(e.angle)];
    e.angleCos = heading[0];
    e.angleSin = heading[1];
    return e;
}

}  // namespace

void G_SpawnEntity(const char* name, float x, float y, int32_t facing, uint8_t hidden, uint8_t preload) {
    int32_t d = G_EntityIndex(name);
    if (d < 0) {
        return;
    }
    const EntityDef& def = entityDefs[d];
    int32_t think = def.stats[STAT_THINK];
    // At most 256 are placed by name; the player always is.
    if (numEntities >= ENTITY_MAX_PLACED && think != AI_USER) {
        return;
    }
    Entity e = PlaceAt(PlaceFacing(entityTemplates[d], def, facing), x, y);
    if (think == AI_USER) {
        // A slot of 10 or more is kept as the forced one; a lower one, the default -1 included,
        // gives 0.
        e.forcedWeaponSlot = e.weaponSlot >= 10 ? e.weaponSlot : 0;
        e.hidden = hidden;
        players[0] = e;
    } else {
        // An item disregards the hidden argument and keeps its template's value.
        if (think == AI_ITEM) {
            e.facingLeft = 0;
        } else {
            e.hidden = hidden;
        }
        if (def.flags[DEF_AI_BOSS]) {
            e.bossNumber = gameBossSerial++;
        }
        entities[numEntities] = G_PrepareEntity(e);
        if (def.flags[DEF_OBJECTIVE]) {
            G_SetHudIcon(d);
            mapObjectivesLeft++;
        }
        numEntities++;
        G_UpdateEntityCell(numEntities - 1);
    }
    if (preload) {
        G_PreloadEntity(d);
    }
}

void G_FollowParent(int32_t index) {
    if (index < 0 || index >= numEntities) {
        return;
    }
    Entity* e = &entities[index];
    int32_t p = e->parentIndex;
    if (p < 0 || p >= numEntities) {
        return;
    }
    const Entity& parent = entities[p];
    bool mirrored = parent.facingLeft && !G_DefOf(*e).flags[DEF_FX_NOFACE];
    float offsetX = (float)e->parentOffsetX;
    // A mirrored child sits on the other side: with the parent at 100 and an offset of 10 it
    // stands at 90 instead of 110.
    e->x = mirrored ? parent.x - offsetX : parent.x + offsetX;
    e->y = parent.y + (float)e->parentOffsetY;
    e->floatOffset = parent.floatOffset;
    // A USER member keeps its own childShown; the others take the parent's on each call.
    if (e->membership != MEMBER_USER) {
        e->childShown = parent.childShown;
    }
    G_UpdateEntityCell(index);
}

namespace {

// The links of child c, just placed as member slot of parent p.
void LinkChild(int32_t p, int32_t c, int32_t slot) {
    Entity* parent = &entities[p];
    Entity* child = &entities[c];
    child->parentIndex = p;
    child->ownerIndex = p;
    child->membership = parent->groupMembers[slot].membership;
    G_SetChildSlot(child, slot);
    child->childOffsetY = G_FloatToInt(child->y - parent->y);
    child->timers[TIMER_DEATH_PHASE] = parent->timers[TIMER_DEATH_PHASE];
    child->timers[TIMER_NUMB] = parent->timers[TIMER_NUMB];
    parent->childCount++;
    if (G_ThinkKind(*child) == AI_CONSTANT) {
        bool mirrored = parent->facingLeft && !G_DefOf(*child).flags[DEF_FX_NOFACE];
        // The offset is stored as if the parent were not mirrored: with a mirrored parent at 100
        // and the child at 90 it is 10, which G_FollowParent subtracts again.
        child->parentOffsetX = G_FloatToInt(mirrored ? parent->x - child->x : child->x - parent->x);
        child->parentOffsetY = G_FloatToInt(child->y - parent->y);
        // Moves the child at once to the place its whole-number offsets give, so it does not shift
        // on the first later call.
        G_FollowParent(c);
    }
}

}  // namespace

// Places one level only: a child that has a group of its own needs its own call.
void G_SpawnChildren(int32_t p, uint8_t preload) {
    if (p < 0 || p >= numEntities) {
        return;
    }
    int32_t count = G_ClampInt(entities[p].groupCount, 0, ENTITY_MAX_GROUP);
    for (int32_t slot = 0; slot < count; slot++) {
        // Placing appends to the table; the parent keeps its index.
        const Entity& parent = entities[p];
        const EntityDef& parentDef = G_DefOf(parent);
        int32_t member = parentDef.groupDefs[slot];
        // An empty place is skipped without closing the gap, so slot still matches groupMembers.
        if (!G_ValidDef(member)) {
            continue;
        }
        const GroupMember& m = parent.groupMembers[slot];
        bool mirrored = parent.facingLeft && !parentDef.flags[DEF_FX_NOFACE];
        float x = mirrored ? parent.x - (float)m.x : parent.x + (float)m.x;
        float y = parent.y + (float)m.y;
        int32_t before = numEntities;
        G_SpawnEntity(entityDefs[member].name, x, y, mirrored ? 1 : 0, 0, preload);
        // A member refused by the placement limit, or a player, gets no links.
        if (numEntities > before) {
            LinkChild(p, numEntities - 1, slot);
        }
    }
}

void G_ParseEntitySet(const char* line) {
    char name[ENTITY_NAME_LENGTH] = "";
    float x = 0.0f, y = 0.0f;
    int32_t facing = 0, hidden = 0;
    bool complete = G_ScanLine(line, "sffdd", name, sizeof(name), &x, &y, &facing, &hidden) >= 5;
    int32_t d = G_PlacedDefinition(line, complete, name);
    if (d < 0) {
        return;
    }
    bool player = entityDefs[d].stats[STAT_THINK] == AI_USER;
    if (!G_PlacementHasRoom(player)) {
        return;
    }
    // The index the new entity gets if one is added. The player is not in entities, so its line is
    // kept under -1.
    int32_t placed = numEntities;
    G_SpawnEntity(name, x, y, facing, hidden == 1 ? 1 : 0, 1);
    // A field past the five is given back as read.
    if (player || numEntities > placed) {
        char written[MAP_WRITTEN_LINE_SIZE];
        // Formats the entity as it stands after placement, so that the line as read is kept
        // together with its written form.
        Map_FormatEntity(written, sizeof(written), player ? players[0] : entities[placed], player);
        Map_KeepLineAsRead(MAP_KEPT_ENTITY, player ? -1 : placed, written, line);
    }
}

PLIXO_GAME_END
