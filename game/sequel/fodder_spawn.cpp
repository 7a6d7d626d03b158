// Cannon fodder: enemies of the level's fodder list spawned at regular
// intervals just outside the view, from the left and right edges in turn,
// or dropped from above.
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

bool FocusRuns() {
    return mapFocusEnd > gameClocks[CLOCK_REAL];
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
    const VisBlock& block = mapVisBlocks[column];
    for (int32_t k = 0; k < block.numTriggers && k < VIS_MAX_TRIGGERS; k++) {
        int32_t i = block.triggers[k];
        if (i < 0 || i >= numMapTriggers) {
            continue;
        }
        const Trigger& t = mapTriggers[i];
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
    Entity t = entityTemplates[d];
    const EntityDef& def = entityDefs[d];
    // The speed comes from the level file: a negative or huge one must not
    // turn into a time beyond the clock's range.
    float interval = (float)G_ClampInt(mapFodderSpeed, 0, 20000000) * 100.0f;
    float h = (float)G_ClampInt(def.values[DV_AI_VIS_RANGE] - 32, 0, 1024);
    bool twoPlayers = numPlayers > 1;
    bool split = SplitScreen();

    bool rain = mapFodderRain > RAIN_NONE;
    if (mapFodderRain == RAIN_RANDOM) {
        rain = (G_RandomInt(32767) & 1) != 0;
    }
    bool inside = mapFodderRain == RAIN_INSIDE;
    bool shared = separation == -1 || inside;
    bool apart = !shared;
    uint8_t f = fodderSide[v];

    int32_t low = bands[0][0];
    int32_t high = bands[0][1];
    if (twoPlayers) {
        if (apart) {
            low = bands[v][0];
            high = bands[v][1];
        } else {
            low = bands[0][0] < bands[1][0] ? bands[0][0] : bands[1][0];
            high = bands[0][1] > bands[1][1] ? bands[0][1] : bands[1][1];
        }
    }
    int32_t edgePlayer = EdgePlayer(bands, f ? low : high, f != 0);
    if (twoPlayers && apart) {
        edgePlayer = v;
    }

    float x = 0.0f;
    float y = 0.0f;
    if (!rain) {
        x = f ? (float)low - h : (float)high + h;
        const int32_t* other = bands[1 - v];
        if (twoPlayers && apart && x > (float)other[0] && x < (float)other[1]) {
            x = f ? (float)other[0] - h : (float)other[1] + h;
            shared = true;
            edgePlayer = 1 - v;
        }
    } else {
        if (inside) {
            x = f ? (float)low + (176.0f - h) : (float)high - (176.0f - h);
            Entity near = G_PlayerTwoNearer(x, (float)camera[1], false) ? players[1] : players[0];
            y = near.y + 128.0f;
        } else {
            x = f ? (float)camera[0] - (h + 224.0f) : (float)camera[0] + (h + 224.0f);
            y = (float)camera[1];
            if (twoPlayers && otherY > camera[1]) {
                y = (float)otherY;
            }
        }
        y += (float)G_ClampInt(G_FloatToInt(t.width) - 52, 0, 1024) + 364.0f;
        if (split) {
            y -= 150.0f;
        }
        t.timers[TIMER_IGNORE_COLLISION] = now + 600;
        t.hasFloor = 1;
    }

    if (twoPlayers && mapFodderRain <= RAIN_RANDOM) {
        static const float kShared[3] = {1.8f, 1.6f, 1.4f};
        static const float kApart[3] = {0.9f, 0.8f, 0.75f};
        int32_t skill = G_ClampInt(gameSkill, 0, 2);
        interval *= shared ? kShared[skill] : kApart[skill];
    }

    int32_t column = Map_VisColumn(x);
    bool failed = true;
    const Entity& viewPlayer = players[twoPlayers ? v : 0];
    if (x > mapClampLeft && x < mapClampRight) {
        failed = false;
        int32_t side = f ? 1 : 0;
        if (!rain) {
            if (def.values[DV_AI_SPAWN_HORIZON] != 0) {
                y = (float)(def.values[DV_AI_SPAWN_HORIZON] + mapGuide);
            } else {
                t.x = x;
                t.y = viewPlayer.y + 220.0f;
                t.visColumn = column;
                t = Map_DropToFloor(t, false);
                y = t.y;
            }
            if (t.moveType == MOVE_FLY) {
                if (y < viewPlayer.y) {
                    y = viewPlayer.y;
                }
                const FodderList* list =
                    mapFodderList >= 0 && mapFodderList < FODDER_MAX_LISTS ? &fodderLists[mapFodderList] : nullptr;
                bool mixed = list && list->mixedMoveTypes;
                if (split) {
                    y += (float)(G_RandomInt(32767) % 50 + 50 + (mixed ? 50 : 0));
                } else {
                    y += (float)(G_RandomInt(32767) % 100 + 100 + (mixed ? 100 : 0));
                }
                int32_t c = G_DefOf(viewPlayer).values[DV_FX_CAMERA];
                if (c >= 1) {
                    y += (float)(G_RandomInt(32767) % c);
                } else if (c < 0) {
                    y += (float)c;
                }
                float gap = 3.0f * t.width;
                float last = (float)fodderLastY[side];
                if (G_AbsDiff(y, last) < gap) {
                    y += last > y ? -gap : gap;
                }
            }
        }
        fodderLastY[side] = G_FloatToInt(y);
        bool walker = t.moveType == MOVE_WALK;
        if (mapInterior && walker) {
            float nearY = players[edgePlayer].y;
            float floorY = 0.0f;
            if (InteriorFloor(column, x, t, nearY, &floorY)) {
                y = floorY;
                fodderLastY[side] = G_FloatToInt(y);
                t.x = x;
                t.y = y;
                t.visColumn = column;
                t = Map_DropToFloor(t, false);
                y = t.y;
            } else {
                failed = true;
            }
        } else if (G_ForbidZoneAt(column, x, y)) {
            failed = true;
            if (walker && !rain) {
                t.x = x;
                t.y = viewPlayer.y + 320.0f;
                t.visColumn = column;
                t = Map_DropToFloor(t, false);
                y = t.y;
                failed = G_ForbidZoneAt(column, x, y);
            }
        }
    }

    if (failed) {
        fodderNextSpawn[v] = now + (uint32_t)(interval * 0.7f);
    } else if (t.moveType != MOVE_FLY && !t.hasFloor) {
        fodderNextSpawn[v] = now + (uint32_t)interval;
    } else {
        if (t.moveType == MOVE_FLY) {
            t.timers[TIMER_IGNORE_COLLISION] = now + 600;
        }
        Vec2 at = {x, y};
        if (G_UnderWater(at, column)) {
            t.inWater = 1;
        }
        t.x = x;
        t.y = y;
        t.visColumn = column;
        G_LaunchEntity(t, -1, d, 0, at, f == 0 ? -180.0f : 0.0f, 0, 0, 0);
        fodderNextSpawn[v] = now + (uint32_t)interval;
    }
    fodderSide[v] = f ? 0 : 1;
}

void G_SpawnCannonFodder() {
    if (mapFodderList < 0 || sysLobotomy || seqActive || FocusRuns()) {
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
