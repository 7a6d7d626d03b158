// Graphics base: OpenGL set-up, images, textures, 2D drawing, fonts and
// sprites.
#pragma once

#include "platform/sys/program.h"

#include <cstdint>

// FreeImage's picture, for the loaders' shared steps.
struct FIBITMAP;

PLIXO_GAME_BEGIN

// ---------------------------------------------------------------------------
// Images
// ---------------------------------------------------------------------------

// A picture loaded from a file, with its OpenGL texture.
struct ImageRecord {
    uint32_t width;       // texture size in pixels, after widening
    uint32_t height;
    char name[128];       // relative to "art/", without ".tga"; empty when not loaded
    uint32_t texture;     // OpenGL texture name, 0 for none
    uint8_t hasTexture;   // 0 only for a 32-bit picture of at most 4 x 4 pixels
    uint8_t rectangle;    // lives on GL_TEXTURE_RECTANGLE_ARB, addressed in pixels
    uint8_t loaded;
    uint32_t fileWidth;   // size of the picture in its file
    uint32_t fileHeight;
};

// An image with every number 0, every flag 0 and an empty name; every image
// record is reset by copying it.
extern ImageRecord glEmptyImage;

// Loader state: the sizes, bit depth and flags of the image read last. The
// font lists take the font picture's size from here.
extern uint32_t glLoadWidth;
extern uint32_t glLoadHeight;
extern uint32_t glLoadFileWidth;
extern uint32_t glLoadFileHeight;
extern uint32_t glLoadBits;
extern uint8_t glLoadHasTexture;
extern uint8_t glLoadRectangle;

// The largest side of a picture the loader takes (and the driver's limits
// below, which may be smaller).
#define IMAGE_MAX_SIZE 8192

#if PLIXO_GAME == 2
// Reads "art/<name>" (".tga" appended unless exact; with exact the format
// comes from the file) and creates its texture. False, with nothing kept,
// when the file is missing, unreadable, larger than a texture may be
// (warned) or refused by the driver (warned).
bool GL_LoadImageFile(const char* name, uint32_t* texture, bool exact);
#endif
// Fills a record from "art/<name>.tga" or, exact, "art/<fileName>".
void GL_LoadImage(ImageRecord* out, const char* name);
void GL_LoadImageExact(ImageRecord* out, const char* fileName);
#if PLIXO_GAME == 2
// For pictures that repeat across what they cover (level textures, layer
// pictures, the font): any size stays on GL_TEXTURE_2D, addressed 0..1 and
// repeating; without the driver's support for such sizes the picture is
// stretched to the next power of two. Exact names load this way too.
bool GL_LoadRepeatingImageFile(const char* name, uint32_t* texture);
void GL_LoadRepeatingImage(ImageRecord* out, const char* name);
// Whether "art/<name>" with ".tga" in any case exists in the data folder
// or in the game's own.
bool GL_PictureExists(const char* name);
// Whether "art/<fileName>" (the name exactly, as GL_LoadImageExact reads
// it) exists in the data folder or in the game's own.
bool GL_PictureFileExists(const char* fileName);
#endif
// Takes the sizes, depth and flags of a decoded picture into glLoadWidth ..
// glLoadRectangle. A picture without a size, and a 32-bit picture of at
// most 4 x 4 pixels, which has no texture, are freed: false then, with
// loaded telling whether the picture counts as read (only the small one).
// True when a texture is to be made of it.
bool GL_TakeImageSizes(FIBITMAP* image, bool* loaded);
// Sets a record from a load's answer: its texture and loaded flag, and when
// read, its name and the sizes and flags of the last picture taken.
void GL_TakeImageRecord(ImageRecord* out, const char* name, bool loaded, uint32_t texture);
// Deletes the record's texture when it was loaded and empties the record.
void GL_FreeImage(ImageRecord* image);
// Whether a side is one of 1, 2, 4, ... 4096 pixels.
bool GL_IsPowerOfTwo(uint32_t size);
// The loaders' warning about a picture's size ("W x H" as its event).
void GL_WarnPictureSize(const char* message, const char* name, uint32_t width, uint32_t height);
// The picture pasted into the middle (halves truncated) of a 32-bit
// picture of that size; the picture given is released. Null when FreeImage
// cannot make it.
FIBITMAP* GL_PadImage(FIBITMAP* image, uint32_t width, uint32_t height);
// Creates the texture of a 24- or 32-bit picture on the rectangle target
// or GL_TEXTURE_2D; a texture the driver refused is deleted again and gives
// false with texture 0.
bool GL_UploadImage(FIBITMAP* image, bool rectangle, uint32_t* texture);

