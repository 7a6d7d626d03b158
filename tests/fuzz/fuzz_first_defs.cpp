// The first game's definition scripts: ENTITY_START blocks with the WEAPON,
// CANNONFODDER and ENTITY_SET lines beside them. Every input starts from an
// empty definition table; the definitions it reads are then placed with
// their groups, preloaded and removed again, and the tables checked for
// what their limits promise.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "game/entity.h"
#include "game/fodder.h"
#include "game/weapon.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/os/os.h"
#include "platform/script/script.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/support/test_support.h"
#include "world/map.h"

namespace {

// ClearGame puts the sprite, sample and texture counts back to these values, which
// LLVMFuzzerInitialize takes once the engine is up, so that what one input adds doesn't pile up
// over a run.
int32_t baseSprites = 0;
int32_t baseSamples = 0;
int32_t baseTextures = 0;

// There is no closing nullptr here, so this list can only be walked by its array size, as
// ReadDefinitions does.
const char* const kKeywords[] = {"ENTITY_START", "ENTITY_SET", "CANNONFODDER", "WEAPON"};

// The abort is what makes libFuzzer report the input as a crash.
void Fail(const char* what, int32_t value) {
    fprintf(stderr, "\n==== fuzz check failed: %s (%d)\n", what, value);
    abort();
}

// Every input reads into the same empty game.
void ClearGame() {
    numEntities = 0;
    // One definition stays counted even in an empty game, and CheckTables relies on it: a count
    // below 1 fails there.
    numEntityDefs = 1;
    players[0] = G_DefaultEntity();
    memset(fodderLists, 0, sizeof(fodderLists));
    for (WeaponSlot& slot : weaponSlots) {
        slot = {-1, -1};
    }
    numGlSprites = baseSprites;
    GL_ClearDynamicSprites();
    numSndSamples = baseSamples;
    numGlTextures = baseTextures;
    numMapTriggers = 0;
    numMapMultitaps = 0;
    gameBossSerial = 0;
    mapObjectivesLeft = 0;
}

// Commands with a keyword outside kKeywords are passed over, so an input can't reach the other
// script handlers from here.
void ReadDefinitions(const char* path) {
    FILE* file = OS_OpenFile(path, "rt");
    if (!file) {
        return;
    }
    char line[SCRIPT_LINE_SIZE];
    char keyword[SCRIPT_KEYWORD_LENGTH];
    // Kept outside the loop because Script_ReadCommand gets its address and must find the same
    // flag on each call.
    bool first = true;
    while (Script_ReadCommand(file, line, keyword, sizeof(keyword), &first)) {
        for (const char* k : kKeywords) {
            if (strcmp(k, keyword) == 0) {
                Script_Dispatch(keyword, line, file, path);
                break;
            }
        }
    }
    OS_CloseFile(file);
}

// Runs before PlayWithEntities, whose loops trust these counts.
void CheckTables() {
    if (numEntityDefs < 1 || numEntityDefs > ENTITY_MAX_DEFS) {
        Fail("definition count outside the table", numEntityDefs);
    }
    if (numEntities > ENTITY_MAX_PLACED) {
        Fail("more entities placed by name than allowed", numEntities);
    }
    for (int32_t d = 0; d < numEntityDefs; d++) {
        if (entityDefs[d].spriteCount < 0 || entityDefs[d].spriteCount > ENTITY_MAX_SPRITES) {
            Fail("sprite count outside the table", entityDefs[d].spriteCount);
        }
        if (entityTemplates[d].groupCount < 0 || entityTemplates[d].groupCount > ENTITY_MAX_GROUP) {
            Fail("group count outside the table", entityTemplates[d].groupCount);
        }
    }
    for (const FodderList& list : fodderLists) {
        if (list.count < 0 || list.count > FODDER_MAX_MEMBERS) {
            Fail("fodder list count outside the table", list.count);
        }
    }
}

// The placed entities with their groups, their definitions preloaded, then
// every entity removed from the front, as a level's end would.
void PlayWithEntities() {
    for (int32_t d = 0; d < numEntityDefs; d++) {
        G_PreloadEntity(d);
    }
    // Taken before the loop because spawning may raise numEntities; children added here don't get
    // a turn of their own.
    int32_t placed = numEntities;
    for (int32_t i = 0; i < placed; i++) {
        G_SpawnChildren(i, 1);
    }
    // Gives a list number from 1 to FODDER_MAX_LISTS: no entities gives 1, and FODDER_MAX_LISTS of
    // them wraps to 1 again.
    mapFodderList = 1 + (numEntities % FODDER_MAX_LISTS);
    G_PickFodderMember();
    G_RefillDefaultAmmo();
    // Both ends are included, so the call also sees a negative slot and the limit itself.
    for (int32_t slot = -1; slot <= WEAPON_MAX_SLOTS; slot++) {
        G_WeaponIsTwin(slot);
    }
    while (numEntities > 0) {
        int32_t before = numEntities;
        // Takes the middle entity: from five, the indices are 2, 2, 1, 1, 0. The check below also
        // guarantees that the loop ends.
        G_DeleteEntity(numEntities / 2);
        if (numEntities != before - 1) {
            Fail("a removal did not remove one entity", numEntities);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz_StartEngine();
    GL_BuildRotationTable();
    // Loaded before the counts are noted, so this texture stays counted for every input.
    GL_GetTexture("(black)", false, true, false);
    baseSprites = numGlSprites;
    baseSamples = numSndSamples;
    baseTextures = numGlTextures;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ClearGame();
    WriteTextFile("input.txt", std::string((const char*)data, size));
    ReadDefinitions("input.txt");
    CheckTables();
    PlayWithEntities();
    return 0;
}
