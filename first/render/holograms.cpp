// Trigger objects that show an entity rebuilt each frame from its
// definition's template: the guide, the hologram projector and the fish
// tank (the entity monitor builds its record here too). What lasts between
// frames stays in the trigger: the animation phase in its state value, the
// tank's bubble phase in its centre y.
#include <cmath>

#include "effects/effects.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/move.h"
#include "platform/gl/gl.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"
#include "world/map.h"
#include "world/theme.h"

// Draws trigger objects that show a creature or figure taken from an entity template. The template
// is copied every frame and the copy thrown away, so changes to it last for one drawing only. What
// must last is written back into the trigger, which makes building or drawing a step forward in
// time: doing it twice in a frame runs the animation twice as fast. Sounds and lights are
// requested anew with each drawing.
PLIXO_GAME_BEGIN

namespace {

// The bubble phase of a fish tank runs through this many milliseconds.
const float kBubbleCycle = 426.0f;

// The phase kept in the trigger, advanced one frame; a value no phase can
// have starts over at 0.
float AdvancePhase(Trigger& t, const Entity& e) {
    // A phase that is not finite would feed itself back from frame to frame, so it is caught both
    // before and after the step.
    float from = std::isfinite(t.state) ? t.state : 0.0f;
    float phase = G_AnimationPhase(from, e);
    if (!std::isfinite(phase)) {
        phase = 0.0f;
    }
    t.state = phase;
    return phase;
}

bool BleedsInTank(const Trigger& t, const Entity& creature) {
    return (t.link == -1 || t.link == 0) && creature.takeDamage == TAKEDAMAGE_BLEED;
}

}  // namespace

// Returns a default entity for a bad definition or trigger and leaves the trigger alone. Otherwise
// it sets the timers and the hidden flag on a copy of the template, then advances the phase stored
// in the trigger, then adds rotation, waddle and float.
Entity G_BuildTriggerEntity(int32_t definition, int32_t trigger) {
    if (!G_ValidDef(definition) || definition >= ENTITY_MAX_DEFS || !G_ValidTrigger(trigger)) {
        return G_DefaultEntity();
    }
    Trigger& t = mapTriggers[trigger];
    const EntityDef& d = entityDefs[definition];
    Entity e = entityTemplates[definition];
    e.timers[TIMER_ANIM_START] = t.timer1;
    // A start time of 0 means none and keeps the template's life timer; any other ends the life
    // 500 ms after the start.
    if (t.timer1 != 0) {
        e.timers[TIMER_LIFE] = t.timer1 + 500;
    }
    e.fxDimColor = Map_TriggerShaded(t) != 0 ? 1 : 0;
    e.noEnvFx = 1;
    // With a threshold of 0 or more the darkness of the theme decides: at 40 the entity is hidden
    // from 41 upward. A negative threshold leaves it to the object's own state.
    int32_t darkness = d.stats[STAT_AI_DARKNESS_ACTIVE];
    if (darkness >= 0) {
        e.hidden = themeDarkness > darkness ? 1 : 0;
    } else {
        e.hidden = G_TriggerObjectState(t) != OBJECT_ON ? 1 : 0;
    }
    e.animPhase = AdvancePhase(t, e);
    // The phase serves as a share of a full turn, 0.25 giving 90 degrees for all three angles.
    if (d.phaseToRotation) {
        e.tumbleAngle = e.spinAngle = e.spinAngle2 = e.animPhase * 360.0f;
    }
    e = G_EntityWaddle(e);
    if (d.stats[STAT_FX_CONSTANT_FLOAT] > 0) {
        e = G_FloatOffset(e);
    }
    return e;
}

// A hidden entity still counts as lit if its definition keeps the light or the effects on.
bool G_TriggerEntityLit(const Entity& e) {
    const EntityDef& d = G_DefOf(e);
    return e.hasLight && (!e.hidden || d.flags[DEF_FX_LIGHT_ON_OFF] || d.flags[DEF_FX_KEEP_EFFECTS]);
}

