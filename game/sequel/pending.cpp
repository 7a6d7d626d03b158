// Placeholders for game functions whose real versions are not built yet.
// Each one goes when its real function lands.
#include "effects/effects.h"
#include "frontend/gui.h"
#include "frontend/seq.h"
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

PLIXO_GAME_BEGIN

// --- Called by entity drawing ----------------------------------------------

// Weapons do not kick yet.
float G_RecoilOffset(const Entity&, int32_t, int32_t, bool) {
    return 0.0f;
}

PLIXO_GAME_END
