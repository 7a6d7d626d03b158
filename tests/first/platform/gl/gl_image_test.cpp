// The first game's image loader: Targa pictures into textures, read back
// from OpenGL.
#include <GL/gl.h>
#include <GL/glext.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "tests/support/gl_fixture.h"

namespace {

class FirstImageGl : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        OpenWindow(800, 600);
        glEmptyImage = ImageRecord{};
        glHasRectTextures = 1;
    }
};

// Red in the top left corner, blue in the bottom right, grey elsewhere.
TestColour Corners(int x, int y, int width, int height) {
    if (x == 0 && y == 0) {
        return {255, 0, 0, 255};
    }
    if (x == width - 1 && y == height - 1) {
        return {0, 0, 255, 255};
    }
    return {128, 128, 128, 255};
}

// A picture named from a level or sequence comes from below the art
// folder: subfolders load, a name that climbs out loads nothing.
TEST_F(FirstImageGl, APictureNameThatLeavesTheArtFolderLoadsNothing) {
    auto grey = [](int, int) { return TestColour{128, 128, 128, 255}; };
    WriteTestPicture("data/escaped.tga", 32, 32, 24, grey);
    WriteTestPicture("data/art/layers/sequences/hid/pad.tga", 32, 32, 24, grey);
    ImageRecord image = {};
    GL_LoadImageExact(&image, "layers/sequences/../../../escaped");
    EXPECT_EQ(image.loaded, 0);
    GL_LoadImageExact(&image, "layers/sequences/hid/pad");
    EXPECT_EQ(image.loaded, 1);
}

TEST_F(FirstImageGl, APictureOfOddSidesGoesOnTheRectangleTargetOrIsWidened) {
    WriteTestPicture("data/art/gui/wide.tga", 300, 200, 24,
                     [](int x, int y) { return Corners(x, y, 300, 200); });
    ImageRecord image = {};
    GL_LoadImageExact(&image, "gui/wide");
    EXPECT_EQ(image.loaded, 1);
    EXPECT_EQ(image.rectangle, 1);
    EXPECT_EQ(image.width, 300u);
    EXPECT_EQ(image.height, 200u);
    EXPECT_STREQ(image.name, "gui/wide");
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels = TexturePixels(image, &width, &height);
    EXPECT_EQ(width, 300);
    EXPECT_EQ(height, 200);

    // With whitebox: 512 x 256 with 32 bits, the picture in the middle, the
    // size in the file remembered.
    glHasRectTextures = 0;
    ImageRecord widened = {};
    GL_LoadImageExact(&widened, "gui/wide");
    EXPECT_EQ(widened.rectangle, 0);
    EXPECT_EQ(widened.width, 512u);
    EXPECT_EQ(widened.height, 256u);
    EXPECT_EQ(widened.fileWidth, 300u);
    EXPECT_EQ(widened.fileHeight, 200u);
    pixels = TexturePixels(widened, &width, &height);
    ASSERT_EQ(width, 512);
    ASSERT_EQ(height, 256);
    GLint alphaBits = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_ALPHA_SIZE, &alphaBits);
    EXPECT_EQ(alphaBits, 8);
    // The picture's top left pixel is at (106, 28) from the top left: row
    // 227 from the bottom; around it the texture is clear.
    TestPixel topLeft = Texel(pixels, 512, 106, 227);
    EXPECT_TRUE(PixelNear(topLeft, 255, 0, 0));
    EXPECT_EQ(topLeft.a, 255);
    EXPECT_EQ(Texel(pixels, 512, 105, 227).a, 0);
    EXPECT_EQ(Texel(pixels, 512, 106, 228).a, 0);
    EXPECT_TRUE(PixelNear(Texel(pixels, 512, 405, 28), 0, 0, 255));
    EXPECT_EQ(Texel(pixels, 512, 406, 28).a, 0);
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}

TEST_F(FirstImageGl, OnlyATiny32BitPictureHasNoTexture) {
    WriteFlatPicture("data/art/gui/dot32.tga", 4, 4, 32, {255, 255, 255, 255});
    WriteFlatPicture("data/art/gui/dot24.tga", 4, 4, 24, {255, 255, 255, 255});
    WriteFlatPicture("data/art/gui/big32.tga", 8, 4, 32, {255, 255, 255, 255});
    uint32_t texture = 99;
    EXPECT_TRUE(GL_LoadImageFile("gui/dot32", &texture));
    EXPECT_EQ(texture, 0u);
    ImageRecord dot32 = {};
    GL_LoadImageExact(&dot32, "gui/dot32");
    EXPECT_EQ(dot32.loaded, 1);
    EXPECT_EQ(dot32.hasTexture, 0);
    EXPECT_EQ(dot32.fileWidth, 4u);
    for (const char* name : {"gui/dot24", "gui/big32"}) {
        ImageRecord image = {};
        GL_LoadImage(&image, name);
        EXPECT_EQ(image.hasTexture, 1) << name;
        EXPECT_NE(image.texture, 0u) << name;
    }
}

