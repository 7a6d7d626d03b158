// What the rest of the engine reads of a sequence: whether one runs, and
// the view scale and parallax switch the layer drawing takes from it.
#include "frontend/seq.h"

PLIXO_GAME_BEGIN

uint8_t seqActive = 0;
float glViewScale = 1.0f;
uint8_t seqParallaxLayers = 0;

PLIXO_GAME_END
