// The dispatcher of trigger-object drawing, and the machines it draws
// itself from the world sprites: doors, status lamps, lifts, exits, force
// walls, locks, platforms, teleports, switches, information computers,
// texture blocks, windows, waterfalls and breakable walls, with their
// lights, loops and use prompts.
#include <cmath>

#include "effects/effects.h"
#include "effects/hud.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/gl/gl.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"
#include "world/map.h"
#include "world/theme.h"
#include "world/use_reach.h"

// A drawing request enters with an object number and a pass, is checked against the level's
// tables, and becomes one Machine record that the drawer for its trigger type reads. Drawers take
// their looks from the trigger's state, its timers and the world clock, then send sprites, lights
// and loop requests onward. Drawing is not free of side effects: the lift renews a timer, the
// terminal keeps its own flicker, and the texture block advances its scroll, all stored in the
// trigger. Four drawers read the object's line without testing it, so they may run only after the
// dispatcher has found one.
PLIXO_GAME_BEGIN

namespace {

// The trigger and line of the object being drawn.
struct Machine {
    // Number of the trigger object, the key to its run-time state and its owned lines.
    int32_t object;
    // Number of the trigger itself; the drawers here also use it as their sound loop slot, so two
    // machines don't share one.
    int32_t index;
    // Not const, because some drawers store timers, flicker or scroll in the trigger between
    // frames.
    Trigger* t;
    const Linedef* line;  // the object's first line, null when it owns none
    // The trigger's box as floats. Heights grow upward, so y0 is the bottom edge and y1 the top.
    float x0, x1, y0, y1;
};

// The player on the machine's platform: its line, or (a lift at the floor
// of its shaft) level with it on the floor beneath.
bool PlayerOn(const Machine& m) {
    const Entity& p = players[0];
    // The line test comes first: it is set only when firstLinedef passed the dispatcher's range
    // and owner checks, which keeps an unchecked number out of the comparison.
    return m.line != nullptr && p.onGround &&
           (p.groundLinedef == mapTriggerObjects[m.object].firstLinedef || G_StandsOnPlatform(p, m.index));
}

// Asks for a loop heard from a single point; the zero corner and zero last argument set it apart
// from the box form below.
void Loop(int32_t slot, int32_t sample, float volume, float x, float y) {
    Snd_RequestLoop(slot, sample, volume, x, y, 0, 0, 0);
}

// Asks for a loop spread over a box, given as its top left corner and then its right and bottom
// edges. A line can be passed too, with the same height for top and bottom.
void LoopOverBox(int32_t slot, int32_t sample, float volume, float x, float y, int32_t right, int32_t bottom) {
    Snd_RequestLoop(slot, sample, volume, x, y, right, bottom, 1);
}

// A positive link puts the parts above the box. Zero and negative links use the mirrored layout
// below it, with frames 0 and 1 turned by 180 degrees. Both layouts mix places taken from the box
// with places taken from the line's ends, so a change to one has to be matched in the other.
void DrawDoor(const Machine& m) {
    const Trigger& t = *m.t;
    const Linedef& L = *m.line;
    float x = m.x0 + 8.0f;
    if (t.link > 0) {
        G_DrawWorldFrame(WORLD_SPRITE_DOOR, 5, x, m.y1 + 64.0f);
        // Link 2 ties frame 0 to the bottom of the box; the other positive links tie it to the
        // line's first end.
        if (t.link == 2) {
            G_DrawWorldFrame(WORLD_SPRITE_DOOR, 0, x, m.y0 + 66.0f);
        } else {
            G_DrawWorldFrame(WORLD_SPRITE_DOOR, 0, L.x1 + 8.0f, L.y1 + 66.0f);
        }
        if (t.linkClass == LNK_DOOR_DOUBLE) {
            G_DrawWorldFrame(WORLD_SPRITE_DOOR, 7, L.x1 + 8.0f, L.y1 + 4.0f);
        }
        G_DrawWorldFrame(WORLD_SPRITE_DOOR, 1, x, m.y1 + 66.0f);
        return;
    }
    G_DrawWorldFrame(WORLD_SPRITE_DOOR, 5, x, m.y0 - 64.0f);
    G_DrawWorldFrame(WORLD_SPRITE_DOOR, 0, L.x1 + 8.0f, L.y1 + 62.0f, 180.0f);
    if (t.linkClass == LNK_DOOR_DOUBLE) {
        G_DrawWorldFrame(WORLD_SPRITE_DOOR, 6, L.x1 + 8.0f, L.y2 - 1.0f);
    }
    G_DrawWorldFrame(WORLD_SPRITE_DOOR, 1, x, m.y0 - 66.0f, 180.0f);
}

// Whether a door's object counts as open for a status lamp.
bool DoorOpen(int32_t trigger) {
    TriggerObject* o = G_TriggerObjectOf(trigger);
    // A trigger without an object counts as closed, so its lamp shows red.
    if (o == nullptr) {
        return false;
    }
    return o->state == 1 || o->state == OBJECT_HELD_OPEN || o->state == OBJECT_OPEN || o->state == OBJECT_OPENING;
}

void DrawDoorState(const Machine& m) {
    const Trigger& t = *m.t;
    const SpriteRecord* door = G_DisplaySprite(WORLD_SPRITE_DOOR);
    // The corner the lamp sits in: 0 is bottom right, 1 bottom left, 2 top right and 3 top left.
    // Other values fall through to bottom left.
    int32_t c = t.extra;
    int32_t hw = 0, hh = 0;
    // Half the size of frame 9 is needed to tuck it into the corner. Without that frame both
    // halves stay zero and the lamp is placed from the bare corner.
    if (door->numFrames > 9) {
        hw = (int32_t)door->frames[9].width / 2;
        hh = (int32_t)door->frames[9].height / 2;
    }
    bool right = c == 0 || c == 2;
    bool top = c == 2 || c == 3;
    // The housing reaches one unit past the box edge: with x1 at 64 and a half width of 16 its
    // centre is 49, and its right side 65.
    float x = right ? m.x1 - (float)hw + 1.0f : m.x0 + (float)hw - 1.0f;
    float y = top ? m.y1 - (float)hh + 1.0f : m.y0 + (float)hh - 1.0f;
    float angle = top ? 180.0f : 0.0f;
    bool flip = c == 0 || c == 3;
    G_DrawWorldFrame(WORLD_SPRITE_DOOR, 9, x, y, angle, false, true, 1.0f, flip);
    // The lamp itself sits two units further towards the corner than its housing.
    x += right ? 2.0f : -2.0f;
    y += top ? 2.0f : -2.0f;
    // The watched door comes from the level file: checked.
    int32_t watched = (int32_t)t.state;
    bool green = watched >= 0 && DoorOpen(watched);
    G_DrawWorldFrame(WORLD_SPRITE_DOOR, green ? 11 : 10, x, y, angle, true, false, 1.0f, flip);
    FX_AddLight(x, y, 0.15f, green ? 0.0f : 1.0f, green ? 1.0f : 0.0f, 0.0f, 0.5f);
}

void DrawElevator(const Machine& m) {
    Trigger& t = *m.t;
    const Linedef& L = *m.line;
    // The prompt shows where the use key works the lift, and only there.
    if (G_PlatformUsedFromGround() == m.index) {
        // Renewed on each draw while the player can use the lift, so the timer runs out 100 after
        // the last such draw.
        t.timer1 = G_WorldTime() + 100;
        G_SetUsePrompt((int32_t)t.centerX, (int32_t)players[0].y, m.index);
    }
    float w = (float)t.width;
    // Link 1 is drawn as one whole sprite. Other lifts are put together from slices of the same
    // picture, to fit their width.
    if (t.link == 1) {
        G_DrawWorldFrame(WORLD_SPRITE_ELEVATOR, 2, L.x1 + 32.0f, L.y1 - 15.0f);
        G_DrawElevatorLamp(L.x1 + 32.0f, L.y1, m.object);
    } else {
        const SpriteRecord* lift = G_DisplaySprite(WORLD_SPRITE_ELEVATOR);
        // The slices and lamps need frame 2; without it they are left out, but the sound below
        // still plays.
        if (lift->numFrames > 2) {
            const ImageRecord& image = lift->frames[2];
            float bottom = L.y1 - 31.0f;
            // The left end shows the first three quarters of the picture and the right end the
            // last three quarters, each 48 wide. The two leave a gap only when the lift is wider
            // than 96.
            G_DrawTriggerImage(image, L.x1, bottom, 48, 32, 0.0f, 0.0f, 0.75f, 1.0f, 1.0f, false);
            G_DrawTriggerImage(image, L.x2 - 48.0f, bottom, 48, 32, 0.25f, 0.0f, 1.0f, 1.0f, 1.0f, false);
            // The gap is filled by stretching the single column at 0.75. A lift 256 wide gets a
            // middle of 160 and so two lamps; at 224 the middle is exactly 128 and there is one
            // lamp. At 96 or less nothing is left to fill.
            float middle = w - 96.0f;
            if (middle > 0.0f) {
                G_DrawTriggerImage(image, L.x1 + 48.0f, bottom, (int32_t)middle, 32, 0.75f, 0.0f, 0.75f, 1.0f, 1.0f,
                                   false);
            }
            if (middle > 128.0f) {
                G_DrawElevatorLamp(t.centerX + 64.0f, L.y1, m.object);
                G_DrawElevatorLamp(t.centerX - 64.0f, L.y1, m.object);
            } else {
                G_DrawElevatorLamp(t.centerX, L.y1, m.object);
            }
        }
    }
    int32_t state = mapTriggerObjects[m.object].state;
    // The loop is requested only while the lift moves, and for links of 4 and up only if it is no
    // wider than 64.
    if ((state == OBJECT_LIFT_UP || state == OBJECT_LIFT_DOWN) && (t.link < 4 || t.width <= 64)) {
        LoopOverBox(m.index, SND_WORLD_LOOP_ELEVATOR, 0.5f, L.x1, L.y1, (int32_t)L.x2, (int32_t)L.y1);
    }
}

void DrawExit(const Machine& m) {
    const Trigger& t = *m.t;
    // The view goes first so that the door sprites drawn afterwards lie over it.
    if (t.link > 1) {
        G_DrawTriggerView(m.index, drugTripLevel, t.link == 3);
    }
    // Frames 3, 4 and 8 are clipped to a square of 128 from the box's lower left corner. The clip
    // is lifted only when it was set, and before frame 2, which must not be cut.
    if (drawLayer.scissor((int32_t)m.x0, (int32_t)m.y0, 128, 128, false)) {
        G_DrawWorldFrame(WORLD_SPRITE_DOOR, 3, m.x0 + 64.0f, t.centerY - 2.0f);
        G_DrawWorldFrame(WORLD_SPRITE_DOOR, t.state == TRIGGER_STATE_OFF ? 8 : 4, m.x0 + 64.0f, t.centerY - 3.0f, 0.0f, true);
        drawLayer.scissorOff();
    }
    G_DrawWorldFrame(WORLD_SPRITE_DOOR, 2, m.x0 + 64.0f, m.y1 - 63.0f);
}

void DrawForceWall(const Machine& m) {
    const Trigger& t = *m.t;
    const Linedef& L = *m.line;
    bool vertical = L.vertical != 0;
    // An open line has no beam, glow or sound, but its two emitters are still drawn below.
    if (!L.open) {
        drawLayer.blend(true);
        const float outer[3] = {0.2f, 0.6f, 1.0f};
        const float inner[3] = {0.5f, 0.9f, 1.0f};
        float h = (float)t.height, w = (float)t.width;
        if (vertical) {
            // The beam is drawn twice, a blue line and then a paler one over it, both pulsing. It
            // starts 16 units in and is 32 shorter than the box: a wall 128 high gets a beam of
            // 96.
            FX_DrawGlowLine(t.centerX, L.y1 + 16.0f, 90.0f, h - 32.0f, outer, 1.0f, 1.0f, animPulse * 0.1f + 0.4f);
            FX_DrawGlowLine(t.centerX, L.y1 + 16.0f, 90.0f, h - 32.0f, inner, 1.0f, 1.0f, animPulse * 0.1f + 0.25f);
            FX_AddGlowLine(t.centerX, L.y1, h, 2.5f, 90.0f, 0.0f, 0.0f, 1.0f, 0.4f);
        } else {
            FX_DrawGlowLine(L.x1 + 16.0f, t.centerY, 0.0f, w - 32.0f, outer, 1.0f, 1.0f, animPulse * 0.1f + 0.4f);
            FX_DrawGlowLine(L.x1 + 16.0f, t.centerY, 0.0f, w - 32.0f, inner, 1.0f, 1.0f, animPulse * 0.1f + 0.25f);
            FX_AddGlowLine(L.x1, t.centerY, w, 2.5f, 0.0f, 0.0f, 0.0f, 1.0f, 0.4f);
        }
        // Blending has to go off again here, or the emitters and whatever is drawn next would
        // inherit it.
        drawLayer.blend(false);
        LoopOverBox(m.index, SND_WORLD_LOOP_FORCEWALL, 0.3f, m.x0, m.y1, t.xMax, t.yMin);
    }
    if (vertical) {
        // Drawn after the beam, 9 units inside each end. One frame serves all four places, turned
        // so that the two emitters of a pair are half a turn apart.
        G_DrawWorldFrame(WORLD_SPRITE_EMITTER, 0, t.centerX, m.y0 + 9.0f);
        G_DrawWorldFrame(WORLD_SPRITE_EMITTER, 0, t.centerX, m.y1 - 9.0f, 180.0f);
    } else {
        G_DrawWorldFrame(WORLD_SPRITE_EMITTER, 0, m.x0 + 9.0f, t.centerY, -90.0f);
        G_DrawWorldFrame(WORLD_SPRITE_EMITTER, 0, m.x1 - 9.0f, t.centerY, 90.0f);
    }
}

void DrawLock(const Machine& m) {
    // Only TRIGGER_STATE_ON gives the red lamp and light; any other state shows green.
    bool on = m.t->state == TRIGGER_STATE_ON;
    G_DrawWorldFrame(WORLD_SPRITE_LOCK, 0, m.x0 + 32.0f, m.y1 - 32.0f);
    G_DrawWorldFrame(WORLD_SPRITE_LOCK, on ? 2 : 1, m.x0 + 32.0f, m.y1 - 53.0f, 0.0f, true);
    FX_AddLight(m.x0 + 32.0f, m.y1 - 52.0f, 0.3f, on ? 1.0f : 0.0f, on ? 0.0f : 1.0f, 0.0f, 0.5f);
}

void DrawPlatform(const Machine& m) {
    const Trigger& t = *m.t;
    // The end line lies two places after the first; the machine owns
    // three lines or none.
    int32_t first = mapTriggerObjects[m.object].firstLinedef;
    // The dispatcher does not ask for a line before calling this drawer, so the end line is tested
    // here. Comparing its owner keeps a neighbour's line from being used when the machine has
    // none.
    if (first + 2 >= numMapLinedefs || mapLinedefObjects[first + 2] != m.object) {
        return;
    }
    // Clips to the width of the box, in a band 32 high that starts 8 below it, so parts placed
    // beyond the box don't show. When the clip is refused there is nothing to draw and nothing to
    // undo.
    if (!drawLayer.scissor((int32_t)m.x0, (int32_t)m.y0 - 8, t.width, 32, false)) {
        return;
    }
    const Linedef& M = mapLinedefs[first + 2];
    // The sign of the link picks the side: link 1 puts frame 0 at 66 to the right, turned by -90,
    // and link -1 puts it at 66 to the left, turned by 90.
    float n = (float)t.link;
    G_DrawWorldFrame(WORLD_SPRITE_DOOR, 0, M.x1 + 66.0f * n, t.centerY, -90.0f * n);
    G_DrawWorldFrame(WORLD_SPRITE_DOOR, 7, M.x1 + 4.0f * n, M.y1 + 8.0f, -90.0f * n);
    drawLayer.scissorOff();
}

void DrawTeleport(const Machine& m) {
    Trigger& t = *m.t;
    const Linedef& L = *m.line;
    float x = L.x1 + 32.0f;
    bool on = t.state == TRIGGER_STATE_ON;
    uint32_t now = G_WorldTime();
    G_DrawWorldFrame(WORLD_SPRITE_TELEPORT, 4, x, L.y1 - 14.0f);
    G_DrawWorldFrame(WORLD_SPRITE_TELEPORT, 0, x, L.y1 + 39.0f);
    G_DrawWorldFrame(WORLD_SPRITE_TELEPORT, 2, x, L.y1 + 48.0f, 0.0f, on);
    // Half a degree per clock unit, so a turn takes 720; at 1000 the angle is 500 % 360 = 140. The
    // sum is done in double and wrapped as an integer, since a float would lose the low digits of
    // a large clock.
    float spin = (float)((int64_t)((double)now * 0.5) % 360);
    G_DrawWorldFrame(WORLD_SPRITE_TELEPORT, 5, x, L.y1 + 31.0f, spin, on);
    // Frame 6 takes the negated angle, so the two rings turn against each other.
    G_DrawWorldFrame(WORLD_SPRITE_TELEPORT, 6, x, L.y1 + 31.0f, -spin, on);
    // Requested whether the teleport is on, off or broken.
    Loop(m.index, SND_WORLD_LOOP_TELEPORT, 0.4f, x, L.y2 + 48.0f);
    if (Map_TriggerBroken(t)) {
        G_DrawWorldFrame(WORLD_SPRITE_TELEPORT, 3, x, L.y1 + 48.0f, 0.0f, on);
    }
    if (on) {
        FX_AddLight(x, L.y1 + 48.0f, 0.8f, 0.0f, 0.0f, 1.0f, animPulseSlow / 5.0f + 0.3f);
    }
    G_FlickerTrigger(m.index, 4, 5);
    if (PlayerOn(m)) {
        G_DrawWorldFrame(WORLD_SPRITE_TELEPORT, 1, x, L.y1 - 3.0f, 0.0f, true);
        FX_AddLight(x, L.y1, 0.3f, 1.0f, 1.0f, 1.0f, 0.3f);
        // Standing on the teleport lights it up, but the prompt also needs the use key to be aimed
        // at this very machine.
        if (G_PlatformUsedFromGround() == m.index) {
            G_SetUsePrompt((int32_t)L.x1 + 32, (int32_t)L.y1, m.index);
        }
    }
}

// The lift a push button calls through its target, when the chain leads
// to one: its object's state, else -1.
int32_t CalledLiftState(const Trigger& t) {
    // Links count from one: link 5 means trigger 4, and link 0 becomes -1, which is no trigger.
    // The first target must pass its check before its own link can be read for the second step.
    int32_t a = t.link - 1;
    if (!G_ValidTrigger(a)) {
        return -1;
    }
    int32_t b = mapTriggers[a].link - 1;
    TriggerObject* o = G_ValidTrigger(b) ? G_TriggerObjectOf(b) : nullptr;
    return o != nullptr ? o->state : -1;
}

void DrawSwitch(const Machine& m) {
    const Trigger& t = *m.t;
    float x = m.x0 + 32.0f;
    uint32_t now = G_WorldTime();
    bool running = G_TimeAhead(t.timer1, now);
    // Time left on the switch's timer. The unsigned subtraction is made only while the timer lies
    // ahead, as it would wrap to a huge number otherwise.
    float d = running ? (float)(t.timer1 - now) : 0.0f;
    bool shaded = Map_TriggerShaded(t) != 0;
    if (mapTriggerObjects[m.object].state == OBJECT_PUSH_BUTTON) {
        G_DrawWorldFrame(WORLD_SPRITE_TRIGGER, 4, x, m.y1 - 24.0f);
        float glow = 1.0f;
        if (running) {
            // During a run of 1000 the glow fades out over the first 100, stays dark, and returns
            // over the last 200: 950 left gives 0.5, 500 gives 0, and 100 gives 0.5 again.
            glow = d > 900.0f ? G_ClampFloat((d - 900.0f) / 100.0f, 0.0f, 1.0f)
                              : 1.0f - G_ClampFloat(d / 200.0f, 0.0f, 1.0f);
        }
        G_DrawWorldFrame(WORLD_SPRITE_TRIGGER, 5, x, m.y1 - 29.0f, 0.0f, false, false, glow);
        int32_t lift = CalledLiftState(t);
        // The green light outlasts the timer for as long as the called lift is moving.
        if (running || lift == OBJECT_LIFT_UP || lift == OBJECT_LIFT_DOWN) {
            G_DrawWorldFrame(WORLD_SPRITE_TRIGGER, 6, x, m.y1 - 11.0f, 0.0f, true);
            FX_AddLight(x, m.y1 - 12.0f, 0.3f, 0.0f, 1.0f, 0.0f, 0.5f);
        }
        return;
    }
    bool down = t.state == TRIGGER_STATE_OFF || t.state == TRIGGER_STATE_SPENT;
    // Lever position, from 0 at the top to 1 at the bottom.
    float v = down ? 1.0f : 0.0f;
    if (running) {
        float k = G_ClampFloat(d / 200.0f, 0.0f, 1.0f);
        // The state already holds the new position, so the lever starts from the opposite end and
        // moves only in the last 200. Going down with 50 left, k is 0.25 and v 0.75, which puts
        // the lever at y1 - 27.5.
        v = down ? 1.0f - k : k;
    }
    G_DrawWorldFrame(WORLD_SPRITE_TRIGGER, 0, x, m.y1 - 25.0f, 0.0f, false, shaded);
    G_DrawWorldFrame(WORLD_SPRITE_TRIGGER, 1, m.x0 + 39.0f, m.y1 - 17.0f - 14.0f * v, 0.0f, false, shaded);
    if (t.link != 0) {
        // The lamp doesn't slide. It jumps from the upper green place to the lower red one when
        // the lever passes halfway.
        int32_t r = v >= 0.5f ? 1 : 0;
        float ly = m.y1 - 18.0f - 13.0f * (float)r;
        G_DrawWorldFrame(WORLD_SPRITE_TRIGGER, 2 + r, m.x0 + 25.0f, ly, 0.0f, true);
        FX_AddLight(m.x0 + 24.0f, ly, 0.3f, r ? 1.0f : 0.0f, r ? 0.0f : 1.0f, 0.0f, 0.5f);
    }
}

void DrawTerminal(const Machine& m) {
    Trigger& t = *m.t;
    uint32_t now = G_WorldTime();
    float k = 0.0f;
    int32_t b;
    // While the timer runs, b alternates every 100 and k falls from 1 to 0 over the last 500.
    // Otherwise b alternates every 500, and k is 1 only for a linked terminal with a state below
    // 6.
    if (G_TimeAhead(t.timer1, now)) {
        float d = (float)(t.timer1 - now);
        k = G_ClampFloat(d / 500.0f, 0.0f, 1.0f);
        b = (int32_t)(d * 0.01f) % 2;
    } else {
        b = (int32_t)((double)now * 0.002) % 2;
        k = t.state < 6.0f && t.link != 0 ? 1.0f : 0.0f;
    }
    bool broken = Map_TriggerBroken(t) != 0;
    // A broken terminal shows its screen only while extra is 1. In the dark phase a black box
    // covers it, with no light and no hum.
    if (broken && t.extra != 1) {
        drawLayer.rect((int32_t)m.x0 + 4, (int32_t)m.y1 - 48, 56, 46, 0.0f, 0.0f, 0.0f, 1.0f);
    } else {
        const SpriteRecord* screen = G_DisplaySprite(WORLD_SPRITE_SCREEN);
        if (screen->numFrames > 3) {
            const float grey[3] = {0.5f, 0.5f, 0.5f};
            float n = (float)animFrame9 * 0.090909f;
            // The window is 45/64 by 14/64 of the picture, one texel per unit if that picture is
            // 64 square. Each animation step shifts it by an eleventh, and both edges move
            // together so the text keeps its size.
            drawLayer.imageRegion(&screen->frames[3], m.x0 + 8.0f, m.y1 - 22.0f, 45, 14, 0.0f, -n, 0.703125f,
                                  0.21875f - n, grey, 1.0f);
        }
        G_DrawWorldFrame(WORLD_SPRITE_TERMINAL, 1, m.x0 + 32.0f, m.y1 - 26.0f, 0.0f, true);
        bool dim = t.state == TRIGGER_STATE_OFF || t.state == TRIGGER_STATE_SPENT;
        G_DrawWorldFrame(WORLD_SPRITE_SCREEN, 0, m.x0 + 18.0f, m.y1 - 34.0f, 0.0f, true, false, dim ? 0.4f : 1.0f);
        // The link is tested again because a running timer makes k positive even for an unlinked
        // terminal.
        if (k > 0.0f && t.link != 0) {
            G_DrawWorldFrame(WORLD_SPRITE_TERMINAL, 2 + b, m.x0 + 41.0f, m.y1 - 35.0f, 0.0f, true);
        }
        FX_AddLight(m.x0 + 32.0f, m.y1 - 24.0f, b == 0 && k > 0.0f ? 0.32f : 0.4f, 0.0f, 1.0f, 0.0f, 0.3f);
        int32_t hum = broken ? SND_WORLD_LOOP_COMPUTER_BROKEN
                             : t.state < 6.0f ? SND_WORLD_LOOP_COMPUTER_ACTIVE : SND_WORLD_LOOP_COMPUTER_HUM;
        Loop(m.index, hum, 0.35f, m.x0 + 32.0f, m.y1 - 24.0f);
    }
    // The broken screen's flicker lives in the trigger: extra swaps between 0 and 1, and timer2
    // holds the next swap at a random distance so that the rhythm is uneven.
    if (broken && !G_TimeAhead(t.timer2, now)) {
        t.extra = t.extra == 0 ? 1 : 0;
        t.timer2 = now + 50 + (uint32_t)(OS_Random() % 200);
    }
    G_DrawTerminalStand(m.object, k);
}

void DrawInfocomp(const Machine& m) {
    const Trigger& t = *m.t;
    if (seqActive) {
        return;
    }
    bool broken = Map_TriggerBroken(t) != 0;
    // A broken computer still shows its picture while its state is on; otherwise a black box
    // covers the screen.
    if (!broken || t.state == TRIGGER_STATE_ON) {
        uint32_t now = G_WorldTime();
        G_DrawWorldFrame(WORLD_SPRITE_SCREEN, 1, m.x0 + 32.0f, m.y1 - 26.0f, 0.0f, true);
        float k = 0.0f;
        if (G_TimeAhead(t.timer1, now)) {
            float d = (float)(t.timer1 - now);
            // Over a run of 3000 the window opens in the first 500, stays open for 2000 and closes
            // in the last 500: 2750 left gives 0.5, 1000 gives 1, and 250 gives 0.5.
            k = G_ClampFloat(d > 2500.0f ? 1.0f - (d - 2500.0f) / 500.0f : d / 500.0f, 0.0f, 1.0f);
        }
        const SpriteRecord* screen = G_DisplaySprite(WORLD_SPRITE_SCREEN);
        // Frame 4 is the highest one read below, so this test covers frames 2 and 3 as well.
        if (screen->numFrames > 4) {
            const float white[3] = {1.0f, 1.0f, 1.0f};
            float n = (float)animFrame9 * 0.0909091f;
            // With k at 0 the panel is 12 by 13 units, the fractions being cut off, and at 1 it is
            // 36 by 26 and sits 14 higher. The sprites at its side shift right and up by the same
            // k.
            drawLayer.imageRegion(&screen->frames[3], m.x0 + 6.0f, m.y1 - 20.0f - 14.0f * k,
                                  (int32_t)((0.65f * k + 0.35f) * 36.0f), (int32_t)((0.5f * k + 0.5f) * 26.0f), 0.0f,
                                  0.0625f - n, 0.9375f, 0.78125f - n, white, 0.3f * k + 0.7f);
            float ix = m.x0 + 32.0f + 16.0f * k, iy = m.y1 - 20.0f + 8.0f * k;
            float spin = -(float)((int64_t)((double)now * 0.07) % 360);
            drawLayer.sprite(&screen->frames[2], ix, iy, spin, 1.0f, 1.0f - 0.6f * k, false, true, false);
            drawLayer.sprite(&screen->frames[4], ix, iy, 0.0f, 1.0f, 1.0f - 0.6f * k, false, true, false);
        }
        FX_AddLight(m.x0 + 32.0f, m.y1 - 24.0f, 0.5f, 0.0f, 1.0f, 0.0f, animPulseSlow / 20.0f + 0.35f);
        Loop(m.index, broken ? SND_WORLD_LOOP_COMPUTER_BROKEN : SND_WORLD_LOOP_COMPUTER_HUM, 0.35f, m.x0 + 32.0f,
             m.y1 - 24.0f);
    } else {
        drawLayer.rect((int32_t)m.x0 + 4, (int32_t)m.y1 - 48, 56, 46, 0.0f, 0.0f, 0.0f, 1.0f);
    }
    G_DrawTerminalStand(m.object, 1.0f);
    G_FlickerTrigger(m.index, 4, 5);
}

void DrawTexblock(const Machine& m) {
    Trigger& t = *m.t;
    if (!GL_ValidTextureSlot(t.number)) {
        return;
    }
    const ImageRecord& image = glTextures[t.number];
    float w = (float)t.width, h = (float)t.height;
    // How often the picture repeats across the box: 256 over a picture 128 wide gives 2. A picture
    // without size counts as one unit, which avoids dividing by zero.
    float su = w / (image.width > 0 ? (float)image.width : 1.0f);
    float sv = h / (image.height > 0 ? (float)image.height : 1.0f);
    // The state field is the scroll offset here, in picture repeats. A value that isn't finite
    // would spread into the texture coordinates, so it restarts at 0.
    float s = std::isfinite(t.state) ? t.state : 0.0f;
    bool sideways = t.extra == 2;
    G_DrawTriggerImage(image, m.x0, m.y0, t.width, t.height, sideways ? s : 0.0f, sideways ? 0.0f : s,
                       sideways ? su + s : su, sideways ? sv : sv + s, 1.0f, Map_TriggerShaded(t) != 0);
    if (mapTriggerObjects[m.object].state == OBJECT_ON) {
        // Link is the speed and its sign the direction: link 1 moves one repeat in 2000 ms, and
        // link 4 moves 0.032 in a frame of 16 ms. The step comes after the drawing, so it shows in
        // the next frame.
        s += (float)t.link * (float)sysFrameMs * 0.0005f;
        // The scroll stays within -10..10 however fast a level sets it.
        if (!std::isfinite(s)) {
            s = 0.0f;
        } else if (s > 10.0f || s < -10.0f) {
            // Only whole repeats are dropped, so a tiling picture doesn't jump: 10.5 becomes 0.5
            // and -10.5 becomes -0.5.
            s = fmodf(s, 10.0f);
        }
    }
    t.state = s;
}

void DrawWindow(const Machine& m) {
    const Trigger& t = *m.t;
    bool broken = Map_TriggerBroken(t) != 0;
    bool shaded = Map_TriggerShaded(t) != 0;
    // What lies behind the window is drawn first, and the pane over it.
    if (t.link > 0) {
        G_DrawTriggerView(m.index, drugTripLevel, t.link >= 2);
    }
    // Number -1 asks for the stock window, 128 high: two ends of 64 cut from the halves of one
    // texture, and a middle that covers the rest. At a width of 256 the middle is 128; at 128 the
    // ends meet and it is left out.
    if (t.number == -1) {
        int32_t end = GL_FindTexture(broken ? "window-xe" : "window-e");
        int32_t middle = GL_FindTexture(broken ? "window-xm" : "window-m");
        if (GL_ValidTextureSlot(end)) {
            G_DrawTriggerImage(glTextures[end], m.x0, m.y0, 64, 128, 0.0f, 0.0f, 0.5f, 1.0f, 1.0f, shaded);
            G_DrawTriggerImage(glTextures[end], m.x1 - 64.0f, m.y0, 64, 128, 0.5f, 0.0f, 1.0f, 1.0f, 1.0f, shaded);
        }
        if (t.width > 128 && GL_ValidTextureSlot(middle)) {
            G_DrawTriggerTexture(t.xMin + 64, t.yMin, t.width - 128, 128, middle, 0, shaded, false);
        }
        return;
    }
    if (GL_ValidTextureSlot(t.number)) {
        int32_t texture = t.number;
        // A broken window takes its texture's damage picture when there is one and keeps the whole
        // one otherwise. Either way, broken is also passed on as the flicker flag for entities
        // fixed to the texture.
        if (broken && GL_ValidTextureSlot(glTextureDamage[texture])) {
            texture = glTextureDamage[texture];
        }
        G_DrawTriggerTexture(t.xMin, t.yMin, t.width, t.height, texture, 0, shaded, broken);
    }
}

void DrawWaterfall(const Machine& m) {
    const Trigger& t = *m.t;
    if (t.link == 1 || t.link == 3) {
        float lava = t.link == 3 ? 1.0f : 0.0f;
        // The glow runs down from the top edge, red for link 3 and green for link 1. Its strength
        // is a fiftieth of the width, capped at 3: a width of 100 gives 2, and 150 or more gives
        // 3.
        FX_AddGlowLine(t.centerX, m.y1, (float)t.height, G_ClampFloat((float)t.width / 50.0f, 0.0f, 3.0f), -90.0f,
                       lava, 1.0f - lava, 0.0f, 0.4f);
    }
    G_DrawWaterfall(m.index);
    Loop(m.index, SND_WORLD_LOOP_WATERFALL, 0.6f, t.centerX, m.y0);
}

// Last stop of the dispatcher. Types without a case here draw nothing, which is also where a door,
// lift, force wall or teleport without a line ends up.
void DrawSimple(const Machine& m) {
    Trigger& t = *m.t;
    switch (t.type) {
        case TRIGGER_BREAKAWAY:
            if (t.state == TRIGGER_STATE_ON) {
                G_DrawTriggerTexture(t.xMin, t.yMin, t.width, t.height, t.number, t.link == 3 ? 1 : 0, t.extra > 0,
                                     false);
            }
            break;
        case TRIGGER_ENVDAMAGE: {
            // This type keeps its texture number in the state field. The range test below guards
            // only the damage table, since G_DrawTriggerTexture checks the slot itself.
            int32_t texture = (int32_t)t.state;
            bool broken = Map_TriggerBroken(t) != 0;
            if (broken && texture >= 0 && texture < TEX_MAX_SLOTS && glTextureDamage[texture] >= 0) {
                texture = glTextureDamage[texture];
            }
            G_DrawTriggerTexture(t.xMin, t.yMin, t.width, t.height, texture, 0, t.extra != 0, broken);
            // Without a damage texture of its own, the crack texture the
            // game names (none when it has none) covers the wall.
            if (broken && texture == (int32_t)t.state && glTextureCrack > 0) {
                G_DrawTriggerTexture(t.xMin, t.yMin, t.width, t.height, glTextureCrack, 0, t.extra != 0, false);
            }
            break;
        }
        case TRIGGER_LAYER:
            // The picture comes from the level file: checked against the
            // layers the level loaded.
            if (!Map_TriggerBroken(t) && t.link >= 0 && t.link < numMapLayers && t.link < MAP_MAX_LAYERS) {
                drawLayer.sprite(&mapLayerImages[t.link], t.centerX, t.centerY, 0.0f, 1.0f, 1.0f, false,
                                 t.extra == 2, t.extra == 1 || t.extra == 3);
            }
            break;
        case TRIGGER_SOUND:
            // A sound trigger is heard but not seen; a link of 0 or less keeps it silent.
            if (t.link > 0 && t.number >= 0 && t.number < SND_MAX_LOOPS) {
                LoopOverBox(m.index, sndLoopSamples[t.number], 0.5f, m.x0, m.y1, t.xMax, t.yMin);
            }
            break;
        default:
            break;
    }
}

}  // namespace

