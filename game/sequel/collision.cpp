// Linedef contacts of the movement step: floors catch and land, ceilings
// stop heads, walls push and turn, missiles and grenades bounce, moving
// trigger objects crush; and the ground helpers.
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

// Resolves the contact of one moving entity with one linedef by changing the entity's position,
// speed, ground, health and flags. G_CollideLinedefInPlace picks the path: missiles and blowers
// take floors and ceilings through CollideFloorIn, others use it for floors and have their
// ceilings handled on the spot, and walls go through CollideWallIn to WallPushIn. lineHit carries
// the result between these steps, so BlowerStrikes runs after it is set. onGround, groundLinedef
// and spawnY change together in LandIn and LeaveGroundIn, because landing sounds measure a fall
// from spawnY. The remaining functions search for the floor below, steer a velocity, limit falling
// speed and run the player's stomp and slide state.
PLIXO_GAME_BEGIN

namespace {

// Bits of the hit flag: any contact in this step, and a wall reaction (a
// turn or a bounce), which happens once per step.
const uint8_t kHitContact = 1;
const uint8_t kHitWall = 2;

bool IsMissile(const Entity& e) {
    return G_DefOf(e).thinkKind == AI_MISSILE;
}

// A thrown grenade: a missile whose template walks.
bool WalkingMissile(const Entity& e) {
    // The template decides, not e.moveType, so the answer stays the same if the entity's own
    // movement changes during its life.
    return IsMissile(e) && G_ValidDef(e.def) && entityTemplates[e.def].moveType == MOVE_WALK;
}

bool Blower(const Entity& e) {
    return e.attackKind == AI_BLOW && !G_DefOf(e).flags[DF_AI_NOBLOW];
}

// A bounce limit of 0, the definition default, means none.
bool BounceLimited(const EntityDef& d) {
    return d.values[DV_AI_BOUNCE_COUNT] > 0;
}

bool BouncesSpent(const Entity& e) {
    const EntityDef& d = G_DefOf(e);
    // Without a limit this is false however high bounceCount climbs.
    return BounceLimited(d) && e.bounceCount >= d.values[DV_AI_BOUNCE_COUNT];
}

// A missile on a fuse (a shot or a throw) is there to burst where it comes
// to rest: its bounces spent, it lies on the floor it comes down on. Spent,
// a thrown grenade dropped through the floor, or the slope it rolled up,
// and burst beneath the ground. One left lying in a level drops through.
bool LiesWhenSpent(const Entity& e) {
    return IsMissile(e) && e.expiring;
}

// The trigger whose object owns linedef l, -1 none.
int32_t LinedefTrigger(int32_t l) {
    int32_t o = mapLinedefObjects[l];
    if (o < 0 || o >= numMapTriggerObjects) {
        return -1;
    }
    // A result other than -1 also proves that mapLinedefObjects[l] is a valid object index; the
    // door case in G_CollideLinedefInPlace relies on that.
    int32_t t = mapTriggerObjects[o].trigger;
    return t >= 0 && t < numMapTriggers ? t : -1;
}

int32_t LinedefObjectState(int32_t l) {
    int32_t o = mapLinedefObjects[l];
    return o >= 0 && o < numMapTriggerObjects ? mapTriggerObjects[o].state : -1;
}

bool ValidGround(const Entity& e) {
    return e.groundLinedef >= 0 && e.groundLinedef < numMapLinedefs;
}

void PlayPhysics(const Entity& e, bool global) {
    const EntityDef& d = G_DefOf(e);
    int32_t sample = d.sampleIndexes[S_PHYSICS];
    bool dynamic = d.sampleDynamic[S_PHYSICS] != 0;
    if (global) {
        Snd_PlaySample(sample, dynamic, 1.0f, 0);
        return;
    }
    G_PlayDefSound(d, S_PHYSICS, {e.x, e.y}, false, d.flags[DF_FX_GLOBAL_AUDIO] != 0);
}

// A blower that struck something it cannot bounce off goes off.
void BlowerStrikes(Entity& e) {
    const EntityDef& d = G_DefOf(e);
    // The floor and wall code calls this even when nothing was pushed or stopped. lineHit, cleared
    // before each line for blowers, is what tells a real contact from a line merely tested.
    if (!Blower(e) || !e.lineHit) {
        return;
    }
    bool templateFlies = G_ValidDef(e.def) && entityTemplates[e.def].moveType == MOVE_FLY;
    if (templateFlies || d.thinkKind == AI_NONE || d.flags[DF_AI_NOBOUNCE]) {
        e.held = 1;
        e.dying = 1;
    }
}

// Whether the contacted floor continues the entity's ground: it starts
// where the ground ends and climbs away from it.
bool ContinuesGround(const Entity& e, const Linedef& line, int32_t l) {
    if (!ValidGround(e) || e.groundLinedef == l) {
        return false;
    }
    // The shared end must match exactly in both coordinates. With ground from (0,0) to (100,0), a
    // line from (100,0) to (200,50) continues it, while one from (100,0) down to (200,-50) does
    // not.
    const Linedef& g = mapLinedefs[e.groundLinedef];
    if (line.slope <= 0.0f && line.x2 == g.x1 && line.y2 == g.y1) {
        return true;
    }
    return line.slope >= 0.0f && line.x1 == g.x2 && line.y1 == g.y2;
}

// The direction tests of a missile meeting a floor.
bool MissileEnters(const Linedef& line, const MoveContact& c) {
    if (line.slope == 0.0f) {
        return c.end.y < c.start.y;
    }
    // The path is compared with the line by steepness, and the comparison turns round for leftward
    // motion because dividing by a negative x flips it. On a slope of 0.5, motion (10,2) gives 0.2
    // and enters; motion (10,8) gives 0.8 and leaves the surface.
    Vec2 m = c.motion;
    bool enters;
    if (m.x > 0.0f) {
        enters = m.y / m.x < line.slope;
    } else if (m.x < 0.0f) {
        enters = m.y / m.x > line.slope;
    } else {
        enters = m.y < 0.0f;
    }
    bool towardLower = m.x == 0.0f || (line.slope > 0.0f ? m.x < 0.0f : m.x > 0.0f);
    bool rising = m.y > 0.0f;
    return enters && !(rising && towardLower);
}

void LandingSound(Entity& e, int32_t l) {
    const EntityDef& d = G_DefOf(e);
    if (d.thinkKind == AI_ITEM || d.thinkKind == AI_MISSILE || e.silentLanding[0] || e.silentLanding[1]) {
        return;
    }
    if (!G_EntityCanAct(e)) {
        return;
    }
    int32_t impact = d.values[DV_AI_SIZE_IMPACT];
    // spawnY still holds the height of the last support here, so this must run before LandIn
    // overwrites it. A fall of 150 is heard from a ball (90) or from an entity with an impact size
    // (16), but not from others (180).
    float fall = e.spawnY - e.y;
    float needed = impact > 0 ? 16.0f : (G_EntityBall(e) ? 90.0f : 180.0f);
    if (fall < needed) {
        return;
    }
    int32_t t = LinedefTrigger(l);
    if (t >= 0 && mapTriggers[t].type == TRIGGER_FORCEWALL) {
        return;
    }
    PlayPhysics(e, impact >= 3 || d.flags[DF_FX_GLOBAL_AUDIO]);
    FX_LandingDust(e.visColumn, e.x, e.y - e.width, impact, l);
    uint32_t world = gameClocks[CLOCK_WORLD];
    // The first test keeps the unsigned subtraction from wrapping. A ball whose timer is about to
    // run out on landing gets at least a fresh 300 plus a random part.
    if (G_EntityBall(e) && e.timers[TIMER_TEMPMISSILE] > world && e.timers[TIMER_TEMPMISSILE] - world <= 300) {
        e.timers[TIMER_TEMPMISSILE] = world + 300 + (uint32_t)G_RandomInt(199);
    }
    return;
}

}  // namespace

