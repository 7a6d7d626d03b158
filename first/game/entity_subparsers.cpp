// The SPRITE, SPRITEVAR, OFFSET and SOUND lines of an ENTITY_START block:
// each changes the definition being read and the template beside it.
#include <cstdio>
#include <cstring>

#include "game/entity.h"
#include "game/entity_blocks.h"
#include "platform/gl/gl.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "platform/util/util.h"

// Turns single lines of an entity block into fields of the definition being read, which
// G_DefinitionBeingRead hands out, and of the template, which is passed in by value and returned.
// When no definition is open, each parser gives the template back untouched. Sprites are appended
// one after another, and a later SPRITEVAR addresses them by that position, so it has to follow
// its SPRITE line. Apart from sprites, a line is matched against fixed words and a small table,
// and an unknown word gives a warning and no change.
PLIXO_GAME_BEGIN

namespace {

// Two words may share a code and differ in the variant only: ANIM_WEAPON and ANIM_WEAPON2 both
// give ANIM_WEAPON, with variants 1 and 2.
struct AnimWord {
    const char* word;
    int32_t code;
    int32_t weaponVariant;
};

const AnimWord kAnimWords[] = {
    {"ANIM_FACE", ANIM_FACE, 0},         {"ANIM_PANATTF", ANIM_PANATTF, 0},   {"ANIM_PANATTB", ANIM_PANATTB, 0},
    {"ANIM_PANATTU", ANIM_PANATTU, 0},   {"ANIM_PANATTD", ANIM_PANATTD, 0},   {"ANIM_PANFORWARD", ANIM_PANFORWARD, 0},
    {"ANIM_PANBACK", ANIM_PANBACK, 0},   {"ANIM_PANUP", ANIM_PANUP, 0},       {"ANIM_PANDOWN", ANIM_PANDOWN, 0},
    {"ANIM_ROLLATT", ANIM_ROLLATT, 0},   {"ANIM_ROLLHIDE", ANIM_ROLLHIDE, 0}, {"ANIM_ROLLVEL", ANIM_ROLLVEL, 0},
    {"ANIM_WEAPON", ANIM_WEAPON, 1},     {"ANIM_WEAPON2", ANIM_WEAPON, 2},    {"NONE", ANIM_NONE, 0},
};

// Needs an exact match. NONE has a row of its own, so a null result means an unknown word and not
// the absence of an animation. The pointer leads into the constant table and stays valid.
const AnimWord* FindAnim(const char* word) {
    for (const AnimWord& a : kAnimWords) {
        if (strcmp(a.word, word) == 0) {
            return &a;
        }
    }
    return nullptr;
}

// How a SPRITEVAR stores its value into its field.
enum SpriteVarMode {
    SV_CONSTANT,  // the rule's constant, whatever the value
    SV_VALUE,
    SV_NEGATED,
    SV_PLUS_ONE,
};

// Ties a variable's name to a member of EntitySprite and to the way its value is stored. The
// constant is read only in SV_CONSTANT mode.
struct SpriteVarRule {
    const char* name;
    int32_t EntitySprite::*field;
    uint8_t mode;
    int32_t constant;
    uint8_t moves;  // BIAS and BOB move the drawn sprite: the template knows
};

// Several names write the same member, so the last line for a sprite wins: FACE, INVERTFACE and
// NOFACE share face, DIM and FLICKER share dim, and ANIMATE_TO is told from ANIMATE by its sign.
// CHARGE replaces the animation type that the SPRITE line chose.
const SpriteVarRule kSpriteVars[] = {
    {"ACTIVE", &EntitySprite::activity, SV_CONSTANT, 1, 0},
    {"AIM", &EntitySprite::aim, SV_CONSTANT, 1, 0},
    {"ANGLEFACTOR", &EntitySprite::angleFactor, SV_VALUE, 0, 0},
    {"ANIMATE", &EntitySprite::animate, SV_VALUE, 0, 0},
    {"ANIMATE_TO", &EntitySprite::animate, SV_NEGATED, 0, 0},
    {"BIAS", &EntitySprite::bias, SV_VALUE, 0, 1},
    {"BOB", &EntitySprite::bob, SV_VALUE, 0, 1},
    {"CHARGE", &EntitySprite::animType, SV_CONSTANT, ANIM_CHARGE, 0},
    {"DIM", &EntitySprite::dim, SV_CONSTANT, SPRITE_DIM_SLOW, 0},
    {"FACE", &EntitySprite::face, SV_PLUS_ONE, 0, 0},
    {"FLICKER", &EntitySprite::dim, SV_CONSTANT, SPRITE_DIM_FLICKER, 0},
    {"HIDE_MOVE", &EntitySprite::hideMove, SV_VALUE, 0, 0},
    {"INACTIVE", &EntitySprite::activity, SV_CONSTANT, 2, 0},
    {"INVERTFACE", &EntitySprite::face, SV_CONSTANT, SPRITE_FACE_INVERTED, 0},
    {"KEEPFRAME", &EntitySprite::keepFrame, SV_PLUS_ONE, 0, 0},
    {"NOFACE", &EntitySprite::face, SV_CONSTANT, SPRITE_FACE_NONE, 0},
    {"NOGROUND", &EntitySprite::noGround, SV_CONSTANT, 1, 0},
    {"LAYER", &EntitySprite::layer, SV_PLUS_ONE, 0, 0},
    {"PULSE", &EntitySprite::pulse, SV_VALUE, 0, 0},
    {"ROLL", &EntitySprite::roll, SV_VALUE, 0, 0},
    {"SCALE", &EntitySprite::scale, SV_VALUE, 0, 0},
};

// Negating and adding are done in 64 bits so that the extreme values can't overflow. ANIMATE_TO 4
// gives -4 and LAYER 3 gives 4; with the one added, LAYER 0 differs from the 0 of a sprite that
// has no LAYER line.
int32_t SpriteVarValue(const SpriteVarRule& rule, int32_t value) {
    switch (rule.mode) {
        case SV_CONSTANT:
            return rule.constant;
        case SV_NEGATED:
            return G_ClampInt32(-(int64_t)value);
        case SV_PLUS_ONE:
            return G_ClampInt32((int64_t)value + 1);
        default:
            return value;
    }
}

}  // namespace

