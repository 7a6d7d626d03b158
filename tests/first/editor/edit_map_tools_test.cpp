// The first game's linedef, multitap, message and polygon tools, driven on
// a small level: limits of its own tables, renumbered links, the clean-up
// before a save, and the polygon clipboard and drawing order.
#include <gmock/gmock.h>

#include "editor/editor.h"
#include "game/entity.h"
#include "platform/gl/gl.h"
#include "platform/text/text.h"
#include "tests/first/editor/editor_tool_fixture.h"
#include "world/map.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Drives the editing commands through global state: a test fills the map tables with the fixture's
// Add helpers, sets a selection or a pointer position, calls an Edit_ function and reads tables,
// counts and status text back. Map records refer to one another by index, so removing one has to
// shift the later ones down and correct what points at them. A trigger's link to a multitap is
// one-based with the start state in its sign, while an information computer's link is the plain
// index of its message. Linedefs and box polygons take two presses, with editDrawing telling
// whether a linedef is half done.
class FirstEditorMapToolsTest : public FirstEditorToolTest {};

// --- Linedefs --------------------------------------------------------------

TEST_F(FirstEditorMapToolsTest, TwoPressesDrawALinedefButASecondPressOnItsStartDoesNot) {
    PointAt(100, 50);
    Edit_AddLinedef();
    EXPECT_TRUE(editDrawing);
    EXPECT_EQ(numMapLinedefs, 0);
    EXPECT_STREQ(editStatus, "Linedef started");

    // The pointer has not moved since the first press, so the start stays at (100, 50) and the
    // drawing stays open for a later press elsewhere.
    Edit_AddLinedef();  // the same point: no line of zero length
    EXPECT_TRUE(editDrawing);
    EXPECT_EQ(numMapLinedefs, 0);

    PointAt(20, 90);
    Edit_AddLinedef();
    EXPECT_FALSE(editDrawing);
    ASSERT_EQ(numMapLinedefs, 1);
    EXPECT_STREQ(editStatus, "Linedef added");
    // The end with the smaller x comes first.
    EXPECT_FLOAT_EQ(mapLinedefs[0].x1, 20.0f);
    // The ends are swapped as whole points: drawn from (100, 50) to (20, 90), the line is stored
    // as (20, 90) to (100, 50). The y values are not sorted on their own.
    EXPECT_FLOAT_EQ(mapLinedefs[0].y1, 90.0f);
    EXPECT_FLOAT_EQ(mapLinedefs[0].x2, 100.0f);
    EXPECT_FLOAT_EQ(mapLinedefs[0].y2, 50.0f);
}

TEST_F(FirstEditorMapToolsTest, DeleteWhileDrawingOnlyCancelsTheDrawing) {
    // A finished linedef is present so that a delete reaching the table would show in the count.
    AddLinedef(0, 0, 64, 0);
    PointAt(200, 0);
    Edit_AddLinedef();
    ASSERT_TRUE(editDrawing);
    // A half-drawn line is not in the table yet, so cancelling it must leave the count at 1 and
    // linedef 0 as it was.
    Edit_DeleteLinedef();
    EXPECT_FALSE(editDrawing);
    EXPECT_EQ(editSelLinedef, -1);
    ASSERT_EQ(numMapLinedefs, 1);
    EXPECT_FLOAT_EQ(mapLinedefs[0].x2, 64.0f);
}

TEST_F(FirstEditorMapToolsTest, DeletingALinedefTakesItsKindAlongAndTheLaterOnesMoveDown) {
    // The x2 values 10, 20 and 30 tell the three lines apart once their indices have changed.
    AddLinedef(0, 0, 10, 0, LINEDEF_FLOOR);
    AddLinedef(0, 10, 20, 10, LINEDEF_CEIL);
    AddLinedef(0, 20, 30, 20, LINEDEF_MCEIL);
    editSelLinedef = 0;
    Edit_DeleteLinedef();
    ASSERT_EQ(numMapLinedefs, 2);
    EXPECT_FLOAT_EQ(mapLinedefs[0].x2, 20.0f);
    // Kinds live in a table of their own beside the linedefs. Both have to shift together, or a
    // line would take on its neighbour's kind.
    EXPECT_EQ(mapLinedefKinds[0], LINEDEF_CEIL);
    EXPECT_FLOAT_EQ(mapLinedefs[1].x2, 30.0f);
    EXPECT_EQ(mapLinedefKinds[1], LINEDEF_MCEIL);
    // Index 0 now names a different line, so the selection is dropped; a second delete would
    // otherwise take that one.
    EXPECT_EQ(editSelLinedef, -1);
}

