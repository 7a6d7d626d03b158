// The first game's own button commands: its layer rows, linedef kinds,
// palette, facing, trigger fitting, options, shading and trigger values.
#include <cstdio>
#include <cstring>

#include "editor/editor.h"
#include "platform/cfg/cfg.h"
#include "platform/input/input.h"
#include "platform/snd/snd.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "world/theme.h"

// Edit_GameCommand is the entry point: it takes a pressed button and a signed step and picks a
// helper by the button's command number. The helpers change the selected layer, linedef, polygon
// or trigger in the map's arrays directly, and several then rebuild that item's panel so it shows
// the new value. What a command means can depend on editMode, as the option and shade commands act
// on polygons in one mode and on triggers in another.
PLIXO_GAME_BEGIN

namespace {

const int32_t kFodderLists = 16;

// Gives null outside object mode, so a trigger selection left over in another mode is not edited.
// Callers must test the result.
Trigger* ChosenTrigger() {
    return editMode == EDIT_MODE_OBJECTS ? Edit_SelectedTriggerRecord() : nullptr;
}

// The number of a layer row's value: the second of its LAYER line in steps
// of ten, the others by one.
void LayerNumber(int32_t command, int32_t step) {
    int32_t offset = command - EDIT_CMD_LAYER_VALUE0;
    // Each layer owns four consecutive commands: an offset of 6 is layer 1, value 2, its driftY.
    // The command must not lie below EDIT_CMD_LAYER_VALUE0, since an offset of -1 would also
    // divide to layer 0; Edit_GameCommand checks that range.
    int32_t layer = offset / 4;
    if (layer < 0 || layer >= EDIT_LAYER_ROWS || layer >= MAP_MAX_LAYERS) {
        return;
    }
    MapLayer& l = mapLayers[layer];
    switch (offset % 4) {
        case 0:
            l.offset = G_ClampInt(l.offset + 10 * step, -90, 590);
            break;
        case 1:
            l.driftX = G_ClampInt(l.driftX + step, -15, 15);
            break;
        case 2:
            l.driftY = G_ClampInt(l.driftY + step, -15, 15);
            break;
        default:
            l.parallax = G_ClampInt(l.parallax + step, -15, 15);
            break;
    }
}

// Command 428 on a trigger, by its type: the setting number (the last of
// its TRIGGER line) steps or switches, or its value text changes.
void TriggerValue(Trigger& t, int32_t step) {
    switch (t.type) {
        case TRIGGER_EXIT:
            Str_Copy(t.value, "NULL", sizeof(t.value));
            break;
        case TRIGGER_BRICK:
            // Stepping down from 4 replaces the value text with the configured texture base. The
            // test has to come before extra changes, as it looks at the setting being left.
            if (t.extra == 4 && step < 0) {
                Str_Copy(t.value, Cfg_GetString("user_tex_base"), sizeof(t.value));
            }
            t.extra = G_ClampInt(t.extra + step, 0, 5);
            break;
        case TRIGGER_HOLOGRAM:
            t.extra = G_ClampInt(t.extra + step, 0, 6);
            break;
        case TRIGGER_INFOCOMP: {
            // With no voiceovers there is nothing to name.
            int32_t voices = G_ClampInt(numSndVoiceovers, 0, SND_MAX_VOICEOVERS);
            if (voices <= 0) {
                break;
            }
            // The number stops at the first and last voiceover, and the value text is renewed from
            // it so the two stay in step.
            t.number = G_ClampInt(t.number + step, 0, voices - 1);
            Snd_VoiceName(t.value, sizeof(t.value), t.number);
            break;
        }
        case TRIGGER_LAYER:
            t.extra = G_ClampInt(t.extra + step, 0, 3);
            break;
        case TRIGGER_WINDOW:
            t.extra = G_ClampInt(t.extra + step, 0, 2);
            break;
        case TRIGGER_BREAKAWAY:
        case TRIGGER_ENVDAMAGE:
        case TRIGGER_MONITOR:
        case TRIGGER_PLATFORM:
        case TRIGGER_TICKER:
            t.extra = t.extra ? 0 : 1;
            break;
        case TRIGGER_TEXBLOCK:
            // Flips the sign whatever the step is. Option switches the same field between sizes 1
            // and 2 and keeps the sign for -1 and -2, so the two commands together reach 1, 2, -1
            // and -2.
            t.extra = -t.extra;
            break;
        default:
            t.link = -t.link;
            break;
    }
}

// Chooses the palette category from the selection; -1 means no palette opens. A selected entity
// comes before a trigger, and editAddCategory counts only when neither is chosen.
void OpenPalette(int32_t command) {
    if (Edit_PanelEndsWith(EDIT_KIND_TRIGGER_TYPE_LIST)) {
        return;
    }
    int32_t category = -1;
    if (editEntitySelected && editSelEntity == ENTITY_PLAYER1) {
        category = 0;
    } else if (editEntitySelected) {
        const Entity* e = Edit_EntityRecord(editSelEntity);
        // A group of several entities gets category 4 whatever its members are; a single one gets
        // its own category, or none if its record is missing.
        category = numEditGroup > 1 ? 4 : (e ? Edit_EntityCategory(*e) : -1);
    } else if (const Trigger* t = ChosenTrigger()) {
        bool carriesEntity = t->type == TRIGGER_FISHTANK || t->type == TRIGGER_GUIDE ||
                             t->type == TRIGGER_HOLOGRAM || t->type == TRIGGER_MONITOR ||
                             t->type == TRIGGER_SPAWNER;
        category = carriesEntity ? 4 : -1;
    } else {
        category = editAddCategory;
    }
    if (category < 0) {
        return;
    }
    Edit_EntityPalettePanel(category, command);
    editKeepGroup = 1;
}

void Option(const GuiItem& button, int32_t step) {
    if (editMode == EDIT_MODE_POLYGONS) {
        if (Edit_PolygonChosen()) {
            MapPolygon& p = mapPolygons[editSelPolygon];
            // The anchor is an index into the polygon's points, so it stops at the last one: with
            // four points it stays within 0 to 3.
            p.anchor = G_ClampInt(p.anchor + step, 0, Map_PolygonPoints(p) - 1);
            Edit_PolygonPanel(editSelPolygon);
        }
        return;
    }
    Trigger* t = ChosenTrigger();
    if (!t) {
        return;
    }
    if (t->type == TRIGGER_EXIT || t->type == TRIGGER_FAN) {
        Edit_TriggerValueButton(editSelTrigger, button, button.kind);
    } else {
        int32_t& n = t->extra;
        // 1 becomes 2, -1 becomes -2 and -2 becomes -1; anything else, including 2 and 0, becomes
        // 1. The step plays no part.
        n = n == 1 ? 2 : n == -1 ? -2 : n == -2 ? -1 : 1;
    }
    Edit_TriggerPanel(editSelTrigger);
}

void ShadeOrValue(int32_t step) {
    if (editMode == EDIT_MODE_POLYGONS) {
        if (Edit_PolygonChosen()) {
            mapPolygons[editSelPolygon].shade = mapPolygons[editSelPolygon].shade ? 0 : 1;
            Edit_PolygonPanel(editSelPolygon);
        }
        return;
    }
    if (Trigger* t = ChosenTrigger()) {
        TriggerValue(*t, step);
        Edit_TriggerPanel(editSelTrigger);
    }
}

}  // namespace

