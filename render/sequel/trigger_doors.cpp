// Mechanical fixtures: sliding doors and their state lamps, buttons, wall
// and co-op switches, locks, gun closets and force walls. Each is a stack of
// frames of one world sprite that follows the trigger's state and timers.
#include <cmath>

#include "game/entity.h"
#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/snd/snd.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"
#include "world/map.h"

// Each drawer reads a trigger's state, works out how much of a timer is left, and turns the two
// into fractions that move, rotate or fade sprite frames. Lights and loop requests use the same
// fractions, so glow and sound keep step with the picture. The Sprite helper carries the sprite
// number and shading choice through a drawer's calls. Trigger and object numbers index the map
// arrays directly in most places, so callers must pass valid ones. Only the button writes to its
// trigger; the other drawers just read.
PLIXO_GAME_BEGIN

namespace {

// A world sprite and whether the drawer shades it.
struct Sprite {
    int32_t which;
    bool shaded;

    void Frame(int32_t frame, float x, float y, float angle = 0.0f, float alpha = 1.0f, bool mirror = false,
               bool bright = false) const {
        G_DrawWorldFrame(which, frame, x, y, angle, alpha, mirror, bright, shaded);
    }
    // One frame's picture with a pivot offset and a scale.
    void Image(int32_t frame, float x, float y, int32_t ox, int32_t oy, float angle, float alpha, float scale,
               bool mirror, bool bright = false) const {
        // A bright picture drops shading here, whatever the sprite's own setting, so lamps keep
        // their full colour.
        drawLayer.sprite(G_WorldFrameImage(which, frame), x, y, ox, oy, angle, alpha, scale, mirror, bright,
                         shaded && !bright);
    }
};

// The object state of trigger t's object, or -1 when it has none.
int32_t ObjectStateOf(int32_t t) {
    // Both the trigger and its object number are checked before use, so callers may pass a raw
    // link and test the result for -1.
    if (!G_ValidTrigger(t)) {
        return -1;
    }
    int32_t o = mapTriggers[t].object;
    if (o < 0 || o >= numMapTriggerObjects) {
        return -1;
    }
    return mapTriggerObjects[o].state;
}

}  // namespace

void G_DrawDoor(int32_t t, int32_t o) {
    const Trigger& r = mapTriggers[t];
    Sprite s{WORLD_SPRITE_DOOR_SIDE, false};
    uint32_t now = gameClocks[CLOCK_WORLD];
    int32_t state = mapTriggerObjects[o].state;
    // The fraction l is 1 when the latches are fully swung and 0 when they are back. With 25 left
    // on timer2, an opening door gives 0.25 (22.5 degrees) and a closing one 0.75 (67.5 degrees).
    // Once the timer is over, opening gives 0 and closed stays at 1.
    float l = state == OBJECT_STATE_CLOSED ? 1.0f : 0.0f;
    if (state == OBJECT_STATE_OPENING) {
        l = G_ClampFloat((float)(r.timer2 > now ? r.timer2 - now : 0) / 100.0f, 0.0f, 1.0f);
    } else if (state == OBJECT_STATE_CLOSED && r.timer2 > now) {
        l = 1.0f - G_ClampFloat((float)(r.timer2 - now) / 100.0f, 0.0f, 1.0f);
    }
    // Doors of a pair draw no latches, since the frames that depend on this flag are skipped for
    // them.
    bool latch = r.linkClass != LNK_DOOR_PAIR;
    int32_t line = G_ObjectLinedef(o, 0);
    float xm = (float)(r.xMin + 8);
    // The link chooses the end the door hangs from: positive values anchor the fixed frames at
    // yMax, others at yMin with their own panel frames. Link 2 also pins the panel to the box even
    // when a line exists, while the rest follow the line's y1 as it moves.
    if (r.link > 0) {
        s.Frame(3, xm, (float)(r.yMax + 64));
        if (latch) {
            if (l > 0.0f) {
                s.Frame(2, (float)r.xMin, (float)(r.yMin - 1), l * -90.0f);
                s.Frame(2, (float)r.xMax, (float)(r.yMin - 1), l * 90.0f, 1.0f, true);
            }
            s.Frame(10, xm, (float)(r.yMin - 3));
        }
        // Without its line a moving panel rests on the box.
        float base = r.link == 2 || line < 0 ? (float)r.yMin : mapLinedefs[line].y1;
        s.Frame(1, xm, base + 65.0f);
        s.Frame(0, xm, (float)(r.yMax + 63));
    } else {
        s.Frame(3, xm, (float)(r.yMin - 64));
        // The clip keeps the swinging latches inside a 32 by 16 strip ending at yMax. It is
        // switched off only where it was switched on, so later frames are not cut.
        if (l > 0.0f && latch && drawLayer.scissor(r.xMin - 8, r.yMax - 16, 32, 16, false)) {
            s.Frame(2, (float)r.xMin, (float)(r.yMax + 1), l * 90.0f + 180.0f, 1.0f, true);
            s.Frame(2, (float)r.xMax, (float)(r.yMax + 1), 180.0f - l * 90.0f);
            drawLayer.scissorOff();
        }
        float base = line < 0 ? (float)r.yMax : mapLinedefs[line].y1;
        s.Frame(5, xm, base + 61.0f);
        s.Frame(4, xm, (float)(r.yMin - 64));
    }
}

