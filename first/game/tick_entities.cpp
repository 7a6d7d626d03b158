// The first game's per-frame entity pass: the player's status and game
// over, acid rain and fodder, then every entity moved, thought and
// finished, and the player moved last.
#include <cmath>

#include "effects/effects.h"
#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/damage.h"
#include "game/entity.h"
#include "game/entity_grid.h"
#include "game/game.h"
#include "game/move.h"
#include "game/player.h"
#include "game/think.h"
#include "platform/cfg/cfg.h"
#include "platform/os/os.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "render/render.h"
#include "world/map.h"
#include "world/theme.h"

PLIXO_GAME_BEGIN

namespace {

// The entity the pass is at, while it runs.
int32_t passIndex = 0;
bool passRunning = false;

// Liquids whose trigger link is 2 heal; 1 and 3 hurt every entity.
const int32_t kLiquidHeals = 2;
const int32_t kEnvDamage = 5;
const uint32_t kAcidPeriodMs = 600;
const uint32_t kAcidStopMs = 10000;

// The link of the liquid's trigger; 0 under a level-wide water theme (no
// trigger) and for anything out of range.
int32_t LiquidLink(const Entity& e) {
    int32_t t = e.liquidTrigger;
    return t >= 0 && t < numMapTriggers ? mapTriggers[t].link : 0;
}

bool TriggerHurts(const Entity& e) {
    int32_t t = e.triggerContact;
    return t >= 0 && t < numMapTriggers && e.takeDamage == TAKEDAMAGE_BLEED && G_TriggerFade(t) >= 0.5f;
}

void EnvDamage(int32_t target, const Entity& e, int32_t amount) {
    G_DamageEntity(target, ENTITY_NONE, -1, Vec2{e.x, e.y}, amount, 1);
}

void PowerUpExpiry(Entity& p, uint32_t real) {
    if (p.overdose && (p.timers[TIMER_OVERDOSE] < real || p.health < 1)) {
        p.overdose = 0;
        sndOverdoseEnd = real;
    }
    if (p.invulnerable && (p.timers[TIMER_INVULNERABLE] < real || p.health < 1)) {
        p.invulnerable = 0;
        sndInvulnerableEnd = real;
    }
    if (p.timers[TIMER_SPEEDUP] < real) {
        p.speedUp = 0;
    }
    if (p.timers[TIMER_QUAD] < real) {
        p.quad = 0;
    }
}

void OverhealDecay(Entity& p, uint32_t real) {
    if (p.health <= 100 || real < playerHealthTime) {
        return;
    }
    p.health -= 1;
    playerHealthTime = real + (p.health <= 110 ? 1000 : p.health <= 120 ? 500 : 250);
}

// Returns false when the level restarts and the pass ends.
bool PlayerStatus(bool* frozen) {
    Entity& p = players[0];
    uint32_t real = gameClocks[CLOCK_REAL];
    uint32_t world = gameClocks[CLOCK_WORLD];
    float fallLine = (float)mapBottom - 100.0f;
    if (p.y < fallLine && !playerGroundSeen) {
        // Fell out without ever standing: a restart would drop it again.
        if (!playerFallWarned) {
            playerFallWarned = 1;
            Sys_Warning("Player start below the level or over nothing", mapName, "G_RunEntities", nullptr);
        }
        p.y = fallLine;
        p.velY = 0.0f;
    } else if (p.y < fallLine) {
        char name[MAP_TEXT_LENGTH];
        Str_Copy(name, mapName, sizeof(name));
        // A level gone since it was loaded is not asked for again and again.
        if (!Map_Load(name, false, true, false)) {
            G_LevelMissing();
        }
        return false;
    }
    if (world > ((uint32_t)mapHasTitle + 1) * 200 && p.hidden) {
        p.hidden = 0;
        Snd_PlaySampleAtPoint(Vec2{p.x, p.y}, Snd_GetSample("world/teleport_focus", false, false), false, false);
    }
    PowerUpExpiry(p, real);
    if (p.inLiquid && LiquidLink(p) > 0) {
        EnvDamage(ENTITY_PLAYER1, p, LiquidLink(p) == kLiquidHeals ? -1 : kEnvDamage);
    }
    if (world >= p.timers[TIMER_APPEAR] && TriggerHurts(p)) {
        EnvDamage(ENTITY_PLAYER1, p, kEnvDamage);
    }
    OverhealDecay(p, real);
    if (gameImmortal && p.health < 100) {
        p.health = 100;
    }
    if (p.health <= 0) {
        gameOver = 1;
        *frozen = true;
        if (gameOverTime < real) {
            Seq_Load(Cfg_GetString("user_seq_gameover"));
        }
    } else {
        if (world < p.timers[TIMER_APPEAR]) {
            *frozen = true;
        } else {
            players[0] = G_UpdateEntityEffects(players[0]);
        }
        gameOver = 0;
    }
    if (real >= fragStreakEnd && fragStreak > 0 && real >= gameFocusEndTime) {
        if (fragStreak >= 4) {
            G_GiveItem(0, 1, 1);
        }
        fragStreak = 0;
    }
    return true;
}

void AcidRain() {
    uint32_t real = gameClocks[CLOCK_REAL];
    uint32_t end = playerOverdoseEnd();
    if (!(real < end && end - real > kAcidStopMs) || real < gameFocusEndTime || entityAcidDef == -1 ||
        real <= acidSpawnTime) {
        return;
    }
    for (int32_t side = 0; side < 2; side++) {
        float x = (float)cameraX + (side == 0 ? -464.0f : 464.0f);
        if (mapInnerLeft < x && x < mapInnerRight) {
            int32_t r = OS_Random() % 70;
            G_LaunchAcid(x, players[0].y + 100.0f, side == 0 ? (float)r : 180.0f - (float)r);
        }
    }
    acidSpawnTime = real + kAcidPeriodMs;
}

bool AcidSpent(const Entity& e) {
    uint32_t real = gameClocks[CLOCK_REAL];
    uint32_t end = playerOverdoseEnd();
    return e.defIndex == entityAcidDef && entityAcidDef >= 0 && !(real < end && end - real > kAcidStopMs);
}

void RemovalMarks(Entity& e) {
    if (e.y < (float)mapBottom - 500.0f || AcidSpent(e)) {
        e.deathHandled = e.fxDisable = e.removeRequest = 1;
    } else if (e.deathHandled && !G_InViewWindow(e.x, e.y)) {
        e.removeRequest = 1;
    }
}

bool Done(const Entity& e) {
    return (e.health < 1 && e.takeDamage != TAKEDAMAGE_NONE) || e.removeRequest ||
           (e.timedLife && e.timers[TIMER_LIFE] < gameClocks[CLOCK_WORLD]);
}

// A blower that met a wall or a floor in its move bursts on a body it
// passed on its way there, where it touched it: in a long frame a fast
// shot passes a body standing before a wall and would burst at the wall
// behind, sparing it.
void BodyBeforeTheWall(int32_t i, float fromX, float fromY, bool wasDone) {
    const Entity& e = entities[i];
    if (!wasDone && e.removeRequest && G_BlowerSeeksBodies(e)) {
        G_BlowContactAlong(i, e.x - fromX, e.y - fromY);
    }
}

void RunEntity(int32_t i, bool frozen) {
    Entity& e = entities[i];
    const EntityDef& d = G_DefOf(e);
    e.shotMark = 0;
    RemovalMarks(e);
    int32_t link = LiquidLink(e);
    if (e.inLiquid && (link == 1 || link == 3) && !d.flags[DEF_AI_BOSS] && !d.flags[DEF_AI_FINALE]) {
        EnvDamage(i, e, kEnvDamage);
    }
    if (TriggerHurts(entities[i])) {
        EnvDamage(i, entities[i], kEnvDamage);
    }
    Entity& m = entities[i];
    if (!((d.flags[DEF_INVISIBLE] && m.hidden) || (m.attackKind == AI_BLOW && !m.awake))) {
        float fromX = m.x;
        float fromY = m.y;
        bool wasDone = m.removeRequest != 0;
        G_MoveEntityInPlace(m);
        G_UpdateEntityCell(i);
        BodyBeforeTheWall(i, fromX, fromY, wasDone);
    }
    if (!Done(entities[i])) {
        // A shooter spent by its own shot is gone: the place holds another.
        if (!G_EntityThink(i, frozen)) {
            return;
        }
        G_UpdateEntityCell(i);
        // A blower that burst in its think on what it touched finishes in
        // this pass, where it touched: left for the next, it would first
        // move on a frame's flight past the body and burst there.
        if (!(entities[i].attackKind == AI_BLOW && entities[i].removeRequest)) {
            return;
        }
    }
    Entity& f = entities[i];
    if ((d.stats[STAT_AI_SIZE] == 1 || d.stats[STAT_AI_SIZE] == 2 || d.flags[DEF_AI_FINALE]) &&
        gameClocks[CLOCK_WORLD] <= f.timers[TIMER_DEATH_PHASE]) {
        G_EntityDyingEffects(i);
        if (d.stats[STAT_THINK] == AI_CONSTANT && entities[i].parentIndex >= 0) {
            G_EntityThink(i, true);
        }
        return;
    }
    if (d.flags[DEF_AI_DEATHJUMP_NULL] && f.timedLife && f.timers[TIMER_LIFE] < gameClocks[CLOCK_WORLD] && f.health > 0) {
        f.fxDisable = 1;
        f.attackerIndex = -1;
        f.fxNoSound = 1;
        f.noRemains = 1;
        f.deathJump = 1;
    }
    // A kept entity (a death-jump body, a finale) is passed, not finished
    // again in the same pass.
    if (!G_FinishEntity(i)) {
        G_UpdateEntityCell(i);
    }
}

}  // namespace

