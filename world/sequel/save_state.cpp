// Save states: snapshots of the running game, the two checkpoints, and
// putting a state back into the game.
#include "world/save.h"

#include "game/game.h"
#include "game/player.h"
#include "platform/cfg/cfg.h"
#include "platform/text/text.h"
#include "platform/util/util.h"

// Copies the running game's globals into a SaveState and puts such a state back. States are held
// by value, so a stored checkpoint stays as it was while play goes on. Checkpoints and loaded
// files both return through Save_Apply, and the valid flag tells a state that holds a game from an
// empty one.
PLIXO_GAME_BEGIN

SaveState saveCheckpoints[SAVE_CHECKPOINTS];
int32_t playerCoopDevices[ENTITY_MAX_PLAYERS] = {-1, 0};

namespace {

bool ValidCheckpoint(int32_t slot) {
    return slot >= 0 && slot < SAVE_CHECKPOINTS;
}

}  // namespace

// Every other field of the target entity keeps its value.
void Save_CopyOwnStats(Entity* to, const Entity& from) {
    to->freeLoad = from.freeLoad;
    to->grenades = from.grenades;
}

SaveState Save_Snapshot(bool useNextLevel) {
    SaveState state;
    state.valid = 1;
    state.numPlayers = G_ClampInt(numPlayers, 1, ENTITY_MAX_PLAYERS);
    // Save_Save passes true and records the level in map_nextmap; a checkpoint passes false and
    // records the current one.
    Str_Copy(state.level, useNextLevel ? Cfg_GetString("map_nextmap") : mapName, sizeof(state.level));
    state.score = gameScore;
    state.skill = gameSkill;
    state.kills = gameKills;
    state.killStreak = gameKillStreak;
    state.gadget = playerGadget;
    state.players[0] = players[0];
    state.followers[0] = playerStates[0].droneCount;
    if (state.numPlayers > 1) {
        state.players[1] = players[1];
        state.followers[1] = playerStates[1].droneCount;
    } else {
        // A lone player's state gets a default second entity, so no stale partner is carried
        // along.
        state.players[1] = G_DefaultEntity();
        state.followers[1] = 0;
    }
    for (int32_t p = 0; p < ENTITY_MAX_PLAYERS; p++) {
        state.devices[p] = playerCoopDevices[p];
    }
    return state;
}

void Save_StoreCheckpoint(int32_t slot) {
    if (!ValidCheckpoint(slot)) {
        return;
    }
    saveCheckpoints[slot] = Save_Snapshot(false);
    // Storing slot 0 replaces both checkpoints; storing slot 1 leaves slot 0 alone.
    if (slot == 0) {
        saveCheckpoints[1] = saveCheckpoints[0];
    }
}

void Save_RestoreCheckpoint(int32_t slot) {
    if (ValidCheckpoint(slot) && saveCheckpoints[slot].valid) {
        Save_Apply(saveCheckpoints[slot]);
    }
}

SaveState Save_EmptyState() {
    SaveState state;
    // Save_RestoreCheckpoint skips a state marked like this, so a cleared checkpoint leaves the
    // game as it is.
    state.valid = 0;
    state.level[0] = 0;
    state.numPlayers = 1;
    state.followers[0] = state.followers[1] = 0;
    state.score = 0;
    state.skill = 0;
    state.kills = 0;
    state.killStreak = 0;
    state.gadget = G_DefaultEntity();
    state.players[0] = state.gadget;
    state.players[1] = state.gadget;
    state.devices[0] = -1;
    state.devices[1] = 0;
    return state;
}

void Save_ClearCheckpoints() {
    for (SaveState& state : saveCheckpoints) {
        state = Save_EmptyState();
    }
}

// The level name is not applied here: Save_Load hands it to Map_SetNextLevel first.
void Save_Apply(const SaveState& state) {
    numPlayers = G_ClampInt(state.numPlayers, 1, ENTITY_MAX_PLAYERS);
    playerGadget = state.gadget;
    gameScore = state.score;
    gameKills = state.kills;
    gameKillStreak = state.killStreak;
    gameSkill = state.skill;
    for (int32_t p = 0; p < ENTITY_MAX_PLAYERS; p++) {
        playerCoopDevices[p] = state.devices[p];
    }
    // Uses the count clamped above, so it stays inside the arrays; with one player, players[1] is
    // untouched.
    for (int32_t p = 0; p < numPlayers; p++) {
        Save_CopyStats(&players[p], state.players[p]);
        playerStates[p].droneCount = state.followers[p];
    }
}

PLIXO_GAME_END
