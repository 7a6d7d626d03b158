// The first game's progress file and achievements: read at start-up into
// the achievement state, written whole at level loads, new achievements and
// the end, and the chapter achievements that level and sequence scripts
// award through their CVAR lines.
#include <cstdio>
#include <cstring>

#include "frontend/gui.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/challenge/challenge.h"
#include "platform/os/os.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"

PLIXO_GAME_BEGIN

ChallengeState challengeState;

namespace {

// Seconds in the file, milliseconds in play: the clamp keeps the product
// inside the clock's range.
uint32_t SecondsToMs(const char* name) {
    const int32_t kMaxSeconds = 4294967;
    return (uint32_t)G_ClampInt(Cfg_GetInt(name), 0, kMaxSeconds) * 1000u;
}

int32_t Earned(int32_t value) {
    return value >= 1 ? 1 : 0;
}

// Achievements earned besides the collector's. Each counts once, whatever
// number stands in its variable.
int32_t EarnedCount() {
    const ChallengeState& s = challengeState;
    int32_t count = Earned(Cfg_GetInt("_x_dmc")) + (s.bestScore > CHALLENGE_SCORE_TARGET ? 1 : 0) +
                    Earned(s.phaReached) + Earned(s.longPlayTimeReached) + Earned(s.tripTimeReached) +
                    Earned(s.spi) + Earned(s.kam) + Earned(s.frg) + Earned(s.dis);
    for (int32_t reached : s.chapterReached) {
        count += Earned(reached);
    }
    return count;
}

// Start-up sets the variable quietly; in play the notice does it.
void Record(const char* name, int32_t value) {
    if (sysBooting) {
        Cfg_Set(name, value, "");
    } else {
        GUI_NotifyCheckpoint(name, value);
    }
}

// The chapter (1..10) a name like "_x_cp3" stands for, 0 for any other name.
int32_t ChapterOf(const char* name) {
    for (int32_t k = 1; k <= CHALLENGE_CHAPTERS; k++) {
        char chapter[16];
        snprintf(chapter, sizeof(chapter), "_x_cp%d", k);
        if (strcmp(name, chapter) == 0) {
            return k;
        }
    }
    return 0;
}

}  // namespace

void Cfg_ProgressPath(char* out, size_t size) {
    snprintf(out, size, "user/%s.%s", sysUserName, sysGameWord);
}

void Cfg_LoadProgress() {
    char path[512];
    Cfg_ProgressPath(path, sizeof(path));
    if (!Script_Load(path, SCRIPT_PLAIN)) {
        Cfg_Progress();
    }
    ChallengeState& s = challengeState;
    for (int32_t k = 1; k <= CHALLENGE_CHAPTERS; k++) {
        char name[16];
        snprintf(name, sizeof(name), "_x_cp%d", k);
        s.chapterReached[k - 1] = Cfg_GetInt(name) != 0 ? 1 : 0;
    }
    s.dis = Cfg_GetInt("_x_dis");
    s.frg = Cfg_GetInt("_x_frg");
    s.bestScore = Cfg_GetInt("_x_sco");
    s.scoreReached = s.bestScore > CHALLENGE_SCORE_TARGET ? 1 : 0;
    s.tripTime = SecondsToMs("_x_ove");
    s.longPlayTime = SecondsToMs("_x_add");
    s.tripTimeReached = s.tripTime >= CHALLENGE_TRIP_TIME ? 1 : 0;
    s.longPlayTimeReached = s.longPlayTime >= CHALLENGE_LONG_PLAY_TIME ? 1 : 0;
    s.col = Cfg_GetInt("_x_col");
    s.kam = Cfg_GetInt("_x_kam");
    s.spi = Cfg_GetInt("_x_spi");
    s.phaReached = Cfg_GetInt("_x_pha") > 0 ? 1 : 0;
    s.gun = Cfg_GetInt("_x_gun");
    s.kil = Cfg_GetInt("_x_kil");
    s.rew = Cfg_GetInt("_x_rew");
    s.ite = Cfg_GetInt("_x_ite");
    s.dea = Cfg_GetInt("_x_dea");
    if (s.col == 0 && EarnedCount() >= CHALLENGE_OTHERS) {
        s.col = 1;
        Cfg_Set("_x_col", 1, "");
    }
}

void Cfg_Progress() {
    if (!sysChallengesOn) {
        return;
    }
    const ChallengeState& s = challengeState;
    Cfg_Set("_x_add", (int32_t)(s.longPlayTime / 1000), "");
    Cfg_Set("_x_ove", (int32_t)(s.tripTime / 1000), "");
    Cfg_Set("_x_gun", s.gun, "");
    Cfg_Set("_x_kil", s.kil, "");
    Cfg_Set("_x_rew", s.rew, "");
    Cfg_Set("_x_ite", s.ite, "");
    Cfg_Set("_x_dea", s.dea, "");

    char path[512];
    Cfg_ProgressPath(path, sizeof(path));
    OSWriteFile out;
    if (!OS_BeginWrite(&out, path)) {
        Sys_Warning("Unable to write progress file", path, "Cfg_Progress", "");
        return;
    }
    fprintf(out.file, "//%s\n", "PLIXO_START");
    for (int32_t i = cfgProgressFirst; i < numCfgVars; i++) {
        fprintf(out.file, "CVAR %s %d\n", cfgVars[i].name, cfgVars[i].intValue);
    }
    fprintf(out.file, "PLIXO_END\n");
    if (!OS_EndWrite(&out)) {
        Sys_Warning("Unable to write progress file", path, "Cfg_Progress", "");
    }
}

void Challenge_SetFromCvar(const char* name, int32_t value) {
    ChallengeState& s = challengeState;
    if (strcmp(name, "_x_dmc") == 0 || strcmp(name, "_x_spi") == 0) {
        if (Cfg_GetInt(name) >= value) {
            return;
        }
        if (strcmp(name, "_x_spi") == 0) {
            s.spi = value;
        }
        Record(name, value);
        return;
    }
    int32_t k = ChapterOf(name);
    if (k == 0) {
        return;
    }
    // The last chapter finished again on the hardest skill earns its own.
    if (k == CHALLENGE_CHAPTERS && s.chapterReached[k - 1] && s.dis == 0 && gameSkill >= 3) {
        s.dis = 1;
        Record("_x_dis", 1);
        return;
    }
    if (value == 0 || s.chapterReached[k - 1]) {
        return;
    }
    s.chapterReached[k - 1] = 1;
    Record(name, 1);
}

bool Challenge_AllUnlocked() {
    return EarnedCount() >= CHALLENGE_OTHERS;
}

PLIXO_GAME_END
