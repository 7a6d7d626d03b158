// The HUD's pictures: the box every panel is cut from, the bubble's tail,
// the ammunition mark, the letterbox pattern, the use-prompt corner, the
// turning mark of the notification pop-up, the three pointer shapes, the
// 36 notice icons, and the sprites of the demo's HUD items, the boss's box
// picture and the speaker.
#include <cmath>
#include <cstdio>

#include "tools/picture_kit.h"

namespace {

const Colour kClear = {0, 0, 0, 0};
const Colour kWhite = {255, 255, 255, 255};
const Colour kInk = {16, 20, 28, 255};
// The panel's dark glass and its rim; the tail shares them.
const Colour kGlass = {14, 22, 34, 205};
const Colour kRim = {150, 190, 230, 240};

double Distance(double x1, double y1, double x2, double y2) {
    return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}

void Disc(Picture* picture, double cx, double cy, double radius, Colour colour) {
    for (int y = 0; y < picture->height; y++) {
        for (int x = 0; x < picture->width; x++) {
            if (Distance(x + 0.5, y + 0.5, cx, cy) <= radius) {
                Put(picture, x, y, colour);
            }
        }
    }
}

void Ring(Picture* picture, double cx, double cy, double inner, double outer, Colour colour) {
    for (int y = 0; y < picture->height; y++) {
        for (int x = 0; x < picture->width; x++) {
            double d = Distance(x + 0.5, y + 0.5, cx, cy);
            if (d >= inner && d <= outer) {
                Put(picture, x, y, colour);
            }
        }
    }
}

bool WriteBoxes(const std::string& root) {
    // 64 x 40: a one-line box holds the large font; each further line adds
    // 22 units of its middle.
    if (!Save(root, "art/gui/overlay_base", RoundedBox(64, 40, 8, 2, kGlass, kRim), true)) {
        return false;
    }
    // The tail hangs from the bubble's lower rim.
    if (!Save(root, "art/gui/overlay_quote", SpeechTail(20, 12, kGlass, kRim), true)) {
        return false;
    }
    // Three rounds: the base weapon's magazine.
    Picture ammo = MakePicture(32, 40, kClear);
    const Colour brass = {225, 180, 70, 255};
    for (int round = 0; round < 3; round++) {
        int x = 5 + round * 8;
        FillRect(&ammo, x, 14, 6, 18, brass);
        FillRect(&ammo, x, 29, 6, 3, Shade(brass, -70));
        FillRect(&ammo, x + 1, 11, 4, 3, Shade(brass, 25));
        FillRect(&ammo, x + 2, 9, 2, 2, Shade(brass, 25));
    }
    if (!Save(root, "art/gui/overlay_ammo", ammo, true)) {
        return false;
    }
    // The letterbox bars: slanted stripes that repeat across the screen.
    Picture cell = Painted(64, 64, [](int x, int y) {
        bool stripe = ((x + y) / 8) % 2 == 0;
        return stripe ? Colour{26, 30, 38, 255} : Colour{12, 14, 18, 255};
    });
    return Save(root, "art/gui/overlay_cell", cell, true);
}

bool WriteMarks(const std::string& root) {
    // The use-prompt corner: its vertex at the centre, the arms running
    // right and down (the other three corners are this one turned).
    Picture corner = MakePicture(32, 32, kClear);
    FillRect(&corner, 14, 14, 15, 5, kInk);
    FillRect(&corner, 14, 14, 5, 15, kInk);
    FillRect(&corner, 15, 15, 13, 3, kWhite);
    FillRect(&corner, 15, 15, 3, 13, kWhite);
    if (!Save(root, "art/gui/overlay_help", corner, true)) {
        return false;
    }
    // The pop-up's mark: a broken ring, so that its turning shows.
    Picture mark = Painted(48, 48, [](int x, int y) {
        double dx = x + 0.5 - 24.0, dy = y + 0.5 - 24.0;
        double d = std::sqrt(dx * dx + dy * dy);
        double angle = std::atan2(dy, dx) * 180.0 / M_PI + 180.0;
        bool gap = std::fmod(angle, 120.0) < 24.0;
        return d >= 19.0 && d <= 23.0 && !gap ? Colour{150, 215, 255, 230} : kClear;
    });
    return Save(root, "art/gui/overlay_message", mark, true);
}

// The notice icons: a badge per kind, round in the first set, square in
// the second and a diamond in the third, with a sign on it. Set one starts
// with a message, a database entry and a warning.
bool WriteNoticeIcons(const std::string& root) {
    const char* signs[3][12] = {
        {"", "DB", "!", "*", "+", "#", "$", "%", "&", "@", "?", "="},
        {"1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C"},
        {"D", "E", "F", "G", "H", "J", "K", "L", "M", "N", "P", "R"},
    };
    for (int set = 0; set < 3; set++) {
        for (int frame = 0; frame < 12; frame++) {
            Colour badge = {(uint8_t)(60 + (frame * 47 + set * 90) % 170), (uint8_t)(70 + (frame * 83 + set * 40) % 160),
                            (uint8_t)(90 + (frame * 29 + set * 60) % 150), 255};
            if (set == 0 && frame == 2) {
                badge = {230, 180, 30, 255};
            }
            Picture icon = Painted(32, 32, [&](int x, int y) {
                double dx = std::fabs(x + 0.5 - 16.0), dy = std::fabs(y + 0.5 - 16.0);
                double d = set == 0 ? std::sqrt(dx * dx + dy * dy) : (set == 1 ? std::fmax(dx, dy) : dx + dy);
                double size = set == 2 ? 15.5 : 13.5;
                if (d > size) {
                    return kClear;
                }
                return d > size - 2.0 ? kInk : badge;
            });
            if (set == 0 && frame == 0) {
                // A speech bubble: three lines of text and a tail.
                FillRect(&icon, 8, 10, 16, 10, kWhite);
                FillRect(&icon, 10, 20, 4, 3, kWhite);
                for (int line = 0; line < 3; line++) {
                    FillRect(&icon, 10, 12 + line * 3, 12 - line * 3, 1, kInk);
                }
            } else {
                const char* sign = signs[set][frame];
                int dot = 3;
                DrawText(&icon, sign, (32 - TextAdvance(sign, dot)) / 2, 16 - 10, dot, kWhite);
            }
            char file[64];
            snprintf(file, sizeof(file), "art/sprites/world/x_icons%d_%02d", set + 1, frame);
            if (!Save(root, file, icon, true)) {
                return false;
            }
        }
    }
    return true;
}

// The demo's HUD items, its boss's box picture and the speaker's portrait
// (the boss itself and the grenades are drawn with the other entities).
bool WriteHudSprites(const std::string& root) {
    Picture heart = Painted(32, 32, [](int x, int y) {
        double px = x + 0.5, py = y + 0.5;
        bool lobes = Distance(px, py, 11, 12) <= 7 || Distance(px, py, 21, 12) <= 7;
        bool point = py >= 12 && std::fabs(px - 16.0) <= (28.0 - py) * 0.95;
        return lobes || point ? Colour{225, 40, 70, 255} : kClear;
    });
    DrawText(&heart, "1", 13, 8, 2, kWhite);
    Picture key = MakePicture(32, 20, kClear);
    Ring(&key, 8, 10, 3, 7, {240, 200, 60, 255});
    FillRect(&key, 14, 8, 16, 4, {240, 200, 60, 255});
    FillRect(&key, 24, 12, 3, 5, {240, 200, 60, 255});
    FillRect(&key, 28, 12, 2, 4, {240, 200, 60, 255});
    Picture skull = MakePicture(32, 32, kClear);
    Disc(&skull, 16, 14, 11, {230, 225, 210, 255});
    FillRect(&skull, 10, 20, 12, 8, {230, 225, 210, 255});
    Disc(&skull, 11.5, 14, 3.5, kInk);
    Disc(&skull, 20.5, 14, 3.5, kInk);
    for (int tooth = 0; tooth < 3; tooth++) {
        FillRect(&skull, 12 + tooth * 3, 24, 1, 4, kInk);
    }
    Picture face = Painted(48, 48, [](int x, int y) {
        double px = x + 0.5, py = y + 0.5;
        if (Distance(px, py, 24, 20) <= 13) {
            return Colour{240, 200, 160, 255};
        }
        if (py > 34 && std::fabs(px - 24.0) <= 18 - (py - 34) * 0.3) {
            return Colour{70, 110, 60, 255};
        }
        return kClear;
    });
    FillRect(&face, 12, 6, 24, 6, {90, 60, 40, 255});
    FillRect(&face, 18, 18, 3, 3, kInk);
    FillRect(&face, 27, 18, 3, 3, kInk);
    FillRect(&face, 20, 26, 8, 2, {150, 60, 50, 255});
    // A headset: the radio's voice.
    Ring(&face, 24, 20, 14, 16, {50, 50, 55, 255});
    FillRect(&face, 8, 18, 5, 9, {50, 50, 55, 255});
    return Save(root, "art/sprites/extra_life_00", heart, true) && Save(root, "art/sprites/keycard_00", key, true) &&
           Save(root, "art/sprites/boss_icon_00", skull, true) && Save(root, "art/sprites/radio_face_00", face, true);
}

}  // namespace

