// The image loader: textures read back from OpenGL.
#include <GL/gl.h>
#include <GL/glext.h>

#include <FreeImage.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "tests/support/gl_fixture.h"

namespace {

// Each test starts with an open window, because textures can only be made and read back while
// OpenGL has a context. glEmptyImage is a global that outlives a single test, so it is blanked
// here.
class ImageGl : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        OpenWindow(800, 600);
        glEmptyImage = ImageRecord{};
    }
};

// Red in the top left corner, blue in the bottom right, grey elsewhere.
TestColour Corners(int x, int y, int width, int height) {
    // Here y counts from the top row, while the rows of Texel count from the bottom: in a picture
    // of 100 x 60 the red pixel is read back at (0, 59) and the blue one at (99, 0).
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
TEST_F(ImageGl, APictureNameThatLeavesTheArtFolderLoadsNothing) {
    auto grey = [](int, int) { return TestColour{128, 128, 128, 255}; };
    // This file really exists outside the art folder. Without it the loads below would fail for
    // want of a file and prove nothing about the name.
    WriteTestPicture("plixo2/escaped.tga", 32, 32, 24, grey);
    WriteTestPicture("plixo2/art/layers/sky/night.tga", 32, 32, 24, grey);
    ImageRecord image = {};
    // From plixo2/art/layers the two steps up lead to plixo2, so the name points exactly at the
    // file written above.
    GL_LoadImageExact(&image, "layers/../../escaped.tga");
    EXPECT_EQ(image.loaded, 0);
    GL_LoadImage(&image, "layers/../../escaped");
    EXPECT_EQ(image.loaded, 0);
    // A slash alone is no reason to refuse: a plain subfolder loads, into the same record that was
    // refused twice.
    GL_LoadImageExact(&image, "layers/sky/night.tga");
    EXPECT_EQ(image.loaded, 1);
}

TEST_F(ImageGl, AnOddSizedPictureBecomesARectangleTexture) {
    // Set by hand so that the test takes the rectangle path whatever the driver offers.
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
    // The size is asserted before any texel is read, since the fixed positions below only make
    // sense in a buffer of 100 x 60 pixels of four bytes.
    ASSERT_EQ(pixels.size(), 100u * 60u * 4u);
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
    // 100 and 60 round up to the powers of two 128 and 64. Width and height describe the texture,
    // fileWidth and fileHeight still the picture.
    EXPECT_EQ(image.width, 128u);
    EXPECT_EQ(image.height, 64u);
    EXPECT_EQ(image.fileWidth, 100u);
    EXPECT_EQ(image.fileHeight, 60u);
    std::vector<uint8_t> pixels = TexturePixels(image);
    ASSERT_EQ(pixels.size(), 128u * 64u * 4u);
    // The picture's top left pixel sits at (14, 2) from the top left: row
    // 61 from the bottom. Around it the texture is transparent.
    TestPixel topLeft = Texel(pixels, 128, 14, 61);
    // The margins are (128 - 100) / 2 = 14 columns and (64 - 60) / 2 = 2 rows. Row 2 from the top
    // is row 63 - 2 = 61 from the bottom.
    EXPECT_TRUE(PixelNear(topLeft, 255, 0, 0));
    EXPECT_EQ(topLeft.a, 255);
    EXPECT_EQ(Texel(pixels, 128, 13, 61).a, 0);
    EXPECT_EQ(Texel(pixels, 128, 14, 62).a, 0);
    // The blue corner lies at column 14 + 99 = 113 and at row 2 + 59 = 61 from the top, which is
    // row 2 from the bottom. Column 114 is already margin.
    EXPECT_TRUE(PixelNear(Texel(pixels, 128, 113, 2), 0, 0, 255));
    EXPECT_EQ(Texel(pixels, 128, 114, 2).a, 0);
    EXPECT_TRUE(PixelNear(Texel(pixels, 128, 60, 30), 128, 128, 128));
}

// Both pictures are opaque white and differ only in depth, so it is the 32-bit format and not the
// alpha values that costs the small picture its texture.
TEST_F(ImageGl, TinyTransparentPicturesGetNoTexture) {
    WriteFlatPicture("plixo2/art/gui/dot32.tga", 3, 3, 32, {255, 255, 255, 255});
    WriteFlatPicture("plixo2/art/gui/dot24.tga", 3, 3, 24, {255, 255, 255, 255});
    ImageRecord dot32 = {};
    GL_LoadImage(&dot32, "gui/dot32");
    // A record can be loaded and yet have no texture. Code that wants to draw must look at
    // hasTexture, not at loaded alone.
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
    // With rectangle textures the 6 x 4 picture is not padded, so its texels can be looked up by
    // their own coordinates.
    glHasRectTextures = 1;
    // Colours that 16-bit pixels keep exactly.
    auto pattern = [](int x, int y) -> TestColour {
        // 248 is 11111000 in binary: cutting a channel to five bits drops only zeros.
        if (y == 0) {
            return x == 0 ? TestColour{248, 0, 0, 255} : TestColour{0, 248, 0, 255};
        }
        return {0, 0, 248, 255};
    };
    for (int bits : {8, 16, 24, 32}) {
        std::string name = "gui/depth" + std::to_string(bits);
        WriteTestPicture("plixo2/art/" + name + ".tga", 6, 4, bits, pattern);
        ImageRecord image = {};
        GL_LoadImage(&image, name.c_str());
        // The depth is added to each message because one loop serves all four. A failed assertion
        // ends the whole test, so later depths are then not tried.
        ASSERT_EQ(image.loaded, 1) << bits;
        ASSERT_EQ(image.hasTexture, 1) << bits;
        EXPECT_EQ(image.rectangle, 1) << bits;
        std::vector<uint8_t> pixels = TexturePixels(image);
        ASSERT_EQ(pixels.size(), 6u * 4u * 4u) << bits;
        // Row 3 is the top row of four: red at column 0 and green up to column 5. Row 0 is the
        // bottom, which is blue.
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
    // A failed load does not leave the requested name in the record. The texture slots further
    // down differ: they keep their name when their picture is refused.
    EXPECT_STREQ(image.name, "");
}

TEST_F(ImageGl, ExactNamesTakeTheFormatFromTheFile) {
    WriteFlatPicture("plixo2/art/layers/sky.png", 64, 32, 24, {10, 20, 200, 255});
    // A PNG under a Targa name still loads: the signature wins.
    WriteFlatPicture("plixo2/art/layers/sea.png", 32, 32, 24, {10, 200, 20, 255});
    // Renaming changes no bytes, so the file is still a PNG inside.
    std::filesystem::rename("plixo2/art/layers/sea.png", "plixo2/art/layers/sea.tga");
    ImageRecord sky = {};
    GL_LoadImageExact(&sky, "layers/sky.png");
    EXPECT_EQ(sky.loaded, 1);
    EXPECT_EQ(sky.width, 64u);
    // The exact loader keeps the extension in the name, where GL_LoadImage is given a name without
    // one.
    EXPECT_STREQ(sky.name, "layers/sky.png");
    ImageRecord sea = {};
    GL_LoadImageExact(&sea, "layers/sea.tga");
    EXPECT_EQ(sea.loaded, 1);
    std::vector<uint8_t> pixels = TexturePixels(sea);
    EXPECT_TRUE(PixelNear(Texel(pixels, 32, 5, 5), 10, 200, 20));
}

TEST_F(ImageGl, AModificationFallsBackToTheGameFolder) {
    sysModActive = 1;
    snprintf(sysDataDir, sizeof(sysDataDir), "mods/MyMod/");
    // The picture lies only in the game's own folder and not under mods/MyMod/, so it can only be
    // found by falling back.
    WriteFlatPicture("plixo2/art/gui/base.tga", 8, 8, 24, {1, 2, 3, 255});
    ImageRecord image = {};
    GL_LoadImage(&image, "gui/base");
    EXPECT_EQ(image.loaded, 1);
    // sysDataDir still names the folder of the modification, where there is no such picture. With
    // the flag off there is no fallback, and the reused record goes back to not loaded.
    sysModActive = 0;
    GL_LoadImage(&image, "gui/base");
    EXPECT_EQ(image.loaded, 0);
}

// A Targa of a few bytes whose header claims a picture of the given size:
// 24-bit, run-length encoded, one run of one pixel.
void WriteTargaHeader(const std::string& path, int width, int height) {
    std::vector<uint8_t> bytes(69, 0);
    bytes[2] = 10;
    // Targa stores its sizes low byte first, in two bytes each: 20000 becomes 32 and 78, as 78 *
    // 256 + 32 = 20000. Sizes above 65535 do not fit.
    bytes[12] = (uint8_t)(width & 255);
    bytes[13] = (uint8_t)(width >> 8);
    bytes[14] = (uint8_t)(height & 255);
    bytes[15] = (uint8_t)(height >> 8);
    bytes[16] = 24;
    // The high bit marks a run and the low seven bits give its length less one, so this stands for
    // 128 equal pixels, far fewer than the header claims.
    bytes[18] = 0xFF;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // The stream is a temporary: it is flushed and closed at the end of this statement, so the
    // file is complete when the function returns.
    std::ofstream(path, std::ios::binary).write((const char*)bytes.data(), (long)bytes.size());
}

int CountLogLines(const std::string& text) {
    int count = 0;
    for (const std::string& line : ReadLogLines()) {
        // The comparison adds 0 or 1, so a line that holds the text twice still counts once.
        count += line.find(text) != std::string::npos;
    }
    return count;
}

// A hostile file claims a picture far beyond any texture: it is refused
// from its header, before anything is decoded, and its slot stays empty
// while the others load.
TEST_F(ImageGl, PicturesClaimingHugeSizesAreRefusedFromTheirHeader) {
    InstallDemoData();
    // Both files must be in place before GL_LoadStaticTextures scans the folder.
    WriteTargaHeader("plixo2/art/textures/huge.tga", 20000, 20000);
    WriteTargaHeader("plixo2/art/textures/wide.tga", 22627, 26435);
    StartGraphics();
    GLint driver = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &driver);
    // The loader's limit is the smaller of what the driver reports and IMAGE_MAX_SIZE.
    EXPECT_EQ(glMaxTextureSize, driver < IMAGE_MAX_SIZE ? driver : IMAGE_MAX_SIZE);
    EXPECT_GT(glMaxRectangleSize, 0);
    GL_LoadStaticTextures();
    for (const char* name : {"huge", "wide"}) {
        const ImageRecord& slot = glTextures[GL_GetTexture(name, false, false, false)];
        // The name is checked as well as the empty picture, because an unknown name could lead to
        // another slot.
        EXPECT_STREQ(slot.name, name);
        EXPECT_EQ(slot.loaded, 0) << name;
        EXPECT_EQ(slot.texture, 0u) << name;
        EXPECT_EQ(slot.width, 0u) << name;
    }
    EXPECT_EQ(CountLogLines("**WARNING [GL_LoadImageFile]: Picture too large [value: "
                            "textures/huge] [event: 20000 x 20000]"),
              1);
    // One warning for each of the two files: neither is reported twice, and no other picture is
    // refused.
    EXPECT_EQ(CountLogLines("Picture too large"), 2);
    EXPECT_EQ(glTextures[GL_GetTexture("brick", false, false, false)].loaded, 1);

    // Right at the limit a picture still loads.
    glHasRectTextures = 0;
    // Only the width is at the limit. One pixel more is refused below, so the limit itself is
    // still allowed.
    WriteFlatPicture("plixo2/art/gui/limit.tga", glMaxTextureSize, 2, 24, {1, 2, 3, 255});
    WriteFlatPicture("plixo2/art/gui/beyond.tga", glMaxTextureSize + 1, 2, 24, {1, 2, 3, 255});
    ImageRecord image = {};
    GL_LoadImage(&image, "gui/limit");
    EXPECT_EQ(image.loaded, 1);
    // The record holds the first picture's texture, so it is freed before the same record takes
    // the next picture.
    GL_FreeImage(&image);
    GL_LoadImage(&image, "gui/beyond");
    EXPECT_EQ(image.loaded, 0);
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}

// The driver itself refuses a texture (here one beyond its size, which the
// loader is made to believe it takes): the picture counts as not loaded,
// its texture is gone and no error is left behind.
TEST_F(ImageGl, ATextureTheDriverRefusesIsNotLoaded) {
    GLint driver = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &driver);
    ASSERT_GT(driver, 0);
    glHasRectTextures = 0;
    // This lifts the loader's own limit to 16777216, so the picture passes the check of its header
    // and gets as far as the driver. At a driver limit of 16384 it is 16385 wide, or 32768 once
    // padded to a power of two, and too wide either way.
    glMaxTextureSize = 1 << 24;
    WriteFlatPicture("plixo2/art/gui/toowide.tga", driver + 1, 1, 24, {9, 9, 9, 255});
    ImageRecord image = {};
    GL_LoadImage(&image, "gui/toowide");
    EXPECT_EQ(image.loaded, 0);
    EXPECT_EQ(image.texture, 0u);
    EXPECT_EQ(image.hasTexture, 0);
    EXPECT_EQ(image.width, 0u);
    EXPECT_EQ(CountLogLines("**WARNING [GL_LoadImageFile]: Unable to create texture [value: "
                            "gui/toowide]"),
              1);
    // The failed upload raises an OpenGL error, which would stay pending and be blamed on later
    // calls if the loader did not clear it.
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}

