// A screenshot (Targa) loaded as 24-bit pixels, freed with its owner; no
// pixels when the file could not be read.
#pragma once

#include <FreeImage.h>

#include <string>

class TargaBitmap {
public:
    explicit TargaBitmap(const std::string& path) {
        FIBITMAP* loaded = FreeImage_Load(FIF_TARGA, path.c_str(), 0);
        if (loaded) {
            bitmap_ = FreeImage_ConvertTo24Bits(loaded);
            FreeImage_Unload(loaded);
        }
    }
    ~TargaBitmap() {
        if (bitmap_) {
            FreeImage_Unload(bitmap_);
        }
    }
    TargaBitmap(const TargaBitmap&) = delete;
    TargaBitmap& operator=(const TargaBitmap&) = delete;

    FIBITMAP* Get() const { return bitmap_; }

private:
    FIBITMAP* bitmap_ = nullptr;
};
