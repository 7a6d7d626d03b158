// The first game's own graphics calls and tables, beside the shared ones;
// platform/gl/gl.h includes this header when PLIXO_GAME is 1.
#pragma once

#include "first/platform/sys/first_only.h"

#include <cstdint>

PLIXO_GAME_BEGIN

// ---------------------------------------------------------------------------
// Set-up
// ---------------------------------------------------------------------------

// The capability tests on the driver's extension string (the swap-control
// answer comes from the window system): the flags, the swap interval and
// the screen copy's target and size. GL_CheckExtensions passes the
// driver's own string.
void GL_CheckExtensionString(const char* extensions);

// The "gui/select" picture of the menu items and the loading screen.
extern ImageRecord guiSelectImage;

// ---------------------------------------------------------------------------
// Images
// ---------------------------------------------------------------------------

// Reads the Targa "art/<name>.tga" of the data folder, or of "data/" when
// the data folder has none, and creates its texture; the sizes and flags
// are left in glLoadWidth .. glLoadRectangle. False when the file is
// missing or unreadable; true with texture 0 for a 32-bit picture of at
// most 4 x 4 pixels, which has no texture.
bool GL_LoadImageFile(const char* name, uint32_t* texture);
// GL_LoadImage and GL_LoadImageExact both fill a record from it: loaded is
// its answer; a missing or unreadable file leaves no texture and no size.

// ---------------------------------------------------------------------------
// Texture table
// ---------------------------------------------------------------------------

// Special slots: "(fade)", the editor's default texture (user_tex_base),
// the crack of broken objects (user_tex_crack) and the built-in floor and
// plate of the map build.
extern int32_t glTextureFade;
extern int32_t glTextureBase;
extern int32_t glTextureCrack;
extern int32_t glTextureWorldFloor;
extern int32_t glTextureWorldPlate;

// ---------------------------------------------------------------------------
// Level polygons
// ---------------------------------------------------------------------------

// A level polygon with the texture coordinates stored for it, or with
// coordinates from its anchor point and its texture's size (direct); then
// the overlay of its texture. Nothing for fewer than 3 points or a texture
// without a picture; "(fade)" draws the black gradient.
void GL_DrawPolygon(const MapPolygon* polygon);
void GL_DrawPolygonDirect(const MapPolygon* polygon);

// ---------------------------------------------------------------------------
// Sprites
// ---------------------------------------------------------------------------

// The world sprites registered at game start, in this order.
enum WorldSprite {
    WORLD_SPRITE_CLOCK,
    WORLD_SPRITE_DOOR,
    WORLD_SPRITE_ELEVATOR,
    WORLD_SPRITE_EMITTER,
    WORLD_SPRITE_FAN,
    WORLD_SPRITE_FISHTANK,
    WORLD_SPRITE_LOCK,
    WORLD_SPRITE_POINTER,
    WORLD_SPRITE_SCREEN,
    WORLD_SPRITE_TELEPORT,
    WORLD_SPRITE_TERMINAL,
    WORLD_SPRITE_TRIGGER,
    WORLD_SPRITE_VIDEO,
    NUM_WORLD_SPRITES
};

// One picture centred at (x, y): scaled, then turned by the rotation in
// degrees, mirrored with flip, in white (fullbright), the shade colour
// (shaded) or the world colour, with the alpha.
void GL_DrawSprite(const ImageRecord* image, float x, float y, float rotation, float alpha,
                   float scale, bool flip, bool fullbright, bool shaded);
// An entity part: at (x, y) turned by the first rotation; the second turns
// it about (x, y) with aboutPosition, else about its own pivot after the
// scale and the offset.
void GL_DrawSpriteEx(const SpriteRecord* sprite, int32_t frame, float x, float y,
                     float secondRotation, float scale, float alpha, bool flip, bool fullbright,
                     float firstRotation, float offsetX, float offsetY, bool shaded,
                     bool aboutPosition);
// A frame whose texture scrolls by the scroll (along v when vertical); with
// pivot it turns about (x, y) and then moves by the offset, else it turns
// about (x + offset x, y + offset y).
void GL_DrawTiledImage(float x, float y, float offsetX, float offsetY, float rotation,
                       const SpriteRecord* sprite, int32_t frame, float scroll, bool vertical,
                       float alpha, bool flip, bool pivot, bool fullbright);
// A frame of a static sprite as a width x height quad (0: the frame's own)
// whose picture slides one whole picture every 100 ms of world time.
void GL_DrawScrollingSprite(int32_t x, int32_t y, int32_t width, int32_t height, int32_t sprite,
                            int32_t frame, float scale);

// ---------------------------------------------------------------------------
// Presentation
// ---------------------------------------------------------------------------

// The fraction of a timed state still to run beyond the delay, in units of
// length, 0..1: 0 for an unset stamp (at or below 500, or 1 while a
// sequence plays), a state that has run out, or a length of 0 or less.
float G_TimeFraction(uint32_t end, uint32_t now, uint32_t delay, int32_t length);

PLIXO_GAME_END
