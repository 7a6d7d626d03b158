// Cannon fodder: enemies of the level's fodder list spawned at regular
// intervals just outside the view, from the left and right edges in turn,
// or dropped from above.
#include <cmath>

#include "frontend/seq.h"
#include "game/damage.h"
#include "game/entity.h"
#include "game/fodder.h"
#include "game/game.h"
#include "game/move.h"
#include "game/player.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/render.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

uint32_t fodderNextSpawn[2] = {0, 0};
uint8_t fodderSide[2] = {0, 0};
int32_t fodderLastY[2] = {0, 0};

namespace {

enum FodderRain {
    RAIN_NONE = 0,     // on the ground beyond the view's edge
    RAIN_BESIDE = 1,   // from above, beside the view
    RAIN_RANDOM = 2,   // either, at random
    RAIN_INSIDE = 3,   // from above, inside the view near its edge
};

// Split screen: a view of index 1 or more has been drawn.
bool SplitScreen() {
    return numPlayers > 1 && glViewIndex >= 1;
}

// The player whose view band reaches the spawn edge.
int32_t EdgePlayer(const int32_t bands[2][2], int32_t edge, bool low) {
    if (numPlayers < 2) {
        return 0;
    }
    if (low) {
        return bands[0][0] == edge ? 0 : 1;
    }
    return bands[0][1] == edge ? 0 : 1;
}

// Interior levels: the floor line of the column at x nearest to the
// player's height that lies in no forbid zone. False without one.
bool InteriorFloor(int32_t column, float x, const Entity& t, float nearY, float* y) {
    const VisBlock& block = mapVisBlocks[G_ClampInt(column, 0, MAP_VIS_COLUMNS - 1)];
    float best = 10000.0f;
    bool found = false;
    for (int32_t k = 0; k < block.numLinedefs && k < VIS_MAX_LINEDEFS; k++) {
        int32_t l = block.linedefs[k];
        if (l < 0 || l >= numMapLinedefs) {
            continue;
        }
        const Linedef& line = mapLinedefs[l];
        if (mapLinedefKinds[l] != 0 || line.vertical || line.open || x < line.x1 || x > line.x2) {
            continue;
        }
        float candidate = Map_LineYAt(line, x) + t.width + 5.0f;
        float distance = G_AbsDiff(candidate, nearY);
        if (distance < best && !G_ForbidZoneAt(column, x, candidate)) {
            best = distance;
            *y = candidate;
            found = true;
        }
    }
    return found;
}

// One spawn of a view's cannon fodder as it is worked out: the template t
// of definition d, the edge side f (1 left), the view band low..high and the
// point x, y.
struct FodderSpawn {
    int32_t v;
    int32_t d;
    Entity t;
    uint32_t now;
    float interval;
    float h;             // how far beyond the band's edge, by the definition's sight
    bool twoPlayers, split;
    bool rain, inside, shared, apart;
    uint8_t f;
    int32_t low, high;
    int32_t edgePlayer;  // the player whose view the edge belongs to
    float x, y;
    int32_t column;
    bool failed;
};

// The band the spawn edge belongs to: the view's own band when the players
// are apart, else both views' bands together.
void SpawnBand(FodderSpawn& s, const int32_t bands[2][2]) {
    s.low = bands[0][0];
    s.high = bands[0][1];
    if (s.twoPlayers) {
        if (s.apart) {
            s.low = bands[s.v][0];
            s.high = bands[s.v][1];
        } else {
            s.low = bands[0][0] < bands[1][0] ? bands[0][0] : bands[1][0];
            s.high = bands[0][1] > bands[1][1] ? bands[0][1] : bands[1][1];
        }
    }
    s.edgePlayer = EdgePlayer(bands, s.f ? s.low : s.high, s.f != 0);
    if (s.twoPlayers && s.apart) {
        s.edgePlayer = s.v;
    }
}

// The point: beyond the band's edge on the ground (past the other view's
// band when it lies there), or above the view for a rain.
void SpawnPoint(FodderSpawn& s, const int32_t camera[2], int32_t otherY, const int32_t bands[2][2]) {
    if (!s.rain) {
        s.x = s.f ? (float)s.low - s.h : (float)s.high + s.h;
        const int32_t* other = bands[1 - s.v];
        if (s.twoPlayers && s.apart && s.x > (float)other[0] && s.x < (float)other[1]) {
            s.x = s.f ? (float)other[0] - s.h : (float)other[1] + s.h;
            s.shared = true;
            s.edgePlayer = 1 - s.v;
        }
        return;
    }
    if (s.inside) {
        s.x = s.f ? (float)s.low + (176.0f - s.h) : (float)s.high - (176.0f - s.h);
        Entity near = G_PlayerTwoNearer(s.x, (float)camera[1], false) ? players[1] : players[0];
        s.y = near.y + 128.0f;
    } else {
        s.x = s.f ? (float)camera[0] - (s.h + 224.0f) : (float)camera[0] + (s.h + 224.0f);
        s.y = (float)camera[1];
        if (s.twoPlayers && otherY > camera[1]) {
            s.y = (float)otherY;
        }
    }
    s.y += (float)G_ClampInt(G_FloatToInt(s.t.width) - 52, 0, 1024) + 364.0f;
    if (s.split) {
        s.y -= 150.0f;
    }
    s.t.timers[TIMER_IGNORE_COLLISION] = s.now + 600;
    s.t.hasFloor = 1;
}

// A flyer spawned on the ground side rises above the view's player, by the
// camera's offset, and keeps clear of the last one spawned on its side.
void FlyerHeight(FodderSpawn& s, const Entity& viewPlayer, int32_t side) {
    if (s.y < viewPlayer.y) {
        s.y = viewPlayer.y;
    }
    const FodderList* list =
        mapFodderList >= 0 && mapFodderList < FODDER_MAX_LISTS ? &fodderLists[mapFodderList] : nullptr;
    bool mixed = list && list->mixedMoveTypes;
    if (s.split) {
        s.y += (float)(G_RandomInt(32767) % 50 + 50 + (mixed ? 50 : 0));
    } else {
        s.y += (float)(G_RandomInt(32767) % 100 + 100 + (mixed ? 100 : 0));
    }
    int32_t c = G_DefOf(viewPlayer).values[DV_FX_CAMERA];
    if (c >= 1) {
        s.y += (float)(G_RandomInt(32767) % c);
    } else if (c < 0) {
        s.y += (float)c;
    }
    float gap = 3.0f * s.t.width;
    float last = (float)fodderLastY[side];
    if (G_AbsDiff(s.y, last) < gap) {
        s.y += last > s.y ? -gap : gap;
    }
}

// Drops the template to the floor below (x, height) and takes its y.
void DropSpawnTo(FodderSpawn& s, float height) {
    s.t.x = s.x;
    s.t.y = height;
    s.t.visColumn = s.column;
    s.t = Map_DropToFloor(s.t, false);
    s.y = s.t.y;
}

// The spawn's height at x on the ground side: the definition's horizon, or
// the floor below the view's player's height.
void GroundHeight(FodderSpawn& s, const Entity& viewPlayer) {
    int32_t horizon = entityDefs[s.d].values[DV_AI_SPAWN_HORIZON];
    if (horizon != 0) {
        s.y = (float)(horizon + mapGuide);
    } else {
        DropSpawnTo(s, viewPlayer.y + 220.0f);
    }
}

// A walker dropped from above falls with its collision off at first, to
// pass what lies over the view. It needs a floor below to land on, and its
// collision back before it can reach that floor: falling on through it, a
// drop left the level unseen. Without a floor below, no drop.
void DropLanding(FodderSpawn& s) {
    const float kNoFloor = 999999.0f;
    float below = Map_FloorDistance(s.x, s.y, s.column);
    if (below >= kNoFloor) {
        s.failed = true;
        return;
    }
    // The soonest it can get there is at its greatest fall speed, and a
    // tick may be the longest one.
    float fastest = fabsf(G_FallSpeedLimit(s.t, false)) * 0.1f;
    if (fastest <= 0.0f) {
        return;
    }
    float ms = (below - s.t.width) / fastest - (float)SYS_MAX_TICK_MS;
    uint32_t end = s.now + (uint32_t)G_ClampFloat(ms, 0.0f, 600.0f);
    if (end < s.t.timers[TIMER_IGNORE_COLLISION]) {
        s.t.timers[TIMER_IGNORE_COLLISION] = end;
    }
}

// Places the spawn within the level: its height, an interior floor for a
// walker, and no forbid zone; failed when there is no such place.
void PlaceSpawn(FodderSpawn& s) {
    s.column = Map_VisColumn(s.x);
    s.failed = true;
    const Entity& viewPlayer = players[s.twoPlayers ? s.v : 0];
    if (!(s.x > mapClampLeft && s.x < mapClampRight)) {
        return;
    }
    s.failed = false;
    int32_t side = s.f ? 1 : 0;
    if (!s.rain) {
        GroundHeight(s, viewPlayer);
        if (s.t.moveType == MOVE_FLY) {
            FlyerHeight(s, viewPlayer, side);
        }
    }
    fodderLastY[side] = G_FloatToInt(s.y);
    bool walker = s.t.moveType == MOVE_WALK;
    if (mapInterior && walker) {
        float floorY = 0.0f;
        if (InteriorFloor(s.column, s.x, s.t, players[s.edgePlayer].y, &floorY)) {
            fodderLastY[side] = G_FloatToInt(floorY);
            DropSpawnTo(s, floorY);
        } else {
            s.failed = true;
        }
    } else if (G_ForbidZoneAt(s.column, s.x, s.y)) {
        s.failed = true;
        if (walker && !s.rain) {
            DropSpawnTo(s, viewPlayer.y + 320.0f);
            s.failed = G_ForbidZoneAt(s.column, s.x, s.y);
        }
    }
    // Never on or beside a player: a drop beside the view falls where a
    // player may stand. It comes from the other side a little later.
    if (!s.failed && G_WithinPlayerReach(s.x, s.y, s.t.width, s.rain)) {
        s.failed = true;
    }
    if (!s.failed && s.rain && walker) {
        DropLanding(s);
    }
}

}  // namespace

