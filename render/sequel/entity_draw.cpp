// An entity on screen is a stack of part drawings: attachments behind, the
// grenade hand and rear weapon piece, the body, the front weapon piece, the
// cloak glow, attachments in front and the trail and ring effects, with
// the entity-wide colour fades of appearing and dimmed entities around it.
// Drawing works on copies; only the light offset comes back.
#include "editor/editor.h"
#include "effects/effects.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "game/weapon.h"
#include "platform/gl/gl.h"
#include "platform/snd/snd.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"
#include "world/map.h"
#include "world/theme.h"

PLIXO_GAME_BEGIN

float gameLightOffset[2] = {0.0f, 0.0f};

namespace {

bool OffAndInvisible(const Entity& e) {
    return e.hidden && G_DefOf(e).flags[DF_INVISIBLE];
}

// Not drawn at all: switched off while invisible, or the child of such a
// parent.
bool HiddenWithParent(const Entity& e) {
    if (OffAndInvisible(e)) {
        return true;
    }
    return e.parent >= 0 && e.parent < numEntities && OffAndInvisible(entities[e.parent]);
}

bool CarriedItem(const Entity& e) {
    return G_DefOf(e).thinkKind == AI_ITEM && e.held && e.owner <= ENTITY_PLAYER1;
}

}  // namespace

Entity G_DrawEntity(Entity e, float x, float y, float alpha, float scale, bool withEffects) {
    if (CarriedItem(e) || HiddenWithParent(e)) {
        return e;
    }
    const EntityDef& d = G_DefOf(e);
    uint32_t w = gameClocks[CLOCK_WORLD];
    uint32_t c = G_GameClock(d.clockIndex);
    bool scissored = G_EntityScissor(e);
    gameLightOffset[0] = gameLightOffset[1] = 0.0f;

    // Appearing and dimmed entities darken the theme colours for this call
    // only; the editor shows everything plain.
    bool saved = false;
    float world[3], shade[3];
    if (!editActive) {
        uint32_t appear = e.timers[TIMER_APPEAR_FADE];
        if (appear > w) {
            float f = 1.0f - G_ClampFloat(G_TimeLeft(appear, w) / 250.0f, 0.0f, 1.0f);
            for (int32_t k = 0; k < 3; k++) {
                world[k] = glWorldColor[k];
                shade[k] = glShadeColor[k];
                glWorldColor[k] *= f;
                glShadeColor[k] *= f;
            }
            saved = true;
            alpha *= G_TimeFadeIn(appear, w, (uint32_t)-250, 250);
        }
        int32_t v = d.values[DV_FX_DIM_HIDE];
        if (v != 0) {
            if (!saved) {
                for (int32_t k = 0; k < 3; k++) {
                    world[k] = glWorldColor[k];
                    shade[k] = glShadeColor[k];
                }
                saved = true;
            }
            uint32_t sw = e.timers[TIMER_SWITCH];
            // The length from a definition file, negated in 64 bits.
            int64_t length = -(int64_t)v;
            int32_t span = G_ClampInt32(length);
            float g = v < 0 ? G_TimeFadeIn(sw, w, (uint32_t)length, span) : G_TimeFadeOut(sw, w, (uint32_t)length, v);
            for (int32_t k = 0; k < 3; k++) {
                glWorldColor[k] *= g;
                glShadeColor[k] *= g;
            }
        }
    }

    if (d.objectCounts[0] > 0) {
        G_DrawAttachments(e, 0, alpha, scale, withEffects);
    }
    if (e.timers[TIMER_GRENADE] > c && (e.weaponSlot != 0 || !e.akimbo || e.forcedSlot > 0)) {
        G_DrawWeaponPart(e, x, y, 2, alpha, scale);
    }
    G_DrawWeaponPart(e, x, y, 1, alpha, scale);
    // An AI_CONSTANT child follows its parent's facing, timers and weapon.
    Entity owner = e;
    if (d.thinkKind == AI_CONSTANT && e.parent >= 0 && e.parent < numEntities && e.membership != MEMBER_USER) {
        owner = entities[e.parent];
    }
    G_DrawEntityPart(e, owner, x, y, alpha, scale, 0, withEffects);
    G_DrawWeaponPart(e, x, y, 0, alpha, scale);
    e.lightOffset[0] = gameLightOffset[0];
    e.lightOffset[1] = gameLightOffset[1];

    int32_t cloak = d.values[DV_FX_CLOAK];
    if (withEffects && cloak > 0) {
        uint32_t t = e.timers[TIMER_CLOAK];
        float left = t > w ? G_TimeLeft(t, w) / (float)cloak : 0.0f;
        G_DrawEntityGlow(e, x, y, G_ClampFloat(left * fxFlicker, 0.1f, 1.0f), 1.3f);
    }
    if (d.objectCounts[1] > 0) {
        G_DrawAttachments(e, 1, alpha, scale, withEffects);
    }
    if (withEffects && !(e.timers[TIMER_APPEAR] > w && e.teleportInPending)) {
        float a = alpha;
        if (e.timers[TIMER_FADE_OUT] > w) {
            a -= G_ClampFloat(G_TimeLeft(e.timers[TIMER_FADE_OUT], w) / 200.0f, 0.0f, 1.0f);
        }
        if (a > 0.0f) {
            uint32_t trail = e.timers[TIMER_POWERUP_TRAIL];
            if (!G_TimeUnset(trail) && (uint64_t)w < (uint64_t)trail + 250) {
                FX_DrawPowerupTrail(e, x, y + e.drawOffsetY + d.verticalOffset, a);
            }
            uint32_t ring = e.timers[TIMER_RING];
            if (ring > 1000 && (uint64_t)ring + 500 >= c) {
                FX_DrawEntityRing(e, a);
            }
        }
    }
    if (saved && !editActive) {
        for (int32_t k = 0; k < 3; k++) {
            glWorldColor[k] = world[k];
            glShadeColor[k] = shade[k];
        }
    }
    if (scissored) {
        drawLayer.scissorOff();
    }
    return e;
}

