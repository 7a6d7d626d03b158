// The first game's sequence frame, read back from the draw recorder: the
// pictures' passes and transforms as their flags move them over the
// sequence clock, picture buttons, counters and the whole view's zoom.
#include <gmock/gmock.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "render/render.h"
#include "tests/frontend/seq_test_support.h"
#include "tests/render/draw_recorder.h"
#include "tests/support/test_support.h"
#include "world/map.h"

namespace {

// Each test fills the map layers and sequence tables, draws one or more frames, then reads the
// recorded calls back. Nothing advances by itself: a test sets CLOCK_REAL by hand, while effects
// that build up frame by frame take their step from sysFrameMs.
class FirstSeqDrawTest : public EngineTest {
protected:
    // The base set-up comes first, and the variables are registered before any test sets one or
    // runs a script line that reads one. The layer count is cleared separately from the sequence
    // tables, because Seq_ResetTables leaves the pictures in place. The 16 ms frame is the step
    // behind the fade figures below.
    void SetUp() override {
        EngineTest::SetUp();
        Cfg_RegisterVariables();
        DrawRecorder::Install();
        Seq_ResetTables();
        seqActive = 1;
        sysFrameMs = 16;
        numMapLayers = 0;
    }

    // Picture n at (x, y), its image w x h with texture 100 + n.
    static void Picture(int32_t x, int32_t y, uint32_t w, uint32_t h) {
        // One index serves both the layer and its image, so the two arrays stay in step. It also
        // makes the texture number identify the picture: 100 is picture 0, 101 is picture 1.
        int32_t n = numMapLayers++;
        mapLayers[n] = MapLayer();
        Map_PictureX(mapLayers[n]) = x;
        Map_PictureY(mapLayers[n]) = y;
        ImageRecord& image = mapLayerImages[n];
        image = ImageRecord();
        image.texture = 100 + (uint32_t)n;
        image.width = image.fileWidth = w;
        image.height = image.fileHeight = h;
        image.loaded = 1;
        image.hasTexture = 1;
    }

    static void Line(const char* line) { DispatchScriptLine(line); }

    // Draws pass 0 only, without the view's own transform, so the first pushTranslate belongs to a
    // picture. The recorder is cleared first, so the result holds this frame alone. Per-frame
    // states still move one 16 ms step for each call, however far the clock jumps.
    static std::vector<DrawCall> DrawAt(uint32_t now) {
        gameClocks[CLOCK_REAL] = now;
        DrawRecorder::Clear();
        Seq_DrawPictures(0);
        return DrawRecorder::Calls();
    }

