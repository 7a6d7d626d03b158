// Level names that come from files: a save, a level's next level or a
// sequence's MAP event name a level file below the level folder and
// nothing else. And the names and variables of a new level.
#include <cstring>

#include "platform/cfg/cfg.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

bool Map_NameInFolder(const char* name) {
    return strchr(name, '/') == nullptr && strchr(name, '\\') == nullptr && strstr(name, "..") == nullptr;
}

bool Map_CheckLevelName(const char* name) {
    if (Map_NameInFolder(name)) {
        return true;
    }
    Sys_Warning("Level name outside the level folder", name, "Map_CheckLevelName", "");
    return false;
}

void Map_ResetLevelVariables(bool forSequence) {
    if (!forSequence) {
        Str_Copy(mapName, "new", sizeof(mapName));
        Cfg_Set("map_nextmap", 0, "new");
    }
    Cfg_Set("map_title", 0, "Untitled");
    Cfg_Set("map_sequence", 0, "intermission");
    Cfg_Set("snd_song", 0, "off");
    Cfg_Set("snd_stream", 0, "off");
}

bool Map_SetNextLevel(const char* name) {
    if (!Map_CheckLevelName(name)) {
        return false;
    }
    Cfg_Set("map_nextmap", 0, name);
    return true;
}

PLIXO_GAME_END
