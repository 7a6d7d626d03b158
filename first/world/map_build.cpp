// The first game's map build: from the tables of a read level to the
// run-time world, in the order the later steps need (walls, entity
// polygons, texture fills and drawing order, floor edges, groups, trigger
// machines, walkers on the floor, collision, visibility, sprites).
#include <cstring>

#include "frontend/seq.h"
#include "game/entity.h"
#include "game/fodder.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "world/map.h"
#include "world/map_fill.h"

PLIXO_GAME_BEGIN

namespace {

// Entities whose definition lays a textured polygon under them.
void AddEntityPolygons() {
    for (int32_t i = 0; i < numEntities && i < ENTITY_MAX; i++) {
        const Entity& e = entities[i];
        if (!G_ValidDef(e.defIndex)) {
            continue;
        }
        int32_t texture = entityDefs[e.defIndex].stats[STAT_TEXPOLY];
        int32_t w, h;
        if (texture < 0 || !Map_TextureSize(texture, &w, &h)) {
            continue;
        }
        Map_AddPolygon(e.x - (float)(w / 2), e.y - (float)(h / 2), (float)w, (float)h, texture, 0, e.fxDimColor);
    }
}

// Group members around their parents; members placed here are visited too.
void SpawnGroups() {
    for (int32_t i = 0; i < numEntities && i < ENTITY_MAX; i++) {
        if (entities[i].groupCount > 0) {
            G_SpawnChildren(i, 1);
        }
    }
}

// Every entity of a definition with a collective joins the first entity of
// the collective's definition as a member.
void JoinCollectives() {
    for (int32_t i = 0; i < numEntities && i < ENTITY_MAX; i++) {
        if (!G_ValidDef(entities[i].defIndex)) {
            continue;
        }
        int32_t collective = entityDefs[entities[i].defIndex].collectiveDef;
        if (!G_ValidDef(collective)) {
            continue;
        }
        int32_t p = 0;
        while (p < numEntities && entities[p].defIndex != collective) {
            p++;
        }
        // No owner, itself, or no room left in the owner's member list.
        if (p >= numEntities || p == i || entities[p].groupCount < 0 || entities[p].groupCount >= ENTITY_MAX_GROUP) {
            continue;
        }
        Entity* owner = &entities[p];
        Entity* member = &entities[i];
        member->ownerIndex = p;
        member->parentIndex = p;
        member->membership = MEMBER_COLLECTIVE;
        G_SetChildSlot(member, owner->groupCount);
        owner->groupMembers[owner->groupCount] = {0, 0, MEMBER_COLLECTIVE};
        owner->childCount++;
        owner->groupCount++;
    }
}

// Walkers stand on the floor below them (the player only in a level with
// entities); members that hide follow their parents, constant members sit
// on theirs.
void SettleEntities() {
    if (numEntities > 0 && players[0].moveType == MOVE_WALK) {
        players[0] = Map_DropToFloor(players[0], true);
    }
    for (int32_t i = 0; i < numEntities && i < ENTITY_MAX; i++) {
        Entity& e = entities[i];
        if (e.moveType == MOVE_WALK && !e.hidden) {
            e = Map_DropToFloor(e, true);
        }
        int32_t parent = e.parentIndex;
        if (parent >= 0 && parent < numEntities && (e.showTime != 0 || e.hideTime != 0)) {
            e.hidden = entities[parent].hidden;
        }
        if (G_ValidDef(e.defIndex) && entityDefs[e.defIndex].stats[STAT_THINK] == AI_CONSTANT) {
            G_FollowParent(i);
        }
    }
}

}  // namespace

int32_t Map_AddPolygon(float x, float y, float width, float height, int32_t texture, int32_t anchor,
                       uint8_t shade) {
    // A full table takes no more; the level goes on without the polygon.
    if (numMapPolygons >= MAP_MAX_POLYGONS) {
        return -1;
    }
    if (width < 0.0f || height < 0.0f) {
        int32_t w, h;
        Map_TextureSize(texture, &w, &h);
        width = width < 0.0f ? (float)w : width;
        height = height < 0.0f ? (float)h : height;
    }
    int32_t n = numMapPolygons++;
    MapPolygon& p = mapPolygons[n];
    memset(&p, 0, sizeof(p));
    const float corners[4][2] = {{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}};
    memcpy(p.points, corners, sizeof(corners));
    p.numPoints = 4;
    p.anchor = anchor;
    p.texture = texture;
    p.shade = shade;
    return n;
}

int32_t Map_AddLinedef(float x1, float y1, float x2, float y2, int32_t kind) {
    if (numMapLinedefs >= MAP_MAX_LINEDEFS) {
        return -1;
    }
    int32_t n = numMapLinedefs++;
    Map_MakeLinedef(&mapLinedefs[n], x1, y1, x2, y2, true);
    mapLinedefKinds[n] = kind;
    return n;
}

void Map_SortAndFill() {
    Map_BeginTextureFills();
    int32_t polygons = numMapPolygons;
    for (int32_t p = 0; p < polygons; p++) {
        Map_FillPolygonEntities(p);
    }
    Map_SortEntities();
    Map_AddEdgePolygons();
}

void Map_BuildMapData(int32_t firstDynamicSprite) {
    Sys_Printf("\t\t- Building map data");
    // What is there now is the level's; the writer never saves what follows.
    Map_MarkLevelRecords();
    Map_MeasureExtent();
    if (!seqActive) {
        Map_AddLinedef(mapLeft, 99999.0f, mapLeft, -99999.0f, LINEDEF_CEIL);
        Map_AddLinedef(mapRight, 99999.0f, mapRight, -99999.0f, LINEDEF_FLOOR);
    }
    AddEntityPolygons();
    Map_SortAndFill();
    SpawnGroups();
    JoinCollectives();
    Map_BuildTriggers();
    Map_BuildTriggerObjects();
    SettleEntities();
    GL_UpdatePolygonTexCoords();
    Map_BuildCollisionVectors(mapLinedefs, mapLinedefNormals, mapLinedefEnds, numMapLinedefs);
    Map_BuildVisData();
    G_PreloadFodderList(mapFodderList);
    GL_LoadDynamicSprites(firstDynamicSprite);
}

PLIXO_GAME_END
