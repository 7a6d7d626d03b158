// Teleport pads: base, lifting pads, an emitter with counter-rotating rings
// and a beam head that swell while the teleport is charged. The motion
// values come from the per-frame trigger update; this only draws them.
#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"

// Turns one teleport's trigger fields into a stack of sprite frames, up to two loop requests and
// up to two lights. Everything is placed from the trigger's centre and the object's first line,
// and the motion numbers are gathered before any drawing starts. The last step refreshes the
// entity's effects and is the one place here that assigns to the trigger.
PLIXO_GAME_BEGIN

namespace {

}  // namespace

void G_DrawTeleport(int32_t trigger, int32_t object) {
    if (!G_ValidTrigger(trigger) || object < 0 || object >= numMapTriggerObjects) {
        return;
    }
    int32_t line = mapTriggerObjects[object].firstLinedef;
    if (line < 0 || line >= numMapLinedefs || line >= MAP_MAX_LINEDEFS) {
        return;
    }
    Trigger& t = mapTriggers[trigger];
    const Linedef& L = mapLinedefs[line];
    uint32_t now = gameClocks[CLOCK_WORLD];
    float X = t.centerX;
    float Y = L.y1;
    float charge = t.entity.glow;
    float ring = Map_PadRing(t);
    float lift = Map_PadCharge(t);
    float spin = Map_PadSpin(t);
    bool ahead = G_TimeAhead(t.timer1, now);
    // Subtracting only while the timer is ahead keeps a past timer at 0; the unsigned difference
    // would otherwise become huge.
    float left = ahead ? (float)(uint32_t)(t.timer1 - now) : 0.0f;

    float g = 0.0f;
    if (ahead && charge > 0.0f) {
        // Squaring makes the extra turn slow down as time runs out: 1600 left gives 360 degrees,
        // 800 gives 90 and 0 gives none.
        float k = G_ClampFloat(left / 1600.0f, 0.0f, 1.0f);
        g = k * k * 360.0f;
    }
    float h = 1.0f;
    if (t.link == 0) {
        // An unlinked pad's beam head shrinks as spin goes negative, so spin -5 gives 0.5. A
        // running timer adds to that: 140 left makes it 0.7, and 700 or more always gives full
        // size.
        h = 1.0f - G_ClampFloat(-spin / 10.0f, 0.0f, 1.0f);
        if (ahead) {
            h = G_ClampFloat(left / 700.0f + h, 0.0f, 1.0f);
        }
    }
    g += spin;

    G_DrawWorldFrame(WORLD_SPRITE_TELEPORT, 4, X + 2.0f, Y + 41.0f, 0.0f, 1.0f, false, true, false);
    G_DrawWorldFrame(WORLD_SPRITE_TELEPORT, 5, X, Y + 28.0f, g, 1.0f, false, true, false);
    // The side pieces sit 40 units out, but the window reaches only 33 each way, so their outer
    // parts are cut off.
    if (drawLayer.scissor((int32_t)X - 33, (int32_t)Y + 17, 66, 22, false)) {
        G_DrawWorldFrame(WORLD_SPRITE_TELEPORT, 6, X + 40.0f, Y + 28.0f, -g, 1.0f, false, true, false);
        G_DrawWorldFrame(WORLD_SPRITE_TELEPORT, 6, X - 40.0f, Y + 28.0f, -g, 1.0f, false, true, false);
    }
    drawLayer.scissorOff();
    G_DrawWorldFrame(WORLD_SPRITE_TELEPORT, 3, X, Y + 47.0f, 0.0f, 1.0f, false, false, false);
    G_DrawWorldFrame(WORLD_SPRITE_TELEPORT, 7, X, Y + 28.0f, ring, 1.0f, false, true, false);
    G_DrawWorldFrame(WORLD_SPRITE_TELEPORT, 8, X, Y + 28.0f, -ring, 1.0f, false, true, false);
    G_DrawWorldFrame(WORLD_SPRITE_TELEPORT, 9, X, Y + 55.0f, 0.0f, h * charge, false, true, false);
    G_DrawWorldFrame(WORLD_SPRITE_TELEPORT, 0, X, Y - 12.0f, 0.0f, 1.0f, false, false, false);
    G_DrawWorldFrame(WORLD_SPRITE_TELEPORT, 1, X - 17.0f, Y - 12.0f - lift, 0.0f, 1.0f, false, false, false);
    G_DrawWorldFrame(WORLD_SPRITE_TELEPORT, 1, X + 17.0f, Y - 12.0f - lift, 0.0f, 1.0f, true, false, false);
    if (lift > 3.0f) {
        // The steam plays in a second slot range, beside the teleport loop.
        Snd_RequestLoop(numMapTriggers + trigger, 0, SND_WORLD_LOOP_STEAM, 0, 0.4f, X, Y - 12.0f, 0, 0, 0, 1.0f);
    }
    if (charge > 0.0f) {
        Snd_RequestLoop(trigger, 0, SND_WORLD_LOOP_TELEPORT, 0, charge * 0.4f, X, L.y2 + 48.0f, 0, 0, 0, 1.0f);
        FX_AddLight(X, Y + 28.0f, 0.6f, 0.0f, 0.3f + gamePulse / 5.0f, 1.0f, charge * 0.7f);
    }
    if (t.link != 0) {
        G_DrawWorldFrame(WORLD_SPRITE_TELEPORT, 2, L.x1 + 32.0f, Y - 3.0f, 0.0f, charge, false, true, false);
        FX_AddLight(L.x1 + 32.0f, Y, 0.3f, 1.0f, 1.0f, 1.0f, charge * 0.3f);
    }
    // The stamp lets effects advance once per sysRealClock value, however often the pad is drawn
    // under it.
    if (Map_PadOn(t) > 0 && t.entity.def >= 0 && G_ValidDef(t.entity.def) && t.drawStamp != sysRealClock) {
        t.entity = G_UpdateEntityEffects(t.entity, true);
        t.drawStamp = sysRealClock;
    }
}

PLIXO_GAME_END