void G_RunEntities() {
    bool frozen = false;
    // Triggers, the editor and loads move entities between ticks: the
    // first shot of the tick files the table afresh.
    G_InvalidateEntityGrid();
    G_UpdateTriggers();
    if (!seqActive && !PlayerStatus(&frozen)) {
        return;
    }
    // Before the pass: a focus the triggers just started holds the player
    // this very tick, and the enemies see its respite.
    if (!seqActive) {
        G_HoldPlayerForFocus();
    }
    players[0].shotMark = 0;
    AcidRain();
    if (mapFodderList > 0) {
        AI_CannonFodder();
    }
    // An entity deleted during the pass (finished, or spent by its own
    // shot) moves the place back through G_EntityPassDeleted.
    passRunning = true;
    for (passIndex = 0; passIndex < numEntities && passIndex < ENTITY_MAX; passIndex++) {
        RunEntity(passIndex, frozen);
    }
    passRunning = false;
    if (!seqActive && players[0].health > 0) {
        float beforeX = players[0].x;
        players[0] = G_StopBesideBodies(beforeX, G_MoveEntity(players[0]));
        if (players[0].onGround) {
            playerGroundSeen = 1;
        }
    }
}

void G_EntityPassDeleted(int32_t index) {
    if (passRunning && index <= passIndex) {
        passIndex--;
    }
}

