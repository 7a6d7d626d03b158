// The world and shade colours of untinted drawing.
#include <GL/gl.h>

#include "platform/gl/gl.h"

PLIXO_GAME_BEGIN

float glWorldColor[3] = {1.0f, 1.0f, 1.0f};
float glShadeColor[3] = {1.0f, 1.0f, 1.0f};

void GL_SetWorldColor(bool fullbright, bool shaded) {
    if (fullbright) {
        glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    } else if (shaded) {
        // Shaded scenery is dimmed further.
        glColor4f(glShadeColor[0] * 0.7f, glShadeColor[1] * 0.7f, glShadeColor[2] * 0.7f, 1.0f);
    } else {
        glColor4f(glWorldColor[0], glWorldColor[1], glWorldColor[2], 1.0f);
    }
}

PLIXO_GAME_END