void G_DrawDoorState(int32_t t) {
    const Trigger& r = mapTriggers[t];
    Sprite s{WORLD_SPRITE_DOOR_SIDE, true};
    uint32_t now = gameClocks[CLOCK_WORLD];
    bool open = false;
    int32_t door = r.state;
    // The watched door counts only when it is a trigger with an object.
    int32_t doorState = ObjectStateOf(door);
    // A state of 0 or more also proves that door is a valid index, which makes reading its timer
    // possible. While that timer still runs the door counts as not open, so the lamp turns green
    // only after the movement ends.
    if (doorState >= 0 && mapTriggers[door].timer2 <= now) {
        open = doorState == OBJECT_STATE_UP || doorState == OBJECT_STATE_ON || doorState == OBJECT_STATE_OPEN ||
               doorState == OBJECT_STATE_OPENING;
    }
    // The value of extra encodes a corner: 0 is left and 1 is right at -50, 2 is left and 3 is
    // right at +50.
    bool right = r.extra != 0 && r.extra != 2;
    bool low = r.extra < 2;
    float lx = r.centerX + (right ? 5.0f : -5.0f);
    float ly = r.centerY + (low ? -50.0f : 50.0f);
    s.Frame(low ? 7 : 6, r.centerX + (right ? 2.0f : -2.0f), r.centerY, 0.0f, 1.0f, right);
    if (low) {
        // A half turn also swaps left and right, so the mirror flag is inverted here to keep the
        // lamp facing its own side.
        s.Frame(open ? 9 : 8, lx, ly, 180.0f, 1.0f, !right, true);
    } else {
        s.Frame(open ? 9 : 8, lx, ly, 0.0f, 1.0f, right, true);
    }
    FX_AddLight(lx, ly, 0.15f, open ? 0.33f : 1.0f, open ? 1.0f : 0.0f, 0.0f, 0.5f);
}

void G_DrawButton(int32_t t) {
    Trigger& r = mapTriggers[t];
    Sprite s{WORLD_SPRITE_TRIGGER, false};
    uint32_t now = G_TriggerNow(t);
    s.Frame(0, r.centerX, (float)(r.yMax - 22));
    float p = 1.0f;
    if (r.timer1 > now) {
        float d = (float)(r.timer1 - now);
        // The cap fades out at the start of a press and returns at the end. With 950 left it is at
        // 0.5, between 900 and 200 it is gone, and with 50 left it is back to 0.75.
        p = d > 900.0f ? G_ClampFloat((d - 900.0f) / 100.0f, 0.0f, 1.0f) : 1.0f - G_ClampFloat(d / 200.0f, 0.0f, 1.0f);
    }
    s.Frame(1, r.centerX, (float)(r.yMax - 25), 0.0f, p);
    // The called elevator is read only when the link names a trigger that
    // has an object.
    if (r.link >= 1 && r.link <= numMapTriggers) {
        // Links count from 1 and 0 means none, hence the subtraction before the lookup.
        int32_t state = ObjectStateOf(r.link - 1);
        if (state == OBJECT_STATE_RISING || state == OBJECT_STATE_FALLING) {
            // Drawing keeps pushing timer2 ahead while the elevator travels, so the lamp holds.
            // Once it stops the timer is left to run out and the lamp fades by itself.
            r.timer2 = now + 100;
        }
    }
    float m = G_TimeFadeOut(r.timer2, now, 0, 75);
    if (m > 0.0f) {
        s.Frame(2, (float)(r.xMin + 32), (float)(r.yMax - 8), 0.0f, m, false, true);
        FX_AddLight((float)(r.xMin + 32), (float)(r.yMax - 8), 0.2f, 0.33f, 1.0f, 0.0f, m * 0.33f);
    }
}

