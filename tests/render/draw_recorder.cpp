/*
 * Replaces the real draw layer with functions that draw nothing and append their name and
 * arguments to one list. Install empties that list and copies the function table into drawTarget,
 * after which the engine's drawing code fills the list in call order and a test queries it by name
 * or as a whole. Two entries do more than record: SetOrtho also resets per-view counters and
 * Scissor also answers whether its box is visible, since the drawing code depends on both. The
 * list is shared and grows until Clear or Install, so a test that loops over cases has to clear it
 * between them.
 */
#include "tests/render/draw_recorder.h"

#include <algorithm>

#include "platform/gl/gl.h"
#include "render/draw.h"
#include "render/render.h"
#include "world/map.h"

namespace {

// The single record behind every query. Nothing trims it while drawing goes on, and any append may
// move its elements, so pointers into it do not survive another draw.
std::vector<DrawCall> calls;

// Every number is stored as a double, which holds an int32_t or a float exactly. A float argument
// keeps its float rounding, though: 0.1f is recorded as the widened 0.1f and does not equal the
// double 0.1, so such values need a tolerance.
void Add(const char* name, std::vector<double> args, const std::string& text = "") {
    calls.push_back({name, std::move(args), text});
}

// A null image is recorded as -1, which no texture number can equal because textures are unsigned.
// The drawing code can therefore pass null and a test can tell it from texture 0.
double Texture(const ImageRecord* image) {
    return image ? (double)image->texture : -1.0;
}

// Projection changes keep the view state the drawing code reads.
void SetOrtho(int32_t view) {
    Add("setOrtho", {(double)view});
    // The lower split view keeps the wave phases of the upper one.
    if (view < 2) {
        // Every view below 2 restarts the wave phases, negative ones included.
        liquidWavesAdvanced = 0;
    }
    // A negative view is still recorded, but it leaves the current view index and the light and
    // flash counts as they were. For views from 0 up the counts restart, so lights gathered for
    // one view do not carry into the next.
    if (view >= 0) {
        glViewIndex = view;
        numFxLights = 0;
        numFxFlashes = 0;
        liquidScreenCopied = 0;
    }
}

void Rect(int32_t x, int32_t y, int32_t w, int32_t h, float r, float g, float b, float a) {
    Add("rect", {(double)x, (double)y, (double)w, (double)h, r, g, b, a});
}

void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, float r, float g, float b, float width) {
    Add("line", {(double)x1, (double)y1, (double)x2, (double)y2, r, g, b, width});
}

void Quad(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    Add("quad", {(double)x1, (double)y1, (double)x2, (double)y2});
}

#if PLIXO_GAME == 1
// The first game's polygons and sprites: the same records, its own
// argument lists (no recompute flag, no sprite offsets; a sprite's offset
// is recorded as 0).
void Polygon(const MapPolygon* polygon) {
    // Only the first point is kept, enough to tell polygons apart. The closing 0.0 fills the place
    // of the recompute flag, so the record has five numbers in both builds.
    Add("polygon", {(double)polygon->texture, (double)polygon->numPoints, polygon->points[0][0],
                    polygon->points[0][1], 0.0});
}

void PolygonDirect(const MapPolygon* polygon) {
    // Reads points 0 to 3 whatever numPoints says, then the shade as the last of eleven numbers.
    Add("polygonDirect", {(double)polygon->texture, (double)polygon->numPoints, polygon->points[0][0],
                          polygon->points[0][1], polygon->points[1][0], polygon->points[1][1],
                          polygon->points[2][0], polygon->points[2][1], polygon->points[3][0],
                          polygon->points[3][1], (double)polygon->shade});
}

