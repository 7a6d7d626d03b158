// The small generators: teleport flashes and glows, light flashes, spark
// bursts, glitter, the cough of an entity leaving gas and its breath, fan
// puffs in water or gas, coloured sparks of energy entities, and the pulse
// and shockwave rings drawn around an entity.
#include "effects/effects.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/render.h"
#include "world/map.h"

// Builds short-lived particles, lights, flashes and rings from the clocks and the state of an
// entity or trigger, and passes them to the shared effect code. FX_SpawnParticle changes endTime
// from a lifetime into a clock time inside the caller's record, so loops that reuse a Particle set
// it again on every pass. FX_Cough clears the breath flag that holds back the smoke of
// FX_TrailPuff, and FX_TriggerPuff paces itself by writing the fan's timer1. The pulse and the
// ring work out their look from timers on each call and keep no state of their own.
PLIXO_GAME_BEGIN

namespace {

const float* Dir(float angle) {
    return glSinCosTable[G_AngleIndex(angle)];
}

bool Mirrored(const Entity& e, const EntityDef& d) {
    return e.facing && !d.flags[DF_FX_NOFACE];
}

}  // namespace

void FX_Teleport(float x, float y, bool in, float size, float flash) {
    Explosion t = {};
    t.x = x;
    t.y = y;
    t.size = G_ClampFloat(size, 1.0f, 3.0f);
    t.endTime = in ? 600 : 200;
    t.grow = in ? 1 : 0;
    t.flash = 1;
    FX_AddExplosion(t, true, 0);
    if (flash > 0.0f && G_InViewWindow(x, y) && sysPromo < 2) {
        fxScreenFlash = G_ClampFloat(fxScreenFlash + 0.3f * flash, 0.0f, 2.0f);
    }
}

void FX_TeleportGlow(const Entity& e) {
    // Once the appear time has passed the unsigned difference is huge: the
    // glow is over.
    uint32_t ahead = e.timers[TIMER_APPEAR] - gameClocks[CLOCK_WORLD];
    // The glow builds over the last 500 ms before the appear time. At 250 ms left, t is 0.5 and c
    // is 0.125: the ring has shrunk from 64 to 56 and its alpha is half way up. Earlier or later q
    // clamps to 1 and both strengths are 0.
    float q = G_ClampFloat((float)ahead / 500.0f, 0.0f, 1.0f);
    float t = 1.0f - q;
    float c = t * t * t;
    FX_AddLight(e.x, e.y, e.width * 0.08f * c, 0.0f, 0.3f, 1.0f, 0.9f * t);
    FX_AddFlash(e.x, e.y, 1.0f, (1.0f - c) * 64.0f, 0.0f, c, 1.0f, t, 2);
}

void FX_Flash(float x, float y, float size) {
    Explosion f = {};
    f.x = x;
    f.y = y;
    f.size = size;
    f.endTime = 200;
    f.lightOnly = 1;
    f.glowSprite = 1;
    G_SetColor(f.colour, 0.7f, 0.9f, 1.0f);
    FX_AddExplosion(f, false, 0);
}

void FX_VanishFlash(float x, float y, float size) {
    Explosion f = {};
    f.x = x;
    f.y = y;
    f.size = 0.0666f * size;
    f.endTime = 200;
    f.lightOnly = 1;
    FX_AddExplosion(f, true, 0);
}

