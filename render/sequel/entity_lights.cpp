// An entity's own light, each time one of its parts is drawn: the glows (or
// glow lines) of its LIGHT lines, the cones of its FLASHLIGHT line, and the
// scissor box that hides an entity still inside the passage it comes out
// of. Also the length of an expiring projectile's trail.
#include <cmath>

#include "editor/editor.h"
#include "effects/effects.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"
#include "world/map.h"
#include "world/theme.h"

PLIXO_GAME_BEGIN

namespace {

// A player whose AI_ACTIVE_MODIFIER ties its lights to its kick fades them
// out with the kick.
float PlayerFade(const EntityDef& owner) {
    int32_t modifier = owner.values[DV_AI_ACTIVE_MODIFIER];
    if (owner.thinkKind != AI_USER || (modifier != 2 && modifier != -2)) {
        return 1.0f;
    }
    const PlayerState& state = playerStates[owner.playerSlot ? 1 : 0];
    return G_TimeFadeOut(state.jumpKickEnd, gameClocks[CLOCK_REAL], 0, 250);
}

// FX_DIM_LITCOLOR is kept as its value + 1: 1 takes the world colour, 2 and
// more the shade colour, 0 (none) the light's own.
const float* LitColour(const EntityDef& d, const float* own) {
    int32_t lit = d.values[DV_FX_DIM_LITCOLOR];
    if (lit >= 2) {
        return glShadeColor;
    }
    if (lit == 1) {
        return glWorldColor;
    }
    return own;
}

// The share of a temporary entity's lifetime that is left, 0 once it has
// passed or when its definition gives no lifetime.
float LifeLeft(const Entity& e, uint32_t world) {
    int32_t life = G_DefOf(e).values[DV_TEMPMISSILE];
    if (life <= 0 || e.timers[TIMER_TEMPMISSILE] <= world) {
        return 0.0f;
    }
    return G_TimeLeft(e.timers[TIMER_TEMPMISSILE], world) / (float)life;
}

}  // namespace

float FX_TrailLength(const Entity& owner, const Entity& mover) {
    const EntityDef& d = G_DefOf(owner);
    int32_t fixed = d.values[DV_FX_PLASMA_LENGTH];
    if (fixed > 0) {
        return (float)fixed;
    }
    float speed;
    if (d.flags[DF_FX_NOFACE] && G_DefOf(mover).thinkKind == AI_USER) {
        speed = mover.velocityX;
    } else {
        speed = fabsf(mover.velocityX) + fabsf(mover.velocityY);
    }
    // FX_PLASMA_TRAIL n is kept as n + 1, the trail factor.
    float factor = (float)d.values[DV_FX_PLASMA_TRAIL];
    float top = mover.speed > 0.0f ? mover.speed : 0.0f;
    return factor * G_ClampFloat(speed, 0.0f, top) * 11.0f;
}

