// Around firing: the pad player's auto-aim and the AI's target rule, the
// assist summon and the throw of an entity's MISSILE item.
#include <cmath>

#include "game/damage.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/move.h"
#include "game/player.h"
#include "game/weapon.h"
#include "platform/snd/snd.h"
#include "platform/util/util.h"
#include "render/render.h"
#include "world/map.h"

// Chooses what may be aimed at, bends a shot's angle toward it, and launches two things that are
// not ordinary gunfire: the level's assist and a thrown item. G_AutoAim scans the entity table
// through G_IsAimTarget and only returns an angle. G_SummonAssist also moves the camera, while
// G_ThrowItem hands back a changed copy of the thrower that the caller has to store.
PLIXO_GAME_BEGIN

bool G_IsAimTarget(const Entity& t, const Entity& s) {
    if (t.owner < ENTITY_NONE || t.def == s.def) {
        return false;
    }
    // A parent shielded by its collective is not a target.
    if (t.childCount > 0 && G_HasCollectiveMember(t)) {
        return false;
    }
    const EntityDef& d = G_DefOf(t);
    // A boss's vital part or collective member counts even without DF_FRAG.
    bool vital = t.bossBar >= 0 && (d.flags[DF_AI_VITAL_PART] || t.membership == MEMBER_COLLECTIVE);
    if (!d.flags[DF_FRAG] && !vital) {
        return false;
    }
    // Below damage mode 2 the entity is a target only while its weak point is open.
    if (t.damageMode < 2 && !G_WeakPointOpen(t)) {
        return false;
    }
    return t.awake != 0;
}

// Returns a unchanged when nothing lies within 5 degrees of it. For an aim of 10 and targets at 13
// and 8, the differences 3 and then 2 give 8; on a tie the later table entry wins.
float G_AutoAim(const Entity& s, float a, Vec2 o, bool flipped) {
    float best = 5.0f;
    float result = a;
    for (int32_t k = 0; k < numEntities; k++) {
        const Entity& t = entities[k];
        if (!G_EntityCanAct(t) || !G_IsAimTarget(t, s)) {
            continue;
        }
        if (flipped ? t.x > s.x : t.x < s.x) {
            continue;
        }
        const EntityDef& d = G_DefOf(t);
        Vec2 p = {t.x, t.y + d.verticalOffset};
        // An entity with a weak point is aimed at there, turned and mirrored with its body. The
        // range test below still measures to the entity's own position.
        if (d.weakPoint[2] >= 1) {
            p.x = t.x;
            p.y = t.y;
            G_MoveByAngle(&p, G_EntityAngle(t, t, d.flags[DF_FX_FULLANGLE_IGNORE] != 0), (float)d.weakPoint[0],
                          (float)d.weakPoint[1], t.facing && !d.flags[DF_FX_NOFACE]);
        }
        float g = G_ClampedAimAngle(s, o.x, o.y, p.x, p.y, 89.0f, 89.0f, flipped);
        float diff = fabsf(g - a);
        if (diff <= best && G_Distance(t.x, t.y, o.x, o.y) <= 350.0f) {
            best = diff;
            result = g;
        }
    }
    return result;
}

void G_SummonAssist(int32_t p) {
    // A level may name an assist that the scripts never defined.
    if (p < 0 || p >= ENTITY_MAX_PLAYERS || mapAssist <= 0 || mapAssist > numEntityAssists ||
        mapAssist > ENTITY_MAX_ASSISTS) {
        return;
    }
    Entity a = entityAssists[mapAssist - 1];
    const Entity& player = players[p];
    // A nonzero facing means left here, so the assist comes from the side the player looks toward
    // and flies back. For a player at x 1000 facing left and an assist 50 wide, the focus is 700,
    // the spawn 250 and the flight to the right.
    bool toRight = player.facing && !G_DefOf(player).flags[DF_FX_NOFACE];
    a.facing = toRight ? 0 : 1;
    float focusX = player.x + (toRight ? -300.0f : 300.0f);
    float focusY = player.y + 300.0f;
    // The camera hold runs on the real clock, unlike the entity timers.
    uint32_t now = gameClocks[CLOCK_REAL];
    cameraFocusStart = now + 3000;
    gameFocusEndTime = now + 3000;
    playerStates[0].faceCamera = 0;
    playerStates[1].faceCamera = 0;
    cameraPanTarget[0] = focusX;
    cameraPanTarget[1] = focusY;
    cameraX = G_FloatToInt(focusX);
    cameraY = G_FloatToInt(focusY);
    float offset = a.width + 400.0f;
    Vec2 spawn = {a.facing ? focusX + offset : focusX - offset, focusY};
    a.visColumn = player.visColumn;
    G_LaunchEntity(a, -2 - p, a.def, 0, spawn, a.facing ? -180.0f : 0.0f, true, false, false);
    Snd_PlayReinforcements();
}

Entity G_ThrowItem(Entity s, int32_t index) {
    const EntityDef& d = G_DefOf(s);
    bool player = d.thinkKind == AI_USER;
    int32_t m = d.missileDef;
    if (!G_ValidDef(m) || (player && s.grenades <= 0)) {
        return s;
    }
    uint32_t c = G_EntityClock(s);
    if (s.timers[TIMER_FIRST] > c || s.timers[TIMER_CHARGE] > c) {
        return s;
    }
    const EntityDef& md = entityDefs[m];
    float angle = s.weaponSlot >= 0 ? s.prevAngle + (s.facing ? 180.0f : 0.0f) : s.angle;
    if (entityTemplates[m].moveType == MOVE_WALK) {
        // A rolling grenade is lobbed a little higher the flatter it goes,
        // measured from the way the thrower faces: a left-facing thrower's
        // level throw (180 or -180) is flat, not a full turn down.
        float flat = s.facing ? angle - 180.0f : angle;
        // Wraps the angle into -180 up to 180, so both 180 and -180 count as flat for a
        // left-facing thrower. A level throw gets the full 25 degrees, giving 155 from 180; a
        // right-facing 45 gets 12.5 and becomes 57.5.
        flat -= 360.0f * floorf((flat + 180.0f) / 360.0f);
        float raise = 25.0f * (1.0f - fabsf(flat) / 90.0f);
        angle += s.facing ? -raise : raise;
    }
    Vec2 body = {s.x, s.y + s.floatOffset};
    Vec2 o = body;
    G_MoveByAngle(&o, G_EntityAngle(s, s, d.flags[DF_FX_FULLANGLE_IGNORE] != 0),
                  (float)md.offsets[DO_WEAPON_MISSILE][0], (float)md.offsets[DO_WEAPON_MISSILE][1],
                  s.facing && !d.flags[DF_FX_NOFACE]);
    G_LaunchShot(s, index, m, 0, body, o, angle, false, false);
    G_PlayDefSound(md, S_ATTACK, o);
    // TIMER_FIRST is also the firing lock, so a throw holds back the next shot for the item's
    // attack interval.
    s.timers[TIMER_FIRST] = c + (uint32_t)md.attackInterval;
    s.lastGunSecond = 1;
    s.throwing = 1;
    s.timers[TIMER_GRENADE] = c + 500;
    if (player) {
        int32_t p = d.playerSlot ? 1 : 0;
        G_PlayerStat(p, PSTAT_GRENADES, 0, true);
        s.grenades--;
    } else {
        s.timers[TIMER_NEXT_GRENADE] = c + (uint32_t)d.values[DV_AI_GRENADE_TIME];
    }
    return s;
}

PLIXO_GAME_END
