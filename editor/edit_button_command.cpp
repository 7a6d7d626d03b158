// The command of a pressed panel button: first by the button's kind (list
// entries, text fields, mode and browse buttons), then by its command
// number. The commands both games give the same meaning are carried out
// here; each game's own numbers go to its Edit_GameCommand.
#include "editor/editor.h"
#include "platform/input/input.h"
#include "platform/util/util.h"
#include "world/theme.h"

// A press enters at Edit_ButtonCommand, which picks a handler by kind and leaves the remaining
// kinds to Command. From there the number passes down a chain, each step handing on what it does
// not know: number ranges, Edit_GameCommand, the shared switch, ListCommand, then PropertyCommand.
// Back in Edit_ButtonCommand, the edits are kept and the level is marked unsaved, unless the press
// is of a sort that edits nothing or commandRefused was set. Last, an open properties page is
// built again.
PLIXO_GAME_BEGIN

namespace {

// The command was refused and changed nothing (a clear that would drop
// unsaved edits, asked for the first time).
bool commandRefused = false;

void BackToPanel() {
    if (editEntitySelected) {
        // If the selected entity has no record, nothing happens: the trigger and the palette are
        // not tried.
        if (const Entity* e = Edit_EntityRecord(editSelEntity)) {
            Entity copy = *e;
            Edit_EntityPanel(copy, editSelEntity);
        }
    } else if (Edit_TriggerChosen()) {
        Edit_TriggerPanel(editSelTrigger);
    } else {
        // The palette of an add key: nothing is placed.
        editAddCategory = -1;
        Edit_CutPanel();
    }
}

void StepMultitap(int32_t step) {
    if (editSelMultitap < 0 || numMapMultitaps <= 0) {
        return;
    }
    int32_t by = inputKeys[KEY_SHIFT] ? 5 * step : step;
    // With 12 multitaps and number 9 selected, Shift and the up arrow give 14, held at 11. Step 0
    // just puts the panel up again.
    editSelMultitap = G_ClampInt(editSelMultitap + by, 0, numMapMultitaps - 1);
    Edit_MultitapPanel();
}

// A layer's drawing-mode button carries the layer as 0 or less.
void StepLayerMode(int32_t command) {
    // Command 0 is layer 0 and -2 is layer 2, so the layer is not negative here and just its upper
    // limits need a test.
    int32_t layer = -command;
    if (editMode != EDIT_MODE_PROPERTIES || layer >= EDIT_MODE_LAYERS || layer >= MAP_MAX_LAYERS) {
        return;
    }
    int32_t& mode = mapLayers[layer].mode;
    // The last mode wraps to 0, and so does a stored mode outside the range.
    mode = mode >= 0 && mode < EDIT_LAYER_MODES - 1 ? mode + 1 : 0;
}

// The level-wide settings of the properties page.
void PropertyCommand(int32_t command, int32_t step) {
    switch (command) {
        case EDIT_CMD_INTERIOR:
            mapInterior = mapInterior ? 0 : 1;
            break;
        case EDIT_CMD_FODDER_LIST:
            mapFodderList = G_ClampInt(mapFodderList + step, EDIT_FODDER_LIST_NONE, Edit_LastFodderList());
            break;
        case EDIT_CMD_FODDER_SPEED:
            mapFodderSpeed = G_ClampInt(mapFodderSpeed + step, 1, 40);
            break;
        case EDIT_CMD_THEME:
            // With no themes the upper end is 0 rather than -1, which keeps the range valid.
            themeCurrent = G_ClampInt(themeCurrent + step, 0, numThemes > 0 ? numThemes - 1 : 0);
            break;
        case EDIT_CMD_FODDER_RAIN:
            mapFodderRain = mapFodderRain >= 0 && mapFodderRain < EDIT_FODDER_RAIN_MODES - 1 ? mapFodderRain + 1 : 0;
            break;
        case EDIT_CMD_CENTRE:
            Edit_CentreMapData();
            break;
        default:
            break;
    }
}

// The commands that list, page, nudge and link.
void ListCommand(const GuiItem& button, int32_t step) {
    int32_t command = button.param;
    switch (command) {
        case EDIT_CMD_FILES_MORE:
        case EDIT_CMD_FILES_BACK:
            // The field is read off the list still on the panel, from its first plain button that
            // is not the cancel, so this must happen before the panel is replaced.
            Edit_FileSelectPanel(Edit_FileListField(), false, command);
            break;
        case EDIT_CMD_FILES_CANCEL:
            Edit_SetMode(editPrevMode);
            break;
        case EDIT_CMD_MULTITAP_ADD:
            Edit_AddMultitap();
            break;
        case EDIT_CMD_MULTITAP_DELETE:
            Edit_DeleteMultitap();
            break;
        case EDIT_CMD_MULTITAP_LIST:
            // The list counts as open when the panel's last button is one of its entries, and a
            // second press then does nothing.
            if (!Edit_PanelEndsWith(EDIT_KIND_MULTITAP_LIST)) {
                Edit_MultitapListPanel();
            }
            break;
        case EDIT_CMD_MULTITAP_STEP:
            StepMultitap(step);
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
        case EDIT_CMD_TRIGGER_TYPES:
            if (!Edit_PanelEndsWith(EDIT_KIND_TRIGGER_TYPE_LIST)) {
                Edit_TriggerTypePanel();
            }
            break;
        default:
            PropertyCommand(command, step);
            break;
    }
}

void Command(const GuiItem& button) {
    int32_t command = button.param;
    int32_t step = Edit_ClickStep(button.kind);
    // Tested first, so the range checks and the game's handler see positive numbers only.
    if (command <= 0) {
        StepLayerMode(command);
        return;
    }
    // Entries of the file browser carry the field they fill as their command, so a number in this
    // range means a chosen file or a layer's DEL button.
    if (command >= EDIT_FIRST_FILE_FIELD && command <= EDIT_FIELD_LAYER0 + EDIT_FIELD_LAYERS - 1) {
        Edit_ChooseFile(button);
        return;
    }
    // The offset from the first number is the link's slot: EDIT_CMD_UNLINK_FIRST + 2 unlinks slot
    // 2. The return comes even when no multitap is selected, so these numbers do not reach the
    // game's handler.
    if (command >= EDIT_CMD_UNLINK_FIRST && command <= EDIT_CMD_UNLINK_LAST) {
        if (editMode == EDIT_MODE_OBJECTS && editSelMultitap >= 0 && editSelMultitap < numMapMultitaps) {
            Edit_UnlinkMultitapTarget(editSelMultitap, command - EDIT_CMD_UNLINK_FIRST, true);
        }
        return;
    }
    // The game is asked before the shared switch, so a number it takes is not carried out a second
    // time below.
    if (Edit_GameCommand(button, step)) {
        return;
    }
    switch (command) {
        case EDIT_CMD_STATISTICS:
            Edit_GoToProperties();
            // Flipped after the page was built; the rebuild at the end of Edit_ButtonCommand runs
            // with the new value.
            editShowProperties = editShowProperties ? 0 : 1;
            break;
        case EDIT_CMD_LAYER_PAGE:
            editLayerPage = editLayerPage ? 0 : 1;
            Edit_GoToProperties();
            break;
        // Ids start at 1 and the persistent buttons come first: with editBaseButtons at 20, id 20
        // is persistent and id 21 belongs to the current page or prompt.
        case EDIT_CMD_SAVE:
            // The save-as prompt's button saves under the typed name.
            Edit_SaveMap(button.id > editBaseButtons);
            break;
        case EDIT_CMD_LOAD:
            Edit_LoadChosenLevel(button);
            break;
        case EDIT_CMD_CLEAR:
            commandRefused = !Edit_ClearMap();
            break;
        case EDIT_CMD_ENTITY_FLAG:
            Edit_ToggleEntityFlag();
            editKeepGroup = 1;
            break;
        case EDIT_CMD_BACK_TO_PANEL:
            BackToPanel();
            break;
        case EDIT_CMD_NEW_MESSAGE:
            Edit_NewMessage();
            break;
        case EDIT_CMD_ORDER_FRONT:
        case EDIT_CMD_ORDER_BACK:
            Edit_MovePolygonOrder(command == EDIT_CMD_ORDER_BACK, button.kind == EDIT_KIND_PLAIN);
            break;
        case EDIT_CMD_TRIM_MESSAGES:
            Edit_TrimMessages();
            if (Edit_TriggerChosen()) {
                Edit_TriggerPanel(editSelTrigger);
            }
            break;
        default:
            ListCommand(button, step);
            break;
    }
}

}  // namespace

// The button is passed by value: handlers rebuild editButtons, while its kind and param are still
// read after they return.
void Edit_ButtonCommand(GuiItem button) {
    // Without this reset, one refused clear would keep later edits from being marked unsaved.
    commandRefused = false;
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
                // Leaves before the bookkeeping below, so playing does not mark the level unsaved.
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
    // A text field counts later: Edit_CommitTextField does this bookkeeping itself when Enter ends
    // the typing.
    if (edits && !commandRefused) {
        Edit_KeepEdits();
        Edit_MarkUnsaved();
    }
    // The properties page shows the new values, unless a field is being
    // typed into.
    if (editActive && editMode == EDIT_MODE_PROPERTIES && !guiTyping) {
        Edit_PropertiesPanel();
    }
}

PLIXO_GAME_END
