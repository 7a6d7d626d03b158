// The HUD over the world: the use prompt, the white flash, the pointer and
// the message boxes, the fades, "PAUSED" and "GAME OVER", the health box,
// the weapon list, the score, the right-hand column, the boss boxes, the
// level title and the letterbox bars of a camera focus.
#include <cmath>

#include "effects/hud.h"
#include "frontend/gui.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/input/input.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

namespace {

const float kWhite[3] = {1.0f, 1.0f, 1.0f};

// "PAUSED" or "GAME OVER" in a box centred at y.
void DrawCentredPanel(const char* text, int32_t y) {
    int32_t w = GL_TextWidth(text, 1);
    GL_DrawPanel(400 - w / 2 - 10, y, w + 20, 1.0f, false);
    drawLayer.text(400 - w / 2, y, kWhite, 1.0f, 1.0f, 1, text);
}

// The HUD's alpha: hidden during a camera focus but its last 200 ms,
// fading out with the white-out, and under the black fade.
float HudAlpha(float fade, uint32_t now) {
    float h = 1.0f;
    if (gameFocusEndTime > now) {
        uint32_t left = gameFocusEndTime - now;
        h = left <= 200 ? 1.0f - (float)left / 200.0f : 0.0f;
    }
    if (gameFinaleDone) {
        uint32_t world = gameClocks[CLOCK_WORLD];
        h = gameFinaleTime > world ? G_ClampFloat(G_TimeLeft(gameFinaleTime, world) / 3900.0f * h, 0.0f, 1.0f) : 0.0f;
    }
    return h * (1.0f - fade);
}

// The health box: counting up after an extra life, else throbbing below
// 50 with a heartbeat that, at very low health, heals a point a beat once
// the trickle hold has run out.
void DrawHealth(float h, uint32_t now) {
    Entity& p = players[0];
    uint32_t world = gameClocks[CLOCK_WORLD];
    float scale = 1.0f;
    int32_t value;
    if (p.timers[TIMER_APPEAR] > world && !p.revivalQuiet) {
        value = 100 - (int32_t)((p.timers[TIMER_APPEAR] - world) / 15);
    } else {
        scale = G_StatPulse(hudStatBlink[HUD_STAT_HEALTH].gainTime, HUD_STAT_HEALTH);
        if (p.health < 50) {
            float s = sinf((float)now * 0.015f);
            if (s > 0.0f && hudHeartbeatArmed) {
                Snd_PlaySample(SND_GUI_HEARTBEAT, G_ClampFloat((float)(50 - p.health) * 0.02f, 0.0f, 1.0f), 0);
                int32_t most = gameSkill > 0 ? 20 : 25;
                if (p.health < most && playerHealthTime < now) {
                    p.health++;
                }
                hudHeartbeatArmed = 0;
            }
            if (s < 0.0f && !hudHeartbeatArmed) {
                hudHeartbeatArmed = 1;
            }
            if (s > 0.0f) {
                scale += s * (float)(50 - p.health) * 0.01f;
            }
        }
        value = p.health;
    }
    GL_DrawStatBox(30, 536, scale, h, 0, value, false, true, false, false);
}

// A right-column box shown while its counter is above 0 or its loss
// shrink runs; its visibility fades with the shrink.
float CounterVisibility(int32_t stat, int32_t value, uint32_t now) {
    uint32_t loss = hudStatBlink[stat].lossTime;
    if (value > 0) {
        return 1.0f;
    }
    return loss > now ? (float)(loss - now) / 150.0f : 0.0f;
}

// A power-up box: its visibility from the seconds left and its swell.
float PowerVisibility(uint32_t end, float pulse, uint32_t now) {
    return G_ClampFloat(G_TimeLeft(end, now) / 200.0f + pulse - 1.0f, 0.0f, 1.0f);
}

// The right-hand column at x 658: a stack without gaps, each box moving in
// by as much of a row as it shows.
void DrawRightColumn(float h, uint32_t now) {
    const Entity& p = players[0];
    int32_t y = 576;
    float v = CounterVisibility(HUD_STAT_LIVES, p.lives, now);
    if (p.lives > 0 || hudStatBlink[HUD_STAT_LIVES].lossTime > now) {
        y -= (int32_t)(v * 40.0f);
        GL_DrawStatBox(658, 536, G_StatPulse(hudStatBlink[HUD_STAT_LIVES].gainTime, HUD_STAT_LIVES), h * v,
                       HUD_STAT_LIVES, p.lives, true, true, false, false);
    }
    struct Counter {
        int32_t stat;
        int32_t value;
        int32_t icon;
    };
    const Counter counters[2] = {{HUD_STAT_OBJECTIVES, mapObjectivesLeft, -1}, {HUD_STAT_KEYS, p.keys, HUD_STAT_KEYS}};
    for (const Counter& c : counters) {
        if (c.value > 0 || hudStatBlink[c.stat].lossTime > now) {
            v = CounterVisibility(c.stat, c.value, now);
            y -= (int32_t)(v * 40.0f);
            GL_DrawStatBox(658, y, G_StatPulse(hudStatBlink[c.stat].gainTime, c.stat), h * v, c.icon, c.value, true,
                           true, false, false);
        }
    }
    if (p.quad > 0 || hudStatBlink[HUD_STAT_QUAD].lossTime > now) {
        uint32_t end = p.timers[TIMER_QUAD];
        float pulse = G_StatPulse(hudStatBlink[HUD_STAT_QUAD].gainTime, HUD_STAT_QUAD);
        v = PowerVisibility(end, pulse, now);
        y -= (int32_t)(v * 40.0f);
        GL_DrawStatBox(658, y, pulse, h * v, HUD_STAT_QUAD, (int32_t)(G_TimeLeft(end, now) / 1000.0f), true, true, false,
                       false);
    }
    if (p.overdose > 0) {
        uint32_t end = p.timers[TIMER_OVERDOSE];
        float pulse = G_StatPulse(hudStatBlink[HUD_STAT_OVERDOSE].gainTime, -1);
        v = PowerVisibility(end, pulse, now);
        y -= (int32_t)(v * 40.0f);
        GL_DrawNumberBox(658, y, pulse, pulse, h * v, (int32_t)(G_TimeLeft(end, now) / 1000.0f), true, true, false, false);
        drawLayer.image(742, y + 3, &guiPictures[GUI_PIC_OVERLAY_OVERDOSE], h * v, false);
    }
    const int32_t powers[2][2] = {{HUD_STAT_INVULNERABLE, TIMER_INVULNERABLE}, {HUD_STAT_SPEEDUP, TIMER_SPEEDUP}};
    for (const auto& power : powers) {
        if (*G_PlayerCounter(power[0]) <= 0) {
            continue;
        }
        uint32_t end = p.timers[power[1]];
        float pulse = G_StatPulse(hudStatBlink[power[0]].gainTime, -1);
        v = PowerVisibility(end, pulse, now);
        y -= (int32_t)(v * 40.0f);
        GL_DrawStatBox(658, y, pulse, h * v, power[0], (int32_t)(G_TimeLeft(end, now) / 1000.0f) + 1, true, true, false,
                       false);
    }
}

void DrawTitle(uint32_t now) {
    if (now >= 3000 || !mapHasTitle) {
        return;
    }
    float a = now < 300 ? (float)now / 300.0f : (float)(3000 - now) * 0.001f;
    GL_DrawBoxedText(0, 78, mapTitle, G_ClampFloat(a, 0.0f, 1.0f), true);
}

// Two strips of gui/overlay_cell close in over a camera focus; the pattern
// scrolls one repeat per 200 ms.
void DrawLetterbox(float h, uint32_t now) {
    if (gameFocusEndTime <= now) {
        return;
    }
    const ImageRecord& cell = guiPictures[GUI_PIC_OVERLAY_CELL];
    int32_t b = (int32_t)(64.0f - h * 64.0f);
    float u = -(float)(gameFocusEndTime - now) / 200.0f;
    drawLayer.imageRegion(&cell, 0.0f, (float)(b - 64), 800, 64, u, 0.0f, u + 9.375f, 1.0f, kWhite, 1.0f);
    drawLayer.imageRegion(&cell, 0.0f, (float)(600 - b), 800, 64, u, 1.0f, u + 9.375f, 0.0f, kWhite, 1.0f);
}

}  // namespace

