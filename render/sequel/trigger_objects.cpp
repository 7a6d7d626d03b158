// The trigger-object dispatcher: picks the pass an object belongs to, steps
// the embedded entity's fade, and draws by the trigger's type, handing the
// larger fixtures to their own drawers.
#include <cmath>

#include "game/entity.h"
#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"
#include "world/map.h"
#include "world/theme.h"

// Turns one placed object into draw calls for the pass the caller asks for. Data runs from the
// object to its trigger record, whose type selects the drawer, while general fields such as
// number, link, extra and state mean something different for each type. The helpers in the unnamed
// namespace index mapTriggers without a check and lean on the range tests made by the dispatcher.
// Drawing also changes state: the stepped fade and the texture scroll phase are written back to
// the trigger, so one extra draw per frame would speed both up.
PLIXO_GAME_BEGIN

uint32_t G_TriggerNow(int32_t trigger) {
    // An index outside the table gets clock 1 instead of an error, so callers may ask before they
    // have validated the trigger.
    int32_t clock = 1;
    if (trigger >= 0 && trigger < numMapTriggers) {
        clock = mapTriggers[trigger].clock;
    }
    return G_GameClock(clock);
}

// Turns the k-th line of an object into an index into mapLinedefs, or -1 when the object is out of
// range, has a negative first line, or the sum passes the end of the table. The object's own line
// count is not consulted, so k must be one the caller knows belongs to it.
int32_t G_ObjectLinedef(int32_t object, int32_t k) {
    if (object < 0 || object >= numMapTriggerObjects) {
        return -1;
    }
    int32_t first = mapTriggerObjects[object].firstLinedef;
    // The sum is taken in 64 bits because first + k could overflow 32 bits, turn negative and pass
    // the test. Once it is below numMapLinedefs, the 32-bit sum returned below is exact.
    if (first < 0 || k < 0 || (int64_t)first + k >= numMapLinedefs) {
        return -1;
    }
    return first + k;
}

