// Breakable triggers: windows, screens, signs, terminals, counters, layers
// of debris, holograms, environment blocks and breakaway walls.
#include "effects/effects.h"
#include "game/damage.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/challenge/challenge.h"
#include "platform/gl/gl.h"
#include "platform/os/os.h"
#include "platform/snd/snd.h"
#include "platform/util/util.h"
#include "world/map.h"

// Breaks a trigger in one go: picks a path by type, size and material, throws debris over a grid
// of points, plays a sound and moves the trigger's entity on to its next form. G_BreakTrigger
// hands BreakNow to G_RunBreak; BreakNow holds the checks, marks the trigger through Map_Broken
// and calls one of the Break helpers. That flag stops a second break unless it is forced, and
// BreakEntity clears it when the next form can break too. G_ShatterTrigger is a separate path that
// uses the trigger's state instead of the flag and can open the object's linedefs.
PLIXO_GAME_BEGIN

namespace {

enum Material {
    MATERIAL_PANEL = 1,
    MATERIAL_GLASS = 2,
    MATERIAL_PAPERBOX = 3,
    MATERIAL_SPARKS = 4,
    MATERIAL_COMBINED = 5,
};

// Environment blocks store a Material value directly, while layers and holograms store it one
// higher. A layer holding 3 therefore gives 2, MATERIAL_GLASS. Other types give 0, which falls to
// the concrete default in MaterialSound and MaterialDebris.
int32_t MaterialOf(const Trigger& t) {
    switch (t.type) {
        case TRIGGER_ENVDAMAGE:
            return Map_EnvMaterial(t);
        case TRIGGER_LAYER:
            return Map_LayerMaterial(t) - 1;
        case TRIGGER_HOLOGRAM:
            return Map_HologramMaterial(t) - 1;
        default:
            return 0;
    }
}

int32_t MaterialSound(int32_t m) {
    switch (m) {
        case MATERIAL_PANEL:
        case MATERIAL_SPARKS:
            return SND_WORLD_BREAK_PANEL;
        case MATERIAL_GLASS:
            return SND_WORLD_BREAK_GLASS_2;
        case MATERIAL_PAPERBOX:
            return SND_WORLD_BREAK_PAPERBOX;
        case MATERIAL_COMBINED:
            return SND_WORLD_BREAK_COMBINED;
        default:
            return SND_WORLD_BREAK_CONCRETE;
    }
}

void Spark(float x, float y) {
    // Without a valid spark definition the call does nothing, so callers need no test of their
    // own.
    if (G_ValidDef(gameSparkDef)) {
        G_LaunchEntity(G_DefaultEntity(), -1, gameSparkDef, 0, {x, y}, 0.0f, false, false, false);
    }
}

// A spark of its own, one point of the tick's breaks.
void BreakSpark(float x, float y) {
    if (G_TakeBreakPoint(x, y)) {
        Spark(x, y);
    }
}

// Glass from one point, the whole debris of a small machine.
void GlassPoint(int32_t column, float x, float y) {
    if (G_TakeBreakPoint(x, y)) {
        FX_DebrisGlass(column, x, y, 1.0f, false, false);
    }
}

// The debris of one grid point of a material; n counts the points.
void MaterialDebris(int32_t m, int32_t column, float x, float y, bool small, int64_t n, int32_t width) {
    switch (m) {
        case MATERIAL_PANEL:
            FX_DebrisMetal(column, x, y, 0.9f, small, false);
            break;
        case MATERIAL_GLASS:
            FX_DebrisGlass(column, x, y, 1.0f, false, false);
            break;
        case MATERIAL_PAPERBOX:
            FX_DebrisMetal(column, x, y, 0.8f, small, false);
            FX_Paper(column, x, y, 0.5f);
            break;
        case MATERIAL_SPARKS:
            FX_DebrisMetal(column, x, y, 0.9f, small, false);
            // A box under 97 wide sparks at its first point alone; from 97 up each point of the
            // grid sparks.
            if (n == 0 || width >= 97) {
                Spark(x, y + 16.0f);
            }
            break;
        case MATERIAL_COMBINED: {
            // Point n takes entry n % 4, so points 0 to 3 throw concrete, metal, glass and paper,
            // and point 6 is glass again. The table must not hold MATERIAL_COMBINED, or the call
            // below would recurse without end.
            static const int32_t cycle[4] = {0, MATERIAL_PANEL, MATERIAL_GLASS, MATERIAL_PAPERBOX};
            int32_t kind = cycle[n % 4];
            if (kind == MATERIAL_GLASS) {
                FX_DebrisGlass(column, x, y, 1.0f, false, true);
            } else {
                MaterialDebris(kind, column, x, y, small, n, width);
            }
            break;
        }
        default:
            FX_DebrisConcrete(column, x, y, 1.0f, false, false);
            break;
    }
}

// A pane over 128 on either side throws glass over a grid, while a smaller one throws a single
// larger burst from its centre. The sound plays in both cases, even when G_TakeBreakPoint refuses
// the small pane's one point.
void BreakPane(const Trigger& t, int32_t column) {
    int32_t width = t.xMax - t.xMin;
    int32_t height = t.yMax - t.yMin;
    if (width > 128 || height > 128) {
        // The grid's start and spacing repeat the positions worked out in the cell lambda, so
        // change both together. Points begin 48 in from the left and top edges and lie 32 apart:
        // column 2 of row 1 is at xMin + 112, yMax - 80.
        CellGrid grid = {(double)t.xMin + 48.0, 32.0, G_StepCount((int64_t)width - 64, 32), (double)t.yMax - 48.0,
                         -32.0, G_StepCount((int64_t)height - 64, 32), false};
        auto cell = [&](const GridCell& c) {
            FX_DebrisGlass(column, (float)(t.xMin + 48 + c.column * 32), (float)(t.yMax - 48 - c.row * 32), 1.3f,
                           false, true);
        };
        G_WalkBreakCells(grid, cell);
        G_TriggerSound(SND_WORLD_BREAK_GLASS_4, t.centerX, t.centerY);
        return;
    }
    if (G_TakeBreakPoint(t.centerX, t.centerY)) {
        FX_DebrisGlass(column, t.centerX, t.centerY, 2.0f, false, false);
    }
    G_TriggerSound((OS_Random() & 1) ? SND_WORLD_BREAK_GLASS_4 : SND_WORLD_BREAK_GLASS_3, t.centerX, t.centerY);
}

// Breaks a box of any material. A hologram first changes to its next form; then the sound, the
// size of the box and the grid are worked out and MaterialDebris runs for each grid point.
void BreakMaterial(int32_t trigger, bool bigConcrete, int32_t column) {
    Trigger* t = &mapTriggers[trigger];
    if (t->type == TRIGGER_HOLOGRAM) {
        // The items belong to the old entity, so they drop before G_TriggerSetEntity replaces it.
        // The next form must also be read from the old definition first.
        G_DropItems(t->entity, t->entity.x, t->entity.y, -1);
        int32_t next = G_ValidDef(t->entity.def) ? entityDefs[t->entity.def].transformDef : -1;
        G_TriggerSetEntity(trigger, next, false);
    }
    int32_t m = MaterialOf(*t);
    G_TriggerSound(MaterialSound(m), t->centerX, t->centerY);
    int32_t width = t->xMax - t->xMin;
    int32_t height = t->yMax - t->yMin;
    bool small = width <= 32 && height <= 32;
    // Small boxes throw no smoke, and neither do long pieces with bigConcrete set. A glass block
    // 200 by 40 misses the pane test in BreakNow, since its height is not over 64, lands here and
    // stays without smoke.
    bool smoke = !small && !(bigConcrete && (width >= 128 || height > 128));
    // Boxes under 64 wide get points 18 apart, so a narrow box still has room for more than one
    // column. The step is also the inset of the first column: xMin + 18 for a width of 60, xMin +
    // 32 for a width of 64.
    int32_t step = width < 64 ? 18 : 32;
    // Even a box smaller than the grid throws its debris once.
    int64_t columns = G_StepCount((int64_t)width - 28, step), rows = G_StepCount((int64_t)height - 28, 32);
    CellGrid grid = {(double)t->xMin + step, (double)step, columns > 0 ? columns : 1, (double)t->yMax - 32.0,
                     -32.0, rows > 0 ? rows : 1, true};
    int32_t xMin = t->xMin, yMax = t->yMax;
    auto cell = [&](const GridCell& c) {
        float px = (float)(xMin + step + c.column * step);
        float py = (float)(yMax - 32 - c.row * 32);
        if (smoke) {
            FX_Smoke(column, px, py, 0.5f);
        }
        MaterialDebris(m, column, px, py, small, c.number, width);
    };
    G_WalkBreakCells(grid, cell);
}

// The layout is a fixed three by three, whatever the size of the trigger. Every cell throws glass,
// and the cells whose numbers match the two stored pictures add smoke and a spark.
void BreakCrackedScreen(const Trigger& t, int32_t column) {
    G_TriggerSound(SND_WORLD_BREAK_GLASS_4, t.centerX, t.centerY);
    CellGrid grid = {(double)t.xMin + 60.0, 68.0, 3, (double)t.yMax - 32.0, -59.0, 3, true};
    auto cell = [&](const GridCell& c) {
        float x = (float)(t.xMin + 60 + c.column * 68);
        float y = (float)(t.yMax - 32 - c.row * 59);
        if (c.number == Map_ScreenPicture1(t) || c.number == Map_ScreenPicture2(t)) {
            FX_Smoke(column, x, y, 0.5f);
            FX_DebrisGlass(column, x, y, 1.0f, false, true);
            Spark(x, y);
        } else {
            FX_DebrisGlass(column, x, y, 1.0f, false, true);
        }
    };
    G_WalkBreakCells(grid, cell);
}

// Counters, monitors and screens: glass over a grid of points 68 apart
// across and 58 down, from (xMin + 32 + x, yMax - 32 - y).
void GlassGrid(const Trigger& t, int32_t column, int32_t x0, int32_t xLimit, int32_t y0, int32_t yLimit,
               bool sparks) {
    // x0 and y0 shift the first point, and the limits are measured from the same origin, so they
    // are reduced by the shift before the steps are counted. With BreakScreenFace's 36 and 8 the
    // first point is at xMin + 68, yMax - 40 and the next one across at xMin + 136.
    CellGrid grid = {(double)t.xMin + 32.0 + x0, 68.0, G_StepCount((int64_t)xLimit - x0, 68),
                     (double)t.yMax - 32.0 - y0, -58.0, G_StepCount((int64_t)yLimit - y0, 58), true};
    int32_t xMin = t.xMin, yMax = t.yMax;
    auto cell = [&](const GridCell& c) {
        float px = (float)(xMin + 32 + x0 + c.column * 68);
        float py = (float)(yMax - 32 - y0 - c.row * 58);
        FX_Smoke(column, px, py, 0.5f);
        FX_DebrisGlass(column, px, py, 1.0f, false, true);
        if (sparks) {
            Spark(px, py + 4.0f);
        }
    };
    G_WalkBreakCells(grid, cell);
}

// A screen's face: two sparks and glass over its fixed area.
void BreakScreenFace(const Trigger& t, int32_t column) {
    G_TriggerSound(SND_WORLD_BREAK_GLASS_3, t.centerX, t.centerY);
    BreakSpark(t.centerX - 65.0f, t.centerY + 55.0f);
    BreakSpark(t.centerX + 68.0f, t.centerY - 61.0f);
    GlassGrid(t, column, 36, 173, 8, 125, false);
}

// Kills the entity held by the trigger and puts its transform in its place. Sound, challenge
// credit, kill and drops all use the old entity; only then is the new form set and its timer
// started.
void BreakEntity(int32_t trigger) {
    Trigger* t = &mapTriggers[trigger];
    // A copy, because the link used below and G_TriggerSetEntity may change the entity inside the
    // trigger while the old values are still needed.
    Entity e = t->entity;
    int32_t def = e.def;
    if (G_ValidDef(def)) {
        const EntityDef& d = entityDefs[def];
        G_PlayDefSound(d, S_DIE, {e.x, e.y});
        Challenge_EntityDone(def);
    }
    G_KillEntity(e, -1, true);
    G_DropItems(e, e.x, e.y, -1);
    G_UseLinkedTrigger(trigger);
    int32_t next = G_ValidDef(def) ? entityDefs[def].transformDef : -1;
    G_TriggerSetEntity(trigger, next, false);
    t = &mapTriggers[trigger];
    t->entity.transformPending = 0;
    // BreakNow has already marked the trigger broken. Clearing the mark lets the new form be
    // broken by a later, unforced call.
    if (G_FormBreaksAgain(next)) {
        Map_Broken(*t) = 0;
    }
    if (G_ValidDef(t->entity.def)) {
        t->entity = G_StartTransformTimer(t->entity);
    }
}

}  // namespace

