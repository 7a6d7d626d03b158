// The paced frame loop.
#include "platform/sys.h"

uint32_t sysRealClock = 0;
uint32_t sysFrameMs = 0;
