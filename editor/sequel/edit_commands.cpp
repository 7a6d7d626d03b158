// The sequel's own button commands: its layer rows, ceilings and floor
// styles, polygon tags and angles, the palette, trigger values, materials,
// the fodder options and the assist.
#include <cstdio>
#include <cstring>

#include "editor/editor.h"
#include "game/fodder.h"
#include "platform/cfg/cfg.h"
#include "platform/input/input.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "world/theme.h"

// Applies a pressed panel button to whatever the editor has selected. Edit_GameCommand first tests
// the blocks of consecutive command ids, then single ids in a switch, and returns true for an id
// it owns even when nothing suitable is selected; false means the command belongs elsewhere. The
// selection lives in editor globals, so each branch checks it before indexing map data. Branches
// that change a linedef, polygon or entity link then call that item's panel function again with
// the new state.
PLIXO_GAME_BEGIN

namespace {

// The palette for what is selected: a start point, one entity, a group, or
// a trigger that carries an entity.
void OpenPalette(int32_t command) {
    // Stays -1 when an entity is marked selected but its record can't be found, and then no
    // palette opens.
    int32_t category = -1;
    if (editEntitySelected) {
        const Entity* e = Edit_EntityRecord(editSelEntity);
        // A group is tested before the single entity, so it gets category 4 whatever its members
        // are.
        if (numEditGroup >= 2) {
            category = 4;
        } else if (editSelEntity == ENTITY_PLAYER1 || editSelEntity == ENTITY_PLAYER2) {
            category = 0;
        } else if (e) {
            category = Edit_EntityCategory(*e);
        }
    } else if (Edit_TriggerChosen() && mapTriggers[editSelTrigger].type < TRIGGER_TYPE_COUNT &&
               triggerTypes[mapTriggers[editSelTrigger].type].entityValue) {
        category = mapTriggers[editSelTrigger].type == TRIGGER_TRANSFORM ? 0 : 4;
    } else {
        category = editAddCategory;
    }
    if (category < 0) {
        return;
    }
    Edit_EntityPalettePanel(category, command);
    editKeepGroup = 1;
}

void LayerNumber(int32_t command, int32_t step) {
    // Ids run in blocks of EDIT_LAYER_ROWS, one block per field, so the remainder is the row and
    // the comparisons below find the field. EDIT_CMD_LAYER_OFFSET + EDIT_LAYER_ROWS + 2 is row 2
    // of the second block. The blocks must stay adjacent and in this order.
    int32_t layer = (command - EDIT_CMD_LAYER_OFFSET) % EDIT_LAYER_ROWS;
    MapLayer& l = mapLayers[layer];
    if (command < EDIT_CMD_LAYER_DRIFT_X) {
        // The offset moves ten units per step and stops at the limits: 585 stepped up by one gives
        // 595, held to 590.
        l.offset = G_ClampInt(l.offset + 10 * step, -90, 590);
    } else if (command < EDIT_CMD_LAYER_DRIFT_Y) {
        l.driftX = G_ClampInt(l.driftX + step, -30, 30);
    } else if (command < EDIT_CMD_LAYER_PARALLAX) {
        l.driftY = G_ClampInt(l.driftY + step, -30, 30);
    } else {
        l.parallax = G_ClampInt(l.parallax + step, -30, 15);
    }
}

}  // namespace

int32_t Edit_LastFodderList() {
    // With no lists loaded this is -1.
    return numFodderLists - 1;
}

