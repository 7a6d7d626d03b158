// A player coming back after a death: beside its partner in co-op, with
// full health and a protection that outlasts its getting up, paid for with
// a shared life.
#include "game/entity.h"
#include "game/game.h"
#include "game/move.h"
#include "game/player.h"
#include "platform/snd/snd.h"
#include "platform/util/util.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

namespace {

const float kBesidePartner = 2.5f;

// Keeps a player placed in front of its partner out of the walls between
// them.
void PullOutOfWalls(Entity& p, const Entity& q) {
    if (q.visColumn < 0 || q.visColumn >= MAP_VIS_COLUMNS) {
        return;
    }
    const VisBlock& block = mapVisBlocks[q.visColumn];
    for (int32_t k = 0; k < block.numLinedefs; k++) {
        int32_t l = block.linedefs[k];
        if (l >= numMapLinedefs) {
            continue;
        }
        const Linedef& line = mapLinedefs[l];
        if (!q.facing) {
            if (line.x1 > q.x && line.x1 - p.x <= p.width) {
                p.x = line.x1 - p.width;
            }
        } else {
            float low = line.y1 < line.y2 ? line.y1 : line.y2;
            float high = line.y1 < line.y2 ? line.y2 : line.y1;
            if (line.x1 < q.x && p.x - line.x1 <= p.width && p.y >= low && p.y <= high) {
                p.x = line.x1 + p.width;
            }
        }
    }
}

}  // namespace

void G_RespawnPlayer(int32_t p, bool coop) {
    if (p < 0 || p >= ENTITY_MAX_PLAYERS) {
        return;
    }
    if (coop && numPlayers > 1) {
        const Entity& q = players[1 - p];
        Entity e = players[p];
        float side = q.facing ? -1.0f : 1.0f;
        e.x = q.x + side * kBesidePartner * e.width;
        e.y = q.y + 16.0f;
        e = G_LeaveGround(e);
        PullOutOfWalls(e, q);
        players[p] = e;
    }
    Entity& e = players[p];
    e.health = 100;
    const EntityDef& d = G_DefOf(e);
    G_PlayDefSound(d, S_RESPAWN, {e.x, e.y});
    // Lives are shared: they are kept in player 1's record.
    G_PlayerStat(0, PSTAT_LIVES, -1, false);

    Entity& r = players[p];
    r.attackOnTimer = 0;
    r.weaponSwitch = 1;
    r.timers[TIMER_APPEAR] = gameClocks[CLOCK_WORLD] + PLAYER_APPEAR_HOLD_MS;
    r.timers[TIMER_CHARGE] = gameClocks[CLOCK_PLAYER];
    // Protected well past the hold: ending 625 ms after it, the protection
    // ran out before a person had seen where they stood, and enemies around
    // the player hurt it on the first tick they could, death after death.
    playerStates[p].protectEnd = gameClocks[CLOCK_WORLD] + PLAYER_APPEAR_HOLD_MS + PLAYER_GET_UP_GRACE_MS;
    if (!(G_ValidDef(r.def) && entityTemplates[r.def].splash)) {
        r.splash = 0;
    }
    playerDying[p] = 0;
    playerDeathTime[p] = gameClocks[CLOCK_REAL];
    gameOver = 0;
}

PLIXO_GAME_END