void G_DrawWallSwitch(int32_t t) {
    const Trigger& r = mapTriggers[t];
    Sprite s{WORLD_SPRITE_TRIGGER, r.flag != 0};
    uint32_t now = G_TriggerNow(t);
    // Both OFF and SPENT count as thrown, so a used-up switch keeps its lever in the thrown
    // position.
    bool thrown = r.state == TRIGGER_STATE_OFF || r.state == TRIGGER_STATE_SPENT;
    float lever = thrown ? 1.0f : 0.0f;
    // While timer1 runs, the fade is inverted for a thrown switch, so the lever travels towards
    // whichever end the new state asks for. Without a running timer it rests at exactly 0 or 1.
    if (r.timer1 > now) {
        float f = G_TimeFadeOut(r.timer1, now, 0, 200);
        lever = thrown ? 1.0f - f : f;
    }
    s.Frame(3, r.centerX, (float)(r.yMax - 25));
    s.Frame(6, r.centerX + 7.0f, (float)(r.yMax - 17) - 14.0f * lever);
    float power = 1.0f;
    if (Map_HidesWhenUsed(r)) {
        // Power is how far the covers stand apart, and it also dims the lamp's light. It stays 1
        // for switches that do not hide. The negative offset in the hidden case is passed as an
        // unsigned value and relies on wrapping arithmetic.
        uint32_t switched = r.entity.timers[TIMER_SWITCH];
        power = r.entity.hidden ? G_TimeFadeOut(switched, now, (uint32_t)-250, 400)
                                : 1.0f - G_TimeFadeOut(switched, now, 0, 400);
    }
    if (r.link != 0) {
        // The lamp changes picture, place and colour when the lever passes its midpoint, not when
        // the state changes: green below 0.5, red from there on.
        bool on = lever >= 0.5f;
        float ly = (float)(r.yMax - 18 - (on ? 13 : 0));
        s.Frame(on ? 5 : 4, (float)(r.xMin + 25), ly, 0.0f, 1.0f, false, true);
        FX_AddLight((float)(r.xMin + 24), ly, 0.2f, on ? 1.0f : 0.33f, on ? 0.0f : 1.0f, 0.0f, power * 0.5f);
    }
    // The cover parts slide by power. At 0 frames 10 and 11 meet at the centre, and at 1 they
    // stand 18 units to either side, with the outer parts moved outwards as well.
    if (Map_HidesWhenUsed(r)) {
        float y = (float)(r.yMax - 24);
        s.Frame(9, (float)(r.xMin + 20) - 9.0f * power, y);
        s.Frame(9, (float)(r.xMax - 20) + 9.0f * power, y, 0.0f, 1.0f, true);
        s.Frame(10, r.centerX - 18.0f * power, y);
        s.Frame(11, r.centerX + 18.0f * power, y);
        s.Frame(7, (float)(r.xMin + 26) - 18.0f * power, y);
        s.Frame(8, (float)(r.xMax - 25) + 18.0f * power, y);
    }
}

