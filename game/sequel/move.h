// The sequel's entity movement: the movement step, linedef contacts, ground
// and landing, and the visual motion and attachments it drives. Every
// function takes an entity record by value and returns the changed record,
// which the caller stores back into its table. game/move.h includes this
// header when PLIXO_GAME is 2.
#pragma once

#include "platform/sys/sequel/sequel_only.h"

#include <cstdint>

#include "game/entity.h"
#include "platform/util/util.h"

PLIXO_GAME_BEGIN

// The clock an entity's timers follow.
uint32_t G_EntityClock(const Entity& e);
// value moved toward target by step, stopping on it.
float G_StepToward(float value, float target, float step);

// One tick of motion for an entity or a living player.
Entity G_MoveEntity(Entity e);
// The same step on a record in place, for the tick's walk over the table:
// a record is 1.6 KB, and the step deletes nothing.
void G_MoveEntityInPlace(Entity& e);

// A player's step (from beforeX to where p stands) stops at the side of a walking
// creature's body it would go into: a player who walked into the brute
// stood inside it, and a rocket fired from in there flew out past it. A
// step that leads out of a body is free.
void G_StopBesideBodies(float beforeX, Entity& p);
// Whether two bodies share some height.
bool G_BodiesLevel(const Entity& a, const Entity& b);

// What a movement pass hands to a linedef contact.
struct MoveContact {
    Vec2 motion;     // velocity plus wind
    Vec2 start;      // start point of the pass
    Vec2 end;        // end point of the pass
    bool wasOnGround;
    bool crossing;   // the body passed through the line within the tick
    int32_t pass;    // 0 the feet, 1 the head
};

Entity G_CollideLinedef(Entity e, int32_t linedef, const MoveContact& contact);
// The same on a record the caller owns (the movement step's own copy).
void G_CollideLinedefInPlace(Entity& e, int32_t linedef, const MoveContact& contact);
Entity G_CollideFloor(Entity e, int32_t linedef, const MoveContact& contact);
Entity G_CollideWall(Entity e, int32_t linedef, Vec2 motion, float startX);
// side 0: the wall is on the entity's left; 1: on its right.
Entity G_WallPush(Entity e, Vec2 motion, float wallX, int32_t side);
// G_FindFloor (game/entity.h) settles an entity on the floor below it.
// The floor G_FindFloor would settle e on if it stood at (x, y) in that
// visibility column; -1 none.
int32_t G_FloorBelow(const Entity& e, float x, float y, int32_t column, bool allLinedefs);
Entity G_SetGround(Entity e, int32_t linedef);
Entity G_LeaveGround(Entity e);
// Steps a velocity toward the direction from one point to another.
Vec2 G_SteerToward(Vec2 velocity, Vec2 from, Vec2 to, float strength, bool forceVertical);
// The lowest vy the entity may fall at.
float G_FallSpeedLimit(const Entity& e, bool stomp);
Entity G_PlayerPhysics(Entity e, bool wasOnGround, Vec2 motion);

// Visual motion.
Entity G_EntityWaddle(Entity e);
Entity G_WaddleSwing(Entity e, float limit, float rate);
void G_WaddleStep(const Entity& e);
void G_WaddleShake(const Entity& e);
Entity G_IdleBob(Entity e);
Entity G_RollAngle(Entity e);
float G_SlopeTilt(const Entity& e, float tilt, bool onGround);
float G_SwayTilt(const Entity& e);
float G_ControlTilt(const Entity& e);
float G_AnimationPhase(float phase, const Entity& e);
Entity G_FloatOffset(Entity e);
// Attachments (OBJECT lines); force settles drops at once, view looks at
// every linedef for them and skips sleeping entities.
// G_UpdateEntityObjects (game/entity.h) in place, for the tick's walk.
void G_UpdateEntityObjectsInPlace(Entity& e, bool force, bool view);
Entity G_UpdateEntityObject(Entity e, int32_t list, int32_t index, float x, float y, bool force, bool view);

PLIXO_GAME_END
