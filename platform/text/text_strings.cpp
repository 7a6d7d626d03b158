// Bounded string helpers shared by the whole program.
#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "platform/text/text.h"

PLIXO_GAME_BEGIN

void G_TruncateString(char* text, int n) {
    if (n < 0) {
        n = 0;
    }
    if ((int)strlen(text) <= n) {
        return;
    }
    text[n] = 0;
    if (n >= 3) {
        memcpy(text + n - 3, "...", 3);
    }
}

void G_UnderscoresToSpaces(char* text) {
    for (char* c = text; *c; c++) {
        if (*c == '_') {
            *c = ' ';
        }
    }
}

char* Str_Copy(char* dest, const char* source, size_t size) {
    if (size == 0) {
        return dest;
    }
    size_t n = 0;
    if (source) {
        while (n + 1 < size && source[n]) {
            dest[n] = source[n];
            n++;
        }
    }
    dest[n] = 0;
    return dest;
}

bool Str_NextWord(const char** cursor, char* out, size_t size) {
    const char* c = *cursor;
    while (*c && isspace((unsigned char)*c)) {
        c++;
    }
    const char* start = c;
    size_t n = 0;
    while (*c && !isspace((unsigned char)*c)) {
        if (n + 1 < size) {
            out[n++] = *c;
        }
        c++;
    }
    if (size > 0) {
        out[n] = 0;
    }
    *cursor = c;
    return c != start;
}

bool Str_ToInt(const char* word, int32_t* out) {
    const char* c = word;
    while (*c && isspace((unsigned char)*c)) {
        c++;
    }
    const char* start = c;
    if (*c == '+' || *c == '-') {
        c++;
    }
    if (!isdigit((unsigned char)*c)) {
        *out = 0;
        return false;
    }
    char* end = nullptr;
    long long value = strtoll(start, &end, 10);
    // A fraction or an exponent belongs to the number: "1e30" is far more
    // than 1. It is read whole and cut toward zero, as a float field is.
    if (*end == '.' || *end == 'e' || *end == 'E') {
        double exact = strtod(start, nullptr);
        if (exact >= (double)INT_MAX) {
            value = INT_MAX;
        } else if (exact <= (double)INT_MIN) {
            value = INT_MIN;
        } else {
            value = (long long)exact;
        }
    }
    if (value > INT_MAX) {
        value = INT_MAX;
    } else if (value < INT_MIN) {
        value = INT_MIN;
    }
    *out = (int32_t)value;
    return true;
}

PLIXO_GAME_END
