// The entity steps of the map build: entities that polygon textures place,
// triggers made for entities, and the drawing order, with every stored
// entity reference following the entities as they move.
#include <cmath>
#include <cstring>

#include "game/entity.h"
#include "game/entity_grid.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "world/map.h"
#include "world/map_fill.h"

PLIXO_GAME_BEGIN

namespace {

// Scratch of the reordering: entityOrder[slot] is the entity that ends up
// in the slot, entityNewIndex[old] where an entity goes.
int32_t entityOrder[ENTITY_MAX];
int32_t entityNewIndex[ENTITY_MAX];
uint8_t entityPlaced[ENTITY_MAX];
Entity entityHeld;

void MoveToFront(int32_t slot) {
    int32_t moved = entityOrder[slot];
    memmove(&entityOrder[1], &entityOrder[0], (size_t)slot * sizeof(entityOrder[0]));
    entityOrder[0] = moved;
}

int32_t Renumbered(int32_t value, int32_t count) {
    return value >= 0 && value < count ? entityNewIndex[value] : value;
}

// Puts the entities in the order of entityOrder, then renumbers the owners
// and parents, the entity links of triggers and the multitaps' entity
// targets.
void ApplyOrder(int32_t count) {
    G_InvalidateEntityGrid();
    for (int32_t slot = 0; slot < count; slot++) {
        entityNewIndex[entityOrder[slot]] = slot;
        entityPlaced[slot] = 0;
    }
    // Each cycle of the permutation moves with one record held aside.
    for (int32_t start = 0; start < count; start++) {
        if (entityPlaced[start] || entityOrder[start] == start) {
            continue;
        }
        entityHeld = entities[start];
        int32_t slot = start;
        while (entityOrder[slot] != start) {
            entities[slot] = entities[entityOrder[slot]];
            entityPlaced[slot] = 1;
            slot = entityOrder[slot];
        }
        entities[slot] = entityHeld;
        entityPlaced[slot] = 1;
    }
    for (int32_t i = 0; i < count; i++) {
        entities[i].owner = Renumbered(entities[i].owner, count);
        entities[i].parent = Renumbered(entities[i].parent, count);
    }
    for (int32_t i = 0; i < numMapTriggers && i < MAP_MAX_TRIGGERS; i++) {
        Trigger* t = &mapTriggers[i];
        if (t->linkClass != LNK_ENTITY || t->link == 0) {
            continue;
        }
        int32_t target = G_TriggerLinkTarget(t->link);
        if (target < count) {
            int32_t moved = entityNewIndex[target];
            t->link = t->link < 0 ? ~moved : moved + 1;
        }
    }
    for (Multitap& tap : mapMultitaps) {
        for (int32_t k = 0; k < MAP_MULTITAP_TARGETS; k++) {
            if (tap.kinds[k] == LNK_ENTITY) {
                tap.targets[k] = Renumbered(tap.targets[k], count);
            }
        }
    }
}

bool Large(const Entity& e) {
    if (!G_ValidDef(e.def)) {
        return false;
    }
    const EntityDef& d = entityDefs[e.def];
    return d.values[DV_AI_SIZE_MOVE] > 1 || d.values[DV_AI_SIZE_IMPACT] > 1 ||
           (d.thinkKind != AI_NONE && e.width >= 64.0f);
}

bool LargeParent(const Entity& e) {
    return e.parent >= 0 && e.parent < numEntities && Large(entities[e.parent]);
}

bool StillScenery(const Entity& e) {
    return G_ValidDef(e.def) && entityDefs[e.def].thinkKind == AI_NONE && e.moveType != MOVE_NONE;
}

// The fade slot is what a definition without TEXPOLY names.
bool HasPolygonTexture(const EntityDef& d) {
    return d.polygonTexture >= 0 && d.polygonTexture != glFadeTexture;
}

bool TexturedOrTriggered(const Entity& e) {
    if (!G_ValidDef(e.def)) {
        return false;
    }
    const EntityDef& d = entityDefs[e.def];
    return HasPolygonTexture(d) || strcmp(d.autoTrigger[0], "_") != 0;
}

bool TextureSpawned(const Entity& e) {
    return e.textureSpawned != 0;
}

// One pass over the current order: each entity that qualifies goes to the
// front, so the pass's entities end up in reverse order.
void FrontPass(int32_t count, bool (*qualifies)(const Entity&)) {
    for (int32_t slot = 0; slot < count; slot++) {
        if (qualifies(entities[entityOrder[slot]])) {
            MoveToFront(slot);
        }
    }
}

// The trigger an entity's definition asks for, around the entity.
void AddAutoTrigger(int32_t i) {
    const Entity& e = entities[i];
    if (!G_ValidDef(e.def)) {
        return;
    }
    const EntityDef& d = entityDefs[e.def];
    if (strcmp(d.autoTrigger[0], "_") == 0) {
        return;
    }
    uint16_t type = G_TriggerIndex(d.autoTrigger[0]);
    if (type >= TRIGGER_TYPE_COUNT ||
        !Map_BuildRoom(numMapTriggers, MAP_MAX_TRIGGERS, "Triggers full", "Map_SetupEntities")) {
        return;
    }
    int32_t n = numMapTriggers;
    Trigger* t = &mapTriggers[n];
    *t = triggerTypes[type].defaults;
    t->type = type;
    Str_Copy(t->value, d.autoTrigger[1], sizeof(t->value));
    t->xMin = G_FloatToInt(e.x - 32.0f);
    t->xMax = G_FloatToInt(e.x + 32.0f);
    t->yMin = G_FloatToInt(e.y - 32.0f);
    t->yMax = G_FloatToInt(e.y + 32.0f);
    Map_ResolveTriggerValue(n);
    if (e.hidden && (type == TRIGGER_FAN || type == TRIGGER_GAS || type == TRIGGER_HOLOGRAM)) {
        t->link = -t->link;
    }
    numMapTriggers++;
    entities[i].linkedObject = n + 1;
}

}  // namespace