Entity G_DrawWorldEntity(Entity e, bool withSound) {
    const EntityDef& d = G_DefOf(e);
    uint32_t t = gameClocks[CLOCK_REAL];
    uint32_t w = gameClocks[CLOCK_WORLD];
    float a = 0.0f;
    // During a drug trip an entity with an acid form cross-fades into it,
    // by the late trip level: the form comes once the trip has taken hold
    // and goes before its end.
    float level = drugTripLateLevel;
    if (gameFocusEndTime <= t && G_ValidDef(d.acidDef) && level > 0.0f && playerStates[0].overdoseEnd > t) {
        if (e.timers[TIMER_FIRST] > w) {
            level *= 1.0f - 0.5f * G_TimeFadeOut(e.timers[TIMER_FIRST], w, 0, 300);
        }
        Entity acid = G_TransformEntity(e, entityTemplates[d.acidDef], false);
        G_DrawEntity(acid, e.x, e.y - e.width + acid.width, level, 1.0f, true);
        a = level;
    }
    e = G_DrawEntity(e, e.x, e.y, 1.0f - a, 1.0f, true);
    if (withSound) {
        G_UpdateEntityLoopSound(e);
    }
    return e;
}

void G_DrawPlayer(Entity player, int32_t pass) {
    bool first = G_DefOf(player).flags[DF_FX_RENDERFIRST] != 0;
    if (pass != (first ? 1 : 0) || player.health < 1) {
        return;
    }
    // During a camera focus the player is drawn in the calmer focus pose,
    // and its own pose is put back afterwards.
    // Which player this is comes from its own definition: players hold no
    // unique id unless they loop a sound, so ids cannot tell them apart.
    const EntityDef& pd = G_DefOf(player);
    int32_t p = pd.thinkKind == AI_USER && pd.playerSlot == 1 ? 1 : 0;
    float saved[3] = {players[p].angle, players[p].prevAngle, players[p].baseAngle};
    uint8_t facing = players[p].facing;
    G_PlayerFocusPose(p, saved, facing);
    player.angle = players[p].angle;
    player.prevAngle = players[p].prevAngle;
    player.baseAngle = players[p].baseAngle;
    player.facing = players[p].facing;
    player.prevFacing = players[p].prevFacing;
    // A player's light offset is not kept.
    G_DrawEntity(player, player.x, player.y, 1.0f, 1.0f, true);
    G_UpdateEntityLoopSound(player);
    G_PlayerRestorePose(p, saved, facing);
}

