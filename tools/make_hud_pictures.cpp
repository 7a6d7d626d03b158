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
// The badge the chapters share with warnings and errors, and its star: an
// emblem that reads neither as a success nor as a warning.
const Colour kEmblemBlue = {36, 64, 150, 255};
const Colour kEmblemGold = {240, 196, 60, 255};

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

// The pictograms on the notice badges, white with a dark edge, each drawn
// in the middle 18 x 18 pixels of a 32 x 32 badge.
enum Pictogram {
    kBubble, kDisk, kEmblem, kStar, kFlag, kBook, kCoin, kCross, kTrophy, kBolt, kEye, kSkull,
    kHeart, kGear, kClock, kShield, kTwoMen, kMedal, kCrate, kBomb, kChain, kHelmet, kWave, kBeer,
    kCrown, kKey, kPaw, kMoon, kBone, kDiamond, kTarget, kHourglass,
};

void Pictogram(Picture* icon, int kind) {
    auto disc = [&](double cx, double cy, double r, Colour c) { Disc(icon, cx, cy, r, c); };
    auto ring = [&](double cx, double cy, double r0, double r1, Colour c) { Ring(icon, cx, cy, r0, r1, c); };
    auto box = [&](int x, int y, int w, int h, Colour c) { FillRect(icon, x, y, w, h, c); };
    switch (kind) {
        case kBubble:
            box(8, 10, 16, 10, kWhite);
            box(10, 20, 4, 3, kWhite);
            for (int line = 0; line < 3; line++) {
                box(10, 12 + line * 3, 12 - line * 3, 1, kInk);
            }
            break;
        case kDisk:
            for (int k = 0; k < 3; k++) {
                box(9, 10 + k * 5, 14, 4, kWhite);
                box(9, 13 + k * 5, 14, 1, kInk);
            }
            break;
        case kEmblem:
        case kStar: {
            Colour c = kind == kEmblem ? kEmblemGold : kWhite;
            for (int k = 0; k < 5; k++) {
                double a = -M_PI / 2.0 + k * 2.0 * M_PI / 5.0;
                for (double r = 0.0; r < 8.5; r += 0.5) {
                    disc(16.0 + r * std::cos(a), 16.0 + r * std::sin(a), 2.2 - r * 0.2, c);
                }
            }
            disc(16, 16, 3.5, c);
            break;
        }
        case kFlag:
            box(10, 8, 2, 16, kWhite);
            box(12, 8, 11, 7, kWhite);
            box(14, 10, 3, 3, kInk);
            break;
        case kBook:
            box(8, 10, 16, 12, kWhite);
            box(15, 10, 2, 12, kInk);
            for (int y = 13; y < 20; y += 3) {
                box(10, y, 4, 1, kInk);
                box(18, y, 4, 1, kInk);
            }
            break;
        case kCoin:
            disc(16, 16, 8, kWhite);
            ring(16, 16, 5, 6, kInk);
            box(15, 12, 2, 8, kInk);
            break;
        case kCross:
            box(14, 8, 4, 16, kWhite);
            box(8, 14, 16, 4, kWhite);
            break;
        case kTrophy:
            disc(16, 12, 6, kWhite);
            box(10, 8, 12, 4, kWhite);
            box(15, 16, 2, 5, kWhite);
            box(11, 21, 10, 3, kWhite);
            ring(9, 12, 2, 3, kWhite);
            ring(23, 12, 2, 3, kWhite);
            break;
        case kBolt:
            for (int y = 7; y < 25; y++) {
                int x = y < 16 ? 19 - (y - 7) : 22 - (y - 16);
                box(x - 2, y, 4, 1, kWhite);
            }
            box(12, 15, 9, 2, kWhite);
            break;
        case kEye:
            for (int x = 7; x < 25; x++) {
                int half = (int)(6.0 * std::sin((x - 7) * M_PI / 18.0));
                box(x, 16 - half, 1, 2 * half, kWhite);
            }
            disc(16, 16, 3.5, kInk);
            break;
        case kSkull:
            disc(16, 14, 7, kWhite);
            box(12, 18, 8, 6, kWhite);
            disc(13, 14, 2, kInk);
            disc(19, 14, 2, kInk);
            box(14, 21, 1, 3, kInk);
            box(17, 21, 1, 3, kInk);
            break;
        case kHeart:
            disc(12.5, 13, 4.5, kWhite);
            disc(19.5, 13, 4.5, kWhite);
            for (int y = 13; y < 25; y++) {
                int half = (25 - y) * 9 / 12;
                box(16 - half, y, 2 * half, 1, kWhite);
            }
            break;
        case kGear:
            for (int k = 0; k < 8; k++) {
                double a = k * M_PI / 4.0;
                disc(16.0 + 7.0 * std::cos(a), 16.0 + 7.0 * std::sin(a), 2.2, kWhite);
            }
            disc(16, 16, 6.5, kWhite);
            disc(16, 16, 2.5, kInk);
            break;
        case kClock:
            ring(16, 16, 6.5, 8.5, kWhite);
            box(15, 10, 2, 7, kWhite);
            box(16, 15, 5, 2, kWhite);
            break;
        case kShield:
            for (int y = 8; y < 25; y++) {
                int half = y < 17 ? 8 : 8 - (y - 17);
                box(16 - half, y, 2 * half, 1, kWhite);
            }
            box(15, 10, 2, 10, kInk);
            break;
        case kTwoMen:
            for (int k = 0; k < 2; k++) {
                disc(12 + k * 8, 11, 3, kWhite);
                box(9 + k * 8, 15, 6, 9, kWhite);
            }
            break;
        case kMedal:
            box(11, 7, 3, 8, kWhite);
            box(18, 7, 3, 8, kWhite);
            disc(16, 19, 6, kWhite);
            disc(16, 19, 3, kInk);
            break;
        case kCrate:
            box(9, 9, 14, 14, kWhite);
            Frame(icon, 9, 9, 14, 14, 1, kInk);
            for (int k = 0; k < 12; k++) {
                Put(icon, 10 + k, 10 + k, kInk);
            }
            break;
        case kBomb:
            disc(15, 18, 7, kWhite);
            box(18, 9, 2, 5, kWhite);
            disc(21, 8, 1.5, kWhite);
            break;
        case kChain:
            ring(12, 16, 3, 5, kWhite);
            ring(20, 16, 3, 5, kWhite);
            break;
        case kHelmet:
            disc(16, 17, 8, kWhite);
            box(7, 17, 18, 7, kClear);
            box(8, 17, 16, 3, kWhite);
            box(16, 12, 6, 3, kInk);
            break;
        case kWave:
            for (int x = 7; x < 25; x++) {
                for (int k = 0; k < 2; k++) {
                    int y = 12 + k * 6 + (int)(2.5 * std::sin(x * 0.7));
                    box(x, y, 1, 3, kWhite);
                }
            }
            break;
        case kBeer:
            box(10, 11, 10, 13, kWhite);
            ring(21, 17, 2, 4, kWhite);
            box(10, 8, 10, 3, kWhite);
            box(12, 14, 1, 8, kInk);
            box(16, 14, 1, 8, kInk);
            break;
        case kCrown:
            box(8, 17, 16, 6, kWhite);
            for (int k = 0; k < 3; k++) {
                for (int y = 9; y < 17; y++) {
                    int half = (y - 9) / 3 + 1;
                    box(10 + k * 6 - half, y, 2 * half, 1, kWhite);
                }
            }
            break;
        case kKey:
            ring(11, 16, 2.5, 5, kWhite);
            box(15, 15, 10, 3, kWhite);
            box(21, 18, 2, 4, kWhite);
            break;
        case kPaw:
            disc(16, 19, 5, kWhite);
            for (int k = 0; k < 4; k++) {
                disc(9.5 + k * 4.3, 11.5 + (k == 0 || k == 3 ? 2 : 0), 2, kWhite);
            }
            break;
        case kMoon:
            disc(16, 16, 8, kWhite);
            disc(20, 13, 7, kClear);
            break;
        case kBone:
            box(11, 14, 10, 4, kWhite);
            for (int x : {10, 22}) {
                disc(x, 13, 2.5, kWhite);
                disc(x, 19, 2.5, kWhite);
            }
            break;
        case kDiamond:
            for (int y = 8; y < 25; y++) {
                int half = y < 13 ? 4 + (y - 8) : 8 - (y - 13) * 8 / 12;
                box(16 - half, y, 2 * half, 1, kWhite);
            }
            box(8, 13, 16, 1, kInk);
            break;
        case kTarget:
            ring(16, 16, 6.5, 8.5, kWhite);
            ring(16, 16, 2.5, 4.5, kWhite);
            break;
        case kHourglass:
        default:
            for (int y = 8; y < 25; y++) {
                int half = 1 + std::abs(y - 16) * 7 / 8;
                box(16 - half, y, 2 * half, 1, kWhite);
            }
            box(8, 7, 16, 2, kWhite);
            box(8, 24, 16, 2, kWhite);
            break;
    }
}

