// Placeholders for effect and HUD functions whose real versions are not
// built yet. Each one goes when its real function lands.
#include "effects/effects.h"
#include "game/player.h"
#include "platform/cfg/cfg.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"

PLIXO_GAME_BEGIN

PLIXO_GAME_END
