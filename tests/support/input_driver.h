// Input for tests as the devices give it: raw mouse packets as the window
// thread hands them on, and a controller plugged in through SDL's virtual
// joysticks and read by the pad polling.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "tests/support/test_support.h"

// One raw mouse packet: motion and the OS layer's button flags.
void Test_MousePacket(int32_t dx, int32_t dy, int32_t buttons = 0);
// One raw key packet: a key by its virtual-key code, down or up.
void Test_KeyPacket(int32_t key, bool down);

// A virtual controller. Plug switches the pads on (analogue off), attaches
// it and polls once; it returns false where SDL has no controller support,
// and leaves device below 0 or joystick null when attaching failed. Unplug
// detaches what is still attached, polls, closes the pads and switches
// them off again.
struct VirtualPad {
    bool Plug();
    void Unplug();
    void Axis(SDL_GameControllerAxis axis, int16_t value);

    int device = -1;
    SDL_Joystick* joystick = nullptr;
};

// A test with a virtual controller plugged in (skipped where SDL has no
// controller support), unplugged again at its end.
class VirtualPadTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Whether SetUp left the test to run.
    bool Ready() const { return !IsSkipped() && !HasFatalFailure(); }

    VirtualPad pad;
};
