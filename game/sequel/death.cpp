// Kill credit, the death of an entity (effects, explosion, remains), its
// dying effects and the death finish.
#include <cstring>

#include "effects/effects.h"
#include "frontend/seq.h"
#include "game/damage.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/move.h"
#include "game/player.h"
#include "game/weapon.h"
#include "platform/cfg/cfg.h"
#include "platform/challenge/challenge.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/render.h"
#include "world/map.h"
#include "world/save.h"
#include "world/theme.h"

// Takes an entity from the kill that fells it to its removal. G_KillCredit books score, streaks
// and challenges once per entity, and G_DyingEffects scatters bursts while the death lasts.
// G_FinishDeath then plays the death sound, has G_KillEntity produce effects, blast and remains,
// and finally deletes the entity, changes it in place or sends it off on a death jump. Blasts and
// launches work on the shared entities table, so an index is checked again after such calls.
PLIXO_GAME_BEGIN

namespace {

void PlayAt(const Entity& e, int32_t sample, bool dynamic) {
    Vec2 at = {e.x, e.y};
    Snd_PlaySampleAtPoint(at, sample, dynamic, false, false);
}

// The death sound of the finish: a metal clang for a gibbed metal body,
// else the event sound that fits how the entity went.
void DeathSound(const Entity& e) {
    const EntityDef& d = G_DefOf(e);
    bool picked = G_ItemPicked(e) != 0;
    if ((d.thinkKind == AI_ITEM && !picked) || e.noSound) {
        return;
    }
    // Needs both an explosion push as the first gib effect and health at HEALTH_DESTROYED; any
    // other death takes a sound slot of the definition.
    if (d.effectCounts[FX_EVENT_GIB] > 0 && d.effects[FX_EVENT_GIB][0].type == FX_TYPE_EXPLOSION_PUSH &&
        e.health == HEALTH_DESTROYED) {
        PlayAt(e, SND_WORLD_HIT_METAL_5 + G_RandomInt(2), false);
    } else {
        int32_t slot = picked && d.values[DV_AI_AMMO_PICKUP] >= 1 ? S_WAKE : S_DIE;
        // Impact weapons override the slot: one no longer held plays S_DYING, a held one spent in
        // flesh plays S_PHYSICS if it has that sound, and other held ones keep the slot chosen
        // above.
        if (d.flags[DF_AI_REQUIRE_IMPACT]) {
            if (e.health == HEALTH_SPENT_IN_FLESH && G_DefHasSound(d, S_PHYSICS) && e.held) {
                slot = S_PHYSICS;
            } else if (!e.held) {
                slot = S_DYING;
            }
        }
        G_PlayDefSound(d, slot, {e.x, e.y});
    }
    // Remains also play the sound G_InheritKillFx stored in pickupSample, on top of their own. A
    // damageSource below 0 is a player reference or none, not a definition.
    if (e.damageSource >= 0 && e.pickupSample >= 0 && e.keepAwake) {
        PlayAt(e, e.pickupSample, e.pickupSampleDynamic != 0);
    }
}

// G_FinishDeath compares both trigger texts before a transform, to decide whether the linked
// trigger must hear of the death now.
bool SameTexts(const EntityDef& a, const EntityDef& b) {
    return strcmp(a.autoTrigger[0], b.autoTrigger[0]) == 0 && strcmp(a.autoTrigger[1], b.autoTrigger[1]) == 0;
}

}  // namespace

