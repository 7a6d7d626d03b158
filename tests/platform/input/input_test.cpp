// Keyboard and mouse: presses taken once, bindings, key names, the pointer
// and the wheel.
#include <gmock/gmock.h>

#include "editor/editor.h"
#include "frontend/gui.h"
#include "platform/cfg/cfg.h"
#include "platform/input/input.h"
#include "platform/os/os.h"
#include "platform/sys/sys.h"
#include "tests/support/input_driver.h"
#include "tests/support/test_support.h"

namespace {

// Checks how raw key and mouse state turns into the values read once a frame. Tests write
// inputKeysRaw by hand or feed in packets and events, then call Input_Update, which carries the
// raw state over into the keys, buttons, pointer and wheel of that frame. Bindings take another
// path, between the config variables and inputBindings. State lasts from one case to the next
// within a test, so the binding and pointer tests set it afresh for each.
class InputTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Cfg_RegisterVariables();
        Input_Init();
        Input_Update();
        // Motion is dropped while sysReady is 0, so without this the pointer tests would see no
        // movement.
        sysReady = 1;
    }

    void Mouse(int32_t dx, int32_t dy, int32_t buttons = 0) {
        Test_MousePacket(dx, dy, buttons);
    }
};

TEST_F(InputTest, KeyOnceFiresOncePerPress) {
    inputKeysRaw['Q'] = 1;
    Input_Update();
    EXPECT_TRUE(Input_KeyOnce('Q'));
    EXPECT_FALSE(Input_KeyOnce('Q'));
    Input_Update();
    EXPECT_FALSE(Input_KeyOnce('Q'));
    // The release needs an update of its own: writing 0 and then 1 with none between would look
    // like a key held all along.
    inputKeysRaw['Q'] = 0;
    Input_Update();
    inputKeysRaw['Q'] = 1;
    Input_Update();
    EXPECT_TRUE(Input_KeyOnce('Q'));
}

TEST_F(InputTest, KeyOnceRefusesCodesOutsideTheTable) {
    for (int32_t key : {-1, 256, 665, 667, -666, 100000}) {
        EXPECT_FALSE(Input_KeyOnce(key)) << key;
    }
}

TEST_F(InputTest, ResetCodeReleasesEverything) {
    inputKeysRaw['A'] = 1;
    Mouse(5, 5, OS_MOUSE_LEFT_DOWN);
    Input_Update();
    // The reset code goes through the key query but acts as a command: it answers false and clears
    // the raw state too, so the held A does not come back with the next update.
    EXPECT_FALSE(Input_KeyOnce(INPUT_RESET_CODE));
    EXPECT_EQ(inputKeys['A'], 0);
    EXPECT_EQ(inputKeysRaw['A'], 0);
    EXPECT_EQ(inputMouseRaw[0], 0);
    EXPECT_EQ(inputMouseUsed[0], 1);
    EXPECT_EQ(inputMouseDelta[0], 0);
}

TEST_F(InputTest, BindingAKeyInUseMovesIt) {
    Input_LoadBindings();
    EXPECT_EQ(inputBindings[0], 'A');
    Input_BindKey('D', 0);  // right's key goes to left
    EXPECT_EQ(inputBindings[0], 'D');
    // A key serves one action at most, so right is left with -1, meaning no key, and saving writes
    // that -1 out too.
    EXPECT_EQ(inputBindings[1], -1);
    Input_SaveBindings();
    EXPECT_EQ(Cfg_GetInt("input_keyleft"), 'D');
    EXPECT_EQ(Cfg_GetInt("input_keyright"), -1);
}

