// Damage and death: hits, kill credit, the remains a death leaves, owner
// spawning, area damage and blasts, the death finish and the players' own
// damage, death and teleport. G_DamageEntity, G_StartDeath, G_DyingEffects
// and G_FinishDeath are declared with the entity services in game/entity.h.
#pragma once

#include "platform/sys/sequel/sequel_only.h"

#include <cstdint>

#include "game/entity.h"
#include "platform/util/util.h"

PLIXO_GAME_BEGIN

// Built-in effect type of an EFFECT line whose gib event marks a metal body.
#define FX_TYPE_EXPLOSION_PUSH 3

// Kills counted toward the two reward items (announced at 100 and 200).
#define DAMAGE_FRAG_REWARD1 100
#define DAMAGE_FRAG_REWARD2 200

// ---------------------------------------------------------------------------
// Damage and death
// ---------------------------------------------------------------------------

// Death effects, explosion and remains of a dying entity; index is its
// reference (-1 for a record outside every table, -2/-3 for a player).
void G_KillEntity(Entity e, int32_t index, bool withCorpse);
// The waddle reaction to a hit from x.
Entity G_Waddle(Entity e, float x);
// One step of the destruction challenge.
void G_CountDestruction();
// The push of a hit from point p with amount n; src is the damage source.
// A parent that carries the entity takes the push instead (in the table).
Entity G_Knockback(Entity t, int32_t src, Vec2 p, int32_t n);
// Pain flash, keep-awake, shock, EMP, cloak and face of a surviving hit.
Entity G_PainReaction(Entity t, int32_t src, int32_t attacker, int32_t n, bool emp);
// An EMP stun of duration milliseconds by attacker.
Entity G_EmpStun(Entity t, int32_t duration, int32_t attacker);
// Credits player p (0 or 1) with the kill of entity index, once per entity.
void G_KillCredit(int32_t player, int32_t index, bool assist);

// ---------------------------------------------------------------------------
// Owner spawning and drops
// ---------------------------------------------------------------------------

// Appends an entity of definition d (plus a random 0..randomizer) for the
// owner record at p with angle a (degrees). Nothing is placed when the
// table is full or the definition names none.
void G_LaunchEntity(const Entity& owner, int32_t ownerRef, int32_t d, int32_t randomizer, Vec2 p, float a,
                    bool temporary, bool teleportIn, bool wake);
// A shot or a throw of the owner, launched as G_LaunchEntity launches it
// from the muzzle p, unless p lies beyond a wall, floor or ceiling from the
// owner's body: then it leaves from that surface and meets it at once.
void G_LaunchShot(const Entity& owner, int32_t ownerRef, int32_t d, int32_t randomizer, Vec2 body, Vec2 p, float a,
                  bool temporary, bool teleportIn);
// Wakes an entity.
void G_ActivateEntity(int32_t index);
// The ITEM drops of a dying or breaking entity at (x, y).
void G_DropItems(const Entity& e, float x, float y, int32_t index);
void G_SpawnCorpse(Entity e, int32_t index);
void G_SpawnGibs(Entity e, int32_t index, int32_t gibDef, int32_t count);
// The attachments of OBJECT list `list` that fall off as entities.
void G_DropObjects(const Entity& e, int32_t index, int32_t list);
// Entity index takes the look of kill-effects definition killFxDef.
void G_InheritKillFx(int32_t index, int32_t killFxDef);

// ---------------------------------------------------------------------------
// Area damage, splash and blasts
// ---------------------------------------------------------------------------

// Breaks, stuns and waddles the triggers of visibility column `column`
// around p, and with `hitEntities` hurts or waddles entities there.
void G_RadiusDamage(int32_t column, Vec2 p, float radius, bool damages, bool emp, bool hitEntities,
                    bool skipPhysicsIgnore);
// Falloff explosion of source s around p.
void G_SplashDamage(int32_t column, Vec2 p, int32_t damage, const Entity& s, float radius, int32_t owner,
                    int32_t sourceIndex);
// Pulls players and entities toward p and stuns what cannot move.
void G_MagnetBlast(Vec2 p, int32_t strength, const Entity& s, float radius, int32_t owner, int32_t sourceIndex);
// Whether trigger t lies within r of p (inside its box for r <= 0).
bool G_TriggerInRange(Vec2 p, float r, int32_t t);
// Distance of target t from p for a blast of source s; 999999 out of
// reach. With withWeak, *weakHit tells whether the weak point was reached.
float G_SplashDistance(const Entity& t, const Entity& s, Vec2 p, float r, bool withWeak, bool* weakHit);

// ---------------------------------------------------------------------------
// Players
// ---------------------------------------------------------------------------

// Damage (negative heals) of player 0 or 1; throttled hits count once per
// 250 ms, reaction runs the EMP reaction.
void G_DamagePlayer(int32_t player, int32_t attacker, int32_t source, Vec2 p, int32_t amount, bool throttled,
                    bool reaction);
// Teleports player 0 or 1 from the pad of trigger object `sourceObject` to
// trigger `destination`; true when the destination is an exit.
bool G_TeleportPlayer(int32_t player, int32_t sourceObject, int32_t destination);
// Brings player 0 or 1's drones to it after a move from trigger `source`
// to trigger `destination`.
void G_MoveFollowersToPlayer(int32_t player, int32_t source, int32_t destination);

PLIXO_GAME_END