namespace {
void CollideFloorIn(Entity& e, int32_t l, const MoveContact& c);
void CollideWallIn(Entity& e, int32_t l, Vec2 motion, float startX);
void WallPushIn(Entity& e, Vec2 motion, float wallX, int32_t side);

void LandIn(Entity& e, int32_t l) {
    e.onGround = 1;
    e.groundLinedef = l;
    // The next fall is measured from here.
    e.spawnY = e.y;
    e.velocityY = 0.0f;
}

void LeaveGroundIn(Entity& e) {
    // A walker already in the air keeps its old spawnY; refreshing it in mid-fall would shorten
    // the fall that LandingSound measures.
    if (e.onGround || e.moveType == MOVE_FLY) {
        e.spawnY = e.y;
    }
    e.groundLinedef = -1;
    e.onGround = 0;
}
}  // namespace

// The by-value forms: an entity record is 1.6 KB, so the movement step
// works on its own copy in place and only these entries copy.
Entity G_CollideLinedef(Entity e, int32_t l, const MoveContact& c) {
    G_CollideLinedefInPlace(e, l, c);
    return e;
}
Entity G_CollideFloor(Entity e, int32_t l, const MoveContact& c) {
    CollideFloorIn(e, l, c);
    return e;
}
Entity G_CollideWall(Entity e, int32_t l, Vec2 motion, float startX) {
    CollideWallIn(e, l, motion, startX);
    return e;
}
Entity G_WallPush(Entity e, Vec2 motion, float wallX, int32_t side) {
    WallPushIn(e, motion, wallX, side);
    return e;
}

