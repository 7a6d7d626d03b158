// The first game's level properties page: the level's texts, its
// background layers (three in detail, or fifteen by name), the theme,
// interior and cannon-fodder settings, two map-wide actions, and at the
// bottom the statistics or the level's fodder list.
#include <cstdio>

#include "editor/editor.h"
#include "platform/util/util.h"

PLIXO_GAME_BEGIN

namespace {

const int32_t kRowStep = 19;
// The pairs of a detailed layer row: their key, x and command offset.
struct LayerPair {
    const char* key;
    int32_t x;
    int32_t command;
};
const LayerPair kLayerPairs[] = {
    {"*prop_bg1", 180, 3},
    {"*prop_bg2", 330, 0},
    {"*prop_bg3", 480, 1},
    {"*prop_bg4", 602, 2},
};

// Between a pair's increase arrow and the label of the pair after it.
const int32_t kPairGap = 8;

void StepPair(int32_t x, int32_t y, const char* key, int32_t command, int32_t offset) {
    Edit_AddButton(x, y, key, EDIT_KIND_STEP_DOWN, command);
    Edit_AddButton(offset, y, key, EDIT_KIND_STEP_UP, command);
}

// A detailed layer row: each pair (its label, then its arrows) keeps its
// place unless its label would reach back over the pair before it; then
// it moves right just enough.
void LayerValueRow(int32_t layer, int32_t y) {
    int32_t end = 0;
    for (const LayerPair& pair : kLayerPairs) {
        int32_t before = numEditButtons;
        int32_t x = pair.x > end + kPairGap ? pair.x : end + kPairGap;
        StepPair(x, y, pair.key, EDIT_CMD_LAYER_VALUE0 + 4 * layer + pair.command, 50);
        if (numEditButtons != before + 2) {
            return;
        }
        const GuiItem& up = editButtons[numEditButtons - 1];
        end = up.x + up.w;
    }
}

const char* LayerModeKey(int32_t mode) {
    switch (mode) {
        case 1:
            return "*prop_fade";
        case 2:
            return "*prop_gloom";
        case 3:
            return "*prop_disable";
        default:
            return "*prop_normal";
    }
}

void MainPage() {
    const char* keys[] = {"*prop_title", "*prop_file", "*prop_next", "*prop_seq", "*prop_ost"};
    for (int32_t field = EDIT_FIELD_TITLE; field <= EDIT_FIELD_MUSIC; field++) {
        int32_t y = 520 - kRowStep * field;
        Edit_AddButton(180, y, keys[field], EDIT_KIND_TEXT_FIELD, field);
        if (field >= EDIT_FIELD_NEXT) {
            Edit_AddButton(564, y, "*browse", EDIT_KIND_BROWSE, field);
        }
    }
    Edit_LayersPanel(424, EDIT_LAYER_ROWS, "*prop_morelayers", true);
    Edit_AddButton(30, 260, "Level theme", EDIT_KIND_LABEL, 0);
    Edit_AddButton(180, 260, mapInterior ? "*prop_int" : "*prop_ext", EDIT_KIND_PLAIN, EDIT_CMD_INTERIOR);
    StepPair(400, 260, "*prop_scheme", EDIT_CMD_THEME, 150);
    StepPair(180, 241, "*prop_fod", EDIT_CMD_FODDER_LIST, 50);
    StepPair(400, 241, "*prop_pause", EDIT_CMD_FODDER_SPEED, 50);
    const char* rain = mapFodderRain == 1 ? "*prop_fs0" : mapFodderRain == 2 ? "*prop_fs2" : "*prop_fs1";
    Edit_AddButton(580, 241, rain, EDIT_KIND_PLAIN, EDIT_CMD_FODDER_RAIN);
    Edit_AddButton(180, 212, "*prop_boot0", EDIT_KIND_PLAIN, EDIT_CMD_CENTRE);
    Edit_AddButton(400, 212, "*prop_boot1", EDIT_KIND_PLAIN, EDIT_CMD_CLEAR);
}

}  // namespace

void Edit_LayersPanel(int32_t top, int32_t rows, const char* label, bool detailed) {
    int32_t y = top;
    for (int32_t i = 0; i < rows && i < EDIT_FIELD_LAYERS; i++) {
        char text[32];
        y -= kRowStep;
        snprintf(text, sizeof(text), "Layer #%d", i);
        Edit_AddButton(180, y, text, EDIT_KIND_TEXT_FIELD, EDIT_FIELD_LAYER0 + i);
        Edit_CopyButtonTips("*prop_bg0");
        Edit_AddButton(564, y, "*browse", EDIT_KIND_BROWSE, EDIT_FIELD_LAYER0 + i);
        if (i >= EDIT_LAYER_ROWS) {
            continue;
        }
        // The drawing mode on the picture's row: the row of numbers below
        // needs the whole width, and its last labelled pair reaches past
        // 690.
        Edit_AddButton(690, y, LayerModeKey(mapLayers[i].mode), EDIT_KIND_PLAIN, -i);
        if (detailed) {
            y -= kRowStep;
            LayerValueRow(i, y);
        }
    }
    Edit_AddButton(180, y - 22, label, EDIT_KIND_PLAIN, EDIT_CMD_LAYER_PAGE);
}

void Edit_PropertiesPanel() {
    Edit_LoadPropertyFields();
    Edit_CutPanel();
    Edit_AddButton(30, 550, "*prop_header", EDIT_KIND_TITLE, 0);
    if (editLayerPage) {
        Edit_LayersPanel(520, EDIT_FIELD_LAYERS, "*prop_backprop", false);
    } else {
        MainPage();
    }
    if (editShowProperties) {
        // The fodder preview: the list the level rains, 0 being none.
        Edit_AddButton(180, 150, "*stat_prev", EDIT_KIND_TITLE, 0);
        Edit_FodderListPanel(mapFodderList > 0 ? mapFodderList - 1 : -1, false);
        Edit_AddButton(770, 158, "*stat_stat", EDIT_KIND_PLAIN, EDIT_CMD_STATISTICS);
    } else {
        Edit_StatisticsPanel();
    }
}

PLIXO_GAME_END
