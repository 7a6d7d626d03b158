/*
 * Builds the text of a level crowded with objects, draws the editor's view of it and counts the
 * recorded work of one frame. ExpectNoMoreWorkForMoreObjects joins the steps: in each mode it has
 * the caller enter a level, measures it through EditFrames, then does the same with twice the
 * objects and compares. The recorder, drawWorld and the map's counts are global, so a level's
 * figures must be taken before the next one is entered.
 */
#include "tests/editor/edit_view_work.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "editor/editor.h"
#include "game/entity.h"
#include "render/draw.h"
#include "tests/render/draw_bound_support.h"
#include "tests/render/draw_recorder.h"
#include "world/map.h"

std::string EditViewLines(const EditViewObjects& objects) {
    std::string lines = PolygonLines(objects.polygons, -2000, -2000, 2000, 2000);
    char line[160];
    // These small polygons come on top of the view-filling ones, which is why the level is later
    // expected to hold twice objects.polygons.
    for (int k = 0; k < objects.polygons; k++) {
        int x = 3000 + 60 * k;
        lines += PolygonLines(1, x, -40, x + 40, 0);
    }
    for (int k = 0; k < objects.lines; k++) {
        int x = 3000 + 60 * k;
        snprintf(line, sizeof(line), "LINEDEF %d -50 %d -50 0\n", x, x + 40);
        lines += line;
    }
    for (int k = 0; k < 2 * objects.lines; k++) {
        int x = 3000 + 60 * k;
        snprintf(line, sizeof(line), "TRIGGER %d 140 %d 100 0 exit NULL NONE 0\n", x, x + 40);
        lines += line;
    }
    for (int k = 0; k < objects.entities; k++) {
        snprintf(line, sizeof(line), objects.entityLine, 3000 + 50 * k, 0);
        lines += line;
        lines += "\n";
    }
    return lines;
}

namespace {

EditFrameWork Work() {
    EditFrameWork work = {};
    work.draws = RecordedDraws();
    for (const char* name : {"polygon", "polygonDirect"}) {
        for (const DrawCall& c : DrawRecorder::Find(name)) {
            work.polygons++;
            // The recorded point count can be negative, so its magnitude is added.
            work.points += (size_t)(c.args[1] < 0 ? -c.args[1] : c.args[1]);
            // The sequel's record ends in whether the coordinates are worked out.
            work.recomputed += std::string(name) == "polygon" && c.args[4] != 0.0 ? 1 : 0;
        }
    }
    for (const DrawCall& c : DrawRecorder::Find("rect")) {
        // Markers are told from other rectangles by their size of 10 by 10.
        work.markers += c.args[2] == 10.0 && c.args[3] == 10.0 ? 1 : 0;
    }
    return work;
}

}  // namespace

EditFrameWork EditFrames(int32_t mode) {
    DrawRecorder::Install();
    Edit_SetMode(mode);
    Edit_Draw(true);
    // The first frame may work out texture coordinates for a level just entered; its records are
    // dropped so that the second shows the steady cost.
    DrawRecorder::Clear();
    Edit_Draw(true);
    return Work();
}

void ExpectNoMoreWorkForMoreObjects(const std::function<void(const EditViewObjects&)>& enter,
                                    const EditViewObjects& many, size_t shown) {
    EditViewObjects twice = many;
    twice.polygons *= 2;
    twice.entities *= 2;
    twice.lines *= 2;
    for (int32_t mode : {EDIT_MODE_OBJECTS, EDIT_MODE_POLYGONS, EDIT_MODE_PROPERTIES}) {
        SCOPED_TRACE(mode);
        enter(many);
        ASSERT_EQ(numMapPolygons, 2 * many.polygons);
        ASSERT_GE(numEntities, many.entities);
        EditFrameWork some = EditFrames(mode);
        enter(twice);
        ASSERT_EQ(numMapPolygons, 2 * twice.polygons);
        ASSERT_GE(numEntities, twice.entities);
        EditFrameWork more = EditFrames(mode);
        EXPECT_EQ(more.draws, some.draws);
        EXPECT_EQ(more.points, some.points);
        // Each view-filling polygon covers the view: the bound's area takes
        // a score of them at most, and at least a dozen.
        EXPECT_LE(more.polygons, (size_t)(DRAW_WORLD_AREA_BOUND / DRAW_SCREEN_AREA));
        EXPECT_GE(more.polygons, mode == EDIT_MODE_POLYGONS ? 12u : 0u);
        EXPECT_EQ(more.recomputed, 0u);
        // drawWorld still holds the counts of the last frame drawn, that of the doubled level.
        EXPECT_LE(drawWorld.calls, DRAW_WORLD_CALL_BOUND);
        EXPECT_LE(drawWorld.area, DRAW_WORLD_AREA_BOUND + 4 * DRAW_SCREEN_AREA);
        EXPECT_LE(more.markers, shown);
    }
}
