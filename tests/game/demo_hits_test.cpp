// What the demo's enemies do to a player and what a player's kills count,
// played through the demo's levels on Normal: a hit pushes the player back
// as far as one push of its damage carries it, a player getting up beside
// a hound is left alone for two seconds once it may move, every kill
// counts once, with its score, on the HUD and at the intermission, a
// rocket or a bolt bursts on the first body it meets, in the tick and at
// the place it touches it, and a wasp stings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/damage.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/move.h"
#include "game/player.h"
#include "game/think.h"
#include "game/weapon.h"
#include "platform/cfg/cfg.h"
#include "platform/challenge/challenge.h"
#include "platform/input/input.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "render/render.h"
#include "tests/game/move_test_support.h"
#include "tests/support/bursts.h"
#include "tests/support/demo_content.h"
#include "tests/support/test_support.h"
#include "world/map.h"

namespace {

class DemoHitsTest : public EngineTest {
protected:
    void TearDown() override {
        sysLobotomy = 0;
        memset(inputKeys, 0, sizeof(inputKeys));
        memset(inputMouse, 0, sizeof(inputMouse));
        inputMouseMove[0] = 0.0f;
        EngineTest::TearDown();
    }
};

// One frame of play with the camera where the drawn frame puts it: the
// enemies fire at what the camera shows.
void PlayFrame() {
    G_CameraFollow(players[0], true);
    RunWorldTick(16);
}

bool IsEnemy(const Entity& e) {
    return G_ValidDef(e.def) && entityDefs[e.def].values[DV_S_SCORE] > 0 && !G_IsPlayerRef(e.owner);
}

// The entity of that definition placed at x, or the first one when x is
// below 0; -1 when there is none.
int32_t Find(const char* name, float x = -1.0f) {
    int32_t def = G_EntityIndex(name);
    for (int32_t i = 0; i < numEntities; i++) {
        if (entities[i].def == def && (x < 0.0f || entities[i].spawnXi == (int32_t)x)) {
            return i;
        }
    }
    return -1;
}

// Every enemy but the given one leaves the level, so that whatever hurts
// the player comes from that one. Its index afterwards.
int32_t KeepOnly(int32_t keep) {
    for (int32_t i = numEntities - 1; i >= 0; i--) {
        if (i != keep && IsEnemy(entities[i])) {
            G_DeleteEntity(i);
            keep -= i < keep ? 1 : 0;
        }
    }
    return keep;
}

// The fodder a level sends leaves as it comes.
void SendAwayNewcomers(int32_t keep) {
    for (int32_t i = numEntities - 1; i > keep; i--) {
        if (IsEnemy(entities[i])) {
            G_DeleteEntity(i);
        }
    }
}

// Puts the player at x, at height y in the air, to drop onto the floor
// below.
Entity& DropPlayerAt(float x, float y) {
    Entity& p = players[0];
    p.x = x;
    p.y = y;
    p.onGround = 0;
    p.visColumn = Map_VisColumn(p.x);
    return p;
}

bool AtRest(const Entity& p) {
    return p.onGround && fabsf(p.velocityX) < 0.01f && fabsf(p.velocityY) < 0.01f;
}

// How far the player goes from where it stood before a hit until it comes
// to rest, or until the next hit; at most three seconds.
float CarriedUntilRestOrNextHit(float from, int32_t keep) {
    const Entity& p = players[0];
    float x = p.x;
    for (int k = 0; k < 3000 / 16 && !AtRest(p); k++) {
        int32_t health = p.health;
        PlayFrame();
        SendAwayNewcomers(keep);
        if (p.health < health) {
            break;
        }
        x = p.x;
    }
    return fabsf(x - from);
}

// How far one push of a hit carries the player: the player and its
// attacker put back as they stood before the hit, nothing acting but the
// player's body, the player takes the hit once through the damage path
// from the attacker's point.
float OnePushCarries(const Entity& player, int32_t attacker, const Entity& enemy, int32_t hit) {
    players[0] = player;
    entities[attacker] = enemy;
    sysLobotomy = 1;
    Vec2 from = {enemy.x, enemy.y};
    G_DamageEntity(ENTITY_PLAYER1, attacker, hit, from, entityDefs[hit].values[DV_DAMAGE], false, false, false, false);
    float carried = CarriedUntilRestOrNextHit(player.x, numEntities);
    sysLobotomy = 0;
    return carried;
}

// Each enemy of the demo's levels that shoots, bites or stings a player, at
// its place, with a slow player standing where it meets it (the brute's:
// ahead of it, on its way to the force wall): the first hit
// pushes the player back no farther than one push of the hit's damage
// carries it (a step or two: a rifle round of 8 pushes 1.6 back and 1.6 up,
// about a hundred units on a flat street, half as far as the picture shows
// beside the player). The troopers, the popper and the sentry fired their
// rifle round twice at once, as their missile and from the gun in hand:
// the two pushes added up into a leap that carried the player twice as far.
TEST_F(DemoHitsTest, AHitFromEachDemoEnemyPushesThePlayerBackOnce) {
    ASSERT_TRUE(LoadDemoScripts());
    struct Case {
        const char* where;
        const char* level;
        const char* enemy;
        float enemyX;     // where the level places it
        float playerX;    // where the player stands
        const char* hit;  // the definition whose damage one hit deals
    } cases[] = {
        {"the Street's dispenser", "Level_1", "trooper", 900.0f, 790.0f, "trooper_shot"},
        {"the Street's lift", "Level_1", "hound", 1450.0f, 1330.0f, "hound"},
        {"the Street's gunner", "Level_1", "gunner", 2250.0f, 2120.0f, "gunner_round"},
        {"the Street's cover", "Level_1", "popper", 3420.0f, 3250.0f, "trooper_shot"},
        {"the storm ramp's crest", "Level_1", "sentry", 4650.0f, 4390.0f, "trooper_shot"},
        {"the top of the storm ramp", "Level_1", "sentry", 4650.0f, 4480.0f, "trooper_shot"},
        {"the Rooftops' first trooper", "Level_2", "trooper", 760.0f, 560.0f, "trooper_shot"},
        {"the Rooftops' hound", "Level_2", "hound", 1350.0f, 1230.0f, "hound"},
        {"the Rooftops' sentry", "Level_2", "sentry", 2800.0f, 2560.0f, "trooper_shot"},
        {"the Antenna's waterfall", "Level_3", "hound", 1000.0f, 1100.0f, "hound"},
        {"the Street's storm", "Level_1", "wasp", 3100.0f, 3000.0f, "wasp"},
        {"the Antenna's gutter", "Level_3", "wasp", 1200.0f, 1550.0f, "wasp"},
        {"the Antenna's far end", "Level_3", "brute", 2700.0f, 2820.0f, "trooper_shot"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.enemy) + " at " + c.where);
        ASSERT_TRUE(StartDemoLevelOnNormal(c.level));
        int32_t keep = KeepOnly(Find(c.enemy, c.enemyX));
        ASSERT_GE(keep, 0);
        const int32_t hit = G_EntityIndex(c.hit);
        ASSERT_GT(hit, 0);
        Entity& p = DropPlayerAt(c.playerX, entities[keep].y + 150.0f);

        // It comes or fires; the player waits, unhurt until then.
        Entity before = p;
        Entity attacker = entities[keep];
        bool hurt = false;
        for (int k = 0; k < 15000 / 16 && !hurt; k++) {
            before = p;
            attacker = entities[keep];
            PlayFrame();
            SendAwayNewcomers(keep);
            hurt = p.health < before.health;
        }
        ASSERT_TRUE(hurt) << "the enemy never hit the player";
        const float carried = CarriedUntilRestOrNextHit(before.x, keep);
        const float once = OnePushCarries(before, keep, attacker, hit);
        EXPECT_LE(carried, once + 2.0f) << "one push of the hit carries the player " << once;
        EXPECT_LT(carried, 200.0f) << "thrown out of a step or two";
    }
}

