// Included by every header of the first game's own (below first/): such a
// header declares the first game's records and limits under the names the
// sequel uses for its own, so a sequel source that included it would build
// and read the sequel's records through the first game's layout.
#pragma once

#include "platform/sys/program.h"

#if PLIXO_GAME != 1
#error "this header is the first game's own (plixo, PLIXO_GAME 1): include the module's shared header instead"
#endif
