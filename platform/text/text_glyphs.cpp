// Script text to font glyph codes, and upper case in glyph codes.
#include <cctype>

#include "platform/text/text.h"

PLIXO_GAME_BEGIN

int glGlyphLength = 1;

namespace {

// Latin-1 bytes 0xA0..0xFF; 32 where the font has no glyph.
const uint8_t kLatinGlyphs[96] = {
    // A0   A1   A2   A3   A4   A5   A6   A7   A8   A9   AA   AB   AC   AD   AE   AF
    32, 171, 178, 156, 182, 179, 191, 32, 32, 177, 165, 172, 32, 32, 168, 32,
    // B0   B1   B2   B3   B4   B5   B6   B7   B8   B9   BA   BB   BC   BD   BE   BF
    32, 32, 32, 32, 32, 199, 32, 32, 32, 32, 166, 173, 170, 169, 32, 167,
    // C0..CF
    176, 174, 175, 181, 142, 143, 146, 128, 187, 144, 185, 186, 192, 188, 189, 190,
    // D0..DF
    184, 164, 196, 193, 195, 198, 153, 158, 157, 204, 202, 203, 154, 206, 201, 194,
    // E0..EF
    133, 159, 131, 180, 132, 134, 145, 135, 138, 130, 136, 137, 141, 160, 140, 139,
    // F0..FF
    183, 163, 149, 161, 147, 197, 148, 32, 155, 151, 162, 150, 129, 205, 200, 152,
};

// Cyrillic U+0410..U+044F; letters that look Latin share the Latin glyph.
const uint8_t kCyrillicGlyphs[64] = {
    65,  208, 66,  211, 213, 69,  215, 217, 219, 221, 223, 225, 77,  72,  79,  229,
    80,  67,  84,  232, 234, 88,  236, 238, 240, 242, 244, 246, 248, 250, 252, 254,
    97,  209, 210, 212, 214, 101, 216, 218, 220, 222, 224, 226, 227, 228, 111, 230,
    112, 99,  231, 233, 235, 120, 237, 239, 241, 243, 245, 247, 249, 251, 253, 255,
};

struct UpperPair {
    uint8_t lower;
    uint8_t upper;
};

const UpperPair kUpperGlyphs[] = {
    {129, 154}, {130, 144}, {131, 175}, {132, 142}, {133, 176}, {134, 143}, {135, 128},
    {136, 185}, {137, 186}, {138, 187}, {139, 190}, {140, 189}, {141, 192}, {145, 146},
    {147, 195}, {148, 153}, {149, 196}, {150, 203}, {151, 204}, {155, 157}, {159, 174},
    {160, 188}, {161, 193}, {162, 202}, {163, 164}, {180, 181}, {183, 184}, {197, 198},
    {200, 201}, {205, 206}, {209, 208}, {210, 66},  {212, 211}, {214, 213}, {216, 215},
    {218, 217}, {220, 219}, {222, 221}, {224, 223}, {226, 225}, {227, 77},  {228, 72},
    {230, 229}, {231, 84},  {233, 232}, {235, 234}, {237, 236}, {239, 238}, {241, 240},
    {243, 242}, {245, 244}, {247, 246}, {249, 248}, {251, 250}, {253, 252}, {255, 254},
};

}  // namespace

uint8_t GL_GlyphForChar(uint8_t byte, uint8_t next) {
    glGlyphLength = 1;
    if (byte == 0xD0 && next >= 0x90 && next <= 0xBF) {
        glGlyphLength = 2;
        return kCyrillicGlyphs[next - 0x90];
    }
    if (byte == 0xD1 && next >= 0x80 && next <= 0x8F) {
        glGlyphLength = 2;
        return kCyrillicGlyphs[next - 0x80 + 48];
    }
    if (byte == '_') {
        return ' ';
    }
    if (byte < 0x80) {
        return byte;
    }
    if (byte >= 0xA0) {
        return kLatinGlyphs[byte - 0xA0];
    }
    return ' ';
}

void GL_TextToGlyphs(char* text) {
    int in = 0;
    int out = 0;
    while (text[in]) {
        uint8_t next = (uint8_t)text[in + 1];
        uint8_t glyph = GL_GlyphForChar((uint8_t)text[in], next);
        text[out++] = (char)glyph;
        in += glGlyphLength;
    }
    text[out] = 0;
}

void G_StringToUpper(char* text) {
    for (char* c = text; *c; c++) {
        uint8_t code = (uint8_t)*c;
        if (code < 128) {
            *c = (char)toupper(code);
            continue;
        }
        for (const UpperPair& pair : kUpperGlyphs) {
            if (pair.lower == code) {
                *c = (char)pair.upper;
                break;
            }
        }
    }
}

PLIXO_GAME_END
