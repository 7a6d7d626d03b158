// The notice queue: warnings, unlocks and cheat messages waiting to be shown.
#include <cstdio>

#include "frontend/gui.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"

// Keeps notices in parallel arrays with the head at index 0. A waiting notice holds only a
// duration in its end field; once it starts as the head, start and end are clock times. New
// notices join at the back, and GUI_PopNotice drops the head and starts the next one.
PLIXO_GAME_BEGIN

char guiNotices[GUI_MAX_NOTICES][GUI_NOTICE_LENGTH];
int32_t numGuiNotices = 0;
uint8_t guiNoticeKinds[GUI_MAX_NOTICES];
GuiNoticeTime guiNoticeTimes[GUI_MAX_NOTICES];
uint8_t guiNoticeHeld = 0;

namespace {

// Adds the clock to the stored duration, so it must run once per notice: 3000 started at clock
// 5000 ends at 8000.
void StartHead() {
    uint32_t now = sysRealClock;
    guiNoticeTimes[0].end += now;
    guiNoticeTimes[0].start = now;
    if (sysBooting) {
        return;
    }
    uint8_t kind = guiNoticeKinds[0];
    Snd_PlaySample2D(sndNoticeSamples[kind < SND_NOTICE_KINDS ? kind : SND_NOTICE_KINDS - 1]);
}

// A full queue keeps its head lines; the newest replaces the last one.
void Queue(const char* text, uint8_t kind, bool cut) {
    int slot = numGuiNotices < GUI_MAX_NOTICES ? numGuiNotices : GUI_MAX_NOTICES - 1;
    Str_Copy(guiNotices[slot], text, sizeof(guiNotices[slot]));
    if (cut) {
        G_TruncateString(guiNotices[slot], GUI_NOTICE_SHOWN);
    }
    guiNoticeKinds[slot] = kind;
    guiNoticeTimes[slot].end = GUI_NoticeDuration(kind);
    numGuiNotices = slot + 1;
    if (numGuiNotices != 1) {
        return;
    }
    guiNoticeHeld = 0;
    // While loading a line only waits, its duration kept: the end of the
    // loading starts it, once.
    if (sysBooting) {
        guiNoticeTimes[0].start = sysRealClock;
    } else {
        GUI_StartNotice();
    }
}

}  // namespace

void GUI_Notice(const char* text, uint8_t kind) {
    if (kind <= 1) {
        Sys_Printf("**%s", text);
    }
    Queue(text, kind, true);
}

void GUI_PushNotice(const char* text, uint8_t kind) {
    Queue(text, kind, false);
}

void GUI_StartNotice() {
    if (numGuiNotices <= 0) {
        return;
    }
    StartHead();
}

// Undoes a start made at this very clock value: end 8000 less start 5000 is a duration of 3000
// again.
void GUI_HoldNoticeForLoad() {
    if (numGuiNotices <= 0 || sysBooting || guiNoticeHeld || guiNoticeTimes[0].start != sysRealClock) {
        return;
    }
    guiNoticeTimes[0].end -= guiNoticeTimes[0].start;
    guiNoticeHeld = 1;
}

// The first call that finds the clock changed restarts the held head, without its sound: at 9000 a
// duration of 3000 ends at 12000.
bool GUI_NoticeWaits() {
    if (!guiNoticeHeld || numGuiNotices <= 0) {
        guiNoticeHeld = 0;
        return false;
    }
    if (sysRealClock == guiNoticeTimes[0].start) {
        return true;
    }
    guiNoticeHeld = 0;
    guiNoticeTimes[0].end += sysRealClock;
    guiNoticeTimes[0].start = sysRealClock;
    return false;
}

void GUI_PopNotice() {
    if (numGuiNotices <= 0) {
        return;
    }
    for (int i = 0; i < numGuiNotices - 1; i++) {
        Str_Copy(guiNotices[i], guiNotices[i + 1], sizeof(guiNotices[i]));
        // Only the duration moves down. StartHead sets the new head's start, and runs after the
        // kind is copied because the sample depends on it.
        guiNoticeTimes[i].end = guiNoticeTimes[i + 1].end;
        guiNoticeKinds[i] = guiNoticeKinds[i + 1];
        if (i == 0) {
            StartHead();
        }
    }
    numGuiNotices--;
}

PLIXO_GAME_END
