// The gate every drawing call passes on its way to the draw target: while
// the world of a frame is drawn it counts each primitive and the screen
// area it covers, and once the frame's bound is reached it leaves the rest
// of the world's scenery out, while the actors (players, entities, shots)
// always draw. A level of any number or size of objects then costs a
// frame at most what the bound allows; the demo levels stay well below it
// and draw exactly as without it.
#include <cmath>
#include <cstring>

#include "platform/util/util.h"
#include "render/draw.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

DrawWorldCounts drawWorld = {};

namespace {

// The model-view transform the drawing calls have pushed, as an affine map
// of the plane (x' = a x + c y + tx, y' = b x + d y + ty); deeper pushes
// than the table holds keep the deepest transform it does hold.
struct Affine {
    double a, b, c, d, tx, ty;
};
const int32_t kMaxPushes = 32;
Affine transforms[kMaxPushes] = {{1.0, 0.0, 0.0, 1.0, 0.0, 0.0}};
int32_t pushes = 0;
// The height of the projection the current view draws into.
double viewHeight = 600.0;

bool worldOpen = false;
// What the scenery may reach: the bound less the actors' reserve.
int64_t areaLimit = 0;
int32_t callLimit = 0;
// Above 0 while the actors draw.
int32_t actorDepth = 0;

const Affine& Current() {
    return transforms[pushes < kMaxPushes ? pushes : kMaxPushes - 1];
}

void Push(const Affine& by) {
    const Affine m = Current();
    pushes++;
    if (pushes >= kMaxPushes) {
        return;
    }
    transforms[pushes] = {m.a * by.a + m.c * by.b,           m.b * by.a + m.d * by.b,
                          m.a * by.c + m.c * by.d,           m.b * by.c + m.d * by.d,
                          m.a * by.tx + m.c * by.ty + m.tx, m.b * by.tx + m.d * by.ty + m.ty};
}

double Min(double a, double b) {
    return a < b ? a : b;
}
double Max(double a, double b) {
    return a > b ? a : b;
}

// Whatever a file puts in a coordinate (NaN, the float's ends) measures as
// nothing rather than poisoning the sums.
double Finite(double v) {
    return std::isfinite(v) ? v : 0.0;
}

// The area of the box (x0, y0)..(x1, y1), in the current transform's
// coordinates, that falls on the view's screen.
double BoxArea(double x0, double y0, double x1, double y1) {
    const Affine& m = Current();
    double xs[4] = {x0, x1, x0, x1};
    double ys[4] = {y0, y0, y1, y1};
    double left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
    for (int32_t k = 0; k < 4; k++) {
        double x = m.a * Finite(xs[k]) + m.c * Finite(ys[k]) + m.tx;
        double y = m.b * Finite(xs[k]) + m.d * Finite(ys[k]) + m.ty;
        left = Min(left, x);
        right = Max(right, x);
        bottom = Min(bottom, y);
        top = Max(top, y);
    }
    double w = Min(right, 800.0) - Max(left, 0.0);
    double h = Min(top, viewHeight) - Max(bottom, 0.0);
    return w > 0.0 && h > 0.0 ? w * h : 0.0;
}

// A picture turned about a point: the box around the circle it can sweep.
double DiscArea(double x, double y, double radius) {
    radius = fabs(Finite(radius));
    return BoxArea(x - radius, y - radius, x + radius, y + radius);
}

double ImageWidth(const ImageRecord* image) {
    return image != nullptr ? (double)image->width : 0.0;
}
double ImageHeight(const ImageRecord* image) {
    return image != nullptr ? (double)image->height : 0.0;
}

// A scrolling sprite of no size given takes its picture's.
double ScrollingArea(int32_t x, int32_t y, int32_t width, int32_t height, int32_t sprite, int32_t frame, float scale) {
    const ImageRecord* image =
        sprite >= 0 && sprite < numGlSprites && sprite <= SPRITE_MAX_STATIC ? GL_SpriteFrame(&glSprites[sprite], frame)
                                                                            : nullptr;
    double w = width != 0 ? fabs((double)width) : ImageWidth(image);
    double h = height != 0 ? fabs((double)height) : ImageHeight(image);
    return DiscArea(x, y, fabs(Finite(scale)) * hypot(w, h) * 0.5);
}

double TextArea(int32_t x, int32_t y, double scale, const char* text) {
    double length = text != nullptr ? (double)strnlen(text, 4096) : 0.0;
    return BoxArea(x, y - 4.0 * scale, x + 16.0 * scale * length, y + 20.0 * scale);
}

double PointsArea(const float (*points)[2], int32_t count) {
    count = G_ClampInt(count, 0, MAP_MAX_POLYGON_POINTS);
    if (count == 0) {
        return 0.0;
    }
    double x0 = INFINITY, x1 = -INFINITY, y0 = INFINITY, y1 = -INFINITY;
    for (int32_t k = 0; k < count; k++) {
        x0 = Min(x0, Finite(points[k][0]));
        x1 = Max(x1, Finite(points[k][0]));
        y0 = Min(y0, Finite(points[k][1]));
        y1 = Max(y1, Finite(points[k][1]));
    }
    return BoxArea(x0, y0, x1, y1);
}

bool Full() {
    return drawWorld.calls >= callLimit || drawWorld.area >= areaLimit;
}

// A draw left out before its area is measured: past the bound, leaving
// out costs next to nothing.
bool LeaveOut() {
    drawWorld.left++;
    return false;
}

// Whether a draw of the world covering area (0: none of it on the screen)
// may go through; it is counted when it may. Off the screen a draw costs
// its call but shows nothing, so such draws may take only half the calls:
// whatever a level puts out of sight first, the other half is kept for
// what the view shows.
bool Let(double area) {
    if (!(area > 0.0) && drawWorld.calls >= callLimit / 2) {
        return LeaveOut();
    }
    drawWorld.calls++;
    drawWorld.area += (int64_t)area;
    return true;
}

// An actor's draw always goes through; it counts as any draw does.
bool LetActor(double area) {
    drawWorld.calls++;
    drawWorld.actors++;
    drawWorld.area += (int64_t)area;
    return true;
}

// Whether a draw of the world, not left out yet, goes through: always for
// an actor's; a draw of the scenery as Let says.
bool Gate(double area) {
    return actorDepth > 0 ? LetActor(area) : Let(area);
}

// The gate's primitives: state calls always pass; a draw passes when the
// world is not being drawn, or when the gate lets it. A draw left out past
// the bound is not measured.
#define DRAW_GATE(area) (!worldOpen || (actorDepth == 0 && Full() ? LeaveOut() : Gate(area)))

void SetOrtho(int32_t view) {
    pushes = 0;
    viewHeight = view == 2 ? 300.0 : 600.0;
    drawTarget.setOrtho(view);
}

void Rect(int32_t x, int32_t y, int32_t width, int32_t height, float r, float g, float b, float alpha) {
    if (DRAW_GATE(BoxArea(x, y, (double)x + width, (double)y + height))) {
        drawTarget.rect(x, y, width, height, r, g, b, alpha);
    }
}

void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2, float r, float g, float b, float width) {
    double half = fabs(Finite(width)) * 0.5 + 0.5;
    if (DRAW_GATE(Min(BoxArea(Min(x1, x2) - half, Min(y1, y2) - half, Max(x1, x2) + half, Max(y1, y2) + half),
                       (hypot((double)x2 - x1, (double)y2 - y1) + 2.0 * half) * 2.0 * half))) {
        drawTarget.line(x1, y1, x2, y2, r, g, b, width);
    }
}

