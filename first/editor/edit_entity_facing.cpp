// The first game's facing rule: how an entity placed facing left or right
// (by a level, the editor or a spawn) sets its facing, its flip and its
// aim, and how the editor turns a free aimer.
#include "editor/editor.h"

PLIXO_GAME_BEGIN

Entity Edit_SetupEntityFacing(Entity e, bool facingLeft, bool negative) {
    const EntityDef& def = G_DefOf(e);
    int32_t think = def.stats[STAT_THINK];
    if (think == AI_ITEM || (Edit_FaceLock(def) && Edit_FaceLockOverride(def) == 0)) {
        e.facingLeft = 0;
        e.lastFacing = 0;
    } else if (think != AI_AIM || e.moveType != MOVE_NONE) {
        e.facingLeft = facingLeft ? 1 : 0;
        e.lastFacing = e.facingLeft;
        // Gunless flyers that follow and walking aimers point where they
        // face; everyone else starts aiming level to the right.
        bool pointsAhead = e.weaponSlot < 0 && ((think == AI_FOLLOW && e.moveType == MOVE_FLY) ||
                                                (think == AI_AIM && e.moveType >= MOVE_WALK));
        e.angle = pointsAhead && facingLeft ? -180.0f : 0.0f;
    } else {
        e.facingLeft = 0;
        e.lastFacing = 0;
        e.angle = Edit_StepTurretAngle(e.angle, negative);
    }
    e.aimAngle = e.angle;
    return e;
}

PLIXO_GAME_END
