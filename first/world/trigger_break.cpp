// Breaking: the debris, smoke and sound of a breakable trigger destroyed
// once, and the blast of an armed breakaway wall.
#include "effects/effects.h"
#include "game/damage.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/snd/snd.h"
#include "platform/util/util.h"
#include "world/map.h"

// Destroys triggers by type with debris, smoke, sparks and sound. G_BreakTrigger hands BreakNow to
// G_RunBreak; BreakNow marks the trigger broken and picks a helper. Helpers for larger faces
// describe a CellGrid and give G_WalkBreakCells a function that throws the debris of one cell,
// while small machines ask G_TakeBreakPoint for a single point. G_ShatterTrigger stands apart: it
// is guarded by the trigger's state instead of the broken mark, and it can also open the wall's
// lines.
PLIXO_GAME_BEGIN

namespace {

int32_t Column(const Trigger& t) {
    return Map_VisColumn(t.centerX);
}

void Play(const Trigger& t, int32_t sample) {
    G_TriggerSample(t, sample);
}

// One spark entity launched from a broken machine.
void Spark(float x, float y) {
    if (gameSparkDef >= 0 && gameSparkDef < numEntityDefs && gameSparkDef < ENTITY_MAX_DEFS) {
        G_LaunchEntity(entityTemplates[gameSparkDef], -1, gameSparkDef, 0, {x, y + 16.0f}, 90.0f, false, false,
                       false);
    }
}

void GlassWall(const Trigger& t, int32_t column) {
    // The grid starts 48 units inside the left and top edges and steps 32 across and 58 down. The
    // cell function works out the same points again from column and row, so the numbers in both
    // places must change together. With xMin at 100, column 2 lies at 212.
    CellGrid grid = {(double)t.xMin + 48.0, 32.0, G_StepCount((int64_t)t.width - 64, 32),
                     (double)t.yMax - 48.0, -58.0, G_StepCount((int64_t)t.height - 58, 58), false};
    auto cell = [&](const GridCell& c) {
        FX_DebrisGlass(column, (float)(t.xMin + 48 + c.column * 32), (float)(t.yMax - 48 - c.row * 58), 1.0f, false,
                       true);
    };
    G_WalkBreakCells(grid, cell);
    Play(t, SND_WORLD_BREAK_GLASS_4);
}

int32_t MaterialSample(int32_t m) {
    switch (m) {
        case 1: return SND_WORLD_BREAK_PANEL;
        case 2: return SND_WORLD_BREAK_GLASS_2;
        case 3: return SND_WORLD_BREAK_PAPERBOX;
        case 4: return SND_WORLD_BREAK_PANEL;
        case 5: return SND_WORLD_BREAK_COMBINED;
        // Material 0, negative numbers and those above 5 count as concrete, as they do in
        // MaterialCell.
        default: return SND_WORLD_BREAK_CONCRETE;
    }
}

// The debris of one cell of material c; m is the wall's own material.
void MaterialCell(int32_t column, float x, float y, int32_t c, int32_t m, bool sparks) {
    switch (c) {
        case 1: FX_DebrisMetal(column, x, y, 0.9f, false, false); break;
        case 2: FX_DebrisGlass(column, x, y, 1.0f, false, m == 5); break;
        case 3:
            FX_DebrisMetal(column, x, y, 0.8f, false, false);
            FX_Paper(column, x, y, 0.5f);
            break;
        case 4:
            FX_DebrisMetal(column, x, y, 0.9f, false, false);
            if (sparks) {
                Spark(x, y);
            }
            break;
        default: FX_DebrisConcrete(column, x, y, 1.0f, false, false); break;
    }
}

void MaterialDebris(const Trigger& t, int32_t m, int32_t column) {
    Play(t, MaterialSample(m));
    // Walls narrower than 64 use a finer step of 18, which is also the inset of the first column:
    // a wall 48 wide starts at xMin + 18.
    int32_t s = t.width < 64 ? 18 : 32;
    // BreakNow sends link 2 walls with both sides above 64 to GlassWall, so this drops the smoke
    // for long thin ones, such as 256 by 32.
    bool smoke = !(t.type == TRIGGER_ENVDAMAGE && t.link == 2 && (t.width >= 128 || t.height > 128));
    CellGrid grid = {(double)t.xMin + s, (double)s, G_StepCount((int64_t)t.width - 28, s), (double)t.yMax - 32.0,
                     -32.0, G_StepCount((int64_t)t.height - 28, 32), false};
    auto cell = [&](const GridCell& c) {
        float x = (float)(t.xMin + s + c.column * s), y = (float)(t.yMax - 32 - c.row * 32);
        if (smoke) {
            FX_Smoke(column, x, y, 0.5f);
        }
        // The combined material runs through the others from point to point.
        int32_t material = m == 5 ? (int32_t)(c.number % 4) : m;
        MaterialCell(column, x, y, material, m, c.number == 0 || t.width > 96);
    };
    G_WalkBreakCells(grid, cell);
}

void ScreenGlass(const Trigger& t, int32_t column) {
    bool big = t.type == TRIGGER_SCREEN || (t.type == TRIGGER_MONITOR && (t.link == 2 || t.link == 3));
    bool sparks = t.type == TRIGGER_UNLINKED_TERMINAL || t.type == TRIGGER_MONITOR;
    Play(t, big ? SND_WORLD_BREAK_GLASS_3 : SND_WORLD_BREAK_GLASS_2);
    // A large screen's face is three points across and two down, whatever
    // the box's size; a small one's grid covers the box.
    int32_t x0 = big ? 36 : 0, y0 = big ? 8 : 0;
    int64_t columns = big ? 3 : G_StepCount((int64_t)t.width - 34, 68);
    int64_t rows = big ? 2 : G_StepCount((int64_t)t.height - 58, 58);
    // For a large screen the points lie at xMin + 68, 136 and 204, and at yMax - 40 and yMax - 98.
    // The cell function repeats this sum and must stay in step with it.
    CellGrid grid = {(double)t.xMin + 32.0 + x0, 68.0, columns, (double)t.yMax - 32.0 - y0, -58.0, rows, false};
    auto cell = [&](const GridCell& c) {
        float x = (float)(t.xMin + 32 + x0 + c.column * 68), y = (float)(t.yMax - 32 - y0 - c.row * 58);
        FX_Smoke(column, x, y, 0.5f);
        FX_DebrisGlass(column, x, y, 1.0f, false, true);
        if (sparks) {
            Spark(x, y);
        }
    };
    G_WalkBreakCells(grid, cell);
}

// The debris of a small machine, thrown from one point of the tick's breaks.
void PointDebris(int32_t column, float x, float y, bool glass) {
    // A refused point drops the debris alone; BreakNow plays the sample either way.
    if (!G_TakeBreakPoint(x, y)) {
        return;
    }
    if (glass) {
        FX_DebrisGlass(column, x, y, 1.0f, false, false);
    } else {
        FX_DebrisMetal(column, x, y, 1.0f, true, false);
    }
}

void BreakGuide(Trigger* t) {
    int32_t d = t->number;
    if (d < 0 || d >= numEntityDefs || d >= ENTITY_MAX_DEFS) {
        return;
    }
    // The template is copied and moved to the trigger's centre, so that the death and the dropped
    // items have an entity to work from while the shared template stays unchanged.
    Entity temp = entityTemplates[d];
    temp.x = t->centerX;
    temp.y = t->centerY;
    Snd_PlaySampleAtPoint({temp.x, temp.y}, entityDefs[d].samples[S_DIE], false, false);
    G_KillEntity(temp, -1, false);
    G_DropItems(temp, temp.x, temp.y, -1);
    int32_t corpse = entityDefs[d].stats[STAT_CORPSE];
    // From here on the guide stands for its corpse's definition, or for none at -1, which
    // ReactGuide refuses.
    t->number = corpse >= 0 && corpse < numEntityDefs ? corpse : -1;
}

void BreakHologram(Trigger* t, int32_t column) {
    if (t->link > 0) {
        int32_t d = t->number;
        if (d >= 0 && d < numEntityDefs && d < ENTITY_MAX_DEFS) {
            G_DropItems(entityTemplates[d], t->centerX, t->centerY, -1);
        }
        // extra holds the material plus one: 3 gives material 2, glass, and 1 gives concrete.
        MaterialDebris(*t, t->extra - 1, column);
        return;
    }
    float y = (float)(t->yMin + 8);
    if (G_TakeBreakPoint(t->centerX, y)) {
        FX_DebrisGlass(column, t->centerX, y, 0.2f, false, false);
        FX_Sparks(column, t->centerX, y, 0, false, false);
    }
    Play(*t, SND_WORLD_BREAK_GLASS_1);
    t->timer1 = gameClocks[CLOCK_WORLD];
}

}  // namespace

