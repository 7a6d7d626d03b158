// The first game's trigger panel, rebuilt after every change of the
// selected trigger: its title, size rule, value rows by type, the multitap
// list, the type's own rows and its link; the fodder lists' members; and
// the selected fan's wheel beside the panel.
#include <cstdio>

#include "editor/editor.h"
#include "game/fodder.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "render/render.h"

// Turns one trigger record into buttons, labels and text fields at fixed panel positions.
// Edit_TriggerPanel checks the index and type, then runs two switches over the type: ValueRows
// first, TypeRows second, with the link rows after them. Both switches share the value column's
// rows at y 60, 40 and 20, so a row added to one must be free in the other. The same command
// serves different settings from type to type. The fodder list is also shown by the properties
// page, and the fan's wheel is drawn separately from the buttons.
PLIXO_GAME_BEGIN

namespace {

const int32_t kValueColumn = 250;
const int32_t kFodderNameLength = 12;
// A member of a fodder list on one line: the list has room for twice that
// many, but two columns of six is all the panel shows.
const int32_t kFodderRows = 6;
const int32_t kFodderColumns = 2;

// The types that pass an activation on, and so link to something.
bool LinkSource(int32_t type) {
    // These are the same nine types as IsLinkSource in edit_trigger_links.cpp. Change both
    // together, or the L key and this panel will disagree about which triggers link.
    return Edit_TypeIn(type, {TRIGGER_ALWAYS, TRIGGER_DELAY, TRIGGER_FIELD, TRIGGER_LOCK, TRIGGER_PULSE, TRIGGER_RESTORE,
                         TRIGGER_ROTAWAY, TRIGGER_TERMINAL, TRIGGER_TRIGGER});
}

// The size rule has nothing to fit for these: they are plain areas.
bool Fittable(const Trigger& t) {
    // An exit is the only type judged by its link as well: with link 0 it gets no size button,
    // with any other link it does.
    if (t.type == TRIGGER_EXIT && t.link == 0) {
        return false;
    }
    return !Edit_TypeIn(t.type, {TRIGGER_ALWAYS, TRIGGER_DELAY, TRIGGER_FAN, TRIGGER_FIELD, TRIGGER_FOCUS, TRIGGER_FODDER,
                            TRIGGER_FORBID, TRIGGER_GAS, TRIGGER_LAYER, TRIGGER_MUSIC, TRIGGER_PULSE,
                            TRIGGER_RELOCATE, TRIGGER_RESTORE, TRIGGER_ROTAWAY, TRIGGER_SECRET, TRIGGER_SFX,
                            TRIGGER_SOUND, TRIGGER_STREAM, TRIGGER_TEMPO, TRIGGER_TEXBLOCK, TRIGGER_WATER,
                            TRIGGER_WATERFALL});
}

void TextField(const Trigger& t) {
    // The field is refilled from the record at every rebuild, so it shows the stored value. The
    // extra byte is for the terminator.
    Str_Copy(editTextFields[EDIT_FIELD_TRIGGER], t.value, EDIT_FIELD_CHARS + 1);
    Edit_AddButton(400, 170, "*trigtarg", EDIT_KIND_TEXT_FIELD, EDIT_FIELD_TRIGGER);
}

// A button of the value column labelled by the type's option word.
void OptionButton(int32_t y, int32_t command) {
    Edit_AddTargetButton(y, command);
}

// The entity a fish tank, guide, hologram or spawner carries: the palette
// button, its name, and its picture beside the panel.
void CarriedEntity(const Trigger& t) {
    if (Edit_AddCarriedEntity(t)) {
        // t.number is used as an index into entityDefs only after Edit_AddCarriedEntity has
        // returned true.
        editPanelPreview = Edit_HidePreview(entityDefs[t.number]) ? 0 : 1;
    }
}

// Adds the rows that step or toggle the main value. Types that return at once have no such row;
// some, like the platform, get their rows from TypeRows instead.
void ValueRows(const Trigger& t) {
    switch (t.type) {
        case TRIGGER_ALWAYS:
        case TRIGGER_CLOCK:
        case TRIGGER_FOCUS:
        case TRIGGER_LOCK:
        case TRIGGER_PLATFORM:
        case TRIGGER_RELOCATE:
        case TRIGGER_RESTORE:
        case TRIGGER_SECRET:
        case TRIGGER_STREAM:
            return;
        case TRIGGER_BREAKAWAY:
        case TRIGGER_BRICK:
        case TRIGGER_COUNTER:
        case TRIGGER_DOOR:
        case TRIGGER_ELEVATOR:
        case TRIGGER_ENVDAMAGE:
        case TRIGGER_EXIT:
        case TRIGGER_FAN:
        case TRIGGER_FODDER:
        case TRIGGER_FORBID:
        case TRIGGER_INFOCOMP:
        case TRIGGER_LAYER:
        case TRIGGER_SCREEN:
        case TRIGGER_SOUND:
        case TRIGGER_TEMPO:
        case TRIGGER_TEXBLOCK:
        case TRIGGER_THEME:
        case TRIGGER_TICKER:
        case TRIGGER_WATER:
        case TRIGGER_WATERFALL:
        case TRIGGER_WINDOW:
            // The information computer passes 110 instead of 150, as does its other step row in
            // MessageRows.
            Edit_TargetStepButtons(40, t.type == TRIGGER_INFOCOMP ? 110 : 150, EDIT_CMD_TARGET);
            return;
        case TRIGGER_DOORSTATE:
        case TRIGGER_MUSIC:
        case TRIGGER_QUAKE:
            Edit_TargetStepButtons(20, 150, EDIT_CMD_TARGET);
            return;
        case TRIGGER_FISHTANK:
        case TRIGGER_GUIDE:
        case TRIGGER_HOLOGRAM:
        case TRIGGER_SPAWNER:
            CarriedEntity(t);
            if (t.type == TRIGGER_FISHTANK) {
                Edit_TargetStepButtons(20, 150, EDIT_CMD_TARGET);
            } else if (t.type == TRIGGER_HOLOGRAM) {
                // For a hologram the link is a plain setting, not a target: only the value 1
                // brings up the extra row at 20.
                if (t.link == 1) {
                    Edit_TargetStepButtons(20, 150, EDIT_CMD_SHADE_OR_VALUE);
                }
                Edit_TargetStepButtons(40, 150, EDIT_CMD_TARGET);
            } else {
                OptionButton(20, EDIT_CMD_TARGET);
            }
            return;
        case TRIGGER_MONITOR:
            if (t.link == 4) {
                Edit_AddButton(kValueColumn, 60, "*trigentlist", EDIT_KIND_PLAIN, EDIT_CMD_PALETTE_OPEN);
                if (t.number >= 0) {
                    // The eight extra bytes hold "LNK: [" (six), the closing bracket and the
                    // terminator.
                    char label[MAP_TEXT_LENGTH + 8];
                    snprintf(label, sizeof(label), "LNK: [%s]", t.value);
                    Edit_AddLabel(360, 40, label);
                }
            }
            OptionButton(40, EDIT_CMD_SHADE_OR_VALUE);
            Edit_TargetStepButtons(20, 150, EDIT_CMD_TARGET);
            return;
        default:
            // A relay with no link yet has no start state to choose.
            if (t.link == 0 &&
                Edit_TypeIn(t.type, {TRIGGER_DELAY, TRIGGER_FIELD, TRIGGER_ROTAWAY, TRIGGER_TERMINAL, TRIGGER_TRIGGER})) {
                return;
            }
            // Linked relays arrive here, and so does TRIGGER_PULSE whatever its link, as it is not
            // in the list above. For link sources this leaves row 20 free for the multitap button.
            OptionButton(60, EDIT_CMD_TARGET);
            return;
    }
}

// The lines of the message an information computer names, as text fields.
void MessageRows(const Trigger& t) {
    Edit_TargetStepButtons(20, 110, EDIT_CMD_SHADE_OR_VALUE);
    Edit_AddButton(kValueColumn, 60, "*triginfo", EDIT_KIND_PLAIN, EDIT_CMD_NEW_MESSAGE);
    Edit_AddButton(400, 10, "*trigtrim", EDIT_KIND_PLAIN, EDIT_CMD_TRIM_MESSAGES);
    // The count is clamped to the table, so the check on the link below also keeps the index
    // inside mapMessages. With three messages, link 2 names the last one and link 3 names none.
    int32_t messages = G_ClampInt(numMapMessages, 0, MAP_MAX_MESSAGES);
    if (messages == 0) {
        return;
    }
    // A message number from a file may name none: the fields stay empty.
    bool named = t.link >= 0 && t.link < messages;
    for (int32_t k = 0; k < MAP_MESSAGE_LINES; k++) {
        const char* line = named ? mapMessages[t.link].lines[k] : "";
        Str_Copy(editTextFields[EDIT_FIELD_MESSAGE0 + k], line, EDIT_FIELD_CHARS + 1);
        Edit_AddButton(400, 170 - 20 * k, "*trigtarg", EDIT_KIND_TEXT_FIELD, EDIT_FIELD_MESSAGE0 + k);
    }
}

void TypeRows(const Trigger& t) {
    switch (t.type) {
        case TRIGGER_BREAKAWAY:
        case TRIGGER_ENVDAMAGE:
            Edit_TextureTargetButtons();
            OptionButton(60, EDIT_CMD_SHADE_OR_VALUE);
            break;
        case TRIGGER_BRICK:
            Edit_TextureTargetButtons();
            Edit_TargetStepButtons(20, 150, EDIT_CMD_SHADE_OR_VALUE);
            break;
        case TRIGGER_EXIT:
            TextField(t);
            Edit_AddButton(400, 150, "*trigdef", EDIT_KIND_PLAIN, EDIT_CMD_SHADE_OR_VALUE);
            OptionButton(60, EDIT_CMD_OFFSET_OR_OPTION);
            break;
        case TRIGGER_FAN:
            OptionButton(60, EDIT_CMD_SHADE_OR_VALUE);
            Edit_TargetStepButtons(20, 150, EDIT_CMD_OFFSET_OR_OPTION);
            // This only sets the preview flag; the wheel itself comes from Edit_DrawFanWheel.
            editPanelPreview = 1;
            break;
        case TRIGGER_FODDER:
            // A link that gives no valid list index is not filtered here; Edit_FodderListPanel
            // answers it with a label.
            Edit_FodderListPanel(G_TriggerLinkTarget(t.link), true);
            break;
        case TRIGGER_FORBID:
            OptionButton(60, EDIT_CMD_SHADE_OR_VALUE);
            break;
        case TRIGGER_INFOCOMP:
            MessageRows(t);
            break;
        case TRIGGER_LAYER:
            Edit_TargetStepButtons(20, 150, EDIT_CMD_SHADE_OR_VALUE);
            Edit_TargetStepButtons(60, 150, EDIT_CMD_SMALL_VALUE);
            break;
        case TRIGGER_MUSIC:
        case TRIGGER_SFX:
        case TRIGGER_SIGN:
        case TRIGGER_STREAM:
            TextField(t);
            break;
        case TRIGGER_PLATFORM:
            OptionButton(40, EDIT_CMD_SHADE_OR_VALUE);
            // The sign of the link is the direction: negative is left, zero and above is right.
            Edit_AddButton(kValueColumn, 20, t.link < 0 ? "Move left" : "Move right", EDIT_KIND_PLAIN,
                           EDIT_CMD_TARGET);
            Edit_CopyButtonTips("*trigtarg");
            break;
        case TRIGGER_SOUND:
            // Fittable leaves sounds out, so they have no size button and the fit command is free
            // to serve as their option here.
            OptionButton(60, EDIT_CMD_FIT_TRIGGER);
            break;
        case TRIGGER_TEXBLOCK:
            Edit_TextureTargetButtons();
            // Only the size of the number counts: 2 and -2 are horizontal, every other value is
            // vertical.
            Edit_AddButton(kValueColumn, 20, t.extra == 2 || t.extra == -2 ? "Horizontal" : "Vertical",
                           EDIT_KIND_PLAIN, EDIT_CMD_OFFSET_OR_OPTION);
            Edit_CopyButtonTips("*trigtarg");
            OptionButton(60, EDIT_CMD_SHADE_OR_VALUE);
            break;
        case TRIGGER_TICKER:
            Edit_AddButton(kValueColumn, 20, t.extra != 0 ? "Meter" : "Monitor", EDIT_KIND_PLAIN,
                           EDIT_CMD_SHADE_OR_VALUE);
            break;
        case TRIGGER_WINDOW:
            Edit_TextureTargetButtons();
            Edit_TargetStepButtons(60, 150, EDIT_CMD_SHADE_OR_VALUE);
            break;
        default:
            break;
    }
}

}  // namespace

