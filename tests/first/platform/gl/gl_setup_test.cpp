// The first game's OpenGL set-up and shut-down, its capability checks and
// the graphics loaded at game start and freed at a level change.
#include <GL/gl.h>
#include <GL/glext.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editor/editor.h"
#include "game/entity.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/os/os.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "tests/support/gl_fixture.h"
#include "world/map.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// Starts the graphics in a test window, then compares the globals, the log and OpenGL's own
// texture state with what the start, a load, a level change or a shut-down should leave. A full
// run goes InstallDemoData, OpenWindow, StartGraphics, GL_LoadGameGraphics; settings go in before
// StartGraphics, and sprites, clones and texture entities are registered between it and the load.
// The swap control test opens just a window and calls the checks directly, with its own functions
// hooked in as the window system. Texture numbers are read out before anything is freed, so that
// glIsTexture can be asked about them afterwards.
class FirstGlSetupGl : public GlTest {
protected:
    // The log lines that are one of the given lines, in their order.
    static std::vector<std::string> LinesAmong(const std::vector<std::string>& wanted) {
        // The result follows the log, not the wanted list, and keeps repeats. Comparing it with
        // the wanted list therefore fails on a missing line, a doubled line or a changed order.
        std::vector<std::string> found;
        for (const std::string& line : ReadLogLines()) {
            if (std::find(wanted.begin(), wanted.end(), line) != wanted.end()) {
                found.push_back(line);
            }
        }
        return found;
    }

    static void TextureSize(uint32_t target, uint32_t texture, int* width, int* height) {
        // The target has to be the one the texture was made for, since OpenGL refuses to bind a
        // texture to a second target and the sizes would then come from whatever was bound before.
        // The texture stays bound afterwards.
        glBindTexture(target, texture);
        glGetTexLevelParameteriv(target, 0, GL_TEXTURE_WIDTH, width);
        glGetTexLevelParameteriv(target, 0, GL_TEXTURE_HEIGHT, height);
    }
};

TEST_F(FirstGlSetupGl, TheStartLogsTheExtensionsAndMakesTheTexturesOfTheRun) {
    InstallDemoData();
    OpenWindow(800, 600);
    StartGraphics();
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
    const std::vector<std::string> checks = {
        "\t- Initializing OpenGL",
        "\t\t- Extension GL_ARB_texture_rectangle is supported",
        "\t\t- Extension GL_EXT_framebuffer_object is supported",
        "\t\t- Extension GL_ARB_shading_language_100 is supported",
        "\t\t- Extension GL_ARB_shader_objects is supported",
        "\t\t- Extension wglGetExtensionsStringEXT is supported",
    };
    EXPECT_EQ(LinesAmong(checks), checks);
    // The driver's string is asked about swap control first.
    std::vector<std::string> lines = ReadLogLines();
    auto start = std::find(lines.begin(), lines.end(), checks[0]);
    // Both ends are tested because start[1] is read next: the heading must be there and must not
    // be the last line.
    ASSERT_TRUE(start != lines.end() && start + 1 != lines.end());
    EXPECT_THAT(start[1], testing::StartsWith("\t\t- Extension WGL_EXT_swap_control "));
    EXPECT_THAT(ReadLog(), Not(HasSubstr("Initializing FreeImage")));
    EXPECT_THAT(ReadLog(), Not(HasSubstr("WARNING")));
    EXPECT_EQ(glHasRectTextures, 1);
    EXPECT_EQ(glHasShaders, 1);
    EXPECT_EQ(glHasFramebuffers, 1);

    int width = 0;
    int height = 0;
    // With rectangle textures the copy has exactly the window's size, so it is asked for on the
    // rectangle target; the monitor texture is an ordinary 2D one.
    TextureSize(GL_TEXTURE_RECTANGLE_ARB, glScreenCopy, &width, &height);
    EXPECT_EQ(width, 800);
    EXPECT_EQ(height, 600);
    TextureSize(GL_TEXTURE_2D, glMonitorTexture, &width, &height);
    EXPECT_EQ(width, 128);
    EXPECT_EQ(height, 128);
    EXPECT_NE(glFontTexture, 0u);
    EXPECT_NE(glFontBase, 0u);
    EXPECT_EQ(guiSelectImage.loaded, 1);
    EXPECT_EQ(guiSelectImage.hasTexture, 1);
    EXPECT_STREQ(glTextures[0].name, "(black)");
    EXPECT_STREQ(glTextures[glTextureFade].name, "(fade)");
    EXPECT_STREQ(glTextures[glTextureBase].name, "concrete");
    EXPECT_STREQ(glTextures[glTextureCrack].name, "crack");
    EXPECT_FLOAT_EQ(glSinCosTable[0][0], 1.0f);
    EXPECT_NEAR(glSinCosTable[0][3], 1.0f, 1e-6);
    EXPECT_NEAR(glSinCosTable[27001][2], 1.0f, 1e-6);
}