void G_CollideLinedefInPlace(Entity& e, int32_t l, const MoveContact& c) {
    if (l < 0 || l >= numMapLinedefs) {
        return;
    }
    uint32_t world = gameClocks[CLOCK_WORLD];
    // Zero width switches line contacts off altogether, which is how a spent missile is made to
    // pass through everything.
    if (e.width <= 0.0f || e.timers[TIMER_IGNORE_COLLISION] > world) {
        return;
    }
    const EntityDef& d = G_DefOf(e);
    const Linedef& line = mapLinedefs[l];
    if (e.followsOwner) {
        const Entity& p = numPlayers > 1 && e.aimTarget < -2 ? players[1] : players[0];
        // With the player at 200 the limit is 300: a follower at 350 passes a line whose ends are
        // both at 320, so it can come down to the player, but a line with one end at 290 still
        // counts.
        float above = p.y + 100.0f;
        if (e.y > above && line.y1 > above && line.y2 > above) {
            return;
        }
    }

    if (IsMissile(e) || Blower(e)) {
        // The flag is cleared so that it reports this line alone, then merged back so the caller
        // still sees any contact of the step. Clearing also lifts the wall bit, so an earlier wall
        // does not keep WallPushIn from reacting to this one.
        uint8_t prior = e.lineHit;
        e.lineHit = 0;
        if (!line.vertical) {
            CollideFloorIn(e, l, c);
        } else {
            CollideWallIn(e, l, c.motion, c.start.x);
            if (WalkingMissile(e) && e.lineHit) {
                // The rebound is capped at 1 either way: a speed of 8 becomes -1, and 0.5 becomes
                // -0.5.
                e.velocityX = G_ClampFloat(-e.velocityX, -1.0f, 1.0f);
            }
        }
        bool hit = e.lineHit != 0;
        e.lineHit |= prior;
        if (!hit) {
            return;
        }
        int32_t t = LinedefTrigger(l);
        // A walking missile keeps its running time on ordinary lines; only a trigger's line
        // together with a splash radius above 16 restarts it. One already marked dying keeps its
        // timer too.
        if (!e.dying && (!WalkingMissile(e) || (t >= 0 && e.splashRadius > 16))) {
            e.timers[TIMER_FIRST] = world + 1200;
        }
        if (IsMissile(e)) {
            e.prevAngle = line.angle + (mapLinedefKinds[l] == 0 ? 180.0f : 0.0f);
        }
        if (Blower(e) && e.moveType != MOVE_WALK) {
            e.dying = 1;
        }
        if (t >= 0 && mapTriggers[t].type == TRIGGER_BREAKAWAY && mapTriggers[t].link == 2 && e.splashRadius > 16) {
            G_ShatterTrigger(t);
            e.dying = 1;
        }
        // Taken before counting, so that the code below can recognise the one contact that uses up
        // the limit. With a limit of 3, the contact that raises the count from 2 to 3 goes on past
        // the return; later ones stop there.
        bool spent = BouncesSpent(e);
        if (e.timers[TIMER_GROUND_CHANGE] <= gameClocks[CLOCK_REAL] && !spent) {
            if (e.moveType == MOVE_WALK && !e.dying && e.bounceCount < 3) {
                PlayPhysics(e, false);
            }
            e.bounceCount++;
        }
        if (spent || !BouncesSpent(e)) {
            return;
        }
        if (!LiesWhenSpent(e)) {
            // Spent: it passes through every line from now on.
            e.width = 0.0f;
            // Both sizes go and the ground is dropped, so nothing holds the missile up any more.
            e.height = 0.0f;
            LeaveGroundIn(e);
        } else if (WalkingMissile(e) && !line.vertical && mapLinedefKinds[l] == 0) {
            // CollideFloorIn judged this contact before it was counted and may have sent the
            // grenade up again; landing it here cancels that upward speed.
            LandIn(e, l);
        }
        return;
    }

    if (!line.vertical && mapLinedefKinds[l] == 0) {
        if (c.pass == 0 && !c.crossing) {
            CollideFloorIn(e, l, c);
        }
        return;
    }
    if (!line.vertical) {
        int32_t t = LinedefTrigger(l);
        if (t >= 0 && LinedefObjectState(l) == OBJECT_STATE_CLOSING && mapTriggers[t].type != TRIGGER_PLATFORM &&
            e.damageMode != TAKEDAMAGE_NONE) {
            // Players and bosses keep their health, but the return below applies to them as well,
            // so a closing ceiling does not stop their heads in this branch.
            if (!G_IsPlayer(e) && !d.flags[DF_AI_BOSS]) {
                e.health = HEALTH_CRUSHED;
            }
            return;
        }
        if (e.velocityY > 0.0f) {
            e.velocityY = 0.0f;
            // The top is put exactly on the line: under a ceiling at 200, a body 40 high gets y
            // 160. This happens only while rising, so a falling body is not moved.
            e.y = Map_LineYAt(line, e.x) - G_EntityHeight(e);
            if (G_IsPlayer(e)) {
                playerStates[d.playerSlot ? 1 : 0].jumpEnd = gameClocks[CLOCK_REAL];
            }
        }
        return;
    }
    CollideWallIn(e, l, c.motion, c.start.x);
    int32_t t = LinedefTrigger(l);
    if (t >= 0 && LinedefObjectState(l) == OBJECT_STATE_CLOSING && mapTriggers[t].type != TRIGGER_PLATFORM && !G_IsPlayer(e) &&
        e.damageMode != TAKEDAMAGE_NONE && e.y > line.y1) {
        // A closing door gives way to bosses and to entities with a move or impact size; it opens
        // again instead of crushing them. Other closing objects crush them like the rest.
        bool big = d.flags[DF_AI_BOSS] || d.values[DV_AI_SIZE_MOVE] > 0 || d.values[DV_AI_SIZE_IMPACT] > 0;
        if (mapTriggers[t].type == TRIGGER_DOOR && big) {
            mapTriggerObjects[mapLinedefObjects[l]].state = OBJECT_STATE_OPENING;
        } else {
            e.health = HEALTH_CRUSHED;
        }
    }
    return;
}

