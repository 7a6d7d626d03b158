// The first game's sequence script lines: items and timed events, and the
// flags of pictures and of the whole view. Each parser warns about a line
// it cannot take and drops it.
#include <cstdlib>
#include <cstring>

#include "frontend/seq.h"
#include "game/entity.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

uint8_t seqMapBackdrop = 0;

namespace {

struct FlagName {
    const char* name;
    int32_t slot;
    bool picture;  // acts on pictures
    bool view;     // acts on the whole view
};

const FlagName kFlags[] = {
    {"ROTATE", SEQ_FLAG_ROTATE, true, true},
    {"ZOOM", SEQ_FLAG_ZOOM, true, true},
    {"DIM", SEQ_FLAG_DIM, true, true},
    {"MAGNIFY", SEQ_FLAG_MAGNIFY, true, true},
    {"MOVEX", SEQ_FLAG_MOVEX, true, true},
    {"MOVEY", SEQ_FLAG_MOVEY, true, true},
    {"GLARE", SEQ_FLAG_GLARE, true, true},
    {"FRONT", SEQ_FLAG_FRONT, true, false},
    {"SCISSOR", SEQ_VIEW_SCISSOR, false, true},
    {"FADE", SEQ_FLAG_FADE, true, false},
    {"SCISSORSIZE", SEQ_VIEW_SCISSORSIZE, false, true},
    {"BLIT", SEQ_FLAG_BLIT, true, false},
    {"BLITRANDOMIZE", SEQ_FLAG_BLITRANDOMIZE, true, false},
    {"BLITCONSTANT", SEQ_FLAG_BLITCONSTANT, true, false},
    {"BLANK", SEQ_FLAG_BLANK, true, false},
    {"SCALE", SEQ_FLAG_SCALE, true, true},
    {"BUTTON", SEQ_FLAG_BUTTON, true, true},
    {"REPEAT", SEQ_FLAG_REPEAT, true, false},
    {"DISABLE", SEQ_FLAG_DISABLE, true, false},
};

bool IsProgressName(const char* name) {
    return strncmp(name, "_x", 2) == 0;
}

// Kind, param and aux from the item word; false for a word not known.
bool TakeItemWord(GuiItem& item, const char* word, const char* label, const char* action) {
    if (strcmp(word, "COUNTER") == 0) {
        // The label's number, kept within range before it is scaled.
        int32_t n = 0;
        Str_ToInt(label, &n);
        item.kind = SEQ_KIND_COUNTER;
        item.param = G_SaturateInt(((int64_t)n + 1) * 1000);
        item.aux = 0;
        return true;
    }
    if (strcmp(word, "SCORE") == 0) {
        item.kind = SEQ_KIND_SCORE;
        item.param = Cfg_GetInt(action);
        item.aux = strcmp(action, "_x_add") == 0 || strcmp(action, "_x_ove") == 0 ? 1 : 0;
        return true;
    }
    if (const SeqKindWord* kind = Seq_FindKindWord(word)) {
        item.kind = kind->kind;
        if (kind->param >= 0) {
            item.param = kind->param;
            item.aux = 0;
        }
        return true;
    }
    // TEXT, and any word not known: a text, dimmed while its goal is unmet.
    item.kind = IsProgressName(action) && Seq_ProgressUnmet(action) ? SEQ_KIND_TEXT_DIM : SEQ_KIND_TEXT;
    return strcmp(word, "TEXT") == 0;
}

const FlagName* FindFlag(const char* name) {
    for (const FlagName& flag : kFlags) {
        if (strcmp(flag.name, name) == 0) {
            return &flag;
        }
    }
    return nullptr;
}

}  // namespace

bool Seq_ProgressUnmet(const char* name) {
    int32_t value = Cfg_GetInt(name);
    if (strcmp(name, "_x_sco") == 0) {
        return value < SEQ_GOAL_SCORE;
    }
    if (strcmp(name, "_x_ove") == 0) {
        return value < SEQ_GOAL_TRIP;
    }
    if (strcmp(name, "_x_add") == 0) {
        return value < SEQ_GOAL_PLAY;
    }
    return value == 0;
}

void Seq_ParseItem(const char* line) {
    SeqItemLine words;
    GuiItem item;
    if (!Seq_ScanItem(line, &words, &item)) {
        return;
    }
    item.kind = SEQ_KIND_BUTTON;
    if (!TakeItemWord(item, words.word, words.label, words.action)) {
        Sys_Warning("Unknown sequence item", words.word, "Seq_ParseItem", "");
    }
    int32_t placement = Seq_PlaceItem(&item, words.placement);
    Seq_AddItem(item, placement, words.action);
}

void Seq_ParseFlag(const char* line) {
    SeqFlagLine scanned;
    if (!Seq_ScanFlag(line, &scanned)) {
        return;
    }
    int32_t index = scanned.index;
    // -1 is the whole view and -2 none given; lower names nothing.
    if (index < -2) {
        Sys_WarningInt("Invalid sequence picture", index, "Seq_ParseFlag", "");
        return;
    }
    if (IsProgressName(scanned.name)) {
        // The picture shows picture b's image while the goal is unmet.
        int32_t shown = G_FloatToInt(scanned.b);
        if (index >= 0 && (shown < 0 || shown >= SEQ_MAX_PICTURES)) {
            Sys_WarningInt("Invalid sequence picture", shown, "Seq_ParseFlag", "");
        } else if (index >= 0) {
            seqPictureFlags[index][SEQ_FLAG_SWAP] = {Seq_ProgressUnmet(scanned.name) ? 1.0f : 0.0f, scanned.b};
        }
        return;
    }
    if (strcmp(scanned.name, "RELOCATE") == 0) {
        if (index >= 0) {
            Map_PictureX(mapLayers[index]) = G_FloatToInt(scanned.a);
            Map_PictureY(mapLayers[index]) = G_FloatToInt(scanned.b);
        }
        return;
    }
    const FlagName* flag = FindFlag(scanned.name);
    if (!flag) {
        Sys_Warning("Invalid sequence image flag", scanned.name, "Seq_ParseFlag", "");
        return;
    }
    if (index == -2) {
        Sys_Warning("Cannot assign image flag", scanned.name, "Seq_ParseFlag", "");
        return;
    }
    bool picture = index >= 0;
    if ((picture && !flag->picture) || (!picture && !flag->view)) {
        return;
    }
    // FRONT below zero on one of the first three pictures puts the map
    // layers behind the pictures.
    if (flag->slot == SEQ_FLAG_FRONT && picture && index < 3 && scanned.a < 0.0f) {
        seqMapBackdrop = 1;
    }
    // The button's own line comes first in the file.
    Seq_StoreFlag(flag->slot, index, scanned.a, scanned.b, numSeqButtons);
}

PLIXO_GAME_END