TEST_F(FirstEditorMapToolsTest, AFullTableOf256LinedefsStartsNoNewOne) {
    for (int32_t i = 0; i < 256; i++) {
        AddLinedef(0, (float)i, 10, (float)i);
    }
    PointAt(500, 500);
    Edit_AddLinedef();
    // The refusal comes at the first press, before a drawing opens that could not be finished.
    EXPECT_FALSE(editDrawing);
    EXPECT_EQ(numMapLinedefs, 256);
    // The entry after the last counted line must not hold the pointer's position either, as a
    // start point could be written there before the count grows.
    EXPECT_NE(mapLinedefs[256].x1, 500.0f);
}

// --- Multitaps -------------------------------------------------------------

TEST_F(FirstEditorMapToolsTest, DeletingMultitap2Of5UnlinksItsTriggersAndRenumbersLaterLinksKeepingTheirSign) {
    for (int32_t m = 0; m < 5; m++) {
        // Multitap m targets entity m, so its target still identifies it after the table has
        // shifted.
        AddMultitap({{LNK_ENTITY, m}});
    }
    struct Case {
        int32_t linkClass, link;
        int32_t wantClass, wantLink;
    };
    // Link n names multitap n - 1, and -n the same one with the other start state. With multitap 2
    // deleted, links of size 3 are cleared, larger ones shrink by one towards zero (5 to 4, -5 to
    // -4) and smaller ones stay.
    const Case cases[] = {
        {LNK_MTAP, 2, LNK_MTAP, 2},        // multitap 1: before the deleted one
        {LNK_MTAP, 3, LNK_NONE, 0},        // multitap 2 itself
        {LNK_MTAP, -3, LNK_NONE, 0},       // negatively
        {LNK_MTAP, 5, LNK_MTAP, 4},        // multitap 4 moves down
        {LNK_MTAP, -5, LNK_MTAP, -4},      // keeping its start state
        {LNK_TRIGGER, 5, LNK_TRIGGER, 5},  // another class is left alone
        {LNK_ENTITY, 3, LNK_ENTITY, 3},
    };
    for (const Case& c : cases) {
        // Triggers are added in the order of the cases, because the checks below compare trigger i
        // with case i.
        AddTrigger(TRIGGER_ALWAYS, 0, 32, 32, 0, c.linkClass, c.link);
    }
    editSelMultitap = 2;
    Edit_DeleteMultitap();
    EXPECT_EQ(numMapMultitaps, 4);
    // Former multitap 3, known by its target 3, has moved into the freed place.
    EXPECT_EQ(mapMultitaps[2].targets[0], 3);
    EXPECT_STREQ(editStatus, "Deleting multitap...");
    for (int32_t i = 0; i < (int32_t)(sizeof(cases) / sizeof(cases[0])); i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(mapTriggers[i].linkClass, cases[i].wantClass);
        EXPECT_EQ(mapTriggers[i].link, cases[i].wantLink);
    }
}

TEST_F(FirstEditorMapToolsTest, ATableOf70MultitapsTakesNoMore) {
    for (int32_t m = 0; m < 70; m++) {
        AddMultitap({});
    }
    editSelMultitap = 3;
    Edit_AddMultitap();
    EXPECT_EQ(numMapMultitaps, 70);
    // The selection must not move to a multitap that was never added.
    EXPECT_EQ(editSelMultitap, 3);
}

TEST_F(FirstEditorMapToolsTest, LinkingTheSelectedTriggerFromTheListNamesTheMultitap) {
    AddMultitap({{LNK_ENTITY, 0}});
    AddMultitap({{LNK_ENTITY, 1}});
    // The trigger starts with another class and a negative link, so class, number and sign all
    // have to be replaced: -4 becomes a plain 2.
    int32_t t = AddTrigger(TRIGGER_TRIGGER, 0, 80, 64, 0, LNK_TRIGGER, -4);
    editSelTrigger = t;
    GuiItem button{};
    // The button carries the zero-based index of the multitap, and the link stores it plus one.
    button.param = 1;
    Edit_LinkTriggerToMultitap(button);
    EXPECT_EQ(mapTriggers[t].linkClass, LNK_MTAP);
    EXPECT_EQ(mapTriggers[t].link, 2);
    EXPECT_STREQ(editStatus, "Linked to multitap");

    // A button naming no multitap changes nothing.
    button.param = 9;
    Edit_LinkTriggerToMultitap(button);
    EXPECT_EQ(mapTriggers[t].link, 2);
}

