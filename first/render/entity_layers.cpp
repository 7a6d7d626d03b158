// The sprite layers of a first-game entity: per SPRITE line the frame,
// angle, offset, mirroring, alpha and scale from the layer's settings and
// the pose record, then the drawing call that suits the layer.
#include <cmath>

#include "editor/editor.h"
#include "game/entity.h"
#include "game/player.h"
#include "game/game.h"
#include "game/weapon.h"
#include "platform/gl/gl.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"

// Draws the sprite lines of one definition in table order, using two records from the pass: one
// supplies the definition with its sprite lines, the other the pose (angles, timers, weapon,
// facing). Each line gets a fresh Layer that the Apply steps change in turn before DrawLayer picks
// a drawing call. The order of the steps carries meaning, because later ones read or overwrite the
// angle, frame, mirroring and offset left by earlier ones. Nothing is kept in a Layer between
// frames; motion comes from the clocks, the entity timers and shared pulse values.
PLIXO_GAME_BEGIN

namespace {

// The working values of one layer.
struct Layer {
    // Both pointers are borrowed, from the definition and from the sprite tables. DrawOneLayer
    // returns before the steps when sprite is null, so the steps use them unchecked.
    const EntitySprite* s;
    const SpriteRecord* sprite;
    // The frame count is held within 0 to SPRITE_FRAMES, and maxFrame is the last index, 0 for a
    // sprite without frames or a layer showing a map image.
    int32_t frames;
    int32_t maxFrame;
    float ox, oy;
    float angle, secondAngle;
    int32_t frame;
    float alpha, scale;
    bool fullbright;
    // The side the body faces stays fixed through the steps, while mirrored starts from it and may
    // part from it; ApplyAnimationKind compares the two to choose a weapon frame.
    bool facing;
    bool mirrored;
    // When set, ApplyPose negates ox for a mirrored layer. ApplyWeapon must know this beforehand
    // to give the recoil the right sign.
    bool mirrorOffset;
    bool weapon;
    // Set by the kick in ApplyWeapon and read in ApplyAnimationKind, where it keeps a weapon layer
    // at frame 0 unless the definition fixes a frame.
    bool firing;
    float bob;           // the BOB amount of a MODELHACK definition, added to y
    float pan;
};

const SpriteRecord* LayerSprite(const EntityDef& d, int32_t k) {
    int32_t index = d.spriteIndexes[k];
    if (d.sprites[k].dynamic) {
        return index >= 0 && index < SPRITE_MAX_DYNAMIC ? &glDynamicSprites[index] : nullptr;
    }
    return index >= 0 && index < SPRITE_MAX_STATIC ? &glSprites[index] : nullptr;
}

// A range test, so the pan kinds must stay contiguous in the enum from ANIM_PANFORWARD to
// ANIM_PANATTD.
bool IsPan(int32_t kind) {
    return kind >= ANIM_PANFORWARD && kind <= ANIM_PANATTD;
}

bool IsVerticalPan(int32_t kind) {
    return kind == ANIM_PANUP || kind == ANIM_PANDOWN || kind == ANIM_PANATTU || kind == ANIM_PANATTD;
}

// The weapon definition of the pose record's selection (primary or
// alternate by its alternate-fire flag), -1 for none.
int32_t WeaponDef(const Entity& b) {
    int32_t slot = G_EntityWeaponSlot(b);
    if (slot < 0) {
        return -1;
    }
    int32_t def = b.altFire ? weaponSlots[slot].alternate : weaponSlots[slot].primary;
    // Checked against both the loaded count and the table size, so callers may index entityDefs
    // with any result that is not negative.
    return def >= 0 && def < numEntityDefs && def < ENTITY_MAX_DEFS ? def : -1;
}

// Step 8: recoil, kick and aim of weapon layers and MODELHACK parts.
void ApplyWeapon(const LayerPass& pass, Layer* l) {
    const Entity& b = *pass.b;
    const EntityDef& da = G_DefOf(*pass.a);
    const EntityDef& db = G_DefOf(b);
    bool modelhack = da.flags[DEF_MODELHACK] != 0;
    // Picks the hand: 1 for the main one, 2 for the second. Since only weapon layers and MODELHACK
    // parts get here, 2 means a weapon layer of variant 2 outside a MODELHACK definition.
    int32_t w = (l->s->animType == ANIM_WEAPON && l->s->weaponVariant != 2) || modelhack ? 1 : 2;
    uint32_t now = gameClocks[CLOCK_WORLD];
    uint32_t recoilEnd = b.timers[w == 1 ? TIMER_HAND : TIMER_TWIN_HAND];
    // Recoil is the time left in hundreds of milliseconds, so 250 ms before the end gives 2.5. A
    // pending weapon switch suppresses it.
    float r = G_TimeAhead(recoilEnd, now) && !b.weaponSwitchPending ? (float)(recoilEnd - now) / 100.0f : 0.0f;
    int32_t slot = G_EntityWeaponSlot(b);
    int32_t weapon = WeaponDef(b);
    if (w == 1 && slot == 0 && b.akimbo > 0) {
        l->mirrored = b.secondGunLeft != 0;
    }
    if (!modelhack) {
        l->angle = db.stats[STAT_THINK] == AI_ZOMBIE ? 0.0f : (w == 1 ? b.angle : b.aimAngle);
        // An angle past the vertical is shown as a mirrored image turned by half a circle: 120
        // becomes -60 with mirroring, so the weapon is not drawn upside down.
        if (da.flags[DEF_FX_WEAPON_AIMING] && (l->angle < -90.0f || l->angle > 90.0f)) {
            l->mirrored = true;
            l->angle -= 180.0f;
        }
    }
    uint32_t kickEnd = b.timers[TIMER_KICK];
    // The kick replaces the recoil with a rise and fall: 500 ms left gives 0, 250 ms gives the
    // peak of 12.5, 100 ms gives 5. The same 500 ms at 0.72 degrees each make one full turn that
    // ends at the resting angle. It runs on the pass clock, the recoil on the world clock.
    if (G_TimeAhead(kickEnd, pass.clock) && !(weapon >= 0 && entityDefs[weapon].flags[DEF_FX_SPIN_MOUNT])) {
        r = (float)(kickEnd - pass.clock) / 20.0f;
        if (r > 12.5f) {
            r = 25.0f - r;
        }
        float turn = (float)(kickEnd - pass.clock) * 0.72f;
        l->angle += l->mirrored ? -turn : turn;
        if (slot == 0 && !pass.part) {
            l->firing = true;
        }
    } else if (slot >= 0 && weapon >= 0 && entityDefs[weapon].flags[DEF_FX_PUSHUP]) {
        // The push grows with the square of the recoil and stops at 25 degrees: a recoil of 3
        // gives 9, and 5 or more gives 25. MODELHACK parts of other than attack-pan kinds put it
        // into the second angle, on top of the pose's angle.
        float push = G_ClampFloat(r * r, 0.0f, 25.0f);
        bool panAttack = l->s->animType >= ANIM_PANATTF && l->s->animType <= ANIM_PANATTD;
        if (l->s->animType == ANIM_WEAPON || (modelhack && panAttack)) {
            l->angle += l->mirrored ? -push : push;
        } else if (modelhack) {
            l->secondAngle = push + b.angle;
        }
    }
    if (l->s->aim && l->mirrored) {
        l->angle += 180.0f;
    }
    // The recoil offset is subtracted from ox and oy: a MODELHACK part moves by the bare value
    // along x, other layers by the pose's factors for their hand.
    if (modelhack) {
        l->ox -= r;
    } else if (w == 2) {
        l->ox -= l->mirrored ? -r * b.recoil[1][0] : r * b.recoil[1][0];
        l->oy -= l->mirrored ? -r * b.recoil[1][1] : r * b.recoil[1][1];
    } else {
        // ApplyPose later negates ox for a mirrored layer with mirrorOffset. A layer that does not
        // aim therefore flips its x recoil here only when that later flip will not happen; doing
        // both would cancel out.
        bool negX = l->mirrored && (l->s->aim || !l->mirrorOffset);
        bool negY = l->mirrored && !l->s->aim;
        l->ox -= negX ? -r * b.recoil[0][0] : r * b.recoil[0][0];
        l->oy -= negY ? -r * b.recoil[0][1] : r * b.recoil[0][1];
    }
}

// Step 10: the frame and angle of the animation kind.
void ApplyAnimationKind(const LayerPass& pass, Layer* l) {
    const Entity& b = *pass.b;
    const EntityDef& da = G_DefOf(*pass.a);
    int32_t slot = G_EntityWeaponSlot(b);
    int32_t kind = l->s->animType;
    int32_t face = l->s->face;
    // A frame fixed by the definition wins, then a kick keeps frame 0. Otherwise slot 0 shows
    // frame 1 for the second hand or when the layer is mirrored against the body, and the main
    // hand shows slot + 2: slot 3 gives frame 5, no weapon (-1) gives frame 1.
    if (kind == ANIM_WEAPON) {
        int32_t weaponFrame = da.stats[STAT_FX_WEAPON_FRAME];
        int32_t w = l->s->weaponVariant == 2 ? 2 : 1;
        if (weaponFrame > 0) {
            l->frame = G_ClampInt(weaponFrame, 0, l->maxFrame);
        } else if (!l->firing) {
            if (slot == 0 && (l->mirrored != l->facing || w == 2)) {
                l->frame = 1;
            } else if (w == 1 && l->maxFrame >= 1 && (slot != 0 || b.akimbo <= 0)) {
                // A slot beyond the sprite's frames shows its last frame.
                l->frame = G_ClampInt(slot + 2, 0, l->maxFrame);
            }
        }
    } else if (kind == ANIM_FACE) {
        if (b.mouthOpen && l->frames > 1) {
            l->frame = 1;
        }
        // Without a weapon the head follows the aim angle at a third of its size. An angle of -120
        // turns into 60 with mirroring and yields 19.8 degrees; the clamp to 90 limits the head to
        // 29.7 either way.
        if (slot < 0) {
            float a = b.aimAngle;
            int32_t think = G_DefOf(b).stats[STAT_THINK];
            if (a < -90.0f) {
                a += 180.0f;
                l->mirrored = true;
            } else if (think == AI_NONE || think == AI_ZOMBIE) {
                l->mirrored = l->facing;
            }
            l->angle = G_ClampFloat(a, -90.0f, 90.0f) * 0.33f;
        } else if (slot == 0 && b.akimbo > 0) {
            l->angle = b.aimAngle * 0.33f;
        } else {
            l->angle = b.angle * 0.33f;
        }
    } else if (kind == ANIM_ROLLHIDE) {
        // Fully hidden, at 100 percent, the layer has rolled 90 degrees. The sign is chosen from
        // mirrored and the face setting together, because ApplyMotion applies the face override
        // only later.
        float turn = pass.hidePercent * 0.9f;
        bool negate = (l->mirrored && (face <= SPRITE_FACE_FOLLOWS || face == SPRITE_FACE_MIRRORED)) ||
                      (!l->mirrored && (face == SPRITE_FACE_INVERTED || face == SPRITE_FACE_UNMIRRORED ||
                                        face == SPRITE_FACE_MIRRORED));
        l->angle += negate ? -turn : turn;
    } else if (kind == ANIM_ROLLVEL) {
        l->angle = b.roll;
    } else if (kind == ANIM_ROLLATT) {
        bool negate = (l->mirrored && face != SPRITE_FACE_UNMIRRORED) || (!l->mirrored && face == SPRITE_FACE_MIRRORED);
        l->angle += negate ? -b.rollAttack : b.rollAttack;
    } else if (kind == ANIM_CHARGE && !b.weaponSwitchPending) {
        int32_t weapon = WeaponDef(b);
        int32_t c = weapon >= 0 ? entityDefs[weapon].stats[STAT_CHARGE] : 0;
        if (c <= 0) {
            l->maxFrame = 1;
        }
        uint32_t end = b.timers[TIMER_CHARGE];
        if (G_TimeAhead(end, pass.clock)) {
            double rate = 0.0015 + (c < 600 ? 0.002 : 0.0);
            double t = rate * ((double)pass.clock + (double)c - (double)end) * l->maxFrame;
            // Clamped as a float before the cast, since converting a value outside the int32_t
            // range is undefined. A time before the start of the charge ends up at frame 0.
            l->frame = G_ClampInt((int32_t)G_ClampFloat((float)t, -1.0e6f, 1.0e6f), 0, l->maxFrame);
        } else if (G_TimeAhead(b.timers[TIMER_LIFE], pass.clock)) {
            l->frame = l->maxFrame;
        }
    }
}

// Steps 11 to 14: bias, hide and bob, aim, offset mirroring.
void ApplyPose(const LayerPass& pass, Layer* l, float velocity) {
    const Entity& b = *pass.b;
    const EntityDef& da = G_DefOf(*pass.a);
    const EntityDef& db = G_DefOf(b);
    bool modelhack = da.flags[DEF_MODELHACK] != 0;
    // The bias assigns the angle instead of adding to it, so whatever the weapon and animation
    // steps put there is dropped. A waddle of 30 with a bias of 50 gives 15, or -15 when mirrored,
    // and any waddle other than 0 selects frame 1.
    if (l->s->hasBias) {
        float waddle = b.waddleAngle;
        int32_t constant = da.stats[STAT_FX_WADDLE_CONSTANT];
        // A MODELHACK part with its own waddle constant swings up to 60 degrees by the world
        // clock, unless the posing entity's definition has a constant too.
        if (modelhack && constant > 0 && db.stats[STAT_FX_WADDLE_CONSTANT] <= 0) {
            waddle = (float)sin((double)gameClocks[CLOCK_WORLD] * 0.001 * constant) * 60.0f;
        }
        float biased = waddle * (float)l->s->bias / 100.0f;
        if (l->frames > 1 && waddle != 0.0f) {
            l->frame = 1;
        }
        l->angle = l->mirrored ? -biased : biased;
        if (!l->s->noGround) {
            l->angle += b.groundAngle;
        }
    }
    // The hide offset takes precedence over the bob: half hidden with a hideMove of 20, the layer
    // moves by -10 in y and does not bob.
    if (l->s->hideMove) {
        l->oy -= pass.hidePercent * 0.01f * (float)l->s->hideMove;
    } else if (l->s->bob) {
        float amount = (float)l->s->bob * 0.001f * velocity;
        // For a MODELHACK part the bob is kept apart, because DrawLayer adds it to the base
        // position while the offset goes to the drawing call as separate arguments.
        if (modelhack) {
            l->bob = amount;
        } else {
            l->oy += amount;
        }
    }
    // Kinds from ANIM_PANATTF upward add the pose's angle to what they have; any other aiming
    // layer discards its angle and takes the pose's. This comparison, too, depends on the order of
    // the enum.
    if (l->s->animType >= ANIM_PANATTF) {
        l->angle += b.angle;
    } else if (l->s->aim) {
        bool zombieMirrored = db.stats[STAT_THINK] == AI_ZOMBIE && l->mirrored && !db.flags[DEF_AI_KEEPANGLE];
        l->angle = zombieMirrored ? 0.0f : b.angle;
    }
    // Done after the recoil has gone into ox, so offset and recoil flip together. The roll in
    // ApplyMotion then reads the flipped value.
    if (l->mirrored && l->mirrorOffset) {
        l->ox = -l->ox;
    }
}

// Step 15: flicker, dim, fade, expansion, cloak, or the acid view.
void ApplyAlpha(const LayerPass& pass, Layer* l) {
    const Entity& a = *pass.a;
    const Entity& b = *pass.b;
    const EntityDef& db = G_DefOf(b);
    uint32_t now = gameClocks[CLOCK_WORLD];
    // The acid view sets alpha outright and skips the effects below. It shows only while more than
    // 10 seconds of the overdose remain: 11 seconds give 0.5, 12 or more give 1. The last 500 ms
    // of the death phase fade it out.
    if (db.flags[DEF_AI_ACID]) {
        if (gameClocks[CLOCK_REAL] < gameFocusEndTime) {
            l->alpha = 0.0f;
            return;
        }
        uint32_t real = gameClocks[CLOCK_REAL];
        uint32_t overdose = players[0].timers[TIMER_OVERDOSE];
        float t = G_TimeAhead(overdose, real) ? (float)(overdose - real) : 0.0f;
        float level = t > 10000.0f ? G_ClampFloat((t - 10000.0f) / 2000.0f, 0.0f, 1.0f) : 0.0f;
        uint32_t end = b.timers[TIMER_DEATH_PHASE];
        float fade = G_TimeAhead(end, now) ? G_ClampFloat((float)(end - now) / 500.0f, 0.0f, 1.0f) : 0.0f;
        l->alpha = level * fade;
        return;
    }
    if (l->s->dim == SPRITE_DIM_FLICKER) {
        l->alpha *= animPulse / 3.0f + 0.3f;
    } else if (l->s->dim == SPRITE_DIM_SLOW) {
        l->alpha *= 1.0f - animPulseSlow * 0.5f;
    }
    // Both effects use the share of life left. With 250 of 1000 ms remaining, a fading layer keeps
    // a quarter of its alpha and an expanding one is 2.5 times its size; once the timer has ended
    // they reach 0 and 3 times.
    if (a.fxFade || a.fxExpand) {
        int32_t life = db.stats[STAT_TEMPMISSILE];
        uint32_t end = b.timers[TIMER_LIFE];
        float f = G_TimeAhead(end, pass.clock) && life > 0
                      ? G_ClampFloat((float)(end - pass.clock) / (float)life, 0.0f, 1.0f)
                      : 0.0f;
        if (a.fxFade) {
            l->alpha *= f;
        }
        if (a.fxExpand) {
            l->scale *= 3.0f - 2.0f * f;
        }
    }
    int32_t cloak = db.stats[STAT_FX_CLOAK];
    if (cloak > 0) {
        uint32_t end = b.timers[TIMER_CLOAK];
        float left = G_TimeAhead(end, now) ? (float)(end - now) : 0.0f;
        // The lower bound of 0.1 keeps a cloaked layer faintly visible, also after the timer has
        // run out. With 500 of 2000 ms left and a pulse of 1 the factor is 0.25.
        l->alpha *= G_ClampFloat(animPulse * left / (float)cloak, 0.1f, 1.0f);
    }
}

// Steps 16 to 22: pan value, frame animation, facing overrides, roll,
// angle factor and pulse.
void ApplyMotion(const LayerPass& pass, Layer* l) {
    const Entity& a = *pass.a;
    const Entity& b = *pass.b;
    const EntityDef& db = G_DefOf(b);
    uint32_t now = gameClocks[CLOCK_WORLD];
    switch (l->s->animType) {
        case ANIM_PANFORWARD: case ANIM_PANUP: l->pan = -a.pan; break;
        case ANIM_PANBACK: case ANIM_PANDOWN: l->pan = a.pan; break;
        case ANIM_PANATTF: case ANIM_PANATTU: l->pan = -b.panAttack; break;
        case ANIM_PANATTB: case ANIM_PANATTD: l->pan = b.panAttack; break;
        default: break;
    }
    // Subtracted as doubles, because the unsigned clocks would wrap to a huge value if the start
    // lay ahead of now. The result may be negative.
    double elapsed = (double)now - (double)b.timers[TIMER_ANIM_START];
    int32_t speed = l->s->animate;
    // A positive speed loops: 100 advances one frame each 100 ms, so 650 ms into a sprite of 4
    // frames step 6 shows frame 2. Adding the count before the second modulo brings negative steps
    // into range, -1 becoming 3. A negative speed plays at the same rate but stops at the last
    // frame.
    if (speed > 0) {
        // A sprite without frames has nothing to cycle through.
        int64_t step = (int64_t)(elapsed * speed * 0.0001);
        l->frame = db.flags[DEF_FX_RENDERFIRST] || l->frames <= 0 ? 0 : (int32_t)(((step % l->frames) + l->frames) % l->frames);
    } else if (speed < 0) {
        double step = elapsed * 0.0001 * (double)(-(int64_t)speed);
        l->frame = (int32_t)G_ClampFloat((float)step, 0.0f, (float)(l->frames > 0 ? l->frames - 1 : 0));
    }
    // keepFrame counts from 1, with 0 for no fixed frame: 3 pins index 2. It overrides every frame
    // chosen before.
    if (l->s->keepFrame > 0) {
        l->frame = l->s->keepFrame - 1;
    }
    // The override comes after bias, aim and offset have used the earlier mirroring, so it turns
    // the picture without moving the layer.
    int32_t face = l->s->face;
    if (face == SPRITE_FACE_INVERTED) {
        l->mirrored = !l->mirrored;
    } else if (face == SPRITE_FACE_UNMIRRORED) {
        l->mirrored = false;
    } else if (face == SPRITE_FACE_MIRRORED) {
        l->mirrored = true;
    }
    bool active = !b.hidden || G_DefOf(a).flags[DEF_FX_KEEP_EFFECTS];
    if (l->s->roll && active) {
        if (l->mirrored && face == SPRITE_FACE_FOLLOWS) {
            // Such a layer turns with the entity's position.
            l->angle += -(pass.x + l->ox);
        } else {
            // The speed is 0.0033 degrees per millisecond for each unit of roll, so a roll of 100
            // has turned 330 degrees after one second. The remainder keeps the number small before
            // it becomes a float.
            int64_t roll = (int64_t)(elapsed * l->s->roll * 0.0033);
            l->angle += (float)(roll % 359);
        }
    }
    // A percentage of the final angle, roll included: 50 halves it.
    if (l->s->angleFactor != 100) {
        l->angle = l->angle * (float)l->s->angleFactor / 100.0f;
    }
    if (l->s->pulse && active) {
        // Only the positive half of the sine counts, so the layer swells by up to 0.1 and then
        // rests. While swollen its scale usually differs from 1, which leads DrawLayer to the
        // scaled call.
        float v = (float)sin((double)l->s->pulse * 0.0002 * (double)pass.clock);
        if (v > 0.0f) {
            l->scale += v * 0.1f;
        }
    }
}

// Step 23: the drawing call that suits the layer.
void DrawLayer(const LayerPass& pass, const Layer& l) {
    const Entity& a = *pass.a;
    const Entity& b = *pass.b;
    const EntityDef& da = G_DefOf(a);
    bool shaded = b.fxDimColor != 0;
    float x = pass.x + l.ox;
    float y = pass.y + l.oy;
    // The last guard for the frame: earlier steps may set frame 1 or a fixed frame without asking
    // whether the sprite has it.
    int32_t frame = G_ClampInt(l.frame, 0, l.frames > 0 ? l.frames - 1 : 0);
    // The layer setting counts from 1, so 1 draws map layer image 0. While the editor is active
    // the definition's own sprite is drawn instead.
    if (l.s->layer > 0 && !editActive) {
        int32_t image = l.s->layer - 1;
        // A layer the level does not have draws nothing.
        if (image < numMapLayers && image < MAP_MAX_LAYERS) {
            drawLayer.sprite(&mapLayerImages[image], x, y, l.angle, l.alpha, l.scale, l.mirrored, l.fullbright, shaded);
        }
    } else if (l.scale != 1.0f) {
        drawLayer.sprite(&l.sprite->frames[frame], x, y, l.angle, l.alpha, l.scale, l.mirrored, l.fullbright, shaded);
    } else if (IsPan(l.s->animType)) {
        drawLayer.tiledImage(pass.x, pass.y + l.bob, l.ox, l.oy, l.angle, l.sprite, frame, l.pan,
                             IsVerticalPan(l.s->animType), l.alpha, l.mirrored, da.flags[DEF_MODELHACK] != 0,
                             l.fullbright);
    } else if (!da.flags[DEF_MODELHACK]) {
        bool secondGun = l.s->animType == ANIM_WEAPON && l.s->weaponVariant == 2;
        // The second gun needs slot 0 and akimbo; otherwise this layer draws nothing.
        if (secondGun && !(G_EntityWeaponSlot(b) == 0 && a.akimbo > 0)) {
            return;
        }
        drawLayer.spriteFrame(l.sprite, frame, x, y, l.angle, l.alpha, l.mirrored, l.fullbright, shaded);
    } else {
        int32_t weapon = WeaponDef(b);
        bool spinMount = weapon >= 0 && entityDefs[weapon].flags[DEF_FX_SPIN_MOUNT];
        drawLayer.spriteEx(l.sprite, frame, pass.x, pass.y + l.bob, l.angle, l.scale, l.alpha, l.mirrored,
                           l.fullbright, l.secondAngle, l.ox, l.oy, shaded, spinMount);
    }
}

void DrawOneLayer(const LayerPass& pass, int32_t k, float velocity) {
    const Entity& a = *pass.a;
    const Entity& b = *pass.b;
    const EntityDef& da = G_DefOf(a);
    const EntityDef& db = G_DefOf(b);
    // The zero start matters: frame 0, no kick, no bob and no pan are what remains when no step
    // sets them.
    Layer l = {};
    l.s = &da.sprites[k];
    l.sprite = LayerSprite(da, k);
    if (!l.sprite) {
        return;
    }
    l.frames = l.sprite->numFrames < 0 ? 0 : (l.sprite->numFrames > SPRITE_FRAMES ? SPRITE_FRAMES : l.sprite->numFrames);
    l.maxFrame = l.s->layer > 0 ? 0 : (l.frames > 0 ? l.frames - 1 : 0);
    l.ox = da.spriteOffsets[k][0];
    l.oy = da.spriteOffsets[k][1];
    l.alpha = pass.alpha;
    l.scale = pass.scale;
    l.secondAngle = b.angle;
    l.fullbright = a.simpleSprites || l.s->frameMode != 0;
    l.facing = b.facingLeft && !db.flags[DEF_FX_NOFACE];
    l.weapon = l.s->animType == ANIM_WEAPON;
    l.mirrorOffset = (l.weapon || l.s->aim) ? !db.flags[DEF_AI_WEAPON_NOFLIP] : true;
    // Activity 1 shows a layer only while the entity is not hidden, activity 2 only while it is.
    // The layer becomes transparent here but still runs through the steps.
    if ((l.s->activity == 1 && b.hidden) || (l.s->activity == 2 && !b.hidden)) {
        l.alpha = 0.0f;
    }
    if (l.s->scale > 0) {
        l.scale = (float)l.s->scale * 0.01f * pass.scale;
    }
    l.mirrored = l.s->face == SPRITE_FACE_NONE ? false : l.facing;
    // Must come before ApplyAnimationKind, which reads the firing mark and the mirroring set here.
    if (l.weapon || da.flags[DEF_MODELHACK]) {
        ApplyWeapon(pass, &l);
    }
    // Cleared only now, after ApplyWeapon has used the mirroring for the recoil signs and the half
    // turn.
    if (l.s->aim && da.stats[STAT_THINK] != AI_USER) {
        l.mirrored = false;
    }
    ApplyAnimationKind(pass, &l);
    ApplyPose(pass, &l, velocity);
    ApplyAlpha(pass, &l);
    ApplyMotion(pass, &l);
    if (!pass.scissored) {
        return;
    }
    // A scissored definition's weapon is not cut by its own box.
    bool unscissor = l.weapon && pass.usesScissor && !pass.hideMoving;
    if (unscissor) {
        drawLayer.scissorOff();
    }
    DrawLayer(pass, l);
    // Puts the box back so that the layers after this one are cut again.
    if (unscissor) {
        drawLayer.scissor(pass.scissorBox[0], pass.scissorBox[1], pass.scissorBox[2], pass.scissorBox[3], false);
    }
}

}  // namespace

// Clamps the sprite count to the table and draws in index order, later layers over earlier ones.
// An entity with a valid parent bobs by the parent's waddle, so attached parts move along with the
// body that carries them.
void G_DrawEntityLayers(const LayerPass& pass) {
    const EntityDef& da = G_DefOf(*pass.a);
    const Entity& b = *pass.b;
    float velocity = b.waddleAngle;
    if (b.parentIndex >= 0 && b.parentIndex < numEntities && b.parentIndex < ENTITY_MAX) {
        velocity = entities[b.parentIndex].waddleAngle;
    }
    int32_t count = da.spriteCount < 0 ? 0 : (da.spriteCount > ENTITY_MAX_SPRITES ? ENTITY_MAX_SPRITES : da.spriteCount);
    for (int32_t k = 0; k < count; k++) {
        DrawOneLayer(pass, k, velocity);
    }
}

PLIXO_GAME_END
