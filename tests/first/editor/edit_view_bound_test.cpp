// The level the first game's editor shows passes the world's bound:
// whatever a level holds, a frame in each editor mode draws what its view
// shows, up to the bound.
#include <gtest/gtest.h>

#include <string>

#include "editor/editor.h"
#include "tests/editor/edit_view_work.h"
#include "tests/first/editor/first_edit_fixture.h"

namespace {

const char* const kEntityLine = "ENTITY_SET crate %d %d 0 0";

class FirstEditViewBoundTest : public FirstEditorTest {
protected:
    // Enters the editor on the fixture's level with the objects added.
    void Enter(const EditViewObjects& objects) {
        WriteLevel("edit", std::string(kFirstEditorLevel) + EditViewLines(objects));
        EnterEditor();
        Edit_DeselectAll(true);
    }
};

// A level of many more objects than the bound lets a frame draw, and one of
// twice as many: in each mode a frame does the same work. The crate of the
// fixture and its start point are the markers drawn.
TEST_F(FirstEditViewBoundTest, AnEditorFrameDoesNoMoreWorkForALevelOfMoreObjects) {
    ExpectNoMoreWorkForMoreObjects([this](const EditViewObjects& objects) { Enter(objects); },
                                   {150, 100, 100, kEntityLine}, 2);
}

// A few polygons in view are all drawn.
TEST_F(FirstEditViewBoundTest, ThePolygonsTheViewShowsAreAllDrawn) {
    Enter({3, 0, 0, kEntityLine});
    EXPECT_EQ(EditFrames(EDIT_MODE_POLYGONS).polygons, 3u);
}

}  // namespace
