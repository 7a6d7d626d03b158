// Visibility blocks: per 200-unit column, the lines, polygons, triggers,
// liquids and trigger objects a camera there can see or touch. Each record
// is tested only against the columns near its span, in table order, so
// every list keeps the table order.
#include <cmath>
#include <cstring>

#include "frontend/seq.h"
#include "game/entity.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/render.h"
#include "world/map.h"
#include "world/theme.h"

// Map_BuildVisData empties the blocks and refills them from the linedef, polygon, trigger, liquid
// and object tables. For a record, ColumnRange gives a loose run of columns, Seen makes the exact
// test and AppendTo adds an index to the column's list, so the lists go stale when a table is
// reordered. The order of the passes matters: textags read the finished polygon lists, and players
// and entities are placed last, each getting its column before its water query. While seqActive is
// set, column 0 alone is filled and the view tests answer true.
PLIXO_GAME_BEGIN

namespace {

// Shared by the build and Map_LinedefInView, so that both agree on what is near. The tests are
// strict: a point exactly 667 units from the camera is out of reach.
const float kViewReach = 667.0f;

// Bounds ColumnRange, so Map_BuildVisData sets it before anything is listed.
int32_t numBuildColumns = MAP_VIS_COLUMNS;

// Columns are measured from mapLeft: with mapLeft at -300, the camera of column 2 stands at -300 +
// 400 = 100.
float ColumnCamera(int32_t c) {
    return mapLeft + (float)(MAP_VIS_COLUMN_WIDTH * c);
}

// Seen from column c: one of the two x values lies within the view reach of
// its camera, or the span holds the camera.
bool Seen(int32_t c, float a, float b, float lo, float hi) {
    if (seqActive) {
        return true;
    }
    float camera = ColumnCamera(c);
    return fabsf(a - camera) < kViewReach || fabsf(b - camera) < kViewReach || (lo <= camera && camera <= hi);
}

// The columns whose camera can lie within reach of the span lo..hi.
void ColumnRange(float lo, float hi, int32_t* first, int32_t* last) {
    // In a sequence column 0 takes records at any distance; the arithmetic below would drop the
    // far ones.
    if (seqActive) {
        *first = 0;
        *last = 0;
        return;
    }
    // The spare column on each side leaves room for rounding, as Seen decides exactly. With
    // mapLeft 0 and the span 1000..1100, from is floor(1.665) - 1 = 0 and to is ceil(8.835) + 1 =
    // 10; Seen then accepts columns 2 to 8, whose cameras stand at 400 to 1600.
    double from = floor(((double)lo - kViewReach - mapLeft) / MAP_VIS_COLUMN_WIDTH) - 1.0;
    double to = ceil(((double)hi + kViewReach - mapLeft) / MAP_VIS_COLUMN_WIDTH) + 1.0;
    // The bounds stay doubles until they are compared and clamped, since converting a value
    // outside the int32_t range is undefined.
    double lastColumn = (double)(numBuildColumns - 1);
    // Nothing to list beyond either end (NaN spans fail both tests too).
    if (!(from <= lastColumn) || !(to >= 0.0)) {
        *first = 0;
        *last = -1;
        return;
    }
    *first = from < 0.0 ? 0 : (int32_t)from;
    *last = to > lastColumn ? numBuildColumns - 1 : (int32_t)to;
}

// A full list drops the record from this column only, and the result tells the caller so. Values
// are stored in 16 bits, so an index above 65535 would not survive.
bool Append(uint16_t* list, uint16_t* count, int32_t capacity, int32_t value, const char* message) {
    if (!Map_BuildRoom(*count, capacity, message, "Map_BuildVisData")) {
        return false;
    }
    list[(*count)++] = (uint16_t)value;
    return true;
}

enum VisList {
    LIST_LINEDEFS,
    LIST_FLOOR_EDGES,
    LIST_POLYGONS,
    LIST_TRIGGERS,
    LIST_FRONT_POLYGONS,
    LIST_LIQUIDS,
    LIST_BACK_OBJECTS,
    LIST_FRONT_OBJECTS,
};

// Pairs a list with its own counter and capacity. A new VisList value needs a case here, or the
// default would put it among the front objects.
bool AppendTo(VisBlock* b, int32_t list, int32_t value) {
    switch (list) {
        case LIST_LINEDEFS:
            return Append(b->linedefs, &b->numLinedefs, VIS_MAX_LINEDEFS, value, "Vis data block linedefs full");
        case LIST_FLOOR_EDGES:
            return Append(b->floorEdges, &b->numFloorEdges, VIS_MAX_FLOOR_EDGES, value,
                          "Vis data block floor edges full");
        case LIST_POLYGONS:
            return Append(b->polygons, &b->numPolygons, VIS_MAX_POLYGONS, value, "Vis data block polygons full");
        case LIST_TRIGGERS:
            return Append(b->triggers, &b->numTriggers, VIS_MAX_TRIGGERS, value, "Vis data block triggers full");
        case LIST_FRONT_POLYGONS:
            return Append(b->frontPolygons, &b->numFrontPolygons, VIS_MAX_FRONT_POLYGONS, value,
                          "Vis data block front polygons full");
        case LIST_LIQUIDS:
            return Append(b->liquids, &b->numLiquids, VIS_MAX_LIQUIDS, value, "Vis data block liquids full");
        case LIST_BACK_OBJECTS:
            return Append(b->backObjects, &b->numBackObjects, VIS_MAX_OBJECTS, value, "Vis data block objects full");
        default:
            return Append(b->frontObjects, &b->numFrontObjects, VIS_MAX_OBJECTS, value, "Vis data block objects full");
    }
}

// Lists value in every column that sees the x values a and b or the span.
void ListSeen(int32_t list, int32_t value, float a, float b, float lo, float hi) {
    int32_t first, last;
    // a and b may lie outside lo..hi, as they do for bare windows, so the range covers all four
    // values; from lo and hi alone, columns that see only a or b could be missed.
    ColumnRange(fminf(fminf(a, b), lo), fmaxf(fmaxf(a, b), hi), &first, &last);
    for (int32_t c = first; c <= last; c++) {
        if (Seen(c, a, b, lo, hi)) {
            AppendTo(&mapVisBlocks[c], list, value);
        }
    }
}

void ListSpan(int32_t list, int32_t value, float lo, float hi) {
    ListSeen(list, value, lo, hi, lo, hi);
}

// A polygon is seen by any of its points or by its span.
void ListPolygon(int32_t list, int32_t index, const MapPolygon& p) {
    int32_t count = Map_PolygonPoints(p);
    // points[0] is read below, so a polygon without points must leave here.
    if (count == 0) {
        return;
    }
    float lo = p.points[0][0], hi = lo;
    for (int32_t k = 1; k < count; k++) {
        lo = fminf(lo, p.points[k][0]);
        hi = fmaxf(hi, p.points[k][0]);
    }
    int32_t first, last;
    ColumnRange(lo, hi, &first, &last);
    for (int32_t c = first; c <= last; c++) {
        // The nearest point decides; the span covers the rest.
        float camera = ColumnCamera(c);
        // The camera clamped to the span. For the span 0..300, a camera at 900 gets 300, which is
        // 600 away and seen; a camera at 1000 is 700 away and is not.
        float nearest = camera < lo ? lo : (camera > hi ? hi : camera);
        if (Seen(c, nearest, nearest, lo, hi)) {
            AppendTo(&mapVisBlocks[c], list, index);
        }
    }
}

void ListLinedefs() {
    // The first pass takes the lines that are not vertical, the second the vertical ones. Vertical
    // lines therefore stand last in a block and are the first to find no room when it fills.
    for (int pass = 0; pass < 2; pass++) {
        for (int32_t i = 0; i < numMapLinedefs; i++) {
            const Linedef& l = mapLinedefs[i];
            if ((pass == 0) == (l.vertical != 0)) {
                continue;
            }
            ListSpan(LIST_LINEDEFS, i, l.x1, l.x2);
            int32_t style = mapLinedefFloors[i];
            // The style is checked against numFloorStyles before it indexes floorStyles. Vertical
            // lines and lines with an object get no floor edge.
            if (pass == 0 && mapLinedefObjects[i] < 0 && style >= 0 && style < numFloorStyles &&
                floorStyles[style].edgeLine) {
                ListSpan(LIST_FLOOR_EDGES, i, l.x1, l.x2);
            }
        }
    }
}

// Indexes triggerTypes without a check, so the caller must rule out types from TRIGGER_TYPE_COUNT
// up first, as ListTriggers does by the order of its condition.
bool RunTimeTrigger(const Trigger& t) {
    if (triggerTypes[t.type].runTime) {
        return true;
    }
    if (t.type == TRIGGER_MONITOR) {
        return t.link == 1 || t.link == 2;
    }
    if (t.type == TRIGGER_ALWAYS) {
        // Only a link of the trigger class names a trigger: a multitap's or
        // an entity's number must not be read as one.
        int32_t target = G_TriggerLinkTarget(t.link);
        return t.linkClass == LNK_TRIGGER && target >= 0 && target < numMapTriggers &&
               mapTriggers[target].type == TRIGGER_THEME;
    }
    return false;
}

void ListTriggers() {
    for (int32_t i = 0; i < numMapTriggers; i++) {
        const Trigger& t = mapTriggers[i];
        if (t.type >= TRIGGER_TYPE_COUNT || !RunTimeTrigger(t)) {
            continue;
        }
        // A shadow lists its object instead of itself. This runs before ListObjects, so these
        // objects stand ahead of those that ListObjects adds to the front list.
        if (t.type == TRIGGER_SHADOW) {
            if (t.object >= 0) {
                ListSpan(LIST_FRONT_OBJECTS, t.object, (float)t.xMin, (float)t.xMax);
            }
        } else {
            ListSpan(LIST_TRIGGERS, i, (float)t.xMin, (float)t.xMax);
        }
    }
}

void ListLiquids() {
    // The entries are positions in mapLiquidTriggers, not trigger indices, so a reader of the list
    // has to go through that table.
    for (int32_t k = 0; k < numMapLiquidTriggers; k++) {
        int32_t i = mapLiquidTriggers[k];
        if (i < 0 || i >= numMapTriggers) {
            continue;
        }
        const Trigger& t = mapTriggers[i];
        int32_t first, last;
        ColumnRange((float)t.xMin, (float)t.xMax, &first, &last);
        for (int32_t c = first; c <= last; c++) {
            // The order of the conditions matters: rain is marked only in a column that sees the
            // trigger and had room for it.
            if (Seen(c, (float)t.xMin, (float)t.xMax, (float)t.xMin, (float)t.xMax) &&
                AppendTo(&mapVisBlocks[c], LIST_LIQUIDS, k) && t.type == TRIGGER_RAIN) {
                mapVisBlocks[c].rain = 1;
            }
        }
    }
}

bool BareWindow(const Trigger& t) {
    return t.type == TRIGGER_WINDOW && Map_WindowBarePane(t);
}

bool DrawnBehind(const Trigger& t) {
    switch (t.type) {
        case TRIGGER_WINDOW:
            return t.extra == 2;
        case TRIGGER_LAYER:
            return t.extra == 4;
        case TRIGGER_WATERFALL:
            return t.number >= 1;
        case TRIGGER_FENCE:
            return Map_FenceBehind(t) != 0;
        default:
            return false;
    }
}

// Objects listed at the end of the front list, drawn over the others.
bool DrawnLast(int32_t type) {
    return type == TRIGGER_DOOR || type == TRIGGER_ELECYCLE || type == TRIGGER_ELEVATOR || type == TRIGGER_FORCEWALL;
}

// The trigger of object o, or null for one that names none.
const Trigger* ObjectTrigger(int32_t o) {
    int32_t t = mapTriggerObjects[o].trigger;
    if (t < 0 || t >= numMapTriggers || mapTriggers[t].type >= TRIGGER_TYPE_COUNT) {
        return nullptr;
    }
    return &mapTriggers[t];
}

// Four passes fix the order within a block: bare windows, then backdrops, then the remaining
// objects, then the DrawnLast types. A single pass would mix these groups in object order.
void ListObjects() {
    for (int32_t o = 0; o < numMapTriggerObjects; o++) {
        const Trigger* t = ObjectTrigger(o);
        if (t && BareWindow(*t)) {
            // The widened ends are the points looked at, while the span stays the box itself. A
            // box 1000..1200 gives the points 872 and 1328, so cameras between 205 and 1995 see
            // it.
            ListSeen(LIST_BACK_OBJECTS, o, (float)(t->xMin - 128), (float)(t->xMax + 128), (float)t->xMin,
                     (float)t->xMax);
        }
    }
    for (int32_t o = 0; o < numMapTriggerObjects; o++) {
        const Trigger* record = ObjectTrigger(o);
        if (!record) {
            continue;
        }
        const Trigger& t = *record;
        bool backdrop = t.type == TRIGGER_BACKGROUND || t.type == TRIGGER_WATERBG || t.type == TRIGGER_RAIN;
        if (backdrop && t.extra > 0) {
            // Twice the width is truncated before it is added: a link of 50 and a width of 20.3
            // give 50 + 40 = 90.
            float m = (float)t.link + (float)(int32_t)(2.0f * t.entity.width);
            ListSpan(LIST_BACK_OBJECTS, o, (float)t.xMin - m, (float)t.xMax + m);
        }
    }
    for (int32_t o = 0; o < numMapTriggerObjects; o++) {
        const Trigger* record = ObjectTrigger(o);
        if (!record) {
            continue;
        }
        const Trigger& t = *record;
        // TRIGGER_BACKGROUND objects come only from the pass above, so one whose extra is not
        // positive is not listed by this function.
        if (!triggerTypes[t.type].drawnObject || t.type == TRIGGER_BACKGROUND || BareWindow(t) || DrawnLast(t.type)) {
            continue;
        }
        // A valid entity's range value replaces these 16 units rather than adding to them.
        float m = 16.0f;
        if (triggerTypes[t.type].entityValue && G_ValidDef(t.entity.def)) {
            m = (float)entityDefs[t.entity.def].values[DV_AI_VIS_RANGE];
        }
        float lo = (float)t.xMin - m, hi = (float)t.xMax + m;
        // This hologram stands in both lists, so a column that sees it holds its object twice.
        if (t.type == TRIGGER_HOLOGRAM && t.link == 2) {
            ListSpan(LIST_BACK_OBJECTS, o, lo, hi);
            ListSpan(LIST_FRONT_OBJECTS, o, lo, hi);
        } else {
            ListSpan(DrawnBehind(t) ? LIST_BACK_OBJECTS : LIST_FRONT_OBJECTS, o, lo, hi);
        }
    }
    for (int32_t o = 0; o < numMapTriggerObjects; o++) {
        const Trigger* t = ObjectTrigger(o);
        if (t && DrawnLast(t->type)) {
            ListSpan(LIST_FRONT_OBJECTS, o, (float)t->xMin, (float)t->xMax);
        }
    }
}

// A textag collects the tagged polygons of its column that reach into its
// box, and may show a layer picture on them.
void CollectTagged(int32_t i) {
    Trigger* t = &mapTriggers[i];
    // Emptied first, so that a rebuild does not add to the previous collection.
    t->numTaggedPolygons = 0;
    const VisBlock& block = mapVisBlocks[Map_VisColumn(t->centerX)];
    // A picture index past the level's layers names no picture.
    int32_t picture = t->extra - 1;
    // extra counts from 1. With three layers, an extra of 3 means picture 2 and is accepted; 4
    // means picture 3 and is refused.
    bool layer = t->extra > 0 && picture < MAP_MAX_LAYERS && picture < numMapLayers;
    for (int32_t k = 0; k < block.numPolygons; k++) {
        int32_t p = block.polygons[k];
        MapPolygon* polygon = &mapPolygons[p];
        if (!polygon->tagged) {
            continue;
        }
        t->flag = 0;
        int32_t count = Map_PolygonPoints(*polygon);
        bool inside = false;
        for (int32_t n = 0; n < count; n++) {
            // One point in the box is enough. A polygon that covers the box with all its points
            // outside is not collected.
            inside = inside || G_PointInTrigger(polygon->points[n][0], polygon->points[n][1], i);
        }
        if (!inside || !Map_BuildRoom(t->numTaggedPolygons, TRIGGER_MAX_TAGGED, "Tagged polygons full",
                                      "Map_BuildVisData")) {
            continue;
        }
        t->taggedPolygons[t->numTaggedPolygons++] = p;
        if (layer) {
            // This changes the polygon itself, so when several textags with a layer collect it,
            // the last in table order decides its texture.
            polygon->texture = -t->extra;
        }
    }
}

Entity PlaceInColumn(Entity e) {
    // The column is set first because G_WaterAt takes it. An answer of -2 counts as in water
    // although it is no trigger index; other negative answers do not.
    e.visColumn = Map_VisColumn(e.x);
    Vec2 at = {e.x, e.y};
    e.liquidTrigger = G_WaterAt(at, e.visColumn);
    e.inWater = e.liquidTrigger >= 0 || e.liquidTrigger == -2 ? 1 : 0;
    return e;
}

}  // namespace

