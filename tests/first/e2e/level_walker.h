// The first game's end-to-end walker: walks a level rightward the way a
// player would, with the use key at every step, until the log shows the
// line awaited.
#pragma once

#include <chrono>
#include <string>
#include <thread>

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
                StepAndUse(probe, window, "a", line, count, std::chrono::milliseconds(700));
            }
            if (walk.fire) {
                probe.SendButton(window, 1, true);
            }
            if (walk.jumpEvery > 0 && round % walk.jumpEvery == walk.jumpEvery - 1) {
                probe.SendKey(window, "d", true);
                probe.TapKey(window, "w");
            }
            StepAndUse(probe, window, "d", line, count, std::chrono::milliseconds(1500));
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
    void StepAndUse(X11Probe& probe, unsigned long window, const char* way, const std::string& line, int count,
                    std::chrono::milliseconds length) {
        auto deadline = std::chrono::steady_clock::now() + length;
        while (std::chrono::steady_clock::now() < deadline && LogLineCount(line) < count) {
            probe.SendKey(window, way, true);
            std::this_thread::sleep_for(std::chrono::milliseconds(120));
            probe.SendKey(window, way, false);
            probe.TapKey(window, "s");
            std::this_thread::sleep_for(std::chrono::milliseconds(60));
        }
    }

    // Leaves a sequence by its first button: a walk that fired with the
    // mouse leaves the pointer where the mouse put it, and a sequence may
    // start with its pointer on a button, so the pointer goes to a corner
    // with no button first, Down then chooses the first button and Return
    // presses it, until the log holds the line count times. The pointer
    // crosses the screen on its way there: one already in the corner would
    // not move, and the sequence's own pointer would stay where it was put.
    bool LeaveByFirstButton(X11Probe& probe, unsigned long window, const std::string& line, int count) {
        for (int attempt = 0; attempt < 10 && !Exited() && LogLineCount(line) < count; attempt++) {
            probe.Focus(window);
            probe.MovePointer(2000, -2000);
            probe.MovePointer(-2000, 2000);
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            probe.TapKey(window, "Down");
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            probe.TapKey(window, "Return");
            auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
            while (std::chrono::steady_clock::now() < deadline && LogLineCount(line) < count) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        }
        return LogLineCount(line) >= count;
    }

    // Taps a key until the log holds the line count times, waiting longer
    // between taps than a loaded machine takes to load a level: a tap that
    // comes after the load would reach the level as a key of its own.
    bool TapPatientlyUntil(X11Probe& probe, unsigned long window, const char* key, const std::string& line,
                           int count) {
        for (int attempt = 0; attempt < 10 && !Exited() && LogLineCount(line) < count; attempt++) {
            probe.Focus(window);
            probe.TapKey(window, key);
            auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
            while (std::chrono::steady_clock::now() < deadline && LogLineCount(line) < count) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        }
        return LogLineCount(line) >= count;
    }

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
