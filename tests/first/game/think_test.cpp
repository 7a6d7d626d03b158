// The first game's enemies: waking by the player's distance, the walker's
// close attack, bursts, items, contact damage, cannon fodder and the
// entities' constant effects.
#include <gmock/gmock.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "game/entity.h"
#include "game/fodder.h"
#include "game/game.h"
#include "game/player.h"
#include "game/think.h"
#include "game/weapon.h"
#include "platform/cfg/cfg.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/render.h"
#include "tests/support/test_support.h"
#include "world/map.h"
#include "world/theme.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

class FirstThinkTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ReadScript(
            "ENTITY_START player\nTHINK AI_USER 0 NONE 0\nMOVETYPE WALK 4\nOFFSET SIZE 16 48\n"
            "STAT TAKEDAMAGE_BLEED 1\nENTITY_END\n"
            "ENTITY_START bullet\nTHINK NONE 0 NONE 0\nSTAT DAMAGE 5\nENTITY_END\n"
            "ENTITY_START biter\nTHINK AI_ZOMBIE 0 AI_FIRE 1\nOFFSET SIZE 20 20\nMISSILE bullet\nENTITY_END\n"
            "ENTITY_START gunner\nTHINK AI_AIM 0 AI_FIRE 0.5\nOFFSET SIZE 16 16\nSTAT AI_BURST 3\n"
            "STAT AI_BURST_TIME 2000\nMISSILE bullet\nENTITY_END\n"
            "ENTITY_START box\nTHINK NONE 0 NONE 0\nOFFSET SIZE 16 16\nENTITY_END\n"
            "ENTITY_START medkit\nTHINK AI_ITEM 0 NONE 0\nOFFSET SIZE 12 12\nENTITY_END\n"
            "ENTITY_START dart\nTHINK AI_MISSILE 5 AI_BLOW 0\nOFFSET SIZE 4 4\nSTAT DAMAGE 7\nENTITY_END\n"
            "ENTITY_START walker\nTHINK AI_ZOMBIE 1 AI_MELEE 1\nMOVETYPE WALK 2\nOFFSET SIZE 16 40\nENTITY_END\n"
            "ENTITY_START bat\nTHINK AI_FOLLOW 1 NONE 1\nMOVETYPE FLY 2\nOFFSET SIZE 14 14\nENTITY_END\n"
            "CANNONFODDER 1 walker\nCANNONFODDER 2 bat\n");
        players[0] = entityTemplates[G_EntityIndex("player")];
        players[0].health = 100;
        players[0].x = 1000.0f;
        players[0].y = 100.0f;
        cameraX = 1000;
        cameraY = 100;
        SetWorld(10000);
    }

    static void ReadScript(const std::string& text) {
        WriteTextFile("script.txt", text + "PLIXO_END\n");
        ASSERT_TRUE(Script_Load("script.txt", SCRIPT_PLAIN));
    }

    static void SetWorld(uint32_t t) {
        gameClocks[CLOCK_REAL] = gameClocks[CLOCK_WORLD] = gameClocks[CLOCK_PLAYER] = t;
    }

    // An entity of the definition placed at (x, y), awake unless asked.
    static int32_t Place(const char* name, float x, float y, bool awake = true) {
        int32_t i = numEntities++;
        entities[i] = entityTemplates[G_EntityIndex(name)];
        entities[i].x = x;
        entities[i].y = y;
        entities[i].spawnX = (int32_t)x;
        entities[i].awake = awake ? 1 : 0;
        return i;
    }
};

TEST_F(FirstThinkTest, EntitiesWakeWithin550AndSleepBeyondIt) {
    // Driven through the entity pass: the distance steps of one box.
    int32_t box = Place("box", 1000.0f, 100.0f, false);
    struct Step {
        float distance;
        uint8_t awake;
    };
    const Step steps[] = {{551.0f, 0}, {550.0f, 0}, {549.0f, 1}, {550.0f, 1}, {550.5f, 0}, {300.0f, 1}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.distance);
        players[0].x = entities[box].x + s.distance;
        players[0].y = entities[box].y;
        players[0].velY = 0.0f;
        cameraX = (int32_t)players[0].x;
        G_RunEntities();
        EXPECT_EQ(entities[box].awake, s.awake);
    }
}