void FX_Sparks(int32_t column, float x, float y, int32_t layer, bool silent, bool downward) {
    Particle p = FX_EmptyParticle();
    p.x = x;
    p.y = y;
    p.vy = 0.5f;
    p.vx = (float)(3 - FX_Random(6)) * 0.1f;
    p.water = G_WaterAt({x, y}, column);
    if (G_IsEntityRef(p.water)) {
        p.kind = FX_TEX_BUBBLE;
        p.endTime = 800;
        p.baseSize = 1.0f;
        FX_SpawnParticle(&p, layer, 1.0f, false);
        p.vy = 0.0f;
        p.baseSize = 0.5f;
        for (int32_t i = 0; i < 3; i++) {
            p.kind = FX_TEX_BUBBLE;
            p.endTime = 1000 + (uint32_t)FX_Random(200);
            p.vx = (float)(3 - FX_Random(6)) * 0.1f;
            FX_SpawnParticle(&p, layer, 1.0f, false);
        }
    } else {
        p.colour[0] = 1.0f;
        p.kind = FX_TEX_SMOKE1;
        p.baseSize = 2.0f;
        p.flip = (uint8_t)FX_Random(2);
        p.endTime = 500;
        FX_SpawnParticle(&p, layer, 1.0f, false);
    }
    // Three sparks fanning out 10 degrees apart.
    G_SetColor(p.colour, 0.7f, 0.9f, 1.0f);
    p.baseSize = 1.0f;
    p.flip = 0;
    // Downward starts between -60 and about -120: a draw of 30 gives sparks at -90, -80 and -70,
    // where -90 is straight down.
    float a = downward ? (float)(-60 - FX_Random(60)) : (float)(FX_Random(359) - 10);
    for (int32_t i = 0; i < 3; i++) {
        float v = (float)(FX_Random(3) + 1);
        FX_SetParticleVelocity(&p, a, v);
        a += 10.0f;
        p.rotation = a;
        p.kind = FX_KIND_STREAK;
        p.endTime = 200 + (uint32_t)FX_Random(100);
        FX_SpawnParticle(&p, layer, 1.0f, false);
    }
    FX_Flash(x, y, 0.1f);
    if (!silent) {
        static const int32_t kSparks[3] = {SND_WORLD_SPARK_1, SND_WORLD_SPARK_2, SND_WORLD_SPARK_3};
        Snd_PlaySampleAtPoint({x, y}, kSparks[G_RandomInt(2)], false, false, false);
    }
}

void FX_Glitter(int32_t column, float x, float y, float spread, float r, float g, float b) {
    Particle p = FX_EmptyParticle();
    if (r == 0.0f && g == 0.0f && b == 0.0f) {
        G_SetColor(p.colour, 0.0f, 0.5f, 1.0f);
    } else {
        G_SetColor(p.colour, r, g, b);
    }
    p.baseSize = 0.6f;
    p.water = G_WaterAt({x, y}, column);
    p.x = x;
    p.y = y;
    for (int32_t i = 0; i < 2; i++) {
        float a = (float)FX_Random(359);
        const float* dir = Dir(a);
        p.x += spread * dir[0];
        p.y += spread * dir[1];
        // For a spread between 0 and 4 the speed drops by 0.4 and may turn negative: a draw of 2
        // gives -0.2, so the streak moves back towards the point it was offset from.
        float v = (float)FX_Random(10) * 0.1f - (spread > 0.0f && spread < 4.0f ? 0.4f : 0.0f);
        FX_SetParticleVelocity(&p, a, v);
        p.rotation = a;
        p.kind = FX_KIND_STREAK;
        p.endTime = 100 + (uint32_t)FX_Random(200);
        FX_SpawnParticle(&p, FX_Random(2), 1.0f, false);
    }
}

// Works on a copy, so the caller must store the returned entity for the cleared flag and the new
// timer to take effect.
Entity FX_Cough(Entity e) {
    const EntityDef& d = G_DefOf(e);
    if (!d.flags[DF_FX_BREATHE]) {
        return e;
    }
    e.breathFlag = 0;
    int32_t sample = d.sampleIndexes[S_COUGH];
    if (d.thinkKind == AI_USER) {
        // AI_USER times its breath on the real clock, the rest on the world clock; code that reads
        // this timer has to compare it with the same clock.
        e.timers[TIMER_BREATH] = gameClocks[CLOCK_REAL] + 700;
        Snd_PlayVoiceSample(sample);
    } else {
        e.timers[TIMER_BREATH] = gameClocks[CLOCK_WORLD] + 700;
        Snd_PlaySampleAtPoint({e.x, e.y}, sample, d.sampleDynamic[S_COUGH] != 0, d.flags[DF_AI_ACID] != 0,
                              d.flags[DF_FX_GLOBAL_AUDIO] != 0);
    }
    return e;
}

