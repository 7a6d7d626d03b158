// The lights and flashes an entity's state adds while it is drawn: the
// force wall, power-ups, the hit light, its own light and flashlight,
// electricity, the shock flash and the torch light of dark themes.
#include <cmath>

#include "editor/editor.h"
#include "effects/effects.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/weapon.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"
#include "world/theme.h"

// Adds the lights and flashes of one drawn part in a fixed run of stages, called by
// G_DrawEntityPart once the layers are drawn. Here a is the part and b the record whose state it
// is drawn in: the same entity for a plain body, the holder for a gun. The stages share one
// EffectPoint, and DrawFlashlight must run before DrawElectric because it writes the torch
// position that the electric flashes then use. Power-ups, hits and the shock end run on the real
// clock, while charge, dimming and torch fading follow b's choice of clock.
PLIXO_GAME_BEGIN

namespace {

// What the stages hand on to each other.
struct EffectPoint {
    float x, y;          // the effect position (x, y')
    float drawY;         // the drawing y, float offset included
    bool torchRan;       // the FLASHLIGHT stage added its cone
    float torchX, torchY;
};

// The 3000 ms fade of a running power-up of the player.
float PowerupAlpha(const Entity& a, uint32_t end) {
    uint32_t real = gameClocks[CLOCK_REAL];
    // G_TimeAhead is asked first because the unsigned difference would wrap to a huge number once
    // the end has passed. With 1500 ms left the player's flash has strength 0.5; other entities,
    // and power-ups without a running timer, stay at 1.
    if (G_TimeAhead(end, real) && end - real <= 3000 && G_ThinkKind(a) == AI_USER) {
        return (float)(end - real) / 3000.0f;
    }
    return 1.0f;
}

void DrawForceWall(const Entity& a, float x, float y) {
    float base = a.width / 26.0f;
    // An entity as wide as it is tall is a circle and gets a line of length 0; any other shape
    // gets width plus height.
    float h = a.width != a.height ? a.width + a.height : 0.0f;
    const float inner[3] = {0.2f, 0.6f, 1.0f};
    const float outer[3] = {0.5f, 0.9f, 1.0f};
    drawLayer.blend(true);
    FX_DrawGlowLine(x, y, 90.0f, h, inner, 1.0f, 1.0f, base + animPulse * 0.1f);
    FX_DrawGlowLine(x, y, 90.0f, h, outer, 1.0f, 1.0f, base * 0.5f + animPulse * 0.1f);
    drawLayer.blend(false);
    FX_AddGlowLine(x, y, h, 0.7f, 90.0f, 0.0f, 0.0f, 1.0f, base + 0.1f);
}

void DrawPowerups(const Entity& a, const EffectPoint& p) {
    const EntityDef& d = G_DefOf(a);
    uint32_t real = gameClocks[CLOCK_REAL];
    int32_t think = d.stats[STAT_THINK];
    float size = (float)d.stats[STAT_FX_POWERUP_SIZE];
    uint32_t invulnerable = a.timers[TIMER_INVULNERABLE];
    // Besides the timer, a standing invulnerable count lights the entity, except on an item.
    if (G_TimeAhead(invulnerable, real) || (a.invulnerable > 0 && think != AI_ITEM) || G_HasCollectiveMember(a)) {
        FX_AddFlash(p.x, p.y, animPulseSlow, size, 0.0f, 0.0f, 1.0f, PowerupAlpha(a, invulnerable), 0);
    }
    uint32_t speedUp = a.timers[TIMER_SPEEDUP];
    // The player is left out of the standing count here, so the speed-up flash shows on the player
    // only while the timer runs.
    if (G_TimeAhead(speedUp, real) || (a.speedUp > 0 && think != AI_USER && think != AI_ITEM)) {
        FX_AddFlash(p.x, p.y, animPulseSlow, size, 0.6f, 0.0f, 0.6f, PowerupAlpha(a, speedUp), 0);
    }
    if (G_TimeAhead(a.timers[TIMER_HIT], real)) {
        // Small bodies get a larger light for their size: a width of 30 gives 1.5, a width of 40
        // gives 0.8. A force wall has a fixed radius.
        float radius = a.fxForceWall ? 0.9f : (a.width > 30.0f ? a.width / 50.0f : a.width / 20.0f);
        FX_AddLight(p.x, p.y, radius, 1.0f, 0.0f, 0.0f, 1.0f);
    }
}

// The weapon definition an entity is drawn holding: its slot's primary
// weapon, or its own definition's shot when it has no slot.
int32_t G_DrawnWeaponDef(const Entity& b) {
    if (b.weaponSlot >= 0 && b.weaponSlot < WEAPON_MAX_SLOTS) {
        return weaponSlots[b.weaponSlot].primary;
    }
    return b.defIndex;
}

// Stage 17: the glow at the muzzle of a charging weapon.
void DrawCharge(const Entity& a, const Entity& b, uint32_t clock) {
    int32_t w = G_DrawnWeaponDef(b);
    // The definition may be -1 from an empty slot, so it is checked before it is used as an index.
    // Both records must still be charging.
    if (!G_ValidDef(w) || !G_TimeAhead(b.timers[TIMER_CHARGE], clock) || !G_TimeAhead(a.timers[TIMER_CHARGE], clock)) {
        return;
    }
    const EntityDef& d = entityDefs[w];
    int32_t charge = d.stats[STAT_CHARGE];
    if (charge <= 0 || b.health <= 0 || d.flags[DEF_FX_SPIN_CHARGE]) {
        return;
    }
    Vec2 muzzle = G_WeaponMuzzlePoint(b, WEAPON_POINT_OFFSET, a.aimAngle, b.weaponSlot, 0);
    float left = (float)(b.timers[TIMER_CHARGE] - clock);
    const Entity& t = entityTemplates[w];
    // The light is given the time already charged: a charge of 1000 with 400 left passes 600. Its
    // colour comes from the weapon's template, not from the holder.
    FX_MuzzleLight(muzzle, (float)charge - left, charge, t.lightRed, t.lightGreen, t.lightBlue);
}

// Stage 18: the entity's own light, dimmed, flickering or fading.
void DrawOwnLight(const Entity& a, const Entity& b, const EffectPoint& p, uint32_t clock) {
    const EntityDef& d = G_DefOf(a);
    bool onOff = d.flags[DEF_FX_LIGHT_ON_OFF] != 0;
    bool keep = d.flags[DEF_FX_KEEP_EFFECTS] != 0;
    // A hidden entity normally loses its light; an on/off light stays to show its other colour,
    // and the keep-effects flag overrides hiding too.
    if (!a.hasLight || (a.hidden && !onOff && !keep)) {
        return;
    }
    uint32_t now = gameClocks[CLOCK_WORLD];
    float i = a.lightAlpha;
    if (d.flags[DEF_FX_DIM]) {
        int32_t period = d.stats[STAT_FX_DIM];
        if (period == 0) {
            // Without a period the light sways by up to 0.2 around its own strength. With one it
            // follows a sine shifted by x and is dark for the negative half of each wave.
            i = a.lightAlpha - animPulseSlow / 5.0f;
        } else {
            i = G_ClampFloat((float)sin((double)clock * 0.007 * period - p.x) * a.lightAlpha, 0.0f, 1.0f);
        }
        uint32_t start = a.timers[TIMER_ANIM_START];
        // For half a second after the animation starts the light is boosted: 100 ms in adds 0.8.
        // The sum is compared in 64 bits so a late start cannot wrap, and the first second of the
        // clock is left out, where a start time of 0 would also match.
        if (!b.lightOverride && clock > 1000 && (uint64_t)clock < (uint64_t)start + 500 && !onOff && !keep) {
            i = G_ClampFloat(i + ((float)start + 500.0f - (float)clock) / 500.0f, 0.0f, 1.0f);
        }
    }
    if (a.fxFlicker) {
        // Flicker uses the world clock even for a real-time entity, and the clamp turns the
        // negative half of the wave into darkness.
        i = G_ClampFloat((float)sin(((double)now + p.x) * 0.05) * i, 0.0f, 1.0f);
    }
    float r = a.lightSize;
    if (a.fxFade || a.tumbling) {
        int32_t life = G_DefOf(b).stats[STAT_TEMPMISSILE];
        uint32_t end = b.timers[TIMER_DEATH_PHASE];
        float left = G_TimeAhead(end, now) ? (float)(end - now) : 0.0f;
        float k = life > 0 ? left / (float)life : 0.0f;
        // k is the share of life left. From 1.7 up no light is added, which also keeps the radius
        // factor 2 - k from reaching zero or below.
        if (!(k < 1.7f)) {
            return;
        }
        i *= k;
        // The light spreads as it fades: with a quarter of the life left it has a quarter of its
        // strength and 1.75 times its size.
        r = (2.0f - k) * a.lightSize;
    }
    float colour[3] = {a.lightRed, a.lightGreen, a.lightBlue};
    if (onOff) {
        // An on/off light ignores its own colour: red while hidden, green while shown.
        G_SetColor(colour, a.hidden ? 1.0f : 0.0f, a.hidden ? 0.0f : 1.0f, 0.0f);
    }
    float dx = (float)d.stats[STAT_FX_OFFSXFACE];
    float lx = p.x + (b.facingLeft ? -dx : dx);
    float ly = p.y + (float)d.stats[STAT_FX_OFFSET + 1];
    int32_t beam = d.stats[STAT_FX_LIGHTBEAM];
    if (beam > 0) {
        FX_AddGlowLine(lx, ly, (float)beam, 2.0f * r, a.angle, colour[0], colour[1], colour[2], i);
    } else {
        FX_AddLight(lx, ly, r, colour[0], colour[1], colour[2], i);
    }
}

// Stage 19: the flashlight cone and the further cones of a multi-torch.
void DrawFlashlight(const Entity& a, const Entity& b, EffectPoint* p, uint32_t clock) {
    const EntityDef& d = G_DefOf(a);
    if (!(d.flashlightScale1 > 0.0f) || (a.hidden && !d.flags[DEF_FX_KEEP_EFFECTS])) {
        return;
    }
    float dx = (float)d.stats[STAT_FLASHLIGHT_OFFSET];
    bool mirrored = b.facingLeft && !G_DefOf(b).flags[DEF_FX_NOFACE];
    p->torchX = p->x + (mirrored ? -dx : dx);
    p->torchY = p->y + (float)d.stats[STAT_FLASHLIGHT_OFFSET + 1];
    // Set before the early returns below, so DrawElectric uses the torch position even when only
    // the first cone is drawn.
    p->torchRan = true;
    float angle = a.angle + (a.weaponSlot >= 0 && a.facingLeft ? 180.0f : 0.0f);
    float r = d.flashlightRed, g = d.flashlightGreen, bl = d.flashlightBlue;
    FX_AddLightCone(p->torchX, p->torchY, d.flashlightScale1, 1.0f, angle, d.flashlightScale2, r, g, bl, true);
    int32_t torches = d.stats[STAT_FX_MULTITORCH];
    if (torches <= 1) {
        return;
    }
    // Without FX_DIM the further cones shine as the first one does.
    float i = 1.0f;
    if (d.flags[DEF_FX_DIM]) {
        int32_t period = d.stats[STAT_FX_DIM];
        i = period == 0 ? 1.0f - animPulseSlow / 5.0f
                        : G_ClampFloat((float)sin(((double)period * clock + p->x) * 0.007), 0.0f, 1.0f);
    }
    uint32_t fadeEnd = b.timers[TIMER_LIFE];
    // Only an entity without sprites gets this: the cones stay full until the last 500 ms of its
    // life, then sink to the dimmed value. With 250 ms left, 0.4 becomes 0.9.
    if (G_TimeAhead(fadeEnd, clock) && d.spriteCount == 0) {
        i = G_ClampFloat((float)(fadeEnd - clock) / 500.0f + i, 0.0f, 1.0f);
    }
    if (a.fxFlicker) {
        i = G_ClampFloat(i * animPulse, 0.0f, 1.0f);
    }
    if (!(i > 0.0f)) {
        return;
    }
    // The step is a whole number of degrees: 3 torches stand 120 apart, while 7 stand 51 apart and
    // leave a wider last gap. The first cone is already drawn, so k starts at 1, and the loop
    // stops at 359 cones however large the stat is.
    int32_t step = 360 / torches;
    for (int32_t k = 1; k < torches && k < 360; k++) {
        FX_AddLightCone(p->torchX, p->torchY, d.flashlightScale1, i, angle - (float)(k * step), d.flashlightScale2, r, g, bl, false);
    }
}

void DrawElectric(const Entity& a, const Entity& b, const EffectPoint& p) {
    const EntityDef& d = G_DefOf(a);
    uint32_t now = gameClocks[CLOCK_WORLD];
    float px = p.torchRan ? p.torchX : p.x;
    // The float offset counts once more here than in the other stages.
    float py = p.drawY + b.floatOffset + d.centreOffset;
    float w = animPulse;
    // A running shock is tested first, so it shows the fixed pale blue even on an entity that has
    // its own electric colour.
    if (G_TimeAhead(a.timers[TIMER_SHOCK], now) || (a.fxElectric && !a.fxElectricLit)) {
        // A round body 32 wide gets a flash of 16 and a light of 1.0; other shapes use the full
        // width.
        float size = a.width == a.height ? a.width * 0.5f : a.width;
        FX_AddFlash(px, py, 180.0f, size, 0.2f, 0.8f, 1.0f, w, 1);
        FX_AddLight(px, py, size / 16.0f, 0.2f, 0.8f, 1.0f, w * 0.6f);
    } else if (a.fxElectricLit) {
        float fx = p.torchRan ? p.torchX : p.x;
        float fy = p.torchRan ? p.torchY : p.drawY + b.floatOffset;
        FX_AddFlash(fx, fy, 180.0f, 32.0f * a.lightSize, a.lightRed, a.lightGreen, a.lightBlue, w, 1);
        FX_AddLight(px, py, 1.8f * a.lightSize, a.lightRed, a.lightGreen, a.lightBlue, w * 0.6f);
    }
    if (G_TimeAhead(a.shockEnd, gameClocks[CLOCK_REAL])) {
        // The strength is the negated pulse, so this blue flash runs in opposite phase to the one
        // above.
        FX_AddFlash(px, py, 180.0f, a.width, 0.0f, 0.0f, 1.0f, -w, 1);
    }
}

void DrawEnvironmentLight(const Entity& a, const Entity& b, const EffectPoint& p) {
    if (a.simpleSprites || a.noEnvFx) {
        return;
    }
    float top = G_EntityTop(b);
    float radius = a.width / 34.0f;
    // The dark-theme light wins over the screen flash, which adds light only when the theme is not
    // dark or a drug trip is running.
    if (!(drugTripLevel > 0.0f) && themeDarkness != 0) {
        FX_AddLight(p.x, top, radius, 0.7f, 0.7f, 1.0f, 0.8f);
    } else if (fxScreenFlash > 0.0f) {
        // The flash light is capped: a screen flash of 1.0 gives 0.6, and anything from about 1.17
        // gives 0.7.
        FX_AddLight(p.x, top, radius, 1.0f, 1.0f, 1.0f, G_ClampFloat(fxScreenFlash * 0.6f, 0.0f, 0.7f));
    }
}

}  // namespace

void G_DrawEntityEffects(const Entity& a, const Entity& b, float x, float y, float effectY, bool part,
                         bool effects) {
    // The force wall comes before the effects test, so it is also drawn in the glow pass, which
    // turns effects off.
    if (a.fxForceWall) {
        DrawForceWall(a, x, effectY);
    }
    if (!effects) {
        return;
    }
    uint32_t clock = b.realTime ? gameClocks[CLOCK_REAL] : gameClocks[CLOCK_WORLD];
    EffectPoint p = {x, effectY, y, false, 0.0f, 0.0f};
    DrawPowerups(a, p);
    DrawCharge(a, b, clock);
    DrawOwnLight(a, b, p, clock);
    DrawFlashlight(a, b, &p, clock);
    DrawElectric(a, b, p);
    DrawEnvironmentLight(a, b, p);
    // Held guns are left out, so the developer boxes show one marker for the body and none for its
    // weapon.
    if (sysDeveloper && sysShowBoxes && !part) {
        Edit_DrawEntityMarker(b, x, y, true);
    }
}

PLIXO_GAME_END
