// Trigger bodies made of an entity: their once-per-frame update, looping
// sound and drawing, the random flicker of blinking and broken lights, and
// the wall clocks and fans whose branch turns the entity itself.
#include <cmath>
#include <cstdlib>

#include "effects/effects.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/move.h"
#include "platform/os/os.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"
#include "world/map.h"
#include "world/theme.h"

// The draw functions share one path: on the first draw under a sysRealClock value they update the
// entity and its angles, and on every draw they request the sound and draw the body. Two stamps
// guard this, drawStamp for the work of each draw function and an entity timer for the shared
// update. The clock and the wheel set their angles after that update, because it may turn the body
// itself.
PLIXO_GAME_BEGIN

namespace {

// Whether the embedded entity is switched off by its trigger's state.
bool EntityOff(const Trigger& r, const EntityDef& d) {
    // A darkness value of 0 or more overrides everything below: with 3, the entity is off once
    // themeDarkness reaches 4, whatever its trigger says.
    int32_t darkness = d.values[DV_AI_DARKNESS_ACTIVE];
    if (darkness >= 0) {
        return themeDarkness > darkness;
    }
    int32_t objectState = r.object >= 0 && r.object < numMapTriggerObjects ? mapTriggerObjects[r.object].state : -1;
    switch (r.type) {
        case TRIGGER_BRICK2:
            return r.state == TRIGGER_STATE_SPENT;
        case TRIGGER_PLATFORM:
            return objectState == OBJECT_STATE_OPEN || objectState == OBJECT_STATE_OPENING;
        case TRIGGER_SCREEN:
            return objectState == OBJECT_STATE_OFF;
        default:
            // Other types are off unless something switches them on: the trigger being on or
            // running, or its object closing or rising.
            return !(r.state == TRIGGER_STATE_ON || r.state == TRIGGER_STATE_RUNNING || objectState == OBJECT_STATE_CLOSING ||
                     objectState == OBJECT_STATE_RISING);
    }
}

// Writes all three angles together so that the parts of a body turn as one. The clock sets them
// separately instead, one for each hand.
void SetBodyAngle(Entity* e, float a) {
    e->angle = a;
    e->prevAngle = a;
    e->poseAngle = a;
}

}  // namespace

void G_FlickerTriggerState(int32_t t, int32_t a, int32_t b, bool enabled) {
    if (!enabled || t < 0 || t >= numMapTriggers) {
        return;
    }
    Trigger& r = mapTriggers[t];
    uint32_t now = G_TriggerNow(t);
    // The state holds until timer2 has passed. The next change is then set 50 units ahead plus a
    // random remainder below 200, which makes the rhythm uneven.
    if (r.timer2 >= now) {
        return;
    }
    // Any state other than b becomes b, so a trigger that starts in some third state joins the
    // alternation on its first change.
    r.state = r.state == b ? a : b;
    r.timer2 = now + 50 + (uint32_t)(OS_Random() % 200);
}

void G_UpdateTriggerEntity(int32_t t) {
    if (t < 0 || t >= numMapTriggers) {
        return;
    }
    Trigger& r = mapTriggers[t];
    Entity& e = r.entity;
    // A trigger entity keeps the real clock of its last update in timer 20,
    // so every view and pass that draws it updates it once a frame.
    if (!G_ValidDef(e.def) || e.timers[TIMER_UPDATE_STAMP] == sysRealClock) {
        return;
    }
    e.timers[TIMER_UPDATE_STAMP] = sysRealClock;
    uint32_t now = G_TriggerNow(t);
    // A due transform waits while the entity is blocked. It may yield an invalid definition, so
    // that is checked again before anything indexes entityDefs.
    if (e.timers[TIMER_TRANSFORM] <= now && e.transformPending && !e.blocked) {
        e = G_ApplyTransform(e, -1);
        if (!G_ValidDef(e.def)) {
            return;
        }
        if (r.type == TRIGGER_GUIDE) {
            Map_Broken(r) = G_FormBreaksAgain(e.def) ? 0 : 1;
        }
    }
    // The definition is looked up after the transform so that the rest of the update follows the
    // new form.
    const EntityDef& d = entityDefs[e.def];
    e = G_EntityWaddle(e);
    if (d.offsets[DO_FX_CONSTANT_FLOAT][1] > 0) {
        e = G_FloatOffset(e);
    }
    e.hidden = EntityOff(r, d) ? 1 : 0;
    // Spinning needs the fresh hidden value from just above. A stun stops only definitions with
    // one of the three listed flags; others turn on through it.
    if (d.flags[DF_AI_SPINAIM] && !e.hidden &&
        (e.timers[TIMER_STUN_END] <= now ||
         !(d.flags[DF_TAKEDAMAGE_ELECTRIC] || d.flags[DF_TAKEDAMAGE_EMP] || d.flags[DF_AI_INHERIT_TIMERS]))) {
        float a = e.angle + d.thinkValue * 0.1f * (float)sysFrameMs;
        // Wraps the angle into one turn for both directions: 370 becomes 10 and -10 becomes 350.
        a -= 360.0f * floorf(a / 360.0f);
        SetBodyAngle(&e, a);
    }
    e.animPhase = G_AnimationPhase(e.animPhase, e);
    if (d.flags[DF_FX_BLINK]) {
        // This comes after hidden was worked out, so a flipped state shows at the next update.
        G_FlickerTriggerState(t, TRIGGER_STATE_ON, TRIGGER_STATE_OFF, true);
    }
    e = G_UpdateEntityObjects(e, false, false);
}

