// Hit-scan shots traced through a small hand-made level: walls, floors and
// ceilings, targets, piercing, force walls and the side rules.
#include <gmock/gmock.h>

#include <cmath>
#include <vector>

#include "frontend/seq.h"
#include "game/entity.h"
#include "game/entity_grid.h"
#include "game/game.h"
#include "game/player.h"
#include "game/weapon.h"
#include "platform/gl/gl.h"
#include "render/render.h"
#include "tests/game/game_test_support.h"
#include "tests/game/move_test_support.h"
#include "tests/game/weapon_test_support.h"
#include "tests/world/world_test_support.h"
#include "world/map.h"
#include "world/theme.h"

namespace {

class ShotTraceTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SetUpArena();
        fire = AddFireDef("bullet", false);
        shooter = AddShooter(0, 0, -1);
    }

    // One traced shot of the bullet from the shooter at (x, y).
    void Shoot(float x, float y, float angle, bool flipped = false, int32_t damage = 5, float range = 1000,
               int32_t si = 0) {
        ListTestLinedefs();
        Vec2 origin = {x, y};
        shotTrace.pierceCount = 0;
        G_TraceShot(entities[shooter], si, &origin, angle, range, flipped, damage, entityTemplates[fire], -1,
                    ++shotId, false, false);
    }

    int32_t fire = 0;
    int32_t shooter = 0;
    int32_t shotId = 100;
};

TEST_F(ShotTraceTest, AShotStraightUpStopsAtTheCeilingAndIgnoresFloors) {
    AddTestLinedef(-50, 100, 50, 100, 0, 0);  // a floor above the shot
    int32_t ceiling = AddTestLinedef(-50, 200, 50, 200, 1, 0);
    AddTestLinedef(-50, 300, 50, 300, 1, 0);  // a farther ceiling
    Shoot(0, 0, 90, false, 0);
    EXPECT_TRUE(shotTrace.hitFlag);
    EXPECT_EQ(shotTrace.hitLinedef, ceiling);
    EXPECT_FLOAT_EQ(shotTrace.hit.y, 200.0f);
    EXPECT_FLOAT_EQ(shotTrace.hit.x, 0.0f);
    // Flipped -90 is up as well; plain -90 finds no floor below.
    Shoot(0, 0, -90, true, 0);
    EXPECT_EQ(shotTrace.hitLinedef, ceiling);
    Shoot(0, 0, -90, false, 0);
    EXPECT_FALSE(shotTrace.hitFlag);
}

TEST_F(ShotTraceTest, SlopedFloorsStopShotsFromAboveOnly) {
    struct Case {
        float x1, y1, x2, y2;
        int32_t kind;
        bool flipped;
        bool stops;
    } cases[] = {
        {50, -50, 150, 50, 0, false, true},    // a rising floor met from above
        {50, 50, 150, -50, 0, false, false},   // a falling floor met from below passes
        {50, 50, 150, -50, 1, false, true},    // the same line as a ceiling stops it
        {-150, -50, -50, 50, 0, true, false},  // leftward: a rising floor is met from below
        {-150, 50, -50, -50, 0, true, true},   // leftward: a falling floor is met from above
    };
    for (const Case& c : cases) {
        numMapLinedefs = 0;
        AddTestLinedef(c.x1, c.y1, c.x2, c.y2, c.kind, 0);
        Shoot(0, 0, 0, c.flipped, 0);
        EXPECT_EQ(shotTrace.hitFlag != 0, c.stops) << c.x1 << " " << c.y1 << " kind " << c.kind;
        if (c.stops) {
            EXPECT_NEAR(fabsf(shotTrace.hit.x), 100.0f, 0.01f);
        }
    }
}

