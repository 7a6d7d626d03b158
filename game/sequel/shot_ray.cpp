// Ray tests of hit-scan shots: a ray against a linedef, a box, an entity's
// body and weak point, and the force walls that let shots through.
#include <cfloat>
#include <cmath>

#include "game/entity.h"
#include "game/game.h"
#include "game/weapon.h"
#include "platform/gl/gl.h"
#include "platform/util/util.h"
#include "world/map.h"
#include "world/theme.h"

// Finds where a shot's ray meets map lines, boxes and entity bodies, and keeps the nearest hit in
// the shared shotTrace. A segment test leaves its crossing point in shotTrace.candidate and
// returns the distance. The caller compares that with shotTrace.nearest, and G_RecordRayHit copies
// the candidate into the hit. Recording must therefore come before the next test overwrites the
// candidate, and nearest must hold the shot's range before the first test.
PLIXO_GAME_BEGIN

ShotTrace shotTrace;

namespace {

// y-intercept of a non-vertical line.
float Intercept(const Linedef& l) {
    return l.y1 - l.slope * l.x1;
}

// A flipped ray runs towards smaller x, so in front means at or left of p; a point level with p
// counts both ways.
bool InFront(float x, Vec2 p, bool flipped) {
    return flipped ? x <= p.x : x >= p.x;
}

float CandidateDistance(float x, float y, Vec2 p) {
    shotTrace.candidate.x = x;
    shotTrace.candidate.y = y;
    return G_Distance(p.x, p.y, x, y);
}

// Centre of an entity's weak point.
Vec2 WeakPointCentre(const Entity& t) {
    const EntityDef& d = G_DefOf(t);
    Vec2 c = {t.x, t.y};
    float angle = G_EntityAngle(t, t, d.flags[DF_FX_FULLANGLE_IGNORE] != 0);
    G_MoveByAngle(&c, angle, (float)d.weakPoint[0], (float)d.weakPoint[1], t.facing && !d.flags[DF_FX_NOFACE]);
    // The float offset is added after the turn, so it moves the point along y alone, whatever the
    // entity's angle.
    c.y += t.floatOffset;
    return c;
}

void WeakPointBox(const Entity& t, Vec2 point, const Linedef& ray, bool flipped, int32_t ti) {
    Vec2 c = WeakPointCentre(t);
    // The third weakPoint value is half the side of the box: a centre of (100, 50) with 8 gives
    // 92..108 by 42..58.
    float half = (float)G_DefOf(t).weakPoint[2];
    G_RayBoxHit(c.x - half, c.y - half, c.x + half, c.y + half, point, ray, flipped, ti, true);
}

// A shot straight up or down from p against the span bottom..top above or
// below it; a point inside the span hits at once. A nearer hit is recorded.
void VerticalSpanHit(Vec2 p, float bottom, float top, bool up, int32_t ti, bool weak) {
    float dist = 0.0f;
    // With p.y 0 and a span of 30..50, a shot up gets 30 and is kept; a shot down gets 0 - 50 =
    // -50 and is dropped as behind.
    if (p.y <= bottom || p.y >= top) {
        dist = up ? bottom - p.y : p.y - top;
    }
    if (dist >= 0.0f && dist < shotTrace.nearest) {
        shotTrace.candidate.x = p.x;
        shotTrace.candidate.y = up ? bottom : top;
        G_RecordRayHit(dist, ti, weak);
    }
}

// Rules 2 to 5 of a body test: who can be hit at all by whom.
bool Hittable(const Entity& t, int32_t shooterIndex, int32_t ti) {
    const EntityDef& d = G_DefOf(t);
    if (!G_EntityCanAct(t) || t.keepAwake || d.flags[DF_TAKEDAMAGE_ENV]) {
        return false;
    }
    bool playerShot = G_IsPlayerRef(shooterIndex);
    // Shots of either player pass through whatever either player owns.
    if (playerShot && (t.owner == ENTITY_PLAYER1 || t.owner == ENTITY_PLAYER2)) {
        return false;
    }
    if (t.forceWall && !playerShot) {
        return false;
    }
    // The ENTITY_NONE check keeps an unowned target from counting as the shooter's own when the
    // shooter has no index either.
    if (t.owner == shooterIndex && shooterIndex != ENTITY_NONE && d.values[DV_AI_LIST_ALIAS] == 5) {
        return false;
    }
    if (G_IsPlayerRef(ti) && (G_FocusRuns() || t.health <= 0)) {
        return false;
    }
    return G_InViewWindow(t.x, t.y) && ti != shooterIndex;
}

}  // namespace

