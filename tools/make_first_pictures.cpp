// The first game's own start-up pictures below its data folder: the level
// textures and the built-in ones the texture table names, the menu's
// selection bar, the world sprites and the entities' sprites. make_pictures writes the
// font, the splash, the side frames, the layers and the icon beside them.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "tools/picture_kit.h"

namespace {

const Colour kClear = {0, 0, 0, 0};

// A small repeatable hash of a pixel: the same grain on every build.
int Grain(int x, int y, int seed) {
    unsigned h = (unsigned)x * 374761393u + (unsigned)y * 668265263u + (unsigned)seed * 2147483647u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return (int)((h ^ (h >> 16)) & 0xFF);
}

// Cast concrete: grey with fine grain and a seam every 64 pixels.
Picture Concrete(int size) {
    return Painted(size, size, [](int x, int y) {
        int light = 118 + Grain(x, y, 1) % 17 - 8;
        if (x % 64 == 0 || y % 64 == 0) {
            light -= 26;
        }
        return Colour{(uint8_t)light, (uint8_t)light, (uint8_t)(light - 4), 255};
    });
}

// Cracks for broken objects, drawn over their texture: dark lines on clear.
Picture Cracks(int size) {
    Picture picture = MakePicture(size, size, kClear);
    const int starts[3][2] = {{10, 5}, {size / 2, size - 6}, {size - 12, size / 3}};
    for (const auto& start : starts) {
        int x = start[0];
        int y = start[1];
        for (int step = 0; step < size; step++) {
            Put(&picture, x, y, {20, 18, 16, 230});
            Put(&picture, x + 1, y, {40, 36, 30, 150});
            int turn = Grain(step, start[0], 2) % 3 - 1;
            x += turn;
            y += start[1] < size / 2 ? 1 : -1;
        }
    }
    return picture;
}

// Red bricks in staggered rows with light mortar.
Picture Brickwork(int size) {
    return Painted(size, size, [](int x, int y) {
        int row = y / 16;
        int shift = row % 2 == 0 ? 0 : 16;
        if (y % 16 < 2 || (x + shift) % 32 < 2) {
            return Colour{170, 165, 150, 255};
        }
        int tone = Grain((x + shift) / 32, row, 3) % 30;
        return Colour{(uint8_t)(140 + tone), (uint8_t)(60 + tone / 2), 45, 255};
    });
}

// Riveted steel plates.
Picture SteelPlates(int size) {
    return Painted(size, size, [](int x, int y) {
        int px = x % 64;
        int py = y % 64;
        if (px < 2 || py < 2) {
            return Colour{60, 66, 76, 255};
        }
        if ((px == 6 || px == 57) && (py == 6 || py == 57)) {
            return Colour{190, 196, 206, 255};
        }
        int light = 104 + (px + py) / 8 + Grain(x, y, 4) % 6;
        return Colour{(uint8_t)light, (uint8_t)(light + 6), (uint8_t)(light + 16), 255};
    });
}

// Rough stone, and the glint that pulses over it.
Picture Stone(int size) {
    return Painted(size, size, [](int x, int y) {
        int light = 80 + Grain(x / 4, y / 4, 5) % 40 + Grain(x, y, 6) % 10;
        return Colour{(uint8_t)light, (uint8_t)(light - 6), (uint8_t)(light - 14), 255};
    });
}

Picture StoneGlint(int size) {
    return Painted(size, size, [](int x, int y) {
        bool vein = Grain(x / 8, y / 8, 7) % 9 == 0;
        return vein ? Colour{120, 220, 255, 160} : kClear;
    });
}

// A window pane: frame and glass; the "x" panes are broken.
Picture Window(int width, int height, bool end, bool broken) {
    Picture picture = Painted(width, height, [](int, int y) {
        return Colour{(uint8_t)(60 + y / 4), (uint8_t)(110 + y / 4), 160, 140};
    });
    Frame(&picture, 0, 0, width, height, 4, {70, 74, 80, 255});
    if (end) {
        FillRect(&picture, width - 8, 0, 8, height, {70, 74, 80, 255});
    }
    if (broken) {
        for (int k = 0; k < height; k++) {
            Put(&picture, width / 2 + (k * 7) % 13 - 6, k, kClear);
            Put(&picture, width / 3 + (k * 5) % 9 - 4, k, kClear);
        }
    }
    return picture;
}

// Hazard stripes of the tracks doors and elevators run in.
Picture HazardStripes(int size, Colour a, Colour b) {
    return Painted(size, size, [a, b](int x, int y) { return (x + y) / 16 % 2 == 0 ? a : b; });
}

// The floor edge of the map build, and its end piece.
Picture FloorTop(int width, int height, bool point) {
    return Painted(width, height, [width, height, point](int x, int y) {
        if (point && x > width - (height - y)) {
            return kClear;
        }
        int light = y < 4 ? 170 : 120 - y;
        return Colour{(uint8_t)light, (uint8_t)light, (uint8_t)(light - 8), 255};
    });
}

bool WriteTextures(const std::string& root) {
    struct Texture {
        const char* name;
        Picture picture;
        bool alpha;
    };
    const Texture textures[] = {
        {"(black)", MakePicture(8, 8, {0, 0, 0, 255}), false},
        {"(fade)", MakePicture(8, 8, {0, 0, 0, 255}), false},
        {"(world-floor)", FloorTop(128, 32, false), true},
        {"(world-floor-point)", FloorTop(64, 32, true), true},
        {"(world-plate)", SteelPlates(64), false},
        {"(world-telepad-empty)", MakePicture(64, 16, {40, 30, 70, 255}), false},
        {"(world-track-door1)", HazardStripes(64, {40, 40, 40, 255}, {210, 180, 30, 255}), false},
        {"(world-track-door2)", HazardStripes(64, {40, 40, 40, 255}, {200, 60, 40, 255}), false},
        {"(world-track-elevator)", HazardStripes(64, {50, 50, 56, 255}, {130, 130, 140, 255}),
         false},
        {"brick", Brickwork(128), false},
        {"concrete", Concrete(128), false},
        {"crack", Cracks(128), true},
        {"metal", SteelPlates(128), false},
        {"rock", Stone(128), false},
        {"rock_overlay", StoneGlint(128), true},
        {"window-e", Window(64, 128, true, false), true},
        {"window-m", Window(64, 128, false, false), true},
        {"window-xe", Window(64, 128, true, true), true},
        {"window-xm", Window(64, 128, false, true), true},
    };
    for (const Texture& texture : textures) {
        if (!Save(root, std::string("art/textures/") + texture.name, texture.picture,
                  texture.alpha)) {
            return false;
        }
    }
    return true;
}

// The bar behind a chosen menu item, cut in three by the menu: a white
// pill outline with a glow inside its rim and a faint middle, lit in the
// GUI colour. Drawn black it frames a slider without hiding its fill.
bool WriteSelect(const std::string& root) {
    Picture select = Painted(24, 20, [](int x, int y) {
        double dx = std::max(0.0, std::fabs(x + 0.5 - 12.0) - 2.0);
        double dy = std::fabs(y + 0.5 - 10.0);
        double inside = 10.0 - std::sqrt(dx * dx + dy * dy);
        if (inside < 0.0) {
            return kClear;
        }
        double alpha = inside < 2.5 ? 1.0 : 0.12 + 0.5 * std::exp(-(inside - 2.5) / 1.5);
        return Colour{255, 255, 255, (uint8_t)(alpha * 255.0)};
    });
    return Save(root, "art/gui/select", select, true);
}

bool WriteMenuPieces(const std::string& root) {
    Picture back = Painted(32, 24, [](int, int y) {
        double edge = (y + 0.5 - 12.0) / 12.0;
        return Colour{0, 0, 0, (uint8_t)(215.0 * (1.0 - edge * edge))};
    });
    Picture box = Painted(64, 64, [](int x, int y) {
        int rim = std::min(std::min(x, 63 - x), std::min(y, 63 - y));
        if (rim < 2) {
            return Colour{150, 230, 150, 255};
        }
        if (rim < 4) {
            return Colour{0, 20, 4, 240};
        }
        // Drawn as it is in the corners and edges and in the GUI colour
        // inside: a dark green looks the same both ways.
        return Colour{0, 48, 8, 230};
    });
    Picture next = Arrow(12, 12, false, {255, 255, 255, 255});
    Picture logo = MakePicture(160, 48, kClear);
    FillRect(&logo, 0, 40, 160, 3, {90, 200, 90, 255});
    DrawText(&logo, "PLIXO", (160 - TextAdvance("PLIXO", 5)) / 2, 2, 5, {120, 255, 120, 255});
    return Save(root, "art/gui/back", back, true) && Save(root, "art/gui/box", box, true) &&
           Save(root, "art/gui/next", next, true) && Save(root, "art/gui/logo", logo, true) &&
           WriteMousePointers(root);
}

}  // namespace

bool WriteFirstPictures(const std::string& root) {
    return WriteTextures(root) && WriteSelect(root) && WriteMenuPieces(root) && WriteFirstMachinePictures(root) &&
           WriteFirstWorldPictures(root) && WriteFirstEntityPictures(root) &&
           WriteFirstHudPictures(root) && WriteFirstDisplayPictures(root);
}
