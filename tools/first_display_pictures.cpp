// The first game's wall displays and show pieces, painted: the small
// monitor's casing and its broken looks, the sign's bezel, the large
// screen's bezel whole and cracked, the static and the
// recording lamps, the counter's flap, the hologram projector and its
// rings, the fish tank's back, glass and broken shell, and the dial face
// with its hand.
#include <cmath>
#include <cstdio>

#include "tools/first_pictures.h"

uint8_t Byte(double value) {
    return (uint8_t)std::lround(value < 0.0 ? 0.0 : (value > 255.0 ? 255.0 : value));
}

namespace {

const Colour kClear = {0, 0, 0, 0};
const Colour kCasing = {72, 78, 86, 255};
const Colour kCasingDark = {38, 42, 48, 255};
const Colour kCasingLight = {120, 128, 138, 255};

// A small hash of a pixel for noise that is the same every build.
double Noise(int x, int y, int seed) {
    // Unsigned all the way: the products wrap, which a signed int may not.
    uint32_t h = (uint32_t)x * 374761393u + (uint32_t)y * 668265263u + (uint32_t)seed * 144269504u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return (double)((h ^ (h >> 16)) & 0xffff) / 65535.0;
}

// A casing: a bevelled metal frame around a clear window (x, y, w, h from
// the top left), with screws in the corners.
Picture Casing(int width, int height, int wx, int wy, int ww, int wh, int foot) {
    int body = height - foot;
    return Painted(width, height, [=](int x, int y) {
        if (y >= body) {
            // The foot: a narrower post to the wall.
            bool post = x >= width / 2 - 6 && x < width / 2 + 6;
            return post ? (x == width / 2 - 6 ? kCasingLight : kCasingDark) : kClear;
        }
        if (x >= wx && x < wx + ww && y >= wy && y < wy + wh) {
            return kClear;
        }
        bool outer = x == 0 || y == 0 || x == width - 1 || y == body - 1;
        bool inner = x == wx - 1 || y == wy - 1 || x == wx + ww || y == wy + wh;
        if (outer) {
            return kCasingDark;
        }
        if (inner) {
            return x == wx + ww || y == wy + wh ? kCasingLight : kCasingDark;
        }
        bool screw = (x - 3) * (x - 3) + (y - 3) * (y - 3) <= 2 || (x - width + 4) * (x - width + 4) + (y - 3) * (y - 3) <= 2;
        if (screw) {
            return kCasingLight;
        }
        int shade = (int)(Noise(x, y, 3) * 10.0) - (y * 14) / (body > 0 ? body : 1);
        return Shade(kCasing, shade);
    });
}

// Cracks: lines from a point of impact, drawn over a picture's window.
void Crack(Picture* picture, int cx, int cy, int length, Colour colour) {
    const double angles[] = {0.3, 1.4, 2.2, 3.5, 4.4, 5.6};
    for (double a : angles) {
        double x = cx, y = cy;
        double heading = a;
        for (int step = 0; step < length; step++) {
            heading += (Noise(step, (int)(a * 10.0), 7) - 0.5) * 0.5;
            x += cos(heading);
            y += sin(heading);
            Put(picture, (int)x, (int)y, colour);
        }
    }
    for (int r = 0; r < 360; r += 6) {
        double rad = r * M_PI / 180.0;
        Put(picture, cx + (int)lround(cos(rad) * 5.0), cy + (int)lround(sin(rad) * 5.0), colour);
    }
}

// The small monitor: a 56 x 46 window above a foot; broken, the window is
// dark and cracked; the counter's casing keeps its window open but cracked.
// Between them the information computer's floor plate (5) and the lamp on
// its stand, lit while it speaks (6) and idle (7); the sign's bezel around
// its 116 x 20 line of text (8) and the bezel cracked (10).
bool WriteTerminalFrames(const std::string& root) {
    Picture casing = Casing(64, 64, 4, 8, 56, 46, 6);
    Picture dead = casing;
    DarkGlass(&dead, 4, 8, 56, 46, {8, 10, 12, 255});
    Crack(&dead, 22, 24, 26, {150, 160, 170, 255});
    Picture cracked = casing;
    Crack(&cracked, 40, 22, 22, {200, 210, 220, 170});
    Picture plate = Casing(40, 6, 0, 0, 0, 0, 0);
    Picture sign = Casing(128, 32, 6, 3, 116, 20, 0);
    // A lip under the text, where the sign's light sits.
    FillRect(&sign, 20, 26, 88, 2, kCasingDark);
    Picture brokenSign = sign;
    Crack(&brokenSign, 86, 12, 34, {210, 220, 230, 190});
    const Picture frames[] = {casing, plate, Lamp(6, {90, 255, 120, 255}), Lamp(6, {255, 170, 40, 255}),
                              sign,   dead,  brokenSign,                   cracked};
    for (int k = 0; k < 8; k++) {
        if (!SaveSpriteFrame(root, "world/terminal", 4 + k, frames[k])) {
            return false;
        }
    }
    return true;
}

// The large screen's bezel around its 224 x 184 picture, and the cracks of
// a broken one; the static that scrolls behind both kinds of picture; the
// two lamps of a live picture.
bool WriteVideoFrames(const std::string& root) {
    Picture bezel = Casing(256, 224, 16, 16, 224, 186, 0);
    // A maker's strip under the picture.
    FillRect(&bezel, 100, 206, 56, 4, {30, 34, 40, 255});
    Picture cracked = bezel;
    FillRect(&cracked, 16, 16, 224, 186, {0, 0, 0, 90});
    Crack(&cracked, 150, 80, 90, {210, 220, 230, 200});
    Picture noise = Painted(64, 64, [](int x, int y) {
        double v = Noise(x, y, 11) * 0.7 + ((y / 2) % 2 == 0 ? 0.2 : 0.0);
        return Colour{Byte(60 + v * 150), Byte(60 + v * 150), Byte(70 + v * 160), 255};
    });
    Picture rec = Painted(16, 8, [](int x, int y) {
        bool bar = x >= 2 && x < 14 && y >= 3 && y < 5;
        return bar ? Colour{120, 255, 140, 230} : kClear;
    });
    Picture lamp = Painted(8, 8, [](int x, int y) {
        double d = std::hypot(x + 0.5 - 4.0, y + 0.5 - 4.0);
        return d < 3.0 ? Colour{255, 40, 30, Byte(255 * (1.0 - d / 4.0))} : kClear;
    });
    return SaveSpriteFrame(root, "world/video", 0, noise) && SaveSpriteFrame(root, "world/video", 1, bezel) &&
           SaveSpriteFrame(root, "world/video", 2, cracked) && SaveSpriteFrame(root, "world/video", 3, rec) &&
           SaveSpriteFrame(root, "world/video", 4, lamp);
}

// The counter's flap: a plate with a hinge along its top edge, that opens
// to show the number.
bool WriteCounterFlap(const std::string& root) {
    Picture flap = Painted(64, 16, [](int x, int y) {
        if (x < 4 || x >= 60) {
            return kClear;
        }
        if (y < 2) {
            return Colour{150, 156, 166, 255};
        }
        if (y == 15) {
            return Colour{20, 22, 26, 255};
        }
        int shade = 40 - y * 2 + (int)(Noise(x, y, 5) * 6.0);
        return Shade({60, 64, 72, 255}, shade);
    });
    return SaveSpriteFrame(root, "world/screen", 5, flap);
}

// The projector: a base plate, a lens head that glows when lit, and two
// rings of light that turn over it.
bool WriteProjector(const std::string& root) {
    Picture base = Painted(64, 16, [](int x, int y) {
        int inset = (15 - y) / 2;
        if (x < 4 + inset || x >= 60 - inset) {
            return kClear;
        }
        return y < 2 ? kCasingLight : Shade(kCasing, -y * 2);
    });
    Picture head = Painted(32, 16, [](int x, int y) {
        double d = std::hypot((x + 0.5 - 16.0) / 12.0, (y + 0.5 - 10.0) / 6.0);
        if (d > 1.0) {
            return kClear;
        }
        double glow = 1.0 - d;
        return Colour{Byte(40 + 120 * glow), Byte(120 + 130 * glow), 255, 255};
    });
    auto ring = [](int gaps, double radius) {
        return Painted(64, 64, [=](int x, int y) {
            double dx = x + 0.5 - 32.0, dy = y + 0.5 - 32.0;
            double r = std::hypot(dx, dy);
            double band = 1.0 - fabs(r - radius) / 2.5;
            double a = std::atan2(dy, dx) + M_PI;
            bool gap = fmod(a * gaps / (2.0 * M_PI), 1.0) < 0.25;
            if (band <= 0.0 || gap) {
                return kClear;
            }
            return Colour{120, 220, 255, Byte(255 * band)};
        });
    };
    return SaveSpriteFrame(root, "world/emitter", 1, base) && SaveSpriteFrame(root, "world/emitter", 2, head) &&
           SaveSpriteFrame(root, "world/emitter", 3, ring(3, 26.0)) && SaveSpriteFrame(root, "world/emitter", 4, ring(5, 18.0));
}

// The fish tank, 64 x 112 of water over its stand: the back wall with
// gravel and weed, the glass with its frame, and the broken shell.
bool WriteFishtank(const std::string& root) {
    // Water spans rows 8..119 of the 128-high pictures (the tank's y0 + 16
    // to y0 + 128, centred at y0 + 72).
    Picture back = Painted(64, 128, [](int x, int y) {
        if (y < 8 || y >= 124) {
            return kClear;
        }
        if (y >= 120) {
            return kCasingDark;
        }
        if (y >= 110 - (int)(Noise(x, 0, 2) * 4.0)) {
            double g = Noise(x, y, 9);
            return Colour{Byte(120 + g * 80), Byte(100 + g * 60), Byte(60 + g * 30), 255};
        }
        bool weed = (x % 17 == 5 || x % 23 == 11) && y > 70 + (x % 13);
        if (weed) {
            return Colour{30, 120, 50, 255};
        }
        return Colour{10, Byte(40 + y * 0.3), Byte(60 + y * 0.4), 255};
    });
    Picture glass = Painted(64, 128, [](int x, int y) {
        if (y < 6 || y >= 124) {
            return kClear;
        }
        if (y < 8 || x < 2 || x >= 62 || y >= 120) {
            return kCasing;
        }
        if (x >= 6 && x < 9 && y > 14 && y < 70) {
            return Colour{255, 255, 255, 70};
        }
        return kClear;
    });
    Picture broken = back;
    DarkGlass(&broken, 0, 8, 64, 102, {14, 18, 22, 255});
    FillRect(&broken, 0, 120, 64, 4, kCasingDark);
    FillRect(&broken, 0, 6, 64, 2, kCasing);
    Crack(&broken, 20, 60, 40, {180, 200, 210, 220});
    return SaveSpriteFrame(root, "world/fishtank", 0, glass) && SaveSpriteFrame(root, "world/fishtank", 1, back) &&
           SaveSpriteFrame(root, "world/fishtank", 2, broken);
}

// A hand pointing up from the centre of a 64 x 64 picture.
Picture Hand(double length, double width, Colour colour) {
    return Painted(64, 64, [=](int x, int y) {
        double dx = x + 0.5 - 32.0, dy = 32.0 - (y + 0.5);
        bool needle = dy > -4.0 && dy < length && fabs(dx) < width * (1.0 - dy / (length * 1.6));
        return needle ? colour : kClear;
    });
}

// A round face with a rim; ticks where tick(angle in degrees from the top,
// clockwise) says.
template <typename Tick>
Picture Face(Colour paper, Tick tick) {
    return Painted(64, 64, [=](int x, int y) {
        double dx = x + 0.5 - 32.0, dy = 32.0 - (y + 0.5);
        double r = std::hypot(dx, dy);
        if (r > 30.0) {
            return kClear;
        }
        if (r > 27.5) {
            return kCasingDark;
        }
        double angle = std::atan2(dx, dy) * 180.0 / M_PI;
        return tick(angle, r) ? Colour{30, 30, 30, 255} : paper;
    });
}

// The wall clock (face, hub, three hands, broken) and the ticker's dial:
// its scale from -125 to 125 degrees with the hand pointing up, cracked
// when broken.
bool WriteDial(const std::string& root) {
    Picture clock = Face({236, 234, 226, 255}, [](double angle, double r) {
        return r > 22.0 && r < 26.5 && fmod(fabs(angle) + 1.5, 30.0) < 3.0;
    });
    Picture dial = Face({228, 226, 214, 255}, [](double angle, double r) {
        return fabs(angle) <= 125.5 && r > 21.0 && r < 26.0 && fmod(fabs(angle) + 0.8, 25.0) < 1.6;
    });
    Picture hub = Painted(64, 64, [](int x, int y) {
        double r = std::hypot(x + 0.5 - 32.0, y + 0.5 - 32.0);
        return r < 3.0 ? Colour{40, 40, 44, 255} : kClear;
    });
    Picture brokenClock = clock;
    Crack(&brokenClock, 26, 30, 20, {90, 90, 90, 255});
    Picture brokenDial = dial;
    Crack(&brokenDial, 24, 36, 18, {90, 90, 90, 255});
    const Picture frames[] = {clock,
                              hub,
                              Hand(15.0, 2.2, {30, 30, 34, 255}),
                              Hand(23.0, 1.6, {190, 30, 20, 255}),
                              Hand(25.0, 0.8, {200, 40, 30, 255}),
                              brokenClock,
                              dial,
                              brokenDial};
    for (int k = 0; k < 8; k++) {
        if (!SaveSpriteFrame(root, "world/clock", k, frames[k])) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool WriteFirstDisplayPictures(const std::string& root) {
    return WriteTerminalFrames(root) && WriteVideoFrames(root) && WriteCounterFlap(root) && WriteProjector(root) &&
           WriteFishtank(root) && WriteDial(root);
}