TEST_F(ShotTraceTest, RangeZeroIsFourHundredFiftyAndAPeekingPlayerSeesFarther) {
    entityDefs[fire].flags[DF_FX_BULLET] = 1;
    Shoot(0, 0, 0, false, 0, 0);
    EXPECT_FALSE(shotTrace.hitFlag);
    EXPECT_FLOAT_EQ(shotTrace.hit.x, 450.0f);

    Entity hero = G_DefaultEntity();
    hero.health = 100;
    int32_t heroDef = AddTestDefinition("hero", AI_USER, hero);
    players[0] = entityTemplates[heroDef];
    playerStates[0].peek = 1;
    ListTestLinedefs();
    Vec2 origin = {0, 0};
    G_TraceShot(players[0], ENTITY_PLAYER1, &origin, 0, 0, false, 0, entityTemplates[fire], -1, 7, false, false);
    EXPECT_FLOAT_EQ(shotTrace.hit.x, 550.0f);
    // A longer weapon is not stretched.
    G_TraceShot(players[0], ENTITY_PLAYER1, &origin, 0, 300, false, 0, entityTemplates[fire], -1, 8, false, false);
    EXPECT_FLOAT_EQ(shotTrace.hit.x, 300.0f);
}

TEST_F(ShotTraceTest, PiercingShotsPassThroughTargetsUntilTheWall) {
    struct Case {
        int32_t impale;
        int32_t hits;
    } cases[] = {{0, 1}, {1, 2}, {2, 3}, {6, 3}};
    for (const Case& c : cases) {
        numEntities = 1;
        numMapLinedefs = 0;
        AddTestLinedef(400, -100, 400, 100, 0, 0);
        int32_t a = AddTargetAt(0, 0, 0, 100);
        int32_t b = AddTargetAt(0, 0, 0, 200);
        int32_t t = AddTargetAt(0, 0, 0, 300);
        entityDefs[fire].values[DV_IMPALE] = c.impale;
        Shoot(0, 0, 0);
        int hits = (WasShot(a) ? 1 : 0) + (WasShot(b) ? 1 : 0) + (WasShot(t) ? 1 : 0);
        EXPECT_EQ(hits, c.hits) << "impale " << c.impale;
        // The nearest come first.
        EXPECT_TRUE(WasShot(a));
        if (c.impale >= 3) {
            // The last pass ended on the wall.
            EXPECT_EQ(shotTrace.hitIndex, SHOT_NO_TARGET);
            EXPECT_EQ(shotTrace.hitLinedef, 0);
            EXPECT_EQ(shotTrace.pierceCount, 3);
        }
    }
}

TEST_F(ShotTraceTest, AnEmpHitKeepsAForceWallOpenForItsTime) {
    int32_t wall = AddTestLinedef(100, -100, 100, 100, 0, 0);
    int32_t back = AddTestLinedef(300, -100, 300, 100, 0, 0);
    int32_t trigger = AddTestTrigger(TRIGGER_FORCEWALL, 84, -100, 116, 100, 0, 0);
    mapTriggerObjects[0].firstLinedef = wall;
    mapTriggerObjects[0].trigger = trigger;
    numMapTriggerObjects = 1;
    mapLinedefObjects[wall] = 0;

    // Without EMP the wall only stops the shot.
    Shoot(0, 0, 0);
    EXPECT_EQ(shotTrace.hitLinedef, wall);
    EXPECT_EQ(shotTrace.surface, 5);
    EXPECT_FALSE(G_LinedefOpen(wall));

    entityDefs[fire].values[DV_DAMAGE_EMP] = 1000;
    Shoot(0, 0, 0);
    EXPECT_EQ(mapTriggers[trigger].timer2, gameClocks[CLOCK_WORLD] + 1400);
    EXPECT_TRUE(G_LinedefOpen(wall));
    Shoot(0, 0, 0);
    EXPECT_EQ(shotTrace.hitLinedef, back);

    gameClocks[CLOCK_WORLD] += 1399;
    EXPECT_TRUE(G_LinedefOpen(wall));
    gameClocks[CLOCK_WORLD] += 1;
    EXPECT_FALSE(G_LinedefOpen(wall));
    entityDefs[fire].values[DV_DAMAGE_EMP] = 0;
    Shoot(0, 0, 0);
    EXPECT_EQ(shotTrace.hitLinedef, wall);
    // A linedef of no trigger object is never open.
    EXPECT_FALSE(G_LinedefOpen(back));
    EXPECT_FALSE(G_LinedefOpen(-1));
    EXPECT_FALSE(G_LinedefOpen(MAP_MAX_LINEDEFS));
}

