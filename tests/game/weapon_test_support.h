// Helpers of the weapon tests: an empty arena with the cameras on it, fire
// definitions, small targets at known angles and shooters.
#pragma once

#include <cstdint>

#include "game/entity.h"
#include "tests/support/test_support.h"

// The arena: no linedefs yet, the cameras at the origin, one player who is
// not playing, every clock at 10000.
void SetUpArena();
// A fire definition: hit-scan (no sprites) or a projectile (one sprite),
// 200 ms between shots, damage 5.
int32_t AddFireDef(const char* name, bool projectile);
// Puts a fire definition into a weapon slot as its primary fire.
void SetWeapon(int32_t slot, int32_t primary, int32_t alternate = -1);
// A small target (2 x 2) at dist along angle (degrees) from a point. Like
// every helper that places an entity, it tells the entity grid.
int32_t AddTargetAt(float fromX, float fromY, float angle, float dist);
// A computer shooter at a point holding a weapon slot (-1 none); every
// shooter shares one definition.
int32_t AddShooter(float x, float y, int32_t weaponSlot);
// Whether the last shots marked the entity.
bool WasShot(int32_t index);
// The angle at which entity index was launched.
float LaunchAngle(int32_t index);
