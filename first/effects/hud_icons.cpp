// The pictures of the HUD's boxes (one per counter and the objective's)
// and the boss boxes as bosses are hurt, appear and die.
#include "effects/hud.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/util/util.h"

PLIXO_GAME_BEGIN

namespace {

// The record a definition is shown by in a box: its ICON's template, or
// its own, marked as a HUD picture: timed by the real clock and held
// still (an item's bob would shake it inside its box).
Entity IconRecord(int32_t def) {
    int32_t icon = entityDefs[def].stats[STAT_ICON];
    Entity e = entityTemplates[G_ValidDef(icon) ? icon : def];
    e.hudPicture[0] = 1;
    e.hudPicture[1] = 1;
    e.hudPicture[2] = 0;
    e.realTime = 1;
    e.fxFloat = 0;
    return e;
}

}  // namespace

void G_InitHudIcons() {
    for (int32_t d = 1; d < numEntityDefs && d < ENTITY_MAX_DEFS; d++) {
        if (entityDefs[d].flags[DEF_OBJECTIVE]) {
            hudIcons[0] = IconRecord(d);
            break;
        }
    }
    for (int32_t k = 0; k < HUD_PLAYER_STATS; k++) {
        int32_t d = G_HudIconDef(k);
        if (d > 0) {
            hudIcons[k + 1] = IconRecord(d);
        }
    }
}

int32_t G_HudIconDef(int32_t stat) {
    for (int32_t d = 1; d < numEntityDefs && d < ENTITY_MAX_DEFS; d++) {
        if (entityDefs[d].stats[STAT_THINK] != AI_ITEM) {
            continue;
        }
        const int32_t* gives = G_PlayerStatField(&entityTemplates[d], stat);
        if (gives && *gives > 0) {
            return d;
        }
    }
    return -1;
}

void G_SetHudIcon(int32_t def) {
    if (G_ValidDef(def)) {
        hudIcons[0] = IconRecord(def);
    }
}

void G_UpdateBossBars(const Entity& e) {
    int32_t icon = G_DefOf(e).stats[STAT_ICON];
    if (!G_ValidDef(icon)) {
        return;
    }
    uint32_t now = gameClocks[CLOCK_REAL];
    int32_t id = G_EntityUniqueId(e);
    HudBossBar* bar = nullptr;
    for (HudBossBar& b : hudBossBars) {
        if (b.entityId == id && b.value > 0) {
            bar = &b;
            break;
        }
    }
    for (int32_t i = 0; !bar && i < HUD_BOSS_BARS; i++) {
        if (hudBossBars[i].value <= 0 && hudBossBars[i].slideTime <= now) {
            bar = &hudBossBars[i];
            break;
        }
    }
    if (!bar) {
        return;  // three bosses already show
    }
    int32_t h = e.health;
    if ((bar->value <= 0 && h >= 0) || (bar->value > 0 && h <= 0)) {
        bar->slideTime = now + 200;
    }
    bar->entityId = id;
    // A template of no health counts as 1, not as a division by zero.
    int32_t full = G_ValidDef(e.defIndex) ? entityTemplates[e.defIndex].health : 0;
    double percent = (double)h / (double)(full != 0 ? full : 1) * 100.0;
    int32_t p = G_ClampInt((int32_t)G_ClampFloat((float)percent, -1000.0f, 1000.0f), h > 0 ? 1 : 0, 100);
    if (p < bar->value) {
        bar->hitTime = now + 150;
    }
    bar->value = p;
    bar->iconDef = icon;
    bar->pulsing = e.groupCount > 0 && G_HasCollectiveMember(e) ? 1 : 0;
}

PLIXO_GAME_END