void Quad(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    if (DRAW_GATE(BoxArea(x1, y1, x2, y2))) {
        drawTarget.quad(x1, y1, x2, y2);
    }
}

#if PLIXO_GAME == 1
void Polygon(const MapPolygon* polygon) {
    if (DRAW_GATE(PointsArea(polygon->points, polygon->numPoints))) {
        drawTarget.polygon(polygon);
    }
}

void PolygonDirect(const MapPolygon* polygon) {
    if (DRAW_GATE(PointsArea(polygon->points, polygon->numPoints))) {
        drawTarget.polygonDirect(polygon);
    }
}

void Sprite(const ImageRecord* image, float x, float y, float angle, float alpha, float scale, bool flip,
            bool fullbright, bool shaded) {
    double r = fabs(Finite(scale)) * hypot(ImageWidth(image), ImageHeight(image)) * 0.5;
    if (DRAW_GATE(DiscArea(x, y, r))) {
        drawTarget.sprite(image, x, y, angle, alpha, scale, flip, fullbright, shaded);
    }
}

void SpriteEx(const SpriteRecord* sprite, int32_t frame, float x, float y, float secondAngle, float scale,
              float alpha, bool flip, bool fullbright, float firstAngle, float offsetX, float offsetY, bool shaded,
              bool aboutPosition) {
    const ImageRecord* image = GL_SpriteFrame(sprite, frame);
    double r = fabs(Finite(scale)) * (hypot(ImageWidth(image), ImageHeight(image)) * 0.5 + hypot(offsetX, offsetY));
    if (DRAW_GATE(DiscArea(x, y, r))) {
        drawTarget.spriteEx(sprite, frame, x, y, secondAngle, scale, alpha, flip, fullbright, firstAngle, offsetX,
                            offsetY, shaded, aboutPosition);
    }
}

