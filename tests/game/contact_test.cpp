// A player's meeting with the triggers of its column: timed and nearness
// triggers, the use prompt and forbid boxes.
#include <gmock/gmock.h>

#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/sys/sys.h"
#include "tests/support/test_support.h"
#include "world/map.h"

namespace {

// A living player at the origin, in column 0, where AddTrigger also lists its triggers. The body
// reaches 16 to each side and 16 up and down from its position, which the box tests count on.
class ContactTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        players[0] = G_DefaultEntity();
        players[0].health = 100;
        players[0].width = 16.0f;
        players[0].height = 16.0f;
        players[0].visColumn = 0;
        SetClocks(1000);
    }

    // All three clocks move together, so a test need not care which of them a trigger goes by.
    void SetClocks(uint32_t t) {
        gameClocks[CLOCK_REAL] = gameClocks[CLOCK_WORLD] = gameClocks[CLOCK_PLAYER] = t;
    }

    // A trigger of the given type and box, listed in column 0.
    int32_t AddTrigger(int32_t type, int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax) {
        int32_t i = numMapTriggers++;
        Trigger& t = mapTriggers[i];
        // Tests that set numMapTriggers back to 0 use the same slot again, so values of the
        // earlier trigger have to go first.
        G_ClearTrigger(&t);
        t.type = (uint16_t)type;
        t.xMin = xMin;
        t.yMin = yMin;
        t.xMax = xMax;
        t.yMax = yMax;
        t.centerX = (float)(xMin + xMax) / 2.0f;
        t.centerY = (float)(yMin + yMax) / 2.0f;
        t.object = -1;
        VisBlock& block = mapVisBlocks[0];
        // The touch pass goes by the player's column, so an entry in the trigger table alone would
        // not be met.
        block.triggers[block.numTriggers++] = (uint16_t)i;
        return i;
    }

    // Runs the pass every 10 ms over [from, to) and counts how often the
    // trigger's next-activation time moved (once per activation).
    int CountActivations(int32_t t, uint32_t from, uint32_t to) {
        int n = 0;
        for (uint32_t now = from; now < to; now += 10) {
            SetClocks(now);
            // An activation is seen by its effect on timer1, so the value has to be taken right
            // before the pass.
            uint32_t before = mapTriggers[t].timer1;
            G_PlayerTouchTriggers(0);
            n += mapTriggers[t].timer1 != before ? 1 : 0;
        }
        return n;
    }
};

// The box is 5000 away, so a pulse needs no player near. It fires at 1000, 1500, 2000 and 2500,
// four times, and the last one sets the next time to 3000, which the half-open range leaves out.
TEST_F(ContactTest, APulseActivatesEveryExtraMilliseconds) {
    int32_t t = AddTrigger(TRIGGER_PULSE, 5000, 5000, 5100, 5100);
    mapTriggers[t].state = TRIGGER_STATE_ON;
    mapTriggers[t].extra = 500;
    EXPECT_EQ(CountActivations(t, 1000, 3000), 4);
    EXPECT_EQ(mapTriggers[t].timer1, 3000u);
    // Switched off, it waits.
    mapTriggers[t].state = TRIGGER_STATE_OFF;
    EXPECT_EQ(CountActivations(t, 3000, 5000), 0);
}

// The distance runs to the side of the box at x 0, not to its centre at 32: 550 away still counts,
// 551 does not.
TEST_F(ContactTest, AManholeRunsOnlyWithin550OfThePlayer) {
    struct Case {
        float x;
        int activations;
    } cases[] = {{-550.0f, 1}, {-551.0f, 0}, {0.0f, 1}};
    for (const Case& c : cases) {
        numMapTriggers = 0;
        // Both counts go back together; otherwise the column would still list the trigger of the
        // case before.
        mapVisBlocks[0].numTriggers = 0;
        int32_t t = AddTrigger(TRIGGER_MANHOLE, 0, 0, 64, 64);
        mapTriggers[t].state = TRIGGER_STATE_ON;
        // Longer than the 100 ms watched, so a manhole in reach activates exactly once.
        mapTriggers[t].extra = 100000;
        players[0].x = c.x;
        players[0].y = 32.0f;
        EXPECT_EQ(CountActivations(t, 1000, 1100), c.activations) << c.x;
    }
}

// The player stands in both boxes, and the later button fits closer around him, so it is the order
// in the column that decides.
TEST_F(ContactTest, TheEarlierOfTwoUsableButtonsIsThePrompt) {
    numEntities = 1;
    entities[0] = G_DefaultEntity();
    int32_t first = AddTrigger(TRIGGER_BUTTON, -50, -50, 50, 50);
    int32_t second = AddTrigger(TRIGGER_BUTTON, -40, -40, 40, 40);
    for (int32_t t : {first, second}) {
        mapTriggers[t].linkClass = LNK_ENTITY;
        // Links count from 1: this one names entities[0], while 5 further down is past the single
        // entity there is.
        mapTriggers[t].link = 1;
    }
    G_PlayerTouchTriggers(0);
    EXPECT_EQ(playerStates[0].promptTrigger, first);

    // A spent button is no candidate; the other one is.
    mapTriggers[first].state = TRIGGER_STATE_RUNNING;
    G_PlayerTouchTriggers(0);
    EXPECT_EQ(playerStates[0].promptTrigger, second);

    // A button whose link names no entity is none either.
    mapTriggers[second].link = 5;
    G_PlayerTouchTriggers(0);
    EXPECT_EQ(playerStates[0].promptTrigger, -1);
}

