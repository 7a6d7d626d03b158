// A screenshot of the first game read back for pixel probes.
#pragma once

#include <filesystem>
#include <string>

#include "tests/support/targa_bitmap.h"
#include "tests/support/test_paths.h"

// A screenshot's pixel (x, y) counted from the lower left, as red, green
// and blue; the picture is also kept for a person to look at.
struct ScreenshotPixels {
    TargaBitmap shot;

    explicit ScreenshotPixels(const std::string& path) : shot(path) {}
    unsigned Width() const { return shot.Get() ? FreeImage_GetWidth(shot.Get()) : 0; }
    unsigned Height() const { return shot.Get() ? FreeImage_GetHeight(shot.Get()) : 0; }
    int Channel(int x, int y, int channel) const {
        return FreeImage_GetScanLine(shot.Get(), y)[x * 3 + channel];
    }
    void Keep(const std::string& name) const {
        std::string folder = std::string(testBinaryDir) + "/artifacts";
        std::filesystem::create_directories(folder);
        FreeImage_Save(FIF_PNG, shot.Get(), (folder + "/" + name + ".png").c_str(), 0);
    }
};
