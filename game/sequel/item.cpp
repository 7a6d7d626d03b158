// Items a player takes, the overdose and invulnerability power-ups, the
// score with its extra lives, the item rain and the carried gadget.
#include "effects/effects.h"
#include "frontend/seq.h"
#include "game/damage.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/move.h"
#include "game/player.h"
#include "game/weapon.h"
#include "platform/challenge/challenge.h"
#include "platform/gl/gl.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/render.h"
#include "world/theme.h"

// Applies what a player picks up: counts go into the player's entity, timed power-ups into end
// times on the real clock. G_PickUpItem is the centre; it starts overdose or invulnerability,
// which displace each other and act on player 0, and adds score. G_AddScore in turn calls
// G_GiveItem to drop an extra life when a score mark is passed. The one carried gadget is swapped
// with an item in the level or consumed through G_PickUpItem.
PLIXO_GAME_BEGIN

int32_t gameScore = 0;
// One gadget serves both players; a def below 1 means that none is carried.
Entity playerGadget = G_DefaultEntity();
// Set 800 ms ahead on the real clock after a gadget is swapped or used.
uint32_t gamePickupLockTime = 0;

namespace {

const int32_t kChallengeBestScore = 20;
const int32_t kChallengeRewardRain = 27;
const int32_t kChallengeProgress = 28;
const int32_t kChallengeCoopRevive = 44;

// The drug trip of an overdose fades with it.
void EndDrugTrip() {
    drugTripLevel = 0.0f;
    drugTripLateLevel = 0.0f;
}

// Seconds of a power-up as milliseconds within min..max.
uint32_t PowerUpMs(int32_t seconds, int64_t min, int64_t max) {
    // The product is taken in 64 bits so that a large count cannot overflow before it is limited.
    // With limits of 1000 and 30000, 45 seconds give 30000 and 0 seconds give 1000.
    int64_t ms = (int64_t)seconds * 1000;
    return (uint32_t)(ms < min ? min : (ms > max ? max : ms));
}

// Adds ms to a power-up's end, starting from now when it has run out;
// true when the power-up starts anew.
bool ExtendPowerUp(uint32_t* end, uint32_t now, uint32_t ms) {
    // With now at 8000 and 3000 ms to add, an end of 5000 becomes 11000 and counts as a new start,
    // while an end of 10000 becomes 13000 and does not.
    if (*end <= now) {
        *end = now + ms;
        return true;
    }
    *end += ms;
    return false;
}

// Keeps an end time between now and GAME_POWERUP_MAX_MS ahead, so repeated pick-ups cannot pile up
// time without limit.
uint32_t ClampEnd(uint32_t end, uint32_t now) {
    if (end < now) {
        return now;
    }
    if (end > now + GAME_POWERUP_MAX_MS) {
        return now + GAME_POWERUP_MAX_MS;
    }
    return end;
}

void CountChallenge(int32_t index) {
    if (sysChallengesOn && !Challenge_IsUnlocked(index)) {
        Challenge_Add(index, 1);
    }
}

int32_t OtherPlayer(int32_t p) {
    return p == 0 ? 1 : 0;
}

// The horizontal lead of a drop that falls h units onto a moving player,
// and against the wind. A time scale of 0 or less would divide by zero:
// no lead then.
float DropLead(const Entity& player, float h) {
    if (gameTimeScale <= 0.0f) {
        return 0.0f;
    }
    // At time scale 1, a fall of 300 towards a player moving at 0.5 leads by 300 / 2 * 0.5 = 75. A
    // wind of 0.3 takes off 300 / 3 * 0.3 = 30, which leaves 45.
    float lead = 0.0f;
    if (player.constVelocityX != 0.0f) {
        lead += h / (2.0f / gameTimeScale) * player.constVelocityX;
    }
    if (themeWindVelocity.x != 0.0f) {
        lead -= h / (3.0f * gameTimeScale) * themeWindVelocity.x;
    }
    return lead;
}

}  // namespace

