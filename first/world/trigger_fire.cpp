// What an armed trigger does when it is touched or fired, and the actions
// of types that activation hands over: themes, spawners, fish tanks,
// information computers, elevator calls and the button rule.
#include <cmath>
#include <cstring>

#include "effects/effects.h"
#include "frontend/seq.h"
#include "game/damage.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/cfg/cfg.h"
#include "platform/snd/snd.h"
#include "platform/util/util.h"
#include "world/map.h"
#include "world/trigger_pass.h"
#include "world/theme.h"

// G_FireTrigger is the gate for touches and activations: it drops triggers that are not armed,
// then runs the effect of the trigger's type, often passing its link on at once or through the
// delay queue. The remaining public functions each work one kind of machine, and the use key
// reaches some of them directly. They change mapTriggers and mapTriggerObjects in place, and the
// states stored there are the only memory between calls, so a one-shot stays used up because its
// state says so. G_ThemeTrigger, G_SpawnerTrigger, G_BreakFishtank and G_UseInfocomp index
// mapTriggers without a check, so their callers must pass a valid trigger.
PLIXO_GAME_BEGIN

namespace {

void FireExit(int32_t trigger) {
    const Trigger& t = mapTriggers[trigger];
    // A player standing in the box fires the exit on every pass. The first accepted call sets
    // mapEndRequest, and later ones stop here, so mapEndTime is not pushed back each time.
    if (mapEndRequest || t.state == TRIGGER_STATE_OFF) {
        return;
    }
    if (mapObjectivesLeft >= 1) {
        G_ShowMessage("I need to blow the targets!");
        Snd_PlayVoiceover(gameVoNegative);
        return;
    }
    mapEndTime = gameClocks[CLOCK_REAL] + 500;
    mapEndRequest = 1;
    // "NULL" is the text for no value, and it leaves map_sequence as it was.
    if (strcmp(t.value, "NULL") != 0) {
        Cfg_Set("map_sequence", 0, t.value);
    }
}

// A negative activator is the pulse's own beat, which passes the link on and sets the next beat
// extra later: 1000 means one second. A negative extra counts as 0, since the unsigned cast would
// turn it into a time far ahead. An activator of 0 or more only switches the pulse on or off.
void FirePulse(int32_t trigger, int32_t activator) {
    Trigger* t = &mapTriggers[trigger];
    if (activator < 0) {
        t->timer1 = G_WorldTime() + (uint32_t)(t->extra > 0 ? t->extra : 0);
        G_PassTriggerLink(trigger);
        return;
    }
    t->state = t->state == TRIGGER_STATE_ON ? TRIGGER_STATE_OFF : TRIGGER_STATE_ON;
    // Set to now and not to a full interval ahead, so a pulse just switched on is due at the next
    // pass.
    t->timer1 = G_WorldTime();
}

// Counts firings down in number. With 3, the first two calls leave 2 and 1, and the third spends
// the trigger and passes the link.
void FireRotaway(int32_t trigger) {
    Trigger* t = &mapTriggers[trigger];
    t->number--;
    if (t->number > 0) {
        return;
    }
    t->state = TRIGGER_STATE_SPENT;
    G_PassTriggerLink(trigger);
}

// The glass, blast and splash of a breaking tank.
void TankBurst(Vec2 p, int32_t column) {
    FX_DebrisGlass(column, p.x, p.y, 1.0f, false, true);
    FX_Explosion(column, p.x, p.y, 1.0f);
    FX_Liquid(column, p.x, p.y, 2.0f, 3);
}

}  // namespace

void G_FireTrigger(int32_t trigger, int32_t activator) {
    if (!G_ValidTrigger(trigger)) {
        return;
    }
    Trigger* t = &mapTriggers[trigger];
    // Exits and pulses get past the armed test: an exit makes its own test for off, and a pulse
    // that is off must still be reachable, or nothing could switch it on.
    if (t->type != TRIGGER_EXIT && t->state != TRIGGER_STATE_ON && t->type != TRIGGER_PULSE) {
        return;
    }
    switch (t->type) {
        case TRIGGER_ALWAYS:
        case TRIGGER_FIELD:
        case TRIGGER_RESTORE:
            // TRIGGER_ALWAYS stays armed and passes its link at each firing, while the other two
            // work once.
            if (t->type != TRIGGER_ALWAYS) {
                t->state = TRIGGER_STATE_SPENT;
            }
            G_PassTriggerLink(trigger);
            break;
        case TRIGGER_DELAY: {
            // Spent even with no link, in which case nothing is queued.
            t->state = TRIGGER_STATE_SPENT;
            if (t->link != 0) {
                // The map build keeps the delay in the object's state.
                TriggerObject* o = G_TriggerObjectOf(trigger);
                G_QueueTrigger(G_TriggerLinkTarget(t->link), trigger, o != nullptr ? o->state : t->extra);
            }
            break;
        }
        case TRIGGER_PULSE: FirePulse(trigger, activator); break;
        case TRIGGER_EXIT: FireExit(trigger); break;
        case TRIGGER_FODDER: mapFodderList = t->link; break;
        case TRIGGER_ROTAWAY: FireRotaway(trigger); break;
        case TRIGGER_SECRET:
            G_AddScore(5000);
            G_ShowMessage("Secret area!");
            Snd_PlayVoiceover(gameVoPositive);
            t->state = TRIGGER_STATE_SPENT;
            break;
        // Held to 1..20 whatever the level says: a link of 30 runs as 20.
        case TRIGGER_TEMPO: mapFodderSpeed = G_ClampInt(t->link, 1, 20); break;
        case TRIGGER_THEME: G_ThemeTrigger(trigger); break;
        default: break;
    }
}