void G_DrawCoopSwitch(int32_t t) {
    const Trigger& r = mapTriggers[t];
    Sprite s{WORLD_SPRITE_COOPSWITCH, r.flag != 0};
    bool fc = r.entity.facing != 0;
    float power = 1.0f;
    // A visible switch brings its power up after TIMER_SWITCH. A hidden one has no fade: it is at
    // full power from RUNNING onwards and at 0 before that.
    if (Map_HidesWhenUsed(r)) {
        if (!r.entity.hidden) {
            power = 1.0f - G_TimeFadeOut(r.entity.timers[TIMER_SWITCH], G_TriggerNow(t), 0, 400);
        } else {
            power = r.state >= TRIGGER_STATE_RUNNING ? 1.0f : 0.0f;
        }
    }
    // The opening is an angle that is complete at 180, and k runs from 1 to 0 over that range. The
    // facing only changes the sign of phi, so both orientations share the same arithmetic.
    float a = Map_GateOpening(r);
    float k = 1.0f - G_ClampFloat(a / 180.0f, 0.0f, 1.0f);
    float phi = G_FlipFloat(a, fc);
    float x = r.centerX;
    float top = (float)r.yMax;
    s.Frame(0, x, top - 25.0f);
    // This frame turns at twice the handle's rate: an opening of 90 shows it at 180 degrees, while
    // the handle stands at 90.
    s.Frame(1, x, top - 24.0f, 2.0f * phi, 1.0f, fc);
    if (Map_HidesWhenUsed(r)) {
        s.Image(9, x, top - 24.0f, -9, -13, G_FlipFloat(180.0f * power, !fc), 1.0f, 1.0f - 0.05f * power, fc);
        s.Image(10, x, top - 24.0f, 11, -8, G_FlipFloat(120.0f * power, fc), 1.0f, 1.0f - 0.05f * power, fc);
    }
    s.Image(4, x, top - 25.0f, -6, 0, phi, 1.0f, 2.0f, fc);
    s.Frame(2, x, top - 13.0f);
    // Two copies of the arm, half a turn apart, cross-fade as the gate opens. Squaring k brings
    // the second in early: at an opening of 90 the alphas are 0.5 and 0.75, so the arm does not
    // thin out midway.
    s.Image(3, x, top - 24.0f, -21, 0, phi, k, 1.0f, fc);
    s.Image(3, x, top - 24.0f, -21, 0, phi + 180.0f, 1.0f - G_ClampFloat(k * k, 0.0f, 1.0f), 1.0f, !fc);
    s.Frame(5, x, top - 25.0f);
    int32_t partner = Map_PartnerGate(r);
    if (G_ValidTrigger(partner)) {
        s.Frame(11, x, top - 4.0f);
        // This lamp reports the other player's side: it lights once the partner gate has reached
        // its full 180.
        if (Map_GateOpening(mapTriggers[partner]) >= 180.0f) {
            s.Frame(8, x, top - 1.0f, 0.0f, 1.0f, false, true);
            FX_AddLight(x, top - 1.0f, 0.18f, 0.33f, 1.0f, 0.0f, 0.5f);
            // The lamp hum uses slots past the trigger count, so it can play beside this trigger's
            // turning loop, which takes slot t.
            Snd_RequestLoop(numMapTriggers + t, 0, SND_WORLD_LOOP_LIGHT, 0, 0.3f, x, top - 1.0f, 0, 0, 0, 1.0f);
        }
    }
    // The turning loop plays only between the end positions, so a gate at rest is silent. The push
    // timer is compared with the real clock, unlike the other timers here, and picks which of the
    // two samples is heard.
    if (a > 0.0f && a < 180.0f) {
        int32_t sample =
            r.entity.timers[TIMER_GATE_PUSH] > gameClocks[CLOCK_REAL] ? SND_WORLD_LOOP_COOPSWITCH1 : SND_WORLD_LOOP_COOPSWITCH2;
        Snd_RequestLoop(t, 0, sample, 0, 0.4f, x, top - 24.0f, 0, 0, 0, 1.0f);
    }
    if (r.link != 0) {
        // States before RUNNING show the red lamp, and RUNNING and later the green one.
        bool pending = r.state < TRIGGER_STATE_RUNNING;
        s.Frame(pending ? 7 : 6, x, top - 24.0f, 0.0f, power, false, true);
        FX_AddLight(x, top - 24.0f, 0.2f, pending ? 1.0f : 0.33f, pending ? 0.0f : 1.0f, 0.0f, power * 0.5f);
    }
}

