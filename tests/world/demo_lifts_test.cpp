// Every lift of every demo level comes when it is called: with the lift
// resting at one of its stops, a player standing at the other presses the
// use key, and the lift arrives where the player is. A player who is pushed
// back down into a lift's pit after riding it up must be able to call it
// down again, or the level traps them until every life is lost. A lift
// called down into its pit leaves the player on it, free to ride it up or
// walk away, and a raised lift is left on foot onto its landings.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"
#include "tests/support/test_support.h"
#include "tests/world/demo_play.h"
#include "world/map.h"

namespace {

using namespace demo_play;

int32_t LiftState(int32_t lift) {
    const TriggerObject* o = G_TriggerObjectOf(lift);
    return o != nullptr ? o->state : -1;
}

float PlatformY(int32_t lift) {
    return mapLinedefs[G_TriggerObjectOf(lift)->firstLinedef].y1;
}

// The lift's resting states: at its low end and at its high end.
const int kBottom = 0;
const int kTop = 1;

float StopY(int32_t lift, int stop) {
    return (float)(stop == kTop ? mapTriggers[lift].yMax : mapTriggers[lift].yMin);
}

// The use key pressed for a frame and let go, then frames until the lift
// rests at the stop; whether it came.
bool UseAndWaitForLift(int32_t lift, int stop) {
    PressKey(UseKey());
    // A lift takes a few seconds from one end to the other; ten times that
    // of game frames.
    return FramesUntil([&] { return LiftState(lift) == stop; }, 4000) && PlatformY(lift) == StopY(lift, stop);
}

float CentreX(int32_t lift) {
    return (float)(mapTriggers[lift].xMin + mapTriggers[lift].xMax) * 0.5f;
}

// Where a player waits for the lift at a stop it has left: at the bottom,
// the floor of the shaft under it; at the top, the landings on either side
// of the shaft that no wall closes off. A stop without one (a lift that
// rides up into the open) is reached on the lift alone.
std::vector<float> WaitingPlaces(int32_t lift, int stop) {
    const Trigger& t = mapTriggers[lift];
    float y = StopY(lift, stop);
    std::vector<float> xs;
    if (stop == kBottom) {
        // The floor of a pit lies a little below the lowest stop.
        if (StandAt(CentreX(lift), y) && players[0].y - players[0].width <= y + 1.0f) {
            xs.push_back(CentreX(lift));
        }
        return xs;
    }
    for (float side : {1.0f, -1.0f}) {
        float edge = side > 0.0f ? (float)t.xMax : (float)t.xMin;
        float x = edge + side * 24.0f;
        if (!WalledOff(edge, x, y) && StandAt(x, y) && fabsf(players[0].y - players[0].width - y) <= 1.0f) {
            xs.push_back(x);
        }
    }
    return xs;
}

// Rides the lift from where it rests to the other stop, as a player on it
// does with the use key.
::testing::AssertionResult RideAway(int32_t lift) {
    int from = LiftState(lift);
    int to = from == kTop ? kBottom : kTop;
    if (!StandAt(CentreX(lift), StopY(lift, from))) {
        return ::testing::AssertionFailure() << "nowhere to stand on the lift";
    }
    if (!UseAndWaitForLift(lift, to)) {
        return ::testing::AssertionFailure() << "the lift did not carry the player standing on line "
                                             << players[0].groundLinedef << " (the lift's is "
                                             << G_TriggerObjectOf(lift)->firstLinedef << ")";
    }
    return ::testing::AssertionSuccess();
}

// Holds a key down until done or for the frames given, then lets it go.
template <typename Done>
void HoldUntil(int32_t key, Done done, int frames) {
    inputKeys[key] = 1;
    FramesUntil(done, frames);
    inputKeys[key] = 0;
}

// Each lift of each demo level, sent up to its top stop first, handed to
// what is tried with it.
template <typename Try>
void ForEachRaisedDemoLift(Try tryLift) {
    for (const std::string& level : DemoLevels()) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(StartQuietLevel(level));
        for (int32_t lift = 0; lift < numMapTriggers; lift++) {
            if (mapTriggers[lift].type != TRIGGER_ELEVATOR) {
                continue;
            }
            SCOPED_TRACE("the lift at x " + std::to_string(mapTriggers[lift].xMin));
            ASSERT_TRUE(FramesUntil([&] { return LiftState(lift) == kBottom || LiftState(lift) == kTop; }, 4000));
            if (LiftState(lift) == kBottom) {
                ASSERT_TRUE(RideAway(lift));
            }
            tryLift(lift);
        }
        sysLobotomy = 0;
    }
}

