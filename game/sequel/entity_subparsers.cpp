// Sub-parsers of an ENTITY block whose lines name one of many fields:
// SPRITE, SPRITEVAR, OBJECT, OFFSET and SOUND.
#include <cstring>

#include "game/entity.h"
#include "game/entity_blocks.h"
#include "platform/gl/gl.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "platform/util/util.h"

// Each parser takes the already split arguments of one line and writes to two places: the
// definition from G_DefinitionBeingRead, changed in place, and the entity template, taken by value
// and returned, so template changes are lost unless the caller keeps the result. Names are matched
// exactly against the tables below, and an unknown one is reported as a warning, not an error.
// Sprites and objects are appended at a running count, so the order of the lines decides their
// slots. A sprite variable names its slot by number, and its relocation and animation type must
// follow the sprite's own line, which overwrites both.
PLIXO_GAME_BEGIN

namespace {

// The extra number separates names that share a type: ANIM_WEAPON and ANIM_WEAPON2 both give
// ANIM_WEAPON, with weaponSprite 1 and 2.
struct AnimName {
    const char* name;
    int32_t type;
    int32_t weaponSprite;
};

// NONE is listed although it equals the parser's default, so that writing it raises no warning.
// The charge types are absent because they are set through the CHARGE and CHARGE_INV sprite
// variables.
const AnimName kAnimTypes[] = {
    {"ANIM_PANATTF", ANIM_PANATTF, 0},
    {"ANIM_PANATTB", ANIM_PANATTB, 0},
    {"ANIM_PANATTU", ANIM_PANATTU, 0},
    {"ANIM_PANATTD", ANIM_PANATTD, 0},
    {"ANIM_PANFORWARD", ANIM_PANFORWARD, 0},
    {"ANIM_PANBACK", ANIM_PANBACK, 0},
    {"ANIM_PANUP", ANIM_PANUP, 0},
    {"ANIM_PANDOWN", ANIM_PANDOWN, 0},
    {"ANIM_ROLLATT", ANIM_ROLLATT, 0},
    {"ANIM_ROLLATTPAN", ANIM_ROLLATTPAN, 0},
    {"ANIM_ROLLVEL", ANIM_ROLLVEL, 0},
    {"ANIM_WEAPON", ANIM_WEAPON, 1},
    {"ANIM_WEAPON2", ANIM_WEAPON, 2},
    {"NONE", ANIM_NONE, 0},
};

// How a SPRITEVAR name sets its slot.
enum SpriteVarKind {
    SVK_STORE,         // the value
    // The shift lets a written 0 be told apart from a slot never set: 0 is stored as 1, while -1
    // is stored as 0 and so reads as unset again.
    SVK_PLUS_ONE,      // value + 1, 0 meaning unset
    SVK_CLAMP,         // the value within min..max
    SVK_NEGATE,        // minus the value
    SVK_CONSTANT,      // min, whatever the value
    SVK_AIM_MOVE,      // stored; the definition has aim-move sprites
    SVK_BIAS_AIM,      // stored; bias mode 2
    SVK_BIAS_MOVE,     // stored; bias mode 1 unless set
    SVK_BIAS,          // stored; bias mode 1 (the lean of the body)
    SVK_BOB,           // stored; the template's angleBias
    SVK_ANIMATE_FACE,  // value + 1; value 0 animates the template's face
    SVK_HARDLIGHT,     // value + 1; the definition has such a sprite
    SVK_LAYER,         // the slot's layer, value + 1 within 1..32
    // Both relocations replace the offset given on the sprite's line. They go to fields of their
    // own, so the index in their table rows is not used.
    SVK_RELOCATE_X,
    SVK_RELOCATE_Y,
    SVK_ANIM_TYPE,     // the slot's animation type = min
};

// In the order they are tested.
const DefKeyword kSpriteVars[] = {
    {"ACTIVE", SVK_CONSTANT, SV_ACTIVE, 1, 0},
    {"AIM", SVK_CONSTANT, SV_AIM, 1, 0},
    {"AIM_FACE", SVK_CONSTANT, SV_AIM, 2, 0},
    {"AIM_HEAD", SVK_CONSTANT, SV_AIM_HEAD, 1, 0},
    {"AIM_MOVE_X", SVK_AIM_MOVE, SV_AIM_MOVE_X, 0, 0},
    {"AIM_MOVE_Y", SVK_AIM_MOVE, SV_AIM_MOVE_Y, 0, 0},
    {"ALIVE", SVK_STORE, SV_ALIVE, 0, 0},
    {"ALPHA", SVK_CLAMP, SV_ALPHA, 0, 100},
    {"ANGLEFACTOR", SVK_STORE, SV_ANGLEFACTOR, 0, 0},
    {"ANGLEOFFSET", SVK_STORE, SV_ANGLEOFFSET, 0, 0},
    {"ANIMATE", SVK_STORE, SV_ANIMATE, 0, 0},
    {"ANIMATE_BIAS", SVK_PLUS_ONE, SV_ANIMATE_BIAS, 0, 0},
    {"ANIMATE_FACE", SVK_ANIMATE_FACE, SV_ANIMATE_FACE, 0, 0},
    {"ANIMATE_TO", SVK_STORE, SV_ANIMATE_TO, 0, 0},
    {"ASSIST_FRAME", SVK_PLUS_ONE, SV_ASSIST_FRAME, 0, 0},
    {"BIAS", SVK_BIAS, SV_BIAS, 0, 0},
    {"BIAS_ACTIVE", SVK_STORE, SV_BIAS_ACTIVE, 0, 0},
    {"BIAS_AIM", SVK_BIAS_AIM, SV_BIAS_AIM, 0, 0},
    {"BIAS_EMP", SVK_NEGATE, SV_BIAS_CONSTANT, 0, 0},
    {"BIAS_CONSTANT", SVK_STORE, SV_BIAS_CONSTANT, 0, 0},
    {"BIAS_MOVE_X", SVK_BIAS_MOVE, SV_BIAS_MOVE_X, 0, 0},
    {"BIAS_MOVE_Y", SVK_BIAS_MOVE, SV_BIAS_MOVE_Y, 0, 0},
    {"BIAS_OFFS_X", SVK_STORE, SV_BIAS_OFFS_X, 0, 0},
    {"BIAS_OFFS_Y", SVK_STORE, SV_BIAS_OFFS_Y, 0, 0},
    {"BIAS_NEG", SVK_BIAS_MOVE, SV_BIAS_NEG, 0, 0},
    {"BOB", SVK_BOB, SV_BOB, 0, 0},
    {"BOB_BOUNCY", SVK_BOB, SV_BOB_BOUNCY, 0, 0},
    {"CHARGE", SVK_ANIM_TYPE, 0, ANIM_CHARGE, 0},
    {"CHARGE_INV", SVK_ANIM_TYPE, 0, ANIM_CHARGE_INV, 0},
    {"DIM", SVK_CONSTANT, SV_DIM, 1, 0},
    {"EMP", SVK_CLAMP, SV_EMP, 0, 6},
    {"EMP_ACTION", SVK_NEGATE, SV_EMP, 0, 0},
    {"FACE", SVK_PLUS_ONE, SV_FACE, 0, 0},
    {"FACE_RANDOM", SVK_CONSTANT, SV_FACE, -4, 0},
    {"FADE", SVK_STORE, SV_FADE, 0, 0},
    {"FADE_CHARGE", SVK_STORE, SV_FADE_CHARGE, 0, 0},
    {"FADE_HEALTH", SVK_STORE, SV_FADE_HEALTH, 0, 0},
    {"FADE_TOGGLE", SVK_STORE, SV_FADE_TOGGLE, 0, 0},
    {"FADE_X", SVK_STORE, SV_FADE_X, 0, 0},
    {"FADE_Y", SVK_STORE, SV_FADE_Y, 0, 0},
    {"FILL_H", SVK_STORE, SV_FILL_H, 0, 0},
    {"FILL_W", SVK_STORE, SV_FILL_W, 0, 0},
    {"FLICKER", SVK_CONSTANT, SV_DIM, 2, 0},
    {"FRAME", SVK_STORE, SV_FRAME, 0, 0},
    {"FRAME_FACE", SVK_STORE, SV_FRAME_FACE, 0, 0},
    {"FRAME_GREN", SVK_PLUS_ONE, SV_FRAME_GREN, 0, 0},
    {"FRAME_INACT", SVK_PLUS_ONE, SV_FRAME_INACT, 0, 0},
    {"FRAME_RANDOM", SVK_CONSTANT, SV_FRAME_RANDOM, 1, 0},
    {"HARDLIGHT", SVK_HARDLIGHT, SV_HARDLIGHT, 0, 0},
    {"HIDE_BLINK", SVK_STORE, SV_HIDE_BLINK, 0, 0},
    {"HIDE_DELAY", SVK_STORE, SV_HIDE_DELAY, 0, 0},
    {"HIDE_MOVE_X", SVK_STORE, SV_HIDE_MOVE_X, 0, 0},
    {"HIDE_MOVE_Y", SVK_STORE, SV_HIDE_MOVE_Y, 0, 0},
    {"HIDE_ROLL", SVK_STORE, SV_HIDE_ROLL, 0, 0},
    {"HIDE_SCALE", SVK_STORE, SV_HIDE_SCALE, 0, 0},
    {"HIDE_TIME", SVK_CLAMP, SV_HIDE_TIME, 10, 20000},
    {"INACTIVE", SVK_CONSTANT, SV_ACTIVE, 2, 0},
    {"INVERTFACE", SVK_CONSTANT, SV_INVERTFACE, 1, 0},
    {"KICK_X", SVK_STORE, SV_KICK_X, 0, 0},
    {"KICK_Y", SVK_STORE, SV_KICK_Y, 0, 0},
    {"LAYER", SVK_LAYER, 0, 1, 32},
    {"LIGHT_OFFSET", SVK_CONSTANT, SV_LIGHT_OFFSET, 1, 0},
    {"NOFACE", SVK_CONSTANT, SV_FACE, -3, 0},
    {"PAN_TERM", SVK_STORE, SV_PAN_TERM, 0, 0},
    {"PAN_VEL", SVK_STORE, SV_PAN_VEL, 0, 0},
    {"PULSE", SVK_STORE, SV_PULSE, 0, 0},
    {"OFFS_X", SVK_STORE, SV_OFFS_X, 0, 0},
    {"OFFS_Y", SVK_STORE, SV_OFFS_Y, 0, 0},
    {"RELOAD_ROLL", SVK_STORE, SV_RELOAD_ROLL, 0, 0},
    {"RELOAD_SNAP", SVK_CONSTANT, SV_RELOAD_SNAP, 1, 0},
    {"RELOAD_X", SVK_STORE, SV_RELOAD_X, 0, 0},
    {"RELOAD_Y", SVK_STORE, SV_RELOAD_Y, 0, 0},
    {"RELOCATE_X", SVK_RELOCATE_X, 0, 0, 0},
    {"RELOCATE_Y", SVK_RELOCATE_Y, 0, 0, 0},
    {"ROLL", SVK_STORE, SV_ROLL, 0, 0},
    {"ROLL_GRENADE", SVK_CONSTANT, SV_ROLL_GRENADE, 1, 0},
    {"SCALE", SVK_STORE, SV_SCALE, 0, 0},
    {"SCISSORS", SVK_STORE, SV_SCISSORS, 0, 0},
    {"SNOWBLIND", SVK_HARDLIGHT, SV_HARDLIGHT, 0, 0},
    {"USEGROUND", SVK_CONSTANT, SV_USEGROUND, 1, 0},
};

// The offset member is the row of the definition's offsets array, whose two columns hold x and y.
struct OffsetName {
    const char* name;
    int32_t offset;
};

// SIZE and CONST_VELOCITY are handled apart from this table because they belong to the template
// and stay floats.
const OffsetName kOffsets[] = {
    {"FX_DEATHEFFECT", DO_FX_DEATHEFFECT}, {"FX_CONSTANT_FLOAT", DO_FX_CONSTANT_FLOAT},
    {"FX_OFFSET", DO_FX_OFFSET},           {"FX_SNOWBLIND", DO_FX_SNOWBLIND},
    {"MODEL_OFFSET", DO_MODEL_OFFSET},     {"TRANSFORM", DO_TRANSFORM},
    {"WEAPON_ALTER", DO_WEAPON_ALTER},     {"WEAPON_CASING", DO_WEAPON_CASING},
    {"WEAPON_MISSILE", DO_WEAPON_MISSILE}, {"WEAPON_OFFSET", DO_WEAPON_OFFSET},
    {"WEAPON_ORIGIN", DO_WEAPON_ORIGIN},
};

// The position of a name is its slot in the definition's sample arrays, so the order must agree
// with the S_ constants, two of which are compared with the slot when a sample is loaded. A new
// slot needs a name here too, since a missing initialiser would be a null pointer passed to
// strcmp.
const char* const kSoundEvents[ENTITY_SOUND_SLOTS] = {
    "S_DIE",     "S_WAKE",  "S_SLEEP",  "S_ATTACK", "S_LOOP",    "S_LOOP_ALT", "S_MOVE",
    "S_PHYSICS", "S_COUGH", "S_DYING",  "S_RESPAWN", "S_JUMP1",  "S_JUMP2",
};

// The position is the number stored as the object's behaviour, from NONE as 0 to SPIN as 4, so
// inserting a name in the middle renumbers those after it.
const char* const kObjectBehaviours[] = {"NONE", "BOB", "DROP", "LIGHTOFFS", "SPIN"};

}  // namespace

