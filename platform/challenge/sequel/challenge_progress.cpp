// Database entries and the progress file.
#include <cstdio>
#include <cstring>

#include "frontend/gui.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/cfg/cfg.h"
#include "platform/challenge/challenge.h"
#include "platform/os/os.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "platform/util/util.h"

// Keeps the list of database entries and carries progress between the game's memory and a text
// file of CVAR and UNLOCKED lines. Saving copies the challenge numbers and totals into config
// variables, then writes the variables from cfgProgressFirst on and the unlocked entries. Loading
// runs the file as a script and copies the variables back into the challenge tables. Entries must
// be added before their UNLOCKED lines are parsed, because an unknown name is dropped without a
// warning.
PLIXO_GAME_BEGIN

Unlockable cfgUnlockables[CFG_MAX_UNLOCKABLES];
int32_t numCfgUnlockables = 0;
int32_t cfgLastUnlocked = -1;

namespace {

void ProgressPath(char* out, size_t size) {
    snprintf(out, size, "user/%s.%s", sysUserName, sysGameWord);
}

// An empty database has nothing to complete.
bool AllEntriesUnlocked() {
    int32_t total = 0;
    return Cfg_UnlockableCount(&total) == total && total > 0;
}

// Only a value above 0 counts as set, so a negative number in the file reads as 0.
int32_t ReadFlagVariable(const char* format, int number) {
    char name[16];
    snprintf(name, sizeof(name), format, number);
    return Cfg_GetInt(name) > 0 ? 1 : 0;
}

}  // namespace

void Cfg_AddUnlockable(const char* name, const char* text, int32_t unlocked, int32_t category) {
    if (numCfgUnlockables >= CFG_MAX_UNLOCKABLES) {
        Sys_Warning("Unlockables full", name, "Cfg_AddUnlockable", "");
        return;
    }
    // Refused rather than cut, because lookups compare whole names and a shortened one would not
    // match its UNLOCKED line.
    if (strlen(name) >= CFG_UNLOCKABLE_NAME) {
        Sys_Warning("Unlockable name too long", name, "Cfg_AddUnlockable", "");
        return;
    }
    // Entries are found by name: a second one of a name could never be
    // unlocked, and the progress file would unlock the first in its place.
    if (Cfg_UnlockableIndex(name) >= 0) {
        Sys_Warning("Duplicate unlockable", name, "Cfg_AddUnlockable", "");
        return;
    }
    Unlockable& entry = cfgUnlockables[numCfgUnlockables++];
    Str_Copy(entry.name, name, sizeof(entry.name));
    Str_Copy(entry.text, text, sizeof(entry.text));
    GL_TextToGlyphs(entry.text);
    entry.unlocked = unlocked > 0 ? 1 : 0;
    // Clamped before the cast: category 300 becomes 255, where the cast alone would give 44.
    entry.category = (uint8_t)G_ClampInt(category, 0, 255);
}

void Cfg_ParseUnlockable(const char* line) {
    char name[128];
    char text[128];
    int32_t unlocked = 0;
    int32_t category = 0;
    if (G_ScanLine(line, "ssdd", name, sizeof(name), text, sizeof(text), &unlocked, &category) != 4) {
        char shown[128] = "";
        sscanf(line, "%127[^\n]", shown);
        Sys_Warning("Invalid unlockable", shown, "Cfg_ParseUnlockable", "");
        return;
    }
    Cfg_AddUnlockable(name, text, unlocked, category);
}

// Restores a saved entry silently; the notice and the archive check belong to Cfg_UnlockEntry.
void Cfg_ParseUnlocked(const char* line) {
    char name[128];
    if (sscanf(line, "UNLOCKED %127s", name) != 1) {
        return;
    }
    int32_t index = Cfg_UnlockableIndex(name);
    if (index >= 0) {
        cfgUnlockables[index].unlocked = 1;
    }
}

int32_t Cfg_UnlockableIndex(const char* name) {
    for (int i = 0; i < numCfgUnlockables; i++) {
        if (strcmp(cfgUnlockables[i].name, name) == 0) {
            return i;
        }
    }
    return -1;
}

int32_t Cfg_UnlockableCount(int32_t* total) {
    int32_t unlocked = 0;
    for (int i = 0; i < numCfgUnlockables; i++) {
        unlocked += cfgUnlockables[i].unlocked ? 1 : 0;
    }
    if (total) {
        *total = numCfgUnlockables;
    }
    return unlocked;
}

// Does nothing for an unlocked entry, so its notice shows once. The new state reaches the progress
// file at the next Cfg_Progress, which runs at once if this entry completes the archive challenge.
void Cfg_UnlockEntry(int32_t index) {
    if (index < 0 || index >= numCfgUnlockables || cfgUnlockables[index].unlocked) {
        return;
    }
    Unlockable& entry = cfgUnlockables[index];
    // Set before AllEntriesUnlocked counts below, or the last entry would still look locked.
    entry.unlocked = 1;
    char notice[GUI_NOTICE_LENGTH];
    snprintf(notice, sizeof(notice), "New database entry: %s", entry.text);
    GUI_Notice(notice, 1);
    cfgLastUnlocked = index;
    Challenge_ClearEntityRefs(1, index);
    if (sysChallengesOn && !challenges[CHALLENGE_ARCHIVE].unlocked && AllEntriesUnlocked()) {
        Challenge_Add(CHALLENGE_ARCHIVE, 1);
    }
}

