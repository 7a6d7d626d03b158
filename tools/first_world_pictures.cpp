// The first game's remaining world sprites, painted: the teleport's
// chamber, field, rings and pad; the lift's slab and lamp; the force
// wall's emitter; the fan and the cog wheel; the information computer's
// stand, screen glare and blinking lamp; and the editor's direction arrow.
// Pictures are upright: row 0 at the top. The game draws each frame
// centred on its point, so a picture's size places its parts.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "tools/first_pictures.h"

namespace {

Colour WithAlpha(Colour colour, double alpha) {
    colour.a = Byte(alpha * 255.0);
    return colour;
}

// ---------------------------------------------------------------------------
// The teleport: a chamber of two posts under an emitter cap that stands on
// the pad (0), the pad's glow under a player (1), the field (2) and its
// broken look (3), the plinth below the floor (4), two rings that turn the
// opposite ways (5, 6).
// ---------------------------------------------------------------------------

bool WriteTeleport(const std::string& root) {
    // 78 high: its foot on the floor line.
    Picture chamber = MakePicture(64, 78, kNone);
    for (int side : {2, 56}) {
        Picture post = Plate(6, 66, kSteel);
        Stamp(&chamber, post, side, 10);
        // Conduits up the post, lit violet.
        for (int y = 16; y < 70; y += 9) {
            Put(&chamber, side + 2, y, {170, 120, 255, 255});
            Put(&chamber, side + 3, y, {170, 120, 255, 255});
        }
    }
    Picture cap = Plate(64, 10, {80, 86, 98, 255});
    FillRect(&cap, 10, 7, 44, 3, {30, 20, 50, 255});
    FillRect(&cap, 14, 8, 36, 1, {190, 150, 255, 255});
    Stamp(&chamber, cap, 0, 0);
    Picture foot = Plate(14, 4, kSteelDark);
    Stamp(&chamber, foot, 0, 74);
    Stamp(&chamber, foot, 50, 74);

    Picture glow = Painted(64, 10, [](int x, int y) {
        double dx = (x + 0.5 - 32.0) / 30.0, dy = (y + 0.5 - 6.0) / 4.0;
        double a = std::max(0.0, 1.0 - dx * dx) * std::max(0.0, 1.0 - dy * dy);
        return Colour{220, 230, 255, Byte(a * 230.0)};
    });

    // The field: brightest in its middle, thinning toward its edges, with
    // bands that read as rising light.
    Picture field = Painted(40, 60, [](int x, int y) {
        double across = 1.0 - std::fabs(x + 0.5 - 20.0) / 20.0;
        double along = std::min(1.0, std::min(y + 0.5, 59.5 - y) / 10.0);
        double band = 0.75 + 0.25 * std::sin(y * 0.7);
        double a = across * across * along * band;
        return Colour{Byte(130 + 90 * across), Byte(90 + 80 * across), 255, Byte(a * 150.0)};
    });
    Picture broken = MakePicture(40, 60, kNone);
    const int scorch[3][2] = {{12, 14}, {28, 33}, {16, 48}};
    for (const auto& s : scorch) {
        for (int j = -6; j <= 6; j++) {
            for (int i = -6; i <= 6; i++) {
                double d = std::hypot(i, j) / 6.0;
                if (d < 1.0) {
                    Put(&broken, s[0] + i, s[1] + j, {20, 14, 10, Byte(200 * (1.0 - d))});
                }
            }
        }
    }
    for (int y = 4; y < 56; y++) {
        int x = 20 + (int)std::lround(6.0 * std::sin(y * 0.45) + 3.0 * std::sin(y * 1.3));
        Put(&broken, x, y, {255, 240, 200, 230});
        Put(&broken, x + 1, y, {255, 170, 90, 160});
    }

    // The plinth: 28 high, its top on the floor line, a lit slot along it.
    Picture plinth = Plate(64, 28, {70, 74, 84, 255});
    FillRect(&plinth, 4, 1, 56, 3, {40, 26, 70, 255});
    FillRect(&plinth, 6, 2, 52, 1, {180, 140, 255, 255});
    for (int x = 8; x < 64; x += 16) {
        FillRect(&plinth, x, 10, 2, 14, kSteelDark);
    }

    auto ring = [](double radius, int gaps, Colour colour) {
        return Painted(64, 64, [=](int x, int y) {
            double dx = x + 0.5 - 32.0, dy = y + 0.5 - 32.0;
            double band = 1.0 - std::fabs(std::hypot(dx, dy) - radius) / 2.0;
            double a = std::atan2(dy, dx) + M_PI;
            bool gap = std::fmod(a * gaps / (2.0 * M_PI), 1.0) < 0.3;
            return band <= 0.0 || gap ? kNone : WithAlpha(colour, band * 0.9);
        });
    };
    const Picture frames[] = {chamber, glow, field, broken, plinth,
                              ring(27.0, 3, {190, 150, 255, 255}), ring(21.0, 4, {140, 200, 255, 255})};
    if (!SaveSpriteFrames(root, "world/teleport", frames)) {
        return false;
    }
    DropFramesFrom(root, "world/teleport", 7);
    return true;
}

// ---------------------------------------------------------------------------
// The lift: its lamp's housing (0) and light (1), and the slab (2), 64 x
// 32. A long lift draws the slab's left three quarters, its right three
// quarters and stretches the column at three quarters between them, so
// every column from 16 to 48 is the same.
// ---------------------------------------------------------------------------

bool WriteElevator(const std::string& root) {
    Picture slab = Painted(64, 32, [](int x, int y) {
        if (y < 3) {
            return y == 0 ? kSteelLight : Shade(kSteel, 20);
        }
        if (y >= 29) {
            return kSteelDark;
        }
        // Hazard stripes along the tread's edge.
        if (y < 8) {
            return (x + y) / 5 % 2 == 0 ? Colour{214, 178, 36, 255} : Colour{30, 30, 30, 255};
        }
        bool groove = y == 14 || y == 22;
        Colour body = groove ? kSteelDark : Shade(kSteel, -(y - 8));
        // The ends are bevelled, and bolted.
        if (x < 3 || x > 60) {
            return Shade(body, x < 3 ? 30 : -40);
        }
        if ((x == 6 || x == 57) && (y == 11 || y == 25)) {
            return kSteelLight;
        }
        return body;
    });
    // Stripes that move with x would differ between the columns the long
    // lift repeats: the middle half keeps the stripe of its column 48.
    for (int y = 3; y < 8; y++) {
        for (int x = 16; x < 48; x++) {
            Put(&slab, x, y, Get(slab, 48, y));
        }
    }
    Picture housing = Plate(16, 12, kSteelDark);
    FillRect(&housing, 3, 3, 10, 6, {40, 36, 10, 255});
    Picture light = Lamp(10, {255, 230, 60, 255});
    const Picture frames[] = {housing, light, slab};
    if (!SaveSpriteFrames(root, "world/elevator", frames)) {
        return false;
    }
    DropFramesFrom(root, "world/elevator", 3);
    return true;
}

// The force wall's emitter, pointing up at its field: a housing on the
// wall and a lens that glows blue. The wall draws it turned at each end.
bool WriteEmitter(const std::string& root) {
    Picture emitter = MakePicture(32, 18, kNone);
    Picture base = Plate(32, 8, kSteel);
    Picture neck = Plate(16, 6, kSteelDark);
    Stamp(&emitter, base, 0, 10);
    Stamp(&emitter, neck, 8, 4);
    Picture lens = Painted(20, 5, [](int x, int y) {
        double d = std::fabs(x + 0.5 - 10.0) / 10.0;
        return Colour{Byte(120 + 120 * (1.0 - d)), Byte(200 + 55 * (1.0 - d)), 255, Byte(255 * (1.0 - d * d) - y * 20)};
    });
    Stamp(&emitter, lens, 6, 0);
    return SaveSpriteFrame(root, "world/emitter", 0, emitter);
}

// ---------------------------------------------------------------------------
// The wheels, in pairs: what turns, then what stays in front of it. A fan
// (0, 1): five swept blades behind a grille; a cog wheel (2, 3): teeth and
// spokes behind a bolted axle cap.
// ---------------------------------------------------------------------------

bool WriteFan(const std::string& root) {
    Picture blades = Painted(64, 64, [](int x, int y) {
        double dx = x + 0.5 - 32.0, dy = 32.0 - (y + 0.5);
        double r = std::hypot(dx, dy);
        if (r > 28.0 || r < 5.0) {
            return kNone;
        }
        // Each blade sweeps back as it reaches out.
        double a = std::atan2(dy, dx) - r * 0.035;
        double phase = std::fmod(a * 5.0 / (2.0 * M_PI) + 10.0, 1.0);
        if (phase > 0.55) {
            return kNone;
        }
        return Shade({120, 128, 140, 255}, (int)(40.0 * phase) - 20);
    });
    Picture grille = Painted(64, 64, [](int x, int y) {
        double dx = x + 0.5 - 32.0, dy = y + 0.5 - 32.0;
        double r = std::hypot(dx, dy);
        if (r > 31.5) {
            return kNone;
        }
        if (r > 28.5) {
            return r > 30.5 ? kSteelDark : kSteel;
        }
        if (r < 5.0) {
            return r < 2.0 ? kSteelLight : kSteelDark;
        }
        // Rings and a cross of thin wire.
        bool wire = std::fabs(std::fmod(r, 7.0) - 3.5) < 0.5 || std::fabs(dx) < 0.6 || std::fabs(dy) < 0.6;
        return wire ? Colour{60, 64, 72, 220} : kNone;
    });
    Picture cog = Painted(64, 64, [](int x, int y) {
        double dx = x + 0.5 - 32.0, dy = y + 0.5 - 32.0;
        double r = std::hypot(dx, dy);
        double a = std::atan2(dy, dx);
        bool tooth = std::fmod(a * 12.0 / (2.0 * M_PI) + 12.0, 1.0) < 0.5;
        if (r > (tooth ? 30.0 : 25.0)) {
            return kNone;
        }
        if (r > 19.0) {
            return Shade({150, 120, 70, 255}, r > 24.0 ? -20 : 10);
        }
        bool spoke = std::fmod(a * 4.0 / (2.0 * M_PI) + 4.0, 1.0) < 0.18;
        if (r > 7.0 && !spoke) {
            return kNone;
        }
        return Colour{130, 100, 60, 255};
    });
    Picture cap = Painted(64, 64, [](int x, int y) {
        double dx = x + 0.5 - 32.0, dy = y + 0.5 - 32.0;
        double r = std::hypot(dx, dy);
        if (r > 8.0) {
            return kNone;
        }
        bool bolt = std::hypot(std::fabs(dx) - 3.5, std::fabs(dy) - 3.5) < 1.2;
        return bolt ? kSteelLight : Shade(kSteel, (int)(dx + dy) * -2);
    });
    const Picture frames[] = {blades, grille, cog, cap};
    return SaveSpriteFrames(root, "world/fan", frames);
}

// The information computer's parts that are not its casing: the pedestal
// under its foot (0), the glare over its screen (1) and the lamp that blinks on
// (2) and off (3) while it has something to say.
bool WriteTerminalParts(const std::string& root) {
    // The pedestal under the monitor's foot, with a vent.
    Picture stand = Plate(32, 12, kSteel);
    for (int x = 8; x < 24; x += 3) {
        FillRect(&stand, x, 4, 1, 5, kSteelDark);
    }
    Picture glare = Painted(56, 40, [](int x, int y) {
        // A soft diagonal sheen and faint scan lines.
        double sheen = std::max(0.0, 1.0 - std::fabs((x - 10) - (y * 0.8)) / 8.0);
        double a = sheen * 0.18 + (y % 3 == 0 ? 0.06 : 0.0);
        return Colour{200, 255, 220, Byte(a * 255.0)};
    });
    const Picture frames[] = {stand, glare, Lamp(8, {90, 255, 120, 255}), Lamp(8, {20, 70, 30, 255})};
    return SaveSpriteFrames(root, "world/terminal", frames);
}

// The editor's direction arrow, pointing right: a red head on a shaft with
// a dark rim, so it reads on any texture.
bool WritePointer(const std::string& root) {
    Picture arrow = Painted(32, 32, [](int x, int y) {
        double dy = std::fabs(y + 0.5 - 16.0);
        bool head = x >= 16 && x < 30 && dy < (30 - x) * 0.75;
        bool shaft = x >= 3 && x < 17 && dy < 3.0;
        bool rim = (x >= 15 && x < 31 && dy < (31 - x) * 0.75 + 1.0) || (x >= 2 && x < 18 && dy < 4.0);
        if (head || shaft) {
            return Colour{235, 60, 50, 255};
        }
        return rim ? Colour{40, 10, 10, 255} : kNone;
    });
    return SaveSpriteFrame(root, "world/pointer", 0, arrow);
}

}  // namespace

bool WriteFirstWorldPictures(const std::string& root) {
    // The fish tank has three frames (the display pictures paint them); an
    // older build lettered a fourth.
    DropFramesFrom(root, "world/fishtank", 3);
    return WriteTeleport(root) && WriteElevator(root) && WriteEmitter(root) && WriteFan(root) &&
           WriteTerminalParts(root) && WritePointer(root);
}
