// Sequence script lines: items and timed events, pictures and their flags,
// cuts and the conditions of co-op lines. Each
// parser warns about a line it cannot take and drops it.
#include <cstring>

#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/challenge/challenge.h"
#include "platform/gl/gl.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "world/map.h"

// Turns single lines of a sequence script into entries of the sequence tables and map layers.
// Lines depend on script order through shared state: a co-op line sets seqCoop, which gates the
// item and cvar lines after it until an item line clears it, and a cvar line rewrites the text or
// button added last. Flag names go through one of two tables, picked by the sign of the picture
// index. Numbers a line leaves out mostly keep the defaults set before the scan.
PLIXO_GAME_BEGIN

namespace {

struct FlagName {
    const char* name;
    int32_t slot;
};

// SCISSOR shares the slot of FRONT here, while for the view it has a slot of its own.
const FlagName kPictureFlags[] = {
    {"ROTATE", SEQ_FLAG_ROTATE},       {"ZOOM", SEQ_FLAG_ZOOM},
    {"DIM", SEQ_FLAG_DIM},             {"MAGNIFY", SEQ_FLAG_MAGNIFY},
    {"MOVEX", SEQ_FLAG_MOVEX},         {"MOVEY", SEQ_FLAG_MOVEY},
    {"GLARE", SEQ_FLAG_GLARE},         {"FRONT", SEQ_FLAG_FRONT},
    {"SCISSOR", SEQ_FLAG_FRONT},       {"FADE", SEQ_FLAG_FADE},
    {"BLIT", SEQ_FLAG_BLIT},           {"BLITRANDOMIZE", SEQ_FLAG_BLITRANDOMIZE},
    {"BLITCONSTANT", SEQ_FLAG_BLITCONSTANT}, {"BLANK", SEQ_FLAG_BLANK},
    {"SCALE", SEQ_FLAG_SCALE},         {"BUTTON", SEQ_FLAG_BUTTON},
    {"REPEAT", SEQ_FLAG_REPEAT},       {"DISABLE", SEQ_FLAG_DISABLE},
    {"HARDLIGHT", SEQ_FLAG_HARDLIGHT}, {"ALPHA", SEQ_FLAG_ALPHA},
    {"OFFSET", SEQ_FLAG_OFFSET},       {"ANGLE", SEQ_FLAG_ANGLE},
};

const FlagName kViewFlags[] = {
    {"ROTATE", SEQ_FLAG_ROTATE},       {"ZOOM", SEQ_FLAG_ZOOM},
    {"DIM", SEQ_FLAG_DIM},             {"MAGNIFY", SEQ_FLAG_MAGNIFY},
    {"MOVEX", SEQ_FLAG_MOVEX},         {"MOVEY", SEQ_FLAG_MOVEY},
    {"GLARE", SEQ_FLAG_GLARE},         {"SCISSOR", SEQ_VIEW_SCISSOR},
    {"SCISSORSIZE", SEQ_VIEW_SCISSORSIZE}, {"ACID", SEQ_VIEW_ACID},
    {"ALT_MOVEX", SEQ_VIEW_ALT_MOVEX}, {"ALT_MOVEY", SEQ_VIEW_ALT_MOVEY},
    {"SCALE", SEQ_FLAG_SCALE},         {"BUTTON", SEQ_FLAG_BUTTON},
    {"OFFSET", SEQ_FLAG_OFFSET},       {"ANGLE", SEQ_FLAG_ANGLE},
};

// The condition of a SEQCOOP line on the next line.
bool CoopAllows() {
    if (seqCoop < 0) {
        return true;
    }
    if (seqCoop == 0) {
        return numPlayers <= 1;
    }
    return seqCoop == 1 && numPlayers >= 2;
}

// Places picture index as a PICTURE line would.
void PlacePicture(int32_t index, int32_t x, int32_t y) {
    MapLayer& layer = mapLayers[index];
    Map_PictureX(layer) = x;
    layer.offset = y;
    layer.top = G_SaturateInt(600 - (int64_t)y);
    layer.bottom = G_SaturateInt((int64_t)layer.top - (int64_t)mapLayerImages[index].height);
}

}  // namespace