bool WriteHudPictures(const std::string& root) {
    return WriteBoxes(root) && WriteMarks(root) && WriteMousePointers(root) && WriteNoticeIcons(root) &&
           WriteHudSprites(root);
}

bool WriteMousePointers(const std::string& root) {
    // Drawn in the GUI colour: white takes it, the dark rim stays dark.
    Picture aim = MakePicture(32, 32, kClear);
    Ring(&aim, 16, 16, 7.5, 12.5, kInk);
    Ring(&aim, 16, 16, 8.5, 11.5, kWhite);
    FillRect(&aim, 15, 2, 2, 8, kWhite);
    FillRect(&aim, 15, 22, 2, 8, kWhite);
    FillRect(&aim, 2, 15, 8, 2, kWhite);
    FillRect(&aim, 22, 15, 8, 2, kWhite);
    FillRect(&aim, 15, 15, 2, 2, kWhite);
    if (!Save(root, "art/gui/mouse_aim", aim, true)) {
        return false;
    }
    // The arrow with its tip in the top left corner.
    Picture arrow = Painted(16, 24, [](int x, int y) {
        bool body = x <= y * 0.62 && y < 18 && !(y > 14 && x > 8);
        bool stem = x >= 4 && x <= 7 && y >= 12 && y < 23 && x - 4 <= (y - 12) * 0.5 + 1;
        bool inner = x >= 1 && x < y * 0.62 - 1 && y < 16;
        if (inner || (stem && x > 4 && x < 7 && y < 22)) {
            return kWhite;
        }
        return body || stem ? kInk : kClear;
    });
    if (!Save(root, "art/gui/mouse_pointer", arrow, true)) {
        return false;
    }
    // A scroll arrow pointing right, at the point it is drawn left of.
    Picture scroll = Painted(16, 16, [](int x, int y) {
        double half = 8.0 * (1.0 - (x + 0.5) / 16.0);
        double d = std::fabs(y + 0.5 - 8.0);
        if (d > half) {
            return kClear;
        }
        return d > half - 1.5 ? kInk : kWhite;
    });
    return Save(root, "art/gui/mouse_scroll", scroll, true);
}
