// The first game's HUD pictures below art/gui/: the box every panel and
// message is cut from with its speech tail, the marks of the base weapon
// (one gun or two), the overdose pill, the letterbox pattern and the
// use-prompt badge. Green on dark glass, like the menus.
#include <cmath>

#include "tools/picture_kit.h"

namespace {

const Colour kClear = {0, 0, 0, 0};
const Colour kGlass = {6, 26, 12, 215};
const Colour kRim = {150, 230, 150, 245};
const Colour kBrass = {230, 190, 80, 255};

double Distance(double x1, double y1, double x2, double y2) {
    return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}

// One round standing at x, its tip up.
void Round(Picture* picture, int x, int top, int height) {
    FillRect(picture, x, top + 4, 6, height - 4, kBrass);
    FillRect(picture, x, top + height - 3, 6, 3, Shade(kBrass, -80));
    FillRect(picture, x + 1, top + 1, 4, 3, Shade(kBrass, 30));
    FillRect(picture, x + 2, top, 2, 1, Shade(kBrass, 30));
    FillRect(picture, x + 4, top + 6, 1, height - 10, Shade(kBrass, -40));
}

bool WriteBoxes(const std::string& root) {
    // 64 x 40: a one-line box holds the large font; a taller message box
    // stretches the middle row.
    if (!Save(root, "art/gui/overlay_base", RoundedBox(64, 40, 9, 2, kGlass, kRim), true)) {
        return false;
    }
    // The speech tail points down at the speaker.
    return Save(root, "art/gui/overlay_quote", SpeechTail(20, 14, kGlass, kRim), true);
}

bool WriteWeaponMarks(const std::string& root) {
    // The base weapon's ammunition: three rounds; twin pistols: two pairs.
    Picture ammo = MakePicture(32, 34, kClear);
    for (int k = 0; k < 3; k++) {
        Round(&ammo, 6 + k * 8, 8, 20);
    }
    Picture twin = MakePicture(32, 34, kClear);
    for (int k = 0; k < 4; k++) {
        Round(&twin, 3 + k * 7 + (k >= 2 ? 2 : 0), k % 2 == 0 ? 6 : 10, 20);
    }
    return Save(root, "art/gui/overlay_ammo", ammo, true) && Save(root, "art/gui/overlay_akimbo", twin, true);
}

bool WriteOverdose(const std::string& root) {
    // A capsule lying at a slant: red and white halves, a shine on top.
    Picture pill = Painted(28, 34, [](int x, int y) {
        double px = x + 0.5 - 14.0, py = y + 0.5 - 17.0;
        double u = (px + py) * 0.7071, v = (px - py) * 0.7071;
        double along = std::fabs(u) > 9.0 ? std::fabs(u) - 9.0 : 0.0;
        double d = std::sqrt(along * along + v * v);
        if (d > 6.0) {
            return kClear;
        }
        if (d > 5.0) {
            return Colour{40, 10, 10, 255};
        }
        Colour half = u < 0.0 ? Colour{225, 50, 60, 255} : Colour{240, 240, 235, 255};
        return v < -2.5 ? Shade(half, 40) : half;
    });
    return Save(root, "art/gui/overlay_overdose", pill, true);
}

bool WriteLetterboxAndPrompt(const std::string& root) {
    // The letterbox bars: dark slanted stripes that repeat across the screen,
    // a thin green edge toward the picture.
    Picture cell = Painted(64, 64, [](int x, int y) {
        if (y < 2) {
            return Colour{60, 120, 60, 255};
        }
        bool stripe = ((x + y) / 8) % 2 == 0;
        return stripe ? Colour{18, 26, 20, 255} : Colour{6, 10, 8, 255};
    });
    if (!Save(root, "art/gui/overlay_cell", cell, true)) {
        return false;
    }
    // The use prompt: a green badge with an upward arrow.
    Picture badge = Painted(32, 32, [](int x, int y) {
        double d = Distance(x + 0.5, y + 0.5, 16.0, 16.0);
        if (d > 15.0) {
            return kClear;
        }
        if (d > 13.0) {
            return kRim;
        }
        double ax = std::fabs(x + 0.5 - 16.0);
        bool head = y >= 7 && y < 16 && ax <= (y - 7) + 0.5;
        bool shaft = y >= 16 && y < 25 && ax <= 2.5;
        return head || shaft ? Colour{240, 255, 240, 255} : kGlass;
    });
    return Save(root, "art/gui/overlay_help", badge, true);
}

}  // namespace

bool WriteFirstHudPictures(const std::string& root) {
    return WriteBoxes(root) && WriteWeaponMarks(root) && WriteOverdose(root) && WriteLetterboxAndPrompt(root);
}
