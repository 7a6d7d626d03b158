// The first game's player aim: the mouse pointer turned into the player's
// facing, weapon angle and body aim.
#include "game/entity.h"
#include "game/player.h"
#include "game/weapon.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"
#include "render/render.h"

// Turns the pointer into the player's facing, weapon angle, body aim and camera look direction,
// written straight into the first player's record and shared globals. Facing is settled before the
// angles, because the muzzle offset and the angle limits depend on it. The slot helpers give -1
// for anything outside the weapon table, and the aim then starts without a muzzle offset.
PLIXO_GAME_BEGIN

int32_t playerPointerAim[2] = {400, 300};
int32_t playerWorldAim[2];

namespace {

// The definition of the slot's primary fire, -1 none.
int32_t PrimaryDef(int32_t slot) {
    if (slot < 0 || slot >= WEAPON_MAX_SLOTS) {
        return -1;
    }
    int32_t def = weaponSlots[slot].primary;
    return G_ValidDef(def) && def < ENTITY_MAX_DEFS ? def : -1;
}

}  // namespace

int32_t G_EntityWeaponSlot(const Entity& e) {
    int32_t slot = e.forcedWeaponSlot >= 10 ? e.forcedWeaponSlot : e.weaponSlot;
    // The slot indexes the weapon table: anything outside it is none.
    return slot >= 0 && slot < WEAPON_MAX_SLOTS ? slot : -1;
}

float G_ClampedAimAngle(const Entity& e, float x1, float y1, float x2, float y2, float limitA, float limitB,
                        bool towardLeft) {
    return G_AimAngleWithin(e.facingLeft != 0, x1, y1, x2, y2, limitA, limitB, towardLeft);
}

void G_PlayerMouseAim(bool force) {
    // With a gamepad in use the mouse aims only until inputMouseShowUntil. The force argument
    // skips the still-mouse test further down, but not this one or the focus test.
    if (inputGamepadOn && playerPad >= 0 && sysRealClock >= inputMouseShowUntil) {
        return;
    }
    if (gameFocusEndTime > gameClocks[CLOCK_REAL]) {
        return;
    }
    bool moved = inputMouseMove[0] != 0.0f || inputMouseMove[1] != 0.0f;
    if (!force && !moved && !inputMouseRightReleased) {
        return;
    }
    Entity& p = players[0];
    const EntityDef& d = G_DefOf(p);
    int32_t slot = G_EntityWeaponSlot(p);
    int32_t fire = PrimaryDef(slot);
    float mx = fire >= 0 ? (float)entityDefs[fire].stats[STAT_WEAPON_MISSILE] : 0.0f;
    float my = fire >= 0 ? (float)entityDefs[fire].stats[STAT_WEAPON_MISSILE + 1] : 0.0f;
    bool noFace = d.flags[DEF_FX_NOFACE] != 0;
    bool noFlip = d.flags[DEF_AI_WEAPON_NOFLIP] != 0;

    playerPointerAim[0] = inputPointerX;
    playerPointerAim[1] = inputPointerY;
    // The pointer at (400, 300) lands on the camera position; at x 500 with cameraX 1000 it gives
    // 1100.
    playerWorldAim[0] = inputPointerX - 400 + (int32_t)cameraX;
    playerWorldAim[1] = inputPointerY - 300 + (int32_t)cameraY;
    float worldX = (float)playerWorldAim[0];
    float worldY = (float)playerWorldAim[1];
    // A weapon that does not flip keeps its muzzle offset on one side, so left and right are
    // judged from the muzzle line instead of the body.
    float pivotX = p.x + (noFlip ? mx : 0.0f);
    uint8_t pointerLeft = pivotX >= worldX ? 1 : 0;

    bool rightHeld = inputMouse[1] && !inputMouseUsed[1];
    uint8_t facing = p.lastFacing;
    // A purely vertical mouse move keeps the last facing, even if the player has since walked past
    // the pointer.
    if (force || inputMouseMove[0] != 0.0f || inputMouseRightReleased) {
        facing = pointerLeft;
        p.lastFacing = facing;
        // The body keeps its facing while the second pistol aims.
        if (!(rightHeld && p.weaponSlot == 0 && p.akimbo >= 1 && slot < 10)) {
            p.facingLeft = facing;
        }
    }
    bool secondGun = rightHeld && !inputMouseRightReleased && fire >= 0 && fire < 10;

    float originX = p.x + G_FlipFloat(mx, facing && !noFace && !noFlip);
    float originY = p.y + my;
    float targetX = worldX;
    if (!secondGun && pointerLeft != p.facingLeft) {
        targetX = pivotX;  // the aim turns straight up or down
    }
    int32_t limit = d.stats[STAT_AI_LIMIT_ANGLE];
    // A limit outside 1 to 88 counts as 89: 45 stays 45, while 0 becomes 89.
    float l = (limit >= 1 && limit <= 88) ? (float)limit : 89.0f;
    p.angle = G_ClampedAimAngle(p, originX, originY, targetX, worldY, 89.0f, l, facing != 0);
    G_SinCos(p.angle, &p.angleCos, &p.angleSin);
    // While the second gun aims, aimAngle and its cosine and sine keep their earlier values; only
    // angle follows the pointer.
    if (!secondGun) {
        p.aimAngle = p.angle;
        p.aimCos = p.angleCos;
        p.aimSin = p.angleSin;
    }
    if (!force && inputMouse[1] && p.weaponSlot == 0 && p.akimbo > 0) {
        return;
    }
    // The look direction is measured from the body's centre offset, not the muzzle, and may reach
    // 90 either way.
    p.startAngle = G_ClampedAimAngle(p, p.x, p.y + d.centreOffset, worldX, worldY, 90.0f, 90.0f, p.facingLeft != 0);
    G_SinCos(p.startAngle, &cameraLookDir[0], &cameraLookDir[1]);
}

PLIXO_GAME_END
