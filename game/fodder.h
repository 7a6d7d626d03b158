// Cannon-fodder lists: named lists of entity definitions from which enemies
// are spawned around the camera.
#pragma once

#include "platform/sys/program.h"

#include <cstdint>

// Each game's own records, tables and services.
#if PLIXO_GAME == 1
#include "first/game/fodder.h"
#else
#include "game/sequel/fodder.h"
#endif

PLIXO_GAME_BEGIN

// Appends definition def to a list: a definition that none has (-1) takes
// the free place without being counted, so the next member reuses it. A
// member whose move type differs from the one before marks the list mixed.
// The caller makes sure the list has room.
void G_AddFodderMember(FodderList* list, int32_t def);
// The place of a random member of a list of count members: 0 for one, else
// 0..count-1 by G_RandomInt (count - 1); -1 for an empty list.
int32_t G_RandomFodderPlace(int32_t count);

PLIXO_GAME_END