TEST_F(ShotTraceTest, OnATieTheCandidateTestedFirstWins) {
    int32_t wall = AddTestLinedef(100, -50, 100, 50, 0, 0);
    // The target's left edge lies exactly on the wall.
    int32_t target = AddTargetAt(0, 0, 0, 102);
    Shoot(0, 0, 0);
    EXPECT_EQ(shotTrace.hitLinedef, wall);
    EXPECT_EQ(shotTrace.hitIndex, SHOT_NO_TARGET);
    EXPECT_FALSE(WasShot(target));
    // A hair nearer, the target wins.
    entities[target].x = 101.5f;
    Shoot(0, 0, 0);
    EXPECT_EQ(shotTrace.hitIndex, target);
    EXPECT_TRUE(WasShot(target));
    // Two bodies at one distance: the one earlier in the table.
    numMapLinedefs = 0;
    numEntities = 1;
    int32_t first = AddTargetAt(0, 0, 0, 200);
    int32_t second = AddTargetAt(0, 0, 0, 200);
    Shoot(0, 0, 0);
    EXPECT_EQ(shotTrace.hitIndex, first);
    EXPECT_FALSE(WasShot(second));
}

TEST_F(ShotTraceTest, WhoseShotHitsWhom) {
    struct Case {
        int32_t si;           // shooter reference
        int32_t owner;        // the target's owner
        uint8_t forceWall;
        bool hit;
    } cases[] = {
        {ENTITY_PLAYER1, ENTITY_PLAYER1, 0, false},  // a player's shot passes the players' own
        {ENTITY_PLAYER1, ENTITY_PLAYER2, 0, false},
        {ENTITY_PLAYER1, ENTITY_NONE, 1, true},      // players hit force walls
        {0, ENTITY_NONE, 1, false},                  // enemies shoot through them
        {0, ENTITY_PLAYER1, 0, true},
        {0, ENTITY_NONE, 0, true},
    };
    // The shooting entity stands behind the shot, out of its way.
    entities[shooter].x = -100;
    for (const Case& c : cases) {
        numEntities = 1;
        int32_t target = AddTargetAt(0, 0, 0, 150);
        entities[target].owner = c.owner;
        entities[target].forceWall = c.forceWall;
        Shoot(0, 0, 0, false, 5, 1000, c.si);
        EXPECT_EQ(WasShot(target), c.hit) << c.si << " " << c.owner << " " << (int)c.forceWall;
    }
}

// A target is hit only in a view window: within 667 x 567 units of camera
// 1, of camera 2 while a split view is set up, or anywhere while a
// sequence plays; a target outside them is passed through.
TEST_F(ShotTraceTest, OnlyTargetsInAViewWindowAreHit) {
    struct Case {
        float targetX, targetY, angle;
        int32_t camera1X, camera1Y, camera2X;
        int32_t viewIndex;
        uint8_t sequence;
        bool hit;
    } cases[] = {
        {700, 0, 0, 0, 0, 0, 0, 0, false},      // 700 units from camera 1
        {700, 0, 0, 100, 0, 0, 0, 0, true},     // 600
        {700, 0, 0, 0, 0, 700, 1, 0, true},     // at camera 2 in a split view
        {700, 0, 0, 0, 0, 700, 0, 0, false},    // camera 2 counts only then
        {700, 0, 0, 0, 0, 0, 0, 1, true},       // a sequence sees everything
        {0, 600, 90, 0, 0, 0, 0, 0, false},     // straight up, 600 above camera 1
        {0, 600, 90, 0, 100, 0, 0, 0, true},    // 500
    };
    for (const Case& c : cases) {
        numEntities = 1;
        entities[shooter].x = -100;
        int32_t target = AddTargetAt(c.targetX, c.targetY, 0, 0);
        cameraX = c.camera1X;
        cameraY = c.camera1Y;
        cameraX2 = c.camera2X;
        glViewIndex = c.viewIndex;
        seqActive = c.sequence;
        Shoot(0, 0, c.angle);
        EXPECT_EQ(WasShot(target), c.hit) << c.targetX << ", " << c.targetY << " camera " << c.camera1X << ", "
                                          << c.camera1Y << " / " << c.camera2X << " view " << c.viewIndex;
    }
    glViewIndex = 0;
    seqActive = 0;
}