namespace {
// The rest height on a floor or under a ceiling at x: the line's height
// plus the radius less 6, or less the radius plus 5.
float RestHeight(const Entity& e, float height, bool floor) {
    // For a radius of 20 and a line at 100, this gives 114 on a floor and 85 under a ceiling.
    return floor ? height + e.width - 6.0f : height - e.width + 5.0f;
}

// The rest height under the step's start, held to the line's ends. The
// side a step came from is judged there as well as under its end: under
// the end alone, a body that rose along a slope from on it looked to come
// from beneath it, and went on through.
float StartRest(const Entity& e, const Linedef& line, bool floor, const MoveContact& c) {
    return RestHeight(e, Map_LineYWithin(line, c.start.x), floor);
}

void CollideFloorIn(Entity& e, int32_t l, const MoveContact& c) {
    const EntityDef& d = G_DefOf(e);
    const Linedef& line = mapLinedefs[l];
    bool floor = mapLinedefKinds[l] == 0;
    bool missile = IsMissile(e);
    float height = Map_LineYAt(line, e.x);
    float r = RestHeight(e, height, floor);
    float gravity = G_CurrentTheme().gravity;

    if (floor) {
        bool continues = ContinuesGround(e, line, l) || (missile && c.wasOnGround);
        // While the entity stands on valid ground, a floor with a higher floor number than its own
        // cannot take over.
        if (e.onGround && ValidGround(e) && mapLinedefFloors[l] > mapLinedefFloors[e.groundLinedef]) {
            return;
        }
        // Either test is enough to count as coming from above. With a flat floor at 100 and radius
        // 20, a start at 120 lands, while a start at 100 is below 114 and passes through unless
        // the floor continues the ground.
        bool lands = c.start.y >= r || c.start.y >= StartRest(e, line, floor, c) || continues;
        if (missile && !MissileEnters(line, c)) {
            lands = false;
        }
        if (!lands) {
            return;
        }
        if (e.moveType == MOVE_WALK) {
            // The sound comes before landing, since LandIn sets onGround and resets the fall
            // height.
            if (!e.onGround) {
                LandingSound(e, l);
            }
            bool settles;
            if (WalkingMissile(e)) {
                // With gravity 1, a fall of -10 rebounds at 9. A fall of -2 gives 1.8, which
                // settles when there is no bounce limit but is raised to 3 and bounces when there
                // is one. Such a limited grenade goes on until its bounces are spent or it meets a
                // steep slope.
                float vy = -(e.velocityY * 0.9f * gravity);
                if (vy > 0.0f) {
                    vy = BounceLimited(d) ? G_ClampFloat(vy, 3.0f, 20.0f) : G_ClampFloat(vy, 1.0f, 20.0f);
                }
                // Steep counts only uphill, moving toward the higher end; there the grenade
                // settles instead of bouncing.
                bool steep = (line.slope > 0.5f && e.velocityX > 0.0f) || (line.slope < -0.5f && e.velocityX < 0.0f);
                settles = vy < 3.0f || steep || (BouncesSpent(e) && LiesWhenSpent(e));
                if (!settles) {
                    e.velocityY = vy;
                }
            } else {
                settles = e.velocityY < 0.0f;
            }
            if (settles) {
                LandIn(e, l);
            }
        }
        // A grenade is left out because its velocityY may now hold the rebound.
        if (!WalkingMissile(e) && e.velocityY < 0.0f) {
            e.velocityY = 0.0f;
        }
        bool nonMissileFlyer = e.moveType == MOVE_FLY && !missile;
        if (!(nonMissileFlyer && !(c.start.y > r || c.start.y > StartRest(e, line, floor, c)))) {
            // With radius 20 and the floor at 100 this gives 119, so the body's lower edge sits 1
            // inside the floor. A non-missile flyer is lifted here only if it started strictly
            // above the rest height.
            e.y = r + 5.0f;
        }
        e.lineHit |= kHitContact;
        BlowerStrikes(e);
        return;
    }

    // A ceiling: only missiles and blowers come here.
    bool above = c.start.y > r && c.start.y > StartRest(e, line, floor, c);
    // A missile that was on the ground is treated as coming from below, so the ceiling stops it.
    if (missile && c.wasOnGround) {
        above = false;
    }
    bool rising = c.end.y > c.start.y;
    if (!above && (missile || rising)) {
        uint32_t world = gameClocks[CLOCK_WORLD];
        if (WalkingMissile(e)) {
            // After a rebound the ceiling leaves the speed alone for 100, though the contact is
            // still flagged.
            if (e.timers[TIMER_CEILING_BOUNCE] < world) {
                e.y = height - G_EntityHeight(e);
                // The result always points down at normal gravity: at gravity 1, a rise of 10
                // gives -9, held to -3, and a missile already falling gets -0.2.
                e.velocityY = G_ClampFloat(-e.velocityY * 0.9f, -3.0f * gravity, -0.2f);
                if (line.slope != 0.0f) {
                    // The slope itself serves as the sideways speed, which sends the grenade
                    // toward the ceiling's higher side.
                    e.velocityX = G_ClampFloat(line.slope, -e.speed, e.speed);
                }
                e.timers[TIMER_CEILING_BOUNCE] = world + 100;
            }
        } else {
            e.velocityY = 0.0f;
            e.y = height - G_EntityHeight(e);
        }
        e.lineHit |= kHitContact;
    }
    int32_t t = LinedefTrigger(l);
    int32_t state = LinedefObjectState(l);
    if (t >= 0 && (state == OBJECT_STATE_OPEN || state == OBJECT_STATE_OPENING) && mapTriggers[t].type != TRIGGER_PLATFORM &&
        e.damageMode != TAKEDAMAGE_NONE && !d.flags[DF_AI_BOSS]) {
        e.health = HEALTH_CRUSHED;
    }
    BlowerStrikes(e);
}
}  // namespace

