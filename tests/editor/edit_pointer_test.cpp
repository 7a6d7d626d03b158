// The pointer in the editor: map position and snapping, scrolling at the
// edges, hover and picking, box selection and clicks on the panel.
#include <gmock/gmock.h>

#include "editor/editor.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"
#include "render/render.h"
#include "tests/editor/edit_test_support.h"
#include "world/map.h"

namespace {

using EditPointerTest = EditorTest;

TEST_F(EditPointerTest, MapPositionSnapsXToTheNearestAndYUpToTheNextGridLine) {
    struct Case {
        int32_t px, py, camX, camY;
        bool alt;
        float mapX, mapY;
        int32_t snapX, snapY;
    };
    const Case cases[] = {
        {400, 300, 0, 0, false, 400.0f, 300.0f, 400, 304},
        {407, 305, 0, 0, false, 407.0f, 305.0f, 400, 320},
        {409, 289, 0, 0, false, 409.0f, 289.0f, 416, 304},
        {410, 320, 250, 330, false, 160.0f, -10.0f, 160, 0},
        {401, 220, 420, 250, false, -19.0f, -30.0f, -16, -16},
        {403, 301, 0, 0, true, 403.0f, 301.0f, 403, 301},
        {400, 350, -7, -3, true, 407.0f, 353.0f, 407, 353},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.px << "," << c.py << " alt " << c.alt);
        cameraX = c.camX;
        cameraY = c.camY;
        Hold(KEY_ALT, c.alt);
        PointAtScreen(c.px, c.py);
        EXPECT_FLOAT_EQ(editPointerMap[0], c.mapX);
        EXPECT_FLOAT_EQ(editPointerMap[1], c.mapY);
        EXPECT_EQ(editMouseMap[0], c.snapX);
        EXPECT_EQ(editMouseMap[1], c.snapY);
    }
    // Over the panel the snapped position stays where it was.
    Hold(KEY_ALT, false);
    PointAtScreen(100, 150);
    EXPECT_EQ(editMouseMap[0], 407);
    EXPECT_EQ(editMouseMap[1], 353);
}

TEST_F(EditPointerTest, TheViewScrollsOnlyWithMotionIntoAnEdge) {
    struct Case {
        const char* name;
        int32_t px, py;
        float dx, dy;
        int32_t edge;
        int32_t camX, camY;
    };
    // 20 ms frames: a motion of 5 scrolls by 10.
    const Case cases[] = {
        {"right, moving right", 800, 300, 5.0f, 0.0f, 1, -10, 0},
        {"right, moving left", 798, 300, -5.0f, 0.0f, 1, 0, 0},
        {"left, moving left", 0, 300, -5.0f, 0.0f, 3, 10, 0},
        {"left, moving right", 1, 300, 5.0f, 0.0f, 3, 0, 0},
        {"top, moving up", 400, 600, 0.0f, -5.0f, 2, 0, -10},
        {"top, moving down", 400, 598, 0.0f, 5.0f, 2, 0, 0},
        {"bottom, moving down", 400, 0, 0.0f, 5.0f, 4, 0, 10},
        {"inside", 400, 300, 5.0f, 5.0f, 0, 0, 0},
    };
    sysFrameMs = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cameraX = cameraY = 0;
        inputMouseMove[0] = c.dx;
        inputMouseMove[1] = c.dy;
        PointAtScreen(c.px, c.py);
        EXPECT_EQ(editEdgeScroll, c.edge);
        EXPECT_EQ(cameraX, c.camX);
        EXPECT_EQ(cameraY, c.camY);
    }
    // The full-screen pages never scroll.
    editMode = EDIT_MODE_PROPERTIES;
    cameraX = 0;
    inputMouseMove[0] = 5.0f;
    PointAtScreen(800, 300);
    EXPECT_EQ(editEdgeScroll, 0);
    EXPECT_EQ(cameraX, 0);
}

TEST_F(EditPointerTest, HoverReachesFartherThanAPress) {
    EnterEditor();
    // Grunt 0 stands at (400, 10); 20 units above it nothing else is near.
    PointAtMap(400, 30);
    EXPECT_EQ(editHoverEntity, 0);
    Press();
    EXPECT_EQ(editEntitySelected, 0);
    EXPECT_EQ(editBoxSelecting, 1);
    // The hover stays while the button is held, wherever the pointer goes.
    PointAtMap(700, 300);
    EXPECT_EQ(editHoverEntity, 0);
    Release();
    PointAtMap(700, 300);
    EXPECT_EQ(editHoverEntity, -1);

    PointAtMap(400, 21);
    Click();
    EXPECT_EQ(editEntitySelected, 1);
    EXPECT_EQ(editSelEntity, 0);
}