TEST_F(ShotTraceTest, AShotWithoutDamageTestsLinedefsOnly) {
    int32_t target = AddTargetAt(0, 0, 0, 150);
    Shoot(0, 0, 0, false, 0);
    EXPECT_FALSE(shotTrace.hitFlag);
    EXPECT_FALSE(WasShot(target));
    // Nor does a dying entity or one already hit by this shot take it.
    entities[target].dying = 1;
    Shoot(0, 0, 0);
    EXPECT_FALSE(WasShot(target));
}

TEST_F(ShotTraceTest, ParallelLinesAreNoHit) {
    Linedef ray, line;
    Map_MakeLinedef(&ray, 0, 0, 100, 50, false);
    Map_MakeLinedef(&line, 0, 10, 100, 60, false);
    Vec2 p = {0, 0};
    EXPECT_EQ(G_RaySegmentHit(ray, line, p, false, false, false, -1), SHOT_MISS);
    EXPECT_EQ(G_RaySegmentHit(ray, line, p, true, false, true, -1), SHOT_MISS);
    // Two vertical lines, and a shoot-through line.
    Map_MakeLinedef(&ray, 0, 0, 0, 100, false);
    Map_MakeLinedef(&line, 10, 0, 10, 100, false);
    EXPECT_EQ(G_RaySegmentHit(ray, line, p, false, false, true, -1), SHOT_MISS);
    Map_MakeLinedef(&ray, 0, 0, 100, 0, false);
    line.open = 1;
    EXPECT_EQ(G_RaySegmentHit(ray, line, p, false, false, true, -1), SHOT_MISS);
    line.open = 0;
    EXPECT_FLOAT_EQ(G_RaySegmentHit(ray, line, p, false, false, true, -1), 10.0f);
}

TEST_F(ShotTraceTest, TheLineOfFireIsBlockedByShootableWallsOnly) {
    int32_t wall = AddTestLinedef(100, -50, 100, 50, 0, 0);
    ListTestLinedefs();
    Linedef ray;
    Map_MakeLinedef(&ray, 0, 0, 200, 0, false);
    EXPECT_FALSE(G_LineOfFire(entities[shooter], false, ray, 0, 0, 200, 0));
    EXPECT_TRUE(G_LineOfFire(entities[shooter], false, ray, 0, 0, 90, 0));
    mapLinedefs[wall].open = 1;
    EXPECT_TRUE(G_LineOfFire(entities[shooter], false, ray, 0, 0, 200, 0));
}

TEST_F(ShotTraceTest, AShootThroughFloorStyleNeverStopsAShotHoweverLong) {
    const int32_t kGhost = FLOOR_MAX_STYLES - 1;
    FloorStyle saved = floorStyles[kGhost];
    floorStyles[kGhost].passThrough = 1;
    AddTestLinedef(100, -50, 100, 50, 0, kGhost);
    int32_t wall = AddTestLinedef(300, -50, 300, 50, 0, 0);
    for (float range : {1000.0f, SHOT_MISS * 3.0f}) {
        Shoot(0, 0, 0, false, 0, range);
        EXPECT_EQ(shotTrace.hitLinedef, wall) << range;
        EXPECT_FLOAT_EQ(shotTrace.hit.x, 300.0f) << range;
    }
    Linedef ray;
    Map_MakeLinedef(&ray, 0, 0, 40000, 0, false);
    EXPECT_FALSE(G_LineOfFire(entities[shooter], false, ray, 0, 0, 40000, 0));
    // With both walls of the shoot-through style nothing blocks the line or
    // the shot, not even one longer than the miss distance.
    mapLinedefFloors[wall] = kGhost;
    EXPECT_TRUE(G_LineOfFire(entities[shooter], false, ray, 0, 0, 40000, 0));
    Shoot(0, 0, 0, false, 0, SHOT_MISS * 3.0f);
    EXPECT_FALSE(shotTrace.hitFlag);
    floorStyles[kGhost] = saved;
}

