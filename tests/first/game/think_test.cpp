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
#include "effects/effects.h"
#include "game/damage.h"
#include "game/move.h"
#include "platform/gl/gl.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

class FirstThinkTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GL_BuildRotationTable();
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

// A bolt in a slow frame moves farther than the player is wide: it hurts
// the player it passed through on its way, and none it only came near.
TEST_F(FirstThinkTest, AFastBoltInASlowFrameHitsWhatItPassedThrough) {
    struct Case {
        const char* what;
        uint32_t frameMs;
        float x;     // where the dart stands after the frame
        float velX;  // 10.4 carries it 80 units in 77 ms
        bool hits;
    };
    const Case cases[] = {
        {"slow frame, passed through the player", 77, 1050.0f, 10.4f, true},
        {"slow frame, coming from beyond the player", 77, 1050.0f, -10.4f, false},
        {"usual frame, not yet at the player", 16, 1050.0f, 10.4f, false},
        {"slow frame, standing still beside the player", 77, 1050.0f, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        numEntities = 0;
        players[0].health = 100;
        players[0].takeDamage = TAKEDAMAGE_BLEED;
        sysFrameMs = c.frameMs;
        int32_t m = Place("dart", c.x, players[0].y);
        entities[m].velX = c.velX;
        entities[m].health = 10;
        G_EntityThink(m, false);
        EXPECT_EQ(players[0].health < 100, c.hits);
        EXPECT_EQ(entities[m].removeRequest, c.hits ? 1 : 0);
        // It bursts on the side it came from, so its push follows its way.
        if (c.hits) {
            EXPECT_LT(entities[m].x, players[0].x + 20.0f);
        }
    }
}

// Among a crowd of bodies a bolt hurts the first one on its way this frame
// (in a slow frame the one it passed first), and none it only came near;
// a floating bolt touches where it floats.
TEST_F(FirstThinkTest, ABoltAmongACrowdHitsTheFirstBodyOnItsWay) {
    struct Case {
        const char* what;
        uint32_t frameMs;
        float passedX;  // a body the bolt passed on its way, -1 none
        float lift;     // the bolt's float offset
        float lastX;    // a body where the bolt stands after the frame
        float bodyY;    // the height of those two bodies (the bolt's is 100)
        int hit;        // 0 the passed body, 1 the last, -1 none
    };
    // The dart stands at 600 after the frame; at 10.4 a 77 ms frame carried
    // it 80 units, a 16 ms frame 16.
    const Case cases[] = {
        {"slow frame, a body passed and one at the end", 77, 560.0f, 0.0f, 600.0f, 100.0f, 0},
        {"slow frame, floating a little", 77, 560.0f, 6.0f, 600.0f, 100.0f, 0},
        {"slow frame, floating above the bodies", 77, 560.0f, 40.0f, 600.0f, 100.0f, -1},
        {"slow frame, floating up to bodies above", 77, 560.0f, 40.0f, 600.0f, 140.0f, 0},
        {"usual frame, a body behind its way", 16, 560.0f, 0.0f, 600.0f, 100.0f, 1},
        {"slow frame, bodies only near its way", 77, 480.0f, 0.0f, 640.0f, 100.0f, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        numEntities = 0;
        sysFrameMs = c.frameMs;
        // Hundreds of bodies farther on, and the two of the case.
        for (int32_t k = 0; k < 400; k++) {
            int32_t b = Place("box", 700.0f + (float)(k % 40) * 30.0f, 60.0f + (float)(k / 40) * 30.0f);
            entities[b].takeDamage = TAKEDAMAGE_BLEED;
            entities[b].health = 50;
        }
        int32_t passed = Place("box", c.passedX, c.bodyY);
        int32_t last = Place("box", c.lastX, c.bodyY);
        for (int32_t b : {passed, last}) {
            entities[b].takeDamage = TAKEDAMAGE_BLEED;
            entities[b].health = 50;
        }
        int32_t m = Place("dart", 600.0f, 100.0f);
        entities[m].velX = 10.4f;
        entities[m].health = 10;
        entities[m].floatOffset = c.lift;
        G_EntityThink(m, false);
        EXPECT_EQ(entities[passed].health < 50, c.hit == 0);
        EXPECT_EQ(entities[last].health < 50, c.hit == 1);
        int32_t crowdHurt = 0;
        for (int32_t k = 0; k < 400; k++) {
            crowdHurt += entities[k].health < 50 ? 1 : 0;
        }
        EXPECT_EQ(crowdHurt, 0);
    }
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

// The yard's cannon fodder starts once the player is through its door
// (none comes before it), from a list with members, and stops before the
// boss by the gate.
TEST_F(FirstDemoEnemiesTest, TheYardSendsFodderAndHasABoss) {
    ASSERT_GE(entityAcidDef, 0);
    EXPECT_EQ(entityDefs[entityAcidDef].stats[STAT_THINK], AI_MISSILE);
    ASSERT_TRUE(Map_Load("Level_1-B", false, false, true));
    EXPECT_EQ(mapFodderList, 0) << "fodder comes before the door";
    int32_t door = -1;
    for (int32_t t = 0; t < numMapTriggers && door < 0; t++) {
        door = mapTriggers[t].type == TRIGGER_DOOR ? t : -1;
    }
    ASSERT_GE(door, 0);
    int32_t starts = -1;
    int32_t stops = -1;
    for (int32_t t = 0; t < numMapTriggers; t++) {
        const Trigger& r = mapTriggers[t];
        if (r.type == TRIGGER_FODDER && r.link > 0) {
            starts = t;
            EXPECT_GE(r.xMin, mapTriggers[door].xMax) << "fodder starts before the door";
            ASSERT_LE(r.link, FODDER_MAX_LISTS);
            EXPECT_GT(fodderLists[r.link - 1].count, 0);
        } else if (r.type == TRIGGER_FODDER) {
            stops = t;
        }
    }
    ASSERT_GE(starts, 0);
    ASSERT_GE(stops, 0);
    EXPECT_GT(mapTriggers[stops].xMin, mapTriggers[starts].xMax);
    int32_t bosses = 0;
    for (int32_t i = 0; i < numEntities; i++) {
        const EntityDef& d = G_DefOf(entities[i]);
        if (d.flags[DEF_AI_BOSS]) {
            bosses++;
            EXPECT_TRUE(G_ValidDef(d.stats[STAT_ICON]));
        }
    }
    EXPECT_EQ(bosses, 1);
    for (int32_t i = 0; i < numEntities; i++) {
        if (G_DefOf(entities[i]).flags[DEF_AI_BOSS]) {
            EXPECT_LT((float)mapTriggers[stops].xMax, entities[i].x) << "fodder comes on at the boss";
        }
    }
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

// A fan of five traced shots at angle 0 leaves from -8 to +16 degrees; the
// muzzle's puff follows the fan's direction, not its last shot's: its
// rise is no more than the puff's own jitter.
TEST_F(FirstThinkTest, AFansMuzzlePuffTakesTheFireDirection) {
    ReadScript("ENTITY_START fanner\nTHINK AI_AIM 0 AI_FIRE 1\nOFFSET SIZE 16 16\nSTAT MULTISHOT 5\n"
               "STAT FX_MUZZLE 100\nMISSILE bullet\nENTITY_END\n");
    for (int trial = 0; trial < 20; trial++) {
        SCOPED_TRACE(trial);
        FX_ClearParticles();
        numEntities = 0;
        int32_t f = Place("fanner", 1000.0f, 100.0f);
        entities[f].angle = 0.0f;
        G_EntityAttack(f);
        ASSERT_EQ(numFxParticles[1], 1);
        EXPECT_NEAR(fxParticles[1][0].vx, 1.0f, 0.1001f);
        EXPECT_NEAR(fxParticles[1][0].vy, 0.0f, 0.1001f);
    }
}

// The body angle (0 right, -180 left, kept within -270..90) turns toward
// the player by thinkValue x 0.1 degrees a millisecond, never across
// straight down (-90): from below on one side to above on the other it
// turns through up, wrapping at -270 and 90. AI_LIMIT_ANGLE 30 keeps it
// within 30 degrees above level on either side.
TEST_F(FirstThinkTest, TheAimTurnsRoundStraightDownWithinItsLimit) {
    ReadScript("ENTITY_START aimer\nTHINK AI_AIM 1 NONE 1\nOFFSET SIZE 16 16\nENTITY_END\n"
               "ENTITY_START limited\nTHINK AI_AIM 1 NONE 1\nOFFSET SIZE 16 16\nSTAT AI_LIMIT_ANGLE 30\n"
               "ENTITY_END\n");
    struct Case {
        const char* what;
        const char* def;
        float angle;
        float playerDx, playerDy;
        float after;
    };
    const Case cases[] = {
        {"low left to upper right, by the left", "aimer", -100.0f, 100.0f, 100.0f, -110.0f},
        {"high left to upper right, past up", "aimer", -265.0f, 100.0f, 100.0f, 85.0f},
        {"low right to upper left, by the right", "aimer", -80.0f, -100.0f, 100.0f, -70.0f},
        {"high right to upper left, past up", "aimer", 85.0f, -100.0f, 100.0f, -265.0f},
        {"a turn on one side", "aimer", 0.0f, 100.0f, -100.0f, -10.0f},
        {"past up, then held at 30", "limited", -265.0f, 100.0f, 100.0f, 30.0f},
        {"past up, then held at -210", "limited", 85.0f, -100.0f, 100.0f, -210.0f},
        {"below the limits untouched", "limited", -100.0f, 100.0f, 100.0f, -110.0f},
    };
    sysFrameMs = 100;
    players[0].moveType = MOVE_FLY;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        numEntities = 0;
        int32_t a = Place(c.def, 1000.0f, 100.0f);
        entities[a].angle = c.angle;
        players[0].x = 1000.0f + c.playerDx;
        players[0].y = 100.0f + c.playerDy;
        G_EntityAim(a);
        EXPECT_NEAR(entities[a].angle, c.after, 0.001f);
    }
}

// A flier placed from the side never hangs in a wall: a solid wall at its
// height between the camera and the far side of its body fails the
// attempt (tried again sooner, from the other side); a wall beyond it,
// below it or open does not.
TEST_F(FirstFodderSpawnTest, AFlierIsNotPlacedInOrBehindAWall) {
    mapFodderList = 2;
    struct Case {
        const char* what;
        bool wall;
        float x, bottom, top;
        uint8_t open;
        bool spawns;
    };
    // The camera at 1000: side 0 places the flier at 1464, 14 wide, 420 to
    // 620 high.
    const Case cases[] = {
        {"no wall", false, 0, 0, 0, 0, true},
        {"a wall through its body", true, 1470, -1000, 2000, 0, false},
        {"a wall before it", true, 1200, -1000, 2000, 0, false},
        {"a wall beyond it", true, 1500, -1000, 2000, 0, true},
        {"a wall below it", true, 1470, -1000, 300, 0, true},
        {"an open wall", true, 1470, -1000, 2000, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        numMapLinedefs = 0;
        if (c.wall) {
            Map_MakeLinedef(&mapLinedefs[0], c.x, c.bottom, c.x, c.top, true);
            mapLinedefs[0].open = c.open;
            numMapLinedefs = 1;
        }
        numEntities = 0;
        fodderSide = 0;
        fodderNextTime = 0;
        ASSERT_TRUE(Attempt(10000));
        EXPECT_EQ(numEntities, c.spawns ? 1 : 0);
        EXPECT_EQ(fodderNextTime, 10000u + (c.spawns ? 2000u : 1400u));
    }
}

// The demo's bolts (the plasma gun's and the one its enemies fire) are
// blows: fired at the player each hurts the player by its damage and is
// spent; fired at a wall it stops there, long before its life (2.5 s)
// would end.
TEST_F(FirstDemoEnemiesTest, TheDemosBoltsHurtWhatTheyTouchAndStopAtWalls) {
    WriteTextFile("data/script/maps/Range.map",
                  "//PLIXO_START\nLINEDEF -600 0 600 0 0\nLINEDEF 300 0 300 400 0\n"
                  "ENTITY_SET player 0 0 0 0\nENTITY_SET trooper -250 0 0 0\nPLIXO_END\n");
    ASSERT_TRUE(Map_Load("Range", false, false, true));
    ASSERT_EQ(numEntities, 1);
    GL_BuildRotationTable();
    gameClocks[CLOCK_REAL] = gameClocks[CLOCK_WORLD] = gameClocks[CLOCK_PLAYER] = 100000;
    struct Case {
        const char* bolt;
        float fromX;
        bool hitsPlayer;
    };
    const Case cases[] = {{"plasma_bolt", -150.0f, true}, {"plasma_bolt", 150.0f, false},
                          {"enemy_bolt", -150.0f, true},  {"enemy_bolt", 150.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.bolt) + (c.hitsPlayer ? " at the player" : " at the wall"));
        int32_t bolt = G_EntityIndex(c.bolt);
        ASSERT_GE(bolt, 0);
        EXPECT_EQ(entityTemplates[bolt].attackKind, AI_BLOW);
        EXPECT_GT(entityDefs[bolt].stats[STAT_DAMAGE], 0);
        numEntities = 1;
        players[0].health = 100;
        G_LaunchEntity(entities[0], 0, bolt, 0, Vec2{c.fromX, players[0].y + 10.0f}, 0.0f, 1, 0, 0);
        ASSERT_EQ(numEntities, 2);
        int32_t frames = 0;
        for (; frames < 50 && !entities[1].removeRequest; frames++) {
            sysFrameMs = sysFrameMsFull = gameScaledFrameMs = 20;
            gameClocks[CLOCK_REAL] += 20;
            gameClocks[CLOCK_WORLD] += 20;
            G_MoveEntityInPlace(entities[1]);
            G_EntityThink(1, false);
        }
        EXPECT_EQ(entities[1].removeRequest, 1);
        EXPECT_LT(frames, 25);
        EXPECT_EQ(players[0].health, c.hitsPlayer ? 100 - entityDefs[bolt].stats[STAT_DAMAGE] : 100);
        EXPECT_LT(entities[1].x, 300.0f);
    }
}

// Each of the demo's enemies, in front of the player, falls to the
// pistol's rounds aimed at it, each landing its whole damage (a grunt in
// four, the warden in thirteen); the kill scores what the enemy is worth
// and counts as a kill.
TEST_F(FirstDemoEnemiesTest, ThePistolKillsEachEnemyInAFairNumberOfRoundsAndEachKillScores) {
    struct Case {
        const char* kind;
        float y;
        int32_t rounds;
    };
    const Case cases[] = {{"grunt", 0.0f, 4},  {"trooper", 0.0f, 5}, {"turret", 40.0f, 5},
                          {"drone", 60.0f, 3}, {"moth", 60.0f, 1},   {"warden", 0.0f, 13}};
    int32_t pistol = G_EntityIndex("pistol_shot");
    ASSERT_GE(pistol, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        WriteTextFile("data/script/maps/Range.map", "//PLIXO_START\nLINEDEF -600 0 600 0 0\n"
                                                    "ENTITY_SET player 0 0 0 0\nENTITY_SET " +
                                                        std::string(c.kind) + " 200 " + std::to_string(c.y) +
                                                        " 1 0\nPLIXO_END\n");
        ASSERT_TRUE(Map_Load("Range", false, false, true));
        ASSERT_EQ(numEntities, 1);
        gameClocks[CLOCK_REAL] = gameClocks[CLOCK_WORLD] = gameClocks[CLOCK_PLAYER] = 100000;
        gameScore = 0;
        gameFrags() = 0;
        fragStreak = 0;
        const Entity& enemy = entities[0];
        int32_t rounds = 0;
        for (; rounds < 60 && enemy.health > 0; rounds++) {
            Vec2 origin = {players[0].x, players[0].y + 4.0f};
            float angle = atan2f(enemy.y - origin.y, enemy.x - origin.x) * 180.0f / 3.14159265f;
            G_FireShot(players[0], ENTITY_PLAYER1, &origin, angle, 0, entityDefs[pistol].stats[STAT_DAMAGE],
                       entityTemplates[pistol], 0);
            gameClocks[CLOCK_REAL] += 300;
            gameClocks[CLOCK_WORLD] += 300;
        }
        EXPECT_EQ(rounds, c.rounds);
        EXPECT_EQ(gameScore, G_DefOf(enemy).stats[STAT_S_SCORE]);
        EXPECT_EQ(gameFrags(), 1);
    }
}

}  // namespace