TEST_F(EditPointerTest, APressPicksStartPointThenEntityThenLinedefThenTrigger) {
    EnterEditor();
    // Two entities on one spot: the later one wins.
    entities[1].x = entities[0].x;
    entities[1].y = entities[0].y;
    struct Case {
        const char* name;
        int32_t x, y;
        int32_t entity, linedef, trigger, grabbed;
    };
    const Case cases[] = {
        {"start point 1", 152, 68, ENTITY_PLAYER1, -1, -1, -1},
        {"the later of two entities", 402, 12, 1, -1, -1, -1},
        {"a linedef's line", 250, 8, ENTITY_NONE, 0, -1, -1},
        {"a linedef's second end", 895, 98, ENTITY_NONE, 1, -1, 1},
        {"a trigger's corner", 302, 198, ENTITY_NONE, -1, 1, 0},
        {"a trigger's edge", 350, 105, ENTITY_NONE, -1, 1, -1},
        {"a trigger's inside", 350, 150, ENTITY_NONE, -1, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PointAtMap(c.x, c.y);
        Click();
        EXPECT_EQ(editEntitySelected, c.entity != ENTITY_NONE ? 1 : 0);
        EXPECT_EQ(editSelEntity, c.entity);
        EXPECT_EQ(editSelLinedef, c.linedef);
        EXPECT_EQ(editSelTrigger, c.trigger);
        if (c.linedef >= 0 || c.trigger >= 0) {
            EXPECT_EQ(editGrabbedPart, c.grabbed);
        }
    }
}

TEST_F(EditPointerTest, ABoxSelectsTheEntitiesStrictlyInsideIt) {
    EnterEditor();
    PointAtMap(368, -48);
    Press();
    PointAtMap(608, 64);
    Release();
    ASSERT_EQ(numEditGroup, 3);
    EXPECT_EQ(editGroup[0], 0);
    EXPECT_EQ(editGroup[2], 2);
    EXPECT_STREQ(editStatus, "Total of 3 entities selected");
    EXPECT_EQ(editSelEntity, 0);
    EXPECT_EQ(editKeepGroup, 1);
    EXPECT_TRUE(Edit_InGroupSelection(1));
    EXPECT_FALSE(Edit_InGroupSelection(3));

    // An entity on the box's edge stays out (Alt snaps to the unit).
    PointAtMap(368, -48);
    Press();
    Hold(KEY_ALT, true);
    PointAtMap(600, 64);
    Release();
    Hold(KEY_ALT, false);
    EXPECT_EQ(numEditGroup, 2);

    // A box collapsed on one axis, or a click, empties the group.
    for (int32_t endX : {368, 608}) {
        PointAtMap(368, -48);
        Press();
        PointAtMap(endX, -48);
        Release();
        EXPECT_EQ(numEditGroup, 0);
        EXPECT_EQ(editEntitySelected, 0);
    }
}

TEST_F(EditPointerTest, TheGroupHoldsAtMostTheEditorsEntityLimit) {
    EnterEditor();
    numEntities = 300;
    for (int32_t i = 0; i < numEntities; i++) {
        entities[i] = entities[0];
        entities[i].x = 1000.0f + (float)(i % 20) * 4.0f;
        entities[i].y = 1000.0f + (float)(i / 20) * 4.0f;
    }
    PointAtMap(976, 976);
    Press();
    PointAtMap(1104, 1088);
    Release();
    EXPECT_EQ(numEditGroup, EDIT_MAX_GROUP);
    EXPECT_EQ(editGroup[EDIT_MAX_GROUP - 1], EDIT_MAX_GROUP - 1);
}

TEST_F(EditPointerTest, APersistentButtonDropsTheSelectionAContextButtonKeepsIt) {
    EnterEditor();
    PointAtMap(250, 8);
    Click();
    ASSERT_EQ(editSelLinedef, 0);

    // A button of the linedef's panel acts on the selected linedef.
    Edit_AddButton(180, 150, "*floor", EDIT_KIND_PLAIN, 351);
    PointAtScreen(185, 155);
    ASSERT_EQ(guiHovering, 1);
    Click();
    EXPECT_EQ(mapLinedefKinds[0], 1);
    EXPECT_EQ(editSelLinedef, 0);

    // "*mode1" in the persistent column: the selection goes first.
    PointAtScreen(35, 155);
    ASSERT_EQ(guiHoverItem.id, 2);
    Click();
    EXPECT_EQ(editMode, EDIT_MODE_POLYGONS);
    EXPECT_EQ(editSelLinedef, -1);

    // Nothing under the pointer on the panel: nothing happens.
    PointAtScreen(700, 20);
    EXPECT_EQ(guiHovering, 0);
    Click();
    EXPECT_EQ(editMode, EDIT_MODE_POLYGONS);
}

}  // namespace
