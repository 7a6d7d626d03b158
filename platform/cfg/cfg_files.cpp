// Configuration files: writing them, the menu colours and the boot marker.
#include <cstdio>
#include <cstring>

#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/os/os.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"

// Saves the configuration variables as CVAR lines that the script loader can read back, and
// handles the first start, when a file does not exist yet. Reading the defaults or the user's file
// falls back to writing it from the variables' present values. A reset deletes the saved files, so
// it has to come before the user's file is read to have effect on that start.
PLIXO_GAME_BEGIN

float cfgGuiColor[3] = {0.0f, 1.0f, 0.0f};
float cfgTextColor[3] = {0.0f, 1.0f, 0.0f};
float cfgWhiteColor[3] = {0.95f, 0.95f, 0.95f};

namespace {

const char kBootFile[] = "user/boot.me";
const char kDefaultsName[] = "default";

}  // namespace

void Cfg_ConfigPath(char* out, size_t size, const char* name) {
    snprintf(out, size, "user/%s.%s.cfg", name, SYS_PROGRAM_WORD);
}

void Cfg_WriteConfig(const char* name) {
    char path[512];
    Cfg_ConfigPath(path, sizeof(path), name);
    Sys_Printf("\t\t- Writing configuration %s", path);
    OSWriteFile out;
    if (!OS_BeginWrite(&out, path)) {
        Sys_Warning("Unable to write configuration", path, "Cfg_WriteConfig", "");
        return;
    }
    fprintf(out.file, "//%s\n", "PLIXO_START");
    // Lines follow the table's order, and variables without the write flag, such as safemode, stay
    // out of the file.
    for (int i = 0; i < numCfgVars; i++) {
        const CVar& var = cfgVars[i];
        if (!var.writeFlag) {
            continue;
        }
        if (var.isString) {
            fprintf(out.file, "CVAR %s %s\n", var.name, var.stringValue);
        } else {
            fprintf(out.file, "CVAR %s %d\n", var.name, var.intValue);
        }
    }
    fprintf(out.file, "PLIXO_END\n");
    if (!OS_EndWrite(&out)) {
        Sys_Warning("Unable to write configuration", path, "Cfg_WriteConfig", "");
    }
}

bool Cfg_ReadDefaultsFile() {
    char path[512];
    Cfg_ConfigPath(path, sizeof(path), kDefaultsName);
    if (Script_Load(path, SCRIPT_PLAIN)) {
        return true;
    }
    if (OS_CreateFolder("user") == OS_FOLDER_FAILED) {
        Sys_Warning("Cannot create user file folder", "", "Cfg_Init", "user");
        return false;
    }
    // This saves whatever the variables hold now, so it must run before anything else changes
    // them. A failed write only warns; the result is still true.
    Cfg_WriteConfig(kDefaultsName);
    return true;
}

void Cfg_ReadUserFile() {
    char path[512];
    Cfg_ConfigPath(path, sizeof(path), sysUserName);
    if (Script_Load(path, SCRIPT_PLAIN)) {
        return;
    }
    // Mode 0 is the desktop's size, so the mode list must be filled before this runs.
    Cfg_Set("vid_width", vidModes[0].width, "");
    Cfg_Set("vid_height", vidModes[0].height, "");
    Cfg_Set("vid_windowmode", 2, "");
    Cfg_WriteConfig(sysUserName);
}

bool Cfg_CheckBootFile() {
    if (!OS_FileExists(kBootFile)) {
        return false;
    }
    OS_DeleteFile(kBootFile);
    return true;
}

void Cfg_ResetOnRequest() {
    // Checked on its own line, because behind the safemode test a short circuit could leave the
    // marker for the next start.
    bool boot = Cfg_CheckBootFile();
    if (Cfg_GetInt("safemode") == 0 && !boot) {
        return;
    }
    Sys_Printf("\t- Reseting configurations");
    // The kept name must match what Cfg_ConfigPath builds from kDefaultsName, or the defaults file
    // is deleted too.
    Cfg_DeleteFiles("*.cfg", "user/", "default." SYS_PROGRAM_WORD ".cfg");
}

PLIXO_GAME_END