    // Reads the first call of that name. The odd fallback value makes a missing call fail the
    // caller's comparison instead of reading past an empty list.
    static double Arg(const std::vector<DrawCall>& calls, const char* name, size_t arg) {
        std::vector<DrawCall> found = DrawRecorder::FindIn(calls, name);
        return found.empty() ? -12345.0 : found[0].args[arg];
    }
};

TEST_F(FirstSeqDrawTest, APictureWithoutFlagsIsDrawnAsItIsBehindTheWorld) {
    Picture(100, 50, 64, 32);
    gameClocks[CLOCK_REAL] = 1000;
    DrawRecorder::Clear();
    Seq_Draw(true);
    std::vector<std::string> names = DrawRecorder::Names({"color", "blend", "mark", "setOrtho"});
    // The view's own translation, then the picture inside it.
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(names[0], "pushTranslate");
    EXPECT_EQ(names[1], "pushTranslate");
    EXPECT_EQ(names[2], "strip");
    std::vector<DrawCall> strips = DrawRecorder::Find("strip");
    ASSERT_EQ(strips.size(), 1u);
    const DrawCall& strip = strips[0];
    EXPECT_EQ(strip.args[0], 100.0);  // the picture's texture
    // (-hw, hh) at the top left, full colour and opacity.
    EXPECT_EQ(strip.args[2], -32.0);
    EXPECT_EQ(strip.args[3], 16.0);
    for (int k = 6; k < 10; k++) {
        EXPECT_EQ(strip.args[k], 1.0) << k;
    }
    std::vector<DrawCall> moves = DrawRecorder::Find("pushTranslate");
    // The strip is built around its own centre, so the move goes to the picture's middle: 100 + 64
    // / 2 = 132 and 50 + 32 / 2 = 66.
    EXPECT_EQ(moves[1].args[0], 132.0);
    EXPECT_EQ(moves[1].args[1], 66.0);
    EXPECT_TRUE(DrawRecorder::Find("pushScale").empty());
    EXPECT_TRUE(DrawRecorder::Find("pushRotate").empty());
    // With no scale or turn pushed, the translations are the only pushes, so equal counts mean the
    // transform stack ends as it began.
    EXPECT_EQ(DrawRecorder::Find("pushTranslate").size(), DrawRecorder::Find("pop").size());
}

TEST_F(FirstSeqDrawTest, FlagsMoveTurnAndMagnifyAPictureOverTheClock) {
    Picture(100, 50, 64, 32);
    Line("SEQFLAG MOVEX 0 300 2");
    Line("SEQFLAG BLITCONSTANT 0 1 0");
    // The resting place is 132, the picture's centre. It starts 300 to the right at 432, holds
    // through the first second, then covers 150 in 300 ms: 282 at 1300 and 132 at 1600, where it
    // stays.
    const struct {
        uint32_t now;
        double x;
    } moves[] = {{0, 432}, {1000, 432}, {1300, 282}, {1600, 132}, {3000, 132}};
    for (const auto& m : moves) {
        EXPECT_EQ(Arg(DrawAt(m.now), "pushTranslate", 0), m.x) << m.now;
    }

    // Clears the earlier flags so that only the next one acts. The picture itself survives the
    // reset and is drawn again.
    Seq_ResetTables();
    Line("SEQFLAG ROTATE 0 -90 45");
    // Starts at 45 degrees and turns by -90 a second: 45 - 90 * 0.25 = 22.5 at 250 ms, and 0 at
    // 500 ms, where it stops rather than turning past.
    const struct {
        uint32_t now;
        double angle;
    } turns[] = {{0, 45}, {250, 22.5}, {500, 0}, {2000, 0}};
    for (const auto& t : turns) {
        EXPECT_NEAR(Arg(DrawAt(t.now), "pushRotate", 2), t.angle, 1e-3) << t.now;
    }

    Seq_ResetTables();
    Line("SEQFLAG MAGNIFY 0 10 0");
    // At time 0 the picture has its own size, and no scale is pushed at all. The later figures fit
    // the square of one plus the seconds: 2.5 squared is 6.25, 4 squared is 16. At 9 s it is still
    // 16, so the growth has ended.
    EXPECT_TRUE(DrawRecorder::FindIn(DrawAt(0), "pushScale").empty());
    EXPECT_NEAR(Arg(DrawAt(1500), "pushScale", 2), 6.25, 1e-3);
    EXPECT_NEAR(Arg(DrawAt(3000), "pushScale", 2), 16.0, 1e-3);
    EXPECT_NEAR(Arg(DrawAt(9000), "pushScale", 2), 16.0, 1e-3);
}

TEST_F(FirstSeqDrawTest, AFadeHidesThePictureUntilItsTimeThenBringsItIn) {
    Picture(0, 0, 32, 32);
    Line("SEQFLAG FADE 0 -5 3");
    EXPECT_TRUE(DrawRecorder::FindIn(DrawAt(1000), "strip").empty());
    EXPECT_TRUE(DrawRecorder::FindIn(DrawAt(3000), "strip").empty());
    // Past the hold it comes in at 0.0005 a millisecond of frame time.
    DrawAt(3016);
    std::vector<DrawCall> strips = DrawRecorder::FindIn(DrawAt(3032), "strip");
    ASSERT_EQ(strips.size(), 1u);
    // Two frames have been drawn past the 3000 ms hold, yet the opacity shows a single step: 16 *
    // 0.0005 = 0.008.
    EXPECT_NEAR(strips[0].args[9], 0.008, 1e-4);
}

TEST_F(FirstSeqDrawTest, PassesDisabledPicturesAndTheProgressSwapPickWhatIsDrawn) {
    Picture(0, 0, 32, 32);
    Picture(0, 0, 32, 32);
    Picture(0, 0, 16, 16);
    Picture(0, 0, 16, 16);
    // Pass 0 should keep pictures 0 and 3 only: FRONT moves picture 1 to pass 3, and DISABLE drops
    // picture 2 altogether.
    Line("SEQFLAG FRONT 1 3 0");
    Line("SEQFLAG DISABLE 2 1 0");
    // Set before the flag line, because that line reads the variable to fill the swap slot. A zero
    // leaves the goal unmet.
    Cfg_Set("_x_cp1", 0, "");
    Line("SEQFLAG _x_cp1 3 0 0");
    std::vector<DrawCall> strips = DrawRecorder::FindIn(DrawAt(0), "strip");
    ASSERT_EQ(strips.size(), 2u);
    EXPECT_EQ(strips[0].args[0], 100.0);
    // Picture 3 shows picture 0's image while the goal is unmet.
    EXPECT_EQ(strips[1].args[0], 100.0);
    DrawRecorder::Clear();
    Seq_DrawPictures(3);
    EXPECT_EQ(DrawRecorder::Find("strip").size(), 1u);
    EXPECT_EQ(DrawRecorder::Find("strip")[0].args[0], 101.0);
}

TEST_F(FirstSeqDrawTest, APictureButtonShowsTheNextPictureCentredWhileHovered) {
    Picture(0, 0, 64, 32);
    Picture(0, 0, 80, 40);
    Line("SEQUENCE MAP 300 150 Go 1");
    // The button's line has to come first, since the last number here is the index of an existing
    // button; without one the flag is refused.
    Line("SEQFLAG BUTTON 0 1 0");
    // The size is fixed by hand so that the centring below has known numbers to work from.
    seqButtons[0].w = 64;
    seqButtons[0].h = 32;
    guiHovering = 0;
    DrawRecorder::Clear();
    Seq_Draw(false);
    std::vector<DrawCall> images = DrawRecorder::Find("image");
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].args[0], 300.0);
    EXPECT_EQ(images[0].args[2], 100.0);
    // Picture 0 is the button's face, not a picture of its own.
    EXPECT_TRUE(DrawRecorder::Find("strip").empty() ||
                DrawRecorder::Find("strip")[0].args[0] != 100.0);

    guiHovering = 1;
    guiHoverItem = seqButtons[0];
    DrawRecorder::Clear();
    Seq_Draw(false);
    images = DrawRecorder::Find("image");
    ASSERT_EQ(images.size(), 1u);
    // The 80 x 40 picture is centred on the 64 x 32 button: 300 + (64 - 80) / 2 = 292 and 150 +
    // (32 - 40) / 2 = 146.
    EXPECT_EQ(images[0].args[0], 292.0);
    EXPECT_EQ(images[0].args[1], 146.0);
    EXPECT_EQ(images[0].args[2], 101.0);
}

