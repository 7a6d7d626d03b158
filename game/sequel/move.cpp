// The movement step: velocity from commands, gravity, friction and wind,
// the collision passes against the linedefs of the entity's visibility
// block, liquids and gas clouds.
#include <cfloat>
#include <cmath>

#include "effects/effects.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/move.h"
#include "game/player.h"
#include "game/weapon.h"
#include "platform/cfg/cfg.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "world/map.h"
#include "world/theme.h"

// Advances an entity by one frame. The velocity left by the previous frame is spent first, with
// wind and moving floors added, and the step is collided in one or two passes against nearby
// linedefs. Gas, liquids and visuals follow at the new place, and last the command flags are
// turned into the next frame's velocity and cleared. Collisions may change ground, position and
// velocity, so what is needed from before them is kept in PassState and MoveContact. While a
// player runs on its own time, the global frame length is swapped for the duration of the step.
PLIXO_GAME_BEGIN

namespace {

int32_t PlayerSlot(const Entity& e) {
    return G_DefOf(e).playerSlot ? 1 : 0;
}

bool OnPassThroughFloor(int32_t l) {
    int32_t style = mapLinedefFloors[l];
    return style >= 0 && style < FLOOR_MAX_STYLES && floorStyles[style].passThrough;
}

// A forcewall that is down lets missiles through.
bool SkipsForcewall(const Entity& e, int32_t l) {
    const EntityDef& d = G_DefOf(e);
    if (d.thinkKind != AI_MISSILE && d.values[DV_AI_LIST_ALIAS] != 5) {
        return false;
    }
    return G_LinedefOpen(l);
}

// The sign tells the side of the endless line through l, which is what the crossing test compares.
// With the normal (0, 1) and a floor at 10, a point at 34 gives 24 and one at 7 gives -3. The ends
// of the linedef play no part, so callers add a test of its span.
float SignedDistance(int32_t l, Vec2 p) {
    const float* n = mapLinedefNormals[l];
    const float* q = mapLinedefEnds[l];
    return n[0] * p.x + n[1] * p.y - (n[0] * q[0] + n[1] * q[1]);
}

bool WithinX(const Linedef& line, float x, float margin) {
    return x >= line.x1 - margin && x <= line.x2 + margin;
}

bool SpanOverlaps(float bottom, float top, const Linedef& wall) {
    return top >= wall.y1 && bottom <= wall.y2;
}

// Filled before the first pass, since a contact may land the body or change its velocity and both
// passes have to work from the same values. motion includes the wind, which the entity's own
// velocity does not.
struct PassState {
    Vec2 motion;
    bool wasOnGround;
    float bodyHeight;
    float radius;
};

// One collision pass of the body point o above the feet, from start to
// end.
void CollisionPass(Entity& e, int32_t pass, float o, Vec2 start, Vec2 end, const PassState& s) {
    const EntityDef& d = G_DefOf(e);
    const VisBlock& block = mapVisBlocks[G_ClampInt(e.visColumn, 0, MAP_VIS_COLUMNS - 1)];
    // A floor a walker crosses is left to its ground; a thrown weapon in
    // the air meets it as any missile does: thrown at the floor in a slow
    // frame, a grenade went through it.
    bool walker = e.moveType == MOVE_WALK && !(d.thinkKind == AI_MISSILE && !s.wasOnGround);
    // No contact or crossing can happen with a line that lies wholly beside
    // the move, widened by the body: such lines are passed over unread.
    float reach = e.width + s.radius + 2.0f;
    float left = (start.x < end.x ? start.x : end.x) - reach;
    float right = (start.x < end.x ? end.x : start.x) + reach;
    // A line a mover carried in this tick is met from where the body
    // started, seen from the line as it stood: a lift that rose past a
    // grenade falling onto it has met it, not let it through. Most ticks no
    // line moved, and the lines are passed over on their ends alone; in the
    // others each is first seen where it stood.
    bool linesMoved = Map_AnyLinedefMoved();
    float passLeft = linesMoved ? -FLT_MAX : left;
    float passRight = linesMoved ? FLT_MAX : right;
    for (int32_t k = 0; k < block.numLinedefs; k++) {
        int32_t l = block.linedefs[k];
        if (l >= numMapLinedefs) {
            continue;
        }
        const Linedef& line = mapLinedefs[l];
        if (line.x2 < passLeft || line.x1 > passRight) {
            continue;
        }
        Vec2 from = start;
        if (linesMoved) {
            Vec2 moved = Map_LinedefMotion(l);
            // Shifting the start by the line's motion gives its old distance although the line is
            // read at its new place. Take a lift risen from 100 to 103 and a point falling from
            // 102 to 101: the start becomes 105, the distances are 2 and -2, and the crossing is
            // seen. The plain start would give -1 and -2.
            from = {start.x + moved.x, start.y + moved.y};
            float aside = fabsf(moved.x);
            if (line.x2 < left - aside || line.x1 - aside > right) {
                continue;
            }
        }
        if (line.open) {
            continue;
        }
        if (OnPassThroughFloor(l) && !d.flags[DF_AI_NONBLOCKING]) {
            continue;
        }
        if (SkipsForcewall(e, l)) {
            continue;
        }
        // A body without width collides with nothing, so the rest of the pass is given up as well.
        if (e.width <= 0.0f) {
            return;
        }
        float d0 = SignedDistance(l, from);
        float d1 = SignedDistance(l, end);
        bool contact = false;
        if (!line.vertical) {
            float margin = mapLinedefKinds[l] == 1 ? e.width : 0.0f;
            // Distance is read at the end of the move but the span at either end, so a body
            // stepping past the edge of the line still touches it in that frame. Both sides count,
            // up to one unit beyond the width.
            contact = fabsf(d1) < e.width + 1.0f && (WithinX(line, from.x, margin) || WithinX(line, end.x, margin));
        } else {
            if (fabsf(d1) < s.radius + 1.0f) {
                // The body's span, from its feet to its top, at both ends
                // of the move.
                float oldY = from.y - o;
                // Taking o off again brings the head pass back to the body point, so both passes
                // test the full span from feet to top.
                float newY = end.y - o;
                bool overlapOld = SpanOverlaps(oldY - e.width, oldY + s.bodyHeight, line);
                bool overlapNew = SpanOverlaps(newY - e.width, newY + s.bodyHeight, line);
                contact = overlapOld || overlapNew;
                if (!contact) {
                    float feetY = newY - e.width + 1.0f;
                    bool nearEnd = G_Distance(end.x, end.y, line.x1, line.y1) <= s.radius ||
                                   G_Distance(end.x, feetY, line.x1, line.y1) <= s.radius;
                    bool openSide = mapLinedefKinds[l] == 0 ? from.x < line.x1 : from.x > line.x1;
                    float oldFeet = oldY - e.width;
                    contact = nearEnd && openSide && oldFeet >= line.y1 && oldFeet <= line.y2;
                }
            }
        }
        // Holds the planned path rather than the entity's position: a contact may move e, yet the
        // later lines are still tested along the step as it was meant.
        MoveContact c = {s.motion, from, end, s.wasOnGround, false, pass};
        if (contact) {
            G_CollideLinedefInPlace(e, l, c);
        }
        // Above a cap of 60 a tick is short enough for the contact above to
        // catch a line, so a crossing is looked at only when it did not: a
        // slow machine stepping long ticks at a cap of 120 sent a grenade
        // through the floor.
        bool lookForCrossing = sysFrameCap <= 60 || !contact;
        // The signs must be strictly opposite, so a point that starts or ends exactly on the line
        // has not crossed it and is left to the contact test.
        if (lookForCrossing && ((d0 < 0.0f && d1 > 0.0f) || (d0 > 0.0f && d1 < 0.0f))) {
            bool crossed;
            if (!line.vertical) {
                crossed = !walker && (WithinX(line, from.x, 0.0f) || WithinX(line, end.x, 0.0f));
            } else {
                crossed = from.y >= line.y1 && from.y <= line.y2;
            }
            if (crossed) {
                c.crossing = true;
                G_CollideLinedefInPlace(e, l, c);
            }
        }
    }
    return;
}

// Target speed of a horizontal command for a walker.
float WalkTarget(const Entity& e, bool sliding, bool fireHold, bool stomping) {
    const EntityDef& d = G_DefOf(e);
    // While fire is held, this start value makes the target equal the present speed, so commands
    // neither drive nor brake the walker. The overrides and factors further down still apply.
    float t = e.velocityX;
    if (!fireHold) {
        bool left = e.facing == 1;
        if (sliding && e.timers[TIMER_HIT] <= gameClocks[CLOCK_REAL] && (e.moveLeft || e.moveRight)) {
            const PlayerState& ps = playerStates[PlayerSlot(e)];
            float boost = 1.0f + G_TimeFadeOut(ps.slideEnd, gameClocks[CLOCK_REAL], 0, 500);
            t = (e.moveLeft ? -e.speed : e.speed) * boost;
        } else if (e.moveLeft) {
            // Walking against the facing is slower: at speed 3, a move to the left gives -2.4 when
            // facing right and -3 when facing left.
            t = left ? -e.speed : -0.8f * e.speed;
        } else if (e.moveRight) {
            t = left ? 0.8f * e.speed : e.speed;
        } else if (e.mayMove) {
            t = left ? -e.speed : e.speed;
        } else {
            t = 0.0f;
        }
        if (G_IsPlayer(e)) {
            t *= playerStates[PlayerSlot(e)].speedFactorX;
        }
    }
    if (e.constVelocityX != 0.0f && !e.hidden) {
        t = e.constVelocityX;
    }
    if (e.speedUp > 0 && d.thinkKind != AI_ITEM) {
        t *= 1.5f;
    }
    if (d.flags[DF_AI_PURSUIT] && e.timers[TIMER_FIRST] > G_EntityClock(e) && !e.turnPending) {
        t *= 1.2f;
    }
    if (stomping) {
        t *= 0.2f;
    }
    return t;
}

void WalkVelocity(Entity& e, float dt, bool onGround, bool sliding, bool fireHold, bool stomping) {
    const EntityDef& d = G_DefOf(e);
    float gravity = G_CurrentTheme().gravity;
    bool hurtPassed = e.timers[TIMER_HIT] < gameClocks[CLOCK_REAL];
    if (e.mayMove || e.moveLeft || e.moveRight || e.constVelocityX != 0.0f) {
        float a = (G_IsPlayer(e) && hurtPassed ? 0.01f : 0.007f) * dt;
        float target = WalkTarget(e, sliding, fireHold, stomping);
        float next = G_StepToward(e.velocityX, target, a);
        // In the air a command never brakes a faster motion its own way.
        bool braking = fabsf(next) < fabsf(e.velocityX) && next * e.velocityX > 0.0f;
        bool sameWay = (e.moveRight && e.velocityX > 0.0f) || (e.moveLeft && e.velocityX < 0.0f);
        if (onGround || !(braking && sameWay)) {
            e.velocityX = next;
        }
    }
    if (!onGround) {
        float before = e.velocityY;
        e.velocityY -= gravity * 0.015f * dt * (stomping ? 1.33f : 1.0f);
        if (before >= 0.0f && e.velocityY < 0.0f) {
            e.spawnY = e.y;
        }
        if (d.thinkKind == AI_MISSILE) {
            float limit = -e.speed * gravity;
            if (e.velocityY < limit) {
                e.velocityY = limit;
            }
        } else {
            float limit = G_FallSpeedLimit(e, stomping);
            if (e.velocityY < limit) {
                e.velocityY = limit;
            }
        }
    } else {
        // Friction also acts while a command is held, so it takes back part of the speed gained
        // above. Stopping at zero keeps it from pushing the walker backwards.
        float friction = MOVE_FRICTION_PER_MS * dt;
        if (e.velocityX > 0.0f) {
            e.velocityX = e.velocityX - friction < 0.0f ? 0.0f : e.velocityX - friction;
        } else if (e.velocityX < 0.0f) {
            e.velocityX = e.velocityX + friction > 0.0f ? 0.0f : e.velocityX + friction;
        }
        // A step past the end of the ground may go onto a floor rising
        // from there.
        e.groundLinedef = Map_GroundAt(e.groundLinedef, e.x, e.visColumn);
        // The body point rides its width above the line: over a line at height 40, a width of 24
        // puts y at 64.
        e.y = Map_LineYAt(mapLinedefs[e.groundLinedef], e.x) + e.width;
    }
    return;
}

// Catch-up of a flyer that trails its player.
float CatchUp(Entity* e, float target, float distance, float triple, float ignore) {
    // The two limits stack. With 250 and 350, a flyer 300 away goes at triple speed, and from 350
    // on it also ignores collisions for a second, renewed for as long as the gap stays that wide.
    if (distance >= triple) {
        target *= 3.0f;
    }
    if (distance >= ignore) {
        e->timers[TIMER_IGNORE_COLLISION] = gameClocks[CLOCK_WORLD] + 1000;
    }
    return target;
}

void FlyVelocity(Entity& e, float dt) {
    const EntityDef& d = G_DefOf(e);
    uint32_t world = gameClocks[CLOCK_WORLD];
    // Forces the flyer up until it is within 8 units of its spawn height. Once it is there, or out
    // of time, the timer is ended, so sinking again later does not restart the rise.
    if (e.timers[TIMER_RISE] > world && e.y < (float)e.spawnYi - 8.0f) {
        e.moveUp = 1;
    } else {
        e.timers[TIMER_RISE] = world;
    }
    bool player = G_IsPlayer(e);
    bool left = e.facing == 1;
    bool noFace = d.flags[DF_FX_NOFACE] != 0;
    bool chases = d.values[DV_AI_AIM_INDEPENDENT] != 0 && (e.owner == ENTITY_PLAYER1 || e.owner == ENTITY_PLAYER2);
    Entity owner = chases ? G_EntityRecord(e.owner) : e;
    float a = (player && e.timers[TIMER_HIT] < gameClocks[CLOCK_REAL] ? 0.01f : 0.007f) * dt;
    bool horizontal = e.mayMove || e.moveLeft || e.moveRight || e.constVelocityX != 0.0f;
    if (horizontal) {
        float t;
        if (e.moveLeft) {
            t = (!left || noFace) ? -0.8f * e.speed : -e.speed;
        } else if (e.moveRight) {
            t = (!left || noFace) ? e.speed : 0.8f * e.speed;
        } else if (e.mayMove) {
            t = left ? -e.speed : e.speed;
        } else {
            t = 0.0f;
        }
        if (d.thinkKind == AI_AIM) {
            // Scales the speed by the horizontal part of the aim. Facing left, the two minus signs
            // cancel: with speed 3, angleDirX -1 and no command but mayMove, -3 is multiplied by 1
            // and the flyer still goes left.
            t *= left ? -e.angleDirX : e.angleDirX;
        }
        if (player) {
            t *= playerStates[PlayerSlot(e)].speedFactorX;
        }
        if (e.constVelocityX != 0.0f && !e.hidden) {
            t = e.constVelocityX;
        }
        if (e.speedUp > 0) {
            t *= 1.5f;
        }
        if (player && sysPromo == 2) {
            t *= 2.0f;
        }
        if (chases) {
            t = CatchUp(&e, t, fabsf(owner.x - e.x), 250.0f, 350.0f);
        }
        if (d.flags[DF_AI_PURSUIT] && e.timers[TIMER_FIRST] > G_EntityClock(e) && !e.turnPending) {
            t *= 1.2f;
        }
        e.velocityX = G_StepToward(e.velocityX, t, a);
    }
    bool vertical = e.moveUp || e.moveDown || e.mayMove || e.constVelocityY != 0.0f;
    if (vertical) {
        float t;
        if (e.moveUp) {
            t = e.speed;
        } else if (e.moveDown) {
            t = -e.speed;
        } else if (e.mayMove) {
            bool negate = left && !noFace && e.weaponSlot >= 0;
            t = e.speed * (negate ? -e.angleDirY : e.angleDirY);
        } else {
            t = 0.0f;
        }
        if (player) {
            t *= playerStates[PlayerSlot(e)].speedFactorY;
        }
        if (e.constVelocityY != 0.0f && !e.hidden) {
            t = e.constVelocityY;
        }
        if (e.speedUp > 0) {
            t *= 1.5f;
        }
        if (chases) {
            t = CatchUp(&e, t, fabsf(owner.y - e.y), 300.0f, 400.0f);
        }
        e.velocityY = G_StepToward(e.velocityY, t, a);
    }
    if (e.velocityY > 0.15f && !d.flags[DF_AI_ASSIST] && d.thinkKind != AI_MISSILE &&
        d.values[DV_AI_LIST_ALIAS] != 5) {
        if (Map_FloorDistance(e.x, e.y, e.visColumn) <= 1.2f * e.width) {
            e.timers[TIMER_IGNORE_COLLISION] = world + 500;
        }
    }
    if (!horizontal) {
        e.velocityX = G_StepToward(e.velocityX, 0.0f, MOVE_FRICTION_PER_MS * dt);
    }
    if (!(e.moveUp || e.moveDown || e.mayMove)) {
        e.velocityY = G_StepToward(e.velocityY, 0.0f, MOVE_FRICTION_PER_MS * dt);
    }
    return;
}

// Pull toward the last attacker while timer 31 runs.
void Attraction(Entity& e) {
    if (gameClocks[CLOCK_WORLD] > e.timers[TIMER_ATTRACT] || e.lastAttacker == -1) {
        return;
    }
    const EntityDef& d = G_DefOf(e);
    Entity target = G_EntityRecord(e.lastAttacker);
    float s = d.thinkKind == AI_ITEM ? 3.0f : 1.0f;
    // The body reaches its width below the point and its height above it, so the middle lies half
    // the difference higher: height 40 and width 20 give 10. Pulling middle to middle allows for
    // bodies of different sizes.
    float centre = (e.height - e.width) * 0.5f;
    float targetCentre = (target.height - target.width) * 0.5f;
    Vec2 from = {e.x, e.y + centre};
    Vec2 to = {target.x, target.y + targetCentre};
    Vec2 v = {e.velocityX, e.velocityY};
    v = G_SteerToward(v, from, to, s, e.moveType == MOVE_FLY);
    e.velocityX = v.x;
    e.velocityY = v.y;
    return;
}

void SpinWeapon(Entity& e, float dt) {
    if (!(G_EntityClock(e) < e.timers[TIMER_ATTACK_END]) || e.weaponSwitch) {
        return;
    }
    int32_t slot = G_EntityWeaponSlot(e);
    int32_t weaponDef = e.def;
    if (slot >= 0 && slot < WEAPON_MAX_SLOTS) {
        int32_t w = e.activeFire ? weaponSlots[slot].alternate : weaponSlots[slot].primary;
        if (G_ValidDef(w)) {
            weaponDef = w;
        }
    }
    const EntityDef& wd = entityDefs[G_ValidDef(weaponDef) ? weaponDef : 0];
    const EntityDef& d = G_DefOf(e);
    // Weapons with a shorter interval spin faster, within bounds: 200 ms gives 0.4 degrees per ms,
    // and from 500 ms upward the rate rests at 0.25.
    float rate = (float)G_ClampInt(1000 - wd.attackInterval, 500, 1000) * 0.0005f;
    if (G_IsPlayer(e) && playerStates[PlayerSlot(e)].quadEnd > gameClocks[CLOCK_REAL]) {
        rate *= 2.0f;
    }
    if (wd.flags[DF_FX_RELOAD]) {
        // A weapon with DF_FX_RELOAD turns only in the last stretch before TIMER_FIRST ends: at an
        // interval of 600 that is the final 396 ms. In the burst case a nonzero ammo[0] gives a
        // window of 0, which no time left can fit, so the weapon stays still.
        float window;
        if (d.flags[DF_FX_RELOAD_BURST] || wd.flags[DF_FX_RELOAD_BURST]) {
            window = e.ammo[0] == 0 ? (float)d.values[DV_AI_BURST_TIME] : 0.0f;
        } else {
            window = 0.66f * (float)wd.attackInterval;
        }
        uint32_t clock = G_EntityClock(e);
        if (!(e.timers[TIMER_FIRST] > clock && (float)(e.timers[TIMER_FIRST] - clock) <= window)) {
            return;
        }
    }
    e.spinAngles[0] -= rate * dt;
    while (e.spinAngles[0] < 0.0f) {
        e.spinAngles[0] += 360.0f;
    }
    e.spinAngles[1] += rate * 0.01f * dt;
    while (e.spinAngles[1] > 360.0f) {
        e.spinAngles[1] -= 360.0f;
    }
    return;
}

// Gas clouds and liquids at the new position.
void Environment(Entity& e) {
    const EntityDef& d = G_DefOf(e);
    int32_t gas = G_TriggerOfTypeAt(e.x, e.y, TRIGGER_GAS, e.visColumn);
    if (gas >= 0 && mapTriggers[gas].state == TRIGGER_STATE_OFF) {
        gas = -1;
    }
    // Read before gasTrigger is overwritten, because the cough belongs to leaving a cloud. A cloud
    // switched off around the entity counts as left too.
    bool hadGas = e.gasTrigger >= 0;
    e.gasTrigger = gas;
    if (hadGas && gas < 0) {
        e = FX_Cough(e);
    }
    Vec2 at = {e.x, e.y};
    e.liquidTrigger = G_WaterAt(at, e.visColumn);
    if (e.liquidTrigger == -1) {
        e.inWater = 0;
    } else if (!e.inWater) {
        // Set on entry and cleared when no liquid is found, so the splash comes once per dip.
        // Quiet entities set it as well and do not splash later while still in the liquid.
        e.inWater = 1;
        bool quiet = e.noEnvironmentEffects || G_CurrentTheme().environment == ENV_UNDERWATER ||
                     d.thinkKind == AI_MISSILE;
        if (!quiet) {
            int32_t sample = SND_WORLD_WATER_SPLASH_3;
            if (d.values[DV_AI_SIZE_IMPACT] < 1) {
                sample = G_RandomInt(1) ? SND_WORLD_WATER_SPLASH_2 : SND_WORLD_WATER_SPLASH_1;
            }
            Snd_PlaySampleAtPoint(at, sample, false, false, false);
            if (e.liquidTrigger >= 0 && G_InViewWindow(e.x, e.y)) {
                FX_LiquidSplash(e.x, e.liquidTrigger, true);
            }
        }
    }
    return;
}

void VisualUpdates(Entity& e) {
    const EntityDef& d = G_DefOf(e);
    if ((!d.flags[DF_FX_WADDLE_KEEP] && e.angleBias) || (d.flags[DF_FX_WADDLE] && e.health < 1) ||
        d.values[DV_FX_WADDLE_CONSTANT] != 0) {
        e = G_EntityWaddle(e);
    }
    if (e.rollByVelocity || G_EntityBall(e) || d.flags[DF_FX_FULLANGLE_VEL]) {
        e = G_RollAngle(e);
    }
    if (d.values[DV_FX_FULLANGLE_TILT] != 0) {
        e.swayTilt = d.flags[DF_FX_FULLANGLE_TILTVEL] ? G_ControlTilt(e) : G_SwayTilt(e);
    }
    if (d.values[DV_FX_PANSPEED] > 0) {
        e.animPhase = G_AnimationPhase(e.animPhase, e);
    }
    if (e.floats && d.thinkKind != AI_ITEM) {
        float amplitude = (float)d.offsets[DO_FX_CONSTANT_FLOAT][1];
        // The x position shifts the phase, so things side by side bob out of step. At a fixed x
        // one bob takes about 1257 ms, and a lower opacity makes it smaller.
        e.floatOffset = sinf(((float)gameClocks[CLOCK_WORLD] + e.x) * 0.005f) * amplitude * e.opacity;
    }
    return;
}

// A shot that met a floor lies on it, still but for its way along it: a
// lift or a door that moves the floor in this tick takes it along, or it
// would hang where the floor left it and burst there. How far it is
// carried; none when it lies on no moving floor.
Vec2 FloorCarry(const Entity& e) {
    Vec2 none = {0.0f, 0.0f};
    if (!Map_AnyLinedefMoved() || G_DefOf(e).thinkKind != AI_MISSILE || e.onGround || e.velocityY != 0.0f ||
        e.width <= 0.0f) {
        return none;
    }
    const VisBlock& block = mapVisBlocks[G_ClampInt(e.visColumn, 0, MAP_VIS_COLUMNS - 1)];
    for (int32_t k = 0; k < block.numLinedefs && k < VIS_MAX_LINEDEFS; k++) {
        int32_t l = block.linedefs[k];
        Vec2 moved = Map_LinedefMotion(l);
        if (moved.x == 0.0f && moved.y == 0.0f) {
            continue;
        }
        const Linedef& line = mapLinedefs[l];
        if (line.vertical || line.open || mapLinedefKinds[l] != 0) {
            continue;
        }
        // Where the floor stood under the shot before it moved.
        float x = e.x + moved.x;
        if (x < line.x1 || x > line.x2) {
            continue;
        }
        float floor = Map_LineYAt(line, x) - moved.y;
        // Compares with the floor's old height, since the shot has not moved yet. When a floor
        // rose from 100 to 103, a shot of width 5 at y 104 gives 104 - 5 + 1 = 100, which matches,
        // and it is carried up by 3.
        if (fabsf(e.y - e.width + 1.0f - floor) <= 0.5f) {
            return moved;
        }
    }
    return none;
}

// The step of the frame, taken by the body's foot and, for a body taller
// than wide, its head, each colliding; a rails entity stays in its area.
void MoveAndCollide(Entity& e, const EntityDef& d, float dx, float dy, bool player, const PassState& s) {
    int32_t passes = e.width < e.height ? 2 : 1;
    for (int32_t k = 0; k < passes; k++) {
        float o = (float)k * e.height;
        if (player && playerStates[PlayerSlot(e)].transform > 0.0f) {
            o = (float)k * e.width * (1.0f - playerStates[PlayerSlot(e)].transform);
        }
        // The head pass starts from where the foot pass left the entity, contacts included, and
        // looks one more step ahead. Pass 0 alone writes the position in this loop; the head pass
        // acts through the collisions it finds.
        Vec2 start = {e.x, e.y + o};
        Vec2 end = {e.x + dx, e.y + dy + o};
        if (d.flags[DF_AI_KEEP_IN_WATER] && e.liquidTrigger >= 0 && e.liquidTrigger < numMapTriggers) {
            float top = (float)mapTriggers[e.liquidTrigger].yMax;
            if (end.y >= top - 24.0f) {
                end.y = top - 25.0f;
            }
        }
        if (k == 0) {
            e.x = end.x;
            e.y = end.y;
        }
        CollisionPass(e, k, o, start, end, s);
    }
    if (d.flags[DF_AI_RAILS] && e.link > 0) {
        int32_t t = G_EntityLinkTrigger(e.link);
        if (t >= 0 && mapTriggers[t].type == TRIGGER_AREA) {
            e.x = G_ClampFloat(e.x, (float)mapTriggers[t].xMin, (float)mapTriggers[t].xMax);
        }
    }
}

// A living AI_AIM_VELOCITY body aims along the step it took.
void AimAlongMotion(Entity& e, float dx, float dy) {
    bool alive = e.health > 0 || (e.health == 0 && G_ValidDef(e.def) && entityTemplates[e.def].health == 0);
    if (!alive || (dx == 0.0f && dy == 0.0f)) {
        return;
    }
    // The rise is measured against the length of dx and then mirrored for a step to the left: (-1,
    // 1) gives 45 and then 135. The clamp at 89 keeps the aim just off the vertical, so its cosine
    // does not reach zero.
    float a = atan2f(dy, fabsf(dx)) * 57.29578f;
    a = G_ClampFloat(a, -89.0f, 89.0f);
    if (dx < 0.0f) {
        a = 180.0f - a;
    }
    e.angle = a;
    e.angleDirX = cosf(a / 57.29578f);
    e.angleDirY = sinf(a / 57.29578f);
}

}  // namespace

