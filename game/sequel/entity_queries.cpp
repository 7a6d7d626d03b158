// Small queries on entities and players shared by the damage, AI, movement
// and weapon code, the renderers and the HUD.
#include <cmath>

#include "frontend/seq.h"
#include "game/entity.h"
#include "game/player.h"
#include "platform/gl/gl.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/render.h"
#include "world/map.h"

// Answers questions about entities: whether one is a player, active, invulnerable or on screen,
// how large it is and where its weapon points sit. The rules come from the definition behind the
// entity, and player effects are added from the player's state when the definition is a user one.
// The activity test feeds the shield test, which feeds both the invulnerability and the weak point
// answers, so a change there moves all of them. Weapon points are rotated, then shifted, then
// moved with the avatar's transform and flip. Functions that return an entity return a copy for
// the caller to store.
PLIXO_GAME_BEGIN

namespace {

// Callers test G_IsPlayer first: the slot comes from the definition alone, so a definition that is
// no player would get a state back as well.
const PlayerState& StateOf(const Entity& e) {
    return playerStates[G_DefOf(e).playerSlot ? 1 : 0];
}

// Whether the entity counts as active for its AI_ACTIVE_MODIFIER.
bool EntityActive(const Entity& e) {
    // The sign is ignored here and left to ShieldCondition. A modifier of 2 or -2 on an entity
    // that is no player matches no case and falls through to the hidden flag, as 0 and unlisted
    // numbers do.
    int32_t m = G_DefOf(e).values[DV_AI_ACTIVE_MODIFIER];
    if (m == 1 || m == -1) {
        return G_HasCollectiveMember(e);
    }
    if ((m == 2 || m == -2) && G_IsPlayer(e)) {
        return StateOf(e).jumpKickEnd > gameClocks[CLOCK_REAL];
    }
    if (m == 3 || m == -3) {
        return e.wakeSoundPending != 0;
    }
    return e.hidden != 0;
}

// The invulnerable side of the activity: inactive with a positive
// modifier, or active with a negative one; the hidden flag without one.
bool ShieldCondition(const Entity& e) {
    int32_t m = G_DefOf(e).values[DV_AI_ACTIVE_MODIFIER];
    if (m == 0) {
        return e.hidden != 0;
    }
    bool active = EntityActive(e);
    // With modifier 1 an entity for which G_HasCollectiveMember holds is active and so unshielded;
    // with -1 the same entity is shielded.
    return (!active && m >= 1) || (active && m < 0);
}

}  // namespace

bool G_IsPlayerRef(int32_t index) {
    return index == ENTITY_PLAYER1 || index == ENTITY_PLAYER2;
}

bool G_IsPlayer(const Entity& e) {
    return G_DefOf(e).thinkKind == AI_USER;
}

// Writing to the returned copy changes neither the table nor the players. An index outside the
// table gives the default record, so the caller gets a usable entity in that case too.
Entity G_EntityRecord(int32_t index) {
    if (index == ENTITY_PLAYER1) {
        return players[0];
    }
    if (index == ENTITY_PLAYER2) {
        return players[1];
    }
    if (index < 0 || index >= numEntities) {
        return entityDefaultRecord;
    }
    return entities[index];
}

int32_t G_StartHealth(int32_t def) {
    if (!G_ValidDef(def)) {
        return 0;
    }
    int32_t coop = entityDefs[def].values[DV_S_HEALTH_COOP];
    if (numPlayers > 1 && coop > 0) {
        return coop;
    }
    return entityTemplates[def].health;
}

bool G_CanDamage(const Entity& attacker, const Entity& target) {
    const EntityDef& a = G_DefOf(attacker);
    if (a.flags[DF_DAMAGE_ORGANIC] && !G_DefOf(target).flags[DF_TAKEDAMAGE_BLEED]) {
        return false;
    }
    if (!a.flags[DF_DAMAGE_NOT_PLAYER]) {
        return true;
    }
    return !G_IsPlayer(target);
}

bool G_EntityDrawnBehind(const Entity& e) {
    return e.timers[TIMER_DOOR_HOLD] > gameClocks[CLOCK_WORLD] || e.timers[TIMER_WALK_OUT] > gameClocks[CLOCK_WORLD];
}

Entity G_StepEntityFade(Entity e) {
    // Opacity moves by 0.005 per millisecond, a full fade in 200 ms; a 16 ms frame moves it by
    // 0.08.
    float step = (float)sysFrameMs * 0.005f;
    if (e.timers[TIMER_FADE_OUT] > gameClocks[CLOCK_WORLD] && e.opacity > 0.0f) {
        e.opacity -= step;
    } else if (e.opacity < 1.0f) {
        e.opacity += step;
    }
    e.opacity = G_ClampFloat(e.opacity, 0.0f, 1.0f);
    return e;
}

