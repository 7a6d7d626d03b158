/*
 * Gives tests a hidden OpenGL window, pictures to feed it and ways to read the drawn result back.
 * OpenWindow makes the context and sets the engine's window size and viewport offset,
 * StartGraphics then runs GL_Init in it, and the probes read whichever context is current. The
 * window, the context and the graphicsStarted flag are the shared state, and they are taken down
 * in the reverse order. Rows read back from OpenGL run from the bottom up, while the picture
 * writers count them from the top.
 */
#include "tests/support/gl_fixture.h"

#include <FreeImage.h>
#include <GL/gl.h>
#include <GL/glext.h>
#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <vector>

#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/sys/program.h"
#include "platform/sys/sys.h"
#include "tests/support/test_paths.h"
#include "world/map.h"

namespace fs = std::filesystem;

namespace {

// At 24 bits a pixel has three bytes, so an alpha written there would land in the next pixel, or
// past the row's end. The FI_RGBA offsets follow FreeImage's own channel order, which depends on
// the platform.
void Store(BYTE* pixel, int bits, TestColour colour) {
    pixel[FI_RGBA_RED] = colour.r;
    pixel[FI_RGBA_GREEN] = colour.g;
    pixel[FI_RGBA_BLUE] = colour.b;
    if (bits == 32) {
        pixel[FI_RGBA_ALPHA] = colour.a;
    }
}

// Builds the palette as it goes: each new colour takes the next free entry in the order the pixels
// are visited, top row first. Alpha plays no part, so two colours that differ only in alpha share
// an entry. The caller unloads the bitmap.
FIBITMAP* PalettePicture(int width, int height,
                         const std::function<TestColour(int x, int y)>& pixel) {
    FIBITMAP* bitmap = FreeImage_Allocate(width, height, 8);
    RGBQUAD* palette = FreeImage_GetPalette(bitmap);
    std::map<uint32_t, int> indexes;
    for (int y = 0; y < height; y++) {
        BYTE* line = FreeImage_GetScanLine(bitmap, height - 1 - y);
        for (int x = 0; x < width; x++) {
            TestColour c = pixel(x, y);
            uint32_t key = (uint32_t)c.r << 16 | (uint32_t)c.g << 8 | c.b;
            auto found = indexes.find(key);
            int index;
            if (found == indexes.end()) {
                // The size is read before the colour is added, so the first colour gets entry 0
                // and the second entry 1.
                index = (int)indexes.size();
                EXPECT_LT(index, 256) << "too many colours for a palette picture";
                indexes[key] = index;
                palette[index].rgbRed = c.r;
                palette[index].rgbGreen = c.g;
                palette[index].rgbBlue = c.b;
            } else {
                index = found->second;
            }
            line[x] = (BYTE)index;
        }
    }
    return bitmap;
}

}  // namespace

void WriteTestPicture(const std::string& path, int width, int height, int bits,
                      const std::function<TestColour(int x, int y)>& pixel) {
    fs::path p(path);
    if (p.has_parent_path()) {
        fs::create_directories(p.parent_path());
    }
    FIBITMAP* bitmap = nullptr;
    if (bits == 8) {
        bitmap = PalettePicture(width, height, pixel);
    } else {
        // Depths other than 8 and 32 are built at 24 bits; a 16-bit picture is then reduced from
        // that to five bits a channel.
        int depth = bits == 32 ? 32 : 24;
        bitmap = FreeImage_Allocate(width, height, depth, FI_RGBA_RED_MASK, FI_RGBA_GREEN_MASK,
                                    FI_RGBA_BLUE_MASK);
        for (int y = 0; y < height; y++) {
            BYTE* line = FreeImage_GetScanLine(bitmap, height - 1 - y);
            for (int x = 0; x < width; x++) {
                Store(line + x * (depth / 8), depth, pixel(x, y));
            }
        }
        if (bits == 16) {
            // The conversion returns a new bitmap and leaves its source alone, so the 24-bit one
            // has to be unloaded here.
            FIBITMAP* converted = FreeImage_ConvertTo16Bits555(bitmap);
            FreeImage_Unload(bitmap);
            bitmap = converted;
        }
    }
    ASSERT_NE(bitmap, nullptr);
    FREE_IMAGE_FORMAT format = FreeImage_GetFIFFromFilename(path.c_str());
    ASSERT_TRUE(FreeImage_Save(format == FIF_UNKNOWN ? FIF_TARGA : format, bitmap, path.c_str(), 0))
        << path;
    FreeImage_Unload(bitmap);
}