// ---------------------------------------------------------------------------
// OpenGL set-up and frame state
// ---------------------------------------------------------------------------

// Capabilities found once by GL_CheckExtensions (1 = present).
extern uint8_t glHasShaders;
extern uint8_t glHasFramebuffers;
extern uint8_t glHasRectTextures;
// The driver offers the rectangle target, whether or not whitebox keeps
// pictures off it; only then may it be enabled or disabled.
extern uint8_t glDriverRectTextures;
extern uint8_t glHasSwapControl;
// 1, or -1 (adaptive) when the driver offers it.
extern int32_t glSwapInterval;
// The interval last asked of the window system.
extern int32_t glSwapIntervalSet;
// GL_TEXTURE_2D takes any size, not only powers of two.
extern uint8_t glHasNpotTextures;
// Largest side of a texture on GL_TEXTURE_2D and on the rectangle target:
// the driver's limits, at most IMAGE_MAX_SIZE.
extern int32_t glMaxTextureSize;
extern int32_t glMaxRectangleSize;

// Every copy of the 800 x 600 virtual screen into a texture uses this
// target and size: the rectangle target at 800 x 600, or GL_TEXTURE_2D at
// 1024 x 1024 without rectangle textures.
extern uint32_t glBufferTarget;
extern int32_t glBufferWidth;
extern int32_t glBufferHeight;

// Copies of the drawn picture (menu backdrop, water, distortion) and the
// 128 x 128 picture of in-world monitors.
extern uint32_t glScreenCopy;
extern uint8_t glScreenCopyValid;
// The end of the set-up: the texture table, the rotation table, and no
// screen copy yet.
void GL_BuildTables();
extern uint32_t glMonitorTexture;

// Which texture target is enabled: 0 none, 1 GL_TEXTURE_2D, 2 the buffer
// target. Only GL_SetTextureTarget and GL_BindImage change it.
extern uint8_t glTextureState;

void GL_Init();
void GL_Shutdown();
void GL_CheckExtensions();
// Whether the name occurs anywhere in the extension string (plain substring
// search); logs the answer.
bool GL_HasExtension(const char* extensions, const char* name);
void GL_InitSwapControl();
// The fixed render state both programs start with: smooth shading, the
// clear colour, white, no depth test, alpha blending.
void GL_InitRenderState();
// The window system's answer on swap control, when it gives one, sets
// glHasSwapControl and, for adaptive sync, glSwapInterval.
void GL_CheckSwapExtensions();
// whitebox keeps pictures off the rectangle target; the screen copies'
// target and size follow from whether they may use it.
void GL_ChooseScreenCopy();
// The driver's texture size limits, into glMaxTextureSize and
// glMaxRectangleSize.
void GL_ReadTextureLimits();
// A texture of that size without pixels, for copies of the screen: linear
// filters and, with clamp, clamped to its edges.
void GL_CreateCopyTexture(uint32_t* texture, uint32_t target, int32_t width, int32_t height,
                          bool clamp);
