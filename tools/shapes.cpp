// Shapes the sprite painters of both games draw with (tools/shapes.h).
#include "tools/shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

void FillEllipse(Picture* p, float cx, float cy, float rx, float ry, Colour c) {
    for (int y = (int)floorf(cy - ry); y <= (int)ceilf(cy + ry); y++) {
        for (int x = (int)floorf(cx - rx); x <= (int)ceilf(cx + rx); x++) {
            float dx = ((float)x + 0.5f - cx) / rx;
            float dy = ((float)y + 0.5f - cy) / ry;
            if (dx * dx + dy * dy <= 1.0f) {
                Put(p, x, y, c);
            }
        }
    }
}

// A limb: a line of the given width with round ends.
void Limb(Picture* p, float x0, float y0, float x1, float y1, float width, Colour c) {
    float length = hypotf(x1 - x0, y1 - y0);
    int steps = (int)(length * 2.0f) + 1;
    for (int k = 0; k <= steps; k++) {
        float t = (float)k / (float)steps;
        FillEllipse(p, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, width / 2.0f, width / 2.0f, c);
    }
}

// A dark rim around every opaque pixel: silhouettes read against any wall.
void Rim(Picture* p, Colour rim) {
    Picture source = *p;
    for (int y = 0; y < p->height; y++) {
        for (int x = 0; x < p->width; x++) {
            if (Get(source, x, y).a > 0) {
                continue;
            }
            bool touches = false;
            for (int k = 0; k < 4 && !touches; k++) {
                int nx = x + (k == 0) - (k == 1);
                int ny = y + (k == 2) - (k == 3);
                touches = nx >= 0 && ny >= 0 && nx < p->width && ny < p->height && Get(source, nx, ny).a > 128;
            }
            if (touches) {
                Put(p, x, y, rim);
            }
        }
    }
}

// A round glow: bright core fading out at the radius.
void AddGlow(Picture* p, float cx, float cy, float radius, Colour c, float power) {
    for (int y = 0; y < p->height; y++) {
        for (int x = 0; x < p->width; x++) {
            float d = hypotf((float)x + 0.5f - cx, (float)y + 0.5f - cy) / radius;
            if (d >= 1.0f) {
                continue;
            }
            float f = powf(1.0f - d, power);
            Colour old = Get(*p, x, y);
            float a = f * (float)c.a / 255.0f;
            auto mix = [a](uint8_t under, uint8_t over) { return (uint8_t)((float)under * (1.0f - a) + (float)over * a); };
            uint8_t alpha = (uint8_t)fminf(255.0f, (float)old.a + a * 255.0f);
            Put(p, x, y, {mix(old.r, c.r), mix(old.g, c.g), mix(old.b, c.b), alpha});
        }
    }
}

// Writes the frames that draw(frame) paints on width x height canvases.
bool WriteFrames(const std::string& root, const char* name, int count, int width, int height,
                 const std::function<void(Picture*, int)>& draw) {
    for (int frame = 0; frame < count; frame++) {
        Picture picture = MakePicture(width, height, {0, 0, 0, 0});
        draw(&picture, frame);
        char file[160];
        snprintf(file, sizeof(file), "art/sprites/%s_%02d", name, frame);
        if (!Save(root, file, picture, true)) {
            return false;
        }
    }
    return true;
}

bool WriteSpriteSets(const std::string& root, const SpriteSet* sets, size_t count) {
    for (size_t i = 0; i < count; i++) {
        if (!WriteFrames(root, sets[i].name, sets[i].frames, sets[i].width, sets[i].height, sets[i].draw)) {
            return false;
        }
    }
    return true;
}

// The forward swing of a walking leg in pixels, four frames a stride.
float Stride(int frame, float reach) {
    const float swing[4] = {1.0f, 0.0f, -1.0f, 0.0f};
    return swing[frame % 4] * reach;
}

// Yellow and black stripes across a strip.
void Hazard(Picture* picture, int x, int y, int width, int height) {
    for (int j = 0; j < height; j++) {
        for (int i = 0; i < width; i++) {
            bool yellow = (i + j) / 6 % 2 == 0;
            Put(picture, x + i, y + j, yellow ? Colour{214, 178, 36, 255} : Colour{30, 30, 30, 255});
        }
    }
}

// A plate lit from the top left: a light rim up and left, a dark one down
// and right, brushed steel between.
Picture Plate(int width, int height, Colour face) {
    return Painted(width, height, [=](int x, int y) {
        if (x == 0 || y == 0) {
            return Shade(face, 50);
        }
        if (x == width - 1 || y == height - 1) {
            return Shade(face, -50);
        }
        return Shade(face, (x * 7 + y * 3) % 11 - 5);
    });
}

// A round lamp: a bright core fading to its rim, clear outside.
Picture Lamp(int size, Colour colour) {
    return Painted(size, size, [=](int x, int y) {
        double r = size * 0.5;
        double d = std::hypot(x + 0.5 - r, y + 0.5 - r) / r;
        if (d > 1.0) {
            return Colour{0, 0, 0, 0};
        }
        int white = (int)(160.0 * (1.0 - d) * (1.0 - d));
        auto lift = [white](uint8_t c) { return (uint8_t)std::min(255, c + white); };
        return Colour{lift(colour.r), lift(colour.g), lift(colour.b), (uint8_t)(d > 0.8 ? 180 : 255)};
    });
}

// Paints src over dst at (x, y), where src has colour.
void Stamp(Picture* dst, const Picture& src, int x, int y) {
    for (int j = 0; j < src.height; j++) {
        for (int i = 0; i < src.width; i++) {
            Colour c = Get(src, i, j);
            if (c.a) {
                Put(dst, x + i, y + j, c);
            }
        }
    }
}

// Frames a sprite had in an older build of the pictures would still load
// after the last one written (a sprite runs to its first missing number):
// those past `count` go.
void DropFramesFrom(const std::string& root, const char* name, int count) {
    for (int f = count; f < 100; f++) {
        char file[200];
        snprintf(file, sizeof(file), "%s/art/sprites/%s_%02d.tga", root.c_str(), name, f);
        if (std::remove(file) != 0) {
            return;
        }
    }
}

void DarkGlass(Picture* picture, int x, int y, int width, int height, Colour base) {
    for (int j = 0; j < height; j++) {
        for (int i = 0; i < width; i++) {
            double t = (double)(i + j) / (double)(width + height);
            double band = std::fabs((double)(i - j) / (double)(width + height) - 0.15);
            int lift = (int)(14.0 * (1.0 - t)) + (band < 0.05 ? 8 : 0);
            Put(picture, x + i, y + j, Shade(base, lift));
        }
    }
}
