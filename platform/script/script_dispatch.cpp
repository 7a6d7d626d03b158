// The keyword table: which parser owns each first word of a script line.
// The keywords both games read are here; each game's own table
// (scriptGameKeywords) is tested first. Every file kind shares the tables;
// a level file refuses all but its records and CVAR lines
// (scriptLevelRefused).
#include <cstring>

#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/fodder.h"
#include "game/weapon.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/script/script.h"
#include "platform/snd/snd.h"
#include "world/map.h"
#include "world/theme.h"

PLIXO_GAME_BEGIN

namespace {

void ParseScriptCvar(const char* line) {
    Cfg_ParseCvar(line, false);
}

}  // namespace

const ScriptKeyword scriptSharedKeywords[] = {
    {"CANNONFODDER", G_ParseCannonFodder, nullptr, nullptr},
    {"CVAR", ParseScriptCvar, nullptr, nullptr},
    {"ENTITY_SET", G_ParseEntitySet, nullptr, nullptr},
    {"FONTW", GL_ParseFontWidths, nullptr, nullptr},
    {"GUISTR", GUI_ParseString, nullptr, nullptr},
    {"INCLUDE", Script_ParseInclude, nullptr, nullptr},
    {"LAYER", Map_ParseLayer, nullptr, nullptr},
    {"LINEDEF", Map_ParseLinedef, nullptr, nullptr},
    {"MESSAGE", nullptr, Map_ParseMessage, nullptr},
    {"MULTITAP", nullptr, Map_ParseMultitap, nullptr},
    {"POLYGON", nullptr, Map_ParsePolygon, nullptr},
    {"REZ", Cfg_ParseRez, nullptr, nullptr},
    {"SEQFLAG", Seq_ParseFlag, nullptr, nullptr},
    {"SEQSOUND", Seq_ParseSound, nullptr, nullptr},
    {"SEQTIMER", Seq_ParseTimer, nullptr, nullptr},
    {"SEQUENCE", Seq_ParseItem, nullptr, nullptr},
    {"SOUNDLOOP", Snd_ParseSoundLoop, nullptr, nullptr},
    {"TEXBRIGHT", GL_ParseTextureFullbright, nullptr, nullptr},
    {"TEXCLONE", GL_ParseTextureClone, nullptr, nullptr},
    {"TEXDAMAGE", GL_ParseTextureDamage, nullptr, nullptr},
    {"TEXLITE", GL_ParseTextureLite, nullptr, nullptr},
    {"TEXMODULATE", GL_ParseTextureModulation, nullptr, nullptr},
    {"THEME", nullptr, G_ParseTheme, nullptr},
    {"TRIGGER", Map_ParseTrigger, nullptr, nullptr},
    {"VOICEOVER", nullptr, nullptr, Snd_ParseVoice},
    {"WEAPON", G_ParseWeapon, nullptr, nullptr},
};
const size_t numScriptSharedKeywords = sizeof(scriptSharedKeywords) / sizeof(scriptSharedKeywords[0]);

bool Script_Dispatch(const char* keyword, const char* line, FILE* file, const char* path) {
    // Keywords match exactly, so the order of the tests changes nothing.
    return Script_DispatchTable(scriptGameKeywords, numScriptGameKeywords, keyword, line, file, path) ||
           Script_DispatchTable(scriptSharedKeywords, numScriptSharedKeywords, keyword, line, file, path);
}

bool Script_IsKeyword(const char* keyword) {
    for (size_t i = 0; i < numScriptSharedKeywords; i++) {
        if (strcmp(scriptSharedKeywords[i].keyword, keyword) == 0) {
            return true;
        }
    }
    for (size_t i = 0; i < numScriptGameKeywords; i++) {
        if (strcmp(scriptGameKeywords[i].keyword, keyword) == 0) {
            return true;
        }
    }
    for (size_t i = 0; i < numScriptLevelRefused; i++) {
        if (strcmp(scriptLevelRefused[i].keyword, keyword) == 0) {
            return true;
        }
    }
    return false;
}

PLIXO_GAME_END