// The box is far away on purpose. The lift is found through the ground instead: the player's
// linedef 0 belongs to object 0, and that object names the trigger.
TEST_F(ContactTest, StandingOnALiftMakesItThePromptWithoutABox) {
    int32_t t = AddTrigger(TRIGGER_ELEVATOR, 1000, 1000, 1100, 1100);
    mapTriggers[t].state = TRIGGER_STATE_ON;
    numMapTriggerObjects = 1;
    mapTriggerObjects[0].trigger = t;
    numMapLinedefs = 1;
    mapLinedefObjects[0] = 0;
    players[0].onGround = 1;
    players[0].groundLinedef = 0;
    G_PlayerTouchTriggers(0);
    EXPECT_EQ(playerStates[0].promptTrigger, t);
    // A lift that waits for a call is not offered.
    mapTriggers[t].state = TRIGGER_STATE_OFF;
    G_PlayerTouchTriggers(0);
    EXPECT_EQ(playerStates[0].promptTrigger, -1);
}

// The flash starts at 2000, so the window runs from 2700 to 3800. The check at 2690 is the last
// step before it opens, and the loop goes on to 4000 to see the pad come down again.
TEST_F(ContactTest, ATeleportPadLiftsInTheWindowThatItsFlashOpens) {
    int32_t t = AddTrigger(TRIGGER_TELEPORT, 5000, 5000, 5064, 5064);
    // The same 10 ms as the loop's step, so that frame time and clock advance together.
    sysFrameMs = 10;
    SetClocks(2000);
    // A teleport flashes the pad: lit from 700 ms on, until 1800 ms.
    G_FlashTrigger(t, 0);
    float before = -1.0f;
    float peak = 0.0f;
    for (uint32_t now = 2010; now <= 4000; now += 10) {
        SetClocks(now);
        G_PlayerTouchTriggers(0);
        float charge = Map_PadCharge(mapTriggers[t]);
        if (now == 2690) {
            before = charge;
        }
        peak = charge > peak ? charge : peak;
    }
    EXPECT_FLOAT_EQ(before, 0.0f) << "nothing before the window";
    EXPECT_FLOAT_EQ(peak, 6.0f) << "the lift rises to the top in the window";
    EXPECT_FLOAT_EQ(Map_PadCharge(mapTriggers[t]), 0.0f) << "and is down again after it";
}

// The nearer side decides the way out. The middle of the box is at 100, so at 60 the player is
// sent left; at exactly 100 he goes right.
TEST_F(ContactTest, AForbidBoxWithExtra2WalksThePlayerOut) {
    int32_t t = AddTrigger(TRIGGER_FORBID, 0, 0, 200, 200);
    mapTriggers[t].state = TRIGGER_STATE_ON;
    mapTriggers[t].link = 1;
    mapTriggers[t].extra = 2;
    players[0].x = 60.0f;
    players[0].y = 40.0f;
    G_PlayerTouchTriggers(0);
    EXPECT_EQ(players[0].moveLeft, 1);
    EXPECT_EQ(players[0].moveRight, 0);
    // The request is left set by the first pass and would hide the answer of the second.
    players[0].moveLeft = 0;
    players[0].x = 100.0f;
    G_PlayerTouchTriggers(0);
    EXPECT_EQ(players[0].moveRight, 1);
    EXPECT_EQ(players[0].moveLeft, 0);
}

// At 90 the body reaches to 106, past the side at 100, so the player is set back to 100 - 16 = 84
// and loses his speed. The same overlap while moving left changes nothing.
TEST_F(ContactTest, AForbidBoxStopsAPlayerWalkingIntoItsSide) {
    int32_t t = AddTrigger(TRIGGER_FORBID, 100, 0, 300, 200);
    mapTriggers[t].state = TRIGGER_STATE_ON;
    mapTriggers[t].link = 1;
    players[0].x = 90.0f;
    players[0].y = 40.0f;
    players[0].velocityX = 0.3f;
    G_PlayerTouchTriggers(0);
    EXPECT_EQ(players[0].x, 84.0f);
    EXPECT_EQ(players[0].velocityX, 0.0f);
    // Walking away from it is not stopped.
    players[0].x = 90.0f;
    players[0].velocityX = -0.3f;
    G_PlayerTouchTriggers(0);
    EXPECT_EQ(players[0].x, 90.0f);
    // A forbid with link 2 only keeps fodder out.
    mapTriggers[t].link = 2;
    players[0].velocityX = 0.3f;
    G_PlayerTouchTriggers(0);
    EXPECT_EQ(players[0].x, 90.0f);
}