void G_DrawUsePrompt() {
    uint32_t r = sysRealClock;
    const HudUsePrompt& prompt = hudUsePrompt;
    if (!(prompt.appearTime > r || prompt.visibleUntil > r)) {
        return;
    }
    float alpha = G_ClampFloat(G_TimeLeft(prompt.visibleUntil, r) / 100.0f, 0.0f, 1.0f);
    int32_t lift;
    if (prompt.appearTime > r) {
        // Invisible for the first 150 ms, then fading in while settling.
        float t = G_ClampFloat((float)(prompt.appearTime - r) / 150.0f, 0.0f, 1.0f);
        lift = (int32_t)(t * 12.0f);
        alpha = 1.0f - t;
    } else {
        lift = (int32_t)(sinf((float)(r - prompt.appearTime) * 0.007f) * -12.0f);
    }
    const Entity& p = players[0];
    int32_t offset = (int32_t)p.height + 80 + lift;
    const MessageBox& speech = hudMessageBoxes[0];
    uint32_t now = gameClocks[CLOCK_REAL];
    if (speech.endTime > now) {
        // Above a speech box.
        float k = G_ClampFloat((float)(speech.endTime - now) / 250.0f, 0.0f, 1.0f);
        offset += (int32_t)((float)(speech.lineCount * 22 + 15) * k);
    }
    const ImageRecord& icon = guiPictures[GUI_PIC_OVERLAY_HELP];
    int32_t w = (int32_t)icon.fileWidth;
    int32_t ht = (int32_t)icon.fileHeight;
    drawLayer.imageRegion(&icon, (float)(prompt.x - w / 2 - cameraX + 400),
                          (float)(prompt.y - ht / 2 - cameraY + 300 + offset), w, ht, 0.0f, 0.0f, 1.0f, 1.0f, kWhite,
                          alpha);
}

