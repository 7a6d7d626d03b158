// The sequel's own keywords, beside the ones both games read: entity
// blocks, floor styles, GUI lists, sequence pictures and lines, dynamic
// textures and unlockables.
#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "platform/challenge/challenge.h"
#include "platform/gl/gl.h"
#include "platform/script/script.h"
#include "platform/snd/snd.h"
#include "world/theme.h"

PLIXO_GAME_BEGIN

const ScriptKeyword scriptGameKeywords[] = {
    {"ENTITY", nullptr, nullptr, G_LoadEntity},
    {"FLOOR", G_ParseFloor, nullptr, nullptr},
    {"GUILIST", nullptr, GUI_ParseList, nullptr},
    {"PICTURE", Seq_ParsePicture, nullptr, nullptr},
    {"SEQCOOP", Seq_ParseCoop, nullptr, nullptr},
    {"SEQCUT", Seq_ParseCut, nullptr, nullptr},
    {"SEQCVAR", Seq_ParseCvar, nullptr, nullptr},
    {"SEQDELAY", Seq_ParseDelay, nullptr, nullptr},
    {"SEQSELECT", Seq_ParseSelect, nullptr, nullptr},
    {"TEXDYNAMIC", GL_ParseTextureDynamic, nullptr, nullptr},
    {"UNLOCKABLE", Cfg_ParseUnlockable, nullptr, nullptr},
    {"UNLOCKED", Cfg_ParseUnlocked, nullptr, nullptr},
};
const size_t numScriptGameKeywords = sizeof(scriptGameKeywords) / sizeof(scriptGameKeywords[0]);

// A level holds only its records and CVAR lines. The game's own script
// lines (floor styles, menu lists, dynamic textures, entities) fill tables
// for the whole session; a sequence's lines (a PICTURE adds a layer the
// level's writer would write as one of its own); an UNLOCKABLE line adds a
// database entry, unlocked if it says so, which the progress file keeps.
const ScriptRefusedKeyword scriptLevelRefused[] = {
    SCRIPT_LEVEL_REFUSED_SHARED,
    {"ENTITY", "END"},
    {"FLOOR", nullptr},
    {"GUILIST", "END"},
    {"PICTURE", nullptr},
    {"SEQCOOP", nullptr},
    {"SEQCUT", nullptr},
    {"SEQCVAR", nullptr},
    {"SEQDELAY", nullptr},
    {"SEQSELECT", nullptr},
    {"TEXDYNAMIC", nullptr},
    {"UNLOCKABLE", nullptr},
    {"UNLOCKED", nullptr},
};
const size_t numScriptLevelRefused = sizeof(scriptLevelRefused) / sizeof(scriptLevelRefused[0]);

PLIXO_GAME_END
