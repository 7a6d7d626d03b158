// The sequel's test-bed level read and built under the test's OpenGL
// context.
#include "platform/gl/gl.h"
#include "platform/script/script.h"
#include "tests/support/gl_fixture.h"
#include "tests/world/world_test_support.h"
#include "world/map.h"

::testing::AssertionResult GlTest::LoadBuiltDemoLevel() {
    GL_BuildTextureTable();
    // A failed load returns at once with the file's name in the result, so no later step runs
    // without its data.
    if (!Script_Load("script/game/game.txt", SCRIPT_DATA)) {
        return ::testing::AssertionFailure() << "script/game/game.txt did not load";
    }
    Script_LoadGameScripts();
    GL_LoadGameGraphics();
    G_InitTriggerTypes();
    if (!LoadTestLevel("plixo2/script/maps/Testbed.map")) {
        return ::testing::AssertionFailure() << "plixo2/script/maps/Testbed.map did not load";
    }
    // Comes last because it gets no level name and works on what the load above left behind.
    Map_BuildMapData(0, 0);
    return ::testing::AssertionSuccess();
}
