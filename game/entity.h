// Entity definitions, the entity record and the instance table.
#pragma once

#include <cstdio>

// "ENTITY <name>" block of the game scripts.
void G_LoadEntity(const char* line, FILE* file, const char* path);
// "ENTITY_SET ...": places an entity from a level or script.
void G_ParseEntitySet(const char* line);
// "TEXMODULATE ...".
void GL_ParseTextureModulation(const char* line);
