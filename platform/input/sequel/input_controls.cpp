// The players' control bytes from keyboard, mouse and pads, and the pad's
// aim.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "editor/editor.h"
#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "game/weapon.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "world/map.h"
#include "world/save.h"

// Turns pad, keyboard and mouse state into a player's control bytes, speed factors and weapon aim.
// G_AssignPlayerDevice chooses the device, and G_PlayerControls then builds the controls from it:
// the pad writes first, and keyboard and mouse fill only what is still unset. G_PadAim turns the
// weapon toward the right stick and keeps the weapon angle, the body pose and the on-screen aim
// point in step. The pads must have been polled before, because the code relies on the dead zones
// being applied already.
PLIXO_GAME_BEGIN

namespace {

const int32_t kStickPush = 19000;
const float kStickFull = 20000.0f;
const float kSlowest = 0.33f;
// A quarter of OS_WHEEL_STEP, so wheels that report parts of a notch also switch weapons.
const int32_t kWheelStep = 30;

bool KeyDown(int32_t key) {
    return key >= 0 && key < INPUT_KEYS && inputKeys[key] != 0;
}

bool Binding(int32_t action) {
    return action >= 0 && action < INPUT_ACTIONS && KeyDown(inputBindings[action]);
}

void SetDirection(float angle, float* x, float* y) {
    int32_t k = G_AngleIndex(angle);
    *x = glSinCosTable[k][0];
    *y = glSinCosTable[k][1];
}

// Gives -1 for a slot out of range or an invalid definition, so callers need only test the sign
// before indexing entityDefs.
int32_t PrimaryFire(int32_t slot) {
    if (slot < 0 || slot >= WEAPON_MAX_SLOTS) {
        return -1;
    }
    int32_t def = weaponSlots[slot].primary;
    return G_ValidDef(def) ? def : -1;
}

// The weapon's muzzle offset; zero without a weapon.
void MissileOffset(int32_t slot, float* x, float* y) {
    int32_t w = PrimaryFire(slot);
    *x = w >= 0 ? (float)entityDefs[w].offsets[DO_WEAPON_MISSILE][0] : 0.0f;
    *y = w >= 0 ? (float)entityDefs[w].offsets[DO_WEAPON_MISSILE][1] : 0.0f;
}

bool InPlay() {
    return !guiActive && !editActive && !seqActive;
}

void PadControls(PlayerState& ps, const Entity& e, const InputPad& pad) {
    bool walk = e.moveType == MOVE_WALK;
    uint16_t b = pad.buttons;
    uint8_t* c = ps.controls;
    // Walking accepts any deflection the dead zones let through, while other move types need more
    // than kStickPush: an X of 16000 walks right but does not steer right otherwise.
    c[CONTROL_LEFT] = walk ? pad.thumbLX < 0 : pad.thumbLX < -kStickPush;
    c[CONTROL_RIGHT] = walk ? pad.thumbLX > 0 : pad.thumbLX > kStickPush;
    c[CONTROL_DOWN] = pad.thumbLY < -kStickPush;
    if (walk) {
        c[CONTROL_JUMP] = (b & (PAD_LEFT_SHOULDER | PAD_A)) != 0;
    } else {
        // Without walking, pushing the stick up counts as jump as well; a walker jumps by button
        // only.
        c[CONTROL_JUMP] = (b & (PAD_LEFT_SHOULDER | PAD_A)) != 0 || pad.thumbLY > kStickPush;
    }
    c[CONTROL_NEXT_WEAPON] = (b & PAD_DPAD_DOWN) != 0;
    c[CONTROL_PREV_WEAPON] = (b & PAD_DPAD_UP) != 0;
    c[CONTROL_USE] = (b & PAD_X) != 0;
    c[CONTROL_PEEK] = (b & PAD_RIGHT_THUMB) != 0;
    c[CONTROL_GRENADE] = (b & PAD_RIGHT_SHOULDER) != 0;
    c[CONTROL_ITEM] = (b & PAD_Y) != 0;
    c[CONTROL_FAVOURITE1] = (b & PAD_DPAD_LEFT) != 0;
    c[CONTROL_FAVOURITE2] = (b & PAD_DPAD_RIGHT) != 0;
    c[CONTROL_FIRE] = pad.rightTrigger > 0;
    c[CONTROL_ALT_FIRE] = pad.leftTrigger > 0;
    c[CONTROL_SLIDE] = (b & (PAD_LEFT_THUMB | PAD_B)) != 0;
    c[CONTROL_STOMP] = c[CONTROL_SLIDE];
    c[CONTROL_DATABASE] = (b & PAD_BACK) != 0;
}

// Needs the bytes PadControls has just set. Deflection scales the speed up to kStickFull: 10000
// gives 0.5, 6000 gives 0.3 and is raised to 0.33, and 25000 is cut to 1.
void AnalogueFactors(PlayerState& ps, const Entity& e, const InputPad& pad) {
    uint8_t* c = ps.controls;
    ps.speedFactorX = kSlowest;
    if (c[CONTROL_LEFT] || c[CONTROL_RIGHT]) {
        ps.speedFactorX = G_ClampFloat(fabsf((float)pad.thumbLX) / kStickFull, kSlowest, 1.0f);
    }
    ps.speedFactorY = kSlowest;
    if (e.moveType != MOVE_WALK && (c[CONTROL_DOWN] || c[CONTROL_JUMP])) {
        ps.speedFactorY = G_ClampFloat(fabsf((float)pad.thumbLY) / kStickFull, kSlowest, 1.0f);
    }
}

void KeyboardControls(PlayerState& ps) {
    uint8_t* c = ps.controls;
    for (int32_t action = 0; action < INPUT_ACTIONS; action++) {
        // A control the pad already holds is skipped together with its factor, so a half-pushed
        // stick keeps its 0.5 even with the key down. A control that only the key holds runs at
        // full speed.
        if (!c[action] && Binding(action)) {
            c[action] = 1;
            if (action == CONTROL_LEFT || action == CONTROL_RIGHT) {
                ps.speedFactorX = 1.0f;
            } else if (action == CONTROL_DOWN || action == CONTROL_JUMP) {
                ps.speedFactorY = 1.0f;
            }
        }
    }
    // The wheel and the middle button work even for unbound actions.
    if (!c[CONTROL_NEXT_WEAPON] && inputWheel <= -kWheelStep) {
        c[CONTROL_NEXT_WEAPON] = 1;
    }
    if (!c[CONTROL_PREV_WEAPON] && inputWheel >= kWheelStep) {
        c[CONTROL_PREV_WEAPON] = 1;
    }
    if (!c[CONTROL_USE] && inputMouse[2]) {
        c[CONTROL_USE] = 1;
    }
    if (!c[CONTROL_FIRE] && inputMouse[0]) {
        c[CONTROL_FIRE] = 1;
    }
    if (!c[CONTROL_ALT_FIRE] && inputMouse[1]) {
        c[CONTROL_ALT_FIRE] = 1;
    }
    // Asks for the key itself, not the control byte, so pulling the pad's stick down does not also
    // slide and stomp.
    bool down = Binding(CONTROL_DOWN);
    if (!c[CONTROL_SLIDE] && down) {
        c[CONTROL_SLIDE] = 1;
    }
    if (!c[CONTROL_STOMP] && down) {
        c[CONTROL_STOMP] = 1;
    }
    if (!c[CONTROL_DATABASE] && KeyDown(KEY_F1)) {
        c[CONTROL_DATABASE] = 1;
    }
}

// Releasing the alternate fire with dual pistols brings the second gun and
// the body back in line with the first gun.
void AkimboSnap(int32_t p, int32_t slot, bool altBefore) {
    Entity& e = players[p];
    PlayerState& ps = playerStates[p];
    // G_PadAim returns early while the right stick rests, so without this step the second gun and
    // body would stay where the alternate fire left them.
    if (!altBefore || ps.controls[CONTROL_ALT_FIRE] || slot != 0 || e.akimbo <= 0) {
        return;
    }
    e.prevAngle = e.angle;
    e.prevAngleDirX = e.angleDirX;
    e.prevAngleDirY = e.angleDirY;
    e.poseAngle = e.angle;
    ps.aimPoint[0] = e.angleDirX;
    ps.aimPoint[1] = e.angleDirY;
    e.facing = e.prevFacing;
}

}  // namespace