void TiledImage(float x, float y, float offsetX, float offsetY, float angle, const SpriteRecord* sprite,
                int32_t frame, float scroll, bool vertical, float alpha, bool flip, bool pivot, bool fullbright) {
    const ImageRecord* image = GL_SpriteFrame(sprite, frame);
    double r = hypot(ImageWidth(image), ImageHeight(image)) * 0.5 + hypot(offsetX, offsetY);
    if (DRAW_GATE(DiscArea(x, y, r))) {
        drawTarget.tiledImage(x, y, offsetX, offsetY, angle, sprite, frame, scroll, vertical, alpha, flip, pivot,
                              fullbright);
    }
}

void ScrollingSprite(int32_t x, int32_t y, int32_t width, int32_t height, int32_t sprite, int32_t frame,
                     float scale) {
    if (DRAW_GATE(ScrollingArea(x, y, width, height, sprite, frame, scale))) {
        drawTarget.scrollingSprite(x, y, width, height, sprite, frame, scale);
    }
}
#else
void Polygon(MapPolygon* polygon, bool recompute) {
    if (DRAW_GATE(PointsArea(polygon->points, polygon->numPoints))) {
        drawTarget.polygon(polygon, recompute);
    }
}

void Sprite(const ImageRecord* image, float x, float y, int32_t offsetX, int32_t offsetY, float angle, float alpha,
            float scale, bool flip, bool fullbright, bool shaded) {
    double r = fabs(Finite(scale)) * (hypot(ImageWidth(image), ImageHeight(image)) * 0.5 + hypot(offsetX, offsetY));
    if (DRAW_GATE(DiscArea(x, y, r))) {
        drawTarget.sprite(image, x, y, offsetX, offsetY, angle, alpha, scale, flip, fullbright, shaded);
    }
}

void SpriteEx(const SpriteRecord* sprite, int32_t frame, float x, float y, float offsetX, float offsetY,
              float partAngle, float scale, float alpha, bool flip, bool fullbright, float bodyAngle, float pivotX,
              float pivotY, bool shaded, bool turnFirst) {
    const ImageRecord* image = GL_SpriteFrame(sprite, frame);
    double r = fabs(Finite(scale)) * (hypot(ImageWidth(image), ImageHeight(image)) * 0.5 + hypot(offsetX, offsetY) +
                                      hypot(pivotX, pivotY));
    if (DRAW_GATE(DiscArea(x, y, r))) {
        drawTarget.spriteEx(sprite, frame, x, y, offsetX, offsetY, partAngle, scale, alpha, flip, fullbright,
                            bodyAngle, pivotX, pivotY, shaded, turnFirst);
    }
}

