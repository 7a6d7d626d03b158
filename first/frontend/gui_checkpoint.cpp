// Progress milestones: the variable set, the progress file written and the
// milestone's text shown as a notice.
#include <cstring>

#include "frontend/gui.h"
#include "platform/cfg/cfg.h"
#include "platform/challenge/challenge.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"

PLIXO_GAME_BEGIN

namespace {

void Record(const char* key, int32_t value) {
    Cfg_Set(key, value, "");
    Cfg_Progress();
    // Every checkpoint but the last shares one text.
    bool checkpoint = strlen(key) >= 5 && key[3] == 'c' && key[4] == 'p';
    const char* textKey = checkpoint && strcmp(key, "_x_cp10") != 0 ? "_x_cp0" : key;
    int32_t row = GUI_FindString(textKey);
    if (row < 0) {
        return;  // recorded, but there is nothing to show
    }
    char text[GUI_STRING_LENGTH];
    Str_Copy(text, guiStrings[row].label, sizeof(text));
    G_UnderscoresToSpaces(text);
    GUI_Notice(text, 1);
}

}  // namespace

void GUI_NotifyCheckpoint(const char* key, int32_t value) {
    if (!sysChallengesOn || key == nullptr) {
        return;
    }
    Record(key, value);
    if (!challengeState.col && Challenge_AllUnlocked()) {
        challengeState.col = 1;
        Record("_x_col", 1);
    }
}

PLIXO_GAME_END
