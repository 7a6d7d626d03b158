// The first game's end-to-end walker: walks a level rightward the way a
// player would, with the use key at every step, until the log shows the
// line awaited.
#pragma once

#include <string>

#include "tests/support/program_fixture.h"
#include "tests/support/x11_probe.h"

class FirstWalkFixture : public ProgramFixture {
protected:
    FirstWalkFixture() : ProgramFixture("plixo") {}

    struct Walk {
        // Fire while walking (enemies in the way, a wall to blast).
        bool fire = false;
        // Jump every this many rounds (0 never): over what lies on the floor.
        int jumpEvery = 0;
        // Step back left every this many rounds (0 never), using on the
        // way: a switch passed without a use in it is met again.
        int backEvery = 0;
        int rounds = 200;
        // A screenshot kept at this round (-1 none) under this name.
        int shotAt = -1;
        std::string shotName;
    };

    // Walks right until the log holds the line count times, in short steps
    // with the use key between them. Only walking, jumping, firing and use
    // keys are pressed: no developer key that could reload the level.
    // Whether the line came.
    bool WalkRightUntil(X11Probe& probe, unsigned long window, const std::string& line, int count,
                        const Walk& walk) {
        for (int round = 0; round < walk.rounds && !Exited() && LogLineCount(line) < count; round++) {
            probe.Focus(window);
            if (walk.backEvery > 0 && round % walk.backEvery == walk.backEvery - 1) {
                StepAndUse(probe, window, "a", line, count, 700);
            }
            if (walk.fire) {
                probe.SendButton(window, 1, true);
            }
            if (walk.jumpEvery > 0 && round % walk.jumpEvery == walk.jumpEvery - 1) {
                probe.SendKey(window, "d", true);
                probe.TapKey(window, "w");
            }
            StepAndUse(probe, window, "d", line, count, 1500);
            if (walk.fire) {
                probe.SendButton(window, 1, false);
            }
            if (round == walk.shotAt) {
                Keep(probe, window, walk.shotName.c_str());
            }
        }
        probe.SendKey(window, "d", false);
        return LogLineCount(line) >= count;
    }

    // Short steps that way with the use key between them, for that long or
    // until the log holds the line count times: a step is shorter than a
    // switch is wide, so every switch on the way is used standing in it.
    // Each step presses the key anew (a level's start forgets keys already
    // held, and a second press of a held key is only a repeat).
    // The length and the steps are play time, so a slow machine walks
    // as far as a fast one.
    void StepAndUse(X11Probe& probe, unsigned long window, const char* way, const std::string& line, int count,
                    uint64_t lengthMs) {
        auto logged = [&] { return LogLineCount(line) >= count; };
        uint64_t until = Progress().playMs + lengthMs;
        while (!Exited() && !logged() && Progress().playMs < until) {
            probe.SendKey(window, way, true);
            WaitForPlayOr(120, logged);
            probe.SendKey(window, way, false);
            probe.TapKey(window, "s");
            WaitForPlayOr(60, logged);
        }
    }

    // Leaves a sequence by its first button: a walk that fired with the
    // mouse leaves the pointer where the mouse put it, and a sequence may
    // start with its pointer on a button, so the pointer goes to a corner
    // with no button first; Down then chooses the first button and Return
    // presses it, until the log holds the line count times. The pointer
    // crosses the screen on its way there: one already in the corner would
    // not move, and the sequence's own pointer would stay where it was put.
    // Down chooses the button after the one under the pointer, so it is
    // sent again only from the corner, and Return only once the sequence
    // has read Down: it points at the button it chose.
    bool LeaveByFirstButton(X11Probe& probe, unsigned long window, const std::string& line, int count) {
        auto logged = [&] { return LogLineCount(line) >= count; };
        for (int attempt = 0; attempt < 30 && !Exited() && !logged(); attempt++) {
            probe.Focus(window);
            probe.MovePointer(2000, -2000);
            probe.MovePointer(-2000, 2000);
            if (!SettlePointer(probe, window)) {
                continue;
            }
            GameProgress corner = Progress();
            if (!TapInTurn(probe, window, "Down")) {
                continue;
            }
            GameProgress chosen = Progress();
            if (chosen.pointerX == corner.pointerX && chosen.pointerY == corner.pointerY) {
                // Not read: the sequence's first frames take no keys.
                WaitForPassesOr(kPassesForKey, logged);
                continue;
            }
            probe.TapKey(window, "Return");
            WaitForPassesOr(kPassesForLoad, logged);
        }
        return logged();
    }

    // Taps a key until the log holds the line count times, letting the game
    // run more passes between taps than a level's start takes: a tap that
    // comes after the load would reach the level as a key of its own.
    bool TapPatientlyUntil(X11Probe& probe, unsigned long window, const char* key, const std::string& line,
                           int count) {
        auto logged = [&] { return LogLineCount(line) >= count; };
        for (int attempt = 0; attempt < 10 && !Exited() && !logged(); attempt++) {
            probe.Focus(window);
            probe.TapKey(window, key);
            WaitForPassesOr(kPassesForLoad, logged);
        }
        return logged();
    }

    // Passes a key that starts a level or a sequence gets before it is
    // sent again: the load itself runs inside one pass.
    static const uint32_t kPassesForLoad = 120;

    // A screenshot kept for a person to look at; false when none came.
    bool Keep(X11Probe& probe, unsigned long window, const char* name) {
        std::string shot = TakeScreenshot(probe, window);
        if (shot.empty()) {
            return false;
        }
        KeepShot(shot, name);
        return true;
    }
};
