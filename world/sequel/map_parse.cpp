// The sequel's level file lines: linedefs with their floor styles, and the
// numbers of a texture polygon. A bad line is warned about and kept for
// the writer (world/map_kept.h).
#include <cstring>

#include "game/entity.h"
#include "platform/challenge/challenge.h"
#include "platform/gl/gl.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "world/map.h"
#include "world/map_kept.h"
#include "world/map_write.h"
#include "world/theme.h"

PLIXO_GAME_BEGIN

bool Map_LevelPassesOn(const char* name) {
    return Challenge_Index(name) >= 0;
}

void Map_ParseLinedef(const char* line) {
    if (numMapLinedefs >= MAP_FILE_LINEDEFS) {
        Sys_WarningIntOncePerLevel("Linedefs full", MAP_FILE_LINEDEFS, "Map_ParseLinedef", "");
        Map_NoteCut(MAP_CUT_LINEDEFS);
        return;
    }
    float x1, y1, x2, y2;
    int32_t flag = 0;
    char name[MAP_TEXT_LENGTH] = "";
    // A flag that is no number is told, and the floor style after it read.
    if (G_ScanLine(line, "ffffis", &x1, &y1, &x2, &y2, &flag, name, sizeof(name)) < 4) {
        Map_RefuseLine("Incomplete linedef", "Map_ParseLinedef", MAP_KEPT_LINEDEF, numMapLinedefs, line);
        return;
    }
    int32_t n = numMapLinedefs;
    Map_MakeLinedef(&mapLinedefs[n], x1, y1, x2, y2, true);
    mapLinedefKinds[n] = flag == 1 ? 1 : 0;
    mapLinedefObjects[n] = -1;
    mapLinedefFloors[n] = 0;
    G_FloorStyle(name, n);
    numMapLinedefs++;
    // A floor style the game does not know is read as the first: the name
    // is given back as read.
    char written[MAP_WRITTEN_LINE_SIZE];
    Map_FormatLinedef(written, sizeof(written), n);
    Map_KeepLineAsRead(MAP_KEPT_LINEDEF, n, written, line);
}

void Map_ReadPolygonLine(const char* line, MapPolygon* polygon) {
    char name[MAP_TEXT_LENGTH];
    int32_t anchor = 0, shade = 0, rotate = 0, tagged = 0;
    G_ScanLine(line, "sdddd", name, sizeof(name), &anchor, &shade, &rotate, &tagged);
    polygon->anchor = anchor;
    polygon->shade = shade > 0 ? 1 : 0;
    polygon->rotate = rotate > 0 ? 1 : 0;
    polygon->tagged = tagged > 0 ? 1 : 0;
}

PLIXO_GAME_END
