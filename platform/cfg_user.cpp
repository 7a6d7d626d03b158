// The user profile and the data folder.
#include "platform/sys.h"

char sysUserName[64] = "System";
char sysGameWord[128] = SYS_PROGRAM_WORD;
char sysDataDir[256] = SYS_DATA_FOLDER;
uint8_t sysModActive = 0;
