// The demo's enemies hurt a player only from where that player sees them:
// every level of the demo, played alone and in split-screen co-op, with
// the players standing a while at each place along every floor, a lone
// player looking ahead at every other place, and the camera of each view
// taken from the frame as it is drawn.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "effects/effects.h"
#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"
#include "render/render.h"
#include "tests/game/move_test_support.h"
#include "tests/render/draw_recorder.h"
#include "tests/support/input_driver.h"
#include "tests/support/demo_content.h"
#include "tests/support/test_support.h"
#include "world/map.h"

namespace {

// A player's picture: the 800 x 600 screen around its view's camera, or
// the 800 x 300 half of a split screen, whose camera is its top edge's
// middle.
struct ViewBox {
    bool set = false;
    float x0 = 0.0f, x1 = 0.0f, y0 = 0.0f, y1 = 0.0f;
    bool Holds(float x, float y) const { return set && x0 < x && x < x1 && y0 < y && y < y1; }
};

// Each player's view as the last frame drew it, read from the world
// transform each view pushes after it sets its projection.
void ViewsOfTheFrame(ViewBox views[2]) {
    views[0] = views[1] = ViewBox();
    int32_t view = -1;
    for (const DrawCall& call : DrawRecorder::Calls()) {
        if (call.name == "setOrtho") {
            view = (int32_t)call.args[0];
        } else if (call.name == "pushTranslate" && view >= 0 && view <= 2) {
            float cx = 400.0f - (float)call.args[0];
            float cy = (view == 1 ? 600.0f : 300.0f) - (float)call.args[1];
            ViewBox box;
            box.set = true;
            box.x0 = cx - 400.0f;
            box.x1 = cx + 400.0f;
            box.y0 = cy - 300.0f;
            box.y1 = view == 0 ? cy + 300.0f : cy;
            if (view == 0) {
                views[0] = views[1] = box;
            } else {
                views[view - 1] = box;
            }
            view = -1;
        }
    }
}

bool IsEnemy(const Entity& e) {
    return G_ValidDef(e.def) && entityDefs[e.def].values[DV_S_SCORE] > 0 && !G_IsPlayerRef(e.owner);
}

// Who each entity of the table is from tick to tick: the table keeps its
// order when entities go and adds new ones at its end, so an entity is the
// next one of the last tick's list of its kind standing where it stood.
class Identities {
public:
    void Reset() {
        last_.clear();
        ids_.clear();
    }
    void Update() {
        std::vector<Known> now;
        ids_.assign((size_t)numEntities, -1);
        size_t from = 0;
        for (int32_t i = 0; i < numEntities; i++) {
            const Entity& e = entities[i];
            size_t k = from;
            while (k < last_.size() &&
                   !(last_[k].def == e.def && std::fabs(last_[k].x - e.x) < 64.0f && std::fabs(last_[k].y - e.y) < 64.0f)) {
                k++;
            }
            int32_t id = next_++;
            if (k < last_.size()) {
                id = last_[k].id;
                from = k + 1;
            }
            ids_[(size_t)i] = id;
            now.push_back({e.def, e.x, e.y, id});
        }
        last_ = now;
    }
    int32_t Of(int32_t index) const { return index >= 0 && (size_t)index < ids_.size() ? ids_[(size_t)index] : -1; }
    // Whether the entity at index came into the table this tick.
    bool IsNew(int32_t index) const { return Of(index) >= firstOfTick_; }
    void StartTick() { firstOfTick_ = next_; }

private:
    struct Known {
        int32_t def;
        float x, y;
        int32_t id;
    };
    std::vector<Known> last_;
    std::vector<int32_t> ids_;
    int32_t next_ = 0;
    int32_t firstOfTick_ = 0;
};

// A place a player stands: a point on a floor of the level.
struct Station {
    float x, y;
};

// Every 150 units along each floor line of the level (walls and ceilings
// left out), short of the exits.
std::vector<Station> Stations() {
    std::vector<Station> stations;
    for (int32_t i = 0; i < numMapLinedefs; i++) {
        const Linedef& l = mapLinedefs[i];
        if (l.vertical || mapLinedefKinds[i] != 0) {
            continue;
        }
        float left = std::fmin(l.x1, l.x2), right = std::fmax(l.x1, l.x2);
        for (float x = left + 40.0f; x <= right - 40.0f; x += 150.0f) {
            float y = l.y1 + (l.y2 - l.y1) * (x - l.x1) / (l.x2 - l.x1);
            bool atExit = false;
            for (int32_t t = 0; t < numMapTriggers; t++) {
                const Trigger& exit = mapTriggers[t];
                atExit = atExit || (exit.type == TRIGGER_EXIT && x > (float)exit.xMin - 60.0f);
            }
            if (!atExit) {
                stations.push_back({x, y});
            }
        }
    }
    return stations;
}

// No attacker: what a player's last attacker is set to before a tick.
const int32_t kNoAttacker = -1000000;

void Stand(Entity& p, float x, float y) {
    p.x = x;
    p.y = y + p.width + 2.0f;
    p.velocityX = p.velocityY = 0.0f;
    p.onGround = 0;
    p.visColumn = Map_VisColumn(x);
}

class UnseenFireTest : public EngineTest {
protected:
    // One level on Normal as a new game starts it, for one player or two.
    void Start(const char* level, int32_t players) {
        ASSERT_TRUE(LoadDemoScripts());
        gamePlayerDef = G_EntityIndex(Cfg_GetString("user_player"));
        Cfg_Set("user_skill", 1, "");
        Cfg_Set("map_nextmap", 0, level);
        sysReady = 1;
        Input_Init();
        GUI_StartNewGame(players, false, false, true);
        for (int k = 0; k < 400 && (seqActive || gameLevelStartPending); k++) {
            RunWorldTick(16);
        }
        ASSERT_STREQ(mapName, level);
        ASSERT_EQ(numPlayers, players);
        ASSERT_EQ(gameSkill, 1);
        DrawRecorder::Install();
        identities_.Reset();
        ASSERT_GE(inputBindings[CONTROL_PEEK], 0) << "a key looks ahead";
    }