int32_t Map_RemapIndex(int32_t moved, int32_t value) {
    if (value == moved) {
        return 0;
    }
    return value >= 0 && value < moved ? value + 1 : value;
}

void Map_EntityToFront(int32_t i) {
    if (i < 0 || i >= numEntities) {
        return;
    }
    for (int32_t slot = 0; slot < numEntities; slot++) {
        entityOrder[slot] = slot;
    }
    MoveToFront(i);
    ApplyOrder(numEntities);
}

void Map_FillPolygonEntities(int32_t polygon) {
    if (polygon < 0 || polygon >= numMapPolygons) {
        return;
    }
    const MapPolygon& p = mapPolygons[polygon];
    int32_t slot = p.texture;
    if (slot < 0 || slot >= numGlTextures || slot >= TEX_MAX_ENTITIES) {
        return;
    }
    const TextureEntity& fill = glTextureEntities[slot];
    int32_t w, h;
    // Without a picture size there is no grid.
    if (!G_ValidDef(fill.entity) || !Map_TextureSize(slot, &w, &h) || p.numPoints < 3) {
        return;
    }
    int32_t count = Map_PolygonPoints(p);
    int32_t anchor = p.anchor >= 0 && p.anchor < count ? p.anchor : 0;
    float originX = p.points[anchor][0];
    float originY = p.points[anchor][1];
    int32_t spanX = Map_PolygonSpan(polygon, 0);
    int32_t spanY = Map_PolygonSpan(polygon, 1);
    int32_t columns = (int32_t)ceil(fabs((double)spanX) / (double)w);
    int32_t rows = (int32_t)ceil(fabs((double)spanY) / (double)h);
    // Cells run from the anchor toward the farthest point; the entity
    // stands at its offset inside each cell.
    Map_BeginPolygonFill();
    for (int32_t i = 0; i < columns; i++) {
        float cellX = spanX >= 0 ? originX + (float)((int64_t)i * w) : originX - (float)((int64_t)(i + 1) * w);
        for (int32_t j = 0; j < rows; j++) {
            if (numEntities >= ENTITY_MAX) {
                return;
            }
            if (!Map_TakeFillCell()) {
                return;
            }
            float cellY = spanY >= 0 ? originY + (float)((int64_t)j * h) : originY - (float)((int64_t)(j + 1) * h);
            float x = cellX + (float)fill.x;
            float y = cellY + (float)fill.y;
            if (!Map_PointInPolygon(x, y, polygon)) {
                continue;
            }
            int32_t placed = G_SpawnEntity(entityDefs[fill.entity].name, x, y, 0, 0, 0, true);
            if (placed >= 0) {
                entities[placed].textureSpawned = 1;
                entities[placed].noThink = 1;
            }
        }
    }
}

void Map_SetupEntities() {
    Map_BeginTextureFills();
    int32_t polygons = numMapPolygons;
    for (int32_t p = 0; p < polygons; p++) {
        Map_FillPolygonEntities(p);
    }

    int32_t count = numEntities;
    for (int32_t slot = 0; slot < count; slot++) {
        entityOrder[slot] = slot;
    }
    // Slots above the one in hand have not moved yet, so slot i still
    // holds entity i here.
    for (int32_t i = 0; i < count; i++) {
        AddAutoTrigger(i);
        if (LargeParent(entities[i])) {
            MoveToFront(i);
        }
    }
    FrontPass(count, Large);
    FrontPass(count, StillScenery);
    FrontPass(count, TexturedOrTriggered);
    FrontPass(count, TextureSpawned);
    ApplyOrder(count);
}

PLIXO_GAME_END
