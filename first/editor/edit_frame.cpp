// The first game's own keys in the shared editor frame: it has no wheel
// stepping and no keys beyond those both games share.
#include "editor/editor.h"

PLIXO_GAME_BEGIN

int32_t Edit_WheelStep() {
    return 0;
}

bool Edit_PolygonGameKeys(MapPolygon&) {
    return false;
}

void Edit_ObjectGameKeys() {}

void Edit_MapViewGameKeys() {}

PLIXO_GAME_END
