// The sprite loop of a part drawing: each sprite of a definition ties its
// frame, offset, angle, alpha and scale to the owner's state through its
// sprite variables (facing, timers, weapon, aim, health), then draws as a
// plain, tiled, full-model or layer sprite.
#include <cmath>

#include "editor/editor.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/gl/gl.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"
#include "world/map.h"

namespace {

// A sum or difference of numbers from definition files, kept in range.
int32_t Clamp32(int64_t value) {
    return value > INT32_MAX ? INT32_MAX : (value < INT32_MIN ? INT32_MIN : (int32_t)value);
}

// Milliseconds until t, negative once it has passed: t 900 at now 1000 gives -100. Subtracting the
// unsigned values directly would wrap to a huge number.
float Ahead(uint32_t t, uint32_t now) {
    return (float)((int64_t)t - (int64_t)now);
}

// value / length with no length to divide by giving 0.
float Ratio(float value, float length) {
    return length > 0.0f ? value / length : 0.0f;
}

// A whole number of steps that have passed, modulo a count, never
// negative.
int32_t Wrap(double steps, int32_t count) {
    // Steps are cut toward zero before the remainder: 7.9 of 5 gives 2, while -1.2 of 5 becomes -1
    // and then 4.
    double n = fmod(trunc(steps), (double)count);
    // Only a NaN differs from itself; fmod yields one for infinite steps or a count of 0, and it
    // must not reach the integer cast.
    if (!(n == n)) {
        return 0;
    }
    return (int32_t)(n < 0.0 ? n + count : n);
}

// The value of a variable stored as value + 1.
int32_t Stored(int32_t plusOne) {
    // The shift by one leaves 0 free to mean that the variable is unset. Callers test for that
    // first, or they would get -1.
    return Clamp32((int64_t)plusOne - 1);
}

bool PanType(int32_t type) {
    // A range test, so the pan types must stay next to each other in the enumeration.
    return type >= ANIM_PANFORWARD && type <= ANIM_PANATTD;
}

}  // namespace

// The dynamic flag decides which of the two sprite tables the index belongs to. Null comes back
// for a bad definition, sprite or index, and callers have to expect it.
const SpriteRecord* G_SpriteRecord(int32_t def, int32_t sprite) {
    if (!G_ValidDef(def) || sprite < 0 || sprite >= ENTITY_MAX_SPRITES) {
        return nullptr;
    }
    const EntityDef& d = entityDefs[def];
    int32_t index = d.spriteIndexes[sprite];
    if (d.sprites[sprite].dynamic) {
        return index >= 0 && index < numGlDynamicSprites ? &glDynamicSprites[index] : nullptr;
    }
    return index >= 0 && index < numGlSprites ? &glSprites[index] : nullptr;
}

// Sprites go in definition order, and that order matters beyond layering: the scissor state and
// light offset in ctx pass from one sprite to the next.
void G_DrawSpriteList(PartContext* ctx, float px, float py) {
    int32_t count = G_ClampInt(entityDefs[ctx->d].spriteCount, 0, ENTITY_MAX_SPRITES);
    for (int32_t i = 0; i < count; i++) {
        G_DrawEntitySprite(ctx, i, px, py);
    }
}