// 8- and 16-bit pictures become 32 bits before they are uploaded: OpenGL
// takes three or four bytes a pixel.
TEST_F(FirstImageGl, PaletteAndSixteenBitPicturesKeepTheirColours) {
    // Colours that 16-bit pixels keep exactly.
    auto pattern = [](int x, int y) -> TestColour {
        if (y == 0) {
            return x == 0 ? TestColour{248, 0, 0, 255} : TestColour{0, 248, 0, 255};
        }
        return {0, 0, 248, 255};
    };
    for (int bits : {8, 16}) {
        for (uint8_t rectangles : {1, 0}) {
            glHasRectTextures = rectangles;
            std::string name = "gui/depth" + std::to_string(bits);
            WriteTestPicture("data/art/" + name + ".tga", 6, 4, bits, pattern);
            ImageRecord image = {};
            GL_LoadImage(&image, name.c_str());
            ASSERT_EQ(image.hasTexture, 1) << bits;
            int width = 0;
            int height = 0;
            std::vector<uint8_t> pixels = TexturePixels(image, &width, &height);
            // Widened to 8 x 4, the picture starts one column in.
            int left = rectangles ? 0 : 1;
            EXPECT_TRUE(PixelNear(Texel(pixels, width, left, 3), 248, 0, 0)) << bits;
            EXPECT_TRUE(PixelNear(Texel(pixels, width, left + 5, 3), 0, 248, 0)) << bits;
            EXPECT_TRUE(PixelNear(Texel(pixels, width, left + 2, 0), 0, 0, 248)) << bits;
            EXPECT_EQ(Texel(pixels, width, left + 2, 0).a, 255) << bits;
            EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR) << bits;
        }
    }
}

TEST_F(FirstImageGl, AModificationFallsBackToTheDataFolder) {
    snprintf(sysDataDir, sizeof(sysDataDir), "mods/MyMod/");
    WriteFlatPicture("data/art/gui/base.tga", 8, 8, 24, {10, 20, 30, 255});
    WriteFlatPicture("data/art/gui/own.tga", 8, 8, 24, {10, 20, 30, 255});
    WriteFlatPicture("mods/MyMod/art/gui/own.tga", 16, 8, 24, {10, 20, 30, 255});
    ImageRecord base = {};
    GL_LoadImage(&base, "gui/base");
    EXPECT_EQ(base.loaded, 1);
    ImageRecord own = {};
    GL_LoadImage(&own, "gui/own");
    EXPECT_EQ(own.width, 16u);

    ImageRecord missing = {};
    GL_LoadImage(&missing, "gui/nothing");
    EXPECT_EQ(missing.loaded, 0);
    EXPECT_EQ(missing.hasTexture, 0);
    EXPECT_EQ(missing.texture, 0u);
    EXPECT_EQ(missing.width, 0u);
}

// A Targa of a few bytes whose header claims a picture of the given size.
void WriteTargaHeader(const std::string& path, int width, int height) {
    std::vector<uint8_t> bytes(69, 0);
    bytes[2] = 10;
    bytes[12] = (uint8_t)(width & 255);
    bytes[13] = (uint8_t)(width >> 8);
    bytes[14] = (uint8_t)(height & 255);
    bytes[15] = (uint8_t)(height >> 8);
    bytes[16] = 24;
    bytes[18] = 0xFF;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary).write((const char*)bytes.data(), (long)bytes.size());
}

TEST_F(FirstImageGl, BrokenAndHugePicturesAreRefused) {
    WriteTargaHeader("data/art/gui/huge.tga", 30000, 30000);
    WriteTextFile("data/art/gui/text.tga", "not a picture\n");
    for (const char* name : {"gui/huge", "gui/text"}) {
        ImageRecord image = {};
        GL_LoadImage(&image, name);
        EXPECT_EQ(image.loaded, 0) << name;
        EXPECT_EQ(image.hasTexture, 0) << name;
    }
    EXPECT_NE(ReadLog().find("**WARNING [GL_LoadImageFile]: Picture too large [value: gui/huge]"),
              std::string::npos);
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}

}  // namespace