void G_ThemeTrigger(int32_t trigger) {
    Trigger* t = &mapTriggers[trigger];
    // Spent before the index is checked, so a trigger naming no theme is used up as well.
    t->state = TRIGGER_STATE_SPENT;
    int32_t index = t->number;
    if (index < 0 || index > numThemes || index > THEME_MAX) {
        return;
    }
    // Read before G_SetTheme changes the current theme. Going from darkness 40 to 90 plays the
    // light-off sample, 90 to 40 the light-on one, and equal values stay silent.
    int32_t now = G_CurrentTheme().darkness[0];
    int32_t next = themes[index].darkness[0];
    if (next > now) {
        Snd_PlaySample(SND_WORLD_AMBIENT_LIGHT_OFF, 1.0f, 0);
    } else if (next < now) {
        Snd_PlaySample(SND_WORLD_AMBIENT_LIGHT_ON, 1.0f, 0);
    }
    G_SetTheme(index, false);
}

// Serves spawners and breaking fish tanks alike. Holding back, falling straight and the hatched
// mark apply to spawners alone.
void G_SpawnerTrigger(int32_t trigger, Vec2 point, bool flag) {
    Trigger& t = mapTriggers[trigger];
    int32_t d = t.number;
    if (!G_ValidDef(d)) {
        return;
    }
    // A creature let out onto the player, or beside it, clawed it before
    // it was seen: the spawner holds it until the player steps clear, and
    // each firing meanwhile adds one more to let out then.
    bool spawner = t.type == TRIGGER_SPAWNER;
    if (spawner && G_WithinPlayerReach(point, entityTemplates[d])) {
        // The count stops at 255, because one more would wrap it to 0 and lose every creature
        // held. UpdateOne takes them off again one per pass.
        if (Map_SpawnsHeld(t) < UINT8_MAX) {
            Map_SpawnsHeld(t)++;
        }
        return;
    }
    const Entity& player = players[0];
    float a = 0.0f;
    // The launch angle in degrees: a player 100 right of and 100 above the point gives 45. Zombies
    // are not aimed and go out flat, at 0 or, with the player on the left, at -180.
    if (entityDefs[d].stats[STAT_THINK] != AI_ZOMBIE) {
        a = std::atan2(player.y - point.y, player.x - point.x) * 57.29578f;
        a = G_ClampFloat(a, -90.0f, 90.0f);
    }
    if (t.centerX >= player.x) {
        a -= 180.0f;
    }
    // The launch may add nothing, so the count from before it tells whether there is a new entity
    // to mark.
    int32_t before = numEntities;
    G_LaunchEntity(entityTemplates[d], -1, d, 0, point, a, false, false, flag);
    // A hatch lets its walker fall where the player sees it come out.
    if (spawner) {
        G_FallStraight(before);
    }
    if (numEntities > before && numEntities <= ENTITY_MAX) {
        entities[numEntities - 1].hatched = spawner ? 1 : 0;
    }
}

void G_BreakFishtank(int32_t trigger) {
    Trigger* t = &mapTriggers[trigger];
    TriggerObject* o = G_TriggerObjectOf(trigger);
    if (o == nullptr || o->state != OBJECT_ON) {
        return;
    }
    // Switched off before anything else, so a tank breaks once even if its definition turns out to
    // be invalid below.
    o->state = OBJECT_OFF;
    // The middle of the 64 by 128 box a tank is fitted to: xMin 640 and yMin 0 give (672, 64).
    Vec2 p = {(float)(t->xMin + 32), (float)(t->yMin + 64)};
    int32_t column = Map_VisColumn(p.x);
    if (t->link != 0 && t->link != -1) {
        // A tank with a creature in it lets it out.
        G_SpawnerTrigger(trigger, p, false);
        TankBurst(p, column);
        Snd_PlaySampleAtPoint(p, SND_WORLD_BREAK_FISHTANK, false, false);
        Snd_PlaySampleAtPoint(p, SND_WORLD_EXPLOSION, false, false);
        return;
    }
    int32_t d = t->number;
    if (!G_ValidDef(d)) {
        return;
    }
    const Entity& fish = entityTemplates[d];
    bool bleeds = fish.takeDamage == TAKEDAMAGE_BLEED;
    int32_t die = entityDefs[d].samples[S_DIE];
    Snd_PlaySampleAtPoint(p, bleeds ? SND_WORLD_GORE_1 : die, false, false);
    // A bleeding fish without splash damage makes its sound and starts timer1, with no burst and
    // no G_KillEntity.
    if (bleeds && fish.splashAmount < 1) {
        t->timer1 = G_WorldTime() + 1000;
        return;
    }
    // A fish that does not bleed has just played its die sample, so an explosion there is not
    // played twice.
    if (die != SND_WORLD_EXPLOSION) {
        Snd_PlaySampleAtPoint(p, SND_WORLD_EXPLOSION, false, false);
    }
    TankBurst(p, column);
    // The death runs on a copy, because the template is shared and later launches read it too.
    Entity temp = fish;
    temp.x = p.x;
    temp.y = p.y;
    G_KillEntity(temp, -1, false);
    Snd_PlaySampleAtPoint(p, SND_WORLD_BREAK_FISHTANK, false, false);
}

