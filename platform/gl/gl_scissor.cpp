// The sequel's scissor box: in screen or world units, in the view being
// drawn.
#include "platform/gl/gl.h"
#include "render/render.h"

bool GL_Scissor(int32_t x, int32_t y, int32_t width, int32_t height, bool screen) {
    // Boxes come from world positions anywhere in the integer range: move
    // them in 64 bits so that nothing overflows.
    int64_t left = x;
    int64_t bottom = y;
    if (!screen) {
        left += 400 - (int64_t)cameraX;
        bottom += 300 - (int64_t)cameraY;
    }
    return GL_ScissorScreenBox(left, bottom, width, height, glViewIndex == 1 ? 300 : 0);
}
