// Steps of the map-wide operations both editors share: nudging the
// selected object, deleting everything beyond a coordinate, and moving all
// map data by an amount.
#include "editor/editor.h"

// Moves or deletes map data in bulk, straight in the shared entity, linedef, polygon and trigger
// tables. Nudging picks one target by priority and stops there. Deleting walks each table, sets
// the matching editor selection to the doomed record and calls the ordinary delete tool, so
// earlier polygon, linedef and trigger selections are lost. Shifting subtracts an offset from each
// table in turn.
PLIXO_GAME_BEGIN

namespace {

// Whether a value lies beyond c on the side being deleted.
bool Beyond(float value, float c, bool after) {
    // Strict on both sides: a value exactly at c is not beyond it.
    return after ? value > c : value < c;
}

void NudgeEntity(Entity& e, float by, bool vertical) {
    (vertical ? e.y : e.x) += by;
}

}  // namespace

void Edit_NudgeObjects(int32_t by, bool vertical) {
    // A start point first: it is selected as a number below "none".
    if (editSelEntity < ENTITY_NONE && Edit_EntityRecord(editSelEntity)) {
        NudgeEntity(*Edit_EntityRecord(editSelEntity), (float)by, vertical);
        return;
    }
    // A group moves as a whole, taking precedence over the single selected entity; indices outside
    // the entity table are skipped.
    if (numEditGroup > 1) {
        for (int32_t k = 0; k < numEditGroup && k < EDIT_MAX_GROUP; k++) {
            if (editGroup[k] >= 0 && editGroup[k] < numEntities) {
                NudgeEntity(entities[editGroup[k]], (float)by, vertical);
            }
        }
        editKeepGroup = 1;
        return;
    }
    if (editEntitySelected && editSelEntity >= 0 && editSelEntity < numEntities) {
        NudgeEntity(entities[editSelEntity], (float)by, vertical);
        return;
    }
    if (editSelTrigger >= 0 && editSelTrigger < numMapTriggers && editSelTrigger < MAP_MAX_TRIGGERS) {
        Trigger& t = mapTriggers[editSelTrigger];
        if (vertical) {
            t.yMax += by;
            t.yMin += by;
        } else {
            t.xMin += by;
            t.xMax += by;
        }
        return;
    }
    // A line still being drawn is left alone; only a counted one is nudged.
    if (!editDrawing && editSelLinedef >= 0 && editSelLinedef < numMapLinedefs &&
        editSelLinedef < MAP_MAX_LINEDEFS) {
        Linedef& l = mapLinedefs[editSelLinedef];
        (vertical ? l.y1 : l.x1) += (float)by;
        (vertical ? l.y2 : l.x2) += (float)by;
    }
}

void Edit_DeletePolygonsBeyond(float c, bool after, bool vertical) {
    int32_t i = 0;
    while (i < numMapPolygons && i < MAP_MAX_POLYGONS) {
        const MapPolygon& p = mapPolygons[i];
        // One point strictly on the near side keeps the whole polygon. With c = 100 and after set,
        // points at 90, 120 and 150 stay, while 100, 120 and 150 go, since a point exactly on c
        // does not hold it back.
        bool kept = false;
        for (int32_t k = 0; k < Map_PolygonPoints(p); k++) {
            float v = p.points[k][vertical ? 1 : 0];
            if (after ? v < c : v > c) {
                kept = true;
            }
        }
        if (kept) {
            i++;
            continue;
        }
        // The count tells whether the delete took effect. If it dropped, i stays, so that the
        // polygon now in this slot is tested as well.
        int32_t before = numMapPolygons;
        editSelPolygon = i;
        Edit_DeletePolygon();
        if (numMapPolygons >= before) {
            // Nothing was removed: go on rather than ask again.
            i++;
        }
    }
    editSelPolygon = -1;
}

