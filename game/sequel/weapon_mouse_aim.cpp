// The mouse player's aim: the pointer's world point turns the body and
// the guns toward it.
#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "game/weapon.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/render.h"
#include "world/map.h"

// Turns the pointer's place on the screen into a world point and sets the player's facing and
// angle from it. MousePlayer picks the player, if there is one; G_PlayerMouseAim then works from
// world point to facing, to the gun's pivot, to a limited angle. prevFacing and prevAngle are a
// second aim beside facing and angle, and the two can part while a dual-pistol player holds the
// right button.
PLIXO_GAME_BEGIN

namespace {

// The player who aims with the mouse, -1 when nobody does.
int32_t MousePlayer() {
    bool gamepad = Cfg_GetInt("input_gamepad") != 0;
    bool pad1 = playerStates[0].device >= 0;
    bool pad2 = playerStates[1].device >= 0;
    bool mouseInUse = inputMouseShowUntil > sysRealClock;
    // With two players the gamepad setting plays no part: a pad on player 0 alone gives the mouse
    // to player 1, and with no pad there player 0 has it.
    if (numPlayers > 1) {
        if (pad1 && pad2) {
            return -1;
        }
        return pad1 && !pad2 ? 1 : 0;
    }
    if (gamepad && pad1 && !mouseInUse) {
        return -1;
    }
    return 0;
}

}  // namespace

void G_PlayerMouseAim(bool force) {
    int32_t p = MousePlayer();
    if (p < 0) {
        return;
    }
    Entity& e = players[p];
    PlayerState& state = playerStates[p];
    const EntityDef& d = G_DefOf(e);
    if (G_FocusRuns() || e.timers[TIMER_STUN_END] > gameClocks[CLOCK_WORLD]) {
        return;
    }
    bool moved = inputMouseMove[0] != 0.0f || inputMouseMove[1] != 0.0f;
    bool released = inputMouseRightReleased != 0;
    if (!force && !moved && !released) {
        return;
    }
    bool coop = numPlayers > 1;
    if (coop) {
        // Each player's half of the screen.
        inputPointerY = p == 1 ? G_ClampInt(inputPointerY, 0, 300) : G_ClampInt(inputPointerY, 300, 600);
    }
    // Pointer 400, 300 falls on cameraX, cameraY. With two players, y 150 gives player 1 cameraY -
    // 150 and y 450 gives player 0 cameraY2 - 150.
    float px = (float)(cameraX + inputPointerX - 400);
    float py = (float)(cameraY - 300 + inputPointerY);
    if (coop && p == 0) {
        px = (float)(cameraX2 + inputPointerX - 400);
        py = (float)(cameraY2 - 600 + inputPointerY);
    }
    state.aimState[0] = (uint32_t)inputPointerX;
    state.aimState[1] = (uint32_t)inputPointerY;

    int32_t slot = G_EntityWeaponSlot(e);
    int32_t w = slot >= 0 && slot < WEAPON_MAX_SLOTS ? weaponSlots[slot].primary : -1;
    float mx = G_ValidDef(w) ? (float)entityDefs[w].offsets[DO_WEAPON_MISSILE][0] : 0.0f;
    float my = G_ValidDef(w) ? (float)entityDefs[w].offsets[DO_WEAPON_MISSILE][1] : 0.0f;
    bool noFlip = d.flags[DF_AI_WEAPON_NOFLIP] != 0;
    float originX = e.x + (noFlip ? mx : 0.0f);
    bool pointerLeft = originX >= px;

    // The right button held steadies a dual-pistol player's body while
    // the guns follow the pointer.
    bool rightHeld = inputMouse[1] != 0 && !released;
    // In the tick of the release rightHeld is already false, so the body turns to the pointer
    // again even if the mouse lies still.
    bool dualAim = rightHeld && e.akimbo > 0 && e.weaponSlot == 0;
    bool dualSkip = dualAim && w < 10;
    uint8_t oldFacing = e.facing;
    if (moved || force || released) {
        e.prevFacing = pointerLeft ? 1 : 0;
        if (!dualAim) {
            e.facing = pointerLeft ? 1 : 0;
        }
    }
    bool left = e.prevFacing != 0;
    float ax = e.x + (left && !d.flags[DF_FX_NOFACE] && !noFlip ? -mx : mx);
    float ay = e.y + my;
    // With e.x 100, mx 8 and facing right, a pointer at 104 is right of the body but left of the
    // pivot at 108, so px becomes 108.
    if (!dualSkip && ((e.facing && px > ax) || (!e.facing && px < ax))) {
        // Behind the body: straight up or down.
        px = ax;
    }
    ax = left ? (ax > px ? ax : px) : (ax < px ? ax : px);
    float angle;
    if (ax == px) {
        bool above = py >= ay;
        angle = (left ? !above : above) ? 89.0f : -89.0f;
    } else {
        Linedef line;
        Map_MakeLinedef(&line, ax, ay, px, py, true);
        angle = line.angle;
    }
    int32_t limit = d.values[DV_AI_LIMIT_ANGLE];
    float l = limit >= 1 && limit <= 88 ? (float)limit : 89.0f;
    // Up is positive to the right and negative to the left, so the limit holds the upward end
    // alone: with 45, 70 becomes 45 to the right and -70 becomes -45 to the left.
    angle = left ? G_ClampFloat(angle, -l, 89.0f) : G_ClampFloat(angle, -89.0f, l);
    const float* sc = glSinCosTable[G_AngleIndex(angle)];
    e.angle = angle;
    e.angleDirX = sc[0];
    e.angleDirY = sc[1];
    if (!dualSkip) {
        e.prevAngle = angle;
        e.prevAngleDirX = sc[0];
        e.prevAngleDirY = sc[1];
    }
    if (force || !dualAim) {
        G_SetPlayerAim(p, px, py);
    }
    // A body that turns round ends its slide now instead of sliding on backwards.
    if (e.facing != oldFacing && state.slideEnd > gameClocks[CLOCK_REAL]) {
        state.slideEnd = gameClocks[CLOCK_REAL];
    }
}

PLIXO_GAME_END