void G_DrawScreenFlash() {
    if (!gameFinaleDone && fxScreenFlash <= 0.0f) {
        return;
    }
    float a = G_ClampFloat(fxScreenFlash, 0.0f, 0.5f);
    if (gameFinaleDone) {
        // The white-out turns the screen fully white over 3.9 s.
        uint32_t world = gameClocks[CLOCK_WORLD];
        float w = gameFinaleTime > world ? fmaxf(0.0f, G_TimeLeft(gameFinaleTime, world) / 3900.0f) : 0.0f;
        a = a * w + (1.0f - w);
    }
    a = G_ClampFloat(a, 0.0f, 1.0f);
    drawLayer.blend(true);
    drawLayer.rect(0, 0, 800, 600, 1.0f, 1.0f, 1.0f, a);
    drawLayer.blend(false);
    drawLayer.color(1.0f, 1.0f, 1.0f, 1.0f);
    if (fxScreenFlash > 0.0f) {
        fxScreenFlash = fmaxf(0.0f, fxScreenFlash - (float)sysFrameMs * 0.002f);
    }
}

float G_DrawScreenFade() {
    uint32_t now = gameClocks[CLOCK_REAL];
    float fade = 0.0f;
    if (players[0].health <= 0) {
        // Unsigned: once the death time has passed the count is huge.
        uint32_t left = playerDeathTime[0] - now;
        fade = 1.0f - G_ClampFloat((float)left / 2010.0f, 0.0f, 1.0f);
    } else if (mapEndRequest) {
        float k = mapEndTime > now + 50 ? 1.0f : 0.0f;
        fade = 1.0f - G_ClampFloat(G_TimeLeft(mapEndTime, now) / 600.0f, 0.0f, 1.0f) * k;
    } else {
        uint32_t s = 1500 + (mapHasTitle ? 1000 : 0);
        if (s > now) {
            fade = G_ClampFloat((float)s * 0.001f - (float)now / 799.0f, 0.0f, 1.0f);
        }
    }
    if (fade > 0.0f) {
        drawLayer.rect(0, 0, 800, 600, 0.0f, 0.0f, 0.0f, fade);
        drawLayer.color(1.0f, 1.0f, 1.0f, 1.0f);
    }
    return 1.0f - fade;
}

void G_DrawHud(bool hudFlag) {
    uint32_t now = gameClocks[CLOCK_REAL];
    G_DrawUsePrompt();
    G_DrawScreenFlash();
    if (gameFocusEndTime <= now && !hudFlag) {
        if (!guiActive && sysPromo < 2) {
            GUI_DrawPointer(5, inputPointerX, inputPointerY);
        }
        GL_DrawMessageBox(players[0]);
    }
    if (sysPromo >= 1) {
        return;
    }
    float fade = 1.0f - G_DrawScreenFade();
    float h = HudAlpha(fade, now);
    if (sysPaused) {
        DrawCentredPanel("PAUSED", 40);
    }
    if (players[0].health <= 0) {
        DrawCentredPanel("GAME OVER", 300);
        return;
    }
    if (h > 0.0f) {
        DrawHealth(h, now);
        G_DrawWeaponList(h);
        GL_DrawCounterBox(0, 536, gameScore, h, true, false);
        DrawRightColumn(h, now);
        G_DrawBossBars(h);
    }
    DrawTitle(now);
    DrawLetterbox(h, now);
}

PLIXO_GAME_END
