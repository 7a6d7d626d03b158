// The game tick's cost with a full entity table: 4608 entities of the
// demo's kinds (walkers with a dropping shadow, tall walkers, flyers,
// grenades and items) on a generated level 128 columns wide. One
// iteration is one 16 ms tick; the counter entities says how many were
// still in the table at the end.
#include <benchmark/benchmark.h>

#include "game/entity.h"
#include "game/game.h"
#include "platform/cfg.h"
#include "platform/sys.h"
#include "tests/game/move_test_support.h"
#include "world/map.h"
#include "world/theme.h"

namespace {

const float kLevelWidth = (float)(MAP_VIS_COLUMNS * MAP_VIS_COLUMN_WIDTH);

// Bumpy ground of flats and small hills, platforms above it, a few
// ceilings, and a wall at each end.
void BuildLevel() {
    numMapLinedefs = 0;
    mapLeft = 0.0f;
    mapBottom = -100;
    for (int k = 0; k < 64; k++) {
        float x = 400.0f * (float)k;
        AddTestLinedef(x, 0, x + 200, 0, 0);
        AddTestLinedef(x + 200, 0, x + 300, 50, 0);
        AddTestLinedef(x + 300, 50, x + 400, 0, 0);
    }
    for (int k = 0; k < 32; k++) {
        float x = 800.0f * (float)k;
        AddTestLinedef(x + 100, 150, x + 300, 150, 0);
    }
    for (int k = 0; k < 16; k++) {
        float x = 1600.0f * (float)k;
        AddTestLinedef(x + 500, 400, x + 900, 400, 1);
    }
    AddTestLinedef(0, -100, 0, 1000, 1);
    AddTestLinedef(kLevelWidth, -100, kLevelWidth, 1000, 0);
    ListTestLinedefsByColumn(600.0f);
}

void FillEntities() {
    int32_t shadow = AddMoverDefinition("shadow", AI_NONE, MOVE_NONE, 8, 8, 0.0f);
    int32_t walker = AddMoverDefinition("walker", AI_ZOMBIE, MOVE_WALK, 16, 16, 0.4f);
    EntityObject& drop = entityDefs[walker].objects[0][0];
    drop.def = shadow;
    drop.behaviour = OBJECT_DROP;
    drop.first = 60;
    drop.second = 10;
    entityDefs[walker].objectCounts[0] = 1;
    int32_t kinds[5] = {
        walker,
        AddMoverDefinition("tall", AI_ZOMBIE, MOVE_WALK, 10, 48, 0.3f),
        AddMoverDefinition("flyer", AI_ZOMBIE, MOVE_FLY, 12, 12, 0.3f),
        AddMoverDefinition("grenade", AI_MISSILE, MOVE_WALK, 6, 6, 1.5f),
        AddMoverDefinition("item", AI_ITEM, MOVE_WALK, 10, 10, 0.0f),
    };
    entityTemplates[kinds[2]].constVelocityX = 0.2f;
    numEntities = 0;
    for (int32_t i = 0; i < ENTITY_MAX; i++) {
        float x = 20.0f + (float)((i * 37) % 25560);
        float y = 60.0f + (float)((i % 7) * 40);
        int32_t e = PlaceEntity(kinds[i % 5], x, y);
        entities[e].facing = (uint8_t)(i % 2);
    }
}

void BM_TickFullTable(benchmark::State& state) {
    Cfg_RegisterVariables();
    BuildLevel();
    FillEntities();
    sysStartRequest = 0;
    sysFrameCap = 60;
    numPlayers = 1;
    players[0].health = 100;
    players[0].x = 1000.0f;
    players[0].y = 20.0f;
    // Let the fallers land first.
    for (int k = 0; k < 120; k++) {
        RunWorldTick(16);
    }
    for (auto _ : state) {
        RunWorldTick(16);
    }
    state.counters["entities"] = (double)numEntities;
}
BENCHMARK(BM_TickFullTable)->Unit(benchmark::kMicrosecond);

}  // namespace
