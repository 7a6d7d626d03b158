// The first game's own rows of the polygon and linedef panels: a polygon
// has no flags beyond its shade, a linedef steps through its floor kinds.
#include "editor/editor.h"

PLIXO_GAME_BEGIN

void Edit_AddPolygonFlagButtons(const MapPolygon&) {}

void Edit_AddLinedefKindButtons(int32_t) {
    Edit_AddButton(180, 150, "*floorceil", EDIT_KIND_STEP_DOWN, EDIT_CMD_FLOOR_CEILING);
    Edit_AddButton(100, 150, "*floorceil", EDIT_KIND_STEP_UP, EDIT_CMD_FLOOR_CEILING);
}

PLIXO_GAME_END
