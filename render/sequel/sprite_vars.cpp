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

// G_DrawSpriteList walks a part definition's sprites in index order, and G_DrawEntitySprite gives
// each one a fresh SpritePass that fourteen steps read and rewrite in turn. The early steps settle
// state, mirror and kick, the middle ones build angle, offsets and alpha, and SpriteDraw checks
// the result and picks a draw call. The order matters, since a later step often scales or replaces
// what an earlier one left in the same field. Between sprites, the PartContext carries the scissor
// state, light offset and last shading on.
PLIXO_GAME_BEGIN

namespace {

// value / length with no length to divide by giving 0.
float Ratio(float value, float length) {
    // An attackInterval of 0 ends up here as the length, so callers need no test of their own. A
    // NaN length fails the comparison too and gives 0.
    return length > 0.0f ? value / length : 0.0f;
}

// A whole number of steps that have passed, modulo a count, never
// negative.
int32_t Wrap(double steps, int32_t count) {
    // fmod keeps the sign of its first argument, so -1.5 steps with count 4 become -1 and then 3.
    double n = fmod(trunc(steps), (double)count);
    // A count of 0 or endless steps make fmod return NaN, which must not reach the integer cast.
    if (!(n == n)) {
        return 0;
    }
    return (int32_t)(n < 0.0 ? n + count : n);
}

// The value of a variable stored as value + 1.
int32_t Stored(int32_t plusOne) {
    // A stored 3 means 2, and a stored 0 means not set, so callers use the result only after
    // testing the variable for more than 0. The 64-bit subtraction keeps the lowest int32 from
    // overflowing.
    return G_ClampInt32((int64_t)plusOne - 1);
}

// The pan types have to stay one unbroken run of the enum. The tests against ANIM_PANATTF in the
// aim and offset steps rely on the same order.
bool PanType(int32_t type) {
    return type >= ANIM_PANFORWARD && type <= ANIM_PANATTD;
}

// One sprite of a part as its variables shape it. The owner B and the
// part A with their definitions E and D, the weapon and firing definitions
// W and F; offsets xo, yo, alpha a, scale s, angle g, full-model angle r,
// frame f, kick k, lean b, hide level h, bob q; m the mirror, o the off
// state since time T.
struct SpritePass {
    // Shared by the whole sprite list, so a write through it is seen by the sprites that follow.
    PartContext* ctx;
    int32_t index;
    float px, py;
    const Entity& A;
    const Entity& B;
    const EntityDef& D;
    const EntityDef& E;
    const EntityDef& W;
    const EntityDef& F;
    const EntitySprite& sp;
    const int32_t* v = nullptr;
    uint32_t w = 0, c = 0, cc = 0;
    float lvl = 0.0f;
    bool rot = false;
    float tilt = 0.0f;
    int32_t slot = 0;
    bool weapon = false, weapon1 = false, weapon2 = false;
    bool akimbo = false;
    float attack = 0.0f;
    const SpriteRecord* image = nullptr;
    int32_t frames = 0, top = 0;
    float xo = 0.0f, yo = 0.0f, a = 0.0f, s = 0.0f, g = 0.0f, r = 0.0f;
    int32_t f = 0;
    float k = 0.0f, b = 0.0f, h = 0.0f, q = 0.0f;
    bool fullbright = false, shaded = false;
    // The mirror m steers angles and may change from step to step. faceFlag keeps the mirror that
    // decides whether xo is negated, and fb, set in SpriteFrame, is the one handed to the draw
    // calls.
    bool m = false, canFlip = false, faceFlag = false;
    bool o = false;
    uint32_t T = 0;
    int32_t emp = 0, active = 0;
    bool frozen = false, swingFrame = false, rollFlip = false;
    float pan = 0.0f;
    bool noFrames = false;
    bool fb = false;
};

// The sprite's image, its starting offsets, alpha, scale and frame, and
// its light and mirror flags.
void SpriteStart(SpritePass& p) {
    p.v = p.sp.vars;
    // Three clocks are in use: weapon timers such as firing, reload and refire are compared with
    // cc, switch, cloak and life timers with w, while rolls and pulses run on c. Mixing them up
    // would make effects start or end at the wrong moment.
    p.w = p.ctx->worldClock;
    p.c = p.ctx->partClock;
    p.cc = p.ctx->ownerClock;
    p.lvl = p.ctx->fadeLevel;
    p.rot = p.ctx->fullModel;
    p.tilt = p.ctx->slideShape;
    p.slot = p.ctx->slot;
    p.weapon = p.sp.animType == ANIM_WEAPON;
    p.weapon2 = p.weapon && p.sp.weaponSprite == 2;
    p.weapon1 = p.weapon && !p.weapon2;
    p.akimbo = p.slot == 0 && p.B.akimbo > 0;
    p.attack = (float)p.F.attackInterval;

    // Image, offsets, colours and mirroring.
    p.image = G_SpriteRecord(p.ctx->partDef, p.index);
    // A missing image counts as 0 frames, which lets the later steps run without a null test until
    // SpriteDraw drops the sprite.
    p.frames = p.image ? G_ClampInt(p.image->numFrames, 0, SPRITE_FRAMES) : 0;
    // This is the last frame index, so it is -1 for an image without frames. That is why clamps
    // against it first replace a negative top with 0.
    p.top = p.sp.layer > 0 ? 0 : p.frames - 1;
    p.xo = (float)p.sp.relocateX;
    // The ground fix grows with the slope: a value of 4 adds 2 to yo at a tilt of 22.5 and 4 at
    // 45, whichever way the slope leans.
    p.yo = (float)p.sp.relocateY + (float)p.D.values[DV_FX_GROUNDFIX] * fabsf(p.A.slopeTilt) / 45.0f;
    p.a = p.ctx->alpha;
    p.s = p.ctx->scale;
    p.g = 0.0f;
    p.r = p.B.angle;
    p.f = p.v[SV_FRAME];
    p.k = 0.0f;
    p.b = 0.0f;
    p.h = 0.0f;
    p.q = 0.0f;
    p.fullbright = p.A.allSpritesMode1 || p.sp.mode == 1;
    // Mode 0 follows the owner's spriteMode, while modes 1 and 2 decide for the sprite itself.
    p.shaded = p.sp.mode == 2 || (p.sp.mode == 0 && p.B.spriteMode >= 1);
    p.m = p.B.facing && !p.E.flags[DF_FX_NOFACE] && !p.D.flags[DF_FX_NOFACE];
    p.canFlip = (p.weapon || p.v[SV_AIM] == 1) ? !p.E.flags[DF_AI_WEAPON_NOFLIP] : true;
}

// State: whether the part counts as off and since when, the sprites shown
// only in one state, the scale, the scissor that carries over to the next
// sprites, and the face.
void SpriteState(SpritePass& p) {
    // The off state and the time it last changed.
    p.emp = p.v[SV_EMP];
    p.active = p.v[SV_ACTIVE];
    // With emp above 0 the off state follows the part's awake value, and a hidden part can force
    // it on. T is then the later of the first wake and the last switch.
    if (p.emp > 0) {
        if (p.active != 0) {
            p.o = (p.A.hidden && !p.D.flags[DF_FX_KEEP_EFFECTS]) ? true : p.A.awake != 0;
        } else {
            p.o = (p.A.hidden && p.emp == 2) ? true : p.A.awake != 0;
        }
        p.T = p.B.timers[TIMER_FIRST_WAKE] < p.B.timers[TIMER_SWITCH] ? p.B.timers[TIMER_SWITCH]
                                                                      : p.B.timers[TIMER_FIRST_WAKE];
    } else {
        p.T = p.B.timers[TIMER_SWITCH];
        // The first rule that applies wins: blinking, then the definition's active modifier, then
        // the full-model rule, then the part's own hidden value. Blinking also moves T to its own
        // timer, so the hide animation is timed from the blink.
        if (p.v[SV_HIDE_BLINK] > 0) {
            p.o = p.B.blinkState != 0;
            p.T = p.B.timers[TIMER_BLINK];
        } else if (p.D.values[DV_AI_ACTIVE_MODIFIER] != 0) {
            p.o = p.ctx->activeCondition;
        } else if (p.rot) {
            p.o = p.D.thinkKind == AI_MISSILE ? p.A.hidden != 0 : p.B.hidden != 0;
        } else {
            p.o = p.A.hidden != 0;
        }
    }

    // Shown only in one state, alive or dead.
    if (p.emp > 0) {
        // A sprite tied to one state is faded by the level here, not cut. With level 0.25 and
        // alpha 0.8, active 1 gives 0.2 and active 2 gives 0.6. Without emp, the branch below
        // switches it straight to 0.
        if (p.active == 1) {
            p.a = p.lvl * p.ctx->alpha;
        } else if (p.active == 2) {
            p.a = (1.0f - p.lvl) * p.ctx->alpha;
        }
        if (p.emp > 1 && p.active != 0 && p.o) {
            p.a = 0.0f;
        }
    } else if ((p.active == 1 && p.o) || (p.active == 2 && !p.o)) {
        p.a = 0.0f;
    }
    // A positive value shows the sprite while the owner's health is above HEALTH_DESTROYED, a
    // negative one shows it from that point down.
    if ((p.v[SV_ALIVE] > 0 && p.B.health <= HEALTH_DESTROYED) || (p.v[SV_ALIVE] < 0 && p.B.health > HEALTH_DESTROYED)) {
        p.a = 0.0f;
    }

    // Scale and the per-sprite scissor, which carries over.
    if (p.v[SV_SCALE] > 0) {
        p.s = (float)p.v[SV_SCALE] * 0.01f * p.s;
    }
    // Besides a negative variable, a weapon or full-model sprite lifts the clip once the hide-move
    // timer has run out and the owner is not hidden.
    if (p.ctx->scissorOn &&
        (p.v[SV_SCISSORS] < 0 || ((p.weapon || p.rot) && p.B.timers[TIMER_HIDE_MOVE] <= p.w && !p.B.hidden))) {
        if (p.ctx->visible) {
            drawLayer.scissorOff();
        }
        p.ctx->scissorOn = false;
    } else if ((p.v[SV_SCISSORS] > 0 || p.E.flags[DF_FX_SCISSORS]) && !p.ctx->scissorOn && p.ctx->hasBox) {
        // Back on only with the box of this part, never one another drawer
        // Left behind.
        if (p.ctx->visible) {
            // Once the box has given false, visible stays false and is not tried again here.
            // Sprites drawn with the scissor on are then skipped in SpriteDraw.
            p.ctx->visible = drawLayer.scissor(p.ctx->box[0], p.ctx->box[1], p.ctx->box[2], p.ctx->box[3], false);
        }
        p.ctx->scissorOn = true;
    }

    // Face.
    if (p.v[SV_FACE] == -3) {
        p.m = false;
        p.faceFlag = false;
    } else {
        p.faceFlag = p.m;
    }
}

// Weapon motion: recoil and reload offsets, and the kick of weapon
// pieces.
void SpriteRecoil(SpritePass& p) {
    // Recoil and reload motion.
    p.frozen = p.B.weaponSwitch != 0;
    if (!p.weapon && p.B.timers[TIMER_FIRING] > p.cc && !p.frozen) {
        // The offset is largest right after the shot and shrinks with the time left: a kick of 8
        // with 50 of 200 left takes 2 off xo. The clamp holds it to the kick when the timer is
        // longer than the interval.
        float left = Ratio(G_TimeLeft(p.B.timers[TIMER_FIRING], p.cc), p.attack);
        float kx = (float)p.v[SV_KICK_X], ky = (float)p.v[SV_KICK_Y];
        p.xo -= G_ClampFloat(left * kx, -fabsf(kx), fabsf(kx));
        p.yo -= G_ClampFloat(left * ky, -fabsf(ky), fabsf(ky));
    }
    if (p.B.timers[TIMER_RELOAD] > p.cc && !p.frozen && p.F.flags[DF_FX_RELOAD]) {
        float rt = G_TimeLeft(p.B.timers[TIMER_RELOAD], p.cc);
        float third = p.attack / 3.0f;
        float fr;
        if (p.v[SV_RELOAD_SNAP]) {
            // With an attack interval of 600, the snap moves out during the first 200, holds, and
            // returns over the last 200: 500 left gives 0.5, 300 left gives 1.5 and is clamped to
            // 1, 100 left gives 0.5.
            fr = rt > third ? Ratio(p.attack - rt, third) : Ratio(rt, third);
        } else if (rt > 2.0f * p.attack / 3.0f) {
            fr = 0.0f;
        } else {
            // Without the snap, nothing moves until two thirds are left. For an interval of 600,
            // 300 left gives 0.5, 200 left gives the full 1, and 100 left is back at 0.5.
            fr = rt > third ? 1.0f - Ratio(rt - third, third) : Ratio(rt, third);
        }
        fr = G_ClampFloat(fr, 0.0f, 1.0f);
        p.xo -= (float)G_FloatToInt((float)p.v[SV_RELOAD_X] * fr);
        p.yo += (float)G_FloatToInt((float)p.v[SV_RELOAD_Y] * fr);
        float roll = (float)p.v[SV_RELOAD_ROLL];
        // Small rolls go out and back with the reload offset. A roll of 360 or more unwinds in one
        // direction instead: with interval 600 it holds until 396 is left and is at half with 198
        // left. A full turn looks the same as none, so starting at 360 shows no jump.
        if (fabsf(roll) < 360.0f) {
            p.r += G_FlipFloat(roll * fr, p.m && p.canFlip);
        } else {
            p.r += G_FlipFloat(G_ClampFloat(Ratio(rt, 0.66f * p.attack), 0.0f, 1.0f) * roll, p.m && p.canFlip);
        }
    }

    // Kick of weapon pieces; the second pistol follows its own side.
    if (p.weapon || p.rot) {
        uint32_t timer = (p.weapon2 && !p.rot) ? p.B.timers[TIMER_FIRING2] : p.B.timers[TIMER_FIRING];
        if (timer > p.cc && !p.frozen) {
            // The kick is the time left in hundreds, so 250 gives 2.5. SV_KICK_X caps it only when
            // positive.
            p.k = G_TimeLeft(timer, p.cc) / 100.0f;
            if (p.v[SV_KICK_X] > 0) {
                p.k = G_ClampFloat(p.k, 0.0f, (float)p.v[SV_KICK_X]);
            }
        }
        // With two pistols, the first takes its side from prevFacing. faceFlag has to follow, or
        // xo would be mirrored for the other side in SpriteOffsets.
        if (p.akimbo && (p.weapon1 || p.rot)) {
            p.m = p.B.prevFacing != 0;
            p.faceFlag = p.m;
        }
    }
}

// Weapon angles: the aim with the sliding tilt, melee swings, grenade
// throws and push-ups, and the kick pushing the piece back.
void SpriteAim(SpritePass& p) {
    // Aim angle and the sliding tilt.
    if (p.weapon && !p.rot) {
        p.g = p.weapon2 ? p.B.prevAngle : p.B.angle;
        if (p.E.thinkKind == AI_ZOMBIE && p.E.values[DV_FX_WADDLE_AIM] == 0) {
            p.g = 0.0f;
        }
        if (p.D.flags[DF_FX_WEAPON_AIMING]) {
            // Past the vertical the piece is mirrored and turned back by 180 so that it stays
            // upright: an aim of 120 is drawn as a mirrored -60.
            p.m = p.g > 90.0f || p.g < -90.0f;
            p.g -= p.m ? 180.0f : 0.0f;
        }
        if (p.E.thinkKind == AI_USER && p.E.values[DV_FX_FULLANGLE_TILT] != 0) {
            p.g -= p.ctx->flipAngle;
        }
    }
    // Sliding blends the angle towards 90 degrees by the tilt. A full model at angle 0 with tilt
    // 0.5 gets 45 and moves 3.5 in yo, while a weapon piece blends g and shifts in xo.
    if (p.tilt > 0.0f) {
        if (p.rot || p.sp.animType >= ANIM_PANATTF) {
            p.r = (1.0f - p.tilt) * p.r + 90.0f * p.tilt;
            p.yo += 7.0f * p.tilt;
        } else if (p.weapon) {
            p.g = G_FlipFloat(90.0f * p.tilt, p.m) + (1.0f - p.tilt) * p.g;
            p.xo -= 7.0f * p.tilt;
        }
    }

    // Melee swing, grenade throw and push-up angles.
    p.swingFrame = false;
    if (p.weapon || p.rot) {
        uint32_t S = p.B.timers[TIMER_SWING];
        // Values from -99 to 99 scale the swing kick. The neutral 100 lies outside the range, so
        // such sprites take the plain turn below.
        bool factor = p.v[SV_ANGLEFACTOR] >= -99 && p.v[SV_ANGLEFACTOR] <= 99;
        bool swinging = S > p.cc && !(p.E.flags[DF_FX_WADDLE_ATTACK] && p.E.values[DV_FX_WADDLE_AIM] != 0);
        // Full models turn through r, except the attack-pan types, which turn through g like
        // single weapon pieces.
        auto turnBy = [&](float angle) {
            if (p.rot && p.sp.animType < ANIM_PANATTF) {
                p.r -= angle;
            } else if (p.weapon || (p.rot && p.sp.animType >= ANIM_PANATTF)) {
                p.g -= angle;
            }
        };
        if (swinging) {
            float left = G_TimeLeft(S, p.cc);
            if (!p.F.flags[DF_FX_WEAPON_MOUNT]) {
                // The kick rises and falls in a triangle over 500 clock units: 400 left gives 20
                // and folds back to 5, 250 left is the peak of 12.5, and 0 left ends at 0.
                p.k = left / 20.0f;
                if (p.k > 12.5f) {
                    p.k = 25.0f - p.k;
                }
                if (factor) {
                    p.k *= fabsf((float)p.v[SV_ANGLEFACTOR]) / 100.0f;
                }
            }
            float add;
            if (factor) {
                add = left < 250.0f ? 360.0f * G_TimeFadeOut(S, p.cc, 0, 250)
                                    : 360.0f * G_TimeFadeIn(S, p.cc, (uint32_t)-250, 250);
            } else {
                // 0.72 per unit makes one full turn of 500 units: 500 left is 360 degrees, 250
                // left is 180.
                add = left * 0.72f;
            }
            p.g += G_FlipFloat(add, p.m);
            // swingFrame tells SpriteAnimation to leave frame 0 alone, since it would otherwise
            // choose a weapon frame over it.
            if (p.slot == 0 && p.ctx->kind > 0) {
                p.f = 0;
                p.swingFrame = true;
            }
        } else if (p.slot >= 0) {
            uint32_t G = p.B.timers[TIMER_GRENADE];
            if (G > p.cc) {
                float turn;
                if (!p.v[SV_ROLL_GRENADE] && !p.weapon2) {
                    turn = G_RecoilOffset(p.B, p.ctx->weaponDef, p.E.clockIndex, p.m);
                } else {
                    float gt = G_TimeLeft(G, p.cc);
                    // The throw turns in from 500 to 350 units left, holds, and turns back out:
                    // 425 left gives 0.5, 225 is the last full value, 150 gives 0.5 again, and it
                    // is over at 75. Full strength is 60 degrees, and a negative grenade angle on
                    // the weapon cancels the turn.
                    float e = gt > 350.0f ? 1.0f - G_ClampFloat((gt - 350.0f) / 150.0f, 0.0f, 1.0f)
                                          : G_ClampFloat(gt / 150.0f - 0.5f, 0.0f, 1.0f);
                    turn = -G_FlipFloat(60.0f * e, p.m);
                    if (p.W.values[DV_FX_GRENADE_ANGLE] < 0) {
                        turn = 0.0f;
                    }
                }
                turnBy(turn);
            } else if (p.F.flags[DF_FX_PUSHUP]) {
                // The push-up grows with the square of the kick, so 3 gives 9 degrees, and from 5
                // on it stays at 25.
                turnBy(-G_FlipFloat(G_ClampFloat(p.k * p.k, 0.0f, 25.0f), p.m));
            }
        }
    }

    // Aim sprites turn with the owner; the kick pushes the piece back.
    if (p.v[SV_AIM] == 1 && p.m) {
        p.g += 180.0f;
    }
    if (p.rot && !p.D.flags[DF_FX_WEAPON_MOUNT]) {
        p.xo -= p.k;
    } else if (p.weapon2) {
        p.xo -= p.k * p.B.prevAngleDirY;
        p.yo -= G_FlipFloat(p.k * p.B.prevAngleDirX, p.m);
    } else if (p.weapon1 && !p.F.flags[DF_FX_WEAPON_MOUNT]) {
        // angleDirY drives xo and angleDirX drives yo, here as well as for the second pistol and
        // the aim offsets. Swapping them to match their names would push the kick sideways.
        float u = G_FlipFloat(p.k * p.B.angleDirY, p.m && (p.v[SV_AIM] == 1 || !p.canFlip));
        float vv = G_FlipFloat(p.k * p.B.angleDirX, p.m && p.v[SV_AIM] != 1);
        // While sliding, the piece itself is turned by up to 90 degrees, so the two kick
        // components trade places in step with the tilt. At tilt 1 they are fully swapped.
        if (p.tilt > 0.0f) {
            p.xo -= (1.0f - p.tilt) * u + p.tilt * vv;
            p.yo -= (1.0f - p.tilt) * vv + p.tilt * u;
        } else {
            p.xo -= u;
            p.yo -= vv;
        }
    }
    // For owners not run by AI_USER the aim angle alone turns the piece. faceFlag is left as it
    // was, so xo can still be mirrored.
    if (p.v[SV_AIM] == 1 && p.E.thinkKind != AI_USER) {
        p.m = false;
    }
}

// The hide level h of the hide animation, 1 fully hidden.
void SpriteHideLevel(SpritePass& p) {
    // The level is worked out only for sprites with a hide effect. For the others h stays 0, and
    // every term scaled by it or by 1 - h is left neutral.
    if (p.v[SV_HIDE_MOVE_X] || p.v[SV_HIDE_MOVE_Y] || p.v[SV_HIDE_ROLL] || p.v[SV_HIDE_SCALE]) {
        int32_t hideTime = p.v[SV_HIDE_TIME];
        // With no change on record there is nothing to fade from, so the level goes straight to
        // its end value.
        if (p.T == 0) {
            p.h = p.o ? 1.0f : 0.0f;
        } else {
            if (p.v[SV_HIDE_BLINK] > 0) {
                // The sign of the delay picks the direction it acts on. With a hide time of 300, a
                // delay of -200 passes 500 when going off and 300 when coming on; a delay of 200
                // does the reverse.
                p.h = G_TimeFadeOut(p.T, p.w, 0, hideTime);
            } else if (p.v[SV_HIDE_DELAY] < 0) {
                p.h = G_TimeFadeIn(p.T, p.w, (uint32_t)((int64_t)hideTime - (p.o ? p.v[SV_HIDE_DELAY] : 0)), hideTime);
            } else {
                p.h = G_TimeFadeIn(p.T, p.w, (uint32_t)((int64_t)(p.o ? 0 : p.v[SV_HIDE_DELAY]) + hideTime), hideTime);
            }
            // One fade serves both directions: used as it is while the tested state holds, and as
            // 1 minus it otherwise, so 0.3 becomes 0.7. Hide mode 1 tests the owner's hidden value
            // in place of the sprite's off state.
            bool tested = p.E.hideMode == 1 ? p.B.hidden != 0 : p.o;
            if (!tested) {
                p.h = 1.0f - p.h;
            }
        }
    }
}

// The animation type: weapon frames, roll angles and charge frames.
void SpriteAnimation(SpritePass& p) {
    // For SV_FACE 0, 1 and 2 this follows the same rule as fb, which is not set until SpriteFrame
    // and so cannot be used yet.
    p.rollFlip = p.m ? p.v[SV_FACE] != 1 : p.v[SV_FACE] == 2;
    switch (p.sp.animType) {
        case ANIM_WEAPON:
            // A frame set through SV_FRAME switches off both automatic choices, and the
            // definition's own weapon frame comes before the one by slot.
            if (p.D.values[DV_FX_WEAPON_FRAME] >= 0 && p.v[SV_FRAME] == 0) {
                p.f = G_ClampInt(p.D.values[DV_FX_WEAPON_FRAME], 0, p.top > 0 ? p.top : 0);
            } else if (!p.swingFrame && p.v[SV_FRAME] == 0) {
                if (p.slot == 0 && (p.m != (p.B.facing != 0) || p.weapon2)) {
                    p.f = 1;
                } else if (p.weapon1 && p.top >= 1 && (p.slot != 0 || !p.akimbo)) {
                    // Slot 0 uses frame 2, slot 1 frame 3, and so on. Nothing limits this to the
                    // image, so a slot without a frame of its own is dropped in SpriteDraw.
                    p.f = G_ClampInt32(2 + (int64_t)p.slot);
                }
            }
            break;
        case ANIM_ROLLVEL:
            p.g = p.B.rollAngle;
            break;
        case ANIM_ROLLATT:
            p.g += G_FlipFloat(p.B.spinAngles[0], p.rollFlip);
            break;
        case ANIM_ROLLATTPAN:
            p.g += G_FlipFloat(100.0f * p.B.spinAngles[1], p.rollFlip);
            break;
        case ANIM_CHARGE:
            if (!p.frozen) {
                int32_t charge = p.F.values[DV_CHARGE];
                // Without a charge time, top becomes 1, which leaves two frames: 1 while the
                // refire timer runs and 0 otherwise.
                if (charge <= 0) {
                    p.top = 1;
                }
                uint32_t C = p.B.timers[TIMER_CHARGE];
                if (C > p.cc) {
                    // Short charges animate faster. With charge 500, 400 left and top 4, 100 units
                    // are done at rate 0.0035, giving 1.4 and so frame 1. The last frame is
                    // reached before the charge ends if it is long enough, and the clamp holds it
                    // there.
                    float rate = 0.0015f + (charge < 600 ? 0.002f : 0.0f);
                    float done = (float)charge - G_TimeLeft(C, p.cc);
                    p.f = G_ClampInt(G_FloatToInt(done * rate * (float)p.top), 0, p.top);
                } else {
                    p.f = p.B.timers[TIMER_REFIRE] > p.cc ? p.top : 0;
                }
            }
            break;
        case ANIM_CHARGE_INV:
            p.f = p.top;
            if (p.B.timers[TIMER_REFIRE] > p.cc && !p.frozen) {
                // This runs the other way round: just after a shot the frame is 0, at half the
                // interval with top 4 it is 2, and when the timer ends it rests at top.
                float ratio = Ratio(G_TimeLeft(p.B.timers[TIMER_REFIRE], p.cc), p.attack);
                p.f = p.top - G_ClampInt(G_FloatToInt(ratio * (float)p.top), 0, p.top > 0 ? p.top : 0);
            }
            break;
        default:
            break;
    }
}

// Blinking faces and heads that follow the aim.
void SpriteHead(SpritePass& p) {
    if (p.v[SV_ANIMATE_FACE] > 0 && p.B.blinkState) {
        p.f = Stored(p.v[SV_ANIMATE_FACE]);
    }
    if (p.v[SV_AIM_HEAD] > 0) {
        float head;
        if (p.slot < 0) {
            head = p.B.prevAngle;
            if (p.E.flags[DF_AI_BOSS] && p.B.moveType == MOVE_NONE) {
                p.m = head < -90.0f;
                if (p.m) {
                    head += 180.0f;
                }
            } else {
                p.m = p.B.facing != 0;
                // A mirrored owner's angle is turned by 180 first, so an aim of -170 becomes 10.
                // The clamp then keeps the head within a quarter turn either way.
                head = G_ClampFloat(head + (p.m ? 180.0f : 0.0f), -90.0f, 90.0f);
            }
        } else {
            head = p.akimbo ? p.B.prevAngle : p.B.angle;
        }
        // The head follows only a third of the aim: 60 degrees of aim turn it by 19.8.
        p.g = head * 0.33f;
        if (p.D.values[DV_FX_FULLANGLE_TILT] != 0 && !p.D.flags[DF_FX_FULLANGLE_IGNORE]) {
            if (p.D.flags[DF_FX_FULLANGLE_TILTVEL]) {
                p.g -= (float)p.D.values[DV_FX_FULLANGLE_TILT] * 0.01f * p.A.swayTilt;
            } else {
                p.g -= p.B.swayTilt;
            }
        }
        // A negative emp doubles as the resting angle while the level is low: with emp -20 and
        // level 0.25, an unmirrored head gets -15 plus a quarter of its aim angle.
        if (p.emp < 0 && p.lvl < 1.0f) {
            p.g = (1.0f - p.lvl) * G_FlipFloat((float)p.emp, p.m) + p.lvl * p.g;
        }
        // A kick pulls the head towards 66 degrees: at 0.5 an unmirrored angle of 20 becomes 33 +
        // 10 = 43. Full models take 0.3 of that pull.
        if (p.k > 0.0f) {
            p.g = G_FlipFloat(66.0f, p.m) * p.k * (p.rot ? 0.3f : 1.0f) + (1.0f - p.k) * p.g;
        }
    }
}

// Lean: the sway or lean angle, the lean frame, the ground angle and the
// hide roll.
void SpriteLean(SpritePass& p) {
    // Lean.
    bool biasOn = p.sp.biasMode != 0 || p.v[SV_BIAS_CONSTANT] != 0;
    if (biasOn) {
        int32_t e = p.v[SV_BIAS_CONSTANT];
        // The constant sets speed and direction of a sway of 60 degrees each way. A value of 2
        // completes a cycle in about 3142 clock units. With SV_BIAS_ACTIVE the sway is counted
        // from the last switch and eased in or out around it.
        if (e != 0) {
            int32_t act = p.v[SV_BIAS_ACTIVE];
            if (act != 0) {
                uint32_t sw = p.B.timers[TIMER_SWITCH];
                p.b = sinf(G_TimeLeft(p.w, sw) * 0.001f * -(float)e) * 60.0f;
                bool rising = (!p.B.hidden && act > 0) || (p.B.hidden && act < 0);
                p.b *= rising ? G_TimeFadeIn(sw, p.w, 500, 500) : G_TimeFadeOut(sw, p.w, (uint32_t)-500, 500);
            } else {
                p.b = sinf((float)p.w * 0.001f * -(float)e) * 60.0f;
            }
        } else if (p.sp.biasMode == 2) {
            float aim = p.B.angle;
            // An aim pointing back is folded forward first, so -120 becomes 60. Dividing by 90 and
            // multiplying by 60 puts it on the scale the other leans use, where 45 becomes 30.
            aim = aim < -90.0f ? aim + 180.0f : G_FlipFloat(aim, p.m);
            p.b = aim / 90.0f * 60.0f;
        } else {
            p.b = p.B.waddleAngle;
        }
        if (p.D.thinkKind == AI_CONSTANT && p.B.moving && p.D.flags[DF_FX_FULLMODEL] &&
            p.D.values[DV_FX_FULLANGLE_BIAS] != 0) {
            p.b *= G_ClampFloat(3.0f * p.B.velocityX, -1.0f, 1.0f);
        }
        if (p.emp < 0 && p.lvl < 1.0f) {
            p.b = sinf(-(float)p.w * 0.001f * -(float)p.emp) * 60.0f * (1.0f - p.lvl) + p.lvl * p.b;
        }
        float value = (float)(p.sp.biasMode == 2 ? p.v[SV_BIAS_AIM] : p.v[SV_BIAS]);
        // b is the raw lean, kept for the offsets in SpriteOffsets, and rb is the share that turns
        // the sprite.
        float rb = value * 0.01f * p.b;
        int32_t neg = p.v[SV_BIAS_NEG];
        // A value of 100 leaves both sides alike. From -1 up it scales the negative side, below -1
        // the positive side: 50 halves negative leans, -50 halves positive ones. b and rb are
        // tested apart because a negative bias value gives them opposite signs.
        if (neg != 100) {
            float factor = fabsf((float)neg) * 0.01f;
            bool negativeSide = neg >= -1;
            if (negativeSide ? p.b < 0.0f : p.b > 0.0f) {
                p.b *= factor;
            }
            if (negativeSide ? rb < 0.0f : rb > 0.0f) {
                rb *= factor;
            }
        }
        if (p.emp > 0 && p.v[SV_FRAME_INACT] == 0) {
            p.b *= p.lvl;
            rb *= p.lvl;
        }
        p.g += G_FlipFloat(rb, p.m);
    }
    // Hiding takes back the angle gathered so far. The ground tilt and hide roll are added
    // afterwards so that this does not shrink them.
    if (!p.D.flags[DF_FX_KEEP_EFFECTS]) {
        p.g *= 1.0f - p.h;
    }

    // Lean frame, ground angle and the hide roll.
    int32_t leanFrame = Stored(p.v[SV_ANIMATE_BIAS]);
    if (p.v[SV_ANIMATE_BIAS] > 0) {
        bool groundTurn = false;
        // The line index is checked before the array is read, as the owner may be standing on no
        // line. A line angle that differs from the owner's tilt counts as leaning.
        if (p.v[SV_USEGROUND] && p.B.awake && p.B.groundLinedef >= 0 && p.B.groundLinedef < numMapLinedefs) {
            groundTurn = mapLinedefs[p.B.groundLinedef].angle != p.B.slopeTilt;
        }
        if ((p.g != 0.0f || groundTurn) && p.frames > leanFrame) {
            p.f = leanFrame;
        }
    }
    if (p.v[SV_USEGROUND]) {
        p.g += p.ctx->kind < 0 ? p.A.slopeTilt : p.B.slopeTilt;
    }
    if (p.v[SV_HIDE_ROLL]) {
        p.g += G_FlipFloat((float)p.v[SV_HIDE_ROLL] * p.h, p.rollFlip);
    }
}

// Offsets by lean, hide and aim, the bob, the base angle and the fixed
// angle offset.
void SpriteOffsets(SpritePass& p) {
    // Offsets by lean, hide and aim, and the bob.
    p.xo += (1.0f - p.h) * p.b / 60.0f * (float)p.v[SV_BIAS_MOVE_X];
    p.yo += (1.0f - p.h) * p.b / 60.0f * (float)p.v[SV_BIAS_MOVE_Y];
    if (p.v[SV_BIAS_OFFS_X] || p.v[SV_BIAS_OFFS_Y]) {
        Vec2 turned = {0.0f, 0.0f};
        G_MoveByAngle(&turned, (1.0f - p.h) * p.b, (float)p.v[SV_BIAS_OFFS_X], (float)p.v[SV_BIAS_OFFS_Y], false);
        p.xo += turned.x;
        p.yo += turned.y;
    }
    p.xo += (float)p.v[SV_HIDE_MOVE_X] * p.h;
    p.yo -= (float)p.v[SV_HIDE_MOVE_Y] * p.h;
    if (p.v[SV_AIM_MOVE_X] > 0 || p.v[SV_AIM_MOVE_Y] > 0) {
        float mx = (float)p.v[SV_AIM_MOVE_X], my = (float)p.v[SV_AIM_MOVE_Y];
        p.xo += G_ClampFloat((float)p.B.aimOffsetX * 0.01f / 15.0f * p.B.angleDirY, -mx, mx);
        p.yo += G_ClampFloat(p.B.angleDirX * (float)p.B.aimOffsetY * 0.01f / 20.0f, -my, my);
    }
    if (p.v[SV_BOB]) {
        // A part with a valid parent bobs with the parent's waddle, so the two move together. A
        // parent index out of range falls back to the owner.
        float lean = p.A.parent >= 0 && p.A.parent < numEntities ? entities[p.A.parent].waddleAngle : p.B.waddleAngle;
        p.q = (float)p.v[SV_BOB] * 0.001f * lean + (float)p.v[SV_BOB] * 0.001f * p.B.bobAngle;
        if (p.k > 0.0f) {
            p.q *= 1.0f - p.k;
        }
        // Full models keep the bob in q, and SpriteDraw adds it to py there. Other sprites take it
        // into yo at once, and q is cleared.
        if (!p.rot) {
            p.yo += p.q;
            p.q = 0.0f;
        }
    }
    if (p.v[SV_BOB_BOUNCY] > 0) {
        float q2 = p.B.waddleAngle / 60.0f * G_ClampFloat(3.0f * p.B.velocityX, -1.0f, 1.0f);
        // Only the positive half is used, which turns the swing into hops: a waddle of 30 at full
        // speed with a value of 4 adds 2.
        q2 = q2 < 0.0f ? 0.0f : q2 * (float)p.v[SV_BOB_BOUNCY];
        if (!p.rot) {
            p.yo += q2;
        }
    }

    // Base angle and the fixed angle offset.
    if (p.rot && p.sp.animType >= ANIM_PANATTF) {
        p.g += p.r;
    } else if (p.v[SV_AIM] != 0) {
        // Only bias mode 1 adds the aim to the angle built so far. In the other cases it is
        // replaced, so earlier roll, lean and swing are lost for aim sprites.
        if (p.D.thinkKind == AI_ZOMBIE && p.m && !p.D.flags[DF_AI_KEEPANGLE]) {
            p.g = 0.0f;
        } else if (p.sp.biasMode == 1) {
            p.g += p.B.angle;
        } else {
            p.g = p.B.angle;
        }
    }
    // This has to follow all the offset terms above, because they are gathered unmirrored and xo
    // is negated once as a whole.
    p.g += G_FlipFloat((float)p.v[SV_ANGLEOFFSET], p.faceFlag && p.canFlip);
    if (p.faceFlag && p.canFlip) {
        p.xo = -p.xo;
    }
}

// Alpha: light modes, fades by refire, life, charge, switch and health,
// and the scale by expansion and hiding.
void SpriteAlpha(SpritePass& p) {
    // Light mode and the alpha rules.
    if (p.v[SV_DIM] == 2) {
        p.a *= fxFlicker / 3.0f + 0.3f;
    } else if (p.v[SV_DIM] == 1) {
        int32_t rate = p.D.values[DV_FX_DIM];
        if (rate == 0) {
            p.a *= 1.0f - 0.5f * gamePulse;
        } else {
            // Parts that cannot move shift the phase by their x, so neighbours do not pulse in
            // step. The negative half of the sine is clamped to 0, leaving the sprite dark for
            // that time.
            float phase = (float)p.c * 0.007f * (float)rate - (p.A.moveType == MOVE_NONE ? p.A.x : 0.0f);
            p.a = G_ClampFloat(sinf(phase) * p.a, 0.0f, 1.0f);
        }
    }
    uint32_t Q = p.B.timers[TIMER_REFIRE];
    if (p.ctx->kind > 0) {
        float f1 = G_TimeFadeOut(Q, p.cc, 0, G_FloatToInt(p.attack / 3.0f));
        float f2 = G_TimeFadeIn(Q - (uint32_t)G_FloatToInt(0.75f * p.attack), p.cc, 0, G_FloatToInt(p.attack / 4.0f));
        // The two signs complement each other: the larger of the two inverted fades equals 1 minus
        // the smaller fade.
        if (p.v[SV_FADE] > 0) {
            p.a *= f1 < f2 ? f1 : f2;
        } else if (p.v[SV_FADE] < 0) {
            p.a *= (1.0f - f1) > (1.0f - f2) ? 1.0f - f1 : 1.0f - f2;
        }
    } else {
        float life = G_TimeFadeOut(p.B.timers[TIMER_TEMPMISSILE], p.w, 0, p.E.values[DV_TEMPMISSILE]);
        if (p.v[SV_FADE] < 0) {
            p.a *= 1.0f - life;
        } else if (p.A.fade || p.v[SV_FADE] > 0) {
            p.a *= life;
        }
    }
    if (p.A.expand && p.B.timers[TIMER_TEMPMISSILE] > p.w) {
        // The sprite grows from its own scale at full life to three times that at the end: half
        // the life left gives a factor of 2.
        p.s *= 3.0f - 2.0f * G_ClampFloat(Ratio(G_TimeLeft(p.B.timers[TIMER_TEMPMISSILE], p.w),
                                                (float)p.E.values[DV_TEMPMISSILE]),
                                          0.0f, 1.0f);
    }
    // The sign picks the end that is enlarged: 50 adds 0.5 while fully shown and nothing when
    // hidden, -50 adds 0.5 when fully hidden.
    if (p.v[SV_HIDE_SCALE] > 0) {
        p.s += (float)p.v[SV_HIDE_SCALE] * (1.0f - p.h) * 0.01f;
    } else if (p.v[SV_HIDE_SCALE] < 0) {
        p.s += -(float)p.v[SV_HIDE_SCALE] * p.h * 0.01f;
    }
    int32_t cloak = p.E.values[DV_FX_CLOAK];
    if (cloak > 0) {
        uint32_t ct = p.B.timers[TIMER_CLOAK];
        // A cloaked owner never drops below a tenth of its alpha, so a faint trace stays after the
        // timer ends. With half the time left and a flicker of 1 the factor is 0.5.
        p.a *= G_ClampFloat(ct > p.w ? G_TimeLeft(ct, p.w) / (float)cloak * fxFlicker : 0.0f, 0.1f, 1.0f);
    }
    if (Q > p.cc && p.v[SV_FADE_CHARGE] > 0) {
        p.a *= G_TimeFadeOut(Q, p.cc, 0, G_FloatToInt(0.33f * p.attack));
    } else if (Q > p.cc && p.v[SV_FADE_CHARGE] < 0) {
        p.a *= 1.0f - G_TimeFadeOut(Q, p.cc, 0, G_FloatToInt(p.attack));
    }
    int32_t toggle = p.v[SV_FADE_TOGGLE];
    if (toggle > 0) {
        p.a *= 1.0f - G_TimeFadeIn(p.B.timers[TIMER_SWITCH], p.w, (uint32_t)toggle, toggle);
    } else if (toggle < 0) {
        // The negation is done in 64 bits since the lowest int32 has no positive counterpart.
        int64_t length = -(int64_t)toggle;
        p.a *= G_TimeFadeIn(p.B.timers[TIMER_SWITCH], p.w, (uint32_t)length, G_ClampInt32(length));
    }
    int32_t fadeHealth = p.v[SV_FADE_HEALTH];
    if (fadeHealth != 0) {
        float l;
        if (p.E.flags[DF_AI_AMMOLIFE]) {
            // A template without ammunition counts as one shot.
            int32_t full = entityTemplates[p.ctx->ownerDef].ammo[1];
            l = (float)p.B.ammoLife / (float)(full > 0 ? full : 1);
        } else if (fadeHealth == 1 || fadeHealth == -1) {
            // 1 and -1 look at the owner's health, other values at the part's own. At 25 of 100
            // health a positive value gives 0.25 and a negative one 0.75. A start health of 0
            // counts as full health, which avoids the division.
            int32_t start = G_StartHealth(p.ctx->ownerDef);
            l = start > 0 ? (float)p.B.health / (float)start : 1.0f;
        } else {
            int32_t start = G_StartHealth(p.ctx->partDef);
            l = start > 0 ? (float)p.A.health / (float)start : 1.0f;
        }
        p.a *= fadeHealth > 0 ? l : 1.0f - l;
    }
    if (p.v[SV_ALPHA] != 100) {
        p.a *= (float)p.v[SV_ALPHA] * 0.01f;
    }
}

// The pan speed of scrolling sprites.
void SpritePan(SpritePass& p) {
    p.pan = 0.0f;
    switch (p.sp.animType) {
        case ANIM_PANATTF:
        case ANIM_PANATTU:
            p.pan = -p.B.spinAngles[1];
            break;
        case ANIM_PANATTB:
        case ANIM_PANATTD:
            p.pan = p.B.spinAngles[1];
            break;
        case ANIM_PANFORWARD:
        case ANIM_PANUP:
            // A pan speed tied to velocity comes before one tied to the animation step, and the
            // owner's phase is the fallback. The back and down types below use the same values
            // with the opposite sign.
            if (p.v[SV_PAN_VEL]) {
                p.pan = G_FlipFloat((float)p.v[SV_PAN_VEL], p.m) * p.A.rollAngle / 90.0f;
            } else if (p.v[SV_PAN_TERM]) {
                p.pan = (float)p.v[SV_PAN_TERM] * 0.001f * (float)-gameAnimStep;
            } else {
                p.pan = -p.B.animPhase;
            }
            break;
        case ANIM_PANBACK:
        case ANIM_PANDOWN:
            if (p.v[SV_PAN_VEL]) {
                p.pan = G_FlipFloat((float)p.v[SV_PAN_VEL], !p.m) * p.A.rollAngle / 90.0f;
            } else if (p.v[SV_PAN_TERM]) {
                p.pan = (float)p.v[SV_PAN_TERM] * 0.001f * (float)gameAnimStep;
            } else {
                p.pan = p.B.animPhase;
            }
            break;
        default:
            break;
    }
}

// Frame: by time, while off or throwing a grenade; then the mirror of
// the drawing, fades by offset and frame additions.
void SpriteFrame(SpritePass& p) {
    // Frame by time. A sprite with no frames has nothing to animate.
    p.noFrames = false;
    // The difference is taken in double because T may lie ahead of the clock, and an unsigned
    // subtraction would then wrap to a huge time. Wrap handles the negative result.
    double since = (double)p.w - (double)p.T;
    int32_t animate = p.v[SV_ANIMATE];
    bool assisted = p.v[SV_ASSIST_FRAME] > 0 &&
                    ((p.E.thinkKind == AI_USER && playerStates[p.E.playerSlot < 2 ? p.E.playerSlot : 0].inAssistZone) ||
                     (p.B.timers[TIMER_FIRST] > p.cc && !p.frozen));
    if (assisted) {
        p.f = Stored(p.v[SV_ASSIST_FRAME]);
    } else if (animate > 0) {
        // While off, the animation rests on frame 0. Sprites with active 2 belong to the off state
        // and go on running.
        if (p.o && p.active != 2) {
            p.f = 0;
        } else if (p.frames > 0) {
            // A rate of 100 is one frame per 100 units: 250 units give 2.5 and so frame 2,
            // starting over after the last one.
            p.f = Wrap(since * (double)animate * 0.0001, p.frames);
        } else {
            p.noFrames = true;
        }
    } else if (p.v[SV_ANIMATE_TO] > 0) {
        // This runs once from the frame chosen so far and stops at the last one, where the rates
        // around it loop.
        p.f = G_ClampInt(G_ClampInt32((int64_t)p.f + G_FloatToInt((float)(since * 0.0001 * p.v[SV_ANIMATE_TO]))), 0,
                         p.frames - 1);
    } else if (animate < 0) {
        if (p.frames <= 0) {
            p.noFrames = true;
        } else if (p.o) {
            p.f = p.frames - 1;
        } else {
            // A negative rate plays backwards: with 4 frames, a rate of -100 and 250 units, 3 - 2
            // gives frame 1.
            p.f = p.frames - 1 - Wrap(since * 0.0001 * -(double)animate, p.frames);
        }
    }
    bool grenadeHidden = false;
    if (p.v[SV_FRAME_INACT] > 0 && p.o) {
        p.f = Stored(p.v[SV_FRAME_INACT]);
    } else if (p.v[SV_FRAME_GREN] != 0 && p.B.timers[TIMER_GRENADE] > p.cc) {
        if (p.v[SV_FRAME_GREN] > 0) {
            p.f = Stored(p.v[SV_FRAME_GREN]);
        } else {
            p.a = 0.0f;
            // Remembered because the fade by offset below sets alpha back to 1, which would show
            // the sprite again during the throw.
            grenadeHidden = true;
        }
    }

    // The mirror of the drawing, fades by offset, frame additions.
    if (p.v[SV_FACE] > 0) {
        // Face 1 is never mirrored and face 2 is, whatever way the owner looks; -4 uses the part's
        // own flag. SV_INVERTFACE is applied after this choice.
        p.fb = p.v[SV_FACE] == 2;
    } else if (p.v[SV_FACE] == -4) {
        p.fb = p.A.facingFlag != 0;
    } else {
        p.fb = p.m;
    }
    if (p.v[SV_INVERTFACE]) {
        p.fb = !p.fb;
    }
    if ((p.v[SV_FADE_X] || p.v[SV_FADE_Y]) && !grenadeHidden) {
        // Alpha is turned into distance and then reset, so the sprite slides at full strength
        // instead of fading: alpha 0.25 with SV_FADE_X 8 moves it by 2. The alpha rules must
        // therefore have run before this.
        p.xo += G_FlipFloat((float)p.v[SV_FADE_X] * p.a, p.fb);
        p.yo += G_FlipFloat((float)p.v[SV_FADE_Y] * p.a, p.fb);
        p.a = 1.0f;
    }
    if (p.v[SV_FRAME_RANDOM]) {
        p.f = G_ClampInt32((int64_t)p.f + p.A.randomFrame);
    }
    if (p.v[SV_FRAME_FACE] && p.fb) {
        p.f = G_ClampInt32((int64_t)p.f + p.v[SV_FRAME_FACE]);
    }
}

// Spin, the angle factor and the scale pulse.
void SpriteSpin(SpritePass& p) {
    if (p.v[SV_ROLL]) {
        bool keep = p.D.flags[DF_FX_KEEP_EFFECTS] != 0;
        bool rolls = !p.o || keep;
        if (rolls) {
            // A roll counts from the last change of state so that it starts at 0. Realtime owners
            // and kept effects use the plain part clock instead.
            double base = (keep || p.B.realtime || p.o) ? 0.0 : (double)p.T;
            // With a roll of 10, 1010 units give 33.33 and so a turn of 33 whole degrees. A sprite
            // mirrored by its owner does not spin.
            int32_t n = Wrap(((double)p.c - base) * p.v[SV_ROLL] * 0.0033, 359);
            if (p.fb && p.v[SV_FACE] == 0) {
                n = 0;
            }
            p.g += (float)n;
        }
    }
    // Applied after the spin, so it scales everything gathered in g. A negative value turns the
    // angle the other way.
    if (p.v[SV_ANGLEFACTOR] != 100) {
        p.g *= (float)p.v[SV_ANGLEFACTOR] * 0.01f;
    }
    if (p.v[SV_PULSE] > 0 && !p.o) {
        // Only the positive half of the sine counts, so the sprite swells by up to 0.1 and then
        // rests at its own scale for the other half.
        float z = sinf((float)p.v[SV_PULSE] * 0.0002f * (float)p.c);
        if (z > 0.0f) {
            p.s += 0.1f * z;
        }
    }
}

// Snow-blind static, the light offset, and the drawing itself.
void SpriteDraw(SpritePass& p) {
    // Snow-blind static, the light offset, additive sprites.
    int32_t blind = p.v[SV_HARDLIGHT];
    const int32_t* staticBox = p.D.offsets[DO_FX_SNOWBLIND];
    if (blind > 0 && staticBox[0] > 0 && staticBox[1] > 0) {
        // The strength is stored plus one in percent, and a falling level adds to it: 61 at level
        // 0.8 gives 0.6 + 0.2 = 0.8. A stored 1 shows no static until the level drops.
        float l = G_ClampFloat((float)Stored(blind) * 0.01f + 1.0f - p.lvl, 0.0f, 1.0f);
        if (l > 0.0f) {
            G_DrawScreenStatic(G_FloatToInt(p.ctx->pointX), G_FloatToInt(p.ctx->pointY), staticBox[0], staticBox[1], 1.0f, l,
                               l > 0.3f || p.lvl < 1.0f);
        }
    }
    if (p.v[SV_LIGHT_OFFSET] && !p.rot) {
        // The fixed relocation is taken out, leaving only the motion for the light to follow. Its
        // x is flipped first because xo may already be mirrored. When several sprites set this,
        // the last one counts.
        p.ctx->lightOffset[0] = p.xo - G_FlipFloat((float)p.sp.relocateX, p.fb);
        p.ctx->lightOffset[1] = p.yo - (float)p.sp.relocateY;
        p.ctx->lightOffsetFound = true;
        gameLightOffset[0] = p.ctx->lightOffset[0];
        gameLightOffset[1] = p.ctx->lightOffset[1];
    }
    p.ctx->lastShaded = p.shaded;

    // Draw.
    if (p.s != 1.0f) {
        p.xo *= p.s;
        p.yo *= p.s;
    }
    // Everything above still runs for a sprite that is not drawn, so light offset and shading
    // reach the context. Writing the alpha test this way round also rejects NaN.
    if ((p.ctx->scissorOn && !p.ctx->visible) || !(p.a > 0.0f) || p.f < 0 || p.noFrames) {
        return;
    }
    bool layer = p.sp.layer > 0 && !editActive;
    // This guards the reads of frames[f] below. Layer sprites need no image of their own, but
    // while the editor is active they are drawn as ordinary sprites and must pass it too.
    if (!layer && (!p.image || p.f >= p.frames)) {
        return;
    }
    // The second weapon sprite of the plain kind is drawn only in slot 0 of a part with akimbo
    // set. Tiled ones are exempt.
    if (p.weapon2 && !p.rot && !PanType(p.sp.animType) && p.v[SV_FILL_W] <= 0 && p.v[SV_FILL_H] <= 0 &&
        !(p.slot == 0 && p.A.akimbo > 0)) {
        return;
    }
    bool additive = blind > 0;
    // Blending is switched on after the last early return, so the call that switches it back is
    // always reached and later sprites are not affected.
    if (additive) {
        drawLayer.blend(true);
    }
    if (layer) {
        // Layers are numbered from 1 in the definition and from 0 in the image array.
        int32_t l = G_ClampInt(p.sp.layer, 1, MAP_MAX_LAYERS) - 1;
        drawLayer.sprite(&mapLayerImages[l], p.px + p.xo, p.py + p.yo, p.v[SV_OFFS_X], p.v[SV_OFFS_Y], p.g, p.a, p.s,
                         p.fb, p.fullbright, p.shaded);
    } else if (PanType(p.sp.animType) || p.v[SV_FILL_W] > 0 || p.v[SV_FILL_H] > 0) {
        bool vertical = p.sp.animType == ANIM_PANUP || p.sp.animType == ANIM_PANDOWN || p.sp.animType == ANIM_PANATTU ||
                        p.sp.animType == ANIM_PANATTD;
        // Tiled and full-model drawing receive xo and yo apart from the position, while the plain
        // calls add them in beforehand.
        drawLayer.tiledImage(p.px, p.py + p.q, p.v[SV_OFFS_X], p.v[SV_OFFS_Y], p.xo, p.yo, p.v[SV_FILL_W],
                             p.v[SV_FILL_H], p.g, &p.image->frames[p.f], p.pan, vertical, p.s, p.a, p.fb, p.rot,
                             p.fullbright, p.shaded);
    } else if (p.rot) {
        drawLayer.spriteEx(p.image, p.f, p.px, p.py + p.q, (float)p.v[SV_OFFS_X], (float)p.v[SV_OFFS_Y], p.g, p.s, p.a,
                           p.fb, p.fullbright, p.r, p.xo, p.yo, p.shaded, p.F.flags[DF_FX_WEAPON_MOUNT] != 0);
    } else {
        drawLayer.sprite(&p.image->frames[p.f], p.px + p.xo, p.py + p.yo, p.v[SV_OFFS_X], p.v[SV_OFFS_Y], p.g, p.a, p.s,
                         p.fb, p.fullbright, p.shaded);
    }
    if (additive) {
        drawLayer.blend(false);
    }
}

}  // namespace

