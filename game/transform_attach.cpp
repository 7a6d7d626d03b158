// A group member held at its parent: placed at its offset along the
// parent's drawing angle, and slid while it hides.
#include "game/entity.h"
#include "game/game.h"
#include "game/move.h"
#include "platform/util.h"

// Places a group member from its parent's current position and angle, so the parent has to be
// moved first or the member trails it until the next call. Members other than MEMBER_USER also
// take over the parent's held state and, with DF_AI_KEEPANGLE, a kept angle mirrored with the
// parent.
void G_AttachToParent(int32_t i) {
    if (i < 0 || i >= numEntities) {
        return;
    }
    Entity& e = entities[i];
    int32_t p = e.parent;
    if (p < 0 || p >= numEntities || p == i) {
        return;
    }
    const Entity& parent = entities[p];
    const EntityDef& d = G_EntityDef(e);
    const EntityDef& pd = G_EntityDef(parent);
    bool ignore = d.flags[DF_FX_FULLANGLE_IGNORE] != 0;
    float a = G_EntityAngle(parent, parent, ignore);
    bool mirrored = parent.facing && !d.flags[DF_FX_NOFACE];
    Vec2 point = {parent.x, parent.y};
    G_MoveByAngle(&point, a, (float)e.offsetX, (float)e.offsetY, mirrored);
    e.x = point.x;
    e.y = point.y;
    e.floatOffset = parent.floatOffset;
    if (e.membership != MEMBER_USER) {
        e.held = parent.held;
        if (d.flags[DF_AI_KEEPANGLE]) {
            e.angle = G_MirrorAngle(e, (float)e.keepAngle, mirrored);
            if (!ignore && pd.flags[DF_FX_FULLMODEL]) {
                e.angle += a;
            }
        }
    }
    int32_t slide = d.values[DV_AI_HIDE_MOVE];
    if (d.hideMode >= 1 && slide != 0) {
        int32_t anim = d.values[DV_AI_HIDE_ANIM];
        float f = G_TimeFadeIn(e.timers[22], G_EntityClock(e), (uint32_t)(anim > 0 ? anim : 0), anim);
        if (!e.hidden) {
            f = 1.0f - f;
        }
        // The position was set afresh from the parent above, so the slide does not add up over
        // calls. With slide 40 and a fade of 0.25, a hidden member shifts by 10 and a shown one by
        // 30.
        e.y += (float)slide * f;
    }
}
