// Visual motion of entities (waddle, idle bob, roll, tilts, float, pan
// phase) and the per-tick placement of their attachments.
#include <cmath>

#include "effects/effects.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/move.h"
#include "game/player.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "world/map.h"
#include "world/theme.h"

// Advances the angles and offsets that make an entity look alive, then places its attached parts
// from them. Waddle, bob and the tilts are stepped by the frame time from the value of the tick
// before, while float, spin and the realtime pan are computed straight from a clock. The waddle
// leads: its angle decides whether the idle bob may run, and its ends and zero crossings set off
// step sounds and shakes. Attachments read position, waddle, bob, sway and slope tilt from the
// record, so these need to be current before the parts are placed, or the parts trail by a tick.
PLIXO_GAME_BEGIN

namespace {

// Declared ahead because the walk over the attachment lists stands above the body.
void UpdateObjectIn(Entity& e, int32_t list, int32_t index, float x, float y, bool force, bool view);

// An entity in the air, or with a ground index outside the map's lines, counts as level, which
// also keeps the index from reading past the table.
float GroundAngle(const Entity& e) {
    if (!e.onGround || e.groundLinedef < 0 || e.groundLinedef >= numMapLinedefs) {
        return 0.0f;
    }
    return mapLinedefs[e.groundLinedef].angle;
}

// The player test comes first, since only players have a state record. The slide end is on the
// real clock, unlike the world-clock timers used for the wobble.
bool Sliding(const Entity& e) {
    return G_IsPlayer(e) && playerStates[G_DefOf(e).playerSlot ? 1 : 0].slideEnd > gameClocks[CLOCK_REAL];
}

// Holds the waddle at its extremes and steps there.
Entity WaddleEnds(Entity e, bool airborne) {
    // waddleSwing is 1 while the angle falls and 0 while it rises. The step belongs to the change
    // of direction, so an angle held at an end over several ticks steps once.
    if (e.waddleAngle >= 60.0f) {
        e.waddleAngle = 60.0f;
        if (!e.waddleSwing) {
            e.waddleSwing = 1;
            if (!airborne) {
                G_WaddleStep(e);
            }
        }
    } else if (e.waddleAngle <= -60.0f) {
        e.waddleAngle = -60.0f;
        if (e.waddleSwing) {
            e.waddleSwing = 0;
            if (!airborne) {
                G_WaddleStep(e);
            }
        }
    }
    return e;
}

}  // namespace

Entity G_EntityWaddle(Entity e) {
    const EntityDef& d = G_DefOf(e);
    float dt = (float)sysFrameMs;
    float speed = (float)d.values[DV_FX_WADDLE_SPEED];
    float constant = (float)d.values[DV_FX_WADDLE_CONSTANT];
    uint32_t world = gameClocks[CLOCK_WORLD];
    // The cases run by priority, and the first that applies returns: dead, wobbling from a hit,
    // constant waddle, then waddle from movement. A dead entity swings at 6% of the defined speed.
    if (e.health < 1 && d.flags[DF_FX_WADDLE]) {
        return G_WaddleSwing(e, 60.0f, speed * 0.01f * 0.06f);
    }
    // The fade factor f blends two swings: at 1 the limit is 70 at the full waddle speed, at 0 it
    // is 60 at the constant rate, so the wobble runs into the constant waddle without a jump.
    if (e.timers[TIMER_WOBBLE] > world && d.values[DV_TAKEDAMAGE_WADDLE] != 0) {
        float f = G_TimeFadeOut(e.timers[TIMER_WOBBLE], world, 0, 1000);
        return G_WaddleSwing(e, 60.0f + 10.0f * f, speed * 0.01f * f + (1.0f - f) * constant * 0.01f);
    }
    bool shows = !e.hidden || d.flags[DF_FX_KEEP_EFFECTS];
    if (constant > 1.0f && shows) {
        return G_WaddleSwing(e, 60.0f, constant * 0.01f);
    }
    // A constant of exactly 1 means no swing: the angle settles to 0 and shakes once on arrival.
    // From 60 with 16 ms frames it loses 8 a tick and arrives on the eighth. The test against the
    // earlier angle keeps a resting entity from shaking every tick.
    if (constant == 1.0f && shows) {
        float before = e.waddleAngle;
        e.waddleAngle = G_StepToward(e.waddleAngle, 0.0f, 0.5f * dt);
        if (before != 0.0f && e.waddleAngle == 0.0f) {
            G_WaddleShake(e);
        }
        return e;
    }
    bool airborne = false;
    if (e.moveType == MOVE_FLY || d.flags[DF_FX_WADDLE_FLY]) {
        // Lean follows speed directly, with no swing of its own; WaddleEnds caps it at 60, reached
        // at a speed of about 0.67.
        e.waddleAngle = e.velocityX * 90.0f;
    } else if (e.moveType == MOVE_NONE) {
        if (d.values[DV_TAKEDAMAGE_WADDLE] != 0) {
            e.waddleAngle = G_StepToward(e.waddleAngle, 0.0f, 0.25f * dt);
        }
    } else {
        bool ball = G_EntityBall(e);
        bool sliding = Sliding(e);
        if (e.onGround && !ball && !sliding && fabsf(e.velocityX) >= 0.1f) {
            // Speed counts squared, so fast walkers step much more often. At velocity 0.5 and 16
            // ms the change is 0.25 * 1.15 * 16 = 4.6 a tick, about 27 ticks from one end to the
            // other.
            float change = e.velocityX * e.velocityX * 1.15f * dt;
            e.waddleAngle += e.waddleSwing ? -change : change;
        } else if (G_IsPlayer(e) || (!e.moveLeft && !e.moveRight)) {
            if (!e.onGround || ball || sliding) {
                e.waddleAngle = e.waddleAngle + 0.5f * dt > 60.0f ? 60.0f : e.waddleAngle + 0.5f * dt;
                // Cleared on each tick in the air, so WaddleEnds sees a fresh arrival at 60 every
                // time; the airborne flag is what keeps that from playing a step per tick.
                e.waddleSwing = 0;
                airborne = true;
            } else {
                e.waddleAngle = 0.0f;
                e.waddleSwing = 0;
            }
        }
    }
    if (d.values[DV_FX_IDLEBOB] != 0) {
        // Runs after the waddle is worked out, because the bob starts only at a waddle angle of
        // exactly 0.
        e = G_IdleBob(e);
    }
    return WaddleEnds(e, airborne);
}

