// The first game's one-player controls: the pad, the keyboard and the
// mouse turned into eleven controls each tick, the pad's aim and its menu
// controls.
#include <cstdlib>
#include <cstring>

#include "editor/editor.h"
#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/player.h"
#include "game/weapon.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/render.h"

// Builds the control state from scratch on each call of G_PlayerControls: the pad writes first,
// the keyboard and mouse are merged on top, and the handled marks of released controls are cleared
// last. A control is a fresh press while its byte in playerControls is set and its byte in
// playerControlsHeld is not. The menu path fills the same two arrays from the connected pads.
// G_PadAim turns the right stick into the first player's facing, angles and on-screen aim point,
// and it reads the alternate fire state, so it depends on the pad controls already being written.
PLIXO_GAME_BEGIN

uint8_t playerControls[CONTROL_COUNT];
// Nonzero once a press has been handled; it stays so until G_ReleaseControls finds the control up.
uint8_t playerControlsHeld[CONTROL_COUNT];
// Share of full movement speed asked for on each axis, from 0.33 to 1; keys ask for 1.
float inputMoveFactorX = 1.0f;
float inputMoveFactorY = 1.0f;
// Index into inputPads, or -1 while there is no pad to read.
int32_t playerPad = -1;
int32_t inputPadAimX = 400;
int32_t inputPadAimY = 300;

namespace {

// A flying player's stick must go this far before it moves.
const int32_t kFlyStick = 19000;
// Stick travel is divided by this and clamped: 10000 gives 0.5, 20000 and beyond give 1, and 3000
// gives 0.15, which is raised to 0.33.
const float kAnalogueFull = 20000.0f;
const float kAnalogueMin = 0.33f;
// The wheel steps that cycle the weapon.
const int32_t kWheelNext = -29;
// The next step is tested with < and this one with >=, so both directions need 30: -30 and 30
// cycle the weapon, -29 and 29 do not.
const int32_t kWheelPrev = 30;

// The range check makes an unbound action, stored as -1, read as a key that is up.
bool KeyDown(int32_t key) {
    return key >= 0 && key < INPUT_KEYS && inputKeys[key];
}

bool BindingDown(int32_t action) {
    return action >= 0 && action < INPUT_ACTIONS && KeyDown(inputBindings[action]);
}

bool InPlay() {
    return !guiActive && !editActive && !seqActive;
}

float AnalogueFactor(int32_t stick) {
    return G_ClampFloat((float)abs(stick) / kAnalogueFull, kAnalogueMin, 1.0f);
}

// Assigns rather than merges, so it has to run before KeyboardControls or it would wipe the keys.
void PadControls(const InputPad& s, bool flying) {
    uint8_t* c = playerControls;
    // On foot a stick value of -1 already walks left; in flight -19000 does nothing and -19001
    // moves.
    c[CONTROL_LEFT] = flying ? s.thumbLX < -kFlyStick : s.thumbLX < 0;
    c[CONTROL_RIGHT] = flying ? s.thumbLX > kFlyStick : s.thumbLX > 0;
    c[CONTROL_DOWN] = s.thumbLY < -kFlyStick;
    // Pushing the stick up counts as jump only in flight; on foot jumping needs a button.
    c[CONTROL_JUMP] = (s.buttons & (PAD_LEFT_THUMB | PAD_B)) || (flying && s.thumbLY > kFlyStick);
    c[CONTROL_NEXT_WEAPON] = (s.buttons & (PAD_DPAD_RIGHT | PAD_DPAD_DOWN)) != 0;
    c[CONTROL_PREV_WEAPON] = (s.buttons & (PAD_DPAD_LEFT | PAD_DPAD_UP)) != 0;
    c[CONTROL_LOAD] = (s.buttons & PAD_X) != 0;
    c[CONTROL_PEEK] = (s.buttons & (PAD_LEFT_SHOULDER | PAD_RIGHT_SHOULDER)) != 0;
    c[CONTROL_FIRE] = s.rightTrigger > 0;
    c[CONTROL_ALT_FIRE] = s.leftTrigger > 0;
    c[CONTROL_USE] = (s.buttons & (PAD_A | PAD_RIGHT_THUMB)) != 0;
}

void KeyboardControls() {
    uint8_t* c = playerControls;
    // Relies on the movement controls being numbered in a row, with left and right first, and on
    // their numbers matching the binding actions.
    for (int32_t control = CONTROL_LEFT; control <= CONTROL_JUMP; control++) {
        // A control the pad already set keeps its analogue factor. With the stick half left, the
        // left key changes nothing, but the right key raises the horizontal factor to 1.
        if (!c[control] && BindingDown(control)) {
            c[control] = 1;
            if (control <= CONTROL_RIGHT) {
                inputMoveFactorX = 1.0f;
            } else {
                inputMoveFactorY = 1.0f;
            }
        }
    }
    c[CONTROL_NEXT_WEAPON] |= BindingDown(CONTROL_NEXT_WEAPON) || inputWheel < kWheelNext;
    c[CONTROL_PREV_WEAPON] |= BindingDown(CONTROL_PREV_WEAPON) || inputWheel >= kWheelPrev;
    c[CONTROL_LOAD] |= BindingDown(CONTROL_LOAD) || inputMouse[2];
    c[CONTROL_PEEK] |= BindingDown(CONTROL_PEEK);
    c[CONTROL_FIRE] |= inputMouse[0];
    c[CONTROL_ALT_FIRE] |= inputMouse[1];
    // The down key doubles as use.
    c[CONTROL_USE] |= BindingDown(CONTROL_DOWN);
}

// The offset of the slot's primary fire's missile, (0, 0) without one.
void MissileOffset(int32_t slot, float* x, float* y) {
    *x = *y = 0.0f;
    if (slot < 0 || slot >= WEAPON_MAX_SLOTS) {
        return;
    }
    int32_t def = weaponSlots[slot].primary;
    if (def < 0 || def >= numEntityDefs || def >= ENTITY_MAX_DEFS) {
        return;
    }
    *x = (float)entityDefs[def].stats[STAT_WEAPON_MISSILE];
    *y = (float)entityDefs[def].stats[STAT_WEAPON_MISSILE + 1];
}

}  // namespace

