// Entity definitions, the entity record and the instance table.
#pragma once

#include <cstdint>
#include <cstdio>

// "ENTITY <name>" block of the game scripts.
void G_LoadEntity(const char* line, FILE* file, const char* path);
// "ENTITY_SET ...": places an entity from a level or script.
void G_ParseEntitySet(const char* line);
// "TEXMODULATE ...".
void GL_ParseTextureModulation(const char* line);

// ---------------------------------------------------------------------------
// Game clocks, players and geometry queries the graphics base reads
// ---------------------------------------------------------------------------

// [0] real game time, [1] world clock, [2] player clock (ms).
extern uint32_t gameClocks[3];
// Players in the game (1 or 2).
extern int32_t numPlayers;

// Index of the definition of that name; -1 with the warning "Unknown
// entity" when none bears it.
int32_t G_EntityIndex(const char* name);
// The angle in degrees of the line through two points (90 when vertical).
float G_LineAngle(float x1, float y1, float x2, float y2);
// When the player (0 or 1) was last hurt: the end of the hurt time (entity
// timer 4 of the player).
uint32_t G_PlayerHurtTime(int32_t player);