// Menu, editor and sequence come first and count as live for any player number, even an invalid
// one. In play, a player who is still appearing, or a running focus, makes the controls dead.
bool G_ControlsLive(int32_t p) {
    if (guiActive || editActive || seqActive) {
        return true;
    }
    if (!G_ValidPlayer(p)) {
        return false;
    }
    if (players[p].timers[TIMER_APPEAR] > gameClocks[CLOCK_WORLD]) {
        return false;
    }
    return !G_FocusRuns();
}

void G_AssignPlayerDevice(int32_t p) {
    if (!G_ValidPlayer(p)) {
        return;
    }
    int32_t device;
    if (numPlayers < 2 && p == 0) {
        device = inputGamepadOn ? inputFirstPad : -1;
    } else {
        device = playerCoopDevices[p];
    }
    // A stored device outside the pad slots means keyboard and mouse.
    if (device < -1 || device >= INPUT_MAX_PADS) {
        device = -1;
    }
    playerStates[p].device = device;
}

void G_ResetPlayerDevices() {
    for (int32_t p = 0; p < ENTITY_MAX_PLAYERS; p++) {
        G_AssignPlayerDevice(p);
        if (playerStates[p].device >= 0) {
            G_PadAim(p, playerStates[p].device, G_EntityWeaponSlot(players[p]), true);
        }
    }
}