// Gives access to a stat by number, or null when the number has no field. G_PickUpItem
// dereferences the result unchecked while it loops from PSTAT_HEALTH to PSTAT_LAST_AMMO, so a stat
// added in that range needs a field here.
int32_t* G_PlayerStatField(Entity* e, int32_t stat) {
    if (!e) {
        return nullptr;
    }
    switch (stat) {
        case PSTAT_HEALTH: return &e->health;
        case PSTAT_LIVES: return &e->lives;
        case PSTAT_OVERDOSE: return &e->overdose;
        case PSTAT_INVULNERABLE: return &e->invulnerable;
        case PSTAT_SPEEDUP: return &e->speedUp;
        case PSTAT_KEYS: return &e->keys;
        case PSTAT_QUAD: return &e->quad;
        case PSTAT_FREELOAD: return &e->freeLoad;
        case PSTAT_AKIMBO: return &e->akimbo;
        case PSTAT_GRENADES: return &e->grenades;
        case PSTAT_WEAPON_SLOT: return &e->weaponSlot;
        default:
            if (stat >= PSTAT_AMMO && stat <= PSTAT_LAST_AMMO) {
                return &e->ammo[stat - PSTAT_AMMO];
            }
            return nullptr;
    }
}

void G_StartInvulnerability(int32_t seconds) {
    uint32_t now = gameClocks[CLOCK_REAL];
    PlayerState& s = playerStates[0];
    // A running overdose is ended at once, with its sound end time, player flag and drug trip,
    // before the invulnerability begins.
    if (s.overdoseEnd > now) {
        s.overdoseEnd = now;
        sndOverdoseEnd = now;
        players[0].overdose = 0;
        EndDrugTrip();
        FX_AddScreenFlash(2.0f);
    }
    // One call adds between 1 and 30 seconds; the sample plays on a fresh start, not on an
    // extension.
    if (ExtendPowerUp(&s.invulnerableEnd, now, PowerUpMs(seconds, 1000, 30000))) {
        Snd_PlaySample2D(SND_WORLD_OVERRUN);
    }
    G_PlayerStat(0, PSTAT_INVULNERABLE, 0, false);
    s.invulnerableEnd = ClampEnd(s.invulnerableEnd, now);
    sndInvulnerableEnd = s.invulnerableEnd;
    players[0].invulnerable = 1;
}

// While invulnerability runs, an overdose eats into it instead of starting. The overdose begins
// only if that uses the invulnerability up.
void G_StartOverdose(int32_t seconds) {
    uint32_t now = gameClocks[CLOCK_REAL];
    PlayerState& s = playerStates[0];
    if (s.invulnerableEnd > now) {
        uint32_t oldEnd = s.invulnerableEnd;
        // Invulnerability is ended before the damage call; what remains of it is worked out from
        // oldEnd afterwards.
        s.invulnerableEnd = now;
        if (numPlayers < 2) {
            Vec2 at = {players[0].x, players[0].y};
            G_DamageEntity(ENTITY_PLAYER1, -1, -1, at, seconds, false, false, false, false);
            // If the damage killed the player, or the player is just reappearing, neither power-up
            // is carried on.
            if (players[0].health < 1 || players[0].timers[TIMER_APPEAR] > gameClocks[CLOCK_WORLD]) {
                return;
            }
        }
        // Each second of overdose costs 300 ms of invulnerability. With now at 10000 and an old
        // end of 20000, 20 seconds cut the end to 14000 and no overdose starts; 40 seconds would
        // give 8000, which is raised to now, so the overdose goes ahead. Signed 64-bit arithmetic
        // lets the result fall below zero before it is limited.
        int64_t cut = (int64_t)oldEnd - 300 * (int64_t)seconds;
        if (cut < (int64_t)now) {
            cut = now;
        }
        if (cut > (int64_t)oldEnd) {
            cut = oldEnd;
        }
        s.invulnerableEnd = (uint32_t)cut;
        sndInvulnerableEnd = s.invulnerableEnd;
        if (s.invulnerableEnd > now) {
            FX_AddScreenFlash(0.3f);
            return;
        }
        s.invulnerableEnd = now;
        sndInvulnerableEnd = now;
        players[0].invulnerable = 0;
        EndDrugTrip();
        FX_AddScreenFlash(2.0f);
    }
    // One call adds between 1 and 15 seconds, and the drug trip theme changes only on a fresh
    // start.
    if (ExtendPowerUp(&s.overdoseEnd, now, PowerUpMs(seconds, 1000, 15000))) {
        Snd_PlaySample2D(SND_WORLD_OVERDOSE);
        G_NextDrugTripTheme();
    }
    s.invulnerableEnd = now;
    players[0].invulnerable = 0;
    G_PlayerStat(0, PSTAT_OVERDOSE, 0, false);
    s.overdoseEnd = ClampEnd(s.overdoseEnd, now);
    sndOverdoseEnd = s.overdoseEnd;
    players[0].overdose = 1;
}