void GL_SetSwapInterval();
// With vsync on and no adaptive interval from the driver: a late frame
// swaps without waiting for the refresh (it may tear once), a frame on
// time with it.
void GL_SetLateSwap(bool late);
void GL_SetTextureTarget(int32_t mode);
// Ends a run of tinted drawing: white colour, textures on.
void GL_EndDrawing();
void GL_BindImage(const ImageRecord* image);
// The first game starts every frame it draws here: the screen cleared and
// the per-frame records emptied.
void GL_BeginFrame();
// Presents the frame through the post-process unless skip is set.
void GL_EndFrame(bool skip);
// Draws the active mode without presenting it and copies the picture into
// glScreenCopy.
void GL_CaptureScreen();
// Writes the window's picture to "user/screens/<word>_<date>_<time>.tga".
void GL_Screenshot();
void GL_PrintTextureStats();

// ---------------------------------------------------------------------------
// Rotation table
// ---------------------------------------------------------------------------

#define GL_SINCOS_ENTRIES 36001

// Entry k stands for the angle a = k / 100 degrees and holds the x and y of
// the direction a, then those of the direction a + 90.
extern float glSinCosTable[GL_SINCOS_ENTRIES][4];

void GL_BuildRotationTable();

// ---------------------------------------------------------------------------
// Texture table
// ---------------------------------------------------------------------------

#define TEX_MAX_SLOTS 512
// Room for TEXLITE lines (the texture entities are kept per slot).
#if PLIXO_GAME == 1
#define TEX_MAX_ENTITIES 768
#else
#define TEX_MAX_ENTITIES 3200
#endif
#define TEX_LINE_LENGTH 128
#define IMAGE_NAME_LENGTH 128

// An entity definition attached to a texture with an offset (TEXLITE).
struct TextureEntity {
    int32_t x;
    int32_t y;
    int32_t entity;  // definition index, -1 none
};

extern ImageRecord glTextures[TEX_MAX_SLOTS];
extern int32_t numGlTextures;
// Whether a slot (from a level or a script) names a texture of the table.
inline bool GL_ValidTextureSlot(int32_t slot) {
    return slot >= 0 && slot < numGlTextures && slot < TEX_MAX_SLOTS;
}
extern int32_t glTextureClones[TEX_MAX_SLOTS];       // source slot, -1 none
extern int32_t glTextureDamage[TEX_MAX_SLOTS];       // slot shown when damaged
extern uint8_t glTextureFullbright[TEX_MAX_SLOTS];
extern uint8_t glTextureOverlay[TEX_MAX_SLOTS];      // next slot is the "_overlay" twin
extern float glTextureModulation[TEX_MAX_SLOTS][2];  // overlay pulse speed, mode
extern TextureEntity glTextureEntities[TEX_MAX_ENTITIES];

// TEXLITE lines as read, applied at game start.
extern char glTextureEntityLines[TEX_MAX_ENTITIES][TEX_LINE_LENGTH];
extern int32_t numTextureEntityLines;

// Names gathered by the folder scan before they are registered.
extern char glTextureNames[TEX_MAX_SLOTS][IMAGE_NAME_LENGTH];
extern int32_t numTextureNames;

// The slot of a texture name. An unknown name warns and gives slot 0
// unless add is set, which appends it (with its "_overlay" twin when
// hasOverlay; listed in the editor's palette when list).
int32_t GL_GetTexture(const char* name, bool hasOverlay, bool add, bool list);
// 0 for a slot outside the table; the clone's source for a clone.
int32_t GL_TextureIndex(int32_t slot);
// The first slot of that exact name, -1 for none; nothing is reported.
int32_t GL_FindTexture(const char* name);
// Whether the table has room for that many more slots; warns "Textures
// full" with the name when not.
bool GL_TextureRoom(int32_t slots, const char* name, const char* reporter);
// Appends the slot to the editor's texture palette while it has room.
void GL_ListInPalette(int32_t slot, const char* name);
// Appends the name (and its "_overlay" twin) to the table, and to the
// palette with list; its slot, or 0 when the table has no room (warned).
int32_t GL_AddTexture(const char* name, bool hasOverlay, bool list);

void GL_TextureDirectory(const char* folder, bool main);
void GL_AddTextureName(const char* fileName, bool main);
// Whether the folder scan gathered that name and it is not registered yet.
bool GL_TextureNamePending(const char* name);
// True when the suffix is shorter than the text and ends it; an empty
// suffix is always true.
bool GL_EndsWith(const char* text, const char* suffix);
void GL_BuildTextureTable();
// Every slot empty, with no clone, its own damage texture and no
// attributes; no texture entities.
void GL_EmptyTextureTable();

