// The first game's cannon fodder: one random member of the level's list
// at a time, just outside the screen on alternate sides, walking in at
// floor level or dropping from above, at the level's interval.
#include <cmath>

#include "frontend/seq.h"
#include "game/damage.h"
#include "game/entity.h"
#include "game/fodder.h"
#include "game/game.h"
#include "game/player.h"
#include "game/think.h"
#include "platform/os/os.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/render.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

uint32_t fodderNextTime = 0;
uint8_t fodderSide = 0;
float fodderLastY[2] = {0.0f, 0.0f};

namespace {

// Forbid triggers block fodder from a link of 2 on.
const int32_t kForbidFodderLink = 1;
// Half the view around the camera.
const float kViewHalfWidth = 400.0f;
const float kViewHalfHeight = 300.0f;
// A walker dropped in from above lands at least this far from the player:
// well beyond its reach, with the time of its fall to see it coming.
const float kDropClearance = 224.0f;
// What a creature that appears must leave between its body and the
// player's: a step of the player's.
const float kStepClear = 48.0f;
// The time a person takes to react to a creature that appears (ms).
const float kReactMs = 500.0f;

// How the fodder comes in: at the sides, from above, or either at random.
enum FodderRain {
    FODDER_SIDES = 0,
    FODDER_ABOVE = 1,
    FODDER_EITHER = 2,
};

bool FromAbove() {
    if (mapFodderRain == FODDER_EITHER) {
        return (OS_Random() & 1) != 0;
    }
    return mapFodderRain == FODDER_ABOVE;
}

// A flier keeps clear of the player's floor and of the last one spawned on
// its side.
float FlierY(const Entity& t, float floorY, int32_t side, bool mixed) {
    const Entity& p = players[0];
    float y = (floorY > p.y ? floorY : p.y) + 100.0f + (float)(OS_Random() % 100);
    if (mixed) {
        y += 100.0f;
    }
    if (p.moveType == MOVE_FLY) {
        y -= (float)(OS_Random() % 100);
    }
    float gap = 3.0f * t.width;
    float last = fodderLastY[side];
    if (G_AbsDiff(y, last) < gap) {
        y += last > y ? -gap : gap;
    }
    return y;
}

// Whether a solid wall stands at the flier's height between the camera
// and the far side of its body: placed there it would hang in the wall,
// or behind it, out of the level.
bool WallInTheWay(const Entity& t, float x, float y) {
    float camera = (float)cameraX;
    float r = fabsf(t.width);
    float from = x < camera ? x - r : camera;
    float to = x < camera ? camera : x + r;
    float bottom = y - r;
    float top = y + fabsf(t.height) + r;
    for (int32_t i = 0; i < numMapLinedefs && i < MAP_MAX_LINEDEFS; i++) {
        const Linedef& l = mapLinedefs[i];
        if (!l.vertical || l.open || l.x1 < from || l.x1 > to) {
            continue;
        }
        if (fmaxf(l.y1, l.y2) >= bottom && fminf(l.y1, l.y2) <= top) {
            return true;
        }
    }
    return false;
}

Entity DropAt(Entity t, float x, float y) {
    t.x = x;
    t.y = y;
    t.floorBelow = 0;
    return Map_DropToFloor(t, true);
}

// Places the spawn beside the screen: on the floor below a point above the
// player, a second try higher when a walker's place is forbidden. Returns
// whether the place is free.
bool PlaceBeside(Entity* t, float x, float* y, int32_t side, bool mixed) {
    const Entity& p = players[0];
    *t = DropAt(*t, x, p.y + 220.0f);
    *y = t->y;
    if (t->moveType == MOVE_FLY) {
        *y = FlierY(*t, *y, side, mixed);
    }
    fodderLastY[side] = *y;
    t->visColumn = p.visColumn;
    if (t->moveType == MOVE_FLY && WallInTheWay(*t, x, *y)) {
        return false;
    }
    if (!G_FodderBlocked(x, *y)) {
        return true;
    }
    if (t->moveType == MOVE_FLY) {
        return false;
    }
    *t = DropAt(*t, x, p.y + 320.0f);
    *y = t->y;
    return !G_FodderBlocked(x, *y);
}

// Where a drop from above comes down on its side: 224 from the camera, or
// farther out when the player stands toward that side, so that it always
// lands a clearance away from the player, where the player sees it fall.
float DropX(int32_t side) {
    float sign = side == 0 ? 1.0f : -1.0f;
    float x = (float)cameraX + sign * 224.0f;
    float player = players[0].x;
    if ((x - player) * sign < kDropClearance) {
        x = player + sign * kDropClearance;
    }
    return x;
}

// A walker dropped in falls straight down with its collision on, onto the
// nearest floor below it: the drop is fit when that floor, and the body
// standing on it, lie within the view. Let through walls and floors for
// 600 ms as it once was, a walker dropped just above a ledge fell through
// it and on out of the level, gone without a shot; drifting toward the
// camera as it fell, it came down on the player's head.
bool DropLandsInView(const Entity& t, float x, float y) {
    float top = (float)cameraY + kViewHalfHeight;
    float bottom = (float)cameraY - kViewHalfHeight;
    float r = fabsf(t.width);
    if (fabsf(x - (float)cameraX) + r > kViewHalfWidth) {
        return false;
    }
    float floor = y - Map_FloorDistance(Vec2{x, y});
    return floor >= bottom && floor + 2.0f * r + fabsf(t.height) <= top;
}

// One spawn attempt; returns false when it failed (off the level, outside
// the view from above, or forbidden).
bool Spawn(int32_t def, int32_t side, uint32_t interval) {
    const Entity& p = players[0];
    uint32_t world = gameClocks[CLOCK_WORLD];
    Entity t = entityTemplates[def];
    t.fodder = 1;
    bool above = FromAbove();
    bool falls = above && t.moveType != MOVE_FLY;
    float x;
    float y = 0.0f;
    if (above) {
        x = DropX(side);
        y = (float)cameraY + kViewHalfHeight + 64.0f;
        t.floorBelow = 1;
    } else {
        x = (float)cameraX + (side == 0 ? 464.0f : -464.0f);
    }
    if (x <= mapInnerLeft || x >= mapInnerRight) {
        return false;
    }
    if (above) {
        fodderLastY[side] = y;
        t.visColumn = p.visColumn;
        if (G_FodderBlocked(x, y) || (falls && !DropLandsInView(t, x, y))) {
            return false;
        }
    } else if (!PlaceBeside(&t, x, &y, side, fodderLists[mapFodderList - 1].mixedMoveTypes != 0)) {
        return false;
    }
    if (t.floorBelow || t.moveType == MOVE_FLY) {
        if (t.moveType == MOVE_FLY) {
            t.timers[TIMER_NO_COLLISION] = world + 600;
        }
        t.liquidTrigger = G_WaterAt(Vec2{x, y}, t.visColumn);
        t.inLiquid = G_IsEntityRef(t.liquidTrigger) ? 1 : 0;
        int32_t before = numEntities;
        G_LaunchEntity(t, ENTITY_NONE, def, 0, Vec2{x, y}, side == 0 ? -180.0f : 0.0f, true, false, true);
        if (falls) {
            G_FallStraight(before);
        }
    }
    fodderNextTime = world + (gameSkill >= 3 ? (uint32_t)((float)interval * 0.7f) : interval);
    return true;
}

}  // namespace

