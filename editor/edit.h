// The developer-mode level editor.
#pragma once

#include <cstdint>

// The editor is on (developer mode).
extern uint8_t editActive;
