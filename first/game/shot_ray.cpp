// Ray tests of traced shots: a ray against one segment, against an
// entity's box, straight up and down, the material a living target shows,
// and where a weapon's muzzle sits.
#include <cmath>

#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "game/weapon.h"
#include "platform/gl/gl.h"
#include "platform/util/util.h"
#include "world/map.h"

// Finds where a shot's line meets map segments and entity boxes, and keeps the best result in the
// shared shotTrace. The caller sets shotTrace.nearest to the shot's reach first; a test then
// counts only if it comes nearer, so tests can run one after another and the closest hit remains.
// The segment test only leaves its point in shotTrace.candidate, and whoever accepts the distance
// must copy that point before the next test overwrites it. The impact material and the muzzle
// point are worked out here as well.
PLIXO_GAME_BEGIN

ShotTrace shotTrace;

namespace {

float Intercept(const Linedef& l) {
    return l.y1 - l.slope * l.x1;
}

float CandidateDistance(Vec2 c, Vec2 p) {
    shotTrace.candidate = c;
    return G_Distance(p.x, p.y, c.x, c.y);
}

// Takes the point from candidate, so it must follow the test that set it. The linedef is cleared
// because an entity hit replaces an earlier wall hit.
void Record(float d, int32_t ref) {
    shotTrace.nearest = d;
    shotTrace.hit = 1;
    shotTrace.entity = ref;
    shotTrace.linedef = -1;
    shotTrace.point = shotTrace.candidate;
}

// Appearing, or the player spared while it gets up: shots pass through.
bool Frozen(const Entity& t, int32_t targetRef) {
    return t.timers[TIMER_APPEAR] > gameClocks[CLOCK_WORLD] || (targetRef == ENTITY_PLAYER1 && G_PlayerSpared());
}

// The box's top: a body taller than its circle reaches its height plus the
// circle above its feet.
float BoxTop(const Entity& t) {
    return t.y + t.height + (t.height != t.width ? t.width : 0.0f);
}

float SegmentHit(float x1, float y1, float x2, float y2, const Linedef& ray, Vec2 p, bool ceiling, bool left) {
    Linedef edge;
    Map_MakeLinedef(&edge, x1, y1, x2, y2, false);
    return G_RaySegmentHit(ray, edge, p, ceiling, left);
}

}  // namespace

// Returns the distance from p to the crossing, or SHOT_MISS. A hit changes only
// shotTrace.candidate; comparing it with nearest is left to the caller.
float G_RaySegmentHit(const Linedef& r, const Linedef& l, Vec2 p, uint8_t ceiling, uint8_t left) {
    if ((r.vertical && l.vertical) || l.open) {
        return SHOT_MISS;
    }
    if (l.vertical) {
        bool ahead = left ? l.x1 < p.x : l.x1 > p.x;
        if (!ahead) {
            return SHOT_MISS;
        }
        float y = r.y1 + (l.x1 - r.x1) * r.slope;
        if (y < fminf(l.y1, l.y2) || y > fmaxf(l.y1, l.y2)) {
            return SHOT_MISS;
        }
        return CandidateDistance(Vec2{l.x1, y}, p);
    }
    // Floors are solid only from above, ceilings only from below.
    bool fromAbove = left ? r.slope > l.slope : l.slope > r.slope;
    if (fromAbove == (ceiling != 0) || l.slope == r.slope) {
        return SHOT_MISS;
    }
    // Sets the two line equations equal. A ray y = 10 - 0.5x and a floor at y = 0 give x = (10 -
    // 0) / (0 + 0.5) = 20.
    float x = (Intercept(r) - Intercept(l)) / (l.slope - r.slope);
    if (x < l.x1 || x > l.x2 || (left ? x > p.x : x < p.x)) {
        return SHOT_MISS;
    }
    return CandidateDistance(Vec2{x, l.y1 + (x - l.x1) * l.slope}, p);
}

