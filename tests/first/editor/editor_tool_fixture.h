// A first-game editor test: the level fixture with the editor in object
// mode, nothing selected or drawn, and the pointer placed by the test.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "editor/editor.h"
#include "tests/first/support/level_fixture.h"
#include "world/map.h"

class FirstEditorToolTest : public FirstLevelTest {
protected:
    void SetUp() override;

    // The pointer on the map: exact, and snapped as the editor snaps it
    // (the tests place it on whole units).
    static void PointAt(float x, float y);
    // A trigger of the type and box (xmin, ymax, xmax, ymin) appended to
    // the table, with its link; returns its index.
    static int32_t AddTrigger(int32_t type, int32_t xMin, int32_t yMax, int32_t xMax, int32_t yMin,
                              int32_t linkClass = LNK_NONE, int32_t link = 0);
    // A multitap of the targets (kind, index); returns its index.
    static int32_t AddMultitap(std::initializer_list<std::pair<int32_t, int32_t>> targets);
    // An entity of the definition at (x, y); returns its index.
    static int32_t AddEntity(int32_t def, float x, float y);
    // A polygon of the points appended to the table; returns its index.
    static int32_t AddPolygon(std::initializer_list<std::pair<float, float>> points);
    static void AddLinedef(float x1, float y1, float x2, float y2, int32_t kind = 0);
};