TEST_F(FirstEditorMapToolsTest, CleanUpDropsUndefinedEntitiesEmptyMultitapsAndMessagesNoComputerShows) {
    int32_t undefinedDef = Define("undefined", AI_NONE, MOVE_NONE, 16.0f);
    int32_t grunt = Define("grunt", AI_FOLLOW, MOVE_WALK, 16.0f);
    // The undefined entity comes first, so removing it also shifts the grunt from index 1 to 0.
    AddEntity(undefinedDef, 10, 0);
    AddEntity(grunt, 20, 0);
    AddMultitap({});                  // 0: empty, goes
    AddMultitap({{LNK_ENTITY, 1}});  // 1: becomes 0
    int32_t relay = AddTrigger(TRIGGER_TRIGGER, 0, 80, 64, 0, LNK_MTAP, 2);
    // Message 0 is shown by no computer, message 1 by one; message 2 is
    // empty though shown.
    numMapMessages = 3;
    Str_Copy(mapMessages[0].lines[0], "unused", sizeof(mapMessages[0].lines[0]));
    Str_Copy(mapMessages[1].lines[0], "Lockdown", sizeof(mapMessages[1].lines[0]));
    int32_t shown = AddTrigger(TRIGGER_INFOCOMP, 100, 112, 164, 0);
    // A computer's link holds the message index itself: 1 here means the second message, unlike
    // the relay's link of 2, which means multitap 1.
    mapTriggers[shown].link = 1;
    int32_t blank = AddTrigger(TRIGGER_INFOCOMP, 200, 112, 264, 0);
    mapTriggers[blank].link = 2;

    Edit_CleanUp();

    ASSERT_EQ(numEntities, 1);
    EXPECT_STREQ(G_DefOf(entities[0]).name, "grunt");
    ASSERT_EQ(numMapMultitaps, 1);
    // Multitap targets are zero-based, so this one named the grunt and not the undefined entity.
    // Its single target therefore survives the clean-up.
    EXPECT_EQ(mapMultitaps[0].count, 1);
    // Multitap 0 is gone, so the link drops from 2 to 1 while the class stays.
    EXPECT_EQ(mapTriggers[relay].link, 1);
    EXPECT_EQ(mapTriggers[relay].linkClass, LNK_MTAP);
    ASSERT_EQ(numMapMessages, 1);
    EXPECT_STREQ(mapMessages[0].lines[0], "Lockdown");
    // Messages 0 and 2 are both removed. The remaining one moves from 1 to 0, and its computer has
    // to follow or it would show nothing.
    EXPECT_EQ(mapTriggers[shown].link, 0);
    EXPECT_EQ(editSelMultitap, -1);
}

TEST_F(FirstEditorMapToolsTest, DeletingAMessageAtOrPastTheCountDoesNothing) {
    numMapMessages = 2;
    Str_Copy(mapMessages[0].lines[0], "first", sizeof(mapMessages[0].lines[0]));
    Str_Copy(mapMessages[1].lines[0], "second", sizeof(mapMessages[1].lines[0]));
    int32_t computer = AddTrigger(TRIGGER_INFOCOMP, 0, 112, 64, 0);
    mapTriggers[computer].link = 1;
    // 2 equals the count and is the first index past the last message, the case an off-by-one
    // would let through; -1 covers the other end.
    for (int32_t message : {2, 3, 32, 1000, -1}) {
        SCOPED_TRACE(message);
        Edit_DeleteMessage(message);
        EXPECT_EQ(numMapMessages, 2);
        EXPECT_EQ(mapTriggers[computer].link, 1);
    }
    // Deleting message 0 moves the computer's message down with it.
    Edit_DeleteMessage(0);
    ASSERT_EQ(numMapMessages, 1);
    EXPECT_STREQ(mapMessages[0].lines[0], "second");
    EXPECT_EQ(mapTriggers[computer].link, 0);
}

// --- Polygons --------------------------------------------------------------

TEST_F(FirstEditorMapToolsTest, MirroringATriangleAboutXTurnsItAboutItsMeanInWholeUnits) {
    editMode = EDIT_MODE_POLYGONS;
    editSelPolygon = AddPolygon({{0, 0}, {10, 5}, {50, 7}});
    // Axis 0 is x. The mean of 0, 10 and 50 is 20, and a point at x goes to 2 * 20 - x, which
    // gives 40, 30 and -10.
    Edit_MirrorPolygon(0);
    const MapPolygon& p = mapPolygons[0];
    EXPECT_FLOAT_EQ(p.points[0][0], 40.0f);
    EXPECT_FLOAT_EQ(p.points[1][0], 30.0f);
    EXPECT_FLOAT_EQ(p.points[2][0], -10.0f);
    EXPECT_FLOAT_EQ(p.points[1][1], 5.0f);  // the other axis stays

    // A mean of 1/3 is cut toward zero.
    editSelPolygon = AddPolygon({{0, 0}, {0, 1}, {0, 0}});
    Edit_MirrorPolygon(1);
    EXPECT_FLOAT_EQ(mapPolygons[1].points[1][1], 0.0f);
    EXPECT_FLOAT_EQ(mapPolygons[1].points[0][1], 0.0f);
}