namespace {
void CollideWallIn(Entity& e, int32_t l, Vec2 motion, float startX) {
    if (e.moveType == MOVE_NONE) {
        return;
    }
    const Linedef& wall = mapLinedefs[l];
    float bottom = wall.y1 < wall.y2 ? wall.y1 : wall.y2;
    float top = wall.y1 < wall.y2 ? wall.y2 : wall.y1;
    float feet = e.y - e.width;
    // A walker whose feet are level with the top, give or take 0.1, walks over the wall instead of
    // being stopped by its edge.
    if (e.moveType == MOVE_WALK && feet >= top - 0.1f) {
        return;
    }
    if (feet > top || G_EntityTop(e) < bottom) {
        return;
    }
    float radius = G_EntityWidth(e);
    float wallX = wall.x1;
    bool openLeft = mapLinedefKinds[l] == 0;
    // For a wall at 100 open to the left and a radius of 20, contact is at 80. A step starting at
    // 70 is pushed back; one starting at 90 counts as behind and passes, unless it touches an end
    // of the wall.
    float contactX = openLeft ? wallX - e.width : wallX + e.width;
    bool touchesEnd = G_Distance(e.x, e.y, wall.x1, wall.y1) < radius || G_Distance(e.x, e.y, wall.x2, wall.y2) < radius;
    bool flyingMissile = IsMissile(e) && e.moveType == MOVE_FLY;
    bool push;
    if (openLeft) {
        bool behind = startX > contactX;
        // A missile fired close to the wall may start its step past the contact point. Spawned at
        // 90 before a wall at 100, it still hits because it began on the open side.
        bool spawnedOpen = flyingMissile && (float)e.spawnXi < wallX;
        push = !(behind && !touchesEnd && !spawnedOpen);
        if (push) {
            WallPushIn(e, motion, wallX, 1);
        }
    } else {
        bool behind = startX < contactX;
        bool spawnedOpen = flyingMissile && (float)e.spawnXi > wallX;
        push = !(behind && !touchesEnd && !spawnedOpen);
        if (push) {
            WallPushIn(e, motion, wallX, 0);
        }
    }
    BlowerStrikes(e);
}
}  // namespace