    // The player looks ahead with its key toward one side, the pointer
    // level with it near that edge of the screen, or stops looking.
    void LookAhead(bool on, bool right) {
        if (on != peeking_) {
            Test_KeyPacket(inputBindings[CONTROL_PEEK], on);
            peeking_ = on;
        }
        inputPointerX = on ? (right ? 780 : 20) : 400;
        inputPointerY = 240;
    }

    // One tick of the game and the frame it draws.
    void Tick(ViewBox views[2]) {
        identities_.StartTick();
        Input_Update();
        RunWorldTick(16);
        DrawRecorder::Clear();
        G_DrawFrame(false);
        ViewsOfTheFrame(views);
        identities_.Update();
    }

    // The level swept station by station: each hurt a player takes from an
    // enemy must come from one standing in that player's view, or from a
    // shot it fired from there a moment before; the players are kept alive
    // to take every shot. Returns the hurts judged.
    int32_t Sweep(const char* level, std::vector<std::string>* unfair) {
        const uint32_t kStandMs = 3000, kFlightMs = 3000;
        int32_t judged = 0;
        uint32_t now = 0;
        // Per player and enemy: the last projectile it launched, when, and
        // whether from within that player's view.
        struct Launch {
            uint32_t ms;
            bool seen;
        };
        std::vector<Launch> launches[2];
        ViewBox views[2];
        std::vector<Station> stations = Stations();
        for (size_t k = 0; k < stations.size(); k++) {
            const Station& s = stations[k];
            if (strcmp(mapName, level) != 0 || gameLevelEnding) {
                break;
            }
            // At every other place the player of a one-player game looks
            // ahead, one way or the other: its picture then leaves the
            // player off its middle.
            LookAhead(numPlayers == 1 && k % 2 == 1, k % 4 == 1);
            Stand(players[0], s.x, s.y);
            if (numPlayers > 1) {
                Stand(players[1], s.x + 200.0f, s.y);
            }
            for (uint32_t ms = 0; ms < kStandMs; ms += 16) {
                int32_t health[2] = {players[0].health, players[1].health};
                int32_t lives = players[0].lives;
                // The attacker a hurt names this tick; what it named before
                // is put back when nothing did.
                int32_t before[2] = {players[0].damageSource, players[1].damageSource};
                players[0].damageSource = players[1].damageSource = kNoAttacker;
                Tick(views);
                int32_t attackers[2] = {players[0].damageSource, players[1].damageSource};
                for (int32_t p = 0; p < 2; p++) {
                    if (players[p].damageSource == kNoAttacker) {
                        players[p].damageSource = before[p];
                    }
                }
                now += 16;
                for (int32_t i = 0; i < numEntities; i++) {
                    const Entity& shot = entities[i];
                    int32_t o = shot.owner;
                    if (!identities_.IsNew(i) || G_DefOf(shot).thinkKind != AI_MISSILE || o < 0 || o >= numEntities ||
                        !IsEnemy(entities[o])) {
                        continue;
                    }
                    for (int32_t p = 0; p < numPlayers; p++) {
                        size_t id = (size_t)identities_.Of(o);
                        if (launches[p].size() <= id) {
                            launches[p].resize(id + 1, Launch{0, false});
                        }
                        launches[p][id] = {now, views[p].Holds(entities[o].x, entities[o].y)};
                    }
                }
                for (int32_t p = 0; p < numPlayers; p++) {
                    Entity& pl = players[p];
                    bool hurt = pl.health < health[p] || (p == 0 && pl.lives < lives);
                    int32_t a = attackers[p];
                    if (hurt && a >= 0 && a < numEntities && IsEnemy(entities[a])) {
                        judged++;
                        const Entity& e = entities[a];
                        size_t id = (size_t)identities_.Of(a);
                        bool seenNow = views[p].Holds(e.x, e.y);
                        bool shotSeen = id < launches[p].size() && launches[p][id].seen &&
                                        now - launches[p][id].ms <= kFlightMs;
                        if (!seenNow && !shotSeen) {
                            char line[256];
                            snprintf(line, sizeof(line),
                                     "%s, %d player(s): player %d at (%.0f, %.0f) hurt by the %s at (%.0f, %.0f), "
                                     "its view %.0f..%.0f x %.0f..%.0f",
                                     level, numPlayers, p + 1, pl.x, pl.y, G_DefOf(e).name, e.x, e.y, views[p].x0,
                                     views[p].x1, views[p].y0, views[p].y1);
                            unfair->push_back(line);
                        }
                    }
                    if (pl.health < 100 && pl.health > 0) {
                        pl.health = 100;
                    }
                }
            }
        }
        LookAhead(false, false);
        return judged;
    }

