// The sequel's think of computer-driven entities: wake and sleep, turning, the
// behaviour of each think kind, aiming and target search, and the movement
// intents that the movement step turns into velocity. Entities are named by
// their index of entities; a target player is 0 or 1.
#pragma once

#include "platform/sys/sequel/sequel_only.h"

#include <cstdint>

#include "game/entity.h"

PLIXO_GAME_BEGIN

// G_EntityThink (game/entity.h) is the per-frame entry.

// Wake and sleep of one entity by its distance to the players.
void G_WakeOrSleep(int32_t index, float distance);
// Sets the facing (1 left); a kept weapon angle turns with it and
// AI_TURNOFFS shifts the body.
void G_SetFacing(int32_t index, uint8_t facing);
// Carries out a pending turn toward targetX once the turn delay passed.
void G_TurnToTarget(int32_t index, float targetX);
// Asks for a turn toward the target player when it stands behind.
void G_RequestTurn(int32_t index, int32_t targetPlayer);
// The behaviour of the entity's think kind.
void G_RunThinkKind(int32_t index, int32_t targetPlayer, float distance, bool playersDown);
void G_ThinkItem(int32_t index, bool playersDown);
void G_ThinkZombie(int32_t index, int32_t targetPlayer, float distance, bool playersDown);
void G_ThinkFollow(int32_t index, int32_t targetPlayer, float distance);
void G_ThinkWander(int32_t index, int32_t targetPlayer, float distance);
// An enemy that moves keeps out of reach of a player getting up after a
// death: it stops short of it, or steps back out. True when it took over
// the entity's movement this frame.
bool G_KeepClearOfGettingUp(int32_t index);
// Slot-0 shots left of a burst (the template has none there).
bool G_ShotsLeft(const Entity& e);

// Aiming.
void G_AimAtTarget(int32_t index, int32_t targetPlayer);
void G_AimWeapon(int32_t index, int32_t targetPlayer);
// The entity an AI_AIM_INDEPENDENT entity aims at, -1 none.
int32_t G_FindAimTarget(const Entity& e, bool forPlayer2);
Entity G_MissileWaddle(Entity e);
void G_StepAimMove(int32_t index, Vec2 point);
void G_LevelAim(int32_t index);
void G_AimAndFire(int32_t index, int32_t targetPlayer, float distance);
// Sets angle's direction and copies.
void G_SetAimAngle(Entity* e, float angle);

// Movement intents.
void G_EntityRange(int32_t index, int32_t targetPlayer, float distance);
// True when no leash holds the entity back (it may chase).
bool G_LeashCheck(int32_t index, int32_t targetPlayer, int32_t trigger, float distance, bool patrol);
// Whether the entity shows motion; marking it moving keeps its move loop
// sound going (the record, or the entity at index).
bool G_EntityMoving(const Entity& e);
Entity G_MarkMoving(Entity e);
void G_MarkMoving(int32_t index);
void G_ZombieTurnAround(int32_t index);
// The leash trigger of a link (always or area type), -1 none; a link
// outside the trigger table is none.
int32_t G_LeashTrigger(int32_t link);

PLIXO_GAME_END
