// The first game's entity drawing: the body with its sprite layers, the
// gun it holds (behind or in front), the glow of a cloaked entity, and the
// pose stages around the layers. The lights and flashes of an entity's
// state are in entity_effects.cpp.
#include <cmath>

#include "editor/editor.h"
#include "effects/effects.h"
#include "game/entity.h"
#include "game/player.h"
#include "game/game.h"
#include "game/weapon.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"

// Draws one entity as a stack: the gun if it goes behind, the body, the gun if it goes in front,
// then a white glow when the definition has a cloak time. Each piece goes through
// G_DrawEntityPart, which takes two records: a gives the shape and definition, b the state it is
// drawn in, so a held gun is its template in its holder's state. That function leaves early for
// what must stay unseen, then places, clips and turns the layers and adds the effects last.
// Records come by value, so changes made while drawing end with the call.
PLIXO_GAME_BEGIN

namespace {

// The entity of an index of the table, or null.
const Entity* TableEntity(int32_t index) {
    if (index == ENTITY_PLAYER1) {
        return &players[0];
    }
    return index >= 0 && index < numEntities && index < ENTITY_MAX ? &entities[index] : nullptr;
}

// The gun definition an entity holds, -1 for none.
int32_t GunDefinition(const Entity& e) {
    int32_t gun = -1;
    int32_t slot = G_EntityWeaponSlot(e);
    if (slot >= 0) {
        int32_t primary = weaponSlots[slot].primary;
        if (G_ValidDef(primary)) {
            gun = entityDefs[primary].stats[STAT_GUNENTITY];
        }
    }
    // The entity's own definition is asked when there is no slot, and also when the slot's weapon
    // is invalid or names no gun.
    if (slot < 0 || gun == -1) {
        const EntityDef& d = G_DefOf(e);
        // Missiles and self-destructing attackers carry no gun.
        gun = (d.stats[STAT_THINK] == AI_MISSILE || e.attackKind == 5) ? -1 : d.stats[STAT_GUNENTITY];
    }
    // Callers index entityDefs with the result, so any other bad number from the stats becomes -1
    // here.
    return G_ValidDef(gun) ? gun : -1;
}

// An AI_CONSTANT part takes its angles into the pose record.
void CopyAngles(const Entity& a, Entity* b) {
    // Only the angles move over; b keeps its own timers, facing and hidden state.
    b->angle = a.angle;
    b->aimAngle = a.aimAngle;
    b->angleCos = a.angleCos;
    b->angleSin = a.angleSin;
    b->aimCos = a.aimCos;
    b->aimSin = a.aimSin;
    b->tumbleAngle = a.tumbleAngle;
    b->spinAngle = a.spinAngle;
    b->spinAngle2 = a.spinAngle2;
}

// Tells whether a part vanishes because b or a's parent is hidden and marked invisible. A first
// sprite with hideMove keeps the part drawn until a's hide timer has run out, so its closing move
// can still be seen.
bool HiddenByInvisible(const Entity& a, const Entity& b) {
    const EntityDef& da = G_DefOf(a);
    bool hideMoveRunning = da.spriteCount > 0 && da.sprites[0].hideMove != 0 &&
                           G_TimeAhead(a.timers[TIMER_HIDE], G_WorldTime());
    if (hideMoveRunning) {
        return false;
    }
    if (b.hidden && G_DefOf(b).flags[DEF_INVISIBLE]) {
        return true;
    }
    const Entity* parent = TableEntity(a.parentIndex);
    return parent && parent->hidden && G_DefOf(*parent).flags[DEF_INVISIBLE];
}

// Only the flashes and the light of an entity teleporting in.
void DrawTeleportIn(const Entity& a, const Entity& b, float x, float y) {
    float t = (float)(b.timers[TIMER_APPEAR] - G_WorldTime());
    if (!(t >= 0.0f)) {
        t = 0.0f;
    }
    float radiusBase = a.width / 10.0f * 1.2f;
    if (!a.appearing) {
        const float lengths[3] = {500.0f, 1000.0f, 1400.0f};
        float f = 0.0f;
        // Each flash shrinks and strengthens as the time left runs down: with 250 ms left, the 500
        // ms flash has f = 0.5 and size 40. After the loop f holds the 1400 ms value, which the
        // light below uses.
        for (float length : lengths) {
            f = 1.0f - t / length;
            FX_AddFlash(x, y, 1.0f, (1.0f - f) * 80.0f, 1.0f, 0.0f, 0.0f, f, 0);
        }
        FX_AddLight(x, y, radiusBase - f, 1.0f, 0.0f, 0.0f, f);
        f = 1.0f - t / 2000.0f;
        FX_AddFlash(x, y, 1.0f, (1.0f - f) * 80.0f, 1.0f, 0.0f, 0.0f, f, 0);
    } else {
        float f = 1.0f - t / 200.0f;
        FX_AddFlash(x, y, 1.0f, (1.0f - f) * 64.0f, 0.0f, f, 1.0f, f * f, 0);
        FX_AddLight(x, y, radiusBase - f, 0.0f, 0.3f, 1.0f, f * 0.5f);
    }
}

// The scissor box of FX_SCISSOR: the linked entity's box at its place,
// else the part's own.
bool SetScissor(const Entity& a, float x, float y, int32_t* out) {
    const Entity* linked = TableEntity(G_LinkedEntity(a));
    const EntityDef& d = linked ? G_DefOf(*linked) : G_DefOf(a);
    float bx = linked ? linked->x : x;
    float by = linked ? linked->y : y;
    const int32_t* box = &d.stats[STAT_SCISSORS];
    // The sum is made in 64 bits and then saturated, so a far-off position cannot overflow the box
    // corner.
    out[0] = G_SaturateInt((int64_t)G_FloatToInt(bx) + box[0]);
    out[1] = G_SaturateInt((int64_t)G_FloatToInt(by) + box[1]);
    out[2] = box[2];
    out[3] = box[3];
    return drawLayer.scissor(out[0], out[1], out[2], out[3], false);
}

// Mode 1 counts up from the animation start over 200 ms, and backwards for a hidden entity: 50 ms
// in gives 25, or 75 when hidden. Modes from 2 count the last 200 ms before the hide timer ends,
// so 50 ms left gives 25, or 75 when dead or hidden. Other modes give 0.
float HidePercent(const Entity& a, int32_t mode) {
    uint32_t now = G_WorldTime();
    if (mode == 1) {
        float p = G_ClampFloat(((float)now - (float)a.timers[TIMER_ANIM_START]) / 2.0f, 0.0f, 100.0f);
        return a.hidden ? 100.0f - p : p;
    }
    if (mode >= 2) {
        float q = G_TimeAhead(a.timers[TIMER_HIDE], now)
                      ? G_ClampFloat((float)(a.timers[TIMER_HIDE] - now) / 2.0f, 0.0f, 100.0f)
                      : 0.0f;
        return (a.deathHandled || a.hidden) ? 100.0f - q : q;
    }
    return 0.0f;
}

}  // namespace