// The feet are 16 below the position, so y 116 puts them right on the top edge at 100 and 117 just
// above it. The last argument but one is the height of the head itself, not an offset: at -1 it is
// under the bottom at 0. Touching an edge counts as inside.
TEST_F(ContactTest, TheBoxTestCoversTheBodyFromFeetToTop) {
    int32_t t = AddTrigger(TRIGGER_FORBID, 100, 0, 200, 100);
    struct Case {
        float x, y, margin, top;
        bool inside;
    } cases[] = {
        {90.0f, 50.0f, 10.0f, 60.0f, true},    // touches the left side
        {89.0f, 50.0f, 10.0f, 60.0f, false},
        {150.0f, 116.0f, 10.0f, 130.0f, true}, // feet on the top edge
        {150.0f, 117.0f, 10.0f, 130.0f, false},
        {150.0f, -20.0f, 10.0f, -1.0f, false}, // head below the bottom
    };
    for (const Case& c : cases) {
        players[0].x = c.x;
        players[0].y = c.y;
        EXPECT_EQ(G_PlayerInTriggerBox(0, c.margin, c.top, t), c.inside) << c.x << "," << c.y;
    }
    // An index equal to the count is already out of range and is refused.
    EXPECT_FALSE(G_PlayerInTriggerBox(0, 10.0f, 60.0f, numMapTriggers));
}

// Each row sets up one trigger with object 0, whose state is the last number before the answer.
// Neighbouring rows mostly differ in the one value that tips the result: the exit needs both extra
// 1 and object state 9, and the portal a link class as well.
TEST_F(ContactTest, WhichTriggersTheUseKeyCouldWorkOn) {
    numMapTriggerObjects = 1;
    struct Case {
        const char* what;
        int32_t type, state, link, linkClass, extra, objectState;
        bool candidate;
    } cases[] = {
        {"info computer", TRIGGER_INFOCOMP, 0, 0, 0, 1, 0, true},
        {"info computer read twice", TRIGGER_INFOCOMP, 0, 0, 0, 2, 0, false},
        {"gun closet", TRIGGER_GUNCLOSET, 5, 0, 0, 0, 0, true},
        {"empty gun closet", TRIGGER_GUNCLOSET, 7, 0, 0, 0, 0, false},
        {"dispenser ready", TRIGGER_DISPENSER, 4, 0, 0, 0, 4, true},
        {"dispenser busy", TRIGGER_DISPENSER, 4, 0, 0, 0, 5, false},
        {"open exit", TRIGGER_EXIT, 4, 0, 0, 1, 9, true},
        {"exit without use", TRIGGER_EXIT, 4, 0, 0, 0, 9, false},
        {"closed exit", TRIGGER_EXIT, 4, 0, 0, 1, 4, false},
        {"portal without class", TRIGGER_PORTAL, 4, 0, 0, 1, 9, false},
        {"open portal", TRIGGER_PORTAL, 4, 0, LNK_TRIGGER, 1, 9, true},
        {"spent portal", TRIGGER_PORTAL, TRIGGER_STATE_SPENT, 0, LNK_TRIGGER, 1, 9, false},
        {"lock to a multitap", TRIGGER_LOCK, 0, 1, LNK_MTAP, 0, 0, true},
        {"terminal to nothing", TRIGGER_TERMINAL, 0, 0, LNK_MTAP, 0, 0, false},
        {"pulse", TRIGGER_PULSE, 4, 1, LNK_MTAP, 0, 0, false},
    };
    // One multitap exists, so link 1 of class LNK_MTAP leads somewhere and link 0 does not. The
    // pulse has that good link too and is still refused for its type.
    numMapMultitaps = 1;
    for (const Case& c : cases) {
        numMapTriggers = 0;
        mapVisBlocks[0].numTriggers = 0;
        int32_t t = AddTrigger(c.type, 100, 100, 200, 200);
        Trigger& u = mapTriggers[t];
        u.state = c.state;
        u.link = c.link;
        u.linkClass = c.linkClass;
        u.extra = c.extra;
        u.object = 0;
        mapTriggerObjects[0].state = c.objectState;
        // The second argument is the candidate so far, -1 for none, and comes back unchanged when
        // the trigger does not qualify. This is how the earlier of two buttons stays the prompt.
        EXPECT_EQ(G_UsePromptCandidate(t, -1), c.candidate ? t : -1) << c.what;
        // A candidate found earlier always stays.
        EXPECT_EQ(G_UsePromptCandidate(t, 3), 3) << c.what;
    }
    // Indices on either side of the table are turned down and leave the candidate at -1.
    EXPECT_EQ(G_UsePromptCandidate(-1, -1), -1);
    EXPECT_EQ(G_UsePromptCandidate(numMapTriggers, -1), -1);
}

}  // namespace