namespace {

// Gate shared by windows and ambient triggers: outside interior themes neither raises the ambience
// level.
bool InteriorAmbience() {
    return G_CurrentTheme().interior != 0;
}

// The sound area: a loop over the trigger's box, fading out in state 5.
void DrawSoundArea(int32_t t) {
    Trigger& r = mapTriggers[t];
    uint32_t now = gameClocks[CLOCK_WORLD];
    float volume = 1.0f;
    if (r.state != TRIGGER_STATE_ON) {
        // ON plays regardless of the timer. Other states play only until the toggle fade runs out,
        // and of those just OFF is turned down; the rest keep the full volume set above.
        if (r.entity.timers[TIMER_TOGGLE_FADE] <= now) {
            return;
        }
        if (r.state == TRIGGER_STATE_OFF) {
            volume = G_TimeFadeOut(r.entity.timers[TIMER_TOGGLE_FADE], now, 0, r.extra);
        }
    }
    if (r.number < 0 || r.number >= numSndLoops) {
        return;
    }
    const SoundLoop& loop = sndLoops[r.number];
    // The box goes in as its left, yMax corner followed by its right, yMin corner, since y grows
    // upwards here.
    Snd_RequestLoop(t, 0, loop.sample, loop.dynamic, 0.5f, (float)r.xMin, (float)r.yMax, r.xMax, r.yMin, 1,
                    volume);
}

void DrawLayerPicture(int32_t t) {
    const Trigger& r = mapTriggers[t];
    // A broken layer vanishes unless its number is positive.
    if (Map_Broken(r) && r.number <= 0) {
        return;
    }
    int32_t picture = Map_LayerPicture(r);
    if (picture < 0 || picture >= MAP_MAX_LAYERS) {
        return;
    }
    const ImageRecord* image = &mapLayerImages[picture];
    bool shaded = r.flag != 0;
    bool bright = r.extra == 3;
    // Material -1 hands the box's width and height to the tiled drawer; other materials place the
    // picture once at the box centre at scale 1, whatever the box size.
    if (Map_LayerMaterial(r) == -1) {
        drawLayer.tiledImage(r.centerX, r.centerY, 0, 0, 0.0f, 0.0f, r.width, r.height, 0.0f, image, 0.0f, false,
                             1.0f, 1.0f, false, false, bright, shaded);
    } else {
        drawLayer.sprite(image, r.centerX, r.centerY, 0, 0, 0.0f, 1.0f, 1.0f, false, bright, shaded);
    }
}

void DrawTextureBlock(int32_t t, int32_t o) {
    Trigger& r = mapTriggers[t];
    if (r.number < 0 || r.number >= TEX_MAX_SLOTS) {
        return;
    }
    const ImageRecord* image = &glTextures[r.number];
    // A texture without pixels has no repeat to scroll by.
    if (image->width == 0 || image->height == 0) {
        return;
    }
    // Repeats across the box, so the texture keeps its own size: a box 256 wide with a texture 64
    // wide gives 4.
    float su = (float)r.width / (float)image->width;
    float sv = (float)r.height / (float)image->height;
    float s = r.entity.animPhase;
    // Extra 2 scrolls sideways and other values scroll vertically. The phase is added to both ends
    // of the range, which moves the texture without stretching it.
    if (r.extra == 2) {
        G_DrawShadedImageRegion(image, (float)r.xMin, (float)r.yMin, r.width, r.height, s, 0.0f, su + s, sv, 1.0f,
                                r.flag != 0, false);
    } else {
        G_DrawShadedImageRegion(image, (float)r.xMin, (float)r.yMin, r.width, r.height, 0.0f, s, su, sv + s, 1.0f,
                                r.flag != 0, false);
    }
    // The object's state, not the trigger's, runs the scroll. Stopping it keeps the phase, so the
    // texture later goes on from where it stood.
    if (mapTriggerObjects[o].state == TRIGGER_STATE_ON) {
        // Link is the speed and its sign the direction. With link 4 and a 50 ms frame the phase
        // moves 4 * 50 * 0.0005 = 0.1 of a repeat.
        s += (float)r.link * (float)sysFrameMs * 0.0005f;
        // Taking off ten whole repeats leaves the picture unchanged, as 10.05 and 0.05 show the
        // same part of a repeating texture, and keeps the phase small enough for float precision.
        if (s > 10.0f) {
            s -= 10.0f;
        } else if (s < -10.0f) {
            s += 10.0f;
        }
        r.entity.animPhase = s;
    }
}

void DrawWaterfallGlow(int32_t t) {
    const Trigger& r = mapTriggers[t];
    int32_t liquid = Map_LiquidKind(r);
    if (liquid == LIQUID_SLIME || liquid == LIQUID_LAVA) {
        // The glow widens with the fall up to a limit: a width of 100 gives 2, and from 150 on it
        // stays at 3.
        FX_AddGlowLine(r.centerX, (float)r.yMax, (float)r.height, G_ClampFloat((float)r.width / 50.0f, 0.0f, 3.0f),
                       -90.0f, liquid == LIQUID_LAVA ? 1.0f : 0.0f, liquid == LIQUID_SLIME ? 1.0f : 0.0f, 0.0f, 0.4f);
    }
    G_DrawWaterfall(t);
}

// Picks the texture for a pane, or -1 when the slot is out of range, which callers take as nothing
// to draw. The range test must come first, since the slot also indexes glTextureDamage.
int32_t PaneTexture(const Trigger& r, int32_t texture) {
    if (texture < 0 || texture >= TEX_MAX_SLOTS) {
        return -1;
    }
    if (Map_Broken(r)) {
        int32_t damage = glTextureDamage[texture];
        // A texture without a valid damaged version keeps its intact look when the trigger breaks.
        return damage >= 0 && damage < TEX_MAX_SLOTS ? damage : texture;
    }
    return texture;
}

// The window set-up keeps a window's values in its embedded entity: the
// layer picture in randomFrame, the light flag in floats and the
// no-ambience flag in noSound.
void DrawWindowTrigger(int32_t t) {
    const Trigger& r = mapTriggers[t];
    // Only a window with a positive link gets the full window drawing and feeds the ambience; the
    // pane below is drawn either way.
    if (r.link > 0) {
        G_DrawWindow(t, r.xMin, r.yMin, r.width, r.height, r.link >= 2, Map_LightFalls(r) != 0);
        if (InteriorAmbience() && !Map_WindowNoAmbience(r)) {
            G_RaiseAmbienceLevel(t, 1.0f, Map_Broken(r) != 0);
        }
    }
    int32_t pane = -1;
    // The order decides what fills the pane: a positive number is a texture, then comes a layer
    // picture, and number 0 counts as texture slot 0 only when there is no picture. A negative
    // number without a picture leaves the pane empty.
    if (r.number > 0) {
        pane = PaneTexture(r, r.number);
    } else if (Map_WindowPicture(r) >= 0) {
        // The broken look is the next picture in the table, so picture 7 becomes 8. The 64-bit sum
        // cannot overflow, and a result past the last layer draws nothing.
        int64_t image = (int64_t)Map_WindowPicture(r) + (Map_Broken(r) ? 1 : 0);
        if (image < MAP_MAX_LAYERS) {
            drawLayer.sprite(&mapLayerImages[image], r.centerX, r.centerY, 0, 0, 0.0f, 1.0f, 1.0f, false, false,
                             r.flag != 0);
        }
        return;
    } else if (r.number == 0) {
        pane = PaneTexture(r, 0);
    }
    if (pane >= 0) {
        G_DrawTriggerTexture(r.xMin, r.yMin, r.width, r.height, pane, r.flag != 0, Map_Broken(r) != 0, -1, -1);
    }
}

void DrawAmbient(int32_t t) {
    const Trigger& r = mapTriggers[t];
    if (!InteriorAmbience()) {
        return;
    }
    // Extra 1 contributes only while ON and rises over the last second before timer1: with 250 ms
    // left the strength is 0.75. Other kinds contribute at full strength in every state and pass
    // on whether they are off.
    if (r.extra == 1) {
        if (r.state != TRIGGER_STATE_ON) {
            return;
        }
        uint32_t now = gameClocks[CLOCK_WORLD];
        float strength = 1.0f;
        // Both times are unsigned, so the comparison must precede the subtraction; a timer already
        // past would wrap to a huge remainder.
        if (r.timer1 > now) {
            strength = 1.0f - G_ClampFloat((float)(r.timer1 - now) / 1000.0f, 0.0f, 1.0f);
        }
        G_RaiseAmbienceLevel(t, strength, true);
    } else {
        G_RaiseAmbienceLevel(t, 1.0f, r.state != TRIGGER_STATE_OFF);
    }
}

// Fades, doors with a negative link and holograms with link 3 belong to pass 1, everything else to
// pass 0. A caller has to run both passes to get every object.
int32_t ObjectPass(const Trigger& r) {
    if (r.type == TRIGGER_FADE || (r.type == TRIGGER_DOOR && r.link < 0) ||
        (r.type == TRIGGER_HOLOGRAM && r.link == 3)) {
        return 1;
    }
    return 0;
}

}  // namespace

