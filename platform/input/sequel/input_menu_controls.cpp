// The players' controls as the menus read them: the pads' menu controls
// and their co-op joining, releasing and consuming held controls.
#include <cstring>

#include "frontend/gui.h"
#include "game/player.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"

PLIXO_GAME_BEGIN

void G_ReleaseControls() {
    for (PlayerState& ps : playerStates) {
        for (int32_t c = 0; c < CONTROL_COUNT; c++) {
            if (!ps.controls[c]) {
                ps.handled[c] = 0;
            }
        }
    }
}

void G_ConsumeControls() {
    inputEscapeConsumed = 1;
    for (PlayerState& ps : playerStates) {
        memset(ps.handled, 1, sizeof(ps.handled));
        ps.doubleJumpUsed = 1;
        ps.jumpLatch = 1;
        ps.useReloads = 0;
    }
}

namespace {

// A co-op game being set up: a pad whose A goes down joins, unless it is
// the pad that joined first. After a join, and when the page opens, every
// pad's A must be let go once before the next one counts.
void JoinByPad() {
    PlayerState& ps = playerStates[0];
    uint8_t& wait = G_MenuJoinWait(ps);
    if (wait) {
        if (Input_AnyPadHolds(PAD_A)) {
            return;
        }
        wait = 0;
    }
    for (int32_t i = 0; i < INPUT_MAX_PADS && guiCoopStage < GUI_COOP_DONE; i++) {
        if (!inputPadConnected[i] || (guiCoopStage == 1 && guiCoopDevices[0] == i)) {
            continue;
        }
        ps.controls[CONTROL_SLIDE] = (inputPads[i].buttons & PAD_A) ? 1 : 0;
        G_ReleaseControls();
        if (ps.controls[CONTROL_SLIDE] && !ps.handled[CONTROL_SLIDE]) {
            G_ConsumeControls();
            GUI_CoopJoinPlayer(i);
        }
    }
}

}  // namespace

void Input_GamepadMenuControls() {
    if (!inputGamepadOn) {
        return;
    }
    if (guiCoopStage >= 0 && guiCoopStage < GUI_COOP_DONE) {
        JoinByPad();
        return;
    }
    PlayerState& ps = playerStates[0];
    memset(ps.controls, 0, sizeof(ps.controls));
    for (int32_t i = 0; i < INPUT_MAX_PADS; i++) {
        if (!inputPadConnected[i]) {
            continue;
        }
        uint16_t b = inputPads[i].buttons;
        PadMenuWay way = Input_PadMenuWay(inputPads[i]);
        ps.controls[CONTROL_JUMP] |= way.up;
        ps.controls[CONTROL_DOWN] |= way.down;
        ps.controls[CONTROL_LEFT] |= way.left;
        ps.controls[CONTROL_RIGHT] |= way.right;
        if (b & (PAD_A | PAD_X)) {
            ps.controls[CONTROL_SLIDE] = 1;
        }
        if (b & PAD_RIGHT_SHOULDER) {
            ps.controls[CONTROL_NEXT_WEAPON] = 1;
        }
        if (b & PAD_LEFT_SHOULDER) {
            ps.controls[CONTROL_PREV_WEAPON] = 1;
        }
    }
    G_ReleaseControls();
}

uint8_t* G_MenuControls() {
    return playerStates[0].controls;
}

uint8_t* G_MenuControlsHandled() {
    return playerStates[0].handled;
}

bool G_MenuRepeatDue() {
    return G_MenuRepeatTime(playerStates[0]) <= sysRealClock;
}

PLIXO_GAME_END
