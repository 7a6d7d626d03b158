// The 81 trigger types: their names, the trigger a new one starts from,
// their editor slots and flags; and the odor particle names.
#include <cstring>

#include "editor/editor.h"
#include "game/entity.h"
#include "game/fodder.h"
#include "platform/cfg/cfg.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "world/map.h"
#include "world/theme.h"

// Builds triggerTypes, which holds for each trigger type the values a new trigger starts with and
// the limits of its three editable slots. G_InitTriggerTypes goes through the rows of kTypes,
// replaces their placeholders with names, indices and counts from other tables, and passes the
// result to G_DefineTriggerType and then to G_SetTriggerTypeSlot. That order matters, because
// defining a type clears its slots. The palettes, entity definitions, fodder lists, sounds, themes
// and settings must be in place first: what is read from them is copied and doesn't follow later
// changes. G_CopyTriggerDefaults then puts a type's defaults on a single trigger.
PLIXO_GAME_BEGIN

char triggerOdorNames[TRIGGER_ODOR_COUNT][TRIGGER_ODOR_LENGTH];

namespace {

// The position of a name is its odor number, so the order matters: the "odor" row starts with the
// text "MIST" and the number 3, which is its place here, and its last slot runs from 0 to 8 to
// cover these nine names. Adding or moving a name means changing that row too.
const char* const kOdorNames[TRIGGER_ODOR_COUNT] = {
    "BUBBLE", "DEBRIS", "GLASS", "MIST", "RAIN", "RUBBLE", "SMOKE", "SPARK", "SPARKLE",
};

// Default values taken from other tables when the types are built.
#define PALETTE0 "@palette0"  // the first definition of palette list k
// The digit at the end is read as the list number, so this form reaches lists 0 to 9 and no
// further.
#define PALETTE1 "@palette1"
#define PALETTE2 "@palette2"
#define PALETTE3 "@palette3"
#define TEX_BASE "@texbase"   // the text of user_tex_base
#define FODDER0 "@fodder0"    // the name of fodder list 0
#define LOOP0 "@loop0"        // the name of sound loop 0

// Default numbers taken from other tables.
const int32_t kItsIndex = -1000000;  // the index of the value's palette definition
// Like kItsIndex, this lies far below the numbers the rows really use. A plain -1 could not mark a
// lookup, since rows such as "fodder" have it as their true default.
const int32_t kWaterLoop = -1000001;     // the loop named "D_WATER"

// Slot maxima that are a table's count - 1.
enum SlotCount { COUNT_NONE, COUNT_VOICES, COUNT_FODDER, COUNT_LOOPS, COUNT_THEMES };

// One editable slot as written in the table. When count is not COUNT_NONE, the maximum given here
// is ignored and worked out from the size of the named table when the types are built.
struct SlotRow {
    int16_t minimum, maximum;
    uint16_t kind, noZero;
    int32_t count;  // SlotCount
};

#define NO {0, 0, SLOT_FIXED, 0, COUNT_NONE}
#define TOGGLE {0, 1, SLOT_TOGGLE, 0, COUNT_NONE}
#define SIGN {0, 0, SLOT_SIGN, 0, COUNT_NONE}
// Differs from SIGN in the noZero mark alone, which is carried through to the finished slot; the
// limits stay 0 and 0.
#define SIGN_NZ {0, 0, SLOT_SIGN, 1, COUNT_NONE}
#define RANGE(a, b) {a, b, SLOT_RANGE, 0, COUNT_NONE}
#define RANGE_NZ(a, b) {a, b, SLOT_RANGE, 1, COUNT_NONE}
// Ranges up to a table's count - 1.
#define VOICES {0, 0, SLOT_RANGE, 0, COUNT_VOICES}
// The -1 leaves room for having no list, which G_ManholeSpawn and G_SquadSpawn take as nothing to
// spawn. If no lists are loaded the maximum becomes -1 as well, and that is the one value left.
#define FODDERS {-1, 0, SLOT_RANGE, 0, COUNT_FODDER}
#define LOOPS_FROM_0 {0, 0, SLOT_RANGE, 0, COUNT_LOOPS}
// Also allows -1, unlike LOOPS_FROM_0; the "water" row uses it, while "sound" starts at 0.
#define LOOPS {-1, 0, SLOT_RANGE, 0, COUNT_LOOPS}
#define THEMES {0, 0, SLOT_RANGE, 0, COUNT_THEMES}

// The place of a row in kTypes is its type index, and no row states it. The order must therefore
// match the TRIGGER_ constants, such as TRIGGER_DISPENSER: a row put in the middle shifts every
// type after it.
struct TypeRow {
    const char* name;
    // Either the literal default text or one of the @ placeholders, which RowValue replaces.
    const char* value;
    // The number may also be kItsIndex or kWaterLoop, which are swapped for a real index before
    // the type is defined.
    int32_t link, extra, number;
    // Passed on with their sign, so the -48 of "clock" and the -192 of "screen" reach the defaults
    // as negative heights.
    int32_t width, height;
    const char* flags;  // E entity value, S shootable, T text value, F fixed size, D drawn, R run-time
    int16_t target;
    SlotRow slots[TRIGGER_SLOTS];
};

// clang-format off
const TypeRow kTypes[TRIGGER_TYPE_COUNT] = {
    {"",           "NULL",    0,  0,    0,          0,   0,    "",      -1, {NO, NO, NO}},
    {"always",     "NULL",    0,  0,    0,          0,   0,    "",      0,  {NO, NO, NO}},
    {"ambient",    "NULL",    1,  0,    0,          0,   0,    "D",     1,  {SIGN, TOGGLE, NO}},
    {"area",       "NULL",    0,  0,    0,          0,   0,    "",      1,  {NO, NO, NO}},
    {"assist",     "NULL",    1,  0,    0,          0,   0,    "R",     -1, {NO, NO, NO}},
    {"background", PALETTE3,  0,  0,    kItsIndex,  0,   0,    "EFD",   3,  {NO, RANGE(0, 20), NO}},
    {"breakaway",  TEX_BASE,  0,  1,    0,          16,  16,   "D",     0,  {RANGE(0, 3), TOGGLE, NO}},
    {"brick",      TEX_BASE,  16, 0,    0,          16,  16,   "D",     0,  {NO, RANGE(0, 5), NO}},
    {"brick2",     PALETTE3,  16, 0,    0,          16,  16,   "ED",    0,  {NO, RANGE(0, 2), NO}},
    {"button",     "NULL",    0,  0,    0,          64,  80,   "FDR",   0,  {NO, NO, NO}},
    {"clock",      "x_clock", 0,  0,    0,          48,  -48,  "ESFD",  0,  {NO, NO, NO}},
    {"coop1",      "NULL",    0,  0,    0,          64,  80,   "FDR",   0,  {SIGN, NO, NO}},
    {"coop2",      "NULL",    0,  0,    0,          64,  80,   "FDR",   0,  {SIGN, NO, NO}},
    {"counter",    "NULL",    0,  0,    0,          16,  16,   "SFD",   0,  {RANGE(-10, 9), NO, NO}},
    {"database",   "NULL",    0,  0,    0,          0,   0,    "T",     0,  {TOGGLE, NO, NO}},
    {"dialogue",   "NULL",    0,  0,    0,          0,   0,    "S",     0,  {NO, RANGE(0, 2), VOICES}},
    {"delay",      "1000",    0,  1000, 0,          0,   0,    "T",     0,  {SIGN, NO, NO}},
    {"disable",    "NULL",    0,  0,    0,          0,   0,    "",      0,  {SIGN, NO, NO}},
    {"dispenser",  PALETTE2,  1,  1,    0,          64,  160,  "ESFDR", 0,  {RANGE(1, 6), RANGE(0, 10), NO}},
    {"door",       "NULL",    1,  0,    0,          16,  128,  "FD",    0,  {RANGE_NZ(-1, 3), NO, NO}},
    {"doorstate",  "NULL",    0,  2,    0,          16,  128,  "FD",    -1, {NO, RANGE(0, 3), NO}},
    {"elebase",    "NULL",    1,  0,    0,          64,  0,    "D",     -1, {NO, NO, NO}},
    {"elecycle",   "NULL",    1,  0,    -1,         64,  0,    "EDR",   0,  {SIGN, NO, NO}},
    {"elevator",   "NULL",    1,  0,    0,          64,  0,    "DR",    0,  {RANGE_NZ(-3, 3), NO, NO}},
    {"",           "NULL",    0,  0,    0,          0,   0,    "SD",    0,  {NO, NO, NO}},
    {"envdamage",  TEX_BASE,  0,  1,    0,          16,  16,   "D",     0,  {RANGE(0, 5), TOGGLE, NO}},
    {"exit",       "NULL",    1,  0,    0,          128, 128,  "TFDR",  0,  {SIGN, RANGE(0, 3), NO}},
    {"fade",       "NULL",    1,  0,    0,          0,   0,    "D",     -1, {RANGE(0, 4), NO, NO}},
    {"fan",        "x_fan1",  1,  3,    0,          32,  32,   "ED",    0,  {SIGN, RANGE_NZ(-10, 10), NO}},
    {"fence",      "NULL",    0,  1,    0,          0,   64,   "D",     -1, {RANGE(0, 2), RANGE(0, 2), NO}},
    {"field",      "NULL",    0,  0,    0,          0,   0,    "R",     0,  {SIGN, NO, NO}},
    {"focus",      "2500",    0,  0,    2500,       0,   0,    "T",     0,  {RANGE(0, 4), NO, NO}},
    {"fodder",     "NONE",    0,  0,    -1,         0,   0,    "",      0,  {NO, NO, FODDERS}},
    {"fodderopt",  PALETTE1,  0,  0,    kItsIndex,  0,   0,    "E",     0,  {RANGE(0, 2), NO, NO}},
    {"forbid",     "NULL",    1,  1,    0,          0,   0,    "R",     2,  {RANGE(1, 3), SIGN, NO}},
    {"forcewall",  "NULL",    1,  0,    0,          32,  32,   "SD",    0,  {SIGN, NO, NO}},
    {"gas",        "NULL",    1,  1,    0,          0,   0,    "DR",    2,  {SIGN, TOGGLE, NO}},
    {"ghost",      "NULL",    0,  0,    0,          0,   0,    "R",     0,  {SIGN, NO, NO}},
    {"guide",      PALETTE3,  1,  0,    kItsIndex,  32,  32,   "EFD",   0,  {SIGN, TOGGLE, NO}},
    {"guncloset",  "2",       5,  0,    2,          64,  128,  "FDR",   0,  {RANGE(2, 9), RANGE(0, 2), RANGE(1, 5)}},
    {"hologram",   PALETTE1,  1,  0,    kItsIndex,  16,  16,   "EFD",   1,  {RANGE(1, 3), RANGE(0, 6), NO}},
    {"infocomp",   "NULL",    0,  0,    0,          64,  112,  "STFDR", 0,  {NO, NO, NO}},
    {"layer",      "0",       0,  2,    0,          0,   0,    "D",     1,  {RANGE(0, 31), RANGE_NZ(1, 4), NO}},
    {"lock",       "NULL",    0,  0,    0,          64,  96,   "SFDR",  0,  {SIGN, NO, NO}},
    {"manhole",    FODDER0,   1,  10,   0,          0,   0,    "R",     0,  {RANGE_NZ(0, 5), RANGE(1, 40), FODDERS}},
    {"monitor",    "NULL",    0,  0,    0,          16,  16,   "ESFD",  0,  {RANGE(0, 4), TOGGLE, NO}},
    {"music",      "NULL",    1,  0,    0,          0,   0,    "T",     0,  {RANGE(0, 2), NO, NO}},
    {"odor",       "MIST",    1,  50,   3,          0,   0,    "R",     2,  {SIGN_NZ, NO, RANGE_NZ(0, 8)}},
    {"player",     "NULL",    0,  0,    0,          0,   0,    "R",     0,  {SIGN, TOGGLE, NO}},
    {"platform",   "NULL",    1,  0,    0,          0,   16,   "EFD",   0,  {SIGN, TOGGLE, NO}},
    {"portal",     "NULL",    1,  1,    0,          128, 128,  "FDR",   0,  {SIGN, RANGE(1, 3), NO}},
    {"pulse",      "1000",    0,  1000, 0,          0,   0,    "TR",    0,  {SIGN, NO, NO}},
    {"quake",      "NULL",    5,  0,    0,          0,   0,    "",      0,  {RANGE(1, 10), NO, NO}},
    {"rain",       "NULL",    1,  0,    0,          0,   0,    "R",     2,  {SIGN, TOGGLE, NO}},
    {"realtime",   "NULL",    0,  0,    0,          0,   0,    "",      -1, {NO, NO, NO}},
    {"relocate",   "NULL",    0,  0,    0,          0,   0,    "",      1,  {TOGGLE, NO, NO}},
    {"restore",    "NULL",    0,  0,    0,          0,   0,    "",      0,  {NO, NO, NO}},
    {"rotaway",    "3",       0,  0,    0,          0,   0,    "T",     0,  {SIGN, NO, NO}},
    {"screen",     PALETTE3,  1,  0,    kItsIndex,  256, -192, "ESFD",  0,  {SIGN, TOGGLE, NO}},
    {"sfx",        "NULL",    1,  0,    0,          0,   0,    "T",     0,  {RANGE_NZ(-1, 2), NO, NO}},
    {"shadow",     "16",      1,  0,    16,         32,  32,   "TR",    1,  {RANGE(1, 5), RANGE(0, 2), NO}},
    {"sign",       "NULL",    0,  0,    0,          128, -32,  "STFD",  0,  {TOGGLE, NO, NO}},
    {"sound",      LOOP0,     1,  0,    0,          0,   0,    "D",     0,  {SIGN, NO, LOOPS_FROM_0}},
    {"spawner",    PALETTE1,  0,  0,    kItsIndex,  0,   0,    "E",     0,  {RANGE(-1, 5), NO, NO}},
    {"squad",      FODDER0,   1,  10,   0,          0,   0,    "R",     0,  {RANGE_NZ(0, 5), RANGE(1, 40), FODDERS}},
    {"stream",     "NULL",    1,  0,    0,          0,   0,    "T",     0,  {NO, NO, NO}},
    {"teleport",   "NULL",    0,  1,    0,          64,  112,  "FDR",   0,  {NO, TOGGLE, NO}},
    {"tempo",      "NULL",    0,  10,   0,          0,   0,    "",      0,  {NO, RANGE(1, 40), NO}},
    {"terminal",   "NULL",    0,  0,    0,          16,  16,   "SFDR",  0,  {SIGN, NO, NO}},
    {"texblock",   TEX_BASE,  1,  1,    0,          16,  16,   "FD",    0,  {RANGE_NZ(-10, 10), SIGN, NO}},
    {"textag",     "NULL",    1,  0,    0,          0,   0,    "",      0,  {SIGN_NZ, RANGE(0, 33), NO}},
    {"theme",      "NULL",    0,  0,    0,          0,   0,    "",      0,  {RANGE(0, 2), NO, THEMES}},
    {"ticker",     "10",      10, 0,    10,         16,  16,   "STFD",  0,  {RANGE_NZ(-20, 20), TOGGLE, NO}},
    {"transform",  PALETTE0,  0,  0,    0,          0,   0,    "E",     0,  {TOGGLE, NO, NO}},
    {"trigger",    "NULL",    0,  0,    0,          64,  80,   "FDR",   0,  {SIGN, NO, NO}},
    {"unlock",     "NULL",    0,  0,    0,          0,   0,    "FR",    3,  {NO, NO, NO}},
    {"used",       "NULL",    0,  0,    0,          0,   0,    "",      0,  {NO, NO, NO}},
    {"water",      "D_WATER", 0,  0,    kWaterLoop, 0,   0,    "R",     3,  {RANGE(-1, 4), NO, LOOPS}},
    {"waterbg",    "NULL",    0,  0,    0,          0,   0,    "",      3,  {RANGE(-1, 4), NO, NO}},
    {"waterfall",  "0",       0,  0,    0,          0,   0,    "DR",    2,  {RANGE(0, 4), RANGE(0, 2), NO}},
    {"window",     "NULL",    0,  0,    0,          0,   128,  "FDR",   1,  {RANGE(0, 3), RANGE(0, 2), NO}},
};
// clang-format on

bool HasFlag(const char* flags, char flag) {
    // The letters may stand in any order, and an empty string has none of them set.
    return strchr(flags, flag) != nullptr;
}

// The first definition of a palette list, -1 when the list is empty.
int32_t PaletteFirst(int32_t list) {
    if (editPaletteCounts[list] <= 0) {
        return -1;
    }
    int32_t def = editPaletteLists[list][0];
    // The first entry alone decides: if it isn't a valid definition the list counts as empty, and
    // later entries are not tried.
    return G_ValidDef(def) ? def : -1;
}

// Gives the full size of the table; the caller takes 1 off to get the highest index.
int32_t CountOf(int32_t count) {
    switch (count) {
        case COUNT_VOICES:
            return numSndVoiceovers;
        case COUNT_FODDER:
            return numFodderLists;
        case COUNT_LOOPS:
            return numSndLoops;
        case COUNT_THEMES:
            return numThemes;
        default:
            return 0;
    }
}

// The default value text of a row, and the definition it names for the
// palette values.
void RowValue(const TypeRow& row, char* value, size_t size, int32_t* paletteDef) {
    *paletteDef = -1;
    // Compares just the first eight characters, so one test covers all the palette placeholders.
    // The ninth is the list: "@palette3" gives '3' - '0' = 3. For an empty list the text becomes
    // "NULL" and paletteDef stays -1, so text and number agree that there is nothing.
    if (strncmp(row.value, "@palette", 8) == 0) {
        *paletteDef = PaletteFirst(row.value[8] - '0');
        Str_Copy(value, *paletteDef >= 0 ? entityDefs[*paletteDef].name : "NULL", size);
    } else if (strcmp(row.value, TEX_BASE) == 0) {
        Str_Copy(value, Cfg_GetString("user_tex_base"), size);
    } else if (strcmp(row.value, FODDER0) == 0) {
        // G_FodderName is given no size, so it writes to a buffer of its own, and the copy into
        // value is then bound by the caller's size.
        char name[128];
        G_FodderName(name, 0);
        Str_Copy(value, name, size);
    } else if (strcmp(row.value, LOOP0) == 0) {
        Snd_LoopName(value, size, 0);
    } else {
        Str_Copy(value, row.value, size);
    }
    // A value is one word in the level file: an empty one could not be
    // read back.
    if (value[0] == 0) {
        Str_Copy(value, "NULL", size);
    }
}

}  // namespace

