// Sequence loading and runtime.
#include "frontend/seq.h"

uint8_t seqActive = 0;
