// The first game's responses to the lines a movement step touches: walls,
// floors and ceilings, landing, bouncing and crushing by movers.
#include <cmath>

#include "effects/effects.h"
#include "game/entity.h"
#include "game/move.h"
#include "game/player.h"
#include "platform/os/os.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "world/map.h"
#include "world/theme.h"

// Settles what happens to a moving entity when its step touches one map line.
// G_CollideLinedefInPlace picks the path: missiles and AI_BLOW bodies go through the wall or floor
// routine and then the impact handling, while for other bodies ceilings and crushing are dealt
// with on the spot. The wall and floor routines judge from the step's start (x0, yB) which side
// the body came from, then change its position, velocity and flags. hitWall carries the result
// between them; it is set but not cleared here, so a value left from an earlier line still counts.
PLIXO_GAME_BEGIN

namespace {

// Object states of movers the collision acts on.
const int32_t kMoverCrushing = 11;
// MoverTest acts on states 8 and 10 and writes 10; G_CollideLinedefInPlace acts on 11. States 9
// and 11 also let the player through the ceiling stop in CollideFloorInPlace.
const int32_t kMoverCrushed = 10;
const int32_t kMoverOpening = 8;
const int32_t kMoverClosing = 9;
const float kHardFall = 180.0f;

// The trigger object that owns the line, -1 none.
int32_t LineObject(int32_t l) {
    // The line index itself is not checked, so callers must pass a valid l. The object index is
    // held to both the loaded count and the array size.
    int32_t o = mapLinedefObjects[l];
    return o >= 0 && o < numMapTriggerObjects && o < MAP_MAX_TRIGGER_OBJECTS ? o : -1;
}

// The trigger of the line's object, -1 none.
int32_t LineTrigger(int32_t l) {
    int32_t o = LineObject(l);
    int32_t t = o >= 0 ? mapTriggerObjects[o].trigger : -1;
    return t >= 0 && t < numMapTriggers ? t : -1;
}

int32_t LineObjectState(int32_t l) {
    int32_t o = LineObject(l);
    return o >= 0 ? mapTriggerObjects[o].state : -1;
}

int32_t LineTriggerType(int32_t l) {
    int32_t t = LineTrigger(l);
    return t >= 0 ? mapTriggers[t].type : -1;
}

bool IsPlayer(const Entity& e) {
    // Goes by the think kind rather than by address, so the answer also holds for a copied record.
    return G_ThinkKind(e) == AI_USER;
}

void PlayPhysics(const Entity& e, bool global) {
    const EntityDef& d = G_DefOf(e);
    Snd_PlaySampleAtPoint(Vec2{e.x, e.y}, d.samples[S_PHYSICS], d.flags[DEF_AI_ACID] != 0, global);
}

float Gravity() {
    return G_CurrentTheme().gravity;
}

// The line's height at x less the body that hangs below a ceiling.
float UnderCeiling(const Entity& e, const Linedef& L) {
    // Width works as a radius around e.y, and height counts only when it exceeds width. Under a
    // line at 100, a body of width 10 and height 40 goes to 50; with height 10 it goes to 90.
    return Map_LineYAt(L, e.x) - e.width - (e.height > e.width ? e.height : 0.0f);
}

void BlowerTail(Entity& e) {
    const EntityDef& d = G_DefOf(e);
    // Depends on hitWall, so it has to run after the routine that may set it.
    if (e.attackKind == AI_BLOW && e.hitWall &&
        (e.moveType == MOVE_FLY || d.stats[STAT_THINK] == AI_NONE || d.flags[DEF_AI_NOBOUNCE])) {
        e.childShown = 1;
        e.removeRequest = 1;
    }
}

void Settle(Entity& e, int32_t l) {
    e.onGround = 1;
    e.velY = 0.0f;
    e.groundLinedef = l;
}

// A mover closing on the entity: the player stops it, others are crushed.
void MoverTest(Entity& e, int32_t l) {
    int32_t o = LineObject(l);
    int32_t state = LineObjectState(l);
    if (o < 0 || LineTriggerType(l) == TRIGGER_PLATFORM || (state != kMoverOpening && state != kMoverCrushed) ||
        e.takeDamage == TAKEDAMAGE_NONE) {
        return;
    }
    if (IsPlayer(e)) {
        // The state belongs to the whole trigger object, so one touched line changes it for the
        // mover's other lines too.
        mapTriggerObjects[o].state = kMoverCrushed;
    } else if (!G_DefOf(e).flags[DEF_AI_BOSS]) {
        e.health = HEALTH_CRUSHED;
    }
}

void HardLanding(Entity& e, int32_t l) {
    const EntityDef& d = G_DefOf(e);
    // Height lost since lift-off: leaving at 400 and landing at 220 gives 180, which is just a
    // hard fall. A tumbling body needs only 90.
    float fall = e.liftOffY - e.y;
    bool hard = fall >= (e.tumbling ? kHardFall / 2.0f : kHardFall) ||
                (d.stats[STAT_AI_SIZE] > 0 && e.velY <= -(Gravity() * 2.1f));
    if (!hard) {
        return;
    }
    if (LineTriggerType(l) != TRIGGER_FORCEWALL) {
        PlayPhysics(e, d.stats[STAT_AI_SIZE] > 1 || d.flags[DEF_FX_GLOBAL_AUDIO]);
        FX_LandingDust(e.visColumn, e.x, e.y - e.width, d.stats[STAT_AI_SIZE], l);
    }
    uint32_t world = gameClocks[CLOCK_WORLD];
    // A tumbling body about to expire gets 300 to 499 ms more from the landing; one with longer
    // left keeps its time.
    if (e.tumbling && e.timers[TIMER_LIFE] < world + 300) {
        e.timers[TIMER_LIFE] = world + 300 + (uint32_t)(OS_Random() % 200);
    }
}

void Land(Entity& e, int32_t l, float vyBefore) {
    const EntityDef& d = G_DefOf(e);
    bool missile = d.stats[STAT_THINK] == AI_MISSILE;
    const Linedef& L = mapLinedefs[l];
    if (e.moveType == MOVE_WALK && missile) {
        // The rebound scales with the theme's gravity. At gravity 1, a fall of -10 comes back as 9
        // and bounces on, while -3 comes back as 2.7 and settles below the limit of 3. A slope
        // steeper than 0.5 that rises the way the missile travels also ends the bouncing.
        e.velY = -e.velY * 0.9f * Gravity();
        if (e.velY > 0.0f) {
            e.velY = G_ClampFloat(e.velY, 1.0f, 20.0f);
        }
        if (e.velY < 3.0f || (L.slope > 0.5f && e.velX > 0.0f) || (L.slope < -0.5f && e.velX < 0.0f)) {
            Settle(e, l);
        }
    } else if (e.moveType == MOVE_WALK) {
        // vyBefore is the step's own vertical speed, so a rising body does not settle. The player
        // also waits until gamePlayerLandTime has passed.
        if (vyBefore <= 0.0f && (!IsPlayer(e) || gamePlayerLandTime <= gameClocks[CLOCK_REAL])) {
            Settle(e, l);
        }
    }
    if (e.moveType == MOVE_WALK && !missile && !e.fxFloat && !e.fxForceWall && !e.fxFade) {
        HardLanding(e, l);
    }
}

void StopAtWallInPlace(Entity& e, float wallX, uint8_t pushingRight) {
    // The body is moved only when its velocity points into the wall. With the wall at 100 and
    // width 12, one moving right ends at 88.
    if (pushingRight && e.velX > 0.0f) {
        e.x = wallX - e.width;
    } else if (!pushingRight && e.velX < 0.0f) {
        e.x = wallX + e.width;
    }
    // The player is placed but never flagged here. The hitWall test keeps a body from bouncing or
    // turning again while the flag stands.
    if (IsPlayer(e) || e.hitWall) {
        return;
    }
    const EntityDef& d = G_DefOf(e);
    if (e.tumbling && !e.onGround && fabsf(e.velX) > 0.3f) {
        e.velX = -0.5f * e.velX;
        PlayPhysics(e, d.flags[DEF_FX_GLOBAL_AUDIO] != 0);
    } else if (G_EntityCanTurn(e)) {
        // Pushed right means the wall is on the right, so the body turns left, away from it.
        e.facingLeft = pushingRight;
    }
    e.hitWall = 1;
}

void CollideWallInPlace(Entity& e, int32_t l, float x0) {
    const EntityDef& d = G_DefOf(e);
    const Linedef& L = mapLinedefs[l];
    float r = e.width;
    if (e.moveType == MOVE_NONE) {
        return;
    }
    // A walker steps over a wall whose top is within 0.1 of its foot.
    if (e.moveType == MOVE_WALK && e.y - r >= L.y2 - 0.1f) {
        return;
    }
    if (d.flags[DEF_AI_ACID] && LineObject(l) >= 0 && LineTriggerType(l) != TRIGGER_BREAKAWAY) {
        return;
    }
    bool ceiling = Map_IsCeilingLine(l);
    // The centre's x at contact: for a wall at 100 and width 10, 90 on the left side or 110 on the
    // right for a ceiling line.
    float wall = ceiling ? L.x1 + r : L.x1 - r;
    bool nearEnd = r > G_Distance(e.x, e.y, L.x1, L.y1) || r > G_Distance(e.x, e.y, L.x2, L.y2);
    bool fly = e.moveType == MOVE_FLY && d.stats[STAT_THINK] == AI_MISSILE;
    // A step that began beyond the contact point is not pulled back, unless an end of the line
    // lies within the body's width. Flying missiles are also judged by their spawn point, so a
    // start already past the contact point does not lose the hit.
    if (wall >= x0 || (fly && L.x1 > (float)e.spawnX) || nearEnd) {
        if (!ceiling) {
            StopAtWallInPlace(e, L.x1, 1);
            BlowerTail(e);
            return;
        }
    }
    if (x0 >= wall || (fly && (float)e.spawnX > L.x1) || nearEnd) {
        if (ceiling) {
            StopAtWallInPlace(e, L.x1, 0);
        }
    }
    BlowerTail(e);
}

void CollideFloorInPlace(Entity& e, int32_t l, float vx, float vy, float x0, float yB, float xN, float yN,
                         uint8_t missileStop) {
    const EntityDef& d = G_DefOf(e);
    const Linedef& L = mapLinedefs[l];
    bool ceiling = Map_IsCeilingLine(l);
    bool missile = d.stats[STAT_THINK] == AI_MISSILE;
    float r = e.width;
    Linedef m;
    Map_MakeLinedef(&m, e.x, e.y, x0, yB, false);
    // Leaves some depth for a body already partly in the line. With width 10, a floor at 0 accepts
    // starts from 4 up, though contact is at 10; a ceiling at 100 accepts starts up to 95, though
    // contact is at 90.
    float rest = ceiling ? 5.0f - r : r - 6.0f;
    float s = Map_LineYAt(L, e.x) + rest;
    // The side the step came from is judged under its start as well as
    // under its end (the start held to the line's ends): under the end
    // alone, a body coming down on a slope it went up in a long step
    // looked to come from beneath, and went on through it.
    auto startS = [&]() { return Map_LineYWithin(L, x0) + rest; };

    bool approaching = true;
    bool crossing = true;
    if (missile) {
        if (L.slope == 0.0f) {
            approaching = yB > yN;
        } else {
            // Compares the path's slope with the line's. Moving left and down at slope 1 over a
            // floor of slope 0.5, the missile drops faster than the floor and so runs into it.
            approaching = (m.slope > L.slope && vx < 0.0f) || (L.slope > m.slope && vx > 0.0f);
            crossing = yB >= yN || (L.slope < 0.0f ? x0 > xN : xN > x0);
        }
    }
    bool continues = missile ? missileStop != 0 : false;
    int32_t g = e.groundLinedef;
    if (!ceiling && g >= 0 && g < numMapLinedefs) {
        const Linedef& G = mapLinedefs[g];
        // The line joins the current ground at its lower end, so the body is going uphill onto it.
        // It counts as coming from above without the height test, which would otherwise let it
        // sink through at the joint.
        if ((L.slope <= 0.0f && G.x1 == L.x2 && G.y1 == L.y2) || (L.slope >= 0.0f && G.x2 == L.x1 && G.y2 == L.y1)) {
            continues = true;
        }
    }
    // Standing on a LINEDEF_FLOOR line takes precedence, so groundLinedef is not handed over to
    // the LINEDEF_MFLOOR line.
    if (!ceiling && mapLinedefKinds[l] == LINEDEF_MFLOOR && e.onGround && g >= 0 && g < numMapLinedefs &&
        mapLinedefKinds[g] == LINEDEF_FLOOR) {
        return;
    }
    if (!ceiling && (yB >= s || yB >= startS() || continues) && approaching && crossing) {
        Land(e, l, vy);
        if (e.moveType == MOVE_FLY && !missile && (yB > s || yB > startS()) && vy < 0.0f) {
            // Land does nothing for flying bodies, so they are lifted here. With the floor at 0
            // and width 10, s is 4 and the body goes to 9.
            e.y = s + 5.0f;
        }
        e.hitWall = 1;
        BlowerTail(e);
        return;
    }
    if (!ceiling) {
        BlowerTail(e);
        return;
    }
    bool hits = (s >= yB || startS() >= yB || continues) && (missile || e.y > yB);
    int32_t state = LineObjectState(l);
    if (hits && !d.flags[DEF_AI_ACID] && !(IsPlayer(e) && (state == kMoverClosing || state == kMoverCrushing))) {
        uint32_t world = gameClocks[CLOCK_WORLD];
        if (e.moveType == MOVE_WALK && missile) {
            // One bounce per 100 ms, so that a missile still touching the ceiling is not turned
            // again at once.
            if (world > e.timers[TIMER_CEILING_BOUNCE]) {
                e.y = UnderCeiling(e, L);
                // The result always points down. At gravity 1, a rise of 10 gives -9, held to
                // -2.1; a missile already falling at 5 gives 4.5, held to -0.2.
                e.velY = G_ClampFloat(-0.9f * e.velY, -(2.1f * Gravity()), -0.2f);
                if (L.slope != 0.0f) {
                    e.velX = G_ClampFloat(e.velX, -e.speed, e.speed);
                }
                e.timers[TIMER_CEILING_BOUNCE] = world + 100;
            }
        } else {
            e.velY = 0.0f;
            e.y = UnderCeiling(e, L);
        }
        if (IsPlayer(e) && e.moveType == MOVE_WALK) {
            // Setting the time to now ends any later wait, so Land can settle the player again.
            gamePlayerLandTime = gameClocks[CLOCK_REAL];
        }
        e.hitWall = 1;
    }
    // Runs even when the ceiling did not stop the body, since a mover can act on a body that is
    // not rising.
    MoverTest(e, l);
    BlowerTail(e);
}

}  // namespace