TEST_F(FirstSeqDrawTest, ACounterCountsDownItsSeconds) {
    Line("SEQUENCE COUNTER 50 60 9 1");
    // A label of 9 lasts 10 seconds, one more than it says. Whole seconds left are shown, rounded
    // down: at 9500 ms, 500 ms remain and read :00. Past the end it stays at :00 instead of going
    // negative.
    const struct {
        uint32_t now;
        const char* text;
    } cases[] = {{0, ":10"}, {1000, ":09"}, {9000, ":01"}, {9500, ":00"}, {20000, ":00"}};
    for (const auto& c : cases) {
        gameClocks[CLOCK_REAL] = c.now;
        DrawRecorder::Clear();
        Seq_DrawTimer(seqButtons[0]);
        std::vector<DrawCall> texts = DrawRecorder::Find("text");
        ASSERT_EQ(texts.size(), 1u) << c.now;
        EXPECT_EQ(texts[0].text, c.text) << c.now;
        EXPECT_EQ(texts[0].args[0], 50.0);
    }
}

TEST_F(FirstSeqDrawTest, ItemsAtTheEndsOfTheIntegersAreDrawnAndPointedAtWithoutOverflowing) {
    // A script may place its items anywhere: each kind at both ends of the
    // integers, buttons (their bars when hovered), texts, score and time
    // boxes and a counter.
    ExpectItemsAtTheIntegerEndsDrawnAndPointedAt({"MAP%sGo 1 _", "MENU%sMenu -2 _", "RESTART%sAgain -1 _",
                                                  "TEXT%sWords 0 _", "TEXT_LARGE%sBig -3 _",
                                                  "SCORE%sKills 0 _x_kil", "SCORE%sTime 1 _x_add", "COUNTER%s9 1 _"},
                                                 nullptr);
}

TEST_F(FirstSeqDrawTest, AZoomingViewStartsFromNothingAndGrows) {
    Line("SEQFLAG ZOOM -1 1 0");
    gameClocks[CLOCK_REAL] = 0;
    DrawRecorder::Clear();
    Seq_Draw(true);
    std::vector<DrawCall> scales = DrawRecorder::Find("pushScale");
    ASSERT_EQ(scales.size(), 1u);
    EXPECT_EQ(scales[0].args[2], 0.0);
    // The clock stays at 0 throughout, so the growth can only come from the frame time added by
    // each draw.
    for (int frame = 0; frame < 100; frame++) {
        DrawRecorder::Clear();
        Seq_Draw(true);
    }
    scales = DrawRecorder::Find("pushScale");
    ASSERT_EQ(scales.size(), 1u);
    EXPECT_GT(scales[0].args[2], 0.0);
    // viewInvScale is the reciprocal of the drawn scale, which can be checked only now that the
    // scale has left zero.
    EXPECT_NEAR(viewInvScale, 1.0 / scales[0].args[2], 1e-3);
}

TEST_F(FirstSeqDrawTest, ADimmedViewDarkensTheScreenAndTheSound) {
    Line("SEQFLAG DIM -1 -5 2");
    gameClocks[CLOCK_REAL] = 500;
    DrawRecorder::Clear();
    Seq_Draw(true);
    // Held full until its time: nothing drawn over the screen.
    EXPECT_TRUE(DrawRecorder::Find("rect").empty());
    gameClocks[CLOCK_REAL] = 2500;
    // The time is past the 2 s hold, and the darkness builds up over repeated frames. Clearing
    // before each one leaves only the last frame's rectangle to count.
    for (int frame = 0; frame < 10; frame++) {
        DrawRecorder::Clear();
        Seq_Draw(true);
    }
    std::vector<DrawCall> rects = DrawRecorder::Find("rect");
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].args[4], 0.0);
    EXPECT_GT(rects[0].args[7], 0.0);
    // The black rectangle's opacity and gameFadeLevel add up to one: an opacity of 0.25 would go
    // with a level of 0.75.
    EXPECT_NEAR(gameFadeLevel, 1.0 - rects[0].args[7], 1e-4);
}

}  // namespace
