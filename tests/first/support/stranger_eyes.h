// A stranger's eyes: the enemies a player makes out in the frame the game
// draws. The frame is drawn as the game draws it and once more with the
// enemies left out; an enemy shows where the two differ enough to tell it
// from what lies behind it. One in the dark, behind the foreground, under
// the HUD or off the view does not show. Needs the game's graphics loaded
// in an 800 x 600 window (a Gl test).
#pragma once

#include <cstdint>
#include <vector>

#include "game/entity.h"

// A pixel shows an enemy when one of its channels differs by this much
// from the frame without it...
const int32_t kEyesContrast = 40;
// ...and an enemy shows when this many of its pixels do: a part of its
// body a player can make out, not the faint glow every creature carries
// in the dark, which a stranger does not know for an enemy.
const int32_t kEyesPixels = 200;

struct EnemySighting {
    // Its place in the entity table when it was seen.
    int32_t entity;
    // The middle of what shows, in the 800 x 600 view from the lower left,
    // and the same point in the world.
    float screenX, screenY;
    float x, y;
    int32_t pixels;
};

// A live enemy: what the score counts when it dies, there to be fought.
bool Stranger_IsEnemy(const Entity& e);
// The enemies the frame shows, drawn where the camera stands now, into
// seen; false when no enemy was near the view, and no frame was drawn.
bool Stranger_LookAtScreen(std::vector<EnemySighting>* seen);
