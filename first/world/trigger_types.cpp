// The first game's 52 trigger types: the word a level names each by, the
// trigger the editor places, and the editor's value control.
#include <cstring>

#include "editor/editor.h"
#include "game/entity.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/snd/snd.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "world/map.h"
#include "world/theme.h"

// G_InitTriggerTypes fills triggerTypes by calling G_DefineTriggerType once per slot, and the
// editor and the record functions then read defaults and ranges from that table. Some rows take
// their values from the editor palettes, entity definitions, sprites, sound loops, themes and
// user_tex_base, so all of these must be loaded first, and the table goes stale if they change
// afterwards. The slot number is also stored as the trigger's type, so it has to agree with the
// TRIGGER_ constants the game switches on.
PLIXO_GAME_BEGIN


namespace {

// Short names that keep the table rows narrow: F_ picks the trigger field the editor's control
// changes, S_ how it steps.
const int32_t F_LINK = TRIGGER_FIELD_LINK;
const int32_t F_EXTRA = TRIGGER_FIELD_EXTRA;
const int32_t F_NUMBER = TRIGGER_FIELD_NUMBER;
const int32_t S_RANGE = TRIGGER_STEP_RANGE;
const int32_t S_TOGGLE = TRIGGER_STEP_TOGGLE;
const int32_t S_NEGATE = TRIGGER_STEP_NEGATE;

// The first definition of an editor palette category in name order: the
// entity fishtanks, holograms, spawners and guides start with. "NULL" and
// -1 while the category is empty.
struct PaletteEntity {
    char name[ENTITY_NAME_LENGTH];
    // Index into entityDefs, which goes into the trigger's number while name goes into its value.
    int32_t def;
};

PaletteEntity FirstOfPalette(int32_t category) {
    PaletteEntity out = {"NULL", -1};
    // The count is tested before entry 0 is read, because an empty list has no meaningful first
    // entry.
    if (category < 0 || category >= EDIT_PALETTE_LISTS || editPaletteCounts[category] <= 0) {
        return out;
    }
    int32_t def = editPaletteLists[category][0];
    if (def < 0 || def >= numEntityDefs || def >= ENTITY_MAX_DEFS) {
        return out;
    }
    Str_Copy(out.name, entityDefs[def].name, sizeof(out.name));
    out.def = def;
    return out;
}

// Half the frames of the fan's sprite, within 1..6.
int32_t FanMaximum() {
    // Stays 0 when the sprite is not found, and the clamp then gives 1. Eight frames give 4, and
    // twenty give 10, held to 6.
    int32_t frames = 0;
    for (int32_t i = 0; i < numGlSprites; i++) {
        if (strcmp(glSprites[i].name, "world/fan") == 0) {
            frames = glSprites[i].numFrames;
            break;
        }
    }
    return G_ClampInt(frames / 2, 1, 6);
}

}  // namespace

// Builds a slot in layers: all zero, then the cleared trigger's "NULL" value and -1 object, then
// the arguments. The order matters, since each layer overwrites the one before. A number outside
// the table is ignored, and defining a slot again replaces it completely.
void G_DefineTriggerType(int32_t number, const char* name, const char* value, int32_t link, float state,
                         int32_t extra, int32_t numberValue, int32_t minimum, int32_t maximum, int32_t field,
                         int32_t stepMode) {
    if (number < 0 || number >= TRIGGER_TYPE_COUNT) {
        return;
    }
    TriggerType* type = &triggerTypes[number];
    memset(type, 0, sizeof(*type));
    Str_Copy(type->name, name, sizeof(type->name));
    Trigger* t = &type->defaults;
    *t = G_ClearTrigger(*t);
    // A null or empty value leaves the "NULL" that G_ClearTrigger wrote.
    if (value && value[0]) {
        Str_Copy(t->value, value, sizeof(t->value));
    }
    t->type = number;
    t->link = link;
    t->state = state;
    t->extra = extra;
    t->number = numberValue;
    type->minimum = minimum;
    type->maximum = maximum;
    type->field = field;
    type->stepMode = stepMode;
}