// An index of 0 or more searches the picture names and a negative one the view names, so FADE is
// found for a picture but gives -1 for the view. The match is exact, including case.
int32_t Seq_FlagIndex(const char* name, int32_t index) {
    if (index >= 0) {
        for (const FlagName& flag : kPictureFlags) {
            if (strcmp(flag.name, name) == 0) {
                return flag.slot;
            }
        }
        return -1;
    }
    for (const FlagName& flag : kViewFlags) {
        if (strcmp(flag.name, name) == 0) {
            return flag.slot;
        }
    }
    return -1;
}

void Seq_ParseCoop(const char* line) {
    int32_t value = 0;
    if (G_ScanLine(line, "d", &value) >= 1) {
        // Clamped before narrowing: 70000 becomes 32767 and still refuses every line, where a
        // plain cast would wrap it.
        seqCoop = (int16_t)G_ClampInt(value, INT16_MIN, INT16_MAX);
    }
}

void Seq_ParseSelect(const char* line) {
    int32_t index = 0;
    G_ScanLine(line, "d", &index);
    // Stored one higher so that 0 can mean no choice; Seq_DefaultButton takes the one off again.
    seqSelect = (uint8_t)(index + 1);
}

void Seq_ParseItem(const char* line) {
    // Has to be read before the reset below, which would let every item through.
    bool allowed = CoopAllows();
    // Every SEQUENCE line ends the condition, whether it was taken or not.
    seqCoop = -1;
    if (!allowed) {
        return;
    }
    SeqItemLine words;
    GuiItem item;
    if (!Seq_ScanItem(line, &words, &item)) {
        return;
    }
    const char* kind = words.word;
    item.kind = SEQ_KIND_TEXT;
    if (strcmp(kind, "COUNTER") == 0) {
        int32_t seconds = 0;
        Str_ToInt(words.label, &seconds);
        item.kind = SEQ_KIND_COUNTER;
        // The label holds seconds and param milliseconds, so 90 becomes 90000; the wide product
        // saturates instead of overflowing.
        item.param = G_SaturateInt((int64_t)seconds * 1000);
    } else if (strcmp(kind, "SCORE") == 0) {
        // The scanned label goes in as the suffix of the number and comes back replaced by the
        // finished text.
        item = Seq_ScoreText(item, words.action);
    } else if (const SeqKindWord* word = Seq_FindKindWord(kind)) {
        item.kind = word->kind;
        // A negative param in the word table keeps the one from the scan. A word not found at all
        // leaves the item plain text.
        if (word->param >= 0) {
            item.param = word->param;
        }
    }
    int32_t placement = Seq_PlaceItem(&item, words.placement);
    Seq_AddItem(item, placement, words.action);
}

// While the named challenge is locked, the last text (target 0 or less) or button (1 or more) is
// dimmed and relabelled. An unknown or unlocked challenge leaves it as it was. The co-op condition
// is tested but not cleared, so it still holds for the next item.
void Seq_ParseCvar(const char* line) {
    if (!CoopAllows()) {
        return;
    }
    char name[SEQ_WORD_LENGTH] = "";
    char text[SEQ_TEXT_LENGTH] = "";
    int32_t target = 0;
    G_ScanLine(line, "ssd", name, sizeof(name), text, sizeof(text), &target);
    int32_t challenge = Challenge_Index(name);
    if (challenge < 0 || Challenge_IsUnlocked(challenge)) {
        return;
    }
    GL_TextToGlyphs(text);
    // Nothing to change before the first item of the table.
    GuiItem* last = nullptr;
    if (G_ClampInt(target, 0, 1) == 0) {
        last = numSeqTexts > 0 ? &seqTexts[numSeqTexts - 1] : nullptr;
    } else {
        last = numSeqButtons > 0 ? &seqButtons[numSeqButtons - 1] : nullptr;
    }
    if (!last) {
        return;
    }
    last->kind = SEQ_KIND_TEXT_WHITE_DIM;
    Str_Copy(last->label, text, sizeof(last->label));
    last->param = -1;
}