// Pictures of 16 bits a channel and of floating-point pixels load with
// their stored values in bytes; grey stays grey.
TEST_F(ImageGl, OtherPixelTypesBecomeBytes) {
    struct Case {
        const char* file;
        FREE_IMAGE_TYPE type;
        FREE_IMAGE_FORMAT format;
        int r, g, b, a;
    };
    // The 16-bit values keep their high byte: 0x4080 gives 0x40 = 64 and 0xC000 gives 192. Floats
    // are scaled by 255: 0.75 gives 191.25, so 191, and 0.125 gives 31.875, so 32. Types without
    // alpha come out opaque.
    const Case cases[] = {
        {"layers/grey16.png", FIT_UINT16, FIF_PNG, 64, 64, 64, 255},
        {"layers/colour16.png", FIT_RGB16, FIF_PNG, 192, 64, 32, 255},
        {"layers/alpha16.png", FIT_RGBA16, FIF_PNG, 192, 64, 32, 128},
        {"layers/greyfloat.tif", FIT_FLOAT, FIF_TIFF, 64, 64, 64, 255},
        {"layers/colourfloat.tif", FIT_RGBF, FIF_TIFF, 191, 64, 32, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        FIBITMAP* bitmap = FreeImage_AllocateT(c.type, 8, 8);
        ASSERT_NE(bitmap, nullptr);
        for (int y = 0; y < 8; y++) {
            // Each row is fetched anew, because FreeImage may pad rows and one does not have to
            // follow directly on the last.
            BYTE* line = FreeImage_GetScanLine(bitmap, y);
            for (int x = 0; x < 8; x++) {
                switch (c.type) {
                case FIT_UINT16:
                    ((uint16_t*)line)[x] = 0x4080;
                    break;
                case FIT_RGB16:
                    ((FIRGB16*)line)[x] = {0xC000, 0x4000, 0x2000};
                    break;
                case FIT_RGBA16:
                    ((FIRGBA16*)line)[x] = {0xC000, 0x4000, 0x2000, 0x8000};
                    break;
                case FIT_FLOAT:
                    ((float*)line)[x] = 0.25f;
                    break;
                // Only FIT_RGBF is left for this branch. A new type in the table needs a case of
                // its own, or its pixels would be written as three floats.
                default:
                    ((FIRGBF*)line)[x] = {0.75f, 0.25f, 0.125f};
                    break;
                }
            }
        }
        std::string path = std::string("plixo2/art/") + c.file;
        // FreeImage_Save does not create folders.
        std::filesystem::create_directories("plixo2/art/layers");
        ASSERT_TRUE(FreeImage_Save(c.format, bitmap, path.c_str(), 0));
        FreeImage_Unload(bitmap);

        ImageRecord image = {};
        GL_LoadImageExact(&image, c.file);
        ASSERT_EQ(image.loaded, 1);
        ASSERT_EQ(image.hasTexture, 1);
        std::vector<uint8_t> pixels = TexturePixels(image);
        ASSERT_EQ(pixels.size(), 8u * 8u * 4u);
        TestPixel texel = Texel(pixels, 8, 3, 3);
        // A difference of 1 leaves room for rounding when 16-bit and floating-point values are
        // brought down to bytes. Alpha is compared on its own in the next line.
        EXPECT_TRUE(PixelNear(texel, c.r, c.g, c.b, 1));
        EXPECT_NEAR(texel.a, c.a, 1);
        EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
    }
}

// The checksum that PNG puts at the end of each chunk, worked out bit by bit without a table. It
// starts from all ones and is inverted at the end, as the format demands.
uint32_t Crc32(const uint8_t* data, size_t size) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; i++) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; bit++) {
            // 0 - 1 wraps to all ones and 0 - 0 stays zero, so the constant is mixed in only when
            // the bit shifted out was set.
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

// PNG stores numbers with the high byte first: 100000 is 0x000186A0 and goes out as 00 01 86 A0.
// The shift is signed so that the loop can end at -8.
void PutBig32(std::vector<uint8_t>* bytes, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes->push_back((uint8_t)(value >> shift));
    }
}