// Follows linedef to trigger object to trigger. An index out of range at any step means no force
// wall, so the line counts as closed.
bool G_LinedefOpen(int32_t linedef) {
    if (linedef < 0 || linedef >= numMapLinedefs) {
        return false;
    }
    int32_t object = mapLinedefObjects[linedef];
    if (object < 0 || object >= numMapTriggerObjects) {
        return false;
    }
    int32_t trigger = mapTriggerObjects[object].trigger;
    if (trigger < 0 || trigger >= numMapTriggers) {
        return false;
    }
    const Trigger& t = mapTriggers[trigger];
    return t.type == TRIGGER_FORCEWALL && Map_WallDownUntil(t) > gameClocks[CLOCK_WORLD];
}

float G_RaySegmentHit(const Linedef& ray, const Linedef& line, Vec2 p, bool ceiling, bool flipped, bool sideTest,
                      int32_t index) {
    if ((ray.vertical && line.vertical) || line.open) {
        return SHOT_MISS;
    }
    if (index >= 0 && G_LinedefOpen(index)) {
        return SHOT_MISS;
    }
    if (line.vertical) {
        // A vertical line behind p is not rejected here: it falls through to the InFront test
        // below, which fails because the line's one x lies behind p.
        bool behind = flipped ? line.x1 > p.x : line.x1 < p.x;
        if (!sideTest || !behind) {
            float y = Map_LineYAt(ray, line.x1);
            float low = fminf(line.y1, line.y2);
            float high = fmaxf(line.y1, line.y2);
            if (y < low || y > high) {
                return SHOT_MISS;
            }
            return CandidateDistance(line.x1, y, p);
        }
    }
    if (sideTest) {
        // Floors are met only from above and ceilings only from below. Going right, a ray of slope
        // -1 sinks towards a floor of slope 0, and 0 > -1 accepts it. Going left the same slope
        // climbs, so the comparison is swapped.
        bool lineSteeper = flipped ? ray.slope > line.slope : line.slope > ray.slope;
        bool lineFlatter = flipped ? line.slope > ray.slope : ray.slope > line.slope;
        if ((!ceiling && !lineSteeper) || (ceiling && !lineFlatter)) {
            return SHOT_MISS;
        }
    }
    float x;
    if (ray.vertical) {
        x = ray.x1;
    } else {
        // Parallel lines never cross.
        float denominator = line.slope - ray.slope;
        if (denominator == 0.0f) {
            return SHOT_MISS;
        }
        // Both lines have the same y at the crossing. A ray with slope 1 and intercept 0 meets a
        // flat line at y 10 at (0 - 10) / (0 - 1) = 10.
        x = (Intercept(ray) - Intercept(line)) / denominator;
    }
    // The range check takes x1 as the left end, so a line with its ends swapped would never be
    // hit.
    if (x < line.x1 || x > line.x2 || !InFront(x, p, flipped)) {
        return SHOT_MISS;
    }
    float y = Map_LineYAt(line, x);
    return CandidateDistance(x, y, p);
}