int32_t Edit_LastFodderList() {
    return kFodderLists;
}

// Returns true for each command handled here even when nothing suitable is selected and nothing
// changes; false means only that the command is not one of these.
bool Edit_GameCommand(const GuiItem& button, int32_t step) {
    int32_t command = button.param;
    if (command >= EDIT_CMD_LAYER_VALUE0 && command <= EDIT_CMD_LAYER_VALUE_LAST) {
        LayerNumber(command, step);
        return true;
    }
    switch (command) {
        case EDIT_CMD_FLOOR_CEILING:
            if (Edit_LinedefChosen()) {
                int32_t& kind = mapLinedefKinds[editSelLinedef];
                // Stepping stops at either end of the kinds instead of wrapping round.
                kind = G_ClampInt(kind + step, LINEDEF_FLOOR, LINEDEF_MCEIL);
                Edit_LinedefPanel(editSelLinedef);
            }
            return true;
        case EDIT_CMD_PALETTE_OPEN:
        case EDIT_CMD_PALETTE_BACK:
        case EDIT_CMD_PALETTE_MORE:
            OpenPalette(command);
            return true;
        case EDIT_CMD_FACE:
            // The direction comes from the button's kind, not from the step.
            Edit_FlipEntities(button.kind == EDIT_KIND_STEP_DOWN);
            editKeepGroup = 1;
            return true;
        case EDIT_CMD_FIT_TRIGGER:
            if (ChosenTrigger()) {
                Edit_FitTriggerBounds(editSelTrigger);
                Edit_TriggerPanel(editSelTrigger);
            }
            return true;
        case EDIT_CMD_OFFSET_OR_OPTION:
            Option(button, step);
            return true;
        case EDIT_CMD_SHADE_OR_VALUE:
            ShadeOrValue(step);
            return true;
        case EDIT_CMD_TARGET:
            if (ChosenTrigger()) {
                Edit_TriggerValueButton(editSelTrigger, button, button.kind);
            }
            return true;
        case EDIT_CMD_SMALL_VALUE:
            if (ChosenTrigger()) {
                Edit_StepTriggerSmallValue(editSelTrigger, button.kind);
            }
            return true;
        default:
            return false;
    }
}

PLIXO_GAME_END