using DemoLiftsTest = EngineTest;

TEST_F(DemoLiftsTest, EveryLiftComesToAPlayerCallingItAtEitherStop) {
    std::vector<std::string> levels = DemoLevels();
    ASSERT_GE(levels.size(), 3u);
    int lifts = 0;
    for (const std::string& level : levels) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(StartLevel(level));
        Input_LoadBindings();
        ASSERT_GE(UseKey(), 0);
        memset(inputKeys, 0, sizeof(inputKeys));
        ASSERT_TRUE(FramesUntil([] { return gameLevelStartPending == 0; }, 200));
        // What the start sets going (a switch that sends a lift up after a
        // delay, a camera focus) has run its course.
        for (int k = 0; k < 250; k++) {
            Frame();
        }
        // Nobody fights or spawns: the lifts are what is tried here.
        sysLobotomy = 1;
        for (int32_t lift = 0; lift < numMapTriggers; lift++) {
            if (mapTriggers[lift].type != TRIGGER_ELEVATOR) {
                continue;
            }
            lifts++;
            SCOPED_TRACE("the lift at x " + std::to_string(mapTriggers[lift].xMin));
            ASSERT_NE(G_TriggerObjectOf(lift), nullptr);
            // A lift that a switch at the start sets going comes to rest.
            ASSERT_TRUE(FramesUntil([&] { return LiftState(lift) == kBottom || LiftState(lift) == kTop; }, 4000));
            int places = 0;
            // First from the stop the lift is not at, then back from the one
            // it started at; each further place at a stop has the lift
            // ridden away first.
            int start = LiftState(lift);
            for (int stop : {start == kTop ? kBottom : kTop, start}) {
                SCOPED_TRACE(stop == kTop ? "called at its top" : "called at its bottom");
                if (LiftState(lift) == stop) {
                    ASSERT_TRUE(RideAway(lift));
                }
                std::vector<float> xs = WaitingPlaces(lift, stop);
                for (size_t i = 0; i < xs.size(); i++) {
                    SCOPED_TRACE("waiting at x " + std::to_string((int)xs[i]));
                    if (i > 0) {
                        ASSERT_TRUE(RideAway(lift));
                    }
                    ASSERT_TRUE(StandAt(xs[i], StopY(lift, stop)));
                    places++;
                    ASSERT_TRUE(UseAndWaitForLift(lift, stop))
                        << "the player at (" << players[0].x << ", " << players[0].y << ") pressed use; the lift "
                        << "rests in state " << LiftState(lift) << " at y " << PlatformY(lift);
                    EXPECT_GT(players[0].health, 0);
                }
            }
            EXPECT_GT(places, 0) << "somewhere off the lift a player can wait for it";
        }
        sysLobotomy = 0;
    }
    EXPECT_GT(lifts, 0) << "the demo has lifts to try";
}