// The Antenna's waterfall, on Normal: a hound kills a player standing in
// the flooded gutter, and the player gets up beside it. From its getting up
// until two seconds after it may move nothing hurts it, the hound's bite
// included.
TEST_F(DemoHitsTest, APlayerGettingUpBesideTheHoundLosesNothingForTwoSecondsOnceItMayMove) {
    ASSERT_TRUE(LoadDemoScripts());
    ASSERT_TRUE(StartDemoLevelOnNormal("Level_3"));
    int32_t hound = KeepOnly(Find("hound", 1000.0f));
    ASSERT_GE(hound, 0);
    Entity& p = DropPlayerAt(entities[hound].x + 40.0f, entities[hound].y + 40.0f);
    p.health = 1;
    const int32_t lives = p.lives;
    for (int k = 0; k < 15000 / 16 && p.lives == lives; k++) {
        PlayFrame();
        SendAwayNewcomers(hound);
    }
    ASSERT_EQ(p.lives, lives - 1) << "the hound did not kill the player";
    ASSERT_EQ(p.health, 100);
    const float beside = entities[hound].width + p.width + PLAYER_BODY_REACH;
    EXPECT_LT(fabsf(entities[hound].x - p.x), beside) << "the player got up away from the hound";
    const uint32_t mayMove = p.timers[TIMER_APPEAR];
    int32_t lowest = p.health;
    while (gameClocks[CLOCK_WORLD] < mayMove + 2000) {
        PlayFrame();
        SendAwayNewcomers(hound);
        lowest = std::min(lowest, p.health);
    }
    EXPECT_EQ(lowest, 100) << "hurt within two seconds of moving again";
}

}  // namespace

