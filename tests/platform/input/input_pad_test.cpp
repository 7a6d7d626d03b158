// Gamepads: a controller plugged in and out through SDL's virtual
// joysticks, the dead zones, and the pad and keyboard controls of the
// players.
#include <SDL.h>
#include <gmock/gmock.h>

#include <cstring>

#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/cfg/cfg.h"
#include "platform/input/input.h"
#include "platform/os/os.h"
#include "tests/support/input_driver.h"
#include "tests/support/test_support.h"
#include "world/save.h"

namespace {

// Feeds the players' controls in two ways. PadControlsTest writes the pad and key arrays directly
// and runs G_PlayerControls on them; GamepadTest moves an SDL virtual joystick, lets
// Input_PollGamepads fill the same arrays and then checks the controls. Those arrays are globals
// that outlive a test, so pads and their connected flags are zeroed together, or a later test
// could find a pad that is not there.
void ClearPads() {
    memset(inputPads, 0, sizeof(inputPads));
    memset(inputPadConnected, 0, sizeof(inputPadConnected));
}

// One living, walking player on pad 0, with only A and W bound, so that each control seen in a
// test has a known cause.
class PadControlsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ClearPads();
        memset(inputKeys, 0, sizeof(inputKeys));
        inputGamepadOn = 1;
        inputAnalogue = 0;
        inputFirstPad = 0;
        numPlayers = 1;
        players[0] = G_DefaultEntity();
        players[0].moveType = MOVE_WALK;
        players[0].health = 100;
        memset(&playerStates[0], 0, sizeof(PlayerState));
        // Comes after the clearing above, which would overwrite it. 0 and up are pads, -1 is the
        // keyboard.
        playerStates[0].device = 0;
        for (int32_t& b : inputBindings) {
            // -1 leaves a control without a key.
            b = -1;
        }
        inputBindings[CONTROL_LEFT] = 'A';
        inputBindings[CONTROL_JUMP] = 'W';
    }
    // Undoes the global input state before the base class takes down the rest; -1 means that there
    // is no first pad.
    void TearDown() override {
        inputGamepadOn = 0;
        inputFirstPad = -1;
        ClearPads();
        memset(inputKeys, 0, sizeof(inputKeys));
        EngineTest::TearDown();
    }
};

TEST_F(PadControlsTest, PadButtonsAndSticksMapToTheControls) {
    // What the pad reports and the one control it should set. The triggers come after the stick
    // here but before it in InputPad, so the loop reorders them.
    struct Case {
        uint16_t buttons;
        int16_t lx, ly;
        uint8_t lt, rt;
        int32_t control;
    };
    const Case cases[] = {
        {0, -20000, 0, 0, 0, CONTROL_LEFT},
        {0, 20000, 0, 0, 0, CONTROL_RIGHT},
        {0, 0, -20000, 0, 0, CONTROL_DOWN},
        {PAD_A, 0, 0, 0, 0, CONTROL_JUMP},
        {PAD_LEFT_SHOULDER, 0, 0, 0, 0, CONTROL_JUMP},
        {PAD_DPAD_DOWN, 0, 0, 0, 0, CONTROL_NEXT_WEAPON},
        {PAD_DPAD_UP, 0, 0, 0, 0, CONTROL_PREV_WEAPON},
        {PAD_X, 0, 0, 0, 0, CONTROL_USE},
        {PAD_RIGHT_THUMB, 0, 0, 0, 0, CONTROL_PEEK},
        {PAD_RIGHT_SHOULDER, 0, 0, 0, 0, CONTROL_GRENADE},
        {PAD_Y, 0, 0, 0, 0, CONTROL_ITEM},
        {PAD_DPAD_LEFT, 0, 0, 0, 0, CONTROL_FAVOURITE1},
        {PAD_DPAD_RIGHT, 0, 0, 0, 0, CONTROL_FAVOURITE2},
        {0, 0, 0, 0, 200, CONTROL_FIRE},
        {0, 0, 0, 200, 0, CONTROL_ALT_FIRE},
        {PAD_B, 0, 0, 0, 0, CONTROL_SLIDE},
        {PAD_LEFT_THUMB, 0, 0, 0, 0, CONTROL_STOMP},
        {PAD_BACK, 0, 0, 0, 0, CONTROL_DATABASE},
    };
    for (const Case& c : cases) {
        inputPadConnected[0] = 1;
        // Replaces the whole pad, so a control from the case before must also go off again.
        inputPads[0] = InputPad{c.buttons, c.lt, c.rt, c.lx, c.ly, 0, 0};
        G_PlayerControls(0);
        // Every control is looked at, which catches an input that sets more than it should.
        for (int32_t k = 0; k < CONTROL_COUNT; k++) {
            // Slide and stomp are set together: B and the left thumb button each turn on both.
            bool expected = k == c.control || (c.control == CONTROL_SLIDE && k == CONTROL_STOMP) ||
                            (c.control == CONTROL_STOMP && k == CONTROL_SLIDE);
            EXPECT_EQ(playerStates[0].controls[k] != 0, expected) << "control " << k << " for " << c.control;
        }
    }
}

