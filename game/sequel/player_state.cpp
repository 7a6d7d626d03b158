// The players as a whole: which player the AI deals with, stat changes with
// their HUD blink, the state records, the entry into a level and the
// followers.
#include <cmath>
#include <cstring>

#include "editor/editor.h"
#include "frontend/seq.h"
#include "game/damage.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/move.h"
#include "game/player.h"
#include "platform/os/os.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "world/map.h"

// Answers questions about the players as a pair, changes their stats and sets up their records and
// drones for a level. Most of the queries treat a running sequence as single play, and many pass
// over a player who cannot act. G_PlayerStat is the way to change a stat when the HUD should blink
// for it, and the blink end times it leaves are on the real clock. Drones are tied to a player
// twice, by the owner on the entity and by droneCount in the player's state, and the two must be
// changed together.
PLIXO_GAME_BEGIN

int32_t playerFavourites[2][2] = {{3, 9}, {3, 9}};
// The last index picks the kind of blink: 0 holds the end time for a gain, 1 for a loss.
uint32_t playerStatBlinks[ENTITY_MAX_PLAYERS][PSTAT_COUNT][2];

namespace {

bool TwoPlay() {
    return numPlayers > 1 && !seqActive;
}

// With ignoreY both heights become 0, which leaves the horizontal distance alone.
float DistanceTo(const Entity& p, float x, float y, bool ignoreY) {
    return G_Distance(x, ignoreY ? 0.0f : y, p.x, ignoreY ? 0.0f : p.y);
}

// The first trigger of a type whose box holds the point; -1 none.
int32_t TriggerOfTypeAt(int32_t type, float x, float y) {
    for (int32_t t = 0; t < numMapTriggers; t++) {
        if (mapTriggers[t].type == type && G_PointInTrigger(x, y, t)) {
            return t;
        }
    }
    return -1;
}

}  // namespace

bool G_AnyPlayerActive() {
    return G_EntityCanAct(players[0]) || (TwoPlay() && G_EntityCanAct(players[1]));
}

// A tie goes to player 1. In the editor neither the number of players nor whether they can act is
// looked at, only the distances.
bool G_PlayerTwoNearer(float x, float y, bool ignoreY) {
    if (seqActive) {
        return false;
    }
    if (!editActive) {
        if (numPlayers < 2 || !G_EntityCanAct(players[1])) {
            return false;
        }
        if (!G_EntityCanAct(players[0])) {
            return true;
        }
    }
    return DistanceTo(players[0], x, y, ignoreY) > DistanceTo(players[1], x, y, ignoreY);
}

float G_NearestPlayerDistance(float x, float y, bool ignoreY) {
    // Player 1 is measured even when it cannot act, so there is a distance to return in every
    // case.
    float d = DistanceTo(players[0], x, y, ignoreY);
    if (TwoPlay() && G_EntityCanAct(players[1])) {
        float d2 = DistanceTo(players[1], x, y, ignoreY);
        if (d2 < d) {
            d = d2;
        }
    }
    return d;
}

bool G_EntityPlayerTwo(const Entity& e) {
    if (seqActive) {
        return G_DefOf(e).values[DV_AI_STANDIN] == 2;
    }
    if (numPlayers < 2) {
        return false;
    }
    // Hurt by a player's body: that player is the target.
    if (e.damageSource <= ENTITY_PLAYER1) {
        return e.damageSource == ENTITY_PLAYER2;
    }
    if (!editActive) {
        bool canAct1 = G_EntityCanAct(players[0]);
        bool canAct2 = G_EntityCanAct(players[1]);
        if (!canAct2) {
            return false;
        }
        if (!canAct1) {
            return true;
        }
    }
    return DistanceTo(players[1], e.x, e.y, false) < DistanceTo(players[0], e.x, e.y, false);
}

bool G_AnyPlayerFree() {
    uint32_t world = gameClocks[CLOCK_WORLD];
    // Being alive is not enough: a player still held by its appear timer does not count as free.
    if (players[0].health > 0 && players[0].timers[TIMER_APPEAR] <= world) {
        return true;
    }
    return TwoPlay() && players[1].health > 0 && players[1].timers[TIMER_APPEAR] <= world;
}

bool G_PlayerGettingUp(int32_t p) {
    if (!G_ValidPlayer(p) || (p == 1 && numPlayers < 2)) {
        return false;
    }
    return players[p].health > 0 && playerStates[p].protectEnd > gameClocks[CLOCK_WORLD];
}

bool G_WithinPlayerReach(float x, float y, float halfWidth, bool drop) {
    for (int32_t p = 0; p < numPlayers && p < ENTITY_MAX_PLAYERS; p++) {
        const Entity& b = players[p];
        if (b.health <= 0 || fabsf(x - b.x) - halfWidth - b.width >= PLAYER_BODY_REACH) {
            continue;
        }
        float feet = b.y - b.width;
        // For a drop it is enough that the player's feet are below y, at whatever height
        // difference. Otherwise the two bodies must come within reach of each other vertically as
        // well.
        if (drop ? feet < y : (y - halfWidth < b.y + b.height + PLAYER_BODY_REACH &&
                               feet < y + halfWidth + PLAYER_BODY_REACH)) {
            return true;
        }
    }
    return false;
}