// Fills the first column downwards, then the second. Member 7 falls in column 1, row 1: x 510, y
// 150 when wide (trigger panel), x 460, y 110 when not (properties page). Callers pass -1 for no
// list.
void Edit_FodderListPanel(int32_t list, bool wide) {
    const int32_t x0 = wide ? 360 : 180;
    const int32_t y0 = wide ? 170 : 130;
    if (list < 0 || list >= FODDER_MAX_LISTS) {
        Edit_AddLabel(x0, y0, "*fodder0");
        return;
    }
    const FodderList& fodder = fodderLists[list];
    int32_t count = G_ClampInt(fodder.count, 0, FODDER_MAX_MEMBERS);
    if (count == 0) {
        Edit_AddLabel(x0, y0, "*fodder1");
        return;
    }
    int32_t shown = count < kFodderRows * kFodderColumns ? count : kFodderRows * kFodderColumns;
    for (int32_t n = 0; n < shown; n++) {
        int32_t x = x0 + (n / kFodderRows) * (wide ? 150 : 280);
        int32_t y = y0 - 20 * (n % kFodderRows);
        int32_t member = fodder.members[n];
        // A member that names no usable definition still takes its place, so the ones after it do
        // not move up.
        if (!G_ValidDef(member) || member >= ENTITY_MAX_DEFS) {
            Edit_AddLabel(x, y, "*fodder2");
            continue;
        }
        // The stored texts stay whole; the labels are cut.
        char name[ENTITY_NAME_LENGTH];
        Str_Copy(name, entityDefs[member].name, sizeof(name));
        // Big enough for both texts uncut, with the space, the brackets and the terminator.
        char text[ENTITY_NAME_LENGTH + ENTITY_TEXT_LENGTH + 4];
        if (wide) {
            // The wide layout's columns are only 150 apart, so the name is cut and the description
            // left out; the other layout keeps the name and cuts the description.
            G_TruncateString(name, kFodderNameLength);
            Str_Copy(text, name, sizeof(text));
        } else {
            char description[ENTITY_TEXT_LENGTH];
            Str_Copy(description, entityDefs[member].description, sizeof(description));
            G_TruncateString(description, kFodderNameLength);
            snprintf(text, sizeof(text), "%s [%s]", name, description);
        }
        Edit_AddLabel(x, y, text);
    }
}

