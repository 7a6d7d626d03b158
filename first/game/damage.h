// The first game's damage and death, launching, items and score: hits,
// kills and their remains, area damage, entities put into the world on
// someone's behalf, and the player's rewards.
#pragma once

#include "first/platform/sys/first_only.h"

#include <cstdint>

#include "game/entity.h"
#include "platform/util/util.h"

PLIXO_GAME_BEGIN

// Entities launched on someone's behalf; the placement limit of named
// spawns does not apply.
#define LAUNCH_MAX_ENTITIES ENTITY_MAX
// The score stops growing this far below the largest integer.
#define SCORE_LIMIT 2147473647
// Kills since the last reward that pay out the two reward items.
#define DAMAGE_FRAG_REWARD1 100
#define DAMAGE_FRAG_REWARD2 200

// Frags of this game (the HUD count) and since the last reward: the
// shared kill counters.
inline int32_t& gameFrags() { return gameKills; }
inline int32_t& gameFragsSinceReward() { return gameKillStreak; }

// ---------------------------------------------------------------------------
// Damage and death
// ---------------------------------------------------------------------------

// Damage to target (-2 the player) from attacker (-1 none) at a point;
// limited damage is rationed per victim, a negative amount heals.
void G_DamageEntity(int32_t target, int32_t attacker, int32_t def, Vec2 point, int32_t amount, uint8_t limited);
// The push of a hit of an amount from point p.
Entity G_Knockback(Entity e, Vec2 p, int32_t amount);
// Starts entity i's death (dying: its last life).
void G_EntityDeath(int32_t i, uint8_t dying);
// The remains of a dead entity: gib effects, splash, corpse, gibs, items.
void G_KillEntity(Entity e, int32_t index, bool leaveRemains);
// Throws the ITEM entities of a dying or breaking entity from (x, y).
void G_DropItems(const Entity& e, float x, float y, int32_t owner);
// Entity j takes the effects of kill-effects definition k.
void G_ApplyKillEffects(int32_t j, int32_t k);
// The explosion of source e (index i) around p: the player and entities
// within r take falling-off damage, then breakable triggers nearby break.
void G_SplashDamage(Vec2 p, int32_t damage, const Entity& e, float r, int32_t owner, int32_t i);
// The fall-off amount for a victim at distance d of a blast of radius r;
// a bleeding victim bursts blood. *amount receives the amount.
Entity G_SplashFalloff(Entity victim, Vec2 p, int32_t damage, float r, float d, int32_t* amount);
// Breaks breakable triggers within r of p (inside their box for r <= 0)
// and hurts the environment-damage entities there.
void G_RadiusDamage(Vec2 p, float r);

// ---------------------------------------------------------------------------
// Launching, items and score
// ---------------------------------------------------------------------------

// Appends an entity of definition def (plus a random 0..range) for the
// owner record (owner -1 none, -2 the player) at p with angle a (degrees).
// Nothing is placed when the table is full or the definition names none.
void G_LaunchEntity(const Entity& owner, int32_t ownerRef, int32_t def, int32_t range, Vec2 p, float a,
                    uint8_t lifetime, uint8_t arrival, uint8_t fodder);
// A shot of the owner, launched as G_LaunchEntity launches it from the
// muzzle p, unless p lies beyond a wall, floor or ceiling from the owner's
// body: then it leaves from that surface and meets it at once.
void G_LaunchShot(const Entity& owner, int32_t ownerRef, int32_t def, int32_t range, Vec2 body, Vec2 p, float a,
                  uint8_t lifetime, uint8_t arrival);
// Wakes an entity.
void G_ActivateEntity(int32_t index);
// Drops reward items of a HUD icon class from the sky.
void G_GiveItem(int32_t itemClass, uint8_t streak, uint8_t feedback);

PLIXO_GAME_END
