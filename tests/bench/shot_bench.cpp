// The cost of one hit-scan shot: a generated level 128 columns wide, read
// and built as the level load does, with the entity table full of targets.
// Each iteration traces one shot from a gunner that walks along the level,
// at an angle that sweeps -30..30 degrees; piercing shots go through up to
// three targets. The time per iteration is the time per shot.
#include <benchmark/benchmark.h>

#include "game/entity.h"
#include "game/game.h"
#include "game/weapon.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/render.h"
#include "tests/bench/bench_level.h"
#include "tests/bench/bench_shot.h"
#include "world/map.h"

namespace {

const char* const kWorld =
    "ENTITY target\nTHINK AI_ZOMBIE 0 NONE 0\nOFFSET SIZE 12 24\nSTAT S_HEALTH 50\nEND\n"
    "ENTITY gunner\nTHINK AI_ZOMBIE 0 NONE 0\nOFFSET SIZE 12 24\nEND\n"
    "ENTITY bullet\nTHINK AI_MISSILE 0.1 NONE 0\nSTAT DAMAGE 5\nSTAT AI_RANGE 600\nEND\n"
    "ENTITY railgun\nTHINK AI_MISSILE 0.5 NONE 0\nSTAT DAMAGE 20\nSTAT AI_RANGE 800\nSTAT IMPALE 2\nEND\n"
    "FLOOR plain NONE NONE\n"
    "THEME BASE\nEND\nPLIXO_END\n";

// The full entity table of targets.
void LoadLevel() {
    const char* const kinds[] = {"target"};
    Bench_LoadLevel("shot", kWorld, kinds, 1);
    gameLevelStartPending = 0;
    numPlayers = 1;
    gameClocks[CLOCK_REAL] = gameClocks[CLOCK_WORLD] = gameClocks[CLOCK_PLAYER] = 100000;
}

void BM_TraceShot(benchmark::State& state, const char* fireName) {
    LoadLevel();
    int32_t fire = G_EntityIndex(fireName);
    Entity gunner = entityTemplates[G_EntityIndex("gunner")];
    int32_t step = 0;
    int64_t hits = 0;
    for (auto _ : state) {
        // Each shot is a tick's: what its hits throw comes from the pool the
        // tick refills.
        G_RefillTickPools();
        float angle = Bench_WalkGunner(gunner, step);
        Vec2 origin = {gunner.x, gunner.y};
        G_FireHitscanShot(gunner, ENTITY_NONE, origin, angle, (step & 1) != 0, 5, entityTemplates[fire], -1, false,
                          false);
        hits += shotTrace.hitFlag;
        step++;
    }
    Bench_CountShots(state, step, hits);
}
BENCHMARK_CAPTURE(BM_TraceShot, bullet, "bullet")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TraceShot, piercing, "railgun")->Unit(benchmark::kMicrosecond);

}  // namespace
