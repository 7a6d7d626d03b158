// The first game's entity movement. Every function takes an entity record
// by value and returns the changed record, which the caller stores back;
// the ...InPlace forms change a record where it lies.
// game/move.h includes this header when PLIXO_GAME is 1.
#pragma once

#include "first/platform/sys/first_only.h"

#include <cstdint>

#include "game/entity.h"

PLIXO_GAME_BEGIN

// The scaled frame time the tick computed (the world's while a power-up
// scales it); the movement step restores sysFrameMs to it.
extern uint32_t gameScaledFrameMs;
// The pass's unscaled milliseconds: the frame loop's unclamped tick time,
// under the name the first game's clocks and movement read it by.
extern uint32_t& sysFrameMsFull;

// One movement step of one entity or the player.
Entity G_MoveEntity(Entity e);
// The same step on a record in place: the entity pass moves its table
// entries without copying them.
void G_MoveEntityInPlace(Entity& e);
// The player's step (from beforeX to where p stands) stops at the side of a walking
// creature's body it would go into: a player who walked into a grunt stood
// inside it, drawn under it and shooting out past it. A step that leads
// out of a body is free.
Entity G_StopBesideBodies(float beforeX, Entity p);
// Whether two bodies share some height.
bool G_BodiesLevel(const Entity& a, const Entity& b);
// The response to one linedef a step touches: the velocity before the
// move, the pass's start and end points, the pass (0 feet, 1 head) and
// whether the entity stood on ground at the start of the step.
Entity G_CollideLinedef(Entity e, int32_t linedef, float vx, float vy, float x0, float y0, float x1, float y1,
                        int32_t pass, uint8_t missileStop, uint8_t wasOnGround);
void G_CollideLinedefInPlace(Entity& e, int32_t linedef, float vx, float vy, float x0, float y0, float x1,
                             float y1, int32_t pass, uint8_t missileStop, uint8_t wasOnGround);
Entity G_CollideWall(Entity e, int32_t linedef, float x0);
Entity G_CollideFloor(Entity e, int32_t linedef, float vx, float vy, float x0, float y0, float x1, float y1,
                      uint8_t missileStop);
// Places the entity against a wall and turns or bounces it.
Entity G_StopAtWall(Entity e, float wallX, uint8_t pushingRight);
bool G_EntityCanTurn(const Entity& e);
// The roll and tilt step.
Entity G_TumbleEntity(Entity e);
// The cosmetic angles (the drawing's own part).
Entity G_EntityWaddle(Entity e);
Entity G_FloatOffset(Entity e);
float G_AnimationPhase(float phase, const Entity& e);

PLIXO_GAME_END
