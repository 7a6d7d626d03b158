// A fired trigger passes the activation on through its link: a restore
// trigger re-arms its target instead.
#include "platform/util/util.h"
#include "world/trigger_pass.h"

#include "world/map.h"

PLIXO_GAME_BEGIN

void G_PassTriggerLink(int32_t trigger) {
    if (!G_ValidTrigger(trigger)) {
        return;
    }
    const Trigger& t = mapTriggers[trigger];
    if (t.link == 0) {
        return;
    }
    int32_t target = G_TriggerLinkTarget(t.link);
    if (t.type == TRIGGER_RESTORE && t.linkClass == LNK_TRIGGER) {
        G_RestoreTrigger(target);
        return;
    }
    G_ActivateTrigger(target, trigger, t.linkClass);
}

PLIXO_GAME_END
