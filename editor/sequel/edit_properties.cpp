// The sequel's level properties page: its settings, background layers
// and the statistics.
#include <cstdio>

#include "editor/editor.h"
#include "platform/cfg/cfg.h"
#include "platform/text/text.h"
#include "platform/util/util.h"

// Lays out the level properties page from top to bottom by adding buttons at fixed heights.
// Edit_PropertiesPanel picks the main page or the page of further layers by editLayerPage, then
// puts settings or statistics below either of them. Controls that share a row are added from left
// to right, because AfterLast looks at the button added last to decide how far the next must move.
PLIXO_GAME_BEGIN

namespace {

const int32_t kLayerNameChars = 18;
// The compact rows turn to a second column below this height.
const int32_t kColumnBottom = 253;
// Room between controls of one row.
const int32_t kRowGap = 10;

const char* const kLayerModeKeys[] = {"*prop_normal", "*prop_fade",   "*prop_gloom",
                                      "*prop_disable", "*prop_litfade", "*prop_fullb"};

// x, or just past the last button when that stands on the same row and
// reaches further: a long label pushes the controls after it along.
int32_t AfterLast(int32_t x, int32_t y) {
    // With no button beyond the base ones there is nothing to stand clear of, and a count above
    // the array's size must not be used as an index.
    if (numEditButtons <= editBaseButtons || numEditButtons > EDIT_MAX_BUTTONS) {
        return x;
    }
    const GuiItem& last = editButtons[numEditButtons - 1];
    // A button at x 180 and 100 wide ends at 290 with the gap, so a control meant for 330 stays
    // there. At 200 wide it ends at 390 and the control moves to 390.
    int32_t right = last.x + last.w + kRowGap;
    return last.y == y && right > x ? right : x;
}

// A pair of step arrows with its label, at x unless the row's buttons
// before it reach that far.
void StepPair(int32_t x, int32_t y, const char* key, int32_t command, int32_t second) {
    // Measured before the first arrow is added, since that arrow would otherwise count as the last
    // button. The value in second is passed on unchanged.
    int32_t at = AfterLast(x, y);
    Edit_AddButton(at, y, key, EDIT_KIND_STEP_DOWN, command);
    Edit_AddButton(second, y, key, EDIT_KIND_STEP_UP, command);
}

// Works down from *y and leaves it at the last row drawn, so the caller can place its page button
// below. A layer takes two rows of 19: from 424, layer 0 stands at 405 and 386, layer 1 at 367 and
// 348.
void DetailedLayerRows(int32_t* y, int32_t last) {
    for (int32_t i = 0; i < last && i < EDIT_LAYER_ROWS; i++) {
        char label[32];
        *y -= 19;
        snprintf(label, sizeof(label), "Layer #%d", i);
        Edit_AddButton(180, *y, label, EDIT_KIND_TEXT_FIELD, EDIT_FIELD_LAYER0 + i);
        Edit_CopyButtonTips("*prop_bg0");
        Edit_AddButton(564, *y, "*browse", EDIT_KIND_BROWSE, EDIT_FIELD_LAYER0 + i);
        // The drawing mode beside the picture it draws: the row of numbers
        // below needs the whole width.
        int32_t mode = mapLayers[i].mode;
        // A mode outside the six keys is shown with the first key; the layer's stored mode is not
        // changed.
        const char* key = mode >= 0 && mode < 6 ? kLayerModeKeys[mode] : kLayerModeKeys[0];
        Edit_AddButton(690, *y, key, EDIT_KIND_PLAIN, -i);
        *y -= 19;
        StepPair(180, *y, "*prop_bg1", EDIT_CMD_LAYER_PARALLAX + i, 50);
        StepPair(330, *y, "*prop_bg2", EDIT_CMD_LAYER_OFFSET + i, 50);
        StepPair(480, *y, "*prop_bg3", EDIT_CMD_LAYER_DRIFT_X + i, 50);
        StepPair(602, *y, "*prop_bg4", EDIT_CMD_LAYER_DRIFT_Y + i, 50);
    }
}

void Settings() {
    Edit_AddButton(180, 150, "*stat_prev", EDIT_KIND_TITLE, 0);
    Edit_AddButton(770, 158, "*stat_stat", EDIT_KIND_PLAIN, EDIT_CMD_STATISTICS);
    StepPair(180, 130, "*prop_assist", EDIT_CMD_ASSIST, 112);
    StepPair(180, 110, "*prop_fod", EDIT_CMD_FODDER_LIST, 112);
    StepPair(377, 110, "*prop_pause", EDIT_CMD_FODDER_SPEED, 50);
    char key[32];
    // The clamp keeps the number within the four keys, "*prop_fs0" to "*prop_fs3", whatever the
    // map holds.
    snprintf(key, sizeof(key), "*prop_fs%d", G_ClampInt(mapFodderRain, 0, 3));
    Edit_AddButton(AfterLast(461, 110), 110, key, EDIT_KIND_PLAIN, EDIT_CMD_FODDER_RAIN);
    StepPair(180, 90, "*prop_tool1", EDIT_CMD_FODDER_OPTION1, 180);
    StepPair(488, 90, "*prop_tool2", EDIT_CMD_FODDER_OPTION1 + 1, 180);
    StepPair(180, 70, "*prop_tool3", EDIT_CMD_FODDER_OPTION1 + 2, 180);
}

}  // namespace

