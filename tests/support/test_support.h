// Shared test fixtures: a temporary working folder, file helpers, an
// injectable clock and the reset of the engine's global tables.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

// Writes a file below the current folder, creating its folders.
void WriteTextFile(const std::string& path, const std::string& content);
std::string ReadTextFile(const std::string& path);
bool FileExists(const std::string& path);
// The lines of the current log file, without their line breaks.
std::vector<std::string> ReadLogLines();
// How many lines of the current log are exactly this line.
int LogLineCount(const std::string& line);
// The log's lines of the levels and sequences loaded, in order (either
// game's words).
std::vector<std::string> LoadLines();
std::string ReadLog();
// Bytes of every value, 0 and line breaks among them, the same for one seed:
// a file that was never a text.
std::string NoiseBytes(size_t count, uint32_t seed);
// The text that many times over, as a file of many like lines.
std::string Repeat(const std::string& text, int times);
// The particles run throws, from empty tables and one seed, one line each
// (kind, place, speed, size, life): two runs that threw the same pieces
// read the same.
std::string ParticlesThrownBy(const std::function<void()>& run);
// Some particles were thrown, all within reach of (x, y) on each axis.
void ExpectParticlesNear(float x, float y, float reachX, float reachY);

// Sends the window procedure, as the window system would, the presses of
// the keys in order and then their releases in the opposite order: keys
// pressed and let go between two passes of the game thread.
void TapKeysTogether(std::initializer_list<int32_t> keys);

// Hands one script line to the parser its first word names, as the script
// reader does; fails the test when no parser takes the word.
void DispatchScriptLine(const char* line);

// The editor started (Edit_Init) and the top of its panel's base column of
// buttons, the highest of them: what notices must stand clear of.
int32_t EditorBaseColumnTop();

// Copies the demo content and the generated pictures and sounds into the
// current folder, laid out as the game's run folder.
void AssembleRunFolder();

// Returns the engine's global tables to their start-of-program state; each
// program's tests have their own.
void ResetEngineState();
// The part of it both programs share: the platform's state (log, switches,
// configuration table, window and frame timers, input).
void ResetSharedPlatformState();
// The menu state both games keep: no page, no items, no hover, no typing,
// the settings and the text buffer empty, the pictures unloaded.
void ResetSharedMenuState();
// The sound engine closed onto the null output, and the sound tables both
// programs have emptied.
void ResetSharedSoundState();
// The editor's state both games keep: objects mode, no selection, hover,
// drawing, clipboard or status.
void ResetSharedEditorState();

// Every test that touches files runs in a fresh temporary folder that is
// the working directory for the test and removed afterwards. The engine's
// state is reset around it.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    std::string folder;

private:
    std::string previousFolder;
};

// A clock under the test's control: the millisecond clock, the performance
// counter (1000 ticks a second) and sleeping all move together.
namespace FakeClock {
void Install(uint32_t startMilliseconds);
void Uninstall();
void Advance(uint32_t milliseconds);
uint32_t Now();
}  // namespace FakeClock

// A finer clock for the frame loop: a counter of tenths of milliseconds
// (10000 a second) that sleeping advances by the time asked for and a
// yield by one tick, as if the processor had run meanwhile. The
// millisecond clock follows it.
namespace FineClock {
extern int64_t ticks;
void Install(int64_t start);
}  // namespace FineClock

// Ticks the running sequence as the game tick does, 16 ms at a time, until
// its screen has come up out of black (the screen level at 1): its buttons
// take a press only from then on. One tick when it is up already; false
// when it does not come up, or the sequence ends first.
bool ShowSequenceWhole();

// The game loop ready to run on the fine clock from its tick 5000000: the
// frame timers started, the settings registered, raw input on, nothing to
// start and a living player (a dead one would end in game over).
void StartRunningGame();
