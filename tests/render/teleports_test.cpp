// Teleport pads and dispensers.
#include <gtest/gtest.h>

#include "game/game.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "render/render.h"
#include "tests/render/trigger_drawers_support.h"

namespace {

class TeleportTest : public TriggerDrawTest {
protected:
    // Lays a linedef along the top edge of the box, from x 300 to 364 at y 200, and ties it to the
    // trigger's object through firstLinedef. The returned trigger index also serves as the pad's
    // sound loop slot.
    int32_t Pad() {
        int32_t t = AddBox(TRIGGER_TELEPORT, 300, 200, 364, 300);
        int32_t l = numMapLinedefs++;
        mapLinedefs[l] = {};
        mapLinedefs[l].x1 = 300.0f;
        mapLinedefs[l].y1 = 200.0f;
        mapLinedefs[l].x2 = 364.0f;
        mapLinedefs[l].y2 = 200.0f;
        mapTriggerObjects[mapTriggers[t].object].firstLinedef = l;
        // The steam loop is read from slot numMapTriggers + t, so a count of 10 keeps it ten slots
        // away from the teleport loop in slot t.
        numMapTriggers = 10;
        return t;
    }
};

TEST_F(TeleportTest, SteamAboveALiftOfThreeAndLoopOnlyWhileCharged) {
    int32_t t = Pad();
    // A lift of exactly 3 is the boundary and must stay without steam, while 3.5 is just past it.
    // The last row has charge but no lift, which shows that the two loops are independent.
    const struct {
        float lift, charge;
        bool steam, loop;
        float headAlpha;
    } cases[] = {
        {3.0f, 0.0f, false, false, 0.0f},
        {3.5f, 0.0f, true, false, 0.0f},
        {0.0f, 0.5f, false, true, 0.5f},
    };
    for (const auto& c : cases) {
        DrawRecorder::Clear();
        // LoopSample accepts only requests stamped with the current clock. Without this tick the
        // steam requested in the second case would still count in the third, which expects none.
        sysRealClock++;
        Map_PadCharge(mapTriggers[t]) = c.lift;
        mapTriggers[t].entity.glow = c.charge;
        G_DrawTeleport(t, mapTriggers[t].object);
        EXPECT_EQ(LoopSample(numMapTriggers + t), c.steam ? SND_WORLD_LOOP_STEAM : -1) << c.lift;
        EXPECT_EQ(LoopSample(t), c.loop ? SND_WORLD_LOOP_TELEPORT : -1) << c.charge;
        std::vector<DrawCall> head = Frames("world/teleport", 9);
        ASSERT_EQ(head.size(), 1u);
        EXPECT_FLOAT_EQ(head[0].args[4], c.headAlpha);
        std::vector<DrawCall> pads = Frames("world/teleport", 1);
        ASSERT_EQ(pads.size(), 2u);
        // The pad rises by its lift: 200 - 12 - 3.5 puts it at 184.5 in the second case.
        EXPECT_FLOAT_EQ(pads[0].args[2], 200.0f - 12.0f - c.lift);
    }
}

TEST_F(TeleportTest, ConstantEffectsRunOncePerFrame) {
    int32_t t = Pad();
    mapTriggers[t].extra = 1;
    mapTriggers[t].entity.def = plainDef;
    G_DrawTeleport(t, mapTriggers[t].object);
    EXPECT_EQ(mapTriggers[t].drawStamp, sysRealClock);
}

class DispenserTest : public TriggerDrawTest {
protected:
    // Switches on both the trigger and its object, because the tests below change the two states
    // separately: the tray test sets the object's, the broken machine test the trigger's.
    int32_t Machine() {
        int32_t t = AddBox(TRIGGER_DISPENSER, 400, 200, 464, 400);
        mapTriggers[t].state = TRIGGER_STATE_ON;
        mapTriggerObjects[mapTriggers[t].object].state = TRIGGER_STATE_ON;
        return t;
    }
};

TEST_F(DispenserTest, CountScaleFollowsItsDigits) {
    int32_t t = Machine();
    // Two digits get a smaller scale and start 6 units further left than one digit. A count of
    // zero is still drawn, as "x0".
    const struct {
        int32_t count;
        float scale;
        int32_t x;
    } cases[] = {{9, 0.8f, 412}, {10, 0.75f, 406}, {0, 0.8f, 412}};
    for (const auto& c : cases) {
        DrawRecorder::Clear();
        Map_DispenserBatch(mapTriggers[t]) = c.count;
        G_DrawDispenser(t, 1.0f);
        std::vector<DrawCall> texts = DrawRecorder::Find("textScaled");
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, "x" + std::to_string(c.count));
        EXPECT_FLOAT_EQ(texts[0].args[7], c.scale);
        EXPECT_EQ(texts[0].args[0], c.x);
    }
}