void G_RayEntityHit(const Entity& t, int32_t shooterRef, int32_t targetRef, Vec2 p, const Linedef& ray,
                    uint8_t left) {
    float r = t.width;
    // The whole box lies behind the muzzle.
    if (left ? t.x - r >= p.x : t.x + r <= p.x) {
        return;
    }
    // A box farther off than the nearest hit so far cannot be nearer.
    float x1 = t.x - r;
    float x2 = t.x + r;
    float bottom = t.y - r + t.floatOffset;
    float top = BoxTop(t) + t.floatOffset;
    float gapX = p.x < x1 ? x1 - p.x : (p.x > x2 ? p.x - x2 : 0.0f);
    float gapY = p.y < bottom ? bottom - p.y : (p.y > top ? p.y - top : 0.0f);
    if (gapX > shotTrace.nearest || gapY > shotTrace.nearest) {
        return;
    }
    if (t.tumbling || G_DefOf(t).flags[DEF_TAKEDAMAGE_ENV] || Frozen(t, targetRef)) {
        return;
    }
    bool playerShot = shooterRef == ENTITY_PLAYER1;
    // The player's shots pass through what the player owns, and a force wall entity stops only the
    // player's shots.
    if ((playerShot && t.ownerIndex == ENTITY_PLAYER1) || (t.fxForceWall && !playerShot)) {
        return;
    }
    if (targetRef == ENTITY_PLAYER1 && (gameFocusEndTime > gameClocks[CLOCK_REAL] || t.health <= 0)) {
        return;
    }
    if (!G_InViewWindow(t.x, t.y) || t.takeDamage == TAKEDAMAGE_NONE || shooterRef == targetRef) {
        return;
    }
    // The last value is the ceiling flag: the bottom edge can be hit only from below and the top
    // only from above. For the two upright edges it has no effect, because the vertical case
    // returns before reading it.
    const float edges[4][5] = {
        {x1, bottom, x1, top, 0}, {x2, bottom, x2, top, 1}, {x1, bottom, x2, bottom, 1}, {x1, top, x2, top, 0}};
    for (const float* e : edges) {
        float d = SegmentHit(e[0], e[1], e[2], e[3], ray, p, e[4] != 0.0f, left != 0);
        if (G_RayHitNearer(d, shotTrace.nearest)) {
            Record(d, targetRef);
        }
    }
}

void G_VerticalShotEntityHit(const Entity& t, Vec2 p, int32_t targetRef, int32_t shooterRef, uint8_t up) {
    float r = t.width;
    if (p.x < t.x - r || p.x > t.x + r || Frozen(t, targetRef) || G_DefOf(t).flags[DEF_TAKEDAMAGE_ENV] ||
        !G_InViewWindow(t.x, t.y) || t.takeDamage == TAKEDAMAGE_NONE || shooterRef == targetRef) {
        return;
    }
    float bottom = t.y - r;
    float top = BoxTop(t);
    // With the muzzle inside the box d is negative and counts as a miss. For an upward shot from y
    // 20 at a body of width 10 standing at y 100, the bottom is 90 and d is 70.
    float d = up ? bottom - p.y : p.y - top;
    if (d >= 0.0f && d < shotTrace.nearest) {
        shotTrace.candidate = Vec2{p.x, up ? bottom : top};
        Record(d, targetRef);
    }
}

int32_t G_VerticalShotLinedefHit(Vec2 p, float angle, float range, uint8_t left) {
    (void)range;
    // Angles are mirrored when facing left, so -90 points up there.
    bool up = (angle == 90.0f && !left) || (angle == -90.0f && left);
    int32_t found = -1;
    const VisBlock& block = mapVisCurrent;
    for (int32_t k = 0; k < block.numLinedefs && k < VIS_MAX_LINEDEFS; k++) {
        int32_t i = block.linedefs[k];
        if (i < 0 || i >= numMapLinedefs) {
            continue;
        }
        const Linedef& l = mapLinedefs[i];
        // An upward shot can hit only ceilings and a downward one only floors; upright segments
        // have no single height at p.x and are left out.
        if (l.vertical || l.open || Map_IsCeiling(i) != up || p.x < l.x1 || p.x > l.x2) {
            continue;
        }
        float y = l.y1 + (p.x - l.x1) * l.slope;
        float d = fabsf(y - p.y);
        // The range argument is unused, so the reach comes from shotTrace.nearest as the caller
        // set it.
        if ((up ? y > p.y : y < p.y) && d < shotTrace.nearest) {
            shotTrace.nearest = d;
            shotTrace.hit = 1;
            shotTrace.entity = SHOT_NO_ENTITY;
            shotTrace.linedef = i;
            shotTrace.point = Vec2{p.x, y};
            found = i;
        }
    }
    return found;
}

