// The world sprites the build paints for the first game: as many frames as
// the drawing reaches for, and each one a picture, not a labelled block.
#include <FreeImage.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/support/test_paths.h"

namespace {

std::string FramePath(const char* name, int frame) {
    char file[64];
    snprintf(file, sizeof(file), "_%02d.tga", frame);
    return std::string(testBinaryDir) + "/generated/data/art/sprites/world/" + name + file;
}

// A sprite's frames run from _00 to the first missing number.
int FrameCount(const char* name) {
    int count = 0;
    while (count < 100) {
        FILE* file = fopen(FramePath(name, count).c_str(), "rb");
        if (!file) {
            break;
        }
        fclose(file);
        count++;
    }
    return count;
}

struct Rgba {
    int r, g, b, a;
    bool operator==(const Rgba& o) const {
        return r == o.r && g == o.g && b == o.b && a == o.a;
    }
};

Rgba PixelAt(FIBITMAP* bitmap, int x, int y) {
    RGBQUAD c = {};
    // Rows are stored from the bottom.
    FreeImage_GetPixelColor(bitmap, (unsigned)x, FreeImage_GetHeight(bitmap) - 1u - (unsigned)y, &c);
    return {c.rgbRed, c.rgbGreen, c.rgbBlue, c.rgbReserved};
}

// The lettered stand-in block older picture builds drew: clear outside a
// one-colour border set in by two pixels, opaque inside, with white
// lettering.
bool LetteredBlock(const std::string& path) {
    FIBITMAP* loaded = FreeImage_Load(FIF_TARGA, path.c_str(), 0);
    if (!loaded) {
        return false;
    }
    FIBITMAP* bitmap = FreeImage_ConvertTo32Bits(loaded);
    FreeImage_Unload(loaded);
    int w = (int)FreeImage_GetWidth(bitmap), h = (int)FreeImage_GetHeight(bitmap);
    bool block = w >= 8 && h >= 8 && PixelAt(bitmap, 0, 0).a == 0;
    Rgba border = PixelAt(bitmap, 2, 2);
    block = block && border.a == 255;
    for (int x = 2; block && x < w - 2; x++) {
        block = PixelAt(bitmap, x, 2) == border && PixelAt(bitmap, x, h - 3) == border;
    }
    for (int y = 2; block && y < h - 2; y++) {
        block = PixelAt(bitmap, 2, y) == border && PixelAt(bitmap, w - 3, y) == border;
    }
    bool white = false;
    for (int y = 4; block && !white && y < h - 4; y++) {
        for (int x = 4; !white && x < w - 4; x++) {
            white = PixelAt(bitmap, x, y) == Rgba{255, 255, 255, 255};
        }
    }
    FreeImage_Unload(bitmap);
    return block && white;
}

TEST(FirstWorldPicturesTest, EveryWorldSpriteHasItsFramesPainted) {
    struct Sprite {
        const char* name;
        int frames;
    };
    // The highest frame each drawer asks for, plus one; the fan's come in
    // pairs, one pair per style a fan may take.
    const Sprite sprites[] = {
        {"clock", 8},    {"door", 12},    {"elevator", 3}, {"emitter", 5}, {"fan", 4},     {"fishtank", 3},
        {"lock", 3},     {"pointer", 1},  {"screen", 6},   {"teleport", 7}, {"terminal", 12}, {"trigger", 7},
        {"video", 5},
    };
    for (const Sprite& sprite : sprites) {
        EXPECT_EQ(FrameCount(sprite.name), sprite.frames) << sprite.name;
        for (int f = 0; f < sprite.frames; f++) {
            EXPECT_FALSE(LetteredBlock(FramePath(sprite.name, f))) << sprite.name << " frame " << f;
        }
    }
}

// The detector finds such a block: a labelled square written here the way
// the generic writer draws one.
TEST(FirstWorldPicturesTest, ALetteredBlockIsRecognised) {
    FIBITMAP* bitmap = FreeImage_Allocate(32, 32, 32, FI_RGBA_RED_MASK, FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK);
    ASSERT_NE(bitmap, nullptr);
    for (int y = 0; y < 32; y++) {
        for (int x = 0; x < 32; x++) {
            bool inside = x >= 2 && x < 30 && y >= 2 && y < 30;
            bool rim = inside && (x < 4 || x >= 28 || y < 4 || y >= 28);
            bool letter = x >= 12 && x < 20 && y >= 12 && y < 14;
            RGBQUAD c = {0, 0, 0, 0};
            if (inside) {
                c = rim ? RGBQUAD{20, 20, 60, 255} : letter ? RGBQUAD{255, 255, 255, 255} : RGBQUAD{60, 60, 120, 255};
            }
            FreeImage_SetPixelColor(bitmap, (unsigned)x, (unsigned)y, &c);
        }
    }
    std::string path = ::testing::TempDir() + "first_lettered_block.tga";
    ASSERT_TRUE(FreeImage_Save(FIF_TARGA, bitmap, path.c_str(), 0));
    FreeImage_Unload(bitmap);
    EXPECT_TRUE(LetteredBlock(path));
    remove(path.c_str());
}

}  // namespace