void TiledImage(float x, float y, int32_t offsetX, int32_t offsetY, float pivotX, float pivotY, int32_t width,
                int32_t height, float angle, const ImageRecord* image, float scroll, bool vertical, float scale,
                float alpha, bool flip, bool nested, bool fullbright, bool shaded) {
    double w = width >= 1 ? (double)width : ImageWidth(image);
    double h = height >= 1 ? (double)height : ImageHeight(image);
    double r = fabs(Finite(scale)) * (hypot(w, h) * 0.5 + hypot(offsetX, offsetY)) + hypot(pivotX, pivotY);
    if (DRAW_GATE(DiscArea(x, y, r))) {
        drawTarget.tiledImage(x, y, offsetX, offsetY, pivotX, pivotY, width, height, angle, image, scroll, vertical,
                              scale, alpha, flip, nested, fullbright, shaded);
    }
}

void ScrollingSprite(int32_t x, int32_t y, int32_t width, int32_t height, int32_t sprite, int32_t frame, float scale,
                     float alpha) {
    if (DRAW_GATE(ScrollingArea(x, y, width, height, sprite, frame, scale))) {
        drawTarget.scrollingSprite(x, y, width, height, sprite, frame, scale, alpha);
    }
}
#endif

void SpriteFrame(const SpriteRecord* sprite, int32_t frame, float x, float y, float angle, float alpha, bool flip,
                 bool fullbright, bool shaded) {
    const ImageRecord* image = GL_SpriteFrame(sprite, frame);
    if (DRAW_GATE(DiscArea(x, y, hypot(ImageWidth(image), ImageHeight(image)) * 0.5))) {
        drawTarget.spriteFrame(sprite, frame, x, y, angle, alpha, flip, fullbright, shaded);
    }
}

void Image(int32_t x, int32_t y, const ImageRecord* image, float value, bool bright) {
    double w = image != nullptr ? (double)image->fileWidth : 0.0;
    double h = image != nullptr ? (double)image->fileHeight : 0.0;
    if (DRAW_GATE(BoxArea(x, y, x + w, y + h))) {
        drawTarget.image(x, y, image, value, bright);
    }
}

void ImageRegion(const ImageRecord* image, float x, float y, int32_t width, int32_t height, float s0, float t0,
                 float s1, float t1, const float* colour, float alpha) {
    if (DRAW_GATE(BoxArea(x, y, (double)x + width, (double)y + height))) {
        drawTarget.imageRegion(image, x, y, width, height, s0, t0, s1, t1, colour, alpha);
    }
}

void Text(int32_t x, int32_t y, const float* colour, float brightness, float alpha, int32_t style, const char* text) {
    if (DRAW_GATE(TextArea(x, y, 1.0, text))) {
        drawTarget.text(x, y, colour, brightness, alpha, style, text);
    }
}

void Strip(const ImageRecord* image, const DrawVertex* vertices, int32_t count) {
    if (worldOpen) {
        if (actorDepth == 0 && Full()) {
            LeaveOut();
            return;
        }
        double x0 = INFINITY, x1 = -INFINITY, y0 = INFINITY, y1 = -INFINITY;
        for (int32_t k = 0; k < count; k++) {
            x0 = Min(x0, Finite(vertices[k].x));
            x1 = Max(x1, Finite(vertices[k].x));
            y0 = Min(y0, Finite(vertices[k].y));
            y1 = Max(y1, Finite(vertices[k].y));
        }
        if (!Gate(count > 0 ? BoxArea(x0, y0, x1, y1) : 0.0)) {
            return;
        }
    }
    drawTarget.strip(image, vertices, count);
}

void Color(float r, float g, float b, float alpha) {
    drawTarget.color(r, g, b, alpha);
}

void Blend(bool additive) {
    drawTarget.blend(additive);
}

void PushTranslate(float x, float y) {
    Push({1.0, 0.0, 0.0, 1.0, Finite(x), Finite(y)});
    drawTarget.pushTranslate(x, y);
}

void Pop() {
    pushes = pushes > 0 ? pushes - 1 : 0;
    drawTarget.pop();
}

// A copy of the window costs what drawing its area does.
void CopyToTexture(uint32_t texture, int32_t x, int32_t y, int32_t width, int32_t height) {
    double area = Min((double)width * (double)height, (double)DRAW_SCREEN_AREA);
    if (DRAW_GATE(width > 0 && height > 0 ? area : 0.0)) {
        drawTarget.copyToTexture(texture, x, y, width, height);
    }
}

