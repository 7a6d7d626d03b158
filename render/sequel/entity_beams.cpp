// Beams that follow an entity while it is drawn: the plasma trail behind a
// part with FX_PLASMA_TRAIL, and the trail and ring of a power-up pick-up
// flying to its taker.
#include <cmath>

#include "effects/effects.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/gl/gl.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"

PLIXO_GAME_BEGIN

void FX_DrawPlasmaBeam(const Entity& part, const Entity& owner, float x, float y, float alpha) {
    // The owner's fade level scales the beam; a faded-out owner has none.
    float scale = owner.opacity;
    if (scale == 0.0f) {
        return;
    }
    const EntityDef& d = G_DefOf(part);
    const EntityDef& od = G_DefOf(owner);
    uint32_t world = gameClocks[CLOCK_WORLD];
    float length = FX_TrailLength(part, owner);
    const EntityLight& light = part.lightCount > 1 ? part.lights[1] : part.lights[0];
    float a = alpha;
    if (!od.flags[DF_AI_ACID]) {
        if (!d.flags[DF_FX_KEEP_EFFECTS]) {
            // The beam grows out over the 100 ms after a switch.
            length -= (1.0f - G_TimeFadeIn(owner.timers[TIMER_SWITCH], world, 100, 100)) * 0.8f * length;
        }
        length *= scale;
        a *= scale;
        int32_t modifier = od.values[DV_AI_ACTIVE_MODIFIER];
        if (od.thinkKind == AI_USER && (modifier == 2 || modifier == -2)) {
            a *= G_TimeFadeOut(playerStates[od.playerSlot ? 1 : 0].jumpKickEnd, gameClocks[CLOCK_REAL], 0, 250);
        }
    }
    float angle;
    if (d.values[DV_FX_PLASMA_ANGLE] != 0) {
        angle = (float)d.values[DV_FX_PLASMA_ANGLE];
    } else if (d.flags[DF_FX_FULLMODEL] && (d.thinkKind == AI_MISSILE || d.values[DV_AI_LIST_ALIAS] == 5)) {
        angle = 0.0f;
    } else {
        angle = part.angle;
    }
    bool mirrored = owner.facing && !od.flags[DF_FX_NOFACE];
    Vec2 start = {x, y};
    G_MoveByAngle(&start, angle, mirrored ? (float)light.x + length : (float)light.x - length, (float)light.y,
                  mirrored);
    if (part.fade) {
        int32_t life = d.values[DV_TEMPMISSILE];
        float left = part.timers[TIMER_TEMPMISSILE] > world
                         ? (life > 0 ? G_TimeLeft(part.timers[TIMER_TEMPMISSILE], world) / (float)life : 1.0f)
                         : 0.0f;
        a *= G_ClampFloat(left, 0.0f, 1.0f);
    }
    // FX_PLASMA_TRAIL n is kept as n + 1; n picks the band's picture.
    int32_t texture = d.values[DV_FX_PLASMA_TRAIL] - 1;
    const float colour[3] = {light.r, light.g, light.b};
    drawLayer.blend(true);
    FX_DrawBeamStrip(start.x, start.y, length, angle, texture, a, 0.0f, 1.5f * light.size, false, colour, 0, 0);
    FX_DrawGlowLine(start.x, start.y, angle, length, colour, a, 0.0f, light.size);
    drawLayer.blend(false);
}

void FX_DrawPowerupTrail(const Entity& e, float x, float y, float alpha) {
    const EntityDef& d = G_DefOf(e);
    uint32_t world = gameClocks[CLOCK_WORLD];
    // Along the flight, as a level line measures it.
    float angle = G_LineAngle(0.0f, 0.0f, 100.0f * e.velocityX, 100.0f * e.velocityY);
    if (e.velocityX < 0.0f) {
        angle -= 180.0f;
    }
    const float* dir = glSinCosTable[G_AngleIndex(angle)];
    float size = (float)d.powerupSize;
    float k = G_ClampFloat(size / 32.0f, 0.5f, 16.0f);
    float length = 32.0f * k;
    float sx = x - length * dir[0], sy = y - length * dir[1];
    float f = G_ClampFloat((G_TimeLeft(e.timers[TIMER_POWERUP_TRAIL], world) + 250.0f) / 250.0f, 0.0f, 1.0f);
    float a = 0.6f * f * alpha;
    const float colour[3] = {0.5f, 0.1f, 1.0f};
    drawLayer.blend(true);
    FX_DrawBeamStrip(sx, sy, length, angle, 0, a, 0.0f, 1.5f * k, false, colour, 0, 0);
    FX_DrawGlowLine(sx, sy, angle, length, colour, a * 0.5f, 0.0f, k);
    FX_DrawShockwave(x, y, size / 48.0f, a, 0.0f, (float)(world % 1000) * 0.003f, 0.43f, 0.4f, 0.1f, 1.0f, true);
    drawLayer.blend(false);
}

PLIXO_GAME_END