TEST_F(FirstGlSetupGl, WhiteboxGivesAPowerOfTwoScreenCopy) {
    InstallDemoData();
    // The setting has to be in place before StartGraphics, which settles the texture target and
    // makes the screen copy.
    Cfg_Set("whitebox", 1, "");
    OpenWindow(800, 600);
    StartGraphics();
    EXPECT_EQ(glHasRectTextures, 0);
    EXPECT_EQ(glBufferTarget, (uint32_t)GL_TEXTURE_2D);
    int width = 0;
    int height = 0;
    TextureSize(GL_TEXTURE_2D, glScreenCopy, &width, &height);
    // Each side goes up to the next power of two on its own: 800 becomes 1024, and 600, being over
    // 512, becomes 1024 as well.
    EXPECT_EQ(width, 1024);
    EXPECT_EQ(height, 1024);
    // The splash is 512 x 128 anyway; the side frames of 256 x 512 too.
    EXPECT_EQ(postSplash.rectangle, 0);
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}

// What the hooked window system answers in the current case; null stands for no answer.
const char* swapAnswer = nullptr;
// The intervals asked for in the current case, in order; the loop empties it before each case.
std::vector<int> swapCalls;

const char* SwapExtensions() {
    return swapAnswer;
}

// Notes the interval instead of setting one, so that a case can tell a request for 0 from no
// request.
int SetSwapInterval(int interval) {
    swapCalls.push_back(interval);
    return 0;
}

// The driver's string may name swap control; the window system's answer,
// when there is one, decides.
TEST_F(FirstGlSetupGl, SwapControlFollowsTheWindowSystemWhenItAnswers) {
    OpenWindow(800, 600);
    struct Case {
        const char* driver;
        const char* windowSystem;  // null: no answer
        // Goes into vidVsync before the checks run.
        uint8_t vsync;
        uint8_t control;
        // The interval expected in glSwapInterval, which is the one for vsync switched on: it
        // stays 1 or -1 when vsync is off.
        int32_t interval;
        // The requests expected: none without swap control, 0 with vsync off, otherwise the
        // interval above.
        std::vector<int> calls;
    };
    // The fourth row gets control from the window system alone, and with vsync off asks for 0. The
    // last two name the tear extension, which permits negative intervals: both expect -1 in
    // glSwapInterval, but the last has vsync off and so requests 0.
    const Case cases[] = {
        {"GL_X WGL_EXT_swap_control", nullptr, 1, 1, 1, {1}},
        {"GL_X WGL_EXT_swap_control", "", 1, 0, 1, {}},
        {"GL_X", nullptr, 1, 0, 1, {}},
        {"GL_X", "WGL_EXT_swap_control", 0, 1, 1, {0}},
        {"GL_X", "WGL_EXT_swap_control WGL_EXT_swap_control_tear", 1, 1, -1, {-1}},
        {"GL_X", "WGL_EXT_swap_control WGL_EXT_swap_control_tear", 0, 1, -1, {0}},
    };
    OSGLHooks hooks = {SwapExtensions, SetSwapInterval};
    OS_GL_SetHooks(&hooks);
    for (const Case& c : cases) {
        std::string name = std::string(c.driver) + " / " + (c.windowSystem ? c.windowSystem : "(none)");
        swapAnswer = c.windowSystem;
        swapCalls.clear();
        vidVsync = c.vsync;
        // The driver's string goes first and the window system is heard second, so that its answer
        // can overrule the flag in either direction.
        GL_CheckExtensionString(c.driver);
        GL_InitSwapControl();
        EXPECT_EQ(glHasSwapControl, c.control) << name;
        EXPECT_EQ(glSwapInterval, c.interval) << name;
        EXPECT_EQ(swapCalls, c.calls) << name << " vsync " << (int)c.vsync;
    }
    // The hooks are global state, so they are taken out before the test ends.
    OS_GL_SetHooks(nullptr);
    // Without the first the second shading extension is not asked about.
    GL_CheckExtensionString("GL_ARB_shader_objects");
    EXPECT_EQ(glHasShaders, 0);
    // StartGraphics has not run in this test, so such a line could come only from the strings
    // checked above.
    EXPECT_EQ(LogLineCount("\t\t- Extension GL_ARB_shader_objects is supported"), 0);
}