void G_PlayerControls(int32_t p) {
    if (!G_ValidPlayer(p)) {
        return;
    }
    PlayerState& ps = playerStates[p];
    int32_t device = ps.device;
    bool padPart = inputGamepadOn && device >= 0 && device < INPUT_MAX_PADS;
    // Saved before the bytes are cleared; AkimboSnap compares it with the new value to notice the
    // release.
    bool altBefore = ps.controls[CONTROL_ALT_FIRE] != 0;
    int32_t slot = G_EntityWeaponSlot(players[p]);

    memset(ps.controls, 0, sizeof(ps.controls));
    ps.speedFactorX = ps.speedFactorY = 1.0f;

    if (padPart) {
        const InputPad& pad = inputPads[device];
        PadControls(ps, players[p], pad);
        G_PadAim(p, device, slot, false);
        if (inputAnalogue) {
            AnalogueFactors(ps, players[p], pad);
        }
    }
    // Alone, a player may mix pad with keyboard and mouse. With more players, one on a pad must
    // not react to keys meant for another.
    if (!(numPlayers > 1 && padPart)) {
        KeyboardControls(ps);
    }
    if (padPart) {
        AkimboSnap(p, slot, altBefore);
    }
    // Must come after all devices are merged: it clears the handled mark of every control that is
    // up, so the next press counts as new.
    G_ReleaseControls();
}

