// Damage and death: the shield, rationed hits and heals, the frag streak's
// score, splash fall-off on the player, the throw of items and gibs, lives
// and the weapon that ignores them, and the player's lost life.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "game/damage.h"
#include "game/entity.h"
#include "game/player.h"
#include "tests/first/game/combat_fixture.h"
#include "world/map.h"

namespace {

class FirstDamageTest : public FirstCombatTest {
protected:
    void SetUp() override {
        FirstCombatTest::SetUp();
        GL_BuildRotationTable();
        medkit = Define("medkit", "THINK AI_ITEM 0 NONE 0\nMOVETYPE WALK 0\nSTAT S_HEALTH 25\n");
        gib = Define("gib", "THINK NONE 0 NONE 0\nMOVETYPE WALK 0\n");
        body = Define("body", "THINK NONE 0 NONE 0\nOFFSET SIZE 10 10\nSTAT S_HEALTH 100\nSTAT TAKEDAMAGE_BLEED 1\n");
    }

    int32_t Body(const std::string& stats) {
        int32_t d = stats.empty() ? body : Define("body_" + std::to_string(numEntityDefs), "THINK NONE 0 NONE 0\n"
                                                  "OFFSET SIZE 10 10\nSTAT S_HEALTH 100\nSTAT TAKEDAMAGE_BLEED 1\n" + stats);
        int32_t i = Place(d, 300, 0);
        entities[i].health = 100;
        return i;
    }

    int32_t medkit = -1, gib = -1, body = -1;
};

TEST_F(FirstDamageTest, AShieldScalesDamageDownTruncated) {
    struct Case {
        const char* stats;
        int32_t health;
    };
    const Case cases[] = {{"STAT DAMAGE_SHIELD 50\n", 93}, {"", 85}, {"STAT DAMAGE_SHIELD 100\n", 85}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stats);
        int32_t i = Body(c.stats);
        G_DamageEntity(i, ENTITY_NONE, -1, Vec2{300, 0}, 15, 0);
        EXPECT_EQ(entities[i].health, c.health);
    }
}

// Hits of 5 and heals of 5 every 10 ms for a second: a hit lands every
// 250 ms, a heal every 500 ms.
TEST_F(FirstDamageTest, RationedHitsAndHealsLandAtTheirPace) {
    int32_t hurt = Body("");
    int32_t healed = Body("");
    entities[healed].health = 50;
    for (uint32_t t = 0; t <= 1000; t += 10) {
        SetClocks(100000 + t);
        G_DamageEntity(hurt, ENTITY_NONE, -1, Vec2{300, 0}, 5, 1);
        G_DamageEntity(healed, ENTITY_NONE, -1, Vec2{300, 0}, -5, 1);
    }
    EXPECT_EQ(entities[hurt].health, 100 - 5 * 5);
    EXPECT_EQ(entities[healed].health, 50 + 3 * 5);
}

// Frags score S_SCORE times the streak, at most five times; the streak
// pays out 500 ms after its last frag, at once from the tenth.
TEST_F(FirstDamageTest, AFragStreakMultipliesTheScore) {
    int32_t d = Define("frag", "THINK NONE 0 NONE 0\nSTAT S_HEALTH 10\nSTAT FRAG 1\nSTAT S_SCORE 100\n"
                               "STAT TAKEDAMAGE_BLEED 1\n");
    const int32_t gains[] = {100, 200, 300, 400, 500, 500, 500, 500, 500, 500};
    for (int32_t k = 0; k < 10; k++) {
        SCOPED_TRACE(k + 1);
        int32_t i = Place(d, 300, 0);
        entities[i].health = 10;
        int32_t before = gameScore;
        G_DamageEntity(i, ENTITY_PLAYER1, -1, Vec2{0, 0}, 50, 0);
        EXPECT_EQ(gameScore - before, gains[k]);
        EXPECT_EQ(entities[i].removeRequest, 1);
        EXPECT_EQ(fragStreakEnd, gameClocks[CLOCK_REAL] + (k + 1 < 10 ? 500u : 0u));
    }
    EXPECT_EQ(gameKills, 10);
}

