// Bounded string helpers shared by the whole program.
#include <cctype>
#include <climits>
#include <cstdio>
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

namespace {

// Bytes of the UTF-8 character that starts the text (2 to 4), or 0 when
// none does there. A C1 control (U+0080..U+009F) is no character.
int Utf8CharLength(const uint8_t* text) {
    uint8_t lead = text[0];
    int length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
    }
    // Stops at the terminator, which is no continuation byte.
    for (int i = 1; i < length; i++) {
        if ((text[i] & 0xC0) != 0x80) {
            return 0;
        }
    }
    if (length == 2 && lead == 0xC2 && text[1] < 0xA0) {
        return 0;
    }
    return length;
}

}  // namespace

char* Str_Printable(char* out, size_t size, const char* text) {
    if (size == 0) {
        return out;
    }
    const uint8_t* c = (const uint8_t*)(text ? text : "");
    size_t n = 0;
    while (*c) {
        size_t length = *c >= 0x20 && *c < 0x7F ? 1 : (size_t)Utf8CharLength(c);
        if (length == 0 && *c >= 0xA0) {
            length = 1;  // a Latin-1 letter, which the font draws
        }
        if (length > 0) {
            if (n + length >= size) {
                break;
            }
            memcpy(out + n, c, length);
            n += length;
            c += length;
            continue;
        }
        const size_t escape = 4;
        if (n + escape >= size) {
            break;
        }
        snprintf(out + n, escape + 1, "\\x%02X", *c);
        n += escape;
        c++;
    }
    out[n] = 0;
    return out;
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
    // than 1. It is read whole and cut toward zero, as a float field is;
    // so is a hexadecimal number, which a float field reads as well
    // ("0x7fffffff" is not 0).
    bool hexadecimal = c[0] == '0' && (c[1] == 'x' || c[1] == 'X');
    if (hexadecimal || *end == '.' || *end == 'e' || *end == 'E') {
        double exact = strtod(start, &end);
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
    // A number with more after it is no number: a caller that goes on
    // with the field has 0, as for a word without digits, not its digits.
    if (!Str_IsNumberEnd(end)) {
        *out = 0;
        return false;
    }
    *out = (int32_t)value;
    return true;
}

bool Str_IsCutNumber(const char* word) {
    const char* c = word;
    while (*c && isspace((unsigned char)*c)) {
        c++;
    }
    if (*c == '+' || *c == '-') {
        c++;
    }
    if (*c == '.') {
        c++;
    }
    if (!isdigit((unsigned char)*c)) {
        return false;
    }
    char* end = nullptr;
    strtod(word, &end);
    return !Str_IsNumberEnd(end);
}

bool Str_IsNumberEnd(const char* rest) {
    // Blanks may follow a number, a line break among them.
    while (*rest && isspace((unsigned char)*rest)) {
        rest++;
    }
    return *rest == 0;
}

PLIXO_GAME_END