Entity G_WaddleSwing(Entity e, float limit, float rate) {
    const EntityDef& d = G_DefOf(e);
    float dt = (float)sysFrameMs;
    float before = e.waddleAngle;
    // The swing slows toward its ends: the factor is 1.1 at the middle and 0.1 at the limit.
    // Without the extra 0.1 it would reach 0 there and the angle would never arrive or turn back.
    float change = dt * rate * (1.1f - fabsf(e.waddleAngle) / limit);
    e.waddleAngle += e.waddleSwing ? -change : change;
    // The sign of the shake value picks the moment: negative shakes as the swing passes the
    // middle, positive shakes at the ends through G_WaddleStep. A start at exactly 0 is no
    // crossing, so landing on 0 is not counted twice.
    if (d.values[DV_FX_WALK_SHAKE] < 0) {
        bool crossed = (before < 0.0f && e.waddleAngle >= 0.0f) || (before > 0.0f && e.waddleAngle <= 0.0f);
        if (crossed) {
            G_WaddleShake(e);
        }
    }
    if (e.waddleAngle >= limit) {
        e.waddleAngle = limit;
        if (!e.waddleSwing) {
            G_WaddleStep(e);
        }
        e.waddleSwing = 1;
    } else if (e.waddleAngle <= -limit) {
        e.waddleAngle = -limit;
        if (e.waddleSwing) {
            G_WaddleStep(e);
        }
        e.waddleSwing = 0;
    }
    return e;
}

void G_WaddleStep(const Entity& e) {
    const EntityDef& d = G_DefOf(e);
    if (G_DefHasSound(d, S_MOVE)) {
        Snd_PlaySampleAt(e.x, e.y, d.sampleIndexes[S_MOVE], d.sampleDynamic[S_MOVE], d.idleDistance);
    }
    if (d.values[DV_FX_WALK_SHAKE] > 0) {
        G_WaddleShake(e);
    }
}

// Walkers shake only while on the ground, and only inside the view window. The absolute value lets
// both signs of the setting give the same strength: -5 and 5 both shake by 0.5.
void G_WaddleShake(const Entity& e) {
    if (e.moveType == MOVE_WALK && !e.onGround) {
        return;
    }
    if (G_InViewWindow(e.x, e.y)) {
        FX_ShakeLight(fabsf((float)G_DefOf(e).values[DV_FX_WALK_SHAKE]) * 0.1f);
    }
}

