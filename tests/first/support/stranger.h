// A stranger at the keyboard: plays a first-game level the way a new player
// does, through the keys and the mouse the game reads, never by moving the
// player, healing it or holding the enemies. It knows only what it took in
// from the screen: it looks at the drawn frame now and then (a few times a
// second at most), sees an enemy only where that frame shows it, and acts
// on each look a moment after it. It aims at the nearest enemy it saw,
// where that enemy showed 1 to 1.5 seconds before, with a spread; it
// walks by pressing a key for as long as its looks taught it a press
// carries the player, and the other way to stop, and looks again; held up
// by a wall or a crate it hops, by an enemy's body it does not. It
// follows a route of steps that say where to walk and what to use; before
// each step it may stand a while and look about, finding its way, until
// it is hurt. Every time it counts is game time.
// It needs the game drawn in an 800 x 600 window (a Gl test).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What a stranger is: how often it looks, how late it acts, how wide its
// shots spread, how often it clicks and how long it looks about.
struct StrangerLimits {
    uint32_t seed = 1;
    // The screen is looked at this often; all the stranger knows of the
    // enemies and of where the player stands comes from these looks.
    uint32_t lookMs = 250;
    // Each shot lands up to this far (pixels of the 800 x 600 view, each
    // way) off its aim.
    float spread = 32.0f;
    // Clicks of the fire button come no quicker than this (and up to a
    // tenth of a second later).
    uint32_t clickMs = 300;
    // Before each step of its route the stranger stands and looks about for
    // half of this up to all of it, until a look shows the player hurt.
    uint32_t ponderMs = 0;
    // The game's frames: sixty a second, or fewer on a busy machine.
    uint32_t frameMs = 16;
    // What the stranger does follows the last look at least this old.
    uint32_t reactMs = 500;
    // Walks on as most new players do: presses on toward where the level
    // leads while enemies are still about instead of standing to clear
    // them, fights what shows ahead, and turns to what comes from behind
    // only once it hurts. Without it the stranger stands, looks about and
    // shoots whatever shows, on either side.
    bool walksOn = true;
    // Walks briskly, as one who knows where it is going: a place however
    // far off in one press, and the next press as soon as a look since the
    // last one ended shows where the player got to, sliding or not. Without
    // it a press lasts 1.5 s at most and the next comes only once two
    // looks show the player standing.
    bool brisk = false;
    // Holds the fire button down while an enemy it has taken in shows, as
    // many players do, moving the pointer after it as it goes; lets go
    // once none shows, or after holding it a few seconds, and presses
    // again a moment later. Without it the stranger clicks.
    bool holdsFire = false;
    // Stands to fight an enemy that shows close ahead, letting go of the
    // walk key, for a few seconds at most, instead of walking on past it or
    // hopping away; walks on once none shows close ahead.
    bool standsToFight = false;
};

enum StrangerStepKind {
    // Walk until the player is seen standing at x.
    STRANGER_WALK,
    // Walk to x, then run toward x2 with a jump from there.
    STRANGER_JUMP,
    // Walk into the box [x, x2] and press use (S) once seen standing in it;
    // with a mark, press again now and then until the player is seen past
    // it.
    STRANGER_USE,
    // Stand (and fight) for ms.
    STRANGER_WAIT,
    // Stand (and fight) until no enemy has shown on the screen for ms.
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
    // Game time of each death, and where the player fell.
    std::vector<uint32_t> deathMs;
    std::vector<float> deathX;
    int32_t livesLeft = 0;
    int32_t health = 0;
    uint32_t gameMs = 0;
    // The route step the run was at when it ended.
    int32_t step = 0;
    int32_t shots = 0;
    // Looks that drew the frame (an enemy near the view).
    int32_t framesLooked = 0;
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