// Fills the next free sprite slot of the definition. An unknown style or animation type still uses
// up the slot, so the numbers that later sprite variables refer to do not shift.
Entity G_ParseSprite(Entity tmpl, const char* style, int32_t mode, const char* animType,
                     int32_t relocateX, int32_t relocateY, const char* spriteName) {
    EntityDef* d = G_DefinitionBeingRead();
    if (!d) {
        return tmpl;
    }
    int32_t slot = d->spriteCount;
    // The count is also the index of the new slot, so a count equal to the maximum means the array
    // is full; the line is then dropped before anything is written.
    if (slot < 0 || slot >= ENTITY_MAX_SPRITES) {
        Sys_WarningInt("Too many sprites", ENTITY_MAX_SPRITES, "G_ParseSprite", d->name);
        return tmpl;
    }
    EntitySprite* s = &d->sprites[slot];
    if (strcmp(style, "DYNAMIC") == 0) {
        // A dynamic sprite only has its name kept here, and nothing is registered with GL. The
        // flag on the definition records that at least one of its sprites is of this kind.
        d->dynamicSprites = 1;
        s->dynamic = 1;
        Str_Copy(d->dynamicSpriteNames[slot], spriteName, ENTITY_TEXT_LENGTH);
    } else {
        // An unknown style is reported and then treated as STATIC, so the sprite is registered at
        // once.
        if (strcmp(style, "STATIC") != 0) {
            Sys_Warning("Unknown sprite loading style", style, "G_ParseSprite", "");
        }
        s->dynamic = 0;
        d->spriteIndexes[slot] = GL_RegisterSprite(spriteName);
    }
    s->relocateX = relocateX;
    s->relocateY = relocateY;
    s->mode = mode;
    // These defaults are what remains when the animation name matches no row.
    s->weaponSprite = 0;
    s->animType = ANIM_NONE;
    bool known = false;
    for (const AnimName& a : kAnimTypes) {
        if (strcmp(animType, a.name) == 0) {
            s->animType = a.type;
            s->weaponSprite = a.weaponSprite;
            known = true;
            break;
        }
    }
    if (!known) {
        // The 4 extra bytes hold the space, the two brackets and the terminator around the two
        // names.
        char value[ENTITY_TEXT_LENGTH + ENTITY_NAME_LENGTH + 4];
        snprintf(value, sizeof(value), "%s (%s)", animType, d->name);
        Sys_Warning("Unknown sprite animation type", value, "G_ParseSprite", "");
    }
    if (s->animType == ANIM_ROLLVEL) {
        tmpl.rollByVelocity = 1;
    }
    // This depends on the numeric order of the ANIM_ constants: ANIM_PANFORWARD and every type
    // numbered above it get a pan speed of 100 when the definition has none above zero.
    // Renumbering the constants changes which types qualify.
    if (s->animType >= ANIM_PANFORWARD && d->values[DV_FX_PANSPEED] <= 0) {
        d->values[DV_FX_PANSPEED] = 100;
    }
    d->spriteCount++;
    return tmpl;
}