void Sprite(const ImageRecord* image, float x, float y, float angle, float alpha, float scale, bool flip,
            bool fullbright, bool shaded) {
    // The two zeros hold the offset places, so angle, alpha and flip stay at indexes 5, 6 and 8 as
    // in the other build and one set of expectations serves both.
    Add("sprite", {Texture(image), x, y, 0.0, 0.0, angle, alpha, scale, (double)flip, (double)fullbright,
                   (double)shaded, glWorldColor[0], glWorldColor[1], glWorldColor[2]});
}
#else
void Polygon(MapPolygon* polygon, bool recompute) {
    Add("polygon", {(double)polygon->texture, (double)polygon->numPoints, polygon->points[0][0],
                    polygon->points[0][1], recompute ? 1.0 : 0.0});
}

// Tests read this record by index: 0 texture, 1 and 2 position, 3 and 4 offset, 5 angle, 6 alpha,
// 7 scale, 8 flip, 9 fullbright, 10 shaded, 11 to 13 world colour. The colour is a global sampled
// at the moment of the call, because the drawing code may put it back before the test looks.
void Sprite(const ImageRecord* image, float x, float y, int32_t offsetX, int32_t offsetY, float angle,
            float alpha, float scale, bool flip, bool fullbright, bool shaded) {
    // The world colour the sprite is drawn in follows its arguments.
    Add("sprite", {Texture(image), x, y, (double)offsetX, (double)offsetY, angle, alpha, scale, (double)flip,
                   (double)fullbright, (double)shaded, glWorldColor[0], glWorldColor[1], glWorldColor[2]});
}
#endif

void SpriteFrame(const SpriteRecord* sprite, int32_t frame, float x, float y, float angle, float alpha,
                 bool flip, bool fullbright, bool shaded) {
    // The sprite is identified by its name in text, not by a texture, so args starts with the
    // frame: 4 is alpha, 5 flip and 7 shaded. Unlike an image, the sprite is dereferenced here and
    // must not be null.
    Add("spriteFrame", {(double)frame, x, y, angle, alpha, (double)flip,
                        (double)fullbright, (double)shaded},
        sprite->name);
}

void Image(int32_t x, int32_t y, const ImageRecord* image, float value, bool bright) {
    Add("image", {(double)x, (double)y, Texture(image), value, (double)bright});
}

void ImageRegion(const ImageRecord* image, float x, float y, int32_t w, int32_t h, float s0, float t0,
                 float s1, float t1, const float* colour, float alpha) {
    // The colour pointer must give three floats; they land at indexes 9 to 11, with alpha at 12.
    Add("imageRegion", {Texture(image), x, y, (double)w, (double)h, s0, t0, s1, t1, colour[0], colour[1],
                        colour[2], alpha});
}

void Text(int32_t x, int32_t y, const float* colour, float brightness, float alpha, int32_t style,
          const char* text) {
    // The characters are copied into the record, so the caller may reuse its text buffer
    // afterwards. The pointer must not be null, as it becomes a std::string.
    Add("text", {(double)x, (double)y, colour[0], colour[1], colour[2], brightness, alpha, (double)style},
        text);
}

void Strip(const ImageRecord* image, const DrawVertex* vertices, int32_t count) {
    // Two leading numbers, then eight per vertex, so vertex i starts at index 2 + 8 * i. A strip
    // of 4 vertices gives 34 numbers, and a count of 0 leaves just the two.
    std::vector<double> args = {Texture(image), (double)count};
    for (int32_t i = 0; i < count; i++) {
        const DrawVertex& v = vertices[i];
        args.insert(args.end(), {v.x, v.y, v.s, v.t, v.r, v.g, v.b, v.a});
    }
    Add("strip", args);
}

void Color(float r, float g, float b, float a) {
    Add("color", {r, g, b, a});
}

void Blend(bool additive) {
    Add("blend", {additive ? 1.0 : 0.0});
}

void PushTranslate(float x, float y) {
    Add("pushTranslate", {x, y});
}

void Pop() {
    Add("pop", {});
}

void CopyToTexture(uint32_t texture, int32_t x, int32_t y, int32_t w, int32_t h) {
    Add("copyToTexture", {(double)texture, (double)x, (double)y, (double)w, (double)h});
}

