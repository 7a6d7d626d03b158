// The two message boxes (slot 0 the player's speech over the head, slot 1
// a level message anchored in the world) and the notification pop-up of
// the notice queue.
#include <cstring>

#include "editor/editor.h"
#include "effects/hud.h"
#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/game.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

namespace {

const float kWhite[3] = {1.0f, 1.0f, 1.0f};

bool Showing(const MessageBox& box, uint32_t now) {
    return box.endTime > now;
}

// Where a box is drawn (virtual screen, before the shake) and its alpha.
struct BoxPlace {
    int32_t x, y;
    float alpha;
};

BoxPlace PlaceSpeech(const MessageBox& box, const Entity& player, uint32_t now) {
    BoxPlace at;
    at.alpha = G_ClampFloat((float)(box.endTime - now) / 250.0f, 0.0f, 1.0f);
    at.x = (int32_t)player.x - box.width / 2 - cameraX + 400;
    at.y = (int32_t)G_EntityTop(player) - cameraY;
    return at;
}

// The level box dims under the speech box and fades away early once the
// player leaves it or jumps above it.
BoxPlace PlaceLevelBox(MessageBox* box, const Entity& player, uint32_t now) {
    BoxPlace at;
    at.alpha = G_ClampFloat((float)(box->endTime - now) / 250.0f, 0.0f, 1.0f);
    const MessageBox& speech = hudMessageBoxes[0];
    if (Showing(speech, now)) {
        at.alpha *= G_ClampFloat(1.0f - (float)(speech.endTime - now) / 250.0f, 0.25f, 1.0f);
    }
    at.x = box->x - box->width / 2 - cameraX + 416;
    at.y = box->y - cameraY;
    if (!seqActive) {
        bool above = G_EntityTop(player) >= (float)box->y && player.velY > 0.0f;
        bool away = G_Distance(player.x, player.y, (float)box->x, (float)box->y) > 200.0f;
        if ((above || away) && box->endTime - now > 250) {
            box->endTime = now + 250;
        }
    }
    return at;
}

void DrawBox(const MessageBox& box, BoxPlace at, uint32_t now) {
    float pop = box.showTime > now ? (float)(box.showTime - now) / 300.0f * 0.5f : 0.0f;
    int32_t x = at.x + fxShakeOffset[0];
    int32_t y = at.y + fxShakeOffset[1] + 324;
    float a = at.alpha;
    // The box grows by half its width beyond 66 and shrinks back during the
    // pop-in.
    int32_t g = (int32_t)((float)(box.width - 66) * pop);
    int32_t panelX = x - g - 14;
    int32_t panelW = box.width + 2 * g;
    int32_t count = G_ClampInt(box.lineCount, 0, HUD_MESSAGE_LINES);
    const ImageRecord& base = guiPictures[GUI_PIC_OVERLAY_BASE];
    if (count < 2) {
        GL_DrawPanel(panelX, y - 8, panelW, a, false);
    } else {
        drawLayer.nineSlice(&base, panelX, y - 8, panelW, (int32_t)base.fileHeight - 22 + 22 * count, a);
    }
    for (int32_t j = 0; j < count; j++) {
        int32_t w = GL_TextWidth(box.lines[j], 0);
        drawLayer.textScaled(x + (box.width - w) / 2 - 14, y + 22 * (count - 1 - j), kWhite, 0.6f, a, 1.0f + pop, 0,
                             box.lines[j]);
    }
    drawLayer.image(x + box.width / 2 - fxShakeOffset[0] / 2, y - 20, &guiPictures[GUI_PIC_OVERLAY_QUOTE], a, false);
}

// The lowest place, from the game's own up, where a box of that size
// covers no entry of the open menu; the fallback when the entries leave no
// room below the screen's top.
int32_t ClearOfEntries(int32_t x, int32_t w, int32_t h, int32_t fallback) {
    const int64_t kScreenTop = 600;
    // Summed wide: an entry's place and size are any integers.
    int64_t y = 40;
    int32_t count = G_ClampInt(numGuiItems, 0, GUI_MAX_ITEMS);
    // Each step lifts the box above one more entry: as many steps as there
    // are entries, and one to find none in the way.
    for (int32_t step = 0; step <= count; step++) {
        bool lifted = false;
        for (int32_t i = 0; i < count; i++) {
            const GuiItem& item = guiItems[i];
            int64_t top = (int64_t)item.y + item.h;
            bool apart = item.w <= 0 || item.h <= 0 || (int64_t)item.x + item.w <= x || item.x >= (int64_t)x + w ||
                         top <= y || item.y >= y + h;
            if (!apart) {
                y = top + 1;
                lifted = true;
            }
        }
        if (!lifted) {
            return y + h <= kScreenTop ? (int32_t)y : fallback;
        }
    }
    return fallback;
}

}  // namespace

