// The facing and aim angle of an entity placed facing left or right, as
// the level loader and the editor's placement set them up, and the
// editor's turning of fixed guns.
#include "editor/editor.h"

PLIXO_GAME_BEGIN

Entity Edit_SetupEntityFacing(Entity e, bool facingLeft, bool negative) {
    const EntityDef& def = G_DefOf(e);
    if (def.thinkKind == AI_AIM && e.moveType == MOVE_NONE) {
        // A fixed gun turns instead.
        e.facing = 0;
        e.angle = Edit_StepTurretAngle(e.angle, negative);
        e.prevFacing = 0;
    } else if (def.thinkKind == AI_ITEM || (Edit_FaceLock(def) && Edit_FaceLockOverride(def) == 0)) {
        e.facing = 0;
        e.prevFacing = 0;
    } else {
        e.facing = facingLeft ? 1 : 0;
        bool pointsAhead = def.thinkKind == AI_ZOMBIE || (def.thinkKind == AI_AIM && e.moveType > MOVE_NONE) ||
                           (def.thinkKind == AI_FOLLOW && e.moveType == MOVE_FLY);
        e.angle = (e.weaponSlot < 0 && pointsAhead && facingLeft) ? -180.0f : 0.0f;
        e.prevFacing = e.facing;
    }
    e.prevAngle = e.angle;
    return e;
}

PLIXO_GAME_END
