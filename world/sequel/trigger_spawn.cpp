// Spawners, manholes and squads that put enemies out at a trigger, and the
// camera focus on a trigger.
#include "effects/effects.h"
#include "game/damage.h"
#include "game/entity.h"
#include "game/fodder.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/render.h"
#include "world/map.h"

// Puts enemies into the world at a trigger and holds the camera on a trigger for a while.
// G_ManholeSpawn and G_SquadSpawn each do two jobs: called with an activator they switch the
// trigger on or off, and called with a negative one they take a turn, choosing a definition and
// handing it to G_SpawnFromTrigger. G_StartFocus stores the focus trigger and its end time in
// globals, from which G_FocusCamera works out the camera position. Spawning runs on CLOCK_WORLD
// and the focus on CLOCK_REAL, so their times must not be compared.
PLIXO_GAME_BEGIN

int32_t mapFocusTrigger = -1;
// A CLOCK_REAL time, set 250 past the start of a focus when none was running; a focus that follows
// on from another leaves it alone.
uint32_t mapFocusEase = 0;

namespace {

bool HasToggleEffect(const EntityDef& d) {
    const int32_t kToggle = 2;
    return d.effectCounts[kToggle] > 0;
}

// An AI_SPAWNER_FX entity standing in the box shows the spawn.
void ToggleSpawnerFx(const Trigger& t) {
    for (int32_t k = 0; k < numEntities; k++) {
        const Entity& e = entities[k];
        if (!G_ValidDef(e.def) || !HasToggleEffect(entityDefs[e.def])) {
            continue;
        }
        // The edges count as inside. The first match by index ends the search, so one entity is
        // toggled even if several stand in the box.
        if ((float)t.xMin <= e.x && e.x <= (float)t.xMax && (float)t.yMin <= e.y && e.y <= (float)t.yMax) {
            G_ToggleLinkedEntity(k);
            return;
        }
    }
}

// A manhole or a squad holds its enemy while a player stands within reach
// of the point it puts it out at, and tries again at its next turn: the
// enemy appeared on the player.
bool SpawnPointTaken(const Trigger& t, int32_t def) {
    // An invalid definition is tested with width 0 instead of indexing the templates;
    // G_SpawnFromTrigger then drops it.
    float width = G_ValidDef(def) ? entityTemplates[def].width : 0.0f;
    return G_WithinPlayerReach(t.centerX, t.centerY, width, false);
}

}  // namespace

