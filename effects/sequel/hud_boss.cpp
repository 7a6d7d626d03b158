// Boss health boxes along the bottom of the screen: up to six bosses, each
// a counter box with the boss's ICON, scaled to 100..900 by how strong the
// boss starts.
#include <cmath>

#include "effects/hud.h"
#include "game/game.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"

PLIXO_GAME_BEGIN

HudBossBar hudBossBars[HUD_BOSS_BARS];

namespace {

// The entry that follows a boss serial, -1 none.
int32_t FindBar(int32_t owner) {
    for (int32_t i = 0; i < HUD_BOSS_BARS; i++) {
        if (hudBossBars[i].owner == owner) {
            return i;
        }
    }
    return -1;
}

// The first entry neither shown nor fading, -1 none.
int32_t FreeBar(uint32_t now) {
    for (int32_t i = 0; i < HUD_BOSS_BARS; i++) {
        if (hudBossBars[i].value < 1 && hudBossBars[i].fadeTime < now) {
            return i;
        }
    }
    return -1;
}

// The positive health of every collective member following the boss.
int32_t CollectiveHealth(int32_t owner) {
    int64_t sum = 0;
    for (int32_t i = 0; i < numEntities; i++) {
        const Entity& e = entities[i];
        if (e.bossBar == owner && e.membership == MEMBER_COLLECTIVE && e.health > 0) {
            sum += e.health;
        }
    }
    return G_ClampInt32(sum);
}

bool Showing(const HudBossBar& bar, uint32_t now) {
    return bar.value > 0 || bar.fadeTime >= now;
}

// How far a box has faded in: up over 200 ms as it appears, down as it
// goes.
float BarFade(const HudBossBar& bar, uint32_t now) {
    float f = G_TimeFadeIn(bar.fadeTime, now, 0, 200);
    return bar.value < 1 ? 1.0f - f : f;
}

}  // namespace

void G_BossHealthChanged(const Entity& e) {
    if (G_DefOf(e).flags[DF_AI_BOSS]) {
        G_UpdateBossBars(e);
        return;
    }
    // A part of a boss reports for the boss.
    if (e.owner >= 0 && e.owner < numEntities) {
        G_UpdateBossBars(entities[e.owner]);
    }
}

void G_UpdateBossBars(const Entity& e) {
    const EntityDef& d = G_DefOf(e);
    if (!G_ValidDef(d.iconDef) || e.bossBar < 0) {
        return;
    }
    uint32_t now = gameClocks[CLOCK_REAL];
    int32_t i = FindBar(e.bossBar);
    if (i < 0) {
        // A boss that does not show yet gets no box.
        if (e.hidden) {
            return;
        }
        i = FreeBar(now);
        if (i < 0) {
            return;
        }
        hudBossBars[i].collective = e.membership > 0 ? 1 : 0;
    }
    HudBossBar& bar = hudBossBars[i];
    // A definition that starts with no health counts as one.
    int32_t start = G_StartHealth(e.def);
    if (start < 1) {
        start = 1;
    }
    int32_t health = bar.collective ? CollectiveHealth(e.bossBar) : e.health;
    if ((health < 1 && bar.value > 0) || (health > 0 && bar.value < 1)) {
        bar.fadeTime = now + 200;
    }
    int32_t scale = 100;
    for (int32_t threshold = 100; threshold <= 800; threshold += 100) {
        if (start > threshold) {
            scale += 100;
        }
    }
    float ratio = G_ClampFloat((float)health / (float)start, 0.0f, 1.0f);
    int32_t value = (int32_t)(ratio * (float)scale);
    if (value < bar.value) {
        bar.hitTime = now + 150;
    }
    bar.owner = e.bossBar;
    bar.value = value;
    bar.iconDef = d.iconDef;
    bar.pulse = e.groupCount > 0 && G_HasCollectiveMember(e) ? 1 : 0;
}

void G_DrawBossBars(float alpha) {
    uint32_t now = gameClocks[CLOCK_REAL];
    int32_t x = 404;
    for (const HudBossBar& bar : hudBossBars) {
        if (Showing(bar, now)) {
            x -= (int32_t)(60.0f * BarFade(bar, now));
        }
    }
    for (const HudBossBar& bar : hudBossBars) {
        if (!Showing(bar, now)) {
            continue;
        }
        float f = BarFade(bar, now);
        int32_t bx = x - (int32_t)((1.0f - f) * 60.0f);
        int32_t by = 20 - (int32_t)((1.0f - f) * 40.0f);
        float pulse = bar.pulse ? (sinf((float)now * 0.01f) + 1.0f) * 0.5f : 0.0f;
        float shrink = now < bar.hitTime ? 1.0f - (float)(bar.hitTime - now) * 0.001f : 1.0f;
        G_DrawStatBox(bx, by, shrink, 1.0f + pulse, f * alpha, G_ClampInt(bar.value, 0, 999), false, true, false,
                      false);
        if (G_ValidDef(bar.iconDef)) {
            Entity icon = entityTemplates[bar.iconDef];
            G_DrawEntityPart(icon, icon, (float)bx, (float)by, f * alpha, 1.0f, 1, false);
        }
        x += (int32_t)(f * 120.0f);
    }
}

PLIXO_GAME_END