void G_PadAim(int32_t p, int32_t padIndex, int32_t slot, bool reset) {
    if (!G_ValidPlayer(p) || padIndex < 0 || padIndex >= INPUT_MAX_PADS) {
        return;
    }
    InputPad& pad = inputPads[padIndex];
    Entity& e = players[p];
    PlayerState& ps = playerStates[p];
    // A reset skips these checks because it supplies its own stick position below.
    if (!reset) {
        if (pad.thumbRX == 0 && pad.thumbRY == 0) {
            return;
        }
        if (InPlay() && (e.timers[TIMER_APPEAR] > gameClocks[CLOCK_WORLD] || G_FocusRuns())) {
            return;
        }
    }
    const EntityDef& d = G_DefOf(e);
    int32_t limit = d.values[DV_AI_LIMIT_ANGLE];
    float l = (limit >= 1 && limit <= 88) ? (float)limit : 89.0f;
    bool noFace = d.flags[DF_FX_NOFACE] != 0;
    bool noFlip = d.flags[DF_AI_WEAPON_NOFLIP] != 0;
    if (reset) {
        // A made-up stick position pointing straight ahead. It lies inside the right dead zone,
        // but that does not matter here as the zones are applied only while polling.
        pad.thumbRX = (int16_t)((e.facing && !noFace) ? -500 : 500);
        pad.thumbRY = 0;
    }
    float mx, my;
    MissileOffset(slot, &mx, &my);
    float originX = e.x + (noFlip ? mx : 0.0f);
    float targetX = e.x + (float)pad.thumbRX;
    float targetY = e.y + d.verticalOffset + (float)pad.thumbRY;

    bool left = originX >= targetX;
    bool alt = ps.controls[CONTROL_ALT_FIRE] && !ps.handled[CONTROL_ALT_FIRE];
    uint8_t sideBefore = e.prevFacing;
    // During alternate fire with dual pistols only prevFacing follows the stick; facing waits
    // until AkimboSnap copies it over.
    if (alt && slot == 0 && e.akimbo > 0) {
        e.prevFacing = left ? 1 : 0;
    } else {
        e.facing = e.prevFacing = left ? 1 : 0;
    }

    float aimX = e.x + ((left && !noFace && !noFlip) ? -mx : mx);
    float aimY = e.y + my;
    float a = e.angle;
    // The angle is relative to the side faced, so changing sides mirrors it and the turn goes on
    // from the mirrored position.
    if (e.prevFacing != sideBefore) {
        a = -a;
    }
    Entity copy = e;
    float g = G_ClampedAimAngle(copy, aimX, aimY, targetX, targetY, 89.0f, l, left);
    // Limits the turn per call: from 10 toward 50 with gamePlayerFrameMs at 16 the angle becomes
    // 26, while a target of 20 is reached at once.
    float step = fminf(fabsf(g - a), (float)gamePlayerFrameMs);
    a += g >= a ? step : -step;
    e.angle = a;
    SetDirection(a, &e.angleDirX, &e.angleDirY);

    // Puts the aim point 200 units from the middle of the 800 by 600 screen. The negative radius
    // mirrors it for the left side: a direction of (1, 0) gives X 600 facing right and 200 facing
    // left.
    float r = left ? -200.0f : 200.0f;
    int32_t sx = 400 + (int32_t)(r * e.angleDirX);
    int32_t sy = (int32_t)(r * e.angleDirY) - d.values[DV_FX_CAMERA] + 300;
    if (e.forcedSlot >= 10) {
        sy += (int32_t)my;
    } else {
        sy += (int32_t)d.verticalOffset;
    }
    if (glViewIndex > 0) {
        sy -= 125;
    }
    if (p == 0 && numPlayers > 1) {
        sy += 300;
    }
    ps.aimState[0] = (uint32_t)sx;
    ps.aimState[1] = (uint32_t)sy;

    // Skipped during alternate fire so that the previous angle stays behind for the second gun.
    if (!(alt && slot < 10)) {
        e.prevAngle = e.angle;
        e.prevAngleDirX = e.angleDirX;
        e.prevAngleDirY = e.angleDirY;
    }
    if (!(ps.controls[CONTROL_ALT_FIRE] && slot == 0 && e.akimbo > 0)) {
        Entity aimCopy = e;
        // The pose takes its angle directly, without the turn limit used for the weapon.
        e.poseAngle = G_ClampedAimAngle(aimCopy, e.x, e.y + (float)d.flashlightOffset[1], targetX, targetY, 90.0f,
                                        90.0f, e.facing != 0);
        SetDirection(e.poseAngle, &ps.aimPoint[0], &ps.aimPoint[1]);
    }
    if (numPlayers <= 1 && p == 0) {
        // Ends the time for which mouse movement or a click keeps the pointer shown.
        inputMouseShowUntil = sysRealClock;
    }
}

// Aims only the body pose at a given point; weapon angle and facing stay as they are. Facing
// chooses the side, so it must be set beforehand.
void G_SetPlayerAim(int32_t p, float x, float y) {
    if (!G_ValidPlayer(p)) {
        return;
    }
    Entity& e = players[p];
    const EntityDef& d = G_DefOf(e);
    Entity copy = e;
    e.poseAngle = G_ClampedAimAngle(copy, e.x, e.y + (float)d.flashlightOffset[1], x, y, 90.0f, 90.0f,
                                    e.facing != 0);
    SetDirection(e.poseAngle, &playerStates[p].aimPoint[0], &playerStates[p].aimPoint[1]);
}

PLIXO_GAME_END
