// What both games' HUD tests read back from the recording draw layer: the
// interface pictures looking loaded at known sizes (the panel 64 x 40, the
// rest 32 x 32) with known texture numbers, a font whose glyphs are 16
// units wide at the large size and 8 at the small one, the texts drawn and
// the calls drawn with one picture.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/render/draw_recorder.h"

namespace HudDrawSupport {
void FakeInterfacePictures();
// The real game clock and the frame clock both at t.
void SetNow(uint32_t t);
// Every clock at 10 s and a 10 ms frame, where the HUD tests start.
void StartClocks();
// The texture number an interface picture is given.
double PictureTexture(int32_t picture);
// The texts drawn (text and textScaled calls), in order.
std::vector<std::string> Texts();
// The recorded calls of one name drawn with an interface picture.
std::vector<DrawCall> CallsWith(const std::string& name, int32_t picture);
}  // namespace HudDrawSupport