void Seq_ParseDelay(const char* line) {
    char name[SEQ_TEXT_LENGTH] = "";
    int32_t delay = 0;
    G_ScanLine(line, "sd", name, sizeof(name), &delay);
    // The fixed -1 picks the view names, as delays are kept for the view only.
    int32_t slot = Seq_FlagIndex(name, -1);
    if (slot < 0) {
        Sys_Warning("Invalid sequence image flag", name, "Seq_ParseDelay", "");
        return;
    }
    seqViewDelays[slot] = delay;
}

void Seq_ParseFlag(const char* line) {
    SeqFlagLine words;
    if (!Seq_ScanFlag(line, &words)) {
        return;
    }
    const char* name = words.name;
    int32_t index = words.index;
    float a = words.a, b = words.b;
    if (strncmp(name, "_x", 2) == 0) {
        // The picture shows picture b's image while the progress variable
        // is set as a asks.
        if (index >= 0) {
            bool set = Cfg_GetInt(name) != 0;
            // Decided once, as the line is read: with a 0 the swap is on (1) if the variable is 0,
            // with a 1 if it is not.
            seqPictureFlags[index][SEQ_FLAG_SWAP] = {set == (a != 0.0f) ? 1.0f : 0.0f, b};
        }
        return;
    }
    // In neither name table, so it must be caught before the lookup, which would reject it.
    if (strcmp(name, "RELOCATE") == 0) {
        if (index >= 0) {
            PlacePicture(index, G_FloatToInt(a), G_FloatToInt(b));
        }
        return;
    }
    int32_t slot = Seq_FlagIndex(name, index);
    if (slot < 0) {
        Sys_Warning("Invalid sequence image flag", name, "Seq_ParseFlag", "");
        return;
    }
    // Without an index the line says nothing it could apply to.
    if (index == -2) {
        Sys_Warning("Cannot assign image flag", name, "Seq_ParseFlag", "");
        return;
    }
    // Only the first three pictures count, and the flag itself is still stored below.
    if (slot == SEQ_FLAG_FRONT && index >= 0 && index < 3 && a == -1.0f) {
        seqParallaxLayers = 1;
    }
    Seq_StoreFlag(slot, index, a, b, SEQ_MAX_BUTTONS);
}

void Seq_ParseCut(const char* line) {
    if (numSeqCuts >= SEQ_MAX_CUTS) {
        return;
    }
    CameraCut cut = {0, 0, 0, 0};
    G_ScanLine(line, "dddd", &cut.x, &cut.y, &cut.zoom, &cut.start);
    seqCuts[numSeqCuts++] = cut;
}

void Seq_ParsePicture(const char* line) {
    if (numMapLayers >= MAP_MAX_LAYERS) {
        Sys_WarningInt("Layers full", MAP_MAX_LAYERS, "Seq_ParsePicture", "");
        return;
    }
    int32_t x = 0, y = 0;
    char name[MAP_TEXT_LENGTH] = "";
    G_ScanLine(line, "dds", &x, &y, name, sizeof(name));
    // A picture is looked up in the layer folder as a level's layer is; one
    // named outside it keeps its place (its flags name it by number), blank.
    if (!Map_NameInFolder(name, "Seq_ParsePicture")) {
        name[0] = 0;
    }
    int32_t n = numMapLayers;
    // The slot is cleared before PlacePicture fills in the position, which a later reset would
    // wipe.
    mapLayers[n] = MapLayer();
    mapLayers[n].mode = 3;
    Str_Copy(mapLayerNames[n], name, sizeof(mapLayerNames[n]));
    mapLayerFlags[n] = 1;
    PlacePicture(n, x, y);
    numMapLayers++;
}

PLIXO_GAME_END
