// The label of a SCORE item: a count of unlocked entries or challenges, the
// takedowns of the level, or a progress value as a grouped number or as a
// time in words.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/challenge/challenge.h"
#include "platform/text/text.h"

PLIXO_GAME_BEGIN

namespace {

// The action of the takedowns of the level just played: the kills the HUD
// counts, where the lifetime count in _x_kil holds every game's.
const char* const kLevelTakedowns = "_z3";

// Appends to a label, cut at its end.
void Append(char* label, const char* text) {
    size_t used = strlen(label);
    if (used + 1 < GUI_STRING_LENGTH) {
        Str_Copy(label + used, text, GUI_STRING_LENGTH - used);
    }
}

int32_t UnlockedChallenges(int32_t count) {
    int32_t unlocked = 0;
    for (int32_t i = 0; i < count && i < CHALLENGE_COUNT; i++) {
        unlocked += Challenge_IsUnlocked(i) ? 1 : 0;
    }
    return unlocked;
}

// 1234567 reads "1 234 567"; the suffix (with an "s" unless the value is
// one) follows the last digit.
void CountText(char* label, int32_t value, const char* suffix) {
    char digits[16];
    snprintf(digits, sizeof(digits), "%lld", llabs((long long)value));
    size_t length = strlen(digits);
    label[0] = 0;
    if (value < 0) {
        Append(label, "-");
    }
    for (size_t i = 0; i < length; i++) {
        char piece[3] = {0, 0, 0};
        size_t k = 0;
        if (i > 0 && (length - i) % 3 == 0) {
            piece[k++] = ' ';
        }
        piece[k] = digits[i];
        Append(label, piece);
    }
    if (strlen(suffix) > 1) {
        Append(label, suffix);
        if (value != 1) {
            Append(label, "s");
        }
    }
}

// A number of seconds in days, hours and minutes, or in seconds when it
// is less than a minute.
void TimeText(char* label, int32_t seconds) {
    int32_t parts[3];
    G_SplitTime(parts, seconds > 0 ? seconds : 0, false);
    int32_t days = parts[0] / 24;
    int32_t amounts[3] = {days, parts[0] - days * 24, parts[1]};
    const char* const units[3] = {"day", "hour", "minute"};
    label[0] = 0;
    for (int32_t k = 0; k < 3; k++) {
        if (amounts[k] <= 0) {
            continue;
        }
        char part[32];
        snprintf(part, sizeof(part), "%s%d %s%s", label[0] ? ", " : "", amounts[k], units[k],
                 amounts[k] > 1 ? "s" : "");
        Append(label, part);
    }
    if (strlen(label) < 2) {
        snprintf(label, GUI_STRING_LENGTH, "%d second%s", parts[2], parts[2] == 1 ? "" : "s");
    }
}

}  // namespace

GuiItem Seq_ScoreText(GuiItem item, const char* action) {
    char suffix[GUI_STRING_LENGTH];
    Str_Copy(suffix, item.label, sizeof(suffix));
    item.kind = SEQ_KIND_SCORE;
    item.aux = strcmp(action, "_x_add") == 0 || strcmp(action, "_x_ove") == 0 ? 1 : 0;
    if (strcmp(action, "_z0") == 0) {
        int32_t total = 0;
        int32_t unlocked = Cfg_UnlockableCount(&total);
        snprintf(item.label, sizeof(item.label), "%d/%d", unlocked, total);
    } else if (strcmp(action, "_z1") == 0) {
        int32_t coop = 0;
        for (uint8_t flag : challengeCoopFlags) {
            coop += flag ? 1 : 0;
        }
        snprintf(item.label, sizeof(item.label), "%d/%d (%d in coop)", UnlockedChallenges(CHALLENGE_COOP_CHAPTERS),
                 CHALLENGE_COOP_CHAPTERS, coop);
    } else if (strcmp(action, "_z2") == 0) {
        snprintf(item.label, sizeof(item.label), "%d/%d", UnlockedChallenges(CHALLENGE_COUNT), CHALLENGE_COUNT);
    } else {
        int32_t value = strcmp(action, kLevelTakedowns) == 0 ? gameKills : Cfg_GetInt(action);
        item.param = value;
        if (item.aux) {
            TimeText(item.label, value);
        } else {
            CountText(item.label, value, suffix);
        }
    }
    return item;
}

PLIXO_GAME_END
