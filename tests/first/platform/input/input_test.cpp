// The first game's pointer and pad: the pointer's speed in play and in the
// editor, its edges and a camera focus, and a pad's dead zones and its
// stick thresholds for a walking and a flying player.
#include <SDL.h>
#include <gmock/gmock.h>

#include <cstring>

#include "editor/editor.h"
#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/cfg/cfg.h"
#include "platform/input/input.h"
#include "platform/os/os.h"
#include "platform/sys/sys.h"
#include "tests/support/input_driver.h"
#include "tests/support/test_support.h"

namespace {

class FirstPointerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Cfg_RegisterVariables();
        Cfg_Set("input_mousespeed", 150, "");
        ASSERT_TRUE(Input_Init());
        Input_Update();
        sysReady = 1;
        guiActive = editActive = seqActive = 0;
        memset(gameClocks, 0, sizeof(gameClocks));
        gameFocusEndTime = 0;
    }
    void TearDown() override {
        guiActive = editActive = seqActive = 0;
        gameFocusEndTime = 0;
        EngineTest::TearDown();
    }

    void Mouse(int32_t dx, int32_t dy, int32_t buttons = 0) {
        Test_MousePacket(dx, dy, buttons);
    }
};

TEST_F(FirstPointerTest, SpeedScalesTheMotionByModeAndThePointerStaysOnScreen) {
    struct Case {
        const char* name;
        bool editor;
        bool leftDown;
        int32_t expectedX;
    };
    // input_mousespeed 150: (150 + 50) / 100 = twice the raw motion.
    const Case cases[] = {
        {"game", false, false, 400 + 20},
        {"editor", true, false, 400 + 16},
        {"editor dragging", true, true, 400 + 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        inputPointerX = 400;
        inputPointerY = 300;
        editActive = c.editor;
        Mouse(10, 10, c.leftDown ? OS_MOUSE_LEFT_DOWN : OS_MOUSE_LEFT_UP);
        Input_Update();
        EXPECT_EQ(inputPointerX, c.expectedX);
        // Screen y runs up: motion down the desk moves the pointer down.
        EXPECT_EQ(inputPointerY, 300 - (c.expectedX - 400));
        Mouse(0, 0, OS_MOUSE_LEFT_UP);
        Input_Update();
    }
    editActive = 0;
    Mouse(-100000, 100000);
    Input_Update();
    EXPECT_EQ(inputPointerX, 0);
    EXPECT_EQ(inputPointerY, 0);
    Mouse(100000, -100000);
    Input_Update();
    EXPECT_EQ(inputPointerX, 800);
    EXPECT_EQ(inputPointerY, 600);
}

// The pointer takes the whole part of its position plus the scaled motion:
// slow motion and a one-count drag in the editor still move it across a
// whole unit.
TEST_F(FirstPointerTest, MotionOfLessThanAUnitStillCarriesThePointerOver) {
    struct Case {
        const char* name;
        bool editor, leftDown;
        int32_t dx, dy;
        int32_t x, y;
    };
    // input_mousespeed 0: half a unit a count; 0.4 in the editor, 0.2
    // while dragging.
    const Case cases[] = {
        {"game left", false, false, -1, 0, 399, 300},
        {"game down the desk", false, false, 0, 1, 400, 299},
        {"game right", false, false, 1, 0, 400, 300},
        {"game up the desk", false, false, 0, -1, 400, 300},
        {"game three counts", false, false, 3, 0, 401, 300},
        {"editor drag left", true, true, -1, 0, 399, 300},
        {"editor drag down", true, true, 0, 1, 400, 299},
    };
    inputMouseSpeed = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        inputPointerX = 400;
        inputPointerY = 300;
        editActive = c.editor;
        Mouse(c.dx, c.dy, c.leftDown ? OS_MOUSE_LEFT_DOWN : OS_MOUSE_LEFT_UP);
        Input_Update();
        EXPECT_EQ(inputPointerX, c.x);
        EXPECT_EQ(inputPointerY, c.y);
        Mouse(0, 0, OS_MOUSE_LEFT_UP);
        Input_Update();
    }
    editActive = 0;
}

