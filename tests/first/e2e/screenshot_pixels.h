// A screenshot of the first game read back for pixel probes.
#pragma once

#include <FreeImage.h>

#include <filesystem>
#include <string>

// A screenshot's pixel (x, y) counted from the lower left, as red, green
// and blue; the picture is also kept for a person to look at.
struct ScreenshotPixels {
    FIBITMAP* bitmap = nullptr;

    explicit ScreenshotPixels(const std::string& path) {
        FIBITMAP* loaded = FreeImage_Load(FIF_TARGA, path.c_str(), 0);
        if (loaded) {
            bitmap = FreeImage_ConvertTo24Bits(loaded);
            FreeImage_Unload(loaded);
        }
    }
    ~ScreenshotPixels() {
        if (bitmap) {
            FreeImage_Unload(bitmap);
        }
    }
    ScreenshotPixels(const ScreenshotPixels&) = delete;
    ScreenshotPixels& operator=(const ScreenshotPixels&) = delete;
    unsigned Width() const { return bitmap ? FreeImage_GetWidth(bitmap) : 0; }
    unsigned Height() const { return bitmap ? FreeImage_GetHeight(bitmap) : 0; }
    int Channel(int x, int y, int channel) const {
        return FreeImage_GetScanLine(bitmap, y)[x * 3 + channel];
    }
    void Keep(const std::string& name) const {
        std::string folder = std::string(PLIXO_BINARY_DIR) + "/artifacts";
        std::filesystem::create_directories(folder);
        FreeImage_Save(FIF_PNG, bitmap, (folder + "/" + name + ".png").c_str(), 0);
    }
};
