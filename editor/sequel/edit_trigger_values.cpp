// The numbers of a trigger on its panel: the buttons of its value rows,
// what a click on them does within the limits of the type table, and the
// type's own control.
#include <cstdio>
#include <cstring>

#include "editor/editor.h"
#include "game/fodder.h"
#include "platform/cfg/cfg.h"
#include "platform/snd/snd.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "world/theme.h"

// Turns clicks on a selected trigger's panel into changed fields of its record in mapTriggers.
// Edit_AddTriggerValueRow lays out the buttons, giving each row a command that encodes its index,
// and Edit_TriggerValueButton decodes that command, steps the field by the limits in triggerTypes
// or hands over to the type's special control. Dependent fields and the value text are brought
// into line only after the step, because they are derived from the new number, and the panel call
// comes last. The layer material has its own entry point.
PLIXO_GAME_BEGIN

namespace {

// The increase arrow of a dialogue's rows stands closer.
const int32_t kArrowGap = 150;
const int32_t kDialogueArrowGap = 110;

// Returns a reference, so callers step the stored field in place. Row 0 is link and row 1 is
// extra; anything else falls through to number, so the row has to be checked before the call.
int32_t& RowField(Trigger& t, int32_t row) {
    if (row == 0) {
        return t.link;
    }
    return row == 1 ? t.extra : t.number;
}

// Steps by a fixed amount within a range, in 64 bits so a stored value of
// any size cannot overflow.
int32_t StepWithin(int32_t value, int64_t by, int32_t minimum, int32_t maximum) {
    // The limits also pull in a stored value that was already outside them, even with a step of 0:
    // 2000 in a range of 0..960 becomes 960.
    int64_t next = (int64_t)value + by;
    if (next < minimum) {
        return minimum;
    }
    return next > maximum ? maximum : (int32_t)next;
}

void SetNumberText(Trigger& t, int32_t value) {
    snprintf(t.value, sizeof(t.value), "%d", value);
}

// A name a table gives for the value text; a value is one word, so an
// empty name is written as none.
void SetValueText(Trigger& t, const char* name) {
    // The name must not be null, since its first character is read.
    Str_Copy(t.value, name[0] ? name : "NULL", sizeof(t.value));
}

// What a click changes besides the row itself, by type.
void AfterValueClick(Trigger& t, int32_t command, int32_t step) {
    // Runs after the field has been stepped, so the tests below see the new values. It also runs
    // after a click on the special control, so cases that don't test the command refresh their
    // text then too.
    char name[128];
    switch (t.type) {
        case TRIGGER_BRICK:
            // Only stepping the extra row downward onto 3 fills in the configured texture base;
            // arriving at 3 from below leaves the text alone.
            if (command == EDIT_CMD_VALUE_LINK + 1 && step < 0 && t.extra == 3) {
                SetValueText(t, Cfg_GetString("user_tex_base"));
            }
            break;
        case TRIGGER_DIALOGUE:
            if (command == EDIT_CMD_VALUE_LINK + 2) {
                Snd_VoiceName(name, sizeof(name), t.number);
                SetValueText(t, name);
            }
            break;
        case TRIGGER_FODDER:
        case TRIGGER_MANHOLE:
        case TRIGGER_SQUAD:
            G_FodderName(name, t.number);
            SetValueText(t, name);
            break;
        case TRIGGER_GUNCLOSET:
            SetNumberText(t, t.number);
            break;
        case TRIGGER_HOLOGRAM:
            // Extra counts only while link is 1: with any other link, a click on the extra row is
            // set back to 0 here.
            if (t.link != 1) {
                t.extra = 0;
            }
            break;
        case TRIGGER_MONITOR:
            // Only the entity mode shows an entity.
            if (command == EDIT_CMD_VALUE_LINK && t.link < 4) {
                Str_Copy(t.value, "NULL", sizeof(t.value));
                t.number = -1;
            }
            break;
        case TRIGGER_ODOR:
            // The number indexes the name table, so one outside it leaves the old text standing.
            if (t.number >= 0 && t.number < TRIGGER_ODOR_COUNT) {
                SetValueText(t, triggerOdorNames[t.number]);
            }
            break;
        case TRIGGER_SOUND:
        case TRIGGER_WATER:
            Snd_LoopName(name, sizeof(name), t.number);
            SetValueText(t, name);
            break;
        case TRIGGER_THEME:
            if (t.number >= 0 && t.number < numThemes) {
                G_ThemeName(name, t.number);
                SetValueText(t, name);
            }
            break;
        default:
            break;
    }
}

// Brick ranges and water tides step by 16 and never rest just beside 0:
// a brick's range jumps over it, a tide stops on it.
int32_t StepSixteen(int32_t value, int32_t step, bool skipZero) {
    // From 8, one step down would give -8. Instead a brick goes to -16 and a tide to 0; the upward
    // case below mirrors this.
    if (step < 0 && value >= 1 && value <= 16) {
        return skipZero ? -16 : 0;
    }
    if (step > 0 && value >= -16 && value <= -1) {
        return skipZero ? 16 : 0;
    }
    // The step is widened before the multiplication so that the product cannot overflow either.
    return StepWithin(value, 16 * (int64_t)step, -960, 960);
}

}  // namespace

