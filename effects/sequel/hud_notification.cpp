// The notification pop-up: the head line of the notice queue in the lower
// left corner (in the editor above its panel, and with the menu open over
// the editor beside the menu's hint bar), over whatever the frame shows.
#include "editor/editor.h"
#include "effects/hud.h"
#include "frontend/gui.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/draw.h"

PLIXO_GAME_BEGIN

void GL_DrawNotification() {
    if (GUI_NoticeWaits()) {
        return;
    }
    uint32_t now = sysRealClock;
    uint32_t start = guiNoticeTimes[0].start;
    uint32_t end = guiNoticeTimes[0].end;
    if (!(start < now && now < end)) {
        // The next line starts now and shows from the next frame.
        if (end < now) {
            GUI_PopNotice();
        }
        return;
    }
    // The box, mark and icon grow in over 200 ms, the box widens to the
    // text from 150 to 350 ms, the text fades in from 400 to 550 ms, and
    // all of it fades out over the last 250 ms.
    float widen = G_TimeFadeIn(start, now, 350, 200);
    float grow = G_TimeFadeIn(start, now, 200, 200);
    float show = G_TimeFadeIn(start, now, 550, 150);
    float fade = G_TimeFadeOut(end, now, 0, 250);
    const char* text = guiNotices[0];
    int32_t w = GL_TextWidth(text, 0);
    int32_t x = 30;
    int32_t y = 40 + Edit_NoticeLift();
    // The menu open over the editor lists its entries where the panel
    // was: the notice stands at the foot, beside the hint bar, where it
    // fits on the screen there.
    int32_t hintLeft = 0, hintRight = 0;
    if (editActive && guiActive && GUI_HintBarSpan(&hintLeft, &hintRight)) {
        int32_t beside = hintLeft <= x ? hintRight + 10 : x;
        if (beside + w + 15 + 74 <= 800) {
            x = beside;
            y = 40;
        }
    }
    GL_DrawPanel(x, y, (int32_t)((float)(w + 15) * widen) + 74, grow * fade, false);
    float turn = (float)((int32_t)((float)(now - start) * 0.1f) % 360);
    drawLayer.sprite(&guiPictures[GUI_PIC_OVERLAY_MESSAGE], (float)(x + 37), (float)(y + 17), 0, 0, turn, fade, grow,
                     false, true, false);
    GUI_DrawNoticeIcon(guiNoticeKinds[0], x + 37, y + 17, fade, grow);
    drawLayer.text(x + 74, y + 8, guiTextColor, 0.5f, show * fade, 0, text);
}

PLIXO_GAME_END