void G_EntityDyingEffects(int32_t index) {
    if (index < 0 || index >= numEntities) {
        return;
    }
    Entity& e = entities[index];
    const EntityDef& d = G_DefOf(e);
    uint32_t world = gameClocks[CLOCK_WORLD];
    int32_t w = d.stats[STAT_FX_DEATHEFFECT];
    int32_t h = d.stats[STAT_FX_DEATHEFFECT + 1];
    if (e.timers[TIMER_DYING_STEP] >= world || w <= 0 || h <= 0) {
        return;
    }
    if (e.moveType != MOVE_NONE && d.stats[STAT_THINK] != AI_CONSTANT) {
        e.moveType = MOVE_WALK;
    }
    e.liftOffY = e.y;
    e.fxFloat = 0;
    Vec2 point;
    if (w < 800 || h < 600) {
        point.x = e.x - (float)w + (float)(OS_Random() % (2 * w));
        point.y = e.y - (float)(w / 2) + (float)(OS_Random() % h) * 0.8f;
    } else {
        point.x = (float)(cameraX - 400 + OS_Random() % 800);
        point.y = (float)(cameraY - 300 + OS_Random() % 600);
    }
    FX_EntityEvent(e, e.defIndex, e.visColumn, point.x, point.y, 1, e.splashDamage);
    Snd_PlaySampleAtPoint(point, d.samples[S_DYING], d.flags[DEF_AI_ACID] != 0, false);
    e.timers[TIMER_DYING_STEP] = world + 180;
}

PLIXO_GAME_END