void G_DrawTriggerEntity(int32_t trigger) {
    if (!G_ValidTrigger(trigger)) {
        return;
    }
    const Trigger& t = mapTriggers[trigger];
    if (t.number < 0) {
        return;
    }
    Entity e = G_BuildTriggerEntity(t.number, trigger);
    G_DrawEntity(e, t.centerX, t.centerY, 1.0f, 1.0f, true);
    // The hum follows the light, so it is requested only in frames where the entity is lit.
    if (G_TriggerEntityLit(e)) {
        Snd_RequestLoop(trigger, SND_WORLD_LOOP_COMPUTER_HUM, 0.35f, t.centerX, t.centerY, 0, 0, 0);
    }
}

void GL_DrawFadeLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, float alpha1, float alpha2) {
    const float cyan[3] = {0.0f, 1.0f, 1.0f};
    float dx = (float)x2 - (float)x1, dy = (float)y2 - (float)y1;
    float length = sqrtf(dx * dx + dy * dy);
    // A segment without length has no direction, and the division below would fail.
    if (!(length > 0.0f)) {
        return;
    }
    // One unit wide: half a unit either side of the segment.
    float nx = -dy / length * 0.5f, ny = dx / length * 0.5f;
    const DrawVertex strip[4] = {
        Draw_MakeVertex((float)x1 - nx, (float)y1 - ny, 0.0f, 0.0f, cyan, alpha1),
        Draw_MakeVertex((float)x1 + nx, (float)y1 + ny, 0.0f, 0.0f, cyan, alpha1),
        Draw_MakeVertex((float)x2 - nx, (float)y2 - ny, 0.0f, 0.0f, cyan, alpha2),
        Draw_MakeVertex((float)x2 + nx, (float)y2 + ny, 0.0f, 0.0f, cyan, alpha2),
    };
    drawLayer.strip(nullptr, strip, 4);
}

