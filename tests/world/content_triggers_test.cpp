// The demo level's wiring: the field at the players' start relays through a
// multitap to a delayed door, the lift, a glass block, the camera focus and
// a spawner, and an always trigger at the start passes to the theme trigger
// that brings the storm and its wind.
#include <gtest/gtest.h>

#include "game/entity.h"
#include "game/game.h"
#include "game/move.h"
#include "platform/cfg.h"
#include "platform/gl.h"
#include "platform/script.h"
#include "platform/sys.h"
#include "tests/game/game_test_support.h"
#include "tests/game/move_test_support.h"
#include "tests/support/test_support.h"
#include "world/map.h"
#include "world/theme.h"

namespace {

class ContentTriggersTest : public EngineTest {};

int32_t FindTrigger(int32_t type, int32_t xMin) {
    for (int32_t i = 0; i < numMapTriggers; i++) {
        if (mapTriggers[i].type == type && mapTriggers[i].xMin == xMin) {
            return i;
        }
    }
    return -1;
}

int32_t ObjectState(int32_t t) {
    return mapTriggerObjects[mapTriggers[t].object].state;
}

TEST_F(ContentTriggersTest, TheDemoLevelsTriggersRunFromTheStart) {
    AssembleRunFolder();
    Cfg_RegisterVariables();
    GL_BuildRotationTable();
    GL_BuildTextureTable();
    ASSERT_TRUE(Script_Load("script/game/game.txt", SCRIPT_DATA));
    Script_LoadGameScripts();
    G_InitTriggerTypes();
    gamePlayerDef = G_EntityIndex(Cfg_GetString("user_player"));
    ASSERT_TRUE(Map_Load("Level_1", false, false, true, false));
    sysStartRequest = 0;
    // The street's cannon fodder brings troopers of its own; the count below
    // is the spawner's alone.
    mapFodderList = -1;

    int32_t door = FindTrigger(TRIGGER_DOOR, 1760);
    int32_t lift = FindTrigger(TRIGGER_ELEVATOR, 1200);
    int32_t glass = FindTrigger(TRIGGER_ENVDAMAGE, 300);
    int32_t focus = FindTrigger(TRIGGER_FOCUS, 1200);
    int32_t field = FindTrigger(TRIGGER_FIELD, 20);
    ASSERT_GE(door, 0);
    ASSERT_GE(lift, 0);
    ASSERT_GE(glass, 0);
    ASSERT_GE(focus, 0);
    ASSERT_GE(field, 0);
    ASSERT_EQ(ObjectState(door), 10);
    int32_t troopers = 0;
    int32_t trooper = G_EntityIndex("trooper");
    for (int32_t i = 0; i < numEntities; i++) {
        troopers += entities[i].def == trooper ? 1 : 0;
    }

    bool focused = false;
    for (int k = 0; k < 250; k++) {
        RunWorldTick(16);
        focused = focused || mapFocusTrigger == focus;
    }
    EXPECT_EQ(mapTriggers[field].state, TRIGGER_STATE_SPENT);
    EXPECT_TRUE(focused);
    EXPECT_EQ(ObjectState(door), 9) << "the delayed door opened";
    EXPECT_EQ(ObjectState(lift), 1) << "the lift went up";
    EXPECT_EQ(mapTriggers[glass].flag2, 1) << "the glass broke";
    int32_t after = 0;
    for (int32_t i = 0; i < numEntities; i++) {
        after += entities[i].def == trooper ? 1 : 0;
    }
    EXPECT_EQ(after, troopers + 1) << "the spawner put out a trooper";
    EXPECT_EQ(themeCurrent, G_ThemeIndex("storm"));
    G_UpdateThemeWind();
    EXPECT_LT(themeWindStep.x, 0.0f);
    // Without a GL context no picture becomes a texture, so the sprites made
    // of them are missing too.
    EXPECT_EQ(CountAllWarnings() - CountWarnings("Snd_LoadMusic", "Unable to load song") -
                  CountWarnings("GL_LoadImageFile", "Unable to create texture") -
                  CountWarnings("GL_LoadSprite", "Sprite not found") -
                  CountWarnings("Snd_SetSample", "Sample playback failed"),
              0)
        << ReadLog();
}

}  // namespace
