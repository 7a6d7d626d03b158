// Included by every header of the sequel's own (in a sequel/ folder): such a
// header declares the sequel's records and limits under the names the first
// game uses for its own, so a first-game source that included it would build
// and read the first game's records through the sequel's layout.
#pragma once

#include "platform/sys/program.h"

#if PLIXO_GAME != 2
#error "this header is the sequel's own (plixo2, PLIXO_GAME 2): include the module's shared header instead"
#endif