// A grey PNG of one value whose gAMA chunk says the values are linear
// (gamma 1.0): written by FreeImage, the chunk put in after the header.
void WriteLinearPng(const std::string& path, uint8_t value) {
    FIBITMAP* bitmap = FreeImage_Allocate(8, 8, 8);
    RGBQUAD* palette = FreeImage_GetPalette(bitmap);
    // Entry i holds grey i, so a pixel's byte is its grey value: 64 stands for (64, 64, 64).
    for (int i = 0; i < 256; i++) {
        palette[i].rgbRed = palette[i].rgbGreen = palette[i].rgbBlue = (BYTE)i;
    }
    for (int y = 0; y < 8; y++) {
        memset(FreeImage_GetScanLine(bitmap, y), value, 8);
    }
    FIMEMORY* memory = FreeImage_OpenMemory();
    // A failed assertion only leaves this function, which must return void for that. The test
    // itself goes on and then fails at its own check of the loaded picture.
    ASSERT_TRUE(FreeImage_SaveToMemory(FIF_PNG, bitmap, memory, 0));
    BYTE* data = nullptr;
    DWORD size = 0;
    ASSERT_TRUE(FreeImage_AcquireMemory(memory, &data, &size));
    // The bytes belong to the memory stream, so they are copied before it is closed.
    std::vector<uint8_t> png(data, data + size);
    FreeImage_CloseMemory(memory);
    FreeImage_Unload(bitmap);

    // The signature and IHDR take 8 + 25 bytes.
    std::vector<uint8_t> chunk;
    // The length counts only the data, not the type or the checksum. The whole chunk comes to 4 +
    // 4 + 4 + 4 = 16 bytes.
    PutBig32(&chunk, 4);
    const uint8_t type[4] = {'g', 'A', 'M', 'A'};
    chunk.insert(chunk.end(), type, type + 4);
    // gAMA holds the gamma times 100000, so this is 1.0.
    PutBig32(&chunk, 100000);
    // The checksum covers type and data but not the length: it skips 4 bytes and takes 8. It is
    // worked out before the vector grows, so the pointer is still valid.
    PutBig32(&chunk, Crc32(chunk.data() + 4, 8));
    // Position 33 is right behind IHDR. The chunk has to come before the palette and the pixel
    // data.
    png.insert(png.begin() + 33, chunk.begin(), chunk.end());
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary).write((const char*)png.data(), (long)png.size());
}