TEST_F(FirstThinkTest, WalkerAttacksWithinReachWhenFacingThePlayer) {
    // Width 20: the reach is under 320, and the player must stand more
    // than 8 units ahead of the walker's face.
    struct Case {
        float dx;  // player x - walker x
        uint8_t facingLeft;
        bool attacks;
    };
    const Case cases[] = {
        {-319.0f, 1, true}, {-320.0f, 1, false}, {319.0f, 0, true}, {320.0f, 0, false},
        {-9.0f, 1, true},   {-8.0f, 1, false},   {8.0f, 0, false},  {100.0f, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dx);
        numEntities = 0;
        int32_t w = Place("biter", 1000.0f, 100.0f);
        entities[w].facingLeft = c.facingLeft;
        players[0].x = 1000.0f + c.dx;
        G_EntityThink(w, false);
        bool attacked = entities[w].timers[TIMER_REFIRE] == gameClocks[CLOCK_WORLD] + 1000;
        EXPECT_EQ(attacked, c.attacks);
    }
    // Frozen (the player dead or arriving) it never strikes.
    numEntities = 0;
    int32_t w = Place("biter", 1000.0f, 100.0f);
    entities[w].facingLeft = 1;
    players[0].x = 900.0f;
    G_EntityThink(w, true);
    EXPECT_EQ(entities[w].timers[TIMER_REFIRE], 0u);
}

TEST_F(FirstThinkTest, BurstFiresThreeTimesThenPauses) {
    int32_t g = Place("gunner", 1000.0f, 100.0f);
    players[0].x = 1100.0f;
    std::vector<uint32_t> shots;
    uint32_t pose = 0;
    for (uint32_t t = 10000; t < 17000; t += 10) {
        SetWorld(t);
        G_EntityThink(g, false);
        if (entities[g].timers[TIMER_FIRING_POSE] != pose) {
            pose = entities[g].timers[TIMER_FIRING_POSE];
            shots.push_back(t);
        }
    }
    ASSERT_GE(shots.size(), 6u);
    for (size_t k = 1; k < 6; k++) {
        uint32_t gap = shots[k] - shots[k - 1];
        uint32_t expected = k % 3 == 0 ? 2000 : 500;
        EXPECT_GE(gap, expected) << k;
        EXPECT_LE(gap, expected + 10) << k;
    }
}

// A shooter whose own shot spends its last ammunition life is deleted in
// the middle of its attack: its burst count and refire hold are not
// stepped on the entity that moves down into its place, and the pass still
// runs that entity's think in the same frame (the box wakes).
TEST_F(FirstThinkTest, AShooterSpentByItsOwnShotLeavesTheNextEntityAlone) {
    ReadScript("ENTITY_START spent_shot\nTHINK NONE 0 NONE 0.5\nSTAT DAMAGE 1\nSTAT AI_RANGE 100\nENTITY_END\n"
               "ENTITY_START spender\nTHINK AI_ZOMBIE 0 NONE 1\nOFFSET SIZE 20 20\nSTAT AI_AMMOLIFE 1\n"
               "STAT AI_BURST 3\nSTAT S_WEAPON 20\nENTITY_END\n");
    weaponSlots[20].primary = G_EntityIndex("spent_shot");
    players[0].x = 1100.0f;
    for (bool throughThePass : {false, true}) {
        SCOPED_TRACE(throughThePass ? "the entity pass" : "one think");
        numEntities = 0;
        int32_t shooter = Place("spender", 1000.0f, 100.0f);
        entities[shooter].ammoLife = 1;
        int32_t box = Place("box", 1050.0f, 100.0f, false);
        ASSERT_EQ(box, shooter + 1);
        if (throughThePass) {
            G_RunEntities();
            EXPECT_EQ(entities[shooter].awake, 1) << "the box moved down and was thought for";
        } else {
            EXPECT_FALSE(G_EntityThink(shooter, false));
        }
        ASSERT_EQ(numEntities, 1);
        EXPECT_EQ(entities[shooter].defIndex, G_EntityIndex("box"));
        EXPECT_EQ(G_BurstCount(entities[shooter]), 0);
        EXPECT_EQ(entities[shooter].timers[TIMER_REFIRE], 0u);
    }
}

