// Entity definitions, the entity record and the instance table.
//
// One record type, Entity, serves the live entities, the spawn template of
// every definition, the two players, the assist entities and the entity
// that each trigger carries. Definitions (EntityDef) are read once from the
// game scripts; their index is also the index of their template.
#pragma once

#include "platform/sys/program.h"

#include <cstdint>
#include <cstdio>

#include "game/game.h"
#include "platform/util/util.h"

PLIXO_GAME_BEGIN

// Definitions read so far (also the count of entityTemplates); each game's
// header holds its own tables of them.
extern int32_t numEntityDefs;
// Whether d names a definition read so far.
inline bool G_ValidDef(int32_t d) {
    return d >= 0 && d < numEntityDefs;
}

PLIXO_GAME_END

// Each game's own records, tables and services.
#if PLIXO_GAME == 1
#include "first/game/entity.h"
#else
#include "game/sequel/entity.h"
#endif

PLIXO_GAME_BEGIN

// ---------------------------------------------------------------------------
// What both games keep the same way
// ---------------------------------------------------------------------------

// A keyword of a definition block line (a STAT name, a sprite variable) and
// how its number is kept: the table's own kind, the flag, value or variable
// it names, and the bounds some kinds use.
struct DefKeyword {
    const char* name;
    uint8_t kind;
    int16_t index;
    int32_t min, max;
};
// The entry of a keyword table with that exact name, or null.
const DefKeyword* G_FindDefKeyword(const DefKeyword* table, int32_t count, const char* name);

// References to entities when entity `removed` leaves the table.
// A stored entity index afterwards: `replacement` for the removed one, one
// less for a later one.
int32_t G_FixIndexAfterRemoval(int32_t value, int32_t removed, int32_t replacement);
// A trigger's stored entity link number after entity `removed` is deleted
// from a table of `count` entities: 0 when it named the removed entity or
// fewer than 2 entities existed, one step toward zero when it named a later
// one.
int32_t G_ShiftEntityLink(int32_t link, int32_t removed, int32_t count);
// The same for every trigger of the level whose link class is LNK_ENTITY.
void G_ShiftTriggerEntityLinks(int32_t removed, int32_t count);
// Drops the removed entity from every multitap's targets (the later targets
// move up, the last place empties) and renumbers the entity targets after
// it.
void G_UnlinkMultitapEntity(int32_t removed);
// Whether a group parent still has a member of kind COLLECTIVE.
bool G_HasCollectiveMember(const Entity& e);

// A speed above 0 with a random 0..range-1 hundredths added, for a
// definition's AI_RANDOMIZE_SPEED range above 0.
float G_RandomizedSpeed(float speed, int32_t range);
// Hours, minutes and seconds of a time in seconds (or milliseconds).
void G_SplitTime(int32_t out[3], int32_t time, bool inMilliseconds);
// The aim angle from (x1, y1) toward (x2, y2): a target behind the origin
// for towardLeft pulls the origin onto it, a vertical line gives +-limitA;
// clamped to -limitA..limitB for an entity facing right, -limitB..limitA
// facing left.
float G_AimAngleWithin(bool facesLeft, float x1, float y1, float x2, float y2, float limitA, float limitB,
                       bool towardLeft);
// Whether (x, y) of an entity of its size lies strictly within the span
// around the camera that counts as on screen: 668 units plus the margin
// beyond its truncated width and height.
bool G_EntityNearCamera(const Entity& e, float margin);

PLIXO_GAME_END