TEST_F(PadControlsTest, KeysStillWorkForWhatThePadLeavesOffInOnePlayerPlay) {
    inputPadConnected[0] = 1;
    inputPads[0] = InputPad{PAD_A, 0, 0, 0, 0, 0, 0};
    // A is bound to left while the pad holds only jump, so one call has to merge both sources.
    inputKeys['A'] = 1;
    G_PlayerControls(0);
    EXPECT_EQ(playerStates[0].controls[CONTROL_LEFT], 1);
    EXPECT_EQ(playerStates[0].controls[CONTROL_JUMP], 1);
    // The stick is centred, so the full speed comes from the key.
    EXPECT_FLOAT_EQ(playerStates[0].speedFactorX, 1.0f);
    // In co-op a pad player has no keyboard.
    numPlayers = 2;
    G_PlayerControls(0);
    EXPECT_EQ(playerStates[0].controls[CONTROL_LEFT], 0);
    numPlayers = 1;
}

TEST_F(PadControlsTest, WithPadsOnAndNoneConnectedTheKeyboardPlays) {
    // Pads stay switched on in the settings; there is just none to assign.
    inputFirstPad = -1;
    G_AssignPlayerDevice(0);
    EXPECT_EQ(playerStates[0].device, -1);
    inputKeys['W'] = 1;
    G_PlayerControls(0);
    EXPECT_EQ(playerStates[0].controls[CONTROL_JUMP], 1);
}

TEST_F(PadControlsTest, AStoredCoopDeviceOutsideThePadsIsTheKeyboard) {
    numPlayers = 2;
    // 9 lies outside the pad slots and falls back to the keyboard.
    playerCoopDevices[1] = 9;
    G_AssignPlayerDevice(1);
    EXPECT_EQ(playerStates[1].device, -1);
    // No pad is connected in slot 2, yet the choice is accepted: only the range is checked.
    playerCoopDevices[1] = 2;
    G_AssignPlayerDevice(1);
    EXPECT_EQ(playerStates[1].device, 2);
    numPlayers = 1;
    // SetUp does not reset this array, so the test has to put it back itself.
    playerCoopDevices[1] = 0;
}

TEST_F(PadControlsTest, AnalogueSticksScaleTheSpeed) {
    inputAnalogue = 1;
    inputPadConnected[0] = 1;
    inputPads[0] = InputPad{0, 0, 0, -10000, 0, 0, 0};
    G_PlayerControls(0);
    EXPECT_EQ(playerStates[0].controls[CONTROL_LEFT], 1);
    // Half speed at 10000. In proportion 2000 would give 0.1, but the result below is 0.33, so a
    // slight push still moves the player at a third of the speed.
    EXPECT_FLOAT_EQ(playerStates[0].speedFactorX, 0.5f);
    inputPads[0].thumbLX = -2000;
    G_PlayerControls(0);
    EXPECT_FLOAT_EQ(playerStates[0].speedFactorX, 0.33f);
}