// Leaves hitLinedef alone, so a wall found earlier stays set behind a nearer target; readers must
// look at hitIndex first.
void G_RecordRayHit(float distance, int32_t targetIndex, bool isWeakPoint) {
    shotTrace.nearest = distance;
    shotTrace.hit = shotTrace.candidate;
    shotTrace.hitFlag = 1;
    shotTrace.hitIndex = targetIndex;
    shotTrace.weakPoint = isWeakPoint ? 1 : 0;
}

void G_RayBoxHit(float xmin, float ymin, float xmax, float ymax, Vec2 p, const Linedef& ray, bool flipped,
                 int32_t targetIndex, bool isWeakPoint) {
    // From inside the box the side test is off, since the ray then meets the sides from within and
    // the floor and ceiling rule would reject them.
    bool outside = p.x < xmin || p.x > xmax || p.y < ymin || p.y > ymax;
    Linedef sides[4];
    Map_MakeLinedef(&sides[0], xmin, ymin, xmin, ymax, false);
    Map_MakeLinedef(&sides[1], xmax, ymin, xmax, ymax, false);
    Map_MakeLinedef(&sides[2], xmin, ymin, xmax, ymin, false);
    Map_MakeLinedef(&sides[3], xmin, ymax, xmax, ymax, false);
    // Left and top are met like floors, right and bottom like ceilings.
    const bool ceilings[4] = {false, true, true, false};
    for (int k = 0; k < 4; k++) {
        // The sides are not map linedefs, so -1 skips the force wall lookup.
        float d = G_RaySegmentHit(ray, sides[k], p, ceilings[k], flipped, outside, -1);
        if (G_RayHitNearer(d, shotTrace.nearest)) {
            G_RecordRayHit(d, targetIndex, isWeakPoint);
        }
    }
}

void G_RayEntityHit(const Entity& t, int32_t s, int32_t ti, Vec2 p, const Linedef& ray, bool flipped, bool beyond) {
    const EntityDef& d = G_DefOf(t);
    bool line = d.flags[DF_AI_LINE] != 0;
    if (!line) {
        // Skips a body whose far edge is at or behind the origin: x 50 and width 10 is dropped for
        // a shot going right from 60. Line entities are exempt, as their segment is not bounded by
        // the width.
        bool behind = flipped ? t.x - t.width >= p.x : t.x + t.width <= p.x;
        if (behind) {
            return;
        }
    }
    if (!Hittable(t, s, ti)) {
        return;
    }
    bool weakOpen = G_WeakPointOpen(t);
    bool weakHit = false;
    if (weakOpen && d.flags[DF_AI_WEAKFIRST]) {
        WeakPointBox(t, p, ray, flipped, ti);
        // True only if this target's weak point is now the nearest hit, not merely touched behind
        // something closer.
        weakHit = shotTrace.hitIndex == ti && shotTrace.weakPoint;
    }
    // After a weak point hit the body is tried again only from damageMode 2 up, and it must then
    // be nearer to take the hit over.
    if (t.damageMode != TAKEDAMAGE_NONE && (!weakHit || t.damageMode >= 2)) {
        if (line) {
            Linedef segment;
            G_EntitySegment(t, t.x, t.y, G_EntitySpan(t, true), &segment, true);
            // Past the ray's end the segment counts on the near side.
            float dist = G_RaySegmentHit(ray, segment, p, false, beyond ? !flipped : flipped, false, -1);
            if (G_RayHitNearer(dist, shotTrace.nearest)) {
                G_RecordRayHit(dist, ti, false);
            }
        } else {
            float w = G_EntityWidth(t);
            float h = G_EntityHeight(t);
            G_RayBoxHit(t.x - w, t.y - t.width + t.floatOffset, t.x + w, t.y + h + t.floatOffset, p, ray, flipped, ti,
                        false);
        }
    }
    if (weakOpen && !d.flags[DF_AI_WEAKFIRST]) {
        WeakPointBox(t, p, ray, flipped, ti);
    }
}