TEST_F(FirstThinkTest, AttacksNamingNothingFireNothing) {
    // A definition's missile or an entity's weapon slot outside its table
    // is none: no shot, no burst count, no read past the tables.
    struct Case {
        const char* what;
        int32_t missile;
        int32_t slot;
    };
    const Case cases[] = {
        {"missile past the definitions", 5000, -1},
        {"negative missile", -7, -1},
        {"slot past the table", -1, WEAPON_MAX_SLOTS + 8},
    };
    int32_t biter = G_EntityIndex("biter");
    int32_t bullet = entityDefs[biter].stats[STAT_MISSILE];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        entityDefs[biter].stats[STAT_MISSILE] = c.missile;
        numEntities = 0;
        int32_t w = Place("biter", 1000.0f, 100.0f);
        entities[w].weaponSlot = c.slot;
        entities[w].attackLatch = 1;
        G_EntityAttack(w);
        EXPECT_EQ(entities[w].timers[TIMER_REFIRE], 0u);
        EXPECT_EQ(G_BurstCount(entities[w]), 0);
    }
    entityDefs[biter].stats[STAT_MISSILE] = bullet;
}

TEST_F(FirstThinkTest, ItemsWaitForAPlayerWhoCanTakeThem) {
    struct Case {
        const char* what;
        int32_t health;
        uint32_t appearUntil;
        bool frozen;
        bool taken;
    };
    const Case cases[] = {
        {"present", 100, 0, false, true},
        {"dead", 0, 0, false, false},
        {"appearing", 100, 20000, false, false},
        {"frozen", 100, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        numEntities = 0;
        int32_t item = Place("medkit", 1000.0f, 100.0f);
        players[0].health = c.health;
        players[0].timers[TIMER_APPEAR] = c.appearUntil;
        G_EntityThink(item, c.frozen);
        EXPECT_EQ(entities[item].pickedUp != 0, c.taken);
        EXPECT_EQ(entities[item].removeRequest != 0, c.taken);
    }
}

TEST_F(FirstThinkTest, TouchingMissileIsSpentAndFinishesOnBleedingTargets) {
    struct Case {
        const char* what;
        int32_t splash;
        int32_t takeDamage;
        int32_t health;
    };
    const Case cases[] = {
        {"bleeding target", 0, TAKEDAMAGE_BLEED, -1},
        {"hard target", 0, TAKEDAMAGE_SURFACE, 10},
        {"splash missile", 40, TAKEDAMAGE_BLEED, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        numEntities = 0;
        players[0].takeDamage = c.takeDamage;
        int32_t m = Place("dart", players[0].x, players[0].y);
        entities[m].health = 10;
        entities[m].splashAmount = c.splash;
        G_EntityThink(m, false);
        EXPECT_EQ(entities[m].health, c.health);
        EXPECT_EQ(entities[m].removeRequest, 1);
        EXPECT_EQ(entities[m].timers[TIMER_REFIRE], gameClocks[CLOCK_WORLD] + 1200);
    }
    // Away from the player it flies on.
    numEntities = 0;
    int32_t m = Place("dart", players[0].x + 200.0f, players[0].y);
    G_EntityThink(m, false);
    EXPECT_EQ(entities[m].removeRequest, 0);
}

class FirstFodderSpawnTest : public FirstThinkTest {
protected:
    void SetUp() override {
        FirstThinkTest::SetUp();
        mapFodderList = 1;
        mapFodderSpeed = 20;
        mapFodderRain = 0;
        mapInnerLeft = -10000.0f;
        mapInnerRight = 10000.0f;
    }

    // Runs the spawner at world time t; returns whether it made an
    // attempt (the side turns after each).
    static bool Attempt(uint32_t t) {
        SetWorld(t);
        uint8_t side = fodderSide;
        AI_CannonFodder();
        return fodderSide != side;
    }
};

TEST_F(FirstFodderSpawnTest, SpawnsAtTheLevelsIntervalFasterAtTheTopSkill) {
    struct Case {
        int32_t skill;
        uint32_t interval;
    };
    const Case cases[] = {{0, 2000}, {2, 2000}, {3, 1400}, {-1, 2500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        gameSkill = c.skill;
        fodderNextTime = 0;
        int attempts = 0;
        for (uint32_t t = 10000; t < 20000; t += 10) {
            if (Attempt(t)) {
                attempts++;
                EXPECT_EQ(fodderNextTime, t + c.interval);
            }
        }
        EXPECT_GE(attempts, 3);
    }
}

TEST_F(FirstFodderSpawnTest, SpawnBeyondTheLevelIsSkippedAndTheOtherSideTried) {
    // The camera at 1000: the right spawn point (1464) lies beyond the
    // level's bound, the left one (536) inside it.
    mapInnerRight = 1400.0f;
    for (int32_t skill : {0, 3}) {
        SCOPED_TRACE(skill);
        gameSkill = skill;
        fodderSide = 0;
        fodderNextTime = 0;
        ASSERT_TRUE(Attempt(10000));
        EXPECT_EQ(fodderNextTime, 10000u + 1400u);
        EXPECT_EQ(fodderSide, 1);
        ASSERT_TRUE(Attempt(11410));
        EXPECT_EQ(fodderNextTime, 11410u + (skill >= 3 ? 1400u : 2000u));
    }
}

TEST_F(FirstFodderSpawnTest, FliersOnOneSideKeepThreeWidthsApart) {
    mapFodderList = 2;
    float width = entityTemplates[G_EntityIndex("bat")].width;
    uint32_t t = 10000;
    for (int trial = 0; trial < 40; trial++) {
        ASSERT_TRUE(Attempt(t));  // side 0
        float first = fodderLastY[0];
        t = fodderNextTime + 1;
        ASSERT_TRUE(Attempt(t));  // side 1
        t = fodderNextTime + 1;
        ASSERT_TRUE(Attempt(t));  // side 0 again
        t = fodderNextTime + 1;
        EXPECT_GE(std::fabs(fodderLastY[0] - first), 3.0f * width) << trial;
    }
}

TEST_F(FirstFodderSpawnTest, ListWithoutMembersStopsTheLevelsFodder) {
    for (int32_t list : {5, 17, -3}) {
        SCOPED_TRACE(list);
        mapFodderList = list;
        fodderNextTime = 0;
        AI_CannonFodder();
        EXPECT_EQ(mapFodderList, 0);
        EXPECT_THAT(ReadLog(), HasSubstr("Invalid entity in fodder list"));
    }
}

class FirstEntityEffectsTest : public FirstThinkTest {};

TEST_F(FirstEntityEffectsTest, OutsideTheViewNothingChanges) {
    int32_t i = Place("box", 1000.0f + 2000.0f, 100.0f);
    entities[i].canFlinch = 1;
    entities[i].fxSparks = 1;
    Entity before = entities[i];
    Entity after = G_UpdateEntityEffects(before);
    EXPECT_EQ(memcmp(before.timers, after.timers, sizeof(before.timers)), 0);
    EXPECT_EQ(after.flinching, 0);
}

TEST_F(FirstEntityEffectsTest, FacesBlinkBriefly) {
    Entity e = entityTemplates[G_EntityIndex("box")];
    e.x = 1000.0f;
    e.y = 100.0f;
    e.canFlinch = 1;
    uint32_t changed = 0;
    uint8_t state = 0;
    int changes = 0;
    int blinks = 0;
    for (uint32_t t = 10000; t < 40000; t++) {
        SetWorld(t);
        e = G_UpdateEntityEffects(e);
        if (e.flinching == state) {
            continue;
        }
        uint32_t held = t - changed;
        if (state == 1) {
            // Eyes shut for 100 ms (the change comes on the next frame).
            EXPECT_GE(held, 100u);
            EXPECT_LE(held, 101u);
            blinks++;
        } else if (changes > 0) {
            EXPECT_GT(held, 200u);
            EXPECT_LE(held, 1200u);
        }
        changes++;
        state = e.flinching;
        changed = t;
    }
    EXPECT_GT(blinks, 20);
}

TEST_F(FirstEntityEffectsTest, BreathUnderWaterPuffs700OfEvery2300Ms) {
    ReadScript("ENTITY_START diver\nTHINK NONE 0 NONE 0\nOFFSET SIZE 16 16\nSTAT FX_BREATHE 1\nENTITY_END\n");
    Entity e = entityTemplates[G_EntityIndex("diver")];
    e.x = 1000.0f;
    e.y = 100.0f;
    e.liquidTrigger = -2;  // the whole level under water
    uint32_t puffing = 0;
    for (uint32_t t = 10000; t < 10000 + 23000; t++) {
        SetWorld(t);
        e = G_UpdateEntityEffects(e);
        puffing += e.timers[TIMER_BREATH_PUFFS] > t ? 1 : 0;
    }
    EXPECT_NEAR((double)puffing, 7000.0, 20.0);
}

TEST_F(FirstEntityEffectsTest, SpeedUpRaisesDustOnlyWhileRunning) {
    struct Case {
        float velX;
        uint8_t onGround;
        bool dust;
    };
    const Case cases[] = {{2.0f, 1, true}, {-0.2f, 1, true}, {0.1f, 1, false}, {2.0f, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.velX);
        Entity p = players[0];
        p.speedUp = 1;
        p.velX = c.velX;
        p.onGround = c.onGround;
        p = G_UpdateEntityEffects(p);
        // The dust goes with the idle step, which then waits 80 ms.
        EXPECT_EQ(p.timers[TIMER_IDLE_SOUND] == gameClocks[CLOCK_WORLD] + 80, c.dust);
    }
}

}  // namespace

namespace {

// The demo's enemies as its levels place them: the yard's cannon fodder
// and its boss, the acid of an overdose, and the entrance hall's enemies
// met one at a time.
class FirstDemoEnemiesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AssembleRunFolder();
        Cfg_RegisterVariables();
        ASSERT_TRUE(Script_Load("script/game/game.txt", SCRIPT_DATA));
        Script_LoadGameScripts();
        G_InitTriggerTypes();
    }
};

TEST_F(FirstDemoEnemiesTest, TheYardSendsFodderAndHasABoss) {
    ASSERT_GE(entityAcidDef, 0);
    EXPECT_EQ(entityDefs[entityAcidDef].stats[STAT_THINK], AI_MISSILE);
    ASSERT_TRUE(Map_Load("Level_1-B", false, false, true));
    EXPECT_EQ(mapFodderList, 3);
    EXPECT_GT(fodderLists[mapFodderList - 1].count, 0);
    int32_t bosses = 0;
    for (int32_t i = 0; i < numEntities; i++) {
        const EntityDef& d = G_DefOf(entities[i]);
        if (d.flags[DEF_AI_BOSS]) {
            bosses++;
            EXPECT_TRUE(G_ValidDef(d.stats[STAT_ICON]));
        }
    }
    EXPECT_EQ(bosses, 1);
    EXPECT_THAT(ReadLog(), Not(HasSubstr("**WARNING [G_"))) << ReadLog();
}

TEST_F(FirstDemoEnemiesTest, TheHallsEnemiesStandApart) {
    // Each enemy wakes on its own: none lies within waking reach of
    // another, nor of the player's start.
    ASSERT_TRUE(Map_Load("Level_1-A", false, false, true));
    std::vector<Entity> enemies;
    for (int32_t i = 0; i < numEntities; i++) {
        int32_t kind = G_ThinkKind(entities[i]);
        if (kind >= AI_ZOMBIE) {
            enemies.push_back(entities[i]);
        }
    }
    ASSERT_GE(enemies.size(), 4u);
    for (size_t a = 0; a < enemies.size(); a++) {
        EXPECT_GT(G_Distance(enemies[a].x, enemies[a].y, players[0].x, players[0].y), THINK_WAKE_DISTANCE);
        for (size_t b = a + 1; b < enemies.size(); b++) {
            EXPECT_GT(G_Distance(enemies[a].x, enemies[a].y, enemies[b].x, enemies[b].y), 250.0f) << a << " " << b;
        }
    }
}

}  // namespace