bool G_PostMessageBox(MessageBox message, int32_t x, int32_t y, uint8_t slot) {
    slot = slot ? 1 : 0;
    uint32_t now = gameClocks[CLOCK_REAL];
    message.lineCount = G_ClampInt(message.lineCount, 0, HUD_MESSAGE_LINES);
    for (int32_t i = 0; i < message.lineCount; i++) {
        message.lines[i][HUD_MESSAGE_LENGTH - 1] = 0;
    }
    if (Showing(hudMessageBoxes[slot], now) && G_SameMessageBox(message, slot)) {
        return false;  // a repeated message does not restart
    }
    message.x = slot == 0 ? 800 : x;
    message.y = slot == 0 ? 0 : y;
    message.width = 0;
    for (int32_t i = 0; i < message.lineCount; i++) {
        int32_t w = GL_TextWidth(message.lines[i], 0) + 32;
        message.width = w > message.width ? w : message.width;
    }
    message.showTime = now + 300;
    message.endTime = now + (uint32_t)(message.lineCount + 1) * 1000;
    hudMessageBoxes[slot] = message;
    return true;
}

bool G_ShowMessage(const char* text) {
    static MessageBox message;
    memset(&message, 0, sizeof(message));
    Str_Copy(message.lines[0], text ? text : "", sizeof(message.lines[0]));
    message.lineCount = 1;
    return G_PostMessageBox(message, 0, 0, 0);
}

bool G_ShowLevelMessage(int32_t index, int32_t x, int32_t y, uint8_t slot) {
    if (index < 0 || index >= numMapMessages || index >= MAP_MAX_MESSAGES) {
        return false;
    }
    const MapMessage& source = mapMessages[index];
    static MessageBox message;
    memset(&message, 0, sizeof(message));
    message.lineCount = G_ClampInt(source.count, 0, MAP_MESSAGE_LINES);
    for (int32_t i = 0; i < message.lineCount; i++) {
        Str_Copy(message.lines[i], source.lines[i], sizeof(message.lines[i]));
    }
    return G_PostMessageBox(message, x, y, slot);
}

void GL_DrawMessageBox(Entity player) {
    uint32_t now = gameClocks[CLOCK_REAL];
    if ((player.health <= 0 || gameFocusEndTime > now) && !seqActive) {
        if (gameFocusEndTime != 0) {
            hudMessageBoxes[0].endTime = hudMessageBoxes[1].endTime = now;
        }
        return;
    }
    MessageBox& speech = hudMessageBoxes[0];
    if (Showing(speech, now)) {
        DrawBox(speech, PlaceSpeech(speech, player, now), now);
    }
    MessageBox& level = hudMessageBoxes[1];
    if (Showing(level, now)) {
        BoxPlace at = PlaceLevelBox(&level, player, now);
        DrawBox(level, at, now);
    }
}

void GL_DrawNotification() {
    // Notices wait, unshown, for the end of the loading.
    if (numGuiNotices <= 0 || sysBooting || GUI_NoticeWaits()) {
        return;
    }
    uint32_t r = sysRealClock;
    uint32_t s = guiNoticeTimes[0].start;
    uint32_t e = guiNoticeTimes[0].end;
    if (s < r && r < e) {
        float alpha = 1.0f;
        if (e - r < 250) {
            alpha = (float)(e - r) / 250.0f;
        } else if (r - s < 100) {
            alpha = (float)(r - s) / 100.0f;
        }
        int32_t w = GL_TextWidth(guiNotices[0], 0);
        // In the editor above its panel; with the menu open over the
        // editor, where that place covers entries, as low as it covers
        // none.
        int32_t y = 40 + Edit_NoticeLift();
        if (editActive && guiActive) {
            y = ClearOfEntries(30, w + 20, (int32_t)guiPictures[GUI_PIC_OVERLAY_BASE].fileHeight, y);
        }
        GL_DrawPanel(30, y, w + 20, alpha, false);
        drawLayer.text(40, y + 8, kWhite, 1.0f, alpha, 0, guiNotices[0]);
    } else if (e < r) {
        GUI_PopNotice();  // the next one starts now
    }
}

PLIXO_GAME_END
