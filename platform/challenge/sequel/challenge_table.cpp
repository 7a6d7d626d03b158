// The 48 challenges: definition, progress, unlocking and announcements.
#include <cstdio>
#include <cstring>

#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/challenge/challenge.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "platform/util/util.h"

// Holds the challenge table and takes each challenge from definition to unlock. Challenge_Init
// fills the table and registers the variables; it zeroes progress, so the progress file must be
// loaded after it. Events raise progress through Challenge_Add, Challenge_SetFromCvar or
// Challenge_ReferenceDone, and reaching the target leads to Challenge_Unlock, which updates the
// recent list, saves and shows a notice. Entity references work in pairs: Challenge_CountReference
// counts them up and Challenge_ReferenceDone counts them down for challenges with a counter slot.
PLIXO_GAME_BEGIN

Challenge challenges[CHALLENGE_COUNT];
int32_t challengeCounters[CHALLENGE_COUNTERS];
int32_t challengeRecent[CHALLENGE_RECENT] = {-1, -1, -1, -1, -1};
uint8_t challengeIdolFlags[CHALLENGE_IDOLS];
uint8_t challengeCoopFlags[CHALLENGE_COOP_CHAPTERS];
int32_t challengeFirstIdol = -1;
int32_t challengeShotsFired = 0;
int32_t challengeKills = 0;
int32_t challengeRewards = 0;
uint32_t challengeOveTime = 0;
uint32_t challengePlayTime = 0;

namespace {

// One table row; kind ends up in the unlock notice, raised by 2.
struct ChallengeSetup {
    const char* variable;
    int32_t target;
    uint8_t kind;
};

// Challenges 0 to 17 are the chapters "_x_cp1".."_x_cp18" (target 1,
// kind 0); the rest follow from index 18.
const ChallengeSetup kChallenges[] = {
    {"_x_cp19", 1, 1},    {"_x_tut", 1, 2},   {"_x_sco", 1000000, 3}, {"_x_frg2", 1, 30},
    {"_x_frg1", 1, 4},    {"_x_high", 1, 5},  {"_x_com", 50, 7},      {"_x_emp", 50, 8},
    {"_x_emp2", 15, 6},   {"_x_comb", 1, 22}, {"_x_pha", 100, 14},    {"_x_dem", 100, 25},
    {"_x_ramp", 1000, 21}, {"_x_kam", 1, 18}, {"_x_cont", 1, 12},     {"_x_reca", 1, 16},
    {"_x_ther", 100, 28}, {"_x_love", 1, 10}, {"_x_baby", 500, 26},   {"_x_wag", 1, 24},
    {"_x_abso", 1, 17},   {"_x_xxx", 1, 9},   {"_x_rrod", 1, 11},     {"_x_arch", 1, 19},
    {"_x_tux", 1, 13},    {"_x_duo", 1, 15},  {"_x_life", 1, 20},     {"_x_ove", 1800, 27},
    {"_x_add", 18000, 23}, {"_x_col", 1, 29},
};
const int kFirstListed = 18;
// Row 17 of the table, "_x_love" (18 + 17 = 35); adding or moving rows above it breaks this
// number.
const int32_t kLoveChallenge = 35;

bool IsDefined(int32_t index) {
    return index >= 0 && index < CHALLENGE_COUNT && challenges[index].variable[0];
}

// The recent list holds at most one chapter: a new chapter takes the place
// of the one there, anything else pushes out the oldest entry.
void RecordRecent(int32_t index) {
    int drop = CHALLENGE_RECENT - 1;
    if (index <= CHALLENGE_LAST_CHAPTER) {
        for (int p = 0; p < CHALLENGE_RECENT; p++) {
            if (challengeRecent[p] >= 0 && challengeRecent[p] <= CHALLENGE_LAST_CHAPTER) {
                drop = p;
                break;
            }
        }
    }
    // Runs from the dropped place towards the front so that each entry is copied before it is
    // overwritten.
    for (int p = drop; p > 0; p--) {
        challengeRecent[p] = challengeRecent[p - 1];
    }
    challengeRecent[0] = index;
    for (int p = 0; p < CHALLENGE_RECENT; p++) {
        char name[16];
        snprintf(name, sizeof(name), "_x_slot%d", p);
        int32_t entry = challengeRecent[p];
        // Stored by variable name, which Cfg_LoadProgress turns back into an index.
        Cfg_Set(name, 0, IsDefined(entry) ? challenges[entry].variable : "NULL");
    }
}

void SetFlagVariable(const char* format, int number) {
    char name[16];
    snprintf(name, sizeof(name), format, number);
    Cfg_Set(name, 1, "");
}

}  // namespace