// A positive link shows the bare entity and nothing when broken. Otherwise the projector is drawn
// with its figure, rings, beams, light and sound, and the world colour is changed for the figure
// and put back at the end.
void G_DrawTriggerHologram(int32_t trigger) {
    if (!G_ValidTrigger(trigger)) {
        return;
    }
    Trigger& t = mapTriggers[trigger];
    bool valid = G_ValidDef(t.number) && t.number < ENTITY_MAX_DEFS;
    bool broken = Map_TriggerBroken(t) != 0;
    if (t.link > 0) {
        if (valid && !broken) {
            Entity e = entityTemplates[t.number];
            e.noEnvFx = 1;
            e.animPhase = AdvancePhase(t, e);
            G_DrawEntity(e, t.centerX, t.centerY, 1.0f, 1.0f, true);
        }
        return;
    }
    uint32_t now = gameClocks[CLOCK_WORLD];
    // The signed difference turns a start time slightly ahead of now into a small negative number
    // instead of a huge one.
    float since = (float)(int32_t)(now - t.timer1);
    float a = sinf(since * 0.007f), b = sinf(since * 0.08f);
    float x = (float)t.xMin + 32.0f, y0 = (float)t.yMin;
    G_DrawWorldFrame(WORLD_SPRITE_EMITTER, 1, x, y0 + 4.0f, 0.0f, false, true);
    // A broken projector flickers: the figure appears only while the slow and the fast sine are
    // both above 0.2. Without a valid definition just the unlit emitter is drawn. This return
    // comes before the colour is changed, so there is nothing to restore.
    if ((broken && !(a > 0.2f && b > 0.2f)) || !valid) {
        G_DrawWorldFrame(WORLD_SPRITE_EMITTER, 2, x, y0 + 6.0f, 0.0f, false, true);
        return;
    }
    G_DrawWorldFrame(WORLD_SPRITE_EMITTER, 2, x, y0 + 6.0f, 0.0f, true, false);
    float saved[3] = {glWorldColor[0], glWorldColor[1], glWorldColor[2]};
    G_SetColor(glWorldColor, 0.0f, 0.5f, 1.0f);
    Entity e = entityTemplates[t.number];
    e.noEnvFx = 1;
    e.onGround = 0;
    e.fxFloat = 0;
    e.tilt = 10.0f;
    const EntityDef& d = entityDefs[t.number];
    // Raised by the figure's own width so that larger figures float higher. The rings scale with
    // its height, 36 being their natural size.
    float hy = y0 + 32.0f + e.width;
    float sc = e.height / 36.0f;
    float ringY = hy + d.centreOffset;
    // The rings turn the same way at different speeds, 0.15 and 0.07 degrees per millisecond, so
    // the first needs 2.4 seconds for a turn and the second about 5.1.
    G_DrawDisplayFrame(WORLD_SPRITE_EMITTER, 3, x, ringY, -(float)((int64_t)((double)now * 0.15) % 360), 0.5f, sc, true);
    G_DrawDisplayFrame(WORLD_SPRITE_EMITTER, 4, x, ringY, -(float)((int64_t)((double)now * 0.07) % 360), 0.5f, sc, true);
    G_DrawEntity(e, x, hy, 0.6f, 1.0f, false);
    // The figure is drawn a second time with blending switched on and a slight pulse in size. The
    // mode has to be switched back before anything else is drawn.
    drawLayer.blend(true);
    G_DrawEntity(e, x, hy, 0.6f, G_ClampFloat(1.0f + animPulseSlow * 0.05f, 1.0f, 1.3f), false);
    drawLayer.blend(false);
    FX_AddLight(x, hy + d.centreOffset, e.width > 30.0f ? e.width / 50.0f : e.width / 20.0f, 0.0f, 0.5f, 1.0f,
                0.5f - animPulseSlow * 0.1f);
    Snd_RequestLoop(trigger, SND_WORLD_LOOP_HOLOGRAM, 0.4f, x, hy, 0, 0, 0);
    int32_t ix = t.xMin + 32, iy = t.yMin;
    // Two beams leave the emitter at full alpha and fade to nothing 64 units further, spread to
    // either side by animSwing.
    GL_DrawFadeLine(ix, iy + 5, ix - animSwing, iy + 69, 1.0f, 0.0f);
    GL_DrawFadeLine(ix, iy + 5, ix + animSwing, iy + 69, 1.0f, 0.0f);
    G_SetColor(glWorldColor, saved[0], saved[1], saved[2]);
    FX_AddLight(x, y0 + 5.0f, 0.2f, 0.0f, 0.5f, 1.0f, 0.8f - animPulseSlow * 0.05f);
}

// A tank that is not on still counts as intact if its state is not 0, its link is -1 or 0 and its
// creature bleeds without splashing. Then the creature is gone but the glass and water remain.
bool G_FishtankIntact(int32_t trigger) {
    if (!G_ValidTrigger(trigger)) {
        return false;
    }
    const Trigger& t = mapTriggers[trigger];
    int32_t state = G_TriggerObjectState(t);
    if (state == OBJECT_ON) {
        return true;
    }
    if ((t.link != -1 && t.link != 0) || state == 0 || !G_ValidDef(t.number) || t.number >= ENTITY_MAX_DEFS) {
        return false;
    }
    const Entity& creature = entityTemplates[t.number];
    return creature.takeDamage == TAKEDAMAGE_BLEED && creature.splashAmount <= 0;
}

