// The level's messages as the editor keeps them: their line counts, and
// removing the ones that are empty or that no message trigger (a dialogue,
// an information computer) shows, with those triggers renumbered.
#include "editor/editor.h"
#include "world/map_kept.h"

PLIXO_GAME_BEGIN

namespace {

int32_t MessageCount() {
    return G_ClampInt(numMapMessages, 0, MAP_MAX_MESSAGES);
}

void ClearMessage(MapMessage* m) {
    m->count = 0;
    m->converted = 0;
    for (int32_t k = 0; k < MAP_MESSAGE_LINES; k++) {
        m->lines[k][0] = 0;
        m->texts[k][0] = 0;
    }
}

}  // namespace

void Edit_CountMessageLines(int32_t message) {
    if (message < 0 || message >= MAP_MAX_MESSAGES) {
        return;
    }
    MapMessage& m = mapMessages[message];
    m.count = 0;
    for (int32_t k = 0; k < MAP_MESSAGE_LINES; k++) {
        if (m.lines[k][0]) {
            m.count++;
        }
    }
}

bool Edit_MessageInUse(int32_t message) {
    for (int32_t i = 0; i < Edit_TriggerCount(); i++) {
        if (mapTriggers[i].type == EDIT_MESSAGE_TRIGGER && mapTriggers[i].link == message) {
            return true;
        }
    }
    return false;
}

void Edit_DeleteMessage(int32_t message) {
    int32_t count = MessageCount();
    if (message < 0 || message >= count) {
        return;
    }
    for (int32_t i = 0; i < Edit_TriggerCount(); i++) {
        Trigger& t = mapTriggers[i];
        if (t.type == EDIT_MESSAGE_TRIGGER) {
            t.link = G_FixIndexAfterRemoval(t.link, message, 0);
        }
    }
    for (int32_t m = message; m < count - 1; m++) {
        mapMessages[m] = mapMessages[m + 1];
    }
    Map_NoteRecordRemoved(MAP_KEPT_MESSAGE, message);
    ClearMessage(&mapMessages[count - 1]);
    numMapMessages = count - 1;
}

void Edit_TrimMessages() {
    // A trigger line kept as read (its type unknown) may name a message by
    // its number: that message, and every one before it, stays where it is.
    int32_t kept = Map_HighestKeptTriggerLink();
    int32_t m = 0;
    while (m < MessageCount()) {
        Edit_CountMessageLines(m);
        if (m <= kept || (mapMessages[m].count > 0 && Edit_MessageInUse(m))) {
            m++;
        } else {
            Edit_DeleteMessage(m);
        }
    }
}

PLIXO_GAME_END