void G_PickUpItem(const Entity& item, int32_t p) {
    if (p < 0 || p >= ENTITY_MAX_PLAYERS) {
        return;
    }
    const EntityDef& d = G_DefOf(item);
    // A gadget has an effect only when a player owns it, which is why G_UseCarriedItem sets the
    // owner before calling here.
    if (d.flags[DF_AI_GADGET] && item.owner != ENTITY_PLAYER1 && item.owner != ENTITY_PLAYER2) {
        return;
    }
    uint32_t now = gameClocks[CLOCK_REAL];
    PlayerState& s = playerStates[p];
    // The order matters for an item with both effects: invulnerability comes second and ends an
    // overdose just started.
    if (item.overdose > 0) {
        G_StartOverdose(item.overdose);
    }
    if (item.invulnerable > 0) {
        G_StartInvulnerability(item.invulnerable);
    }
    if (item.speedUp > 0) {
        uint32_t add = (uint32_t)G_ClampInt(item.speedUp, 0, 1000000) * 1000u;
        // A second speed-up during a running one also brings an overdose as long as the time left,
        // in whole seconds. With less than a second left the count is 0, which G_StartOverdose's
        // lower limit turns into 1 second when no invulnerability runs.
        if (s.speedUpEnd > now) {
            G_StartOverdose((int32_t)((s.speedUpEnd - now) / 1000));
            s.speedUpEnd += add;
        } else {
            s.speedUpEnd = now + add;
        }
        s.speedUpEnd = ClampEnd(s.speedUpEnd, now);
    }
    // Unlike the speed-up, quad and free load restart from now and do not add to the time left.
    if (item.quad > 0) {
        s.quadEnd = now + (uint32_t)G_ClampInt(item.quad, 0, 1000000) * 1000u;
    }
    if (item.freeLoad > 0) {
        s.freeLoadEnd = now + (uint32_t)G_ClampInt(item.freeLoad, 0, 1000000) * 1000u;
    }
    if (d.values[DV_S_SCORE] != 0) {
        G_AddScore(d.values[DV_S_SCORE]);
    }
    if (item.health > 0) {
        G_HealthRegainTime(s) = now + 2000;
    }
    // Must be read before the stat loop below, which raises akimbo and would hide the change.
    bool gainsDualGun = players[p].akimbo < 1 && item.akimbo >= 1;
    if (d.flags[DF_REVIVE]) {
        for (int32_t k = 0; k < numPlayers && k < ENTITY_MAX_PLAYERS; k++) {
            int32_t full = G_DefOf(players[k]).values[DV_S_HEALTH];
            // Fills up players who are alive but hurt; one at 0 health or less is not brought back
            // here.
            if (players[k].health >= 1 && players[k].health <= full - 1) {
                G_PlayerStat(k, PSTAT_HEALTH, 0, false);
                players[k].health = full;
            }
        }
    }
    // A copy is needed because G_PlayerStatField takes a non-const pointer.
    Entity source = item;
    // The weapon slot and the default weapon's magazine are not added. A
    // pick-up only gives: a count of 0 or less from a script takes nothing
    // (health taken here would skip the damage path and its death).
    for (int32_t stat = PSTAT_HEALTH; stat <= PSTAT_LAST_AMMO; stat++) {
        if (stat == PSTAT_WEAPON_SLOT || stat == PSTAT_AMMO) {
            continue;
        }
        int32_t value = *G_PlayerStatField(&source, stat);
        if (value <= 0) {
            continue;
        }
        // Lives and keys are held in common by player 0, whoever takes the item.
        int32_t receiver = (stat == PSTAT_LIVES || stat == PSTAT_KEYS) ? 0 : p;
        int32_t* field = G_PlayerStatField(&players[receiver], stat);
        int32_t cap = (stat == PSTAT_LIVES || stat == PSTAT_GRENADES) ? 99 : 999;
        // Summed in 64 bits, then capped. Health may pass 125 at this point, since the surplus is
        // dealt with after the loop.
        int64_t sum = (int64_t)*field + value;
        *field = (int32_t)(sum > cap ? cap : sum);
        G_PlayerStat(receiver, stat, 0, false);
        if (stat > PSTAT_AMMO) {
            G_AutoSwitchWeapon(receiver, stat - PSTAT_AMMO);
        }
    }
    int32_t other = OtherPlayer(p);
    // A life taken in a two-player game also respawns the partner if that player is dead.
    if (numPlayers > 1 && item.lives >= 1 && players[other].health <= 0) {
        G_RespawnPlayer(other, true);
        CountChallenge(kChallengeCoopRevive);
    }
    if (gainsDualGun) {
        players[p].gunAnimation = 1;
        G_RefillDefaultAmmo(p);
    }
    // Health above 100 turns a health item into an overdose, unless the item brought one itself.
    // From 80, an item of 50 gives 130 and asks for 35 seconds, which G_StartOverdose limits to
    // 15; the health is then cut to 125.
    if (players[p].health > 100) {
        if (item.overdose <= 0 && item.health > 0) {
            G_StartOverdose((int32_t)(0.7f * (float)item.health));
        }
        if (players[p].health > 125) {
            players[p].health = 125;
        }
    }
    if (d.values[DV_AI_PROGRESS] == 1) {
        CountChallenge(kChallengeProgress);
    }
    int32_t voice = p == 0 ? d.voiceOver1 : d.voiceOver2;
    if (voice >= 0) {
        Snd_PlayVoiceover(voice);
    }
    Challenge_EntityDone(item.def);
    Cfg_UnlockEntry(d.unlockable);
}