void G_DrawTriggerFishtank(int32_t trigger) {
    if (!G_ValidTrigger(trigger)) {
        return;
    }
    // Positions come from the box corners, because the centre y holds the bubble phase here and is
    // no longer a place.
    Trigger& t = mapTriggers[trigger];
    float x0 = (float)t.xMin, y0 = (float)t.yMin;
    G_DrawWorldFrame(WORLD_SPRITE_FISHTANK, 1, x0 + 32.0f, y0 + 72.0f, 0.0f, false, true);
    if (!G_FishtankIntact(trigger)) {
        G_DrawWorldFrame(WORLD_SPRITE_FISHTANK, 2, x0 + 32.0f, y0 + 72.0f, 0.0f, false, true);
        return;
    }
    int32_t state = G_TriggerObjectState(t);
    bool valid = G_ValidDef(t.number) && t.number < ENTITY_MAX_DEFS;
    Entity creature = valid ? entityTemplates[t.number] : G_DefaultEntity();
    creature.onGround = 0;
    creature.fxFloat = 1;
    creature.tilt = 10.0f;
    float water[3] = {1.0f, 0.0f, 1.0f};
    bool linkBubbles = (t.link == -1 || t.link == 0) && state != 0;
    // The creature and bubbles are cut to the inside of the tank. If the box cannot be set, both
    // are skipped and there is no scissor to switch off.
    if (drawLayer.scissor(t.xMin, t.yMin + 16, 64, 112, false)) {
        if (state == OBJECT_ON && valid) {
            G_DrawEntity(creature, x0 + 32.0f, y0 + 2.0f * creature.width, 1.0f, 1.0f - animPulseSlow * 0.04f,
                         true);
        }
        if (state == OBJECT_ON || linkBubbles) {
            FX_DrawTankBubbles((int32_t)lroundf(x0 + 32.0f), (int32_t)lroundf(y0 + 16.0f), t.centerY * 0.15f, trigger);
        }
        drawLayer.scissorOff();
    }
    // Once a bleeding creature is no longer on, the water turns red, and the glow line below takes
    // over the same colour.
    if (valid && BleedsInTank(t, creature) && state != OBJECT_ON) {
        G_SetColor(water, 0.7f, 0.0f, 0.0f);
    }
    int32_t bottom = t.yMin + 16, top = t.yMin + 128, right = t.xMin + 64;
    G_DrawLiquidEdge(t.xMin, bottom, right, top, water, 0.3f, 1.0f, 1.0f, 1.0f, 1.0f);
    uint32_t now = gameClocks[CLOCK_WORLD];
    // While timer1 runs, a red layer lies over the water and fades during its last second: 500 ms
    // left gives an alpha of 0.5.
    if (G_TimeAhead(t.timer1, now)) {
        const float red[3] = {0.7f, 0.0f, 0.0f};
        float flash = G_ClampFloat((float)(t.timer1 - now) / 1000.0f, 0.0f, 1.0f);
        G_DrawLiquidEdge(t.xMin, bottom, right, top, red, flash, 1.0f, 1.0f, 1.0f, 1.0f);
    }
    drawLayer.color(1.0f, 1.0f, 1.0f, 1.0f);
    // Frame 0 is drawn after the water and the creature, so it covers them, while frame 1 was laid
    // behind them at the start.
    G_DrawWorldFrame(WORLD_SPRITE_FISHTANK, 0, x0 + 32.0f, y0 + 72.0f, 0.0f, false, true);
    FX_AddGlowLine(x0 + 32.0f, y0 + 28.0f, 80.0f, 1.0f, 90.0f, water[0], water[1], water[2], 0.4f);
    if (t.link >= 0) {
        Snd_RequestLoop(trigger, SND_WORLD_LOOP_FISHTANK, 0.5f, x0, (float)t.yMax, t.xMax, t.yMin, 1);
    }
    // The bubble phase cycles in the centre y; a value outside the cycle
    // (the box centre on the first frame) is brought into it at once.
    float phase = std::isfinite(t.centerY) ? t.centerY + (float)sysFrameMs : 0.0f;
    // The remainder keeps the surplus, so the bubbles run on evenly: 420 plus a frame of 16 ms
    // gives 436 and continues at 10.
    if (phase > kBubbleCycle) {
        phase = fmodf(phase, kBubbleCycle);
    }
    t.centerY = phase < 0.0f ? 0.0f : phase;
}

PLIXO_GAME_END