Entity G_ParseSprite(Entity t, const char* style, int32_t frameMode, const char* animType, int32_t x, int32_t y,
                     const char* spriteName) {
    EntityDef* d = G_DefinitionBeingRead();
    if (!d) {
        return t;
    }
    int32_t k = d->spriteCount;
    // The count is also the next free slot, so at ENTITY_MAX_SPRITES there is none left and the
    // line is dropped.
    if (k < 0 || k >= ENTITY_MAX_SPRITES) {
        Sys_WarningInt("Too many sprites", ENTITY_MAX_SPRITES, "G_ParseSprite", d->name);
        return t;
    }
    EntitySprite* sprite = &d->sprites[k];
    if (strcmp(style, "DYNAMIC") == 0) {
        // Its index is given when a level needs the definition.
        d->flags[DEF_HAS_DYNAMIC_SPRITES] = 1;
        sprite->dynamic = 1;
        Str_Copy(d->spriteNames[k], spriteName, sizeof(d->spriteNames[k]));
    } else {
        // An unknown style is only warned about; the sprite is then registered as if it were
        // STATIC.
        if (strcmp(style, "STATIC") != 0) {
            Sys_Warning("Unknown sprite loading style", style, "G_ParseSprite", d->name);
        }
        sprite->dynamic = 0;
        d->spriteIndexes[k] = GL_RegisterSprite(spriteName);
    }
    d->spriteOffsets[k][0] = (float)x;
    d->spriteOffsets[k][1] = (float)y;
    sprite->frameMode = frameMode;
    // These resets, and the animation type below, overwrite whatever an earlier SPRITEVAR put into
    // this slot.
    sprite->layer = 0;
    sprite->weaponVariant = 0;
    const AnimWord* anim = FindAnim(animType);
    if (!anim) {
        char value[2 * ENTITY_NAME_LENGTH + 8];
        // Each name is cut to 63 characters, and snprintf cuts the whole text to the buffer.
        snprintf(value, sizeof(value), "%.63s (%.63s)", animType, d->name);
        Sys_Warning("Unknown sprite animation type", value, "G_ParseSprite", "");
    }
    // An unknown word still leaves a usable sprite without animation, which is counted like the
    // others.
    sprite->animType = anim ? anim->code : ANIM_NONE;
    sprite->weaponVariant = anim ? anim->weaponVariant : 0;
    if (sprite->animType == ANIM_FACE) {
        t.canFlinch = 1;
    } else if (sprite->animType == ANIM_ROLLHIDE) {
        // Shares the stat with AI_HIDE and AI_HIDETIME, which store 2 there; the later line wins.
        d->stats[STAT_HIDE_MODE] = 1;
    } else if (sprite->animType == ANIM_ROLLVEL) {
        t.rollWithVelocity = 1;
    }
    // Compares by number, so it covers ANIM_PANFORWARD and every code above it, and depends on the
    // order of the ANIM_ constants. A speed below 1 becomes 100; an FX_PANSPEED line read
    // afterwards still replaces it.
    if (sprite->animType >= ANIM_PANFORWARD && d->stats[STAT_FX_PANSPEED] < 1) {
        d->stats[STAT_FX_PANSPEED] = 100;
    }
    // Raised last, so a line dropped by the checks above uses up no slot.
    d->spriteCount = k + 1;
    return t;
}