void G_KillCredit(int32_t p, int32_t i, bool assist) {
    if (!G_ValidEntity(i) || p < 0 || p >= ENTITY_MAX_PLAYERS || entities[i].killCredited) {
        return;
    }
    Entity& e = entities[i];
    // Stored as 1 + p so that 0 can mean uncredited. G_KillCreditedTo turns it back into a
    // reference: player 0 gives 1 and then -2, player 1 gives 2 and then -3.
    e.killCredited = (uint8_t)(1 + p);
    const EntityDef& d = G_DefOf(e);
    bool acid = G_ValidDef(d.acidDef) && drugTripLateLevel > 0.1f;
    if (d.thinkKind != AI_ITEM) {
        Challenge_EntityDone(e.def);
        Cfg_UnlockEntry(d.unlockable);
        if (acid) {
            Cfg_UnlockEntry(entityDefs[d.acidDef].unlockable);
        }
    }
    int32_t score = d.values[DV_S_SCORE];
    // Without DF_FRAG the entity yields its plain score and touches neither streaks nor kill
    // counters.
    if (!d.flags[DF_FRAG]) {
        G_AddScore(score);
        return;
    }
    PlayerState& ps = playerStates[p];
    if (!d.flags[DF_AI_NOCOMBO]) {
        ps.streakCount++;
        // Each kill holds the streak open for another 500 ms, but from the tenth on the end is set
        // to the present moment.
        ps.streakEnd = ps.streakCount < 10 ? gameClocks[CLOCK_REAL] + 500 : gameClocks[CLOCK_REAL];
        // The streak multiplies the score up to five times: 100 points become 300 on the third
        // kill and 500 on the fifth and later ones. The product is formed in 64 bits and
        // saturated, so a large score cannot wrap.
        score = G_SaturateInt((int64_t)score * G_ClampInt(ps.streakCount, 1, 5));
    }
    G_AddScore(score);

    gameKillStreak++;
    // The equality test grants the first reward once per run; reaching the second resets the
    // counter, and both can be earned again.
    if (gameKillStreak == DAMAGE_FRAG_REWARD1) {
        G_GiveItem(p, 7, -1, false, true);
    } else if (gameKillStreak >= DAMAGE_FRAG_REWARD2) {
        G_GiveItem(p, 6, -1, false, true);
        gameKillStreak = 0;
    }
    gameKills++;
    challengeKills++;

    if (!sysChallengesOn) {
        return;
    }
    int32_t progress = d.values[DV_AI_PROGRESS];
    // An acid kill counts here whatever its progress value, so with progress 3 or 4 it does not
    // reach the branches below.
    if (progress == 2 || acid) {
        Challenge_Add(29, 1);
    } else if (progress == 3) {
        Challenge_Add(36, 1);
    } else if (progress == 4) {
        Challenge_Add(34, 1);
    }
    if (challengeKills == 500 && !Challenge_IsUnlocked(CHALLENGE_FRAG2)) {
        Challenge_Add(CHALLENGE_FRAG2, 1);
    }
    if (challengeKills == 1000 && !Challenge_IsUnlocked(CHALLENGE_FRAG1)) {
        Challenge_Add(CHALLENGE_FRAG1, 1);
    }
    if (G_ValidEntity(i) && entities[i].empStunned) {
        Challenge_Add(26, 1);
    }
    if (assist) {
        Challenge_Add(24, 1);
    }
}

// Works on its own copy of the record, so the blast and launches below cannot change the data it
// still reads; i names the live entity, or ENTITY_NONE, which drops no items.
void G_KillEntity(Entity e, int32_t i, bool withCorpse) {
    const EntityDef& d = G_DefOf(e);
    // Set in the copy for the effects below and in the table for whoever reads the live record
    // later.
    if (e.splashRadius >= 11) {
        e.splash = 1;
        if (G_ValidEntity(i)) {
            entities[i].splash = 1;
        }
    }
    FX_EntityEvent(e, e.def, e.visColumn, e.x, e.y, FX_EVENT_GIB, e.splash);
    if (e.keepAwake && e.damageSource >= 0 && G_ValidDef(e.damageSource) &&
        G_ValidDef(entityDefs[e.damageSource].killFxDef)) {
        FX_EntityEvent(e, entityDefs[e.damageSource].killFxDef, e.visColumn, e.x, e.y, FX_EVENT_GIB, e.splash);
    }
    if (drugTripLateLevel > 0.0f && G_ValidDef(d.acidDef)) {
        FX_EntityEvent(e, d.acidDef, e.visColumn, e.x, e.y, FX_EVENT_GIB, 1);
    }
    // Only the effects above are wanted for this kind of death jump: no blast, no remains, no
    // drops.
    if (e.deathJump && d.flags[DF_AI_DEATHJUMP_NULL]) {
        return;
    }
    Vec2 at = {e.x, e.y};
    float radius = (float)e.splashRadius;
    bool pickedAmmo = d.values[DV_AI_AMMO_PICKUP] > 0 && G_ItemPicked(e);
    if (e.splashRadius > 0 && !pickedAmmo) {
        // The blast of something nobody owns, a barrel the level placed, is
        // the blast of the player who set it off: what it kills is that
        // player's kill, as it is of the grenade or rocket that set it off.
        int32_t owner = e.owner == ENTITY_NONE ? G_KillCreditedTo(e) : e.owner;
        int32_t magnet = d.values[DV_AI_MAGNETIZE];
        // Damage and magnet can both apply. Without either, a plain radius hit covers 0.6 of the
        // splash radius, so 100 reaches 60.
        if (d.values[DV_DAMAGE] > 0) {
            G_SplashDamage(e.visColumn, at, d.values[DV_DAMAGE], e, radius, owner, i);
        } else if (magnet == 0) {
            G_RadiusDamage(e.visColumn, at, 0.6f * radius, true, d.values[DV_DAMAGE_EMP] >= 1, true, false);
        }
        if (magnet > 0) {
            G_MagnetBlast(at, magnet, e, radius, e.owner, i);
        }
    }
    // An entity about to make its death jump leaves no corpse or gibs, yet still goes through the
    // object and item drops below.
    if (!e.deathJump) {
        if (withCorpse) {
            G_SpawnCorpse(e, i);
        }
        if (G_ValidDef(d.gibDef) && d.gibCount > 0) {
            G_SpawnGibs(e, i, d.gibDef, d.gibCount);
        }
        if (drugTripLateLevel > 0.1f && G_ValidDef(d.acidDef)) {
            const EntityDef& acid = entityDefs[d.acidDef];
            if (G_ValidDef(acid.gibDef)) {
                G_SpawnGibs(e, i, acid.gibDef, acid.gibCount);
            }
        }
    }
    G_DropObjects(e, i, 0);
    // Items fall only when no lives remain. A fading or impact-only entity drops them only while
    // held.
    if (i != ENTITY_NONE && e.lives < 1 && !((e.fade || d.flags[DF_AI_REQUIRE_IMPACT]) && !e.held)) {
        G_DropItems(e, e.x, e.y, i);
    }
    G_DropObjects(e, i, 1);
}

