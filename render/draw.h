// The drawing primitives of the world rendering, reached through one table
// so that a test can put a recorder in place of OpenGL and read back every
// call with its arguments. The world drawers call drawLayer.<primitive>
// instead of the GL_ functions: a gate that bounds the world's drawing of a
// frame and hands what it lets through to drawTarget, by default the
// OpenGL primitives.
#pragma once

#include "platform/sys/program.h"

#include <cstdint>

#include "platform/gl/gl.h"

PLIXO_GAME_BEGIN

struct MapPolygon;

// One vertex of a strip: position, texture coordinate and colour.
struct DrawVertex {
    float x, y;
    float s, t;
    float r, g, b, a;
};

// A vertex of a strip at (x, y) with the texture coordinate (s, t), in a
// colour (r, g, b) and alpha.
inline DrawVertex Draw_MakeVertex(float x, float y, float s, float t, const float* colour, float alpha) {
    return {x, y, s, t, colour[0], colour[1], colour[2], alpha};
}

// The primitives whose arguments differ between the games (each game's
// GL_ calls of the same names).
#if PLIXO_GAME == 1
typedef void (*DrawPolygonFn)(const MapPolygon* polygon);
typedef void (*DrawSpriteFn)(const ImageRecord* image, float x, float y, float angle, float alpha, float scale,
                             bool flip, bool fullbright, bool shaded);
typedef void (*DrawSpriteExFn)(const SpriteRecord* sprite, int32_t frame, float x, float y, float secondAngle,
                               float scale, float alpha, bool flip, bool fullbright, float firstAngle,
                               float offsetX, float offsetY, bool shaded, bool aboutPosition);
typedef void (*DrawTiledImageFn)(float x, float y, float offsetX, float offsetY, float angle,
                                 const SpriteRecord* sprite, int32_t frame, float scroll, bool vertical,
                                 float alpha, bool flip, bool pivot, bool fullbright);
typedef void (*DrawScrollingSpriteFn)(int32_t x, int32_t y, int32_t width, int32_t height, int32_t sprite,
                                      int32_t frame, float scale);
#else
typedef void (*DrawPolygonFn)(MapPolygon* polygon, bool recompute);
typedef void (*DrawSpriteFn)(const ImageRecord* image, float x, float y, int32_t offsetX, int32_t offsetY,
                             float angle, float alpha, float scale, bool flip, bool fullbright, bool shaded);
typedef void (*DrawSpriteExFn)(const SpriteRecord* sprite, int32_t frame, float x, float y, float offsetX,
                               float offsetY, float partAngle, float scale, float alpha, bool flip,
                               bool fullbright, float bodyAngle, float pivotX, float pivotY, bool shaded,
                               bool turnFirst);
typedef void (*DrawTiledImageFn)(float x, float y, int32_t offsetX, int32_t offsetY, float pivotX, float pivotY,
                                 int32_t width, int32_t height, float angle, const ImageRecord* image,
                                 float scroll, bool vertical, float scale, float alpha, bool flip, bool nested,
                                 bool fullbright, bool shaded);
typedef void (*DrawScrollingSpriteFn)(int32_t x, int32_t y, int32_t width, int32_t height, int32_t sprite,
                                      int32_t frame, float scale, float alpha);
#endif

