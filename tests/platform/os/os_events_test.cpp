// The event pump's translation of system events, through the test hook.
#include <gmock/gmock.h>
#include <signal.h>

#include "platform/os/os.h"

namespace {

// USB key positions as SDL numbers them.
const int kScancodeA = 4;
const int kScancodeX = 27;
const int kScancodeLeftControl = 224;

class OsEventsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(OS_InitEvents()); }
    void TearDown() override { OS_ShutdownEvents(); }

    // Waits up to a second at a time and passes over as many as ten false answers. On giving up it
    // records a failure and returns the event as it stands, because gtest's fatal ASSERT macros
    // cannot be used in a function that returns a value.
    OSEvent Next() {
        OSEvent event = {};
        // Events that mean nothing to the program come back as false.
        for (int i = 0; i < 10; i++) {
            if (OS_WaitEvent(&event, 1000)) {
                return event;
            }
        }
        ADD_FAILURE() << "no event";
        return event;
    }
};

TEST_F(OsEventsTest, KeysByPositionGiveWindowsCodes) {
    struct Case {
        int scancode;
        int key;
    };
    // Codes follow the key's place, not the letter typed: 4 gives 65, which is 'A'. Left and right
    // modifiers share one code, 224 and 228 both giving 17, and numbers with no key behind them
    // give 0.
    const Case cases[] = {
        {4, 65},    {29, 90},   {30, 49},   {39, 48},   {40, 13},   {41, 27},   {42, 8},    {43, 9},
        {44, 32},   {51, 186},  {58, 112},  {69, 123},  {104, 124}, {115, 135}, {72, 19},   {80, 37},
        {82, 38},   {89, 97},   {98, 96},   {224, 17},  {228, 17},  {225, 16},  {229, 16},  {226, 18},
        {230, 18},  {227, 91},  {0, 0},     {300, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OS_VirtualKey(c.scancode), c.key) << c.scancode;
    }
}

TEST_F(OsEventsTest, InjectedEventsComeBackTranslated) {
    OS_InjectEvent(OS_TEST_KEY, kScancodeLeftControl, 1);
    OS_InjectEvent(OS_TEST_KEY, kScancodeX, 1);
    OS_InjectEvent(OS_TEST_KEY, kScancodeA, 0);
    OS_InjectEvent(OS_TEST_CLOSE, 0, 0);
    OS_InjectEvent(OS_TEST_FOCUS, 0, 0);
    OS_InjectEvent(OS_TEST_FOCUS, 1, 0);
    OS_InjectEvent(OS_TEST_MOTION, 7, -3);
    OS_InjectEvent(OS_TEST_BUTTON, 1, 1);
    OS_InjectEvent(OS_TEST_BUTTON, 2, 0);
    OS_InjectEvent(OS_TEST_WHEEL, -1, 0);

    OSEvent event = Next();
    EXPECT_EQ(event.type, OS_EVENT_KEY);
    EXPECT_EQ(event.key, 17);
    EXPECT_EQ(event.keyFlags, 0);
    event = Next();
    EXPECT_EQ(event.key, 'X');
    event = Next();
    EXPECT_EQ(event.key, 'A');
    EXPECT_EQ(event.keyFlags, OS_KEY_BREAK);
    // Each call to Next takes one event off the queue, so these checks must keep the order of the
    // injections above; one left out shifts all that follow.
    EXPECT_EQ(Next().type, OS_EVENT_CLOSE);
    event = Next();
    EXPECT_EQ(event.type, OS_EVENT_ACTIVATE);
    EXPECT_EQ(event.active, 0);
    EXPECT_EQ(Next().active, 1);
    event = Next();
    EXPECT_EQ(event.type, OS_EVENT_MOUSE);
    EXPECT_EQ(event.dx, 7);
    EXPECT_EQ(event.dy, -3);
    EXPECT_EQ(Next().buttonFlags, OS_MOUSE_RIGHT_DOWN);
    EXPECT_EQ(Next().buttonFlags, OS_MOUSE_MIDDLE_UP);
    event = Next();
    EXPECT_EQ(event.buttonFlags, OS_MOUSE_WHEEL);
    // One notch counts 120, so -1 gives -120.
    EXPECT_EQ(event.wheel, -120);
}

TEST_F(OsEventsTest, SignalsAreLeftAloneUnlessTheTestsAskForThem) {
    // A player's program must not turn signals into key presses or close
    // requests: the event queue alone installs no handler.
    for (int number : {SIGUSR1, SIGUSR2}) {
        struct sigaction current = {};
        // With no new action given, sigaction only reports the current one, so the check itself
        // changes nothing.
        ASSERT_EQ(sigaction(number, nullptr, &current), 0);
        EXPECT_EQ(current.sa_handler, SIG_DFL) << number;
    }
}

TEST_F(OsEventsTest, WakeUpIsNoEvent) {
    OS_WakeEventLoop();
    OSEvent event;
    EXPECT_FALSE(OS_WaitEvent(&event, 1000));
    // The event starts out uninitialised here, so OS_WaitEvent must set its type even when it
    // returns false.
    EXPECT_EQ(event.type, OS_EVENT_NONE);
}

}  // namespace