TEST_F(FirstGlSetupGl, TheShutDownFreesThePicturesAndTheGraphicsStartAgain) {
    InstallDemoData();
    OpenWindow(800, 600);
    StartGraphics();
    GL_LoadGameGraphics();
    uint32_t frame = glSprites[glWorldSprites[WORLD_SPRITE_DOOR]].frames[0].texture;
    // Without this the check after the shut-down would also pass for a texture that had never been
    // made.
    ASSERT_TRUE(glIsTexture(frame));
    StopGraphics();
    EXPECT_THAT(ReadLogLines(), testing::IsSupersetOf({"\t\t- Closing Classic PLIXO wrapper", "\t- Cleaning OpenGL",
                                                       "\t\t- Clearing background data",
                                                       "\t\t- Clearing dynamic sprites",
                                                       "\t- Cleaning FreeImage Project"}));
    EXPECT_FALSE(glIsTexture(frame));
    EXPECT_EQ(glFontBase, 0u);
    EXPECT_EQ(glMonitorTexture, 0u);
    // The shut-down frees the sprite's textures but keeps its registration.
    EXPECT_STREQ(glSprites[glWorldSprites[WORLD_SPRITE_DOOR]].name, "world/door");

    // The image library is still there for a second start.
    StartGraphics();
    EXPECT_NE(glFontTexture, 0u);
    EXPECT_EQ(guiSelectImage.loaded, 1);
}

// The graphics of the whole run: the world sprites first, every sprite the
// scripts registered, then the textures (clones skipped) and the palette
// in byte order.
TEST_F(FirstGlSetupGl, TheGameStartLoadsEverySpriteAndTexture) {
    InstallDemoData();
    // The capital letter tests the sorting: in byte order Z (90) comes before c (99), so Zinc
    // stands ahead of concrete, where an order that ignores case would put it near the end.
    WriteFlatPicture("data/art/textures/Zinc.tga", 16, 16, 24, {9, 9, 9, 255});
    OpenWindow(800, 600);
    StartGraphics();
    // Registered ahead of the load, this sprite takes index 0. The load needs it too, and the
    // count below shows that it is not entered twice.
    GL_RegisterSprite("world/teleport");
    GL_ParseTextureClone("TEXCLONE zz_copy concrete 0");
    GL_LoadGameGraphics();
    EXPECT_EQ(numGlSprites, NUM_WORLD_SPRITES);
    // Listed by index in glSprites. A world sprite added without a name here leaves a null at the
    // end, and the comparison fails.
    const char* names[NUM_WORLD_SPRITES] = {"world/teleport", "world/clock", "world/door",   "world/elevator",
                                            "world/emitter",  "world/fan",   "world/fishtank", "world/lock",
                                            "world/pointer",  "world/screen", "world/terminal", "world/trigger",
                                            "world/video"};
    for (int32_t i = 0; i < NUM_WORLD_SPRITES; i++) {
        EXPECT_STREQ(glSprites[i].name, names[i]);
        EXPECT_GT(glSprites[i].numFrames, 0) << names[i];
    }
    EXPECT_EQ(glWorldSprites[WORLD_SPRITE_TELEPORT], 0);
    EXPECT_EQ(glWorldSprites[WORLD_SPRITE_CLOCK], 1);
    EXPECT_EQ(glSprites[glWorldSprites[WORLD_SPRITE_DOOR]].numFrames, 12);

    int32_t copy = GL_FindTexture("zz_copy");
    EXPECT_EQ(LogLineCount("\t\t- Skipping zz_copy (clone of concrete)"), 1);
    // A clone counts as having a texture but holds no number of its own, which is why the loop
    // below leaves it out.
    EXPECT_EQ(glTextures[copy].texture, 0u);
    EXPECT_EQ(glTextures[copy].hasTexture, 1);
    for (int32_t i = 0; i < numGlTextures; i++) {
        if (i != copy) {
            EXPECT_EQ(glTextures[i].loaded, 1) << glTextures[i].name;
        }
    }
    EXPECT_STREQ(glTextures[glTextureBase].name, "concrete");
    std::vector<std::string> palette;
    for (int32_t i = 0; i < numEditTextures; i++) {
        palette.push_back(glTextures[editTextures[i]].name);
    }
    EXPECT_TRUE(std::is_sorted(palette.begin(), palette.end())) << testing::PrintToString(palette);
    EXPECT_EQ(palette[0], "(black)");
    EXPECT_EQ(palette[2], "Zinc");
    EXPECT_EQ(palette.back(), "zz_copy");
    EXPECT_THAT(ReadLog(), Not(HasSubstr("WARNING")));
}