// Looks up the variable's row and lets its kind decide how the value is stored. The slot is
// checked against the array size, not against the number of sprites read so far.
Entity G_ParseSpriteVar(Entity tmpl, const char* variable, int32_t slot, int32_t value) {
    EntityDef* d = G_DefinitionBeingRead();
    if (!d) {
        return tmpl;
    }
    if (slot < 0 || slot >= ENTITY_MAX_SPRITES) {
        Sys_WarningInt("Invalid sprite slot", slot, "G_ParseSpriteVar", d->name);
        return tmpl;
    }
    EntitySprite* s = &d->sprites[slot];
    const DefKeyword* v = G_FindDefKeyword(kSpriteVars, (int32_t)(sizeof(kSpriteVars) / sizeof(kSpriteVars[0])), variable);
    if (!v) {
        Sys_Warning("Unknown sprite variable", variable, "G_ParseSpriteVar", "");
        return tmpl;
    }
    // Values that store value + 1 are kept from overflowing.
    int32_t plusOne = value < INT32_MAX ? value + 1 : value;
    // The negative of INT32_MIN does not fit in 32 bits, so INT32_MAX stands in for it.
    int32_t minus = value > INT32_MIN ? -value : INT32_MAX;
    switch (v->kind) {
        case SVK_STORE:
            s->vars[v->index] = value;
            break;
        case SVK_PLUS_ONE:
            s->vars[v->index] = plusOne;
            break;
        case SVK_CLAMP:
            // ALPHA 150 is stored as 100, and HIDE_TIME 0 as 10.
            s->vars[v->index] = G_ClampInt(value, v->min, v->max);
            break;
        case SVK_NEGATE:
            // EMP_ACTION shares its variable with EMP, which is clamped to 0..6, so a positive
            // action number is told apart by its sign: 3 is stored as -3.
            s->vars[v->index] = minus;
            break;
        case SVK_CONSTANT:
            // Several names may share one variable, and the last line read wins: AIM stores 1 and
            // AIM_FACE stores 2 in SV_AIM.
            s->vars[v->index] = v->min;
            break;
        case SVK_AIM_MOVE:
            s->vars[v->index] = value;
            d->hasAimMove = 1;
            break;
        case SVK_BIAS_AIM:
            s->vars[v->index] = value;
            // The three bias kinds depend on line order. BIAS_AIM followed by BIAS_MOVE_X leaves
            // mode 2, but BIAS_AIM followed by BIAS ends in mode 1.
            s->biasMode = 2;
            break;
        case SVK_BIAS_MOVE:
            s->vars[v->index] = value;
            if (s->biasMode == 0) {
                s->biasMode = 1;
            }
            break;
        case SVK_BIAS:
            s->vars[v->index] = value;
            s->biasMode = 1;
            break;
        case SVK_BOB:
            s->vars[v->index] = value;
            tmpl.angleBias = 1;
            break;
        case SVK_ANIMATE_FACE:
            s->vars[v->index] = plusOne;
            // The written value is tested, not the stored one, which is already 1 at this point.
            if (value == 0) {
                tmpl.animateFace = 1;
            }
            break;
        case SVK_HARDLIGHT:
            s->vars[v->index] = plusOne;
            // A written -1 gives 0 and does not raise the flag. A flag raised by another sprite
            // stays, as it covers the whole definition.
            if (plusOne > 0) {
                d->hasHardlight = 1;
            }
            break;
        case SVK_LAYER:
            // Layers are written from 0 and stored from 1: 0 becomes 1, 31 becomes 32, and 40 is
            // also held at 32.
            s->layer = G_ClampInt(plusOne, v->min, v->max);
            break;
        case SVK_RELOCATE_X:
            s->relocateX = value;
            break;
        case SVK_RELOCATE_Y:
            s->relocateY = value;
            break;
        case SVK_ANIM_TYPE:
            // Replaces the type chosen on the sprite's line and leaves weaponSprite as it was.
            s->animType = v->min;
            break;
    }
    return tmpl;
}

