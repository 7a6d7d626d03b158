// OpenGL set-up, the capabilities, the frame services and the screenshot.
#include <FreeImage.h>
#include <GL/gl.h>
#include <GL/glext.h>

#include <filesystem>
#include <vector>

#include "frontend/gui.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/os/os.h"
#include "platform/sys/sys.h"
#include "tests/support/gl_fixture.h"

namespace fs = std::filesystem;

namespace {

// Adds nothing to GlTest. Each test opens its own window, and only those that need the engine's
// tables and textures go on to install the demo data and call StartGraphics.
class GlSetupGl : public GlTest {};

// Follows one session from start to shutdown: the log and the globals are checked after
// StartGraphics, after GL_LoadGameGraphics and after GL_Shutdown, so the order of the blocks
// matters.
TEST_F(GlSetupGl, InitLogsTheExtensionsAndBuildsTheTables) {
    InstallDemoData();
    OpenWindow(800, 600);
    StartGraphics();
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
    std::vector<std::string> lines = ReadLogLines();
    // Captures the vector by reference, so assigning a fresh ReadLogLines() to lines later changes
    // what this searches. Without that assignment it would go on searching the old snapshot.
    auto has = [&lines](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(has("\t- Initializing FreeImage Project"));
    EXPECT_TRUE(has("\t- Initializing OpenGL"));
    EXPECT_TRUE(has("\t\t- Extension GL_ARB_shading_language_100 is supported"));
    EXPECT_TRUE(has("\t\t- Extension GL_ARB_shader_objects is supported"));
    EXPECT_TRUE(has("\t\t- Extension GL_EXT_framebuffer_object is supported"));
    EXPECT_TRUE(has("\t\t- Extension GL_ARB_texture_rectangle is supported"));
    EXPECT_TRUE(has("\t\t- Extension wglGetExtensionsStringEXT is supported"));
    EXPECT_EQ(glHasRectTextures, 1);
    EXPECT_EQ(glBufferTarget, (uint32_t)GL_TEXTURE_RECTANGLE_ARB);
    EXPECT_EQ(glBufferWidth, 800);
    EXPECT_EQ(glTextureState, 1);
    EXPECT_EQ(glScreenCopyValid, 0);
    EXPECT_STREQ(glTextures[0].name, "(fade)");
    EXPECT_STREQ(glTextures[glBaseTexture].name, "concrete");
    // Entry 9000 holds 0 and 1, which fits the cosine and then the sine of 90 degrees at a
    // hundredth of a degree per index.
    EXPECT_NEAR(glSinCosTable[9000][0], 0.0f, 1e-4);
    EXPECT_NEAR(glSinCosTable[9000][1], 1.0f, 1e-4);

    // Must run before GL_LoadGameGraphics, since the expected line counts 0 static sprites.
    GL_PrintTextureStats();
    lines = ReadLogLines();
    EXPECT_TRUE(has("\t\t\t- 18 textures (10 usable, 0 clones)"));
    EXPECT_TRUE(has("\t\t\t- 0 static sprites (0 total frames)"));

    // The game start: the world sprites, every static sprite, the textures.
    GL_LoadGameGraphics();
    EXPECT_EQ(numGlSprites, NUM_WORLD_SPRITES);
    EXPECT_STREQ(glSprites[glWorldSprites[WORLD_SPRITE_X_ICONS3]].name, "world/x_icons3");
    EXPECT_EQ(glSprites[glWorldSprites[WORLD_SPRITE_X_ICONS1]].numFrames, 12);
    EXPECT_EQ(glSprites[glWorldSprites[WORLD_SPRITE_DOOR_FRONT]].numFrames, 10);
    // Slots named in parentheses, such as "(fade)", are exempt from the loaded check, apart from
    // the shade texture, which must be loaded despite its name.
    for (int slot = 0; slot < numGlTextures; slot++) {
        if (glTextures[slot].name[0] != '(' || slot == glShadeTexture) {
            EXPECT_EQ(glTextures[slot].loaded, 1) << glTextures[slot].name;
        }
    }
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);

    GL_Shutdown();
    // The test has shut the graphics down itself, so the flag is cleared by hand to match.
    graphicsStarted = false;
    lines = ReadLogLines();
    EXPECT_TRUE(has("\t\t- Closing Classic PLIXO wrapper"));
    EXPECT_TRUE(has("\t\t- Clearing user interface graphics"));
    EXPECT_TRUE(has("\t- Cleaning FreeImage Project"));
    EXPECT_EQ(glMonitorTexture, 0u);
    EXPECT_EQ(glFontBase, 0u);
}

// The setting is made before StartGraphics, whose results are checked straight afterwards. The
// buffer becomes 1024 x 1024 because 1024 is the smallest power of two that holds 800, and
// likewise 600.
TEST_F(GlSetupGl, WhiteboxTakesThePowerOfTwoPath) {
    InstallDemoData();
    Cfg_Set("whitebox", 1, "");
    OpenWindow(800, 600);
    StartGraphics();
    EXPECT_EQ(glHasRectTextures, 0);
    EXPECT_EQ(glBufferTarget, (uint32_t)GL_TEXTURE_2D);
    EXPECT_EQ(glBufferWidth, 1024);
    EXPECT_EQ(glBufferHeight, 1024);
    // The splash is 512 x 128; a 3-wide picture is widened.
    EXPECT_EQ(postSplash.rectangle, 0);
    WriteFlatPicture("plixo2/art/gui/narrow.tga", 3, 5, 24, {9, 9, 9, 255});
    ImageRecord narrow = {};
    GL_LoadImage(&narrow, "gui/narrow");
    // Each side is rounded up on its own: 3 becomes 4 and 5 becomes 8.
    EXPECT_EQ(narrow.width, 4u);
    EXPECT_EQ(narrow.height, 8u);
    // Mode 2 falls back to 2D textures without the rectangle target.
    GL_SetTextureTarget(2);
    EXPECT_EQ(glTextureState, 1);
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}

TEST_F(GlSetupGl, TextureTargetsSwitchThroughTheCache) {
    InstallDemoData();
    OpenWindow(800, 600);
    StartGraphics();
    GL_SetTextureTarget(2);
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_RECTANGLE_ARB));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    // Mode 0 leaves both targets disabled, for untextured drawing.
    GL_SetTextureTarget(0);
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_RECTANGLE_ARB));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    // The records stay empty apart from the flag, because only the choice of target is under test:
    // GL_BindImage goes to state 2 for a rectangle image and to state 1 otherwise.
    ImageRecord rectangle = {};
    rectangle.rectangle = 1;
    GL_BindImage(&rectangle);
    EXPECT_EQ(glTextureState, 2);
    ImageRecord flat = {};
    GL_BindImage(&flat);
    EXPECT_EQ(glTextureState, 1);
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_RECTANGLE_ARB));
}