void G_InitTriggerTypes() {
    char texBase[CFG_STRING_LENGTH];
    // The starting picture of breakaway, brick, envdamage and texblock, the types whose box the
    // editor fits to the picture their value names.
    Str_Copy(texBase, Cfg_GetString("user_tex_base"), sizeof(texBase));
    // One creature serves fishtank, hologram and spawner alike.
    PaletteEntity creature = FirstOfPalette(1);
    PaletteEntity guide = FirstOfPalette(3);
    // With no sound loops the sound trigger names none.
    char loop[128] = "NULL";
    // Loop 0 is asked for only when there is one.
    if (numSndLoops > 0) {
        Snd_LoopName(loop, sizeof(loop), 0);
    }

    // The columns after the word are value, link, state, extra, number, minimum, maximum, field
    // and step mode.
    G_DefineTriggerType(0, "", "NULL", 0, 0.0f, 0, 0, 0, 0, F_LINK, S_NEGATE);
    G_DefineTriggerType(1, "always", "NULL", 0, 0.0f, 0, 0, 0, 0, F_LINK, S_NEGATE);
    G_DefineTriggerType(2, "breakaway", texBase, 0, 0.0f, 1, 0, 0, 3, F_LINK, S_RANGE);
    G_DefineTriggerType(3, "brick", texBase, 16, 0.0f, 0, 0, -960, 960, F_LINK, S_RANGE);
    G_DefineTriggerType(4, "", "NULL", 0, 0.0f, 0, 0, 0, 0, F_LINK, S_NEGATE);
    G_DefineTriggerType(5, "clock", "NULL", 0, 0.0f, 0, 0, 0, 0, F_LINK, S_NEGATE);
    G_DefineTriggerType(6, "counter", "NULL", 0, 0.0f, 0, 0, -10, 9, F_LINK, S_RANGE);
    // The time stands twice, as text in value and as a number in extra, and the two must match.
    // The same goes for focus and pulse.
    G_DefineTriggerType(7, "delay", "1000", 0, 0.0f, 1000, 0, 0, 0, F_LINK, S_NEGATE);
    G_DefineTriggerType(8, "door", "NULL", 1, 0.0f, 0, 0, -1, 3, F_LINK, S_RANGE);
    // Steps extra and not link, so its range 0..3 applies to extra.
    G_DefineTriggerType(9, "doorstate", "NULL", 0, 0.0f, 0, 0, 0, 3, F_EXTRA, S_RANGE);
    G_DefineTriggerType(10, "elevator", "NULL", 1, 0.0f, 0, 0, -2, 2, F_LINK, S_RANGE);
    G_DefineTriggerType(11, "", "NULL", 0, 0.0f, 0, 0, 0, 0, F_LINK, S_NEGATE);
    G_DefineTriggerType(12, "envdamage", texBase, 0, 0.0f, 1, 0, 0, 5, F_LINK, S_RANGE);
    // Link 0 ends the map by touch, and 1 to 3 wait for the use key.
    G_DefineTriggerType(13, "exit", "NULL", 0, 0.0f, 1, 0, 0, 3, F_LINK, S_RANGE);
    G_DefineTriggerType(14, "fan", "NULL", 1, 0.0f, 3, 0, 1, FanMaximum(), F_LINK, S_RANGE);
    G_DefineTriggerType(15, "field", "NULL", 0, 0.0f, 0, 0, 0, 0, F_LINK, S_NEGATE);
    // Links 0 and -1 only burst the tank or kill the fish, while -2 and 1 let the creature out.
    G_DefineTriggerType(16, "fishtank", creature.name, 0, 0.0f, 0, creature.def, -2, 1, F_LINK, S_RANGE);
    G_DefineTriggerType(17, "focus", "2500", 0, 0.0f, 2500, 0, 0, 0, F_LINK, S_NEGATE);
    G_DefineTriggerType(18, "fodder", "NULL", 0, 0.0f, 0, 0, 0, 16, F_LINK, S_RANGE);
    // Links 1 and 3 hold the player out of the box in the trigger pass, and 2 does not.
    G_DefineTriggerType(19, "forbid", "NULL", 1, 0.0f, 0, 0, 1, 3, F_LINK, S_RANGE);
    G_DefineTriggerType(20, "forcewall", "NULL", 1, 0.0f, 0, 0, 0, 0, F_LINK, S_NEGATE);
    G_DefineTriggerType(21, "gas", "NULL", 1, 0.0f, 0, 0, 0, 0, F_LINK, S_NEGATE);
    G_DefineTriggerType(22, "guide", guide.name, 1, 0.0f, 0, guide.def, 0, 0, F_LINK, S_NEGATE);
    G_DefineTriggerType(23, "hologram", creature.name, 1, 0.0f, 0, creature.def, 0, 2, F_LINK, S_RANGE);
    G_DefineTriggerType(24, "infocomp", "NULL", 0, 0.0f, 0, 0, 0, 0, F_LINK, S_RANGE);
    G_DefineTriggerType(25, "layer", "0", 0, 0.0f, 0, 0, 0, 12, F_LINK, S_RANGE);
    G_DefineTriggerType(26, "lock", "NULL", 0, 0.0f, 0, 0, 0, 0, F_LINK, S_NEGATE);
    // Links 2 and 3 get the fixed 256 by 192 box, the others a grid of cells.
    G_DefineTriggerType(27, "monitor", "NULL", 0, 0.0f, 0, 0, 0, 4, F_LINK, S_RANGE);
    G_DefineTriggerType(28, "music", "NULL", 1, 0.0f, 0, 0, 0, 2, F_LINK, S_RANGE);
    G_DefineTriggerType(29, "platform", "NULL", 1, 0.0f, 0, 0, 0, 0, F_LINK, S_NEGATE);
    G_DefineTriggerType(30, "pulse", "1000", 0, 0.0f, 1000, 0, 0, 0, F_LINK, S_NEGATE);
    G_DefineTriggerType(31, "quake", "NULL", 5, 0.0f, 0, 0, 1, 10, F_LINK, S_RANGE);
    G_DefineTriggerType(32, "relocate", "NULL", 0, 0.0f, 0, 0, 0, 0, F_LINK, S_NEGATE);
    G_DefineTriggerType(33, "restore", "NULL", 0, 0.0f, 0, 0, 0, 0, F_LINK, S_NEGATE);
    // The count is given as text in value, and number starts at 0 here.
    G_DefineTriggerType(34, "rotaway", "3", 0, 0.0f, 0, 0, 0, 0, F_LINK, S_NEGATE);
    G_DefineTriggerType(35, "screen", "NULL", 0, 0.0f, 0, 0, 0, 4, F_LINK, S_RANGE);
    G_DefineTriggerType(36, "secret", "NULL", 0, 0.0f, 0, 0, 0, 0, F_LINK, S_NEGATE);
    G_DefineTriggerType(37, "sfx", "NULL", 1, 0.0f, 0, 0, 0, 0, F_LINK, S_NEGATE);
    G_DefineTriggerType(38, "sign", "NULL", 0, 0.0f, 0, 0, 0, 1, F_LINK, S_TOGGLE);
    // Number 0 and the name in loop describe the same first loop. With 12 loops the control steps
    // number through 0..11.
    G_DefineTriggerType(39, "sound", loop, 1, 0.0f, 0, 0, 0, numSndLoops - 1, F_NUMBER, S_RANGE);
    G_DefineTriggerType(40, "spawner", creature.name, 0, 0.0f, 0, creature.def, 0, 0, F_LINK, S_TOGGLE);
    G_DefineTriggerType(41, "stream", "NULL", 1, 0.0f, 0, 0, 0, 0, F_LINK, S_NEGATE);
    G_DefineTriggerType(42, "teleport", "NULL", 0, 0.0f, 0, 0, 0, 0, F_LINK, S_NEGATE);
    G_DefineTriggerType(43, "tempo", "NULL", 10, 0.0f, 0, 0, 1, 40, F_LINK, S_RANGE);
    G_DefineTriggerType(44, "terminal", "NULL", 0, 0.0f, 0, 0, 0, 0, F_LINK, S_NEGATE);
    G_DefineTriggerType(45, "texblock", texBase, 1, 0.0f, 1, 0, -10, 10, F_LINK, S_RANGE);
    // Steps number, because G_ThemeTrigger uses it as the index into themes. Five themes give
    // 0..4.
    G_DefineTriggerType(46, "theme", "NULL", 0, 0.0f, 0, 0, 0, numThemes - 1, F_NUMBER, S_RANGE);
    // The sign of extra, not of link, decides whether a ticker hangs at 48 by 48 or stands at 65
    // by 64.
    G_DefineTriggerType(47, "ticker", "10", 0, 0.0f, 0, 0, -20, 20, F_LINK, S_RANGE);
    G_DefineTriggerType(48, "trigger", "NULL", 0, 0.0f, 0, 0, 0, 0, F_LINK, S_NEGATE);
    G_DefineTriggerType(49, "water", "NULL", 0, 0.0f, 0, 0, 0, 3, F_LINK, S_RANGE);
    G_DefineTriggerType(50, "waterfall", "NULL", 0, 0.0f, 0, 0, 0, 3, F_LINK, S_RANGE);
    // Link 0 never drips, while 1 to 3 drip at the edges once the window is broken and the theme's
    // environment is ENV_RAININT.
    G_DefineTriggerType(51, "window", "NULL", 0, 0.0f, 0, 0, 0, 3, F_LINK, S_RANGE);
}

PLIXO_GAME_END