void Edit_TriggerPanel(int32_t trigger) {
    Edit_BeginTriggerPanel(trigger);
    // The record just past the table is the one being drawn.
    if (trigger < 0 || trigger >= MAP_MAX_TRIGGERS || trigger > numMapTriggers) {
        // With ten triggers, 0 to 9 are stored and 10 is the one being drawn; 11 ends here and
        // drops the selection. The limit on MAP_MAX_TRIGGERS still refuses the next index when the
        // table is full.
        editSelTrigger = -1;
        return;
    }
    const Trigger& t = mapTriggers[trigger];
    // The type indexes triggerTypes for the title, so an unknown one stops before any row is
    // added; the selection is not cleared here.
    if (t.type < 0 || t.type >= TRIGGER_TYPE_COUNT) {
        return;
    }
    char title[EDIT_VALUE_TEXT_LENGTH];
    snprintf(title, sizeof(title), "%s [#%d]", triggerTypes[t.type].name, trigger);
    Edit_AddButton(180, 170, title, EDIT_KIND_HEADER, EDIT_CMD_TRIGGER_TYPES);
    Edit_CopyButtonTips("*triglist");
    if (Fittable(t)) {
        Edit_AddButton(180, 92, "*normalize", EDIT_KIND_PLAIN, EDIT_CMD_FIT_TRIGGER);
    }
    Edit_AddNudgeButtons(180, 20);
    ValueRows(t);
    if (LinkSource(t.type) && numMapMultitaps > 0) {
        Edit_AddButton(kValueColumn, 20, "*trigmulti", EDIT_KIND_PLAIN, EDIT_CMD_MULTITAP_LIST);
    }
    TypeRows(t);
    // A door state trigger is no link source and gets no multitap button, but L can link it to a
    // trigger, so its link is shown too.
    if (LinkSource(t.type) || t.type == TRIGGER_DOORSTATE) {
        Edit_AddLinkLine(t);
    }
    // None of these types gets the text field from TypeRows, so it is added once. A type listed in
    // both places would get it twice.
    if (Edit_TypeIn(t.type, {TRIGGER_DELAY, TRIGGER_FOCUS, TRIGGER_PULSE, TRIGGER_ROTAWAY, TRIGGER_TICKER})) {
        TextField(t);
    }
}

void Edit_DrawFanWheel() {
    const Trigger* t = editMode == EDIT_MODE_OBJECTS ? Edit_SelectedTriggerRecord() : nullptr;
    // The index test leaves out a fan still being drawn, whose record lies just past the counted
    // ones.
    if (t && t->type == TRIGGER_FAN && editSelTrigger < numMapTriggers) {
        G_DrawTriggerWheel(672.0f, 100.0f, editSelTrigger, -1);
    }
}

PLIXO_GAME_END