int32_t Edit_StepValue(int32_t value, int32_t step, int32_t minimum, int32_t maximum, int32_t mode,
                       int32_t noZero) {
    switch (mode) {
        case SLOT_TOGGLE:
            return value == 0 ? 1 : 0;
        case SLOT_SIGN:
            // INT32_MIN has no positive counterpart in 32 bits, so negating it would overflow; the
            // largest value stands in.
            return value == INT32_MIN ? INT32_MAX : -value;
        case SLOT_RANGE: {
            // A range up to a count minus one is empty while that count is 0:
            // the value stays a valid index or the one meaning none.
            if (maximum < minimum) {
                return value;
            }
            // Mirrors the range so that a negative value keeps its sign. With 1..10, a value of -5
            // and a step of 1, the range becomes -10..-1 and the step -1, giving -6. At -1 a step
            // down in magnitude stays at -1.
            if (minimum > 0 && value < 0 && noZero) {
                int32_t low = -maximum;
                maximum = -minimum;
                minimum = low;
                step = -step;
            }
            int32_t next = StepWithin(value, step, minimum, maximum);
            // Landing on 0 moves on in the direction of the step: in -1..5, going down from 1
            // gives 0 and then -1. A negative noZero allows the mirroring above but not this skip.
            if (noZero > 0 && next == 0) {
                next = G_ClampInt(step, minimum, maximum);
            }
            return next;
        }
        default:
            return value;
    }
}

void Edit_AddTriggerValueRow(int32_t y, int32_t row, int32_t trigger) {
    if (trigger < 0 || trigger >= MAP_MAX_TRIGGERS || row < 0 || row >= TRIGGER_SLOTS) {
        return;
    }
    Trigger& t = mapTriggers[trigger];
    if (t.type >= TRIGGER_TYPE_COUNT) {
        return;
    }
    const TriggerSlot& slot = triggerTypes[t.type].slots[row];
    int32_t command = EDIT_CMD_VALUE_LINK + row;
    switch (slot.kind) {
        case SLOT_TOGGLE:
            Edit_AddTargetButton(y, command);
            break;
        case SLOT_SIGN:
            // Zero has no sign to flip, so the row gets no button.
            if (RowField(t, row) != 0) {
                Edit_AddTargetButton(y, command);
            }
            break;
        case SLOT_RANGE:
            Edit_TargetStepButtons(y, t.type == TRIGGER_DIALOGUE ? kDialogueArrowGap : kArrowGap, command);
            break;
        default:
            break;
    }
}