void FX_TrailPuff(const Entity& e) {
    const EntityDef& d = G_DefOf(e);
    float a = G_EntityAngle(e, e, d.flags[DF_FX_FULLANGLE_IGNORE] != 0);
    float heading = a;
    // How much of prevAngle counts depends on the kind: of 30 degrees, a weapon slot or AI_FOLLOW
    // adds 9.9, AI_ZOMBIE without a slot adds none, and others add all 30.
    if (e.weaponSlot >= 0 || d.thinkKind == AI_FOLLOW) {
        heading += 0.33f * e.prevAngle;
    } else if (d.thinkKind != AI_ZOMBIE) {
        heading += e.prevAngle;
    }
    // The mouth: forward by the body and up by half its height.
    Vec2 p = {e.x, e.y};
    G_MoveByAngle(&p, a, (float)(G_FloatToInt(e.width) - 2), (float)G_FloatToInt(e.height * 0.5f), Mirrored(e, d));
    if (d.thinkKind == AI_USER) {
        float k = playerStates[d.playerSlot ? 1 : 0].transform;
        if (k > 0.0f) {
            p.x -= G_FlipFloat(9.0f, e.facing != 0) * k;
            p.y += 21.0f * k;
        }
    }
    if (e.facing) {
        heading -= 180.0f;
    }
    Particle q = FX_EmptyParticle();
    q.water = G_WaterAt(p, e.visColumn);
    q.x = p.x;
    q.y = p.y;
    FX_SetParticleVelocity(&q, heading, 1.0f);
    // Bubbles ignore breathFlag; only the smoke below waits for it to be clear.
    if (G_IsEntityRef(q.water)) {
        q.kind = FX_TEX_BUBBLE;
        q.baseSize = (float)(500 + FX_Random(500)) * 0.001f;
        q.endTime = 1000 + (uint32_t)FX_Random(400);
        FX_SpawnParticle(&q, 1, 0.8f, false);
        return;
    }
    if (e.breathFlag) {
        return;
    }
    q.kind = FX_TEX_SMOKE1;
    q.colour[0] = 1.0f;
    q.flip = (uint8_t)FX_Random(2);
    q.endTime = 500;
    q.baseSize = 1.0f;
    q.vx += 0.7f * e.velocityX;
    FX_SpawnParticle(&q, 1, 0.35f, false);
}

void FX_TriggerPuff(int32_t fan, int32_t medium) {
    if (!G_ValidTrigger(fan) || !G_ValidTrigger(medium)) {
        return;
    }
    Trigger& f = mapTriggers[fan];
    const Trigger& m = mapTriggers[medium];
    uint32_t now = gameClocks[CLOCK_WORLD];
    // The activity timer of both triggers: the fan's next puff, the gas's
    // fade.
    if (f.timer1 > now) {
        return;
    }
    // Gas that is switched off still puffs until its fade timer has run out. Returning here leaves
    // the fan's timer alone.
    if (m.type == TRIGGER_GAS && m.state != TRIGGER_STATE_ON && m.timer1 <= now) {
        return;
    }
    if (m.type == TRIGGER_WATER) {
        float y = f.centerY + (float)FX_Random(12);
        float x = f.centerX - 12.0f + (float)FX_Random(12);
        FX_Puff(f.entity.visColumn, x, y, 1.0f, 1.0f, 0, false);
    } else {
        float a = f.entity.angle - 45.0f;
        const float* dir = Dir(a);
        Particle p = FX_EmptyParticle();
        // The puff starts 60 units out and heads back to the fan's centre. Speed 1 is 0.1 units
        // per millisecond, so smoke covers 80 units in its 800 ms, wind aside: it is strongest
        // after 400 ms, 20 units short of the centre, and is gone 20 units past it.
        p.x = f.centerX + 60.0f * dir[0];
        p.y = f.centerY + 60.0f * dir[1];
        p.vx = -dir[0];
        p.vy = -dir[1];
        p.baseSize = 1.5f;
        p.water = G_WaterAt({p.x, p.y}, f.entity.visColumn);
        if (G_IsEntityRef(p.water)) {
            p.kind = FX_TEX_BUBBLE;
        } else {
            p.kind = FX_TEX_SMOKE1;
            p.colour[0] = 1.0f;
            p.flip = (uint8_t)FX_Random(2);
        }
        p.endTime = 800;
        FX_SpawnParticle(&p, 0, 0.8f, true);
    }
    f.timer1 = now + 100;
}

void FX_ColourSparks(Vec2 point, float size, float r, float g, float b) {
    Particle p = FX_EmptyParticle();
    G_SetColor(p.colour, r, g, b);
    for (int32_t i = 0; i < 3; i++) {
        float a = (float)FX_Random(360);
        // Kept outside p since spawning overwrites endTime: both streaks of a pair need the same
        // life and angle to lie on each other.
        uint32_t life = 500 + (uint32_t)FX_Random(300);
        for (int32_t k = 0; k < 2; k++) {
            p.x = point.x;
            p.y = point.y;
            p.rotation = a;
            FX_SetParticleVelocity(&p, a, 5.0f);
            p.endTime = life;
            p.kind = k == 0 ? FX_KIND_STREAK_BEAM : FX_KIND_STREAK;
            p.baseSize = (k == 0 ? 0.015f : 0.0075f) * size;
            FX_SpawnParticle(&p, 1, 1.0f, false);
        }
    }
}

