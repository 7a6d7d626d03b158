// The players' status tick and the calmer pose they take while the camera
// focuses on something.
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/move.h"
#include "game/player.h"
#include "game/think.h"
#include "platform/cfg/cfg.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "render/render.h"
#include "world/map.h"

// Advances one player's status for a tick and bends the player's pose while a camera focus runs.
// The tick works on the shared players and playerStates records and weighs their times against the
// world, real and player clocks. Its order matters: a fall out of the level ends the tick early,
// power-ups expire before damage is dealt, and death is tested only after damage and drain, so a
// player killed this tick gets no constant effects. The pose functions scale angles handed in by
// the caller, who keeps the true ones and puts them back afterwards.
PLIXO_GAME_BEGIN

namespace {

// Every playing player is dead; in a sequence only player 1 plays.
bool AllPlayersDead() {
    if (players[0].health > 0) {
        return false;
    }
    // With player 1 dead, players[1] is read only in a two-player game outside a sequence.
    return seqActive || numPlayers < 2 || players[1].health < 1;
}

// The power-ups of both players live in player 1's record; the sound code
// reads copies of their ends.
void EndSharedPowerUps() {
    uint32_t now = gameClocks[CLOCK_REAL];
    PlayerState& s = playerStates[0];
    // The flag is tested first, so the sound copy is written once, on the tick the power-up ends.
    // The other player's tick then finds the flag already cleared.
    if (players[0].overdose != 0 && (s.overdoseEnd <= now || AllPlayersDead())) {
        players[0].overdose = 0;
        sndOverdoseEnd = now;
    }
    if (players[0].invulnerable != 0 && (s.invulnerableEnd <= now || AllPlayersDead())) {
        players[0].invulnerable = 0;
        sndInvulnerableEnd = now;
    }
}

void EndOwnPowerUps(int32_t p) {
    uint32_t now = gameClocks[CLOCK_REAL];
    const PlayerState& s = playerStates[p];
    Entity& e = players[p];
    // An end equal to the clock already counts as over.
    if (s.speedUpEnd <= now) {
        e.speedUp = 0;
    }
    if (s.quadEnd <= now) {
        e.quad = 0;
    }
    if (s.freeLoadEnd <= now) {
        e.freeLoad = 0;
    }
}

// Harmful liquids and gas, throttled by the hold after a hit.
void EnvironmentDamage(int32_t p) {
    const Entity& e = players[p];
    Vec2 at = {e.x, e.y};
    // The stored trigger index is checked against the table before it is used.
    if (e.inWater && e.liquidTrigger >= 0 && e.liquidTrigger < numMapTriggers) {
        int32_t kind = Map_LiquidKind(mapTriggers[e.liquidTrigger]);
        if (kind > LIQUID_MUD) {
            // Players are passed as negative references: p 0 becomes -2 and p 1 becomes -3. Clone
            // liquid passes -1 where the other harmful kinds pass 5.
            G_DamageEntity(-2 - p, -1, -1, at, kind == LIQUID_CLONE ? -1 : 5, true, false, false, false);
        }
    }
    const Entity& g = players[p];
    // Tested apart from the liquid, so a player in both can be hit twice in one tick. Gas counts
    // only from half of its fade upward.
    if (G_DefOf(g).flags[DF_TAKEDAMAGE_BLEED] && g.gasTrigger >= 0 && g.gasTrigger < numMapTriggers &&
        mapTriggers[g.gasTrigger].extra > 0 && G_TriggerFade(g.gasTrigger) >= 0.5f) {
        Vec2 gat = {g.x, g.y};
        G_DamageEntity(-2 - p, -1, -1, gat, 5, true, false, false, false);
    }
}

// Health above 100 drains away, faster the higher it is.
void DrainHealth(int32_t p) {
    Entity& e = players[p];
    PlayerState& s = playerStates[p];
    uint32_t now = gameClocks[CLOCK_REAL];
    if (e.health <= 100 || G_HealthDrainTime(s) > now) {
        return;
    }
    // The point is taken before the step is chosen, so the new health sets the wait: 122 drops to
    // 121 and waits 250, 121 drops to 120 and waits 500, 111 drops to 110 and waits 1000.
    e.health--;
    uint32_t step = 1000;
    if (e.health > 120) {
        step = 250;
    } else if (e.health > 110) {
        step = 500;
    }
    G_HealthDrainTime(s) = now + step;
}

// The strength of the focus pose: 1 as a focus begins, 0 in its middle,
// 1 again as it ends.
float FocusPoseStrength() {
    uint32_t now = gameClocks[CLOCK_REAL];
    float in = G_TimeFadeIn(gameFocusEndTime, now, 0, 200);
    float out = G_TimeFadeOut(mapFocusEase, now, 0, 250);
    // The larger fade wins, so overlapping fades don't add up.
    return in > out ? in : out;
}

void ConstantEffects(int32_t p) {
    Entity& e = players[p];
    uint32_t world = gameClocks[CLOCK_WORLD];
    if (Cfg_GetInt("user_promo") >= 2 || e.timers[TIMER_APPEAR] > world || e.timers[TIMER_DOOR_HOLD] > world) {
        return;
    }
    if (!G_FocusRuns()) {
        e = G_UpdateEntityEffects(e, false);
        return;
    }
    // The effects are to see the focus pose, but the entity must leave with its real one. Both
    // facings are saved because the pose may overwrite both with a single value.
    float saved[3] = {e.angle, e.prevAngle, e.baseAngle};
    uint8_t facing = e.facing;
    uint8_t prevFacing = e.prevFacing;
    G_PlayerFocusPose(p, saved, facing);
    // The returned record replaces the whole entity, so the saved pose has to be written back
    // after this call.
    e = G_UpdateEntityEffects(e, false);
    e.angle = saved[0];
    e.prevAngle = saved[1];
    e.baseAngle = saved[2];
    e.facing = facing;
    e.prevFacing = prevFacing;
}

}  // namespace

