// An end-to-end test's hands in the editor of a running program: keys
// tapped and the pointer moved and pressed, each step in a frame of its
// own (what a key places is the pointer's place in the frame that takes
// it). Positions are on the virtual screen, from the lower left corner the
// session starts in (the game reports where the pointer is); a map point shows at (x + viewX, y + viewY).
#pragma once

#include <gtest/gtest.h>

#include "tests/support/program_fixture.h"
#include "tests/support/x11_probe.h"

class EditorSessionFixture : public ProgramFixture {
protected:
    explicit EditorSessionFixture(const char* program) : ProgramFixture(program) {}

    // The editor entered on the level with the pointer in the corner;
    // false when a step did not come.
    bool StartSession(const std::string& level, int mapViewX, int mapViewY) {
        window = StartInEditor(probe, level);
        viewX = mapViewX;
        viewY = mapViewY;
        return window != 0 && EditorPointerToCorner(probe, window);
    }
    void Settle() { ASSERT_TRUE(ProgramFixture::Settle(probe)) << ReadLog(); }
    void Tap(const char* key) {
        probe.TapKey(window, key);
        Settle();
    }
    void PointAt(int x, int y) { ASSERT_TRUE(MovePointerTo(probe, window, x, y)) << ReadLog(); }
    void PointAtMap(int x, int y) { PointAt(x + viewX, y + viewY); }
    // A key tapped with the pointer on the map point.
    void TapAtMap(const char* key, int x, int y) {
        PointAtMap(x, y);
        Tap(key);
    }
    void Click(int x, int y) {
        PointAt(x, y);
        probe.PointerButton(1, true);
        Settle();
        probe.PointerButton(1, false);
        Settle();
    }

    X11Probe probe;
    unsigned long window = 0;

private:
    int viewX = 0, viewY = 0;
};