TEST_F(FirstGlSetupGl, TextureEntitiesComeFromTheTexliteLines) {
    InstallDemoData();
    OpenWindow(800, 600);
    StartGraphics();
    Str_Copy(entityDefs[1].name, "lamp", sizeof(entityDefs[1].name));
    Str_Copy(entityDefs[2].name, "bulb", sizeof(entityDefs[2].name));
    // Three definitions count, indices 0 to 2: lamp is 1, bulb is 2, and index 0 gets no name
    // here.
    numEntityDefs = 3;
    // In turn: two lines for one texture, an entity that does not exist, a known entity on texture
    // 0, and a plain good line.
    const char* lines[] = {"TEXLITE concrete lamp 10 20", "TEXLITE concrete bulb 30 40",
                           "TEXLITE metal ghost 1 1", "TEXLITE (black) lamp 5 5",
                           "TEXLITE rock lamp 2 3"};
    for (const char* line : lines) {
        GL_ParseTextureLite(line);
    }
    GL_LoadGameGraphics();
    // The later of the two lines wins whole, position and entity: 30, 40 and bulb, with nothing
    // left of lamp at 10, 20.
    const TextureEntity& concrete = glTextureEntities[GL_FindTexture("concrete")];
    EXPECT_EQ(concrete.x, 30);
    EXPECT_EQ(concrete.y, 40);
    EXPECT_EQ(concrete.entity, 2);
    EXPECT_EQ(glTextureEntities[GL_FindTexture("rock")].entity, 1);
    // An entity of -1 means none: metal gets it because ghost is unknown, texture 0 although lamp
    // is known.
    EXPECT_EQ(glTextureEntities[GL_FindTexture("metal")].entity, -1);
    EXPECT_EQ(glTextureEntities[0].entity, -1);
    // The one unknown name is reported twice, by the lookup and by its caller, once each.
    EXPECT_EQ(LogLineCount("**WARNING [G_EntityIndex]: Unknown entity [value: ghost]"), 1);
    EXPECT_EQ(LogLineCount("**WARNING [GL_LoadTextureEntities]: Unknown entity [value: ghost]"), 1);
}

// A level change frees the layer pictures and the dynamic sprites; the
// static sprites and the textures stay.
TEST_F(FirstGlSetupGl, ALevelChangeFreesOnlyTheLevelsGraphics) {
    InstallDemoData();
    OpenWindow(800, 600);
    StartGraphics();
    GL_LoadGameGraphics();
    // No map is loaded here, so the layer picture and the layer count are filled in by hand.
    GL_LoadImageExact(&mapLayerImages[0], "layers/sky");
    numMapLayers = 1;
    // The static table already holds this sprite; the dynamic one keeps its own entry with its own
    // textures, which can go while the static ones stay.
    GL_RegisterSpriteDynamic("world/lock");
    GL_LoadDynamicSprites(0);
    uint32_t layer = mapLayerImages[0].texture;
    uint32_t dynamic = glDynamicSprites[0].frames[0].texture;
    uint32_t still = glSprites[0].frames[0].texture;
    uint32_t texture = glTextures[glTextureBase].texture;
    ASSERT_TRUE(glIsTexture(layer) && glIsTexture(dynamic) && glIsTexture(still));

    GL_ClearLevelGraphics();
    EXPECT_FALSE(glIsTexture(layer));
    EXPECT_FALSE(glIsTexture(dynamic));
    EXPECT_EQ(numMapLayers, 0);
    EXPECT_EQ(numGlDynamicSprites, 0);
    // The dynamic entry loses its name as well as its textures, unlike a static sprite after a
    // shut-down, so the next level has to register its sprites anew.
    EXPECT_STREQ(glDynamicSprites[0].name, "");
    EXPECT_EQ(mapLayerImages[0].loaded, 0);
    EXPECT_TRUE(glIsTexture(still));
    EXPECT_TRUE(glIsTexture(texture));
}

}  // namespace