TEST_F(PadControlsTest, AHeldPressIsHandledOnceUntilReleased) {
    inputPadConnected[0] = 1;
    inputPads[0] = InputPad{PAD_X, 0, 0, 0, 0, 0, 0};
    G_PlayerControls(0);
    // Stands in for the game acting on the press. The next call, with the button still down, must
    // leave the mark alone; it is cleared only once the button is up.
    playerStates[0].handled[CONTROL_USE] = 1;
    G_PlayerControls(0);
    EXPECT_EQ(playerStates[0].handled[CONTROL_USE], 1);
    inputPads[0].buttons = 0;
    G_PlayerControls(0);
    EXPECT_EQ(playerStates[0].handled[CONTROL_USE], 0);
}

TEST_F(PadControlsTest, MenuStickDirectionsNeedTheAxisToDominate) {
    struct Case {
        // In menus the stick's up direction arrives as the jump control, so the row with y at
        // 20000 expects CONTROL_JUMP.
        int16_t x, y;
        int32_t control;  // -1 none of left, right, up, down
    };
    const Case cases[] = {
        {-32000, -25000, -1},  // far down as well: not left
        {32000, -25000, CONTROL_RIGHT},
        {-32000, 0, CONTROL_LEFT},
        {0, 20000, CONTROL_JUMP},
        {0, -20000, CONTROL_DOWN},
    };
    for (const Case& c : cases) {
        inputPadConnected[0] = 1;
        inputPads[0] = InputPad{0, 0, 0, c.x, c.y, 0, 0};
        // Writes to player 0's controls by itself; G_PlayerControls is not called here.
        Input_GamepadMenuControls();
        for (int32_t k : {(int32_t)CONTROL_LEFT, (int32_t)CONTROL_RIGHT, (int32_t)CONTROL_DOWN,
                          (int32_t)CONTROL_JUMP}) {
            EXPECT_EQ(playerStates[0].controls[k] != 0, k == c.control) << c.x << " " << c.y << " control " << k;
        }
    }
}

TEST_F(PadControlsTest, ConsumedControlsFireNothingUntilReleased) {
    // Marks the controls as handled although nothing is held, so a press that closed a menu, say,
    // does not fire as well.
    G_ConsumeControls();
    EXPECT_EQ(playerStates[0].handled[CONTROL_FIRE], 1);
    EXPECT_EQ(playerStates[0].jumpLatch, 1);
    EXPECT_EQ(inputEscapeConsumed, 1);
    // Fire is not held, so one pass counts as the release and lifts the mark.
    G_PlayerControls(0);
    EXPECT_EQ(playerStates[0].handled[CONTROL_FIRE], 0);
}

// A controller through SDL's virtual joysticks, seen by the OS layer and
// the polling with its dead zones.
class GamepadTest : public VirtualPadTest {
protected:
    void SetUp() override {
        VirtualPadTest::SetUp();
        // Without a virtual joystick the rest of the setup has nothing to work on.
        if (!Ready()) {
            return;
        }
        players[0] = G_DefaultEntity();
        players[0].moveType = MOVE_WALK;
        memset(&playerStates[0], 0, sizeof(PlayerState));
        numPlayers = 1;
    }

    void Axis(SDL_GameControllerAxis axis, int16_t value) {
        pad.Axis(axis, value);
    }

    // References, not copies: a test that detaches the joystick and sets device to -1 changes the
    // base class's pad too.
    int& device = pad.device;
    SDL_Joystick*& joystick = pad.joystick;
};

