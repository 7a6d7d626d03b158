// The pieces of a computer screen that the terminals in the street and the
// menu's in-game message screen share: a radar dish that turns, the glass
// cover over it, and the faint scan lines of the screen's static. They take
// their places among the frames of "world/screen" and "world/video"
// (sequel_world_pictures.cpp paints the others).
#include <cmath>
#include <cstdio>

#include "tools/picture_kit.h"

namespace {

const Colour kClear = {0, 0, 0, 0};
const Colour kScreenGreen = {40, 230, 140, 255};

double Alpha(double value) {
    return value < 0.0 ? 0.0 : (value > 1.0 ? 1.0 : value);
}

Colour WithAlpha(Colour colour, double alpha) {
    colour.a = (uint8_t)std::lround(Alpha(alpha) * 255.0);
    return colour;
}

// Two rings, cross hairs and a sweep that trails off behind its edge; the
// sweep points right, so turning the picture turns it.
Picture Dish() {
    return Painted(48, 48, [](int x, int y) {
        double dx = x + 0.5 - 24.0;
        double dy = 24.0 - (y + 0.5);
        double r = std::hypot(dx, dy);
        if (r > 23.0) {
            return kClear;
        }
        if (r > 21.0 || (r > 11.0 && r < 12.5) || fabs(dx) < 0.6 || fabs(dy) < 0.6) {
            return WithAlpha(kScreenGreen, 0.9);
        }
        // Angle behind the sweep's edge, 0 at the edge.
        double behind = std::atan2(dy, dx);
        if (behind < 0.0) {
            behind += 2.0 * M_PI;
        }
        return WithAlpha(kScreenGreen, 0.55 * std::exp(-behind * 2.5));
    });
}

// The glass: a rim and a highlight in the upper left, clear elsewhere.
Picture Cover() {
    return Painted(48, 48, [](int x, int y) {
        double dx = x + 0.5 - 24.0;
        double dy = y + 0.5 - 24.0;
        double r = std::hypot(dx, dy);
        if (r > 23.5) {
            return kClear;
        }
        if (r > 22.0) {
            return Colour{170, 200, 210, 230};
        }
        double shine = std::hypot(dx + 9.0, dy + 9.0);
        return WithAlpha({255, 255, 255, 255}, 0.35 * (1.0 - shine / 9.0));
    });
}

// Scan lines: every other row a faint light, speckled along the line.
Picture Static() {
    uint32_t state = 2024;
    return Painted(64, 8, [&](int, int y) {
        state = state * 1103515245u + 12345u;
        double speckle = (double)((state >> 16) % 100) / 100.0;
        double alpha = y % 2 == 0 ? 0.10 + 0.12 * speckle : 0.02 * speckle;
        return WithAlpha({210, 230, 255, 255}, alpha);
    });
}

}  // namespace

bool WriteTerminalPictures(const std::string& root) {
    return SaveSpriteFrame(root, "world/screen", 2, Dish()) && SaveSpriteFrame(root, "world/screen", 3, Cover()) &&
           SaveSpriteFrame(root, "world/video", 1, Static());
}