void G_ShotImpactMaterial(const Entity& t, float angle, uint8_t left) {
    if (t.health <= 0) {
        return;
    }
    // The impact angle depends on whether the shot is steeper than 45 degrees, and the left-facing
    // values mirror the right-facing ones.
    if (!left) {
        shotTrace.impactAngle = angle > 45.0f ? 0.0f : (angle < -45.0f ? 180.0f : -90.0f);
    } else {
        shotTrace.impactAngle = angle > 45.0f ? 180.0f : (angle < -45.0f ? 0.0f : 90.0f);
    }
    // Tested first, so a collective member overrides the body's own takeDamage kind.
    if ((t.childCount > 0 && G_HasCollectiveMember(t)) || t.takeDamage == TAKEDAMAGE_PLASMA) {
        shotTrace.material = 5;
    } else if (t.takeDamage == TAKEDAMAGE_BLEED) {
        shotTrace.material = 0;
    } else if (t.takeDamage == TAKEDAMAGE_UNBREAKABLE) {
        shotTrace.material = 4;
    } else {
        shotTrace.material = 3;
    }
}

Vec2 G_WeaponMuzzlePoint(const Entity& e, int32_t kind, float a, int32_t slot, uint8_t twin) {
    const EntityDef& own = G_DefOf(e);
    bool side;
    // Decides whether the offsets are mirrored. With two guns, lastFacing picks the side for a
    // single shot, while a twin shot takes the unmirrored side facing right and the mirrored one
    // facing left.
    if (!e.facingLeft) {
        side = e.akimbo > 0 && e.lastFacing && !twin;
    } else if (!own.flags[DEF_FX_NOFACE] && e.akimbo == 0) {
        side = true;
    } else {
        side = e.akimbo > 0 && (twin || e.lastFacing);
    }
    int32_t def = e.defIndex;
    // The offsets come from the slot's primary weapon if it has a valid one, otherwise from the
    // entity's own definition.
    if (slot >= 0 && slot < WEAPON_MAX_SLOTS && G_ValidDef(weaponSlots[slot].primary)) {
        def = weaponSlots[slot].primary;
    }
    const EntityDef& d = G_ValidDef(def) ? entityDefs[def] : own;
    float s = side ? -1.0f : 1.0f;
    if (own.stats[STAT_THINK] == AI_AIM && slot < 0) {
        s = 1.0f;
    }
    int32_t pair = kind == WEAPON_POINT_CASING ? STAT_WEAPON_CASING : STAT_WEAPON_OFFSET;
    float along = (float)d.stats[pair];
    float across = (float)d.stats[pair + 1];
    float c, sn;
    G_SinCos(a, &c, &sn);
    float ox = (float)d.stats[STAT_WEAPON_ORIGIN];
    if (side && !own.flags[DEF_AI_WEAPON_NOFLIP]) {
        ox = -ox;
    }
    // Only the along and across offsets turn with the angle; the origin stays put. Unmirrored,
    // along 20 and across 5 at 90 degrees give (-5, 20).
    Vec2 p = {e.x + ox + s * along * c - across * sn,
              e.y + e.floatOffset + (float)d.stats[STAT_WEAPON_ORIGIN + 1] + s * along * sn + across * c};
    if (twin) {
        p.x += 9.0f * s;
        p.y += 5.0f;
    }
    return p;
}

int32_t G_ShotLinedefSide(int32_t l) {
    if (!Map_ValidLinedef(l) || mapLinedefs[l].open) {
        return -1;
    }
    return Map_IsCeilingLine(l) ? 1 : 0;
}

PLIXO_GAME_END
