// Where the tests find the sources (content, fixtures) and the build
// (programs, generated pictures). Only tests/support/test_paths.cpp is
// compiled with the two folders, so that no other object names the
// clone's folder and the compiler cache serves a clone at any path.
#pragma once

extern const char testSourceDir[];
extern const char testBinaryDir[];
