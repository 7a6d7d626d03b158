/*
 * Puts the engine's global tables back to one known state before each fuzz input, so that an input
 * does not depend on those before it. A target starts the engine, loads what it needs and then
 * takes the baseline, which records addresses and copies of the chosen tables. Each restore writes
 * those copies back over the live tables, then the counts, which are kept whatever parts were
 * chosen. The rest are helpers that feed scripts to the reader, read written files back and report
 * a failed check.
 */
#include "tests/fuzz/fuzz_support.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/editor.h"
#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/fodder.h"
#include "game/game.h"
#include "game/player.h"
#include "game/weapon.h"
#include "platform/cfg/cfg.h"
#include "platform/challenge/challenge.h"
#include "platform/gl/gl.h"
#include "platform/os/os.h"
#include "platform/script/script.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "tests/support/test_paths.h"
#include "tests/support/test_support.h"
#include "world/map.h"
#include "world/map_kept.h"
#include "world/save.h"
#include "world/theme.h"

namespace fs = std::filesystem;

namespace {

// Set once by Fuzz_Start from what Fuzz_StartEngine returns; each restore uses it to choose
// whether the log starts over.
bool keepLog = false;

// A table kept as it was after the set-up. With a count, only the records
// in use (then or now) are put back: the others are unused and each parser
// fills a record before it counts it.
struct Region {
    void* table;
    size_t recordSize;
    size_t records;
    void* count;       // int32_t or uint16_t, null for a whole table
    bool shortCount;
    // Raw bytes of the entire table, unused records included, so a kept table must hold plain data
    // that can be copied bytewise.
    std::vector<uint8_t> saved;
    size_t savedCount;
};

std::vector<Region> regions;

// Every count of an appended table, put back for every input whatever its
// part: a line of another format that slips through never accumulates.
struct Count {
    void* value;
    size_t size;
    // Wide enough for either size of count; the restore casts it back to the width in size.
    int64_t saved;
};

std::vector<Count> counts;

struct Definitions {
    int32_t entityDefs, floorStyles, themes, drugTrips, fodderLists;
};

Definitions DefinitionCounts() {
    return {numEntityDefs, numFloorStyles, numThemes, numDrugTripThemes, numFodderLists};
}

Definitions baselineDefinitions;

// Records in use now, held between 0 and the table's size because an input may leave any number in
// the count. With 64 records, a count of -1 gives 0 and a count of 70 gives 64, so a copy of that
// many records stays inside the table.
size_t CountOf(const Region& r) {
    if (!r.count) {
        return r.records;
    }
    int64_t n = r.shortCount ? *(uint16_t*)r.count : *(int32_t*)r.count;
    return n < 0 ? 0 : n > (int64_t)r.records ? r.records : (size_t)n;
}

// Takes the array by reference so that the record size and the number of records come from its
// type. Only the address is stored here; Fuzz_KeepBaseline fills the copy once all regions are
// listed.
template <typename T, size_t N>
void Keep(T (&table)[N]) {
    regions.push_back({table, sizeof(T), N, nullptr, false, {}, 0});
}

// The count's own type decides how CountOf reads it later through the untyped pointer, hence the
// check on its width.
template <typename T, size_t N, typename C>
void KeepCounted(T (&table)[N], C* count) {
    static_assert(sizeof(C) == 4 || sizeof(C) == 2, "counts are 16 or 32 bits");
    regions.push_back({table, sizeof(T), N, count, sizeof(C) == 2, {}, 0});
}

template <typename T>
void KeepValue(T* value) {
    regions.push_back({value, sizeof(T), 1, nullptr, false, {}, 0});
}

template <typename C>
void KeepCount(C* value) {
    counts.push_back({value, sizeof(C), 0});
}

void AddCounts() {
    KeepCount(&numCfgVars);
    KeepCount(&numVidModes);
    KeepCount(&numScriptIncludes);
    KeepCount(&numGuiNotices);
    KeepCount(&numEntityDefs);
    KeepCount(&numEntities);
    KeepCount(&numEntityAssists);
    KeepCount(&numFodderLists);
    KeepCount(&numFloorStyles);
    KeepCount(&numThemes);
    KeepCount(&numDrugTripThemes);
    KeepCount(&numGlTextures);
    KeepCount(&numGlTexturesUsed);
    KeepCount(&numTextureEntityLines);
    KeepCount(&numTextureNames);
    KeepCount(&numGlSprites);
    KeepCount(&numGlDynamicSprites);
    KeepCount(&numSndSamples);
    KeepCount(&numSndDynamicSamples);
    KeepCount(&numSndLoops);
    KeepCount(&numSndVoiceovers);
    KeepCount(&numGuiStrings);
    KeepCount(&numCfgUnlockables);
    KeepCount(&numMapLinedefs);
    KeepCount(&numMapPolygons);
    KeepCount(&numMapFrontPolygons);
    KeepCount(&numMapTriggers);
    KeepCount(&numMapTriggerObjects);
    KeepCount(&numMapMultitaps);
    KeepCount(&numMapMessages);
    KeepCount(&numMapLayers);
    KeepCount(&numMapLiquidTriggers);
    KeepCount(&numMapKeptLines);
    KeepCount(&mapKeptTextUsed);
    KeepCount(&numTriggerQueue);
    KeepCount(&numPlayers);
    KeepCount(&mapLevelLinedefs);
    KeepCount(&mapLevelPolygons);
    KeepCount(&mapLevelTriggers);
}

void AddConfig() {
    KeepCounted(cfgVars, &numCfgVars);
    Keep(vidModes);
    Keep(sysUserName);
    Keep(sysGameWord);
    Keep(sysDataDir);
    KeepValue(&sysModActive);
    Keep(cfgGuiColor);
    Keep(cfgTextColor);
}

void AddDefinitions() {
    // Definitions and their templates are cleared before they are filled.
    KeepCounted(fodderLists, &numFodderLists);
    Keep(mapFodderOptions);
    Keep(weaponSlots);
    KeepCounted(floorStyles, &numFloorStyles);
    KeepCounted(themes, &numThemes);
    KeepCounted(drugTripThemes, &numDrugTripThemes);
}

void AddTextures() {
    KeepCounted(glTextures, &numGlTextures);
    Keep(glTextureClones);
    Keep(glTextureDamage);
    Keep(glTextureFullbright);
    Keep(glTextureOverlay);
    Keep(glTextureDynamic);
    Keep(glTextureModulation);
    Keep(glTextureEntities);
    Keep(glFontWidths);
}

void AddSound() {
    KeepCounted(sndLoops, &numSndLoops);
    KeepCounted(sndVoiceovers, &numSndVoiceovers);
    // The names and loops are parallel tables under one count, so each is listed with it and they
    // are restored to the same length.
    KeepCounted(sndSampleNames, &numSndSamples);
    KeepCounted(sndSampleLoops, &numSndSamples);
    KeepCounted(sndDynamicNames, &numSndDynamicSamples);
    KeepCounted(sndDynamicLoops, &numSndDynamicSamples);
}

void AddGui() {
    // A short row keeps what its record held before.
    KeepCounted(guiStrings, &numGuiStrings);
    Keep(guiLists);
}

void AddProgress() {
    Keep(challenges);
    Keep(challengeCounters);
    Keep(challengeRecent);
    Keep(challengeIdolFlags);
    Keep(challengeCoopFlags);
    KeepValue(&challengeShotsFired);
    KeepValue(&challengeKills);
    KeepValue(&challengeRewards);
    KeepValue(&challengeOveTime);
    KeepValue(&challengePlayTime);
    Keep(playerFavourites);
    KeepCounted(cfgUnlockables, &numCfgUnlockables);
    KeepValue(&cfgLastUnlocked);
}

void AddMap() {
    // The writer looks at every message and layer slot, not only the
    // counted ones.
    KeepCounted(mapMessages, &numMapMessages);
    KeepCounted(mapLayers, &numMapLayers);
    KeepCounted(mapLayerNames, &numMapLayers);
    KeepCounted(mapLayerFlags, &numMapLayers);
    KeepCounted(mapMultitaps, &numMapMultitaps);
    Keep(mapName);
    Keep(mapTitle);
    KeepValue(&mapHasTitle);
    KeepValue(&mapFodderList);
    KeepValue(&mapFodderRain);
    KeepValue(&mapFodderSpeed);
    KeepValue(&mapInterior);
    KeepValue(&mapAssist);
    KeepValue(&mapGuide);
    KeepValue(&themeCurrent);
    Keep(players);
    Keep(playerStates);
    KeepValue(&playerGadget);
    Keep(playerCoopDevices);
    Keep(saveCheckpoints);
    KeepValue(&gameSkill);
    KeepValue(&gameScore);
    KeepValue(&gameKills);
    KeepValue(&gameKillStreak);
}

}  // namespace