// The point x, y serves to choose the nearer player and to aim; the entity itself is launched from
// the trigger's centre.
void G_SpawnFromTrigger(int32_t trigger, float x, float y, int32_t column, int32_t def, int32_t mode, bool walkOut,
                        bool fodder) {
    if (def < 0 || !G_ValidDef(def) || !G_ValidTrigger(trigger)) {
        return;
    }
    const Trigger& t = mapTriggers[trigger];
    const EntityDef& d = entityDefs[def];
    uint32_t now = gameClocks[CLOCK_WORLD];
    // A copy, so the timers and trigger set below don't leak into the shared template.
    Entity o = entityTemplates[def];
    const Entity& target = players[G_PlayerTwoNearer(x, y, false) ? 1 : 0];
    float angle = 0.0f;
    if (mode == 5) {
        angle = -90.0f;
    } else if (mode == 1 || mode >= 6) {
        angle = d.thinkKind == AI_ZOMBIE ? 0.0f
                                          : G_ClampFloat(G_LineAngle(x, y, target.x, target.y), -90.0f, 90.0f);
    }
    bool playerLeft = t.centerX >= target.x;
    // Mode 2 turns round in every case, modes 0, 1 and 4 when the player is level or to the left.
    // So mode 4 ends at 0 or -180, mode 3 stays at 0, mode 5 at -90, and modes from 6 up keep
    // their aimed angle.
    if (mode == 2 || ((mode < 2 || mode == 4) && playerLeft)) {
        angle -= 180.0f;
    }
    bool teleportDoor = false;
    if (walkOut) {
        if (mode >= 2) {
            o.spawnTrigger = trigger;
            o.timers[TIMER_DOOR_HOLD] = now + (mode == 4 ? 250 : 500);
            if (t.entity.spawnerFx) {
                ToggleSpawnerFx(t);
            }
        } else {
            int32_t door = Map_SpawnDoor(t);
            // Without a door to come through, the enemy walks out of this trigger itself.
            if (!G_ValidTrigger(door)) {
                o.spawnTrigger = trigger;
                o.timers[TIMER_WALK_OUT] = now + 500;
            } else {
                Trigger* dt = &mapTriggers[door];
                if ((dt->type == TRIGGER_EXIT || dt->type == TRIGGER_PORTAL) && mode != 0) {
                    if (t.extra < 1300) {
                        const TriggerObject* doorObject = G_TriggerObjectOf(door);
                        if (Map_FodderCount(t) == 0) {
                            dt->entity.timers[TIMER_DOOR_NEXT_OPEN] = now + (uint32_t)t.extra + 50;
                        } else if (Map_FodderCount(t) > 0 && doorObject != nullptr && doorObject->state == OBJECT_STATE_CLOSED) {
                            // The wait grows with the enemies still to follow: with extra 10 and a
                            // count of 5 it is 50 + 30 * 4 = 170, and with a count of 1 just 50.
                            // It is set while the door is closed, so later enemies of the batch
                            // don't push it back once it has opened.
                            dt->entity.timers[TIMER_DOOR_NEXT_OPEN] =
                                now + 50 + (uint32_t)((t.extra + 20) * G_ClampInt(Map_FodderCount(t) - 1, 0, 50));
                        }
                    }
                    o = G_EnterTriggerObject(o, door, 0);
                } else if (dt->type == TRIGGER_TELEPORT) {
                    G_FlashTrigger(door, 0);
                    teleportDoor = true;
                }
            }
        }
        // Comes before the launch, so the blast acts on the world without the new enemy.
        G_RadiusDamage(column, {t.centerX, t.centerY}, 50.0f, false, false, true, true);
    }
    bool temporary = fodder || d.flags[DF_AI_TEMP_ON_ACTIVE];
    G_LaunchEntity(o, -1, def, 0, {t.centerX, t.centerY}, angle, temporary, mode == 0 || teleportDoor, fodder);
}

void G_ManholeSpawn(int32_t trigger, int32_t activator) {
    if (!G_ValidTrigger(trigger)) {
        return;
    }
    Trigger* t = &mapTriggers[trigger];
    // sysLobotomy stops the switching as well as the spawning.
    if ((activator < 0 && t->state != TRIGGER_STATE_ON) || t->number < 0 || sysLobotomy) {
        return;
    }
    if (activator >= 0) {
        t->state = t->state == TRIGGER_STATE_ON ? TRIGGER_STATE_OFF : TRIGGER_STATE_ON;
        t->timer1 = gameClocks[CLOCK_WORLD];
        return;
    }
    int32_t def = G_PickFodderMember(t->number);
    // Leaves before the count goes up, so a blocked turn uses up none of the batch.
    if (SpawnPointTaken(*t, def)) {
        return;
    }
    if (Map_FodderCount(*t) > 0) {
        t->entity.spawnedCount++;
        // A count of 1 gives a single enemy and switches off. A count of 4 stays on, and after the
        // fourth enemy starts again from 0 with timer1 set 3000 ahead. A count of 0 sets no limit.
        if (Map_FodderCount(*t) == 1) {
            t->state = TRIGGER_STATE_OFF;
            t->entity.spawnedCount = 0;
        } else if (t->entity.spawnedCount >= Map_FodderCount(*t)) {
            t->entity.spawnedCount = 0;
            t->timer1 = gameClocks[CLOCK_WORLD] + 3000;
        }
    }
    G_SpawnFromTrigger(trigger, t->centerX, t->centerY, t->entity.visColumn, def, t->link, true, true);
}