TEST_F(ImageGl, PngKeepsItsStoredValuesWhateverItsGamma) {
    WriteLinearPng("plixo2/art/layers/linear.png", 64);
    ImageRecord image = {};
    GL_LoadImageExact(&image, "layers/linear.png");
    ASSERT_EQ(image.loaded, 1);
    std::vector<uint8_t> pixels = TexturePixels(image);
    ASSERT_EQ(pixels.size(), 8u * 8u * 4u);
    // The tolerance is 0 on purpose. Correcting linear values for a display gamma of 2.2 would
    // turn 64 into about 136.
    EXPECT_TRUE(PixelNear(Texel(pixels, 8, 4, 4), 64, 64, 64, 0));
}

// The folder scan takes "*.tga" in any case and registers the name without
// its extension; the picture loads whatever the extension's case.
TEST_F(ImageGl, TexturesWithCapitalExtensionsLoad) {
    const std::string folder = "plixo2/art/textures/";
    WriteFlatPicture(folder + "brick.tga", 8, 8, 24, {200, 0, 0, 255});
    // The files are written under temporary lower-case names and renamed, so that only the name on
    // disk has the capitals.
    WriteFlatPicture(folder + "tmp_rock.tga", 8, 8, 24, {0, 200, 0, 255});
    std::filesystem::rename(folder + "tmp_rock.tga", folder + "ROCK.TGA");
    WriteFlatPicture(folder + "tmp_moss.tga", 8, 8, 24, {0, 0, 200, 255});
    std::filesystem::rename(folder + "tmp_moss.tga", folder + "Moss.Tga");
    StartGraphics();
    GL_LoadStaticTextures();
    for (const char* name : {"brick", "ROCK", "Moss"}) {
        const ImageRecord& slot = glTextures[GL_GetTexture(name, false, false, false)];
        // This shows that the lookup found the slot registered for this file, with the case of its
        // name kept.
        EXPECT_STREQ(slot.name, name);
        EXPECT_EQ(slot.loaded, 1) << name;
        EXPECT_NE(slot.texture, 0u) << name;
    }
    // Each file has a colour of its own, so green shows that the slot holds ROCK and not one of
    // its neighbours.
    std::vector<uint8_t> pixels = TexturePixels(glTextures[GL_GetTexture("ROCK", false, false, false)]);
    EXPECT_TRUE(PixelNear(Texel(pixels, 8, 4, 4), 0, 200, 0));
    // The loader must not have logged anything on the way, even for pictures that loaded in the
    // end. The log is printed if it did.
    EXPECT_EQ(ReadLog().find("[GL_LoadImageFile]"), std::string::npos) << ReadLog();
}

}  // namespace
