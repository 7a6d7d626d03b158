// The first game's damage and death: hits, kills and area damage.
#pragma once

#include "platform/sys/program.h"

#include <cstdint>

#include "game/entity.h"
#include "platform/util/util.h"

PLIXO_GAME_BEGIN

// Damage to target (-2 the player) from attacker (-1 none) at a point;
// limited damage is rationed per victim, a negative amount heals.
void G_DamageEntity(int32_t target, int32_t attacker, int32_t def, Vec2 point, int32_t amount, uint8_t limited);
void G_KillEntity(Entity e, int32_t index, bool leaveRemains);
void G_RadiusDamage(int32_t index, Vec2 point, int32_t radius);
// Starts the death of entity index (dying: the dying phase runs first).
void G_EntityDeath(int32_t index, bool dying);

// Appends a new entity of definition def for an owner (-1 none, -2 the
// player) at a point and angle; random adds 0..random to the definition.
void G_LaunchEntity(const Entity& owner, int32_t ownerIndex, int32_t def, int32_t random, Vec2 point, float angle,
                    bool lifetime, bool arrival, bool fodder);
// Drops the items an entity carries at (x, y) for an owner.
void G_DropItems(const Entity& e, float x, float y, int32_t owner);
// Wakes an entity.
void G_ActivateEntity(int32_t index);

PLIXO_GAME_END
