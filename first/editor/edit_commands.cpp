// The command of a pressed panel button in the first game's editor: first
// by the button's kind (list entries, text fields, mode and browse
// buttons), then by its command number.
#include <cstdio>
#include <cstring>

#include "editor/editor.h"
#include "platform/cfg/cfg.h"
#include "platform/input/input.h"
#include "platform/snd/snd.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "world/theme.h"

PLIXO_GAME_BEGIN

namespace {

const int32_t kFodderLists = 16;
const int32_t kLayerModes = 4;
const int32_t kFodderRainModes = 3;

Trigger* ChosenTrigger() {
    return editMode == EDIT_MODE_OBJECTS ? Edit_SelectedTriggerRecord() : nullptr;
}

// The number of a layer row's value: the second of its LAYER line in steps
// of ten, the others by one.
void LayerNumber(int32_t command, int32_t step) {
    int32_t offset = command - EDIT_CMD_LAYER_VALUE0;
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
        case TRIGGER_THEME:
            t.extra = t.extra ? 0 : 1;
            break;
        case TRIGGER_TEXBLOCK:
            t.extra = -t.extra;
            break;
        default:
            t.link = -t.link;
            break;
    }
}

void OpenPalette(int32_t command) {
    if (Edit_PanelEndsWith(EDIT_KIND_TRIGGER_TYPE_LIST)) {
        return;
    }
    int32_t category = -1;
    if (editEntitySelected && editSelEntity == ENTITY_PLAYER1) {
        category = 0;
    } else if (editEntitySelected) {
        const Entity* e = Edit_EntityRecord(editSelEntity);
        category = numEditGroup > 1 ? 4 : (e ? Edit_EntityCategory(*e) : -1);
    } else if (const Trigger* t = ChosenTrigger()) {
        bool carriesEntity = t->type == TRIGGER_FISHTANK || t->type == TRIGGER_GUIDE ||
                             t->type == TRIGGER_HOLOGRAM || t->type == TRIGGER_MONITOR ||
                             t->type == TRIGGER_SPAWNER;
        category = carriesEntity ? 4 : -1;
    }
    if (category < 0) {
        return;
    }
    Edit_EntityPalettePanel(category, command);
    editKeepGroup = 1;
}

void BackToPanel() {
    if (editEntitySelected) {
        if (const Entity* e = Edit_EntityRecord(editSelEntity)) {
            Entity copy = *e;
            Edit_EntityPanel(copy, editSelEntity);
        }
    } else if (ChosenTrigger()) {
        Edit_TriggerPanel(editSelTrigger);
    }
}

void StepMultitap(int32_t step) {
    if (editSelMultitap < 0 || numMapMultitaps <= 0) {
        return;
    }
    int32_t by = inputKeys[KEY_SHIFT] ? 5 * step : step;
    editSelMultitap = G_ClampInt(editSelMultitap + by, 0, numMapMultitaps - 1);
    Edit_MultitapPanel();
}

