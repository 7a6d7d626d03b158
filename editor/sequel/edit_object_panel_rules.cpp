// The sequel's own rows of the polygon and linedef panels: a polygon's
// rotation and tag, a linedef's ceiling flag and floor style.
#include "editor/editor.h"

PLIXO_GAME_BEGIN

void Edit_AddPolygonFlagButtons(const MapPolygon& p) {
    Edit_AddButton(330, 110, p.rotate ? "*polyangle1" : "*polyangle0", EDIT_KIND_PLAIN, EDIT_CMD_ANGLE_OR_FIT);
    Edit_AddButton(480, 110, p.tagged ? "*polytag1" : "*polytag0", EDIT_KIND_PLAIN, EDIT_CMD_TAG_OR_FACE);
}

void Edit_AddLinedefKindButtons(int32_t linedef) {
    Edit_AddButton(180, 150, mapLinedefKinds[linedef] == 1 ? "*ceil" : "*floor", EDIT_KIND_PLAIN, EDIT_CMD_CEILING);
    Edit_AddButton(240, 150, "*floorstyle", EDIT_KIND_STEP_DOWN, EDIT_CMD_FLOOR_STYLE);
    Edit_AddButton(100, 150, "*floorstyle", EDIT_KIND_STEP_UP, EDIT_CMD_FLOOR_STYLE);
}

PLIXO_GAME_END