// The detailed form covers layers below EDIT_LAYER_ROWS and the compact form starts at that
// number, so the two pages do not repeat a layer.
void Edit_LayersPanel(int32_t y0, int32_t last, const char* label, bool detailed) {
    int32_t y = y0;
    if (detailed) {
        DetailedLayerRows(&y, last);
        Edit_AddButton(180, y - 22, label, EDIT_KIND_PLAIN, EDIT_CMD_LAYER_PAGE);
        return;
    }
    int32_t x0 = 30;
    for (int32_t i = EDIT_LAYER_ROWS; i < last && i < MAP_MAX_LAYERS; i++) {
        char text[MAP_TEXT_LENGTH];
        y -= 19;
        snprintf(text, sizeof(text), "Layer #%d", i);
        Edit_AddButton(x0, y, text, EDIT_KIND_LAYER_LABEL, 0);
        // Cutting is done on a copy, so the stored name stays whole; an empty name shows as "...".
        Str_Copy(text, mapLayerNames[i][0] ? mapLayerNames[i] : "...", sizeof(text));
        G_TruncateString(text, kLayerNameChars);
        Edit_AddButton(x0 + 100, y, text, EDIT_KIND_LABEL, 0);
        Edit_AddButton(x0 + 250, y, "DEL", EDIT_KIND_PLAIN, EDIT_FIELD_LAYER0 + i);
        Edit_AddButton(x0 + 290, y, "*browse", EDIT_KIND_BROWSE, EDIT_FIELD_LAYER0 + i);
        // Tested after the row is drawn: from 539 the first column holds sixteen rows, 520 down to
        // 235, and the next layer starts again at 520 in the second column.
        if (y < kColumnBottom) {
            y = y0;
            x0 = 415;
        }
    }
    Edit_AddButton(x0, y - 44, label, EDIT_KIND_PLAIN, EDIT_CMD_LAYER_PAGE);
}

void Edit_PropertiesPanel() {
    Edit_LoadPropertyFields();
    Edit_CutPanel();
    Edit_AddButton(30, 550, "*prop_header", EDIT_KIND_TITLE, 0);
    if (!editLayerPage) {
        const char* keys[] = {"*prop_title", "*prop_file", "*prop_next", "*prop_seq", "*prop_ost"};
        for (int32_t field = EDIT_FIELD_TITLE; field <= EDIT_FIELD_MUSIC; field++) {
            // The field number is also the index into keys, so the field constants and this list
            // must keep the same order. Field 2 stands at 520 - 38 = 482.
            int32_t y = 520 - 19 * field;
            Edit_AddButton(180, y, keys[field], EDIT_KIND_TEXT_FIELD, field);
            if (field >= EDIT_FIELD_NEXT) {
                Edit_AddButton(564, y, "*browse", EDIT_KIND_BROWSE, field);
            }
        }
        Edit_LayersPanel(424, EDIT_LAYER_ROWS, "*prop_morelayers", true);
        Edit_AddLabel(30, 260, "Level theme");
        Edit_AddButton(180, 260, mapInterior ? "*prop_int" : "*prop_ext", EDIT_KIND_PLAIN, EDIT_CMD_INTERIOR);
        StepPair(372, 260, "*prop_scheme", EDIT_CMD_THEME, 150);
        Edit_AddButton(180, 212, "*prop_boot0", EDIT_KIND_PLAIN, EDIT_CMD_CENTRE);
        Edit_AddButton(400, 212, "*prop_boot1", EDIT_KIND_PLAIN, EDIT_CMD_CLEAR);
    } else {
        Edit_LayersPanel(539, MAP_MAX_LAYERS, "*prop_backprop", false);
    }
    if (editShowProperties) {
        Settings();
    } else {
        Edit_StatisticsPanel();
    }
}

PLIXO_GAME_END
