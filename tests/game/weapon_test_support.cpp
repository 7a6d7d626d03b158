/*
 * Sets up the arena for the weapon tests and fills it by writing straight into the engine's global
 * tables. SetUpArena must run first: it registers the target and shooter definitions and keeps
 * their numbers in two file variables, from which AddTargetAt and AddShooter copy their templates.
 * Both append at numEntities, so a test can empty the arena by setting that count to 0.
 */
#include "game/entity_grid.h"
#include "tests/game/weapon_test_support.h"

#include <cmath>

#include "game/game.h"
#include "game/weapon.h"
#include "platform/gl/gl.h"
#include "render/render.h"
#include "tests/game/game_test_support.h"
#include "world/map.h"

namespace {

int32_t targetDef = -1;
int32_t shooterDef = -1;

}  // namespace

void SetUpArena() {
    GL_BuildRotationTable();
    cameraX = cameraY = 0;
    cameraX2 = cameraY2 = 0;
    numPlayers = 1;
    // Starting well above 0 leaves timers that are still 0 in the past, so a new entity is not
    // locked.
    gameClocks[CLOCK_REAL] = gameClocks[CLOCK_WORLD] = gameClocks[CLOCK_PLAYER] = 10000;
    Entity target = G_DefaultEntity();
    target.width = 2;
    target.height = 2;
    target.health = 10;
    target.damageMode = TAKEDAMAGE_SURFACE;
    target.awake = 1;
    targetDef = AddTestDefinition("target", AI_ZOMBIE, target);
    Entity shooter = G_DefaultEntity();
    shooter.width = 8;
    shooter.height = 8;
    shooter.health = 10;
    shooter.damageMode = TAKEDAMAGE_SURFACE;
    shooterDef = AddTestDefinition("shooter", AI_ZOMBIE, shooter);
    entityDefs[shooterDef].attackInterval = 1000;
}

int32_t AddFireDef(const char* name, bool projectile) {
    Entity t = G_DefaultEntity();
    t.width = 4;
    t.height = 4;
    t.speed = 2.0f;
    int32_t d = AddTestDefinition(name, AI_MISSILE, t);
    entityDefs[d].attackInterval = 200;
    entityDefs[d].values[DV_DAMAGE] = 5;
    entityDefs[d].spriteCount = projectile ? 1 : 0;
    return d;
}

void SetWeapon(int32_t slot, int32_t primary, int32_t alternate) {
    weaponSlots[slot].primary = primary;
    weaponSlots[slot].alternate = alternate;
}

int32_t AddTargetAt(float fromX, float fromY, float angle, float dist) {
    int32_t i = numEntities++;
    entities[i] = entityTemplates[targetDef];
    entities[i].x = fromX + dist * cosf(angle * 3.14159265f / 180.0f);
    entities[i].y = fromY + dist * sinf(angle * 3.14159265f / 180.0f);
    // The position has to be written before this call, because the cell follows from it.
    G_UpdateEntityCell(i);
    return i;
}

int32_t AddShooter(float x, float y, int32_t weaponSlot) {
    int32_t i = numEntities++;
    entities[i] = entityTemplates[shooterDef];
    entities[i].x = x;
    entities[i].y = y;
    entities[i].weaponSlot = weaponSlot;
    G_UpdateEntityCell(i);
    return i;
}

bool WasShot(int32_t index) {
    // A placed entity is a copy of its template, so a mark from an earlier shot does not carry
    // over to a reused index.
    return entities[index].lastShotId != 0;
}

float LaunchAngle(int32_t index) {
    return entities[index].angle;
}