bool G_AllPlayersDead() {
    if (TwoPlay()) {
        return players[0].health < 1 && players[1].health < 1;
    }
    return players[0].health < 1;
}

// A negative delta is a loss; zero or more takes the gain path. With blinkOnly the HUD blinks and
// the value stays as it is.
void G_PlayerStat(int32_t p, int32_t s, int32_t delta, bool blinkOnly) {
    if (!G_ValidPlayer(p) || s < 0 || s >= PSTAT_COUNT) {
        return;
    }
    Entity& e = players[p];
    int32_t* field = G_PlayerStatField(&e, s);
    uint32_t real = gameClocks[CLOCK_REAL];
    if (delta < 0) {
        int32_t value = field ? *field : 0;
        // A stat that is already at zero has nothing to lose and does not blink, except the
        // gadget. The weapon slot is a choice and not an amount, so it is left out.
        if ((value >= 1 && s != PSTAT_WEAPON_SLOT) || s == PSTAT_GADGET) {
            if (!blinkOnly && s <= PSTAT_LAST_AMMO && field) {
                *field = G_SaturateInt((int64_t)*field + delta);
            }
            playerStatBlinks[p][s][1] = real + 150;
        }
        return;
    }
    // The comparison leaves out slot 0, so only ammo of slots 1 and up gets the long blink: 1500
    // ms for a real gain, 1650 when just blinking or dead.
    bool ammo = s > PSTAT_AMMO && s <= PSTAT_LAST_AMMO;
    uint32_t length = 300;
    if (ammo) {
        length = (blinkOnly || e.health < 1) ? 1650 : 1500;
    }
    playerStatBlinks[p][s][0] = real + length;
    if (!blinkOnly && s <= PSTAT_LAST_AMMO && s != PSTAT_WEAPON_SLOT && delta != 0 && field) {
        *field = G_SaturateInt((int64_t)*field + delta);
    }
}

void G_ResetPlayerStates() {
    for (PlayerState& ps : playerStates) {
        ps.inAssistZone = ps.showCounters = ps.faceCamera = ps.useReloads = ps.peek = 0;
        ps.favouriteHeld[0] = ps.favouriteHeld[1] = 0;
        ps.favouriteStored[0] = ps.favouriteStored[1] = 0;
        ps.stompArmed = 0;
        ps.runMeter = ps.transform = ps.flipAngle = 0.0f;
        ps.speedFactorX = ps.speedFactorY = 0.0f;
        ps.streakCount = ps.droneCount = 0;
        memset(ps.promptBox, 0, sizeof(ps.promptBox));
        // These hold indexes, where 0 would be a real one, so -1 stands for none.
        ps.promptTrigger = ps.promptShown = ps.touchedPickup = ps.pushedGate = -1;
    }
}

void G_PlayerEnterLevel(int32_t p) {
    if (!G_ValidPlayer(p)) {
        return;
    }
    Entity& e = players[p];
    e.visColumn = Map_VisColumn(e.x);
    // The vis column is set for everyone, but only a hidden player gets an entrance.
    if (!e.hidden) {
        return;
    }
    int32_t portal = TriggerOfTypeAt(TRIGGER_PORTAL, e.x, e.y);
    // A portal wins over a teleport pad at the same spot. Maps with a title hold the player longer
    // in both cases.
    if (portal >= 0) {
        e = G_EnterTriggerObject(e, portal, mapHasTitle ? 1200 : 600);
        return;
    }
    uint32_t hold = mapHasTitle ? 1500 : 900;
    e.teleportInPending = 1;
    e.timers[TIMER_APPEAR] = gameClocks[CLOCK_WORLD] + hold;
    int32_t pad = TriggerOfTypeAt(TRIGGER_TELEPORT, e.x, e.y);
    if (pad >= 0 && mapTriggers[pad].extra > 0) {
        e.link = pad;
        G_FlashTrigger(pad, (int32_t)hold);
    }
}

void G_SpawnFollowers() {
    if (!G_ValidDef(gameDroneDef)) {
        return;
    }
    for (int32_t p = 0; p < numPlayers && p < ENTITY_MAX_PLAYERS; p++) {
        for (int32_t n = 0; n < playerStates[p].droneCount; n++) {
            Vec2 at = {players[p].x, players[p].y};
            float angle = (float)(OS_Random() % 180);
            G_LaunchEntity(players[p], ENTITY_PLAYER1 - p, gameDroneDef, 0, at, angle, 0, 0, 0);
        }
    }
}

// Moves the drones without respawning them. If p has 3 and the partner 2, the partner ends with 5
// and p with 0.
void G_GiveDronesToOtherPlayer(int32_t p) {
    if (!G_ValidPlayer(p)) {
        return;
    }
    int32_t q = 1 - p;
    int32_t from = ENTITY_PLAYER1 - p;
    int32_t to = ENTITY_PLAYER1 - q;
    for (int32_t i = 0; i < numEntities; i++) {
        Entity& e = entities[i];
        if (e.owner == from && G_DefOf(e).flags[DF_AI_DRONE]) {
            e.owner = to;
            // The launcher definition changes along with the owner, so the drone matches its new
            // player in both.
            e.launcherDef = players[q].def;
            playerStates[q].droneCount++;
        }
    }
    playerStates[p].droneCount = 0;
}

PLIXO_GAME_END
