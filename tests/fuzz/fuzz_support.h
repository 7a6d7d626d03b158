// Shared by the fuzz targets: a private working folder, the input as a
// file, a script read that hands only chosen keywords to their parsers,
// and the state every input starts from.
//
// A full engine reset per input is far too slow for a target that only
// reads a file, so each such target records the tables its format touches
// once, after its set-up, and puts back only those (and every table count)
// before the next input. The play targets, whose inputs leave their mark
// everywhere and cost far more than a reset, start each input afresh
// (tests/fuzz/fuzz_play_input.h).
#pragma once

#include <cstddef>
#include <cstdint>

#include "tests/fuzz/fuzz_keys.h"

// Groups of tables a target's inputs may change.
enum FuzzPart : uint32_t {
    FUZZ_CONFIG = 1u << 0,    // variables, video modes, user and data folder
    FUZZ_DEFS = 1u << 1,      // definitions, fodder lists, weapons, floors, themes
    FUZZ_TEXTURES = 1u << 2,  // texture table and its per-slot lists
    FUZZ_SOUND = 1u << 3,     // sound loops, voiceovers, sample names
    FUZZ_GUI = 1u << 4,       // GUI string rows
    FUZZ_PROGRESS = 1u << 5,  // challenges and unlockables
    FUZZ_MAP = 1u << 6,       // level tables, level values and players
};

// The fuzzer's file arguments made absolute (and its findings sent to the
// folder it was started in): the working folder changes before libFuzzer
// reads its corpus folders and writes a failing input. For the targets of
// both games.
void Fuzz_MakePathsAbsolute(int* argc, char*** argv);
// A fresh working folder below /dev/shm where there is one (removed at
// exit), made the current folder, holding user/saves/ and maps/. For the
// targets of both games.
void Fuzz_EnterWorkFolder();
// The working folder entered, the engine's tables reset, the log sent
// nowhere unless PLIXO_FUZZ_LOG is set, the variables registered. True
// when the log is kept. For the targets of both games.
bool Fuzz_StartEngine();

// Once per process, from LLVMFuzzerInitialize: a fresh working folder
// (removed at exit) holding user/ and maps/, the engine's tables reset, the
// variables registered. The fuzzer's file arguments are made absolute first
// and its findings go to the folder it was started in.
void Fuzz_Start(int* argc, char*** argv);
// Reads the demo game's scripts (definitions, themes, floors, fodder
// lists, weapons, sound loops, voiceovers), builds the trigger types and
// picks the spark's definition (and the sequel's player's) as the game
// start does. For the targets of both games.
void Fuzz_LoadDemoGame();
// The three above in turn: the start, the demo game, and the parts kept as
// the start of every input.
void Fuzz_StartOnDemoGame(int* argc, char*** argv, uint32_t parts);
// Records the current state of the parts as the start of every input.
void Fuzz_KeepBaseline(uint32_t parts);
// Puts the recorded state back, with every table count and the log.
void Fuzz_RestoreBaseline();

// True when the input added definitions, floor styles, themes or fodder
// lists: a file that defines what its own lines name is more than a level.
bool Fuzz_DefinitionsAdded();

// Writes the input to a file below the working folder, creating folders.
void Fuzz_WriteFile(const char* path, const uint8_t* data, size_t size);
// The whole content of a file (empty when missing) into out, cut to size;
// returns its length.
size_t Fuzz_ReadFile(const char* path, char* out, size_t size);

// Reads a script as the script reader does, but hands only lines whose
// first word is in the null-terminated list to the keyword table; other
// lines are skipped. Keeps a target to the tables of its format.
void Fuzz_ReadScript(const char* path, const char* const* keywords);

// The recorded state back, the input written to input.txt and read there
// as Fuzz_ReadScript reads it.
void Fuzz_ReadInputScript(const uint8_t* data, size_t size, const char* const* keywords);


// Reports a finding of a target's own checks and aborts, so that libFuzzer
// keeps the input.
[[noreturn]] void Fuzz_Fail(const char* what, const char* first, const char* second);