// A blast of radius 100 and damage 40 on a player 20 wide and 40 tall
// whose feet and top lie equally far from the point.
TEST_F(FirstDamageTest, SplashFallsOffWithDistance) {
    struct Case {
        float distance;
        int32_t amount;
    };
    const Case cases[] = {{70.0f, 20}, {119.0f, 1}, {125.0f, 0}, {20.0f, 40}};
    int32_t bomb = Define("bomb", "THINK NONE 0 NONE 0\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        Entity& p = players[0];
        p.health = 100;
        p.width = 20.0f;
        p.height = 40.0f;
        p.x = p.y = 0.0f;
        float dx = sqrtf(c.distance * c.distance - 20.0f * 20.0f);
        Entity source = entityTemplates[bomb];
        source.defIndex = bomb;
        G_SplashDamage(Vec2{dx, 20.0f}, 40, source, 100.0f, ENTITY_NONE, -1);
        EXPECT_EQ(100 - players[0].health, c.amount);
    }
}

// A hit from straight above throws items up at 70..89 degrees; a hit from
// the left throws them right (85, 75, 65), from the right mirrored.
TEST_F(FirstDamageTest, ItemsLeaveAwayFromTheHit) {
    int32_t crate = Define("crate", "THINK NONE 0 NONE 0\nSTAT S_HEALTH 30\nITEM medkit 5\nITEM medkit 5\n"
                                    "ITEM medkit 5\n");
    struct Case {
        int32_t hitX;
        int lo[3], hi[3];
    };
    const Case cases[] = {{300, {70, 70, 70}, {89, 89, 89}},
                          {100, {85, 75, 65}, {85, 75, 65}},
                          {500, {95, 105, 115}, {95, 105, 115}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hitX);
        for (int round = 0; round < 20; round++) {
            numEntities = 0;
            Entity e = entityTemplates[crate];
            e.defIndex = crate;
            e.x = 300.0f;
            e.hitX = c.hitX;
            G_DropItems(e, e.x, e.y, -1);
            ASSERT_EQ(numEntities, 3);
            for (int k = 0; k < 3; k++) {
                EXPECT_GE(entities[k].angle, (float)c.lo[k]);
                EXPECT_LE(entities[k].angle, (float)c.hi[k]);
                EXPECT_EQ(entities[k].defIndex, medkit);
                EXPECT_EQ(entities[k].y, 5.0f);
            }
        }
    }
}

