// The first-game editor test fixture.
#include "tests/first/editor/editor_tool_fixture.h"

#include <cmath>

#include "game/entity.h"
#include "platform/text/text.h"

// The base fixture runs first, since it may fill the tables that are emptied here. The editor's
// state is global and outlives a test, so selections, drawing and clipboard are all put back by
// hand.
void FirstEditorToolTest::SetUp() {
    FirstLevelTest::SetUp();
    Map_EmptyLevelTables(false);
    numEntities = 0;
    editMode = EDIT_MODE_OBJECTS;
    editSelEntity = ENTITY_NONE;
    editEntitySelected = 0;
    numEditGroup = 0;
    editSelLinedef = -1;
    editSelPolygon = -1;
    editSelTrigger = -1;
    editSelMultitap = -1;
    editDrawing = 0;
    editBoxPolygon = 0;
    editGrabbedPart = -1;
    editPolygonClipboardValid = 0;
    // With an empty status, a message a test finds there comes from the tool it ran.
    editStatus[0] = 0;
    PointAt(0.0f, 0.0f);
}

void FirstEditorToolTest::PointAt(float x, float y) {
    editPointerMap[0] = x;
    editPointerMap[1] = y;
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
    editMouseMap[0] = (int32_t)std::lround(x);
    editMouseMap[1] = (int32_t)std::lround(y);
}

int32_t FirstEditorToolTest::AddTrigger(int32_t type, int32_t xMin, int32_t yMax, int32_t xMax, int32_t yMin,
                                        int32_t linkClass, int32_t link) {
    int32_t t = numMapTriggers++;
    Trigger& r = mapTriggers[t];
    // The slot may hold an earlier test's trigger, so it is cleared before the fields are set. A
    // link is stored as given: pass the index plus one.
    r = G_ClearTrigger(r);
    r.type = type;
    r.xMin = xMin;
    r.yMax = yMax;
    r.xMax = xMax;
    r.yMin = yMin;
    r.linkClass = linkClass;
    r.link = link;
    return t;
}

int32_t FirstEditorToolTest::AddMultitap(std::initializer_list<std::pair<int32_t, int32_t>> targets) {
    int32_t m = numMapMultitaps++;
    Multitap& tap = mapMultitaps[m];
    tap.count = 0;
    // Unused slots get target -1, so leftovers cannot pass for targets. The list must hold no more
    // than MAP_MULTITAP_TARGETS pairs.
    for (int32_t k = 0; k < MAP_MULTITAP_TARGETS; k++) {
        tap.targets[k] = -1;
        tap.kinds[k] = 0;
    }
    for (const auto& target : targets) {
        tap.kinds[tap.count] = target.first;
        tap.targets[tap.count] = target.second;
        tap.count++;
    }
    return m;
}

int32_t FirstEditorToolTest::AddEntity(int32_t def, float x, float y) {
    int32_t i = numEntities++;
    // The entity starts as a copy of its definition's template, so def must be an index that
    // Define returned.
    entities[i] = entityTemplates[def];
    entities[i].x = x;
    entities[i].y = y;
    return i;
}

int32_t FirstEditorToolTest::AddPolygon(std::initializer_list<std::pair<float, float>> points) {
    int32_t n = numMapPolygons++;
    MapPolygon& p = mapPolygons[n];
    // Clearing the polygon sets its point count to 0, which then serves as the write index.
    p = MapPolygon{};
    for (const auto& point : points) {
        p.points[p.numPoints][0] = point.first;
        p.points[p.numPoints][1] = point.second;
        p.numPoints++;
    }
    return n;
}

void FirstEditorToolTest::AddLinedef(float x1, float y1, float x2, float y2, int32_t kind) {
    int32_t n = numMapLinedefs++;
    Map_MakeLinedef(&mapLinedefs[n], x1, y1, x2, y2, true);
    // The kind lives in a separate table under the same index as the line.
    mapLinedefKinds[n] = kind;
}