namespace {

// The label the last SCORE item of the running sequence shows.
std::string ScoreLabel() {
    for (int32_t k = numSeqTexts - 1; k >= 0; k--) {
        if (seqTexts[k].kind == SEQ_KIND_SCORE) {
            return seqTexts[k].label;
        }
    }
    return "";
}

// The player's pointer on a point of the world.
void PointAt(float x, float y) {
    inputPointerX = (int32_t)x - cameraX + 400;
    inputPointerY = (int32_t)y - cameraY + 300;
    inputMouseMove[0] = 1.0f;
}

// A player who has played before starts the Street on Normal and kills with
// what it carries: a grenade it throws kills the hound, a rocket that bursts
// on a wasp before the wall by the exit kills it and with its blast the
// sentry beside it, and a rocket fired over the gunner's head bursts at the
// closed door and sets off the barrel there, whose blast kills the gunner.
// Each kill counts once on the HUD, with its score (the second of two kills
// in one blast scores double, a streak), and the intermission's takedowns
// are the kills of the level, as the HUD counts them.
TEST_F(DemoHitsTest, EveryKillOfTheStreetCountsOnceWithItsScoreOnTheHudAndAtTheIntermission) {
    ASSERT_TRUE(LoadDemoScripts());
    ASSERT_TRUE(Script_Load("script/gui/gui_sequences.txt", SCRIPT_DATA));
    Input_LoadBindings();
    challengeKills = 40;
    ASSERT_TRUE(StartDemoLevelOnNormal("Level_1"));
    ASSERT_EQ(gameKills, 0);
    ASSERT_EQ(gameScore, 0);
    Entity& p = players[0];
    // The player is not to die meanwhile: the kills are what is looked at.
    auto play = [&p](int frames) {
        for (int k = 0; k < frames; k++) {
            PlayFrame();
            p.health = 100;
        }
    };
    auto scoreOf = [](const char* name) { return entityDefs[G_EntityIndex(name)].values[DV_S_SCORE]; };
    // An enemy held where it stands, one hit from death.
    auto hold = [](int32_t i) {
        entities[i].speed = 0.0f;
        entities[i].velocityX = 0.0f;
        entities[i].health = 1;
    };
    int32_t kills = 0;
    int32_t score = 0;

    // The grenade: thrown along the upper street, with the hound running
    // after it as it rolls, so that the hound is there when it bursts.
    {
        SCOPED_TRACE("a grenade");
        p.x = 1300.0f;
        p.y = 100.0f + p.width + 2.0f;
        p.visColumn = Map_VisColumn(p.x);
        play(60);
        int32_t hound = Find("hound", 1450.0f);
        ASSERT_GE(hound, 0);
        hold(hound);
        const int32_t grenades = p.grenades;
        for (int k = 0; k < 3000 / 16 && hound >= 0 && !entities[hound].dying; k++) {
            PointAt(p.x + 100.0f, p.y);
            inputKeys[inputBindings[CONTROL_GRENADE]] = k == 2 ? 1 : 0;
            int32_t grenade = Find("hand_grenade");
            if (grenade >= 0) {
                entities[hound].x = entities[grenade].x + 20.0f;
            }
            play(1);
            hound = Find("hound", 1450.0f);
        }
        inputKeys[inputBindings[CONTROL_GRENADE]] = 0;
        EXPECT_EQ(p.grenades, grenades - 1);
        play(30);
        EXPECT_LT(Find("hound", 1450.0f), 0) << "the hound died";
        kills += 1;
        score += scoreOf("hound");
        EXPECT_EQ(gameKills, kills);
        EXPECT_EQ(gameScore, score);
    }

    // The rocket and its blast: fired at the wall beyond the exit, where
    // the sentry and a wasp wait; it bursts on the wasp.
    {
        SCOPED_TRACE("a rocket and its blast");
        p.x = 4560.0f;
        p.y = 250.0f + p.width + 2.0f;
        p.visColumn = Map_VisColumn(p.x);
        p.ammo[1] = 5;
        G_SelectWeapon(0, 1);
        play(60);
        ASSERT_EQ(p.weaponSlot, 1);
        int32_t sentry = Find("sentry", 4650.0f);
        int32_t wasp = Find("wasp", 3100.0f);
        ASSERT_GE(sentry, 0);
        ASSERT_GE(wasp, 0);
        entities[sentry].x = 4870.0f;
        entities[wasp].x = 4840.0f;
        entities[wasp].y = 250.0f + entities[wasp].width + 4.0f;
        hold(sentry);
        hold(wasp);
        // Two kills in one blast: the one the blast reaches second is the
        // second of a streak.
        const bool sentryFirst = sentry < wasp;
        for (int k = 0; k < 2500 / 16; k++) {
            PointAt(4900.0f, p.y + 4.0f);
            inputMouse[0] = k < 3 ? 1 : 0;
            for (int32_t i : {Find("sentry", 4650.0f), Find("wasp", 3100.0f)}) {
                if (i >= 0) {
                    entities[i].velocityX = entities[i].velocityY = 0.0f;
                }
            }
            play(1);
        }
        EXPECT_EQ(p.ammo[1], 4) << "one rocket";
        EXPECT_LT(Find("sentry", 4650.0f), 0) << "the sentry died";
        EXPECT_LT(Find("wasp", 3100.0f), 0) << "the wasp died";
        kills += 2;
        score += sentryFirst ? scoreOf("sentry") + 2 * scoreOf("wasp") : scoreOf("wasp") + 2 * scoreOf("sentry");
        EXPECT_EQ(gameKills, kills);
        EXPECT_EQ(gameScore, score);
    }

    // The barrel: a rocket fired over the gunner's head bursts at the
    // closed door beside the barrel and sets it off, and its blast kills
    // the gunner, which stands beyond the rocket's reach.
    {
        SCOPED_TRACE("a barrel the player set off");
        p.x = 1950.0f;
        p.y = 100.0f + p.width + 2.0f;
        p.visColumn = Map_VisColumn(p.x);
        play(60);
        int32_t gunner = Find("gunner", 2250.0f);
        int32_t barrel = Find("barrel", 2050.0f);
        ASSERT_GE(gunner, 0);
        ASSERT_GE(barrel, 0);
        entities[barrel].x = 2390.0f;
        entities[gunner].x = 2260.0f;
        hold(gunner);
        for (int k = 0; k < 2500 / 16; k++) {
            PointAt(2400.0f, 180.0f);
            inputMouse[0] = k < 3 ? 1 : 0;
            play(1);
        }
        EXPECT_LT(Find("barrel", 2050.0f), 0) << "the barrel blew up";
        EXPECT_LT(Find("gunner", 2250.0f), 0) << "the gunner died";
        kills += 1;
        score += scoreOf("gunner");
        EXPECT_EQ(gameKills, kills);
        EXPECT_EQ(gameScore, score);
    }

    // The level ends: the intermission counts the level's takedowns, as
    // the HUD does, not the forty of the games before.
    gameLevelEnding = 1;
    gameLevelEndTime = gameClocks[CLOCK_REAL];
    for (int k = 0; k < 1000 && !seqActive; k++) {
        RunWorldTick(16);
    }
    ASSERT_EQ(seqActive, 1);
    EXPECT_EQ(ScoreLabel(), std::to_string(kills) + " takedowns");
    EXPECT_EQ(gameKills, kills);
}

// A shot of a definition in flight: where it stands and its radius.
struct Shot {
    float x, y, width;
};

// The shots of the definition that the owner fired, still in flight.
std::vector<Shot> InFlight(int32_t def, int32_t owner) {
    std::vector<Shot> shots;
    for (int32_t i = 0; i < numEntities; i++) {
        const Entity& e = entities[i];
        if (e.def == def && e.owner == owner && !e.dying) {
            shots.push_back(Shot{e.x, e.y, e.width});
        }
    }
    return shots;
}

// The shots in flight before a frame that are in flight no more after it:
// each shot still flying is the nearest one before it within a frame's
// flight, and what is left of before ended in that frame, within a frame's
// flight of where it was last seen.
std::vector<Shot> Ended(const std::vector<Shot>& before, const std::vector<Shot>& after, float step) {
    std::vector<bool> flies(before.size(), false);
    for (const Shot& a : after) {
        int32_t nearest = -1;
        float best = step;
        for (size_t b = 0; b < before.size(); b++) {
            float d = hypotf(a.x - before[b].x, a.y - before[b].y);
            if (!flies[b] && d <= best) {
                best = d;
                nearest = (int32_t)b;
            }
        }
        if (nearest >= 0) {
            flies[(size_t)nearest] = true;
        }
    }
    std::vector<Shot> ended;
    for (size_t b = 0; b < before.size(); b++) {
        if (!flies[b]) {
            ended.push_back(before[b]);
        }
    }
    return ended;
}

// A shot that ended within its own radius and a frame's flight of a body's
// column (from its feet to its top) ended on that body.
bool EndedOnBody(const Shot& b, const Entity& body, float step) {
    float reach = b.width + step;
    return fabsf(b.x - body.x) < body.width + reach && b.y > body.y - body.width - reach &&
           b.y < G_EntityTop(body) + reach;
}

// How far a shot flies in one frame of 16 ms.
float FrameStep(int32_t def) {
    return entityTemplates[def].speed * 0.1f * 16.0f + 1.0f;
}

// The player's rocket, the charge cannon's bolts and those of the gunship
// the radio calls in, fired on Normal at an enemy of a demo level that
// stands in their way: what is fired bursts on the enemy (it does not fly
// on through it to the wall behind) and hurts it, a rocket bursting on a
// trooper or a drone kills it, and a kill counts once with its score.
TEST_F(DemoHitsTest, APlayersRocketOrChargedBoltBurstsOnTheEnemyItMeetsAndHurtsIt) {
    ASSERT_TRUE(LoadDemoScripts());
    Input_LoadBindings();
    struct Case {
        const char* what;
        const char* level;
        const char* enemy;
        float enemyX;     // where the level places it
        float playerX;    // where the player stands
        int32_t slot;
        int32_t button;   // 0 the fire, 1 the other fire
        const char* shot;
        bool kills;
        // Brought to fly this far from the player, where the gunship the
        // radio calls in passes; at its place when both are 0.
        float flyX, flyY;
    } cases[] = {
        {"a rocket at the Street's first trooper", "Level_1", "trooper", 900.0f, 600.0f, 1, 0, "rocket", true, 0, 0},
        {"a charged bolt at the Street's first trooper", "Level_1", "trooper", 900.0f, 600.0f, 2, 0, "charge_bolt",
         false, 0, 0},
        {"a fan of bolts at the Street's first trooper", "Level_1", "trooper", 900.0f, 600.0f, 2, 1, "charge_fan",
         false, 0, 0},
        {"a rocket up at the roof's drone", "Level_1", "drone", 1750.0f, 1640.0f, 1, 0, "rocket", true, 0, 0},
        {"a charged bolt at the Antenna's brute", "Level_3", "brute", 2700.0f, 2420.0f, 2, 0, "charge_bolt", false, 0,
         0},
        {"the gunship's bolts at a drone", "Level_1", "drone", 1750.0f, 700.0f, 9, 0, "drone_bolt", true, 200.0f,
         300.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(StartDemoLevelOnNormal(c.level));
        int32_t enemy = KeepOnly(Find(c.enemy, c.enemyX));
        ASSERT_GE(enemy, 0);
        const int32_t shot = G_EntityIndex(c.shot);
        ASSERT_GT(shot, 0);
        Entity& p = DropPlayerAt(c.playerX, entities[enemy].y + 150.0f);
        p.ammo[c.slot] = 5;
        G_SelectWeapon(0, c.slot);
        // Held where it stands; it fights back, but the player is not to
        // die meanwhile.
        auto frame = [&](int k) {
            enemy = Find(c.enemy, c.enemyX);
            if (enemy >= 0) {
                Entity& e = entities[enemy];
                e.speed = 0.0f;
                e.velocityX = e.velocityY = 0.0f;
                PointAt(e.x, e.y + G_DefOf(e).verticalOffset);
            }
            inputMouse[c.button] = k >= 0 && k < 3 ? 1 : 0;
            PlayFrame();
            SendAwayNewcomers(enemy);
            p.health = 100;
        };
        for (int k = 0; k < 60 || (!p.onGround && k < 3000 / 16); k++) {
            frame(-1);
        }
        ASSERT_TRUE(p.onGround);
        ASSERT_EQ(p.weaponSlot, c.slot);
        enemy = Find(c.enemy, c.enemyX);
        if (c.flyX != 0.0f || c.flyY != 0.0f) {
            Entity& e = entities[enemy];
            e.x = p.x + c.flyX;
            e.y = p.y + c.flyY;
            // Its height band follows.
            e.spawnYi = (int32_t)e.y;
            e.visColumn = Map_VisColumn(e.x);
        }
        ASSERT_GE(enemy, 0);
        const int32_t health = entities[enemy].health;
        const int32_t score = G_DefOf(entities[enemy]).values[DV_S_SCORE];
        std::vector<Shot> ended;
        bool onIt = false;
        for (int k = 0; k < 6000 / 16 && !onIt; k++) {
            enemy = Find(c.enemy, c.enemyX);
            ASSERT_GE(enemy, 0) << "gone before a shot ended";
            const Entity before = entities[enemy];
            const std::vector<Shot> flying = InFlight(shot, ENTITY_PLAYER1);
            frame(k);
            for (const Shot& s : Ended(flying, InFlight(shot, ENTITY_PLAYER1), FrameStep(shot))) {
                onIt = onIt || EndedOnBody(s, before, FrameStep(shot));
                ended.push_back(s);
            }
        }
        ASSERT_FALSE(ended.empty()) << "nothing was fired";
        EXPECT_TRUE(onIt) << "ended at " << ended[0].x << " " << ended[0].y << ", not on the enemy";
        for (int k = 0; k < 1000 / 16; k++) {
            frame(9999);
        }
        enemy = Find(c.enemy, c.enemyX);
        const bool died = enemy < 0;
        EXPECT_EQ(died, c.kills);
        EXPECT_TRUE(died || entities[enemy].health < health) << "the enemy was not hurt";
        EXPECT_EQ(gameKills, died ? 1 : 0);
        EXPECT_EQ(gameScore, died ? score : 0);
        inputMouse[0] = inputMouse[1] = 0;
    }
}

// An enemy's bolt that reaches a player standing in its way hurts it with
// its damage: the roof's drone brought down to fly level with the player,
// and the Antenna's brute, which fires a bolt beside its rifle round, with
// the player ahead of it on its way to the force wall; each faces the
// player.
TEST_F(DemoHitsTest, AnEnemysBoltHurtsAPlayerStandingInItsWay) {
    ASSERT_TRUE(LoadDemoScripts());
    struct Case {
        const char* what;
        const char* level;
        const char* enemy;
        float enemyX;    // where the level places it
        float playerX;   // where the player stands
        bool lowered;    // brought down to fly level with the player's head
    } cases[] = {
        {"the roof's drone", "Level_1", "drone", 1750.0f, 1620.0f, true},
        {"the Antenna's brute", "Level_3", "brute", 2700.0f, 2820.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(StartDemoLevelOnNormal(c.level));
        int32_t enemy = KeepOnly(Find(c.enemy, c.enemyX));
        ASSERT_GE(enemy, 0);
        const int32_t bolt = entityDefs[entities[enemy].def].missileDef;
        ASSERT_TRUE(G_ValidDef(bolt));
        Entity& p = DropPlayerAt(c.playerX, entities[enemy].y + 150.0f);
        for (int k = 0; k < 3000 / 16 && !p.onGround; k++) {
            PlayFrame();
            SendAwayNewcomers(enemy);
        }
        ASSERT_TRUE(p.onGround);
        enemy = Find(c.enemy, c.enemyX);
        ASSERT_GE(enemy, 0);
        Entity& e = entities[enemy];
        if (c.lowered) {
            e.x = p.x + 120.0f;
            e.y = p.y + 20.0f;
            e.spawnYi = (int32_t)e.y;
            e.speed = 0.0f;
            e.velocityX = e.velocityY = 0.0f;
        }
        // It turns to the player.
        G_SetFacing(enemy, p.x < e.x ? 1 : 0);
        const int32_t damage = entityDefs[bolt].values[DV_DAMAGE];
        ASSERT_GT(damage, 0);
        bool hurt = false;
        int32_t ended = 0;
        for (int k = 0; k < 15000 / 16 && !hurt && enemy >= 0; k++) {
            const Entity before = p;
            const std::vector<Shot> flying = InFlight(bolt, enemy);
            PlayFrame();
            SendAwayNewcomers(enemy);
            // The bolts' owner is renumbered with it.
            enemy = Find(c.enemy, c.enemyX);
            for (const Shot& s : Ended(flying, InFlight(bolt, enemy), FrameStep(bolt))) {
                ended++;
                hurt = hurt || (EndedOnBody(s, before, FrameStep(bolt)) && before.health - p.health >= damage);
            }
        }
        EXPECT_TRUE(hurt) << "no bolt hurt the player; " << ended << " ended elsewhere";
    }
}

// A wasp flies after a player who stands still and stings it: the Street's
// wasp and the Antenna's, each with a player standing on the floor below.
TEST_F(DemoHitsTest, AWaspStingsAPlayerStandingStill) {
    ASSERT_TRUE(LoadDemoScripts());
    struct Case {
        const char* level;
        float waspX;     // where the level places it
        float playerX;   // where the player stands
    } cases[] = {
        {"Level_1", 3100.0f, 3000.0f},
        {"Level_3", 1200.0f, 1550.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        ASSERT_TRUE(StartDemoLevelOnNormal(c.level));
        int32_t wasp = KeepOnly(Find("wasp", c.waspX));
        ASSERT_GE(wasp, 0);
        Entity& p = DropPlayerAt(c.playerX, entities[wasp].y);
        bool stung = false;
        for (int k = 0; k < 15000 / 16 && !stung && wasp >= 0; k++) {
            const int32_t health = p.health;
            PlayFrame();
            SendAwayNewcomers(wasp);
            wasp = Find("wasp", c.waspX);
            stung = p.health < health;
        }
        ASSERT_TRUE(stung) << "the wasp never stung the player";
        wasp = Find("wasp", c.waspX);
        ASSERT_GE(wasp, 0);
        EXPECT_EQ(p.damageSource, wasp);
        EXPECT_EQ(100 - p.health, entityDefs[entities[wasp].def].values[DV_DAMAGE]);
    }
}

}  // namespace

namespace {

// The health a trooper placed at x has left; 0 once it is gone.
int32_t HealthLeft(float x) {
    int32_t i = Find("trooper", x);
    return i < 0 ? 0 : std::max(0, entities[i].health);
}

// What the player fires at troopers on the Street, and how it bursts.
struct Blow {
    const char* shot;
    int32_t slot;
    bool blast;  // it bursts in a blast; else it hurts what it touches
};

const Blow kBlows[] = {{"rocket", 1, true}, {"charge_bolt", 2, false}};

// The height of the Street's floor at x: it rises a unit a unit up the
// slope from x 1000 to the upper street at 100, and three units in four up
// the ramp from x 4200 to the exit's floor at 250.
float StreetFloor(float x) {
    if (x < 4200.0f) {
        return std::max(0.0f, std::min(x, 1100.0f) - 1000.0f);
    }
    return 100.0f + 0.75f * (std::min(x, 4400.0f) - 4200.0f);
}

// Where the player stands to fire: dropped from (x, y) onto what is below,
// with the pointer aim units above the first trooper's feet.
struct Stand {
    float x, y, aim;
};

// The player on the Street's floor at x, with the pointer where a
// trooper's body is aimed at.
Stand OnTheFloorAt(float x) {
    return Stand{x, 150.0f, entityDefs[G_EntityIndex("trooper")].verticalOffset};
}

// A new game on the Street on Normal with troopers of 40 health placed at
// xs (and no other enemy), and the player standing where stand puts it
// with the weapon's slot in hand. Then the player fires at the first
// trooper in ticks of ms until what it fired flies no more. The troopers
// hold where they stand, and their fire: their rounds would hurt the
// troopers before them. before holds the troopers as they stood before the
// last tick.
::testing::AssertionResult FireUntilItEnds(const Blow& blow, const Stand& stand, const std::vector<float>& xs,
                                           uint32_t ms, std::vector<Entity>* before) {
    if (!StartDemoLevelOnNormal("Level_1")) {
        return ::testing::AssertionFailure() << "the Street did not start";
    }
    KeepOnly(-1);
    for (float x : xs) {
        // Dropped from a little above the floor.
        if (G_SpawnEntity("trooper", x, StreetFloor(x) + 20.0f, 1, 0, 0, false) < 0) {
            return ::testing::AssertionFailure() << "no trooper placed at " << x;
        }
    }
    const int32_t shot = G_EntityIndex(blow.shot);
    Entity& p = DropPlayerAt(stand.x, stand.y);
    p.ammo[blow.slot] = 5;
    G_SelectWeapon(0, blow.slot);
    auto frame = [&](uint32_t tick, bool fire) {
        for (float x : xs) {
            int32_t i = Find("trooper", x);
            if (i >= 0) {
                Entity& t = entities[i];
                t.speed = 0.0f;
                t.velocityX = t.velocityY = 0.0f;
                t.timers[TIMER_NUMB] = G_EntityClock(t) + 1000;
            }
        }
        int32_t first = Find("trooper", xs[0]);
        if (first >= 0) {
            PointAt(entities[first].x, entities[first].y + stand.aim);
        }
        inputMouse[0] = fire ? 1 : 0;
        G_CameraFollow(players[0], true);
        RunWorldTick(tick);
    };
    for (int k = 0; k < 60 || (!p.onGround && k < 3000 / 16); k++) {
        frame(16, false);
    }
    if (!p.onGround || p.weaponSlot != blow.slot) {
        return ::testing::AssertionFailure() << "the player does not stand with the weapon in hand";
    }
    for (float x : xs) {
        if (HealthLeft(x) != 40) {
            return ::testing::AssertionFailure() << "the trooper at " << x << " was hurt before the shot";
        }
    }
    bool flew = false;
    for (int k = 0; k < 3000 / (int)ms; k++) {
        before->clear();
        for (float x : xs) {
            before->push_back(entities[Find("trooper", x)]);
        }
        frame(ms, k < 3);
        const bool flies = !InFlight(shot, ENTITY_PLAYER1).empty();
        if (flew && !flies) {
            return ::testing::AssertionSuccess();
        }
        flew = flew || flies;
    }
    return ::testing::AssertionFailure() << (flew ? "it flew on" : "nothing was fired");
}

// What was fired at the first trooper ended in the tick just run: it burst
// in that tick, where it touched that trooper. Its edge met the trooper's
// side there; the look that found the touch lies within its own width past
// there, and the blood a bolt spills lands within a unit of it. x and y:
// the burst's centre.
void ExpectBurstWhereItTouched(const Blow& blow, const Entity& first, float* x, float* y) {
    EXPECT_LT(Find(blow.shot), 0) << "it is there still, after the tick it touched the first trooper";
    EXPECT_LT(HealthLeft((float)first.spawnXi), 40) << "the first trooper was not hurt in the tick it was touched";
    *x = -1.0f;
    *y = -1.0f;
    if (!(blow.blast ? BlastOfThisTick(x, y) : BloodOfThisTick(x, y))) {
        ADD_FAILURE() << "no burst in the tick it touched";
        return;
    }
    const float width = entityTemplates[G_EntityIndex(blow.shot)].width;
    const float touch = first.x - first.width - width;
    const float jitter = blow.blast ? 0.01f : 1.0f;
    EXPECT_GE(*x, touch - jitter) << "burst short of the first trooper";
    EXPECT_LE(*x, touch + width + jitter) << "burst past where it touched the first trooper";
}

// A rocket and a charged bolt fired from x 600 on the Street's flat floor
// at a row of three troopers of 40 health (x 800, 840 and 880), at frames
// of 16, 33, 50 and 77 ms: each bursts on the first trooper in the tick it
// touches it, where it touched. The rocket's blast is centred there and
// hurts each trooper as a blast from there does; the bolt's damage is the
// first trooper's alone. A blow that touched a body flew on a frame before
// it burst: 14 units past the touch at 16 ms, 69 at 77 ms, where the
// rocket's blast hurt the trooper behind the first the most.
TEST_F(DemoHitsTest, ARocketOrChargedBoltBurstsWhereItTouchesTheFirstOfARowAtAnyFrameTime) {
    ASSERT_TRUE(LoadDemoScripts());
    Input_LoadBindings();
    const std::vector<float> row = {800.0f, 840.0f, 880.0f};
    for (const Blow& blow : kBlows) {
        for (uint32_t ms : {16u, 33u, 50u, 77u}) {
            SCOPED_TRACE(std::string(blow.shot) + " at frames of " + std::to_string(ms) + " ms");
            std::vector<Entity> before;
            ASSERT_TRUE(FireUntilItEnds(blow, OnTheFloorAt(600.0f), row, ms, &before));
            float x;
            float y;
            ExpectBurstWhereItTouched(blow, before[0], &x, &y);
            const int32_t shot = G_EntityIndex(blow.shot);
            const int32_t damage = entityDefs[shot].values[DV_DAMAGE];
            for (size_t t = 0; t < row.size(); t++) {
                SCOPED_TRACE("trooper " + std::to_string(t + 1));
                int32_t lost = 40 - HealthLeft(row[t]);
                if (blow.blast) {
                    EXPECT_EQ(lost,
                              std::min(40, BlastDeals(before[t], x, y, damage, (float)entityTemplates[shot].splashRadius)));
                } else {
                    EXPECT_EQ(lost, t == 0 ? damage : 0);
                }
            }
        }
    }
}

// A rocket and a charged bolt fired along the Street's flat floor at a
// trooper standing at the foot of the slope up to the street beyond (the
// slope meets the floor at x 1000; the trooper stands at 1005), from
// places a few steps apart, in slow frames: each bursts where it touched
// the trooper, and the bolt hurts it by its damage. A fast shot in a slow
// frame passed the trooper and met the slope in one move, and burst on
// the slope: the bolt spared the trooper, and the rocket's blast took less.
TEST_F(DemoHitsTest, ARocketOrChargedBoltBurstsOnABodyBeforeTheSlopeItWouldMeetInTheSameTick) {
    ASSERT_TRUE(LoadDemoScripts());
    Input_LoadBindings();
    const std::vector<float> trooper = {1005.0f};
    for (const Blow& blow : kBlows) {
        for (uint32_t ms : {50u, 77u}) {
            for (float from = 780.0f; from <= 850.0f; from += 10.0f) {
                SCOPED_TRACE(std::string(blow.shot) + " from " + std::to_string((int)from) + " at frames of " +
                             std::to_string(ms) + " ms");
                std::vector<Entity> before;
                ASSERT_TRUE(FireUntilItEnds(blow, OnTheFloorAt(from), trooper, ms, &before));
                float x;
                float y;
                ExpectBurstWhereItTouched(blow, before[0], &x, &y);
                if (!blow.blast) {
                    EXPECT_EQ(40 - HealthLeft(trooper[0]), entityDefs[G_EntityIndex(blow.shot)].values[DV_DAMAGE]);
                }
            }
        }
    }
}

// One rocket that bursts on a trooper of the Street at full health kills
// it, wherever the player's rocket meets it: on the floor, on the slope and
// on the ramp to the exit, on the street above the slope fired up at from
// the floor, and on the floor below fired down at from the slope's top and
// from the roof's edge, with the pointer at its feet, its middle or its
// head where a rocket fired so meets it, in frames of 16 to 77 ms. A burst
// at the middle of its side, the farthest from both its feet and its top,
// is where the blast falls off the most: a rocket of 40 left it up to 6
// points there.
TEST_F(DemoHitsTest, ARocketBurstingOnATrooperAtFullHealthKillsItWhereverItMeetsIt) {
    ASSERT_TRUE(LoadDemoScripts());
    Input_LoadBindings();
    struct Case {
        const char* where;
        float trooperX;
        float playerX, playerY;  // dropped from there onto what is below
        std::vector<float> aims;  // heights above its feet the pointer is on
    } cases[] = {
        {"on the floor", 800.0f, 600.0f, 150.0f, {4.0f, 17.0f, 30.0f}},
        {"on the slope", 1090.0f, 850.0f, 150.0f, {10.0f, 17.0f, 26.0f}},
        {"on the ramp to the exit", 4350.0f, 4150.0f, 250.0f, {10.0f, 17.0f, 30.0f}},
        {"on the street above the slope", 1150.0f, 850.0f, 150.0f, {26.0f, 30.0f}},
        {"on the floor below the slope's top", 900.0f, 1104.0f, 250.0f, {4.0f, 17.0f, 26.0f}},
        {"on the street below the roof's edge", 2100.0f, 1893.0f, 450.0f, {0.0f, 10.0f}},
    };
    const Blow& rocket = kBlows[0];
    const int32_t shot = G_EntityIndex(rocket.shot);
    for (const Case& c : cases) {
        for (float aim : c.aims) {
            for (uint32_t ms : {16u, 25u, 40u, 60u, 77u}) {
                SCOPED_TRACE(std::string(c.where) + ", the pointer " + std::to_string((int)aim) +
                             " above its feet, at frames of " + std::to_string(ms) + " ms");
                std::vector<Entity> before;
                ASSERT_TRUE(FireUntilItEnds(rocket, Stand{c.playerX, c.playerY, aim}, {c.trooperX}, ms, &before));
                float x;
                float y;
                ASSERT_TRUE(BlastOfThisTick(&x, &y)) << "no burst in the tick it ended";
                const Entity& t = before[0];
                const float reach = entityTemplates[shot].width + 0.01f;
                ASSERT_TRUE(fabsf(x - t.x) <= t.width + reach && y >= t.y - reach && y <= t.y + t.height + reach)
                    << "burst at " << x << " " << y << ", not on the trooper at " << t.x << " " << t.y;
                EXPECT_EQ(HealthLeft(c.trooperX), 0) << "the trooper lived through the blast";
            }
        }
    }
}

}  // namespace