// Defining an index again wipes its progress, lock state and counter slot. The index is checked
// before the variable is registered, so a bad one adds nothing.
void Challenge_Define(const char* title, const char* text, const char* thirdLine, const char* variable,
                      int32_t index, int32_t target, uint8_t kind) {
    if (index < 0 || index >= CHALLENGE_COUNT) {
        Sys_WarningInt("Invalid challenge index", index, "Challenge_Define", variable);
        return;
    }
    Cfg_Register(variable, 0, "", 0);
    Challenge& challenge = challenges[index];
    Str_Copy(challenge.title, title, sizeof(challenge.title));
    Str_Copy(challenge.text, text, sizeof(challenge.text));
    Str_Copy(challenge.thirdLine, thirdLine, sizeof(challenge.thirdLine));
    Str_Copy(challenge.variable, variable, sizeof(challenge.variable));
    challenge.kind = kind;
    challenge.progress = 0;
    challenge.target = target;
    challenge.counterSlot = -1;
    challenge.unlocked = 0;
}

void Challenge_Init() {
    Script_Load("script/gui/gui_menu.txt", SCRIPT_DATA);
    for (int i = 0; i < CHALLENGE_COUNT; i++) {
        char variable[16];
        int32_t target = 1;
        uint8_t kind = 0;
        if (i < kFirstListed) {
            snprintf(variable, sizeof(variable), "_x_cp%d", i + 1);
        } else {
            const ChallengeSetup& setup = kChallenges[i - kFirstListed];
            Str_Copy(variable, setup.variable, sizeof(variable));
            target = setup.target;
            kind = setup.kind;
        }
        Challenge_DefineByString(variable, i, (uint32_t)target, kind);
        // A challenge without its text stays undefined, but its variable
        // keeps its place so the progress it stores survives.
        if (!IsDefined(i)) {
            Cfg_Register(variable, 0, "", 0);
        }
    }
    // Done after the loop because Challenge_Define sets counterSlot to -1.
    if (IsDefined(kLoveChallenge)) {
        challenges[kLoveChallenge].counterSlot = 0;
    }
    // Taken just before the slot variables are registered; registering another variable in between
    // would leave it pointing at the wrong one.
    cfgSlotVarFirst = numCfgVars;
    for (int i = 0; i < CHALLENGE_RECENT; i++) {
        char name[16];
        snprintf(name, sizeof(name), "_x_slot%d", i);
        Cfg_Register(name, 0, "NULL", 0);
    }
    for (int i = 0; i < CHALLENGE_IDOLS; i++) {
        char name[16];
        snprintf(name, sizeof(name), "_x_tmat%d", i + 1);
        Cfg_Register(name, 0, "", 0);
        challengeIdolFlags[i] = 0;
    }
    for (int i = 0; i < CHALLENGE_COOP_CHAPTERS; i++) {
        char name[16];
        snprintf(name, sizeof(name), "_x_tprc%d", i + 1);
        Cfg_Register(name, 0, "", 0);
        challengeCoopFlags[i] = 0;
    }
}

// Skips undefined challenges, so an empty name finds nothing; -1 means not found.
int32_t Challenge_Index(const char* variable) {
    for (int i = 0; i < CHALLENGE_COUNT; i++) {
        if (challenges[i].variable[0] && strcmp(challenges[i].variable, variable) == 0) {
            return i;
        }
    }
    return -1;
}

// Progress below the target stays in memory until the next Cfg_Progress. It goes on growing after
// the unlock, but the flag keeps the unlock from repeating.
void Challenge_Add(int32_t index, int32_t amount) {
    if (!IsDefined(index)) {
        return;
    }
    Challenge& challenge = challenges[index];
    // Summed in 64 bits: 2147483647 + 1 is clamped back to 2147483647 instead of overflowing.
    int64_t progress = (int64_t)challenge.progress + amount;
    challenge.progress = G_ClampInt32(progress);
    if (challenge.progress >= challenge.target && !challenge.unlocked) {
        challenge.unlocked = 1;
        Challenge_Unlock(challenge.variable, challenge.progress);
    }
}

void Challenge_Unlock(const char* variable, int32_t value) {
    if (!sysChallengesOn) {
        return;
    }
    int32_t index = Challenge_Index(variable);
    if (index < 0) {
        return;
    }
    Challenge& challenge = challenges[index];
    // Comes before Cfg_Progress so that the slot variables it sets are in the saved file.
    RecordRecent(index);
    challenge.unlocked = 1;
    // The progress file is written from the progress, so it must hold the
    // value too, or the unlock is lost at the next start.
    challenge.progress = value;
    Cfg_Set(challenge.variable, value, "");
    Cfg_Progress();
    char notice[GUI_NOTICE_LENGTH];
    snprintf(notice, sizeof(notice), "%s:  %s", challenge.title, challenge.thirdLine);
    GUI_Notice(notice, (uint8_t)(challenge.kind + 2));

    Challenge& collector = challenges[CHALLENGE_COLLECTOR];
    if (IsDefined(CHALLENGE_COLLECTOR) && !collector.unlocked && Challenge_AllUnlocked()) {
        // Set before the nested call, which then finds the collector unlocked and goes no deeper.
        collector.unlocked = 1;
        Challenge_Unlock(collector.variable, collector.kind);
    }
}