TEST_F(InputTest, KeysThatCannotBeBound) {
    Input_LoadBindings();
    struct Case {
        int32_t key;
        int32_t action;
        bool bound;
    };
    const Case cases[] = {
        {KEY_ESCAPE, 3, false}, {KEY_PAUSE, 3, false}, {KEY_F1, 3, false}, {KEY_F15, 3, false},
        {127, 3, true},  // F16
        {300, 3, false}, {-1, 3, false},   {'M', 12, false}, {'M', -1, false}, {'M', 11, true},
    };
    for (const Case& c : cases) {
        // Reloaded for each case, since a bind that succeeds, such as 127 on action 3, would
        // otherwise still be there for the next.
        Input_LoadBindings();
        int32_t before[INPUT_ACTIONS];
        // A refused bind must leave every action alone, and action -1 has no slot to look at, so
        // the whole table is compared.
        memcpy(before, inputBindings, sizeof(before));
        Input_BindKey(c.key, c.action);
        if (c.bound) {
            EXPECT_EQ(inputBindings[c.action], c.key) << c.key;
        } else {
            EXPECT_EQ(memcmp(before, inputBindings, sizeof(before)), 0) << c.key << " " << c.action;
        }
    }
}

TEST_F(InputTest, BindingsFromFilesOutsideTheKeyTableAreNone) {
    Cfg_Set("input_keyjump", 999, "");
    Cfg_Set("input_keyload", -4, "");
    // Loading turns a stored code that is no key into -1 instead of keeping it: 999 is too high
    // and -4 is below zero.
    Input_LoadBindings();
    EXPECT_EQ(inputBindings[3], -1);
    EXPECT_EQ(inputBindings[6], -1);
}

TEST_F(InputTest, KeyNames) {
    struct Case {
        int32_t key;
        bool shifted;
        const char* name;
    };
    const Case cases[] = {
        {'1', true, "!"},     {'1', false, "1"},     {'5', true, "5"},   {116, false, "F5"},
        {116, true, "F5"},    {'A', true, "A"},      {'A', false, "a"},  {21, false, "KANA"},
        {220, true, "\""},    {186, true, ";"},      {226, false, "\\"}, {168, false, "WEBUPDT"},
        {0, false, ""},       {300, false, ""},      {-5, true, ""},     {97, false, "1"},
    };
    for (const Case& c : cases) {
        // Filled beforehand so that the cases expecting an empty name prove the function wrote
        // one.
        char name[INPUT_KEY_NAME_LENGTH] = "junk";
        Input_KeyName(name, c.key, c.shifted);
        EXPECT_STREQ(name, c.name) << c.key << (c.shifted ? " shifted" : "");
    }
    EXPECT_EQ(sizeof(inputKeyNames) / sizeof(inputKeyNames[0]), 171u);
}

TEST_F(InputTest, PointerMovesByTheScaledMotionAndStaysOnScreen) {
    struct Case {
        const char* name;
        bool editor;
        bool menu;
        bool leftDown;
        int32_t expectedX, expectedY;
    };
    // Speed (255 + 50) / 100 = 3.05; the position plus the motion is cut
    // to whole units (300 - 30.5 gives 269).
    const Case cases[] = {
        {"game", false, false, false, 400 + 30, 269},
        {"menu", false, true, false, 400 + 30, 269},
        {"editor", true, false, false, 400 + 24, 275},
        {"editor dragging", true, false, true, 400 + 12, 287},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        inputPointerX = 400;
        inputPointerY = 300;
        editActive = c.editor;
        guiActive = c.menu;
        Mouse(10, 10, c.leftDown ? OS_MOUSE_LEFT_DOWN : OS_MOUSE_LEFT_UP);
        // Positive dy lowers y. In the game case x goes to 430.5 and is cut to 430, while y goes
        // to 269.5 and is cut to 269: 30 up on one axis, 31 down on the other.
        Input_Update();
        EXPECT_EQ(inputPointerX, c.expectedX);
        EXPECT_EQ(inputPointerY, c.expectedY);
    }
    // The last case left the editor on, which would slow the motion below.
    editActive = 0;
    guiActive = 0;
    Mouse(-10000, -10000);
    Input_Update();
    EXPECT_EQ(inputPointerX, 0);
    EXPECT_EQ(inputPointerY, 600);
    Mouse(10000, 10000);
    Input_Update();
    EXPECT_EQ(inputPointerX, 800);
    EXPECT_EQ(inputPointerY, 0);
    // Motion far beyond the integers once scaled still only reaches the
    // screen's edge.
    Mouse(INT32_MAX, INT32_MIN);
    Input_Update();
    EXPECT_EQ(inputPointerX, 800);
    EXPECT_EQ(inputPointerY, 600);
}

