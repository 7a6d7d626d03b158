// One part drawing: the sprite list of the part's definition drawn with the
// state of its owner, and the entity-bound effects around it (appear
// flashes, scissor box, full-model transform, item bob, force-wall lines,
// monitor screens, hit and pain lights, the entity's lights, charge and
// electric glows, screen-flash light and the developer's boxes).
#include <cmath>

#include "editor/editor.h"
#include "effects/effects.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "game/weapon.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"
#include "world/map.h"
#include "world/theme.h"

// Draws one part of an entity, using record a for the part and record b for its owner.
// G_DrawEntityPart has StartPart gather definitions, clocks, fade and weapon into a PartContext,
// which the helpers then read instead of working these out again. The scissor box and the turned
// frame are set up before the sprite list and given back straight after it. Force-wall lines,
// monitor screens and lights come later, because they need unclipped world coordinates. Both
// records are copies, so angles and offsets written along the way last for this one drawing.
PLIXO_GAME_BEGIN

namespace {

// Slots at or past ENTITY_MAX_PLAYERS read the state of player 0. Callers test for AI_USER first,
// so that the state belongs to a real player.
const PlayerState& PlayerOf(const EntityDef& d) {
    return playerStates[d.playerSlot < ENTITY_MAX_PLAYERS ? d.playerSlot : 0];
}

// The entity a part's scissor box and appear test follow, or null.
const Entity* LinkedEntity(const Entity& b) {
    return b.linkedObject >= 0 && b.linkedObject < numEntities ? &entities[b.linkedObject] : nullptr;
}

// The four red flashes that shrink onto an appearing entity, each becoming
// visible P ms before its appear timer runs out.
void AppearFlashes(const Entity& a, const Entity& b, float x, float y, uint32_t w) {
    float left = G_TimeLeft(b.timers[TIMER_APPEAR], w);
    // Size and strength come from the same ratio. With 250 ms left the 500 ms flash has level 0.5
    // and size 40; at 0 ms it has level 1 and size 0. While more time is left than the period, the
    // level is negative: at 1500 ms only the 2000 ms flash is above zero, with level 0.25 and size
    // 60.
    auto level = [left](float period) { return 1.0f - left / period; };
    FX_AddFlash(x, y, 1.0f, (1.0f - level(500.0f)) * 80.0f, 1.0f, 0.0f, 0.0f, level(500.0f), 0);
    FX_AddFlash(x, y, 1.0f, (1.0f - level(1000.0f)) * 80.0f, 1.0f, 0.0f, 0.0f, level(1000.0f), 0);
    FX_AddFlash(x, y, 1.0f, (1.0f - level(1400.0f)) * 80.0f, 1.0f, 0.0f, 0.0f, level(1400.0f), 0);
    FX_AddLight(x, y, a.width / 10.0f * 1.2f - level(1400.0f), 1.0f, 0.0f, 0.0f, level(1400.0f));
    FX_AddFlash(x, y, 1.0f, (1.0f - level(2000.0f)) * 80.0f, 1.0f, 0.0f, 0.0f, level(2000.0f), 0);
}

// An electric part that is not lit gets a fixed blue glow sized by its width. A lit one uses the
// colour, size and offset of its first light, and may swell. A hidden owner ends both, unless the
// part's definition keeps its effects.
void ElectricGlow(const PartContext& ctx, const Entity& a, const Entity& b, float bx, float by, float yb,
                  float a2) {
    const EntityDef& d = entityDefs[ctx.partDef];
    const EntityDef& e = entityDefs[ctx.ownerDef];
    uint32_t w = ctx.worldClock;
    if (a.timers[TIMER_GLOW_OFF] > w || !a.electric || (b.hidden && !d.flags[DF_FX_KEEP_EFFECTS])) {
        return;
    }
    if (!a.electricLit) {
        float s = 0.4f * a.width;
        // The limits apply only when the vertical offset exceeds the size. A width of 20 gives 8,
        // which an offset of 10 raises to 16, while an offset of 5 leaves it at 8.
        if (d.verticalOffset > s) {
            s = G_ClampFloat(s, 16.0f, 256.0f);
        }
        float px = bx, py = by + d.verticalOffset + yb;
        FX_AddFlash(px, py, 180.0f, s, 0.2f, 0.8f, 1.0f, a2 * fxFlicker, 1);
        FX_AddLight(px, py, s * 0.0625f, 0.2f, 0.8f, 1.0f, fxFlicker * 0.6f * a2);
        return;
    }
    // This factor scales the flash only; the light added with it keeps its size.
    float k = 1.0f;
    if (a.expand) {
        if (b.temporary) {
            // A temporary form with no lifetime has no ratio to grow by.
            int32_t life = e.values[DV_TEMPMISSILE];
            float ratio = 0.0f;
            if (life > 0 && b.timers[TIMER_TEMPMISSILE] > w) {
                ratio = G_ClampFloat(G_TimeLeft(b.timers[TIMER_TEMPMISSILE], w) / (float)life, 0.0f, 1.0f);
            }
            // The glow grows as the lifetime runs out. With 250 of 1000 ms left the ratio is 0.25
            // and the factor 2.5; at the end, or without a lifetime, it is 3.
            k = 3.0f - 2.0f * ratio;
        } else {
            k = 1.0f + 2.0f * G_TimeFadeIn(b.timers[TIMER_SWITCH], w, 800, 800);
        }
    }
    const EntityLight& light = a.lights[0];
    Vec2 q = {bx, by};
    // The light's offset turns with the entity and is mirrored by its facing, so the glow stays on
    // the same spot of the body.
    G_MoveByAngle(&q, G_EntityAngle(a, b, d.flags[DF_FX_FULLANGLE_IGNORE] != 0), (float)light.x, (float)light.y,
                  a.facing && !d.flags[DF_FX_NOFACE]);
    FX_AddFlash(q.x, q.y, 180.0f, light.size * 32.0f * k, light.r, light.g, light.b, a2 * fxFlicker, 1);
    FX_AddLight(q.x, q.y, light.size * 1.8f, light.r, light.g, light.b, fxFlicker * 0.6f * a2);
}

void DeveloperBoxes(const PartContext& ctx, const Entity& a, const Entity& b, float bx, float by) {
    const EntityDef& d = entityDefs[ctx.partDef];
    const EntityDef& e = entityDefs[ctx.ownerDef];
    int32_t ix = G_FloatToInt(bx), iy = G_FloatToInt(by);
    if (d.thinkKind == AI_USER) {
        // The run meter is a line of up to 100 units. Green stays at full and red joins from 0.5
        // on, so the line turns from green to yellow at the half mark. The white ticks stand at
        // 100 and 50.
        float charge = PlayerOf(d).runMeter;
        float green = 1.0f, red = charge >= 0.5f ? 1.0f : 0.0f;
        drawLayer.line(ix, iy, G_FloatToInt(bx + 100.0f * charge), iy, red, green, 0.0f, 2.0f);
        drawLayer.line(G_ClampInt32((int64_t)ix + 100), G_ClampInt32((int64_t)iy + 8), G_ClampInt32((int64_t)ix + 100),
                       G_ClampInt32((int64_t)iy - 8), 1.0f, 1.0f, 1.0f, 1.0f);
        drawLayer.line(G_ClampInt32((int64_t)ix + 50), G_ClampInt32((int64_t)iy + 4), G_ClampInt32((int64_t)ix + 50),
                       G_ClampInt32((int64_t)iy - 4), 1.0f, 1.0f, 1.0f, 1.0f);
    }
    int32_t r = d.weakPoint[2];
    if (r > 0) {
        // The weak point holds a forward offset, a vertical offset and a half size. With the
        // entity at (100, 200), facing set and values {10, -20, 5}, the box runs from (85, 175) to
        // (95, 185). The sums are made in 64 bits and clamped afterwards, so extreme coordinates
        // cannot overflow.
        int64_t forward = b.facing && !e.flags[DF_FX_NOFACE] ? -(int64_t)d.weakPoint[0] : d.weakPoint[0];
        int64_t wx = (int64_t)ix + forward - r;
        int64_t wy = (int64_t)iy + d.weakPoint[1] - r;
        Edit_DrawRectOutline(G_ClampInt32(wx), G_ClampInt32(wy), G_ClampInt32(wx + 2 * (int64_t)r),
                             G_ClampInt32(wy + 2 * (int64_t)r), 1.0f, 0.0f, 0.0f, 1);
    }
    Edit_DrawEntityMarker(a, bx, by, true);
}

// The context of one part drawing: the two records and their definitions,
// the clocks, the fade level, the owner's player pose and its weapon.
PartContext StartPart(Entity& a, Entity& b, int32_t kind, float alpha, float scale) {
    const EntityDef& d = G_DefOf(a);
    const EntityDef& e = G_DefOf(b);
    uint32_t w = gameClocks[CLOCK_WORLD];
    PartContext ctx = {};
    // The context points at the caller's records and must not outlive them. Later changes to the
    // owner, such as a copied angle or a new bob, are therefore visible through it.
    ctx.part = &a;
    ctx.owner = &b;
    // An invalid definition becomes 0, so the other helpers can index entityDefs with these two
    // fields without a check of their own.
    ctx.partDef = G_ValidDef(a.def) ? a.def : 0;
    ctx.ownerDef = G_ValidDef(b.def) ? b.def : 0;
    ctx.worldClock = w;
    // A realtime owner runs its part clock on the system clock instead of the world clock.
    ctx.partClock = b.realtime ? sysRealClock : w;
    ctx.ownerClock = G_GameClock(e.clockIndex);
    // A constant part fades by its own opacity only if its definition differs from the owner's and
    // the kind is not -1. Otherwise the part fades with its owner.
    ctx.fadeLevel = (d.thinkKind == AI_CONSTANT && ctx.ownerDef != ctx.partDef && kind != -1) ? a.opacity : b.opacity;
    ctx.activeCondition = G_EntityCondition(a, b);
    // Kinds above 0 take the full-model flag from here; for the other kinds PushTurnedFrame acts
    // on the same flag by turning the whole frame.
    ctx.fullModel = d.flags[DF_FX_FULLMODEL] && kind > 0;
    if (e.thinkKind == AI_USER) {
        ctx.slideShape = PlayerOf(e).transform;
        ctx.flipAngle = PlayerOf(e).flipAngle;
    }
    ctx.kind = kind;
    ctx.alpha = alpha;
    ctx.scale = scale;
    ctx.slot = G_EntityWeaponSlot(b);
    // Without a usable weapon slot both definitions stay the owner's. Alternate fire replaces
    // fireDef alone, so weaponDef still names the primary weapon while ChargeGlow follows the one
    // being fired.
    ctx.weaponDef = ctx.fireDef = ctx.ownerDef;
    if (ctx.slot >= 0 && ctx.slot < WEAPON_MAX_SLOTS && G_ValidDef(weaponSlots[ctx.slot].primary)) {
        ctx.weaponDef = ctx.fireDef = weaponSlots[ctx.slot].primary;
        if (b.activeFire && G_ValidDef(weaponSlots[ctx.slot].alternate)) {
            ctx.fireDef = weaponSlots[ctx.slot].alternate;
        }
    }
    return ctx;
}

// Scissor box: a linked entity's box clips the sprites that ask for it; the
// part's own box only tells whether it is on screen.
void SetScissorBox(PartContext& ctx, const Entity& b, float x, float y) {
    const EntityDef& d = entityDefs[ctx.partDef];
    const EntityDef& e = entityDefs[ctx.ownerDef];
    // A part with neither kind of box counts as visible.
    ctx.visible = true;
    const Entity* linked = LinkedEntity(b);
    if (e.flags[DF_FX_SCISSORS] && linked) {
        const int32_t* box = G_DefOf(*linked).scissors;
        // The box offsets are relative to the linked entity, so the clip area follows that entity
        // and not the part.
        ctx.box[0] = G_ClampInt32((int64_t)G_FloatToInt(linked->x) + box[0]);
        ctx.box[1] = G_ClampInt32((int64_t)G_FloatToInt(linked->y) + box[1]);
        ctx.box[2] = box[2];
        ctx.box[3] = box[3];
        ctx.hasBox = true;
        ctx.visible = drawLayer.scissor(ctx.box[0], ctx.box[1], ctx.box[2], ctx.box[3], false);
        // This clip stays on through the sprite list. The finish step in G_DrawEntityPart turns it
        // off again.
        ctx.scissorOn = true;
    } else if (d.scissors[2] > 0 && d.scissors[3] > 0) {
        ctx.box[0] = G_ClampInt32((int64_t)G_FloatToInt(x) + d.scissors[0]);
        ctx.box[1] = G_ClampInt32((int64_t)G_FloatToInt(y) + d.scissors[1]);
        ctx.box[2] = d.scissors[2];
        ctx.box[3] = d.scissors[3];
        ctx.hasBox = true;
        ctx.visible = drawLayer.scissor(ctx.box[0], ctx.box[1], ctx.box[2], ctx.box[3], false);
        // The clip was set only for its on-screen result, so it is dropped at once and the sprites
        // draw unclipped.
        if (ctx.visible) {
            drawLayer.scissorOff();
        }
    }
}

// Tilted, full-model and sliding bodies are drawn in a turned frame about
// their point, which becomes (0, 0); true when it was pushed.
bool PushTurnedFrame(const PartContext& ctx, const Entity& a, const Entity& b, float* x, float* y) {
    const EntityDef& d = entityDefs[ctx.partDef];
    const EntityDef& e = entityDefs[ctx.ownerDef];
    if (!(a.angleBias || (d.flags[DF_FX_FULLMODEL] && ctx.kind <= 0) || ctx.slideShape > 0.0f ||
          ctx.flipAngle != 0.0f)) {
        return false;
    }
    Vec2 p = {*x, *y};
    if (e.thinkKind == AI_USER) {
        // Players are drawn at whole coordinates. The unturned path rounds in its sprite call, so
        // the frame's origin has to be rounded here.
        p.x = (float)G_FloatToInt(p.x);
        p.y = (float)G_FloatToInt(p.y);
    }
    if (ctx.slideShape > 0.0f) {
        // A sliding body is shifted along its facing by its width times the slide amount, then
        // corrected for its tilt.
        p.x -= G_FlipFloat(ctx.slideShape * b.width, b.facing && !e.flags[DF_FX_NOFACE]);
        G_AvatarTiltOffset(b, &p);
    }
    // The owner's draw offset goes into the frame itself, which is why PartBob returns 0 for a
    // turned part that does not float.
    drawLayer.pushRotate(p.x, p.y + (float)d.values[DV_FX_FULLOFFSET] + b.drawOffsetY,
                         G_EntityAngle(a, b, d.flags[DF_FX_FULLANGLE_IGNORE] != 0));
    *x = *y = 0.0f;
    return true;
}

// An invisible hidden owner, or the invisible hidden parent of one, draws
// nothing, unless it moves out of hiding.
bool PartHidden(const PartContext& ctx, const Entity& b) {
    const EntityDef& d = entityDefs[ctx.partDef];
    const EntityDef& e = entityDefs[ctx.ownerDef];
    // This test comes first, so a running hide-move timer overrides both checks below.
    if (e.values[DV_AI_HIDE_MOVE] != 0 && b.timers[TIMER_HIDE_MOVE] > ctx.worldClock) {
        return false;
    }
    // Hiding alone is not enough: the owner's or the part's definition must also be invisible.
    if (b.hidden && (e.flags[DF_INVISIBLE] || d.flags[DF_INVISIBLE])) {
        return true;
    }
    return b.parent >= 0 && b.parent < numEntities && entities[b.parent].hidden &&
           G_DefOf(entities[b.parent]).flags[DF_INVISIBLE];
}

// The bob of a floating item (kept in the owner's draw offset), else that
// offset itself outside a turned frame.
float PartBob(const PartContext& ctx, Entity& b, float x, bool turned) {
    const EntityDef& e = entityDefs[ctx.ownerDef];
    if (e.thinkKind == AI_ITEM && b.floats) {
        // The position is part of the phase, so items side by side bob out of step. One full swing
        // takes about 1257 ms of the part clock.
        float yb = sinf(((float)ctx.partClock + x) * 0.005f) * (float)e.offsets[DO_FX_CONSTANT_FLOAT][1];
        if (b.moveType == MOVE_WALK) {
            yb += b.width;
        }
        // The bob is stored in the owner record as well as returned, so code that reads the draw
        // offset later in this drawing sees the same value.
        b.drawOffsetY = yb;
        return yb;
    }
    return turned ? 0.0f : b.drawOffsetY;
}

// The two glow lines of a force wall along its segment.
void ForceWallLines(const Entity& a, float bx, float by, float a2) {
    float s = a.width / 26.0f;
    // A wall of equal width and height has no length. A width of 26 and a height of 60 give a
    // length of 86 and a base thickness of 1.
    float len = a.height != a.width ? a.height + a.width : 0.0f;
    Linedef segment = {};
    G_EntitySegment(a, bx, by, len, &segment, true);
    float angle = a.angle - 180.0f * (float)a.facing + 90.0f;
    const float outer[3] = {0.2f, 0.6f, 1.0f};
    const float inner[3] = {0.5f, 0.9f, 1.0f};
    drawLayer.blend(true);
    // The wide blue line goes first and the paler one, with half the thickness and flicker, is
    // laid over it as the core.
    FX_DrawGlowLine(segment.x1, segment.y1, angle, len, outer, 1.0f, a2, 0.1f * fxFlicker + s);
    FX_DrawGlowLine(segment.x1, segment.y1, angle, len, inner, 1.0f, a2, 0.05f * fxFlicker + 0.5f * s);
    drawLayer.blend(false);
    FX_AddGlowLine(segment.x1, segment.y1, len, 0.7f, angle, 0.0f, 0.0f, 1.0f, (s + 0.1f) * a2);
}

// The screen of an FX_MONITOR part: a small screen, or a terminal.
void MonitorScreen(const PartContext& ctx, float bx, float by) {
    int32_t monitor = entityDefs[ctx.partDef].values[DV_FX_MONITOR];
    if (monitor == 0) {
        return;
    }
    // The sign tells a working screen from a broken one. A working screen always has its lamp on,
    // a broken one only while the condition is inactive. The value -3, for example, draws a broken
    // terminal with form 1.
    bool lamp = monitor > 0 || !ctx.activeCondition;
    bool broken = monitor < 0;
    if (monitor == 1 || monitor == -1) {
        G_DrawSmallScreen(bx, by, false, lamp, ctx.fadeLevel, broken, ctx.lastShaded);
    } else {
        G_DrawTerminal(-1, bx, by + 32.0f, (monitor == 3 || monitor == -3) ? 1 : 0, ctx.fadeLevel, lamp, broken,
                       ctx.lastShaded);
    }
}

// The red light of a hit, and of a player's pain.
void HitLights(const PartContext& ctx, const Entity& a, float bx, float ym) {
    const EntityDef& d = entityDefs[ctx.partDef];
    uint32_t w = ctx.worldClock;
    // The hit timer runs on the real clock, while the pain timer below is compared with the world
    // clock.
    if (a.timers[TIMER_HIT] > gameClocks[CLOCK_REAL]) {
        if (a.forceWall) {
            FX_AddLight(bx, ym, 0.9f, 1.0f, 0.0f, 0.0f, 1.0f);
        } else {
            // Small bodies use a smaller divisor so that their light still shows: a width of 20
            // gives 1.0, a width of 100 gives 2.0.
            FX_AddLight(bx, ym, a.width / (a.width > 30.0f ? 50.0f : 20.0f), 1.0f, 0.0f, 0.0f, 1.0f);
        }
    }
    if (d.thinkKind == AI_USER) {
        uint32_t pain = PlayerOf(d).protectEnd;
        if (pain > w) {
            // The strength follows a sine of the time left, so the light pulses about every 126 ms
            // until the timer ends.
            FX_AddLight(bx, ym, a.width / (a.width > 30.0f ? 46.0f : 16.0f), 1.0f, 0.0f, 0.0f,
                        sinf(G_TimeLeft(pain, w) * 0.05f));
        }
    }
}

// The muzzle light of a charging shot.
void ChargeGlow(const PartContext& ctx, const Entity& a, const Entity& b, float a2) {
    const EntityDef& e = entityDefs[ctx.ownerDef];
    const EntityDef& f = entityDefs[ctx.fireDef];
    int32_t charge = f.values[DV_CHARGE];
    // Both records must still be charging by the owner's clock. The owner must also be alive and
    // past its fade-out, and the fired definition needs a charge time above zero.
    if (!(f.flags[DF_FX_CHARGE] && b.timers[TIMER_FADE_OUT] <= ctx.worldClock &&
          b.timers[TIMER_CHARGE] > ctx.ownerClock && charge > 0 && b.health > 0 &&
          a.timers[TIMER_CHARGE] > ctx.ownerClock)) {
        return;
    }
    Vec2 muzzle = G_WeaponMuzzlePoint(a, WEAPON_POINT_MUZZLE, a.angle, ctx.slot, false);
    // With a weapon slot the light comes from the fired weapon's template, otherwise from the
    // owner's missile.
    int32_t lights = ctx.slot >= 0 ? ctx.fireDef : e.missileDef;
    if (G_ValidDef(lights)) {
        // The second argument is the time already charged: a charge of 800 with 300 left passes
        // 500.
        FX_MuzzleLight(muzzle, (float)charge - G_TimeLeft(b.timers[TIMER_CHARGE], ctx.ownerClock), charge,
                       entityTemplates[lights].lights[0], a2);
    }
}

// The lights around a drawn part: hit and pain, the entity's own lights and
// flashlights, a charge, an electric glow, the sky or screen flash on it,
// and the developer's boxes.
void PartLights(const PartContext& ctx, const Entity& a, const Entity& b, float bx, float by, float yb,
                float a2) {
    const EntityDef& d = entityDefs[ctx.partDef];
    const EntityDef& e = entityDefs[ctx.ownerDef];
    // The offset counts only if one was recorded in the context, which StartPart clears; otherwise
    // the lights sit on the part's own point.
    float lo[2] = {ctx.lightOffsetFound ? ctx.lightOffset[0] : 0.0f, ctx.lightOffsetFound ? ctx.lightOffset[1] : 0.0f};
    // Tall bodies take their hit light half their height away from the drawing point, except those
    // flagged as lines.
    float ym = (a.height > a.width && !d.flags[DF_AI_LINE]) ? by + (float)G_FloatToInt(a.height * 0.5f) : by;
    HitLights(ctx, a, bx, ym);
    G_EntityLights(a, b, bx + lo[0], by + lo[1], e.clockIndex, ctx.fadeLevel, a2, b.def, ctx.kind,
                   ctx.activeCondition);
    G_EntityFlashlights(a, b, bx + lo[0], by + lo[1], e.clockIndex, ctx.partClock, ctx.fadeLevel, a2,
                        ctx.slideShape, ctx.flipAngle, ctx.slot, ctx.activeCondition);
    ChargeGlow(ctx, a, b, a2);
    ElectricGlow(ctx, a, b, bx, by, yb, a2);
    if (!a.allSpritesMode1 && !a.noEnvironmentEffects) {
        float g = themeFlash[0] * 0.8f;
        float flash = G_ClampFloat(fxScreenFlash * 0.6f, 0.0f, 0.7f);
        // The stronger of the two flashes wins; they are not added. A theme flash of 0.5 gives 0.4
        // and a screen flash of 1.0 gives 0.6, so 0.6 is used.
        g = g > flash ? g : flash;
        if (g > 0.0f) {
            FX_AddLight(bx, G_EntityTop(a), a.width / 34.0f, 1.0f, 1.0f, 1.0f, g * a2);
        }
    }
    if (sysDeveloper && sysShowBoxes && ctx.kind <= 0) {
        DeveloperBoxes(ctx, a, b, bx, by);
    }
}

}  // namespace

