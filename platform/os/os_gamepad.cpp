// Gamepads from SDL's game controllers, in four slots with the state
// layout the input code reads.
#include <SDL.h>

#include <cstring>
#include <mutex>

#include "platform/os/os.h"

// Keeps up to OS_MAX_PADS SDL controllers open, the slot index being the pad number callers use.
// OS_InitGamepads must succeed first; until then the other calls return early. OS_RefreshGamepads
// frees the slots of unplugged pads and fills empty ones, so it has to run regularly, and
// OS_PadState turns what SDL reports for a slot into the engine's layout. The slot tables are
// shared by these calls and guarded by padLock.
PLIXO_GAME_BEGIN

namespace {

std::mutex padLock;
bool padsStarted = false;
SDL_GameController* padControllers[OS_MAX_PADS] = {};
// -1 marks an empty slot. One value is written out per slot, since an entry left out would start
// at 0, which can be a real SDL id.
SDL_JoystickID padIds[OS_MAX_PADS] = {-1, -1, -1, -1};

struct ButtonBit {
    SDL_GameControllerButton button;
    uint16_t bit;
};

// The controller's buttons in the engine's bit layout.
const ButtonBit kButtons[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_UP, 0x0001},      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, 0x0002},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, 0x0004},    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 0x0008},
    {SDL_CONTROLLER_BUTTON_START, 0x0010},        {SDL_CONTROLLER_BUTTON_BACK, 0x0020},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, 0x0040},    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, 0x0080},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 0x0100}, {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 0x0200},
    {SDL_CONTROLLER_BUTTON_A, 0x1000},            {SDL_CONTROLLER_BUTTON_B, 0x2000},
    {SDL_CONTROLLER_BUTTON_X, 0x4000},            {SDL_CONTROLLER_BUTTON_Y, 0x8000},
};

bool ValidSlot(int32_t pad) {
    return pad >= 0 && pad < OS_MAX_PADS;
}

// Also true for -1 while a slot is empty, so a device whose id SDL cannot give is passed over.
bool Tracked(SDL_JoystickID id) {
    for (SDL_JoystickID known : padIds) {
        if (known == id) {
            return true;
        }
    }
    return false;
}

void CloseSlot(int32_t slot) {
    if (padControllers[slot]) {
        SDL_GameControllerClose(padControllers[slot]);
    }
    padControllers[slot] = nullptr;
    padIds[slot] = -1;
}

// SDL's y axes grow downward; the engine's grow upward.
int16_t Upward(Sint16 value) {
    // Negating -32768 gives 32768, one more than int16_t holds, so that end is pinned to 32767.
    return value == -32768 ? (int16_t)32767 : (int16_t)-value;
}

uint8_t TriggerByte(Sint16 value) {
    if (value <= 0) {
        return 0;
    }
    // Scales 1..32767 to 0..255, rounding down: 32767 gives 255, 16384 gives 127, and anything
    // below 129 gives 0.
    return (uint8_t)((int32_t)value * 255 / 32767);
}

}  // namespace

bool OS_InitGamepads() {
    std::lock_guard<std::mutex> hold(padLock);
    if (padsStarted) {
        return true;
    }
    // Pads are read whether or not the window has the focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        return false;
    }
    padsStarted = true;
    return true;
}

void OS_ShutdownGamepads() {
    std::lock_guard<std::mutex> hold(padLock);
    if (!padsStarted) {
        return;
    }
    for (int32_t slot = 0; slot < OS_MAX_PADS; slot++) {
        // Pads are closed while the subsystem that owns them still runs.
        CloseSlot(slot);
    }
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    padsStarted = false;
}

void OS_RefreshGamepads() {
    std::lock_guard<std::mutex> hold(padLock);
    if (!padsStarted) {
        return;
    }
    // Reads the devices even when no event loop pumps them.
    SDL_GameControllerUpdate();
    for (int32_t slot = 0; slot < OS_MAX_PADS; slot++) {
        // Unplugged pads go first, so a pad found below can take the freed slot in the same call.
        // Pads that stay keep their numbers.
        if (padControllers[slot] && !SDL_GameControllerGetAttached(padControllers[slot])) {
            CloseSlot(slot);
        }
    }
    int count = SDL_NumJoysticks();
    for (int device = 0; device < count; device++) {
        if (!SDL_IsGameController(device) || Tracked(SDL_JoystickGetDeviceInstanceID(device))) {
            continue;
        }
        int32_t slot = 0;
        while (slot < OS_MAX_PADS && padControllers[slot]) {
            slot++;
        }
        if (slot == OS_MAX_PADS) {
            break;
        }
        SDL_GameController* controller = SDL_GameControllerOpen(device);
        if (!controller) {
            continue;
        }
        padControllers[slot] = controller;
        // The instance id stays with a device while it is plugged in; the device index shifts as
        // others come and go.
        padIds[slot] = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    }
}

bool OS_PadState(int32_t pad, OSPadState* out) {
    // Cleared before any check, so a false return leaves a neutral state behind.
    memset(out, 0, sizeof(*out));
    std::lock_guard<std::mutex> hold(padLock);
    if (!padsStarted || !ValidSlot(pad) || !padControllers[pad]) {
        return false;
    }
    SDL_GameController* c = padControllers[pad];
    if (!SDL_GameControllerGetAttached(c)) {
        return false;
    }
    for (const ButtonBit& b : kButtons) {
        if (SDL_GameControllerGetButton(c, b.button)) {
            out->buttons |= b.bit;
        }
    }
    out->leftTrigger = TriggerByte(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERLEFT));
    out->rightTrigger = TriggerByte(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
    out->thumbLX = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX);
    out->thumbLY = Upward(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY));
    out->thumbRX = SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_RIGHTX);
    out->thumbRY = Upward(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_RIGHTY));
    return true;
}

bool OS_PadIsGamepad(int32_t pad) {
    std::lock_guard<std::mutex> hold(padLock);
    // SDL is not asked whether the pad is still attached, so an unplugged one counts until the
    // next OS_RefreshGamepads, though OS_PadState already returns false for it.
    return padsStarted && ValidSlot(pad) && padControllers[pad] != nullptr;
}

bool OS_PadRumble(int32_t pad, uint16_t low, uint16_t high, uint32_t milliseconds) {
    std::lock_guard<std::mutex> hold(padLock);
    if (!padsStarted || !ValidSlot(pad) || !padControllers[pad]) {
        return false;
    }
    // SDL answers 0 for success; a pad that cannot rumble gives false.
    return SDL_GameControllerRumble(padControllers[pad], low, high, milliseconds) == 0;
}

PLIXO_GAME_END