void G_DyingEffects(int32_t i) {
    if (!G_ValidEntity(i)) {
        return;
    }
    Entity& e = entities[i];
    const EntityDef& d = G_DefOf(e);
    uint32_t now = G_EntityClock(e);
    int32_t w = d.offsets[DO_FX_DEATHEFFECT][0];
    int32_t h = d.offsets[DO_FX_DEATHEFFECT][1];
    // A box side of 0 or less turns the effects off, which also keeps the modulo below from
    // dividing by zero.
    if (e.timers[TIMER_DYING_EFFECTS] > now || w <= 0 || h <= 0) {
        return;
    }
    float x;
    float y;
    if (w < 800 || h < 600) {
        // The width counts to each side: w = 40 gives -40 to +39 around the entity.
        x = e.x - (float)w + (float)(G_RandomInt(32767) % (2 * w));
        y = e.y - (float)(w / 2) + (float)(G_RandomInt(32767) % h) * 0.8f;
    } else {
        // A box as large as the screen: anywhere in the view.
        x = (float)(cameraX - 400 + G_RandomInt(32767) % 800);
        y = (float)(cameraY - 300 + G_RandomInt(32767) % 600);
    }
    FX_EntityEvent(e, e.def, e.visColumn, x, y, FX_EVENT_DYING, e.splash);
    G_PlayDefSound(d, S_DYING, {x, y});
    // The next burst waits 180 ms on the entity's own clock.
    if (G_ValidEntity(i)) {
        entities[i].timers[TIMER_DYING_EFFECTS] = now + 180;
    }
}

