// The level the editor shows passes the world's bound: whatever a level
// holds, a frame in each editor mode draws what its view shows, up to the
// bound, and works a polygon's texture coordinates out again only when the
// polygon changed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/editor.h"
#include "game/entity.h"
#include "platform/gl/gl.h"
#include "platform/text/text.h"
#include "tests/editor/edit_test_support.h"
#include "tests/editor/edit_view_work.h"
#include "tests/game/game_test_support.h"
#include "tests/render/draw_recorder.h"
#include "tests/world/world_test_support.h"
#include "world/map.h"

namespace {

const char* const kEntityLine = "ENTITY_SET grunt %d %d 0 0 0";

class EditViewBoundTest : public EditorTest {
protected:
    // Enters the editor on the fixture's level with the objects added.
    void Enter(const EditViewObjects& objects) {
        std::string level = kEditorLevel;
        level.insert(level.rfind("PLIXO_END"), EditViewLines(objects));
        WriteTextFile("maps/edit.map", level);
        EnterEditor();
        Edit_DeselectAll(true);
    }
};

// A level of many more objects than the bound lets a frame draw, and one of
// twice as many: in each mode a frame does the same work. The grunts of
// the fixture the view shows and its start points are the markers drawn.
TEST_F(EditViewBoundTest, AnEditorFrameDoesNoMoreWorkForALevelOfMoreObjects) {
    ExpectNoMoreWorkForMoreObjects([this](const EditViewObjects& objects) { Enter(objects); },
                                   {700, 1040, 100, kEntityLine}, 4);
}

// A few polygons in view are all drawn; once laid out, a polygon's texture
// coordinates are worked out again only when it changed (a vertex dragged,
// its texture turned) or when they did (play lays out a tagged polygon by
// its layer picture).
TEST_F(EditViewBoundTest, TexturesAreLaidOutAgainOnlyForAPolygonThatChanged) {
    Enter({3, 0, 0, kEntityLine});
    EditFrames(EDIT_MODE_POLYGONS);
    auto frame = []() {
        DrawRecorder::Clear();
        Edit_Draw(true);
        std::vector<double> recomputed;
        for (const DrawCall& c : DrawRecorder::Find("polygon")) {
            recomputed.push_back(c.args[4]);
        }
        return recomputed;
    };
    EXPECT_EQ(frame(), (std::vector<double>{0, 0, 0}));
    mapPolygons[1].points[2][0] += 16.0f;
    EXPECT_EQ(frame(), (std::vector<double>{0, 1, 0}));
    EXPECT_EQ(frame(), (std::vector<double>{0, 0, 0}));
    mapPolygons[2].rotate = 1;
    EXPECT_EQ(frame(), (std::vector<double>{0, 0, 1}));
    for (int32_t p = 0; p < 3; p++) {
        mapPolygons[p].texCoords[3][1] += 0.5f;
    }
    EXPECT_EQ(frame(), (std::vector<double>{1, 1, 1}));
    EXPECT_EQ(frame(), (std::vector<double>{0, 0, 0}));
}

// A selected trigger's texture repeats the entity it carries over its box
// in every frame: the editor's frame gives the drawing its work again, as
// a game frame does, so that the entities do not fade out after a few.
TEST_F(EditViewBoundTest, TheSelectedTexturesEntitiesDrawInEveryFrame) {
    Enter({0, 0, 0, kEntityLine});
    int32_t slot = SetTestTexture("lamp_tiles", 32, 32);
    glTextures[slot].loaded = 1;
    glTextures[slot].hasTexture = 1;
    glTextureEntities[slot] = {50, 50, AddTestDefinition("tile_lamp", AI_NONE, G_DefaultEntity())};
    // 300 tiles under the view.
    int32_t t = AddTestTrigger(TRIGGER_TEXBLOCK, 0, -200, 640, 280, 0, 0);
    Str_Copy(mapTriggers[t].value, "lamp_tiles", sizeof(mapTriggers[t].value));
    Edit_TriggerPanel(t);
    DrawRecorder::Install();
    for (int32_t frame = 0; frame < 12; frame++) {
        DrawRecorder::Clear();
        Edit_Draw(true);
        EXPECT_EQ(DrawRecorder::Find("G_DrawEntityPart").size(), 300u) << frame;
    }
}

}  // namespace