void G_UpdateEntityLoopSound(const Entity& e) {
    if (HiddenWithParent(e) || e.timers[TIMER_APPEAR] > gameClocks[CLOCK_WORLD] || e.uniqueId < 0 || e.lineHit) {
        return;
    }
    const EntityDef& d = G_DefOf(e);
    int32_t slot = -1;
    // A player is never put to sleep: its record carries no awake flag.
    bool awake = e.awake || d.thinkKind == AI_USER;
    if (e.moving || (d.flags[DF_FX_MOVE_LOOP] && e.timers[TIMER_MOVE_LOOP] > gameClocks[CLOCK_WORLD])) {
        slot = S_LOOP;
    } else if (awake && e.health > HEALTH_DESTROYED) {
        slot = S_LOOP_ALT;
    }
    if (slot < 0) {
        return;
    }
    if (!G_DefHasSound(d, slot)) {
        return;
    }
    Snd_RequestLoop(e.uniqueId, 1, d.sampleIndexes[slot], d.sampleDynamic[slot], d.idleDistance, e.x, e.y, 0, 0, 0,
                    1.0f);
}

void G_DrawWeaponPart(const Entity& e, float x, float y, int32_t slot, float alpha, float scale) {
    if (slot < 0 || slot >= ENTITY_GUN_SLOTS) {
        return;
    }
    const EntityDef& d = G_DefOf(e);
    int32_t piece = -1;
    int32_t n = G_EntityWeaponSlot(e);
    int32_t primary = n >= 0 && n < WEAPON_MAX_SLOTS ? weaponSlots[n].primary : -1;
    if (e.weaponSlot != -1 && G_ValidDef(primary) && entityDefs[primary].gunDefs[slot] >= 0) {
        piece = entityDefs[primary].gunDefs[slot];
        int32_t alternate = weaponSlots[n].alternate;
        if (e.activeFire && G_ValidDef(alternate) && entityDefs[alternate].gunDefs[slot] >= 0) {
            piece = entityDefs[alternate].gunDefs[slot];
        }
    } else if (d.thinkKind != AI_MISSILE && d.values[DV_AI_LIST_ALIAS] != 5) {
        piece = d.gunDefs[slot];
    }
    if (!G_ValidDef(piece)) {
        return;
    }
    const EntityDef& p = entityDefs[piece];
    float angle = G_EntityAngle(e, e, p.flags[DF_FX_FULLANGLE_IGNORE] != 0);
    Vec2 point = {x, y};
    if (d.thinkKind == AI_USER) {
        point.x = (float)G_FloatToInt(point.x);
        point.y = (float)G_FloatToInt(point.y);
    }
    if (d.flags[DF_FX_WEAPON_LIGHTOFFS]) {
        point.x += e.lightOffset[0];
        point.y += e.lightOffset[1];
    }
    bool mirrored = e.facing && !d.flags[DF_FX_NOFACE] && !p.flags[DF_AI_WEAPON_NOFLIP];
    G_MoveByAngle(&point, angle, (float)(d.offsets[DO_WEAPON_ALTER][0] + p.offsets[DO_MODEL_OFFSET][0]),
                  (float)(d.offsets[DO_WEAPON_ALTER][1] + p.offsets[DO_MODEL_OFFSET][1]), mirrored);
    // The template supplies the sprites, e the state.
    G_DrawEntityPart(entityTemplates[piece], e, point.x, point.y, alpha, scale, 1, true);
}

void G_DrawAttachments(const Entity& e, int32_t list, float alpha, float scale, bool withEffects) {
    if (list < 0 || list >= ENTITY_OBJECT_LISTS) {
        return;
    }
    int32_t count = G_ClampInt(G_DefOf(e).objectCounts[list], 0, ENTITY_MAX_OBJECTS);
    for (int32_t i = 0; i < count; i++) {
        Entity r = G_AttachmentInstance(e, list, i);
        if (!G_ValidDef(r.def)) {
            continue;
        }
        G_DrawEntityPart(r, e, r.x, r.y, alpha, scale, -1, withEffects);
    }
}

PLIXO_GAME_END
