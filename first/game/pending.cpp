// Placeholders for first-game entity and game functions whose real
// versions are not built yet. Each one goes when its real function lands.
#include <cstring>

#include "editor/editor.h"
#include "frontend/gui.h"
#include "game/damage.h"
#include "game/entity.h"
#include "game/fodder.h"
#include "game/game.h"
#include "game/move.h"
#include "game/player.h"
#include "game/weapon.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/os/os.h"
#include "platform/script/script.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "world/map.h"
#include "world/theme.h"

PLIXO_GAME_BEGIN

uint32_t G_PlayerHurtTime(int32_t) {
    return 0;
}

PLIXO_GAME_END
