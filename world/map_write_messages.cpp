// Writing the level's messages, alike in both games but for the word that
// ends a message block.
#include "world/map_write.h"

#include "platform/util/util.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

namespace {

int32_t MessagesUsed() {
    int32_t used = G_ClampInt(numMapMessages, 0, MAP_MAX_MESSAGES);
    for (int32_t i = used; i < MAP_MAX_MESSAGES; i++) {
        if (mapMessages[i].count > 0) {
            used = i + 1;
        }
    }
    return used;
}

// The text as the level gave it: lines shown in a game are glyph codes.
const char* MessageText(const MapMessage& m, int32_t k) {
    return m.converted ? m.texts[k] : m.lines[k];
}

int32_t MessageLinesUsed(const MapMessage& m) {
    int32_t used = G_ClampInt(m.count, 0, MAP_MESSAGE_LINES);
    for (int32_t k = used; k < MAP_MESSAGE_LINES; k++) {
        if (MessageText(m, k)[0]) {
            used = k + 1;
        }
    }
    return used;
}

}  // namespace

void Map_WriteMessages(FILE* file) {
    int32_t messages = MessagesUsed();
    for (int32_t i = 0; i < messages; i++) {
        const MapMessage& m = mapMessages[i];
        fprintf(file, "MESSAGE\n");
        int32_t lines = MessageLinesUsed(m);
        for (int32_t k = 0; k < lines; k++) {
            const char* text = MessageText(m, k);
            if (text[0]) {
                fprintf(file, "MESSAGE_LINE %s\n", text);
            } else {
                fprintf(file, "MESSAGE_LINE\n");
            }
        }
        fprintf(file, "%s\n", MAP_BLOCK_END_MESSAGE);
    }
}

PLIXO_GAME_END
