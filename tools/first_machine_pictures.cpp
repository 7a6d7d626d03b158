// The first game's machines, painted: the doors with their housing, seal,
// exit frame, shutter and status lamps; the card reader; the lever and the
// push button; the information computer's screen; and the gas cloud that
// tiles over a gas-filled room.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "tools/first_pictures.h"

namespace {

// A soft glow, for a push button's light.
Picture Glow(int size, Colour colour) {
    return Painted(size, size, [=](int x, int y) {
        double r = size * 0.5;
        double d = std::hypot(x + 0.5 - r, y + 0.5 - r) / r;
        double a = d >= 1.0 ? 0.0 : (1.0 - d) * (1.0 - d);
        return Colour{colour.r, colour.g, colour.b, (uint8_t)(a * colour.a)};
    });
}

bool WriteDoor(const std::string& root) {
    // 0 the leaf: a steel slab with ribs and a hazard foot.
    Picture leaf = Plate(16, 128, kSteel);
    for (int y = 12; y < 116; y += 16) {
        FillRect(&leaf, 3, y, 10, 2, kSteelDark);
    }
    Hazard(&leaf, 1, 118, 14, 9);
    // 1 the housing in front, which the leaf slides into; 5 the dark slot
    // behind it.
    Picture housing = Plate(24, 128, {86, 90, 100, 255});
    Frame(&housing, 2, 2, 20, 124, 1, kSteelDark);
    for (int y = 10; y < 128; y += 24) {
        Put(&housing, 5, y, kSteelLight);
        Put(&housing, 18, y, kSteelLight);
    }
    Picture slot = MakePicture(16, 128, {22, 24, 28, 255});
    DarkGlass(&slot, 0, 0, 16, 128, {18, 20, 24, 255});
    // 2 the exit's frame with its sign; 3 the shutter; 4 the open lamp
    // (green); 8 the locked lamp (red).
    Picture exitFrame = MakePicture(128, 128, kNone);
    Frame(&exitFrame, 0, 0, 128, 128, 8, kSteel);
    Frame(&exitFrame, 0, 0, 128, 128, 1, kSteelLight);
    Frame(&exitFrame, 7, 7, 114, 114, 1, kSteelDark);
    FillRect(&exitFrame, 34, 10, 60, 22, {20, 60, 24, 255});
    Frame(&exitFrame, 34, 10, 60, 22, 1, kSteelLight);
    int w = TextAdvance("EXIT", 2);
    DrawText(&exitFrame, "EXIT", 64 - w / 2, 14, 2, {120, 255, 130, 255});
    Picture shutter = Painted(112, 112, [](int, int y) {
        bool groove = y % 14 < 2;
        int light = groove ? 60 : 120 - (y % 14) * 3;
        return Colour{(uint8_t)light, (uint8_t)(light + 4), (uint8_t)(light + 12), 255};
    });
    Picture open = MakePicture(128, 128, kNone);
    Picture locked = MakePicture(128, 128, kNone);
    Picture green = Lamp(10, {40, 230, 60, 255});
    Picture red = Lamp(10, {240, 40, 30, 255});
    for (int j = 0; j < 10; j++) {
        for (int i = 0; i < 10; i++) {
            for (int side : {14, 104}) {
                Put(&open, side + i, 14 + j, Get(green, i, j));
                Put(&locked, side + i, 14 + j, Get(red, i, j));
            }
        }
    }
    // 6 and 7 the seal under a leaf, one for each way it moves.
    Picture sealUp = Plate(18, 8, {40, 40, 44, 255});
    Hazard(&sealUp, 1, 2, 16, 4);
    Picture sealDown = sealUp;
    // 9 a status lamp's casing; 10 its red light, 11 its green one.
    Picture casing = Plate(16, 16, kSteelDark);
    Frame(&casing, 3, 3, 10, 10, 1, {20, 20, 20, 255});
    const Picture frames[] = {leaf,   housing, exitFrame, shutter, open,     slot,
                              sealUp, sealDown, locked,  casing, Lamp(8, {240, 40, 30, 255}),
                              Lamp(8, {40, 230, 60, 255})};
    return SaveSpriteFrames(root, "world/door", frames);
}

bool WriteLock(const std::string& root) {
    // 0 the card reader: a dark box with a card slot; 1 its green lamp, 2
    // its red one.
    Picture reader = Plate(28, 48, {60, 64, 72, 255});
    FillRect(&reader, 6, 8, 16, 10, {16, 30, 40, 255});
    Frame(&reader, 6, 8, 16, 10, 1, kSteelLight);
    FillRect(&reader, 5, 26, 18, 3, {10, 10, 10, 255});
    FillRect(&reader, 5, 29, 18, 1, kSteelLight);
    return SaveSpriteFrame(root, "world/lock", 0, reader) && SaveSpriteFrame(root, "world/lock", 1, Lamp(8, {40, 230, 60, 255})) &&
           SaveSpriteFrame(root, "world/lock", 2, Lamp(8, {240, 40, 30, 255}));
}

bool WriteSwitches(const std::string& root) {
    // 0 the lever's wall plate, 1 its handle, 2 the green lamp, 3 the red
    // one; 4 the push button's housing, 5 its glow, 6 its lit lamp.
    Picture plate = Plate(36, 40, {84, 88, 96, 255});
    FillRect(&plate, 20, 4, 6, 32, {20, 20, 24, 255});
    Picture handle = Painted(8, 24, [](int x, int y) {
        if (y < 8) {
            return Colour{200, 40, 30, 255};
        }
        return x < 3 ? kSteelLight : kSteel;
    });
    Picture button = Plate(32, 32, {70, 74, 82, 255});
    Picture face = Lamp(18, {200, 60, 40, 255});
    for (int j = 0; j < 18; j++) {
        for (int i = 0; i < 18; i++) {
            Colour c = Get(face, i, j);
            if (c.a) {
                Put(&button, 7 + i, 7 + j, c);
            }
        }
    }
    const Picture frames[] = {plate,  handle, Lamp(8, {40, 230, 60, 255}), Lamp(8, {240, 40, 30, 255}),
                              button, Glow(24, {255, 200, 120, 200}), Lamp(10, {40, 230, 60, 255})};
    return SaveSpriteFrames(root, "world/trigger", frames);
}

bool WriteScreen(const std::string& root) {
    // 0 a terminal's glass; 1 the information computer's casing and dark
    // screen; 2 the turning ring; 3 the page of text that scrolls; 4 the
    // mark in the ring's middle.
    Picture glass = Painted(32, 24, [](int x, int y) {
        return Colour{90, 200, 140, (uint8_t)(60 + (x + y) % 7 * 6)};
    });
    Picture casing = Plate(60, 48, {70, 76, 86, 255});
    DarkGlass(&casing, 4, 4, 52, 36, {8, 24, 16, 255});
    Frame(&casing, 4, 4, 52, 36, 1, kSteelDark);
    FillRect(&casing, 24, 42, 12, 3, {30, 30, 34, 255});
    Picture ring = Painted(24, 24, [](int x, int y) {
        double dx = x + 0.5 - 12.0, dy = y + 0.5 - 12.0;
        double d = std::hypot(dx, dy);
        bool gap = std::fabs(std::atan2(dy, dx)) < 0.5;
        return d > 8.0 && d < 11.0 && !gap ? Colour{120, 255, 160, 255} : kNone;
    });
    Picture page = MakePicture(64, 64, kNone);
    for (int line = 0; line < 9; line++) {
        int y = 3 + line * 7;
        int length = 20 + (line * 17) % 36;
        for (int x = 2; x < 2 + length; x++) {
            bool word = (x * 5 + line * 3) % 9 != 0;
            if (word) {
                Put(&page, x, y, {150, 255, 170, 255});
                Put(&page, x, y + 1, {90, 200, 110, 200});
            }
        }
    }
    Picture mark = Painted(24, 24, [](int x, int y) {
        double d = std::hypot(x + 0.5 - 12.0, y + 0.5 - 12.0);
        return d < 4.0 ? Colour{200, 255, 210, 255} : kNone;
    });
    const Picture frames[] = {glass, casing, ring, page, mark};
    return SaveSpriteFrames(root, "world/screen", frames);
}

}  // namespace

Picture GasCloud(int size) {
    // Whole waves across the picture only, so its edges meet when tiled.
    const double k = 2.0 * 3.14159265358979 / size;
    return Painted(size, size, [=](int x, int y) {
        double v = std::sin(k * x) * std::cos(k * y) + 0.5 * std::sin(k * 2 * (x + y) + 1.3) +
                   0.35 * std::cos(k * 3 * x - k * 2 * y + 0.7) + 0.25 * std::sin(k * 5 * y + k * x);
        double a = std::clamp((v + 1.6) / 3.2, 0.0, 1.0);
        return Colour{(uint8_t)(150 + 40 * a), (uint8_t)(190 + 30 * a), 110, (uint8_t)(70 + 120 * a)};
    });
}

bool WriteFirstMachinePictures(const std::string& root) {
    return WriteDoor(root) && WriteLock(root) && WriteSwitches(root) && WriteScreen(root);
}