TEST_F(InputTest, MotionBeforeTheGameIsReadyIsDropped) {
    sysReady = 0;
    Mouse(50, 50);
    Input_Update();
    EXPECT_EQ(inputPointerX, 400);
}

TEST_F(InputTest, ButtonUpWinsInOnePacketAndLeftPressIsHeld) {
    Mouse(0, 0, OS_MOUSE_RIGHT_DOWN | OS_MOUSE_RIGHT_UP | OS_MOUSE_LEFT_DOWN);
    EXPECT_EQ(inputMouseRaw[1], 0);
    Input_Update();
    // The click inside the packet still counts for one frame.
    EXPECT_EQ(inputMouse[1], 1);
    EXPECT_EQ(inputMouse[0], 1);
    EXPECT_EQ(inputMouseLeftHeld, 1);
    Mouse(0, 0, OS_MOUSE_RIGHT_DOWN);
    Input_Update();
    EXPECT_EQ(inputMouseRightReleased, 0);
    Mouse(0, 0, OS_MOUSE_RIGHT_UP | OS_MOUSE_LEFT_UP);
    Input_Update();
    EXPECT_EQ(inputMouseRightReleased, 1);
    EXPECT_EQ(inputMouseLeftHeld, 0);
}

TEST_F(InputTest, PressAndReleaseBetweenTwoFramesCountOnce) {
    OSEvent down = {};
    down.type = OS_EVENT_KEY;
    down.key = KEY_F12;
    OSEvent up = down;
    up.keyFlags = OS_KEY_BREAK;
    // Both events arrive before one update, so the raw key is up again when the frame looks; the
    // press has to be remembered separately.
    Input_RawInput(&down);
    Input_RawInput(&up);
    Mouse(0, 0, OS_MOUSE_LEFT_DOWN);
    Mouse(0, 0, OS_MOUSE_LEFT_UP);
    Mouse(0, 0, OS_MOUSE_MIDDLE_DOWN);
    Mouse(0, 0, OS_MOUSE_MIDDLE_UP);
    guiActive = 1;
    Input_Update();
    EXPECT_TRUE(Input_KeyOnce(KEY_F12));
    EXPECT_FALSE(Input_KeyOnce(KEY_F12));
    EXPECT_EQ(inputMouse[0], 1);
    EXPECT_EQ(inputMouse[2], 1);
    EXPECT_EQ(inputMouseLeftHeld, 1);  // the click reached the menu

    // One update uses up the remembered taps; if they lasted, F12 and the left button would seem
    // held with nothing pressed.
    Input_Update();
    EXPECT_FALSE(Input_KeyOnce(KEY_F12));
    EXPECT_EQ(inputKeys[KEY_F12], 0);
    EXPECT_EQ(inputMouse[0], 0);
    EXPECT_EQ(inputMouseLeftHeld, 0);
    guiActive = 0;

    // A reset forgets a tap that the game thread has not seen yet.
    Input_RawInput(&down);
    Input_RawInput(&up);
    Input_Reset();
    Input_Update();
    EXPECT_FALSE(Input_KeyOnce(KEY_F12));
}

TEST_F(InputTest, ScrollDragEndsWithTheLeftButton) {
    guiActive = 1;
    guiScrollDrag = 3;
    Mouse(0, 0, OS_MOUSE_LEFT_UP);
    // The drag was set by hand with no press before it, so the left-up packet alone has to end it;
    // -1 means no drag.
    Input_Update();
    EXPECT_EQ(guiScrollDrag, -1);
}

TEST_F(InputTest, OneWheelNotchThroughTheEventPumpIs120) {
    ASSERT_TRUE(OS_InitEvents());
    for (int32_t notches : {1, -1, 2}) {
        OS_InjectEvent(OS_TEST_WHEEL, notches, 0);
        OSEvent event;
        ASSERT_TRUE(OS_WaitEvent(&event, 1000));
        Sys_WindowProc(&event);
        Input_Update();
        // Each pass expects its own notches alone, 120, -120 and 240, so the wheel must not add up
        // over frames.
        EXPECT_EQ(inputWheel, notches * 120);
    }
    Input_Update();
    EXPECT_EQ(inputWheel, 0);
    OS_ShutdownEvents();
}

}  // namespace