bool G_EntityCanTurn(const Entity& e) {
    if (e.tumbling) {
        return false;
    }
    int32_t think = G_ThinkKind(e);
    if (think == AI_ITEM || think == AI_MISSILE || think == AI_FOLLOW || think == AI_WANDER ||
        (think == AI_AIM && e.moveType == MOVE_FLY)) {
        return false;
    }
    // A body that takes damage stops turning once its health is below 1; one that takes none may
    // turn at any health.
    return e.health >= 1 || e.takeDamage == TAKEDAMAGE_NONE;
}

// Handles one line of a step. x0, yB is where the step began and xN, yN where it ends; vx, vy is
// its velocity. Changes e directly, and may also change a mover's state or shatter a trigger.
void G_CollideLinedefInPlace(Entity& e, int32_t l, float vx, float vy, float x0, float yB, float xN, float yN,
                             int32_t pass, uint8_t missileStop, uint8_t wasOnGround) {
    const EntityDef& d = G_DefOf(e);
    const Linedef& L = mapLinedefs[l];
    if (e.width <= 0.0f || gameClocks[CLOCK_WORLD] < e.timers[TIMER_NO_COLLISION]) {
        return;
    }
    float high = players[0].y + 100.0f;
    // Skips only when the body and both ends of the line are more than 100 above the player.
    if (e.skipHighLinedefs && e.y > high && L.y1 > high && L.y2 > high) {
        return;
    }
    bool ceiling = Map_IsCeilingLine(l);
    int32_t think = d.stats[STAT_THINK];
    if (think == AI_MISSILE || e.attackKind == AI_BLOW) {
        if (L.vertical) {
            CollideWallInPlace(e, l, x0);
            if (e.moveType == MOVE_WALK && e.hitWall) {
                // A walking body leaves the wall slowly whatever its speed: 6 to the right comes
                // back as -1.
                e.velX = G_ClampFloat(-e.velX, -1.0f, 1.0f);
            }
        } else {
            CollideFloorInPlace(e, l, vx, vy, x0, yB, xN, yN, missileStop);
        }
        if (!e.hitWall) {
            return;
        }
        bool walkMissile = e.moveType == MOVE_WALK && think == AI_MISSILE;
        if (!d.flags[DEF_AI_ACID] && (!walkMissile || (LineObject(l) >= 0 && e.splashAmount > 16))) {
            // The time is set only before removal is requested, so touching further lines does not
            // postpone it.
            if (!e.removeRequest) {
                e.timers[TIMER_REFIRE] = gameClocks[CLOCK_WORLD] + 1200;
            }
            e.aimAngle = ceiling ? L.angle : L.angle + 180.0f;
            if (!d.flags[DEF_AI_KEEPANGLE]) {
                // For these bodies groundLinedef names the line that was hit, which may be a wall
                // or a ceiling.
                e.groundLinedef = l;
            }
        }
        if (e.moveType != MOVE_WALK && e.attackKind == AI_BLOW) {
            e.removeRequest = 1;
        }
        int32_t t = LineTrigger(l);
        // The amount must exceed 16: 17 shatters the trigger, 16 does not. The return skips the
        // bounce sound and count.
        if (t >= 0 && mapTriggers[t].type == TRIGGER_BREAKAWAY && mapTriggers[t].link == 2 && e.splashAmount > 16) {
            G_ShatterTrigger(t);
            e.removeRequest = 1;
            return;
        }
        // Sound and count share the limit, so a body is heard for three bounces at most.
        if (e.moveType == MOVE_WALK && !e.removeRequest && e.bounceCount < 3) {
            PlayPhysics(e, d.flags[DEF_FX_GLOBAL_AUDIO] != 0);
            e.bounceCount += 1;
        }
        return;
    }
    int32_t o = LineObject(l);
    bool crushing = o >= 0 && mapTriggerObjects[o].state == kMoverCrushing && LineTriggerType(l) != TRIGGER_PLATFORM &&
                    e.takeDamage != TAKEDAMAGE_NONE;
    if (L.vertical) {
        CollideWallInPlace(e, l, x0);
        // Only a side whose first end lies above the body's centre crushes; beside a lower one the
        // body is just stopped.
        if (crushing && !IsPlayer(e) && L.y1 > e.y) {
            if (d.flags[DEF_AI_BOSS] || d.stats[STAT_AI_SIZE] > 0) {
                if (LineTriggerType(l) == TRIGGER_DOOR) {
                    mapTriggerObjects[o].state = kMoverCrushed;
                }
            } else {
                e.health = HEALTH_CRUSHED;
            }
        }
        return;
    }
    if (!ceiling) {
        // Other bodies land only on the first pass and only if they were airborne before the step.
        if (!wasOnGround && pass == 0) {
            CollideFloorInPlace(e, l, vx, vy, x0, yB, xN, yN, missileStop);
        }
        return;
    }
    if (crushing) {
        if (IsPlayer(e)) {
            if (LineTriggerType(l) == TRIGGER_DOOR) {
                mapTriggerObjects[o].state = kMoverCrushed;
            }
        } else if (!d.flags[DEF_AI_BOSS]) {
            e.health = HEALTH_CRUSHED;
        }
        // Returns before the ceiling stop below, so a crushing mover leaves velocity and position
        // alone.
        return;
    }
    if (e.velY > 0.0f) {
        e.velY = 0.0f;
        e.y = UnderCeiling(e, L);
        if (IsPlayer(e)) {
            gamePlayerLandTime = gameClocks[CLOCK_REAL];
        }
    }
}


// The entry points by value; the movement step works on the record in place.
Entity G_StopAtWall(Entity e, float wallX, uint8_t pushingRight) {
    StopAtWallInPlace(e, wallX, pushingRight);
    return e;
}

Entity G_CollideWall(Entity e, int32_t l, float x0) {
    CollideWallInPlace(e, l, x0);
    return e;
}

Entity G_CollideFloor(Entity e, int32_t l, float vx, float vy, float x0, float yB, float xN, float yN,
                      uint8_t missileStop) {
    CollideFloorInPlace(e, l, vx, vy, x0, yB, xN, yN, missileStop);
    return e;
}

// The caller must store the returned record to keep the entity's changes. Mover states, shattered
// triggers and gamePlayerLandTime change at once even if the record is dropped.
Entity G_CollideLinedef(Entity e, int32_t l, float vx, float vy, float x0, float yB, float xN, float yN,
                        int32_t pass, uint8_t missileStop, uint8_t wasOnGround) {
    G_CollideLinedefInPlace(e, l, vx, vy, x0, yB, xN, yN, pass, missileStop, wasOnGround);
    return e;
}

PLIXO_GAME_END
