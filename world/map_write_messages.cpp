// Writing the level's messages, alike in both games but for the word that
// ends a message block.
#include "world/map_write.h"

#include <cstdio>

#include "platform/util/util.h"
#include "world/map.h"
#include "world/map_kept.h"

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

void Map_FormatMessage(MapBlockText* block, const MapMessage& m) {
    Map_BeginBlockText(block, "MESSAGE");
    int32_t lines = MessageLinesUsed(m);
    for (int32_t k = 0; k < lines; k++) {
        const char* text = MessageText(m, k);
        char line[MAP_TEXT_LENGTH + 16];
        snprintf(line, sizeof(line), "MESSAGE_LINE%s%s", text[0] ? " " : "", text);
        Map_AddBlockLine(block, line);
    }
    Map_AddBlockLine(block, MAP_BLOCK_END_MESSAGE);
}

void Map_WriteMessages(FILE* file) {
    int32_t messages = MessagesUsed();
    for (int32_t i = 0; i < messages; i++) {
        MapBlockText block;
        Map_FormatMessage(&block, mapMessages[i]);
        Map_WriteLevelRecord(file, MAP_KEPT_MESSAGE, i, block.text);
    }
    Map_WriteKeptLines(file, MAP_KEPT_MESSAGE, messages);
}

PLIXO_GAME_END