TEST_F(FirstDamageTest, GibsLeaveEvenlyAroundTheBody) {
    struct Case {
        int32_t count;
        std::multiset<int> angles;
    };
    const Case cases[] = {{3, {135, 255, 375}}, {1, {90}}, {4, {135, 225, 315, 405}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        int32_t d = Define("giber" + std::to_string(c.count),
                           "THINK NONE 0 NONE 0\nGIB gib " + std::to_string(c.count) + "\n");
        numEntities = 0;
        Entity e = entityTemplates[d];
        e.defIndex = d;
        e.lives = 0;
        G_KillEntity(e, -1, true);
        std::multiset<int> angles;
        for (int32_t i = 0; i < numEntities; i++) {
            angles.insert((int)lroundf(entities[i].angle));
        }
        EXPECT_EQ(angles, c.angles);
    }
}

// A body with a life left comes back at full health; a weapon that ignores
// extra lives kills it for good, and it drops its item.
TEST_F(FirstDamageTest, ExtraLivesAndTheWeaponThatIgnoresThem) {
    int32_t lived = Define("lived", "THINK NONE 0 NONE 0\nSTAT S_HEALTH 40\nSTAT TAKEDAMAGE_BLEED 1\nITEM medkit 0\n");
    int32_t plain = Define("plain_gun", "THINK NONE 0 NONE 0\n");
    int32_t final = Define("final_gun", "THINK NONE 0 NONE 0\nSTAT AI_IGNORE_ONEUPS 1\n");
    int32_t a = Place(lived, 300, 0);
    int32_t b = Place(lived, 400, 0);
    for (int32_t i : {a, b}) {
        entities[i].health = 40;
        entities[i].lives = 1;
    }
    G_DamageEntity(a, ENTITY_NONE, plain, Vec2{0, 0}, 50, 0);
    EXPECT_EQ(entities[a].health, 40);
    EXPECT_EQ(entities[a].lives, 0);
    EXPECT_EQ(entities[a].removeRequest, 0);
    EXPECT_EQ(entities[a].timers[TIMER_APPEAR], gameClocks[CLOCK_WORLD] + 1500);
    G_DamageEntity(b, ENTITY_NONE, final, Vec2{0, 0}, 50, 0);
    EXPECT_EQ(entities[b].lives, 0);
    EXPECT_EQ(entities[b].removeRequest, 1);
    G_KillEntity(entities[b], b, true);
    EXPECT_EQ(entities[numEntities - 1].defIndex, medkit);
}

TEST_F(FirstDamageTest, ThePlayerLosesALifeAndComesBack) {
    Entity& p = players[0];
    p.lives = 2;
    G_DamageEntity(ENTITY_PLAYER1, 0, -1, Vec2{50, 0}, 150, 0);
    EXPECT_EQ(players[0].health, 100);
    EXPECT_EQ(players[0].lives, 1);
    EXPECT_EQ(players[0].timers[TIMER_APPEAR], gameClocks[CLOCK_WORLD] + 1500);
    // Appearing, and in the respite after it: no damage.
    const uint32_t up = players[0].timers[TIMER_APPEAR];
    for (uint32_t at : {up - 1, up, up + PLAYER_RESPITE_MS - 1}) {
        SetClocks(at);
        G_DamageEntity(ENTITY_PLAYER1, 0, -1, Vec2{50, 0}, 30, 0);
        EXPECT_EQ(players[0].health, 100) << at - up;
    }
    SetClocks(up + PLAYER_RESPITE_MS);
    players[0].lives = 0;
    G_DamageEntity(ENTITY_PLAYER1, 0, -1, Vec2{50, 0}, 150, 0);
    EXPECT_LE(players[0].health, 0);
    EXPECT_EQ(gameOverTime, gameClocks[CLOCK_REAL] + 2000);
}

// Invulnerable or immortal, a hit takes no health but still flashes.
TEST_F(FirstDamageTest, InvulnerabilityAndImmortalityKeepHealth) {
    players[0].timers[TIMER_INVULNERABLE] = gameClocks[CLOCK_REAL] + 5000;
    G_DamageEntity(ENTITY_PLAYER1, ENTITY_NONE, -1, Vec2{50, 0}, 30, 0);
    EXPECT_EQ(players[0].health, 100);
    players[0].timers[TIMER_INVULNERABLE] = 0;
    gameImmortal = 1;
    G_DamageEntity(ENTITY_PLAYER1, ENTITY_NONE, -1, Vec2{50, 0}, 30, 0);
    EXPECT_EQ(players[0].health, 100);
    EXPECT_EQ(players[0].timers[TIMER_HIT], gameClocks[CLOCK_REAL] + 500);
    gameImmortal = 0;
    G_DamageEntity(ENTITY_PLAYER1, ENTITY_NONE, -1, Vec2{50, 0}, 30, 0);
    EXPECT_EQ(players[0].health, 70);
}

// Amounts a script may give near the ends of the i32 range: a heal of
// -2147483647 heals to full, a hit of 1e9 through a 1000 % shield kills,
// for an entity and for the player alike, and none of it wraps around.
TEST_F(FirstDamageTest, HostileAmountsHealToFullAndKillWithoutWrapping) {
    struct Case {
        const char* stats;
        int32_t health, amount;
        bool dies;
    };
    const Case cases[] = {
        {"", 50, -2147483647, false},
        {"STAT DAMAGE_SHIELD 1000\n", 100, 1000000000, true},
        {"STAT DAMAGE_SHIELD 1000\n", 100, 2147483647, true},
        {"", 100, 2147483647, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stats) + std::to_string(c.amount));
        int32_t i = Body(c.stats);
        entities[i].health = c.health;
        G_DamageEntity(i, ENTITY_NONE, -1, Vec2{300, 0}, c.amount, 0);
        if (c.dies) {
            EXPECT_LT(entities[i].health, 1);
            EXPECT_EQ(entities[i].removeRequest, 1);
        } else {
            EXPECT_EQ(entities[i].health, 100);
        }

        int32_t hero = Define("hero_" + std::to_string(numEntityDefs),
                              "THINK AI_USER 0 NONE 0\nMOVETYPE WALK 4\nOFFSET SIZE 16 48\nSTAT S_HEALTH 100\n"
                              "STAT TAKEDAMAGE_BLEED 1\n" + std::string(c.stats));
        players[0] = entityTemplates[hero];
        players[0].defIndex = hero;
        players[0].health = c.health;
        players[0].lives = 0;
        SetClocks(gameClocks[CLOCK_WORLD] + 1000);
        G_DamageEntity(ENTITY_PLAYER1, ENTITY_NONE, -1, Vec2{50, 0}, c.amount, 0);
        if (c.dies) {
            EXPECT_LT(players[0].health, 1);
        } else {
            EXPECT_EQ(players[0].health, 100);
        }
    }
}