void G_AddScore(int32_t points) {
    if (gameScore >= GAME_SCORE_MAX) {
        return;
    }
    // The 64-bit sum cannot overflow before it is brought back into the score's range.
    int64_t before = gameScore;
    int64_t after = before + points;
    if (after > GAME_SCORE_MAX) {
        after = GAME_SCORE_MAX;
    }
    if (after < INT32_MIN) {
        after = INT32_MIN;
    }
    gameScore = (int32_t)after;
    if (sysChallengesOn && gameScore > challenges[kChallengeBestScore].progress) {
        challenges[kChallengeBestScore].progress = gameScore;
        Challenge_Add(kChallengeBestScore, 0);
    }
    // An extra life is due when the score passes a multiple of the step. At skill 0, going from
    // 95000 to 105000 passes 100000. The break limits one call to a single life, however many
    // marks it passes.
    int64_t step = gameSkill == 0 ? 100000 : 150000;
    for (int64_t k = 1; k <= 998; k++) {
        int64_t mark = k * step;
        if (before < mark && after >= mark) {
            G_GiveItem(0, PSTAT_LIVES, -1, false, true);
            break;
        }
    }
}

// Drops one or more items above player p. A negative d selects the definition from itemClass; a
// streak sets how many fall.
void G_GiveItem(int32_t p, int32_t itemClass, int32_t d, bool streak, bool reward) {
    if (p < 0 || p >= ENTITY_MAX_PLAYERS) {
        return;
    }
    bool passedIn = d >= 0;
    if (d < 0) {
        d = G_HudIconDef(itemClass);
        if (d < 0) {
            return;
        }
    }
    if (d >= numEntityDefs) {
        return;
    }
    const Entity& player = players[p];
    // A streak of 8 gives 3 items, and 10 or more give the full 5.
    int32_t n = streak ? G_ClampInt(playerStates[p].streakCount - 5, 1, 5) : 1;
    // The v pair is the receiver's camera and the w pair the other player's, matching the
    // split-screen views in G_SpawnCannonFodder.
    int32_t vx = p == 0 ? cameraX2 : cameraX;
    int32_t vy = p == 0 ? cameraY2 : cameraY;
    int32_t wx = p == 0 ? cameraX : cameraX2;
    int32_t wy = p == 0 ? cameraY : cameraY2;
    float x0 = (float)vx;
    float y0 = (float)vy + 100.0f + (glViewIndex == 0 ? 300.0f : 0.0f);

    Entity owner = entityTemplates[d];
    owner.followsOwner = 1;
    owner.aimTarget = -2 - p;
    owner.visColumn = player.visColumn;
    int32_t ownerRef = passedIn ? -2 - p : -1;

    bool moving = player.moveType != MOVE_NONE;
    if (moving) {
        // Spreads the row around the view's centre: 5 items start at -240 and end at 240. When the
        // player's move type is MOVE_NONE, they are stacked upwards in steps of 120 instead.
        x0 -= 120.0f * (float)(n / 2);
    }
    for (int32_t k = 0; k < n; k++) {
        float y = y0;
        float base = x0 + (float)(G_RandomInt(32767) % 50) - 25.0f;
        float x = base + DropLead(player, G_AbsDiff(y, player.y));
        // A start point near the other player's camera is set to 100 above that camera. The lead
        // is worked out again because it depends on the height of the fall.
        if (numPlayers > 1 && G_AbsDiff(x, (float)wx) <= 432.0f && G_AbsDiff(y, (float)wy) <= 332.0f) {
            y = (float)wy + 100.0f;
            x = base + DropLead(player, G_AbsDiff(y, player.y));
        }
        Vec2 at = {x, y};
        G_LaunchEntity(owner, ownerRef, d, 0, at, -90.0f, 0, 0, 0);
        if (moving) {
            x0 += 120.0f;
        } else {
            y0 += 120.0f;
        }
    }
    if (reward) {
        Snd_PlaySample2D(SND_WORLD_REWARD);
        challengeRewards += n;
    }
    if (n == 5) {
        CountChallenge(kChallengeRewardRain);
    }
    if (itemClass > 2) {
        G_PlayerStat(p, PSTAT_SCORE, 0, false);
    }
}