// 0 lets a fall restart the level, 1 holds the restart back, and 2 is a hold already reported.
// Standing on ground returns it to 0.
uint8_t playerFallOutHeld[ENTITY_MAX_PLAYERS] = {0, 0};

bool G_PlayerBelowLevel(int32_t p) {
    // The index is tested before the record is read. With mapBottom at 50, a player counts as
    // below the level once y is under -50.
    return p >= 0 && p < ENTITY_MAX_PLAYERS && players[p].y < (float)mapBottom - 100.0f;
}

void G_PlayerStatusTick(int32_t p) {
    if (p < 0 || p >= ENTITY_MAX_PLAYERS) {
        return;
    }
    Entity& e = players[p];
    PlayerState& s = playerStates[p];
    uint32_t world = gameClocks[CLOCK_WORLD];
    uint32_t now = gameClocks[CLOCK_REAL];

    if (e.onGround) {
        playerFallOutHeld[p] = 0;
    }
    // Said once per hold (the mark becomes 2): the player is below the
    // level and the level is not restarted under it.
    if (G_PlayerBelowLevel(p) && playerFallOutHeld[p] == 1) {
        playerFallOutHeld[p] = 2;
        Sys_Printf("\t\t- Player %d below the level before standing: no restart", (int)p + 1);
    }
    if (G_PlayerBelowLevel(p) && !playerFallOutHeld[p]) {
        char name[MAP_TEXT_LENGTH];
        // The load gets its own copy of the name, so it doesn't depend on mapName staying
        // unchanged meanwhile.
        Str_Copy(name, mapName, sizeof(name));
        // A level gone since it was loaded leaves nothing to play on.
        if (!Map_Load(name, false, true, false, false)) {
            G_LevelMissing();
        }
        // The tick ends here even after a successful load, so nothing below acts on the fall's
        // state.
        return;
    }

    const EntityDef& d = G_DefOf(e);
    e.moving = (!d.flags[DF_FX_MOVE_LOOP] && !e.blocked) ? 1 : 0;

    // A map with a title keeps the player hidden and the teleport sound waiting longer: past 1000
    // on the world clock instead of 400.
    if (world > (mapHasTitle ? 1000u : 400u)) {
        if (e.hidden) {
            e.hidden = 0;
        }
        if (e.link >= 0) {
            Vec2 at = {e.x, e.y};
            // A link outside the trigger table still plays the sound, at the player's own
            // position. Setting the link to -1 keeps it from playing again.
            if (e.link < numMapTriggers) {
                at.x = mapTriggers[e.link].centerX;
                at.y = mapTriggers[e.link].centerY;
            }
            e.link = -1;
            Snd_PlaySampleAtPoint(at, SND_WORLD_TELEPORT_FOCUS, false, false, false);
        }
    }

    EndSharedPowerUps();
    EndOwnPowerUps(p);

    // Liquid and gas can't hurt a player who is still appearing.
    if (players[p].timers[TIMER_APPEAR] <= world) {
        EnvironmentDamage(p);
    }
    DrainHealth(p);

    if (cheatGodMode) {
        // God mode lifts health back to 100 after the damage above, so even a fatal hit doesn't
        // reach the death branch. Health over 100 is left to drain.
        if (players[p].health < 100) {
            players[p].health = 100;
        }
    } else if (players[p].health < 1) {
        // A dead player still gets its movement marked before the tick ends.
        if (G_EntityMoving(players[p])) {
            players[p] = G_MarkMoving(players[p]);
        }
        return;
    }

    ConstantEffects(p);

    // An expired streak waits for a focus to finish before it is settled. A count of 4 or more
    // earns an item; 3 or fewer is just reset.
    if (s.streakEnd <= now && !G_FocusRuns() && s.streakCount > 0) {
        if (s.streakCount > 3) {
            G_GiveItem(p, 0, -1, true, true);
        }
        s.streakCount = 0;
    }

    if (gameTimerEnd < gameClocks[CLOCK_PLAYER] && mapAssist > 0) {
        const Entity& m = players[p];
        s.inAssistZone = G_TriggerOfTypeAt(m.x, m.y, TRIGGER_ASSIST, m.visColumn) >= 0 ? 1 : 0;
    } else {
        // When no zone check applies, the player counts as inside.
        s.inAssistZone = 1;
    }

    if (G_EntityMoving(players[p])) {
        players[p] = G_MarkMoving(players[p]);
    }
}