TEST_F(FirstEditorMapToolsTest, APasteIsRefusedFrom767PolygonsAndTakenAt766) {
    editMode = EDIT_MODE_POLYGONS;
    editPolygonClipboard = MapPolygon{};
    editPolygonClipboard.numPoints = 3;
    const float shape[3][2] = {{10, 20}, {74, 20}, {10, 84}};
    for (int32_t k = 0; k < 3; k++) {
        editPolygonClipboard.points[k][0] = shape[k][0];
        editPolygonClipboard.points[k][1] = shape[k][1];
    }
    editPolygonClipboardValid = 1;
    // The count is set by hand without filling the entries, since the refusal depends on the count
    // alone.
    numMapPolygons = 767;
    PointAt(1000, 2000);
    Edit_PolygonPaste();
    EXPECT_EQ(numMapPolygons, 767);
    EXPECT_THAT(ReadLog(), HasSubstr("Polygons are full!"));
    EXPECT_THAT(ReadLog(), HasSubstr("768"));

    numMapPolygons = 766;
    editSelPolygon = 3;  // the first game pastes at the front all the same
    Edit_PolygonPaste();
    ASSERT_EQ(numMapPolygons, 767);
    const MapPolygon& p = mapPolygons[766];
    // The shape is shifted so that its point (10, 20) lands on the pointer. The shift is (990,
    // 1980), which takes (10, 84) to (1000, 2064).
    EXPECT_FLOAT_EQ(p.points[0][0], 1000.0f);
    EXPECT_FLOAT_EQ(p.points[0][1], 2000.0f);
    EXPECT_FLOAT_EQ(p.points[2][0], 1000.0f);
    EXPECT_FLOAT_EQ(p.points[2][1], 2064.0f);
    EXPECT_EQ(editSelPolygon, 766);
}

TEST_F(FirstEditorMapToolsTest, TheBackPolygonGoesNoFurtherBackAndTheFrontOneNoFurtherForward) {
    editMode = EDIT_MODE_POLYGONS;
    for (int32_t i = 0; i < 4; i++) {
        // Polygon i has i as its first x, which serves as its name when the order is read back.
        // Index 0 is the back and index 3 the front.
        AddPolygon({{(float)i, 0}, {(float)i + 10, 0}, {(float)i, 10}});
    }
    struct Case {
        int32_t selected;
        bool toBack, allTheWay;
        float wantOrder[4];  // each index's first x after the move
    };
    const Case cases[] = {
        {0, true, false, {0, 1, 2, 3}},
        {0, true, true, {0, 1, 2, 3}},
        {3, false, false, {0, 1, 2, 3}},
        {3, false, true, {0, 1, 2, 3}},
        {2, true, false, {0, 2, 1, 3}},
        {2, true, true, {2, 0, 1, 3}},
        {1, false, false, {0, 2, 1, 3}},
        {1, false, true, {0, 2, 3, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected * 10 + c.toBack * 2 + c.allTheWay);
        for (int32_t i = 0; i < 4; i++) {
            // Earlier cases may have shuffled the table, so the names are dealt out again. The
            // other points can stay mixed, as the checks read the first x alone.
            mapPolygons[i].points[0][0] = (float)i;
        }
        numMapPolygons = 4;
        editSelPolygon = c.selected;
        Edit_MovePolygonOrder(c.toBack, c.allTheWay);
        ASSERT_EQ(numMapPolygons, 4);
        for (int32_t i = 0; i < 4; i++) {
            EXPECT_FLOAT_EQ(mapPolygons[i].points[0][0], c.wantOrder[i]) << i;
        }
    }
}

TEST_F(FirstEditorMapToolsTest, ANewPolygonShowsTheEditorsDefaultTextureNotTheBlackOne) {
    editMode = EDIT_MODE_POLYGONS;
    glTextureBase = GL_GetTexture("concrete", false, true, false);
    // With a base of 0, a texture field left at zero would pass the comparison below.
    ASSERT_GT(glTextureBase, 0);
    PointAt(0, 0);
    // The first press sets one corner and the second the opposite one, giving a four-point box
    // from (0, 0) to (64, 32).
    Edit_AddBoxPolygon();
    PointAt(64, 32);
    Edit_AddBoxPolygon();
    ASSERT_EQ(numMapPolygons, 1);
    EXPECT_EQ(mapPolygons[0].numPoints, 4);
    EXPECT_EQ(mapPolygons[0].texture, glTextureBase);
    EXPECT_STREQ(editStatus, "Polygon added");
}

}  // namespace
