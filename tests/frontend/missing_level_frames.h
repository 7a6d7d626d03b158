// Both games' tests of a level that cannot be loaded: the frames that
// follow the failure as the frame loop runs them, and when the notice
// pop-up shows the failure's words in them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "tests/render/draw_recorder.h"

// When the pop-up drew a notice, in wall-clock milliseconds after the
// load that followed the failure.
struct NoticeSeen {
    uint32_t first = UINT32_MAX;
    uint32_t last = 0;
    bool Shown() const { return first != UINT32_MAX; }
};

// The tick of a pass of the frame loop: 20 ms on the game clocks.
inline void NoticeTick() {
    gameClocks[CLOCK_REAL] += 20;
    sysFrameMs = sysTickMs = 20;
    G_RunFrame();
}

// The frame of a pass, wall milliseconds after the one before: whether the
// pop-up drew the text.
inline bool NoticeDrawn(const std::string& text, uint32_t wall) {
    sysRealClock += wall;
    DrawRecorder::Clear();
    GL_DrawNotification();
    for (const DrawCall& call : DrawRecorder::Find("text")) {
        if (call.text == text) {
            return true;
        }
    }
    return false;
}

// Runs passes of the frame loop until arrived() holds (the title has
// loaded, say; at once when it holds already). The pass that got there
// drew its frame loading milliseconds after the one before, as a slow load
// makes it. From that frame on for six seconds: when the pop-up showed the
// text, counted from that frame.
inline NoticeSeen NoticeAfterLoad(const std::string& text, uint32_t loading, const std::function<bool()>& arrived) {
    NoticeSeen seen;
    for (int k = 0; k < 5000 && !arrived(); k++) {
        NoticeTick();
        if (!arrived()) {
            NoticeDrawn(text, 20);
        }
    }
    if (!arrived()) {
        return seen;
    }
    uint32_t loaded = sysRealClock + loading;
    for (uint32_t wall = loading; sysRealClock + wall - loaded <= 6000; wall = 20) {
        if (NoticeDrawn(text, wall)) {
            seen.first = std::min(seen.first, sysRealClock - loaded);
            seen.last = sysRealClock - loaded;
        }
        NoticeTick();
    }
    return seen;
}