void G_DrawEntity(Entity e, float x, float y, float alpha, float scale, bool effects) {
    G_DrawEntityWeapons(e, x, y, true, alpha, scale);
    const EntityDef& d = G_DefOf(e);
    const Entity* parent = TableEntity(e.parentIndex);
    // An attached constant part is drawn in its parent's state, so it hides and waits with the
    // parent. A weapon-animated or aiming first sprite keeps the part on its own record.
    bool attached = d.stats[STAT_THINK] == AI_CONSTANT && parent && d.spriteCount > 0 &&
                    d.sprites[0].animType != ANIM_WEAPON && d.sprites[0].aim == 0;
    G_DrawEntityPart(e, attached ? *parent : e, x, y, alpha, scale, false, effects);
    G_DrawEntityWeapons(e, x, y, false, alpha, scale);

    int32_t cloak = d.stats[STAT_FX_CLOAK];
    if (effects && cloak > 0) {
        uint32_t now = G_WorldTime();
        float left = G_TimeAhead(e.timers[TIMER_CLOAK], now) ? (float)(e.timers[TIMER_CLOAK] - now) : 0.0f;
        // The glow weakens as the cloak runs out but never drops below 0.1, even after the timer
        // or while the pulse is negative. With half the time left and a pulse of 0.8 it is 0.4.
        float g = G_ClampFloat(animPulse * (left / (float)cloak), 0.1f, 1.0f);
        G_DrawEntityGlow(e, x, y, g, 1.3f);
    }
}

void G_DrawEntityGlow(Entity e, float x, float y, float alpha, float scale) {
    float saved[3] = {glWorldColor[0], glWorldColor[1], glWorldColor[2]};
    G_SetColor(glWorldColor, 1.0f, 1.0f, 1.0f);
    drawLayer.blend(true);
    // Passing false for effects keeps this nested call out of the cloak branch, which would
    // otherwise call back here without end.
    G_DrawEntity(e, x, y, alpha, scale, false);
    drawLayer.blend(false);
    G_SetColor(glWorldColor, saved[0], saved[1], saved[2]);
}

