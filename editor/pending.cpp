// Placeholders for editor functions whose real versions are not built yet.
// Each one goes when its real function lands.
#include "editor/editor.h"

uint8_t editActive = 0;
int32_t editTextures[EDIT_MAX_TEXTURES];
int32_t numEditTextures = 0;
int32_t editPaletteLists[EDIT_PALETTE_LISTS][EDIT_PALETTE_SIZE];
int32_t editPaletteCounts[EDIT_PALETTE_LISTS];

Entity Edit_SetupEntityFacing(Entity e, bool facingLeft, int32_t) {
    const EntityDef& def = entityDefs[e.def];
    bool turns = def.flags[DF_FX_NOFACE] == 0 || def.values[DV_AI_RANGE] != 0;
    if (def.thinkKind != AI_ITEM && turns) {
        e.facing = facingLeft ? 1 : 0;
        bool pointsAhead = def.thinkKind == AI_ZOMBIE || (def.thinkKind == AI_AIM && e.moveType != 0) ||
                           (def.thinkKind == AI_FOLLOW && e.moveType == MOVE_FLY);
        e.angle = (e.weaponSlot == -1 && pointsAhead && facingLeft) ? -180.0f : 0.0f;
    } else {
        e.facing = 0;
    }
    e.prevFacing = e.facing;
    e.prevAngle = e.angle;
    return e;
}

void Edit_Frame() {}
void Edit_Draw(bool) {}
void Edit_UpdateMouse() {}
void Edit_MousePress() {}
void Edit_MouseRelease() {}

// The editor's start-up: nothing to prepare yet.
void Edit_Init() {}