TEST_F(FirstPointerTest, DuringACameraFocusThePointerRestsButAClickStillFires) {
    gameClocks[CLOCK_REAL] = 1000;
    gameFocusEndTime = 3000;
    ASSERT_FALSE(G_ControlsLive());
    inputPointerX = 400;
    inputPointerY = 300;
    Mouse(50, 50, OS_MOUSE_LEFT_DOWN);
    Input_Update();
    EXPECT_EQ(inputPointerX, 400);
    EXPECT_EQ(inputPointerY, 300);
    memset(playerControlsHeld, 0, sizeof(playerControlsHeld));
    G_PlayerControls();
    EXPECT_EQ(playerControls[CONTROL_FIRE], 1);

    // Once the focus is over the pointer follows the mouse again.
    Mouse(0, 0, OS_MOUSE_LEFT_UP);
    Input_Update();
    gameClocks[CLOCK_REAL] = 3000;
    Mouse(50, 0);
    Input_Update();
    EXPECT_EQ(inputPointerX, 500);
}

// A controller through SDL's virtual joysticks, read by the polling with
// its dead zones and turned into the player's controls.
class FirstGamepadTest : public VirtualPadTest {
protected:
    void SetUp() override {
        VirtualPadTest::SetUp();
        if (!Ready()) {
            return;
        }
        memset(inputKeys, 0, sizeof(inputKeys));
        memset(playerControlsHeld, 0, sizeof(playerControlsHeld));
        guiActive = editActive = seqActive = 0;
        players[0] = G_DefaultEntity();
        players[0].moveType = MOVETYPE_WALK;
        players[0].health = 100;
    }

    // Sets the left stick (y up, as the game reads it) and the right
    // trigger, polls and maps the controls.
    void Stick(int16_t x, int16_t y, int16_t trigger = -32768) {
        pad.Axis(SDL_CONTROLLER_AXIS_LEFTX, x);
        pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, (int16_t)-y);
        pad.Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, trigger);
        Input_PollGamepads();
        G_PlayerControls();
    }
};

TEST_F(FirstGamepadTest, DeadZonesAndTheFlyingPlayersThreshold) {
    struct Case {
        const char* name;
        int32_t analogue;
        int32_t moveType;
        int16_t x, y;
        uint8_t left, right, down, jump;
    };
    const Case cases[] = {
        {"just under the dead zone on both axes is centred", 0, MOVETYPE_WALK, 14999, -14999, 0, 0, 0, 0},
        {"the dead zone's edge moves a walker", 0, MOVETYPE_WALK, 15000, 0, 0, 1, 0, 0},
        {"one axis out of the zone keeps the other", 0, MOVETYPE_WALK, -200, -15000, 1, 0, 0, 0},
        {"analogue: a push of 5000 already moves", 1, MOVETYPE_WALK, -5000, 0, 1, 0, 0, 0},
        {"analogue: under 5000 is centred", 1, MOVETYPE_WALK, 4999, 4999, 0, 0, 0, 0},
        {"a walker's stick down beyond 19000 is down", 0, MOVETYPE_WALK, 0, -19001, 0, 0, 1, 0},
        {"a walker's stick up is no jump", 0, MOVETYPE_WALK, 0, 30000, 0, 0, 0, 0},
        {"a flyer needs more than 19000 sideways", 0, MOVETYPE_FLY, 19000, 0, 0, 0, 0, 0},
        {"beyond 19000 a flyer moves", 0, MOVETYPE_FLY, -19001, 0, 1, 0, 0, 0},
        {"a flyer climbs with the stick up", 0, MOVETYPE_FLY, 0, 19001, 0, 0, 0, 1},
        {"and stays level at 19000", 1, MOVETYPE_FLY, 0, 19000, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Cfg_Set("input_analogue", c.analogue, "");
        Input_SetGamepadCvars();
        players[0].moveType = c.moveType;
        Stick(c.x, c.y);
        EXPECT_EQ(playerControls[CONTROL_LEFT], c.left);
        EXPECT_EQ(playerControls[CONTROL_RIGHT], c.right);
        EXPECT_EQ(playerControls[CONTROL_DOWN], c.down);
        EXPECT_EQ(playerControls[CONTROL_JUMP], c.jump);
    }
}

TEST_F(FirstGamepadTest, AHeldTriggerStaysDownButItsMarkHoldsUntilReleased) {
    Stick(0, 0, 32767);
    ASSERT_EQ(playerControls[CONTROL_FIRE], 1);
    // The player's fire marks the control as handled.
    playerControlsHeld[CONTROL_FIRE] = 1;
    Stick(0, 0, 32767);
    EXPECT_EQ(playerControls[CONTROL_FIRE], 1);
    EXPECT_EQ(playerControlsHeld[CONTROL_FIRE], 1);
    Stick(0, 0);
    EXPECT_EQ(playerControls[CONTROL_FIRE], 0);
    EXPECT_EQ(playerControlsHeld[CONTROL_FIRE], 0);
}

}  // namespace
