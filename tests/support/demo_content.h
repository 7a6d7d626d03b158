// The demo content for tests without OpenGL: its scripts and its first
// level, read in an assembled run folder as the game reads them.
#pragma once

#include <gtest/gtest.h>

// Assembles the run folder, registers the variables and reads the demo's
// game scripts as the game does at start, then builds the trigger types.
// Fails when the main game script cannot be read.
::testing::AssertionResult LoadDemoScripts();
// The scripts, then the first level loaded as a new game starts it, with
// the configured player's definition.
::testing::AssertionResult LoadDemoFirstLevel();
// Warnings in the log but those that only come of running without sound
// and OpenGL: the level's song, pictures that cannot become textures,
// sprites made of them and samples that cannot play.
int CountWarningsBesideGlAndSound();
