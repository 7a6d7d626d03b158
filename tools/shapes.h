// Shapes the sprite painters of both games draw with: ellipses, limbs with
// round ends, a dark rim around a silhouette, glows, brushed plates, lamps
// and hazard stripes, and the writing of a sprite's frames.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "tools/picture_kit.h"

// The outline every sprite silhouette gets, so it reads against any wall.
const Colour kSilhouetteRim = {16, 14, 20, 255};

void FillEllipse(Picture* p, float cx, float cy, float rx, float ry, Colour c);
// A line of the given width with round ends.
void Limb(Picture* p, float x0, float y0, float x1, float y1, float width, Colour c);
// A one-pixel rim of the colour around every opaque pixel.
void Rim(Picture* p, Colour rim = kSilhouetteRim);
// A round glow laid over what is there: bright in its core, fading out at
// the radius with the power.
void AddGlow(Picture* p, float cx, float cy, float radius, Colour c, float power);
// The forward swing of a walking leg in pixels, four frames a stride.
float Stride(int frame, float reach);
// Writes the frames that draw(frame) paints on width x height canvases as
// "art/sprites/<name>_NN".
bool WriteFrames(const std::string& root, const char* name, int count, int width, int height,
                 const std::function<void(Picture*, int)>& draw);

// A sprite as a painter's table lists it: its name, how many frames, their
// size and the function that paints a frame.
struct SpriteSet {
    const char* name;
    int frames;
    int width;
    int height;
    void (*draw)(Picture*, int);
};

// Writes the frames of every sprite in the table; false at the first that
// fails.
bool WriteSpriteSets(const std::string& root, const SpriteSet* sets, size_t count);

// A plate lit from the top left, brushed steel of the face colour between
// a light rim and a dark one.
Picture Plate(int width, int height, Colour face);
// A round lamp, bright in its core.
Picture Lamp(int size, Colour colour);
// Yellow and black stripes across a strip.
void Hazard(Picture* picture, int x, int y, int width, int height);
// Dark glass over a rectangle: the base colour, lighter toward the top left
// with a faint band of shine across it, as an unlit screen or tank reads.
void DarkGlass(Picture* picture, int x, int y, int width, int height, Colour base);
// Copies the opaque pixels of src into dst with its top left corner at
// (x, y).
void Stamp(Picture* dst, const Picture& src, int x, int y);
// Frames a sprite had in an older build of the pictures would still load
// after the last one written (a sprite runs to its first missing number):
// the frames of "art/sprites/<name>" from count on are deleted.
void DropFramesFrom(const std::string& root, const char* name, int count);