// True when a form can be damaged and has a further form to turn into. The last form in a chain
// has no valid transformDef, so it stays marked as broken.
bool G_FormBreaksAgain(int32_t def) {
    return G_ValidDef(def) && G_ValidDef(entityDefs[def].transformDef) &&
           entityTemplates[def].damageMode >= TAKEDAMAGE_SURFACE;
}

namespace {

// Does the whole break of one trigger. Forcing skips the already broken test but not the index
// check, so a forced repeat counts, sounds and throws debris again.
void BreakNow(int32_t trigger, bool forced) {
    if (!G_ValidTrigger(trigger)) {
        return;
    }
    Trigger* t = &mapTriggers[trigger];
    if (Map_Broken(*t) && !forced) {
        return;
    }
    // Read before the branches below, since several of them replace the entity that holds it.
    int32_t column = t->entity.visColumn;
    int32_t width = t->xMax - t->xMin;
    int32_t height = t->yMax - t->yMin;
    // Despite the name this marks glass: 2 in an environment block and 3 in a layer both become
    // MATERIAL_GLASS in MaterialOf.
    bool bigConcrete = (t->type == TRIGGER_ENVDAMAGE && Map_EnvMaterial(*t) == 2) ||
                       (t->type == TRIGGER_LAYER && Map_LayerMaterial(*t) == 3);
    if (t->type == TRIGGER_LAYER) {
        G_UseLinkedTrigger(trigger);
    }
    // Bricks, clocks and guides count as destruction only if their entity's definition has a
    // collateral value of 0 or more; with no valid definition they do not count.
    bool countsAlways = t->type != TRIGGER_BRICK && t->type != TRIGGER_CLOCK && t->type != TRIGGER_GUIDE;
    if (countsAlways || (G_ValidDef(t->entity.def) && entityDefs[t->entity.def].values[DV_COLLATERAL] >= 0)) {
        G_CountDestruction();
    }
    // Must come before the branches, because BreakEntity may set it back to 0 and a later write
    // would undo that.
    Map_Broken(*t) = 1;
    bool afterGlass = false;
    // Glass blocks and layers over 64 on both sides break as panes. This test has to precede the
    // material branch, which would otherwise take them.
    if (t->type == TRIGGER_WINDOW || (bigConcrete && width >= 65 && height > 64)) {
        BreakPane(*t, column);
    } else if (t->type == TRIGGER_ENVDAMAGE || t->type == TRIGGER_HOLOGRAM || t->type == TRIGGER_LAYER) {
        BreakMaterial(trigger, bigConcrete, column);
    } else if (t->type == TRIGGER_SCREEN && Map_ScreenMode(*t) > 0) {
        BreakCrackedScreen(*t, column);
    } else {
        switch (t->type) {
            case TRIGGER_BRICK2:
            case TRIGGER_CLOCK:
            case TRIGGER_GUIDE:
                BreakEntity(trigger);
                break;
            case TRIGGER_COUNTER:
            case TRIGGER_TYPE24:
            case TRIGGER_MONITOR:
                // Monitors in modes 2 and 3 break like a screen's face, and the other modes use
                // the grid sized to the trigger, as counters do. A cracked screen never gets here,
                // having been taken by the branch above.
                if (t->type == TRIGGER_MONITOR && (Map_MonitorMode(*t) == 2 || Map_MonitorMode(*t) == 3)) {
                    BreakScreenFace(*t, column);
                } else {
                    G_TriggerSound(SND_WORLD_BREAK_GLASS_2, t->centerX, t->centerY);
                    GlassGrid(*t, column, 0, width - 34, 0, height - 58, t->type != TRIGGER_COUNTER);
                }
                afterGlass = true;
                break;
            case TRIGGER_SCREEN:
                BreakScreenFace(*t, column);
                afterGlass = true;
                break;
            case TRIGGER_DISPENSER:
                GlassPoint(column, t->centerX, (float)(t->yMin + 144));
                GlassPoint(column, t->centerX, (float)(t->yMin + 84));
                G_TriggerSound(SND_WORLD_BREAK_GLASS_1, t->centerX, t->centerY);
                break;
            case TRIGGER_INFOCOMP:
            case TRIGGER_TERMINAL:
            case TRIGGER_TICKER:
                GlassPoint(column, t->centerX, (float)(t->yMax - 24));
                G_TriggerSound(SND_WORLD_BREAK_GLASS_1, t->centerX, t->centerY);
                break;
            case TRIGGER_SIGN:
                GlassPoint(column, t->centerX, t->centerY);
                G_TriggerSound(SND_WORLD_BREAK_GLASS_1, t->centerX, t->centerY);
                break;
            default:
                break;
        }
        t = &mapTriggers[trigger];
        // These glass types change form after their debris, provided the type table says they
        // carry an entity. The type is checked against the table's size before it is used as an
        // index.
        if (afterGlass && t->type < TRIGGER_TYPE_COUNT && triggerTypes[t->type].entityValue) {
            int32_t next = G_ValidDef(t->entity.def) ? entityDefs[t->entity.def].transformDef : -1;
            G_TriggerSetEntity(trigger, next, false);
            t = &mapTriggers[trigger];
            t->entity = G_StartTransformTimer(t->entity);
        }
    }
    t = &mapTriggers[trigger];
    // Applies to a layer whether it broke as a pane or by material. A forced repeat moves the
    // picture on once more.
    if (t->type == TRIGGER_LAYER && t->number >= 1) {
        Map_LayerPicture(*t)++;
    }
}

}  // namespace

