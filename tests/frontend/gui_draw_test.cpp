// The pointer shapes and the notice icons that the menus, the editor, the
// sequences and the HUD share.
#include <gtest/gtest.h>

#include "frontend/gui.h"
#include "platform/gl/gl.h"
#include "tests/effects/hud_test_support.h"

namespace {

class GuiDrawTest : public HudTest {};

TEST_F(GuiDrawTest, EachPointerKindHasItsPictureTurnAndHotSpot) {
    // The offsets expected below go with these sizes: 1 - 24 = -23 puts the arrow's top edge one
    // unit above the point, and 16 and 16 / 2 = 8 put the point at the middle of the scroll
    // picture's right edge.
    guiPictures[GUI_PIC_MOUSE_POINTER].fileHeight = 24;
    guiPictures[GUI_PIC_MOUSE_SCROLL].fileWidth = 16;
    guiPictures[GUI_PIC_MOUSE_SCROLL].fileHeight = 16;
    struct Case {
        int32_t kind;
        int32_t picture;
        double turn;
        double ox, oy;
    } cases[] = {
        {0, GUI_PIC_MOUSE_POINTER, 0, -1, -23},   // the arrow's tip on the point
        {-3, GUI_PIC_MOUSE_POINTER, 0, -1, -23},
        {1, GUI_PIC_MOUSE_SCROLL, 0, -16, -8},
        {3, GUI_PIC_MOUSE_SCROLL, 180, -16, -8},
        {4, GUI_PIC_MOUSE_SCROLL, 270, -16, -8},
        {5, GUI_PIC_MOUSE_AIM, 0, -16, -16},      // the cross centred
        {7, GUI_PIC_MOUSE_SCROLL, 0, -16, -8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        DrawRecorder::Clear();
        GUI_DrawPointer(c.kind, 300, 200);
        // The pointer's position goes into the turn and the picture is drawn relative to it, so
        // the hot spot stays on 300, 200 at any angle.
        std::vector<DrawCall> turn = DrawRecorder::Find("pushRotate");
        ASSERT_EQ(turn.size(), 1u);
        EXPECT_EQ(turn[0].args, (std::vector<double>{300, 200, c.turn}));
        std::vector<DrawCall> picture = CallsWith("imageRegion", c.picture);
        ASSERT_EQ(picture.size(), 1u);
        EXPECT_EQ(picture[0].args[1], c.ox);
        EXPECT_EQ(picture[0].args[2], c.oy);
        // In the GUI colour.
        EXPECT_EQ(picture[0].args[10], 1.0);
        // One pop for the one push: a turn left in place would move whatever is drawn next.
        EXPECT_EQ(DrawRecorder::Find("pop").size(), 1u);
    }
}

TEST_F(GuiDrawTest, NoticeIconsRunThroughTheThreeIconSpritesTwelveAtATime) {
    numGlSprites = 3;
    for (int32_t set = 0; set < 3; set++) {
        glWorldSprites[WORLD_SPRITE_X_ICONS1 + set] = set;
        glSprites[set].numFrames = SPRITE_FRAMES;
        for (int32_t frame = 0; frame < SPRITE_FRAMES; frame++) {
            ImageRecord& image = glSprites[set].frames[frame];
            // The texture number names its origin: 1000 plus 100 for each sprite plus the frame,
            // so 1111 can only be frame 11 of the second sprite.
            image.texture = (uint32_t)(1000 + set * 100 + frame);
            image.hasTexture = image.loaded = 1;
        }
    }
    struct Case {
        int32_t kind;
        double texture;  // -1: nothing drawn
    } cases[] = {{0, 1000}, {11, 1011}, {12, 1100}, {23, 1111}, {24, 1200}, {35, 1211}, {36, -1}, {-1, -1}};
    // Kind 23 is 1 * 12 + 11, which gives sprite 1, frame 11 and texture 1111; 36 is the first
    // past 3 * 12 and, like -1, draws nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        DrawRecorder::Clear();
        GUI_DrawNoticeIcon(c.kind, 67, 57, 0.5f, 2.0f);
        std::vector<DrawCall> sprites = DrawRecorder::Find("sprite");
        if (c.texture < 0) {
            EXPECT_TRUE(sprites.empty());
            continue;
        }
        ASSERT_EQ(sprites.size(), 1u);
        EXPECT_EQ(sprites[0].args[0], c.texture);
        EXPECT_EQ(sprites[0].args[1], 67.0);
        EXPECT_EQ(sprites[0].args[6], 0.5);
        EXPECT_EQ(sprites[0].args[7], 2.0);
        EXPECT_EQ(sprites[0].args[9], 1.0);  // full-bright
    }
}

}  // namespace