void G_FinishDeath(int32_t i) {
    if (!G_ValidEntity(i)) {
        return;
    }
    const EntityDef& d = G_DefOf(entities[i]);
    // Kept from entry, since calls below may touch the record. If it is set, the sound, blast,
    // remains and pickup steps are skipped and only the closing part runs.
    bool wasPickedUp = entities[i].pickedUp != 0;
    if (!wasPickedUp) {
        const Entity& e = entities[i];
        bool picked = G_ItemPicked(e) != 0;
        int32_t ammoPickup = d.values[DV_AI_AMMO_PICKUP];
        DeathSound(e);
        // A non-item picked up as ammunition vanishes without effects, blast or remains.
        if (!(picked && d.thinkKind != AI_ITEM && ammoPickup >= 1)) {
            G_KillEntity(entities[i], i, !entities[i].noCorpse);
        }
        Entity& k = entities[i];
        if (d.thinkKind == AI_MISSILE && k.splashRadius == 0 && !k.disabled && k.health == HEALTH_SPENT_IN_FLESH) {
            FX_BloodBurst(k.visColumn, k.x, k.y, k.velocityX < 0.0f);
            Vec2 at = {k.x, k.y};
            G_RadiusDamage(k.visColumn, at, 0.0f, true, false, true, false);
        }
        if (picked && d.thinkKind == AI_ITEM) {
            G_PickUpItem(entities[i], G_ItemPicker(entities[i]) != 0 ? 1 : 0);
        }
        // The second player counts only in a game of two; with everyone down, the ending is not
        // triggered.
        bool playerAlive = players[0].health > 0 || (numPlayers > 1 && players[1].health > 0);
        if (d.flags[DF_AI_ENDING] && playerAlive) {
            if (gameFadeOut) {
                // The finale's own sequence starts at once; the entity stays.
                Save_StoreCheckpoint(1);
                G_PlayLevelSequence();
                return;
            }
            gameLevelEndTime = gameClocks[CLOCK_REAL] + 500;
            gameLevelEnding = 1;
        }
        if (!G_ValidEntity(i)) {
            return;
        }
        if (ammoPickup < 0 || (picked && ammoPickup > 0)) {
            // The picker shares its field with damageSource, which can hold -1, -2 or -3, so the
            // clamp turns those into player 0.
            int32_t p = G_ClampInt(G_ItemPicker(entities[i]), 0, 1);
            int32_t voice = p ? d.voiceOver2 : d.voiceOver1;
            if (voice >= 0) {
                Snd_PlayVoiceover(voice);
            }
        }
        if (d.flags[DF_AI_SUMMON]) {
            G_SummonAssist(entities[i].owner == ENTITY_PLAYER2 ? 1 : 0);
        }
    }
    if (!G_ValidEntity(i)) {
        return;
    }

    Entity& e = entities[i];
    if (!e.deathJump && (!d.flags[DF_AI_ASSIST] || e.pickedUp)) {
        // A valid transform with a negative delay happens at death. With a delay of 0 or more,
        // death does not trigger it and the entity goes.
        if (!G_ValidDef(d.transformDef) || d.transformDelay >= 0) {
            int32_t c = d.corpseDef;
            // A constant whose corpse is also a constant becomes that corpse in its own slot;
            // G_SpawnCorpse skips the same pair, so it is not placed twice.
            bool inPlace = d.thinkKind == AI_CONSTANT && G_ValidDef(c) && entityDefs[c].thinkKind == AI_CONSTANT;
            if (!inPlace) {
                G_DeleteEntity(i);
                return;
            }
            e = G_TransformEntity(e, entityTemplates[c], true);
        } else {
            const EntityDef& t = entityDefs[d.transformDef];
            // When the new definition carries other trigger texts, the old link is reported and
            // cleared before the record changes.
            if (e.linkedObject > 0 && !SameTexts(d, t)) {
                G_NotifyEntityTrigger(e, true);
                e.linkedObject = 0;
            }
            e = G_ApplyTransform(e, i);
        }
        // The changed entity lives on as a new one.
        e.health = G_StartHealth(e.def);
        e.link = 0;
        // Left set, this would run the death path again on the next tick.
        e.dying = 0;
        return;
    }
    if (e.deathJump && wasPickedUp) {
        // Its jump is over: a second jump would fling it forever.
        G_DeleteEntity(i);
        return;
    }
    // The death jump, or an assist that nobody took: it flies off and
    // expires when timer 10 passes.
    uint32_t t = G_EntityClock(e) + 2500;
    // With pickedUp set and deathJump cleared, the next G_FinishDeath skips the first-death work
    // and goes straight to deletion or transform.
    e.pickedUp = 1;
    // One time serves two roles: no attack before it, and expiry once it passes, 2.5 seconds from
    // now.
    e.timers[TIMER_NUMB] = e.timers[TIMER_TEMPMISSILE] = t;
    e.disabled = 1;
    e.deathJump = 0;
    e.width = e.height = 0.0f;
    e.damageMode = TAKEDAMAGE_NONE;
    e.dying = 0;
    e.expiring = 1;
    // A jumper leaves the ground with a push scaled by the theme's gravity; an assist gets a
    // steady vertical speed instead, 6 for a speed of 5.
    if (!d.flags[DF_AI_ASSIST]) {
        e.onGround = 0;
        e.velocityY += 5.0f * G_CurrentTheme().gravity;
    } else {
        e.constVelocityY = e.speed * 1.2f;
    }
}

PLIXO_GAME_END