// A player who walked into a lift's pit while the lift was up and called it
// down is where the lift stops: it must be able to ride it up with the use
// key, and to walk out of the pit again, without a jump.
TEST_F(DemoLiftsTest, ALiftCalledFromItsPitLeavesThePlayerFreeToRideOrWalkAway) {
    int pits = 0;
    ForEachRaisedDemoLift([&](int32_t lift) {
        // A pit: the floor under the raised lift lies below its lowest
        // stop, so that the lift comes down into a player waiting there.
        if (WaitingPlaces(lift, kBottom).empty() ||
            players[0].y - players[0].width >= StopY(lift, kBottom) - 1.0f) {
            return;
        }
        pits++;
        const float centre = CentreX(lift);
        const float xMin = (float)mapTriggers[lift].xMin;
        const float xMax = (float)mapTriggers[lift].xMax;
        const float pitFloor = players[0].y - players[0].width;
        for (const char* then : {"walks away", "rides up"}) {
            SCOPED_TRACE(then);
            if (LiftState(lift) == kBottom) {
                ASSERT_TRUE(RideAway(lift));
            }
            ASSERT_TRUE(StandAt(centre, pitFloor));
            ASSERT_TRUE(UseAndWaitForLift(lift, kBottom));
            // The lift settles; the player stands on what it stops at.
            for (int k = 0; k < 30; k++) {
                Frame();
            }
            const float startX = players[0].x;
            const float startY = players[0].y;
            if (strcmp(then, "rides up") == 0) {
                EXPECT_TRUE(UseAndWaitForLift(lift, kTop))
                    << "the use key from (" << startX << ", " << startY << ") did not send the lift up";
                for (int k = 0; k < 30; k++) {
                    Frame();
                }
                EXPECT_NEAR(players[0].y - players[0].width, StopY(lift, kTop), 2.0f)
                    << "the player stayed behind at (" << players[0].x << ", " << players[0].y << ")";
                continue;
            }
            // Out of the pit to one side or the other, as far as a walk of
            // a second and a half takes it.
            auto outside = [&] { return players[0].x < xMin - 8.0f || players[0].x > xMax + 8.0f; };
            bool out = false;
            for (int32_t control : {CONTROL_LEFT, CONTROL_RIGHT}) {
                players[0].x = startX;
                players[0].y = startY;
                StopPlayer(players[0]);
                HoldUntil(inputBindings[control], outside, 90);
                if (outside()) {
                    out = true;
                    break;
                }
            }
            EXPECT_TRUE(out) << "the player at (" << startX << ", " << startY
                             << ") walked neither way out of the pit; it ends at (" << players[0].x << ", "
                             << players[0].y << ")";
        }
    });
#if PLIXO_GAME == 2
    // The first game's lifts are called from beside their shafts.
    EXPECT_GT(pits, 0) << "the demo has lifts with a pit to call them from";
#else
    (void)pits;
#endif
}

// A player carried up walks off the lift onto the landing beside its top,
// as onto the roof from the raised lift, without a jump.
TEST_F(DemoLiftsTest, APlayerWalksFromARaisedLiftOntoEachLanding) {
    int landings = 0;
    ForEachRaisedDemoLift([&](int32_t lift) {
        const float top = StopY(lift, kTop);
        for (float landing : WaitingPlaces(lift, kTop)) {
            SCOPED_TRACE("the landing at x " + std::to_string((int)landing));
            landings++;
            ASSERT_TRUE(StandAt(CentreX(lift), top));
            int32_t control = landing < CentreX(lift) ? CONTROL_LEFT : CONTROL_RIGHT;
            // Off the lift's span, its whole body on the landing.
            auto there = [&] {
                const Trigger& t = mapTriggers[lift];
                float x = players[0].x;
                return control == CONTROL_LEFT ? x < (float)t.xMin - players[0].width
                                               : x > (float)t.xMax + players[0].width;
            };
            HoldUntil(inputBindings[control], there, 120);
            EXPECT_TRUE(there()) << "the walk ends at (" << players[0].x << ", " << players[0].y << ")";
            EXPECT_NEAR(players[0].y - players[0].width, top, 2.0f);
        }
    });
    EXPECT_GT(landings, 0);
}

}  // namespace
