// The configuration variable table, its access calls and the CVAR line.
#include <cstdio>
#include <cstring>

#include "platform/cfg/cfg.h"
#include "platform/challenge/challenge.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"

PLIXO_GAME_BEGIN

CVar cfgVars[CFG_MAX_VARS];
int32_t numCfgVars = 0;
int32_t cfgProgressFirst = 0;
int32_t cfgSlotVarFirst = 0;

uint8_t sysBooting = 1;
int32_t sysStartRequest = 3;
uint8_t sysUglyHack = 0;

namespace {

// Variables are looked up by name all the time (every frame, every CVAR
// line): a hash of each registered name lets a look-up compare whole names
// only where the hashes match.
uint32_t varHashes[CFG_MAX_VARS];

uint32_t NameHash(const char* name) {
    uint32_t hash = 2166136261u;
    for (; *name; name++) {
        hash = (hash ^ (uint8_t)*name) * 16777619u;
    }
    return hash;
}

CVar* FindVar(const char* name) {
    uint32_t hash = NameHash(name);
    for (int i = 0; i < numCfgVars; i++) {
        if (varHashes[i] == hash && strcmp(cfgVars[i].name, name) == 0) {
            return &cfgVars[i];
        }
    }
    return nullptr;
}

}  // namespace

void Cfg_Register(const char* name, int32_t integer, const char* string, uint8_t write) {
    if (numCfgVars >= CFG_MAX_VARS) {
        Sys_Warning("Configuration variables full", name, "Cfg_Register", "");
        return;
    }
    CVar* var = &cfgVars[numCfgVars];
    Str_Copy(var->name, name, sizeof(var->name));
    varHashes[numCfgVars++] = NameHash(var->name);
    var->intValue = integer;
    var->writeFlag = write;
    var->isString = string && string[0] ? 1 : 0;
    Str_Copy(var->stringValue, var->isString ? string : "", sizeof(var->stringValue));
}

void Cfg_RegisterDefaults(const CVarDefault* table, size_t count, const char* firstProgress) {
    for (size_t i = 0; i < count; i++) {
        if (strcmp(table[i].name, firstProgress) == 0) {
            cfgProgressFirst = numCfgVars;
        }
        Cfg_Register(table[i].name, table[i].integer, table[i].string, table[i].write);
    }
}

int32_t Cfg_GetInt(const char* name) {
    const CVar* var = FindVar(name);
    return var ? var->intValue : -1;
}

const char* Cfg_GetString(const char* name) {
    const CVar* var = FindVar(name);
    return var ? var->stringValue : name;
}

void Cfg_Set(const char* name, int32_t integer, const char* string) {
    CVar* var = FindVar(name);
    if (!var) {
        Sys_Warning("Unknown configuration variable", name, "Cfg_Set", "");
        return;
    }
    var->intValue = integer;
    if (var->isString) {
        Str_Copy(var->stringValue, string, sizeof(var->stringValue));
    }
}

uint8_t Cfg_IsString(const char* name) {
    const CVar* var = FindVar(name);
    return var ? var->isString : 0;
}

void Cfg_ParseCvar(const char* line, bool fromCommandLine) {
    const char* cursor = line;
    char keyword[32];
    char name[CFG_NAME_LENGTH] = "";
    char value[CFG_STRING_LENGTH] = "";
    Str_NextWord(&cursor, keyword, sizeof(keyword));
    Str_NextWord(&cursor, name, sizeof(name));
    // Only the first word of the value counts: values never hold blanks.
    Str_NextWord(&cursor, value, sizeof(value));

    int32_t integer = 0;
    const char* string = "";
    const CVar* var = FindVar(name);
    // A value that is no number ("nan", "inf", nothing at all) changes
    // nothing: the setting keeps what it held, and the user is told.
    bool taken = true;
    if (var && var->isString) {
        string = value;
    } else if (!Str_ToInt(value, &integer) && var) {
        Sys_Warning("Setting out of range", var->name, "Cfg_ParseCvar", value);
        taken = false;
    } else if (var) {
        integer = Cfg_HoldInRange(var->name, integer, value);
    }

    if (strncmp(name, "_x", 2) == 0 && !fromCommandLine && !sysBooting) {
        if (taken) {
            Challenge_SetFromCvar(name, integer);
        }
        return;
    }

    if (taken) {
        Cfg_Set(name, integer, string);
    }

    if (fromCommandLine) {
        if (strcmp(name, "map_nextmap") == 0) {
            sysStartRequest = 1;
        } else if (strcmp(name, "map_sequence") == 0) {
            sysStartRequest = 2;
        } else if (strcmp(name, SYS_CHALLENGE_SWITCH) == 0) {
            sysUglyHack = 1;
        }
    }
}

PLIXO_GAME_END
