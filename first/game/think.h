// The first game's think of computer-driven entities: wake and sleep,
// hiding, contact damage, the behaviour of each think kind, aiming and
// attacks, the cannon fodder and the entity effects. game/think.h includes
// this header when PLIXO_GAME is 1. Entities are named by their index of
// entities; G_EntityThink is declared with the tick's services
// (game/player.h).
#pragma once

#include "first/platform/sys/first_only.h"

#include <cstdint>

#include "game/entity.h"

PLIXO_GAME_BEGIN

// Distance to the player within which a sleeping entity wakes and beyond
// which an awake one falls asleep.
#define THINK_WAKE_DISTANCE 550.0f

// The cannon fodder's spawn state: no spawn before fodderNextTime (world
// clock), the side of the next spawn (0 right of the camera, 1 left) and
// the y of the last spawn on each side. G_StartLevel resets them.
extern uint32_t fodderNextTime;
extern uint8_t fodderSide;
extern float fodderLastY[2];

// A sample of the entity's definition at its position: interface flag its
// AI_ACID, forced flag its FX_GLOBAL_AUDIO.
void G_PlayEntitySample(const Entity& e, int32_t sample);
// The clock the entity's definition names.
uint32_t G_EntityClock(const Entity& e);
// A burst under way: the definition bursts and the count is between the
// first and the last shot.
bool G_BurstUnderWay(const Entity& e);

// Attacks: shots, missiles, a blow or a strike, and the weapon slot's fire.
// False when the attack spent the entity and deleted it (its index names
// the next entity): the caller stops there.
bool G_EntityAttack(int32_t index);
// Contact damage of entity index to a target (-2 the player); the target
// record gives its kind, the index where the stun is written.
void G_ContactDamage(const Entity& target, int32_t index, int32_t targetIndex);
// Whether an AI_BLOW entity looks for what it touches: it has DAMAGE and
// is shown, awake and arrived.
bool G_BlowerSeeksBodies(const Entity& e);
// The blower's look for the player and then the first entity it touches
// along the way (dx, dy) that ends where it stands; what it touches is hit
// and the blower stops where it touched.
void G_BlowContactAlong(int32_t index, float dx, float dy);

// Aiming: angle toward the target at the definition's turn rate.
void G_EntityAim(int32_t index);
void G_EntityAimWeapon(int32_t index);
Entity G_MissileWeave(Entity e);
void G_ResetAim(int32_t index);
// False as G_EntityAttack.
bool G_AimAndAttack(int32_t index, float distance);

// Movement intents and readiness.
bool G_EntityPatrol(int32_t index, bool patrol, bool want);
bool G_EntityReadyToAttack(int32_t index, float distance);
bool G_EntityCanMove(int32_t index);
void G_EntityMoveSound(int32_t index);
// The behaviour of the entity's think kind; d is its distance to the
// player. False when its attack deleted the entity.
bool G_RunThinkKind(int32_t index, bool frozen, float d);

// Whether a forbid trigger (link above 1) of the current view holds the
// point: no fodder spawns there.
bool G_FodderBlocked(float x, float y);

PLIXO_GAME_END