void G_ResetFodderSpawn() {
    for (int32_t v = 0; v < 2; v++) {
        fodderNextSpawn[v] = 0;
        fodderSide[v] = 0;
        fodderLastY[v] = 0;
    }
}

void G_FodderSpawnBand(int32_t x, int32_t band[2]) {
    band[0] = x - FODDER_BAND_HALF;
    band[1] = x + FODDER_BAND_HALF;
}

bool G_ForbidZoneAt(int32_t column, float x, float y) {
    if (column < 0 || column >= MAP_VIS_COLUMNS) {
        return false;
    }
    int32_t count = 0;
    const uint16_t* forbids = Map_ColumnTriggersOfType(column, TRIGGER_FORBID, &count);
    for (int32_t k = 0; k < count; k++) {
        const Trigger& t = mapTriggers[forbids[k]];
        if (t.type == TRIGGER_FORBID && t.state == TRIGGER_STATE_ON && t.link > 1 && x >= (float)t.xMin &&
            x <= (float)t.xMax && y >= (float)t.yMin && y <= (float)t.yMax) {
            return true;
        }
    }
    return false;
}

void AI_CannonFodderSpawn(int32_t v, const int32_t camera[2], int32_t otherY, const int32_t bands[2][2],
                          int32_t separation) {
    if (v < 0 || v > 1) {
        return;
    }
    uint32_t now = gameClocks[CLOCK_WORLD];
    if (now <= fodderNextSpawn[v]) {
        return;
    }
    int32_t d = G_PickFodderMember(mapFodderList);
    if (d < 0 || d >= numEntityDefs) {
        char name[128];
        G_FodderName(name, mapFodderList);
        Sys_Warning("Invalid entity in fodder list", name, "AI_CannonFodderSpawn", "");
        mapFodderList = -1;
        return;
    }
    FodderSpawn s = {};
    s.v = v;
    s.d = d;
    s.t = entityTemplates[d];
    s.now = now;
    // The speed comes from the level file: a negative or huge one must not
    // turn into a time beyond the clock's range.
    s.interval = (float)G_ClampInt(mapFodderSpeed, 0, 20000000) * 100.0f;
    s.h = (float)G_ClampInt(entityDefs[d].values[DV_AI_VIS_RANGE] - 32, 0, 1024);
    s.twoPlayers = numPlayers > 1;
    s.split = SplitScreen();
    s.rain = mapFodderRain > RAIN_NONE;
    if (mapFodderRain == RAIN_RANDOM) {
        s.rain = (G_RandomInt(32767) & 1) != 0;
    }
    s.inside = mapFodderRain == RAIN_INSIDE;
    s.shared = separation == -1 || s.inside;
    s.apart = !s.shared;
    s.f = fodderSide[v];
    SpawnBand(s, bands);
    SpawnPoint(s, camera, otherY, bands);
    if (s.twoPlayers && mapFodderRain <= RAIN_RANDOM) {
        static const float kShared[3] = {1.8f, 1.6f, 1.4f};
        static const float kApart[3] = {0.9f, 0.8f, 0.75f};
        int32_t skill = G_ClampInt(gameSkill, 0, 2);
        s.interval *= s.shared ? kShared[skill] : kApart[skill];
    }
    PlaceSpawn(s);

    if (s.failed) {
        fodderNextSpawn[v] = now + (uint32_t)(s.interval * 0.7f);
    } else if (s.t.moveType != MOVE_FLY && !s.t.hasFloor) {
        fodderNextSpawn[v] = now + (uint32_t)s.interval;
    } else {
        if (s.t.moveType == MOVE_FLY) {
            s.t.timers[TIMER_IGNORE_COLLISION] = now + 600;
        }
        Vec2 at = {s.x, s.y};
        if (G_UnderWater(at, s.column)) {
            s.t.inWater = 1;
        }
        s.t.x = s.x;
        s.t.y = s.y;
        s.t.visColumn = s.column;
        G_LaunchEntity(s.t, -1, d, 0, at, s.f == 0 ? -180.0f : 0.0f, 0, 0, 0);
        fodderNextSpawn[v] = now + (uint32_t)s.interval;
    }
    fodderSide[v] = s.f ? 0 : 1;
}

void G_SpawnCannonFodder() {
    if (mapFodderList < 0 || sysLobotomy || seqActive || G_FocusRuns()) {
        return;
    }
    int32_t bands[2][2];
    int32_t first[2] = {cameraX, cameraY};
    int32_t second[2] = {cameraX, cameraY};
    if (SplitScreen()) {
        first[0] = cameraX2;
        first[1] = cameraY2;
    }
    G_FodderSpawnBand(first[0], bands[0]);
    if (numPlayers > 1) {
        G_FodderSpawnBand(second[0], bands[1]);
    } else {
        bands[1][0] = bands[0][0];
        bands[1][1] = bands[0][1];
    }
    if (!SplitScreen()) {
        AI_CannonFodderSpawn(0, first, first[1], bands, -1);
        return;
    }
    int32_t separation = -1;
    if (bands[1][1] < bands[0][0]) {
        separation = 1;
    } else if (bands[0][1] < bands[1][0]) {
        separation = 0;
    }
    AI_CannonFodderSpawn(0, first, second[1], bands, separation);
    if (mapFodderRain <= RAIN_RANDOM) {
        AI_CannonFodderSpawn(1, second, first[1], bands, separation);
    }
}

PLIXO_GAME_END
