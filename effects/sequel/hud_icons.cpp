// The HUD's pictures of items: one icon per player stat, built once the
// definitions are read, and the item shown in the pick-up box.
#include "effects/hud.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/challenge/challenge.h"

PLIXO_GAME_BEGIN

Entity hudIcons[HUD_ICONS];
Entity hudIconEntity;

namespace {

// The record a definition is shown by: its ICON's template, or its own,
// animated on the real clock, never bobbing, drawn full-bright.
Entity IconRecord(int32_t def) {
    int32_t icon = entityDefs[def].iconDef;
    Entity e = entityTemplates[G_ValidDef(icon) ? icon : def];
    e.realtime = 1;
    e.floats = 0;
    e.allSpritesMode1 = 1;
    return e;
}

}  // namespace

void G_InitHudIcons() {
    for (int32_t k = 0; k < HUD_ICONS; k++) {
        hudIcons[k] = G_DefaultEntity();
        hudIcons[k].def = -1;
        for (int32_t d = 1; d < numEntityDefs; d++) {
            if (entityDefs[d].thinkKind != AI_ITEM) {
                continue;
            }
            Entity tmpl = entityTemplates[d];
            const int32_t* stat = G_PlayerStatField(&tmpl, k);
            if (stat && *stat > 0) {
                hudIcons[k] = IconRecord(d);
                break;
            }
        }
    }
}

int32_t G_HudIconDef(int32_t stat) {
    if (stat < 0 || stat >= HUD_ICONS || !G_ValidDef(hudIcons[stat].def) || hudIcons[stat].def <= 0) {
        return -1;
    }
    return hudIcons[stat].def;
}

void G_ShowPickup(int32_t def, int32_t mode) {
    if (!G_ValidDef(def) || def <= 0) {
        hudIconEntity = G_DefaultEntity();
        hudIconEntity.def = -1;
        return;
    }
    hudIconEntity = IconRecord(def);
    // A level being loaded only sets the picture.
    if (gameLevelStartPending) {
        return;
    }
    uint32_t now = gameClocks[CLOCK_REAL];
    if (mode < 0) {
        playerStatBlinks[0][PSTAT_GADGET][1] = now + 150;
    } else {
        playerStatBlinks[0][PSTAT_GADGET][0] = now + 300;
    }
    Cfg_UnlockEntry(entityDefs[def].unlockable);
}

PLIXO_GAME_END