void GL_LoadTextureEntities();
// Game start: world sprites, static sprites, then the textures.
void GL_LoadGameGraphics();
// Frees the previous level's layer pictures, dynamic textures and sprites.
void GL_ClearLevelGraphics();

#if PLIXO_GAME == 2
// Textures loaded per level.
extern uint8_t glTextureDynamic[TEX_MAX_SLOTS];
// Dynamic slots the current level uses, each once.
extern int32_t glTexturesUsed[TEX_MAX_SLOTS];
extern int32_t numGlTexturesUsed;

// Special slots.
extern int32_t glFadeTexture;
extern int32_t glShadeTexture;
extern int32_t glShade2Texture;
extern int32_t glBaseTexture;

// Appends the slot (and its overlay twin) to the used list once.
void GL_MarkTextureUsed(int32_t slot);
// The texture half of the game start: the TEXLITE lines, the palette order
// and every slot that is neither a clone nor dynamic.
void GL_LoadStaticTextures();
void GL_MarkDynamicTextures();
void GL_LoadUsedTextures();
#endif

// ---------------------------------------------------------------------------
// 2D drawing on the 800 x 600 virtual screen (origin bottom left). Every
// function leaves the colour white and 2D texturing selected.
// ---------------------------------------------------------------------------

// The view being drawn: 0 whole screen, 1 and 2 the split-screen views.
extern int32_t glViewIndex;

void GL_SetOrtho(int32_t views);
bool GL_Scissor(int32_t x, int32_t y, int32_t width, int32_t height, bool screen);
// The scissor box in virtual-screen units, or (screen false) in world
// units seen from the camera, raised by that many window pixels, cut to
// the screen and switched on; false, leaving the scissor alone, when it
// lies wholly off the screen or has a negative size.
bool GL_ScissorBox(int32_t x, int32_t y, int32_t width, int32_t height, bool screen,
                   int32_t raise);

void GL_DrawQuad(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// One textured quad from (x0, y0) to (x1, y1) as a triangle strip, with the
// texture coordinates (s0, t0) at the first corner and (s1, t1) at the
// second, in the current colour, texture and matrix.
void GL_DrawTexturedQuad(float x0, float y0, float x1, float y1, float s0, float t0, float s1,
                         float t1);
void GL_DrawRect(int32_t x, int32_t y, int32_t width, int32_t height, float r, float g, float b,
                 float alpha);
void GL_DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, float r, float g, float b,
                 float width);
void GL_DrawImage(int32_t x, int32_t y, const ImageRecord* image, float value, bool bright);
void GL_DrawImageRegion(const ImageRecord* image, float x, float y, int32_t width, int32_t height,
                        float s0, float t0, float s1, float t1, const float* colour, float alpha);
void GL_DrawImageRegionBright(const ImageRecord* image, int32_t x, int32_t y, int32_t width,
                              int32_t height, float s0, float t0, float s1, float t1, float grey,
                              float alpha);
void GL_DrawImageRegionGui(const ImageRecord* image, int32_t x, int32_t y, int32_t width,
                           int32_t height, float s0, float t0, float s1, float t1,
                           float brightness, float alpha);
void GL_DrawImageRegionFade(const ImageRecord* image, float x, float y, int32_t width,
                            int32_t height, float s0, float t0, float s1, float t1,
                            const float* colour, float leftAlpha, float rightAlpha,
                            float brightness);
void GL_DrawNineSlice(const ImageRecord* image, int32_t x, int32_t y, int32_t width, int32_t height,
                      float alpha);

