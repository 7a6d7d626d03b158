// The entity steps of the first game's map build: entities that polygon
// textures place on a grid, and the drawing order, with every stored
// entity reference following the entities as they move.
#include <cmath>
#include <cstring>

#include "game/entity.h"
#include "game/entity_grid.h"
#include "platform/gl/gl.h"
#include "platform/util/util.h"
#include "world/map.h"
#include "world/map_fill.h"

PLIXO_GAME_BEGIN

namespace {

// The new place of an index when entity moved goes to the front.
int32_t Renumbered(int32_t value, int32_t moved) {
    if (value == moved) {
        return 0;
    }
    return value >= 0 && value < moved ? value + 1 : value;
}

bool Scenery(const Entity& e) {
    return G_ValidDef(e.defIndex) && entityDefs[e.defIndex].stats[STAT_THINK] == AI_NONE;
}

bool MovingScenery(const Entity& e) {
    return Scenery(e) && e.moveType != MOVE_NONE;
}

bool PolygonOrFixedScenery(const Entity& e) {
    bool polygon = G_ValidDef(e.defIndex) && entityDefs[e.defIndex].stats[STAT_TEXPOLY] >= 0;
    return polygon || (Scenery(e) && e.moveType == MOVE_NONE);
}

bool TextureFilled(const Entity& e) {
    return e.textureFilled != 0;
}

// Every entity that qualifies goes to the front in table order, so the
// pass's entities end up first, in reverse.
void FrontPass(bool (*qualifies)(const Entity&)) {
    for (int32_t i = 0; i < numEntities && i < ENTITY_MAX; i++) {
        if (qualifies(entities[i])) {
            Map_EntityToFront(i);
        }
    }
}

}  // namespace

void Map_EntityToFront(int32_t moved) {
    if (moved < 0 || moved >= numEntities || moved >= ENTITY_MAX) {
        return;
    }
    Entity held = entities[moved];
    memmove(&entities[1], &entities[0], (size_t)moved * sizeof(Entity));
    entities[0] = held;
    G_InvalidateEntityGrid();
    for (int32_t i = 0; i < numEntities && i < ENTITY_MAX; i++) {
        entities[i].ownerIndex = Renumbered(entities[i].ownerIndex, moved);
    }
    for (int32_t t = 0; t < numMapTriggers && t < MAP_MAX_TRIGGERS; t++) {
        Trigger& r = mapTriggers[t];
        if (r.linkClass != LNK_ENTITY || r.link == 0) {
            continue;
        }
        int32_t target = G_TriggerLinkTarget(r.link);
        if (target == moved) {
            r.link = r.link < 0 ? -1 : 1;
        } else if (target >= 0 && target < moved) {
            // One further from 0, the sign (the start state) kept.
            r.link = r.link < 0 ? r.link - 1 : r.link + 1;
        }
    }
    for (int32_t m = 0; m < numMapMultitaps && m < MAP_MAX_MULTITAPS; m++) {
        Multitap& tap = mapMultitaps[m];
        for (int32_t k = 0; k < MAP_MULTITAP_TARGETS; k++) {
            if (tap.kinds[k] == LNK_ENTITY) {
                tap.targets[k] = Renumbered(tap.targets[k], moved);
            }
        }
    }
}

void Map_SortEntities() {
    FrontPass(MovingScenery);
    FrontPass(PolygonOrFixedScenery);
    FrontPass(TextureFilled);
}

void Map_FillPolygonEntities(int32_t polygon) {
    if (polygon < 0 || polygon >= numMapPolygons || polygon >= MAP_MAX_POLYGONS) {
        return;
    }
    const MapPolygon& p = mapPolygons[polygon];
    int32_t own = p.texture;
    if (own < 0 || own >= numGlTextures || own >= TEX_MAX_ENTITIES || p.numPoints < 3) {
        return;
    }
    int32_t def = glTextureEntities[own].entity;
    // The grid and the place in each cell come from the picture shown.
    int32_t shown = GL_TextureIndex(own);
    int64_t w = glTextures[shown].width;
    int64_t h = glTextures[shown].height;
    if (!G_ValidDef(def) || w <= 0 || h <= 0 || shown >= TEX_MAX_ENTITIES) {
        return;
    }
    int32_t anchor = Map_PolygonAnchor(&p);
    int64_t ax = G_FloatToInt(p.points[anchor][0]);
    int64_t ay = G_FloatToInt(p.points[anchor][1]);
    int64_t spanX = Map_PolygonSpan(polygon, 0);
    int64_t spanY = Map_PolygonSpan(polygon, 1);
    // By default the grid runs rightward and downward from the anchor.
    bool right = spanX >= 0;
    bool up = spanY > 0;
    int64_t columns = (llabs(spanX) + w - 1) / w;
    int64_t rows = (llabs(spanY) + h - 1) / h;
    int64_t percentX = G_ClampInt(glTextureEntities[shown].x, -100000, 100000);
    int64_t percentY = G_ClampInt(glTextureEntities[shown].y, -100000, 100000);
    int64_t offsetX = w * (right ? percentX : 100 - percentX) / 100;
    int64_t offsetY = h * (up ? 100 - percentY : percentY) / 100;
    Map_BeginPolygonFill();
    for (int64_t i = 0; i < columns; i++) {
        for (int64_t j = 0; j < rows; j++) {
            if (numEntities >= ENTITY_MAX || !Map_TakeFillCell()) {
                return;
            }
            float x = (float)(ax + (right ? 1 : -1) * (i * w + offsetX));
            float y = (float)(ay + (up ? 1 : -1) * (j * h + offsetY));
            if (!Map_PointInPolygon(x, y, polygon)) {
                continue;
            }
            int32_t before = numEntities;
            G_SpawnEntity(entityDefs[def].name, x, y, 0, 0, 1);
            if (numEntities > before) {
                entities[numEntities - 1].noEnvFx = 1;
                entities[numEntities - 1].textureFilled = 1;
            }
        }
    }
}

PLIXO_GAME_END