bool Edit_GameCommand(const GuiItem& button, int32_t step) {
    int32_t command = button.param;
    int32_t kind = button.kind;
    if (command >= EDIT_CMD_VALUE_LINK && command <= EDIT_CMD_VALUE_SPECIAL) {
        if (Edit_TriggerChosen()) {
            Edit_TriggerValueButton(editSelTrigger, button, kind);
        }
        return true;
    }
    if (command >= EDIT_CMD_LAYER_OFFSET && command < EDIT_CMD_LAYER_PARALLAX + EDIT_LAYER_ROWS) {
        LayerNumber(command, step);
        return true;
    }
    if (command >= EDIT_CMD_FODDER_OPTION1 && command <= EDIT_CMD_FODDER_OPTION3) {
        int32_t option = command - EDIT_CMD_FODDER_OPTION1 + 1;
        Edit_StepFodderOption(option, option == 3 ? 1 : 0, step);
        return true;
    }
    if (command >= EDIT_CMD_PALETTE_OPEN && command <= EDIT_CMD_PALETTE_MORE) {
        // While the panel ends with the trigger type list, the command is consumed without opening
        // a palette.
        if (!Edit_PanelEndsWith(EDIT_KIND_TRIGGER_TYPE_LIST)) {
            OpenPalette(command);
        }
        return true;
    }
    switch (command) {
        case EDIT_CMD_CEILING:
            if (Edit_LinedefChosen()) {
                Edit_StepLinedefKind(editSelLinedef);
                Edit_LinedefPanel(editSelLinedef);
            }
            return true;
        case EDIT_CMD_FLOOR_STYLE:
            if (Edit_LinedefChosen()) {
                int32_t& style = mapLinedefFloors[editSelLinedef];
                style = G_ClampInt(style + step, 0, numFloorStyles - 1);
                Edit_LinedefPanel(editSelLinedef);
            }
            return true;
        case EDIT_CMD_TAG_OR_FACE:
            if (Edit_PolygonChosen()) {
                mapPolygons[editSelPolygon].tagged = !mapPolygons[editSelPolygon].tagged;
                Edit_PolygonPanel(editSelPolygon);
            } else {
                Edit_FlipEntities(kind == EDIT_KIND_STEP_DOWN);
                editKeepGroup = 1;
            }
            return true;
        case EDIT_CMD_ANGLE_OR_FIT:
            if (Edit_PolygonChosen()) {
                mapPolygons[editSelPolygon].rotate = !mapPolygons[editSelPolygon].rotate;
                Edit_PolygonPanel(editSelPolygon);
            } else if (Edit_TriggerChosen()) {
                Edit_FitTriggerBounds(editSelTrigger);
                Edit_TriggerPanel(editSelTrigger);
            }
            return true;
        case EDIT_CMD_OFFSET_OR_UNLINK:
            if (Edit_PolygonChosen()) {
                MapPolygon& p = mapPolygons[editSelPolygon];
                int32_t count = Map_PolygonPoints(p);
                // The anchor is a point index or -1, so a polygon of four points allows -1 to 3.
                p.anchor = G_ClampInt(p.anchor + step, -1, count - 1);
                Edit_PolygonPanel(editSelPolygon);
            } else if (editMode == EDIT_MODE_OBJECTS && editEntitySelected && editSelEntity >= 0 &&
                       numEditGroup < 2) {
                if (Entity* e = Edit_EntityRecord(editSelEntity)) {
                    // Clear the link before calling the panel: it takes the record by value and
                    // copies it to the clipboard, which would otherwise keep the old link.
                    e->link = 0;
                    Edit_EntityPanel(*e, editSelEntity);
                }
            }
            return true;
        case EDIT_CMD_SHADE:
            if (Edit_PolygonChosen()) {
                mapPolygons[editSelPolygon].shade = !mapPolygons[editSelPolygon].shade;
                Edit_PolygonPanel(editSelPolygon);
            }
            return true;
        case EDIT_CMD_MATERIAL:
            if (Edit_TriggerChosen()) {
                Edit_StepTriggerSmallValue(editSelTrigger, kind);
            }
            return true;
        case EDIT_CMD_ASSIST:
            // The upper limit is the count itself, so three assists give the values 0 to 3.
            mapAssist = G_ClampInt(mapAssist + step, 0, numEntityAssists);
            return true;
        default:
            return false;
    }
}

PLIXO_GAME_END