void Edit_DeleteObjectsBeyond(float c, bool after, bool vertical) {
    int32_t i = 0;
    while (i < numEntities && i < ENTITY_MAX) {
        if (Beyond(vertical ? entities[i].y : entities[i].x, c, after)) {
            // The index stays put here, so this loop relies on Edit_RemoveEntity shrinking the
            // table.
            Edit_RemoveEntity(i);
        } else {
            i++;
        }
    }
    i = 0;
    while (i < numMapLinedefs && i < MAP_MAX_LINEDEFS) {
        const Linedef& l = mapLinedefs[i];
        // Both ends must be beyond: with c = 100 and after set, a line from x = 90 to 150 stays
        // and one from 110 to 150 goes.
        bool both = vertical ? Beyond(l.y1, c, after) && Beyond(l.y2, c, after)
                             : Beyond(l.x1, c, after) && Beyond(l.x2, c, after);
        int32_t before = numMapLinedefs;
        if (both) {
            editSelLinedef = i;
            Edit_DeleteLinedef();
        }
        // An unchanged count covers a line that was kept as well as a delete that removed nothing;
        // after a removal the next line has moved down into slot i.
        if (numMapLinedefs >= before) {
            i++;
        }
    }
    editSelLinedef = -1;
    i = 0;
    while (i < numMapTriggers && i < MAP_MAX_TRIGGERS) {
        const Trigger& t = mapTriggers[i];
        float low = (float)(vertical ? t.yMin : t.xMin), high = (float)(vertical ? t.yMax : t.xMax);
        int32_t before = numMapTriggers;
        // A box that straddles c or touches it stays whole; nothing is cut to fit.
        if (Beyond(low, c, after) && Beyond(high, c, after)) {
            editSelTrigger = i;
            Edit_DeleteTrigger();
        }
        if (numMapTriggers >= before) {
            i++;
        }
    }
    editSelTrigger = -1;
}

void Edit_NudgePolygon(int32_t by, bool vertical) {
    // Unlike the linedef nudge, this also takes the polygon being drawn, which lies just past the
    // counted ones.
    if (editSelPolygon >= 0 && editSelPolygon < MAP_MAX_POLYGONS &&
        (editSelPolygon < numMapPolygons || (editDrawing && editSelPolygon == numMapPolygons))) {
        MapPolygon& p = mapPolygons[editSelPolygon];
        for (int32_t k = 0; k < Map_PolygonPoints(p); k++) {
            p.points[k][vertical ? 1 : 0] += (float)by;
        }
    }
}

void Edit_ShiftMapData(float dx, float dy) {
    // The casts cut toward zero: a dx of 12.5 moves entities, lines and polygons by 12.5 but
    // triggers by 12, and -12.5 gives -12. The amounts are subtracted, so a positive dx lowers x.
    int32_t ix = (int32_t)dx, iy = (int32_t)dy;
    for (int32_t i = 0; i < numEntities && i < ENTITY_MAX; i++) {
        entities[i].x -= dx;
        entities[i].y -= dy;
    }
    for (int32_t i = 0; i < numMapLinedefs && i < MAP_MAX_LINEDEFS; i++) {
        Linedef& l = mapLinedefs[i];
        l.x1 -= dx;
        l.x2 -= dx;
        l.y1 -= dy;
        l.y2 -= dy;
    }
    for (int32_t i = 0; i < numMapPolygons && i < MAP_MAX_POLYGONS; i++) {
        MapPolygon& p = mapPolygons[i];
        for (int32_t k = 0; k < Map_PolygonPoints(p); k++) {
            p.points[k][0] -= dx;
            p.points[k][1] -= dy;
        }
    }
    // Trigger boxes are whole units: they move by the whole part.
    for (int32_t i = 0; i < numMapTriggers && i < MAP_MAX_TRIGGERS; i++) {
        Trigger& t = mapTriggers[i];
        t.xMin -= ix;
        t.xMax -= ix;
        t.yMin -= iy;
        t.yMax -= iy;
    }
}

PLIXO_GAME_END