void Mark(const char* name, int32_t a, int32_t b) {
    // The caller's own name becomes the call name. This is how entries such as G_DrawEntityGlow
    // get into the same ordered list as the primitives, with two whole numbers each.
    Add(name, {(double)a, (double)b});
}

#if PLIXO_GAME == 1
void SpriteEx(const SpriteRecord* sprite, int32_t frame, float x, float y, float secondAngle, float scale,
              float alpha, bool flip, bool fullbright, float firstAngle, float offsetX, float offsetY, bool shaded,
              bool aboutPosition) {
    // The order follows this build's parameters and differs from the other build's: index 3 is an
    // angle here and an offset there. Expectations on this call by index hold for one build only.
    Add("spriteEx", {(double)frame, x, y, secondAngle, scale, alpha, (double)flip, (double)fullbright, firstAngle,
                     offsetX, offsetY, (double)shaded, (double)aboutPosition},
        sprite->name);
}

void TiledImage(float x, float y, float offsetX, float offsetY, float angle, const SpriteRecord* sprite,
                int32_t frame, float scroll, bool vertical, float alpha, bool flip, bool pivot, bool fullbright) {
    // This build passes a sprite and a frame, so the sprite is found in text. The other build
    // passes an image and records its texture among the numbers.
    Add("tiledImage", {x, y, offsetX, offsetY, angle, (double)frame, scroll, (double)vertical, alpha, (double)flip,
                       (double)pivot, (double)fullbright},
        sprite->name);
}
#else
void SpriteEx(const SpriteRecord* sprite, int32_t frame, float x, float y, float offsetX, float offsetY,
              float partAngle, float scale, float alpha, bool flip, bool fullbright, float bodyAngle, float pivotX,
              float pivotY, bool shaded, bool turnFirst) {
    Add("spriteEx", {(double)frame, x, y, offsetX, offsetY, partAngle, scale, alpha, (double)flip,
                     (double)fullbright, bodyAngle, pivotX, pivotY, (double)shaded, (double)turnFirst},
        sprite->name);
}

void TiledImage(float x, float y, int32_t offsetX, int32_t offsetY, float pivotX, float pivotY, int32_t width,
                int32_t height, float angle, const ImageRecord* image, float scroll, bool vertical, float scale,
                float alpha, bool flip, bool nested, bool fullbright, bool shaded) {
    Add("tiledImage", {x, y, (double)offsetX, (double)offsetY, pivotX, pivotY, (double)width, (double)height,
                       angle, Texture(image), scroll, (double)vertical, scale, alpha, (double)flip,
                       (double)nested, (double)fullbright, (double)shaded});
}
#endif

// The screen test of GL_Scissor: the box moved by the camera must overlap
// the 800 x 600 screen.
bool Scissor(int32_t x, int32_t y, int32_t w, int32_t h, bool screen) {
    // Recorded before the test below, so a box that turns out to be off screen still shows up in
    // the list.
    Add("scissor", {(double)x, (double)y, (double)w, (double)h, (double)screen});
    // The sums are made in 64 bits because box values near the ends of int32_t would overflow when
    // the camera offset or the size is added.
    int64_t left = x;
    int64_t bottom = y;
    if (!screen) {
        // The camera sits at the centre of the 800 x 600 screen. With the camera at 400, 300 the
        // offsets are zero and a box at 90, 80 stays at 90, 80; in view 1 it is raised by 300 to
        // 380.
        left += 400 - (int64_t)cameraX;
        bottom += 300 - (int64_t)cameraY + (glViewIndex == 1 ? 300 : 0);
    }
    // Touching an edge is not enough: a box starting at 800 or ending at 0 is rejected, and so is
    // one without width or height. The limits are those of the whole screen, also for a split
    // view.
    return left < 800 && bottom < 600 && left + w > 0 && bottom + h > 0 && w > 0 && h > 0;
}

void ScissorOff() {
    Add("scissorOff", {});
}

void PushRotate(float x, float y, float angle) {
    Add("pushRotate", {x, y, angle});
}

void Darken(int32_t passes) {
    Add("darken", {(double)passes});
}