namespace {
// side is 1 for a wall open to the left and 0 for one open to the right. The same value is stored
// as facing, so a turned entity looks away from the wall.
void WallPushIn(Entity& e, Vec2 motion, float wallX, int32_t side) {
    float radius = G_EntityWidth(e);
    if (side == 0 && motion.x < 0.0f) {
        e.x = wallX + radius;
    } else if (side == 1 && motion.x > 0.0f) {
        e.x = wallX - radius;
    }
    // The position is corrected before this return, so a second wall still stops the body even
    // though it causes no second turn. Players get no hit flag here.
    if (G_IsPlayer(e) || (e.lineHit & kHitWall)) {
        return;
    }
    const EntityDef& d = G_DefOf(e);
    bool ball = G_EntityBall(e);
    if (ball && !e.onGround && (motion.x > 0.3f || motion.x < -0.3f)) {
        // A ball in the air loses half its speed: 6 becomes -3.
        e.velocityX = -e.velocityX * 0.5f;
        PlayPhysics(e, false);
    } else {
        bool keeps = d.flags[DF_AI_KEEPFACE] || ball || e.blocked || d.thinkKind == AI_ITEM ||
                     d.thinkKind == AI_MISSILE || (d.thinkKind == AI_FOLLOW && d.values[DV_AI_RANGE] == 0) ||
                     (d.thinkKind == AI_AIM && e.moveType == MOVE_FLY) || d.thinkKind == AI_WANDER ||
                     (e.health <= 0 && e.damageMode != TAKEDAMAGE_NONE) || e.hidden;
        if (!keeps) {
            e.facing = (uint8_t)side;
        }
    }
    e.lineHit |= kHitContact | kHitWall;
    return;
}
}  // namespace