// Sets up one entry of triggerTypes from scratch; an index outside the table is ignored. Fields of
// the default trigger that have no parameter here keep what G_ClearTrigger gives them. The slots
// end up zeroed, so their limits have to be set after this call, and again whenever a type is
// defined anew.
void G_DefineTriggerType(int32_t index, const char* name, const char* value, int32_t link, int32_t state,
                         int32_t extra, int32_t number, bool entityValue, bool shootable, bool textValue,
                         int32_t width, int32_t height, bool fixedSize, int32_t listMask, int32_t targetClass) {
    if (index < 0 || index >= TRIGGER_TYPE_COUNT) {
        return;
    }
    TriggerType* type = &triggerTypes[index];
    Str_Copy(type->name, name, sizeof(type->name));
    Trigger* t = &type->defaults;
    G_ClearTrigger(t);
    // The default box is empty, since the position belongs to the trigger being placed;
    // G_CopyTriggerDefaults puts that trigger's own box back.
    t->xMin = t->yMax = t->xMax = t->yMin = 0;
    t->type = (uint16_t)index;
    Str_Copy(t->value, value, sizeof(t->value));
    t->link = link;
    t->state = state;
    t->extra = extra;
    t->number = number;
    t->width = width;
    t->height = height;
    type->entityValue = entityValue ? 1 : 0;
    type->shootable = shootable ? 1 : 0;
    type->textValue = textValue ? 1 : 0;
    type->fixedSize = fixedSize ? 1 : 0;
    // Bit 1 of the mask marks a drawn type and bit 2 a run-time type, so 3 means both.
    type->drawnObject = (listMask & 1) ? 1 : 0;
    type->runTime = (listMask & 2) ? 1 : 0;
    type->targetClass = (int16_t)targetClass;
    // Clears away the limits of an earlier definition, so a slot that isn't set again reads as
    // zeros.
    memset(type->slots, 0, sizeof(type->slots));
}

