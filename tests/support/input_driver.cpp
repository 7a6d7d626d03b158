/*
 * Feeds input to the engine by two routes: mouse and key packets go straight to Input_RawInput,
 * while the pad's values pass through an SDL virtual joystick that Input_PollGamepads picks up.
 * The fixture registers the variables before Plug sets them, and unplugs before the engine's
 * teardown.
 */
#include "tests/support/input_driver.h"

#include "platform/cfg/cfg.h"
#include "platform/input/input.h"
#include "platform/os/os.h"

#include <gtest/gtest.h>

void Test_MousePacket(int32_t dx, int32_t dy, int32_t buttons) {
    OSEvent event = {};
    event.type = OS_EVENT_MOUSE;
    event.dx = dx;
    event.dy = dy;
    event.buttonFlags = buttons;
    Input_RawInput(&event);
}

void Test_KeyPacket(int32_t key, bool down) {
    OSEvent event = {};
    event.type = OS_EVENT_KEY;
    event.key = key;
    event.keyFlags = down ? 0 : OS_KEY_BREAK;
    Input_RawInput(&event);
}

bool VirtualPad::Plug() {
    Cfg_Set("input_gamepad", 1, "");
    Cfg_Set("input_analogue", 0, "");
    Input_SetGamepadCvars();
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) {
        return false;
    }
    device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                       SDL_CONTROLLER_BUTTON_MAX, 0);
    // Still true, since false makes SetUp skip the test; the negative device fails its assertion
    // instead.
    if (device < 0) {
        return true;
    }
    // SDL_JoystickFromInstanceID finds only opened joysticks, so without this poll first the
    // pointer would stay null.
    Input_PollGamepads();
    joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    return true;
}

void VirtualPad::Unplug() {
    // TearDown also runs after a skipped or failed SetUp, when device may still be -1.
    if (device >= 0) {
        SDL_JoystickDetachVirtual(device);
        device = -1;
    }
    joystick = nullptr;
    Input_PollGamepads();
    OS_ShutdownGamepads();
    Cfg_Set("input_gamepad", 0, "");
    Input_SetGamepadCvars();
}

void VirtualPad::Axis(SDL_GameControllerAxis axis, int16_t value) {
    SDL_JoystickSetVirtualAxis(joystick, axis, value);
}

void VirtualPadTest::SetUp() {
    EngineTest::SetUp();
    Cfg_RegisterVariables();
    if (!pad.Plug()) {
        GTEST_SKIP() << "no game controller support: " << SDL_GetError();
    }
    ASSERT_GE(pad.device, 0) << SDL_GetError();
    ASSERT_NE(pad.joystick, nullptr);
}

void VirtualPadTest::TearDown() {
    pad.Unplug();
    EngineTest::TearDown();
}
