// The sprite variables, group by group as the sprite loop applies them:
// state, weapon motion and angles, hide and lean, alpha, frame, and the
// drawing itself. Each case draws one sprite of a body at (100, 200),
// relocated by (3, 4), through the recording draw layer.
#include <cmath>
#include <string>
#include <vector>

#include "effects/effects.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/weapon.h"
#include "render/draw.h"
#include "render/render.h"
#include "tests/render/entity_draw_fixture.h"

namespace {

// A setup may change both the entity and its definition before the draw. Entity changes cover
// timers, angles and states, while definition changes cover flags, values and the attack time.
typedef std::function<void(Entity&, EntityDef&)> Prep;

// A callable that does nothing, not an empty std::function: DrawBody calls its setup without
// testing it, and calling an empty one throws.
const Prep kNone = [](Entity&, EntityDef&) {};

// Runs the setups one after the other.
Prep Both(Prep first, Prep second) {
    // Both setups are captured by value because the parameters are gone once Both returns. Where
    // the two write the same field, the second one wins.
    return [first, second](Entity& e, EntityDef& d) {
        first(e, d);
        second(e, d);
    };
}

// A facing of 1 mirrors the body, so the relocation of 3 is taken to the left and a plain sprite
// lands at x 97 instead of 103.
Prep Facing() {
    return [](Entity& e, EntityDef&) { e.facing = 1; };
}

// Leaves the switch timer alone, so on its own it gives a part that is off and fully hidden.
// Combined with SwitchedAgo it gives one still on its way out.
Prep Off() {
    return [](Entity& e, EntityDef&) { e.hidden = 1; };
}

// Puts the switch in the past. It does not say which way the part was switched: without Off the
// part is coming back in, with Off it is going out.
Prep SwitchedAgo(uint32_t ms) {
    return [ms](Entity& e, EntityDef&) { e.timers[TIMER_SWITCH] = kNow - ms; };
}

// A timer running for another ms on the world clock.
Prep Running(int32_t timer, uint32_t ms) {
    return [timer, ms](Entity& e, EntityDef&) { e.timers[timer] = kNow + ms; };
}

// Takes degrees and keeps the angle and its direction vector in step, as the kick is expected to
// follow the aim: 0 gives (1, 0) and 90 gives about (0, 1).
Prep Aim(float angle) {
    return [angle](Entity& e, EntityDef&) {
        e.angle = angle;
        e.angleDirX = cosf(angle * 3.14159265f / 180.0f);
        e.angleDirY = sinf(angle * 3.14159265f / 180.0f);
    };
}

// The attack time the firing ratios divide by.
Prep Attack(int32_t ms) {
    // Changes the definition rather than the entity, so it stays in force for every later draw of
    // that definition.
    return [ms](Entity&, EntityDef& d) { d.attackInterval = ms; };
}

Prep Lean(float angle) {
    return [angle](Entity& e, EntityDef&) { e.waddleAngle = angle; };
}

// A body holding weapon slot 0 with no fire definition in it: the body's
// own definition stands for the weapon.
Prep SlotZero() {
    // The weapon slots are global, so the two cleared entries outlive the entity this setup was
    // called for. Both fire definitions have to be cleared for the body's own definition to stand
    // in.
    return [](Entity& e, EntityDef&) {
        weaponSlots[0].primary = -1;
        weaponSlots[0].alternate = -1;
        e.weaponSlot = 0;
    };
}

TEST_F(EntityDrawTest, StateShowsSpritesByTheFadeLevelAndTheBlink) {
    // Level and awake are set independently, since the EMP rows need a part that is awake at full
    // level as well as one asleep at the same level.
    auto fade = [](float level, uint8_t awake) {
        return [level, awake](Entity& e, EntityDef&) {
            e.opacity = level;
            e.awake = awake;
        };
    };
    auto blink = [](uint8_t shut) { return [shut](Entity& e, EntityDef&) { e.blinkState = shut; }; };
    // After the setup a row lists whether the sprite is drawn, then its frame, x, y, angle, alpha
    // and mirroring. An untouched sprite stands at 100 + 3 and 200 + 4, and a hidden one has zeros
    // throughout. SCALE 50 halves only the relocation: 100 + 1.5 and 200 + 2.
    ExpectSprites({
        {"EMP ACTIVE shows by the fade level", {{"EMP", 1}, {"ACTIVE", 0}}, fade(0.25f, 0), true, 0, 103, 204, 0, 0.25,
         0},
        {"EMP INACTIVE shows by the rest", {{"EMP", 1}, {"INACTIVE", 0}}, fade(0.25f, 0), true, 0, 103, 204, 0, 0.75,
         0},
        {"EMP 1 keeps an awake part's sprite", {{"EMP", 1}, {"ACTIVE", 0}}, fade(0.5f, 1), true, 0, 103, 204, 0, 0.5,
         0},
        {"EMP 2 hides the sprite of an awake part", {{"EMP", 2}, {"ACTIVE", 0}}, fade(1.0f, 1), false, 0, 0, 0, 0, 0,
         0},
        {"EMP 2 shows it while the part sleeps", {{"EMP", 2}, {"ACTIVE", 0}}, fade(1.0f, 0), true, 0, 103, 204, 0, 1,
         0},
        {"HIDE_BLINK INACTIVE shows while the eyes are shut", {{"HIDE_BLINK", 1}, {"INACTIVE", 0}}, blink(1), true, 0,
         103, 204, 0, 1, 0},
        {"HIDE_BLINK INACTIVE hides between blinks", {{"HIDE_BLINK", 1}, {"INACTIVE", 0}}, blink(0), false, 0, 0, 0, 0,
         0, 0},
        {"SCALE 50 halves the offsets", {{"SCALE", 50}}, kNone, true, 0, 101.5, 202, 0, 1, 0},
    });
}

TEST_F(EntityDrawTest, RecoilAndReloadMoveAPlainSprite) {
    // Takes the time left, not the time gone: with an attack of 900, 700 left means 200 ms into
    // the reload. The flag is set here because the timer alone moves nothing, as the row without
    // FX_RELOAD shows.
    auto reloading = [](uint32_t ms) {
        return Both(Running(TIMER_RELOAD, ms), [](Entity&, EntityDef& d) { d.flags[DF_FX_RELOAD] = 1; });
    };
    auto frozen = [](Entity& e, EntityDef&) { e.weaponSwitch = 1; };
    // 450 of 900 ms left is a ratio of one half, so KICK_X 10 takes 5 off x (103 to 98) and KICK_Y
    // -4 adds 2 to y (204 to 206). With 1800 left the ratio would be 2, but it is held at 1 and x
    // stops at 93.
    const Prep firing = Both(Attack(900), Running(TIMER_FIRING, 450));
    // In the reload rows RELOAD_X is subtracted and RELOAD_Y is added. At 450 ms left the plain
    // reload is halfway through its second third, giving 103 - 5 and 204 + 3. RELOAD_SNAP makes
    // the same move during the first third, so at 450 left it is fully in at 93 and 210, and at
    // 150 left it is halfway back.
    ExpectSprites({
        // Half the attack time left: half the kick, against its sign.
        {"KICK_X and KICK_Y recoil", {{"KICK_X", 10}, {"KICK_Y", -4}}, firing, true, 0, 98, 206, 0, 1, 0},
        {"a kick beyond its size is held", {{"KICK_X", 10}}, Both(Attack(900), Running(TIMER_FIRING, 1800)), true, 0,
         93, 204, 0, 1, 0},
        {"no recoil while the weapon switches", {{"KICK_X", 10}}, Both(firing, frozen), true, 0, 103, 204, 0, 1, 0},
        // Reload over 900 ms: nothing in the first third, in by the second,
        // back out over the last.
        {"a reload not begun", {{"RELOAD_X", 10}, {"RELOAD_Y", 6}}, Both(Attack(900), reloading(700)), true, 0, 103,
         204, 0, 1, 0},
        {"half way into the second third", {{"RELOAD_X", 10}, {"RELOAD_Y", 6}}, Both(Attack(900), reloading(450)), true,
         0, 98, 207, 0, 1, 0},
        {"RELOAD_SNAP comes in from the start", {{"RELOAD_X", 10}, {"RELOAD_Y", 6}, {"RELOAD_SNAP", 1}},
         Both(Attack(900), reloading(750)), true, 0, 98, 207, 0, 1, 0},
        {"RELOAD_SNAP is in by the second third", {{"RELOAD_X", 10}, {"RELOAD_Y", 6}, {"RELOAD_SNAP", 1}},
         Both(Attack(900), reloading(450)), true, 0, 93, 210, 0, 1, 0},
        {"RELOAD_SNAP on the way out", {{"RELOAD_X", 10}, {"RELOAD_Y", 6}, {"RELOAD_SNAP", 1}},
         Both(Attack(900), reloading(150)), true, 0, 98, 207, 0, 1, 0},
        {"no reload motion without FX_RELOAD", {{"RELOAD_X", 10}}, Both(Attack(900), Running(TIMER_RELOAD, 450)), true,
         0, 103, 204, 0, 1, 0},
        // AIM turns by 180 for a mirrored owner and then takes the owner's
        // angle; a computer owner's AIM sprite is not drawn mirrored, its
        // offset is.
        {"AIM takes the owner's angle", {{"AIM", 1}}, Both(Aim(20), Facing()), true, 0, 97, 204, 20, 1, 0},
        {"AI_WEAPON_NOFLIP keeps an AIM sprite's offset", {{"AIM", 1}},
         Both(Both(Aim(20), Facing()), [](Entity&, EntityDef& d) { d.flags[DF_AI_WEAPON_NOFLIP] = 1; }), true, 0, 103,
         204, 20, 1, 0},
    });
}

TEST_F(EntityDrawTest, WeaponSpritesAimKickAndSwing) {
    // The aim is fixed at 0 so that the expected angle comes from the swing alone and the kick
    // acts purely on y: 204 - 5 is 199, and 201.5 when ANGLEFACTOR 50 halves the kick.
    auto swinging = [](uint32_t ms) { return Both(Aim(0), Running(TIMER_SWING, ms)); };
    // The roll follows the time left at a tenth of a degree per millisecond, so 400 gives 40 and
    // 100 gives 10. It shrinks as the throw goes on.
    auto grenade = [](uint32_t ms) { return Both(Both(Aim(0), SlotZero()), Running(TIMER_GRENADE, ms)); };
    // 300 ms left is a kick of 3. Its square, 9, appears as the angle, while y still drops by the
    // plain 3 to 201.
    const Prep pushUp = Both(Running(TIMER_FIRING, 300), [](Entity&, EntityDef& d) { d.flags[DF_FX_PUSHUP] = 1; });
    // With 400 ms left the throw is 100 ms old, half of the 200 ms rise, so the arm stands at -30.
    // With 100 left it has a third of the 300 ms fall to go, so it stands at -20.
    const Prep throwAngle = [](Entity&, EntityDef& d) { d.values[DV_FX_GRENADE_ANGLE] = 60; };
    // These rows are drawn with the animation type named after the list, which makes the sprite
    // follow the aim without an AIM variable. Aim 120 is past 90, so FX_WEAPON_AIMING draws it as
    // 120 - 180 = -60 and mirrored.
    ExpectSprites(
        {
            {"aims with the owner", {}, Aim(30), true, 0, 103, 204, 30, 1, 0},
            {"a mirrored owner mirrors the offset, not the angle", {}, Both(Aim(30), Facing()), true, 0, 97, 204, 30, 1,
             1},
            {"FX_WEAPON_AIMING turns an aim past 90 and mirrors the drawing", {},
             Both(Aim(120), [](Entity&, EntityDef& d) { d.flags[DF_FX_WEAPON_AIMING] = 1; }), true, 0, 103, 204, -60, 1,
             1},
            // A kick of (timer - now) / 100 pushes back along the aim.
            {"the kick pushes back along the aim", {}, Both(Aim(0), Running(TIMER_FIRING, 300)), true, 0, 103, 201, 0,
             1, 0},
            {"KICK_X holds the kick", {{"KICK_X", 2}}, Both(Aim(0), Running(TIMER_FIRING, 300)), true, 0, 103, 202, 0,
             1, 0},
            {"aiming up the kick pushes along x", {}, Both(Aim(90), Running(TIMER_FIRING, 300)), true, 0, 100, 204, 90,
             1, 0},
            // A swing 100 ms before its end: 72 degrees on, a kick of 5.
            {"a swing turns the piece", {}, swinging(100), true, 0, 103, 199, 72, 1, 0},
            {"ANGLEFACTOR 50 swings through a turn at half the angle", {{"ANGLEFACTOR", 50}}, swinging(100), true, 0,
             103, 201.5, 72, 1, 0},
            {"ROLL_GRENADE late in the throw", {{"ROLL_GRENADE", 1}}, grenade(400), true, 0, 103, 204, 40, 1, 0},
            {"ROLL_GRENADE early in the throw", {{"ROLL_GRENADE", 1}}, grenade(100), true, 0, 103, 204, 10, 1, 0},
            // The thrower's arm swings back by FX_GRENADE_ANGLE, rising over
            // the throw's first 200 ms and falling over its last 300.
            {"the arm swings back early in the throw", {}, Both(grenade(400), throwAngle), true, 0, 103, 204, -30, 1,
             0},
            {"and comes forward late in it", {}, Both(grenade(100), throwAngle), true, 0, 103, 204, -20, 1, 0},
            {"FX_PUSHUP lifts by the square of the kick", {}, Both(Both(Aim(0), SlotZero()), pushUp), true, 0, 103,
             201, 9, 1, 0},
        },
        "ANIM_WEAPON");
}

TEST_F(EntityDrawTest, HideVariablesSlideRollAndGrowWithTheHideLevel) {
    // The hidden share scales the move. Off for 50 of 200 ms is a quarter, so x is 103 + 2.5.
    // HIDE_DELAY 100 with the part on for 150 ms leaves 50 ms of return, so three quarters remain
    // and x is 110.5. HIDE_MOVE_Y is subtracted instead: 204 - 10. HIDE_SCALE 50 enlarges the
    // relocation by half, to 4.5 and 6.
    ExpectSprites({
        // Switched on 100 ms ago: half way back in over HIDE_TIME 200.
        {"HIDE_MOVE_X slides in after switching on", {{"HIDE_MOVE_X", 10}}, SwitchedAgo(100), true, 0, 108, 204, 0, 1,
         0},
        {"and out after switching off", {{"HIDE_MOVE_X", 10}}, Both(SwitchedAgo(50), Off()), true, 0, 105.5, 204, 0, 1,
         0},
        {"HIDE_DELAY holds it out longer", {{"HIDE_MOVE_X", 10}, {"HIDE_DELAY", 100}}, SwitchedAgo(150), true, 0, 110.5,
         204, 0, 1, 0},
        {"a negative HIDE_DELAY waits before hiding", {{"HIDE_MOVE_X", 10}, {"HIDE_DELAY", -100}},
         Both(SwitchedAgo(150), Off()), true, 0, 105.5, 204, 0, 1, 0},
        {"HIDE_BLINK follows the blink", {{"HIDE_MOVE_X", 10}, {"HIDE_BLINK", 1}},
         Both(Running(TIMER_BLINK, 50), [](Entity& e, EntityDef&) { e.blinkState = 1; }), true, 0, 105.5, 204, 0, 1,
         0},
        // Never switched: fully hidden while off.
        {"HIDE_MOVE_Y lowers a part that is off", {{"HIDE_MOVE_Y", 10}}, Off(), true, 0, 103, 194, 0, 1, 0},
        {"HIDE_ROLL turns a part that is off", {{"HIDE_ROLL", 90}}, Off(), true, 0, 103, 204, 90, 1, 0},
        {"HIDE_SCALE grows a part that is on", {{"HIDE_SCALE", 50}}, kNone, true, 0, 104.5, 206, 0, 1, 0},
        {"a negative HIDE_SCALE grows one that is off", {{"HIDE_SCALE", -50}}, Off(), true, 0, 104.5, 206, 0, 1, 0},
    });
}

TEST_F(EntityDrawTest, LeanVariablesTurnAndMoveWithTheLeanAndTheAim) {
    // A lean of 30 moves BIAS_MOVE_X 6 by 3, and BIAS_NEG 50 halves both that move and the angle:
    // -30 gives 103 - 1.5 and -15. A negative BIAS_NEG applies the same halving to the positive
    // side. The head turns by 0.33 of its aim, so 60 gives 19.8, and -150 seen from the left is 30
    // and gives 9.9. An aim reach of 2 fits in a limit of 5 but is cut to 1 by AIM_MOVE_Y 1.
    ExpectSprites({
        // BIAS has a variable of its own: the sprite leans and its frames
        // stay where they are.
        {"BIAS leans with the body", {{"BIAS", 50}}, Lean(30), true, 0, 103, 204, 15, 1, 0},
        {"BIAS with BIAS_MOVE_X leans too", {{"BIAS", 50}, {"BIAS_MOVE_X", 0}}, Lean(30), true, 0, 103, 204, 15, 1, 0},
        {"BIAS_MOVE_X moves by the lean", {{"BIAS_MOVE_X", 6}}, Lean(30), true, 0, 106, 204, 0, 1, 0},
        {"BIAS_NEG scales the negative side", {{"BIAS", 100}, {"BIAS_MOVE_X", 6}, {"BIAS_NEG", 50}}, Lean(-30), true, 0,
         101.5, 204, -15, 1, 0},
        {"and leaves the positive one", {{"BIAS", 100}, {"BIAS_MOVE_X", 6}, {"BIAS_NEG", 50}}, Lean(30), true, 0, 106,
         204, 30, 1, 0},
        {"BIAS_NEG below -1 scales the positive side", {{"BIAS", 100}, {"BIAS_MOVE_X", 6}, {"BIAS_NEG", -50}}, Lean(30),
         true, 0, 104.5, 204, 15, 1, 0},
        {"BIAS_AIM leans with the aim", {{"BIAS_AIM", 50}}, Aim(45), true, 0, 103, 204, 15, 1, 0},
        {"ANIMATE_BIAS shows its frame while leaning", {{"BIAS_AIM", 100}, {"ANIMATE_BIAS", 3}}, Aim(45), true, 3, 103,
         204, 30, 1, 0},
        {"BIAS_CONSTANT sways with the world clock", {{"BIAS_CONSTANT", 1}, {"BIAS_MOVE_X", 60}}, kNone, true, 0,
         103.0 + 60.0 * std::sin(-10.0), 204, 0, 1, 0},
        {"BIAS_ACTIVE sways in over 500 ms after switching on",
         {{"BIAS_CONSTANT", 1}, {"BIAS_ACTIVE", 1}, {"BIAS_MOVE_X", 60}}, SwitchedAgo(250), true, 0,
         103.0 + 30.0 * std::sin(-0.25), 204, 0, 1, 0},
        {"AIM_HEAD turns by a third of the aim", {{"AIM_HEAD", 0}}, [](Entity& e, EntityDef&) { e.prevAngle = 60.0f; },
         true, 0, 103, 204, 19.8, 1, 0},
        {"a head facing left counts its aim from the left", {{"AIM_HEAD", 0}},
         Both(Facing(), [](Entity& e, EntityDef&) { e.prevAngle = -150.0f; }), true, 0, 97, 204, 9.9, 1, 1},
        {"USEGROUND adds the ground angle", {{"USEGROUND", 0}}, [](Entity& e, EntityDef&) { e.slopeTilt = 12.0f; },
         true, 0, 103, 204, 12, 1, 0},
        // Aim reaches in hundredths: 3000 / 100 / 15 = 2 across the aim,
        // 4000 / 100 / 20 = 2 along it, each within its limit.
        {"AIM_MOVE_X moves across the aim", {{"AIM_MOVE_X", 5}, {"AIM_MOVE_Y", 1}},
         Both(Aim(90), [](Entity& e, EntityDef&) { e.aimOffsetX = 3000; }), true, 0, 105, 204, 0, 1, 0},
        {"AIM_MOVE_Y within its limit", {{"AIM_MOVE_X", 5}, {"AIM_MOVE_Y", 1}},
         Both(Aim(0), [](Entity& e, EntityDef&) { e.aimOffsetY = 4000; }), true, 0, 103, 205, 0, 1, 0},
        // BOB turns the body's frame, so the sprite stands at its offsets.
        {"BOB lifts by the lean and the bob phase", {{"BOB", 100}},
         Both(Lean(20), [](Entity& e, EntityDef&) { e.bobAngle = 10.0f; }), true, 0, 3, 7, 0, 1, 0},
        {"BOB_BOUNCY lifts a body moving on", {{"BOB_BOUNCY", 2}},
         Both(Lean(30), [](Entity& e, EntityDef&) { e.velocityX = 1.0f; }), true, 0, 3, 5, 0, 1, 0},
    });
}

TEST_F(EntityDrawTest, AlphaRulesFadeBySwitchChargeLifeHealthAndCloak) {
    // The definition holds the whole life and the timer what is left of it, so 250 of 1000 gives
    // alpha 0.25 and the negative FADE gives 0.75.
    auto withTempMissile = [](Entity& e, EntityDef& d) {
        d.values[DV_TEMPMISSILE] = 1000;
        e.timers[TIMER_TEMPMISSILE] = kNow + 250;
    };
    // Zero left stores a timer of 0 rather than the current time, which is the state of a cloak
    // that has run out. Alpha has a floor of 0.1 there, so the owner does not vanish.
    auto cloak = [](uint32_t left) {
        return [left](Entity& e, EntityDef& d) {
            d.values[DV_FX_CLOAK] = 1000;
            e.timers[TIMER_CLOAK] = left > 0 ? kNow + left : 0;
        };
    };
    auto health = [](int32_t h) { return [h](Entity& e, EntityDef&) { e.health = h; }; };
    // The walking move type matters: it keeps the body's position out of the pulse's phase, so the
    // expected value depends on the clock and the rate only.
    auto dimRate = [](Entity& e, EntityDef& d) {
        d.values[DV_FX_DIM] = 10;
        e.moveType = MOVE_WALK;
    };
    // The third of the attack is taken as 0.33, hence 900 * 0.33 = 297 and an alpha of 150 / 297.
    // The negative form uses the full 900 and gives 1 - 150 / 900.
    const Prep charging = Both(Attack(900), Running(TIMER_REFIRE, 150));
    gamePulse = 0.5f;
    // FADE_TOGGLE holds the fade's length, so 50 ms into 200 leaves 0.75. The health rows measure
    // against ten points, so a health of 4 gives 0.4, or 0.6 when wounds are counted.
    ExpectSprites({
        {"FLICKER", {{"FLICKER", 0}}, kNone, true, 0, 103, 204, 0, 1.0 / 3.0 + 0.3, 0},
        {"DIM pulses with the world", {{"DIM", 0}}, kNone, true, 0, 103, 204, 0, 0.75, 0},
        // A walking part: its position does not shift the phase.
        {"DIM at the definition's rate", {{"DIM", 0}}, dimRate, true, 0, 103, 204, 0,
         std::sin(10000.0f * 0.007f * 10.0f), 0},
        {"FADE fades a temporary body with its life", {{"FADE", 1}}, withTempMissile, true, 0, 103, 204, 0, 0.25, 0},
        {"a negative FADE the other way", {{"FADE", -1}}, withTempMissile, true, 0, 103, 204, 0, 0.75, 0},
        {"FADE_CHARGE fades out over a third of the attack", {{"FADE_CHARGE", 1}}, charging, true, 0, 103, 204, 0,
         150.0 / 297.0, 0},
        {"a negative FADE_CHARGE fades in over all of it", {{"FADE_CHARGE", -1}}, charging, true, 0, 103, 204, 0,
         1.0 - 150.0 / 900.0, 0},
        {"FADE_TOGGLE fades out after a switch", {{"FADE_TOGGLE", 200}}, SwitchedAgo(50), true, 0, 103, 204, 0, 0.75,
         0},
        {"FADE_HEALTH 1 by the owner's health", {{"FADE_HEALTH", 1}}, health(4), true, 0, 103, 204, 0, 0.4, 0},
        {"FADE_HEALTH -2 by the wounds of the part", {{"FADE_HEALTH", -2}}, health(4), true, 0, 103, 204, 0, 0.6, 0},
        {"a cloaked owner", {}, cloak(500), true, 0, 103, 204, 0, 0.5, 0},
        {"a cloak run out still leaves a tenth", {}, cloak(0), true, 0, 103, 204, 0, 0.1, 0},
    });
    // The pulse is a global, so the value set for the DIM row has to be taken back before other
    // tests draw.
    gamePulse = 0.0f;
}

TEST_F(EntityDrawTest, FrameRulesForWeaponsChargesBlinksThrowsAndSpins) {
    // A frame of -1 means the definition names none, and the slot decides: slot 1 gives frame 2 +
    // 1 = 3. The other row uses slot -1 to show that a named frame needs no weapon slot.
    auto weaponFrame = [](int32_t frame, int32_t slot) {
        return [frame, slot](Entity& e, EntityDef& d) {
            d.values[DV_FX_WEAPON_FRAME] = frame;
            e.weaponSlot = slot;
        };
    };
    ExpectSprites(
        {
            {"FX_WEAPON_FRAME picks the weapon's frame", {}, weaponFrame(2, -1), true, 2, 103, 204, 0, 1, 0},
            {"without one a weapon sprite takes 2 + its slot", {}, weaponFrame(-1, 1), true, 3, 103, 204, 0, 1, 0},
        },
        "ANIM_WEAPON");
    // Sets the full charge time in the definition, while the timer holds what is left: 1000 with
    // 500 left is 500 ms charged. For the short charge, 500 with 400 left is 100 ms charged, which
    // at the slower rate would be 0.45 and still frame 0, so the expected frame 1 shows the faster
    // rate.
    auto charge = [](int32_t value) { return [value](Entity&, EntityDef& d) { d.values[DV_CHARGE] = value; }; };
    // Fractions of a frame are dropped, so 2.25 shows frame 2. FRAME_RANDOM adds to FRAME, 1 + 1 =
    // 2. FADE_X 10 with ALPHA 50 turns the alpha into a move of 5, to x 108, and the sprite itself
    // is drawn at full alpha.
    ExpectSprites({
        // 500 ms charged at 0.0015 a ms over three frames: 2.25.
        {"CHARGE counts up the charge", {{"CHARGE", 0}}, Both(charge(1000), Running(TIMER_CHARGE, 500)), true, 2, 103,
         204, 0, 1, 0},
        {"a charge under 600 ms counts faster", {{"CHARGE", 0}}, Both(charge(500), Running(TIMER_CHARGE, 400)), true, 1,
         103, 204, 0, 1, 0},
        {"CHARGE is full while the refire runs", {{"CHARGE", 0}}, Both(charge(1000), Running(TIMER_REFIRE, 100)), true,
         3, 103, 204, 0, 1, 0},
        {"CHARGE without a charge time has two frames", {{"CHARGE", 0}}, Running(TIMER_REFIRE, 100), true, 1, 103, 204,
         0, 1, 0},
        {"CHARGE_INV empties with the refire", {{"CHARGE_INV", 0}}, Both(Attack(900), Running(TIMER_REFIRE, 450)), true,
         2, 103, 204, 0, 1, 0},
        {"ANIMATE_FACE while the eyes are shut", {{"ANIMATE_FACE", 2}}, [](Entity& e, EntityDef&) { e.blinkState = 1; },
         true, 2, 103, 204, 0, 1, 0},
        {"ASSIST_FRAME while the first timer runs", {{"ASSIST_FRAME", 1}}, Running(TIMER_FIRST, 100), true, 1, 103, 204,
         0, 1, 0},
        {"FRAME_GREN during a throw", {{"FRAME_GREN", 2}}, Running(TIMER_GRENADE, 100), true, 2, 103, 204, 0, 1, 0},
        {"a negative FRAME_GREN hides the sprite during a throw", {{"FRAME_GREN", -2}}, Running(TIMER_GRENADE, 100),
         false, 0, 0, 0, 0, 0, 0},
        {"FRAME_RANDOM adds the entity's random frame", {{"FRAME", 1}, {"FRAME_RANDOM", 0}},
         [](Entity& e, EntityDef&) { e.randomFrame = 1; }, true, 2, 103, 204, 0, 1, 0},
        {"FRAME_FACE when drawn mirrored", {{"FRAME_FACE", 2}}, Facing(), true, 2, 97, 204, 0, 1, 1},
        {"and not otherwise", {{"FRAME_FACE", 2}}, kNone, true, 0, 103, 204, 0, 1, 0},
        {"FACE_RANDOM mirrors by the entity's random face", {{"FACE_RANDOM", 0}},
         [](Entity& e, EntityDef&) { e.facingFlag = 1; }, true, 0, 103, 204, 0, 1, 1},
        {"FADE_X moves by the alpha and draws opaque", {{"FADE_X", 10}, {"ALPHA", 50}}, kNone, true, 0, 108, 204, 0, 1,
         0},
        // 1000 ms since the switch at ROLL 100: 330 degrees.
        {"ROLL spins from the switch", {{"ROLL", 100}}, SwitchedAgo(1000), true, 0, 103, 204, 330, 1, 0},
        {"a mirrored ROLL without FACE stands still", {{"ROLL", 100}}, Both(SwitchedAgo(1000), Facing()), true, 0, 97,
         204, 0, 1, 1},
        {"PULSE grows with the clock", {{"PULSE", 1}}, kNone, true, 0, 100.0 + 3.0 * (1.0 + 0.1 * std::sin(2.0)),
         200.0 + 4.0 * (1.0 + 0.1 * std::sin(2.0)), 0, 1, 0},
    });
}

// The part drawn as its own body at (100, 200).
void DrawBody(int32_t def, const Prep& setup = kNone) {
    // Earlier draws are dropped first, so what the recorder holds afterwards comes from this body
    // alone.
    DrawRecorder::Clear();
    // The entity is a fresh copy on each call, but the setup receives the real definition, so what
    // it writes there remains after the draw.
    Entity e = entityTemplates[def];
    e.x = 100.0f;
    e.y = 200.0f;
    setup(e, entityDefs[def]);
    // The same entity is passed twice, so states read from the part and states read from its owner
    // both come from the one setup.
    G_DrawEntityPart(e, e, e.x, e.y, 1.0f, 1.0f, 0, false);
}

TEST_F(EntityDrawTest, DrawingPassesPivotsLightsBlendingAndTiles) {
    // OFFS_X and OFFS_Y are the pivot handed to the sprite call.
    DrawBody(Define(AI_NONE, {{"OFFS_X", 5}, {"OFFS_Y", -6}}));
    ASSERT_EQ(Sprites().size(), 1u);
    EXPECT_EQ(Sprites()[0].args[3], 5.0);
    EXPECT_EQ(Sprites()[0].args[4], -6.0);

    // HARDLIGHT draws additively and restores the resting blend.
    DrawBody(Define(AI_NONE, {{"HARDLIGHT", 0}}));
    // Only blend and sprite calls are collected, because the order is what counts: the additive
    // blend must come before the sprite and the resting blend after it, or later sprites would be
    // drawn additively too.
    std::vector<std::string> names;
    for (const DrawCall& call : DrawRecorder::Calls()) {
        if (call.name == "blend" || call.name == "sprite") {
            names.push_back(call.name == "blend" ? "blend " + std::to_string((int)call.args[0]) : call.name);
        }
    }
    EXPECT_EQ(names, (std::vector<std::string>{"blend 1", "sprite", "blend 0"}));

    // LIGHT_OFFSET leaves where the sprite moved from its relocation.
    gameLightOffset[0] = gameLightOffset[1] = 0.0f;
    DrawBody(Define(AI_NONE, {{"LIGHT_OFFSET", 0}, {"HIDE_MOVE_X", 10}}), Off());
    // The part is off and was never switched, so the whole HIDE_MOVE_X of 10 applies. The
    // relocation of 3 is left out of the result, otherwise this would be 13.
    EXPECT_FLOAT_EQ(gameLightOffset[0], 10.0f);
    EXPECT_FLOAT_EQ(gameLightOffset[1], 0.0f);

    // FILL_W and FILL_H tile the frame from the point, the offsets as its
    // pivot.
    DrawBody(Define(AI_NONE, {{"FILL_W", 64}, {"FILL_H", 32}}));
    // Tiling replaces the ordinary sprite call, so finding both would mean that the frame was
    // drawn twice.
    EXPECT_TRUE(Sprites().empty());
    std::vector<DrawCall> tiles = DrawRecorder::Find("tiledImage");
    ASSERT_EQ(tiles.size(), 1u);
    const std::vector<double>& t = tiles[0].args;
    // The tile starts at the body's point itself. The relocation (3, 4) is not added to it, unlike
    // for a plain sprite, but appears as the pivot checked below.
    EXPECT_EQ(t[0], 100.0);
    EXPECT_EQ(t[1], 200.0);
    EXPECT_EQ(t[4], 3.0);
    EXPECT_EQ(t[5], 4.0);
    EXPECT_EQ(t[6], 64.0);
    EXPECT_EQ(t[7], 32.0);
    EXPECT_EQ(t[9], kFirstFrame);
}

TEST_F(EntityDrawTest, PanSpritesScrollByTheirTermTheirVelocityOrTheAttack) {
    struct Case {
        const char* animType;
        Vars vars;
        Prep setup;
        double scroll;
        bool vertical;
    };
    // PAN_TERM scrolls by this global step: a step of 5 at a term of 1000 gives 5, negative for
    // forward and up, positive for back and down. It goes back to 0 after the loop, so other tests
    // see no scroll from it.
    gameAnimStep = 5;
    // The roll of 45 degrees is half a quarter turn, so PAN_VEL 4 gives 4 * 0.5 = 2. Mirroring the
    // owner or panning back flips its sign. Rows without variables read the scroll from the
    // entity, from animPhase for the plain pan and from spinAngles[1] for the attack pans.
    const Case cases[] = {
        {"ANIM_PANFORWARD", {{"PAN_TERM", 1000}}, kNone, -5.0, false},
        {"ANIM_PANBACK", {{"PAN_TERM", 1000}}, kNone, 5.0, false},
        {"ANIM_PANUP", {{"PAN_TERM", 1000}}, kNone, -5.0, true},
        {"ANIM_PANDOWN", {{"PAN_TERM", 1000}}, kNone, 5.0, true},
        // PAN_VEL by the roll speed, in quarter turns, mirrored with the owner.
        {"ANIM_PANFORWARD", {{"PAN_VEL", 4}}, [](Entity& e, EntityDef&) { e.rollAngle = 45.0f; }, 2.0, false},
        {"ANIM_PANFORWARD", {{"PAN_VEL", 4}}, Both(Facing(), [](Entity& e, EntityDef&) { e.rollAngle = 45.0f; }), -2.0,
         false},
        {"ANIM_PANBACK", {{"PAN_VEL", 4}}, [](Entity& e, EntityDef&) { e.rollAngle = 45.0f; }, -2.0, false},
        // Without either the owner's pan value.
        {"ANIM_PANFORWARD", {}, [](Entity& e, EntityDef&) { e.animPhase = 0.25f; }, -0.25, false},
        {"ANIM_PANATTF", {}, [](Entity& e, EntityDef&) { e.spinAngles[1] = 3.0f; }, -3.0, false},
        {"ANIM_PANATTD", {}, [](Entity& e, EntityDef&) { e.spinAngles[1] = 3.0f; }, 3.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.animType);
        // Setting the count back drops the definition of the previous round, so the cases do not
        // pile up in the definition table.
        numEntityDefs = baseDefs;
        DrawBody(Define(AI_NONE, c.vars, 0, c.animType), c.setup);
        std::vector<DrawCall> tiles = DrawRecorder::Find("tiledImage");
        ASSERT_EQ(tiles.size(), 1u);
        // The scroll is worked out in floating point, so it is compared with a tolerance, while
        // the direction flag below is matched exactly.
        EXPECT_NEAR(tiles[0].args[10], c.scroll, 1e-5);
        EXPECT_EQ(tiles[0].args[11], c.vertical ? 1.0 : 0.0);
    }
    gameAnimStep = 0;
}

TEST_F(EntityDrawTest, TheSecondPistolShowsOnlyInAkimboHands) {
    // Only slot 0 together with akimbo draws the second pistol. The other rows break one condition
    // at a time: no akimbo, another slot, and no slot at all.
    struct Case {
        int32_t slot;
        int32_t akimbo;
        bool drawn;
    } cases[] = {{0, 1, true}, {0, 0, false}, {1, 1, false}, {-1, 1, false}};
    for (const Case& c : cases) {
        numEntityDefs = baseDefs;
        // The case is captured by reference, which works because DrawBody runs the setup before it
        // returns.
        DrawBody(Define(AI_NONE, {}, 0, "ANIM_WEAPON2"), [&c](Entity& e, EntityDef&) {
            weaponSlots[0].primary = weaponSlots[1].primary = -1;
            e.weaponSlot = c.slot;
            e.akimbo = c.akimbo;
        });
        EXPECT_EQ(Sprites().size(), c.drawn ? 1u : 0u) << c.slot << " " << c.akimbo;
    }
}

}  // namespace