void G_DrawLock(int32_t t) {
    const Trigger& r = mapTriggers[t];
    Sprite s{WORLD_SPRITE_LOCK, false};
    uint32_t now = G_TriggerNow(t);
    bool locked = r.state == TRIGGER_STATE_SPENT || r.state == TRIGGER_STATE_OFF;
    bool unlocked = !locked;
    // The body rests at -90 degrees when locked and at 0 when unlocked. While timer1 runs, a
    // shrinking share of the 90 degrees between them is added back, so it starts near the old
    // position and settles on the new one.
    float a = locked ? -90.0f : 0.0f;
    bool running = r.timer1 > now;
    if (running) {
        a += G_FlipFloat(90.0f, unlocked) * G_TimeFadeOut(r.timer1, now, 250, 150);
    }
    float x = r.centerX;
    float y = (float)(r.yMax - 39);
    s.Frame(0, x, (float)(r.yMax - 32));
    s.Frame(1, x, y, a);
    s.Frame(2, x, y);
    if (r.state > TRIGGER_STATE_OFF) {
        s.Frame(unlocked ? 8 : 7, x, y, a);
    } else {
        s.Frame(3, x, (float)(r.yMax - 40), a);
    }
    bool k = r.state == TRIGGER_STATE_ON || r.state == TRIGGER_STATE_SPENT;
    float g = 1.0f;
    // With an unset timer there is no change to time, so the glow keeps its full strength of 1.
    if (!G_TimeUnset(r.timer1)) {
        if ((k && a > -45.0f) || (!k && a < -45.0f)) {
            g = G_TimeFadeOut(r.timer1, now, 350, 50);
        } else {
            g = G_TimeFadeIn(r.timer1 - 300, now, 50, 50);
        }
    }
    // The glow swaps its picture at the halfway angle of -45, and the lights below use the same
    // test, so picture and colour change together from red to green or back.
    s.Frame(a > -45.0f ? 5 : 4, x, y, a, g, false, true);
    if (a > -45.0f) {
        FX_AddLight(x - 10.0f, y, 0.15f, 1.0f, 0.0f, 0.0f, g * 0.25f);
        FX_AddLight(x + 10.0f, y, 0.15f, 1.0f, 0.0f, 0.0f, g * 0.25f);
    } else {
        float w = G_TimeFadeOut(r.timer1, now, 50, 250);
        if (k) {
            w = 1.0f - w;
        }
        FX_AddGlowLine(x, (float)(r.yMax - 29), 16.0f * w, 0.4f, 90.0f, 0.33f, 1.0f, 0.0f, g * 0.25f);
        FX_AddLight(x, (float)(r.yMax - 49), 0.15f, 0.33f, 1.0f, 0.0f, g * 0.25f);
    }
    if (running || locked) {
        for (int32_t i = 0; i < 3; i++) {
            // The offsets are 250, 150 and 50 in one direction and 100, 200 and 300 in the other,
            // so the three lamps change one after another. Casting keeps them in the unsigned form
            // the fade takes.
            float alpha = k ? 1.0f - G_TimeFadeOut(r.timer1, now, (uint32_t)(250 - 100 * i), 100)
                            : G_TimeFadeOut(r.timer1, now, (uint32_t)(100 + 100 * i), 100);
            s.Frame(6, x, (float)(r.yMax - 23 + 6 * i), 0.0f, alpha, false, true);
        }
    }
}

