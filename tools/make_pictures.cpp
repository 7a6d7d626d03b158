// Writes the demo's pictures as Targa files below an output folder laid out
// like the run folder: the bitmap font with its width rows, the textures,
// the world sprites, the effect pictures and the post-process pictures;
// make_hud_pictures.cpp adds the HUD's.
//
//     make_pictures <generated folder>
//
// Everything is drawn here from code; the same run always writes the same
// bytes.
#include <FreeImage.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tools/particle_pictures.h"
#include "tools/picture_kit.h"

// ---------------------------------------------------------------------------
// Pictures
// ---------------------------------------------------------------------------

Picture MakePicture(int width, int height, Colour fill) {
    Picture picture;
    picture.width = width;
    picture.height = height;
    picture.pixels.assign((size_t)width * (size_t)height, fill);
    return picture;
}

void Put(Picture* picture, int x, int y, Colour colour) {
    if (x < 0 || y < 0 || x >= picture->width || y >= picture->height) {
        return;
    }
    picture->pixels[(size_t)y * (size_t)picture->width + (size_t)x] = colour;
}

Colour Get(const Picture& picture, int x, int y) {
    return picture.pixels[(size_t)y * (size_t)picture.width + (size_t)x];
}

void FillRect(Picture* picture, int x, int y, int width, int height, Colour colour) {
    for (int py = y; py < y + height; py++) {
        for (int px = x; px < x + width; px++) {
            Put(picture, px, py, colour);
        }
    }
}

void Frame(Picture* picture, int x, int y, int width, int height, int thickness, Colour colour) {
    FillRect(picture, x, y, width, thickness, colour);
    FillRect(picture, x, y + height - thickness, width, thickness, colour);
    FillRect(picture, x, y, thickness, height, colour);
    FillRect(picture, x + width - thickness, y, thickness, height, colour);
}

namespace {

uint8_t Clamp(int value) {
    return (uint8_t)(value < 0 ? 0 : (value > 255 ? 255 : value));
}

}  // namespace

Colour Shade(Colour colour, int amount) {
    return {Clamp(colour.r + amount), Clamp(colour.g + amount), Clamp(colour.b + amount), colour.a};
}

