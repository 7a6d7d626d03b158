// Helpers shared by the game tests: loading script fixtures and counting
// the warnings they leave in the log.
#pragma once

#include <string>

#include "game/entity.h"

// Reads a fixture of tests/game/fixtures through the script reader.
bool LoadGameFixture(const std::string& name);
// Number of log lines "**WARNING [tag]: message" (with or without value).
int CountWarnings(const std::string& tag, const std::string& message);
// Number of warning lines in the log.
int CountAllWarnings();
// Appends a bare definition with the template as given and returns its
// index.
int32_t AddTestDefinition(const char* name, int32_t thinkKind, const Entity& tmpl);
