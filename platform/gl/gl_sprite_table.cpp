// The static and dynamic sprite tables both programs keep: registration by
// name, emptying the dynamic ones, and the colour sprites are drawn in.
#include <GL/gl.h>

#include <cstring>

#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"

SpriteRecord glSprites[SPRITE_MAX_STATIC + 1];
int32_t numGlSprites = 0;
SpriteRecord glDynamicSprites[SPRITE_MAX_DYNAMIC + 1];
int32_t numGlDynamicSprites = 0;

namespace {

int32_t Register(SpriteRecord* table, int32_t* count, int32_t room, const char* name,
                 const char* reporter) {
    for (int32_t i = 0; i < *count; i++) {
        if (strcmp(table[i].name, name) == 0) {
            return i;
        }
    }
    if (*count >= room) {
        // The record past the room is never filled, so this index draws
        // nothing.
        Sys_Warning("Sprites full", name, reporter, "");
        return room;
    }
    SpriteRecord* sprite = &table[*count];
    Str_Copy(sprite->name, name, sizeof(sprite->name));
    sprite->numFrames = 0;
    return (*count)++;
}

}  // namespace

int32_t GL_RegisterSprite(const char* name) {
    return Register(glSprites, &numGlSprites, SPRITE_MAX_STATIC, name, "GL_RegisterSprite");
}

int32_t GL_RegisterSpriteDynamic(const char* name) {
    return Register(glDynamicSprites, &numGlDynamicSprites, SPRITE_MAX_DYNAMIC, name,
                    "GL_RegisterSpriteDynamic");
}

void GL_ClearDynamicSprites() {
    for (int32_t i = 0; i <= SPRITE_MAX_DYNAMIC; i++) {
        SpriteRecord* sprite = &glDynamicSprites[i];
        sprite->name[0] = '\0';
        for (int f = 0; f < SPRITE_FRAMES; f++) {
            GL_FreeImage(&sprite->frames[f]);
        }
        sprite->numFrames = 0;
    }
    numGlDynamicSprites = 0;
}

void GL_SetWorldColorAlpha(bool fullbright, bool shaded, float alpha) {
    if (fullbright) {
        glColor4f(1.0f, 1.0f, 1.0f, alpha);
    } else if (shaded) {
        glColor4f(glShadeColor[0], glShadeColor[1], glShadeColor[2], alpha);
    } else {
        glColor4f(glWorldColor[0], glWorldColor[1], glWorldColor[2], alpha);
    }
}