void Edit_TriggerSpecialValue(int32_t trigger, int32_t type, const GuiItem& button) {
    if (trigger < 0 || trigger >= MAP_MAX_TRIGGERS) {
        return;
    }
    Trigger& t = mapTriggers[trigger];
    int32_t step = Edit_ClickStep(button.kind);
    // A step of 0 means the click was not on an arrow; types with both arrows and a plain button
    // tell them apart by this.
    bool arrow = step != 0;
    switch (type) {
        case TRIGGER_BACKGROUND:
            // Going up from -16..-1 lands on 16 rather than on an odd remainder such as -8 + 16 =
            // 8.
            if (step > 0 && t.link >= -16 && t.link <= -1) {
                t.link = 16;
            } else {
                t.link = StepWithin(t.link, 16 * (int64_t)step, 0, 960);
            }
            break;
        case TRIGGER_BRICK:
        case TRIGGER_BRICK2:
            if (arrow) {
                t.link = StepSixteen(t.link, step, true);
            } else {
                // Any nonzero class becomes 0, and 0 becomes -1.
                t.linkClass = t.linkClass != 0 ? 0 : -1;
            }
            break;
        case TRIGGER_DIALOGUE:
            // Without messages there is no line to name.
            if (numMapMessages > 0) {
                // The count is capped at the array size before 1 is taken off, so link stays a
                // valid index: with three messages it stops at 2.
                t.link = StepWithin(t.link, step, 0, G_ClampInt(numMapMessages, 1, MAP_MAX_MESSAGES) - 1);
            }
            break;
        case TRIGGER_ELECYCLE:
            Str_Copy(t.value, "NULL", sizeof(t.value));
            t.number = -1;
            t.entity.def = -1;
            break;
        case TRIGGER_EXIT:
            Str_Copy(t.value, "NULL", sizeof(t.value));
            break;
        case TRIGGER_FOCUS:
            t.extra = StepWithin(t.extra, 500 * (int64_t)step, 0, 5000);
            break;
        case TRIGGER_FORBID:
        case TRIGGER_TEXBLOCK:
            // The negative pair and the positive pair each swap within themselves, so the sign
            // survives the click. Any value outside both pairs becomes 1.
            if (t.extra == -2 || t.extra == -1) {
                t.extra = t.extra == -2 ? -1 : -2;
            } else {
                t.extra = t.extra == 1 ? 2 : 1;
            }
            break;
        case TRIGGER_LAYER:
            t.extra = t.extra == INT32_MIN ? INT32_MAX : -t.extra;
            break;
        case TRIGGER_MANHOLE:
        case TRIGGER_SQUAD:
            if (arrow) {
                Map_FodderCount(t) = StepWithin(Map_FodderCount(t), step, 0, 15);
            } else if (type == TRIGGER_MANHOLE) {
                t.link = t.link == INT32_MIN ? INT32_MAX : -t.link;
            }
            break;
        case TRIGGER_ODOR:
            t.extra = StepWithin(t.extra, 10 * (int64_t)step, 10, 100);
            break;
        case TRIGGER_PORTAL:
            t.link = 0;
            t.linkClass = LNK_NONE;
            break;
        case TRIGGER_SOUND:
            t.extra = StepWithin(t.extra, 250 * (int64_t)step, 0, 3000);
            break;
        case TRIGGER_TELEPORT:
            // Only a class above 0 is unlinked; otherwise both link fields stay as they are.
            if (t.linkClass > 0) {
                t.linkClass = LNK_NONE;
                t.link = 0;
            }
            break;
        case TRIGGER_WATER:
            t.extra = StepSixteen(t.extra, step, false);
            break;
        case TRIGGER_WATERFALL:
            t.number = t.number == 0 ? 1 : 0;
            SetNumberText(t, t.number);
            break;
        default:
            break;
    }
}

void Edit_TriggerValueButton(int32_t trigger, GuiItem button, int32_t kind) {
    // The button acts only on the trigger that is still selected, and not while drawing. Both the
    // live count and the array size bound the index.
    if (editDrawing || trigger < 0 || trigger >= numMapTriggers || trigger >= MAP_MAX_TRIGGERS ||
        trigger != editSelTrigger) {
        return;
    }
    Trigger& t = mapTriggers[trigger];
    if (t.type >= TRIGGER_TYPE_COUNT) {
        return;
    }
    // Kind -1 resets the trigger to its type's defaults and skips the stepping and the follow-up
    // changes.
    if (kind == -1) {
        G_CopyTriggerDefaults(&t, t, t.type);
        Edit_TriggerPanel(trigger);
        return;
    }
    int32_t command = button.param;
    int32_t step = Edit_ClickStep(kind);
    // The row commands are consecutive, so the difference is the row index: 433 - 431 = 2 selects
    // number.
    if (command >= EDIT_CMD_VALUE_LINK && command < EDIT_CMD_VALUE_LINK + TRIGGER_SLOTS) {
        int32_t row = command - EDIT_CMD_VALUE_LINK;
        const TriggerSlot& slot = triggerTypes[t.type].slots[row];
        int32_t& field = RowField(t, row);
        field = Edit_StepValue(field, step, slot.minimum, slot.maximum, slot.kind, slot.noZero);
    } else if (command == EDIT_CMD_VALUE_SPECIAL) {
        Edit_TriggerSpecialValue(trigger, t.type, button);
    }
    // Has to follow the change above, as names and resets are worked out from the stepped fields.
    AfterValueClick(t, command, step);
    Edit_TriggerPanel(trigger);
}

void Edit_StepTriggerSmallValue(int32_t trigger, int32_t kind) {
    if (editDrawing || trigger < 0 || trigger >= numMapTriggers || trigger >= MAP_MAX_TRIGGERS) {
        return;
    }
    Trigger& t = mapTriggers[trigger];
    // A reference into the trigger, so the assignment below stores the new material directly.
    int32_t& material = Map_LayerMaterial(t);
    // A layer trigger may go down to -1, other types only to 0; both stop at 6.
    material = StepWithin(material, Edit_ClickStep(kind), t.type == TRIGGER_LAYER ? -1 : 0, 6);
    SetNumberText(t, material);
    Edit_TriggerPanel(trigger);
}

PLIXO_GAME_END