// The notice icons: a badge per kind, round in the first set, square in
// the second and a diamond in the third, with a pictogram on it. Set one
// starts with a message, a database entry and the picture that warnings
// and errors share with the chapters' challenge kind, a gold star on blue;
// the other challenge kinds follow. A warning sign there made every
// finished chapter read as a warning, and a tick every warning as a
// success: the warnings say what they are in their text.
bool WriteNoticeIcons(const std::string& root) {
    const int pictograms[3][12] = {
        {kBubble, kDisk, kEmblem, kFlag, kBook, kCoin, kCross, kTrophy, kBolt, kEye, kSkull, kHeart},
        {kGear, kClock, kShield, kTwoMen, kMedal, kCrate, kBomb, kChain, kHelmet, kWave, kBeer, kCrown},
        {kKey, kPaw, kMoon, kBone, kDiamond, kTarget, kHourglass, kStar, kStar, kTarget, kGear, kCoin},
    };
    for (int set = 0; set < 3; set++) {
        for (int frame = 0; frame < 12; frame++) {
            Colour badge = {(uint8_t)(60 + (frame * 47 + set * 90) % 170), (uint8_t)(70 + (frame * 83 + set * 40) % 160),
                            (uint8_t)(90 + (frame * 29 + set * 60) % 150), 255};
            if (set == 0 && frame == 2) {
                badge = kEmblemBlue;
            }
            Picture icon = Painted(32, 32, [&](int x, int y) {
                double dx = std::fabs(x + 0.5 - 16.0), dy = std::fabs(y + 0.5 - 16.0);
                double d = set == 0 ? std::sqrt(dx * dx + dy * dy) : (set == 1 ? std::fmax(dx, dy) : dx + dy);
                double size = set == 2 ? 15.5 : 13.5;
                if (d > size) {
                    return kClear;
                }
                if (d > size - 2.0) {
                    return kInk;
                }
                // Lit from the top left.
                return Shade(badge, (int)(18.0 - (x + y) * 0.9));
            });
            // The pictogram goes on a layer of its own, then gets its edge,
            // so that the edge never eats into the badge's rim.
            Picture sign = MakePicture(32, 32, kClear);
            Pictogram(&sign, pictograms[set][frame]);
            for (int y = 0; y < 32; y++) {
                for (int x = 0; x < 32; x++) {
                    Colour c = Get(sign, x, y);
                    if (c.a == 0) {
                        continue;
                    }
                    Put(&icon, x, y, c);
                }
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
