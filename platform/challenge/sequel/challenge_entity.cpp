// The challenges and database entries that entity definitions refer to.
#include "game/entity.h"
#include "platform/challenge/challenge.h"

// Passes the challenge number stored in an entity definition on to the counting and completion
// code, and sets such links back to -1 once what they point at is unlocked.
PLIXO_GAME_BEGIN

bool Challenge_IsUnlocked(int32_t index) {
    return index >= 0 && index < CHALLENGE_COUNT && challenges[index].unlocked;
}

void Challenge_CountEntity(int32_t definition) {
    if (G_ValidDef(definition)) {
        Challenge_CountReference(entityDefs[definition].challenge);
    }
}

void Challenge_EntityDone(int32_t definition) {
    if (G_ValidDef(definition)) {
        Challenge_ReferenceDone(entityDefs[definition].challenge, definition);
    }
}

// Field 0 means the challenge link, another value the database link.
void Challenge_ClearEntityRefs(int32_t field, int32_t value) {
    for (int32_t d = 0; d < numEntityDefs; d++) {
        int32_t& reference = field == 0 ? entityDefs[d].challenge : entityDefs[d].unlockable;
        if (reference == value) {
            reference = -1;
        }
    }
}

PLIXO_GAME_END
