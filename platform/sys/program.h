// Per-program constants. Shared code includes this header; PLIXO_GAME
// (2 for the sequel, 1 for the first game) selects the program's values.
#pragma once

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
