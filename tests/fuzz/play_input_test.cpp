// The play fuzz targets' inputs, each from the state a fresh process has:
// an input plays the same game alone as after another one in the process.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "effects/effects.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/os/os.h"
#include "render/render.h"
#include "tests/fuzz/fuzz_play_input.h"
#include "tests/support/test_paths.h"
#include "tests/support/test_support.h"
#include "world/map.h"

namespace {

#if PLIXO_GAME == 2
const char kSeeds[] = "/tests/fuzz/seeds/play/";
#else
const char kSeeds[] = "/tests/fuzz/seeds/first_play/";
#endif

class FuzzPlayInput : public EngineTest {
protected:
    static std::string Seed(const char* name) { return ReadTextFile(std::string(testSourceDir) + kSeeds + name); }

    static void Play(const std::string& input) {
        Fuzz_PlayInput((const uint8_t*)input.data(), input.size());
    }
};

void PutEntity(std::ostringstream& out, const Entity& e) {
#if PLIXO_GAME == 2
    out << e.def << ' ' << e.velocityX << ' ' << e.velocityY;
#else
    out << e.defIndex << ' ' << e.velX << ' ' << e.velY << ' ' << (int)e.removeRequest;
#endif
    out << ' ' << e.x << ' ' << e.y << ' ' << e.health << ' ' << (int)e.hidden;
    for (uint32_t timer : e.timers) {
        out << ' ' << timer;
    }
    out << '\n';
}

// What a played input leaves, in numbers: the entities, the player, the
// clocks, the score, the triggers' states and times, the effects under way,
// the camera and the random generator's next number.
std::string PlayedState() {
    std::ostringstream out;
    out << "entities " << numEntities << '\n';
    for (int32_t i = 0; i < numEntities && i < ENTITY_MAX; i++) {
        PutEntity(out, entities[i]);
    }
    out << "player ";
    PutEntity(out, players[0]);
    for (int32_t ammo : players[0].ammo) {
        out << ammo << ' ';
    }
    out << "\nclocks";
    for (uint32_t clock : gameClocks) {
        out << ' ' << clock;
    }
    out << "\nscore " << gameScore << " kills " << gameKills << "\ntriggers " << numMapTriggers << '\n';
    for (int32_t t = 0; t < numMapTriggers && t < MAP_MAX_TRIGGERS; t++) {
        out << mapTriggers[t].state << ' ' << mapTriggers[t].timer1 << ' ' << mapTriggers[t].timer2 << '\n';
    }
    out << "effects";
    for (int32_t count : numFxParticles) {
        out << ' ' << count;
    }
    out << ' ' << numFxExplosions << ' ' << numFxBeams << "\ncamera " << cameraX << ' ' << cameraY;
    out << "\nrandom " << OS_Random() << '\n';
    return out.str();
}

// Where two states part: their first line that differs, "(none)" standing
// for the end of the shorter.
std::string FirstDifference(const std::string& a, const std::string& b) {
    std::istringstream left(a), right(b);
    std::string l, r;
    for (int line = 1;; line++) {
        bool moreLeft = (bool)std::getline(left, l);
        bool moreRight = (bool)std::getline(right, r);
        if (!moreLeft && !moreRight) {
            return "no difference";
        }
        if (!moreLeft || !moreRight || l != r) {
            return "line " + std::to_string(line) + ":\n  " + (moreLeft ? l : "(none)") + "\n  " +
                   (moreRight ? r : "(none)");
        }
    }
}

// A level of spawners without a player start, after a level of hundreds of
// enemies: nothing the other level left (its player, the clocks, the random
// generator, the effects under way) carries into this one.
TEST_F(FuzzPlayInput, AnInputPlaysAsInAFreshProcessAfterAnother) {
    const std::string input = Seed("spawners_no_start.map");
    const std::string other = Seed("many_entities.map");
    ASSERT_FALSE(input.empty());
    ASSERT_FALSE(other.empty());
    Play(input);
    const std::string alone = PlayedState();
    Play(other);
    ASSERT_TRUE(PlayedState() != alone) << "the other input leaves the same state";
    Play(input);
    std::string after = PlayedState();
    EXPECT_TRUE(after == alone) << FirstDifference(alone, after);
    // And once more after itself.
    Play(input);
    after = PlayedState();
    EXPECT_TRUE(after == alone) << FirstDifference(alone, after);
}

}  // namespace