void G_TriggerEntitySound(int32_t t) {
    if (t < 0 || t >= numMapTriggers) {
        return;
    }
    const Trigger& r = mapTriggers[t];
    const Entity& e = r.entity;
    if (!G_ValidDef(e.def)) {
        return;
    }
    const EntityDef& d = entityDefs[e.def];
    if (e.hidden && !d.flags[DF_FX_KEEP_EFFECTS]) {
        return;
    }
    // A monitor or hard light below full opacity plays white noise in place of its own loop, since
    // both would use slot t.
    if (((e.lightCount >= 1 && d.values[DV_FX_MONITOR] != 0) || d.hasHardlight) && e.opacity < 1.0f) {
        Snd_RequestLoop(t, 0, SND_WORLD_LOOP_WHITENOISE, 0, 0.35f, r.centerX, r.centerY, 0, 0, 0, 1.0f);
        return;
    }
    int32_t slot = -1;
    // Opacity 0.6 separates the two loops, with no fallback between them: at 0.5 an entity without
    // the alternate loop is silent.
    if (e.opacity >= 0.6f && G_DefHasSound(d, S_LOOP)) {
        slot = S_LOOP;
    } else if (e.opacity < 0.6f && G_DefHasSound(d, S_LOOP_ALT)) {
        slot = S_LOOP_ALT;
    }
    if (slot < 0) {
        return;
    }
    Snd_RequestLoop(t, 0, d.sampleIndexes[slot], d.sampleDynamic[slot], d.idleDistance, (float)r.xMin,
                    (float)r.yMax, r.xMax, r.yMin, 1, 1.0f);
}

void G_DrawTriggerEntity(int32_t t) {
    if (t < 0 || t >= numMapTriggers) {
        return;
    }
    Trigger& r = mapTriggers[t];
    if (!G_ValidDef(r.entity.def)) {
        return;
    }
    if (r.drawStamp != sysRealClock) {
        G_UpdateTriggerEntity(t);
        r.entity = G_UpdateEntityEffects(r.entity, true);
        r.drawStamp = sysRealClock;
    }
    G_TriggerEntitySound(t);
    drawLayer.mark("G_DrawWorldEntity", t, 0);
    r.entity = G_DrawWorldEntity(r.entity, false);
}

void G_DrawClockTrigger(int32_t t) {
    if (t < 0 || t >= numMapTriggers) {
        return;
    }
    Trigger& r = mapTriggers[t];
    Entity& e = r.entity;
    if (!G_ValidDef(e.def)) {
        return;
    }
    if (r.drawStamp != sysRealClock) {
        int32_t hms[3];
        G_SplitTime(hms, (int32_t)(gameClocks[CLOCK_WORLD] + (uint32_t)gameTimeOfDay), true);
        G_UpdateTriggerEntity(t);
        // Whole seconds, minutes and hours make the hands move in steps. A second value of 15
        // gives -90 degrees, and so does an hour of 3.
        e.angle = -6.0f * (float)hms[2];
        e.prevAngle = -6.0f * (float)hms[1];
        e.poseAngle = -30.0f * (float)hms[0];
        r.drawStamp = sysRealClock;
    }
    G_TriggerEntitySound(t);
    drawLayer.mark("G_DrawEntity", t, 0);
    e = G_DrawEntity(e, e.x, e.y, 1.0f, 1.0f, true);
}

void G_DrawTriggerWheel(float x, float y, int32_t t) {
    if (t < 0 || t >= numMapTriggers) {
        return;
    }
    Trigger& r = mapTriggers[t];
    Entity& e = r.entity;
    if (r.number < 0 || !G_ValidDef(e.def)) {
        return;
    }
    int32_t column = Map_VisColumn(x);
    if (r.drawStamp != sysRealClock) {
        r.drawStamp = sysRealClock;
        G_UpdateTriggerEntity(t);
        if (r.object >= 0 && r.object < numMapTriggerObjects &&
            mapTriggerObjects[r.object].state == TRIGGER_STATE_ON) {
            // The sign of extra sets the direction and its size the speed: 1 over a 16 ms frame
            // turns the wheel by -1.28 degrees. Wrapping at two turns keeps the angle small, so
            // -721 becomes -1.
            float a = e.angle - (float)r.extra * (float)sysFrameMs * 0.08f;
            if (a <= -720.0f) {
                a += 720.0f;
            } else if (a >= 720.0f) {
                a -= 720.0f;
            }
            SetBodyAngle(&e, a);
            if (!r.quiet) {
                // Water is looked for first and gas only if there is none, so a wheel touching
                // both stirs the water.
                int32_t medium = G_TriggerOfTypeAt(x, y, TRIGGER_WATER, column);
                if (medium < 0) {
                    medium = G_TriggerOfTypeAt(x, y, TRIGGER_GAS, column);
                }
                if (medium >= 0) {
                    FX_TriggerPuff(t, medium);
                }
            }
        }
    }
    G_TriggerEntitySound(t);
    drawLayer.mark("G_DrawEntity", t, 0);
    // The wheel is drawn at the caller's position, not the entity's own, and the returned entity
    // is not stored.
    G_DrawEntity(e, x, y, 1.0f, 1.0f, true);
}

PLIXO_GAME_END