// One driver answer and what must come of it. The interval is the value left in glSwapInterval,
// while calls lists what was actually requested, in order. They can differ: with the tear
// extension and vsync off, the interval is -1 but the only request is 0.
struct SwapCase {
    const char* extensions;  // null: the query is not offered
    uint8_t vsync;
    bool refuseAdaptive;
    uint8_t control;
    int32_t interval;
    std::vector<int> calls;
};

// The hooks are plain functions with no context argument, so the fake driver keeps its answer, its
// refusal and its record here. The test sets all three anew for each case.
const char* swapAnswer = nullptr;
bool swapRefuseAdaptive = false;
std::vector<int> swapCalls;

const char* SwapExtensions() {
    return swapAnswer;
}

// Records the request before answering, so a refused one is listed too. That is how the refusal
// case comes to expect -1 followed by 1.
int SetSwapInterval(int interval) {
    swapCalls.push_back(interval);
    return interval == -1 && swapRefuseAdaptive ? -1 : 0;
}

TEST_F(GlSetupGl, TheSwapIntervalFollowsTheExtensions) {
    OpenWindow(800, 600);
    const SwapCase cases[] = {
        {nullptr, 1, false, 0, 1, {}},
        {"", 1, false, 0, 1, {}},
        {"WGL_EXT_swap_control ", 1, false, 1, 1, {1}},
        {"WGL_EXT_swap_control ", 0, false, 1, 1, {0}},
        {"WGL_EXT_swap_control WGL_EXT_swap_control_tear", 1, false, 1, -1, {-1}},
        {"WGL_EXT_swap_control WGL_EXT_swap_control_tear", 0, false, 1, -1, {0}},
        // A driver that refuses adaptive sync gets every retrace.
        {"WGL_EXT_swap_control WGL_EXT_swap_control_tear", 1, true, 1, -1, {-1, 1}},
        // A plain substring search: the tear name alone counts for both.
        {"WGL_EXT_swap_control_tear", 1, false, 1, -1, {-1}},
    };
    OSGLHooks hooks = {SwapExtensions, SetSwapInterval};
    OS_GL_SetHooks(&hooks);
    for (const SwapCase& c : cases) {
        swapAnswer = c.extensions;
        swapRefuseAdaptive = c.refuseAdaptive;
        swapCalls.clear();
        // Has to be set before the two calls below, as it decides between a request for 0 and one
        // for 1 or -1.
        vidVsync = c.vsync;
        GL_CheckExtensions();
        GL_InitSwapControl();
        std::string name = c.extensions ? c.extensions : "(none)";
        EXPECT_EQ(glHasSwapControl, c.control) << name;
        EXPECT_EQ(glSwapInterval, c.interval) << name;
        EXPECT_EQ(swapCalls, c.calls) << name << " vsync " << (int)c.vsync;
    }
    EXPECT_NE(ReadLog().find("\t\t- Extension wglGetExtensionsStringEXT not supported"),
              std::string::npos);
    // Takes the fake driver out again so that it does not answer for later tests.
    OS_GL_SetHooks(nullptr);
}

