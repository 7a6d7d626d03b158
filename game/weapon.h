// Weapon slots, shot tracing and firing.
#pragma once

// "WEAPON ..." line of the game scripts.
void G_ParseWeapon(const char* line);