void Challenge_SetFromCvar(const char* name, int32_t value) {
    int32_t index = Challenge_Index(name);
    if (index < 0) {
        return;
    }
    Challenge& challenge = challenges[index];
    // Only a higher value counts: going from 1 to 2 announces a one-step challenge again, while a
    // repeat of 2 does nothing.
    if (index != CHALLENGE_FRAG2 && index != CHALLENGE_FRAG1 && challenge.target == 1 && challenge.progress < value) {
        challenge.progress = value;
        Challenge_Unlock(name, value);
    }
    // Marks each co-op chapter once. The index goes straight into challengeCoopFlags, so
    // CHALLENGE_LAST_COOP must stay below CHALLENGE_COOP_CHAPTERS.
    if (index <= CHALLENGE_LAST_COOP && sysChallengesOn && numPlayers == 2 && !challengeCoopFlags[index]) {
        challengeCoopFlags[index] = 1;
        SetFlagVariable("_x_tprc%d", index + 1);
        int marked = 0;
        for (uint8_t flag : challengeCoopFlags) {
            marked += flag ? 1 : 0;
        }
        // The second marked chapter completes the duo challenge, whose unlock saves the file;
        // otherwise the new flag is saved here.
        if (marked >= 2 && IsDefined(CHALLENGE_DUO) && !challenges[CHALLENGE_DUO].unlocked) {
            Challenge_Add(CHALLENGE_DUO, 1);
        } else {
            Cfg_Progress();
        }
    }
}

// Stops before the collector itself. An undefined challenge stays locked, so one missing
// definition is enough to keep this false.
bool Challenge_AllUnlocked() {
    for (int i = 0; i < CHALLENGE_COLLECTOR; i++) {
        if (!challenges[i].unlocked) {
            return false;
        }
    }
    return true;
}

void Challenge_ResetCounters() {
    for (int32_t& counter : challengeCounters) {
        counter = 0;
    }
}

void Challenge_CountReference(int32_t index) {
    if (seqActive || !sysChallengesOn || !IsDefined(index)) {
        return;
    }
    const Challenge& challenge = challenges[index];
    if (challenge.unlocked) {
        // An unlocked challenge has its links cleared instead, so its entities stop reporting.
        Challenge_ClearEntityRefs(0, index);
    } else if (challenge.counterSlot >= 0 && challenge.counterSlot < CHALLENGE_COUNTERS) {
        // Three counted references make 3, and the third one done brings it to 0 and adds the
        // progress.
        challengeCounters[challenge.counterSlot]++;
    }
}

void Challenge_ReferenceDone(int32_t index, int32_t definition) {
    if (seqActive || !sysChallengesOn || !IsDefined(index) || challenges[index].unlocked) {
        return;
    }
    const Challenge& challenge = challenges[index];
    if (index == CHALLENGE_IDOL) {
        if (challengeFirstIdol < 0) {
            return;
        }
        // Idol definitions must follow one another: with the first at 200, definition 201 is idol
        // 1, stored in "_x_tmat2".
        int32_t idol = definition - challengeFirstIdol;
        if (idol < 0 || idol >= CHALLENGE_IDOLS) {
            return;
        }
        bool isNew = !challengeIdolFlags[idol];
        if (isNew) {
            challengeIdolFlags[idol] = 1;
            SetFlagVariable("_x_tmat%d", idol + 1);
            Cfg_Progress();
        }
        int found = 0;
        for (uint8_t flag : challengeIdolFlags) {
            found += flag ? 1 : 0;
        }
        // With the set complete, Challenge_Add runs even for an idol found earlier, so a challenge
        // still locked can catch up.
        if (found < CHALLENGE_IDOLS) {
            if (isNew) {
                char notice[GUI_NOTICE_LENGTH];
                snprintf(notice, sizeof(notice), "%d of %d Tux idols found!", found, CHALLENGE_IDOLS);
                GUI_Notice(notice, 0);
            }
        } else {
            Challenge_Add(CHALLENGE_IDOL, 1);
        }
    } else if (challenge.counterSlot >= 0 && challenge.counterSlot < CHALLENGE_COUNTERS) {
        int32_t& counter = challengeCounters[challenge.counterSlot];
        // At 0 nothing happens, so a reference that was not counted cannot take the counter below
        // 0.
        if (counter >= 1) {
            counter--;
            if (counter == 0) {
                Challenge_Add(index, 1);
            }
        }
    } else {
        Challenge_Add(index, 1);
    }
    if (challenges[index].unlocked) {
        Challenge_ClearEntityRefs(0, index);
    }
}

PLIXO_GAME_END