// Takes no baseline, so that a target can load scripts or change settings first and have them
// become part of it.
void Fuzz_Start(int* argc, char*** argv) {
    Fuzz_MakePathsAbsolute(argc, argv);
    keepLog = Fuzz_StartEngine();
    GL_BuildRotationTable();
    Cfg_Set("user_mapdir", 0, "maps/");
}

// Call after all set-up: whatever the tables hold now is what every restore returns to. The lists
// are emptied first, so a second call replaces the baseline instead of adding to it.
void Fuzz_KeepBaseline(uint32_t parts) {
    regions.clear();
    counts.clear();
    AddCounts();
    if (parts & FUZZ_CONFIG) {
        AddConfig();
    }
    if (parts & FUZZ_DEFS) {
        AddDefinitions();
    }
    if (parts & FUZZ_TEXTURES) {
        AddTextures();
    }
    if (parts & FUZZ_SOUND) {
        AddSound();
    }
    if (parts & FUZZ_GUI) {
        AddGui();
    }
    if (parts & FUZZ_PROGRESS) {
        AddProgress();
    }
    if (parts & FUZZ_MAP) {
        AddMap();
    }
    for (Region& r : regions) {
        // The whole table is copied, not only the used records, because a later input may fill
        // records beyond today's count and those need their old bytes back too.
        r.saved.assign((const uint8_t*)r.table, (const uint8_t*)r.table + r.recordSize * r.records);
        r.savedCount = CountOf(r);
    }
    baselineDefinitions = DefinitionCounts();
    for (Count& c : counts) {
        c.saved = c.size == 2 ? *(uint16_t*)c.value : *(int32_t*)c.value;
    }
}

