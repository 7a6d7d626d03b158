// A screenshot of the first game's menu read in virtual-screen units, for
// the end-to-end tests that wait for what the menu shows.
#pragma once

#include <FreeImage.h>

#include <string>

struct Rgb {
    int r = 0, g = 0, b = 0;
};

// A screenshot read with virtual-screen coordinates (800 x 600, y up) over
// the 4:3 area in the middle of the window.
class MenuShot {
public:
    explicit MenuShot(const std::string& path) {
        FIBITMAP* loaded = FreeImage_Load(FIF_TARGA, path.c_str(), 0);
        if (loaded) {
            bitmap = FreeImage_ConvertTo24Bits(loaded);
            FreeImage_Unload(loaded);
        }
    }
    ~MenuShot() {
        if (bitmap) {
            FreeImage_Unload(bitmap);
        }
    }
    MenuShot(const MenuShot&) = delete;
    MenuShot& operator=(const MenuShot&) = delete;

    Rgb At(int x, int y) const {
        Rgb rgb;
        if (!bitmap) {
            return rgb;
        }
        double height = FreeImage_GetHeight(bitmap);
        double width = FreeImage_GetWidth(bitmap);
        double side = (width - height * 4.0 / 3.0) / 2.0;
        RGBQUAD colour;
        unsigned px = (unsigned)(side + (x + 0.5) * height / 600.0);
        unsigned py = (unsigned)((y + 0.5) * height / 600.0);
        if (FreeImage_GetPixelColor(bitmap, px, py, &colour)) {
            rgb = {colour.rgbRed, colour.rgbGreen, colour.rgbBlue};
        }
        return rgb;
    }

    // The selection bar of an item at y: its bright rims two units thick
    // at the bottom and the top; the inner row of each belongs to this
    // item's bar alone (the bars of neighbouring rows overlap by one).
    bool BarLit(int x, int y) const {
        for (int dy : {1, 18}) {
            Rgb p = At(x, y + dy);
            if (p.g < 170 || p.r > 90 || p.b > 90) {
                return false;
            }
        }
        return true;
    }

    // The panel's inside: the GUI green, dark and opaque over the game,
    // low in its middle and by its left edge (a level's green title card
    // covers the first place alone).
    bool PanelShown() const {
        for (Rgb p : {At(400, 110), At(250, 300)}) {
            if (p.g <= 25 || p.g >= 120 || p.r >= 40 || p.b >= 40) {
                return false;
            }
        }
        return true;
    }

private:
    FIBITMAP* bitmap = nullptr;
};
