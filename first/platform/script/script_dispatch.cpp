// The first game's own keywords, beside the ones both games read: its
// entity blocks and the SAVE line of its save files.
#include "game/entity.h"
#include "platform/script/script.h"
#include "world/save.h"

PLIXO_GAME_BEGIN

const ScriptKeyword scriptGameKeywords[] = {
    {"ENTITY_START", nullptr, nullptr, G_LoadEntity},
    {"SAVE", Save_ParseSave, nullptr, nullptr},
};
const size_t numScriptGameKeywords = sizeof(scriptGameKeywords) / sizeof(scriptGameKeywords[0]);

// A save's SAVE line sets the score, the counters, the skill and the next
// level: in a level it would hand out a game and change the user's skill.
const ScriptRefusedKeyword scriptLevelRefused[] = {
    {"ENTITY_START", "ENTITY_END"}, {"GUISTR", nullptr},    {"REZ", nullptr},
    {"SAVE", nullptr},              {"THEME", "THEME_END"}, {"WEAPON", nullptr},
};
const size_t numScriptLevelRefused = sizeof(scriptLevelRefused) / sizeof(scriptLevelRefused[0]);

PLIXO_GAME_END
