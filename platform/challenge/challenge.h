// Challenges, unlockables and the progress file.
#pragma once

#include "platform/sys/program.h"

#include <cstdint>

// Each game's own records, tables and services.
#if PLIXO_GAME == 1
#include "first/platform/challenge/challenge.h"
#else
#include "platform/challenge/sequel/challenge.h"
#endif