// Returns the floor with the smallest gap at or below y, or -1. From y 150 with floors at 100, 140
// and 160, the gaps are 50, 10 and -10, so the one at 140 wins. On equal gaps the first in the
// list stays.
int32_t G_FloorBelow(const Entity& e, float x, float y, int32_t column, bool allLinedefs) {
    if (e.width <= 0.0f) {
        return -1;
    }
    const EntityDef& d = G_DefOf(e);
    const VisBlock& block = mapVisBlocks[G_ClampInt(column, 0, MAP_VIS_COLUMNS - 1)];
    int32_t count = allLinedefs ? numMapLinedefs : block.numLinedefs;
    int32_t best = -1;
    float bestGap = 0.0f;
    for (int32_t k = 0; k < count; k++) {
        int32_t l = allLinedefs ? k : block.linedefs[k];
        if (l < 0 || l >= numMapLinedefs) {
            continue;
        }
        const Linedef& line = mapLinedefs[l];
        if (mapLinedefKinds[l] != 0 || line.open || line.vertical) {
            continue;
        }
        int32_t style = mapLinedefFloors[l];
        bool passThrough = style >= 0 && style < FLOOR_MAX_STYLES && floorStyles[style].passThrough;
        // Pass-through floors count only for entities flagged as non-blocking.
        if (passThrough && !d.flags[DF_AI_NONBLOCKING]) {
            continue;
        }
        // A search over all linedefs skips these object checks, so it can return floors that the
        // column search leaves out.
        if (!allLinedefs) {
            int32_t o = mapLinedefObjects[l];
            if (o < -1) {
                continue;
            }
            int32_t t = LinedefTrigger(l);
            if (t >= 0 && mapTriggers[t].type == TRIGGER_BREAKAWAY && mapTriggers[t].link < 3) {
                continue;
            }
        }
        if (x < line.x1 || x > line.x2) {
            continue;
        }
        float gap = y - Map_LineYAt(line, x);
        if (gap < 0.0f || gap >= 10001.0f) {
            continue;
        }
        if (best < 0 || gap < bestGap) {
            best = l;
            bestGap = gap;
        }
    }
    return best;
}

Entity G_FindFloor(Entity e, bool allLinedefs) {
    int32_t best = G_FloorBelow(e, e.x, e.y, e.visColumn, allLinedefs);
    if (best < 0) {
        return e;
    }
    e.hasFloor = 1;
    // Set before y moves, so spawnY keeps the height the entity had before it was placed on the
    // floor.
    e = G_SetGround(e, best);
    e.y = Map_LineYAt(mapLinedefs[best], e.x) + e.width - 1.0f;
    return e;
}

Entity G_SetGround(Entity e, int32_t l) {
    LandIn(e, l);
    return e;
}

