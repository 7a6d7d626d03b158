// The particle pictures below art/effects/: casings, smoke, rubble, metal
// and glass shards, bubbles, drops, gibs, blood, paper and leaves. Each is
// a painter that gives the colour of one pixel; make_pictures writes them.
#pragma once

#include <cstdint>

struct ParticlePicture {
    const char* name;  // below art/effects/
    int width;
    int height;
    // Red, green, blue and alpha of pixel (x, y), y counting from the top
    // row. The same pixel always gets the same colour.
    void (*paint)(int x, int y, uint8_t rgba[4]);
};

extern const ParticlePicture particlePictures[];
extern const int numParticlePictures;
