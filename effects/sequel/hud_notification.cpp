// The notification pop-up: the head line of the notice queue in the lower
// left corner (in the editor above its panel), over whatever the frame
// shows.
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
    int32_t y = 40 + Edit_NoticeLift();
    GL_DrawPanel(30, y, (int32_t)((float)(w + 15) * widen) + 74, grow * fade, false);
    float turn = (float)((int32_t)((float)(now - start) * 0.1f) % 360);
    drawLayer.sprite(&guiPictures[GUI_PIC_OVERLAY_MESSAGE], 67.0f, (float)(y + 17), 0, 0, turn, fade, grow, false, true,
                     false);
    GUI_DrawNoticeIcon(guiNoticeKinds[0], 67, y + 17, fade, grow);
    drawLayer.text(104, y + 8, guiTextColor, 0.5f, show * fade, 0, text);
}

PLIXO_GAME_END