Entity G_LeaveGround(Entity e) {
    LeaveGroundIn(e);
    return e;
}

Vec2 G_SteerToward(Vec2 velocity, Vec2 from, Vec2 to, float strength, bool forceVertical) {
    float dt = (float)sysFrameMs;
    float targetX;
    float targetY;
    if (to.x == from.x) {
        // Straight up or down: the line has no left or right.
        targetX = 0.0f;
        targetY = to.y > from.y ? strength : -strength;
    } else {
        Linedef line;
        Map_MakeLinedef(&line, from.x, from.y, to.x, to.y, true);
        // Dividing by 57 turns degrees into radians, near enough. The sign of s then supplies left
        // or right.
        float a = line.angle / 57.0f;
        float s = to.x > from.x ? strength : -strength;
        targetX = s * cosf(a);
        targetY = s * sinf(a);
    }
    // A target level with or below the start gives no vertical pull unless forced, and a zero
    // targetY leaves velocity.y untouched instead of braking it.
    if (!(to.y > from.y || forceVertical)) {
        targetY = 0.0f;
    }
    // With strength 5 and a 16 ms frame the step is 0.8. It is not cut at the target, so 4.5
    // heading for 5 becomes 5.3 and is turned back on the next call.
    float step = 0.01f * strength * dt;
    if (velocity.x < targetX) {
        velocity.x += step;
    } else if (velocity.x > targetX) {
        velocity.x -= step;
    }
    if (targetY != 0.0f) {
        if (velocity.y < targetY) {
            velocity.y += step;
        } else if (velocity.y > targetY) {
            velocity.y -= step;
        }
    }
    return velocity;
}

// The limit is negative, as falling is. At gravity 1 a stomp gives -5.4, a light entity -3, and
// one for which G_EntityHeavy is 1 gives -4.5.
float G_FallSpeedLimit(const Entity& e, bool stomp) {
    float gravity = G_CurrentTheme().gravity;
    if (stomp) {
        return -3.0f * G_ClampFloat(2.0f * gravity, 0.0f, 1.8f);
    }
    return -3.0f * G_ClampFloat(((float)G_EntityHeavy(e) + 1.0f) * gravity, 0.0f, 1.5f);
}

Entity G_PlayerPhysics(Entity e, bool wasOnGround, Vec2 motion) {
    const EntityDef& d = G_DefOf(e);
    int32_t slot = d.playerSlot ? 1 : 0;
    PlayerState& ps = playerStates[slot];
    uint32_t real = gameClocks[CLOCK_REAL];
    float dt = (float)sysFrameMs;
    if (d.flags[DF_SPECIAL_STOMP]) {
        bool landed = e.onGround && !wasOnGround;
        // The step's motion is compared, not velocityY, which landing has already cleared.
        // Disarming comes after this test, or no landing could set off the push.
        if (landed && ps.stompArmed && ps.stompReady <= real && motion.y <= G_FallSpeedLimit(e, true)) {
            int32_t self = slot == 1 ? ENTITY_PLAYER2 : ENTITY_PLAYER1;
            G_PushEntities(e.x, e.y - G_EntityWidth(e), e, 50.0f, self, self, -1);
        }
        if (e.onGround || e.inWater) {
            ps.stompArmed = 0;
            ps.stompReady = real;
        }
    }
    if (ps.slideEnd > real) {
        // At 0.01 per millisecond the full way from 0 to 1 takes 100 ms; the clamp at the end
        // holds the value in that range after the slide and dip changes.
        ps.transform += 0.01f * dt;
    } else if (ps.transform > 0.0f) {
        ps.transform -= 0.01f * dt;
    }
    if (ps.dipEnd > real) {
        float out = G_TimeFadeOut(ps.dipEnd, real, 0, 150);
        float in = G_TimeFadeIn(ps.dipEnd, real, (uint32_t)-150, 50);
        ps.transform -= 0.1f * (out < in ? out : in);
    }
    ps.transform = G_ClampFloat(ps.transform, 0.0f, 1.0f);
    return e;
}

PLIXO_GAME_END
