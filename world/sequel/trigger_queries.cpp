// Queries on the level's triggers: rain, breakable triggers, boxes,
// and the entity links that follow an entity's removal.
#include "game/entity.h"
#include "platform/util/util.h"
#include "world/map.h"
#include "world/trigger_rules.h"
#include "world/theme.h"

// Answers questions about a point or a trigger index from the trigger table, the visibility blocks
// and the themes, without changing any of them. An invalid trigger index gives false, so callers
// can pass on the result of a failed search.
PLIXO_GAME_BEGIN

bool G_UnderWater(Vec2 point, int32_t column, int32_t* water) {
    int32_t found = G_WaterAt(point, column);
    // The pointer may be null. Otherwise it receives the search result even when the answer is
    // false.
    if (water) {
        *water = found;
    }
    return G_IsEntityRef(found);
}

// The edges are outside, so a box of no width or height contains no point. The rain test below
// counts its edges as inside.
bool G_PointInTrigger(float x, float y, int32_t t) {
    if (!G_ValidTrigger(t)) {
        return false;
    }
    const Trigger& r = mapTriggers[t];
    return (float)r.xMin < x && x < (float)r.xMax && (float)r.yMin < y && y < (float)r.yMax;
}

bool G_TriggerBreakable(int32_t t) {
    if (!G_ValidTrigger(t)) {
        return false;
    }
    const Trigger& r = mapTriggers[t];
    // A result of 1 means it breaks and any other result from 0 up that it does not; a negative
    // one leaves the decision to the type.
    int32_t common = G_CommonTriggerBreaks(r);
    if (common >= 0) {
        return common == 1;
    }
    switch (r.type) {
        case TRIGGER_BRICK2:
        case TRIGGER_DISPENSER:
        case TRIGGER_TYPE24:
            return true;
        case TRIGGER_CLOCK:
        case TRIGGER_GUIDE:
            return Map_BreaksApart(r) > 0;
        case TRIGGER_HOLOGRAM:
            return Map_HologramMaterial(r) > 0 || r.link == 0;
        case TRIGGER_LAYER:
            // A layer trigger breaks when it has a material.
            return Map_LayerMaterial(r) > 0;
        default:
            return false;
    }
}

// Heavy rain of the current theme, or of the previous one during a transition, falls everywhere
// and needs no valid column.
bool G_PointInRain(Vec2 point, int32_t column) {
    if (G_HeavyRain(G_CurrentTheme().environment)) {
        return true;
    }
    if (themeTransitionEnd > gameClocks[CLOCK_WORLD] && themePrevious >= 0 && themePrevious < numThemes &&
        G_HeavyRain(themes[themePrevious].environment)) {
        return true;
    }
    if (column < 0 || column >= MAP_VIS_COLUMNS) {
        return false;
    }
    const VisBlock& block = mapVisBlocks[column];
    if (!block.rain) {
        return false;
    }
    int32_t count = block.numLiquids < VIS_MAX_LIQUIDS ? block.numLiquids : VIS_MAX_LIQUIDS;
    for (int32_t k = 0; k < count; k++) {
        // The block holds positions in mapLiquidTriggers, not trigger indices, so it takes two
        // lookups. Set-up lists a rain trigger there only when its extra is 0.
        int32_t position = block.liquids[k];
        if (position >= numMapLiquidTriggers) {
            continue;
        }
        int32_t t = mapLiquidTriggers[position];
        if (!G_ValidTrigger(t)) {
            continue;
        }
        const Trigger& r = mapTriggers[t];
        if (r.type == TRIGGER_RAIN && r.state == TRIGGER_STATE_ON && (float)r.xMin <= point.x &&
            point.x <= (float)r.xMax && (float)r.yMin <= point.y && point.y <= (float)r.yMax) {
            return true;
        }
    }
    return false;
}

PLIXO_GAME_END
