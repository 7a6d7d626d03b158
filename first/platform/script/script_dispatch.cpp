// The first game's own keywords, beside the ones both games read: its
// entity blocks and the SAVE line of its save files.
#include "game/entity.h"
#include "platform/script/script.h"
#include "platform/snd/snd.h"
#include "world/save.h"
#include "world/theme.h"

PLIXO_GAME_BEGIN

const ScriptKeyword scriptGameKeywords[] = {
    {"ENTITY_START", nullptr, nullptr, G_LoadEntity},
    {"SAVE", Save_ParseSave, nullptr, nullptr},
};
const size_t numScriptGameKeywords = sizeof(scriptGameKeywords) / sizeof(scriptGameKeywords[0]);

// A level holds only its records and CVAR lines: a save's SAVE line sets
// the score, the counters, the skill and the next level, and would hand out
// a game and change the user's skill; entity blocks fill the definitions
// for the whole session.
const ScriptRefusedKeyword scriptLevelRefused[] = {
    SCRIPT_LEVEL_REFUSED_SHARED,
    {"ENTITY_START", "ENTITY_END"},
    {"SAVE", nullptr},
};
const size_t numScriptLevelRefused = sizeof(scriptLevelRefused) / sizeof(scriptLevelRefused[0]);

PLIXO_GAME_END
