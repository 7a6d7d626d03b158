// Field reading for the game-script lines of entities, weapons and fodder.
#include <cstdarg>
#include <cstdlib>

#include "game/entity.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "platform/util/util.h"

PLIXO_GAME_BEGIN

namespace {
const float kLargestNumber = 100000000.0f;

// A number field that holds a number with more after it ("12abc") is not
// read, as a word there is not (a level keeps such a line as it was read);
// the user is told which word it was.
void WarnCutNumber(const char* word, const char* line) {
    if (Str_IsCutNumber(word)) {
        Sys_Warning("Not a number", word, "G_ScanLine", line);
    }
}

// The fields from the cursor on; line is what a warning shows.
int ScanFields(const char* cursor, const char* line, const char* format, va_list args) {
    char word[SCRIPT_LINE_SIZE];
    int read = 0;
    for (const char* f = format; *f; f++) {
        if (!Str_NextWord(&cursor, word, sizeof(word))) {
            break;
        }
        if (*f == 's') {
            char* out = va_arg(args, char*);
            size_t size = va_arg(args, size_t);
            Str_Copy(out, word, size);
        } else if (*f == 'd') {
            int32_t* out = va_arg(args, int32_t*);
            if (!Str_ToInt(word, out)) {
                WarnCutNumber(word, line);
                break;
            }
        } else if (*f == 'i') {
            // The fields after it are read all the same.
            int32_t* out = va_arg(args, int32_t*);
            int32_t value = 0;
            if (Str_ToInt(word, &value)) {
                *out = value;
            } else {
                Sys_Warning("Not a number", word, "G_ScanLine", line);
            }
        } else {
            float* out = va_arg(args, float*);
            char* end = nullptr;
            float value = strtof(word, &end);
            if (end == word || value != value) {
                break;
            }
            if (!Str_IsNumberEnd(end)) {
                WarnCutNumber(word, line);
                break;
            }
            // Kept within a range that converts to an integer safely.
            *out = G_ClampFloat(value, -kLargestNumber, kLargestNumber);
        }
        read++;
    }
    return read;
}
}  // namespace

int G_ScanLine(const char* line, const char* format, ...) {
    const char* cursor = line;
    char keyword[SCRIPT_LINE_SIZE];
    Str_NextWord(&cursor, keyword, sizeof(keyword));
    va_list args;
    va_start(args, format);
    int read = ScanFields(cursor, line, format, args);
    va_end(args);
    return read;
}

int G_ScanWords(const char* text, const char* format, ...) {
    va_list args;
    va_start(args, format);
    int read = ScanFields(text, text, format, args);
    va_end(args);
    return read;
}

PLIXO_GAME_END