Entity G_IdleBob(Entity e) {
    float amplitude = fabsf((float)G_DefOf(e).values[DV_FX_IDLEBOB]);
    float dt = (float)sysFrameMs;
    // A zero amplitude has to leave here, as it divides below.
    if (amplitude <= 0.0f) {
        return e;
    }
    if (e.waddleAngle == 0.0f && e.timers[TIMER_FIRST] < G_EntityClock(e)) {
        float change = dt * 0.08f * (1.1f - fabsf(e.bobAngle) / amplitude);
        e.bobAngle += e.bobSwing ? -change : change;
        if (e.bobAngle >= amplitude) {
            e.bobAngle = amplitude;
            e.bobSwing = 1;
        } else if (e.bobAngle <= -amplitude) {
            e.bobAngle = -amplitude;
            e.bobSwing = 0;
        }
    } else {
        // While the waddle is busy or the first timer still runs, the bob eases back to 0 and
        // takes over the waddle's direction, so the next bob sets off that way.
        e.bobAngle = G_StepToward(e.bobAngle, 0.0f, 0.01f * dt);
        e.bobSwing = e.waddleSwing;
    }
    return e;
}

Entity G_RollAngle(Entity e) {
    float dt = (float)sysFrameMs;
    e.rollAngle -= e.velocityX * 0.25f * dt;
    if (!G_EntityBall(e)) {
        // Only a non-ball roll wraps around; a ball keeps its sign, which picks the side it lies
        // on below.
        if (e.rollAngle < 0.0f) {
            e.rollAngle += 360.0f;
        }
        return e;
    }
    e.rollAngle = G_ClampFloat(e.rollAngle, -90.0f, 90.0f);
    float target = e.rollAngle;
    if (e.onGround) {
        // A ball at rest lies flat on the slope: a roll of 20 on ground of angle 10 gives a target
        // of 100, a roll of -20 gives -80.
        target = (e.rollAngle >= 0.0f ? 90.0f : -90.0f) + GroundAngle(e);
    }
    e.bodyRoll = G_StepToward(e.bodyRoll, target, 0.4f * dt);
    return e;
}

float G_SlopeTilt(const Entity& e, float tilt, bool onGround) {
    float target = onGround ? GroundAngle(e) : 0.0f;
    return G_StepToward(tilt, target, 0.08f * (float)sysFrameMs);
}

float G_SwayTilt(const Entity& e) {
    float t = (float)G_DefOf(e).values[DV_FX_FULLANGLE_TILT];
    float dt = (float)sysFrameMs;
    bool commanded = e.mayMove || e.moveLeft || e.moveRight;
    if (!commanded || fabsf(e.velocityX) <= 0.05f) {
        return G_StepToward(e.swayTilt, 0.0f, 0.03f * dt);
    }
    float step = 0.05f * dt;
    // The tilt runs against the sign shared by setting and velocity: with a setting of 20, moving
    // right leans toward -20 and moving left toward 20; a setting of -20 swaps them. The clamp
    // holds it within the setting's size.
    bool down = (t > 0.0f) == (e.velocityX > 0.0f);
    float tilt = e.swayTilt + (down ? -step : step);
    return G_ClampFloat(tilt, -fabsf(t), fabsf(t));
}

// Players tilt by the keys held, others by their velocity. The step starts from swayTilt, so the
// result is meant for that same field.
float G_ControlTilt(const Entity& e) {
    float target = 0.0f;
    if (G_IsPlayer(e)) {
        if (e.moveUp) {
            target = e.moveRight ? 45.0f : (e.moveLeft ? -45.0f : 90.0f);
        } else if (e.moveDown) {
            target = e.moveRight ? -45.0f : (e.moveLeft ? 45.0f : -90.0f);
        }
    } else if (e.velocityX != 0.0f || e.velocityY != 0.0f) {
        if (e.velocityX == 0.0f) {
            target = e.velocityY > 0.0f ? 90.0f : -90.0f;
        } else {
            Linedef line;
            // A temporary line from the origin along the velocity yields its angle; purely
            // vertical motion is handled above with fixed values.
            Map_MakeLinedef(&line, 0.0f, 0.0f, e.velocityX, e.velocityY, true);
            target = line.angle;
        }
        // Without a left or right command a descent is mirrored: straight down gives 90 instead of
        // -90.
        if (!e.moveLeft && !e.moveRight && e.velocityY < 0.0f) {
            target = -target;
        }
    }
    return G_StepToward(e.swayTilt, target, 0.1f * (float)sysFrameMs);
}