void Option(const GuiItem& button, int32_t step) {
    if (editMode == EDIT_MODE_POLYGONS) {
        if (Edit_PolygonChosen()) {
            MapPolygon& p = mapPolygons[editSelPolygon];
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

// The level-wide settings of the properties page.
void PropertyCommand(int32_t command, int32_t step) {
    switch (command) {
        case EDIT_CMD_INTERIOR:
            mapInterior = mapInterior ? 0 : 1;
            break;
        case EDIT_CMD_FODDER_LIST:
            mapFodderList = G_ClampInt(mapFodderList + step, 0, kFodderLists);
            break;
        case EDIT_CMD_FODDER_SPEED:
            mapFodderSpeed = G_ClampInt(mapFodderSpeed + step, 1, 40);
            break;
        case EDIT_CMD_THEME:
            themeCurrent = G_ClampInt(themeCurrent + step, 0, numThemes > 0 ? numThemes - 1 : 0);
            break;
        case EDIT_CMD_FODDER_RAIN:
            mapFodderRain = (G_ClampInt(mapFodderRain, 0, kFodderRainModes - 1) + 1) % kFodderRainModes;
            break;
        case EDIT_CMD_CENTRE:
            Edit_CentreMapData();
            break;
        default:
            break;
    }
}

void Command(const GuiItem& button) {
    int32_t command = button.param;
    int32_t step = Edit_ClickStep(button.kind);
    if (editMode == EDIT_MODE_PROPERTIES && command >= -2 && command <= 0) {
        int32_t layer = -command;
        mapLayers[layer].mode = (mapLayers[layer].mode + 1) % kLayerModes;
        return;
    }
    if (command >= EDIT_FIELD_NEXT && command <= EDIT_FIELD_LAYER0 + EDIT_FIELD_LAYERS - 1) {
        Edit_ChooseFile(button);
        return;
    }
    if (command >= EDIT_CMD_UNLINK_FIRST && command <= EDIT_CMD_UNLINK_LAST) {
        if (editMode == EDIT_MODE_OBJECTS && editSelMultitap >= 0 && editSelMultitap < numMapMultitaps) {
            Edit_UnlinkMultitapTarget(editSelMultitap, command - EDIT_CMD_UNLINK_FIRST, true);
        }
        return;
    }
    if (command >= EDIT_CMD_LAYER_VALUE0 && command <= EDIT_CMD_LAYER_VALUE_LAST) {
        LayerNumber(command, step);
        return;
    }
    switch (command) {
        case EDIT_CMD_STATISTICS:
            Edit_GoToProperties();
            editShowProperties = editShowProperties ? 0 : 1;
            break;
        case EDIT_CMD_LAYER_PAGE:
            editLayerPage = editLayerPage ? 0 : 1;
            Edit_GoToProperties();
            break;
        case EDIT_CMD_SAVE:
            Edit_SaveMap(button.id > editBaseButtons);
            break;
        case EDIT_CMD_LOAD:
            Edit_LoadChosenLevel(button);
            break;
        case EDIT_CMD_CLEAR:
            Edit_ClearMap();
            break;
        case EDIT_CMD_FLOOR_CEILING:
            if (Edit_LinedefChosen()) {
                int32_t& kind = mapLinedefKinds[editSelLinedef];
                kind = G_ClampInt(kind + step, LINEDEF_FLOOR, LINEDEF_MCEIL);
                Edit_LinedefPanel(editSelLinedef);
            }
            break;
        case EDIT_CMD_ENTITY_FLAG:
            Edit_ToggleEntityFlag();
            editKeepGroup = 1;
            break;
        case EDIT_CMD_BACK_TO_PANEL:
            BackToPanel();
            break;
        case EDIT_CMD_PALETTE_OPEN:
        case EDIT_CMD_PALETTE_BACK:
        case EDIT_CMD_PALETTE_MORE:
            OpenPalette(command);
            break;
        case EDIT_CMD_FILES_MORE:
        case EDIT_CMD_FILES_BACK:
            Edit_FileSelectPanel(Edit_FileListField(), false, command);
            break;
        case EDIT_CMD_FILES_CANCEL:
            Edit_SetMode(editPrevMode);
            break;
        case EDIT_CMD_FACE:
            Edit_FlipEntities(button.kind == EDIT_KIND_STEP_DOWN);
            editKeepGroup = 1;
            break;
        case EDIT_CMD_MULTITAP_ADD:
            Edit_AddMultitap();
            break;
        case EDIT_CMD_MULTITAP_DELETE:
            Edit_DeleteMultitap();
            break;
        case EDIT_CMD_MULTITAP_LIST:
            if (!Edit_PanelEndsWith(EDIT_KIND_MULTITAP_LIST)) {
                Edit_MultitapListPanel();
            }
            break;
        case EDIT_CMD_MULTITAP_STEP:
            StepMultitap(step);
            break;
        case EDIT_CMD_NEW_MESSAGE:
            Edit_NewMessage();
            break;
        case EDIT_CMD_FIT_TRIGGER:
            if (ChosenTrigger()) {
                Edit_FitTriggerBounds(editSelTrigger);
                Edit_TriggerPanel(editSelTrigger);
            }
            break;
        case EDIT_CMD_ORDER_FRONT:
            Edit_MovePolygonOrder(false, button.kind == EDIT_KIND_PLAIN);
            break;
        case EDIT_CMD_ORDER_BACK:
            Edit_MovePolygonOrder(true, button.kind == EDIT_KIND_PLAIN);
            break;
        case EDIT_CMD_OFFSET_OR_OPTION:
            Option(button, step);
            break;
        case EDIT_CMD_TEXTURES:
        case EDIT_CMD_TEXTURES_MORE:
            Edit_TextureCommand(button);
            break;
        case EDIT_CMD_NUDGE_DOWN:
            Edit_NudgeSelection(-1, true);
            break;
        case EDIT_CMD_NUDGE_LEFT:
            Edit_NudgeSelection(-1, false);
            break;
        case EDIT_CMD_NUDGE_RIGHT:
            Edit_NudgeSelection(1, false);
            break;
        case EDIT_CMD_NUDGE_UP:
            Edit_NudgeSelection(1, true);
            break;
        case EDIT_CMD_SHADE_OR_VALUE:
            ShadeOrValue(step);
            break;
        case EDIT_CMD_TRIGGER_TYPES:
            if (!Edit_PanelEndsWith(EDIT_KIND_TRIGGER_TYPE_LIST)) {
                Edit_TriggerTypePanel();
            }
            break;
        case EDIT_CMD_TARGET:
            if (ChosenTrigger()) {
                Edit_TriggerValueButton(editSelTrigger, button, button.kind);
            }
            break;
        case EDIT_CMD_TRIM_MESSAGES:
            Edit_TrimMessages();
            if (ChosenTrigger()) {
                Edit_TriggerPanel(editSelTrigger);
            }
            break;
        case EDIT_CMD_SMALL_VALUE:
            if (ChosenTrigger()) {
                Edit_StepTriggerSmallValue(editSelTrigger, button.kind);
            }
            break;
        default:
            PropertyCommand(command, step);
            break;
    }
}

}  // namespace

void Edit_ButtonCommand(GuiItem button) {
    switch (button.kind) {
        case EDIT_KIND_PALETTE:
            Edit_SetEntityType(button.param, false);
            break;
        case EDIT_KIND_TEXT_FIELD:
            Edit_StartTyping(button);
            break;
        case EDIT_KIND_MODE:
            if (button.param == EDIT_MODE_PROPERTIES) {
                editLayerPage = 0;
            }
            Edit_SetMode(button.param);
            break;
        case EDIT_KIND_BROWSE:
            Edit_Browse(button.param);
            break;
        case EDIT_KIND_MULTITAP_LIST:
            Edit_LinkTriggerToMultitap(button);
            break;
        case EDIT_KIND_TEXTURE_LIST:
            Edit_SwitchTexture(button);
            break;
        case EDIT_KIND_TRIGGER_TYPE_LIST:
            Edit_SetTriggerType(button);
            break;
        default:
            if (button.param == EDIT_CMD_PLAY) {
                // Only the persistent button plays.
                if (button.id <= editBaseButtons) {
                    Edit_PlayLevel();
                }
                return;
            }
            Command(button);
            break;
    }
    // Saving, loading, browsing, typing and changing the page edit nothing.
    bool edits = button.kind != EDIT_KIND_MODE && button.kind != EDIT_KIND_BROWSE &&
                 button.kind != EDIT_KIND_TEXT_FIELD && button.param != EDIT_CMD_SAVE &&
                 button.param != EDIT_CMD_LOAD && button.param != EDIT_CMD_STATISTICS &&
                 button.param != EDIT_CMD_LAYER_PAGE && button.param != EDIT_CMD_FILES_MORE &&
                 button.param != EDIT_CMD_FILES_BACK && button.param != EDIT_CMD_FILES_CANCEL;
    editUnsaved = edits ? 1 : editUnsaved;
    // The properties page shows the new values, unless a field is being
    // typed into.
    if (editActive && editMode == EDIT_MODE_PROPERTIES && !guiTyping) {
        Edit_PropertiesPanel();
    }
}

PLIXO_GAME_END