// Appends an attached object to one of the definition's lists and passes some traits of the
// attached entity up to the parent's template. Those traits are copied when the line is read, so
// the attached definition must already be complete by then.
Entity G_ParseEntityObject(Entity tmpl, int32_t list, int32_t def, int32_t x, int32_t y,
                           const char* behaviour, int32_t first, int32_t second, int32_t third) {
    EntityDef* d = G_DefinitionBeingRead();
    if (!d || !G_ValidDef(def)) {
        return tmpl;
    }
    // A list number out of range is moved to the nearest list instead of being refused, so -1
    // lands in list 0.
    list = G_ClampInt(list, 0, ENTITY_OBJECT_LISTS - 1);
    int32_t count = d->objectCounts[list];
    if (count < 0 || count >= ENTITY_MAX_OBJECTS) {
        Sys_WarningInt("Too many objects", ENTITY_MAX_OBJECTS, "G_ParseEntityObject", d->name);
        return tmpl;
    }
    EntityObject* o = &d->objects[list][count];
    o->def = def;
    o->x = x;
    o->y = y;
    o->first = first;
    o->second = second;
    o->third = third;
    bool known = false;
    for (int32_t k = 0; k < (int32_t)(sizeof(kObjectBehaviours) / sizeof(kObjectBehaviours[0])); k++) {
        if (strcmp(behaviour, kObjectBehaviours[k]) == 0) {
            o->behaviour = k;
            known = true;
            break;
        }
    }
    if (!known) {
        Sys_Warning("Unknown object behavior model", behaviour, "G_ParseEntityObject", "");
    }
    const Entity& attached = entityTemplates[def];
    // The attached entity can ask for rolling through its template or through its own definition
    // flag. The parent's flags are only ever raised here, so one object cannot undo what another
    // has set.
    if (attached.rollByVelocity || entityDefs[def].flags[DF_FX_FULLANGLE_VEL]) {
        tmpl.rollByVelocity = 1;
    }
    if (attached.angleBias) {
        tmpl.angleBias = 1;
    }
    if (attached.animateFace) {
        tmpl.animateFace = 1;
    }
    // The count rises only once the entry is filled, and the limit applies to each list
    // separately.
    d->objectCounts[list]++;
    return tmpl;
}

