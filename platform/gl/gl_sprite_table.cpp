// The static and dynamic sprite tables both programs keep: registration by
// name, the loading of a sprite's frames, emptying the dynamic ones, and
// the colour sprites are drawn in.
#include <GL/gl.h>

#include <cstdio>
#include <cstring>

#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"

// Keeps two tables of sprites addressed by index. Registration stores only a name and hands out
// the index; the frames arrive later through GL_LoadSprite, called directly or by
// GL_LoadDynamicSprites. Each table has one record beyond its room, and its index is the answer
// when the table is full. Clearing the dynamic table makes the indices given out for it stale.
PLIXO_GAME_BEGIN

SpriteRecord glSprites[SPRITE_MAX_STATIC + 1];
int32_t numGlSprites = 0;
SpriteRecord glDynamicSprites[SPRITE_MAX_DYNAMIC + 1];
int32_t numGlDynamicSprites = 0;

namespace {

int32_t Register(SpriteRecord* table, int32_t* count, int32_t room, const char* name,
                 const char* reporter) {
    // A name already present gives back its index, so registering twice costs no record.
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

void GL_LoadSprite(SpriteRecord* out, const char* name) {
    // Callers pass the record's own name, so it is copied out before that same field is written.
    char spriteName[IMAGE_NAME_LENGTH];
    Str_Copy(spriteName, name, sizeof(spriteName));
    Sys_Printf("\t\t- Loading sprite %s", spriteName);
    Str_Copy(out->name, spriteName, sizeof(out->name));
    out->numFrames = 0;
    for (int i = 0; i < SPRITE_FRAMES; i++) {
        // Loading stops at the first missing frame, so the flags of the frames after it are
        // cleared here.
        out->frames[i].hasTexture = 0;
        out->frames[i].loaded = 0;
    }
    for (int i = 0; i < SPRITE_FRAMES; i++) {
        char picture[IMAGE_NAME_LENGTH + 16];
        // Frame numbers have at least two digits: frame 7 of "fire" is "sprites/fire_07", frame 12
        // "sprites/fire_12".
        snprintf(picture, sizeof(picture), i < 10 ? "sprites/%s_0%d" : "sprites/%s_%d", spriteName,
                 i);
        GL_LoadImage(&out->frames[i], picture);
        if (!out->frames[i].loaded) {
            // The first gap ends the sprite: with 00 to 03 present and 04 missing, numFrames is 4
            // and later pictures are not tried.
            out->frames[i] = glEmptyImage;
            if (i == 0) {
                Sys_Warning("Sprite not found", spriteName, "GL_LoadSprite", "");
            }
            out->numFrames = i;
            return;
        }
    }
    out->numFrames = SPRITE_FRAMES;
}

void GL_LoadDynamicSprites(int32_t first) {
    // Starting at first leaves earlier sprites alone; a negative value loads them all, one at or
    // past the count none.
    for (int32_t i = first < 0 ? 0 : first; i < numGlDynamicSprites; i++) {
        GL_LoadSprite(&glDynamicSprites[i], glDynamicSprites[i].name);
    }
}

void GL_ClearDynamicSprites() {
    // The bound is inclusive so that the spare record is emptied too.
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
    // Fullbright wins over shaded when both are set; alpha applies in all three cases.
    if (fullbright) {
        glColor4f(1.0f, 1.0f, 1.0f, alpha);
    } else if (shaded) {
        glColor4f(glShadeColor[0], glShadeColor[1], glShadeColor[2], alpha);
    } else {
        glColor4f(glWorldColor[0], glWorldColor[1], glWorldColor[2], alpha);
    }
}

PLIXO_GAME_END
