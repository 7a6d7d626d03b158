// The sequel's own keys in the shared editor frame: the wheel steps the
// selection, comma and period step a polygon's texture, an entity's type
// or a linedef's floor style, backslash clears a polygon's anchor or
// moves the parallax guide.
#include "editor/editor.h"
#include "game/player.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "world/theme.h"

PLIXO_GAME_BEGIN

namespace {

const int32_t kKeyComma = 0xBC;
const int32_t kKeyPeriod = 0xBE;
const int32_t kKeyBackslash = 0xDC;
// The wheel moves a page from this far on.
const int32_t kWheelStep = 30;

// The selected trigger (the one being drawn included) carries an entity.
bool SelectedTriggerCarriesEntity() {
    const Trigger* t = Edit_SelectedTriggerRecord();
    return t && t->type < TRIGGER_TYPE_COUNT && triggerTypes[t->type].entityValue;
}

}  // namespace

int32_t Edit_WheelStep() {
    int32_t wheel = playerStates[0].cycleRepeat <= sysRealClock ? inputWheel : 0;
    return wheel >= kWheelStep ? 1 : (wheel <= -kWheelStep ? -1 : 0);
}

bool Edit_PolygonGameKeys(MapPolygon& p) {
    if (Edit_EditKey(kKeyComma)) {
        Edit_StepPolygonTexture(-1);
    }
    if (Edit_EditKey(kKeyPeriod)) {
        Edit_StepPolygonTexture(1);
    }
    if (!inputKeys[kKeyBackslash]) {
        return false;
    }
    if (Edit_EditKey(kKeyBackslash)) {
        p.anchor = -1;
    }
    return true;
}

void Edit_ObjectGameKeys() {
    bool previous = Edit_EditKey(kKeyComma);
    bool next = Edit_EditKey(kKeyPeriod);
    if (!previous && !next) {
        return;
    }
    bool entityChosen = editEntitySelected && editSelEntity >= 0 && numEntities > 0;
    if (entityChosen || SelectedTriggerCarriesEntity()) {
        Edit_CycleEntityType(previous ? -1 : 1, entityChosen);
    } else if (Edit_LinedefChosen()) {
        int32_t& style = mapLinedefFloors[editSelLinedef];
        style = G_ClampInt(style + (next ? 1 : -1), 0, numFloorStyles - 1);
        Edit_LinedefPanel(editSelLinedef);
    }
}

void Edit_MapViewGameKeys() {
    if (Edit_EditKey(kKeyBackslash)) {
        mapGuide = editMouseMap[1];
        Str_Copy(editStatus, "Parallax guide relocated", sizeof(editStatus));
    }
}

PLIXO_GAME_END