void Cfg_Progress() {
    if (!sysChallengesOn) {
        return;
    }
    for (const Challenge& challenge : challenges) {
        // An undefined challenge has no name here, so its registered variable keeps the value
        // loaded from the file.
        if (challenge.variable[0]) {
            Cfg_Set(challenge.variable, challenge.progress, "");
        }
    }
    Cfg_Set("_x_gun", challengeShotsFired, "");
    Cfg_Set("_x_kil", challengeKills, "");
    Cfg_Set("_x_rew", challengeRewards, "");

    char path[512];
    ProgressPath(path, sizeof(path));
    OSWriteFile out;
    if (!OS_BeginWrite(&out, path)) {
        Sys_Warning("Unable to write progress file", path, "Cfg_Progress", "");
        return;
    }
    fprintf(out.file, "//%s\n", "PLIXO_START");
    for (int i = cfgProgressFirst; i < numCfgVars; i++) {
        const CVar& var = cfgVars[i];
        if (var.isString) {
            fprintf(out.file, "CVAR %s %s\n", var.name, var.stringValue);
        } else {
            fprintf(out.file, "CVAR %s %d\n", var.name, var.intValue);
        }
    }
    for (int i = 0; i < numCfgUnlockables; i++) {
        // Locked entries get no line; a missing one leaves the entry as its definition set it.
        if (cfgUnlockables[i].unlocked) {
            fprintf(out.file, "UNLOCKED %s\n", cfgUnlockables[i].name);
        }
    }
    fprintf(out.file, "PLIXO_END\n");
    if (!OS_EndWrite(&out)) {
        Sys_Warning("Unable to write progress file", path, "Cfg_Progress", "");
    }
}

void Cfg_LoadProgress() {
    char path[512];
    ProgressPath(path, sizeof(path));
    // Without a readable file, and with challenges on, one is written from the current state,
    // which also fills the variables read below.
    if (!Script_Load(path, SCRIPT_PLAIN)) {
        Cfg_Progress();
    }
    for (Challenge& challenge : challenges) {
        if (challenge.variable[0]) {
            challenge.progress = Cfg_GetInt(challenge.variable);
            // The lock state is not stored but worked out: with a target of 50, progress 49 stays
            // locked and 50 is unlocked.
            challenge.unlocked = challenge.progress >= challenge.target ? 1 : 0;
        }
    }
    Challenge& archive = challenges[CHALLENGE_ARCHIVE];
    // The file can list each entry as unlocked while the archive progress is still 0; this catches
    // up without a notice.
    if (archive.variable[0] && !archive.unlocked && AllEntriesUnlocked()) {
        archive.progress = 1;
        archive.unlocked = 1;
    }
    // Seconds in the file, milliseconds while playing; the clamp keeps the
    // product inside the clock's range.
    const int32_t kMaxSeconds = 4294967;
    challengeOveTime = (uint32_t)G_ClampInt(challenges[CHALLENGE_OVERDOSE].progress, 0, kMaxSeconds) * 1000u;
    challengePlayTime = (uint32_t)G_ClampInt(challenges[CHALLENGE_PLAYTIME].progress, 0, kMaxSeconds) * 1000u;

    challengeShotsFired = Cfg_GetInt("_x_gun");
    challengeKills = Cfg_GetInt("_x_kil");
    challengeRewards = Cfg_GetInt("_x_rew");
    // The player may edit these; a slot outside the player's ten is none.
    for (int p = 0; p < 2; p++) {
        for (int k = 0; k < 2; k++) {
            char name[16];
            snprintf(name, sizeof(name), "user_p%df%d", p + 1, k + 1);
            int32_t slot = Cfg_GetInt(name);
            playerFavourites[p][k] = G_ValidFavourite(slot) ? slot : -1;
        }
    }

    for (int j = 0; j < CHALLENGE_RECENT; j++) {
        char name[16];
        snprintf(name, sizeof(name), "_x_slot%d", j);
        // Slots store variable names; "NULL" matches no challenge and gives -1, an empty slot.
        challengeRecent[j] = Challenge_Index(Cfg_GetString(name));
    }
    for (int n = 0; n < CHALLENGE_IDOLS; n++) {
        challengeIdolFlags[n] = (uint8_t)ReadFlagVariable("_x_tmat%d", n + 1);
    }
    for (int n = 0; n < CHALLENGE_COOP_CHAPTERS; n++) {
        challengeCoopFlags[n] = (uint8_t)ReadFlagVariable("_x_tprc%d", n + 1);
    }
}

PLIXO_GAME_END