void G_DrawGunCloset(int32_t t, int32_t o) {
    const Trigger& r = mapTriggers[t];
    Sprite s{WORLD_SPRITE_GUNCLOSET, false};
    uint32_t now = gameClocks[CLOCK_WORLD];
    float X = r.centerX;
    float Y = r.centerY;
    // Here c is how much of the shutter is down and q the strength of the lamp above it. Both stay
    // at 1 until the state passes OFF, after which timer1 fades them.
    float c = 1.0f;
    float q = 1.0f;
    if (r.state > TRIGGER_STATE_OFF) {
        c = G_TimeFadeOut(r.timer1, now, 0, 500);
        q = G_TimeFadeOut(r.timer1, now, (uint32_t)-200, 200);
    }
    s.Frame(0, X + 5.0f, Y + 1.0f);
    int32_t n = Map_ClosetUses(r);
    if (n > 0) {
        if (n > 1) {
            s.Frame(7, X - 4.0f, Y + 16.0f);
            s.Frame(8, X - 14.0f, Y - 13.0f);
            s.Frame(7, X + 18.0f, Y - 14.0f);
        }
        s.Frame(7, X - 18.0f, Y + 16.0f);
        s.Frame(8, X + 14.0f, Y + 17.0f);
        s.Frame(7, X + 4.0f, Y - 14.0f);
        for (int32_t i = 0; i < 4; i++) {
            // Odd places are always filled and even ones only with more than one use left. One use
            // therefore shows X - 6 and X + 18, and two or more show all four.
            if ((i & 1) || n > 1) {
                s.Frame(9, X - 18.0f + 12.0f * (float)i, Y - 40.0f);
            }
        }
    }
    int32_t shutter = (int32_t)(c * 87.0f);
    // The picture's visible share grows with the drawn height, so the shutter is cut rather than
    // squeezed. At c = 0.5 the offset truncates to 43 and the height to 44. A sprite with too few
    // frames skips the shutter.
    if (c > 0.0f && G_WorldSprite(s.which)->numFrames > 3) {
        const ImageRecord* image = G_WorldFrameImage(s.which, 3);
        // A frame without pixels has no height to roll.
        if (image->height > 0) {
            G_DrawShadedImageRegion(image, X - 32.0f, Y + 49.0f - (float)shutter, (int32_t)image->width,
                                    (int32_t)(c * 89.0f), 0.0f, 0.0f, 1.0f, c * 89.0f / (float)image->height, 1.0f,
                                    false, false);
        }
        s.Frame(4, X, Y + 42.0f - (float)shutter);
    }
    s.Frame(1, X, Y + 48.0f);
    s.Frame(2, X, Y + 42.0f - (float)shutter);
    s.Frame(5, X, Y + 51.0f, 0.0f, q, false, true);
    FX_AddGlowLine(X - 13.0f, Y + 51.0f, 26.0f, 0.34f, 0.0f, 0.33f, 1.0f, 0.0f, q * 0.3f);
    float b = r.state == TRIGGER_STATE_SPENT ? G_TimeFadeOut(r.timer2, now, 0, 500) : 1.0f;
    for (int32_t i = 0; i < 8; i++) {
        // A sine wave runs along the eight lamps, with each one 40 clock units behind its
        // neighbour (0.4 / 0.01). The sum keeps alpha between 0 and b, so a spent closet's lamps
        // die away along with b.
        float alpha = (sinf(0.4f * (float)i - (float)now * 0.01f) + 1.0f) * b * 0.5f;
        s.Frame(6, X - 38.0f, Y - 9.0f + 8.0f * (float)i, 0.0f, alpha, false, true);
    }
    // The light hum takes the object's slot, counted past the triggers and
    // the co-op lamps, so it never shares a slot with a trigger's own loop.
    Snd_RequestLoop(2 * numMapTriggers + o, 0, SND_WORLD_LOOP_LIGHT, 0, 0.3f, X, Y, 0, 0, 0, 1.0f);
}

