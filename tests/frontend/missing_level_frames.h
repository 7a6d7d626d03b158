// Both games' tests of a level that cannot be loaded: the frames that
// follow the failure as the frame loop runs them, and when the notice
// pop-up shows the failure's words in them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"
#include "tests/render/draw_recorder.h"
#include "tests/support/test_support.h"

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

// The notice of a level file that cannot be read.
inline std::string InvalidLevelNotice(const std::string& level) {
    return "WARNING: Invalid level script [value: " + std::string(Cfg_GetString("user_mapdir")) + level + ".map]";
}

// Presses the running sequence's button of that action as a click does,
// once the screen is up.
inline void PressSequenceButton(int32_t action) {
    ASSERT_TRUE(ShowSequenceWhole());
    for (int32_t i = 0; i < numSeqButtons; i++) {
        if (seqButtons[i].param == action) {
            inputPointerX = seqButtons[i].x + seqButtons[i].w / 2;
            inputPointerY = seqButtons[i].y + seqButtons[i].h / 2;
            Seq_ActivateButton();
            return;
        }
    }
    ADD_FAILURE() << "no button of action " << action;
}

// A frame without the key, a press before the next as the window hands it
// over, and that pass.
inline void PressKeyForAPass(int32_t key) {
    Input_UpdateKeys();
    inputKeysPressed[key] = 1;
    Input_UpdateKeys();
    NoticeTick();
}

// A way into a level that cannot be loaded: what leads up to it (its
// notices, of pictures that cannot be textures without OpenGL, go) and the
// step that fails.
struct MissingLevelWay {
    const char* way;
    const char* level;
    std::function<void()> before;
    std::function<void()> fail;
};

// The ways both games share: the command line names the level, and a
// sequence ends on it.
inline MissingLevelWay CommandLineWay() {
    return {"the command line", "NoSuchLevel", [] {}, [] { Cfg_ParseCvar("CVAR map_nextmap NoSuchLevel", true); }};
}

inline MissingLevelWay SequenceEndWay() {
    return {"a sequence's end", "NoSuchLevel",
            [] {
                WriteTextFile(SYS_DATA_FOLDER "script/sequences/broken.txt",
                              "//PLIXO_START\nSEQUENCE TIMER 100 MAP NoSuchLevel\nPLIXO_END\n");
            },
            [] { Seq_Load("broken"); }};
}

// Each way in turn, reset() first: the title (its log line titleLine)
// comes once with no menu over it, and the pop-up shows the level's notice
// from the title's first frames for a warning's whole time, though the
// title took longer than that to load.
inline void ExpectEachWayShowsTheTitleAndTheNotice(const std::vector<MissingLevelWay>& ways,
                                                   const std::string& titleLine, const std::function<void()>& reset) {
    const uint32_t slowLoad = GUI_NoticeDuration(2) + 1000;
    for (const MissingLevelWay& w : ways) {
        SCOPED_TRACE(w.way);
        guiActive = 0;
        reset();
        // A fresh log for each way: the log holds back lines past a burst,
        // and the ways before this one, loaded within a second or two of
        // wall time, would have spent it.
        sysLogStarted = 0;
        Sys_Printf("%s", w.way);
        w.before();
        numGuiNotices = 0;
        int titles = LogLineCount(titleLine);
        w.fail();
        NoticeSeen seen =
            NoticeAfterLoad(InvalidLevelNotice(w.level), slowLoad, [&] { return LogLineCount(titleLine) > titles; });
        EXPECT_EQ(LogLineCount(titleLine), titles + 1) << ReadLog();
        EXPECT_EQ(seqActive, 1);
        EXPECT_EQ(guiActive, 0);
        EXPECT_TRUE(seen.Shown()) << guiNotices[0];
        EXPECT_LE(seen.first, 100u);
        EXPECT_GE(seen.last, GUI_NoticeDuration(2) - 100);
    }
}