void G_SetTriggerTypeSlot(int32_t index, int32_t slot, int32_t minimum, int32_t maximum, int32_t kind,
                          bool noZero) {
    if (index < 0 || index >= TRIGGER_TYPE_COUNT || slot < 0 || slot >= TRIGGER_SLOTS) {
        return;
    }
    TriggerSlot* s = &triggerTypes[index].slots[slot];
    // The limits are stored in 16 bits, so a maximum taken from a table's count has to stay at or
    // below 32767.
    s->minimum = (int16_t)minimum;
    s->maximum = (int16_t)maximum;
    s->kind = (uint16_t)kind;
    s->noZero = noZero ? 1 : 0;
}

// Can be run again, as each entry is rebuilt in full; that is also the way to pick up changes in
// the tables it draws on.
void G_InitTriggerTypes() {
    for (int32_t i = 0; i < TRIGGER_ODOR_COUNT; i++) {
        Str_Copy(triggerOdorNames[i], kOdorNames[i], TRIGGER_ODOR_LENGTH);
    }
    for (int32_t i = 0; i < TRIGGER_TYPE_COUNT; i++) {
        const TypeRow& row = kTypes[i];
        char value[MAP_TEXT_LENGTH];
        int32_t paletteDef;
        // Has to come before the number is worked out, because kItsIndex stands for the definition
        // found here.
        RowValue(row, value, sizeof(value), &paletteDef);
        int32_t number = row.number;
        if (number == kItsIndex) {
            // Becomes -1 when the palette list has no usable first entry.
            number = paletteDef;
        } else if (number == kWaterLoop) {
            // Looked up by name, as the place of the loop depends on which sounds are loaded.
            number = Snd_LoopIndex("D_WATER");
        }
        // The rows have no column for the state, so the one type that starts switched on is picked
        // out here.
        int32_t state = i == TRIGGER_DISPENSER ? TRIGGER_STATE_ON : 0;
        // Packs two letters into the mask that G_DefineTriggerType takes apart: "FDR" gives 3, "R"
        // gives 2 and "SD" gives 1.
        int32_t listMask = (HasFlag(row.flags, 'D') ? 1 : 0) | (HasFlag(row.flags, 'R') ? 2 : 0);
        G_DefineTriggerType(i, row.name, value, row.link, state, row.extra, number, HasFlag(row.flags, 'E'),
                            HasFlag(row.flags, 'S'), HasFlag(row.flags, 'T'), row.width, row.height,
                            HasFlag(row.flags, 'F'), listMask, row.target);
        for (int32_t k = 0; k < TRIGGER_SLOTS; k++) {
            const SlotRow& s = row.slots[k];
            // A slot tied to a table ends at its last index: with 40 voiceovers the third slot of
            // "dialogue" gets 39 as its maximum.
            int32_t maximum = s.count != COUNT_NONE ? CountOf(s.count) - 1 : s.maximum;
            G_SetTriggerTypeSlot(i, k, s.minimum, maximum, s.kind, s.noZero != 0);
        }
    }
}