// SIZE and CONST_VELOCITY change the template and work even when no definition is being read; the
// table names need one and are otherwise passed over without a warning.
Entity G_ParseOffset(Entity tmpl, const char* name, float x, float y) {
    if (strcmp(name, "SIZE") == 0) {
        tmpl.width = x;
        tmpl.height = y;
        return tmpl;
    }
    if (strcmp(name, "CONST_VELOCITY") == 0) {
        tmpl.constVelocityX = x;
        tmpl.constVelocityY = y;
        return tmpl;
    }
    for (const OffsetName& o : kOffsets) {
        if (strcmp(name, o.name) == 0) {
            EntityDef* d = G_DefinitionBeingRead();
            if (d) {
                // The cast drops the fraction towards zero, so 2.7 becomes 2 and -2.7 becomes -2.
                d->offsets[o.offset][0] = (int32_t)x;
                d->offsets[o.offset][1] = (int32_t)y;
            }
            return tmpl;
        }
    }
    Sys_Warning("Unknown offset", name, "G_ParseOffset", "");
    return tmpl;
}

// Songs and voice-overs are tried first and ignore the dynamic argument, which matters only for
// the events in the slot table.
Entity G_ParseSound(Entity tmpl, bool dynamic, const char* event, const char* sampleName) {
    EntityDef* d = G_DefinitionBeingRead();
    if (!d) {
        return tmpl;
    }
    if (strcmp(event, "S_SONG_WAKE") == 0 || strcmp(event, "S_SONG_DIE") == 0) {
        // Index 0 holds the wake song and 1 the die song, each with its own flag to show that it
        // was set.
        int song = strcmp(event, "S_SONG_WAKE") == 0 ? 0 : 1;
        Str_Copy(d->songs[song], sampleName, ENTITY_TEXT_LENGTH);
        if (song == 0) {
            d->songWakeSet = 1;
        } else {
            d->songDieSet = 1;
        }
        return tmpl;
    }
    if (strcmp(event, "S_VOICEOVER1") == 0) {
        d->voiceOver1 = Snd_VoiceIndex(sampleName);
        return tmpl;
    }
    if (strcmp(event, "S_VOICEOVER2") == 0) {
        d->voiceOver2 = Snd_VoiceIndex(sampleName);
        return tmpl;
    }
    for (int32_t slot = 0; slot < ENTITY_SOUND_SLOTS; slot++) {
        if (strcmp(event, kSoundEvents[slot]) != 0) {
            continue;
        }
        // Tested before the dynamic case, so that NONE is not kept as a sample name. The index -1
        // marks the slot as having no sample.
        if (strcmp(sampleName, "NONE") == 0) {
            d->sampleDynamic[slot] = 0;
            d->sampleIndexes[slot] = -1;
        } else if (dynamic) {
            // Only the name is kept, with no sample fetched here; the flag tells which of the two
            // arrays holds the slot's sound.
            d->sampleDynamic[slot] = 1;
            Str_Copy(d->sampleNames[slot], sampleName, ENTITY_TEXT_LENGTH);
        } else {
            // Clearing the flag lets a static line replace an earlier dynamic one for the same
            // event.
            d->sampleDynamic[slot] = 0;
            d->sampleIndexes[slot] = Snd_GetSample(sampleName, slot == S_LOOP || slot == S_LOOP_ALT, true);
        }
        return tmpl;
    }
    Sys_Warning("Unknown sound event", event, "G_ParseSound", "");
    return tmpl;
}

PLIXO_GAME_END