void G_DrawTriggerObject(int32_t object, int32_t pass) {
    if (object < 0 || object >= numMapTriggerObjects || object >= MAP_MAX_TRIGGER_OBJECTS) {
        return;
    }
    int32_t index = mapTriggerObjects[object].trigger;
    if (!G_ValidTrigger(index)) {
        return;
    }
    Trigger* t = &mapTriggers[index];
    bool door = t->type == TRIGGER_DOOR;
    // Doors that move down are drawn over the front polygons, doors that
    // stay in both passes.
    if (pass ? !(door && t->link <= 0) : (door && t->link < 0)) {
        return;
    }
    if (t->type < 2 || t->type > 51) {
        return;
    }
    int32_t first = mapTriggerObjects[object].firstLinedef;
    // The owner table must agree that the line belongs to this object; a number in range alone
    // could point at another object's line.
    bool owns = first >= 0 && first < numMapLinedefs && first < MAP_MAX_LINEDEFS && mapLinedefObjects[first] == object;
    Machine m = {object, index, t, owns ? &mapLinedefs[first] : nullptr, (float)t->xMin, (float)t->xMax,
                 (float)t->yMin, (float)t->yMax};
    drawLayer.mark("G_DrawTriggerObject", object, pass);
    // These types can be drawn without a line. Drawers from elsewhere are handed the trigger or
    // object number, the local ones the whole Machine.
    switch (t->type) {
        case TRIGGER_BRICK: G_DrawTriggerBrick(index); return;
        case TRIGGER_CLOCK: G_DrawTriggerClock(index); return;
        case TRIGGER_COUNTER:
        case TRIGGER_UNLINKED_TERMINAL:
        case TRIGGER_MONITOR:
        case TRIGGER_SCREEN: G_DrawTriggerScreen(object, t->type); return;
        case TRIGGER_FAN: G_DrawTriggerWheel(t->centerX, t->centerY, index, index); return;
        case TRIGGER_FISHTANK: G_DrawTriggerFishtank(index); return;
        case TRIGGER_GAS: FX_GasTrigger(index); return;
        case TRIGGER_GUIDE: G_DrawTriggerEntity(index); return;
        case TRIGGER_HOLOGRAM: G_DrawTriggerHologram(index); return;
        case TRIGGER_INFOCOMP: DrawInfocomp(m); return;
        case TRIGGER_TEXBLOCK: DrawTexblock(m); return;
        case TRIGGER_WATERFALL: DrawWaterfall(m); return;
        case TRIGGER_WINDOW: DrawWindow(m); return;
        case TRIGGER_SIGN: G_DrawTriggerSign(index); return;
        case TRIGGER_TICKER: G_DrawTriggerTicker(index); return;
        case TRIGGER_DOORSTATE: DrawDoorState(m); return;
        case TRIGGER_EXIT: DrawExit(m); return;
        case TRIGGER_LOCK: DrawLock(m); return;
        case TRIGGER_PLATFORM: DrawPlatform(m); return;
        case TRIGGER_TERMINAL: DrawTerminal(m); return;
        case TRIGGER_TRIGGER: DrawSwitch(m); return;
        default: break;
    }
    // The machines drawn along their own line.
    if (m.line != nullptr) {
        switch (t->type) {
            case TRIGGER_DOOR: DrawDoor(m); return;
            case TRIGGER_ELEVATOR: DrawElevator(m); return;
            case TRIGGER_FORCEWALL: DrawForceWall(m); return;
            case TRIGGER_TELEPORT: DrawTeleport(m); return;
            default: break;
        }
    }
    DrawSimple(m);
}

PLIXO_GAME_END