// A wall off the line of a shot longer than the miss distance stops
// nothing (a miss is no hit at the miss distance); the wall on the line
// far beyond the miss distance ends the shot.
TEST_F(ShotTraceTest, AShotLongerThanTheMissDistanceStopsOnlyAtWallsOnItsLine) {
    AddTestLinedef(100, 100, 100, 300, 0, 0);
    Shoot(0, 0, 0, false, 0, SHOT_MISS * 3.0f);
    EXPECT_FALSE(shotTrace.hitFlag);
    int32_t far = AddTestLinedef(25000, -50, 25000, 50, 0, 0);
    Shoot(0, 0, 0, false, 0, SHOT_MISS * 3.0f);
    EXPECT_TRUE(shotTrace.hitFlag);
    EXPECT_EQ(shotTrace.hitLinedef, far);
    EXPECT_NEAR(shotTrace.hit.x, 25000.0f, 0.5f);
}

TEST_F(ShotTraceTest, AShotLongerThanTheMissDistanceHitsNoBodyOffItsRay) {
    // In view, but well above the shot's line.
    int32_t target = AddTargetAt(200, 300, 0, 0);
    Shoot(0, 0, 0, false, 5, SHOT_MISS * 3.0f);
    EXPECT_FALSE(shotTrace.hitFlag);
    EXPECT_FALSE(WasShot(target));
    // On the line it is hit.
    entities[target].y = 0;
    G_UpdateEntityCell(target);
    Shoot(0, 0, 0, false, 5, SHOT_MISS * 3.0f);
    EXPECT_EQ(shotTrace.hitIndex, target);
}

TEST_F(ShotTraceTest, ALineIndexOutsideTheTableStopsNothing) {
    int32_t wall = AddTestLinedef(300, -50, 300, 50, 0, 0);
    EXPECT_TRUE(G_LinedefStopsShots(wall));
    // A column entry read from a level file may hold any number.
    for (int32_t l : {-1, -1000, numMapLinedefs, numMapLinedefs + 5}) {
        EXPECT_FALSE(G_LinedefStopsShots(l)) << l;
    }
}

}  // namespace

namespace {

// Bodies of every shape a shot can meet, scattered over more ground than
// the entity grid covers, and shots of every kind among them: whatever
// the grid offers a shot, the nearest hit is the one the whole table gives.
class ShotGridTest : public ShotTraceTest {
protected:
    void SetUp() override {
        ShotTraceTest::SetUp();
        const Kind kinds[] = {
            {"small", 2, 2, 0, false, {0, 0, 0}, false},
            {"tall", 10, 60, 0, false, {0, 0, 0}, false},
            {"floating", 8, 8, 40, false, {0, 0, 0}, false},
            {"line", 4, 120, 0, true, {0, 0, 0}, false},
            {"weak", 12, 20, 0, false, {50, 20, 10}, false},
            {"weakfirst", 12, 20, 0, false, {-30, 40, 8}, true},
            {"giant", 200, 300, 0, false, {0, 0, 0}, false},
        };
        for (const Kind& k : kinds) {
            Entity t = G_DefaultEntity();
            t.width = k.width;
            t.height = k.height;
            t.floatOffset = k.lift;
            t.health = 10;
            t.damageMode = TAKEDAMAGE_SURFACE;
            t.awake = 1;
            int32_t d = AddTestDefinition(k.name, AI_ZOMBIE, t);
            entityDefs[d].flags[DF_AI_LINE] = k.line;
            entityDefs[d].flags[DF_AI_WEAKFIRST] = k.weakFirst;
            for (int32_t c = 0; c < 3; c++) {
                entityDefs[d].weakPoint[c] = k.weak[c];
            }
            defs.push_back(d);
        }
        // Far off the shots, out of every window.
        entities[shooter].x = -50000;
        uint32_t seed = 12345;
        auto next = [&seed](int32_t n) {
            seed = seed * 1103515245u + 12345u;
            return (int32_t)((seed >> 8) % (uint32_t)n);
        };
        for (int32_t i = 0; i < 1500; i++) {
            int32_t e = numEntities++;
            entities[e] = entityTemplates[defs[(size_t)next((int32_t)defs.size())]];
            // Past both ends of the grid's columns and rows.
            entities[e].x = -2000.0f + (float)next(24000) + 0.25f * (float)next(4);
            entities[e].y = -3000.0f + (float)next(9000);
            entities[e].angle = (float)next(360);
            entities[e].facing = (uint8_t)next(2);
        }
        // Some at the very edges of cells.
        for (int32_t k = 0; k < 40; k++) {
            int32_t e = numEntities++;
            entities[e] = entityTemplates[defs[0]];
            entities[e].x = 64.0f * (float)k - 128.0f;
            entities[e].y = 64.0f * (float)(k % 5);
        }
    }