void G_VerticalRayEntityHit(const Entity& t, Vec2 p, int32_t ti, int32_t s, bool up) {
    if (!Hittable(t, s, ti)) {
        return;
    }
    if (fabsf(p.x - t.x) <= t.width && t.damageMode != TAKEDAMAGE_NONE) {
        float bottom = t.y - t.width + t.floatOffset;
        // With y 100, width 10 and no float offset, a height of 30 gives the span 90..140, but a
        // height equal to the width gives 90..110.
        float top = t.y + t.height + t.floatOffset + (t.height != t.width ? t.width : 0.0f);
        VerticalSpanHit(p, bottom, top, up, ti, false);
    }
    if (G_WeakPointOpen(t)) {
        Vec2 c = WeakPointCentre(t);
        float half = (float)G_DefOf(t).weakPoint[2];
        if (fabsf(p.x - c.x) <= half) {
            VerticalSpanHit(p, c.y - half, c.y + half, up, ti, true);
        }
    }
}

void G_ShotHitSurface(const Entity& t, float a, bool flipped, bool weak) {
    // A target without health leaves the angle and surface as the pass set them, so this has to
    // run before damage is dealt.
    if (t.health <= 0) {
        return;
    }
    if (a > 45.0f) {
        shotTrace.impactAngle = flipped ? 180.0f : 0.0f;
    } else if (a < -45.0f) {
        shotTrace.impactAngle = flipped ? 0.0f : 180.0f;
    } else {
        shotTrace.impactAngle = flipped ? 90.0f : -90.0f;
    }
    const EntityDef& d = G_DefOf(t);
    if ((t.groupCount > 0 && G_HasCollectiveMember(t)) || t.damageMode == TAKEDAMAGE_PLASMA) {
        shotTrace.surface = 5;
    } else if (d.flags[DF_TAKEDAMAGE_BLEED] && !weak) {
        shotTrace.surface = 0;
    } else {
        shotTrace.surface = t.damageMode == TAKEDAMAGE_UNBREAKABLE ? 4 : 3;
    }
}

// Looks at the walls of the entity's column only; other entities do not block. It overwrites
// shotTrace.candidate but leaves the recorded hit alone.
bool G_LineOfFire(const Entity& e, bool flipped, const Linedef& ray, float x1, float y1, float x2, float y2) {
    float length = G_Distance(x1, y1, x2, y2);
    const VisBlock& block = mapVisBlocks[G_ClampInt(e.visColumn, 0, MAP_VIS_COLUMNS - 1)];
    Vec2 from = {x1, y1};
    for (int32_t k = 0; k < block.numLinedefs; k++) {
        if (G_RayHitNearer(G_RayWallHit(ray, block.linedefs[k], from, flipped), length)) {
            return false;
        }
    }
    return true;
}

bool G_LinedefStopsShots(int32_t l) {
    if (l < 0 || l >= numMapLinedefs) {
        return false;
    }
    int32_t style = mapLinedefFloors[l];
    // An unknown style stops shots, while an unknown linedef above does not. The range checks come
    // first because they guard the floorStyles index.
    return style < 0 || style >= FLOOR_MAX_STYLES || !floorStyles[style].passThrough;
}

int32_t G_ShotLinedefSide(int32_t l) {
    if (!Map_ValidLinedef(l) || mapLinedefs[l].open || !G_LinedefStopsShots(l) || G_LinedefOpen(l)) {
        return -1;
    }
    return mapLinedefKinds[l] == 1 ? 1 : 0;
}

float G_RayWallHit(const Linedef& ray, int32_t l, Vec2 p, bool flipped) {
    if (!G_LinedefStopsShots(l)) {
        return FLT_MAX;
    }
    // The index goes along so that a force wall that is down counts as a miss.
    return G_RaySegmentHit(ray, mapLinedefs[l], p, mapLinedefKinds[l] == 1, flipped, true, l);
}

PLIXO_GAME_END
