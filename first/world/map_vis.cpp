// The first game's visibility blocks: per 200-unit column of the level,
// what a camera standing there can see or touch, and the small view tests
// around them.
#include <cmath>
#include <cstring>

#include "frontend/seq.h"
#include "game/entity.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/render.h"
#include "world/map.h"

// Builds, for each column, lists of indices into the level's tables, by moving the game camera
// there and running the ordinary view tests. Map_BuildVisData drives it: it clears the blocks,
// fills them, restores the camera and then places the player and entities in their columns. The
// tests read the global camera, so nothing else may rely on its position during the build. While a
// sequence is active the window tests accept everything, and a single block is built.
PLIXO_GAME_BEGIN

float mapInnerLeft = 0.0f;
float mapInnerRight = 0.0f;

namespace {

const float kViewReach = 666.6666f;

void Append(int32_t* list, int32_t* count, int32_t room, int32_t value) {
    // A full list drops further entries silently, so those appended first are the ones kept.
    if (*count < room) {
        list[(*count)++] = value;
    }
}

// Seen from the camera of the block: either end within the view window, or
// the span across the camera.
bool Visible(float left, float right) {
    float camera = (float)cameraX;
    // The span test catches what is wider than the window: from -1000 to 1000 with the camera at
    // 0, both ends are out of reach but the middle is in view. The y of 0 matches the cameraY set
    // during the build, so only x decides.
    return G_InViewWindow(left, 0.0f) || G_InViewWindow(right, 0.0f) || (left <= camera && camera <= right);
}

bool PolygonVisible(const MapPolygon& p) {
    int32_t count = Map_PolygonPoints(p);
    // Guards the read of the first point below.
    if (count <= 0) {
        return false;
    }
    float least = p.points[0][0], most = least;
    for (int32_t k = 0; k < count; k++) {
        if (G_InViewWindow(p.points[k][0], 0.0f)) {
            return true;
        }
        least = p.points[k][0] < least ? p.points[k][0] : least;
        most = p.points[k][0] > most ? p.points[k][0] : most;
    }
    float camera = (float)cameraX;
    // Reached when no point is in the window; a polygon from -900 to 900 still surrounds a camera
    // at 0.
    return least <= camera && camera <= most;
}

// Machines whose objects the renderer draws by other means, or not at all.
bool ListedObject(int32_t type) {
    switch (type) {
        case TRIGGER_DELAY:
        case TRIGGER_DOOR:
        case TRIGGER_ELEVATOR:
        case TRIGGER_FIELD:
        case TRIGGER_FODDER:
        case TRIGGER_FORCEWALL:
        case TRIGGER_PULSE:
        case TRIGGER_ROTAWAY:
        case TRIGGER_SECRET:
        case TRIGGER_SPAWNER:
        case TRIGGER_TEMPO:
        case TRIGGER_THEME:
        case TRIGGER_WATER:
            // Doors, elevators and force walls refused here are added by the second pass of
            // ListObjects.
            return false;
        default:
            return true;
    }
}

// Drawn in the renderer's pass behind the others.
bool DrawnBehind(const Trigger& t) {
    return (t.type == TRIGGER_WINDOW && t.extra == 2) || (t.type == TRIGGER_LAYER && t.extra == 3) ||
           (t.type == TRIGGER_HOLOGRAM && t.link == 2);
}

// Doors, elevators and force walls come last, drawn over the others.
bool DrawnLast(int32_t type) {
    return type == TRIGGER_DOOR || type == TRIGGER_ELEVATOR || type == TRIGGER_FORCEWALL;
}

const Trigger* ObjectTrigger(int32_t o) {
    int32_t t = mapTriggerObjects[o].trigger;
    return t >= 0 && t < numMapTriggers && t < MAP_MAX_TRIGGERS ? &mapTriggers[t] : nullptr;
}

// A guide whose entity carries a flashlight is seen from further off.
float ObjectMargin(const Trigger& t) {
    bool lit = t.type == TRIGGER_GUIDE && G_ValidDef(t.number) && entityDefs[t.number].flashlightScale1 > 0.0f;
    // With the camera at 0, a lit guide's box starting at x 800 is tested from 600, within the
    // reach of about 666, and is listed.
    return lit ? 200.0f : 0.0f;
}

void ListObjects(VisBlock* b) {
    for (int32_t o = 0; o < numMapTriggerObjects && o < MAP_MAX_TRIGGER_OBJECTS; o++) {
        const Trigger* t = ObjectTrigger(o);
        if (!t || !ListedObject(t->type)) {
            continue;
        }
        float m = ObjectMargin(*t);
        if (!Visible((float)t->xMin - m, (float)t->xMax + m)) {
            continue;
        }
        if (DrawnBehind(*t)) {
            Append(b->backObjects, &b->numBackObjects, VIS_MAX_OBJECTS, o);
        } else {
            Append(b->frontObjects, &b->numFrontObjects, VIS_MAX_OBJECTS, o);
        }
    }
    // A second pass puts these behind all other front objects. They share the same room, so a
    // front list already full leaves them out.
    for (int32_t o = 0; o < numMapTriggerObjects && o < MAP_MAX_TRIGGER_OBJECTS; o++) {
        const Trigger* t = ObjectTrigger(o);
        if (t && DrawnLast(t->type) && Visible((float)t->xMin, (float)t->xMax)) {
            Append(b->frontObjects, &b->numFrontObjects, VIS_MAX_OBJECTS, o);
        }
    }
}

// Fills the block of the camera where it stands now.
void FillBlock(VisBlock* b) {
    // Entries are appended to whatever the counts say, so the block must have been cleared first.
    for (int32_t i = 0; i < numMapLinedefs && i < MAP_MAX_LINEDEFS; i++) {
        if (Visible(mapLinedefs[i].x1, mapLinedefs[i].x2)) {
            Append(b->linedefs, &b->numLinedefs, VIS_MAX_LINEDEFS, i);
        }
    }
    for (int32_t p = 0; p < numMapPolygons && p < MAP_MAX_POLYGONS; p++) {
        if (PolygonVisible(mapPolygons[p])) {
            Append(b->polygons, &b->numPolygons, VIS_MAX_POLYGONS, p);
        }
    }
    for (int32_t t = 0; t < numMapTriggers && t < MAP_MAX_TRIGGERS; t++) {
        if (Visible((float)mapTriggers[t].xMin, (float)mapTriggers[t].xMax)) {
            Append(b->triggers, &b->numTriggers, VIS_MAX_TRIGGERS, t);
        }
    }
    for (int32_t p = 0; p < numMapFrontPolygons && p < MAP_MAX_FRONT_POLYGONS; p++) {
        if (PolygonVisible(mapFrontPolygons[p])) {
            Append(b->frontPolygons, &b->numFrontPolygons, VIS_MAX_FRONT_POLYGONS, p);
        }
    }
    for (int32_t k = 0; k < numMapLiquidTriggers && k < MAP_MAX_LIQUID_TRIGGERS; k++) {
        int32_t t = mapLiquidTriggers[k];
        if (t >= 0 && t < numMapTriggers && Visible((float)mapTriggers[t].xMin, (float)mapTriggers[t].xMax)) {
            // The liquid list holds k, the place in mapLiquidTriggers, and not the trigger index
            // t.
            Append(b->liquids, &b->numLiquids, VIS_MAX_LIQUIDS, k);
        }
    }
    ListObjects(b);
}

Entity PlaceInColumn(Entity e) {
    // The column must be set first, as the water look-up takes it.
    e.visColumn = Map_VisColumn(e.x);
    e.liquidTrigger = G_WaterAt({e.x, e.y}, e.visColumn);
    e.inLiquid = G_IsEntityRef(e.liquidTrigger) ? 1 : 0;
    return e;
}

}  // namespace