// The demo game is loaded before the baseline is taken, so its definitions survive each restore
// and do not count as added by an input.
void Fuzz_StartOnDemoGame(int* argc, char*** argv, uint32_t parts) {
    Fuzz_Start(argc, argv);
    Fuzz_LoadDemoGame();
    Fuzz_KeepBaseline(parts);
}

void Fuzz_RestoreBaseline() {
    // Regions first: their counts say which records were used.
    for (Region& r : regions) {
        size_t used = CountOf(r);
        // The larger of the two counts covers both records the input added and records it dropped.
        // With 3 at the baseline, an input that leaves 10 has 10 put back, and one that leaves 1
        // has 3 put back.
        size_t n = used > r.savedCount ? used : r.savedCount;
        memcpy(r.table, r.saved.data(), r.recordSize * n);
    }
    for (Count& c : counts) {
        if (c.size == 2) {
            *(uint16_t*)c.value = (uint16_t)c.saved;
        } else {
            *(int32_t*)c.value = (int32_t)c.saved;
        }
    }
    // A kept log starts over, so that it never grows over a long run; the
    // other is never deleted.
    sysLogStarted = keepLog ? 0 : 1;
    // These are cleared whatever the baseline held, so this comes after the counts are put back. A
    // target that wants the editor mode has to set it after the restore.
    numGuiNotices = 0;
    editActive = 0;
    seqActive = 0;
}

// Compares counts with those at the baseline. The struct is five 32-bit integers with no padding
// between them, so comparing its bytes compares its values.
bool Fuzz_DefinitionsAdded() {
    Definitions now = DefinitionCounts();
    return memcmp(&now, &baselineDefinitions, sizeof(now)) != 0;
}

// Reads at most size - 1 bytes and ends them with a zero, so size must be at least 1 and a longer
// file is cut. A file that cannot be opened gives an empty string and 0.
size_t Fuzz_ReadFile(const char* path, char* out, size_t size) {
    FILE* f = fopen(path, "rb");
    if (!f) {
        out[0] = 0;
        return 0;
    }
    size_t n = fread(out, 1, size - 1, f);
    out[n] = 0;
    fclose(f);
    return n;
}

// Dispatches only commands whose keyword is in the list, which must end with a null pointer;
// others are read and dropped. This keeps a target on the tables it has in its baseline.
void Fuzz_ReadScript(const char* path, const char* const* keywords) {
    FILE* file = OS_OpenFile(path, "rt");
    if (!file) {
        return;
    }
    char line[SCRIPT_LINE_SIZE];
    char keyword[SCRIPT_KEYWORD_LENGTH];
    // Lives outside the loop because the reader is handed the same flag on each call.
    bool first = true;
    while (Script_ReadCommand(file, line, keyword, sizeof(keyword), &first)) {
        for (const char* const* k = keywords; *k; k++) {
            if (strcmp(*k, keyword) == 0) {
                Script_Dispatch(keyword, line, file, path);
                break;
            }
        }
    }
    OS_CloseFile(file);
}

// The restore comes before the read, so the tables are left filled for the target to check and are
// reset only by the next input.
void Fuzz_ReadInputScript(const uint8_t* data, size_t size, const char* const* keywords) {
    Fuzz_RestoreBaseline();
    Fuzz_WriteFile("input.txt", data, size);
    Fuzz_ReadScript("input.txt", keywords);
}

// Does not return: the abort is what makes the fuzzer record the input as a crash. Either text may
// be null and is then printed as empty.
void Fuzz_Fail(const char* what, const char* first, const char* second) {
    fprintf(stderr, "\n==== fuzz check failed: %s\n---- first\n%s\n---- second\n%s\n", what, first ? first : "",
            second ? second : "");
    abort();
}
