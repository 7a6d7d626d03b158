// The facing and aim angle of an entity placed facing left or right, as
// the level loader and the editor's placement set them up.
#include "editor/editor.h"

Entity Edit_SetupEntityFacing(Entity e, bool facingLeft, int32_t) {
    const EntityDef& def = G_DefOf(e);
    bool turns = def.flags[DF_FX_NOFACE] == 0 || def.values[DV_AI_RANGE] != 0;
    if (def.thinkKind != AI_ITEM && turns) {
        e.facing = facingLeft ? 1 : 0;
        bool pointsAhead = def.thinkKind == AI_ZOMBIE || (def.thinkKind == AI_AIM && e.moveType != 0) ||
                           (def.thinkKind == AI_FOLLOW && e.moveType == MOVE_FLY);
        e.angle = (e.weaponSlot == -1 && pointsAhead && facingLeft) ? -180.0f : 0.0f;
    } else {
        e.facing = 0;
    }
    e.prevFacing = e.facing;
    e.prevAngle = e.angle;
    return e;
}
