// The players between levels: a new game's records and what each player
// takes from its definition when a level starts.
#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "game/weapon.h"
#include "platform/cfg/cfg.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

int32_t G_NewGameLives(int32_t skill) {
    if (skill < 2) {
        return 5;
    }
    return skill == 2 ? 3 : 1;
}

void G_PlayerLevelStart(int32_t p, bool keepPlayers) {
    if (p < 0 || p >= ENTITY_MAX_PLAYERS) {
        return;
    }
    Entity& player = players[p];
    const Entity& tmpl = G_ValidDef(player.def) ? entityTemplates[player.def] : entityDefaultRecord;
    if (player.akimbo == 0 && tmpl.akimbo != 0) {
        player.akimbo = 1;
    }
    if (!keepPlayers) {
        G_SetWeaponsSeen(p);
    }
    G_RefillDefaultAmmo(p);
    if (tmpl.keys > 0) {
        player.keys = tmpl.keys;
    }
    // Slot 0 is the refilled default weapon.
    for (int32_t slot = 1; slot < ENTITY_AMMO_SLOTS; slot++) {
        if (tmpl.ammo[slot] > player.ammo[slot]) {
            player.ammo[slot] = tmpl.ammo[slot];
        }
    }
}

void G_ResetPlayers(bool newGame) {
    if (newGame) {
        // The skill the new game is started on, not the last game's.
        gameSkill = Cfg_GetInt("user_skill");
        const Entity& tmpl = G_ValidDef(gamePlayerDef) ? entityTemplates[gamePlayerDef] : entityDefaultRecord;
        for (Entity& player : players) {
            player = tmpl;
            player.lives = G_NewGameLives(gameSkill);
        }
    }
    gameTimerLeft = 0;
    gameScore = 0;
    gameKillStreak = 0;
    gameKills = 0;
    playerGadget = G_DefaultEntity();
}

PLIXO_GAME_END