void Mark(const char* name, int32_t a, int32_t b) {
    drawTarget.mark(name, a, b);
}

bool Scissor(int32_t x, int32_t y, int32_t width, int32_t height, bool screen) {
    return drawTarget.scissor(x, y, width, height, screen);
}

void ScissorOff() {
    drawTarget.scissorOff();
}

void PushRotate(float x, float y, float angle) {
    double turn = Finite(angle) * M_PI / 180.0;
    double c = cos(turn), s = sin(turn);
    Push({c, s, -s, c, Finite(x), Finite(y)});
    drawTarget.pushRotate(x, y, angle);
}

void Darken(int32_t passes) {
    if (DRAW_GATE((double)G_ClampInt(passes, 0, 64) * DRAW_SCREEN_AREA)) {
        drawTarget.darken(passes);
    }
}

void TextScaled(int32_t x, int32_t y, const float* colour, float brightness, float alpha, float scale, int32_t style,
                const char* text) {
    if (DRAW_GATE(TextArea(x, y, fabs(Finite(scale)), text))) {
        drawTarget.textScaled(x, y, colour, brightness, alpha, scale, style, text);
    }
}

void NineSlice(const ImageRecord* image, int32_t x, int32_t y, int32_t width, int32_t height, float alpha) {
    if (DRAW_GATE(BoxArea(x, y, (double)x + width, (double)y + height))) {
        drawTarget.nineSlice(image, x, y, width, height, alpha);
    }
}

void PushScale(float x, float y, float scale) {
    double s = Finite(scale);
    Push({s, 0.0, 0.0, s, Finite(x), Finite(y)});
    drawTarget.pushScale(x, y, scale);
}

void CopyScreen() {
    if (DRAW_GATE((double)DRAW_SCREEN_AREA)) {
        drawTarget.copyScreen();
    }
}

void ImageQuad(const ImageRecord* image, float x0, float y0, float x1, float y1, float s0, float t0, float s1,
               float t1, const float* colour, float alpha) {
    if (DRAW_GATE(BoxArea(x0, y0, x1, y1))) {
        drawTarget.imageQuad(image, x0, y0, x1, y1, s0, t0, s1, t1, colour, alpha);
    }
}

#undef DRAW_GATE

}  // namespace

const DrawLayer drawLayer = {
    SetOrtho,  Rect,        Line,       Quad,          Polygon,
    Sprite,    SpriteFrame, Image,      ImageRegion,   Text,
    Strip,     Color,       Blend,      PushTranslate, Pop,
    CopyToTexture, Mark,
    SpriteEx,  TiledImage,  Scissor,    ScissorOff,    PushRotate, Darken,
    TextScaled,
    ScrollingSprite,
    NineSlice, PushScale,
    CopyScreen,
    ImageQuad,
#if PLIXO_GAME == 1
    PolygonDirect,
#endif
};

void Draw_ResetGate() {
    pushes = 0;
    viewHeight = 600.0;
    worldOpen = false;
    actorDepth = 0;
    drawWorld = {};
}

void Draw_StartWorldFrame() {
    drawWorld = {};
    worldOpen = false;
    actorDepth = 0;
    G_RefillDrawPools();
}

void Draw_OpenWorld(int32_t part, int32_t parts) {
    parts = parts > 0 ? parts : 1;
    part = G_ClampInt(part, 1, parts);
    areaLimit = (DRAW_WORLD_AREA_BOUND - DRAW_ACTOR_AREA_RESERVE) * part / parts;
    callLimit = (DRAW_WORLD_CALL_BOUND - DRAW_ACTOR_CALL_RESERVE) * part / parts;
    worldOpen = true;
}

void Draw_CloseWorld() {
    worldOpen = false;
}

void Draw_BeginActors() {
    actorDepth++;
}

void Draw_EndActors() {
    actorDepth = actorDepth > 0 ? actorDepth - 1 : 0;
}

bool Draw_WorldFull() {
    return worldOpen && actorDepth == 0 && Full();
}

PLIXO_GAME_END
