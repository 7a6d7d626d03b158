// Movement intents of chasers: the leash to the spawn point or a trigger
// box, patrols, the distance band, the pause after firing and the moving
// state of the movement loop sound.
#include <cmath>

#include "game/entity.h"
#include "game/game.h"
#include "game/move.h"
#include "game/player.h"
#include "game/think.h"
#include "platform/util/util.h"
#include "world/map.h"

// Decides which way an entity wants to go and whether it may, by writing moveLeft, moveRight and
// mayMove in the shared entities array. G_EntityRange first asks G_LeashCheck, which applies a
// trigger box, a range around the spawn point or no leash at all. The distance band to the player
// comes last and is skipped where mayMove is clear. The other functions judge or mark whether an
// entity counts as moving, and turn zombies round.
PLIXO_GAME_BEGIN

namespace {

const float kMovingSpeed = 0.2f;

// The leash turn: the facing reverses unless the definition keeps it.
void Turn(int32_t i, uint8_t facing) {
    if (G_DefOf(entities[i]).flags[DF_AI_KEEPFACE]) {
        return;
    }
    if (entities[i].facing != facing) {
        G_SetFacing(i, facing);
    }
}

// A patrol paces from edge to edge; without patrol the entity roams freely inside the box and is
// pointed back at its edges. Both paths return false, so G_EntityRange does not grant mayMove
// afresh.
bool BoxRules(int32_t i, int32_t p, int32_t t, float d, bool patrol) {
    Entity& e = entities[i];
    const EntityDef& def = G_DefOf(e);
    float xmin = (float)mapTriggers[t].xMin;
    float xmax = (float)mapTriggers[t].xMax;
    if (patrol) {
        if (e.facing) {
            if (e.x > xmin) {
                e.moveLeft = 1;
            } else {
                Turn(i, 0);
                entities[i].moveRight = 1;
            }
        } else if (e.x < xmax) {
            e.moveRight = 1;
        } else {
            Turn(i, 1);
            entities[i].moveLeft = 1;
        }
        return false;
    }
    // On or past an edge the intent points back into the box while mayMove is cleared. The cleared
    // mayMove also makes G_EntityRange return before its distance band can overwrite that
    // direction.
    e.moveLeft = e.x >= xmax ? 1 : 0;
    e.moveRight = e.x <= xmin ? 1 : 0;
    if (e.x <= xmin || e.x >= xmax) {
        e.mayMove = 0;
        return false;
    }
    e.mayMove = 1;
    int32_t lo = def.values[DV_AI_DISTANCE_MIN];
    int32_t hi = def.values[DV_AI_DISTANCE_MAX];
    // Stops a chaser at the box edge when its player is out of the band and beyond that same edge.
    // With xmax 500, an entity at 495 stops for a player at 700, but not for one at 300.
    if (hi >= lo && d > (float)hi) {
        float px = players[p == 1 ? 1 : 0].x;
        bool atEdge = (e.x <= xmin + 8.0f && px < e.x) || (e.x >= xmax - 8.0f && px > e.x);
        if (atEdge) {
            e.moveLeft = e.moveRight = e.mayMove = 0;
        }
    }
    return false;
}

// With the spawn point at 500 and a range of 100, an entity facing left keeps going until x is
// 400, where dx reaches 100 and it heads right. The limit on the other side is 600.
bool RangeRules(int32_t i, float range) {
    Entity& e = entities[i];
    float dx = (float)e.spawnXi - e.x;
    if (e.facing) {
        if (dx < range) {
            e.moveLeft = 1;
        } else {
            Turn(i, 0);
            entities[i].moveRight = 1;
        }
    } else if (dx > -range) {
        e.moveRight = 1;
    } else {
        Turn(i, 1);
        entities[i].moveLeft = 1;
    }
    return false;
}

}  // namespace

int32_t G_LeashTrigger(int32_t link) {
    int32_t t = G_EntityLinkTrigger(link);
    // A link past the level's triggers names nothing.
    if (t < 0 || t >= numMapTriggers) {
        return -1;
    }
    uint16_t type = mapTriggers[t].type;
    return (type == TRIGGER_ALWAYS || type == TRIGGER_AREA) ? t : -1;
}

// True means that no leash applies and the caller works out mayMove itself; false means that the
// leash has the say.
bool G_LeashCheck(int32_t i, int32_t p, int32_t trigger, float d, bool patrol) {
    if (!G_ValidEntity(i)) {
        return true;
    }
    const EntityDef& def = G_DefOf(entities[i]);
    int32_t range = def.values[DV_AI_RANGE];
    bool inTable = trigger >= 0 && trigger < numMapTriggers;
    bool leash = inTable && (mapTriggers[trigger].type == TRIGGER_ALWAYS || mapTriggers[trigger].type == TRIGGER_AREA);
    // Without a positive range, just the two leash trigger types hold the entity. With one, a
    // trigger of any type serves as the box, and the spawn point counts only when there is no
    // trigger.
    if (range <= 0) {
        return leash ? BoxRules(i, p, trigger, d, patrol) : true;
    }
    if (!inTable) {
        return RangeRules(i, (float)range);
    }
    // A range of 1 with a trigger leaves the intents as they were, yet still reports a leash.
    if (range == 1) {
        return false;
    }
    return BoxRules(i, p, trigger, d, patrol);
}

