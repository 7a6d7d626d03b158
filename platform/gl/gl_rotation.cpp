// The rotation table that replaces trigonometric calls in per-frame code.
#include <cmath>

#include "platform/gl/gl.h"

// Fills a table with one row per hundredth of a degree, so that a rotation becomes a lookup.
PLIXO_GAME_BEGIN

float glSinCosTable[GL_SINCOS_ENTRIES][4];

void GL_BuildRotationTable() {
    const float toRadians = 0.017453292f;
    for (int k = 0; k < GL_SINCOS_ENTRIES; k++) {
        float a = (float)k * 0.01f;
        float b = a + 90.0f;
        if (b > 360.0f) {
            b -= 360.0f;
        }
        // As sin(450 - a) equals cos(a), a row holds cos a, sin a, -sin a, cos a.
        float x = (450.0f - a) * toRadians;
        float y = (450.0f - b) * toRadians;
        glSinCosTable[k][0] = sinf(x);
        glSinCosTable[k][1] = cosf(x);
        glSinCosTable[k][2] = sinf(y);
        glSinCosTable[k][3] = cosf(y);
    }
}

PLIXO_GAME_END