void AI_CannonFodder() {
    uint32_t world = gameClocks[CLOCK_WORLD];
    if ((sysLobotomy && !seqActive) || world <= fodderNextTime || gameClocks[CLOCK_REAL] < gameFocusEndTime) {
        return;
    }
    int32_t def = G_PickFodderMember();
    int32_t speed = mapFodderSpeed + (gameSkill < 0 ? 5 : 0);
    uint32_t interval = (uint32_t)G_ClampInt(speed, 0, 1000000) * 100;
    // The list number comes from the level: one outside 1..16 has no
    // members either.
    if (def < 0 || def >= ENTITY_MAX_DEFS || mapFodderList < 1 || mapFodderList > FODDER_MAX_LISTS) {
        Sys_WarningInt("Invalid entity in fodder list", mapFodderList, "AI_CannonFodder", "");
        mapFodderList = 0;
        return;
    }
    if (!Spawn(def, fodderSide, interval)) {
        fodderNextTime = world + (uint32_t)((float)interval * 0.7f);
    }
    fodderSide = fodderSide ? 0 : 1;
}

bool G_WithinPlayerReach(Vec2 point, const Entity& creature) {
    const Entity& p = players[0];
    if (p.health <= 0) {
        return false;
    }
    float r = fabsf(creature.width);
    float walk = fabsf(creature.speed) * 0.1f * kReactMs;
    float reach = r + p.width + fmaxf(kStepClear, walk);
    return fabsf(point.x - p.x) < reach && point.y + r >= p.y - p.width;
}

void G_FallStraight(int32_t before) {
    if (numEntities <= before || numEntities > ENTITY_MAX) {
        return;
    }
    Entity& n = entities[numEntities - 1];
    if (n.moveType == MOVE_FLY) {
        return;
    }
    n.velX = 0.0f;
    n.moveForward = 0;
}

bool G_FodderBlocked(float x, float y) {
    for (int32_t k = 0; k < mapVisCurrent.numTriggers && k < VIS_MAX_TRIGGERS; k++) {
        int32_t t = mapVisCurrent.triggers[k];
        if (t < 0 || t >= numMapTriggers) {
            continue;
        }
        const Trigger& r = mapTriggers[t];
        if (r.type == TRIGGER_FORBID && r.link > kForbidFodderLink && x >= (float)r.xMin && x <= (float)r.xMax &&
            y >= (float)r.yMin && y <= (float)r.yMax) {
            return true;
        }
    }
    return false;
}

PLIXO_GAME_END