void Map_ClearVisBlocks() {
    Map_ForgetTriggerTypes();
    for (VisBlock& b : mapVisBlocks) {
        // Only the counts are reset; old indices stay in the lists, so readers must stop at the
        // count.
        b.numFrontPolygons = b.numLiquids = b.numLinedefs = b.numPolygons = 0;
        b.numTriggers = b.numFrontObjects = b.numBackObjects = 0;
    }
}

bool G_InViewWindow(float x, float y) {
    if (seqActive) {
        return true;
    }
    float cx = (float)cameraX;
    float cy = (float)cameraY;
    return cx - kViewReach < x && x < cx + kViewReach && cy - kViewReach < y && y < cy + kViewReach;
}

// The first game has one view: the window of camera 1.
void G_TakeViewWindows(ViewWindows* windows) {
    windows->everywhere = seqActive != 0;
    // Both camera entries get the same position, though only one view counts.
    windows->count = 1;
    windows->cameras[0][0] = (float)cameraX;
    windows->cameras[0][1] = (float)cameraY;
    windows->cameras[1][0] = (float)cameraX;
    windows->cameras[1][1] = (float)cameraY;
}

bool G_OnScreen(float x, float y) {
    if (seqActive) {
        return true;
    }
    // Half the screen each way from the camera, unlike the fixed reach of G_InViewWindow.
    return std::fabs(x - (float)cameraX) < VID_SCREEN_WIDTH * 0.5f &&
           std::fabs(y - (float)cameraY) < VID_SCREEN_HEIGHT * 0.5f;
}

bool Map_InView(float x1, float x2) {
    float camera = (float)cameraX;
    return x1 <= camera && camera <= x2;
}

void Map_BuildVisData() {
    Sys_Printf("\t\t- Building VIS-data");
    // One block is enough in a sequence, since every window test passes from any camera position.
    int32_t blocks = seqActive ? 1 : MAP_VIS_COLUMNS;
    // The inner edges are taken before the extent is widened to the polygons, the block origin
    // after it. Swapping these steps would change the inner edges.
    mapInnerLeft = mapLeft + 32.0f;
    mapInnerRight = mapRight - 32.0f;
    Map_WidenExtentToPolygons();
    Map_ClearVisBlocks();
    // The blocks are seen from the game camera put at each column in turn.
    int32_t savedX = cameraX, savedY = cameraY;
    int32_t left = G_FloatToInt(mapLeft);
    for (int32_t b = 0; b < blocks; b++) {
        // Multiplied in 64 bits and then saturated, so a far column cannot overflow. With a left
        // edge of -500 and columns of 200, block 3 has its camera at 100.
        cameraX = G_SaturateInt((int64_t)b * MAP_VIS_COLUMN_WIDTH + left);
        cameraY = 0;
        FillBlock(&mapVisBlocks[b]);
    }
    // The camera is put back before the sequence return below, so both paths leave it as it was.
    cameraX = savedX;
    cameraY = savedY;
    if (seqActive) {
        return;
    }
    players[0] = PlaceInColumn(players[0]);
    for (int32_t i = 0; i < numEntities && i < ENTITY_MAX; i++) {
        entities[i] = PlaceInColumn(entities[i]);
    }
    // Back to its starting value, which is below the first block number, 0.
    mapVisCurrentColumn = -200;
}

PLIXO_GAME_END
