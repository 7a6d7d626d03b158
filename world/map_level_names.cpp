// Level names that come from files: a save, a level's next level or a
// sequence's MAP event name a level file below the level folder and
// nothing else.
#include <cstring>

#include "platform/cfg/cfg.h"
#include "platform/sys/sys.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

bool Map_CheckLevelName(const char* name) {
    if (strchr(name, '/') == nullptr && strchr(name, '\\') == nullptr && strstr(name, "..") == nullptr) {
        return true;
    }
    Sys_Warning("Level name outside the level folder", name, "Map_CheckLevelName", "");
    return false;
}

bool Map_SetNextLevel(const char* name) {
    if (!Map_CheckLevelName(name)) {
        return false;
    }
    Cfg_Set("map_nextmap", 0, name);
    return true;
}

PLIXO_GAME_END