// Finds an odor number by exact, case-sensitive name. It searches the copies made by
// G_InitTriggerTypes, which are blank until that has run, so it must be called afterwards.
int32_t G_OdorForString(const char* name) {
    for (int32_t i = 0; i < TRIGGER_ODOR_COUNT; i++) {
        if (strcmp(triggerOdorNames[i], name) == 0) {
            return i;
        }
    }
    Sys_Warning("Unknown odor particle effect", name, "G_OdorForString", "");
    // An unknown name gives a warning and the first odor, so the result can be used as an index
    // but doesn't tell the caller that the lookup failed.
    return 0;
}

// Gives the destination the defaults of a type while keeping the source's box, width and height.
// All else, including the type, value, state and numbers, comes from the defaults. A type outside
// the table has no defaults, so the source is copied whole instead.
void G_CopyTriggerDefaults(Trigger* destination, const Trigger& source, int32_t type) {
    if (type < 0 || type >= TRIGGER_TYPE_COUNT) {
        *destination = source;
        return;
    }
    // The source may be the destination itself.
    int32_t box[4] = {source.xMin, source.yMax, source.xMax, source.yMin};
    // Saved along with the box, because the assignment below would overwrite them when both
    // arguments are the same trigger.
    int32_t width = source.width;
    int32_t height = source.height;
    *destination = triggerTypes[type].defaults;
    destination->xMin = box[0];
    destination->yMax = box[1];
    destination->xMax = box[2];
    destination->yMin = box[3];
    // The type's own default size is replaced here, so a caller that wants the width and height
    // from the table has to take them from triggerTypes itself.
    destination->width = width;
    destination->height = height;
}

PLIXO_GAME_END