// In play the controls are dead until the camera focus ends, the end time itself counting as live;
// in menus, the editor and sequences they are live.
bool G_ControlsLive() {
    return !InPlay() || gameClocks[CLOCK_REAL] >= gameFocusEndTime;
}

// Needs playerControls to be up to date. A control that is still down keeps its mark, so holding
// it does not turn into a second press.
void G_ReleaseControls() {
    for (int32_t c = 0; c < CONTROL_COUNT; c++) {
        if (!playerControls[c]) {
            playerControlsHeld[c] = 0;
        }
    }
}

// Marks even the controls that are up; the next G_ReleaseControls frees those, while the ones
// still down must be let go first.
void G_ConsumeControls() {
    inputEscapeConsumed = 1;
    memset(playerControlsHeld, 1, sizeof(playerControlsHeld));
    gameJumpLatch = 1;
}

void Input_AssignPad() {
    playerPad = inputGamepadOn ? inputFirstPad : -1;
}

void Input_ResetPadAim() {
    Input_AssignPad();
    if (playerPad >= 0) {
        G_PadAim(playerPad, true);
    }
}

void G_PlayerControls() {
    memset(playerControls, 0, sizeof(playerControls));
    inputMoveFactorX = inputMoveFactorY = 1.0f;
    if (inputGamepadOn) {
        playerPad = inputFirstPad;
        if (playerPad >= 0 && playerPad < INPUT_MAX_PADS) {
            const InputPad& s = inputPads[playerPad];
            bool flying = players[0].moveType != MOVETYPE_WALK;
            PadControls(s, flying);
            // Runs after PadControls for the alternate fire state and before KeyboardControls, so
            // the mouse button does not count as alternate fire here.
            G_PadAim(playerPad, false);
            if (inputAnalogue) {
                bool sideways = playerControls[CONTROL_LEFT] || playerControls[CONTROL_RIGHT];
                bool upDown = playerControls[CONTROL_DOWN] || playerControls[CONTROL_JUMP];
                // An axis the pad does not move gets the minimum, which a key then lifts to 1.
                inputMoveFactorX = sideways ? AnalogueFactor(s.thumbLX) : kAnalogueMin;
                inputMoveFactorY = flying && upDown ? AnalogueFactor(s.thumbLY) : kAnalogueMin;
            }
        }
    } else {
        playerPad = -1;
    }
    KeyboardControls();
    G_ReleaseControls();
}

// Merges the connected pads, so each can work the menus. With gamepads off it returns before
// clearing, which leaves the controls as they were.
void Input_GamepadMenuControls() {
    if (!inputGamepadOn) {
        return;
    }
    memset(playerControls, 0, sizeof(playerControls));
    for (int32_t i = 0; i < INPUT_MAX_PADS; i++) {
        if (!inputPadConnected[i]) {
            continue;
        }
        uint16_t b = inputPads[i].buttons;
        PadMenuWay way = Input_PadMenuWay(inputPads[i]);
        uint8_t* c = playerControls;
        c[CONTROL_JUMP] |= way.up;
        c[CONTROL_DOWN] |= way.down;
        c[CONTROL_LEFT] |= way.left;
        c[CONTROL_RIGHT] |= way.right;
        c[CONTROL_USE] |= (b & (PAD_A | PAD_X)) != 0;
        c[CONTROL_LOAD] |= (b & (PAD_B | PAD_BACK)) != 0;
    }
    G_ReleaseControls();
}