void G_PlayerFocusPose(int32_t p, const float angles[3], uint8_t facing) {
    if (p < 0 || p >= ENTITY_MAX_PLAYERS || !G_FocusRuns()) {
        return;
    }
    Entity& e = players[p];
    // Turning toward the camera comes before the sign below, which depends on the resulting
    // facing.
    if (playerStates[p].faceCamera) {
        uint8_t left = (float)cameraX < e.x ? 1 : 0;
        e.facing = e.prevFacing = left;
    }
    float s = FocusPoseStrength();
    // If the pose turned the player around, the angles are mirrored to match. At strength 0.5, an
    // angle of 0.4 becomes 0.2, or -0.2 when turned.
    float sign = e.facing != facing ? -1.0f : 1.0f;
    e.angle = s * angles[0] * sign;
    e.prevAngle = s * angles[1] * sign;
    e.baseAngle = s * angles[2] * sign;
}

void G_PlayerRestorePose(int32_t p, const float angles[3], uint8_t facing) {
    // This is the same guard as in G_PlayerFocusPose, so the pair relies on the focus state
    // staying the same between the two calls.
    if (p < 0 || p >= ENTITY_MAX_PLAYERS || !G_FocusRuns()) {
        return;
    }
    Entity& e = players[p];
    e.angle = angles[0];
    e.prevAngle = angles[1];
    e.baseAngle = angles[2];
    e.facing = e.prevFacing = facing;
}

PLIXO_GAME_END