// Texture coordinate scale: the texel size for a rectangle texture, else 1.
void GL_TexCoordScale(const ImageRecord* image, float* s, float* t);
// The texture coordinates of the image's own picture inside its texture.
void GL_ImageTexCoords(const ImageRecord* image, float* s0, float* s1, float* t0, float* t1);
// Issues the texture coordinate of the picture's point (u, v), each 0..1.
void GL_ImageTexCoord(const ImageRecord* image, float u, float v);

// ---------------------------------------------------------------------------
// Font and text
// ---------------------------------------------------------------------------

#define FONT_GLYPHS 255
#define FONT_LISTS 510
#define PRINT_LENGTH 256

// Width in font-picture pixels of the glyph of character 32 + i.
extern float glFontWidths[FONT_GLYPHS];
extern uint32_t glFontTexture;
extern uint32_t glFontBase;  // first of the 510 display lists, 0 until built
// Size of the font picture the lists were built for, kept for rebuilding
// them when more FONTW rows come.
extern uint32_t glFontPictureWidth;
extern uint32_t glFontPictureHeight;

// Formatted text with its lower left corner at (x, y): style 0 is 16 units
// high, style 1 is 32. The colour is three floats.
void GL_Print(int32_t x, int32_t y, const float* colour, float brightness, int32_t style,
              const char* format, ...) __attribute__((format(printf, 6, 7)));
void GL_PrintAlpha(int32_t x, int32_t y, const float* colour, float brightness, float alpha,
                   int32_t style, const char* format, ...) __attribute__((format(printf, 7, 8)));
void GL_PrintScaled(int32_t x, int32_t y, const float* colour, float brightness, float alpha,
                    float scale, int32_t style, const char* format, ...)
    __attribute__((format(printf, 8, 9)));
int32_t GL_TextWidth(const char* text, int32_t style);
void GL_LoadFont();
void GL_BuildFontLists(float scale, int32_t firstList);
void GL_FreeFont();

// ---------------------------------------------------------------------------
// Sprites
// ---------------------------------------------------------------------------

#define SPRITE_FRAMES 12
#if PLIXO_GAME == 1
#define SPRITE_MAX_STATIC 24589
#else
#define SPRITE_MAX_STATIC 4113
#endif
#define SPRITE_MAX_DYNAMIC 128

// A named animation of up to 12 frames.
struct SpriteRecord {
    char name[IMAGE_NAME_LENGTH];
    int32_t numFrames;
    ImageRecord frames[SPRITE_FRAMES];
};

// One record past the room stays empty: a registration refused for lack of
// room returns its index, which draws nothing.
extern SpriteRecord glSprites[SPRITE_MAX_STATIC + 1];
extern int32_t numGlSprites;
extern SpriteRecord glDynamicSprites[SPRITE_MAX_DYNAMIC + 1];
extern int32_t numGlDynamicSprites;

#if PLIXO_GAME == 2
// The world sprites registered at game start, in this order.
enum WorldSprite {
    WORLD_SPRITE_COOPSWITCH,
    WORLD_SPRITE_DISPENSER,
    WORLD_SPRITE_DOOR_FRONT,
    WORLD_SPRITE_DOOR_SIDE,
    WORLD_SPRITE_ELEVATOR,
    WORLD_SPRITE_EMITTER,
    WORLD_SPRITE_GRASS,
    WORLD_SPRITE_GUNCLOSET,
    WORLD_SPRITE_LOCK,
    WORLD_SPRITE_SCREEN,
    WORLD_SPRITE_TELEPORT,
    WORLD_SPRITE_TERMINAL,
    WORLD_SPRITE_TRIGGER,
    WORLD_SPRITE_VIDEO,
    WORLD_SPRITE_X_ICONS1,
    WORLD_SPRITE_X_ICONS2,
    WORLD_SPRITE_X_ICONS3,
    NUM_WORLD_SPRITES
};
#endif

int32_t GL_RegisterSprite(const char* name);
int32_t GL_RegisterSpriteDynamic(const char* name);
// Loads frames "sprites/<name>_00" up to the first missing number (at most 12).
void GL_LoadSprite(SpriteRecord* out, const char* name);
void GL_LoadDynamicSprites(int32_t first);
// Empties the dynamic sprites and deletes their textures.
void GL_ClearDynamicSprites();