void G_DrawTriggerObject(int32_t o, int32_t pass) {
    if (o < 0 || o >= numMapTriggerObjects) {
        return;
    }
    int32_t t = mapTriggerObjects[o].trigger;
    if (t < 0 || t >= numMapTriggers) {
        return;
    }
    Trigger& r = mapTriggers[t];
    int32_t type = r.type;
    // This test stands before the fade step so that running both passes over the same object steps
    // its fade once, not twice.
    if (ObjectPass(r) != pass) {
        return;
    }
    // Guards the triggerTypes lookup below and relies on AMBIENT and WINDOW being the lowest and
    // highest drawable types.
    if (type < TRIGGER_AMBIENT || type > TRIGGER_WINDOW) {
        return;
    }
    if (triggerTypes[type].shootable) {
        r.entity = G_StepEntityFade(r.entity);
    }
    // Read after the step, so the drawers get this frame's opacity. Types that are not shootable
    // use the stored value unchanged.
    float fade = r.entity.opacity;
    const TriggerObject& object = mapTriggerObjects[o];

    switch (type) {
        case TRIGGER_AMBIENT:
            DrawAmbient(t);
            break;
        case TRIGGER_BACKGROUND:
            G_DrawBackgroundRow(t);
            break;
        case TRIGGER_BREAKAWAY:
            if (r.state == TRIGGER_STATE_ON) {
                G_DrawBreakableTrigger(t, r.xMin, r.yMin, r.width, r.height, r.link == 3, r.extra > 0);
            }
            break;
        case TRIGGER_BRICK: {
            // A brick rides its second line; without one it stays on its box.
            int32_t line = G_ObjectLinedef(o, 1);
            int32_t y = line >= 0 ? (int32_t)mapLinedefs[line].y1 : r.yMin;
            G_DrawBreakableTrigger(t, r.xMin, y, r.width, r.height, r.extra == 1 || r.extra == 3, false);
            break;
        }
        case TRIGGER_BRICK2:
        case TRIGGER_GUIDE:
        case TRIGGER_HOLOGRAM:
            G_DrawTriggerEntity(t);
            break;
        case TRIGGER_BUTTON:
            G_DrawButton(t);
            break;
        case TRIGGER_CLOCK:
            G_DrawClockTrigger(t);
            break;
        case TRIGGER_COOP1:
        case TRIGGER_COOP2:
            G_DrawCoopSwitch(t);
            break;
        case TRIGGER_COUNTER:
        case TRIGGER_TYPE24:
        case TRIGGER_MONITOR:
        case TRIGGER_TICKER:
            // A monitor passes true only in mode 4 with a non-negative number and while unbroken;
            // the other panels in this group pass false, and TRIGGER_SCREEN passes true
            // unconditionally.
            G_DrawDisplayPanel(t, o, type, fade, type == TRIGGER_MONITOR && Map_MonitorMode(r) == 4 && r.number >= 0 &&
                                                      !Map_Broken(r));
            break;
        case TRIGGER_DISPENSER:
            G_DrawDispenser(t, fade);
            break;
        case TRIGGER_DOOR:
            G_DrawDoor(t, o);
            break;
        case TRIGGER_DOORSTATE:
            G_DrawDoorState(t);
            break;
        case TRIGGER_ELEBASE:
            // Pulleys hang 16 units in from the sides. A box from 0 to 128 gets them at 16 and
            // 112, while one 64 wide or less keeps just the left one.
            G_DrawElevatorPulley((float)(r.xMin + 16), o, t, true, false);
            if (r.width > 64) {
                G_DrawElevatorPulley((float)(r.xMax - 16), o, t, true, false);
            }
            break;
        case TRIGGER_ELECYCLE:
        case TRIGGER_ELEVATOR:
            G_DrawElevator(t, o);
            break;
        case TRIGGER_ENVDAMAGE: {
            // For this type the state field holds the texture slot, not an on or off state.
            int32_t texture = PaneTexture(r, r.state);
            if (texture >= 0) {
                G_DrawTriggerTexture(r.xMin, r.yMin, r.width, r.height, texture, r.extra != 0, Map_Broken(r) != 0, -1, -1);
            }
            break;
        }
        case TRIGGER_EXIT:
        case TRIGGER_PORTAL:
            G_DrawExitDoor(t, o);
            break;
        case TRIGGER_FADE:
            G_DrawFadeTrigger(t);
            break;
        case TRIGGER_FAN:
            G_DrawTriggerWheel(r.centerX, r.centerY, t);
            break;
        case TRIGGER_FENCE:
            if (r.link > 0) {
                G_DrawSlopedFence(t, r.extra > 0);
            } else {
                G_DrawRailing((float)r.xMin, (float)r.yMin, r.width, r.extra > 0);
            }
            break;
        case TRIGGER_FORCEWALL:
            G_DrawForcewall(t, o);
            break;
        case TRIGGER_GUNCLOSET:
            G_DrawGunCloset(t, o);
            break;
        case TRIGGER_INFOCOMP:
            G_DrawInfoComputer(t, o, fade);
            break;
        case TRIGGER_LAYER:
            DrawLayerPicture(t);
            break;
        case TRIGGER_LOCK:
            G_DrawLock(t);
            break;
        case TRIGGER_PLATFORM:
            // An open platform stays visible until its run timer has passed and is skipped from
            // then on.
            if (object.state == OBJECT_STATE_OPEN && r.entity.timers[TIMER_PLATFORM_RUN] <= gameClocks[CLOCK_WORLD]) {
                break;
            }
            G_DrawTriggerEntity(t);
            break;
        case TRIGGER_RAIN:
            G_DrawRain(t, gameWeatherScroll[0], gameWeatherScroll[1], true);
            break;
        case TRIGGER_SCREEN:
            G_DrawDisplayPanel(t, o, type, fade, true);
            break;
        case TRIGGER_SHADOW:
            G_DrawShadowTrigger(t, r.link);
            break;
        case TRIGGER_SIGN:
            G_DrawSign(t, fade);
            break;
        case TRIGGER_SOUND:
            DrawSoundArea(t);
            break;
        case TRIGGER_TELEPORT:
            G_DrawTeleport(t, o);
            break;
        case TRIGGER_TERMINAL:
            G_DrawTerminalTrigger(t, o, fade);
            break;
        case TRIGGER_TEXBLOCK:
            DrawTextureBlock(t, o);
            break;
        case TRIGGER_TRIGGER:
            G_DrawWallSwitch(t);
            break;
        case TRIGGER_WATERBG:
            G_DrawLiquid(t, 1.0f, 0.5f);
            break;
        case TRIGGER_WATERFALL:
            DrawWaterfallGlow(t);
            break;
        case TRIGGER_WINDOW:
            DrawWindowTrigger(t);
            break;
        // Reached by types inside the range that have no case; they draw nothing, though a
        // shootable one has had its fade stepped.
        default:
            break;
    }
}

PLIXO_GAME_END