uint32_t G_EntityClock(const Entity& e) {
    return G_GameClock(G_DefOf(e).clockIndex);
}

// Expects a step of zero or more. It stops at the target instead of passing it, so repeated calls
// settle there: from 1 toward 1.1 with a step of 0.16 the result is 1.1.
float G_StepToward(float value, float target, float step) {
    if (value < target) {
        return value + step > target ? target : value + step;
    }
    if (value > target) {
        return value - step < target ? target : value - step;
    }
    return value;
}

void G_MoveEntityInPlace(Entity& e) {
    const EntityDef& d = G_DefOf(e);
    uint32_t real = gameClocks[CLOCK_REAL];
    uint32_t world = gameClocks[CLOCK_WORLD];
    // Kept because collisions and G_PlayerPhysics may change onGround. A difference at the end
    // starts TIMER_GROUND_CHANGE, which holds off the wind for 100 ms.
    bool enteredOnGround = e.onGround != 0;
    PassState s;
    s.bodyHeight = G_EntityHeight(e);
    s.radius = G_EntityWidth(e);
    s.wasOnGround = enteredOnGround;
    if (!seqActive) {
        e.visColumn = Map_VisColumn(e.x);
    } else {
        e.visColumn = 0;
    }
    e.lineHit = 0;

    // Players move on unscaled time while the world runs slow or fast.
    bool player = G_IsPlayer(e);
    bool ownTime = player && gameFocusEndTime <= real &&
                   (gameTimeScale != 1.0f || playerStates[0].invulnerableEnd > real);
    if (ownTime) {
        // Swapped globally so that functions called from here which read it agree with dt. The
        // restore near the end must be reached on every path: a return in between would leave the
        // player's frame length in place for whatever runs next.
        sysFrameMs = gamePlayerFrameMs;
    }
    float dt = (float)sysFrameMs;

    if (e.moveType == MOVE_NONE) {
        e.velocityX = e.velocityY = 0.0f;
    }
    if (d.flags[DF_AI_RAILS] &&
        ((e.moveType == MOVE_FLY) || (e.moveType == MOVE_WALK && e.velocityY > 0.0f))) {
        e.velocityY = 0.0f;
    }

    float dx = e.velocityX * MOVE_STEP_PER_MS * dt;
    float dy = e.velocityY * MOVE_STEP_PER_MS * dt;
    bool spinAimFlyer = d.thinkKind == AI_AIM && e.moveType == MOVE_FLY && d.flags[DF_AI_SPINAIM];
    if (e.inWater && !d.flags[DF_AI_PHYS_IGNORE] && !spinAimFlyer) {
        // Water shortens the step and not the velocity, so the slowing does not build up from
        // frame to frame. Upward movement keeps its full length.
        dx *= 0.6f;
        if (dy < 0.0f) {
            dy *= 0.6f;
        }
    }

    // A walker whose ground linedef is gone stands nowhere: it falls.
    bool onGround = e.onGround && e.groundLinedef >= 0 && e.groundLinedef < numMapLinedefs;
    if (e.onGround && !onGround) {
        e.onGround = 0;
    }

    s.motion.x = e.velocityX;
    s.motion.y = e.velocityY;
    bool walksOnGround = e.moveType == MOVE_WALK && onGround;
    if (!d.flags[DF_AI_IGNORE_VELOCITY] && e.moveType != MOVE_NONE && !walksOnGround &&
        e.timers[TIMER_GROUND_CHANGE] <= real && e.timers[TIMER_APPEAR] <= world && !e.teleportInPending) {
        // Wind goes into the step and the motion handed to collisions, not into the entity's
        // velocity, where it would add up frame after frame.
        dx += themeWindStep.x;
        dy += themeWindStep.y;
        s.motion.x += themeWindVelocity.x;
        s.motion.y += themeWindVelocity.y;
    }

    if (e.moveType == MOVE_WALK && onGround) {
        const Linedef& g = mapLinedefs[e.groundLinedef];
        bool passThrough = OnPassThroughFloor(e.groundLinedef) && !d.flags[DF_AI_NONBLOCKING];
        if (e.x < g.x1 || e.x > g.x2 || g.open || passThrough) {
            // A vehicle that runs off the edge uphill is thrown upward: velocity 3 on a slope of
            // 0.5 adds 3. Downhill, where the signs differ, nothing is added.
            if (d.flags[DF_AI_PHYS_VEHICLE] && g.slope != 0.0f && e.velocityX != 0.0f &&
                (g.slope > 0.0f) == (e.velocityX > 0.0f)) {
                e.velocityY += 2.0f * fabsf(e.velocityX) * fabsf(g.slope);
            }
            e.spawnY = e.y;
            e.onGround = 0;
            onGround = false;
        }
    }

    // Kept apart from dx and dy so that AimAlongMotion does not take the floor's movement for the
    // shot's own.
    Vec2 carried = FloorCarry(e);
    MoveAndCollide(e, d, dx + carried.x, dy + carried.y, player, s);

    Environment(e);
    onGround = e.onGround && e.groundLinedef >= 0 && e.groundLinedef < numMapLinedefs;

    if (e.moveType == MOVE_WALK) {
        e.slopeTilt = G_SlopeTilt(e, e.slopeTilt, onGround);
    }
    VisualUpdates(e);

    bool sliding = false;
    bool stomping = false;
    bool fireHold = false;
    if (player) {
        e = G_PlayerPhysics(e, enteredOnGround, s.motion);
        const PlayerState& ps = playerStates[PlayerSlot(e)];
        sliding = d.flags[DF_SPECIAL_SLIDE] && ps.slideEnd > real;
        stomping = d.flags[DF_SPECIAL_STOMP] && ps.stompArmed;
        fireHold = ps.fireHoldEnd > real;
    }

    if (e.timers[TIMER_FLOAT_FADE] > world) {
        float fade = G_TimeFadeOut(e.timers[TIMER_FLOAT_FADE], world, 0, 250);
        // With a fade of 0.25, a floating entity shows 0.75 of its offset and one that does not
        // float 0.25, so the two cases run in opposite directions.
        e.floatOffset *= e.floats ? 1.0f - fade : fade;
    }
    if (d.offsets[DO_FX_CONSTANT_FLOAT][0] > 0) {
        e = G_FloatOffset(e);
    }

    if (e.moveType == MOVE_WALK) {
        WalkVelocity(e, dt, onGround, sliding, fireHold, stomping);
    } else if (e.moveType == MOVE_FLY && d.thinkKind != AI_MISSILE) {
        FlyVelocity(e, dt);
    }
    if (e.moveType != MOVE_NONE) {
        Attraction(e);
        if (d.flags[DF_AI_AIM_VELOCITY]) {
            AimAlongMotion(e, dx, dy);
        }
    }

    // Commands last for one step: whatever steers the entity has to set them again before the
    // next.
    e.mayMove = e.moveLeft = e.moveRight = e.moveUp = e.moveDown = 0;
    if (e.timers[TIMER_APPEAR] > world) {
        e.velocityX = e.velocityY = 0.0f;
    }
    if (ownTime) {
        sysFrameMs = gameWorldFrameMs;
    }
    // Given dt rather than the restored global, so a player's weapon spins on the player's time.
    SpinWeapon(e, dt);
    if ((e.onGround != 0) != enteredOnGround) {
        e.timers[TIMER_GROUND_CHANGE] = real + 100;
    }
    return;
}

// Works on a copy, so the caller has to store the result; the record it was taken from stays as it
// was.
Entity G_MoveEntity(Entity e) {
    G_MoveEntityInPlace(e);
    return e;
}

PLIXO_GAME_END
