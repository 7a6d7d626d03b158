// The program a source is compiled for, and its constants. Every engine
// source is compiled once for each program: PLIXO_GAME is 2 for the sequel
// (plixo2) and 1 for the first game (plixo).
#pragma once

#if !defined(PLIXO_GAME)
#error "PLIXO_GAME is not set: engine sources are compiled for one program, 1 (plixo) or 2 (plixo2)"
#elif PLIXO_GAME != 1 && PLIXO_GAME != 2
#error "PLIXO_GAME must be 1 (plixo) or 2 (plixo2)"
#endif

// Everything the engine declares and defines lives in the namespace of its
// program, so that an object compiled for one program cannot satisfy or
// call the other's symbols: the two games' records differ under the same
// names. The namespace is inline, so code names everything without it.
#if PLIXO_GAME == 1
#define PLIXO_GAME_BEGIN inline namespace plixo1 {
#else
#define PLIXO_GAME_BEGIN inline namespace plixo2 {
#endif
#define PLIXO_GAME_END }

#if PLIXO_GAME == 1
#define SYS_PROGRAM_WORD "PLIXO"
#define SYS_DATA_FOLDER "data/"
// The command-line switch that lets challenges count in developer mode.
#define SYS_CHALLENGE_SWITCH "czwjsbrz"
#else
#define SYS_PROGRAM_WORD "PLIXO2"
#define SYS_DATA_FOLDER "plixo2/"
#define SYS_CHALLENGE_SWITCH "uglyhack"
#endif

// The folder every program falls back to when its own data folder lacks a file.
#define SYS_FALLBACK_FOLDER "data/"

#define SYS_VERSION_MAJOR 4
#define SYS_VERSION_MINOR 1