void G_EntityLights(const Entity& part, const Entity& owner, float x, float y, int32_t clock, float alpha,
                    float visibility, int32_t mount, int32_t slot, bool forcedOff) {
    int32_t n = G_ClampInt(part.lightCount, 0, ENTITY_MAX_LIGHTS);
    if (n < 1) {
        return;
    }
    const EntityDef& d = G_DefOf(part);
    const EntityDef& od = G_DefOf(owner);
    uint32_t now = G_GameClock(clock);
    uint32_t world = gameClocks[CLOCK_WORLD];
    bool fullModel = d.flags[DF_FX_FULLMODEL] != 0;
    bool off = (part.hidden && slot != 0 && fullModel) ||
               (owner.hidden && !(slot != 0 && fullModel && d.thinkKind == AI_MISSILE));
    if (d.values[DV_AI_ACTIVE_MODIFIER] != 0) {
        off = forcedOff;
    } else if (d.values[DV_AI_STOP_ON_FIRING] > 0) {
        off = part.timers[TIMER_FIRING] > world;
    }

    int32_t fadeValue = d.values[DV_FX_LIGHT_FADE];
    bool onOff = d.flags[DF_FX_LIGHT_ON_OFF] != 0;
    bool keep = d.flags[DF_FX_KEEP_EFFECTS] != 0;
    uint32_t switchTime = owner.timers[TIMER_SWITCH];
    int32_t first = 0, end = n;
    if (fadeValue != 0 && G_TimeFadeIn(switchTime, now, 200, 200) < 1.0f) {
        // All lights take part while they fade.
    } else if (off && !onOff && !keep) {
        return;
    } else if (onOff) {
        // The first half shows while on, the second while off.
        first = off ? n / 2 : 0;
        end = off ? n : n / 2;
    }

    bool mirrored = owner.facing && !od.flags[DF_FX_NOFACE];
    float angle = G_EntityAngle(part, owner, d.flags[DF_FX_FULLANGLE_IGNORE] != 0);
    float lightning = themeFlash[0];
    for (int32_t i = first; i < end; i++) {
        const EntityLight& light = part.lights[i];
        bool lightningLight = d.flags[DF_FX_LIGHT_LIGHTNING] && i == n - 1;
        if (lightningLight && lightning <= 0.0f) {
            continue;
        }
        float k = light.intensity;
        float size = light.size;
        uint32_t flickerClock = part.realtime ? sysRealClock : world;
        if (d.flags[DF_FX_DIM] && !(i > 0 && d.values[DV_FX_PLASMA_TRAIL] > 0)) {
            int32_t speed = d.values[DV_FX_DIM];
            if (speed == 0) {
                k = light.intensity - gamePulse / 5.0f;
            } else {
                // Lamps that stand still flicker each on their own beat.
                float phase = (float)flickerClock * 0.007f * (float)speed - (part.moveType == MOVE_NONE ? x : 0.0f);
                k = G_ClampFloat(light.intensity * sinf(phase), 0.0f, 1.0f);
            }
        }
        if (fadeValue == 0 && !onOff && !keep && now > 1000 && (uint64_t)now < (uint64_t)switchTime + 500 &&
            !owner.textureSpawned) {
            // A flash as the light comes on.
            k = G_ClampFloat(1.0f - G_TimeFadeIn(switchTime, now, 500, 500) + k, 0.0f, 1.0f) *
                G_TimeFadeIn(switchTime, now, 100, 100);
        }
        if (fadeValue != 0) {
            float f = G_TimeFadeIn(switchTime, now, 200, 200) * PlayerFade(od);
            if (off) {
                f = 1.0f - f;
            }
            if (fadeValue < 0) {
                f = 1.0f - f;
            }
            k *= f;
        }
        if (part.flicker) {
            k *= G_ClampFloat(sinf(((float)flickerClock + x) * 0.05f), 0.0f, 1.0f);
        }
        if (!part.fade && !part.keepAwake) {
            if (lightningLight) {
                k = G_ClampFloat((float)themeDarkness, 0.5f, 1.0f) * lightning;
            }
        } else if (!(keep && !owner.temporary)) {
            // A fading record dims its lights and spreads them as its
            // lifetime runs out.
            float f = LifeLeft(owner, world);
            k *= f;
            size = f >= 1.7f ? 0.0f : size * (2.0f - f);
        }
        const float* colour = LitColour(d, &light.r);
        k *= visibility;
        Vec2 p = {x, y};
        if (slot > 0) {
            G_WeaponOffsetPoint(&p, owner, (float)light.x, (float)light.y, owner.angle, mount, false, false, false);
        } else {
            G_MoveByAngle(&p, angle, (float)light.x, (float)light.y, mirrored);
        }
        k *= alpha;
        int32_t beam = d.values[DV_FX_LIGHTBEAM];
        if (beam > 0) {
            FX_AddGlowLine(p.x, p.y, (float)beam, 2.0f * size, part.baseAngle, colour[0], colour[1], colour[2], k);
        } else {
            FX_AddLight(p.x, p.y, size, colour[0], colour[1], colour[2], k);
        }
    }
}