float G_AnimationPhase(float phase, const Entity& e) {
    const EntityDef& d = G_DefOf(e);
    float rate = (float)d.values[DV_FX_PANSPEED];
    if (d.flags[DF_FX_PANSCENE]) {
        // The renderer's scene pan does not exist yet: the scene stands.
        return 0.0f;
    }
    if (G_ValidDef(e.def) && entityTemplates[e.def].realtime) {
        // Taken from the clock alone, so the phase passed in is ignored. Speed 50 at clock 3000
        // gives 150000, remainder 50000, phase 0.5.
        uint32_t turn = (uint32_t)d.values[DV_FX_PANSPEED] * sysRealClock;
        return (float)(turn % 100000u) * 0.00001f;
    }
    float step = rate * (float)sysFrameMs * 0.00001f;
    if ((!e.hidden || d.flags[DF_FX_KEEP_PAN]) && !e.blocked) {
        phase += step;
        // Wrapping by 1 keeps the overshoot, so the pan runs on evenly in either direction.
        if (phase > 1.0f) {
            phase -= 1.0f;
        } else if (phase < -1.0f) {
            phase += 1.0f;
        }
        return phase;
    }
    // A hidden or blocked entity finishes the turn it is in and then rests at 0, rather than
    // freezing halfway.
    if (phase != 0.0f) {
        phase += step;
        if (phase > 1.0f || phase < -1.0f) {
            phase = 0.0f;
        }
    }
    return phase;
}

Entity G_FloatOffset(Entity e) {
    const EntityDef& d = G_DefOf(e);
    float speed = (float)d.offsets[DO_FX_CONSTANT_FLOAT][0];
    float amplitude = (float)d.offsets[DO_FX_CONSTANT_FLOAT][1];
    // The offset depends only on the world clock and the definition, so entities of one definition
    // float in step. A speed of 300 repeats about every 2094 clock units.
    e.floatOffset = sinf(speed * (float)gameClocks[CLOCK_WORLD] * 0.00001f) * amplitude;
    return e;
}

void G_UpdateEntityObjectsInPlace(Entity& e, bool force, bool view) {
    const EntityDef& d = G_DefOf(e);
    // Force passes both skips. Otherwise a normal tick skips hidden entities of an invisible
    // definition, except an unawakened AI_BLOW one, and a view pass skips sleepers unless a focus
    // runs, they aim independently or their keep-awake timer has not run out.
    if (!force) {
        if (!view) {
            if (e.hidden && d.flags[DF_INVISIBLE] && !(e.attackKind == AI_BLOW && !e.awake)) {
                return;
            }
        } else if (!G_FocusRuns() && !G_IsPlayer(e) && d.values[DV_AI_AIM_INDEPENDENT] == 0 && !e.awake &&
                   e.timers[TIMER_KEEP_AWAKE] < gameClocks[CLOCK_WORLD]) {
            return;
        }
    }
    for (int32_t list = 0; list < ENTITY_OBJECT_LISTS; list++) {
        // The count comes from the definition and is held to the size of the slot arrays.
        int32_t count = G_ClampInt(d.objectCounts[list], 0, ENTITY_MAX_OBJECTS);
        for (int32_t k = 0; k < count; k++) {
            UpdateObjectIn(e, list, k, e.x, e.y, force, view);
        }
    }
    return;
}

Entity G_UpdateEntityObjects(Entity e, bool force, bool view) {
    G_UpdateEntityObjectsInPlace(e, force, view);
    return e;
}