namespace {

// The shared break chain passes whether a break was forced; the first game
// has no forced break (G_BreakTrigger always passes false), so it is unused.
void BreakNow(int32_t trigger, bool /*forced*/) {
    if (!G_ValidTrigger(trigger) || Map_TriggerBroken(mapTriggers[trigger])) {
        return;
    }
    Trigger* t = &mapTriggers[trigger];
    // Set before the effects, so a break of the same trigger reached again from one of them stops
    // at the test above.
    Map_TriggerBroken(*t) = 1;
    int32_t column = Column(*t);
    switch (t->type) {
        case TRIGGER_WINDOW: GlassWall(*t, column); break;
        case TRIGGER_ENVDAMAGE:
            // Both sides must exceed 64. A pane of 64 by 200 goes to MaterialDebris, where link
            // serves as the material number.
            if (t->link == 2 && t->width > 64 && t->height > 64) {
                GlassWall(*t, column);
            } else {
                MaterialDebris(*t, t->link, column);
            }
            break;
        case TRIGGER_HOLOGRAM: BreakHologram(t, column); break;
        // A layer's state carries its material plus one, so 3 breaks as glass.
        case TRIGGER_LAYER: MaterialDebris(*t, (int32_t)t->state - 1, column); break;
        case TRIGGER_CLOCK:
            PointDebris(column, t->centerX, t->centerY, false);
            Play(*t, SND_WORLD_BREAK_PANEL);
            break;
        case TRIGGER_COUNTER:
        case TRIGGER_UNLINKED_TERMINAL:
        case TRIGGER_MONITOR:
        case TRIGGER_SCREEN: ScreenGlass(*t, column); break;
        case TRIGGER_GUIDE: BreakGuide(t); break;
        case TRIGGER_INFOCOMP:
        case TRIGGER_TERMINAL:
            PointDebris(column, (float)(t->xMin + 32), (float)(t->yMax - 24), true);
            Play(*t, SND_WORLD_BREAK_GLASS_1);
            break;
        case TRIGGER_SIGN:
            PointDebris(column, t->centerX, t->centerY, true);
            Play(*t, SND_WORLD_BREAK_GLASS_1);
            break;
        case TRIGGER_TICKER:
            if (Map_TickerHasDial(*t)) {
                PointDebris(column, t->centerX, t->centerY, false);
                Play(*t, SND_WORLD_BREAK_PANEL);
            } else {
                Play(*t, SND_WORLD_BREAK_GLASS_1);
                if (G_TakeBreakPoint(t->centerX, t->centerY)) {
                    FX_DebrisGlass(column, t->centerX, t->centerY, 1.0f, false, true);
                }
            }
            break;
        default: break;
    }
}

}  // namespace