void WriteFlatPicture(const std::string& path, int width, int height, int bits, TestColour colour) {
    WriteTestPicture(path, width, height, bits, [colour](int, int) { return colour; });
}

MapPolygon SquarePolygon(float x, float y, float size, int32_t texture, int32_t anchor) {
    MapPolygon polygon = {};
    polygon.numPoints = 4;
    // Counter-clockwise from the lower left corner, with y growing upward.
    const float corners[4][2] = {{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}};
    memcpy(polygon.points, corners, sizeof(corners));
    polygon.texture = texture;
    polygon.anchor = anchor;
    return polygon;
}

std::vector<uint8_t> TexturePixels(const ImageRecord& image, int* width, int* height) {
    // A rectangle texture is bound to its own target, and every query below must name the same
    // one. The size comes from the texture itself, not from the image record.
    GLenum target = image.rectangle ? GL_TEXTURE_RECTANGLE_ARB : GL_TEXTURE_2D;
    glBindTexture(target, image.texture);
    GLint w = 0;
    GLint h = 0;
    glGetTexLevelParameteriv(target, 0, GL_TEXTURE_WIDTH, &w);
    glGetTexLevelParameteriv(target, 0, GL_TEXTURE_HEIGHT, &h);
    std::vector<uint8_t> pixels((size_t)w * (size_t)h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(target, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    if (width) {
        *width = w;
    }
    if (height) {
        *height = h;
    }
    return pixels;
}

TestPixel Texel(const std::vector<uint8_t>& pixels, int width, int x, int row) {
    // With a width of 4, texel 1 of row 2 starts at byte (2 * 4 + 1) * 4 = 36.
    const uint8_t* p = &pixels[((size_t)row * (size_t)width + (size_t)x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

TestPixel ReadPixel(int x, int y) {
    uint8_t rgba[4] = {0, 0, 0, 0};
    // The pack alignment is put back after the read, so that a probe does not change the state
    // drawing code sees.
    GLint alignment = 4;
    glGetIntegerv(GL_PACK_ALIGNMENT, &alignment);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glPixelStorei(GL_PACK_ALIGNMENT, alignment);
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

std::vector<uint8_t> ReadFrame() {
    std::vector<uint8_t> pixels(800 * 600 * 4);
    GLint alignment = 4;
    glGetIntegerv(GL_PACK_ALIGNMENT, &alignment);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, 800, 600, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glPixelStorei(GL_PACK_ALIGNMENT, alignment);
    return pixels;
}

FrameBox ChangedBox(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int y0, int y1) {
    // The box starts inside out, left at 800 and right at -1, so the first differing pixel sets
    // all four sides.
    FrameBox box;
    for (int y = std::max(y0, 0); y <= std::min(y1, 599); y++) {
        for (int x = 0; x < 800; x++) {
            size_t k = ((size_t)y * 800 + (size_t)x) * 4;
            // Compares red, green and blue only; a change in alpha alone does not count.
            if (memcmp(&a[k], &b[k], 3) != 0) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.bottom = std::min(box.bottom, y);
                box.top = std::max(box.top, y);
            }
        }
    }
    return box;
}

bool BoxesMeet(const FrameBox& a, const FrameBox& b) {
    // The sides are inclusive: a box ending at column 10 meets one starting at 10, but not one
    // starting at 11.
    return a.right >= 0 && b.right >= 0 && a.left <= b.right && b.left <= a.right && a.bottom <= b.top &&
           b.bottom <= a.top;
}

::testing::AssertionResult PixelNear(TestPixel actual, int r, int g, int b, int tolerance) {
    if (abs(actual.r - r) <= tolerance && abs(actual.g - g) <= tolerance &&
        abs(actual.b - b) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "pixel (" << actual.r << ", " << actual.g << ", "
                                         << actual.b << ") is not near (" << r << ", " << g << ", "
                                         << b << ") within " << tolerance;
}

std::string SaveArtifact(const std::string& name) {
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    int width = vidWidth;
    int height = vidHeight;
    std::vector<uint8_t> pixels((size_t)width * (size_t)height * 3);
    // Rows must be packed without padding to match the width * 3 pitch given to FreeImage. With an
    // alignment of 4, a row 801 wide would take 2404 bytes instead of 2403.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_BGR, GL_UNSIGNED_BYTE, pixels.data());
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    // Both OpenGL and FreeImage put the bottom row first here, so no flip is needed.
    FIBITMAP* bitmap = FreeImage_ConvertFromRawBits(pixels.data(), width, height, width * 3, 24,
                                                    0xFF0000, 0x00FF00, 0x0000FF, FALSE);
    std::string folder = std::string(testBinaryDir) + "/artifacts";
    fs::create_directories(folder);
    std::string path = folder + "/" + name + ".png";
    FreeImage_Save(FIF_PNG, bitmap, path.c_str(), 0);
    FreeImage_Unload(bitmap);
    return path;
}

void GlTest::SetUp() {
    EngineTest::SetUp();
    Cfg_RegisterVariables();
}

void GlTest::TearDown() {
    StopGraphics();
    CloseWindow();
    EngineTest::TearDown();
}

void GlTest::OpenWindow(int width, int height) {
    CloseWindow();
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    // SDL reads these attributes when the window and context are created, so they must be set
    // before both.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    window = SDL_CreateWindow("plixo test", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    context = SDL_GL_CreateContext(window);
    ASSERT_NE(context, nullptr) << SDL_GetError();
    ASSERT_EQ(SDL_GL_MakeCurrent(window, context), 0) << SDL_GetError();

    int drawableWidth = 0;
    int drawableHeight = 0;
    SDL_GL_GetDrawableSize(window, &drawableWidth, &drawableHeight);
    // The probes count in pixels, so the drawable has to match the size asked for.
    ASSERT_EQ(drawableWidth, width);
    ASSERT_EQ(drawableHeight, height);
    vidWidth = width;
    vidHeight = height;
    // Centres the 800 x 600 view: a 1024 x 768 window gives offsets of 112 and 84.
    vidViewportX = (width - 800) / 2;
    vidViewportY = (height - 600) / 2;
    glViewport(vidViewportX, vidViewportY, 800, 600);
}

void GlTest::CloseWindow() {
    // GL_Shutdown needs the context, so it comes before the context is deleted.
    StopGraphics();
    if (context) {
        SDL_GL_MakeCurrent(window, nullptr);
        SDL_GL_DeleteContext(context);
        context = nullptr;
    }
    if (window) {
        SDL_DestroyWindow(window);
        window = nullptr;
    }
}

void GlTest::StartGraphics() {
    GL_Init();
    graphicsStarted = true;
}

void GlTest::StopGraphics() {
    // Clearing the flag makes a second call do nothing, which TearDown relies on as CloseWindow
    // stops the graphics too.
    if (graphicsStarted && context) {
        GL_Shutdown();
    }
    graphicsStarted = false;
}

void GlTest::InstallDemoData() {
    const auto options = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
    // The program's own data folder: "plixo2" or "data".
    std::string folder = SYS_DATA_FOLDER;
    // Drops the last character, so the bare folder name can serve both as the end of the source
    // path and as the target in the working directory.
    folder.pop_back();
    fs::copy(std::string(testSourceDir) + "/content/" + folder, folder, options);
    // Copied second, so a generated file replaces a content file of the same name.
    fs::copy(std::string(testBinaryDir) + "/generated/" + folder, folder, options);
}

void GlTest::StartDemoGraphics() {
    InstallDemoData();
    OpenWindow(800, 600);
    StartGraphics();
}
