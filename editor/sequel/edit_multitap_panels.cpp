// The sequel's multitap panels: the selected multitap with its targets,
// and the list a trigger is linked from.
#include <cstdio>

#include "editor/editor.h"
#include "platform/text/text.h"
#include "platform/util/util.h"

// Builds two panels out of buttons: one for the multitap held in editSelMultitap, and one listing
// the multitaps a trigger can be linked from. Both cut the old panel before adding anything and
// take their bound from the clamped count. What a click means travels in the button's command
// number, either a slot added to EDIT_CMD_UNLINK_FIRST or the multitap's own index.
PLIXO_GAME_BEGIN

namespace {

int32_t MultitapCount() {
    return G_ClampInt(numMapMultitaps, 0, MAP_MAX_MULTITAPS);
}

// Must hold before mapMultitaps is indexed with the selection; -1 and a number left over after a
// deletion both fail.
bool ValidMultitap(int32_t m) {
    return m >= 0 && m < MultitapCount();
}

// A target row's text is cut to this many characters.
const int32_t kRowTextLength = 17;

void AddLabel(int32_t x, int32_t y, const char* text, int32_t kind) {
    Edit_AddButton(x, y, text, kind, 0);
}

// "#index: [name]" of a target: an entity by its definition, a trigger by
// its type.
void TargetText(char* text, size_t size, int32_t kind, int32_t target) {
    // The name stays empty for other kinds and for a trigger out of range, which gives "#7: []".
    // The target must not be negative, as just the upper bounds are tested here.
    const char* name = "";
    if (kind == LNK_ENTITY) {
        name = target < numEntities && target < ENTITY_MAX ? G_DefOf(entities[target]).name : "undefined";
    } else if (kind == LNK_TRIGGER && target < numMapTriggers && target < MAP_MAX_TRIGGERS &&
               mapTriggers[target].type < TRIGGER_TYPE_COUNT) {
        name = triggerTypes[mapTriggers[target].type].name;
    }
    snprintf(text, size, "#%d: [%s]", target, name);
    G_TruncateString(text, kRowTextLength);
}

}  // namespace

void Edit_MultitapPanel() {
    Edit_DeselectAllButMultitap();
    Edit_CutPanel();
    if (!ValidMultitap(editSelMultitap)) {
        AddLabel(180, 170, "*multiempty", EDIT_KIND_LABEL);
        Edit_AddButton(180, 130, "*multiadd", EDIT_KIND_PLAIN, EDIT_CMD_MULTITAP_ADD);
        return;
    }
    const Multitap& tap = mapMultitaps[editSelMultitap];
    int32_t count = G_ClampInt(tap.count, 0, MAP_MULTITAP_TARGETS);
    char text[EDIT_VALUE_TEXT_LENGTH];
    snprintf(text, sizeof(text), "%d LNK Multitap", count);
    AddLabel(180, 170, text, EDIT_KIND_VALUE_LABEL);
    Edit_AddButton(230, 130, "*multidel", EDIT_KIND_PLAIN, EDIT_CMD_MULTITAP_DELETE);
    Edit_AddButton(180, 150, "*multisel", EDIT_KIND_STEP_DOWN, EDIT_CMD_MULTITAP_STEP);
    Edit_AddButton(50, 150, "*multisel", EDIT_KIND_STEP_UP, EDIT_CMD_MULTITAP_STEP);
    // Four rows to a column.
    int32_t x = 180;
    // Rows stand at 90, 70, 50 and 30; the fifth would fall to 10, so slot 4 opens the next column
    // at x 440, y 90.
    int32_t y = 90;
    for (int32_t slot = 0; slot < count; slot++) {
        if (y < 30) {
            x += 260;
            y = 90;
        }
        int32_t target = tap.targets[slot];
        // A negative target gets no text but keeps its row and unlink button, so a row's place
        // still matches its slot.
        if (target >= 0) {
            TargetText(text, sizeof(text), tap.kinds[slot], target);
            AddLabel(x, y, text, EDIT_KIND_LABEL);
        }
        Edit_AddButton(x + 180, y, "*multiunlink", EDIT_KIND_PLAIN, EDIT_CMD_UNLINK_FIRST + slot);
        y -= 20;
    }
    Edit_AddButton(180, 130, "*multiadd", EDIT_KIND_PLAIN, EDIT_CMD_MULTITAP_ADD);
}

void Edit_MultitapListPanel() {
    Edit_CutPanel();
    editPanelPreview = 0;
    Edit_AddButton(180, 170, "*canc", EDIT_KIND_TRIGGER_TYPE_LIST, EDIT_CMD_LIST_CANCEL);
    int32_t x = 180;
    // The first column starts lower to leave room for the cancel button. It holds seven rows, 132
    // down to 18, so multitap 7 goes to x 254, y 170.
    int32_t y = 132;
    char text[32];
    for (int32_t m = 0; m < MultitapCount(); m++) {
        if (y < 1) {
            x += 74;
            y = 170;
        }
        snprintf(text, sizeof(text), "%d [%d]", m, mapMultitaps[m].count);
        Edit_AddButton(x, y, text, EDIT_KIND_MULTITAP_LIST, m);
        y -= 19;
    }
}

PLIXO_GAME_END