Entity G_LeadItemDrop(int32_t p, Entity record) {
    if (p < 0 || p >= ENTITY_MAX_PLAYERS) {
        return record;
    }
    record.x += DropLead(players[p], G_AbsDiff(record.y, players[p].y));
    return record;
}

void G_SwapGadget(int32_t i) {
    if (i < 0 || i >= numEntities || playerGadget.def < 1 || G_DefOf(entities[i]).thinkKind != AI_ITEM) {
        return;
    }
    // Saved first, because the transform overwrites this entity and the old item becomes the
    // carried gadget.
    Entity taken = entities[i];
    // Not a full change: the swap plays the wake sound itself.
    entities[i] = G_TransformEntity(entities[i], playerGadget, false);
    const Entity& now = entities[i];
    const EntityDef& nd = G_DefOf(now);
    G_PlayDefSound(nd, S_WAKE, {now.x, now.y});
    playerGadget = taken;
    gamePickupLockTime = gameClocks[CLOCK_REAL] + 800;
    G_ShowPickup(taken.def, 0);
}

void G_UseCarriedItem(int32_t p) {
    if (p < 0 || p >= ENTITY_MAX_PLAYERS) {
        return;
    }
    int32_t g = playerGadget.def;
    if (g < 1 || g >= numEntityDefs) {
        return;
    }
    const EntityDef& d = entityDefs[g];
    if (d.flags[DF_REVIVE]) {
        bool hurt1 = players[0].health >= 1 && players[0].health <= 99;
        bool hurt2 = numPlayers > 1 && players[1].health >= 1 && players[1].health <= 99;
        // Refuses the use, and so keeps the gadget, when nobody is alive with less than 100
        // health.
        if (!hurt1 && !hurt2) {
            return;
        }
    }
    playerGadget.owner = -2 - p;
    G_PickUpItem(playerGadget, p);
    G_PlayDefSound(d, S_DIE, {players[p].x, players[p].y});
    // A gadget can lead to another: its first item definition becomes the next one carried, and
    // without a valid one the slot is emptied.
    int32_t next = d.itemDefs[0];
    gamePickupLockTime = gameClocks[CLOCK_REAL] + 800;
    if (next < 0 || next >= numEntityDefs) {
        G_PlayerStat(0, PSTAT_GADGET, -1, true);
        playerGadget = G_DefaultEntity();
    } else {
        G_ShowPickup(next, -1);
        playerGadget = entityTemplates[next];
    }
    // Reached only when a gadget was really used; the early returns leave the control unhandled.
    playerStates[p].handled[CONTROL_ITEM] = 1;
}

PLIXO_GAME_END