TEST_F(DispenserTest, LoadedMachineShowsTheOpenHatchWithTheItemAtTheTop) {
    int32_t t = Machine();
    mapTriggers[t].flag = 1;
    G_DrawDispenser(t, 1.0f);
    std::vector<DrawCall> hatch = Frames("world/dispenser", 2);
    ASSERT_EQ(hatch.size(), 2u);
    EXPECT_FLOAT_EQ(hatch[0].args[1], 400.0f - 62.0f - 28.0f);  // a = 1
    EXPECT_EQ(Frames("world/dispenser", 6).size(), 1u);           // the shaft
    EXPECT_EQ(LoopSample(t), SND_WORLD_LOOP_COMPUTER_ACTIVE);
}

// The terminal's tray slides out and back with the use: halfway through its
// 500 ms it stands halfway.
TEST_F(DispenserTest, TheTerminalTraySlidesSmoothlyWithTheUse) {
    int32_t t = Machine();
    // While the timer runs, an object that is on has slide 1 - left / 500 and one that is off has
    // left / 500, so 100 ms left gives 0.8 or 0.2.
    const struct {
        int32_t objectState;
        uint32_t left;  // ms until the activity timer
        float slide;
    } cases[] = {{TRIGGER_STATE_ON, 250, 0.5f},  {TRIGGER_STATE_ON, 100, 0.8f}, {TRIGGER_STATE_OFF, 100, 0.2f},
                 {TRIGGER_STATE_OFF, 0, 0.0f},   {TRIGGER_STATE_ON, 0, 1.0f}};
    for (const auto& c : cases) {
        DrawRecorder::Clear();
        mapTriggerObjects[mapTriggers[t].object].state = c.objectState;
        // timer1 is an absolute time on the world clock. Zero means no running timer, so the tray
        // rests fully out when on and fully back when off.
        mapTriggers[t].timer1 = c.left ? gameClocks[CLOCK_WORLD] + c.left : 0;
        G_DrawDispenser(t, 1.0f);
        std::vector<DrawCall> tray = Frames("world/terminal", 3);
        ASSERT_EQ(tray.size(), 1u);
        // The tray's y goes from 255 at slide 0 to 248 at slide 1; halfway it is 251.5.
        EXPECT_NEAR(tray[0].args[2], 200.0f + 112.0f - 57.0f - 7.0f * c.slide, 1e-3) << c.objectState << " " << c.left;
    }
}

TEST_F(DispenserTest, SpawnLampsAndBrokenMachine) {
    int32_t t = Machine();
    // link sets how many lamps are drawn and the batch count how many are lit: with 3 and 1, the
    // first has alpha 1 and the second is dimmed to 0.3.
    mapTriggers[t].link = 3;
    Map_DispenserBatches(mapTriggers[t]) = 1;
    G_DrawDispenser(t, 1.0f);
    std::vector<DrawCall> lamps = Frames("world/screen", 9);
    ASSERT_EQ(lamps.size(), 3u);
    EXPECT_FLOAT_EQ(lamps[0].args[4], 1.0f);
    EXPECT_FLOAT_EQ(lamps[1].args[4], 0.3f);

    // No lamps with number 0.
    mapTriggers[t].link = 0;
    DrawRecorder::Clear();
    G_DrawDispenser(t, 1.0f);
    EXPECT_TRUE(Frames("world/screen", 9).empty());

    // Broken and off: no display, count or bar; white noise only while fading.
    mapTriggers[t].flag2 = 1;
    mapTriggers[t].state = TRIGGER_STATE_OFF;
    DrawRecorder::Clear();
    // Makes the loops requested by the earlier draws stale, so the -1 below speaks for this draw
    // alone.
    sysRealClock++;
    G_DrawDispenser(t, 1.0f);
    EXPECT_TRUE(DrawRecorder::Find("textScaled").empty());
    EXPECT_TRUE(DrawRecorder::Find("rect").empty());
    EXPECT_EQ(LoopSample(t), -1);
    sysRealClock++;
    G_DrawDispenser(t, 0.5f);
    EXPECT_EQ(LoopSample(t), SND_WORLD_LOOP_WHITENOISE);
}

}  // namespace
