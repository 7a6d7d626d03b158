// The first game's trigger values: a value button steps the number its
// type's table names within the type's limits; the small number of a
// layer trigger steps 0..6.
#include <cmath>
#include <cstdio>

#include "editor/editor.h"
#include "platform/snd/snd.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "world/theme.h"

PLIXO_GAME_BEGIN

namespace {

int32_t Held(int64_t value, int64_t lowest, int64_t highest) {
    return (int32_t)(value < lowest ? lowest : value > highest ? highest : value);
}

// Nearer 0 than a step: the step itself, so that 0 is skipped.
int32_t SkipZero(int32_t r, int64_t step, int64_t d) {
    return r > -step && r < step ? (int32_t)d : r;
}

// The types whose value steps over 0 rather than resting on it.
bool SkipsZero(int32_t type) {
    return type == TRIGGER_BRICK || type == TRIGGER_DOOR || type == TRIGGER_ELEVATOR || type == TRIGGER_TEXBLOCK ||
           type == TRIGGER_TICKER;
}

int32_t& Field(Trigger& t, int32_t field) {
    if (field == TRIGGER_FIELD_EXTRA) {
        return t.extra;
    }
    return field == TRIGGER_FIELD_NUMBER ? t.number : t.link;
}

// What a changed value makes of the trigger's other fields.
void AfterStep(Trigger& t) {
    switch (t.type) {
        case TRIGGER_HOLOGRAM:
            if (t.link != 1) {
                t.extra = 0;
            }
            break;
        case TRIGGER_MONITOR:
            if (t.link < 4) {
                Str_Copy(t.value, "NULL", sizeof(t.value));
            }
            break;
        case TRIGGER_SOUND:
            if (t.number >= 0 && t.number < numSndLoops && t.number < SND_MAX_LOOPS) {
                Snd_LoopName(t.value, sizeof(t.value), t.number);
            }
            break;
        case TRIGGER_THEME:
            if (t.number >= 0 && t.number < numThemes) {
                char name[THEME_TEXT_LENGTH];
                G_ThemeName(name, t.number);
                Str_Copy(t.value, name, sizeof(t.value));
            }
            break;
        default:
            break;
    }
}

}  // namespace

int32_t Edit_StepValue(int32_t type, int32_t value, int32_t step, int32_t direction, int32_t lowest,
                       int32_t highest, int32_t mode, bool zeroAllowed) {
    if (mode == TRIGGER_STEP_TOGGLE) {
        return value == 0 ? 1 : 0;
    }
    if (mode < 0) {
        return value == INT32_MIN ? INT32_MAX : -value;
    }
    // A limit that is a count less one is below the lowest while that
    // count is 0: the value stays as it is.
    if (highest < lowest) {
        return value;
    }
    int64_t d = (int64_t)step * direction;
    int64_t size = step < 0 ? -(int64_t)step : step;
    if (type == TRIGGER_FAN && !zeroAllowed) {
        int32_t r = Held((int64_t)value + d, lowest, highest);
        return SkipZero(r, size, d);
    }
    if ((type == TRIGGER_FAN || type == TRIGGER_FORBID) && value < 0) {
        // The negative range mirrors the positive one.
        int32_t r = Held((int64_t)value - d, -(int64_t)highest, -(int64_t)lowest);
        return r == 0 && !zeroAllowed ? (int32_t)-d : r;
    }
    int32_t r = Held((int64_t)value + d, lowest, highest);
    return zeroAllowed ? r : SkipZero(r, size, d);
}

void Edit_TriggerValueButton(int32_t trigger, GuiItem button, int32_t kind) {
    if (editDrawing || trigger < 0 || trigger >= numMapTriggers || trigger >= MAP_MAX_TRIGGERS ||
        trigger != editSelTrigger) {
        return;
    }
    Trigger& t = mapTriggers[trigger];
    if (t.type < 0 || t.type >= TRIGGER_TYPE_COUNT) {
        return;
    }
    if (kind == -1) {
        t = G_CopyTriggerDefaults(t, t.type);
        Edit_TriggerPanel(trigger);
        return;
    }
    const TriggerType& type = triggerTypes[t.type];
    int32_t command = button.param;
    int32_t direction = kind == EDIT_KIND_STEP_UP ? 1 : kind == EDIT_KIND_STEP_DOWN ? -1 : 0;
    bool option = command == EDIT_CMD_OFFSET_OR_OPTION && (t.type == TRIGGER_EXIT || t.type == TRIGGER_FAN);
    bool zeroAllowed = !SkipsZero(t.type) && !(t.type == TRIGGER_FAN && option);
    int32_t lowest = type.minimum;
    int32_t highest = type.maximum;
    int32_t field = type.field;
    int32_t mode = type.stepMode;
    if (option) {
        field = TRIGGER_FIELD_EXTRA;
        if (t.type == TRIGGER_FAN) {
            lowest = -10;
            highest = 10;
        } else {
            mode -= 10;
        }
    }
    if (t.type == TRIGGER_INFOCOMP) {
        highest = G_ClampInt(numMapMessages, 0, MAP_MAX_MESSAGES) - 1;
    }
    if (t.type == TRIGGER_TELEPORT && !option) {
        // A teleport's value button only takes its link away.
        if (t.linkClass != LNK_NONE) {
            t.linkClass = LNK_NONE;
            t.link = 0;
        }
    } else {
        int32_t step = t.type == TRIGGER_BRICK && field == TRIGGER_FIELD_LINK ? 16 : 1;
        int32_t& value = Field(t, field);
        value = Edit_StepValue(t.type, value, step, direction, lowest, highest, mode, zeroAllowed);
        AfterStep(t);
    }
    Edit_TriggerPanel(trigger);
}

void Edit_StepTriggerSmallValue(int32_t trigger, int32_t kind) {
    if (trigger < 0 || trigger >= numMapTriggers || trigger >= MAP_MAX_TRIGGERS) {
        return;
    }
    Trigger& t = mapTriggers[trigger];
    // A value text that was no number left no number to step from.
    float state = std::isfinite(t.state) ? t.state : 0.0f;
    int32_t direction = kind == EDIT_KIND_STEP_UP ? 1 : kind == EDIT_KIND_STEP_DOWN ? -1 : 0;
    state = state + (float)direction;
    state = state < 0.0f ? 0.0f : state > 6.0f ? 6.0f : state;
    t.state = state;
    snprintf(t.value, sizeof(t.value), "%d", (int32_t)state);
}

PLIXO_GAME_END