void G_SquadSpawn(int32_t trigger, int32_t activator) {
    if (!G_ValidTrigger(trigger)) {
        return;
    }
    Trigger* t = &mapTriggers[trigger];
    if (activator >= 0) {
        t->state = t->state == TRIGGER_STATE_ON ? TRIGGER_STATE_OFF : TRIGGER_STATE_ON;
        t->entity.squadPosition = 0;
        t->timer1 = gameClocks[CLOCK_WORLD];
        return;
    }
    if (t->state != TRIGGER_STATE_ON || t->number < 0 || t->number >= FODDER_MAX_LISTS) {
        return;
    }
    const FodderList& list = fodderLists[t->number];
    if (list.count <= 0) {
        t->state = TRIGGER_STATE_OFF;
        return;
    }
    // The position is kept inside the members array before it is used as an index.
    int32_t n = list.count == 1 ? 0 : G_ClampInt(t->entity.squadPosition, 0, FODDER_MAX_MEMBERS - 1);
    int32_t def = G_ResolveFodderMember(t->number, n, list.members[n]);
    if (SpawnPointTaken(*t, def)) {
        // Position and count are untouched here, so the same member is up again next turn.
        return;
    }
    G_SpawnFromTrigger(trigger, t->centerX, t->centerY, t->entity.visColumn, def, t->link, true, true);
    t->entity.squadPosition++;
    // The list wraps until the count is reached: 3 members and a count of 7 give 0, 1, 2, 0, 1, 2,
    // 0, then off. Switching on again restarts at member 0.
    if (t->entity.squadPosition >= list.count) {
        t->entity.squadPosition = 0;
    }
    if (Map_FodderCount(*t) > 0) {
        t->entity.spawnedCount++;
        if (t->entity.spawnedCount >= Map_FodderCount(*t)) {
            t->entity.spawnedCount = 0;
            t->state = TRIGGER_STATE_OFF;
            t->timer1 = gameClocks[CLOCK_WORLD];
        }
    }
}

void G_StartFocus(int32_t trigger) {
    uint32_t now = gameClocks[CLOCK_REAL];
    if (trigger != -1 && !G_ValidTrigger(trigger)) {
        return;
    }
    // A focus ending at this very moment still counts as running, so one chained to it brings no
    // new flash, turn or ease.
    bool running = G_TimeAhead(gameFocusEndTime, now) || gameFocusEndTime == now;
    if (G_TimeAhead(playerStates[0].overdoseEnd, now) && !running) {
        FX_AddScreenFlash(1.6f);
    }
    if (!running) {
        for (int32_t p = 0; p < ENTITY_MAX_PLAYERS; p++) {
            if (trigger == -1) {
                playerStates[p].faceCamera = 0;
            } else {
                float dx = players[p].x - (float)Map_FocusX(mapTriggers[trigger]);
                playerStates[p].faceCamera = (dx < 0.0f ? -dx : dx) >= 128.0f ? 1 : 0;
            }
        }
        mapFocusEase = now + 250;
    }
    // Trigger -1 ends the focus at once.
    gameFocusEndTime = trigger == -1 ? now : now + (uint32_t)mapTriggers[trigger].number;
    cameraFocusStart = now;
    mapFocusTrigger = trigger;
    for (int32_t p = 0; p < ENTITY_MAX_PLAYERS; p++) {
        PlayerState* s = &playerStates[p];
        s->flipEnd = s->slideEnd = s->dipEnd = now;
        s->transform = 0.0f;
        s->flipAngle = 0.0f;
    }
}

void G_FocusCamera() {
    if (!G_ValidTrigger(mapFocusTrigger)) {
        return;
    }
    const Trigger& t = mapTriggers[mapFocusTrigger];
    cameraX = (int32_t)t.centerX;
    cameraY = (int32_t)t.centerY;
    if (t.link < 1 || t.link > 4) {
        return;
    }
    // With number 2500 and extra 500, the first argument lies 2000 after the start and the length
    // is 2000: the pan fills that part and the last 500 are left over.
    float f = G_TimeFadeIn(gameFocusEndTime - (uint32_t)t.extra, gameClocks[CLOCK_REAL], 0, t.number - t.extra);
    int32_t width = t.xMax - t.xMin;
    int32_t height = t.yMax - t.yMin;
    // Each case moves one axis, edge to edge as f goes from 0 to 1; the other keeps the centre set
    // above.
    switch (t.link) {
        case 1:
            cameraX = (int32_t)((float)t.xMin + (float)width * f);
            break;
        case 2:
            cameraX = (int32_t)((float)t.xMax - (float)width * f);
            break;
        case 3:
            cameraY = (int32_t)((float)t.yMin + (float)height * f);
            break;
        default:
            cameraY = (int32_t)((float)t.yMax - (float)height * f);
            break;
    }
}

PLIXO_GAME_END
