// The sequel's machines, painted piece by piece: the dispenser, the exit
// door, the lift with its railing and pulleys, the screens' parts, the
// teleport pad, the terminal with its signs and wall screen, and the
// fixtures (side doors, buttons and wall switches, co-op gates, locks, gun
// closets, force-wall emitters, grass). The drawers place each piece by
// its centre, so a picture's size and where its parts sit in it follow
// where the drawer puts it; the notes say where that is.
#include <cmath>
#include <cstdio>
#include <string>

#include "tools/shapes.h"

namespace {

const Colour kClear = {0, 0, 0, 0};
const Colour kSteel = {112, 118, 130, 255};
const Colour kSteelDark = {54, 58, 68, 255};
const Colour kSteelLight = {168, 174, 186, 255};
const Colour kBrass = {204, 170, 70, 255};
const Colour kRed = {236, 50, 40, 255};
const Colour kGreen = {60, 230, 90, 255};
const Colour kScreenGlass = {16, 40, 44, 255};
const Colour kScreenGreen = {60, 240, 150, 255};
const Colour kGunMetal = {62, 66, 76, 255};

Colour WithAlpha(Colour colour, double alpha) {
    colour.a = (uint8_t)(alpha < 0.0 ? 0 : (alpha > 1.0 ? 255 : std::lround(alpha * 255.0)));
    return colour;
}

void Rivets(Picture* p, int x, int y, int width, int height, int inset) {
    const int corners[4][2] = {{x + inset, y + inset},
                               {x + width - inset - 2, y + inset},
                               {x + inset, y + height - inset - 2},
                               {x + width - inset - 2, y + height - inset - 2}};
    for (const auto& c : corners) {
        FillRect(p, c[0], c[1], 2, 2, kSteelLight);
        Put(p, c[0] + 1, c[1] + 1, kSteelDark);
    }
}

// Clears a window in a picture: what lies behind shows through it.
void Window(Picture* p, int x, int y, int width, int height) {
    FillRect(p, x, y, width, height, kClear);
}

// A bezel around a clear window, with a lip of shadow inside it.
Picture Bezel(int width, int height, int wx, int wy, int ww, int wh, Colour face) {
    Picture p = Plate(width, height, face);
    Frame(&p, wx - 1, wy - 1, ww + 2, wh + 2, 1, Shade(face, -60));
    Window(&p, wx, wy, ww, wh);
    return p;
}

// Cracks running from a point: glass that was shot.
void Cracks(Picture* p, int cx, int cy, int count, int length, Colour colour) {
    for (int k = 0; k < count; k++) {
        double angle = k * 2.0 * M_PI / count + 0.4 * std::sin(k * 2.3);
        double x = cx, y = cy;
        for (int step = 0; step < length; step++) {
            angle += 0.25 * std::sin(step * 0.9 + k);
            x += std::cos(angle);
            y += std::sin(angle);
            Put(p, (int)x, (int)y, colour);
        }
    }
}

// A ring of the given radii around the picture's centre; gaps when dashes
// is above 0, so that its turning shows.
Picture Ring(int size, double inner, double outer, Colour colour, int dashes) {
    return Painted(size, size, [=](int x, int y) {
        double dx = x + 0.5 - size / 2.0, dy = y + 0.5 - size / 2.0;
        double r = std::hypot(dx, dy);
        if (r < inner || r > outer) {
            return kClear;
        }
        if (dashes > 0) {
            double a = std::atan2(dy, dx) + M_PI;
            if (std::fmod(a * dashes / (2.0 * M_PI), 1.0) < 0.3) {
                return kClear;
            }
        }
        double edge = std::fabs(r - (inner + outer) / 2.0) / ((outer - inner) / 2.0);
        return WithAlpha(Shade(colour, (int)(40.0 * (1.0 - edge))), colour.a / 255.0);
    });
}

// A spoked wheel that turns about the picture's centre.
Picture Wheel(int size, Colour metal, int spokes) {
    return Painted(size, size, [=](int x, int y) {
        double dx = x + 0.5 - size / 2.0, dy = y + 0.5 - size / 2.0;
        double r = std::hypot(dx, dy);
        double R = size / 2.0 - 0.5;
        if (r > R) {
            return kClear;
        }
        if (r > R - 2.5) {
            return Shade(metal, dy < 0.0 ? 30 : -30);
        }
        if (r < R * 0.28) {
            return Shade(metal, r < R * 0.12 ? -50 : 10);
        }
        double a = std::atan2(dy, dx);
        double d = std::fabs(std::fmod(a * spokes / (2.0 * M_PI) + 100.5, 1.0) - 0.5);
        return d * r < 1.3 ? Shade(metal, -15) : kClear;
    });
}

// A soft glow that fills the picture, for light pieces.
Picture GlowPiece(int width, int height, Colour colour, double power) {
    return Painted(width, height, [=](int x, int y) {
        double dx = (x + 0.5 - width / 2.0) / (width / 2.0), dy = (y + 0.5 - height / 2.0) / (height / 2.0);
        double d = std::sqrt(dx * dx + dy * dy);
        double a = d >= 1.0 ? 0.0 : std::pow(1.0 - d, power);
        return WithAlpha(Shade(colour, (int)(90.0 * a)), a * colour.a / 255.0);
    });
}

// A lit pill of colour (status lamps, lamp bars), bright along its top.
Picture LampBar(int width, int height, Colour colour) {
    Picture p = MakePicture(width, height, kClear);
    FillRect(&p, 0, 0, width, height, Shade(colour, -70));
    FillRect(&p, 1, 1, width - 2, height - 2, colour);
    FillRect(&p, 1, 1, width - 2, (height - 2) / 3 > 0 ? (height - 2) / 3 : 1, Shade(colour, 90));
    return p;
}

template <size_t N>
bool SaveFrames(const std::string& root, const char* name, const Picture (&frames)[N]) {
    for (size_t f = 0; f < N; f++) {
        if (!SaveSpriteFrame(root, name, (int)f, frames[f])) {
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------------------
// The dispenser. Left of its box a lift shaft with two shutters brings the
// item down to a tray; over the box a hood frames the small screen with the
// turning item, and the counter panel sits in the terminal's screen.
// ---------------------------------------------------------------------------

bool WriteDispenser(const std::string& root) {
    // 0 the pillar between the shaft and the machine.
    Picture pillar = Plate(22, 172, kSteelDark);
    for (int y = 12; y < 172; y += 20) {
        FillRect(&pillar, 4, y, 14, 2, Shade(kSteelDark, -20));
    }
    Hazard(&pillar, 2, 150, 18, 8);
    // 1 the hood: a cap over the machine and its side rails, open between.
    Picture hood = Plate(72, 100, kSteel);
    Window(&hood, 5, 16, 62, 78);
    FillRect(&hood, 4, 2, 64, 4, Shade(kSteel, 40));
    FillRect(&hood, 12, 7, 48, 6, kScreenGlass);
    for (int x = 14; x < 58; x += 6) {
        FillRect(&hood, x, 9, 3, 2, kScreenGreen);
    }
    Rivets(&hood, 0, 0, 72, 16, 2);
    // 2 a shaft shutter with its ribs; the drawer mirrors the right one.
    Picture shutter = Plate(28, 100, {96, 102, 114, 255});
    for (int y = 6; y < 100; y += 8) {
        FillRect(&shutter, 3, y, 22, 1, Shade(kSteel, -45));
    }
    FillRect(&shutter, 22, 40, 3, 20, kSteelDark);
    // 3 the tray's hatch.
    Picture hatch = Plate(28, 50, {86, 90, 100, 255});
    Hazard(&hatch, 2, 2, 24, 5);
    // 4 the tray under the shaft; 5 the shaft's head; 6 its dark back.
    Picture tray = Plate(62, 24, kSteelDark);
    FillRect(&tray, 4, 4, 54, 6, {26, 28, 32, 255});
    Picture head = Plate(62, 24, kSteel);
    FillRect(&head, 6, 8, 50, 8, {30, 32, 38, 255});
    FillRect(&head, 8, 10, 46, 4, Shade(kGreen, -60));
    Picture back = Painted(62, 128, [](int x, int y) {
        int light = 24 + (x < 4 || x > 57 ? 20 : 0) + ((y / 16) % 2) * 4;
        return Colour{(uint8_t)light, (uint8_t)(light + 2), (uint8_t)(light + 8), 255};
    });
    for (int x : {10, 50}) {
        FillRect(&back, x, 0, 2, 128, {60, 64, 74, 255});
    }
    // 7 the item's label beside its picture.
    Picture label = LampBar(12, 10, {90, 200, 255, 255});
    // 8 and 9 two rings that turn both ways round the item.
    Picture inner = Ring(28, 10.0, 12.0, WithAlpha(kScreenGreen, 0.8), 6);
    Picture outer = Ring(32, 13.0, 15.0, WithAlpha({120, 220, 255, 255}, 0.7), 4);
    // 10 the counter's panel, 11 the bar that says the machine is empty.
    Picture counter = Painted(48, 24, [](int x, int y) {
        bool rim = x == 0 || y == 0 || x == 47 || y == 23;
        double d = std::hypot(x - 24.0, (y - 12.0) * 2.0) / 30.0;
        int glow = 14 + (int)(34.0 * (1.0 - d)) + (y % 3 == 0 ? 5 : 0);
        return rim ? Colour{20, 60, 40, 255} : Colour{6, (uint8_t)glow, (uint8_t)(glow / 2), 255};
    });
    Picture empty = LampBar(40, 6, kRed);
    const Picture frames[] = {pillar, hood, shutter, hatch, tray, head, back, label, inner, outer, counter, empty};
    return SaveFrames(root, "world/dispenser", frames);
}

// ---------------------------------------------------------------------------
// The exit door: a frame round a 114 x 120 opening whose leaf lifts, a wheel
// on the leaf that turns as it lifts, a dial that says whether it opens,
// bolts at its foot and lamps at its top corners.
// ---------------------------------------------------------------------------

bool WriteExitDoor(const std::string& root) {
    // 0 the frame, centred 2 units under the box's middle: the opening's
    // bottom edge lies 2 rows above the picture's.
    Picture frame = Plate(128, 136, kSteel);
    Window(&frame, 7, 14, 114, 120);
    Frame(&frame, 6, 13, 116, 122, 1, kSteelDark);
    FillRect(&frame, 40, 2, 48, 11, {14, 44, 24, 255});
    Frame(&frame, 40, 2, 48, 11, 1, kSteelLight);
    DrawText(&frame, "EXIT", 64 - TextAdvance("EXIT", 1) / 2, 4, 1, {120, 255, 140, 255});
    Hazard(&frame, 1, 134, 126, 2);
    Rivets(&frame, 0, 0, 128, 136, 2);
    // 1 the bar across the leaf that holds the wheel.
    Picture bar = Plate(114, 12, kSteelDark);
    for (int x : {6, 104}) {
        FillRect(&bar, x, 4, 4, 4, kSteelLight);
    }
    // 2 the leaf: a ribbed slab with hazard stripes at its foot.
    Picture leaf = Plate(114, 120, {92, 98, 108, 255});
    for (int y = 10; y < 100; y += 18) {
        FillRect(&leaf, 4, y, 106, 2, Shade(kSteelDark, 10));
        FillRect(&leaf, 4, y + 2, 106, 1, Shade(kSteel, 40));
    }
    Hazard(&leaf, 1, 106, 112, 13);
    // 3 the wheel, 4 the shade the lintel casts over the leaf.
    Picture wheel = Wheel(48, {150, 130, 80, 255}, 5);
    Picture shade = Painted(114, 24, [](int, int y) { return Colour{0, 0, 0, (uint8_t)(150 - y * 6)}; });
    // 5 a bolt at the leaf's foot.
    Picture bolt = Plate(20, 8, kBrass);
    // 6 the dial lit green (it opens) and 7 red (it does not).
    Picture dialGreen = Lamp(14, kGreen);
    Picture dialRed = Lamp(14, kRed);
    FillRect(&dialGreen, 6, 1, 2, 5, {230, 255, 230, 255});
    FillRect(&dialRed, 6, 1, 2, 5, {255, 230, 220, 255});
    // 8 and 9 the corner lamps.
    const Picture frames[] = {frame, bar, leaf, wheel, shade, bolt, dialGreen, dialRed, Lamp(8, kGreen), Lamp(8, kRed)};
    return SaveFrames(root, "world/door_front", frames);
}

// ---------------------------------------------------------------------------
// The lift: the platform's end caps and tiled deck, its lamp, the railing
// (end posts, tiled rail and mesh, middle posts) and the pulley with its
// anchors above and below.
// ---------------------------------------------------------------------------

bool WriteElevator(const std::string& root) {
    Picture cap = Plate(18, 24, kSteelDark);
    Hazard(&cap, 2, 2, 14, 4);
    // The deck tiles sideways: its pattern repeats every 16 pixels.
    Picture deck = Painted(64, 28, [](int x, int y) {
        if (y < 3) {
            return Shade(kSteelLight, y == 0 ? 20 : 0);
        }
        if (y > 24) {
            return Shade(kSteelDark, -20);
        }
        bool tread = (x % 16) < 2 || y == 12;
        return tread ? kSteelDark : Shade(kSteel, ((x * 5 + y * 3) % 7) - 3);
    });
    Picture lampHousing = Plate(16, 12, kSteelDark);
    Window(&lampHousing, 3, 3, 10, 6);
    Picture lampLight = GlowPiece(12, 8, {255, 230, 80, 255}, 0.6);
    Picture endPost = Plate(26, 56, kSteel);
    Window(&endPost, 6, 6, 20, 36);
    FillRect(&endPost, 0, 0, 6, 56, kSteelDark);
    Picture rail = Painted(64, 16, [](int, int y) {
        if (y < 3 || y > 12) {
            return kClear;
        }
        return Shade(kBrass, y < 6 ? 40 : (y > 9 ? -40 : 0));
    });
    // The mesh under the rail, 40 rows tall, clear above; it tiles.
    Picture mesh = Painted(64, 64, [](int x, int y) {
        if (y < 24) {
            return kClear;
        }
        if (y < 27 || y > 61) {
            return kSteelDark;
        }
        bool wire = (x + y) % 8 == 0 || (x - y + 64) % 8 == 0;
        return wire ? Colour{120, 126, 138, 230} : kClear;
    });
    Picture midPost = Plate(8, 56, kSteel);
    Picture hub = Lamp(10, kSteelDark);
    Picture wheel = Wheel(18, kSteel, 4);
    Picture topAnchor = Plate(24, 16, kSteelDark);
    FillRect(&topAnchor, 10, 0, 4, 16, kSteel);
    Rivets(&topAnchor, 0, 0, 24, 16, 2);
    Picture lowAnchor = topAnchor;
    Hazard(&lowAnchor, 2, 11, 20, 3);
    const Picture frames[] = {cap,     deck, lampHousing, lampLight, endPost, rail,
                              mesh,    midPost, hub,      wheel,     topAnchor, lowAnchor};
    return SaveFrames(root, "world/elevator", frames);
}

// ---------------------------------------------------------------------------
// Screen parts (frames 2 and 3, the dish and its glass, and the video's
// scan lines come from terminal_pictures.cpp): the rows of code that
// scroll over screens, the info screen's backdrop, the glass, status marks,
// the counter's flap and a lamp dot.
// ---------------------------------------------------------------------------

bool WriteScreenParts(const std::string& root) {
    // Rows of code in white, indented like a listing; scrolled upward, so
    // it repeats from its bottom row to its top.
    Picture code = Painted(128, 64, [](int x, int y) {
        int row = y / 4;
        if (y % 4 != 1 && y % 4 != 2) {
            return kClear;
        }
        int indent = (row * 7) % 5 * 6;
        int length = 30 + (row * 37) % 80;
        if (x < indent || x > indent + length) {
            return kClear;
        }
        // Words: gaps now and then along the row.
        bool gap = ((x - indent) * 3 + row * 11) % 23 < 3;
        return gap ? kClear : Colour{255, 255, 255, (uint8_t)(y % 4 == 1 ? 255 : 150)};
    });
    Picture info = Painted(56, 46, [](int x, int y) {
        double d = std::hypot(x - 28.0, y - 23.0) / 36.0;
        int g = (int)(70.0 * (1.0 - d)) + (y % 2 == 0 ? 8 : 0);
        return Colour{8, (uint8_t)(20 + g), (uint8_t)(30 + g / 2), 255};
    });
    Picture glass = Painted(56, 46, [](int x, int y) {
        double shine = (double)(x + y) / 102.0;
        double a = shine < 0.35 ? 0.22 * (1.0 - shine / 0.35) : 0.0;
        return x == 0 || y == 0 || x == 55 || y == 45 ? Colour{0, 0, 0, 120} : WithAlpha({220, 255, 240, 255}, a);
    });
    Picture status = LampBar(14, 8, kScreenGreen);
    Picture blinkOn = LampBar(12, 8, {255, 220, 80, 255});
    Picture blinkOff = LampBar(12, 8, {120, 100, 40, 255});
    // The counter's flap: the top half of a flip card; the drawer turns it
    // for the bottom half.
    Picture flap = Painted(48, 14, [](int x, int y) {
        if (x == 0 || x == 47 || y == 0) {
            return Colour{60, 64, 72, 255};
        }
        return Colour{(uint8_t)(34 + y), (uint8_t)(36 + y), (uint8_t)(42 + y), 255};
    });
    Picture dot = Lamp(4, kScreenGreen);
    return SaveSpriteFrame(root, "world/screen", 0, code) && SaveSpriteFrame(root, "world/screen", 1, info) &&
           SaveSpriteFrame(root, "world/screen", 4, glass) && SaveSpriteFrame(root, "world/screen", 5, status) &&
           SaveSpriteFrame(root, "world/screen", 6, blinkOn) && SaveSpriteFrame(root, "world/screen", 7, blinkOff) &&
           SaveSpriteFrame(root, "world/screen", 8, flap) && SaveSpriteFrame(root, "world/screen", 9, dot);
}

// The noise a screen shows without a picture: it scrolls, so it tiles.
bool WriteVideoStatic(const std::string& root) {
    uint32_t state = 31337;
    Picture noise = Painted(64, 64, [&](int, int y) {
        state = state * 1103515245u + 12345u;
        int v = (int)((state >> 16) % 200) + (y % 2 == 0 ? 40 : 0);
        uint8_t c = (uint8_t)(v > 255 ? 255 : v);
        return Colour{c, c, (uint8_t)(c > 235 ? 255 : c + 20), 255};
    });
    // Frame 1, the scan lines, comes from terminal_pictures.cpp.
    DropFramesFrom(root, "world/video", 2);
    return SaveSpriteFrame(root, "world/video", 0, noise);
}

// ---------------------------------------------------------------------------
// The teleport pad: a base with two pads that lift, an arch over it, an
// emitter disc and two rings that turn, side gears, a glowing field, the
// beam head that swells with the charge and the light strip of a linked
// pad.
// ---------------------------------------------------------------------------

bool WriteTeleport(const std::string& root) {
    Picture base = Plate(64, 24, kSteelDark);
    FillRect(&base, 4, 2, 56, 3, {90, 200, 255, 255});
    Hazard(&base, 2, 18, 60, 4);
    Picture pad = Plate(28, 20, kSteel);
    FillRect(&pad, 4, 3, 20, 3, {120, 220, 255, 255});
    Picture strip = LampBar(60, 8, {140, 230, 255, 255});
    Picture arch = Plate(64, 16, kSteel);
    FillRect(&arch, 8, 10, 48, 3, {90, 200, 255, 255});
    Rivets(&arch, 0, 0, 64, 16, 2);
    Picture field = GlowPiece(40, 52, {80, 180, 255, 170}, 1.2);
    Picture disc = Wheel(40, {90, 150, 200, 255}, 6);
    Picture gear = Wheel(44, kSteel, 8);
    Picture ringA = Ring(52, 20.0, 24.0, WithAlpha({120, 220, 255, 255}, 0.85), 3);
    Picture ringB = Ring(44, 15.0, 18.0, WithAlpha({200, 240, 255, 255}, 0.75), 5);
    Picture head = GlowPiece(48, 24, {150, 230, 255, 255}, 1.0);
    const Picture frames[] = {base, pad, strip, arch, field, disc, gear, ringA, ringB, head};
    return SaveFrames(root, "world/teleport", frames);
}

// ---------------------------------------------------------------------------
// The terminal: a bezel round its screen (whole, and cracked), the dead
// glass, its stand, base and paper tray, a lamp; the frame of a sign and
// its cracks; and the large wall screen's bezel, whole and broken.
// ---------------------------------------------------------------------------

bool WriteTerminal(const std::string& root) {
    Picture bezel = Bezel(64, 54, 4, 4, 56, 46, kSteelDark);
    Picture broken = bezel;
    Cracks(&broken, 10, 10, 5, 18, {200, 210, 220, 255});
    Picture dead = Painted(56, 46, [](int x, int y) {
        double shine = (double)(x + y) / 102.0;
        int v = 10 + (int)(14.0 * (1.0 - shine)) + (int)(20.0 * (shine < 0.3 ? 1.0 - shine / 0.3 : 0.0));
        return Colour{(uint8_t)v, (uint8_t)(v + 2), (uint8_t)(v + 6), 255};
    });
    Cracks(&dead, 36, 20, 7, 22, {120, 130, 140, 255});
    Picture stand = Plate(40, 60, kSteel);
    FillRect(&stand, 8, 10, 24, 30, Shade(kSteel, -30));
    for (int y = 14; y < 38; y += 5) {
        FillRect(&stand, 10, y, 20, 2, kSteelDark);
    }
    Picture foot = Plate(48, 10, kSteelDark);
    Picture trayOut = Plate(40, 8, kSteelLight);
    FillRect(&trayOut, 6, 2, 28, 3, {240, 240, 230, 255});
    Picture trayIn = Plate(40, 8, kSteel);
    Picture lamp = Lamp(6, kGreen);
    // A sign's frame: the text face lies in its lower rows.
    Picture sign = Bezel(128, 32, 6, 11, 116, 20, kSteelDark);
    FillRect(&sign, 2, 2, 124, 7, {40, 44, 52, 255});
    for (int x = 8; x < 120; x += 16) {
        Put(&sign, x, 5, kSteelLight);
    }
    Picture signCracks = MakePicture(128, 32, kClear);
    Cracks(&signCracks, 30, 20, 6, 20, {210, 220, 230, 220});
    Cracks(&signCracks, 96, 22, 4, 14, {210, 220, 230, 220});
    Picture wall = Bezel(240, 200, 8, 8, 224, 184, kSteelDark);
    Rivets(&wall, 0, 0, 240, 200, 2);
    Picture wallBroken = wall;
    Cracks(&wallBroken, 80, 70, 9, 70, {200, 210, 220, 255});
    const Picture frames[] = {bezel, broken, dead, stand, foot, trayOut, trayIn, lamp, sign, signCracks, wall, wallBroken};
    return SaveFrames(root, "world/terminal", frames);
}

// ---------------------------------------------------------------------------
// The fixtures. Each piece keeps the size its drawer places it at.
// ---------------------------------------------------------------------------

Picture Panel(int width, int height, Colour face) {
    Picture p = Plate(width, height, face);
    if (width >= 12 && height >= 12) {
        Rivets(&p, 0, 0, width, height, 2);
    }
    return p;
}

bool WriteDoorSide(const std::string& root) {
    Picture cap = Panel(16, 8, kSteelDark);
    Picture panel = Plate(16, 128, kSteel);
    for (int y = 12; y < 116; y += 16) {
        FillRect(&panel, 3, y, 10, 2, kSteelDark);
    }
    Hazard(&panel, 1, 118, 14, 9);
    Picture latch = LampBar(16, 4, kBrass);
    Picture housing = Panel(16, 16, kSteelDark);
    Picture capDown = cap;
    Picture panelDown = Plate(16, 128, Shade(kSteel, 12));
    for (int y = 12; y < 116; y += 16) {
        FillRect(&panelDown, 3, y, 10, 2, kSteelDark);
    }
    Hazard(&panelDown, 1, 1, 14, 9);
    Picture lampTop = Plate(8, 16, kSteelDark);
    FillRect(&lampTop, 2, 2, 4, 4, {20, 20, 24, 255});
    Picture lampLow = Plate(8, 16, Shade(kSteelDark, 10));
    FillRect(&lampLow, 2, 10, 4, 4, {20, 20, 24, 255});
    Picture bolt = Plate(16, 6, kBrass);
    const Picture frames[] = {cap, panel, latch, housing, capDown, panelDown, lampTop, lampLow,
                              Lamp(6, kRed), Lamp(6, kGreen), bolt};
    return SaveFrames(root, "world/door_side", frames);
}

bool WriteSwitches(const std::string& root) {
    // A push button on its plate, the cap that presses in, the run lamp.
    Picture button = Panel(32, 32, kSteel);
    FillEllipse(&button, 16, 16, 9, 9, kSteelDark);
    Picture press = Painted(16, 8, [](int, int y) { return Shade({250, 196, 60, 255}, y < 3 ? 50 : -(y * 8)); });
    // A wall switch: its plate, lamps, lever, the covers that slide over it
    // and the panels behind them.
    Picture plate = Panel(32, 40, kSteel);
    FillRect(&plate, 13, 6, 6, 28, kSteelDark);
    Picture lever = Plate(8, 16, kBrass);
    FillEllipse(&lever, 4, 3, 3, 3, {240, 60, 40, 255});
    Picture coverL = Plate(12, 40, kSteelDark);
    Hazard(&coverL, 1, 1, 10, 6);
    Picture coverR = coverL;
    Picture edge = Plate(6, 40, Shade(kSteelDark, 20));
    Picture panelL = Plate(18, 40, Shade(kSteel, -30));
    Picture panelR = Plate(18, 40, Shade(kSteel, -20));
    const Picture frames[] = {button, press,  Lamp(8, kGreen), plate, Lamp(6, kGreen), Lamp(6, kRed),
                              lever,  coverL, coverR,          edge,  panelL,          panelR};
    return SaveFrames(root, "world/trigger", frames);
}

bool WriteCoopSwitch(const std::string& root) {
    Picture base = Panel(48, 48, kSteel);
    FillEllipse(&base, 24, 24, 17, 17, kSteelDark);
    Picture dial = Wheel(32, Shade(kSteel, 20), 3);
    Picture top = Panel(40, 8, kSteelDark);
    Picture handle = LampBar(24, 6, kBrass);
    Picture hub = Lamp(8, kSteelDark);
    Picture rim = Ring(16, 5.0, 7.5, Shade(kSteelDark, 30), 0);
    Picture gear = Wheel(16, kBrass, 6);
    Picture gear2 = Wheel(12, Shade(kBrass, -30), 5);
    Picture housing = Panel(16, 8, kSteelDark);
    const Picture frames[] = {base,         dial,         top,  handle, hub,   rim,   Lamp(8, kGreen),
                              Lamp(8, kRed), Lamp(8, {120, 255, 120, 255}), gear, gear2, housing};
    return SaveFrames(root, "world/coopswitch", frames);
}

bool WriteLock(const std::string& root) {
    Picture plate = Panel(32, 48, kSteel);
    FillRect(&plate, 6, 40, 20, 4, kSteelDark);
    Picture slot = Plate(12, 12, kSteelDark);
    FillRect(&slot, 5, 2, 2, 8, {10, 10, 12, 255});
    Picture ring = Ring(16, 5.0, 7.5, kBrass, 0);
    Picture key = Plate(8, 16, kBrass);
    FillRect(&key, 3, 8, 2, 6, Shade(kBrass, -60));
    Picture bar = LampBar(20, 4, {250, 220, 80, 255});
    Picture locked = Plate(8, 16, Shade(kBrass, -40));
    Picture open = Plate(8, 16, Shade(kBrass, 30));
    const Picture frames[] = {plate, slot, ring, key, Lamp(12, kGreen), Lamp(12, kRed), bar, locked, open};
    return SaveFrames(root, "world/lock", frames);
}

// A gun closet: a cabinet with a rolling shutter, the guns and grenades on
// its shelf, a lit strip and the run lamps down its side.
bool WriteGunCloset(const std::string& root) {
    Picture cabinet = Plate(72, 112, kSteelDark);
    // The dark inside, lit from above.
    for (int y = 8; y < 104; y++) {
        FillRect(&cabinet, 6, y, 60, 1, Shade({30, 32, 38, 255}, 18 - (y - 8) / 5));
    }
    for (int y = 36; y < 104; y += 30) {
        FillRect(&cabinet, 6, y, 60, 3, kSteel);
    }
    Picture top = Panel(64, 12, kSteel);
    Picture edge = Plate(64, 6, Shade(kSteel, -30));
    Hazard(&edge, 1, 1, 62, 4);
    Picture shutter = Painted(64, 128, [](int x, int y) {
        bool groove = y % 8 < 1;
        int light = groove ? 60 : 118 - (y % 8) * 5;
        return x == 0 || x == 63 ? Colour{50, 54, 62, 255} : Colour{(uint8_t)light, (uint8_t)(light + 4), (uint8_t)(light + 12), 255};
    });
    Picture handle = LampBar(20, 6, kBrass);
    Picture lamp = LampBar(26, 4, kGreen);
    Picture run = Lamp(4, kGreen);
    Picture gun = MakePicture(28, 8, kClear);
    FillRect(&gun, 2, 2, 24, 3, kGunMetal);
    FillRect(&gun, 6, 5, 3, 3, Shade(kGunMetal, -20));
    Rim(&gun);
    Picture gun2 = MakePicture(24, 8, kClear);
    FillRect(&gun2, 2, 2, 20, 3, {96, 80, 56, 255});
    FillRect(&gun2, 14, 5, 3, 3, {70, 60, 44, 255});
    Rim(&gun2);
    Picture grenade = MakePicture(8, 8, kClear);
    FillEllipse(&grenade, 4, 4.5f, 3, 3, {76, 110, 56, 255});
    Put(&grenade, 3, 3, {150, 190, 120, 255});
    const Picture frames[] = {cabinet, top, edge, shutter, handle, lamp, run, gun, gun2, grenade};
    return SaveFrames(root, "world/guncloset", frames);
}

bool WriteEmitterAndGrass(const std::string& root) {
    Picture on = Plate(16, 16, kSteelDark);
    FillEllipse(&on, 8, 5, 5, 3, {80, 170, 255, 255});
    FillEllipse(&on, 8, 4, 2, 1, {220, 245, 255, 255});
    Picture off = Plate(16, 16, kSteelDark);
    FillEllipse(&off, 8, 5, 5, 3, {30, 40, 56, 255});
    Picture tuft = MakePicture(6, 12, kClear);
    for (int k = 0; k < 3; k++) {
        Limb(&tuft, 1.0f + (float)k * 2.0f, 11, 0.5f + (float)k * 2.5f, 2.0f + (float)k, 1.2f,
             Shade({70, 150, 50, 255}, k * 20 - 20));
    }
    const Picture emitter[] = {on, off};
    const Picture grass[] = {tuft};
    return SaveFrames(root, "world/emitter", emitter) && SaveFrames(root, "world/grass", grass);
}

}  // namespace

bool WriteSequelWorldPictures(const std::string& root) {
    return WriteDispenser(root) && WriteExitDoor(root) && WriteElevator(root) && WriteScreenParts(root) &&
           WriteVideoStatic(root) && WriteTeleport(root) && WriteTerminal(root) && WriteDoorSide(root) &&
           WriteSwitches(root) && WriteCoopSwitch(root) && WriteLock(root) && WriteGunCloset(root) &&
           WriteEmitterAndGrass(root);
}