void GL_SetWorldColorAlpha(bool fullbright, bool shaded, float alpha);
void GL_DrawSpriteFrame(const SpriteRecord* sprite, int32_t frame, float x, float y, float angle,
                        float alpha, bool flip, bool fullbright, bool shaded);
#if PLIXO_GAME == 2
// The first game draws its sprites and level polygons with calls of its own
// under the same names.
void GL_DrawSprite(const ImageRecord* image, float x, float y, int32_t offsetX, int32_t offsetY,
                   float angle, float alpha, float scale, bool flip, bool fullbright, bool shaded);
void GL_DrawSpriteEx(const SpriteRecord* sprite, int32_t frame, float x, float y, float offsetX,
                     float offsetY, float partAngle, float scale, float alpha, bool flip,
                     bool fullbright, float bodyAngle, float pivotX, float pivotY, bool shaded,
                     bool turnFirst);
void GL_DrawTiledImage(float x, float y, int32_t offsetX, int32_t offsetY, float pivotX,
                       float pivotY, int32_t width, int32_t height, float angle,
                       const ImageRecord* image, float scroll, bool vertical, float scale,
                       float alpha, bool flip, bool nested, bool fullbright, bool shaded);
void GL_DrawScrollingSprite(int32_t x, int32_t y, int32_t width, int32_t height, int32_t sprite,
                            int32_t frame, float scale, float alpha);
#endif

// ---------------------------------------------------------------------------
// Upscaling and framing post-process
// ---------------------------------------------------------------------------

#define POST_SHADERS 5
#define POST_BLUR_SIZE 512

// Each program samples one texture target: the "_rect" ones the rectangle
// buffer texture, the others GL_TEXTURE_2D.
enum PostShader { POST_BLUR, POST_RECOLOR, POST_UPSCALE, POST_UPSCALE_RECT, POST_RECOLOR_RECT };

// Side frames: 0 none, 1 blurred copy, 2 recoloured, 3 recoloured and
// tinted with the GUI colour, 4 the two frame pictures.
extern int32_t vidFrames;

extern uint32_t postBufferTexture;
extern uint32_t postFrameBuffers[2];
extern uint32_t postFrameTextures[2];
extern uint32_t postShaders[POST_SHADERS];
extern uint32_t postPrograms[POST_SHADERS];
extern ImageRecord postSplash;
extern ImageRecord postFrame1;
extern ImageRecord postFrame2;
// Real-clock time at which the splash has faded out.
extern uint32_t postSplashEnd;

// The desktop's display mode and its aspect index (0 4:3, 1 16:9, 2 16:10,
// 3 64:27).
extern int32_t vidDesktopWidth;
extern int32_t vidDesktopHeight;
extern int32_t vidDesktopAspect;

void CPLIXO_GetDesktopResolution();
void CPLIXO_Open();
void CPLIXO_Close();
void CPLIXO_PresentFrame();
void CPLIXO_ApplyUpscale();
void CPLIXO_Shader_Load(const char* name, int32_t slot, uint32_t shaderType);
// The whole text of a data file with tabs turned to blanks, allocated with
// malloc; null when the file is missing or empty.
char* CPLIXO_ReadShaderText(const char* path);
void CPLIXO_Shader_Program(int32_t programSlot, const char* name, int32_t shaderSlot, bool link);
void CPLIXO_LoadShaders();
void CPLIXO_GetShaderProcs();
void CPLIXO_Init();
void CPLIXO_CreateBufferTexture();
void CPLIXO_CreateFrameBuffer(int32_t slot, int32_t width, int32_t height, uint32_t target,
                              uint32_t format);