// The records come in by value, so nothing done here reaches the caller's entities. With effects
// off, force-wall lines and monitor screens are still drawn, but none of the lights from
// PartLights.
void G_DrawEntityPart(Entity a, Entity b, float x, float y, float alpha, float scale, int32_t kind,
                      bool effects) {
    const EntityDef& d = G_DefOf(a);
    const EntityDef& e = G_DefOf(b);
    if (a.lineHit && d.thinkKind == AI_MISSILE) {
        return;
    }
    uint32_t w = gameClocks[CLOCK_WORLD];
    PartContext ctx = StartPart(a, b, kind, alpha, scale);
    // While a part of kind 0 appears, its flashes or teleport glow replace the whole drawing.
    // Nothing has been pushed or clipped yet, so a plain return is enough.
    if (a.timers[TIMER_APPEAR] > w && kind == 0 && !e.flags[DF_AI_DRONE]) {
        if (a.teleportInPending) {
            FX_TeleportGlow(a);
        } else {
            AppearFlashes(a, b, x, y, w);
        }
        return;
    }
    if (a.fullCircle && !ctx.activeCondition) {
        FX_EntityPulse(a);
    }
    SetScissorBox(ctx, b, x, y);
    // PushTurnedFrame sets x and y to zero, so the world position is kept for the effects that
    // follow the sprites.
    float baseX = x, baseY = y;
    bool pushed = PushTurnedFrame(ctx, a, b, &x, &y);
    // Every early way out gives back the linked scissor box and the turned
    // frame, or the rest of the frame would be clipped to that box.
    auto finish = [&]() {
        if (ctx.scissorOn && ctx.visible) {
            drawLayer.scissorOff();
        }
        if (pushed) {
            drawLayer.pop();
        }
    };
    // A constant part lends its pose and firing timer to the owner copy that the sprite list
    // reads. The turned frame is already pushed by now, so its angle was worked out from the
    // owner's own values.
    if (d.thinkKind == AI_CONSTANT) {
        b.angle = a.angle;
        b.angleDirX = a.angleDirX;
        b.angleDirY = a.angleDirY;
        b.prevAngle = a.prevAngle;
        b.prevAngleDirX = a.prevAngleDirX;
        b.prevAngleDirY = a.prevAngleDirY;
        b.poseAngle = a.poseAngle;
        b.timers[TIMER_FIRING] = a.timers[TIMER_FIRING];
    }
    if (PartHidden(ctx, b)) {
        finish();
        return;
    }
    float yb = PartBob(ctx, b, x, pushed);
    const Entity* linked = LinkedEntity(b);
    // An owner that is still appearing, or is linked to an entity that is, draws no sprites.
    if (b.timers[TIMER_APPEAR] > w || (linked && linked->timers[TIMER_APPEAR] > w)) {
        finish();
        return;
    }
    float yd = y + yb;
    ctx.pointX = x;
    ctx.pointY = yd;
    if (d.values[DV_FX_PLASMA_TRAIL] > 0) {
        FX_DrawPlasmaBeam(a, b, x, yd, alpha);
    }
    if (e.thinkKind == AI_USER) {
        // Only the position is rounded for a player; the bob is added afterwards and keeps its
        // fraction.
        G_DrawSpriteList(&ctx, (float)G_FloatToInt(x), (float)G_FloatToInt(y) + yb);
    } else {
        G_DrawSpriteList(&ctx, x, yd);
    }
    // The frame has to be gone before the lines, screens and lights, which take world positions.
    finish();
    float bx = pushed ? baseX : x;
    float by = pushed ? baseY + yb : yd;
    float a2 = 1.0f;
    if (b.timers[TIMER_FADE_OUT] > w) {
        // The effects return during the last 200 ms of the owner's fade-out timer. With 200 ms or
        // more left the level is 0 and the function ends below; with 50 ms left it is 0.75.
        a2 = 1.0f - G_ClampFloat(G_TimeLeft(b.timers[TIMER_FADE_OUT], w) / 200.0f, 0.0f, 1.0f);
    }
    if (a2 <= 0.0f) {
        return;
    }
    if (a.forceWall) {
        ForceWallLines(a, bx, by, a2);
    }
    MonitorScreen(ctx, bx, by);
    if (effects) {
        PartLights(ctx, a, b, bx, by, yb, a2);
    }
}

PLIXO_GAME_END
