// The demo content for tests without OpenGL: its scripts and its levels,
// read in an assembled run folder as the game reads them.
#pragma once

#include <gtest/gtest.h>

// Assembles the run folder, registers the variables and the challenges and
// reads the demo's game scripts as the game does at start, then builds the
// trigger types.
// Fails when the main game script cannot be read.
::testing::AssertionResult LoadDemoScripts();
// The level that keeps the scenes the tests need side by side (every kind
// of trigger object, entity and effect the demo has, most of them in the
// first screens), apart from the levels a player walks through.
extern const char* const kDemoTestBed;
// The scripts, then the level loaded as a new game starts it, with the
// configured player's definition.
::testing::AssertionResult LoadDemoLevel(const char* level);
// A new game on Normal on the level given, as far as its first tick of
// play; the demo's scripts are read already.
::testing::AssertionResult StartDemoLevelOnNormal(const char* level);
// Warnings in the log but those that only come of running without sound
// and OpenGL: the level's song, pictures that cannot become textures,
// sprites made of them and samples that cannot play.
int CountWarningsBesideGlAndSound();