void G_DrawForcewallBeam(int32_t t, int32_t line) {
    const Trigger& r = mapTriggers[t];
    const Linedef& L = mapLinedefs[line];
    uint32_t now = gameClocks[CLOCK_WORLD];
    float h = 0.0f;
    float B = 1.0f;
    float A = 1.0f;
    // A recent hit gives h, which narrows and dims the beam: at h = 1, B is 0.8 and A is 0.7. A
    // running TIMER_WALL_HIT scales h by a fade-in, so the effect builds up instead of jumping.
    if (r.timer2 > now) {
        h = G_TimeFadeOut(r.timer2, now, 0, 200);
        if (r.entity.timers[TIMER_WALL_HIT] > now) {
            h *= G_TimeFadeIn(r.entity.timers[TIMER_WALL_HIT], now, 0, 100);
        }
        B = 1.0f - 0.2f * h;
        A = 1.0f - 0.3f * h;
    }
    if (r.entity.timers[TIMER_WALL_SWITCH] > now) {
        // Switching multiplies the strength already found, so a hit and a switch can overlap. An
        // opened wall fades out and a closed one fades in.
        A *= L.open ? G_TimeFadeOut(r.entity.timers[TIMER_WALL_SWITCH], now, 0, 150)
                    : G_TimeFadeIn(r.entity.timers[TIMER_WALL_SWITCH], now, 0, 150);
    }
    float e = 0.4f * h;
    // A hit moves both colours from blue towards violet by adding red and taking green: at h = 1
    // the first goes from 0.2, 0.6 to 0.6, 0.2 while blue stays at 1.
    const float c1[3] = {0.2f + e, 0.6f - e, 1.0f};
    const float c2[3] = {0.5f + e, 0.9f - e, 1.0f};
    drawLayer.blend(true);
    float flicker = fxFlicker;
    if (L.vertical) {
        if (drawLayer.scissor(r.xMin - 32, r.yMin, 96, r.height, false)) {
            // The beam starts 16 units in and is 32 shorter than the wall, which leaves room at
            // both ends for the emitters.
            float length = (float)(r.height - 32);
            FX_DrawGlowLine(r.centerX, L.y1 + 16.0f, 90.0f, length, c1, A, A, flicker * 0.1f + 0.4f * B);
            FX_DrawGlowLine(r.centerX, L.y1 + 16.0f, 90.0f, length, c2, A, A, flicker * 0.05f + 0.25f);
            FX_AddGlowLine(r.centerX, L.y1, (float)r.height, 2.2f * B, 90.0f, 0.5f * h, 0.0f, 1.0f,
                           (flicker * 0.05f + 0.4f) * A);
            drawLayer.scissorOff();
        }
    } else if (drawLayer.scissor(r.xMin, r.yMin - 32, r.width, 96, false)) {
        float length = (float)(r.width - 32);
        FX_DrawGlowLine(L.x1 + 16.0f, r.centerY, 0.0f, length, c1, A, A, flicker * 0.1f + 0.4f * B);
        FX_DrawGlowLine(L.x1 + 16.0f, r.centerY, 0.0f, length, c2, A, A, flicker * 0.05f + 0.25f * B);
        FX_AddGlowLine(L.x1, r.centerY, (float)r.width, 2.2f * B, 0.0f, 0.2f * h, 0.0f, 1.0f,
                       (flicker * 0.05f + 0.4f) * A);
        drawLayer.scissorOff();
    }
    drawLayer.blend(false);
    // The hum covers the whole wall box and takes A as its last factor, so it follows the beam
    // through hits and switching.
    Snd_RequestLoop(t, 0, SND_WORLD_LOOP_FORCEWALL, 0, 0.3f, (float)r.xMin, (float)r.yMax, r.xMax, r.yMin, 1, A);
}

void G_DrawForcewall(int32_t t, int32_t o) {
    const Trigger& r = mapTriggers[t];
    // Without its blocking line a force wall has no beam and no emitters.
    int32_t line = G_ObjectLinedef(o, 0);
    if (line < 0) {
        return;
    }
    const Linedef& L = mapLinedefs[line];
    // An open wall still draws its beam while the switch timer runs; otherwise it would vanish
    // before its fade-out could be seen.
    if (!L.open || r.entity.timers[TIMER_WALL_SWITCH] > gameClocks[CLOCK_WORLD]) {
        G_DrawForcewallBeam(t, line);
    }
    Sprite s{WORLD_SPRITE_EMITTER, false};
    if (L.vertical) {
        s.Frame(0, r.centerX, (float)(r.yMin + 8));
        s.Frame(L.open ? 1 : 0, r.centerX, (float)(r.yMax - 8), 180.0f);
    } else {
        s.Frame(0, (float)(r.xMin + 8), r.centerY, -90.0f);
        s.Frame(0, (float)(r.xMax - 8), r.centerY, 90.0f);
    }
}

PLIXO_GAME_END