uint32_t FixedMilliseconds() {
    return 5000;
}

// Freezes the local time, which makes the screenshot's file name predictable. The small values
// also show the padding: month 2 is written as 02 and millisecond 45 as 045.
void FixedTime(OSLocalTime* out) {
    *out = {2026, 2, 3, 9, 5, 7, 45};
}

// At 1366 pixels a 24-bit row takes 4098 bytes, which is not a multiple of 4, so rows aligned to 4
// bytes take 4100. Code that mixed the two sizes would slip 2 bytes per row, or about 511 pixels
// by the top row.
TEST_F(GlSetupGl, ScreenshotRowsLineUpAtAnOddWidth) {
    OpenWindow(1366, 768);
    OSTimeHooks hooks = {};
    hooks.milliseconds = FixedMilliseconds;
    hooks.localTime = FixedTime;
    OS_SetTimeHooks(&hooks);
    // A picture whose every row and column differs from its neighbours.
    glViewport(0, 0, 1366, 768);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // One unit per pixel, so the strip below covers the window exactly.
    glOrtho(0, 1366, 0, 768, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_TEXTURE_2D);
    glBegin(GL_TRIANGLE_STRIP);
    glColor3f(0.0f, 0.0f, 1.0f);
    glVertex2f(0.0f, 0.0f);
    glColor3f(0.0f, 1.0f, 0.0f);
    glVertex2f(0.0f, 768.0f);
    glColor3f(1.0f, 0.0f, 0.0f);
    glVertex2f(1366.0f, 0.0f);
    glColor3f(1.0f, 1.0f, 1.0f);
    glVertex2f(1366.0f, 768.0f);
    glEnd();

    GL_Screenshot();
    const char* path = "user/screens/PLIXO2_2026-02-03_09-05-07-045.tga";
    ASSERT_TRUE(fs::exists(path));
    EXPECT_NE(ReadLog().find(std::string("\t\t- Writing screenshot ") + path), std::string::npos);
    FIBITMAP* shot = FreeImage_Load(FIF_TARGA, path, 0);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(shot), 1366u);
    EXPECT_EQ(FreeImage_GetHeight(shot), 768u);
    EXPECT_EQ(FreeImage_GetBPP(shot), 24u);
    const int probes[][2] = {{0, 0}, {1365, 0}, {0, 767}, {1365, 767}, {683, 384}, {1001, 17}};
    for (const auto& probe : probes) {
        RGBQUAD colour;
        ASSERT_TRUE(FreeImage_GetPixelColor(shot, probe[0], probe[1], &colour));
        // FreeImage and OpenGL both count rows from the bottom, so the same coordinates serve for
        // both without a flip. The tolerance is 0 because the file must hold the window's exact
        // bytes.
        TestPixel window = ReadPixel(probe[0], probe[1]);
        EXPECT_TRUE(PixelNear({colour.rgbRed, colour.rgbGreen, colour.rgbBlue, 255}, window.r,
                              window.g, window.b, 0))
            << probe[0] << ", " << probe[1];
    }
    FreeImage_Unload(shot);
    // The year is clamped to 1993..9999.
    hooks.localTime = [](OSLocalTime* out) { *out = {1980, 12, 31, 23, 59, 59, 999}; };
    // Installed again after the change, so the test does not depend on whether the hooks were
    // copied.
    OS_SetTimeHooks(&hooks);
    GL_Screenshot();
    EXPECT_TRUE(fs::exists("user/screens/PLIXO2_1993-12-31_23-59-59-999.tga"));
}

