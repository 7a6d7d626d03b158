// What the picture generators share: pictures in memory, a few ways to
// paint them, the bitmap font's text, sprites, and writing Targa files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Colour {
    uint8_t r, g, b, a;
};

struct Picture {
    int width;
    int height;
    std::vector<Colour> pixels;  // row 0 at the top
};

Picture MakePicture(int width, int height, Colour fill);
// Pixels outside the picture are left alone.
void Put(Picture* picture, int x, int y, Colour colour);
Colour Get(const Picture& picture, int x, int y);
void FillRect(Picture* picture, int x, int y, int width, int height, Colour colour);
void Frame(Picture* picture, int x, int y, int width, int height, int thickness, Colour colour);
// Lighter (amount above 0) or darker, alpha kept.
Colour Shade(Colour colour, int amount);

// A picture whose every pixel is paint(x, y), painted row by row from the
// top: pictures that draw noise draw it in the same order every time.
template <typename Paint>
Picture Painted(int width, int height, Paint paint) {
    Picture picture = MakePicture(width, height, {0, 0, 0, 0});
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            Put(&picture, x, y, paint(x, y));
        }
    }
    return picture;
}

// Writes "<root>/<name>.tga", creating its folders; 32 bits with alpha.
bool Save(const std::string& root, const std::string& name, const Picture& picture, bool alpha);

// Text in the generated font's shapes, dot pixels to a font dot, with its
// top left corner at (x, y); and its width.
int TextAdvance(const char* text, int dot);
void DrawText(Picture* picture, const char* text, int x, int y, int dot, Colour colour);

// A box with rounded corners: a rim of the edge colour, glass inside with a
// lighter band under the top rim.
Picture RoundedBox(int width, int height, int radius, int rim, Colour glass, Colour edge);
// A speech bubble's tail pointing down, glass inside a 2-pixel edge.
Picture SpeechTail(int width, int height, Colour glass, Colour edge);

// A filled triangle pointing left (or right), spanning the picture.
Picture Arrow(int width, int height, bool right, Colour colour);

// The menus' pointer, scroll arrow and aiming cross below art/gui/, drawn
// white on a dark rim so the GUI colour tints them; both games use them.
bool WriteMousePointers(const std::string& root);

// One frame of a sprite: "art/sprites/<name>_<frame, two digits>".
bool SaveSpriteFrame(const std::string& root, const char* name, int frame, const Picture& picture);

// The sequel's machines and fixtures below art/sprites/world/
// (sequel_world_pictures.cpp).
bool WriteSequelWorldPictures(const std::string& root);
// The sequel's entity sprites: players, enemies, boss, pick-ups, shots,
// remains and street furniture (sequel_entity_pictures.cpp).
bool WriteSequelEntityPictures(const std::string& root);

// The HUD's boxes and marks, the pointer shapes, the notice icons and the
// demo's HUD items, the boss's box picture and the speaker.
bool WriteHudPictures(const std::string& root);
// The terminal screen's turning dish, its glass cover and the scan lines
// of its static, among the frames of "world/screen" and "world/video".
bool WriteTerminalPictures(const std::string& root);

// The first game's textures, menu selection bar and world sprites below
// its data folder (make_first_pictures.cpp).
bool WriteFirstPictures(const std::string& root);
// The first game's entity sprites: hero, enemies, items, shots and remains
// (first_entity_pictures.cpp).
bool WriteFirstEntityPictures(const std::string& root);

// The first game's machines below art/sprites/world/: doors, card reader,
// lever and push button, the information computer's screen
// (first_machine_pictures.cpp).
bool WriteFirstMachinePictures(const std::string& root);
// A gas cloud that tiles: its edges meet when laid side by side.
Picture GasCloud(int size);
// The first game's other world sprites: teleport, lift, force-wall
// emitter, wheels, the information computer's stand and lamp, and the
// editor's arrow (first_world_pictures.cpp).
bool WriteFirstWorldPictures(const std::string& root);

// The first game's HUD pictures below art/gui/.
bool WriteFirstHudPictures(const std::string& root);
// The first game's displays: monitors, the large screen, the counter's
// flap, the projector, the fish tank and the dials.
bool WriteFirstDisplayPictures(const std::string& root);

// The street's east end: its light fittings (searchlight, ion buoy, star
// beacon) and the snow picture.
bool WriteEastEndPictures(const std::string& root);
// The repeating snow sheet, art/effects/fx_snow.
bool WriteSnowPicture(const std::string& root);

// The sequences' pictures below art/layers/.
bool WriteSequencePictures(const std::string& root);
bool WriteFirstSequencePictures(const std::string& root);
