// The first game's rules of the shared editor routines: its single start
// point, its polygons, starting the level being edited, and what a
// trigger's typed text sets.
#include "editor/editor.h"
#include "frontend/gui.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

void Edit_StartLevelGame() {
    GUI_StartNewGame(0);
}

bool Edit_ReadLevel(const char* name) {
    return Map_Load(name, false, false, false);
}

// The writer writes the tables as they are: nothing to keep beside them.
void Edit_KeepEdits() {}

int32_t Edit_StartPointAt() {
    if (G_Distance(editPointerMap[0], editPointerMap[1], players[0].x, players[0].y) <= EDIT_PICK_RADIUS) {
        return ENTITY_PLAYER1;
    }
    return ENTITY_NONE;
}

bool Edit_PolygonPickable(const MapPolygon&) {
    return true;
}

// What was typed into a line of the message the trigger names.
bool Edit_StoreMessageLine(Trigger& t) {
    if (t.type != TRIGGER_INFOCOMP) {
        return false;
    }
    int32_t line = editActiveFieldId - EDIT_FIELD_MESSAGE0;
    if (line < 0 || line >= MAP_MESSAGE_LINES) {
        return true;
    }
    Str_Copy(editTextFields[editActiveFieldId], guiTypeBuffer, EDIT_FIELD_CHARS + 1);
    // The message a trigger names may be none of the level's; only
    // the line typed into is written back, as the others may hold
    // more than a field shows. The level file is written from the
    // texts, the glyph lines are what the game shows.
    if (t.link >= 0 && t.link < numMapMessages && t.link < MAP_MAX_MESSAGES) {
        MapMessage& m = mapMessages[t.link];
        Str_Copy(m.texts[line], guiTypeBuffer, sizeof(m.texts[line]));
        Str_Copy(m.lines[line], guiTypeBuffer, sizeof(m.lines[line]));
        if (m.converted) {
            GL_TextToGlyphs(m.lines[line]);
        }
        if (guiTypeBuffer[0] && m.count < line + 1) {
            m.count = line + 1;
        }
    }
    return true;
}

PLIXO_GAME_END
