// Configuration variables, configuration files and the video-mode list.
#pragma once

#include "platform/sys/program.h"

#include <cstddef>
#include <cstdint>

PLIXO_GAME_BEGIN

// ---------------------------------------------------------------------------
// Configuration variables
// ---------------------------------------------------------------------------

#define CFG_MAX_VARS 176
#define CFG_NAME_LENGTH 128
#define CFG_STRING_LENGTH 128

struct CVar {
    char name[CFG_NAME_LENGTH];
    char stringValue[CFG_STRING_LENGTH];  // empty unless isString
    int32_t intValue;                     // a string variable keeps 0 once set
    uint8_t writeFlag;                    // saved in the user's configuration file
    uint8_t isString;
};

extern CVar cfgVars[CFG_MAX_VARS];
extern int32_t numCfgVars;
// First variable of the progress file (CFG_FIRST_PROGRESS); every variable
// from there to the end of the table belongs in it.
extern int32_t cfgProgressFirst;
// Index of _x_slot0, set by the challenge set-up.
extern int32_t cfgSlotVarFirst;

// Appends a variable. A non-empty string makes it a string variable.
// Refused with a warning when the table is full.
void Cfg_Register(const char* name, int32_t integer, const char* string, uint8_t write);
// Registers the program's variables in their fixed order.
void Cfg_RegisterVariables();

// One variable of a program's set: name, integer default, string default
// (non-empty for a string variable) and write flag.
struct CVarDefault {
    const char* name;
    int32_t integer;
    const char* string;
    uint8_t write;
};
// Registers a set in its order behind the variables registered before;
// the progress file holds every variable from the one named firstProgress
// on (cfgProgressFirst).
void Cfg_RegisterDefaults(const CVarDefault* table, size_t count, const char* firstProgress);
// Each game's own runs of its set: after the movement keys its settings up
// to map_title, after user_game its content and progress.
extern const CVarDefault cfgSettingDefaults[];
extern const size_t numCfgSettingDefaults;
extern const CVarDefault cfgContentDefaults[];
extern const size_t numCfgContentDefaults;

// The integer value; -1 for a name that is not registered.
int32_t Cfg_GetInt(const char* name);
// The string value (empty for an integer variable); the name itself for a
// name that is not registered.
const char* Cfg_GetString(const char* name);
// Sets the integer and, for a string variable, the string. Warns for a name
// that is not registered.
void Cfg_Set(const char* name, int32_t integer, const char* string);
uint8_t Cfg_IsString(const char* name);

// The "CVAR <name> <value>" line of every text file and of each
// command-line item. A numeric value outside its setting's range is held
// to it (Cfg_HoldInRange); one that is no number leaves the setting as it
// was, with the same warning.
void Cfg_ParseCvar(const char* line, bool fromCommandLine);

// The values a numeric setting takes when it is read, min to max. Outside
// them a value is held at the nearer end, or, for an index (a key, a
// weapon slot), becomes -1, none, which it may also hold.
struct CVarRange {
    const char* name;  // ending in '*': every name that begins so
    int32_t min;
    int32_t max;
    bool index;
};
// The range of a variable; null for one that has none (a string).
const CVarRange* Cfg_FindRange(const char* name);
// The value a variable keeps of what was read (word, the value's text);
// the warning "Setting out of range" names the variable when it differs.
int32_t Cfg_HoldInRange(const char* name, int32_t value, const char* word);

// ---------------------------------------------------------------------------
// Video modes: the desktop's size first, then the sizes of REZ lines.
// ---------------------------------------------------------------------------

#define VID_MAX_MODES 32

struct VideoMode {
    int32_t width;
    int32_t height;
    int32_t aspect;  // 0 4:3, 1 16:9, 2 16:10, 3 64:27
};

extern VideoMode vidModes[VID_MAX_MODES];
extern int32_t numVidModes;

// "REZ <aspect> <width> <height>".
void Cfg_ParseRez(const char* line);
// Index of the first mode of that size (the desktop row included), -1 when
// none.
int32_t Cfg_FindVideoMode(int32_t width, int32_t height);
// Aspect index of the first mode of that size, 0 when none.
int32_t Cfg_VideoModeValue(int32_t width, int32_t height);

// ---------------------------------------------------------------------------
// Configuration files, command line and user profile
// ---------------------------------------------------------------------------

// Menu, text and white colours, 0..1 per component.
extern float cfgGuiColor[3];
extern float cfgTextColor[3];
extern float cfgWhiteColor[3];

// Builds the whole configuration at start-up: variables, defaults file,
// command line, challenges, reset on request, user file, database,
// progress and the main game script. False ends the program.
bool Cfg_Init(const char* commandLine);
// The path of a configuration file: "user/<name>.<program word>.cfg".
void Cfg_ConfigPath(char* out, size_t size, const char* name);
// Writes "user/<name>.<program word>.cfg" with every written variable.
void Cfg_WriteConfig(const char* name);
// Reads the defaults file; a first start writes it, creating "user" on the
// way. False when that folder cannot be made (reported).
bool Cfg_ReadDefaultsFile();
// Reads the user's file; a first start of the user takes the desktop in a
// borderless window and writes the file.
void Cfg_ReadUserFile();
// Applies "+name value" items, then the user profile and the data folder.
void Cfg_ParseCommandLine(const char* commandLine);
// Makes the name the user's, from the account or the command line. A name
// that would leave user/, name a file the programs keep there or not fit
// sysUserName whole is refused with the "Invalid user name" warning, and
// the user stays who it was.
bool Cfg_SetUserName(const char* name, const char* reporter);
// Deletes the files of a folder that match the mask, except the kept name.
void Cfg_DeleteFiles(const char* mask, const char* folder, const char* kept);
// Renames the files of a folder that belong to a user so that they belong
// to the current user.
void Cfg_Rename(const char* user, const char* folder);
// Takes over another user's configuration, progress and saves.
void Cfg_ChangeUser(const char* user);
// True when "user/boot.me" asked for a configuration reset (it is deleted).
bool Cfg_CheckBootFile();
// The reset that safemode or "user/boot.me" asks for at start-up: every
// "*.cfg" of "user/" but the defaults file is deleted. The boot marker is
// consumed whether or not safemode asks as well.
void Cfg_ResetOnRequest();

PLIXO_GAME_END

// Each game's own steps of the configuration's start.
#if PLIXO_GAME == 1
#include "first/platform/cfg/cfg.h"
#else
#include "platform/cfg/sequel/cfg.h"
#endif
