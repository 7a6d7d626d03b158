// The aim of the player who plays with the mouse: the pointer on the screen
// becomes a point in the world that the guns and the body turn to.
#include <cmath>

#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "game/weapon.h"
#include "platform/gl.h"
#include "platform/input.h"
#include "platform/sys.h"
#include "platform/util.h"
#include "render/render.h"
#include "world/map.h"

namespace {

// Which player aims with the mouse; -1 nobody.
int32_t MousePlayer() {
    bool coop = numPlayers > 1;
    bool pad1 = playerStates[0].device >= 0;
    bool pad2 = playerStates[1].device >= 0;
    // In coop the mouse goes to whoever lacks a pad: two pads leave nobody, a pad on player 0
    // alone gives it to player 1, and otherwise, even with no pad at all, player 0 has it.
    if (coop) {
        if (pad1 && pad2) {
            return -1;
        }
        return pad1 ? 1 : 0;
    }
    if (inputGamepadOn && pad1 && inputMouseShowUntil <= sysRealClock) {
        return -1;
    }
    return 0;
}

void SetDirection(float angle, float* x, float* y) {
    int32_t k = G_AngleIndex(angle);
    *x = glSinCosTable[k][0];
    *y = glSinCosTable[k][1];
}

}  // namespace

// In coop the screen is split: player 0 has rows 300 to 600 and the second camera, so row 300
// gives cameraY2 - 300, just as row 0 gives cameraY - 300 in the other view. Column 400 falls on
// the camera's x in both.
Vec2 G_MouseWorldPoint(int32_t p) {
    Vec2 at;
    if (numPlayers > 1 && p == 0) {
        at.x = (float)(cameraX2 + inputPointerX - 400);
        at.y = (float)(cameraY2 - 600 + inputPointerY);
    } else {
        at.x = (float)(cameraX + inputPointerX - 400);
        at.y = (float)(cameraY - 300 + inputPointerY);
    }
    return at;
}

void G_PlayerMouseAim(bool force) {
    int32_t p = MousePlayer();
    if (p < 0) {
        return;
    }
    Entity& e = players[p];
    PlayerState& ps = playerStates[p];
    if (mapFocusEnd > gameClocks[0] || e.timers[27] > gameClocks[1]) {
        return;
    }
    bool moved = inputMouseMove[0] != 0.0f || inputMouseMove[1] != 0.0f;
    bool released = inputMouseRightReleased != 0;
    if (!force && !moved && !released) {
        return;
    }
    bool coop = numPlayers > 1;
    // The pointer is held in the player's own half before it becomes a world point, because
    // G_MouseWorldPoint subtracts a fixed 600 or 300 rows.
    if (coop) {
        inputPointerY = p == 1 ? G_ClampInt(inputPointerY, 0, 300) : G_ClampInt(inputPointerY, 300, 600);
    }
    Vec2 pointer = G_MouseWorldPoint(p);
    float px = pointer.x;
    float py = pointer.y;
    ps.aimState[0] = (uint32_t)inputPointerX;
    ps.aimState[1] = (uint32_t)inputPointerY;

    const EntityDef& d = G_DefOf(e);
    int32_t slot = G_EntityWeaponSlot(e);
    int32_t fire = (slot >= 0 && slot < WEAPON_MAX_SLOTS) ? weaponSlots[slot].primary : -1;
    float mx = 0.0f, my = 0.0f;
    if (G_ValidDef(fire)) {
        mx = (float)entityDefs[fire].offsets[DO_WEAPON_MISSILE][0];
        my = (float)entityDefs[fire].offsets[DO_WEAPON_MISSILE][1];
    }
    bool noFace = d.flags[DF_FX_NOFACE] != 0;
    bool noFlip = d.flags[DF_AI_WEAPON_NOFLIP] != 0;
    // Keeps the true pointer: px may be pulled to the muzzle below, while G_SetPlayerAim still
    // gets where the player points.
    float pointerX = px;
    float sideX = e.x + (noFlip ? mx : 0.0f);
    bool left = sideX >= px;

    // The right button held (and not just let go) aims the second gun on
    // its own for a dual-pistol player.
    bool rightHeld = inputMouse[1] && !inputMouseUsed[1] && !released;
    bool dual = rightHeld && e.akimbo > 0 && slot == 0;
    bool dualAim = rightHeld && fire < 10;
    uint8_t facingBefore = e.facing;
    if (moved || force || released) {
        e.prevFacing = left ? 1 : 0;
        if (!dual) {
            e.facing = e.prevFacing;
        }
    }

    float ox = e.x + ((e.prevFacing && !noFace && !noFlip) ? -mx : mx);
    float oy = e.y + my;
    bool behind = e.facing ? px > ox : px < ox;
    if (behind && !dualAim) {
        px = ox;
    }
    // The origin may not pass the pointer.
    ox = e.prevFacing ? fmaxf(ox, px) : fminf(ox, px);
    float angle;
    // With the muzzle at the pointer's x there is no slope to measure. Facing right, a pointer
    // above gives 89 and one below -89; facing left the signs swap.
    if (ox == px) {
        bool above = py >= oy;
        angle = (above != (e.prevFacing != 0)) ? 89.0f : -89.0f;
    } else {
        Linedef line;
        Map_MakeLinedef(&line, ox, oy, px, py, true);
        angle = line.angle;
    }
    // A limit caps the positive side when facing right and the negative side when facing left: 45
    // allows -89 to 45 or -45 to 89. Values outside 1 to 88 leave the full 89.
    int32_t limit = d.values[DV_AI_LIMIT_ANGLE];
    float l = (limit >= 1 && limit <= 88) ? (float)limit : 89.0f;
    angle = e.prevFacing ? G_ClampFloat(angle, -l, 89.0f) : G_ClampFloat(angle, -89.0f, l);
    e.angle = angle;
    SetDirection(angle, &e.angleDirX, &e.angleDirY);
    // With dualAim set the previous angle and direction stay, so the last ordinary aim survives
    // beside the new one.
    if (!dualAim) {
        e.prevAngle = angle;
        e.prevAngleDirX = e.angleDirX;
        e.prevAngleDirY = e.angleDirY;
    }
    if (force || !(rightHeld && e.akimbo > 0 && slot == 0)) {
        G_SetPlayerAim(p, pointerX, py);
    }
    // Turning round cuts a slide short.
    if (e.facing != facingBefore && ps.slideEnd > gameClocks[0]) {
        ps.slideEnd = gameClocks[0];
    }
}
