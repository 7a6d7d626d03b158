// Small questions of the first game's damage, shot tracing and drawing:
// whether a trigger breaks, whether an attacker may hurt a target, and
// whether an entity is near enough to the camera to draw.
#include "frontend/seq.h"
#include "game/entity.h"
#include "world/map.h"
#include "world/trigger_rules.h"

PLIXO_GAME_BEGIN

bool G_TriggerIsBreakable(int32_t index) {
    if (index < 0 || index >= numMapTriggers || index >= MAP_MAX_TRIGGERS) {
        return false;
    }
    const Trigger& t = mapTriggers[index];
    int32_t common = G_CommonTriggerBreaks(t);
    if (common >= 0) {
        return common == 1;
    }
    switch (t.type) {
        case TRIGGER_GUIDE:
            return t.extra > 0;
        case TRIGGER_CLOCK:
        case TRIGGER_UNLINKED_TERMINAL:
            return true;
        case TRIGGER_HOLOGRAM:
            return t.extra > 0 || t.link == 0;
        case TRIGGER_LAYER:
            return t.state > 0.0f;
        default:
            return false;
    }
}

bool G_MayDamage(const Entity& attacker, const Entity& target) {
    const EntityDef& a = G_DefOf(attacker);
    if (a.flags[DEF_DAMAGE_ORGANIC] && target.takeDamage != TAKEDAMAGE_BLEED) {
        return false;
    }
    if (a.flags[DEF_DAMAGE_NOT_PLAYER]) {
        return G_ThinkKind(target) != AI_USER;
    }
    return true;
}

bool G_EntityOnScreen(const Entity& e) {
    if (seqActive) {
        return true;
    }
    const EntityDef& d = G_DefOf(e);
    float margin = 0.0f;
    // A flashlight and a big body reach further than the entity.
    if (d.flashlightScale1 > 0.0f) {
        margin += 100.0f;
    }
    if (d.stats[STAT_AI_SIZE] > 1) {
        margin += 50.0f;
    }
    return G_EntityNearCamera(e, margin);
}

PLIXO_GAME_END