void G_DrawEntityWeapons(Entity e, float x, float y, bool behind, float alpha, float scale) {
    int32_t gun = GunDefinition(e);
    if (gun < 0) {
        return;
    }
    const EntityDef& gd = entityDefs[gun];
    // G_DrawEntity calls this once before and once after the body; this test lets the gun through
    // in exactly one of the two.
    if ((gd.flags[DEF_FX_RENDERFIRST] != 0) != behind) {
        return;
    }
    if (gd.flags[DEF_MODELHACK]) {
        float dx = (float)gd.stats[STAT_MODEL_OFFSET];
        bool mirrored = e.facingLeft && !G_DefOf(e).flags[DEF_FX_NOFACE] && !gd.flags[DEF_FX_NOFACE];
        x += mirrored ? -dx : dx;
        y += (float)gd.stats[STAT_MODEL_OFFSET + 1];
    }
    // The gun is drawn with part set, which skips the teleport-in flashes and the editor marker
    // that the body's own pass handles.
    G_DrawEntityPart(entityTemplates[gun], e, x, y, alpha, scale, true, true);
}

void G_DrawEntityPart(Entity a, Entity b, float x, float y, float alpha, float scale, bool part, bool effects) {
    const EntityDef& da = G_DefOf(a);
    uint32_t now = G_WorldTime();
    uint32_t clock = b.realTime ? gameClocks[CLOCK_REAL] : now;
    bool rotated = a.tumbling != 0;
    if (da.stats[STAT_THINK] == AI_MISSILE && a.removeRequest) {
        return;
    }
    if (da.stats[STAT_THINK] == AI_CONSTANT) {
        // This has to come before the layers and effects, which get b as the pose record.
        CopyAngles(a, &b);
    }
    if (HiddenByInvisible(a, b)) {
        return;
    }
    if (!part && G_TimeAhead(a.timers[TIMER_APPEAR], now)) {
        DrawTeleportIn(a, b, x, y);
        return;
    }
    if (a.fx360 && !b.hidden) {
        FX_EntityPulse(b);
    }
    const Entity* linked = TableEntity(G_LinkedEntity(b));
    // While b or its linked entity is still teleporting in, nothing more is drawn. This is what
    // holds back a gun until its holder has appeared.
    if (G_TimeAhead(b.timers[TIMER_APPEAR], now) || (linked && G_TimeAhead(linked->timers[TIMER_APPEAR], now))) {
        return;
    }
    // Float: items and switched-off entities bob; the player is drawn at
    // whole units.
    if ((b.hidden || da.stats[STAT_THINK] == AI_ITEM) && b.fxFloat) {
        // The bob swings 8 units either way, about once in 1.26 seconds. Adding x to the clock
        // shifts the phase, so neighbouring items do not move in step.
        float offset = (float)sin(((double)clock + (double)x) * 0.005) * 8.0f;
        if (b.moveType == MOVE_WALK) {
            offset += b.width;
        }
        // Both copies take the offset because the layers and the effects read it from the records
        // as well as from y.
        a.floatOffset = offset;
        b.floatOffset = offset;
    }
    if (da.stats[STAT_THINK] == AI_USER) {
        x = truncf(x);
        y = truncf(y);
    }
    y += b.floatOffset;

    LayerPass pass = {};
    // The pass points at this call's own copies, so it must not be kept after G_DrawEntityLayers
    // returns.
    pass.a = &a;
    pass.b = &b;
    pass.alpha = alpha;
    pass.scale = scale;
    pass.part = part;
    pass.clock = clock;
    pass.scissored = true;
    pass.usesScissor = da.flags[DEF_FX_SCISSOR] != 0;
    if (pass.usesScissor) {
        pass.scissored = SetScissor(a, x, y, pass.scissorBox);
    }
    int32_t hideMode = da.stats[STAT_HIDE_MODE];
    pass.hidePercent = HidePercent(a, hideMode);
    pass.hideMoving = da.spriteCount > 0 && da.sprites[0].hideMove != 0 && G_TimeAhead(a.timers[TIMER_HIDE], now);
    if (rotated) {
        // The rotation moves the origin to the entity, so the layers are placed at 0, 0. x and y
        // stay in world units for the effects after the pop.
        drawLayer.pushRotate(x, y, a.tumbleAngle);
        pass.x = 0.0f;
        pass.y = 0.0f;
    } else {
        pass.x = x;
        pass.y = y;
    }
    G_DrawEntityLayers(pass);
    if (rotated) {
        drawLayer.pop();
    }
    if (pass.usesScissor) {
        // Clipping ends before the effects, so a force wall drawn there is not cut to the box.
        drawLayer.scissorOff();
    }
    float effectY = y;
    // A body taller than wide has its effects centred half its height up: a height of 45 raises
    // them by 22 units.
    if (a.height > a.width) {
        effectY = y + truncf(a.height * 0.5f);
    }
    G_DrawEntityEffects(a, b, x, y, effectY, part, effects);
}

PLIXO_GAME_END