void FX_EntityPulse(const Entity& e) {
    const EntityDef& d = G_DefOf(e);
    // A size from a script may be any number: the period is taken wide.
    int64_t period = (int64_t)d.powerupSize * 60;
    // A ring of no period has nowhere to grow: no rings.
    if (period <= 0) {
        return;
    }
    Vec2 centre = {e.x, e.y + e.drawOffsetY};
    G_MoveByAngle(&centre, G_EntityAngle(e, e, d.flags[DF_FX_FULLANGLE_IGNORE] != 0),
                  (float)d.offsets[DO_FX_OFFSET][0], (float)d.offsets[DO_FX_OFFSET][1], Mirrored(e, d));
    uint32_t now = gameClocks[CLOCK_WORLD];
    int32_t temp = d.values[DV_TEMPMISSILE];
    uint32_t expiry = e.timers[TIMER_TEMPMISSILE];
    int64_t t;
    float fixedAlpha = -1.0f;
    if (expiry > now) {
        // A temporary missile's rings fade with its remaining life; without
        // a life to measure they are gone.
        float f = temp > 0 ? G_ClampFloat((float)(expiry - now) / (float)temp, 0.0f, 1.0f) : 0.0f;
        // This is the elapsed life with a lead of 1000 ms. With temp 4000 and 1000 ms left, f is
        // 0.25 and t is 4000.
        t = (int64_t)G_FloatToInt((1.0f - f) * (float)temp) + 1000;
        fixedAlpha = f;
    } else {
        // Signed 64-bit arithmetic keeps a start time ahead of now negative, so it falls to the u
        // <= 0 test instead of wrapping.
        t = (int64_t)now - (int64_t)e.timers[TIMER_FIRST];
    }
    const EntityLight& light = e.lights[0];
    for (int32_t i = 0; i < 3; i++) {
        // The rings follow 3000 ms apart and each restarts after a period. With powerupSize 150
        // the period is 9000; at t = 10000 the rings are at 1000, 7000 and 4000 ms, or sizes of
        // about 17, 117 and 67. C++ keeps the sign in %, so a ring that has not begun is negative
        // and skipped.
        int64_t u = (t - 3000 * (int64_t)i) % period;
        if (u <= 0) {
            continue;
        }
        float alpha = fixedAlpha;
        if (alpha < 0.0f) {
            float fade = 1.0f - G_ClampFloat((float)u / (float)period, 0.0f, 1.0f);
            // Half way through the period fade is 0.5 and alpha 0.25. A nonzero temp reaches this
            // point only once its timer has run out, and then its rings are invisible.
            alpha = temp == 0 ? fade * fade : 0.0f;
        }
        FX_AddFlash(centre.x, centre.y, 1.0f, (float)u / 60.0f, light.r, light.g, light.b, alpha, 0);
    }
}

void FX_DrawEntityRing(const Entity& e, float alpha) {
    const EntityDef& d = G_DefOf(e);
    uint32_t c = G_GameClock(d.clockIndex);
    // Fades in over the 100 ms after the ring's start and out over the
    // 250 ms after its end.
    float out = G_TimeFadeOut(e.timers[TIMER_RING], c, (uint32_t)-250, 250);
    float in = G_TimeFadeIn(e.timers[TIMER_RING_START], c, 100, 100);
    // Taking the smaller ramp lets a ring that ends during its rise turn into the fade-out without
    // a jump; 0.7 is the ceiling at alpha 1.
    float k = (out < in ? out : in) * 0.7f * alpha;
    float x = e.x + (float)G_FlipInt(d.offsets[DO_FX_OFFSET][0], Mirrored(e, d));
    float y = e.y + e.drawOffsetY + d.verticalOffset + (float)d.offsets[DO_FX_OFFSET][1];
    // The fades use the clock chosen by the definition, but this phase uses the world clock and
    // runs from 0 to about 3 once a second.
    FX_DrawShockwave(x, y, e.height / 64.0f, k, 0.0f, (float)(gameClocks[CLOCK_WORLD] % 1000) * 0.003f, 0.43f, 0.4f, 0.1f,
                     1.0f, false);
}

PLIXO_GAME_END