namespace {
// Works out the mount point on the turned body, then lets the part's behaviour place it around
// that point. The first, second and third values change meaning with the behaviour. An early
// return leaves the slot as the last update set it.
void UpdateObjectIn(Entity& e, int32_t list, int32_t index, float x, float y, bool force, bool view) {
    if (list < 0 || list >= ENTITY_OBJECT_LISTS || index < 0 || index >= ENTITY_MAX_OBJECTS) {
        return;
    }
    const EntityDef& d = G_DefOf(e);
    const EntityObject& o = d.objects[list][index];
    if (!G_ValidDef(o.def)) {
        return;
    }
    const EntityDef& od = entityDefs[o.def];
    const Entity& odTemplate = entityTemplates[o.def];
    if (od.flags[DF_INVISIBLE] && e.hidden) {
        return;
    }
    ObjectState& slot = e.objectStates[list][index];
    bool flipped = e.facing == 1 && !d.flags[DF_FX_NOFACE] && !od.flags[DF_FX_NOFACE];
    Vec2 mount = {x, y};
    if (G_IsPlayer(e)) {
        // Players' parts hang from whole units, cut toward zero.
        mount.x = truncf(mount.x);
        mount.y = truncf(mount.y);
    }
    float angle = G_EntityAngle(e, e, od.flags[DF_FX_FULLANGLE_IGNORE] != 0);
    G_MoveByAngle(&mount, angle, (float)o.x, (float)o.y, flipped);
    // Facing the other way mirrors the part: a third value of 30 stays 30 unflipped and becomes
    // 180 - 30 = 150 flipped. OBJECT_SPIN overwrites this angle.
    slot.angle = (float)(flipped ? -o.third : o.third) + (flipped ? 180.0f : 0.0f) + e.swayTilt;
    if (od.thinkKind == AI_CONSTANT) {
        slot.tilt = e.slopeTilt;
    }
    switch (o.behaviour) {
    case OBJECT_BOB: {
        float waddle = e.waddleAngle;
        // A child entity bobs its parts with its parent's waddle, added to its own bob. A first
        // value of 50 and a waddle of 60 lift the part by 3 units.
        if (e.parent >= 0 && e.parent < numEntities) {
            waddle = entities[e.parent].waddleAngle;
        }
        slot.x = mount.x;
        slot.y = mount.y + (float)o.first * 0.001f * (e.bobAngle + waddle);
        break;
    }
    case OBJECT_LIGHTOFFS:
        slot.x = mount.x + e.drawOffsetX;
        slot.y = mount.y + e.drawOffsetY;
        break;
    case OBJECT_SPIN: {
        // A thousand units of turn make one full circle: clock 1500 at speed 1 leaves 500, or 180
        // degrees. The second value is the starting angle, so parts with 0 and 180 circle opposite
        // each other at radius first.
        float turn = fmodf((float)gameClocks[CLOCK_WORLD] * odTemplate.speed, 1000.0f);
        slot.angle = turn / 1000.0f * 360.0f + (float)o.second;
        float radians = slot.angle / 57.29578f;
        slot.x = mount.x + (float)o.first * cosf(radians);
        slot.y = mount.y + (float)o.first * sinf(radians);
        break;
    }
    case OBJECT_DROP: {
        if (od.flags[DF_AI_PHYS_IGNORE] && e.hidden) {
            break;
        }
        float rate = G_CurrentTheme().gravity * 3.0f * 0.05f * (float)sysFrameMs;
        if (odTemplate.constVelocityY != 0.0f) {
            rate *= odTemplate.constVelocityY;
        }
        // A probe of the part's own size, raised by the second value,
        // settles on the floor below the mount point.
        float probeY = mount.y + (float)o.second;
        int32_t floor = G_FloorBelow(odTemplate, mount.x, probeY, e.visColumn, view);
        if (floor >= 0) {
            const Linedef& line = mapLinedefs[floor];
            // Rests the part on the line by its own size: a floor at 70 and a width of 5 put it at
            // 74. With the mount at 100 the drop is -26, allowed if first is at least 26.
            probeY = Map_LineYAt(line, mount.x) + odTemplate.width - 1.0f;
        }
        float low = -(float)o.first;
        float high = (float)o.second;
        float drop = G_ClampFloat(probeY - mount.y, low, high);
        // A part is pushed up at once when the floor rises, but falls only by the rate per tick. A
        // remainder within one rate is taken whole, so the part lands exactly.
        if (drop > slot.drop || force || fabsf(slot.drop - drop) <= rate) {
            slot.drop = drop;
        } else {
            slot.drop = G_ClampFloat(slot.drop - rate, low, high);
        }
        if (od.thinkKind != AI_CONSTANT) {
            // The exact comparison holds because landing assigns the target itself. Only a landed
            // part leans with the floor; a falling one turns back to level.
            bool stands = slot.drop == drop && floor >= 0;
            float target = stands ? mapLinedefs[floor].angle : 0.0f;
            slot.tilt = G_StepToward(slot.tilt, target, 0.08f * (float)sysFrameMs);
        }
        slot.x = mount.x;
        slot.y = mount.y + slot.drop;
        break;
    }
    default:
        slot.x = mount.x;
        slot.y = mount.y;
        break;
    }
    return;
}
}  // namespace

Entity G_UpdateEntityObject(Entity e, int32_t list, int32_t index, float x, float y, bool force, bool view) {
    UpdateObjectIn(e, list, index, x, y, force, view);
    return e;
}

PLIXO_GAME_END