    struct Kind {
        const char* name;
        float width, height, lift;
        bool line;
        int32_t weak[3];
        bool weakFirst;
    };

    struct Shot {
        float x, y, angle;
        bool flipped;
        float range;
    };

    // The shot through the grid's candidates and through the whole table;
    // false when they found different hits.
    bool SameHit(const Shot& shot, int32_t* candidateCount) {
        cameraX = (int32_t)shot.x;
        cameraY = (int32_t)shot.y;
        ShotPass pass = {};
        pass.shooter = &entities[shooter];
        pass.shooterIndex = shooter;
        pass.fire = &entityTemplates[fire];
        pass.damage = 5;
        pass.shotId = 7;
        pass.angle = shot.angle;
        pass.range = shot.range;
        pass.flipped = shot.flipped;
        pass.origin = {shot.x, shot.y};
        G_BeginShotPass(&pass);
        *candidateCount = G_ShotCandidates(pass, candidates);
        G_ShotTestEntities(pass, candidates, *candidateCount);
        ShotTrace grid = shotTrace;
        G_BeginShotPass(&pass);
        for (int32_t j = 0; j < numEntities; j++) {
            everyEntity[j] = j;
        }
        G_ShotTestEntities(pass, everyEntity, numEntities);
        hits += shotTrace.hitFlag;
        weakHits += shotTrace.weakPoint;
        return grid.hitFlag == shotTrace.hitFlag && grid.hitIndex == shotTrace.hitIndex &&
               grid.weakPoint == shotTrace.weakPoint && grid.nearest == shotTrace.nearest &&
               grid.hit.x == shotTrace.hit.x && grid.hit.y == shotTrace.hit.y;
    }

    std::vector<int32_t> defs;
    int32_t candidates[ENTITY_MAX];
    int32_t everyEntity[ENTITY_MAX];
    int32_t hits = 0;
    int32_t weakHits = 0;
};

TEST_F(ShotGridTest, EveryShotFindsTheHitTheWholeTableGives) {
    const Shot table[] = {
        {100, 30, 0, false, 800},     // level along a row of cells
        {100, 30, 0, true, 800},
        {5000, 200, 90, false, 800},  // straight up and down
        {5000, 200, -90, false, 800},
        {5000, 200, -90, true, 800},  // flipped -90 is up
        {64, 64, 45, false, 600},     // from a cell corner, diagonally
        {-1500, -2500, 30, false, 900},    // from beyond the grid's corner
        {21000, 5500, -60, true, 900},     // and the other
        {8000, 1000, 89.99f, false, 800},  // nearly vertical
        {8000, 1000, 12.5f, true, SHOT_MISS * 2.0f},  // longer than a miss
        {3000, 400, -10, false, 0},   // no length at all
    };
    int32_t candidateCount = 0;
    for (const Shot& shot : table) {
        EXPECT_TRUE(SameHit(shot, &candidateCount)) << shot.x << ", " << shot.y << " at " << shot.angle;
    }
    // A sweep over the whole ground at every angle.
    int64_t offered = 0;
    int32_t sweep = 0;
    for (int32_t k = 0; k < 400; k++, sweep++) {
        Shot shot = {-1000.0f + 57.3f * (float)k, -2000.0f + (float)((k * 263) % 8000), -90.0f + (float)((k * 37) % 181),
                     (k & 1) != 0, 300.0f + (float)((k * 71) % 700)};
        EXPECT_TRUE(SameHit(shot, &candidateCount)) << shot.x << ", " << shot.y << " at " << shot.angle;
        offered += candidateCount;
    }
    // The table and sweep met bodies and weak points, and the grid offered
    // each shot a small part of the table.
    EXPECT_GT(hits, 100);
    EXPECT_GT(weakHits, 3);
    EXPECT_LT(offered / sweep, numEntities / 10);
}

}  // namespace