float G_LineAngle(float x1, float y1, float x2, float y2) {
    // Testing for a vertical line first keeps the division below from meeting zero; two equal
    // points also give 90. The order of the points does not matter, since both differences change
    // sign together.
    if (x1 == x2) {
        return 90.0f;
    }
    if (y1 == y2) {
        return 0.0f;
    }
    return atanf((y1 - y2) / (x1 - x2)) * 57.0f;
}

bool G_PointOnScreen(float x, float y, float camX, float camY, float margin) {
    if (seqActive) {
        return true;
    }
    // Half extents of 432 by 332 around the camera grow by the margin: with camX 1000 and margin
    // 100, x must lie strictly between 468 and 1532.
    return camX - (margin + 432.0f) < x && x < camX + (margin + 432.0f) && camY - (margin + 332.0f) < y &&
           y < camY + (margin + 332.0f);
}

bool G_EntityOnScreen(const Entity& e) {
    const EntityDef& d = G_DefOf(e);
    if (seqActive || d.flags[DF_FX_RENDERALWAYS]) {
        return true;
    }
    float m = 0.0f;
    if (d.flashlight[0] > 0.0f) {
        m += 100.0f;
    }
    if (d.values[DV_AI_SIZE_MOVE] >= 2) {
        m += 50.0f;
    }
    return G_EntityNearCamera(e, m);
}

float G_EntityWidth(const Entity& e) {
    if (G_IsPlayer(e)) {
        float t = StateOf(e).transform;
        if (t > 0.0f) {
            return e.width + t * e.width;
        }
    }
    return e.width;
}

float G_EntityHeight(const Entity& e) {
    if (G_IsPlayer(e)) {
        float t = StateOf(e).transform;
        if (t > 0.0f) {
            // A sliding player blends its body height into its width.
            return (1.0f - t) * e.height + t * e.width;
        }
    }
    // Equal sides give that one side, unequal sides their sum: 20 by 20 gives 20, 20 wide by 40
    // high gives 60.
    return e.height == e.width ? e.height : e.width + e.height;
}

bool G_EntityInvulnerable(const Entity& e) {
    int32_t invulnerable = G_DefOf(e).values[DV_AI_INVULACTIVE];
    if (G_IsPlayer(e) || invulnerable == 0) {
        return false;
    }
    return ShieldCondition(e) ? invulnerable > 0 : invulnerable < 0;
}

bool G_WeakPointOpen(const Entity& e) {
    const EntityDef& d = G_DefOf(e);
    if (d.weakPoint[2] < 1) {
        return false;
    }
    int32_t invulnerable = d.values[DV_AI_INVULACTIVE];
    if (G_IsPlayer(e) || invulnerable == 0) {
        return true;
    }
    // From here on the answer must stay the opposite of G_EntityInvulnerable: a positive value
    // closes the point while shielded, a negative one while unshielded.
    bool shielded = ShieldCondition(e);
    if (invulnerable > 0 && shielded) {
        return false;
    }
    return invulnerable >= 0 || shielded;
}

float G_ThrowAngleOffset(const Entity& e, int32_t def, int32_t clock, bool negate) {
    if (!G_ValidDef(def)) {
        return 0.0f;
    }
    uint32_t now = G_GameClock(clock);
    // Signed 64-bit arithmetic lets a passed timer come out negative, which clamps to 0 below. The
    // ramp climbs from 500 ms before the timer ends to its peak at 300 ms, then falls: 400 ms and
    // 150 ms left both give half the angle.
    float left = (float)(int64_t)((int64_t)e.timers[TIMER_GRENADE] - (int64_t)now);
    float k;
    if (left > 300.0f) {
        k = 1.0f - G_ClampFloat((left - 300.0f) / 200.0f, 0.0f, 1.0f);
    } else {
        // After the throw there is nothing left to offset.
        k = G_ClampFloat(left / 300.0f, 0.0f, 1.0f);
    }
    float offset = (float)entityDefs[def].values[DV_FX_GRENADE_ANGLE] * k;
    return negate ? -offset : offset;
}

float G_RecoilOffset(const Entity& owner, int32_t def, int32_t clockIndex, bool mirrored) {
    // The arm that throws swings through the throw on the same ramp as the
    // weapon point its light and muzzle follow.
    return G_ThrowAngleOffset(owner, def, clockIndex, mirrored);
}

void G_AvatarTiltOffset(const Entity& e, Vec2* point) {
    if (!G_IsPlayer(e)) {
        return;
    }
    const PlayerState& state = StateOf(e);
    float a = state.flipAngle;
    if (a == 0.0f) {
        return;
    }
    float h = G_EntityHeight(e) + e.width;
    float u = 0.0f;
    uint32_t now = gameClocks[CLOCK_REAL];
    // The remaining time folds into a triangle that peaks at 0.5 with 200 ms left: 300 ms gives
    // 0.75 and folds to 0.25, the same as 100 ms. The point thus shifts by at most half of h.
    if (state.flipEnd > now && !G_TimeUnset(state.flipEnd)) {
        u = G_ClampFloat((float)(state.flipEnd - now) / 400.0f, 0.0f, 1.0f);
        if (u >= 0.5f) {
            u = 1.0f - u;
        }
    }
    bool mirrored = e.facing && !G_DefOf(e).flags[DF_FX_NOFACE];
    G_MoveByAngle(point, a, 0.0f, -(float)(int32_t)(u * h), mirrored);
}

