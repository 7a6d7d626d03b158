// The texture modulation line of the game scripts.
#include "game/entity.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"

PLIXO_GAME_BEGIN

void GL_ParseTextureModulation(const char* line) {
    char name[ENTITY_TEXT_LENGTH];
    float speed = 0.0f;
    int32_t mode = 0;
    if (G_ScanLine(line, "sfd", name, sizeof(name), &speed, &mode) < 3) {
        Sys_Warning("Incomplete line", "TEXMODULATE", "GL_ParseTextureModulation", "");
        return;
    }
    int32_t slot = GL_GetTexture(name, false, false, false);
    // Slot 0 stands in for unknown names: it is not the named texture.
    if (slot <= 0 || slot >= TEX_MAX_SLOTS) {
        Sys_Warning("Unable to assing modulation for", name, "GL_ParseTextureModulation", "");
        return;
    }
    glTextureModulation[slot][0] = speed / 100.0f;
    glTextureModulation[slot][1] = (float)mode;
}

PLIXO_GAME_END
