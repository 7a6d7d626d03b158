// The name of the account that runs the program.
#include "platform/os/os.h"

#include <pwd.h>
#include <unistd.h>

#include <cstring>

PLIXO_GAME_BEGIN

void OS_UserName(char* out, size_t size) {
    if (size == 0) {
        return;
    }
    const char* name = "System";
    passwd* entry = getpwuid(getuid());
    if (entry && entry->pw_name && entry->pw_name[0]) {
        name = entry->pw_name;
    }
    snprintf(out, size, "%s", name);
}

PLIXO_GAME_END