// Kill credit from a script's S_SCORE near the limit: the objective's 1000
// and the frag streak's multiple are added without wrapping the score
// below zero.
TEST_F(FirstDamageTest, AHugeScoreAndItsStreakStopAtTheScoresEnd) {
    int32_t objective = Define("target_obj", "THINK NONE 0 NONE 0\nSTAT S_HEALTH 10\nSTAT OBJECTIVE 1\n"
                                             "STAT S_SCORE 2147483647\nSTAT TAKEDAMAGE_BLEED 1\n");
    int32_t frag = Define("frag_big", "THINK NONE 0 NONE 0\nSTAT S_HEALTH 10\nSTAT FRAG 1\n"
                                      "STAT S_SCORE 1500000000\nSTAT TAKEDAMAGE_BLEED 1\n");
    const struct {
        int32_t def;
        int32_t score;
    } kills[] = {{objective, INT32_MAX}, {frag, 1500000000}, {frag, INT32_MAX}, {frag, INT32_MAX}};
    for (const auto& k : kills) {
        gameScore = 0;
        int32_t i = Place(k.def, 300, 0);
        entities[i].health = 10;
        G_DamageEntity(i, ENTITY_PLAYER1, -1, Vec2{0, 0}, 50, 0);
        EXPECT_EQ(gameScore, k.score);
    }
    EXPECT_EQ(fragStreak, 3);
}

