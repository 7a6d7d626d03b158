// A first-game OpenGL test over the demo's first level: the game scripts,
// pictures, trigger types, GUI and HUD icons loaded (with effects, the
// effect textures too), the level started and the boot over.
#pragma once

#include <gtest/gtest.h>

#include "effects/effects.h"
#include "frontend/gui.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "tests/support/gl_fixture.h"
#include "world/map.h"

class FirstDemoLevelGl : public GlTest {
protected:
    void StartDemoLevel(bool withEffects) {
        StartDemoGraphics();
        ASSERT_TRUE(Script_Load("script/game/game.txt", SCRIPT_DATA));
        Script_LoadGameScripts();
        GL_BuildTextureTable();
        GL_LoadGameGraphics();
        G_InitTriggerTypes();
        GUI_Init();
        G_InitHudIcons();
        if (withEffects) {
            ASSERT_TRUE(FX_LoadEffects());
        }
        ASSERT_TRUE(Map_Load(Cfg_GetString("map_nextmap"), false, false, true));
        G_StartLevel();
        sysBooting = 0;
    }
};