    Identities identities_;
    bool peeking_ = false;
};

TEST_F(UnseenFireTest, EveryChapterAloneAndInCoopHurtsOnlyFromWithinTheView) {
    int32_t judged = 0;
    std::vector<std::string> unfair;
    for (const char* level : {"Level_1", "Level_2", "Level_3"}) {
        for (int32_t players : {1, 2}) {
            SCOPED_TRACE(std::string(level) + (players == 1 ? " alone" : " in co-op"));
            Start(level, players);
            if (HasFatalFailure()) {
                return;
            }
            judged += Sweep(level, &unfair);
        }
    }
    // The sweep met the enemies: they hurt the players, from where they may.
    EXPECT_GT(judged, 50);
    std::string all;
    for (const std::string& line : unfair) {
        all += line + "\n";
    }
    EXPECT_TRUE(unfair.empty()) << unfair.size() << " of " << judged << " hurts from beyond the view:\n" << all;
}

// A trooper on the test bed's upper street, alone with the players: it
// may fire only while it stands in the picture of the player it fights.
// Just beyond the screen's edge it stands within the distance a trooper
// fires from, and with the player looking ahead away from it, within its
// round's reach: both shots came from a trooper nobody saw.
TEST_F(UnseenFireTest, ATrooperBeyondThePictureHoldsItsFire) {
    struct Case {
        int32_t players;
        float trooperX;  // the player stands at 1400
        bool lookAway;
        bool mustFire;  // it starts in the picture: it fires
    } cases[] = {
        {1, 1680.0f, false, true}, {1, 1820.0f, false, false}, {1, 1060.0f, true, false},
        {2, 1680.0f, false, true}, {2, 1820.0f, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.players << " player(s), the trooper at " << c.trooperX
                                        << (c.lookAway ? ", looking away" : ""));
        Start("Testbed", c.players);
        if (HasFatalFailure()) {
            return;
        }
        mapFodderList = -1;
        for (int32_t i = numEntities - 1; i >= 0; i--) {
            if (IsEnemy(entities[i])) {
                G_DeleteEntity(i);
            }
        }
        int32_t trooper = G_SpawnEntity("trooper", c.trooperX, 100.0f, c.trooperX > 1400.0f ? 1 : 0, 0, 0, false);
        ASSERT_GE(trooper, 0);
        entities[trooper].y = 100.0f + entities[trooper].width;
        entities[trooper].visColumn = Map_VisColumn(c.trooperX);
        entities[trooper].keepActive = 1;
        int32_t fired = 0, unseen = 0;
        ViewBox views[2];
        Stand(players[0], 1400.0f, 100.0f);
        Stand(players[1], 1360.0f, 100.0f);
        Tick(views);
        // Each shot's tracer starts at the muzzle of the enemy that fired
        // it; whether that enemy stood in a player's picture is judged by
        // the frame drawn before the tick it fired in.
        struct Shooter {
            float x, y;
            bool seen;
        };
        for (int32_t k = 0; k < 400; k++) {
            // The players hold their places, kept alive, the first looking
            // ahead away from the trooper or not.
            LookAhead(c.lookAway, c.trooperX < 1400.0f);
            Stand(players[0], 1400.0f, 100.0f);
            if (numPlayers > 1) {
                Stand(players[1], 1360.0f, 100.0f);
            }
            std::vector<std::vector<int32_t>> before;
            for (int32_t b = 0; b < numFxBeams; b++) {
                const Beam& beam = fxBeams[b];
                before.push_back({beam.x1, beam.y1, beam.x2, beam.y2, (int32_t)beam.endTime});
            }
            std::vector<Shooter> shooters;
            for (int32_t i = 0; i < numEntities; i++) {
                const Entity& e = entities[i];
                if (IsEnemy(e)) {
                    bool seen = views[0].Holds(e.x, e.y) || (numPlayers > 1 && views[1].Holds(e.x, e.y));
                    shooters.push_back({e.x, e.y, seen});
                }
            }
            Tick(views);
            for (int32_t b = 0; b < numFxBeams; b++) {
                const Beam& beam = fxBeams[b];
                std::vector<int32_t> key = {beam.x1, beam.y1, beam.x2, beam.y2, (int32_t)beam.endTime};
                if (!beam.active || beam.mode != -1 || std::find(before.begin(), before.end(), key) != before.end()) {
                    continue;
                }
                const Shooter* by = nullptr;
                for (const Shooter& e : shooters) {
                    float d = std::hypot(e.x - (float)beam.x1, e.y - (float)beam.y1);
                    if (d < 60.0f && (!by || d < std::hypot(by->x - (float)beam.x1, by->y - (float)beam.y1))) {
                        by = &e;
                    }
                }
                if (by) {
                    fired++;
                    unseen += by->seen ? 0 : 1;
                }
            }
            for (int32_t p = 0; p < numPlayers; p++) {
                players[p].health = 100;
            }
        }
        LookAhead(false, false);
        EXPECT_EQ(unseen, 0) << "shots from beyond the view";
        if (c.mustFire) {
            EXPECT_GT(fired, 0) << "it fights";
        }
    }
}

}  // namespace