const SpriteRecord* G_SpriteRecord(int32_t def, int32_t sprite) {
    if (!G_ValidDef(def) || sprite < 0 || sprite >= ENTITY_MAX_SPRITES) {
        return nullptr;
    }
    const EntityDef& d = entityDefs[def];
    int32_t index = d.spriteIndexes[sprite];
    // Dynamic and fixed sprites live in separate tables with their own counts, so the index is
    // checked against the table it belongs to. An index of -1 gives null in both.
    if (d.sprites[sprite].dynamic) {
        return index >= 0 && index < numGlDynamicSprites ? &glDynamicSprites[index] : nullptr;
    }
    return index >= 0 && index < numGlSprites ? &glSprites[index] : nullptr;
}

void G_DrawSpriteList(PartContext* ctx, float px, float py) {
    // The stored count is limited to the array size, so a bad definition cannot lead past its
    // sprites.
    int32_t count = G_ClampInt(entityDefs[ctx->partDef].spriteCount, 0, ENTITY_MAX_SPRITES);
    for (int32_t i = 0; i < count; i++) {
        G_DrawEntitySprite(ctx, i, px, py);
    }
}

void G_DrawEntitySprite(PartContext* ctx, int32_t index, float px, float py) {
    const EntityDef& D = entityDefs[ctx->partDef];
    // The first eleven members are filled by position, so their order in SpritePass must match
    // this list. The four definition numbers index entityDefs directly, and the context has to
    // hold valid ones before this is called.
    SpritePass p{ctx,
                 index,
                 px,
                 py,
                 *ctx->part,
                 *ctx->owner,
                 D,
                 entityDefs[ctx->ownerDef],
                 entityDefs[ctx->weaponDef],
                 entityDefs[ctx->fireDef],
                 D.sprites[index]};
    SpriteStart(p);
    SpriteState(p);
    SpriteRecoil(p);
    SpriteAim(p);
    SpriteHideLevel(p);
    SpriteAnimation(p);
    SpriteHead(p);
    SpriteLean(p);
    SpriteOffsets(p);
    SpriteAlpha(p);
    SpritePan(p);
    SpriteFrame(p);
    SpriteSpin(p);
    SpriteDraw(p);
}

PLIXO_GAME_END
