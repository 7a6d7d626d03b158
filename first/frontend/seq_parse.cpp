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
        int64_t n = G_SaturateInt(strtoll(label, nullptr, 10));
        item.kind = SEQ_KIND_COUNTER;
        item.param = G_SaturateInt((n + 1) * 1000);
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

// The start states some flags set before their values are stored; false
// when the line must be dropped.
bool PrimeFlag(int32_t slot, int32_t index, float a, float b) {
    Seq_PrimeFlagState(slot, index, a, b);
    bool picture = index >= 0;
    switch (slot) {
        case SEQ_FLAG_FRONT:  // SCISSOR of the view
            if (!picture) {
                seqViewScissor = 1;
            } else if (index < 3 && a < 0.0f) {
                seqMapBackdrop = 1;
            }
            break;
        case SEQ_FLAG_BUTTON:
            if (picture && a == 1.0f) {
                int32_t button = G_FloatToInt(b);
                // The button's own line comes first in the file.
                if (button < 0 || button >= numSeqButtons) {
                    Sys_WarningInt("Invalid sequence button", button, "Seq_ParseFlag", "");
                    return false;
                }
                seqButtons[button].kind = SEQ_KIND_PICTURE_BUTTON;
                seqButtons[button].aux = index;
            }
            break;
        default:
            break;
    }
    return true;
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
    char name[SEQ_WORD_LENGTH] = "";
    int32_t index = -2;
    float a = 0.0f, b = 0.0f;
    G_ScanLine(line, "sdff", name, sizeof(name), &index, &a, &b);
    // Pictures are the first 24 layers; -1 is the whole view, -2 none given.
    if (index >= SEQ_MAX_PICTURES || index < -2) {
        Sys_WarningInt("Invalid sequence picture", index, "Seq_ParseFlag", "");
        return;
    }
    if (IsProgressName(name)) {
        // The picture shows picture b's image while the goal is unmet.
        int32_t shown = G_FloatToInt(b);
        if (index >= 0 && (shown < 0 || shown >= SEQ_MAX_PICTURES)) {
            Sys_WarningInt("Invalid sequence picture", shown, "Seq_ParseFlag", "");
        } else if (index >= 0) {
            seqPictureFlags[index][SEQ_FLAG_SWAP] = {Seq_ProgressUnmet(name) ? 1.0f : 0.0f, b};
        }
        return;
    }
    if (strcmp(name, "RELOCATE") == 0) {
        if (index >= 0) {
            Map_PictureX(mapLayers[index]) = G_FloatToInt(a);
            Map_PictureY(mapLayers[index]) = G_FloatToInt(b);
        }
        return;
    }
    const FlagName* flag = FindFlag(name);
    if (!flag) {
        Sys_Warning("Invalid sequence image flag", name, "Seq_ParseFlag", "");
        return;
    }
    if (index == -2) {
        Sys_Warning("Cannot assign image flag", name, "Seq_ParseFlag", "");
        return;
    }
    bool picture = index >= 0;
    if ((picture && !flag->picture) || (!picture && !flag->view)) {
        return;
    }
    if (!PrimeFlag(flag->slot, index, a, b)) {
        return;
    }
    if (picture) {
        seqPictureFlags[index][flag->slot] = {a, b};
    } else {
        seqViewFlags[flag->slot] = {a, b};
    }
}

PLIXO_GAME_END