void G_UseInfocomp(int32_t trigger) {
    Trigger* t = &mapTriggers[trigger];
    if (t->link < 0 || t->extra >= 2) {
        return;
    }
    bool hasObject = t->object >= 0;
    // Both kinds show in the level message box (slot 1).
    if (!G_ShowLevelMessage(t->link, (int32_t)t->centerX, t->yMax, 1)) {
        return;
    }
    // Without a machine object the computer is voice only, and number is the voiceover to play.
    if (!hasObject) {
        Snd_PlayVoiceover(t->number);
        return;
    }
    if (!seqActive) {
        uint32_t now = G_WorldTime();
        t->state = TRIGGER_STATE_ON;
        t->timer1 = now + 3000;
        t->timer2 = now + 500;
        G_TriggerSample(*t, SND_WORLD_INFOCOMP);
    }
}

void G_CallElevator(int32_t object, bool forced) {
    if (object < 0 || object >= numMapTriggerObjects || object >= MAP_MAX_TRIGGER_OBJECTS) {
        return;
    }
    TriggerObject* o = &mapTriggerObjects[object];
    if (!G_ValidTrigger(o->trigger)) {
        return;
    }
    const Trigger& t = mapTriggers[o->trigger];
    if (!forced && t.state == TRIGGER_STATE_OFF) {
        return;
    }
    // An ordinary call moves only a lift at rest. A forced one also turns a moving lift round and
    // works while its trigger is off.
    if (o->state == OBJECT_LIFT_TOP || (forced && o->state == OBJECT_LIFT_UP)) {
        o->state = OBJECT_LIFT_DOWN;
    } else if (o->state == OBJECT_LIFT_BOTTOM || (forced && o->state == OBJECT_LIFT_DOWN)) {
        o->state = OBJECT_LIFT_UP;
    } else {
        return;
    }
    // The lift is already under way here, and only the sound is left out.
    if (t.link >= 4 && t.width > 64) {
        return;
    }
    int32_t line = o->firstLinedef;
    float y = line >= 0 && line < numMapLinedefs && line < MAP_MAX_LINEDEFS ? mapLinedefs[line].y1 : t.centerY;
    Snd_PlaySampleAt(t.centerX, y, SND_WORLD_ELEVATOR_ON, 1.0f);
}

bool G_ButtonUsable(int32_t trigger) {
    TriggerObject* o = G_TriggerObjectOf(trigger);
    if (o == nullptr || o->state != OBJECT_PUSH_BUTTON) {
        return true;
    }
    // A push button that calls a lift through a relay trigger: usable
    // from the side the lift is not on. The chain comes from the level
    // file, so each step is checked.
    const Trigger& t = mapTriggers[trigger];
    // Links count from 1: link 5 is trigger 4, and if that relay has link 9 the lift is trigger 8.
    // A button without a relay, or whose relay has no link, is refused, while a relay leading to
    // something other than a lift leaves the button usable.
    int32_t a = t.link - 1;
    if (!G_ValidTrigger(a) || mapTriggers[a].link < 1) {
        return false;
    }
    int32_t b = mapTriggers[a].link - 1;
    if (!G_ValidTrigger(b) || mapTriggers[b].type != TRIGGER_ELEVATOR) {
        return true;
    }
    TriggerObject* lift = G_TriggerObjectOf(b);
    int32_t state = lift != nullptr ? lift->state : -1;
    // Y grows upward. With the lift's yMax at 512, a button at 100 works while the lift is at the
    // top and one at 560 while it is at the bottom. A moving lift, or one without an object,
    // refuses both.
    if (state == OBJECT_LIFT_TOP) {
        return t.centerY <= (float)mapTriggers[b].yMax;
    }
    if (state == OBJECT_LIFT_BOTTOM) {
        return t.centerY >= (float)mapTriggers[b].yMax;
    }
    return false;
}

PLIXO_GAME_END