struct DrawLayer {
    // GL_SetOrtho: a view's projection (0 whole screen, 1 and 2 the split
    // views; negative restores the whole-screen projection only).
    void (*setOrtho)(int32_t view);
    void (*rect)(int32_t x, int32_t y, int32_t width, int32_t height, float r, float g, float b,
                 float alpha);
    void (*line)(int32_t x1, int32_t y1, int32_t x2, int32_t y2, float r, float g, float b,
                 float width);
    void (*quad)(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    DrawPolygonFn polygon;
    DrawSpriteFn sprite;
    void (*spriteFrame)(const SpriteRecord* sprite, int32_t frame, float x, float y, float angle,
                        float alpha, bool flip, bool fullbright, bool shaded);
    void (*image)(int32_t x, int32_t y, const ImageRecord* image, float value, bool bright);
    void (*imageRegion)(const ImageRecord* image, float x, float y, int32_t width, int32_t height,
                        float s0, float t0, float s1, float t1, const float* colour, float alpha);
    // Text already formatted (GL_PrintAlpha with "%s").
    void (*text)(int32_t x, int32_t y, const float* colour, float brightness, float alpha,
                 int32_t style, const char* text);
    // A triangle strip with per-vertex colours; textured with the image, or
    // untextured when it is null. Leaves white and 2D texturing.
    void (*strip)(const ImageRecord* image, const DrawVertex* vertices, int32_t count);
    void (*color)(float r, float g, float b, float alpha);
    // Additive (source alpha, one) or the resting (source alpha, one minus
    // source alpha) blend function.
    void (*blend)(bool additive);
    // Pushes the model-view matrix and translates it; pop undoes one push.
    void (*pushTranslate)(float x, float y);
    void (*pop)();
    // Copies a window rectangle (pixels, origin bottom left) into the lower
    // left corner of a 2D texture.
    void (*copyToTexture)(uint32_t texture, int32_t x, int32_t y, int32_t width, int32_t height);
    // Marks a call into a drawer of its own (an entity, a trigger object,
    // an effect pass) with two of its arguments; OpenGL draws nothing for
    // it, a recorder keeps it so the order of the passes can be read back.
    void (*mark)(const char* name, int32_t a, int32_t b);

    // Entity and light drawing.
    // GL_DrawSpriteEx and GL_DrawTiledImage.
    DrawSpriteExFn spriteEx;
    DrawTiledImageFn tiledImage;
    // GL_Scissor, and the scissor test switched off.
    bool (*scissor)(int32_t x, int32_t y, int32_t width, int32_t height, bool screen);
    void (*scissorOff)();
    // Pushes the model-view matrix, translates it and turns it by angle
    // degrees.
    void (*pushRotate)(float x, float y, float angle);
    // The darkness pass: black with the blend function (source alpha,
    // destination colour) over the whole screen, once per level, so each
    // pass squares every pixel's colour.
    void (*darken)(int32_t passes);

    // Trigger-object displays: GL_PrintScaled of text already formatted.
    void (*textScaled)(int32_t x, int32_t y, const float* colour, float brightness, float alpha, float scale,
                       int32_t style, const char* text);
    // Screens of the trigger objects.
    // GL_DrawScrollingSprite: a sprite frame whose texture scrolls with the clock.
    DrawScrollingSpriteFn scrollingSprite;

    // HUD panels and groups.
    // GL_DrawNineSlice: the picture stretched over a box, corners kept.
    void (*nineSlice)(const ImageRecord* image, int32_t x, int32_t y, int32_t width, int32_t height, float alpha);
    // Pushes the model-view matrix, translates it and scales it evenly.
    void (*pushScale)(float x, float y, float scale);

    // Liquids: copies the picture drawn so far (800 x 600 from the
    // viewport origin) into glScreenCopy for the water and underwater
    // warps.
    void (*copyScreen)();

    // Sequence pictures: the image over the quad (x0, y0)..(x1, y1) with
    // texture coordinates as GL_ImageTexCoords gives them (in texels for a
    // rectangle texture), in a colour and alpha.
    void (*imageQuad)(const ImageRecord* image, float x0, float y0, float x1, float y1, float s0, float t0,
                      float s1, float t1, const float* colour, float alpha);
#if PLIXO_GAME == 1
    // GL_DrawPolygonDirect: texture coordinates from the anchor point and
    // the texture's size.
    DrawPolygonFn polygonDirect;
#endif
};

// The gate every drawing call goes through.
extern const DrawLayer drawLayer;
// Where the gate sends the calls it lets through: the OpenGL primitives, or
// a test's recorder.
extern DrawLayer drawTarget;
// The OpenGL primitives; Draw_UseOpenGL puts them back into drawTarget.
extern const DrawLayer drawOpenGL;

void Draw_UseOpenGL();

// One bound a frame for everything the world draws (layers, polygons,
// trigger objects, entities, liquids, effects, overlays, the screen copies
// of the warps), whatever kind of object asks: each draw counts once and
// with the area of the view it covers. The HUD, menus, notices, a
// sequence's own pictures and the editor's panels draw outside the world
// and are never left out; the level the editor's map view shows draws
// inside it. A demo level stays far below the bound.
//
// What the bound leaves out is the scenery: the background, the level's
// objects and polygons, liquids, particles and the other effects. The
// actors (the players, the entities and the shots, which their own tables
// bound; in the editor the level's lines and the markers of its entities)
// are always drawn: the scenery may fill the bound only up to a reserve kept for
// them, and once either count reaches that, the rest of the scenery is
// left out of the frame, in front of the actors or behind them alike.
#define DRAW_SCREEN_AREA (800 * 600)
#define DRAW_WORLD_AREA_BOUND ((int64_t)20 * DRAW_SCREEN_AREA)
#define DRAW_WORLD_CALL_BOUND 8000
#define DRAW_ACTOR_AREA_RESERVE ((int64_t)5 * DRAW_SCREEN_AREA)
#define DRAW_ACTOR_CALL_RESERVE 2000

struct DrawWorldCounts {
    int64_t area;   // the view area the draws let through cover
    int32_t calls;  // the draws let through
    int32_t left;   // the draws left out
    int32_t actors; // the actors' draws among the calls
};
// The counts of the frame being drawn, or of the last one.
extern DrawWorldCounts drawWorld;

// The gate forgets the transforms pushed through it and its counts (an
// engine reset).
void Draw_ResetGate();
// A frame starts: the counts go back to nothing (and the work pools of the
// drawing are filled again).
void Draw_StartWorldFrame();
// The world of a frame's view part of parts starts to draw: the counts may
// reach part / parts of the bound by its end (what the first of two split
// views leaves, the second may use). Opened again within a frame, the
// world goes on counting from where it was.
void Draw_OpenWorld(int32_t part, int32_t parts);
// The world's drawing ends: what follows is not counted.
void Draw_CloseWorld();
// The actors' draws begin and end; the pairs may nest. Between them every
// draw of the world goes through, counted.
void Draw_BeginActors();
void Draw_EndActors();
// Whether the world's scenery is past its bound: a drawer's loop of many
// draws stops before doing the work whose draws would be left out. Never
// while the actors draw.
bool Draw_WorldFull();

PLIXO_GAME_END