TEST_F(GamepadTest, APluggedPadReachesThePlayerControlsAndUnpluggingReleasesThem) {
    // Already true before the test polls, so the setup has detected the pad.
    EXPECT_EQ(inputPadConnected[0], 1);
    EXPECT_EQ(inputFirstPad, 0);
    G_AssignPlayerDevice(0);
    ASSERT_EQ(playerStates[0].device, 0);

    // Moving an axis changes only SDL's side; the game's pad record follows at the next poll.
    Axis(SDL_CONTROLLER_AXIS_LEFTX, -30000);
    Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
    Input_PollGamepads();
    EXPECT_EQ(inputPads[0].thumbLX, -30000);
    // The trigger's full travel of 32767 is scaled to one byte.
    EXPECT_EQ(inputPads[0].rightTrigger, 255);
    EXPECT_TRUE(inputPads[0].buttons & PAD_A);
    G_PlayerControls(0);
    EXPECT_EQ(playerStates[0].controls[CONTROL_LEFT], 1);
    EXPECT_EQ(playerStates[0].controls[CONTROL_JUMP], 1);
    EXPECT_EQ(playerStates[0].controls[CONTROL_FIRE], 1);

    // Up on the stick is up in the game.
    Axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    Axis(SDL_CONTROLLER_AXIS_LEFTY, -30000);
    Input_PollGamepads();
    // SDL counts a stick's y axis downward, so the poll turns its sign.
    EXPECT_EQ(inputPads[0].thumbLY, 30000);

    // Within the dead zones the sticks and triggers rest.
    Axis(SDL_CONTROLLER_AXIS_LEFTX, 14000);
    Axis(SDL_CONTROLLER_AXIS_LEFTY, -14000);
    Axis(SDL_CONTROLLER_AXIS_RIGHTX, 12000);
    // A virtual trigger's axis runs over the whole range: this is a light
    // touch of about 1000 of 32767.
    Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -30768);
    Input_PollGamepads();
    EXPECT_EQ(inputPads[0].thumbLX, 0);
    EXPECT_EQ(inputPads[0].thumbLY, 0);
    EXPECT_EQ(inputPads[0].thumbRX, 0);
    EXPECT_EQ(inputPads[0].rightTrigger, 0);

    // Holds left when the pad goes away, so there is something to release.
    Axis(SDL_CONTROLLER_AXIS_LEFTX, -30000);
    Input_PollGamepads();
    G_PlayerControls(0);
    ASSERT_EQ(playerStates[0].controls[CONTROL_LEFT], 1);
    SDL_JoystickDetachVirtual(device);
    // Records that this joystick is gone, so its old number is not used again.
    device = -1;
    Input_PollGamepads();
    EXPECT_EQ(inputPadConnected[0], 0);
    G_PlayerControls(0);
    // No control may stay on, or the player would keep running after the pad is pulled out.
    for (int32_t k = 0; k < CONTROL_COUNT; k++) {
        EXPECT_EQ(playerStates[0].controls[k], 0) << k;
    }
}

TEST_F(GamepadTest, WhenTheFirstPadIsUnpluggedTheNextOneTakesOver) {
    int second = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                           SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(second, 0) << SDL_GetError();
    Input_PollGamepads();
    EXPECT_EQ(inputPadConnected[1], 1);
    // A second pad does not take over while the first is still there.
    EXPECT_EQ(inputFirstPad, 0);
    SDL_JoystickDetachVirtual(device);
    device = -1;
    Input_PollGamepads();
    // Pad slots do not close up: the second pad stays in slot 1 and becomes the first one in use,
    // while SDL renumbers its own list.
    EXPECT_EQ(inputPadConnected[0], 0);
    EXPECT_EQ(inputFirstPad, 1);
    // The second is now device 0 of SDL's list.
    SDL_JoystickDetachVirtual(0);
    Input_PollGamepads();
    // With the last pad gone the value returns to -1, which G_AssignPlayerDevice turns into the
    // keyboard.
    EXPECT_EQ(inputFirstPad, -1);
}

TEST_F(GamepadTest, StartOnAPadIsTheMenuKey) {
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_START, 1);
    Input_PollGamepads();
    EXPECT_TRUE(Input_EscapeHeld());
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_START, 0);
    // The release, too, is seen only after a poll.
    Input_PollGamepads();
    EXPECT_FALSE(Input_EscapeHeld());
    // Rumble is optional; asking never fails loudly.
    OS_PadRumble(0, 1000, 1000, 10);
}

}  // namespace
