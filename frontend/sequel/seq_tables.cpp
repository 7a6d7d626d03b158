// The sequel's own sequence tables and their reset.
#include <cstring>

#include "frontend/seq.h"

// Holds the state that sequence script lines fill in, and empties it again between sequences.
PLIXO_GAME_BEGIN

CameraCut seqCuts[SEQ_MAX_CUTS];
int32_t numSeqCuts = 0;
int32_t seqViewDelays[SEQ_FLAGS];
int16_t seqCoop = -1;
uint8_t seqSelect = 0;
uint8_t seqBackItems = 0;
float glViewScale = 1.0f;
uint8_t seqParallaxLayers = 0;

// Back to no co-op condition (-1) and no chosen button (0); glViewScale is not touched.
void Seq_ResetGameTables() {
    seqSelect = 0;
    seqCoop = -1;
    memset(seqCuts, 0, sizeof(seqCuts));
    numSeqCuts = 0;
    memset(seqViewDelays, 0, sizeof(seqViewDelays));
    seqBackItems = 0;
    seqParallaxLayers = 0;
}

PLIXO_GAME_END
