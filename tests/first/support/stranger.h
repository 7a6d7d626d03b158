// A stranger at the keyboard: plays a first-game level the way a new player
// does, through the keys and the mouse the game reads, never by moving the
// player, healing it or holding the enemies. It sees only what the screen
// shows, reacts a moment late, aims at the nearest enemy on the screen
// where that enemy was about a second before, with a spread, and follows a
// route of steps that say where to walk and what to use; before each step
// it stands a while and looks about, finding its way. Every time it counts
// is game time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What a stranger is: how late it reacts and aims, how wide its shots
// spread, how often it clicks and how long it looks about.
struct StrangerLimits {
    uint32_t seed = 1;
    // What the stranger does follows what the screen showed this long ago.
    uint32_t reactMs = 300;
    // It aims where the enemy was this long ago; an enemy on the screen for
    // less time is not fired at yet.
    uint32_t aimLateMs = 1000;
    // Each shot lands up to this far (world units, each way) off its aim.
    float spread = 32.0f;
    // Clicks of the fire button come no quicker than this (and up to a
    // tenth of a second later).
    uint32_t clickMs = 300;
    // Before each step of its route the stranger stands and looks about for
    // half of this up to all of it.
    uint32_t ponderMs = 0;
    // The game's frames: sixty a second, or fewer on a busy machine.
    uint32_t frameMs = 16;
};

enum StrangerStepKind {
    // Walk until the player stands at x (within a third of a stride).
    STRANGER_WALK,
    // Walk toward x2, jumping as the player passes x.
    STRANGER_JUMP,
    // Walk into the box [x, x2] and press use (S) standing in it; with a
    // mark, press again now and then until the player has gone past it.
    STRANGER_USE,
    // Stand (and fight) for ms.
    STRANGER_WAIT,
    // Stand (and fight) until no enemy has been on the screen for ms.
    STRANGER_CLEAR,
};

struct StrangerStep {
    StrangerStepKind kind;
    float x;
    float x2;
    uint32_t ms;
    // STRANGER_USE: the height the player must pass, upward (above) or
    // downward; none when hasMark is false.
    bool hasMark;
    float markY;
    bool above;
};

StrangerStep StrangerWalk(float x);
StrangerStep StrangerJump(float at, float x);
StrangerStep StrangerUse(float xmin, float xmax);
// Use until the player stands above (or below) y: a teleport or a lift.
StrangerStep StrangerUseUntil(float xmin, float xmax, float y, bool above);
// Use until the level ends: an exit that may not open at once.
StrangerStep StrangerUseExit(float xmin, float xmax);
StrangerStep StrangerWait(uint32_t ms);
StrangerStep StrangerClear(uint32_t ms);

struct StrangerResult {
    // The level ended at its exit with the player alive.
    bool reachedExit = false;
    bool gameOver = false;
    int32_t deaths = 0;
    // Game time of each death.
    std::vector<uint32_t> deathMs;
    int32_t livesLeft = 0;
    int32_t health = 0;
    uint32_t gameMs = 0;
    // The route step the run was at when it ended.
    int32_t step = 0;
    int32_t shots = 0;
    // Lines of what happened: steps and deaths, and the state each second
    // when PLIXO_STRANGER_TRACE is set (then printed too).
    std::string trace;
};

// A new game on the level at the current skill, as the menu starts one.
void Stranger_NewGame(const char* level);
// The next level with all the player carries, as the intermission's
// CONTINUE enters it.
void Stranger_NextLevel();
// Plays the level in hand along the route until it ends at its exit, the
// game is over or patienceMs of game time have passed.
StrangerResult Stranger_Play(const std::vector<StrangerStep>& route, const StrangerLimits& limits,
                             uint32_t patienceMs);
