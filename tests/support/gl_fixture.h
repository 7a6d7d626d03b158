// An OpenGL context for tests: a hidden window with an OpenGL 2.1
// compatible context, made current on the test's thread, pixel probes that
// read the back buffer, and picture files written through FreeImage.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/test_support.h"
#include "world/map.h"

struct SDL_Window;

struct TestPixel {
    int r;
    int g;
    int b;
    int a;
};

// A colour of a generated picture.
struct TestColour {
    uint8_t r;
    uint8_t g;
    uint8_t b;
    uint8_t a;
};

// Writes a Targa (or, by the extension, another format) of the given bit
// depth: 24 or 32, or 8 for a palette picture whose colours come from the
// pixel function (at most 256 of them). y counts from the top row.
void WriteTestPicture(const std::string& path, int width, int height, int bits,
                      const std::function<TestColour(int x, int y)>& pixel);
// A picture of one colour.
void WriteFlatPicture(const std::string& path, int width, int height, int bits, TestColour colour);

// A level polygon: the square of that size from (x, y) up, with the
// texture slot and anchor point.
MapPolygon SquarePolygon(float x, float y, float size, int32_t texture, int32_t anchor);


// The texture of an image read back: four bytes a texel, the bottom row
// first; its size through width and height when they are given.
std::vector<uint8_t> TexturePixels(const ImageRecord& image, int* width = nullptr, int* height = nullptr);
// Texel (x, row) of such a read-back of that width.
TestPixel Texel(const std::vector<uint8_t>& pixels, int width, int x, int row);

// Reads one pixel of the back buffer in window coordinates (origin bottom
// left).
TestPixel ReadPixel(int x, int y);
// Each channel within the tolerance.
::testing::AssertionResult PixelNear(TestPixel actual, int r, int g, int b, int tolerance = 10);

// The whole back buffer of the 800 x 600 window, four bytes a pixel, the
// bottom row first; the box of the pixels, within rows y0..y1, where two
// such frames differ (right below 0 when they do not); and whether two
// boxes share a pixel (an empty one shares none).
struct FrameBox {
    int left = 800;
    int bottom = 600;
    int right = -1;
    int top = -1;
};
std::vector<uint8_t> ReadFrame();
FrameBox ChangedBox(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int y0 = 0, int y1 = 599);
bool BoxesMeet(const FrameBox& a, const FrameBox& b);

// Saves the back buffer as a PNG below <build>/artifacts/ for a person to
// look at; returns the path.
std::string SaveArtifact(const std::string& name);

// Every test of a suite derived from this one gets a fresh folder (see
// EngineTest) with the configuration variables registered. OpenWindow
// creates the window and context; StartGraphics runs GL_Init in it.
class GlTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A hidden window of that client size with a current context; sets the
    // window size and viewport offset the drawing reads.
    void OpenWindow(int width, int height);
    void CloseWindow();
    // GL_Init, undone by GL_Shutdown at the end of the test.
    void StartGraphics();
    void StopGraphics();
    // Copies the demo content and the generated pictures into the folder.
    void InstallDemoData();
    // The demo's data, an 800 x 600 window and the graphics started in it.
    void StartDemoGraphics();
    // The demo's game scripts and graphics, then its test-bed level read
    // from its file and built. Fails when the game script or the level cannot
    // be read.
    ::testing::AssertionResult LoadBuiltDemoLevel();

    SDL_Window* window = nullptr;
    void* context = nullptr;
    bool graphicsStarted = false;
};