TEST_F(GlSetupGl, AScreenshotFolderThatCannotBeMadeWarns) {
    OpenWindow(800, 600);
    // A plain file under the folder's name keeps a directory from being created there.
    WriteTextFile("user/screens", "a file in the way");
    GL_Screenshot();
    EXPECT_NE(ReadLog().find("**WARNING [GL_Screenshot]: Cannot create screenshot folder [event: "
                             "user/screens]"),
              std::string::npos);
}

TEST_F(GlSetupGl, CaptureCopiesTheVirtualScreen) {
    InstallDemoData();
    OpenWindow(1024, 768);
    StartGraphics();
    // Needed before the capture, which draws the menu itself.
    GUI_LoadPictures();
    // The capture draws the active mode again (the menu: its band across
    // the middle, black above and below) and copies the virtual screen.
    guiActive = 1;
    guiPage = GUI_PAGE_SETUP;
    GL_CaptureScreen();
    guiActive = 0;
    EXPECT_EQ(glScreenCopyValid, 1);
    EXPECT_EQ(glTextureState, 1);
    // The copy holds the picture at the viewport offset (112, 84).
    std::vector<uint8_t> pixels(800 * 600 * 4);
    glBindTexture(GL_TEXTURE_RECTANGLE_ARB, glScreenCopy);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_RECTANGLE_ARB, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    const int probes[][2] = {{400, 300}, {400, 88}, {400, 92}, {400, 508}, {400, 512}, {5, 5}, {795, 595}};
    for (const auto& probe : probes) {
        // Both sides count rows from the bottom. Probe (400, 300) reads byte 961600 of the copy
        // and window pixel (512, 384). The offsets are half the spare room: (1024 - 800) / 2 = 112
        // and (768 - 600) / 2 = 84.
        const uint8_t* copied = &pixels[(probe[1] * 800 + probe[0]) * 4];
        EXPECT_TRUE(PixelNear(ReadPixel(112 + probe[0], 84 + probe[1]), copied[0], copied[1], copied[2], 0))
            << probe[0] << ", " << probe[1];
    }
    // The band and the black around it both made it into the copy.
    EXPECT_GT(pixels[(300 * 800 + 400) * 4 + 1] + pixels[(300 * 800 + 400) * 4 + 2], 20);
    EXPECT_EQ(pixels[(590 * 800 + 400) * 4 + 1], 0);
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}

// Works on strings alone and so needs no window. The list comes first and the name second; a null
// list, as from a driver without the query, contains nothing.
TEST(GlExtensionNames, PlainSubstringSearch) {
    EXPECT_TRUE(GL_HasExtension("WGL_EXT_swap_control_tear", "WGL_EXT_swap_control"));
    EXPECT_TRUE(GL_HasExtension("A B C", "B"));
    EXPECT_FALSE(GL_HasExtension("A B C", "D"));
    EXPECT_FALSE(GL_HasExtension(nullptr, "A"));
}

}  // namespace
