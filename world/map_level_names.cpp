// Names that come from files: a save, a level or a sequence names its
// levels, sequences, songs, streams, sounds and pictures below their
// folders and nothing else. And the names and variables of a new level.
#include <cstring>

#include "platform/cfg/cfg.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

namespace {

// The refused names reported since the level began, by a hash of each:
// a ring of music triggers, or a sound asked for every frame, is
// reported once. Past the room, further names are refused unreported.
const int32_t kReportRoom = 256;
uint32_t reportedNames[kReportRoom];
int32_t numReportedNames = 0;

uint32_t NameHash(const char* name) {
    uint32_t h = 2166136261u;
    for (const char* c = name; *c; c++) {
        h = (h ^ (uint8_t)*c) * 16777619u;
    }
    return h;
}

// True the first time a name comes this level.
bool FirstReport(const char* name) {
    uint32_t h = NameHash(name);
    for (int32_t i = 0; i < numReportedNames; i++) {
        if (reportedNames[i] == h) {
            return false;
        }
    }
    if (numReportedNames >= kReportRoom) {
        return false;
    }
    reportedNames[numReportedNames++] = h;
    return true;
}

}  // namespace

bool Map_NameInFolder(const char* name, const char* reporter) {
    // A name from a file is joined to its folder's path as it stands: only
    // a relative one that never climbs stays below the folder.
    bool inside = name[0] != '/' && strchr(name, '\\') == nullptr && strchr(name, ':') == nullptr &&
                  strstr(name, "..") == nullptr;
    if (!inside && reporter != nullptr && FirstReport(name)) {
        Sys_Warning("Name outside its folder", name, reporter, "");
    }
    return inside;
}

uint8_t mapOwnNextLevel = 0;

void Map_ResetNameReports() {
    numReportedNames = 0;
    mapOwnNextLevel = 0;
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
        mapOwnNextLevel = 1;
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
    mapOwnNextLevel = 1;
    return true;
}

PLIXO_GAME_END
