// The tick's shared state.
#include "game/game.h"

PLIXO_GAME_BEGIN

uint32_t gameClocks[GAME_CLOCKS];
// Players in the game: 1, or 2 in a co-op game of the sequel.
int32_t numPlayers = 1;
float gameTimeScale = 1.0f;
// Until the first tick sets it the screen counts as fully lit.
float gameFadeLevel = 1.0f;
uint32_t gameLevelEndTime = 0;
uint8_t gameOver = 0;
uint32_t gameFocusEndTime = 0;
uint32_t gameOverTime = 0;

uint8_t playerDying[2] = {0, 0};
uint32_t playerDeathTime[2] = {0, 0};

// What a game carries from level to level: the game start and the save
// games set them, the level load resets them.
int32_t gameSkill = 0;
int32_t gameKills = 0;
int32_t gameKillStreak = 0;
uint32_t gameTimerEnd = 0;
uint32_t gameTimerLeft = 0;

PLIXO_GAME_END
