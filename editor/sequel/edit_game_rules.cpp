// The sequel's own rules of the shared editor routines: its two start
// points, tagged polygons, the lines a built level keeps, and what a
// trigger's typed text sets.
#include "editor/editor.h"
#include "frontend/gui.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/input/input.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

void Edit_StartLevelGame() {
    GUI_StartNewGame(numPlayers, true, false, true);
}

bool Edit_ReadLevel(const char* name) {
    return Map_Load(name, false, false, false, false);
}

void Edit_KeepEdits() {
    if (mapLevelTriggers >= 0) {
        Map_KeepLevelLines();
    }
}

// In the editor the nearer of the two start points.
int32_t Edit_StartPointAt() {
    int32_t p = G_PlayerTwoNearer(editPointerMap[0], editPointerMap[1], false) ? 1 : 0;
    if (G_Distance(editPointerMap[0], editPointerMap[1], players[p].x, players[p].y) <= EDIT_PICK_RADIUS) {
        return ENTITY_PLAYER1 - p;
    }
    return ENTITY_NONE;
}

// Tagged polygons vanish while the right button is held, and cannot be
// picked then.
bool Edit_PolygonPickable(const MapPolygon& polygon) {
    return !(polygon.tagged && inputMouse[1]);
}

// What was typed into a line of the message the trigger names.
bool Edit_StoreMessageLine(Trigger& t) {
    if (t.type != TRIGGER_DIALOGUE) {
        return false;
    }
    if (editActiveFieldId >= 0 && editActiveFieldId < EDIT_TEXT_FIELDS) {
        Str_Copy(editTextFields[editActiveFieldId], guiTypeBuffer, EDIT_FIELD_CHARS + 1);
    }
    // Only the line typed into: the others may be longer than a
    // field holds.
    int32_t k = editActiveFieldId - EDIT_FIELD_MESSAGE0;
    if (t.link >= 0 && t.link < numMapMessages && t.link < MAP_MAX_MESSAGES && k >= 0 &&
        k < MAP_MESSAGE_LINES) {
        Str_Copy(mapMessages[t.link].lines[k], guiTypeBuffer, sizeof(mapMessages[t.link].lines[k]));
    }
    return true;
}

PLIXO_GAME_END
