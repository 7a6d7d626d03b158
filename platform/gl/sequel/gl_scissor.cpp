// The sequel's scissor box: in screen or world units, in the view being
// drawn.
#include "platform/gl/gl.h"

PLIXO_GAME_BEGIN

bool GL_Scissor(int32_t x, int32_t y, int32_t width, int32_t height, bool screen) {
    return GL_ScissorBox(x, y, width, height, screen, glViewIndex == 1 ? 300 : 0);
}

PLIXO_GAME_END