// The push of a hit of 5 (a fifth of it on each axis) on an entity 10 wide
// at (100, 100): away from the point, upward unless the point lies above
// the entity's width; less or none for the big, less for a boss; a walker
// on flat ground lifts off, one on a steep slope slides along it, one on a
// rising elevator gets the lift as sideways push; the sideways speed stays
// within 2; with the player flying the point counts higher.
TEST_F(FirstDamageTest, KnockbackPushesAwayFromTheHit) {
    numMapLinedefs = 3;
    Map_MakeLinedef(&mapLinedefs[0], 0, 90, 200, 90, true);    // flat
    Map_MakeLinedef(&mapLinedefs[1], 0, 0, 200, 200, true);    // steep
    Map_MakeLinedef(&mapLinedefs[2], 0, 90, 200, 90, true);    // an elevator's floor
    mapLinedefObjects[0] = mapLinedefObjects[1] = -1;
    mapLinedefObjects[2] = 0;
    numMapTriggers = numMapTriggerObjects = 1;
    mapTriggers[0].type = TRIGGER_ELEVATOR;
    mapTriggerObjects[0] = {2, 0, 2};
    const uint8_t kAir = 255;
    struct Case {
        const char* what;
        const char* stats;
        int32_t moveType;
        uint8_t ground;  // the linedef stood on, kAir none
        int32_t elevatorState;
        Vec2 point;
        int32_t amount;
        uint8_t playerFlies;
        float velX, velY;
        uint8_t onGround;
    };
    const Case cases[] = {
        {"hit from the left", "", MOVE_FLY, kAir, 0, {0, 100}, 5, 0, 1.0f, 1.0f, 0},
        {"hit from the right", "", MOVE_FLY, kAir, 0, {200, 100}, 5, 0, -1.0f, 1.0f, 0},
        {"hit from above", "", MOVE_FLY, kAir, 0, {100, 200}, 5, 0, 1.0f, -1.0f, 0},
        {"size 1", "STAT AI_SIZE 1\n", MOVE_FLY, kAir, 0, {0, 100}, 5, 0, 0.6f, 0.0f, 0},
        {"size 2", "STAT AI_SIZE 2\n", MOVE_FLY, kAir, 0, {0, 100}, 5, 0, 0.0f, 0.0f, 0},
        {"a boss", "STAT AI_BOSS 1\n", MOVE_FLY, kAir, 0, {0, 100}, 5, 0, 0.7f, 0.9f, 0},
        {"walker on flat ground", "", MOVE_WALK, 0, 0, {0, 100}, 5, 0, 1.0f, 1.0f, 0},
        {"walker on a steep slope", "", MOVE_WALK, 1, 0, {0, 100}, 5, 0, 0.5f, 0.0f, 1},
        {"walker on a rising elevator", "", MOVE_WALK, 2, 2, {0, 100}, 5, 0, 1.5f, 0.0f, 1},
        {"walker on a still elevator", "", MOVE_WALK, 2, 0, {0, 100}, 5, 0, 1.0f, 0.0f, 1},
        {"a hard hit", "", MOVE_FLY, kAir, 0, {0, 100}, 50, 0, 2.0f, 10.0f, 0},
        {"the player flies", "", MOVE_FLY, kAir, 0, {100, 50}, 5, 1, 1.0f, -1.0f, 0},
        {"the player walks", "", MOVE_FLY, kAir, 0, {100, 50}, 5, 0, 1.0f, 1.0f, 0},
        {"a fixed entity", "", MOVE_NONE, kAir, 0, {0, 100}, 5, 0, 0.0f, 0.0f, 0},
        {"a hit at its point", "", MOVE_FLY, kAir, 0, {100, 100}, 5, 0, 0.0f, 0.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int32_t d = Define("pushed_" + std::to_string(numEntityDefs), std::string("THINK NONE 0 NONE 0\n") + c.stats);
        Entity e = entityTemplates[d];
        e.defIndex = d;
        e.x = e.y = 100.0f;
        e.width = e.height = 10.0f;
        e.moveType = c.moveType;
        e.onGround = c.ground != kAir ? 1 : 0;
        e.groundLinedef = c.ground != kAir ? c.ground : -1;
        mapTriggerObjects[0].state = c.elevatorState;
        players[0].moveType = c.playerFlies ? MOVE_FLY : MOVE_WALK;
        Entity after = G_Knockback(e, c.point, c.amount);
        EXPECT_NEAR(after.velX, c.velX, 0.0001f);
        EXPECT_NEAR(after.velY, c.velY, 0.0001f);
        EXPECT_EQ(after.onGround, c.onGround);
        if (e.onGround && !after.onGround) {
            EXPECT_EQ(after.liftOffY, 100.0f);
        }
    }
}

}  // namespace

// A kill effect gives the entity each effect flag it lacks and leaves the
// ones it has: all eleven, and nothing else of the record's flags.
TEST_F(FirstDamageTest, KillEffectsAddTheFlagsTheEntityLacks) {
    uint8_t Entity::* const flags[] = {
        &Entity::fx360,     &Entity::fxElectric, &Entity::fxElectricLit, &Entity::fxExpand,
        &Entity::fxFade,    &Entity::fxForceWall, &Entity::fxGlitter,    &Entity::hasLight,
        &Entity::fxNoSound, &Entity::fxPlasma,   &Entity::smokeShootBack,
    };
    int32_t effect = Define("killfx", "THINK NONE 0 NONE 0\n");
    for (uint8_t Entity::* flag : flags) {
        entityTemplates[effect].*flag = 1;
    }
    entityTemplates[effect].fxPlasma = 0;
    int32_t i = Body("");
    entities[i].fxPlasma = 1;
    uint8_t awakeBefore = entities[i].awake;
    G_ApplyKillEffects(i, effect);
    for (uint8_t Entity::* flag : flags) {
        EXPECT_EQ(entities[i].*flag, 1);
    }
    EXPECT_EQ(entities[i].awake, awakeBefore);
}