void TextScaled(int32_t x, int32_t y, const float* colour, float brightness, float alpha, float scale,
                int32_t style, const char* text) {
    // The scale comes before the style, which moves the style to index 8 from its index 7 in a
    // "text" call.
    Add("textScaled", {(double)x, (double)y, colour[0], colour[1], colour[2], brightness, alpha, scale,
                       (double)style},
        text);
}

#if PLIXO_GAME == 1
void ScrollingSprite(int32_t x, int32_t y, int32_t w, int32_t h, int32_t sprite, int32_t frame, float scale) {
    // This build has no alpha parameter; the fixed 1.0 keeps the record at eight numbers in both
    // builds.
    Add("scrollingSprite", {(double)x, (double)y, (double)w, (double)h, (double)sprite, (double)frame, scale, 1.0});
}
#else
void ScrollingSprite(int32_t x, int32_t y, int32_t w, int32_t h, int32_t sprite, int32_t frame, float scale,
                     float alpha) {
    Add("scrollingSprite", {(double)x, (double)y, (double)w, (double)h, (double)sprite, (double)frame, scale, alpha});
}
#endif

void NineSlice(const ImageRecord* image, int32_t x, int32_t y, int32_t w, int32_t h, float alpha) {
    Add("nineSlice", {Texture(image), (double)x, (double)y, (double)w, (double)h, alpha});
}

void PushScale(float x, float y, float scale) {
    Add("pushScale", {x, y, scale});
}

// The copy of the picture that the water and underwater warps read.
void CopyScreen() {
    Add("copyScreen", {});
}

void ImageQuad(const ImageRecord* image, float x0, float y0, float x1, float y1, float s0, float t0, float s1,
               float t1, const float* colour, float alpha) {
    Add("imageQuad", {Texture(image), x0, y0, x1, y1, s0, t0, s1, t1, colour[0], colour[1], colour[2], alpha});
}

// Filled by position, so the order has to match the members of DrawLayer. Entries with equal
// signatures, such as Pop, ScissorOff and CopyScreen, would swap without a compile error and be
// recorded under each other's names.
const DrawLayer recorder = {
    SetOrtho, Rect,  Line,  Quad,          Polygon, Sprite, SpriteFrame,   Image, ImageRegion,
    Text,     Strip, Color, Blend,         PushTranslate, Pop, CopyToTexture, Mark,
    SpriteEx, TiledImage, Scissor, ScissorOff, PushRotate, Darken,
    TextScaled,
    ScrollingSprite,
    NineSlice, PushScale,
    CopyScreen,
    ImageQuad,
#if PLIXO_GAME == 1
    PolygonDirect,
#endif
};

}  // namespace

namespace DrawRecorder {

void Install() {
    calls.clear();
    drawTarget = recorder;
}

void Clear() {
    // Empties the record only: the recorder stays installed, and the view index and light counts
    // keep their values.
    calls.clear();
}

const std::vector<DrawCall>& Calls() {
    // This is the live list, not a snapshot. A test that wants to compare two drawings has to copy
    // it before clearing.
    return calls;
}

std::vector<std::string> Names(const std::vector<std::string>& skip) {
    std::vector<std::string> names;
    for (const DrawCall& call : calls) {
        // Names are compared whole. With the default empty skip list nothing matches and every
        // call is listed, repeats included.
        if (std::find(skip.begin(), skip.end(), call.name) == skip.end()) {
            names.push_back(call.name);
        }
    }
    return names;
}

std::vector<DrawCall> Find(const std::string& name) {
    // The result holds copies, so it stays valid after the record is cleared or grows.
    return FindIn(calls, name);
}

// Works on any list the caller holds, such as a saved copy of an earlier drawing; the order is
// kept and no match gives an empty list.
std::vector<DrawCall> FindIn(const std::vector<DrawCall>& record, const std::string& name) {
    std::vector<DrawCall> found;
    for (const DrawCall& call : record) {
        if (call.name == name) {
            found.push_back(call);
        }
    }
    return found;
}

}  // namespace DrawRecorder