void G_EntityRange(int32_t i, int32_t p, float d) {
    if (!G_ValidEntity(i)) {
        return;
    }
    Entity& e = entities[i];
    const EntityDef& def = G_DefOf(e);
    uint32_t world = gameClocks[CLOCK_WORLD];
    // During the pause after firing, the intents of the previous call stay in place.
    if (def.values[DV_AI_STOP_ON_FIRING] > 0 && e.timers[TIMER_FIRING_PAUSE] > world) {
        return;
    }
    // A follower without a range does not pace its box; it is merely kept inside.
    bool patrol = def.thinkKind != AI_FOLLOW || def.values[DV_AI_RANGE] != 0;
    int32_t t = G_EntityLinkTrigger(e.link);
    bool free = G_LeashCheck(i, p, t >= 0 && t < numMapTriggers ? t : -1, d, patrol);
    Entity& f = entities[i];
    if (free) {
        if (f.held) {
            f.mayMove = 0;
        } else {
            f.mayMove = ((f.moveType == MOVE_WALK && f.onGround) || f.moveType == MOVE_FLY) ? 1 : 0;
        }
    }
    if (!f.mayMove || (def.thinkKind != AI_AIM && def.thinkKind != AI_FOLLOW)) {
        return;
    }
    int32_t lo = def.values[DV_AI_DISTANCE_MIN];
    int32_t hi = def.values[DV_AI_DISTANCE_MAX];
    // With a band of 100 to 200, a distance of 150 stops the entity, while 80 points it away from
    // the player with mayMove cleared. At exactly 100 or 200 neither case applies.
    if (hi >= lo && (float)lo < d && d < (float)hi) {
        f.moveLeft = f.moveRight = f.mayMove = 0;
    } else if (lo > 0 && d < (float)lo) {
        float px = players[p == 1 ? 1 : 0].x;
        f.mayMove = 0;
        f.moveLeft = f.x < px ? 1 : 0;
        f.moveRight = px <= f.x ? 1 : 0;
    }
}

bool G_EntityMoving(const Entity& e) {
    uint32_t world = gameClocks[CLOCK_WORLD];
    if (e.timers[TIMER_FIRING_PAUSE] > world) {
        return false;
    }
    bool movingX = e.velocityX >= kMovingSpeed || e.velocityX <= -kMovingSpeed;
    bool movingY = e.velocityY >= kMovingSpeed || e.velocityY <= -kMovingSpeed;
    // Vertical speed does not count for walkers, so one that falls straight down is not moving by
    // this test.
    if (movingX || (e.moveType != MOVE_WALK && movingY)) {
        return true;
    }
    const EntityDef& d = G_DefOf(e);
    return d.flags[DF_FX_MOVE_LOOP] && e.timers[TIMER_MOVE_LOOP] > world && d.thinkKind != AI_USER &&
           d.thinkKind != AI_FOLLOW;
}

Entity G_MarkMoving(Entity e) {
    if (!G_DefOf(e).flags[DF_FX_MOVE_LOOP] || !G_EntityCanAct(e)) {
        return e;
    }
    if (e.moveType == MOVE_WALK) {
        if (!e.onGround) {
            return e;
        }
        // Keeps a walker counted as moving by G_EntityMoving for 50 ms after its last mark, even
        // if its speed drops below the threshold.
        e.timers[TIMER_MOVE_LOOP] = gameClocks[CLOCK_WORLD] + 50;
    }
    e.moving = 1;
    return e;
}

void G_MarkMoving(int32_t i) {
    if (G_ValidEntity(i)) {
        entities[i] = G_MarkMoving(entities[i]);
    }
}

void G_ZombieTurnAround(int32_t i) {
    if (!G_ValidEntity(i)) {
        return;
    }
    Entity& e = entities[i];
    const EntityDef& d = G_DefOf(e);
    uint32_t world = gameClocks[CLOCK_WORLD];
    if (d.thinkKind != AI_ZOMBIE || d.flags[DF_AI_BOSS] || d.values[DV_AI_SIZE_MOVE] >= 2 ||
        d.values[DV_AI_SIZE_IMPACT] >= 2 || e.timers[TIMER_REPLAN] > world || e.speed <= 0.0f) {
        return;
    }
    G_SetFacing(i, e.facing ? 0 : 1);
    // Blocks another turn for 500 ms, since the check above refuses while this timer runs.
    entities[i].timers[TIMER_REPLAN] = world + 500;
    G_LevelAim(i);
}

PLIXO_GAME_END
