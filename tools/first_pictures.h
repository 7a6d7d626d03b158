// What the first game's picture painters share: the steel of its machines
// and a colour channel from any real value (plates, lamps and the other
// shapes come from tools/shapes.h).
#pragma once

#include <cstddef>
#include <cstdint>

#include <string>

#include "tools/shapes.h"

const Colour kNone = {0, 0, 0, 0};
const Colour kSteelDark = {48, 52, 60, 255};
const Colour kSteel = {104, 110, 122, 255};
const Colour kSteelLight = {160, 166, 178, 255};

// Rounded and held within 0..255 (first_display_pictures.cpp).
uint8_t Byte(double value);

// Frames 0, 1 ... of "art/sprites/<name>", in the order given.
template <size_t N>
bool SaveSpriteFrames(const std::string& root, const char* name, const Picture (&frames)[N]) {
    for (size_t f = 0; f < N; f++) {
        if (!SaveSpriteFrame(root, name, (int)f, frames[f])) {
            return false;
        }
    }
    return true;
}
