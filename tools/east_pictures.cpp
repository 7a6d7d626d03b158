// Pictures of the demo street's east end: the sprites of its light
// fittings (a searchlight's housing, the ion buoy that hangs over the
// slime, the star beacon under the water) and the snow that falls there.
#include <cmath>
#include <cstdio>

#include "tools/picture_kit.h"

namespace {

const Colour kClear = {0, 0, 0, 0};

double Distance(double x1, double y1, double x2, double y2) {
    return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}

bool SaveFrame(const std::string& root, const char* name, int frame, const Picture& picture) {
    char file[200];
    snprintf(file, sizeof(file), "art/sprites/%s_%02d", name, frame);
    return Save(root, file, picture, true);
}

// A lamp housing on its bracket, the lens bright on the right, where the
// beam leaves it.
Picture Searchlight() {
    const Colour housing = {70, 76, 88, 255};
    const Colour lens = {255, 244, 205, 255};
    return Painted(32, 24, [&](int x, int y) {
        if (x >= 4 && x < 26 && y >= 4 && y < 18) {
            if (x >= 22) {
                return lens;
            }
            return Shade(housing, y < 7 ? 25 : (y > 15 ? -20 : 0));
        }
        // The bracket under the housing.
        if (x >= 12 && x < 16 && y >= 18) {
            return Shade(housing, -30);
        }
        return kClear;
    });
}

// A floating buoy: a dark shell around a glowing core, brighter in its
// second frame.
Picture Buoy(int frame) {
    const Colour shell = {40, 70, 70, 255};
    const Colour core = {120, 255, 170, 255};
    return Painted(32, 32, [&](int x, int y) {
        double d = Distance(x + 0.5, y + 0.5, 16.0, 16.0);
        if (d > 14.0) {
            return kClear;
        }
        if (d < 5.0 + frame) {
            return core;
        }
        if (d > 12.0) {
            return Shade(shell, -25);
        }
        return Shade(shell, (int)((12.0 - d) * 4.0));
    });
}

// A four-pointed star, the shape of the four cones it throws.
Picture Star() {
    const Colour glow = {255, 230, 140, 255};
    return Painted(24, 24, [&](int x, int y) {
        double dx = std::fabs(x + 0.5 - 12.0), dy = std::fabs(y + 0.5 - 12.0);
        if (dx + dy < 4.0) {
            return Colour{255, 255, 240, 255};
        }
        if ((dx < 2.0 && dy < 11.0) || (dy < 2.0 && dx < 11.0)) {
            return Shade(glow, -(int)((dx + dy) * 6.0));
        }
        return kClear;
    });
}

// Snow flakes: soft, of a few sizes. The snow sheet stretches its picture
// twice as far down as across, so each flake is painted twice as wide as
// it is tall to fall round.
Picture Snow() {
    Picture picture = MakePicture(64, 64, kClear);
    uint32_t seed = 12345;
    auto next = [&seed](int n) {
        seed = seed * 1103515245u + 12345u;
        return (int)((seed >> 16) % (uint32_t)n);
    };
    for (int k = 0; k < 36; k++) {
        double cx = next(64) + 0.5, cy = next(64) + 0.5;
        double rx = 1.2 + next(3) * 0.6, ry = rx * 0.5;
        for (int y = 0; y < 64; y++) {
            for (int x = 0; x < 64; x++) {
                // Across the picture's edges too: it repeats.
                double dx = std::fabs(x + 0.5 - cx), dy = std::fabs(y + 0.5 - cy);
                dx = dx > 32.0 ? 64.0 - dx : dx;
                dy = dy > 32.0 ? 64.0 - dy : dy;
                double d = Distance(dx / rx, dy / ry, 0.0, 0.0);
                if (d >= 1.0) {
                    continue;
                }
                int a = (int)(240.0 * (1.0 - d * d));
                Colour was = Get(picture, x, y);
                if (a > was.a) {
                    Put(&picture, x, y, {255, 255, 255, (uint8_t)a});
                }
            }
        }
    }
    return picture;
}

}  // namespace

bool WriteEastEndPictures(const std::string& root) {
    return SaveFrame(root, "searchlight", 0, Searchlight()) && SaveFrame(root, "ion_buoy", 0, Buoy(0)) &&
           SaveFrame(root, "ion_buoy", 1, Buoy(1)) && SaveFrame(root, "beacon_star", 0, Star()) &&
           WriteSnowPicture(root);
}

bool WriteSnowPicture(const std::string& root) {
    return Save(root, "art/effects/fx_snow", Snow(), true);
}