void G_EntityFlashlights(const Entity& part, const Entity& owner, float x, float y, int32_t clock, uint32_t step,
                         float visibility, float alpha, float angleScale, float angleAdd, int32_t facingSlot,
                         bool toggled) {
    const EntityDef& d = G_DefOf(part);
    const EntityDef& od = G_DefOf(owner);
    float glow = d.flashlight[0];
    float length = d.flashlight[1];
    int32_t fadeValue = d.values[DV_FX_LIGHT_FADE];
    bool keep = d.flags[DF_FX_KEEP_EFFECTS] != 0;
    if (!(glow > 0.0f) || !(visibility > 0.0f) || !(fadeValue != 0 || !toggled || keep)) {
        return;
    }
    bool on = !toggled || keep;
    uint32_t now = G_GameClock(clock);
    uint32_t world = gameClocks[CLOCK_WORLD];
    bool mirrored = owner.facing && !od.flags[DF_FX_NOFACE];
    float px = x + (mirrored ? -(float)d.flashlightOffset[0] : (float)d.flashlightOffset[0]);
    float py = y + (float)d.flashlightOffset[1];

    float k = 1.0f;
    if (d.flags[DF_FX_DIM]) {
        int32_t speed = d.values[DV_FX_DIM];
        if (speed == 0) {
            k = 1.0f - gamePulse / 5.0f;
        } else {
            k = G_ClampFloat(sinf(((float)speed * (float)step + x) * 0.007f), 0.0f, 1.0f);
        }
    }
    // A torch without a picture of its own goes out with its owner's first
    // timer (such a record carries no sprite flag).
    if (owner.timers[TIMER_FIRST] > now && d.spriteCount == 0) {
        k = G_ClampFloat(G_TimeLeft(owner.timers[TIMER_FIRST], now) / 500.0f, 0.0f, 1.0f);
    }
    if (fadeValue != 0) {
        uint32_t switchTime = owner.timers[TIMER_SWITCH];
        float f = toggled ? 1.0f - G_TimeFadeIn(switchTime, now, 500, 500) : G_TimeFadeIn(switchTime, now, 200, 200);
        if (fadeValue < 0) {
            f = 1.0f - f;
        }
        on = f > 0.0f;
        k *= f;
    }
    if (!on) {
        return;
    }
    if (part.flicker) {
        k *= G_ClampFloat(sinf(((float)world + x) * 0.025f), 0.0f, 1.0f);
    }
    k *= alpha * visibility;
    float angle = part.baseAngle;
    if (angleScale > 0.0f) {
        angle *= 1.0f - angleScale;
    }
    if (facingSlot != -1 && part.facing) {
        angle += 180.0f;
    }
    angle += angleAdd;
    if (od.thinkKind == AI_USER && numPlayers >= 2 && !seqActive) {
        // A player's cone is half as strong where it is not that player's
        // own view.
        int32_t ownView = od.playerSlot ? 2 : 1;
        if (glViewIndex == 0 || glViewIndex != ownView) {
            k *= 0.5f;
        }
    }
    const float* colour = LitColour(d, &d.flashlight[2]);
    FX_AddLightCone(px, py, glow, k, angle, length, colour[0], colour[1], colour[2], true);
    int32_t torches = d.values[DV_FX_MULTITORCH];
    for (int32_t i = 1; i < torches && i < 360; i++) {
        FX_AddLightCone(px, py, glow, k, angle - (float)i * 360.0f / (float)torches, length, colour[0], colour[1],
                        colour[2], false);
    }
}

bool G_EntityScissor(const Entity& e) {
    if (editActive) {
        return false;
    }
    const EntityDef& d = G_DefOf(e);
    int32_t t = e.spawnTrigger;
    bool emerging = t != -1;
    if (!emerging && d.flags[DF_FX_SCISSORS]) {
        // Links count from 1; only a manhole clips what it is linked to.
        if (e.link >= 1 && e.link <= numMapTriggers) {
            t = e.link - 1;
            if (mapTriggers[t].type != TRIGGER_MANHOLE) {
                return false;
            }
        }
    }
    if (!G_ValidTrigger(t)) {
        return false;
    }
    if (emerging && e.timers[TIMER_DOOR_HOLD] <= gameClocks[CLOCK_WORLD]) {
        return false;
    }
    const Trigger& r = mapTriggers[t];
    int64_t x, y, w, h;
    switch (r.type) {
        case TRIGGER_PORTAL:
        case TRIGGER_EXIT: {
            // The door's opening: what has come out of it shows.
            float open = G_ClampFloat(r.centerY - ((float)r.yMax - 64.0f), 0.0f, 120.0f);
            int64_t s = (int64_t)G_ClampFloat(open / 3.75f, 0.0f, 16.0f);
            x = (int64_t)r.xMin - 10;
            y = (int64_t)r.yMin - s;
            w = 148;
            h = (int64_t)open + s;
            break;
        }
        case TRIGGER_MANHOLE:
        case TRIGGER_SQUAD:
        case TRIGGER_SPAWNER: {
            int64_t cx = (int64_t)G_FloatToInt(r.centerX), cy = (int64_t)G_FloatToInt(r.centerY);
            w = h = 400;
            switch (r.link) {
                case 2:
                    x = (int64_t)r.xMin - 400;
                    y = cy - 200;
                    break;
                case 3:
                    x = r.xMax;
                    y = cy - 200;
                    break;
                case 4:
                    x = cx - 200;
                    y = r.yMax;
                    break;
                case 5:
                    x = cx - 200;
                    y = (int64_t)r.yMin - 400;
                    break;
                default:
                    return false;
            }
            break;
        }
        default:
            return false;
    }
    return drawLayer.scissor(G_SaturateInt(x), G_SaturateInt(y), (int32_t)w, (int32_t)h, false);
}

PLIXO_GAME_END