bool Map_InView(float x1, float x2) {
    if (seqActive) {
        return true;
    }
    // Either camera within the span is enough, but the second counts only while glViewIndex is
    // above 0.
    bool first = x1 <= (float)cameraX && (float)cameraX <= x2;
    bool second = glViewIndex > 0 && x1 <= (float)cameraX2 && (float)cameraX2 <= x2;
    return first || second;
}

bool Map_LinedefInView(int32_t line) {
    if (seqActive) {
        return true;
    }
    if (line < 0 || line >= numMapLinedefs) {
        return false;
    }
    const Linedef& l = mapLinedefs[line];
    // Only the distance in x counts, as in the visibility build.
    bool nearFirst = fabsf(l.x1 - (float)cameraX) < kViewReach || fabsf(l.x2 - (float)cameraX) < kViewReach;
    bool nearSecond = glViewIndex > 0 &&
                      (fabsf(l.x1 - (float)cameraX2) < kViewReach || fabsf(l.x2 - (float)cameraX2) < kViewReach);
    // Catches long lines: with ends at 0 and 2000 and the camera at 1000, both ends are out of
    // reach, yet the camera is over the line.
    return nearFirst || nearSecond || Map_InView(l.x1, l.x2);
}

void Map_BuildVisData() {
    Sys_Printf("\t\t- Building VIS-data");
    // Taken before Map_WidenExtentToPolygons is called, so the clamps follow the extent as it
    // stands here.
    mapClampLeft = mapLeft + 32.0f;
    mapClampRight = mapRight - 32.0f;
    Map_WidenExtentToPolygons();
    numBuildColumns = seqActive ? 1 : MAP_VIS_COLUMNS;
    Map_ForgetTriggerTypes();
    // Resetting the counts is enough to empty the lists, as Append overwrites from the start. All
    // blocks are reset, even when a sequence fills only the first.
    for (VisBlock& block : mapVisBlocks) {
        block.numFrontPolygons = block.numLiquids = block.numLinedefs = block.numPolygons = 0;
        block.numTriggers = block.numFrontObjects = block.numBackObjects = block.numFloorEdges = 0;
        block.rain = 0;
    }

    ListLinedefs();
    for (int32_t p = 0; p < numMapPolygons; p++) {
        ListPolygon(LIST_POLYGONS, p, mapPolygons[p]);
    }
    ListTriggers();
    for (int32_t p = 0; p < numMapFrontPolygons; p++) {
        ListPolygon(LIST_FRONT_POLYGONS, p, mapFrontPolygons[p]);
    }
    ListLiquids();
    ListObjects();

    // Must follow the polygon passes, because CollectTagged picks from the finished list of the
    // column at the trigger's centre.
    for (int32_t i = 0; i < numMapTriggers; i++) {
        mapTriggers[i].entity.visColumn = Map_VisColumn(mapTriggers[i].centerX);
        if (mapTriggers[i].type == TRIGGER_TEXTAG) {
            CollectTagged(i);
        }
    }
    if (seqActive) {
        return;
    }
    players[0] = PlaceInColumn(players[0]);
    if (numPlayers == 2) {
        players[1] = PlaceInColumn(players[1]);
    }
    for (int32_t i = 0; i < numEntities; i++) {
        // PlaceInColumn works on a copy, so the entity changes only when the updated record is
        // stored back.
        entities[i] = G_UpdateEntityObjects(PlaceInColumn(entities[i]), true, false);
    }
}

PLIXO_GAME_END