// Hands out the shared array itself, so a caller's writes change the controls.
uint8_t* G_MenuControls() {
    return playerControls;
}

uint8_t* G_MenuControlsHandled() {
    return playerControlsHeld;
}

// The first game's menus repeat a held control every frame.
bool G_MenuRepeatDue() {
    return true;
}

// With reset set, the aim goes level in the facing direction and the focus check is skipped;
// otherwise a centred stick keeps the last aim.
void G_PadAim(int32_t padIndex, bool reset) {
    if (padIndex < 0 || padIndex >= INPUT_MAX_PADS) {
        return;
    }
    InputPad& pad = inputPads[padIndex];
    Entity& p = players[0];
    if (!reset) {
        if (pad.thumbRX == 0 && pad.thumbRY == 0) {
            return;
        }
        if (InPlay() && gameFocusEndTime > gameClocks[CLOCK_REAL]) {
            return;
        }
    }
    const EntityDef& d = G_DefOf(p);
    int32_t slot = G_EntityWeaponSlot(p);
    bool noFace = d.flags[DEF_FX_NOFACE] != 0;
    bool noFlip = d.flags[DEF_AI_WEAPON_NOFLIP] != 0;
    float mx, my;
    MissileOffset(slot, &mx, &my);
    float pivotX = p.x + (noFlip ? mx : 0.0f);
    if (reset) {
        // Stored in the pad itself, so the stick reads as pushed 500 sideways until its state is
        // written again.
        pad.thumbRX = (int16_t)(p.facingLeft && !noFace ? -500 : 500);
        pad.thumbRY = 0;
    }
    // Raw stick values serve as a distance from the player, which puts the target far out in the
    // stick's direction.
    float targetX = p.x + (float)pad.thumbRX;
    float targetY = p.y + d.centreOffset + (float)pad.thumbRY;

    bool altPressed = playerControls[CONTROL_ALT_FIRE] && !playerControlsHeld[CONTROL_ALT_FIRE];
    bool secondGun = altPressed && p.weaponSlot == 0 && p.akimbo >= 1 && slot < 10;
    // A target exactly above or below the pivot counts as left.
    bool left = pivotX >= targetX;
    p.lastFacing = left ? 1 : 0;
    // Firing the second gun leaves the body's facing alone and only notes the side in lastFacing.
    if (!secondGun) {
        p.facingLeft = p.lastFacing;
    }
    if ((p.lastFacing != p.facingLeft) && !(altPressed && slot < 10)) {
        targetX = pivotX;
    }
    float originX = p.x + ((left && !noFace && !noFlip) ? -mx : mx);
    float originY = p.y + my;
    int32_t limit = d.stats[STAT_AI_LIMIT_ANGLE];
    // A limit of 45 is used as it is; 0 or 90 falls outside 1 to 88 and becomes 89.
    float l = (limit >= 1 && limit <= 88) ? (float)limit : 89.0f;
    p.angle = G_ClampedAimAngle(p, originX, originY, targetX, targetY, 89.0f, l, left);
    G_SinCos(p.angle, &p.angleCos, &p.angleSin);
    float r = left ? -200.0f : 200.0f;
    float base = p.moveType == MOVETYPE_FLY ? 300.0f : 200.0f;
    // At angle 0 the point lies at 600 facing right and 200 facing left.
    inputPadAimX = 400 + (int32_t)(r * p.angleCos);
    inputPadAimY = (int32_t)d.centreOffset + (int32_t)base + (int32_t)(r * p.angleSin);
    // A fresh alternate fire press with a slot below 10 moves angle but keeps the previous aim
    // values.
    if (!(altPressed && slot < 10)) {
        p.aimAngle = p.angle;
        p.aimCos = p.angleCos;
        p.aimSin = p.angleSin;
    }
    // Unlike the test above, this holds for as long as alternate fire is down, not just on the
    // press, so the camera's look direction stays put meanwhile.
    if (!(playerControls[CONTROL_ALT_FIRE] && p.weaponSlot == 0 && p.akimbo >= 1)) {
        p.startAngle = G_ClampedAimAngle(p, p.x, p.y + d.centreOffset, targetX, targetY, 90.0f, 90.0f,
                                         p.facingLeft != 0);
        G_SinCos(p.startAngle, &cameraLookDir[0], &cameraLookDir[1]);
    }
    inputMouseShowUntil = sysRealClock;
}

PLIXO_GAME_END
