// Entity definitions, the entity record and the instance table.
#pragma once

#include <cstdint>
#include <cstdio>

// The index of the entity definition of that name, -1 with a warning when
// there is none.
int32_t G_EntityIndex(const char* name);

// "ENTITY <name>" block of the game scripts.
void G_LoadEntity(const char* line, FILE* file, const char* path);
// "ENTITY_SET ...": places an entity from a level or script.
void G_ParseEntitySet(const char* line);
// "TEXMODULATE ...".
void GL_ParseTextureModulation(const char* line);
