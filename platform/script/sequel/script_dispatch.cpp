// The keyword table: which parser owns each first word of a script line.
#include <cstring>

#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/fodder.h"
#include "game/weapon.h"
#include "platform/cfg/cfg.h"
#include "platform/challenge/challenge.h"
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

const ScriptKeyword kKeywords[] = {
    {"CANNONFODDER", G_ParseCannonFodder, nullptr, nullptr},
    {"CVAR", ParseScriptCvar, nullptr, nullptr},
    {"ENTITY", nullptr, nullptr, G_LoadEntity},
    {"ENTITY_SET", G_ParseEntitySet, nullptr, nullptr},
    {"FLOOR", G_ParseFloor, nullptr, nullptr},
    {"FONTW", GL_ParseFontWidths, nullptr, nullptr},
    {"GUILIST", nullptr, GUI_ParseList, nullptr},
    {"GUISTR", GUI_ParseString, nullptr, nullptr},
    {"INCLUDE", Script_ParseInclude, nullptr, nullptr},
    {"LAYER", Map_ParseLayer, nullptr, nullptr},
    {"LINEDEF", Map_ParseLinedef, nullptr, nullptr},
    {"MESSAGE", nullptr, Map_ParseMessage, nullptr},
    {"MULTITAP", nullptr, Map_ParseMultitap, nullptr},
    {"PICTURE", Seq_ParsePicture, nullptr, nullptr},
    {"POLYGON", nullptr, Map_ParsePolygon, nullptr},
    {"REZ", Cfg_ParseRez, nullptr, nullptr},
    {"SEQCOOP", Seq_ParseCoop, nullptr, nullptr},
    {"SEQCUT", Seq_ParseCut, nullptr, nullptr},
    {"SEQCVAR", Seq_ParseCvar, nullptr, nullptr},
    {"SEQDELAY", Seq_ParseDelay, nullptr, nullptr},
    {"SEQFLAG", Seq_ParseFlag, nullptr, nullptr},
    {"SEQSELECT", Seq_ParseSelect, nullptr, nullptr},
    {"SEQSOUND", Seq_ParseSound, nullptr, nullptr},
    {"SEQTIMER", Seq_ParseTimer, nullptr, nullptr},
    {"SEQUENCE", Seq_ParseItem, nullptr, nullptr},
    {"SOUNDLOOP", Snd_ParseSoundLoop, nullptr, nullptr},
    {"TEXBRIGHT", GL_ParseTextureFullbright, nullptr, nullptr},
    {"TEXCLONE", GL_ParseTextureClone, nullptr, nullptr},
    {"TEXDAMAGE", GL_ParseTextureDamage, nullptr, nullptr},
    {"TEXDYNAMIC", GL_ParseTextureDynamic, nullptr, nullptr},
    {"TEXLITE", GL_ParseTextureLite, nullptr, nullptr},
    {"TEXMODULATE", GL_ParseTextureModulation, nullptr, nullptr},
    {"THEME", nullptr, G_ParseTheme, nullptr},
    {"TRIGGER", Map_ParseTrigger, nullptr, nullptr},
    {"UNLOCKABLE", Cfg_ParseUnlockable, nullptr, nullptr},
    {"UNLOCKED", Cfg_ParseUnlocked, nullptr, nullptr},
    {"VOICEOVER", nullptr, nullptr, Snd_ParseVoice},
    {"WEAPON", G_ParseWeapon, nullptr, nullptr},
};

}  // namespace

bool Script_Dispatch(const char* keyword, const char* line, FILE* file, const char* path) {
    return Script_DispatchTable(kKeywords, sizeof(kKeywords) / sizeof(kKeywords[0]), keyword, line, file, path);
}

PLIXO_GAME_END