void G_AvatarPointOffset(const Entity& e, Vec2* point) {
    if (!G_IsPlayer(e)) {
        return;
    }
    float t = StateOf(e).transform;
    if (t > 0.0f) {
        bool mirrored = e.facing && !G_DefOf(e).flags[DF_FX_NOFACE];
        point->x += mirrored ? t * e.width : -t * e.width;
        point->y += t * 7.0f;
    }
    G_AvatarTiltOffset(e, point);
}

void G_WeaponOffsetPoint(Vec2* out, const Entity& e, float x, float y, float angle, int32_t ownerDef,
                         bool secondGun, bool useAlter, bool useLightOffset) {
    const EntityDef& d = G_DefOf(e);
    bool flipped;
    // With akimbo above 0 the second gun follows facing and the first follows prevFacing, so the
    // two can point opposite ways. With akimbo at 0 facing alone decides, unless DF_FX_NOFACE is
    // set.
    if (e.facing) {
        if (!d.flags[DF_FX_NOFACE] && e.akimbo == 0) {
            flipped = true;
        } else {
            flipped = e.akimbo > 0 && (secondGun || e.prevFacing);
        }
    } else {
        flipped = e.akimbo > 0 && e.prevFacing && !secondGun;
    }
    if (G_IsPlayer(e)) {
        const PlayerState& state = StateOf(e);
        if (state.transform > 0.0f) {
            angle *= 1.0f - state.transform;
        }
        angle += state.flipAngle;
    }
    float s = 1.0f;
    if (e.def != ownerDef) {
        if (flipped) {
            s = -1.0f;
        }
        uint32_t ownClock = G_GameClock(d.clockIndex);
        if (e.timers[TIMER_GRENADE] > ownClock) {
            angle -= G_ThrowAngleOffset(e, ownerDef, d.clockIndex, flipped);
        }
    } else if (d.thinkKind != AI_AIM && flipped) {
        s = -1.0f;
    }
    const float* dir = glSinCosTable[G_AngleIndex(angle)];
    // The rotated point is added to out, which the caller must have set, and mirroring negates
    // only x. The shifts added below are not rotated.
    out->x += s * x * dir[0] + y * dir[2];
    out->y += s * x * dir[1] + y * dir[3];
    if (useLightOffset && d.flags[DF_FX_WEAPON_LIGHTOFFS]) {
        out->x += e.drawOffsetX;
        out->y += e.drawOffsetY;
    }
    if (useAlter) {
        out->x += (float)d.offsets[DO_WEAPON_ALTER][0] * s;
        out->y += (float)d.offsets[DO_WEAPON_ALTER][1];
    }
    if (secondGun) {
        out->y += 5.0f;
        out->x += 9.0f * s;
    }
    G_AvatarPointOffset(e, out);
}

Entity G_AttachmentInstance(const Entity& parent, int32_t list, int32_t entry) {
    list = G_ClampInt(list, 0, ENTITY_OBJECT_LISTS - 1);
    entry = G_ClampInt(entry, 0, ENTITY_MAX_OBJECTS - 1);
    const EntityDef& pd = G_DefOf(parent);
    int32_t attached = pd.objects[list][entry].def;
    if (!G_ValidDef(attached)) {
        return entityDefaultRecord;
    }
    // Each call builds the attachment afresh from its template and the parent's slot state;
    // nothing is written back to the parent, so changes to the result do not carry over to the
    // next call.
    Entity a = entityTemplates[attached];
    const ObjectState& state = parent.objectStates[list][entry];
    a.visColumn = parent.visColumn;
    a.x = state.x;
    a.y = state.y;
    if (entityDefs[attached].thinkKind == AI_CONSTANT) {
        a.angle = parent.angle;
        a.prevAngle = parent.angle;
        a.baseAngle = parent.angle;
    } else {
        a.angle = state.angle;
    }
    a.swayTilt = state.tilt;
    a.opacity = parent.opacity;
    a.drawOffsetX = parent.drawOffsetX;
    a.drawOffsetY = parent.drawOffsetY;
    a.blinkState = parent.blinkState;
    a.hidden = pd.flags[DF_FX_KEEP_EFFECTS] ? 0 : parent.hidden;
    a.timers[TIMER_SWITCH] = parent.timers[TIMER_SWITCH];
    return a;
}

float G_ClampedAimAngle(const Entity& e, float x1, float y1, float x2, float y2, float limitA,
                        float limitB, bool towardLeft) {
    return G_AimAngleWithin(e.facing != 0, x1, y1, x2, y2, limitA, limitB, towardLeft);
}

uint32_t G_PlayerHurtTime(int32_t player) {
    return player >= 0 && player < ENTITY_MAX_PLAYERS ? players[player].timers[TIMER_HIT] : 0;
}

PLIXO_GAME_END
