// The image loader: textures read back from OpenGL.
#include <GL/gl.h>
#include <GL/glext.h>

#include <filesystem>
#include <vector>

#include "platform/gl.h"
#include "platform/sys.h"
#include "tests/support/gl_fixture.h"

namespace {

// Writes pictures to disk, loads them and reads the textures back from OpenGL to compare sizes,
// positions and colours with what was written. TexturePixels fetches a whole texture as RGBA bytes
// and Texel picks one pixel from it. OpenGL's row 0 is the bottom row, so picture row y is found
// at height - 1 - y. Tests that depend on the texture kind set glHasRectTextures themselves before
// loading.
class ImageGl : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        OpenWindow(800, 600);
        glEmptyImage = ImageRecord{};
    }

    // The texture's pixels, bottom row first, four bytes each.
    static std::vector<uint8_t> TexturePixels(const ImageRecord& image) {
        // A texture can be bound only to the target it was created for, so the record's flag
        // decides which one to ask.
        GLenum target = image.rectangle ? GL_TEXTURE_RECTANGLE_ARB : GL_TEXTURE_2D;
        glBindTexture(target, image.texture);
        GLint width = 0;
        GLint height = 0;
        // The size comes from OpenGL rather than the record, so the size checks in the tests
        // compare two independent values.
        glGetTexLevelParameteriv(target, 0, GL_TEXTURE_WIDTH, &width);
        glGetTexLevelParameteriv(target, 0, GL_TEXTURE_HEIGHT, &height);
        std::vector<uint8_t> pixels((size_t)width * (size_t)height * 4);
        // Without padding between rows, Texel can find a pixel by row * width.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(target, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

    static TestPixel Texel(const std::vector<uint8_t>& pixels, int width, int x, int row) {
        const uint8_t* p = &pixels[((size_t)row * (size_t)width + (size_t)x) * 4];
        return {p[0], p[1], p[2], p[3]};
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

TEST_F(ImageGl, AnOddSizedPictureBecomesARectangleTexture) {
    glHasRectTextures = 1;
    WriteTestPicture("plixo2/art/gui/odd.tga", 100, 60, 24,
                     [](int x, int y) { return Corners(x, y, 100, 60); });
    ImageRecord image = {};
    GL_LoadImage(&image, "gui/odd");
    EXPECT_EQ(image.loaded, 1);
    EXPECT_EQ(image.rectangle, 1);
    EXPECT_EQ(image.hasTexture, 1);
    EXPECT_EQ(image.width, 100u);
    EXPECT_EQ(image.height, 60u);
    EXPECT_EQ(image.fileWidth, 100u);
    EXPECT_EQ(image.fileHeight, 60u);
    EXPECT_STREQ(image.name, "gui/odd");
    std::vector<uint8_t> pixels = TexturePixels(image);
    // Stops the test here if the size is wrong, as Texel would otherwise read outside the buffer.
    ASSERT_EQ(pixels.size(), 100u * 60u * 4u);
    // The top row of a picture 60 high is row 59 when counted from the bottom.
    EXPECT_TRUE(PixelNear(Texel(pixels, 100, 0, 59), 255, 0, 0));
    EXPECT_TRUE(PixelNear(Texel(pixels, 100, 99, 0), 0, 0, 255));
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}

TEST_F(ImageGl, WithoutRectangleTexturesThePictureIsCentredInAPowerOfTwo) {
    glHasRectTextures = 0;
    WriteTestPicture("plixo2/art/gui/odd.tga", 100, 60, 24,
                     [](int x, int y) { return Corners(x, y, 100, 60); });
    ImageRecord image = {};
    GL_LoadImage(&image, "gui/odd");
    EXPECT_EQ(image.rectangle, 0);
    // The next powers of two: 100 grows to 128 and 60 to 64. The file sizes stay as they were, so
    // the picture's own extent is still known.
    EXPECT_EQ(image.width, 128u);
    EXPECT_EQ(image.height, 64u);
    EXPECT_EQ(image.fileWidth, 100u);
    EXPECT_EQ(image.fileHeight, 60u);
    std::vector<uint8_t> pixels = TexturePixels(image);
    ASSERT_EQ(pixels.size(), 128u * 64u * 4u);
    // The picture's top left pixel sits at (14, 2) from the top left: row
    // 61 from the bottom. Around it the texture is transparent.
    TestPixel topLeft = Texel(pixels, 128, 14, 61);
    EXPECT_TRUE(PixelNear(topLeft, 255, 0, 0));
    EXPECT_EQ(topLeft.a, 255);
    EXPECT_EQ(Texel(pixels, 128, 13, 61).a, 0);
    EXPECT_EQ(Texel(pixels, 128, 14, 62).a, 0);
    // The last column is 14 + 99 = 113, and the bottom margin of (64 - 60) / 2 = 2 puts the last
    // row at 2.
    EXPECT_TRUE(PixelNear(Texel(pixels, 128, 113, 2), 0, 0, 255));
    EXPECT_EQ(Texel(pixels, 128, 114, 2).a, 0);
    EXPECT_TRUE(PixelNear(Texel(pixels, 128, 60, 30), 128, 128, 128));
}

TEST_F(ImageGl, TinyTransparentPicturesGetNoTexture) {
    // Both pictures are 3 x 3 and fully opaque and differ only in depth, so the missing texture
    // follows from the 32 bits, not from the pixels' alpha.
    WriteFlatPicture("plixo2/art/gui/dot32.tga", 3, 3, 32, {255, 255, 255, 255});
    WriteFlatPicture("plixo2/art/gui/dot24.tga", 3, 3, 24, {255, 255, 255, 255});
    ImageRecord dot32 = {};
    GL_LoadImage(&dot32, "gui/dot32");
    // Having no texture is not a failure: the picture counts as loaded and its file size is
    // recorded.
    EXPECT_EQ(dot32.loaded, 1);
    EXPECT_EQ(dot32.hasTexture, 0);
    EXPECT_EQ(dot32.texture, 0u);
    EXPECT_EQ(dot32.fileWidth, 3u);
    ImageRecord dot24 = {};
    GL_LoadImage(&dot24, "gui/dot24");
    EXPECT_EQ(dot24.loaded, 1);
    EXPECT_EQ(dot24.hasTexture, 1);
    EXPECT_NE(dot24.texture, 0u);
}

TEST_F(ImageGl, EveryBitDepthUploadsItsColours) {
    glHasRectTextures = 1;
    // Colours that 16-bit pixels keep exactly.
    auto pattern = [](int x, int y) -> TestColour {
        if (y == 0) {
            // 248 is 31 * 8: its low three bits are zero, so five bits per channel are enough to
            // hold it.
            return x == 0 ? TestColour{248, 0, 0, 255} : TestColour{0, 248, 0, 255};
        }
        return {0, 0, 248, 255};
    };
    for (int bits : {8, 16, 24, 32}) {
        std::string name = "gui/depth" + std::to_string(bits);
        // Six pixels make a row of 18 bytes at 24 bits, no multiple of four, so an upload that
        // assumed padded rows would shift the colours.
        WriteTestPicture("plixo2/art/" + name + ".tga", 6, 4, bits, pattern);
        ImageRecord image = {};
        GL_LoadImage(&image, name.c_str());
        ASSERT_EQ(image.loaded, 1) << bits;
        ASSERT_EQ(image.hasTexture, 1) << bits;
        EXPECT_EQ(image.rectangle, 1) << bits;
        std::vector<uint8_t> pixels = TexturePixels(image);
        ASSERT_EQ(pixels.size(), 6u * 4u * 4u) << bits;
        // Top left, top right and bottom row: the three colours together check channel order,
        // column order and row order.
        EXPECT_TRUE(PixelNear(Texel(pixels, 6, 0, 3), 248, 0, 0)) << bits;
        EXPECT_TRUE(PixelNear(Texel(pixels, 6, 5, 3), 0, 248, 0)) << bits;
        EXPECT_TRUE(PixelNear(Texel(pixels, 6, 2, 0), 0, 0, 248)) << bits;
        EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR) << bits;
    }
}

TEST_F(ImageGl, AMissingPictureLeavesAnEmptyRecord) {
    ImageRecord image = {};
    GL_LoadImage(&image, "gui/nothing");
    EXPECT_EQ(image.loaded, 0);
    EXPECT_EQ(image.texture, 0u);
    EXPECT_EQ(image.hasTexture, 0);
    EXPECT_EQ(image.width, 0u);
    EXPECT_EQ(image.fileWidth, 0u);
    // Even the name stays empty, so a failed load cannot be mistaken for a picture that is there.
    EXPECT_STREQ(image.name, "");
}

TEST_F(ImageGl, ExactNamesTakeTheFormatFromTheFile) {
    WriteFlatPicture("plixo2/art/layers/sky.png", 64, 32, 24, {10, 20, 200, 255});
    // A PNG under a Targa name still loads: the signature wins.
    WriteFlatPicture("plixo2/art/layers/sea.png", 32, 32, 24, {10, 200, 20, 255});
    // Renaming changes only the ending; the bytes remain those of a PNG.
    std::filesystem::rename("plixo2/art/layers/sea.png", "plixo2/art/layers/sea.tga");
    ImageRecord sky = {};
    // Here the name carries its ending, and the record keeps it; GL_LoadImage is given names
    // without one.
    GL_LoadImageExact(&sky, "layers/sky.png");
    EXPECT_EQ(sky.loaded, 1);
    EXPECT_EQ(sky.width, 64u);
    EXPECT_STREQ(sky.name, "layers/sky.png");
    ImageRecord sea = {};
    GL_LoadImageExact(&sea, "layers/sea.tga");
    EXPECT_EQ(sea.loaded, 1);
    std::vector<uint8_t> pixels = TexturePixels(sea);
    EXPECT_TRUE(PixelNear(Texel(pixels, 32, 5, 5), 10, 200, 20));
}

TEST_F(ImageGl, AModificationFallsBackToTheGameFolder) {
    sysModActive = 1;
    // The modification's folder holds no such picture; it exists only in the game's own folder.
    snprintf(sysDataDir, sizeof(sysDataDir), "mods/MyMod/");
    WriteFlatPicture("plixo2/art/gui/base.tga", 8, 8, 24, {1, 2, 3, 255});
    ImageRecord image = {};
    GL_LoadImage(&image, "gui/base");
    EXPECT_EQ(image.loaded, 1);
    // The data folder still points at the modification, but with the flag off there is no second
    // place to look. The record was filled a moment ago, so this also shows that a failed load
    // clears it.
    sysModActive = 0;
    GL_LoadImage(&image, "gui/base");
    EXPECT_EQ(image.loaded, 0);
}

}  // namespace