Entity G_ParseSpriteVar(Entity t, int32_t k, const char* variable, int32_t value) {
    EntityDef* d = G_DefinitionBeingRead();
    if (!d) {
        return t;
    }
    // Checked against the capacity and not against spriteCount, so an index with no sprite yet is
    // accepted.
    if (k < 0 || k >= ENTITY_MAX_SPRITES) {
        Sys_WarningInt("Invalid sprite index", k, "G_ParseSpriteVar", d->name);
        return t;
    }
    for (const SpriteVarRule& rule : kSpriteVars) {
        if (strcmp(rule.name, variable) != 0) {
            continue;
        }
        EntitySprite* sprite = &d->sprites[k];
        sprite->*rule.field = SpriteVarValue(rule, value);
        if (rule.field == &EntitySprite::layer) {
            // Works on the value with the one already added: LAYER 30 is 31 here and ends as 24,
            // and LAYER -5 is -4 and ends as 1.
            sprite->layer = G_ClampInt(sprite->layer, 1, 24);
        } else if (rule.field == &EntitySprite::bias) {
            // Set even for BIAS 0, which makes a given zero different from no BIAS line.
            sprite->hasBias = 1;
        }
        if (rule.moves) {
            t.spriteMotion = 1;
        }
        return t;
    }
    Sys_Warning("Unknown sprite variable", variable, "G_ParseSpriteVar", d->name);
    return t;
}

namespace {

// Only the x index is named, so the STAT_ constant right after it has to be kept for the y of the
// same pair.
struct OffsetPair {
    const char* name;
    int32_t stat;  // x; y follows
};

const OffsetPair kOffsetPairs[] = {
    {"FX_DEATHEFFECT", STAT_FX_DEATHEFFECT}, {"FX_CONSTANT_FLOAT", STAT_FX_CONSTANT_FLOAT},
    {"FX_OFFSET", STAT_FX_OFFSET},           {"MODEL_OFFSET", STAT_MODEL_OFFSET},
    {"WEAPON_CASING", STAT_WEAPON_CASING},   {"WEAPON_MISSILE", STAT_WEAPON_MISSILE},
    {"WEAPON_OFFSET", STAT_WEAPON_OFFSET},   {"WEAPON_ORIGIN", STAT_WEAPON_ORIGIN},
};

}  // namespace

// SIZE goes to the template and CONST_VELOCITY to the definition, both as floats. The pairs in the
// table are stats and lose their fraction in G_FloatToInt.
Entity G_ParseOffset(Entity t, const char* name, float a, float b) {
    EntityDef* d = G_DefinitionBeingRead();
    if (!d) {
        return t;
    }
    if (strcmp(name, "SIZE") == 0) {
        t.width = a;
        t.height = b;
        return t;
    }
    if (strcmp(name, "CONST_VELOCITY") == 0) {
        d->constVelX = a;
        d->constVelY = b;
        return t;
    }
    for (const OffsetPair& pair : kOffsetPairs) {
        if (strcmp(pair.name, name) == 0) {
            d->stats[pair.stat] = G_FloatToInt(a);
            d->stats[pair.stat + 1] = G_FloatToInt(b);
            return t;
        }
    }
    Sys_Warning("Unknown offset", name, "G_ParseOffset", d->name);
    return t;
}

namespace {

// The position of a word is the index into the definition's samples, which other code reads
// through constants such as S_WAKE and S_ATTACK. Reordering the words without those constants
// would play the wrong sounds.
const char* const kSampleEvents[ENTITY_SAMPLES] = {
    "S_DIE", "S_WAKE", "S_SLEEP", "S_ATTACK", "S_IDLE", "S_MOVE", "S_PHYSICS", "S_COUGH", "S_DYING", "S_RESPAWN",
};

}  // namespace

// Songs are kept by name with a flag that one was given, a voiceover as an index in a stat, and
// the rest as samples. The template comes back unchanged on each path.
Entity G_ParseSound(Entity t, const char* event, const char* value) {
    EntityDef* d = G_DefinitionBeingRead();
    if (!d) {
        return t;
    }
    if (strcmp(event, "S_SONG_WAKE") == 0) {
        Str_Copy(d->wakeSong, value, sizeof(d->wakeSong));
        d->wakeSongSet = 1;
        return t;
    }
    if (strcmp(event, "S_SONG_DIE") == 0) {
        Str_Copy(d->deathSong, value, sizeof(d->deathSong));
        d->deathSongSet = 1;
        return t;
    }
    if (strcmp(event, "S_VOICEOVER") == 0) {
        d->stats[STAT_S_VOICEOVER] = Snd_VoiceIndex(value);
        return t;
    }
    for (int32_t k = 0; k < ENTITY_SAMPLES; k++) {
        if (strcmp(kSampleEvents[k], event) == 0) {
            d->samples[k] = Snd_GetSample(value, false, true);
            return t;
        }
    }
    Sys_Warning("Unknown sound event", event, "G_ParseSound", d->name);
    return t;
}

PLIXO_GAME_END