// Builds up offset, angle, alpha, scale and frame step by step and draws at the end. Later steps
// overwrite or scale what earlier ones set, so their order is part of the result. Sprites that
// turn out invisible still run nearly to the end, because the scissor state, light offset and
// lastShaded in ctx must be updated for them too.
void G_DrawEntitySprite(PartContext* ctx, int32_t index, float px, float py) {
    const Entity& A = *ctx->a;
    const Entity& B = *ctx->b;
    const EntityDef& D = entityDefs[ctx->d];
    const EntityDef& E = entityDefs[ctx->e];
    const EntityDef& W = entityDefs[ctx->w];
    const EntityDef& F = entityDefs[ctx->f];
    const EntitySprite& sp = D.sprites[index];
    const int32_t* v = sp.vars;
    uint32_t w = ctx->worldClock;
    uint32_t c = ctx->c;
    uint32_t cc = ctx->cc;
    float lvl = ctx->lvl;
    bool rot = ctx->rot;
    float tilt = ctx->tilt;
    int32_t slot = ctx->slot;
    bool weapon = sp.animType == ANIM_WEAPON;
    bool weapon2 = weapon && sp.weaponSprite == 2;
    // Any weapon sprite not marked 2 counts as the first piece.
    bool weapon1 = weapon && !weapon2;
    bool akimbo = slot == 0 && B.akimbo > 0;
    float attack = (float)F.attackInterval;

    // 1-3: image, offsets, colours and mirroring.
    const SpriteRecord* image = G_SpriteRecord(ctx->d, index);
    // A missing image is not a reason to leave yet: a layer sprite draws without one. It counts as
    // 0 frames until the checks before drawing.
    int32_t frames = image ? G_ClampInt(image->numFrames, 0, SPRITE_FRAMES) : 0;
    // Becomes -1 when there are no frames, which is why some clamps below replace a negative top
    // with 0.
    int32_t top = sp.layer > 0 ? 0 : frames - 1;
    // Running values: xo and yo are the offset, a alpha, s scale, g the drawing angle, r the
    // owner's angle for rot drawings, f the frame, k the kick, b the lean in degrees, h the hide
    // level and q the bob.
    float xo = (float)sp.relocateX;
    // The ground fix grows with the slope: a value of 4 adds 2 units at 22.5 degrees and 4 at 45.
    float yo = (float)sp.relocateY + (float)D.values[DV_FX_GROUNDFIX] * fabsf(A.slopeTilt) / 45.0f;
    float a = ctx->alpha;
    float s = ctx->scale;
    float g = 0.0f;
    float r = B.angle;
    int32_t f = v[SV_FRAME];
    float k = 0.0f;
    float b = 0.0f;
    float h = 0.0f;
    float q = 0.0f;
    bool fullbright = A.allSpritesMode1 || sp.mode == 1;
    bool shaded = sp.mode == 2 || (sp.mode == 0 && B.spriteMode >= 1);
    // m is the working mirror flag. Several steps below replace it, and faceFlag keeps the version
    // that mirrors the finished offset.
    bool m = B.facing && !E.flags[DF_FX_NOFACE] && !D.flags[DF_FX_NOFACE];
    bool canFlip = (weapon || v[SV_AIM] == 1) ? !E.flags[DF_AI_WEAPON_NOFLIP] : true;

    // 4: the off state and the time it last changed.
    bool o;
    uint32_t T;
    int32_t emp = v[SV_EMP];
    int32_t active = v[SV_ACTIVE];
    if (emp > 0) {
        if (active != 0) {
            o = (A.hidden && !D.flags[DF_FX_KEEP_EFFECTS]) ? true : A.awake != 0;
        } else {
            o = (A.hidden && emp == 2) ? true : A.awake != 0;
        }
        // The later of the two timers counts as the last change, since either event can restart
        // the animation.
        T = B.timers[TIMER_FIRST_WAKE] < B.timers[TIMER_SWITCH] ? B.timers[TIMER_SWITCH] : B.timers[TIMER_FIRST_WAKE];
    } else {
        T = B.timers[TIMER_SWITCH];
        // The first matching source wins: blinking, then the active modifier, then the rot case,
        // then the plain hidden flag. Blinking also brings its own timer.
        if (v[SV_HIDE_BLINK] > 0) {
            o = B.blinkState != 0;
            T = B.timers[TIMER_BLINK];
        } else if (D.values[DV_AI_ACTIVE_MODIFIER] != 0) {
            o = ctx->cond;
        } else if (rot) {
            o = D.thinkKind == AI_MISSILE ? A.hidden != 0 : B.hidden != 0;
        } else {
            o = A.hidden != 0;
        }
    }

    // 5: shown only in one state, alive or dead.
    if (emp > 0) {
        if (active == 1) {
            // With emp set the sprite blends with lvl instead of switching: at lvl 0.25 active 1
            // shows a quarter of the alpha and active 2 three quarters.
            a = lvl * ctx->alpha;
        } else if (active == 2) {
            a = (1.0f - lvl) * ctx->alpha;
        }
        if (emp > 1 && active != 0 && o) {
            a = 0.0f;
        }
    } else if ((active == 1 && o) || (active == 2 && !o)) {
        a = 0.0f;
    }
    // The dividing line is a health of -200, not 0: an owner at -50 still shows its positive
    // SV_ALIVE sprites.
    if ((v[SV_ALIVE] > 0 && B.health <= -200) || (v[SV_ALIVE] < 0 && B.health > -200)) {
        a = 0.0f;
    }

    // 7-8: scale and the per-sprite scissor, which carries over.
    if (v[SV_SCALE] > 0) {
        // A percentage of the part's scale: 50 halves it, and 0 or less leaves it unchanged.
        s = (float)v[SV_SCALE] * 0.01f * s;
    }
    if (ctx->scissorOn && (v[SV_SCISSORS] < 0 ||
                           ((weapon || rot) && B.timers[TIMER_HIDE_MOVE] <= w && !B.hidden))) {
        // Once visible is false the scissor calls are skipped, while scissorOn is still tracked so
        // the check before drawing can reject sprites inside the box.
        if (ctx->visible) {
            drawLayer.scissorOff();
        }
        ctx->scissorOn = false;
    } else if ((v[SV_SCISSORS] > 0 || E.flags[DF_FX_SCISSORS]) && !ctx->scissorOn && ctx->hasBox) {
        // Back on only with the box of this part, never one another drawer
        // left behind.
        if (ctx->visible) {
            ctx->visible = drawLayer.scissor(ctx->box[0], ctx->box[1], ctx->box[2], ctx->box[3], false);
        }
        ctx->scissorOn = true;
    }

    // 9: face.
    bool faceFlag;
    // Clears the mirror for now; the weapon steps below can still set it again.
    if (v[SV_FACE] == -3) {
        m = false;
        faceFlag = false;
    } else {
        faceFlag = m;
    }

    // 10-11: recoil and reload motion.
    bool frozen = B.weaponSwitch != 0;
    if (!weapon && B.timers[TIMER_FIRING] > cc && !frozen) {
        // The kick shrinks as the timer runs out: interval 200, 50 ms left and a kick of 8 moves
        // the piece by 2. The clamp limits a timer longer than the interval, and fabsf keeps its
        // bounds in order for negative kicks.
        float left = Ratio(Ahead(B.timers[TIMER_FIRING], cc), attack);
        float kx = (float)v[SV_KICK_X], ky = (float)v[SV_KICK_Y];
        xo -= G_ClampFloat(left * kx, -fabsf(kx), fabsf(kx));
        yo -= G_ClampFloat(left * ky, -fabsf(ky), fabsf(ky));
    }
    // rt counts down. For an interval of 900, the snap form moves out from 900 to 600, holds, and
    // returns from 300 to 0. The other form waits until 600, is fully out at 300 and returns by 0.
    if (B.timers[TIMER_RELOAD] > cc && !frozen && F.flags[DF_FX_RELOAD]) {
        float rt = Ahead(B.timers[TIMER_RELOAD], cc);
        float third = attack / 3.0f;
        float fr;
        if (v[SV_RELOAD_SNAP]) {
            fr = rt > third ? Ratio(attack - rt, third) : Ratio(rt, third);
        } else if (rt > 2.0f * attack / 3.0f) {
            fr = 0.0f;
        } else {
            fr = rt > third ? 1.0f - Ratio(rt - third, third) : Ratio(rt, third);
        }
        fr = G_ClampFloat(fr, 0.0f, 1.0f);
        xo -= (float)G_FloatToInt((float)v[SV_RELOAD_X] * fr);
        yo += (float)G_FloatToInt((float)v[SV_RELOAD_Y] * fr);
        float roll = (float)v[SV_RELOAD_ROLL];
        // Below 360 the roll goes out and back with fr. From 360 on it is a spin that unwinds to 0
        // over the last 0.66 of the interval, so it ends where it began.
        if (fabsf(roll) < 360.0f) {
            r += G_FlipFloat(roll * fr, m && canFlip);
        } else {
            r += G_FlipFloat(G_ClampFloat(Ratio(rt, 0.66f * attack), 0.0f, 1.0f) * roll, m && canFlip);
        }
    }

    // 12: kick of weapon pieces; the second pistol follows its own side.
    if (weapon || rot) {
        // The second weapon piece kicks on its own timer, so two pistols can recoil independently.
        uint32_t timer = (weapon2 && !rot) ? B.timers[TIMER_FIRING2] : B.timers[TIMER_FIRING];
        if (timer > cc && !frozen) {
            k = Ahead(timer, cc) / 100.0f;
            if (v[SV_KICK_X] > 0) {
                // For weapon pieces SV_KICK_X is a cap on k: 400 ms left gives 4, held to 3 by a
                // value of 3. Elsewhere the same variable is a distance.
                k = G_ClampFloat(k, 0.0f, (float)v[SV_KICK_X]);
            }
        }
        if (akimbo && (weapon1 || rot)) {
            m = B.prevFacing != 0;
            faceFlag = m;
        }
    }

    // 13: aim angle and the sliding tilt.
    if (weapon && !rot) {
        // The second piece aims by prevAngle and moves by the prevAngleDir pair further down; the
        // first uses angle and angleDir.
        g = weapon2 ? B.prevAngle : B.angle;
        if (E.thinkKind == AI_ZOMBIE && E.values[DV_FX_WADDLE_AIM] == 0) {
            g = 0.0f;
        }
        if (D.flags[DF_FX_WEAPON_AIMING]) {
            // An aim past the vertical becomes a mirrored picture at an upright angle: 120 turns
            // into a mirrored -60.
            m = g > 90.0f || g < -90.0f;
            g -= m ? 180.0f : 0.0f;
        }
        if (E.thinkKind == AI_USER && E.values[DV_FX_FULLANGLE_TILT] != 0) {
            g -= ctx->tilt2;
        }
    }
    if (tilt > 0.0f) {
        if (rot || sp.animType >= ANIM_PANATTF) {
            // A blend, not an addition: tilt 0 keeps the old angle, and tilt 1 gives exactly 90
            // degrees and the full 7 units of shift.
            r = (1.0f - tilt) * r + 90.0f * tilt;
            yo += 7.0f * tilt;
        } else if (weapon) {
            g = G_FlipFloat(90.0f * tilt, m) + (1.0f - tilt) * g;
            xo -= 7.0f * tilt;
        }
    }

    // 14: melee swing, grenade throw and push-up angles.
    bool swingFrame = false;
    if (weapon || rot) {
        uint32_t S = B.timers[TIMER_SWING];
        bool factor = v[SV_ANGLEFACTOR] >= -99 && v[SV_ANGLEFACTOR] <= 99;
        bool swinging = S > cc && !(E.flags[DF_FX_WADDLE_ATTACK] && E.values[DV_FX_WADDLE_AIM] != 0);
        // Sends the turn to r for ordinary rot parts and to g for weapon pieces and the rot parts
        // with the late pan types.
        auto turnBy = [&](float angle) {
            if (rot && sp.animType < ANIM_PANATTF) {
                r -= angle;
            } else if (weapon || (rot && sp.animType >= ANIM_PANATTF)) {
                g -= angle;
            }
        };
        if (swinging) {
            float left = Ahead(S, cc);
            if (!F.flags[DF_FX_WEAPON_MOUNT]) {
                k = left / 20.0f;
                // The push rises and falls over the swing: 500 ms left gives 0, 250 the peak of
                // 12.5, 100 gives 5.
                if (k > 12.5f) {
                    k = 25.0f - k;
                }
                if (factor) {
                    k *= fabsf((float)v[SV_ANGLEFACTOR]) / 100.0f;
                }
            }
            float add;
            if (factor) {
                add = left < 250.0f ? 360.0f * G_TimeFadeOut(S, cc, 0, 250)
                                    : 360.0f * G_TimeFadeIn(S, cc, (uint32_t)-250, 250);
            } else {
                // One full turn in 500 ms, since 500 * 0.72 is 360; it runs down to 0 with the
                // timer.
                add = left * 0.72f;
            }
            g += G_FlipFloat(add, m);
            if (slot == 0 && ctx->kind > 0) {
                f = 0;
                // Stops the weapon case further down from replacing frame 0 with a facing or slot
                // frame.
                swingFrame = true;
            }
        } else if (slot >= 0) {
            uint32_t G = B.timers[TIMER_GRENADE];
            if (G > cc) {
                float turn;
                if (!v[SV_ROLL_GRENADE] && !weapon2) {
                    turn = G_RecoilOffset(B, ctx->w, E.clockIndex, m);
                } else {
                    float gt = Ahead(G, cc);
                    // The arm lifts while gt falls from 500 to 350, holds until 225 and is back at
                    // 75, which makes a turn of up to 60 degrees.
                    float e = gt > 350.0f ? 1.0f - G_ClampFloat((gt - 350.0f) / 150.0f, 0.0f, 1.0f)
                                          : G_ClampFloat(gt / 150.0f - 0.5f, 0.0f, 1.0f);
                    turn = -G_FlipFloat(60.0f * e, m);
                    if (W.values[DV_FX_GRENADE_ANGLE] < 0) {
                        turn = 0.0f;
                    }
                }
                turnBy(turn);
            } else if (F.flags[DF_FX_PUSHUP]) {
                // Squaring makes the turn grow fast with the kick, up to a limit: k 3 gives 9
                // degrees, and 5 or more gives 25.
                turnBy(-G_FlipFloat(G_ClampFloat(k * k, 0.0f, 25.0f), m));
            }
        }
    }

    // 15: aim sprites turn with the owner; the kick pushes the piece back.
    if (v[SV_AIM] == 1 && m) {
        g += 180.0f;
    }
    // Each kind of piece is pushed back along its own aim. rot parts move only along x here, since
    // their angle r is passed to spriteEx apart from the offset.
    if (rot && !D.flags[DF_FX_WEAPON_MOUNT]) {
        xo -= k;
    } else if (weapon2) {
        xo -= k * B.prevAngleDirY;
        yo -= G_FlipFloat(k * B.prevAngleDirX, m);
    } else if (weapon1 && !F.flags[DF_FX_WEAPON_MOUNT]) {
        float u = G_FlipFloat(k * B.angleDirY, m && (v[SV_AIM] == 1 || !canFlip));
        float vv = G_FlipFloat(k * B.angleDirX, m && v[SV_AIM] != 1);
        if (tilt > 0.0f) {
            xo -= (1.0f - tilt) * u + tilt * vv;
            yo -= (1.0f - tilt) * vv + tilt * u;
        } else {
            xo -= u;
            yo -= vv;
        }
    }
    // Cleared only after the half turn and the kick have used it; moving this up would push
    // mirrored aim sprites the wrong way.
    if (v[SV_AIM] == 1 && E.thinkKind != AI_USER) {
        m = false;
    }

    // 16: hide level, 1 fully hidden.
    if (v[SV_HIDE_MOVE_X] || v[SV_HIDE_MOVE_Y] || v[SV_HIDE_ROLL] || v[SV_HIDE_SCALE]) {
        int32_t hideTime = v[SV_HIDE_TIME];
        // A time of 0 means no change was recorded, so the sprite stands fully in its state
        // without a fade.
        if (T == 0) {
            h = o ? 1.0f : 0.0f;
        } else {
            if (v[SV_HIDE_BLINK] > 0) {
                h = G_TimeFadeOut(T, w, 0, hideTime);
            } else if (v[SV_HIDE_DELAY] < 0) {
                h = G_TimeFadeIn(T, w, (uint32_t)((int64_t)hideTime - (o ? v[SV_HIDE_DELAY] : 0)), hideTime);
            } else {
                h = G_TimeFadeIn(T, w, (uint32_t)((int64_t)(o ? 0 : v[SV_HIDE_DELAY]) + hideTime), hideTime);
            }
            // hideMode 1 follows the owner's hidden flag instead of o when choosing the direction
            // of the fade.
            bool tested = E.hideMode == 1 ? B.hidden != 0 : o;
            if (!tested) {
                h = 1.0f - h;
            }
        }
    }

    // 17: animation types.
    bool flag17 = m ? v[SV_FACE] != 1 : v[SV_FACE] == 2;
    switch (sp.animType) {
    case ANIM_WEAPON:
        if (D.values[DV_FX_WEAPON_FRAME] >= 0 && v[SV_FRAME] == 0) {
            f = G_ClampInt(D.values[DV_FX_WEAPON_FRAME], 0, top > 0 ? top : 0);
        } else if (!swingFrame && v[SV_FRAME] == 0) {
            // Frame 1 serves as the other side of the weapon: the second piece, or a mirror flag
            // that differs from the owner's facing.
            if (slot == 0 && (m != (B.facing != 0) || weapon2)) {
                f = 1;
            } else if (weapon1 && top >= 1 && (slot != 0 || !akimbo)) {
                // Slots above 0 get frames of their own after the first two: slot 0 takes frame 2,
                // slot 1 takes frame 3.
                f = Clamp32(2 + (int64_t)slot);
            }
        }
        break;
    case ANIM_ROLLVEL:
        g = B.rollAngle;
        break;
    case ANIM_ROLLATT:
        g += G_FlipFloat(B.spinAngles[0], flag17);
        break;
    case ANIM_ROLLATTPAN:
        g += G_FlipFloat(100.0f * B.spinAngles[1], flag17);
        break;
    case ANIM_CHARGE:
        if (!frozen) {
            int32_t charge = F.values[DV_CHARGE];
            if (charge <= 0) {
                top = 1;
            }
            uint32_t C = B.timers[TIMER_CHARGE];
            if (C > cc) {
                // Frames fill up in about 667 ms at 0.0015 per ms, or about 286 ms for charges
                // under 600; the last frame then holds until the timer ends.
                float rate = 0.0015f + (charge < 600 ? 0.002f : 0.0f);
                float done = (float)charge - Ahead(C, cc);
                f = G_ClampInt(G_FloatToInt(done * rate * (float)top), 0, top);
            } else {
                f = B.timers[TIMER_REFIRE] > cc ? top : 0;
            }
        }
        break;
    case ANIM_CHARGE_INV:
        f = top;
        if (B.timers[TIMER_REFIRE] > cc && !frozen) {
            float ratio = Ratio(Ahead(B.timers[TIMER_REFIRE], cc), attack);
            // Starts near frame 0 right after the shot and climbs back to the top as the refire
            // timer runs out.
            f = top - G_ClampInt(G_FloatToInt(ratio * (float)top), 0, top > 0 ? top : 0);
        }
        break;
    default:
        break;
    }

    // 18-19: blinking faces and heads that follow the aim.
    if (v[SV_ANIMATE_FACE] > 0 && B.blinkState) {
        f = Stored(v[SV_ANIMATE_FACE]);
    }
    // A head replaces the angle gathered so far, so earlier additions to g are lost from here on.
    if (v[SV_AIM_HEAD] > 0) {
        float head;
        if (slot < 0) {
            head = B.prevAngle;
            if (E.flags[DF_AI_BOSS] && B.moveType == MOVE_NONE) {
                m = head < -90.0f;
                if (m) {
                    head += 180.0f;
                }
            } else {
                m = B.facing != 0;
                // Folds the aim into the half circle in front of the owner; a facing head at -170
                // becomes 10.
                head = G_ClampFloat(head + (m ? 180.0f : 0.0f), -90.0f, 90.0f);
            }
        } else {
            head = akimbo ? B.prevAngle : B.angle;
        }
        // The head follows a third of the aim: 60 degrees of aim turn it by about 20.
        g = head * 0.33f;
        if (D.values[DV_FX_FULLANGLE_TILT] != 0 && !D.flags[DF_FX_FULLANGLE_IGNORE]) {
            if (D.flags[DF_FX_FULLANGLE_TILTVEL]) {
                g -= (float)D.values[DV_FX_FULLANGLE_TILT] * 0.01f * A.swayTilt;
            } else {
                g -= B.swayTilt;
            }
        }
        if (emp < 0 && lvl < 1.0f) {
            // A negative emp is a resting angle: at lvl 0 the head sits at emp degrees, and at lvl
            // 1 it follows the aim completely.
            g = (1.0f - lvl) * G_FlipFloat((float)emp, m) + lvl * g;
        }
        if (k > 0.0f) {
            g = G_FlipFloat(66.0f, m) * k * (rot ? 0.3f : 1.0f) + (1.0f - k) * g;
        }
    }

    // 20: lean.
    bool biasOn = sp.biasMode != 0 || v[SV_BIAS_CONSTANT] != 0;
    if (biasOn) {
        int32_t e = v[SV_BIAS_CONSTANT];
        if (e != 0) {
            int32_t act = v[SV_BIAS_ACTIVE];
            if (act != 0) {
                uint32_t sw = B.timers[TIMER_SWITCH];
                // Measured from the switch time, so the sway starts from 0 instead of jumping into
                // the middle of a wave.
                b = sinf(Ahead(w, sw) * 0.001f * -(float)e) * 60.0f;
                bool rising = (!B.hidden && act > 0) || (B.hidden && act < 0);
                b *= rising ? G_TimeFadeIn(sw, w, 500, 500) : G_TimeFadeOut(sw, w, (uint32_t)-500, 500);
            } else {
                b = sinf((float)w * 0.001f * -(float)e) * 60.0f;
            }
        } else if (sp.biasMode == 2) {
            float aim = B.angle;
            aim = aim < -90.0f ? aim + 180.0f : G_FlipFloat(aim, m);
            b = aim / 90.0f * 60.0f;
        } else {
            b = B.waddleAngle;
        }
        if (D.thinkKind == AI_CONSTANT && B.moving && D.flags[DF_FX_FULLMODEL] &&
            D.values[DV_FX_FULLANGLE_BIAS] != 0) {
            b *= G_ClampFloat(3.0f * B.velocityX, -1.0f, 1.0f);
        }
        if (emp < 0 && lvl < 1.0f) {
            b = sinf(-(float)w * 0.001f * -(float)emp) * 60.0f * (1.0f - lvl) + lvl * b;
        }
        float value = (float)(sp.biasMode == 2 ? v[SV_BIAS_AIM] : v[SV_BIAS]);
        // rb is the share of the lean that turns the sprite, 20 degrees for a value of 50 and a
        // lean of 40. b itself goes on to move the offsets.
        float rb = value * 0.01f * b;
        int32_t neg = v[SV_BIAS_NEG];
        if (neg != 100) {
            float factor = fabsf((float)neg) * 0.01f;
            // Damps the lean to one side only. A value of 0 removes negative leans, -50 halves
            // positive ones, and 100 leaves both alone.
            bool negativeSide = neg >= -1;
            if (negativeSide ? b < 0.0f : b > 0.0f) {
                b *= factor;
            }
            if (negativeSide ? rb < 0.0f : rb > 0.0f) {
                rb *= factor;
            }
        }
        if (emp > 0 && v[SV_FRAME_INACT] == 0) {
            b *= lvl;
            rb *= lvl;
        }
        g += G_FlipFloat(rb, m);
    }
    if (!D.flags[DF_FX_KEEP_EFFECTS]) {
        // Has to come before the ground angle and the hide roll, which a fully hidden sprite
        // keeps.
        g *= 1.0f - h;
    }

    // 21-22: lean frame, ground angle and the hide roll.
    int32_t leanFrame = Stored(v[SV_ANIMATE_BIAS]);
    if (v[SV_ANIMATE_BIAS] > 0) {
        bool groundTurn = false;
        if (v[SV_USEGROUND] && B.awake && B.groundLinedef >= 0 && B.groundLinedef < numMapLinedefs) {
            groundTurn = mapLinedefs[B.groundLinedef].angle != B.slopeTilt;
        }
        // The lean frame is used only if the sprite has it; otherwise the earlier frame stays.
        if ((g != 0.0f || groundTurn) && frames > leanFrame) {
            f = leanFrame;
        }
    }
    if (v[SV_USEGROUND]) {
        g += ctx->kind < 0 ? A.slopeTilt : B.slopeTilt;
    }
    if (v[SV_HIDE_ROLL]) {
        g += G_FlipFloat((float)v[SV_HIDE_ROLL] * h, flag17);
    }

    // 23-25: offsets by lean, hide and aim, and the bob.
    xo += (1.0f - h) * b / 60.0f * (float)v[SV_BIAS_MOVE_X];
    yo += (1.0f - h) * b / 60.0f * (float)v[SV_BIAS_MOVE_Y];
    if (v[SV_BIAS_OFFS_X] || v[SV_BIAS_OFFS_Y]) {
        Vec2 turned = {0.0f, 0.0f};
        G_MoveByAngle(&turned, (1.0f - h) * b, (float)v[SV_BIAS_OFFS_X], (float)v[SV_BIAS_OFFS_Y], false);
        xo += turned.x;
        yo += turned.y;
    }
    xo += (float)v[SV_HIDE_MOVE_X] * h;
    yo -= (float)v[SV_HIDE_MOVE_Y] * h;
    if (v[SV_AIM_MOVE_X] > 0 || v[SV_AIM_MOVE_Y] > 0) {
        float mx = (float)v[SV_AIM_MOVE_X], my = (float)v[SV_AIM_MOVE_Y];
        xo += G_ClampFloat((float)B.aimOffsetX * 0.01f / 15.0f * B.angleDirY, -mx, mx);
        yo += G_ClampFloat(B.angleDirX * (float)B.aimOffsetY * 0.01f / 20.0f, -my, my);
    }
    if (v[SV_BOB]) {
        float lean = A.parent >= 0 && A.parent < numEntities ? entities[A.parent].waddleAngle : B.waddleAngle;
        q = (float)v[SV_BOB] * 0.001f * lean + (float)v[SV_BOB] * 0.001f * B.bobAngle;
        if (k > 0.0f) {
            q *= 1.0f - k;
        }
        // Ordinary sprites take the bob into yo. For rot ones it stays in q and is added to py at
        // the draw call, outside the offset handed over separately.
        if (!rot) {
            yo += q;
            q = 0.0f;
        }
    }
    if (v[SV_BOB_BOUNCY] > 0) {
        float q2 = B.waddleAngle / 60.0f * G_ClampFloat(3.0f * B.velocityX, -1.0f, 1.0f);
        // Only the positive half counts, so the bounce goes one way from the rest position.
        q2 = q2 < 0.0f ? 0.0f : q2 * (float)v[SV_BOB_BOUNCY];
        if (!rot) {
            yo += q2;
        }
    }

    // 26-27: base angle and the fixed angle offset.
    if (rot && sp.animType >= ANIM_PANATTF) {
        g += r;
    } else if (v[SV_AIM] != 0) {
        if (D.thinkKind == AI_ZOMBIE && m && !D.flags[DF_AI_KEEPANGLE]) {
            g = 0.0f;
        } else if (sp.biasMode == 1) {
            g += B.angle;
        } else {
            // Aiming discards the lean, roll and ground angle collected in g; bias mode 1 is the
            // one that adds to them.
            g = B.angle;
        }
    }
    // Added after the aim has replaced g, so the fixed offset always survives and mirrors together
    // with xo.
    g += G_FlipFloat((float)v[SV_ANGLEOFFSET], faceFlag && canFlip);
    if (faceFlag && canFlip) {
        xo = -xo;
    }

    // 28-29: light mode and the alpha rules.
    if (v[SV_DIM] == 2) {
        a *= fxFlicker / 3.0f + 0.3f;
    } else if (v[SV_DIM] == 1) {
        int32_t rate = D.values[DV_FX_DIM];
        if (rate == 0) {
            a *= 1.0f - 0.5f * gamePulse;
        } else {
            // An owner that does not move shifts the phase by its x, so lamps in a row do not
            // pulse in step.
            float phase = (float)c * 0.007f * (float)rate - (A.moveType == MOVE_NONE ? A.x : 0.0f);
            // The negative half of the wave clamps to 0, leaving the sprite dark for half of each
            // cycle.
            a = G_ClampFloat(sinf(phase) * a, 0.0f, 1.0f);
        }
    }
    uint32_t Q = B.timers[TIMER_REFIRE];
    if (ctx->kind > 0) {
        float f1 = G_TimeFadeOut(Q, cc, 0, G_FloatToInt(attack / 3.0f));
        float f2 = G_TimeFadeIn(Q - (uint32_t)G_FloatToInt(0.75f * attack), cc, 0, G_FloatToInt(attack / 4.0f));
        if (v[SV_FADE] > 0) {
            // Positive takes the smaller fade and negative the larger complement: for 0.2 and 0.7
            // that is 0.2 or 0.8.
            a *= f1 < f2 ? f1 : f2;
        } else if (v[SV_FADE] < 0) {
            a *= (1.0f - f1) > (1.0f - f2) ? 1.0f - f1 : 1.0f - f2;
        }
    } else {
        float life = G_TimeFadeOut(B.timers[TIMER_TEMPMISSILE], w, 0, E.values[DV_TEMPMISSILE]);
        if (v[SV_FADE] < 0) {
            a *= 1.0f - life;
        } else if (A.fade || v[SV_FADE] > 0) {
            a *= life;
        }
    }
    if (A.expand && B.timers[TIMER_TEMPMISSILE] > w) {
        // Grows as the lifetime runs out: normal size with all of it left, double at half, triple
        // at the end.
        s *= 3.0f - 2.0f * G_ClampFloat(Ratio(Ahead(B.timers[TIMER_TEMPMISSILE], w),
                                              (float)E.values[DV_TEMPMISSILE]), 0.0f, 1.0f);
    }
    if (v[SV_HIDE_SCALE] > 0) {
        // A positive value enlarges the sprite while shown, a negative one while hidden; 50 adds
        // 0.5 to the scale at the extreme.
        s += (float)v[SV_HIDE_SCALE] * (1.0f - h) * 0.01f;
    } else if (v[SV_HIDE_SCALE] < 0) {
        s += -(float)v[SV_HIDE_SCALE] * h * 0.01f;
    }
    int32_t cloak = E.values[DV_FX_CLOAK];
    if (cloak > 0) {
        uint32_t ct = B.timers[TIMER_CLOAK];
        // Cloaking never goes below a tenth of the alpha, so the owner stays faintly visible.
        a *= G_ClampFloat(ct > w ? Ahead(ct, w) / (float)cloak * fxFlicker : 0.0f, 0.1f, 1.0f);
    }
    if (Q > cc && v[SV_FADE_CHARGE] > 0) {
        a *= G_TimeFadeOut(Q, cc, 0, G_FloatToInt(0.33f * attack));
    } else if (Q > cc && v[SV_FADE_CHARGE] < 0) {
        a *= 1.0f - G_TimeFadeOut(Q, cc, 0, G_FloatToInt(attack));
    }
    int32_t toggle = v[SV_FADE_TOGGLE];
    if (toggle > 0) {
        a *= 1.0f - G_TimeFadeIn(B.timers[TIMER_SWITCH], w, (uint32_t)toggle, toggle);
    } else if (toggle < 0) {
        int64_t length = -(int64_t)toggle;
        a *= G_TimeFadeIn(B.timers[TIMER_SWITCH], w, (uint32_t)length, Clamp32(length));
    }
    // 1 and -1 read the health of B, other values that of A. At 25 of 100 a positive value gives
    // 0.25 of the alpha and a negative one 0.75, so damage sprites appear as health falls.
    int32_t fadeHealth = v[SV_FADE_HEALTH];
    if (fadeHealth != 0) {
        float l;
        if (E.flags[DF_AI_AMMOLIFE]) {
            // A template without ammunition counts as one shot.
            int32_t full = entityTemplates[ctx->e].ammo[1];
            l = (float)B.ammoLife / (float)(full > 0 ? full : 1);
        } else if (fadeHealth == 1 || fadeHealth == -1) {
            int32_t start = G_StartHealth(ctx->e);
            l = start > 0 ? (float)B.health / (float)start : 1.0f;
        } else {
            int32_t start = G_StartHealth(ctx->d);
            l = start > 0 ? (float)A.health / (float)start : 1.0f;
        }
        a *= fadeHealth > 0 ? l : 1.0f - l;
    }
    if (v[SV_ALPHA] != 100) {
        a *= (float)v[SV_ALPHA] * 0.01f;
    }

    // 30: pan speed of scrolling sprites.
    float pan = 0.0f;
    switch (sp.animType) {
    case ANIM_PANATTF:
    case ANIM_PANATTU:
        pan = -B.spinAngles[1];
        break;
    case ANIM_PANATTB:
    case ANIM_PANATTD:
        pan = B.spinAngles[1];
        break;
    case ANIM_PANFORWARD:
    case ANIM_PANUP:
        if (v[SV_PAN_VEL]) {
            // Scrolling by velocity turns round with the facing; the backward types use the
            // opposite flip to run against the forward ones.
            pan = G_FlipFloat((float)v[SV_PAN_VEL], m) * A.rollAngle / 90.0f;
        } else if (v[SV_PAN_TERM]) {
            pan = (float)v[SV_PAN_TERM] * 0.001f * (float)-gameAnimStep;
        } else {
            pan = -B.animPhase;
        }
        break;
    case ANIM_PANBACK:
    case ANIM_PANDOWN:
        if (v[SV_PAN_VEL]) {
            pan = G_FlipFloat((float)v[SV_PAN_VEL], !m) * A.rollAngle / 90.0f;
        } else if (v[SV_PAN_TERM]) {
            pan = (float)v[SV_PAN_TERM] * 0.001f * (float)gameAnimStep;
        } else {
            pan = B.animPhase;
        }
        break;
    default:
        break;
    }

    // 31: frame by time. A sprite with no frames has nothing to animate.
    bool noFrames = false;
    // Signed, since the change time can lie ahead of the clock; Wrap brings the negative steps
    // back into range.
    double since = (double)w - (double)T;
    int32_t animate = v[SV_ANIMATE];
    bool assisted = v[SV_ASSIST_FRAME] > 0 &&
                    ((E.thinkKind == AI_USER && playerStates[E.playerSlot < 2 ? E.playerSlot : 0].inAssistZone) ||
                     (B.timers[TIMER_FIRST] > cc && !frozen));
    // The assist frame comes before the timed animations, whichever of them are set.
    if (assisted) {
        f = Stored(v[SV_ASSIST_FRAME]);
    } else if (animate > 0) {
        if (o && active != 2) {
            f = 0;
        } else if (frames > 0) {
            // A rate of 100 is 10 frames a second. At rate 50, 1234 ms make 6 whole steps, which
            // is frame 2 of 4.
            f = Wrap(since * (double)animate * 0.0001, frames);
        } else {
            noFrames = true;
        }
    } else if (v[SV_ANIMATE_TO] > 0) {
        // Plays once from the starting frame and stays on the last, unlike the looping forms.
        f = G_ClampInt(Clamp32((int64_t)f + G_FloatToInt((float)(since * 0.0001 * v[SV_ANIMATE_TO]))), 0, frames - 1);
    } else if (animate < 0) {
        if (frames <= 0) {
            noFrames = true;
        } else if (o) {
            f = frames - 1;
        } else {
            // Runs backward from the last frame: one step into 4 frames shows frame 2.
            f = frames - 1 - Wrap(since * 0.0001 * -(double)animate, frames);
        }
    }
    bool grenadeHidden = false;
    if (v[SV_FRAME_INACT] > 0 && o) {
        f = Stored(v[SV_FRAME_INACT]);
    } else if (v[SV_FRAME_GREN] != 0 && B.timers[TIMER_GRENADE] > cc) {
        if (v[SV_FRAME_GREN] > 0) {
            f = Stored(v[SV_FRAME_GREN]);
        } else {
            a = 0.0f;
            // Remembered because the offset fade below would otherwise set alpha back to 1 and
            // show the sprite again.
            grenadeHidden = true;
        }
    }

    // 32-34: the mirror of the drawing, fades by offset, frame additions.
    bool fb;
    if (v[SV_FACE] > 0) {
        fb = v[SV_FACE] == 2;
    } else if (v[SV_FACE] == -4) {
        fb = A.facingFlag != 0;
    } else {
        fb = m;
    }
    if (v[SV_INVERTFACE]) {
        fb = !fb;
    }
    if ((v[SV_FADE_X] || v[SV_FADE_Y]) && !grenadeHidden) {
        // Alpha becomes movement: 0.5 with a value of 10 shifts the sprite by 5, and it is then
        // drawn opaque.
        xo += G_FlipFloat((float)v[SV_FADE_X] * a, fb);
        yo += G_FlipFloat((float)v[SV_FADE_Y] * a, fb);
        a = 1.0f;
    }
    if (v[SV_FRAME_RANDOM]) {
        f = Clamp32((int64_t)f + A.randomFrame);
    }
    if (v[SV_FRAME_FACE] && fb) {
        f = Clamp32((int64_t)f + v[SV_FRAME_FACE]);
    }

    // 35-36: spin, angle factor and the scale pulse.
    if (v[SV_ROLL]) {
        bool keep = D.flags[DF_FX_KEEP_EFFECTS] != 0;
        bool rolls = !o || keep;
        if (rolls) {
            // Normally the spin counts from the last switch and so starts at 0; keep, realtime and
            // switched-off sprites run on the clock alone.
            double base = (keep || B.realtime || o) ? 0.0 : (double)T;
            int32_t n = Wrap(((double)c - base) * v[SV_ROLL] * 0.0033, 359);
            if (fb && v[SV_FACE] == 0) {
                n = 0;
            }
            g += (float)n;
        }
    }
    if (v[SV_ANGLEFACTOR] != 100) {
        // Scales the whole angle, with the spin and fixed offset included, so 0 pins the sprite
        // upright.
        g *= (float)v[SV_ANGLEFACTOR] * 0.01f;
    }
    if (v[SV_PULSE] > 0 && !o) {
        float z = sinf((float)v[SV_PULSE] * 0.0002f * (float)c);
        // Only the positive half wave counts: the sprite swells by up to 0.1 and never shrinks.
        if (z > 0.0f) {
            s += 0.1f * z;
        }
    }

    // 37-39: snow-blind static, the light offset, additive sprites.
    int32_t blind = v[SV_HARDLIGHT];
    const int32_t* staticBox = D.offsets[DO_FX_SNOWBLIND];
    if (blind > 0 && staticBox[0] > 0 && staticBox[1] > 0) {
        float l = G_ClampFloat((float)Stored(blind) * 0.01f + 1.0f - lvl, 0.0f, 1.0f);
        if (l > 0.0f) {
            G_DrawScreenStatic(G_FloatToInt(ctx->x), G_FloatToInt(ctx->yd), staticBox[0], staticBox[1], 1.0f, l,
                               l > 0.3f || lvl < 1.0f);
        }
    }
    if (v[SV_LIGHT_OFFSET] && !rot) {
        // Taken without the plain sprite offset, so the light gets only the added motion. This
        // runs ahead of the returns below, so an invisible sprite can still carry the light.
        ctx->lightOffset[0] = xo - G_FlipFloat((float)sp.relocateX, fb);
        ctx->lightOffset[1] = yo - (float)sp.relocateY;
        ctx->lightOffsetFound = true;
        gameLightOffset[0] = ctx->lightOffset[0];
        gameLightOffset[1] = ctx->lightOffset[1];
    }
    ctx->lastShaded = shaded;

    // 40: draw.
    if (s != 1.0f) {
        // Offsets grow with the sprite, or scaled pieces would drift apart at their joints.
        xo *= s;
        yo *= s;
    }
    // Written as a negated test so that a NaN alpha is rejected too.
    if ((ctx->scissorOn && !ctx->visible) || !(a > 0.0f) || f < 0 || noFrames) {
        return;
    }
    // The editor falls back to the sprite's own image, which then has to exist.
    bool layer = sp.layer > 0 && !editActive;
    // Protects the frame lookups below; a layer sprite does not index the frames and may pass.
    if (!layer && (!image || f >= frames)) {
        return;
    }
    // The second weapon piece appears only on slot 0 of an akimbo owner, unless it is a rot,
    // panning or filled sprite.
    if (weapon2 && !rot && !PanType(sp.animType) && v[SV_FILL_W] <= 0 && v[SV_FILL_H] <= 0 &&
        !(slot == 0 && A.akimbo > 0)) {
        return;
    }
    bool additive = blind > 0;
    if (additive) {
        drawLayer.blend(true);
    }
    if (layer) {
        // Layers are numbered from 1, with 0 meaning none, so the image index is one lower.
        int32_t l = G_ClampInt(sp.layer, 1, MAP_MAX_LAYERS) - 1;
        drawLayer.sprite(&mapLayerImages[l], px + xo, py + yo, v[SV_OFFS_X], v[SV_OFFS_Y], g, a, s, fb, fullbright,
                         shaded);
    } else if (PanType(sp.animType) || v[SV_FILL_W] > 0 || v[SV_FILL_H] > 0) {
        bool vertical = sp.animType == ANIM_PANUP || sp.animType == ANIM_PANDOWN || sp.animType == ANIM_PANATTU ||
                        sp.animType == ANIM_PANATTD;
        // Offset and position go in separately here, and q joins py, because px and py alone are
        // the owner's point.
        drawLayer.tiledImage(px, py + q, v[SV_OFFS_X], v[SV_OFFS_Y], xo, yo, v[SV_FILL_W], v[SV_FILL_H], g,
                             &image->frames[f], pan, vertical, s, a, fb, rot, fullbright, shaded);
    } else if (rot) {
        drawLayer.spriteEx(image, f, px, py + q, (float)v[SV_OFFS_X], (float)v[SV_OFFS_Y], g, s, a, fb, fullbright,
                           r, xo, yo, shaded, F.flags[DF_FX_WEAPON_MOUNT] != 0);
    } else {
        drawLayer.sprite(&image->frames[f], px + xo, py + yo, v[SV_OFFS_X], v[SV_OFFS_Y], g, a, s, fb, fullbright,
                         shaded);
    }
    // Additive blending must end with this sprite, or the next ones would be drawn with it as
    // well.
    if (additive) {
        drawLayer.blend(false);
    }
}