void G_BreakTrigger(int32_t trigger) {
    G_RunBreak(trigger, false, BreakNow);
}

void G_ShatterTrigger(int32_t trigger) {
    // The state is set to spent at the end, and G_RestoreTrigger does not re-arm this type, so a
    // second call finds nothing to do.
    if (!G_ValidTrigger(trigger) || mapTriggers[trigger].state != TRIGGER_STATE_ON) {
        return;
    }
    Trigger* t = &mapTriggers[trigger];
    int32_t w = G_NextPowerOfTwo(t->width - 32, 64);
    int32_t h = G_NextPowerOfTwo(t->height - 32, 64);
    TriggerObject* o = G_TriggerObjectOf(trigger);
    // A wall with link 1 or a negative link shatters without opening its lines.
    if (t->link >= 0 && t->link != 1 && o != nullptr) {
        // Only the lines the wall owns.
        for (int32_t k = 0; k < 4; k++) {
            int32_t line = o->firstLinedef + k;
            if (o->firstLinedef >= 0 && line < numMapLinedefs && mapLinedefObjects[line] == t->object) {
                mapLinedefs[line].open = 1;
            }
        }
    }
    int32_t column = Column(*t);
    // The grid is centred on the wall. With w at 256 and centerX at 1000, left is 872 and the
    // first column lies at 904.
    int32_t left = (int32_t)t->centerX - w / 2, bottom = (int32_t)t->centerY - h / 2;
    CellGrid grid = {(double)left + 32.0, 64.0, G_StepCount((int64_t)w - 32, 64), (double)bottom + 32.0, 64.0,
                     G_StepCount((int64_t)h - 32, 64), true};
    auto cell = [&](const GridCell& c) {
        int32_t r = (int32_t)(32 + c.row * 64);
        float x = (float)(left + (int32_t)(32 + c.column * 64)), y = (float)(bottom + r);
        // True for the top row alone: with h at 256 the limit is 193, and of the rows at 32, 96,
        // 160 and 224 the last one passes.
        if (r >= h - 63 && t->link == 3) {
            FX_DebrisMetal(column, x, y, 1.0f, false, true);
        }
        FX_DebrisConcrete(column, x, y, 1.0f, false, true);
        FX_ShakeLight(1.0f);
    };
    G_WalkBreakCells(grid, cell);
    float f = G_ShatterLoudness(grid.rows);
    // The mean of width and height in units of 128, held between 1 and 4: a wall of 256 by 512
    // gives 3.
    float size = G_ClampFloat((float)(t->width + t->height) * 0.5f / 128.0f, 1.0f, 4.0f);
    FX_Explosion(column, t->centerX, t->centerY, size);
    Snd_PlaySampleAt(t->centerX, t->centerY, SND_WORLD_EXPLOSION_CONCRETE, f);
    t->state = TRIGGER_STATE_SPENT;
}

PLIXO_GAME_END