namespace {

// A fixed generator so that every build writes the same pictures.
uint32_t noiseState = 12345;
int Noise(int range) {
    noiseState = noiseState * 1103515245u + 12345u;
    return (int)((noiseState >> 16) % (uint32_t)range);
}

bool CreateFolders(const std::string& path) {
    for (size_t at = 1; at <= path.size(); at++) {
        if (at == path.size() || path[at] == '/') {
            std::string folder = path.substr(0, at);
            if (mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

bool Save(const std::string& root, const std::string& name, const Picture& picture, bool alpha) {
    std::string path = root + "/" + name + ".tga";
    std::string folder = path.substr(0, path.rfind('/'));
    if (!CreateFolders(folder)) {
        fprintf(stderr, "make_pictures: cannot create %s\n", folder.c_str());
        return false;
    }
    int bits = alpha ? 32 : 24;
    FIBITMAP* bitmap = FreeImage_Allocate(picture.width, picture.height, bits, FI_RGBA_RED_MASK,
                                          FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK);
    if (!bitmap) {
        return false;
    }
    for (int y = 0; y < picture.height; y++) {
        // FreeImage keeps the bottom row first.
        BYTE* line = FreeImage_GetScanLine(bitmap, picture.height - 1 - y);
        for (int x = 0; x < picture.width; x++) {
            Colour c = Get(picture, x, y);
            BYTE* pixel = line + x * (bits / 8);
            pixel[FI_RGBA_RED] = c.r;
            pixel[FI_RGBA_GREEN] = c.g;
            pixel[FI_RGBA_BLUE] = c.b;
            if (alpha) {
                pixel[FI_RGBA_ALPHA] = c.a;
            }
        }
    }
    bool saved = FreeImage_Save(FIF_TARGA, bitmap, path.c_str(), TARGA_DEFAULT) != 0;
    FreeImage_Unload(bitmap);
    if (!saved) {
        fprintf(stderr, "make_pictures: cannot write %s\n", path.c_str());
    }
    return saved;
}

namespace {

// ---------------------------------------------------------------------------
// The bitmap font: 5 x 7 glyphs with two rows of descender, drawn three
// pixels to a dot into rows of 16 glyphs, each row 32 pixels tall.
// ---------------------------------------------------------------------------

const int kDot = 3;
const int kGlyphRows = 9;
const int kFontGlyphs = 255;  // characters 32 to 286
const int kFontWidth = 512;
const int kFontHeight = 512;
const int kCellHeight = 32;
// Rows of empty space above a glyph in its cell.
const int kCellTop = 2;

struct Glyph {
    char character;
    const char* rows[kGlyphRows];
};

#define G7(c, r0, r1, r2, r3, r4, r5, r6) {c, {r0, r1, r2, r3, r4, r5, r6, ".....", "....."}}
#define G9(c, r0, r1, r2, r3, r4, r5, r6, r7, r8) {c, {r0, r1, r2, r3, r4, r5, r6, r7, r8}}

const Glyph kGlyphs[] = {
    G7('!', "..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."),
    G7('"', ".#.#.", ".#.#.", ".....", ".....", ".....", ".....", "....."),
    G7('#', ".#.#.", ".#.#.", "#####", ".#.#.", "#####", ".#.#.", ".#.#."),
    G7('$', "..#..", ".####", "#.#..", ".###.", "..#.#", "####.", "..#.."),
    G7('%', "##...", "##..#", "...#.", "..#..", ".#...", "#..##", "...##"),
    G7('&', ".##..", "#..#.", "#.#..", ".#...", "#.#.#", "#..#.", ".##.#"),
    G7('\'', "..#..", "..#..", ".....", ".....", ".....", ".....", "....."),
    G7('(', "...#.", "..#..", ".#...", ".#...", ".#...", "..#..", "...#."),
    G7(')', ".#...", "..#..", "...#.", "...#.", "...#.", "..#..", ".#..."),
    G7('*', ".....", "..#..", "#.#.#", ".###.", "#.#.#", "..#..", "....."),
    G7('+', ".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."),
    G9(',', ".....", ".....", ".....", ".....", ".....", "..#..", "..#..", ".#...", "....."),
    G7('-', ".....", ".....", ".....", "#####", ".....", ".....", "....."),
    G7('.', ".....", ".....", ".....", ".....", ".....", ".....", "..#.."),
    G7('/', ".....", "....#", "...#.", "..#..", ".#...", "#....", "....."),
    G7('0', ".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."),
    G7('1', "..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."),
    G7('2', ".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"),
    G7('3', "#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."),
    G7('4', "...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."),
    G7('5', "#####", "#....", "####.", "....#", "....#", "#...#", ".###."),
    G7('6', "..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."),
    G7('7', "#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."),
    G7('8', ".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."),
    G7('9', ".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."),
    G7(':', ".....", ".....", "..#..", ".....", ".....", "..#..", "....."),
    G9(';', ".....", ".....", "..#..", ".....", ".....", "..#..", "..#..", ".#...", "....."),
    G7('<', "...#.", "..#..", ".#...", "#....", ".#...", "..#..", "...#."),
    G7('=', ".....", ".....", "#####", ".....", "#####", ".....", "....."),
    G7('>', ".#...", "..#..", "...#.", "....#", "...#.", "..#..", ".#..."),
    G7('?', ".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."),
    G7('@', ".###.", "#...#", "....#", ".##.#", "#.#.#", "#.#.#", ".###."),
    G7('A', ".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"),
    G7('B', "####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."),
    G7('C', ".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."),
    G7('D', "###..", "#..#.", "#...#", "#...#", "#...#", "#..#.", "###.."),
    G7('E', "#####", "#....", "#....", "####.", "#....", "#....", "#####"),
    G7('F', "#####", "#....", "#....", "####.", "#....", "#....", "#...."),
    G7('G', ".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"),
    G7('H', "#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"),
    G7('I', ".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."),
    G7('J', "..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."),
    G7('K', "#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"),
    G7('L', "#....", "#....", "#....", "#....", "#....", "#....", "#####"),
    G7('M', "#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"),
    G7('N', "#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"),
    G7('O', ".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."),
    G7('P', "####.", "#...#", "#...#", "####.", "#....", "#....", "#...."),
    G7('Q', ".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"),
    G7('R', "####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"),
    G7('S', ".####", "#....", "#....", ".###.", "....#", "....#", "####."),
    G7('T', "#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."),
    G7('U', "#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."),
    G7('V', "#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."),
    G7('W', "#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."),
    G7('X', "#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"),
    G7('Y', "#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."),
    G7('Z', "#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"),
    G7('[', ".###.", ".#...", ".#...", ".#...", ".#...", ".#...", ".###."),
    G7('\\', ".....", "#....", ".#...", "..#..", "...#.", "....#", "....."),
    G7(']', ".###.", "...#.", "...#.", "...#.", "...#.", "...#.", ".###."),
    G7('^', "..#..", ".#.#.", "#...#", ".....", ".....", ".....", "....."),
    G7('_', ".....", ".....", ".....", ".....", ".....", ".....", "#####"),
    G7('`', ".#...", "..#..", ".....", ".....", ".....", ".....", "....."),
    G7('a', ".....", ".....", ".###.", "....#", ".####", "#...#", ".####"),
    G7('b', "#....", "#....", "#.##.", "##..#", "#...#", "#...#", "####."),
    G7('c', ".....", ".....", ".###.", "#....", "#....", "#...#", ".###."),
    G7('d', "....#", "....#", ".##.#", "#..##", "#...#", "#...#", ".####"),
    G7('e', ".....", ".....", ".###.", "#...#", "#####", "#....", ".###."),
    G7('f', "..##.", ".#..#", ".#...", "###..", ".#...", ".#...", ".#..."),
    G9('g', ".....", ".....", ".####", "#...#", "#...#", "#...#", ".####", "....#", ".###."),
    G7('h', "#....", "#....", "#.##.", "##..#", "#...#", "#...#", "#...#"),
    G7('i', "..#..", ".....", ".##..", "..#..", "..#..", "..#..", ".###."),
    G9('j', "...#.", ".....", "..##.", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."),
    G7('k', "#....", "#....", "#..#.", "#.#..", "##...", "#.#..", "#..#."),
    G7('l', ".##..", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."),
    G7('m', ".....", ".....", "##.#.", "#.#.#", "#.#.#", "#.#.#", "#.#.#"),
    G7('n', ".....", ".....", "#.##.", "##..#", "#...#", "#...#", "#...#"),
    G7('o', ".....", ".....", ".###.", "#...#", "#...#", "#...#", ".###."),
    G9('p', ".....", ".....", "####.", "#...#", "#...#", "#...#", "####.", "#....", "#...."),
    G9('q', ".....", ".....", ".####", "#...#", "#...#", "#...#", ".####", "....#", "....#"),
    G7('r', ".....", ".....", "#.##.", "##..#", "#....", "#....", "#...."),
    G7('s', ".....", ".....", ".####", "#....", ".###.", "....#", "####."),
    G7('t', ".#...", ".#...", "###..", ".#...", ".#...", ".#..#", "..##."),
    G7('u', ".....", ".....", "#...#", "#...#", "#...#", "#..##", ".##.#"),
    G7('v', ".....", ".....", "#...#", "#...#", "#...#", ".#.#.", "..#.."),
    G7('w', ".....", ".....", "#...#", "#...#", "#.#.#", "#.#.#", ".#.#."),
    G7('x', ".....", ".....", "#...#", ".#.#.", "..#..", ".#.#.", "#...#"),
    G9('y', ".....", ".....", "#...#", "#...#", "#...#", "#...#", ".####", "....#", ".###."),
    G7('z', ".....", ".....", "#####", "...#.", "..#..", ".#...", "#####"),
    G7('{', "...#.", "..#..", "..#..", ".#...", "..#..", "..#..", "...#."),
    G7('|', "..#..", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."),
    G7('}', ".#...", "..#..", "..#..", "...#.", "..#..", "..#..", ".#..."),
    G7('~', ".....", ".....", ".#...", "#.#.#", "...#.", ".....", "....."),
};

// Characters the font has no drawing for show a small open box.
const Glyph kUnknownGlyph =
    G7(0, ".....", ".....", "###..", "#.#..", "#.#..", "#.#..", "###..");

const Glyph* GlyphFor(int character) {
    for (const Glyph& glyph : kGlyphs) {
        if ((unsigned char)glyph.character == character) {
            return &glyph;
        }
    }
    return character == ' ' ? nullptr : &kUnknownGlyph;
}

// The inked columns of a glyph: first and last (or -1 when blank).
void InkColumns(const Glyph* glyph, int* first, int* last) {
    *first = -1;
    *last = -1;
    for (int column = 0; column < 5; column++) {
        for (int row = 0; row < kGlyphRows; row++) {
            if (glyph->rows[row][column] == '#') {
                if (*first < 0) {
                    *first = column;
                }
                *last = column;
            }
        }
    }
}

// Advance of a glyph in font-picture pixels: its ink and a gap of one dot.
int GlyphAdvance(int character) {
    const Glyph* glyph = GlyphFor(character);
    if (!glyph) {
        return 4 * kDot;
    }
    int first, last;
    InkColumns(glyph, &first, &last);
    return first < 0 ? 4 * kDot : (last - first + 2) * kDot;
}

// Draws a glyph with its top left corner at (x, y), dot pixels large.
void DrawGlyph(Picture* picture, int character, int x, int y, int dot, Colour colour) {
    const Glyph* glyph = GlyphFor(character);
    if (!glyph) {
        return;
    }
    int first, last;
    InkColumns(glyph, &first, &last);
    for (int row = 0; row < kGlyphRows; row++) {
        for (int column = first; column >= 0 && column <= last; column++) {
            if (glyph->rows[row][column] == '#') {
                FillRect(picture, x + (column - first) * dot, y + row * dot, dot, dot, colour);
            }
        }
    }
}

}  // namespace

int TextAdvance(const char* text, int dot) {
    int width = 0;
    for (const char* at = text; *at; at++) {
        width += GlyphAdvance((unsigned char)*at) * dot / kDot;
    }
    return width;
}

void DrawText(Picture* picture, const char* text, int x, int y, int dot, Colour colour) {
    for (const char* at = text; *at; at++) {
        DrawGlyph(picture, (unsigned char)*at, x, y, dot, colour);
        x += GlyphAdvance((unsigned char)*at) * dot / kDot;
    }
}

namespace {

bool WriteFont(const std::string& root, const std::string& widthsPath) {
    Picture font = MakePicture(kFontWidth, kFontHeight, {255, 255, 255, 0});
    std::string rows = "// Glyph widths of the generated font picture gui/font, 16 a row.\n";
    const Colour ink = {255, 255, 255, 255};
    for (int row = 0; row < 16; row++) {
        int x = 0;
        char line[256];
        int used = snprintf(line, sizeof(line), "FONTW %d", row);
        for (int k = 0; k < 16; k++) {
            int glyph = row * 16 + k;
            int advance = glyph < kFontGlyphs ? GlyphAdvance(32 + glyph) : 0;
            if (glyph < kFontGlyphs) {
                DrawGlyph(&font, 32 + glyph, x, row * kCellHeight + kCellTop, kDot, ink);
            }
            x += advance;
            used += snprintf(line + used, sizeof(line) - (size_t)used, " %d", advance);
        }
        rows += line;
        rows += "\n";
    }
    FILE* widths = fopen(widthsPath.c_str(), "wb");
    if (!widths) {
        fprintf(stderr, "make_pictures: cannot write %s\n", widthsPath.c_str());
        return false;
    }
    fputs(rows.c_str(), widths);
    fclose(widths);
    return Save(root, "art/gui/font", font, true);
}

// ---------------------------------------------------------------------------
// Textures. Everything that tiles has power-of-two sides.
// ---------------------------------------------------------------------------

Picture Speckled(int size, Colour base, int spread) {
    Picture picture = MakePicture(size, size, base);
    for (Colour& pixel : picture.pixels) {
        pixel = Shade(base, Noise(2 * spread + 1) - spread);
    }
    return picture;
}

Picture Bricks(int size) {
    const Colour mortar = {150, 145, 135, 255};
    Picture picture = Speckled(size, {150, 60, 45, 255}, 18);
    int course = size / 8;
    for (int y = 0; y < size; y++) {
        int row = y / course;
        for (int x = 0; x < size; x++) {
            int shifted = (x + (row % 2) * (size / 8)) % (size / 4);
            if (y % course == 0 || shifted == 0) {
                Put(&picture, x, y, mortar);
            }
        }
    }
    return picture;
}

Picture Plates(int size) {
    Picture picture = Speckled(size, {110, 118, 128, 255}, 6);
    int plate = size / 2;
    for (int py = 0; py < size; py += plate) {
        for (int px = 0; px < size; px += plate) {
            Frame(&picture, px, py, plate, plate, 2, {70, 76, 84, 255});
            const int inset = 6;
            const int rivets[4][2] = {{inset, inset},
                                      {plate - inset - 3, inset},
                                      {inset, plate - inset - 3},
                                      {plate - inset - 3, plate - inset - 3}};
            for (const auto& rivet : rivets) {
                FillRect(&picture, px + rivet[0], py + rivet[1], 3, 3, {170, 176, 186, 255});
            }
        }
    }
    return picture;
}

Picture Tiles(int size) {
    int tile = size / 4;
    return Painted(size, size, [tile](int x, int y) {
        bool light = ((x / tile) + (y / tile)) % 2 == 0;
        Colour colour = light ? Colour{200, 200, 190, 255} : Colour{60, 90, 120, 255};
        if (x % tile == 0 || y % tile == 0) {
            colour = {40, 40, 40, 255};
        }
        return Shade(colour, Noise(9) - 4);
    });
}

Picture Grass(int size) {
    Picture picture = Speckled(size, {95, 70, 45, 255}, 14);
    for (int x = 0; x < size; x++) {
        int blades = size / 4 + Noise(size / 8);
        for (int y = 0; y < blades; y++) {
            Put(&picture, x, y, Shade({60, 140, 50, 255}, Noise(31) - 15));
        }
    }
    return picture;
}

Picture Planks(int size) {
    int plank = size / 4;
    return Painted(size, size, [plank](int x, int y) {
        int grain = (int)(12.0 * sin((x + (y / plank) * 37) * 0.2 + sin(y * 0.15) * 2.0));
        Colour colour = Shade({140, 95, 55, 255}, grain + Noise(7) - 3);
        return y % plank == 0 ? Colour{70, 45, 25, 255} : colour;
    });
}

Picture Rock(int size) {
    Picture picture = Speckled(size, {105, 100, 95, 255}, 10);
    for (int i = 0; i < 24; i++) {
        int x = Noise(size);
        int y = Noise(size);
        int length = 6 + Noise(18);
        for (int step = 0; step < length; step++) {
            Put(&picture, (x + step) % size, (y + step / 2) % size, {55, 52, 50, 255});
        }
    }
    return picture;
}

// Bright moss that the overlay pass lays over the rock, transparent between.
Picture RockOverlay(int size) {
    Picture picture = MakePicture(size, size, {80, 200, 90, 0});
    for (int i = 0; i < size * 2; i++) {
        int x = Noise(size);
        int y = Noise(size);
        FillRect(&picture, x, y, 3, 3, {90, 210, 100, 200});
    }
    return picture;
}

Picture Stripes(int size, Colour a, Colour b) {
    return Painted(size, size, [=](int x, int y) { return ((x + y) / (size / 8)) % 2 == 0 ? b : a; });
}

// The shade gradients: black, opaque at s = 1 and clear at s = 0; the
// second one falls off faster.
Picture ShadeGradient(int size, double power) {
    return Painted(size, size, [=](int x, int) {
        double s = (double)x / (double)(size - 1);
        return Colour{0, 0, 0, Clamp((int)(pow(s, power) * 255.0 + 0.5))};
    });
}

// The strip a floor style hangs along its lines: the top row lies on the
// line (texture t = 1), a lit lip, then the body fading out downward.
Picture FloorEdge(int width, int height, Colour base) {
    const int lip = height / 8;
    Picture picture = Painted(width, height, [=](int, int y) {
        Colour colour = y < lip ? Shade(base, 60) : Shade(base, Noise(13) - 6 - y);
        int fade = y < height / 2 ? 255 : 255 * (height - 1 - y) / (height / 2);
        colour.a = Clamp(fade);
        return colour;
    });
    // Seams every quarter, so the repeats read as slabs.
    for (int x = 0; x < width; x += width / 4) {
        for (int y = lip; y < height / 2; y++) {
            Colour seam = Shade(Get(picture, x, y), -40);
            Put(&picture, x, y, seam);
        }
    }
    return picture;
}

// The cap at an open end of a strip: its left edge is the outer end, cut
// round (the end cap is drawn mirrored), the rest matches the strip.
Picture FloorEdgePoint(int width, int height, Colour base) {
    Picture picture = FloorEdge(width, height, base);
    const double radius = height * 0.5;
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            double dy = y < radius ? radius - y - 0.5 : 0.0;
            double dx = radius - x - 0.5;
            if (dx > 0.0 && dx * dx + dy * dy > radius * radius) {
                Put(&picture, x, y, {0, 0, 0, 0});
            }
        }
    }
    return picture;
}

bool WriteTextures(const std::string& root) {
    struct Texture {
        const char* name;
        Picture picture;
        bool alpha;
    };
    const Texture textures[] = {
        {"(fade)", MakePicture(8, 8, {0, 0, 0, 255}), false},
        {"(shade)", ShadeGradient(64, 1.0), true},
        {"(shade2)", ShadeGradient(64, 2.0), true},
        {"(world-track-door)", Stripes(64, {60, 60, 60, 255}, {200, 170, 30, 255}), false},
        {"(world-track-elevator)", Stripes(64, {50, 50, 55, 255}, {120, 120, 130, 255}), false},
        {"brick", Bricks(128), false},
        {"concrete", Speckled(128, {128, 128, 124, 255}, 12), false},
        {"dirt", Speckled(128, {100, 72, 48, 255}, 16), false},
        {"grass", Grass(128), false},
        {"metal", Plates(128), false},
        {"rock", Rock(128), false},
        {"rock_overlay", RockOverlay(128), true},
        {"tiles", Tiles(128), false},
        {"wood", Planks(128), false},
        // The floor styles of script/game/world.txt: "(world-<word>)" and
        // its end cap "(world-<word>-point)".
        {"(world-concrete)", FloorEdge(128, 32, {130, 128, 122, 255}), true},
        {"(world-concrete-point)", FloorEdgePoint(64, 32, {130, 128, 122, 255}), true},
        {"(world-metal)", FloorEdge(128, 32, {105, 112, 124, 255}), true},
        {"(world-metal-point)", FloorEdgePoint(64, 32, {105, 112, 124, 255}), true},
    };
    for (const Texture& texture : textures) {
        if (!Save(root, std::string("art/textures/") + texture.name, texture.picture,
                  texture.alpha)) {
            return false;
        }
    }
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------
// Sprite frames: "<name>_00" onward.
// ---------------------------------------------------------------------------

bool SaveSpriteFrame(const std::string& root, const char* name, int frame, const Picture& picture) {
    char file[200];
    snprintf(file, sizeof(file), "art/sprites/%s_%02d", name, frame);
    return Save(root, file, picture, true);
}

namespace {

// ---------------------------------------------------------------------------
// The wall clock and the fan. Each part that turns is drawn about the
// centre of its canvas, which is where the entity turns it, pointing up
// (to twelve) at angle 0.
// ---------------------------------------------------------------------------

const Colour kClear = {0, 0, 0, 0};

// Polar position of a pixel centre about the canvas centre: distance in
// pixels and the clockwise angle from straight up in degrees (0..360).
void Polar(int x, int y, int size, double* distance, double* degrees) {
    double dx = x + 0.5 - size / 2.0;
    double up = size / 2.0 - (y + 0.5);
    *distance = sqrt(dx * dx + up * up);
    double a = atan2(dx, up) * 180.0 / M_PI;
    *degrees = a < 0.0 ? a + 360.0 : a;
}

// A hand pointing up from the centre: width pixels wide, reaching length
// pixels out and tail pixels back through the centre, with a pointed tip.
Picture Hand(int size, int width, int length, int tail, Colour colour) {
    return Painted(size, size, [=](int x, int y) {
        double across = fabs(x + 0.5 - size / 2.0);
        double up = size / 2.0 - (y + 0.5);
        double tip = up > length - width ? (length - up) / width : 1.0;
        bool in = up >= -tail && up <= length && across <= width / 2.0 * (tip < 0.0 ? 0.0 : tip);
        return in ? colour : kClear;
    });
}

// The dial fills a circle of the given radius, the size of the clock's
// box, in the middle of a canvas the hands share.
Picture ClockFace(int size, double outer) {
    const Colour rim = {60, 62, 70, 255};
    const Colour dial = {235, 228, 205, 255};
    const Colour mark = {40, 40, 48, 255};
    return Painted(size, size, [=](int x, int y) {
        double r, a;
        Polar(x, y, size, &r, &a);
        if (r > outer) {
            return kClear;
        }
        if (r > outer - 3.0) {
            return Shade(rim, r > outer - 1.0 ? -20 : 0);
        }
        // Hour marks, longer and bolder at the quarters.
        double fromHour = fabs(fmod(a + 15.0, 30.0) - 15.0) * M_PI / 180.0 * r;
        bool quarter = (int)lround(a / 30.0) % 3 == 0;
        double inner = outer - (quarter ? 9.0 : 7.0);
        if (r > inner && r < outer - 4.0 && fromHour < (quarter ? 1.6 : 0.9)) {
            return mark;
        }
        return Shade(dial, -(int)(r / outer * 25.0));
    });
}

Picture Disc(int size, Colour colour) {
    return Painted(size, size, [=](int x, int y) {
        double r, a;
        Polar(x, y, size, &r, &a);
        return r > size / 2.0 ? kClear : Shade(colour, r > size / 2.0 - 1.5 ? -60 : 0);
    });
}

Picture FanHousing(int size) {
    const Colour steel = {120, 125, 135, 255};
    const Colour hole = {28, 30, 36, 255};
    Picture picture = Painted(size, size, [=](int x, int y) {
        double r, a;
        Polar(x, y, size, &r, &a);
        if (r < size / 2.0 - 4.0) {
            return Shade(hole, (int)(r / 4.0));
        }
        return r < size / 2.0 - 2.0 ? Shade(steel, -50) : steel;
    });
    Frame(&picture, 0, 0, size, size, 1, Shade(steel, -70));
    const int screws[4][2] = {{3, 3}, {size - 6, 3}, {3, size - 6}, {size - 6, size - 6}};
    for (const auto& screw : screws) {
        FillRect(&picture, screw[0], screw[1], 3, 3, {170, 176, 186, 255});
    }
    return picture;
}

// Four blades swept back against the turn, so the way it runs shows.
Picture FanRotor(int size) {
    const Colour blade = {215, 220, 230, 255};
    const Colour hub = {70, 72, 80, 255};
    double reach = size / 2.0 - 6.0;
    return Painted(size, size, [=](int x, int y) {
        double r, a;
        Polar(x, y, size, &r, &a);
        if (r < 5.0) {
            return Shade(hub, r > 3.5 ? -30 : 0);
        }
        if (r > reach) {
            return kClear;
        }
        double sweep = fmod(a + r * 1.2, 90.0);
        double widest = 20.0 + r * 0.9;
        if (sweep > widest) {
            return kClear;
        }
        // The leading edge lit, the trailing edge in shadow.
        return Shade(blade, sweep < 4.0 ? 30 : -(int)(sweep / widest * 45.0));
    });
}

// A guard of rings and a cross over the blades, open between.
Picture FanGrille(int size) {
    const Colour wire = {95, 100, 112, 255};
    return Painted(size, size, [=](int x, int y) {
        double r, a;
        Polar(x, y, size, &r, &a);
        double across = fabs(x + 0.5 - size / 2.0);
        double along = fabs(size / 2.0 - (y + 0.5));
        bool ring = fabs(r - 11.0) < 0.8 || fabs(r - 19.0) < 0.8 || fabs(r - (size / 2.0 - 5.0)) < 0.9;
        bool cross = r < size / 2.0 - 4.0 && (across < 1.0 || along < 1.0);
        return ring || cross ? wire : kClear;
    });
}

bool WriteClockAndFan(const std::string& root) {
    struct Named {
        const char* name;
        Picture picture;
    };
    const Named pictures[] = {
        {"clock_face", ClockFace(64, 24.0)},
        {"clock_minute", Hand(64, 4, 18, 3, {30, 32, 40, 255})},
        {"clock_second", Hand(64, 2, 20, 6, {210, 40, 30, 255})},
        {"clock_pin", Disc(8, {200, 170, 60, 255})},
        {"fan_housing", FanHousing(64)},
        {"fan_rotor", FanRotor(64)},
        {"fan_grille", FanGrille(64)},
    };
    for (const Named& named : pictures) {
        if (!Save(root, std::string("art/sprites/") + named.name + "_00", named.picture, true)) {
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------------------
// Layer pictures of the demo level: a sky that fills the screen and a
// skyline strip. Both scroll, so their sizes are powers of two.
// ---------------------------------------------------------------------------

bool WriteLayers(const std::string& root) {
    // Dark blue at the top, a warm haze near the horizon.
    Picture sky = Painted(512, 512, [](int, int y) {
        int t = y * 255 / 511;
        return Colour{Clamp(20 + t / 3), Clamp(30 + t / 4), Clamp(70 + t / 3), 255};
    });
    for (int star = 0; star < 90; star++) {
        Put(&sky, (star * 193) % 512, (star * 71) % 256, {230, 230, 255, 255});
    }
    if (!Save(root, "art/layers/sky", sky, false)) {
        return false;
    }
    Picture skyline = MakePicture(1024, 256, {0, 0, 0, 0});
    int x = 0;
    int block = 0;
    while (x < 1024) {
        int width = 40 + (block * 37) % 60;
        int height = 60 + (block * 53) % 150;
        Colour wall = {Clamp(25 + block % 3 * 6), Clamp(28 + block % 2 * 6), 40, 255};
        FillRect(&skyline, x, 256 - height, width - 4, height, wall);
        for (int wy = 256 - height + 8; wy < 248; wy += 14) {
            for (int wx = x + 6; wx < x + width - 12; wx += 12) {
                if ((wx * 7 + wy * 3 + block) % 5 == 0) {
                    FillRect(&skyline, wx, wy, 5, 6, {230, 200, 110, 255});
                }
            }
        }
        x += width;
        block++;
    }
    return Save(root, "art/layers/skyline", skyline, true);
}

// ---------------------------------------------------------------------------
// Post-process pictures: the start-up splash and the two side frames.
// ---------------------------------------------------------------------------

bool WritePostPictures(const std::string& root, const char* title) {
    Picture splash = MakePicture(512, 128, {0, 0, 0, 0});
    FillRect(&splash, 0, 16, 512, 96, {10, 20, 30, 220});
    Frame(&splash, 0, 16, 512, 96, 3, {0, 220, 90, 255});
    int dot = 2 * kDot;
    DrawText(&splash, title, (512 - TextAdvance(title, dot)) / 2, 64 - 7 * dot / 2, dot,
             {0, 255, 110, 255});
    if (!Save(root, "art/gui/cplixo_splash", splash, true)) {
        return false;
    }

    for (int side = 0; side < 2; side++) {
        // Lighter towards the game picture: the right edge of the left
        // frame, the left edge of the right one.
        Picture frame = Painted(256, 512, [side](int x, int y) {
            int towards = side == 0 ? x : 255 - x;
            int light = 20 + towards / 6 + ((y / 32) % 2) * 6;
            return Colour{Clamp(light / 2), Clamp(light), Clamp(light + 20), 255};
        });
        int edge = side == 0 ? 248 : 0;
        FillRect(&frame, edge, 0, 8, 512, {0, 200, 90, 255});
        if (!Save(root, side == 0 ? "art/gui/cplixo_frame1" : "art/gui/cplixo_frame2", frame,
                  false)) {
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------------------
// Effect pictures below art/effects/: glows, fire, rings and bands (the
// particle pieces come from particle_pictures.cpp). Every size is a power
// of two so the pictures can repeat where bands and rings scroll.
// ---------------------------------------------------------------------------

// Distance of a pixel centre from the picture's centre, 0 there and 1 at
// the nearer edge.
double Radius(int x, int y, int width, int height) {
    double dx = (x + 0.5 - width / 2.0) / (width / 2.0);
    double dy = (y + 0.5 - height / 2.0) / (height / 2.0);
    return sqrt(dx * dx + dy * dy);
}

uint8_t Level(double value) {
    return Clamp((int)lround(value * 255.0));
}

double Falloff(double r) {
    double f = 1.0 - r;
    return f < 0.0 ? 0.0 : f;
}

// A soft round glow of one colour whose alpha falls off with the power.
Picture Glow(int size, Colour colour, double power) {
    return Painted(size, size, [=](int x, int y) {
        double a = pow(Falloff(Radius(x, y, size, size)), power);
        return Colour{colour.r, colour.g, colour.b, Level(a * colour.a / 255.0)};
    });
}

// Fire: white hot at the centre through yellow and orange to a ragged
// transparent rim.
Picture Fire(int size) {
    return Painted(size, size, [size](int x, int y) {
        // A ragged rim: the radius wobbles with the angle.
        double angle = atan2(y + 0.5 - size / 2.0, x + 0.5 - size / 2.0);
        double r = Radius(x, y, size, size) * (1.0 + 0.08 * sin(angle * 7.0) + 0.05 * sin(angle * 13.0));
        double f = Falloff(r);
        return Colour{255, Level(0.35 + 0.65 * f), Level(f * f), Level(pow(f, 0.6))};
    });
}

// Rays around a centre: the teleport burst, the focus and electric
// flashes.
Picture Rays(int size, int rays, Colour colour, bool jagged) {
    return Painted(size, size, [=](int x, int y) {
        double dx = x + 0.5 - size / 2.0, dy = y + 0.5 - size / 2.0;
        double r = Radius(x, y, size, size);
        double angle = atan2(dy, dx) + (jagged ? 0.15 * sin(r * 40.0) : 0.0);
        double ray = pow(fabs(cos(angle * rays / 2.0)), jagged ? 24.0 : 6.0);
        double a = Falloff(r) * (0.25 + 0.75 * ray);
        return Colour{colour.r, colour.g, colour.b, Level(a)};
    });
}

// A band along x that repeats seamlessly: a jagged bolt or a wavy plasma
// stream across the middle rows.
Picture Band(int width, int height, Colour colour, bool bolt) {
    return Painted(width, height, [=](int x, int y) {
        double phase = 2.0 * M_PI * x / width;
        double centre = bolt ? 0.5 + 0.25 * sin(phase * 3.0) * cos(phase * 5.0) : 0.5 + 0.12 * sin(phase * 2.0);
        double v = (y + 0.5) / height;
        double d = fabs(v - centre);
        double core = bolt ? Falloff(d * 14.0) : Falloff(d * 4.0);
        double halo = Falloff(d * 2.2) * 0.5;
        double a = core > halo ? core : halo;
        int white = (int)(core * 255.0);
        return Colour{Clamp(colour.r + white), Clamp(colour.g + white), Clamp(colour.b + white), Level(a)};
    });
}

// The ring texture: u runs outward from the centre of a blast; a bright
// band sits between 0.4 and 0.8 with faint ripples on either side.
Picture Shockwave(int width, int height) {
    return Painted(width, height, [width](int x, int) {
        double u = (x + 0.5) / width;
        double band = Falloff(fabs(u - 0.6) * 5.0);
        double ripple = 0.25 * (0.5 + 0.5 * sin(u * 2.0 * M_PI * 4.0));
        return Colour{255, 255, 255, Level(band > ripple ? band : ripple)};
    });
}

// Streaks running down the picture: rain and the waterfall sheet.
Picture Streaks(int width, int height, Colour colour, int count) {
    Picture picture = MakePicture(width, height, {0, 0, 0, 0});
    for (int k = 0; k < count; k++) {
        int x = Noise(width);
        int top = Noise(height);
        int length = height / 4 + Noise(height / 2);
        for (int i = 0; i < length; i++) {
            Put(&picture, x, (top + i) % height, colour);
        }
    }
    return picture;
}

// A ring band for the power-up rings: v runs from the inner edge out.
Picture RingBand(int width, int height, Colour colour, int dashes) {
    return Painted(width, height, [=](int x, int y) {
        bool on = (x * dashes / width) % 2 == 0;
        double v = (y + 0.5) / height;
        double a = Falloff(fabs(v - 0.5) * 2.0) * (on ? 1.0 : 0.35);
        return Colour{colour.r, colour.g, colour.b, Level(a)};
    });
}

bool WriteEffectPictureSet(const std::string& root) {
    Picture cone = Painted(256, 128, [](int x, int y) {
        double along = (x + 0.5) / 256.0;
        double across = fabs((y + 0.5) / 128.0 - 0.5) * 2.0;
        double a = across <= along ? (1.0 - along) * Falloff(across / (along + 0.001)) : 0.0;
        return Colour{255, 250, 220, Level(a)};
    });
    struct Named {
        const char* name;
        Picture picture;
    };
    const Named pictures[] = {
        {"fx_explosion", Fire(128)},
        {"fx_teleport", Rays(128, 8, {120, 220, 255, 255}, false)},
        {"fx_light", Glow(128, {255, 255, 255, 255}, 2.0)},
        {"fx_shockwave", Shockwave(64, 16)},
        {"fx_waterfall", Streaks(64, 128, {200, 230, 255, 150}, 60)},
        {"fx_rain1", Streaks(32, 64, {200, 210, 230, 160}, 12)},
        {"fx_rain2", Streaks(32, 64, {200, 210, 230, 200}, 24)},
        {"fx_focus", Rays(256, 12, {255, 255, 255, 255}, false)},
        {"fx_flashlight", cone},
        {"fx_electric", Rays(256, 10, {150, 200, 255, 255}, true)},
        {"fx_lightning", Band(128, 32, {120, 170, 255, 255}, true)},
        {"fx_plasma", Band(128, 32, {60, 255, 220, 255}, false)},
        {"fx_quad1", RingBand(64, 32, {80, 140, 255, 255}, 8)},
        {"fx_quad2", RingBand(64, 32, {160, 200, 255, 255}, 4)},
        {"fx_freeload1", RingBand(64, 32, {255, 200, 60, 255}, 8)},
        {"fx_freeload2", RingBand(64, 32, {255, 230, 150, 255}, 4)},
    };
    for (const Named& named : pictures) {
        if (!Save(root, std::string("art/effects/") + named.name, named.picture, true)) {
            return false;
        }
    }
    // The particle pieces have their own painters.
    for (int i = 0; i < numParticlePictures; i++) {
        const ParticlePicture& piece = particlePictures[i];
        Picture picture = Painted(piece.width, piece.height, [&piece](int x, int y) {
            uint8_t rgba[4];
            piece.paint(x, y, rgba);
            return Colour{rgba[0], rgba[1], rgba[2], rgba[3]};
        });
        if (!Save(root, std::string("art/effects/") + piece.name, picture, true)) {
            return false;
        }
    }
    return true;
}

// The first game's effect pictures: the same painters under its own names,
// with a gas cloud, a waterfall crest and tinted drops of its own.
bool WriteFirstEffectPictureSet(const std::string& root) {
    Picture cone = Painted(256, 128, [](int x, int y) {
        double along = (x + 0.5) / 256.0;
        double across = fabs((y + 0.5) / 128.0 - 0.5) * 2.0;
        // A full beam that widens to the far end and thins out there.
        double a = across <= along ? (1.0 - 0.6 * along) * sqrt(Falloff(across / (along + 0.001))) : 0.0;
        return Colour{255, 250, 225, Level(a)};
    });
    struct Named {
        const char* name;
        Picture picture;
    };
    const Named pictures[] = {
        {"fx_explosion", Fire(128)},
        {"fx_teleport", Rays(128, 8, {120, 220, 255, 255}, false)},
        {"fx_light", Glow(128, {255, 255, 255, 255}, 2.0)},
        {"fx_waterfall", Streaks(64, 128, {200, 230, 255, 150}, 60)},
        {"fx_waterfall_top", Glow(64, {220, 240, 255, 200}, 1.5)},
        {"fx_rain", Streaks(64, 128, {200, 210, 230, 200}, 40)},
        {"fx_powerup", Rays(256, 12, {255, 255, 255, 255}, false)},
        {"fx_flashlight", cone},
        {"fx_electric", Rays(256, 10, {150, 200, 255, 255}, true)},
        {"fx_lightning", Band(128, 32, {120, 170, 255, 255}, true)},
        {"fx_gas", GasCloud(128)},
    };
    for (const Named& named : pictures) {
        if (!Save(root, std::string("art/effects/") + named.name, named.picture, true)) {
            return false;
        }
    }
    // Particle pieces: the first game's name and the painter it takes.
    const char* const pieces[][2] = {
        {"particle_shell1", "particle_shell1"},   {"particle_shell2", "particle_shell2"},
        {"particle_smoke", "particle_smoke1"},    {"particle_rubble", "particle_rubble"},
        {"particle_debris", "particle_debris1"},  {"particle_glass", "particle_glass"},
        {"particle_bubble", "particle_bubble"},   {"particle_water", "particle_liquid1"},
        {"particle_water_toxic", "particle_liquid2"}, {"particle_water_tank", "particle_liquid1"},
        {"particle_water_lava", "particle_liquid3"},  {"particle_gibs1", "particle_gibs1"},
        {"particle_gibs2", "particle_gibs2"},     {"particle_blood", "particle_blood"},
        {"particle_bloodmess", "particle_bloodmess"}, {"particle_paper", "particle_paper"},
    };
    for (const auto& piece : pieces) {
        const ParticlePicture* painter = nullptr;
        for (int i = 0; i < numParticlePictures; i++) {
            if (strcmp(particlePictures[i].name, piece[1]) == 0) {
                painter = &particlePictures[i];
            }
        }
        if (!painter) {
            return false;
        }
        Picture picture = Painted(painter->width, painter->height, [painter](int x, int y) {
            uint8_t rgba[4];
            painter->paint(x, y, rgba);
            return Colour{rgba[0], rgba[1], rgba[2], rgba[3]};
        });
        if (!Save(root, std::string("art/effects/") + piece[0], picture, true)) {
            return false;
        }
    }
    return WriteSnowPicture(root);
}

// Drawn before the other pictures: the noise those draw from must start
// where it always has.
bool WriteEffectPictures(const std::string& root) {
    uint32_t savedNoise = noiseState;
    bool ok = WriteEffectPictureSet(root);
    noiseState = savedNoise;
    return ok;
}

bool WriteFirstEffectPictures(const std::string& root) {
    uint32_t savedNoise = noiseState;
    bool ok = WriteFirstEffectPictureSet(root);
    noiseState = savedNoise;
    return ok;
}

// ---------------------------------------------------------------------------
// Menu pictures below art/gui/: the fixed menu and editor pieces (the HUD's
// and the pointers come from make_hud_pictures.cpp), the two loading
// pictures and the chapter pictures of the level lists.
// ---------------------------------------------------------------------------

const Colour kGuiGreen = {0, 220, 90, 255};

// A dark translucent panel with a lighter rim, for nine-slice boxes.
Picture Panel(int width, int height, int rim, Colour fill, Colour edge) {
    Picture picture = MakePicture(width, height, fill);
    Frame(&picture, 0, 0, width, height, rim, edge);
    return picture;
}

// A key cap's face and rim in a box of the picture; the mark is the
// caller's.
void DrawKeyCap(Picture* picture, int x, int y, int width, int height) {
    FillRect(picture, x, y, width, height, {30, 40, 50, 230});
    Frame(picture, x, y, width, height, 1, {200, 220, 210, 255});
}

// A square key cap with a mark drawn by the caller.
Picture KeyCap(int size) {
    Picture picture = MakePicture(size, size, kClear);
    DrawKeyCap(&picture, 1, 1, size - 2, size - 2);
    return picture;
}

// A city skyline under a title, framed: the loading pictures and the
// chapter pictures.
Picture Skyline(int width, int height, const char* title, int dot, Colour sky, Colour town, Colour glow) {
    Picture picture = Painted(width, height, [=](int, int y) {
        double t = (double)y / height;
        return Colour{Clamp((int)(sky.r * (1.0 - t * 0.6))), Clamp((int)(sky.g * (1.0 - t * 0.6))),
                      Clamp((int)(sky.b * (1.0 - t * 0.4))), 255};
    });
    uint32_t saved = noiseState;
    noiseState = 4242;
    for (int x = 0; x < width;) {
        int w = 16 + Noise(28);
        int h = (60 + Noise(130)) * height / 300;
        FillRect(&picture, x, height - h, w - 2, h, town);
        for (int wy = height - h + 8; wy < height - 12; wy += 14) {
            for (int wx = x + 4; wx < x + w - 8; wx += 9) {
                if (Noise(3) == 0) {
                    FillRect(&picture, wx, wy, 4, 6, glow);
                }
            }
        }
        x += w;
    }
    noiseState = saved;
    Frame(&picture, 0, 0, width, height, 4, glow);
    DrawText(&picture, title, (width - TextAdvance(title, dot)) / 2, height * 2 / 15, dot, glow);
    return picture;
}

bool WriteMenuPictures(const std::string& root) {
    Picture back = Painted(32, 24, [](int, int y) {
        // The centre column is the band behind sequence buttons.
        double edge = fabs(y + 0.5 - 12.0) / 12.0;
        return Colour{0, 0, 0, Level(0.85 * (1.0 - edge * edge))};
    });
    Picture box = Panel(64, 64, 3, {12, 24, 34, 215}, {0, 170, 80, 255});
    Picture effect = Painted(64, 256, [](int x, int y) {
        double across = 1.0 - fabs(x + 0.5 - 32.0) / 32.0;
        double pulse = 0.55 + 0.45 * sin(y * 2.0 * M_PI / 256.0 * 3.0);
        return Colour{255, 255, 255, Level(across * across * pulse)};
    });
    Picture logo = MakePicture(128, 128, kClear);
    for (int y = 0; y < 128; y++) {
        for (int x = 0; x < 128; x++) {
            double r = Radius(x, y, 128, 128);
            if (r < 1.0 && r > 0.86) {
                Put(&logo, x, y, kGuiGreen);
            } else if (r <= 0.86) {
                Put(&logo, x, y, {10, 20, 30, 200});
            }
        }
    }
    DrawText(&logo, "P2", (128 - TextAdvance("P2", 2 * kDot)) / 2, 64 - 7 * kDot, 2 * kDot, kGuiGreen);
    // A white pill outline with a glow inside its rim and a faint middle:
    // lit in the GUI colour it brackets a chosen item, drawn black it
    // outlines a slider without hiding its fill.
    Picture select = Painted(32, 24, [](int x, int y) {
        double dx = std::max(0.0, fabs(x + 0.5 - 16.0) - 4.0);
        double dy = fabs(y + 0.5 - 12.0);
        // Distance inward from the pill's edge (radius 12 at the ends).
        double inside = 12.0 - sqrt(dx * dx + dy * dy);
        if (inside < 0.0) {
            return kClear;
        }
        double alpha = inside < 2.0 ? 1.0 : 0.08 + 0.55 * exp(-(inside - 2.0) / 1.6);
        return Colour{255, 255, 255, Level(alpha)};
    });
    Picture title = MakePicture(512, 64, kClear);
    DrawText(&title, "PLIXO2", (512 - TextAdvance("PLIXO2", 3 * kDot)) / 2, 32 - 21 * kDot / 2, 3 * kDot,
             kGuiGreen);

    Picture hintSelect = KeyCap(16);
    FillRect(&hintSelect, 10, 4, 2, 7, {255, 255, 255, 255});
    FillRect(&hintSelect, 4, 9, 7, 2, {255, 255, 255, 255});
    Picture hintBack = KeyCap(16);
    DrawText(&hintBack, "x", 5, 4, 1, {255, 255, 255, 255});
    Picture hintPage = KeyCap(16);
    FillRect(&hintPage, 4, 4, 8, 2, {255, 255, 255, 255});
    FillRect(&hintPage, 4, 10, 8, 2, {255, 255, 255, 255});
    Picture hintScroll = KeyCap(16);
    FillRect(&hintScroll, 7, 3, 2, 10, {255, 255, 255, 255});

    Picture editArrow = Arrow(16, 16, true, {255, 255, 255, 255});

    struct Named {
        const char* name;
        const Picture* picture;
    };
    const Named pictures[] = {
        {"art/gui/menu_back", &back},
        {"art/gui/menu_next", nullptr},
        {"art/gui/menu_box", &box},
        {"art/gui/menu_effect", &effect},
        {"art/gui/menu_logo", &logo},
        {"art/gui/menu_select", &select},
        {"art/gui/menu_title", &title},
        {"art/gui/menu_hint_back", &hintBack},
        {"art/gui/menu_hint_page", &hintPage},
        {"art/gui/menu_hint_scroll", &hintScroll},
        {"art/gui/menu_hint_select", &hintSelect},
        {"art/gui/edit_arrow", &editArrow},
    };
    // The option arrows point left; the right arrow is drawn mirrored.
    Picture next = Arrow(12, 12, false, {255, 255, 255, 255});
    for (const Named& named : pictures) {
        if (!Save(root, named.name, named.picture ? *named.picture : next, true)) {
            return false;
        }
    }

    // The loading screen lights its second picture over the first from the
    // bottom up, so both share one size.
    Picture dim = Skyline(400, 300, "PLIXO2", 2 * kDot, {20, 30, 45, 255}, {8, 12, 18, 255}, {40, 60, 70, 255});
    Picture lit = Skyline(400, 300, "PLIXO2", 2 * kDot, {40, 110, 160, 255}, {10, 30, 40, 255}, {0, 255, 120, 255});
    Picture chapter =
        Skyline(256, 128, "THE STREET", kDot, {200, 120, 70, 255}, {30, 25, 40, 255}, {255, 220, 120, 255});
    Picture chapter2 =
        Skyline(256, 128, "ROOFTOPS", kDot, {60, 70, 140, 255}, {20, 20, 35, 255}, {140, 200, 255, 255});
    Picture chapter3 =
        Skyline(256, 128, "THE ANTENNA", kDot, {90, 30, 40, 255}, {15, 10, 20, 255}, {255, 90, 80, 255});
    return Save(root, "art/gui/image_loading1", dim, false) && Save(root, "art/gui/image_loading2", lit, false) &&
           Save(root, "art/gui/image_level1", chapter, false) && Save(root, "art/gui/image_level2", chapter2, false) &&
           Save(root, "art/gui/image_level3", chapter3, false);
}

// ---------------------------------------------------------------------------
// The co-op join panel's pictures and the achievements page's lock.
// ---------------------------------------------------------------------------

namespace {

// A player's head and shoulders in a round frame, with the player's number.
Picture PlayerPortrait(const char* number, Colour suit) {
    Picture picture = Painted(64, 64, [=](int x, int y) {
        double r = Radius(x, y, 64, 64);
        if (r > 1.0) {
            return kClear;
        }
        if (r > 0.9) {
            return kGuiGreen;
        }
        double hx = (x + 0.5 - 32.0) / 11.0, hy = (y + 0.5 - 24.0) / 12.0;
        double sx = (x + 0.5 - 32.0) / 22.0, sy = (y + 0.5 - 62.0) / 22.0;
        if (hx * hx + hy * hy <= 1.0) {
            return Colour{230, 190, 150, 255};
        }
        if (sx * sx + sy * sy <= 1.0) {
            return suit;
        }
        return Colour{12, 22, 30, 230};
    });
    DrawText(&picture, number, 48 - TextAdvance(number, 2) / 2, 6, 2, {255, 255, 255, 255});
    return picture;
}

}  // namespace

bool WriteCoopPictures(const std::string& root) {
    const Colour white = {255, 255, 255, 255};
    const Colour grey = {120, 130, 140, 255};
    Picture mouse = Painted(24, 32, [=](int x, int y) {
        double dx = (x + 0.5 - 12.0) / 11.0, dy = (y + 0.5 - 16.0) / 15.0;
        if (dx * dx + dy * dy > 1.0) {
            return kClear;
        }
        return y == 12 || (x == 12 && y < 12) ? Colour{30, 30, 30, 255} : white;
    });
    Picture pad = Painted(48, 32, [=](int x, int y) {
        double lx = (x + 0.5 - 12.0) / 12.0, rx = (x + 0.5 - 36.0) / 12.0, cy = (y + 0.5 - 14.0) / 13.0;
        bool grip = lx * lx + cy * cy <= 1.0 || rx * rx + cy * cy <= 1.0;
        bool body = x >= 10 && x < 38 && y >= 4 && y < 22;
        if (!grip && !body) {
            return kClear;
        }
        bool cross = (x >= 9 && x < 15 && y >= 12 && y < 14) || (x >= 11 && x < 13 && y >= 10 && y < 16);
        bool buttons = (x - 35) * (x - 35) + (y - 10) * (y - 10) < 5 || (x - 35) * (x - 35) + (y - 17) * (y - 17) < 5;
        return cross || buttons ? Colour{30, 30, 30, 255} : white;
    });
    // The pad's player light: one lit quarter, turned to the pad's number.
    Picture light = Painted(32, 32, [=](int x, int y) {
        double r = Radius(x, y, 32, 32);
        if (r < 0.6 || r > 0.95) {
            return kClear;
        }
        bool lit = x >= 16 && y < 16;
        return lit ? kGuiGreen : grey;
    });
    // The Esc cap fits the gap the panel's "Press    or" line leaves for it:
    // its rim on the picture's edge leaves its word room, and the last
    // column stays clear so that the "or" after it stands apart.
    Picture escape = MakePicture(21, 16, kClear);
    DrawKeyCap(&escape, 0, 0, 20, 16);
    DrawText(&escape, "ESC", (20 - TextAdvance("ESC", 1)) / 2 + 1, 4, 1, white);
    Picture a = Painted(24, 24, [=](int x, int y) {
        double r = Radius(x, y, 24, 24);
        return r <= 1.0 ? Colour{40, 170, 60, 255} : kClear;
    });
    DrawText(&a, "A", (24 - TextAdvance("A", 2)) / 2, 5, 2, white);
    Picture button = Painted(18, 24, [=](int x, int y) {
        double dx = (x + 0.5 - 9.0) / 8.0, dy = (y + 0.5 - 12.0) / 11.0;
        if (dx * dx + dy * dy > 1.0) {
            return kClear;
        }
        // The left button lit.
        return x < 9 && y < 10 ? kGuiGreen : white;
    });
    Picture lock = MakePicture(32, 32, kClear);
    Frame(&lock, 9, 3, 14, 14, 3, grey);
    FillRect(&lock, 6, 14, 20, 16, {150, 150, 160, 255});
    FillRect(&lock, 15, 19, 2, 6, {30, 30, 30, 255});
    return Save(root, "art/gui/image_mp_p1", PlayerPortrait("1", {40, 110, 220, 255}), true) &&
           Save(root, "art/gui/image_mp_p2", PlayerPortrait("2", {230, 120, 30, 255}), true) &&
           Save(root, "art/gui/image_mp_mouse", mouse, true) && Save(root, "art/gui/image_mp_xbox1", pad, true) &&
           Save(root, "art/gui/image_mp_xbox2", light, true) && Save(root, "art/gui/image_mp_esc", escape, true) &&
           Save(root, "art/gui/image_mp_a", a, true) && Save(root, "art/gui/image_mp_mb", button, true) &&
           Save(root, "art/gui/menu_lock", lock, true);
}

// ---------------------------------------------------------------------------
// The window's icon: the program's initials on a framed dark square.
// ---------------------------------------------------------------------------

bool WriteIcon(const std::string& root, const char* initials) {
    Picture icon = MakePicture(64, 64, {0, 0, 0, 0});
    FillRect(&icon, 2, 2, 60, 60, {10, 20, 30, 255});
    Frame(&icon, 2, 2, 60, 60, 4, {0, 220, 90, 255});
    int dot = kDot;
    DrawText(&icon, initials, (64 - TextAdvance(initials, dot)) / 2, 32 - 7 * dot / 2, dot,
             {0, 255, 110, 255});
    return Save(root, "art/gui/icon", icon, true);
}

}  // namespace

Picture RoundedBox(int width, int height, int radius, int rim, Colour glass, Colour edge) {
    return Painted(width, height, [&](int x, int y) {
        double px = x + 0.5, py = y + 0.5;
        double cx = px < radius ? radius : (px > width - radius ? width - radius : px);
        double cy = py < radius ? radius : (py > height - radius ? height - radius : py);
        double d = std::sqrt((px - cx) * (px - cx) + (py - cy) * (py - cy));
        if (d > radius) {
            return Colour{0, 0, 0, 0};
        }
        if (d > radius - rim || px < rim || py < rim || px > width - rim || py > height - rim) {
            return edge;
        }
        // A lighter band under the top rim.
        return y < rim + 3 ? Shade(glass, 18) : glass;
    });
}

Picture SpeechTail(int width, int height, Colour glass, Colour edge) {
    return Painted(width, height, [&](int x, int y) {
        double half = width * 0.5 * (1.0 - (y + 0.5) / height);
        double d = std::fabs(x + 0.5 - width * 0.5);
        if (d > half) {
            return Colour{0, 0, 0, 0};
        }
        return d > half - 2.0 ? edge : glass;
    });
}

// A filled triangle pointing left (or right), spanning the picture.
Picture Arrow(int width, int height, bool right, Colour colour) {
    return Painted(width, height, [=](int x, int y) {
        double across = fabs((y + 0.5) - height / 2.0) / (height / 2.0);
        double along = (right ? width - 1 - x : x) + 0.5;
        return along >= across * width ? colour : Colour{0, 0, 0, 0};
    });
}

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: make_pictures <generated folder>\n");
        return 2;
    }
    std::string generated = argv[1];
    std::string root = generated + "/plixo2";
    if (!CreateFolders(root)) {
        fprintf(stderr, "make_pictures: cannot create %s\n", root.c_str());
        return 1;
    }
    FreeImage_Initialise(FALSE);
    bool ok = WriteEffectPictures(root) && WriteFont(root, generated + "/font_widths.txt") && WriteTextures(root) &&
              WriteSequelWorldPictures(root) && WriteTerminalPictures(root) && WriteSequelEntityPictures(root) &&
              WriteClockAndFan(root) &&
              WriteLayers(root) && WritePostPictures(root, "PLIXO2") && WriteMenuPictures(root) &&
              WriteCoopPictures(root) && WriteIcon(root, "P2") && WriteHudPictures(root) && WriteEastEndPictures(root) &&
              WriteSequencePictures(root);
    // The first game's start-up pictures, in its own data folder.
    std::string first = generated + "/data";
    ok = ok && WriteFont(first, generated + "/font_widths.txt") && WriteFirstPictures(first) &&
         WriteFirstEffectPictures(first) &&
         WriteLayers(first) && WritePostPictures(first, "PLIXO") && WriteIcon(first, "P1") &&
         WriteFirstSequencePictures(first);
    FreeImage_DeInitialise();
    return ok ? 0 : 1;
}