// The index and already broken tests sit in BreakNow, so they are made when the callback runs and
// not at this call.
void G_BreakTrigger(int32_t trigger, bool forced) {
    G_RunBreak(trigger, forced, BreakNow);
}

// Blows up a trigger that is on: opens its lines, throws concrete over a grid around its centre,
// adds an explosion and leaves it spent. Any state other than on is ignored, so a second call has
// no effect.
void G_ShatterTrigger(int32_t trigger) {
    if (!G_ValidTrigger(trigger)) {
        return;
    }
    Trigger* t = &mapTriggers[trigger];
    if (t->state != TRIGGER_STATE_ON) {
        return;
    }
    int32_t width = t->xMax - t->xMin;
    int32_t height = t->yMax - t->yMin;
    int32_t w = G_NextPowerOfTwo(width - 32, 64);
    int32_t h = G_NextPowerOfTwo(height - 32, 64);
    const TriggerObject* o = G_TriggerObjectOf(trigger);
    // Up to four consecutive lines from firstLinedef are opened. A missing object or a link of 1
    // or below 0 leaves the lines shut, but the debris still flies.
    if (t->link >= 0 && t->link != 1 && o != nullptr) {
        // Only the object's own lines open, never those of a neighbour.
        int32_t object = t->object;
        for (int32_t k = 0; k < 4; k++) {
            int32_t line = o->firstLinedef + k;
            if (o->firstLinedef < 0 || line >= numMapLinedefs || line >= MAP_MAX_LINEDEFS ||
                mapLinedefObjects[line] != object) {
                break;
            }
            mapLinedefs[line].open = 1;
        }
    }
    int32_t column = t->entity.visColumn;
    float cx = t->centerX, cy = t->centerY;
    CellGrid grid = {(double)cx - (double)w * 0.5 + 32.0, 64.0, G_StepCount((int64_t)w - 32, 64),
                     (double)cy - (double)h * 0.5 + 32.0, 64.0, G_StepCount((int64_t)h - 32, 64), true};
    int32_t link = t->link;
    auto cell = [&](const GridCell& c) {
        int32_t y = (int32_t)(32 + c.row * 64), x = (int32_t)(32 + c.column * 64);
        float py = cy - (float)h * 0.5f + (float)y;
        float px = cx - (float)w * 0.5f + (float)x;
        // With link 3 the row of highest y adds metal. For h = 128 the rows lie at y = 32 and 96,
        // and only 96 reaches the bound of 65.
        if (y >= h - 63 && link == 3) {
            FX_DebrisMetal(column, px, py, 1.0f, width <= 32, false);
        }
        FX_DebrisConcrete(column, px, py, 1.0f, false, false);
        FX_Shake(1.0f);
    };
    // A grid narrower than one point throws nothing.
    if (w > 32) {
        G_WalkBreakCells(grid, cell);
    }
    float loudness = G_ShatterLoudness(grid.rows);
    // A trigger drawn with the fade texture, or one no wider than 32, gets no explosion. Otherwise
    // the size follows width plus height: 256 by 256 gives 2, and the result is held between 1 and
    // 4.
    if (t->number != glFadeTexture && width > 32) {
        float size = G_ClampFloat((float)(width + height) / 256.0f, 1.0f, 4.0f);
        FX_Explosion(column, t->centerX, t->centerY, size);
        Snd_PlaySampleAt(t->centerX, t->centerY, SND_WORLD_EXPLOSION_CONCRETE, 0, loudness);
    }
    t->state = TRIGGER_STATE_SPENT;
}

PLIXO_GAME_END
