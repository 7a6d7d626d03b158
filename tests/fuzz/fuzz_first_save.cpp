// The first game's save files, read as a save is loaded (its SAVE line
// into the game) and written back from the game; a written save reads back
// to a game that writes the same SAVE line.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/entity.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/support/test_support.h"
#include "world/save.h"

namespace {

// Every input starts from the same game, with a living player as a game
// is saved from (a save read back never gives a dead one).
void ClearGame() {
    players[0] = G_DefaultEntity();
    players[0].health = 100;
    gameSkill = 1;
    gameScore = 0;
    Cfg_Set("map_nextmap", 0, "Level_1-A");
}

// The SAVE line of a slot file without its label, which carries the time
// of writing and may tick over between two writes.
std::string SavedGame(int32_t slot) {
    char path[512];
    Save_SlotPath(path, sizeof(path), slot);
    std::string text = ReadTextFile(path);
    size_t line = text.find("SAVE ");
    if (line == std::string::npos) {
        fprintf(stderr, "\n==== fuzz check failed: the save has no SAVE line\n%s\n", text.c_str());
        abort();
    }
    size_t label = text.find(' ', line + 5);
    return text.substr(label == std::string::npos ? line : label);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz_StartEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ClearGame();
    WriteTextFile("user/saves/input.sav", std::string((const char*)data, size));
    Script_Load("user/saves/input.sav", SCRIPT_PLAIN);
    char description[MAP_TEXT_LENGTH];
    Save_SlotDescription(description, 0);
    // The weapon slot read picks one of the player's ten, or none.
    if (players[0].weaponSlot < -1 || players[0].weaponSlot > 9) {
        fprintf(stderr, "\n==== fuzz check failed: a save selects weapon slot %d\n", players[0].weaponSlot);
        abort();
    }
    Save_SaveSlot(0, false);
    std::string first = SavedGame(0);
    ClearGame();
    char path[512];
    Save_SlotPath(path, sizeof(path), 0);
    Script_Load(path, SCRIPT_PLAIN);
    Save_SaveSlot(1, false);
    std::string second = SavedGame(1);
    if (first != second) {
        fprintf(stderr, "\n==== fuzz check failed: a written save reads back differently\n---- first\n%s\n"
                        "---- second\n%s\n",
                first.c_str(), second.c_str());
        abort();
    }
    return 0;
}
