// Damage around a point: radius damage, the falloff splash, the push blast
// and the magnet blast.
#include <gtest/gtest.h>

#include "game/damage.h"
#include "game/entity.h"
#include "game/game.h"
#include "tests/game/damage_test_support.h"
#include "world/map.h"

namespace {

// The types differ in the stats the tests turn on: the crate takes environment damage, the console
// EMP as well, the post neither; grunt and boss are alike but for AI_BOSS. A SIZE of 10 reaches 10
// to each side of the position, which the distances below count on. The barrel has no health, as
// it serves as the source of a blast.
const char* kDefs =
    "ENTITY hero\nTHINK AI_USER 0 NONE 0\nMOVETYPE WALK 1\nOFFSET SIZE 10 10\nSTAT S_HEALTH 100\n"
    "STAT TAKEDAMAGE_SURFACE 1\nEND\n"
    "ENTITY crate\nTHINK NONE 0 NONE 0\nOFFSET SIZE 10 10\nSTAT S_HEALTH 50\nSTAT TAKEDAMAGE_SURFACE 1\n"
    "STAT TAKEDAMAGE_ENV 1\nEND\n"
    "ENTITY console\nTHINK NONE 0 NONE 0\nOFFSET SIZE 10 10\nSTAT S_HEALTH 50\nSTAT TAKEDAMAGE_SURFACE 1\n"
    "STAT TAKEDAMAGE_ENV 1\nSTAT TAKEDAMAGE_EMP 1\nEND\n"
    "ENTITY post\nTHINK NONE 0 NONE 0\nOFFSET SIZE 10 10\nSTAT S_HEALTH 50\nSTAT TAKEDAMAGE_SURFACE 1\nEND\n"
    "ENTITY grunt\nTHINK AI_ZOMBIE 0 NONE 0\nMOVETYPE WALK 1\nOFFSET SIZE 10 10\nSTAT S_HEALTH 50\n"
    "STAT TAKEDAMAGE_SURFACE 1\nEND\n"
    "ENTITY boss\nTHINK AI_ZOMBIE 0 NONE 0\nMOVETYPE WALK 1\nOFFSET SIZE 10 10\nSTAT S_HEALTH 50\n"
    "STAT TAKEDAMAGE_SURFACE 1\nSTAT AI_BOSS 1\nEND\n"
    "ENTITY turret\nTHINK NONE 0 NONE 0\nMOVETYPE WALK 1\nOFFSET SIZE 10 10\nSTAT S_HEALTH 50\n"
    "STAT TAKEDAMAGE_SURFACE 1\nSTAT TAKEDAMAGE_EMP 1\nEND\n"
    "ENTITY barrel\nTHINK NONE 0 NONE 0\nSTAT DAMAGE 50\nSTAT DAMAGE_SPLASH 200\nEND\n";

// Loads the definitions anew for each test and gives the level one linedef, without which radius
// damage returns with nothing done.
class AreaDamageTest : public DamageFixture {
protected:
    void SetUp() override {
        DamageFixture::SetUp();
        LoadDefs(kDefs);
        // Radius damage needs a level to act in.
        numMapLinedefs = 1;
    }
    // A copy of the template that never enters the entity table, so a blast cannot hit its own
    // source and numEntities stays as the test set it.
    Entity Source(const char* name, float x, float y) {
        Entity s = entityTemplates[G_EntityIndex(name)];
        s.x = x;
        s.y = y;
        return s;
    }
};

// The post stands nearest of the three and still keeps its health, so the missing TAKEDAMAGE_ENV
// spares it and not the distance. The far crate, 300 away, is beyond the radius of 100.
TEST_F(AreaDamageTest, RadiusDamageHitsTouchingEnvironmentEntitiesOrStunsThem) {
    int32_t nearCrate = Place("crate", 50, 0);
    int32_t farCrate = Place("crate", 300, 0);
    int32_t post = Place("post", 20, 0);
    G_RadiusDamage(0, Vec2{0, 0}, 100, true, false, true, false);
    EXPECT_EQ(entities[nearCrate].health, 44) << "1 + 100 / 20";
    EXPECT_EQ(entities[farCrate].health, 50);
    EXPECT_EQ(entities[post].health, 50) << "takes no environment damage";

    int32_t console = Place("console", -40, 0);
    // The fifth argument turns damage into a stun: the console keeps its 50 health, and the near
    // crate still has its 44 at the end of the test. The length of the stun is checked as a range,
    // 1500 to 1849 ms from now.
    G_RadiusDamage(0, Vec2{0, 0}, 100, true, true, true, false);
    EXPECT_EQ(entities[console].health, 50);
    EXPECT_GE(entities[console].timers[TIMER_STUN_END], gameClocks[CLOCK_WORLD] + 1500);
    EXPECT_LE(entities[console].timers[TIMER_STUN_END], gameClocks[CLOCK_WORLD] + 1849);

    // A level without triggers or linedefs has nothing to reach.
    numMapLinedefs = 0;
    G_RadiusDamage(0, Vec2{0, 0}, 100, true, false, true, false);
    EXPECT_EQ(entities[nearCrate].health, 44);
}

// Distance is taken to the body's edge, 10 short of its centre. At 110 the edge is 100 away, half
// the radius of 200, so half of 50 is lost and 25 remain. At 210 the edge lies right on the radius
// and still costs 1; at 215 it is outside and costs nothing.
TEST_F(AreaDamageTest, SplashFallsOffWithTheDistanceOfTheBodyEdge) {
    struct Case {
        float x;
        int32_t health;
    } cases[] = {{10, 0}, {110, 25}, {210, 49}, {215, 50}};
    Entity barrel = Source("barrel", 0, 0);
    for (const Case& c : cases) {
        // Drops the post of the case before, so that each case has a single body at its own
        // distance.
        numEntities = 0;
        int32_t post = Place("post", c.x, 0);
        G_SplashDamage(0, Vec2{0, 0}, 50, barrel, 200, ENTITY_NONE, ENTITY_NONE);
        EXPECT_EQ(entities[post].health, c.health) << "at " << c.x;
    }
    // The exploding entity and its owner are spared.
    numEntities = 0;
    int32_t self = Place("post", 0, 0);
    int32_t owner = Place("post", 20, 0);
    // Both stand well inside the radius, where a post would lose nearly all its health, so full
    // health shows that the last two arguments name entities to leave out.
    G_SplashDamage(0, Vec2{0, 0}, 50, entities[self], 200, owner, self);
    EXPECT_EQ(entities[self].health, 50);
    EXPECT_EQ(entities[owner].health, 50);
}

// Grunt and boss stand equally far from the point on opposite sides, so their different results
// come from AI_BOSS. Who fired decides the rest: an entity's blast moves players but no boss, a
// player's blast the reverse.
TEST_F(AreaDamageTest, BlastsOfEntitiesLeaveBossesAlone) {
    MakePlayer(0, "hero", 60, 0);
    players[0].health = 100;
    int32_t shooter = Place("post", -500, 0);
    int32_t grunt = Place("grunt", 50, 0);
    int32_t boss = Place("boss", -50, 0);
    Entity shot = Source("barrel", 0, 0);
    G_PushEntities(0, 0, shot, 100, shooter, ENTITY_NONE, -1);
    EXPECT_GT(entities[grunt].velocityX, 0.0f) << "pushed away from the point";
    EXPECT_GT(players[0].velocityX, 0.0f);
    EXPECT_EQ(entities[boss].velocityX, 0.0f);

    // A player's shot moves the boss but not the players.
    players[0].velocityX = 0.0f;
    // The player's speed from the first blast had to be cleared before this, or it would look like
    // a push from the second.
    G_PushEntities(0, 0, shot, 100, ENTITY_PLAYER1, ENTITY_NONE, -1);
    EXPECT_LT(entities[boss].velocityX, 0.0f);
    EXPECT_EQ(players[0].velocityX, 0.0f);
}

// The turret's edge is 100 away in a radius of 200, so the stun is 2000 * 0.5 = 1000 ms, while the
// pull lasts the full 2000 at that distance. The boss stands nearer and is still not pulled.
TEST_F(AreaDamageTest, AMagnetBlastStunsByDistance) {
    int32_t owner = Place("post", -500, 0);
    // Body edge at half the radius.
    int32_t turret = Place("turret", 110, 0);
    int32_t boss = Place("boss", 50, 0);
    Entity source = Source("barrel", 0, 0);
    G_MagnetBlast(Vec2{0, 0}, 2000, source, 200, owner, ENTITY_NONE);
    EXPECT_EQ(entities[turret].timers[TIMER_STUN_END], gameClocks[CLOCK_WORLD] + 1000);
    EXPECT_EQ(entities[turret].timers[TIMER_ATTRACT], gameClocks[CLOCK_WORLD] + 2000);
    EXPECT_EQ(entities[turret].lastAttacker, owner);
    EXPECT_EQ(entities[boss].timers[TIMER_ATTRACT], 0u) << "a boss is not pulled by an entity's blast";
}

// All three triggers share one box, so a different answer for the same point comes from the type.
// The elevator shows it best: (50, 5) is inside its box but counts as out of range without a
// radius, as just the line at y 0 matters.
TEST_F(AreaDamageTest, TriggersAreInRangeByTheirBoxOrTheirLine) {
    numMapTriggers = 3;
    const uint16_t types[] = {TRIGGER_WINDOW, TRIGGER_DISPENSER, TRIGGER_ELEVATOR};
    for (int32_t t = 0; t < 3; t++) {
        mapTriggers[t].type = types[t];
        mapTriggers[t].xMin = 0;
        mapTriggers[t].xMax = 100;
        mapTriggers[t].yMin = 0;
        mapTriggers[t].yMax = 50;
    }
    // The elevator is reached along its first line.
    numMapLinedefs = 1;
    Map_MakeLinedef(&mapLinedefs[0], 0, 0, 100, 0, true);
    numMapTriggerObjects = 1;
    // Object and trigger name each other, and the object names its first linedef; the range test
    // needs this chain to get from the elevator to its line.
    mapTriggerObjects[0].trigger = 2;
    mapTriggerObjects[0].firstLinedef = 0;
    mapTriggers[2].object = 0;
    struct Case {
        int32_t trigger;
        float x, y, r;
        bool in;
    } cases[] = {
        {0, 100, 50, 0, true},   {0, 101, 25, 0, false}, {0, 105, 25, 10, true}, {0, 115, 25, 10, false},
        {1, 50, 30, 0, false},   {1, 50, 49, 0, true},   // a dispenser's foot does not count
        {2, 50, 3, 0, true},     {2, 50, 5, 0, false},   {2, 50, 5, 8, true},
        {5, 50, 25, 0, false},   // no such trigger
    };
    for (const Case& c : cases) {
        EXPECT_EQ(G_TriggerInRange(Vec2{c.x, c.y}, c.r, c.trigger), c.in)
            << c.trigger << " at " << c.x << "," << c.y << " r " << c.r;
    }
}

}  // namespace
