// The fade of a trigger switching: out over its last 2000 ms when turned
// off, in over its last 1000 ms when a linked one turns on.
#include "game/game.h"
#include "platform/util/util.h"
#include "render/render.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

float G_TriggerFade(int32_t trigger) {
    if (trigger < 0 || trigger >= numMapTriggers || trigger >= MAP_MAX_TRIGGERS) {
        return 0.0f;
    }
    const Trigger& t = mapTriggers[trigger];
    uint32_t w = gameClocks[CLOCK_WORLD];
    float ahead = t.timer1 > w ? (float)(t.timer1 - w) : 0.0f;
    if (t.state == TRIGGER_STATE_OFF) {
        return t.timer1 > w ? G_ClampFloat(ahead / 2000.0f, 0.0f, 1.0f) : 0.0f;
    }
    if (t.state == TRIGGER_STATE_ON && t.timer1 > w && t.link >= 1) {
        return G_ClampFloat(1.0f - ahead / 1000.0f, 0.0f, 1.0f);
    }
    return 1.0f;
}

PLIXO_GAME_END