void CPLIXO_BlurPass(float radius);
void CPLIXO_DeleteShaders();
void CPLIXO_DrawBlurredBackdrop(float sScale, float tScale, float alpha);
// Clears the window beside the picture unless the backdrop, faded in and
// opaque, covers it.
void CPLIXO_ClearBars(bool opaqueBackdrop);
// The blurred backdrop of side modes 1-3 in the bars beside the picture and
// the red band of hurt players (how red, 0 to 1) at its edges, drawn in one
// pass where the drawing allows.
void CPLIXO_DrawBarsAndHurtBands(float sScale, float tScale, float alpha, float red);
// The 800 x 600 picture from the buffer texture over the window from left
// to right at full height, through the upscale program with vid_upscale 2.
void CPLIXO_DrawPicture(float left, float right, float height, float sMax, float tMax);
// The buffer texture's coordinate extent of the 800 x 600 picture.
void CPLIXO_PictureScale(float* s, float* t);

// ---------------------------------------------------------------------------
// Level polygons
// ---------------------------------------------------------------------------

struct MapPolygon;

// Colours of untinted and of shaded scenery, set every frame by the theme.
extern float glWorldColor[3];
extern float glShadeColor[3];

void GL_UpdatePolygonTexCoords();
void GL_SetWorldColor(bool fullbright, bool shaded);
// The black fade gradient: clear around the anchor point, opaque (0.7 when
// shaded) elsewhere.
void GL_DrawShadePolygon(const MapPolygon* polygon);
#if PLIXO_GAME == 2
// Texture coordinates from the texture size, the anchor point and the turn;
// a texture of size 0 leaves them as they are.
void GL_PolygonTexCoords(MapPolygon* polygon, int32_t width, int32_t height, int32_t anchor,
                         bool rotate);
void GL_DrawPolygon(MapPolygon* polygon, bool recompute);
// The textured gradient of the shade slots.
void GL_DrawFadePolygon(const MapPolygon* polygon);
#endif

// ---------------------------------------------------------------------------
// Script lines
// ---------------------------------------------------------------------------

// "FONTW ..." rows of glyph widths.
void GL_ParseFontWidths(const char* line);
// Texture table lines.
void GL_ParseTextureClone(const char* line);
void GL_ParseTextureDamage(const char* line);
#if PLIXO_GAME == 2
void GL_ParseTextureDynamic(const char* line);
#endif
void GL_ParseTextureFullbright(const char* line);
void GL_ParseTextureLite(const char* line);

// ---------------------------------------------------------------------------
// Notification pop-up
// ---------------------------------------------------------------------------

// Draws the notification pop-up and drops notices whose time is over.
void GL_DrawNotification();

#if PLIXO_GAME == 1
// The first game's own graphics calls and tables.
PLIXO_GAME_END
#include "first/platform/gl/gl.h"
PLIXO_GAME_BEGIN
#endif

// ---------------------------------------------------------------------------
// Sprites of both games (each with its own world sprites and sizes)
// ---------------------------------------------------------------------------

// The world sprites both games register at game start, in their order.
extern const char* const glWorldSpriteNames[NUM_WORLD_SPRITES];
extern int32_t glWorldSprites[NUM_WORLD_SPRITES];
// Registers the world sprites and loads every registered sprite, under the
// loading screen.
void GL_LoadSprites();
// The frame of a sprite, or null for a frame number outside the 12.
const ImageRecord* GL_SpriteFrame(const SpriteRecord* sprite, int32_t frame);
// Whether a picture can repeat across a quad: a GL_TEXTURE_2D picture with
// a size (the repeats divide by it).
bool GL_ImageRepeats(const ImageRecord* image);
// The texture corners of a quad that repeats its picture repeatsS times
// across and repeatsT times up, mirrored with flip, and moved by scroll
// along v when vertical, else along u.
void GL_TiledTexCoords(float repeatsS, float repeatsT, bool flip, float scroll, bool vertical, float* s0,
                       float* t0, float* s1, float* t1);
// A repeating picture as a width x height quad (0: its own size) centred at
// (x, y) and scaled, whose picture slides one whole picture every 100 ms
// of world time; in the current colour.
void GL_DrawScrollingImage(const ImageRecord* image, int32_t x, int32_t y, int32_t width, int32_t height,
                           float scale);

PLIXO_GAME_END
