// The STAT line of an ENTITY block: a name that sets one flag, value or
// template field of the definition being read.
#include <cstring>

#include "game/entity.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"

// Turns one stat name and its number into a change to the entity definition being read or to its
// template. The first letters of the name choose a keyword table, the matching row says what kind
// of change it is, and the row's index says which flag, value, template field or special case it
// concerns. Definition changes are written straight into the shared table at slot numEntityDefs;
// template changes are made on a copy that is returned, so the caller must keep the result. Lines
// take effect in the order they come, and a later one can overwrite an earlier one.
PLIXO_GAME_BEGIN

namespace {

// The kind decides how the row's index is read: as a DF_ flag, a DV_ value, a TemplateFlag or a
// StatSpecial. Pairing a kind with an index from another enum would still compile and change the
// wrong field, so a new row needs both to match.
enum StatKind {
    STAT_FLAG,           // a flag of the definition, set whatever the value
    STAT_VALUE,          // a value of the definition
    STAT_CLAMP,          // a value of the definition within min..max
    STAT_TEMPLATE_FLAG,  // a flag of the template, set whatever the value
    STAT_SPECIAL,        // anything else, by StatSpecial
};

// These only pick a case in ApplySpecial and index no array, so their order is free. A new one
// needs a table row and a case there; without the case the line is found but changes nothing.
enum StatSpecial {
    SS_NOLIST, SS_AI_PLAYER_TWO, SS_FX_IDLEDISTANCE, SS_FX_MUZZLE, SS_FX_SCALE_ITEM,
    SS_FX_POWERUP_SIZE, SS_FX_DIM_LITCOLOR, SS_FX_PLASMA_TRAIL, SS_S_HEALTH, SS_S_EXTRALIFE,
    SS_S_OVERDOSE, SS_S_IDDQD, SS_S_SPEEDUP, SS_S_KEY, SS_S_QUAD, SS_S_FREELOAD, SS_S_AKIMBO,
    SS_S_GRENADE, SS_S_WEAPON, SS_AI_AMMO_SPEND, SS_AI_DISTANCE_OWNER, SS_AI_TRIGGER,
    SS_FX_SMOKE_ANGLE, SS_FX_SMOKE_SHOOT, SS_FX_DIM_COLOR, SS_FX_ELECTRIC_LIT, SS_TAKEDAMAGE_NONE,
    SS_TAKEDAMAGE_UNBREAKABLE, SS_TAKEDAMAGE_SURFACE, SS_TAKEDAMAGE_PLASMA, SS_TAKEDAMAGE_BLEED,
    SS_TAKEDAMAGE_ELECTRIC, SS_DAMAGE_SPLASH, SS_AI_DEATH_DELAY, SS_AI_KEEPANGLE,
    SS_AI_KEEPANGLE_DISABLE, SS_AI_UNLOCK_ON_FIRING, SS_AI_COPY_PLAYER_GUN, SS_AI_DRONE,
    SS_AI_HIDE, SS_FX_DIM, SS_FX_PAIN, SS_FX_FULLANGLE_AIM, SS_FX_FULLANGLE_AIMFACE,
    SS_FX_FULLANGLE_BIAS, SS_FX_FULLANGLE_BIASCONST,
};

// The values index kTemplateFlags, so a new flag needs a row at the same position, and TF_COUNT
// must stay last to hold the number of flags.
enum TemplateFlag {
    TF_deathJump, TF_keepActive, TF_realtime, TF_fullCircle, TF_disabled, TF_electric, TF_expand,
    TF_fade, TF_flicker, TF_floats, TF_forceWall, TF_glitter, TF_noEnvironmentEffects, TF_noSound,
    TF_plasma, TF_sparks, TF_sparksTrail,
    TF_COUNT
};

// A pointer to member lets a single assignment in G_ParseStat reach the field a row names, in
// whichever template it is given.
struct TemplateFlagField {
    TemplateFlag flag;
    // Only uint8_t members of Entity fit this type; a template field of another type needs a
    // special case instead.
    uint8_t Entity::*field;
};

// Indexed by TemplateFlag; each row names its flag so that the order is
// checked below.
constexpr TemplateFlagField kTemplateFlags[] = {
    {TF_deathJump, &Entity::deathJump},
    {TF_keepActive, &Entity::keepActive},
    {TF_realtime, &Entity::realtime},
    {TF_fullCircle, &Entity::fullCircle},
    {TF_disabled, &Entity::disabled},
    {TF_electric, &Entity::electric},
    {TF_expand, &Entity::expand},
    {TF_fade, &Entity::fade},
    {TF_flicker, &Entity::flicker},
    {TF_floats, &Entity::floats},
    {TF_forceWall, &Entity::forceWall},
    {TF_glitter, &Entity::glitter},
    {TF_noEnvironmentEffects, &Entity::noEnvironmentEffects},
    {TF_noSound, &Entity::noSound},
    {TF_plasma, &Entity::plasma},
    {TF_sparks, &Entity::sparks},
    {TF_sparksTrail, &Entity::sparksTrail},
};

constexpr bool TemplateFlagsMatchTheirEnum() {
    // The length is compared first, so the loop never reads past the rows. The array takes its
    // size from the rows given, which is why a forgotten row shows here as a shorter table.
    if (sizeof(kTemplateFlags) / sizeof(kTemplateFlags[0]) != TF_COUNT) {
        return false;
    }
    for (int i = 0; i < TF_COUNT; i++) {
        // A swapped pair fails here: with the rows of TF_fade and TF_flicker exchanged, the row at
        // TF_fade's position names TF_flicker.
        if (kTemplateFlags[i].flag != i) {
            return false;
        }
    }
    return true;
}
// The check runs while compiling, so it costs nothing in the game, and a wrong order stops the
// build instead of setting a neighbouring flag.
static_assert(TemplateFlagsMatchTheirEnum(), "kTemplateFlags must list every TemplateFlag in its order");

// One table per first two letters of the name, in the order they are tested.
const DefKeyword kAiStats[] = {
    {"AI_ACID", STAT_FLAG, DF_AI_ACID, 0, 0},
    {"AI_ACTIVE_MODIFIER", STAT_VALUE, DV_AI_ACTIVE_MODIFIER, 0, 0},
    {"AI_AIM_INDEPENDENT", STAT_VALUE, DV_AI_AIM_INDEPENDENT, 0, 0},
    {"AI_AIM_OWNER", STAT_FLAG, DF_AI_AIM_OWNER, 0, 0},
    {"AI_AIM_TILT", STAT_VALUE, DV_AI_AIM_TILT, 0, 0},
    {"AI_AIM_VELOCITY", STAT_FLAG, DF_AI_AIM_VELOCITY, 0, 0},
    {"AI_AMMO_ALL", STAT_FLAG, DF_AI_AMMO_ALL, 0, 0},
    {"AI_AMMO_PICKUP", STAT_VALUE, DV_AI_AMMO_PICKUP, 0, 0},
    {"AI_AMMO_SPEND", STAT_SPECIAL, SS_AI_AMMO_SPEND, 0, 0},
    {"AI_AMMOLIFE", STAT_FLAG, DF_AI_AMMOLIFE, 0, 0},
    {"AI_ASSIST", STAT_FLAG, DF_AI_ASSIST, 0, 0},
    {"AI_BOSS", STAT_FLAG, DF_AI_BOSS, 0, 0},
    {"AI_BOUNCE_COUNT", STAT_VALUE, DV_AI_BOUNCE_COUNT, 0, 0},
    {"AI_BURST", STAT_VALUE, DV_AI_BURST, 0, 0},
    {"AI_BURST_CHARGE", STAT_FLAG, DF_AI_BURST_CHARGE, 0, 0},
    {"AI_BURST_TIME", STAT_VALUE, DV_AI_BURST_TIME, 0, 0},
    {"AI_COPY_PLAYER_GUN", STAT_SPECIAL, SS_AI_COPY_PLAYER_GUN, 0, 0},
    {"AI_DARKNESS_ACTIVE", STAT_VALUE, DV_AI_DARKNESS_ACTIVE, 0, 0},
    {"AI_DEATH_DELAY", STAT_SPECIAL, SS_AI_DEATH_DELAY, 0, 0},
    {"AI_DEATHJUMP", STAT_TEMPLATE_FLAG, TF_deathJump, 0, 0},
    {"AI_DEATHJUMP_NULL", STAT_FLAG, DF_AI_DEATHJUMP_NULL, 0, 0},
    {"AI_DISABLE_KILL", STAT_FLAG, DF_AI_DISABLE_KILL, 0, 0},
    {"AI_DISTANCE_MAX", STAT_VALUE, DV_AI_DISTANCE_MAX, 0, 0},
    {"AI_DISTANCE_MIN", STAT_VALUE, DV_AI_DISTANCE_MIN, 0, 0},
    {"AI_DISTANCE_OWNER", STAT_SPECIAL, SS_AI_DISTANCE_OWNER, 0, 0},
    {"AI_DRONE", STAT_SPECIAL, SS_AI_DRONE, 0, 0},
    {"AI_DROP_OBJECTS", STAT_FLAG, DF_AI_DROP_OBJECTS, 0, 0},
    {"AI_ENDING", STAT_FLAG, DF_AI_ENDING, 0, 0},
    {"AI_FINALE", STAT_FLAG, DF_AI_FINALE, 0, 0},
    {"AI_FIRE_ON_ACTIVE", STAT_FLAG, DF_AI_FIRE_ON_ACTIVE, 0, 0},
    {"AI_FODDER_OPTION", STAT_CLAMP, DV_AI_FODDER_OPTION, 0, 2},
    {"AI_GADGET", STAT_FLAG, DF_AI_GADGET, 0, 0},
    {"AI_GHOST", STAT_FLAG, DF_AI_GHOST, 0, 0},
    {"AI_GRENADE_TIME", STAT_VALUE, DV_AI_GRENADE_TIME, 0, 0},
    {"AI_HIDE", STAT_SPECIAL, SS_AI_HIDE, 0, 0},
    {"AI_HIDE_ANIM", STAT_VALUE, DV_AI_HIDE_ANIM, 0, 0},
    {"AI_HIDE_MOVE", STAT_VALUE, DV_AI_HIDE_MOVE, 0, 0},
    {"AI_HIDE_TIME", STAT_VALUE, DV_AI_HIDE_TIME, 0, 0},
    {"AI_IGNORE_COLLISION", STAT_VALUE, DV_AI_IGNORE_COLLISION, 0, 0},
    {"AI_IGNORE_ONEUPS", STAT_FLAG, DF_AI_IGNORE_ONEUPS, 0, 0},
    {"AI_IGNORE_VELOCITY", STAT_FLAG, DF_AI_IGNORE_VELOCITY, 0, 0},
    {"AI_INHERIT_ANGLE", STAT_FLAG, DF_AI_INHERIT_ANGLE, 0, 0},
    {"AI_INHERIT_FACE", STAT_FLAG, DF_AI_INHERIT_FACE, 0, 0},
    {"AI_INHERIT_TIMERS", STAT_FLAG, DF_AI_INHERIT_TIMERS, 0, 0},
    {"AI_INVULACTIVE", STAT_VALUE, DV_AI_INVULACTIVE, 0, 0},
    {"AI_ITEM_ANGLE", STAT_VALUE, DV_AI_ITEM_ANGLE, 0, 0},
    {"AI_ITEM_RANDOMIZER", STAT_VALUE, DV_AI_ITEM_RANDOMIZER, 0, 0},
    {"AI_JUMP", STAT_VALUE, DV_AI_JUMP, 0, 0},
    {"AI_KEEP_IN_WATER", STAT_FLAG, DF_AI_KEEP_IN_WATER, 0, 0},
    {"AI_KEEPACTIVE", STAT_TEMPLATE_FLAG, TF_keepActive, 0, 0},
    {"AI_KEEPACTIVE_FODDER", STAT_FLAG, DF_AI_KEEPACTIVE_FODDER, 0, 0},
    {"AI_KEEPANGLE", STAT_SPECIAL, SS_AI_KEEPANGLE, 0, 0},
    {"AI_KEEPANGLE_DISABLE", STAT_SPECIAL, SS_AI_KEEPANGLE_DISABLE, 0, 0},
    {"AI_KEEPFACE", STAT_FLAG, DF_AI_KEEPFACE, 0, 0},
    {"AI_KEEPFIRING", STAT_FLAG, DF_AI_KEEPFIRING, 0, 0},
    {"AI_KILLSWITCH", STAT_FLAG, DF_AI_KILLSWITCH, 0, 0},
    {"AI_LINE", STAT_FLAG, DF_AI_LINE, 0, 0},
    {"AI_LINEOFSIGHT", STAT_FLAG, DF_AI_LINEOFSIGHT, 0, 0},
    {"AI_LIMIT_ANGLE", STAT_VALUE, DV_AI_LIMIT_ANGLE, 0, 0},
    {"AI_LIST_ALIAS", STAT_VALUE, DV_AI_LIST_ALIAS, 0, 0},
    {"AI_LOCK_ON_FIRING", STAT_FLAG, DF_AI_LOCK_ON_FIRING, 0, 0},
    {"AI_MAGNETIZE", STAT_VALUE, DV_AI_MAGNETIZE, 0, 0},
    {"AI_NOBLOW", STAT_FLAG, DF_AI_NOBLOW, 0, 0},
    {"AI_NOBOUNCE", STAT_FLAG, DF_AI_NOBOUNCE, 0, 0},
    {"AI_NOCOMBO", STAT_FLAG, DF_AI_NOCOMBO, 0, 0},
    {"AI_NONBLOCKING", STAT_FLAG, DF_AI_NONBLOCKING, 0, 0},
    {"AI_NOT_IN_DEMO", STAT_FLAG, DF_AI_NOT_IN_DEMO, 0, 0},
    {"AI_NUMB", STAT_CLAMP, DV_AI_NUMB, 0, 9999999},
    {"AI_NUMB_WAKE", STAT_FLAG, DF_AI_NUMB_WAKE, 0, 0},
    {"AI_PEDESTRIAN", STAT_FLAG, DF_AI_PEDESTRIAN, 0, 0},
    {"AI_PHYS_IGNORE", STAT_FLAG, DF_AI_PHYS_IGNORE, 0, 0},
    {"AI_PHYS_VEHICLE", STAT_FLAG, DF_AI_PHYS_VEHICLE, 0, 0},
    {"AI_PLAYER_TWO", STAT_SPECIAL, SS_AI_PLAYER_TWO, 0, 0},
    {"AI_PROGRESS", STAT_VALUE, DV_AI_PROGRESS, 0, 0},
    {"AI_PURSUIT", STAT_FLAG, DF_AI_PURSUIT, 0, 0},
    {"AI_PUSH", STAT_VALUE, DV_AI_PUSH, 0, 0},
    {"AI_RAILS", STAT_FLAG, DF_AI_RAILS, 0, 0},
    {"AI_RANDOMIZE_SPEED", STAT_VALUE, DV_AI_RANDOMIZE_SPEED, 0, 0},
    {"AI_RANGE", STAT_VALUE, DV_AI_RANGE, 0, 0},
    {"AI_RANGE_OWNER", STAT_FLAG, DF_AI_RANGE_OWNER, 0, 0},
    {"AI_REALTIME", STAT_TEMPLATE_FLAG, TF_realtime, 0, 0},
    {"AI_REPEL", STAT_FLAG, DF_AI_REPEL, 0, 0},
    {"AI_REQUIRE_IMPACT", STAT_FLAG, DF_AI_REQUIRE_IMPACT, 0, 0},
    {"AI_SIZE_IMPACT", STAT_VALUE, DV_AI_SIZE_IMPACT, 0, 0},
    {"AI_SIZE_MOVE", STAT_VALUE, DV_AI_SIZE_MOVE, 0, 0},
    {"AI_SPAWN_HORIZON", STAT_VALUE, DV_AI_SPAWN_HORIZON, 0, 0},
    {"AI_SPAWN_LIMIT", STAT_VALUE, DV_AI_SPAWN_LIMIT, 0, 0},
    {"AI_SPAWNER_FX", STAT_FLAG, DF_AI_SPAWNER_FX, 0, 0},
    {"AI_SPINAIM", STAT_FLAG, DF_AI_SPINAIM, 0, 0},
    {"AI_SPREAD", STAT_CLAMP, DV_AI_SPREAD, 0, 90},
    {"AI_STANDIN", STAT_VALUE, DV_AI_STANDIN, 0, 0},
    {"AI_STOP_ON_FIRING", STAT_VALUE, DV_AI_STOP_ON_FIRING, 0, 0},
    {"AI_SUMMON", STAT_FLAG, DF_AI_SUMMON, 0, 0},
    {"AI_TEMP_ON_ACTIVE", STAT_FLAG, DF_AI_TEMP_ON_ACTIVE, 0, 0},
    {"AI_TRANSFORM_RANDOMIZER", STAT_VALUE, DV_AI_TRANSFORM_RANDOMIZER, 0, 0},
    {"AI_TRIGGER", STAT_SPECIAL, SS_AI_TRIGGER, 0, 0},
    {"AI_TRIGGER_DISABLE", STAT_FLAG, DF_AI_TRIGGER_DISABLE, 0, 0},
    {"AI_TURNOFFS", STAT_VALUE, DV_AI_TURNOFFS, 0, 0},
    {"AI_UNLOCK_ON_FIRING", STAT_SPECIAL, SS_AI_UNLOCK_ON_FIRING, 0, 0},
    {"AI_VIS_RANGE", STAT_CLAMP, DV_AI_VIS_RANGE, 0, 1024},
    {"AI_VITAL_PART", STAT_FLAG, DF_AI_VITAL_PART, 0, 0},
    {"AI_WEAKFIRST", STAT_FLAG, DF_AI_WEAKFIRST, 0, 0},
    {"AI_WEAPON_COUNTER", STAT_CLAMP, DV_AI_WEAPON_COUNTER, 0, 549000},
    {"AI_WEAPON_MODELOFFS", STAT_FLAG, DF_AI_WEAPON_MODELOFFS, 0, 0},
    {"AI_WEAPON_NOFLIP", STAT_FLAG, DF_AI_WEAPON_NOFLIP, 0, 0},
    {"AI_WEAPON_RESET", STAT_FLAG, DF_AI_WEAPON_RESET, 0, 0},
};

// Only names that begin with FX are looked up here. The last two numbers are limits used by
// STAT_CLAMP rows alone: FX_RANDOM_FRAME keeps 0 to 11, so 20 becomes 11. In the other rows they
// are zero and do not limit the value, as with FX_PANSPEED.
const DefKeyword kFxStats[] = {
    {"FX_360", STAT_TEMPLATE_FLAG, TF_fullCircle, 0, 0},
    {"FX_APPEAR", STAT_FLAG, DF_FX_APPEAR, 0, 0},
    {"FX_BAZOOKA", STAT_FLAG, DF_FX_BAZOOKA, 0, 0},
    {"FX_BEAM_EFFECT", STAT_VALUE, DV_FX_BEAM_EFFECT, 0, 0},
    {"FX_BLINK", STAT_FLAG, DF_FX_BLINK, 0, 0},
    {"FX_BREATHE", STAT_FLAG, DF_FX_BREATHE, 0, 0},
    {"FX_BULLET", STAT_FLAG, DF_FX_BULLET, 0, 0},
    {"FX_CAMERA", STAT_VALUE, DV_FX_CAMERA, 0, 0},
    {"FX_CASING", STAT_VALUE, DV_FX_CASING, 0, 0},
    {"FX_CHARGE", STAT_FLAG, DF_FX_CHARGE, 0, 0},
    {"FX_CLOAK", STAT_VALUE, DV_FX_CLOAK, 0, 0},
    {"FX_DIM", STAT_SPECIAL, SS_FX_DIM, 0, 0},
    {"FX_DIM_COLOR", STAT_SPECIAL, SS_FX_DIM_COLOR, 0, 0},
    {"FX_DIM_HIDE", STAT_VALUE, DV_FX_DIM_HIDE, 0, 0},
    {"FX_DIM_LITCOLOR", STAT_SPECIAL, SS_FX_DIM_LITCOLOR, 0, 0},
    {"FX_DISABLE", STAT_TEMPLATE_FLAG, TF_disabled, 0, 0},
    {"FX_DROPDEBRIS", STAT_FLAG, DF_FX_DROPDEBRIS, 0, 0},
    {"FX_ELECTRIC", STAT_TEMPLATE_FLAG, TF_electric, 0, 0},
    {"FX_ELECTRIC_LIT", STAT_SPECIAL, SS_FX_ELECTRIC_LIT, 0, 0},
    {"FX_EXPAND", STAT_TEMPLATE_FLAG, TF_expand, 0, 0},
    {"FX_FADE", STAT_TEMPLATE_FLAG, TF_fade, 0, 0},
    {"FX_FLASH_ATTACK", STAT_VALUE, DV_FX_FLASH_ATTACK, 0, 0},
    {"FX_FLICKER", STAT_TEMPLATE_FLAG, TF_flicker, 0, 0},
    {"FX_FLOAT", STAT_TEMPLATE_FLAG, TF_floats, 0, 0},
    {"FX_FORCEWALL", STAT_TEMPLATE_FLAG, TF_forceWall, 0, 0},
    {"FX_FULLANGLE_AIM", STAT_SPECIAL, SS_FX_FULLANGLE_AIM, 0, 0},
    {"FX_FULLANGLE_AIMFACE", STAT_SPECIAL, SS_FX_FULLANGLE_AIMFACE, 0, 0},
    {"FX_FULLANGLE_BIAS", STAT_SPECIAL, SS_FX_FULLANGLE_BIAS, 0, 0},
    {"FX_FULLANGLE_BIASCONST", STAT_SPECIAL, SS_FX_FULLANGLE_BIASCONST, 0, 0},
    {"FX_FULLANGLE_FACTOR", STAT_VALUE, DV_FX_FULLANGLE_FACTOR, 0, 0},
    {"FX_FULLANGLE_GROUND", STAT_FLAG, DF_FX_FULLANGLE_GROUND, 0, 0},
    {"FX_FULLANGLE_HIDE", STAT_VALUE, DV_FX_FULLANGLE_HIDE, 0, 0},
    {"FX_FULLANGLE_IGNORE", STAT_FLAG, DF_FX_FULLANGLE_IGNORE, 0, 0},
    {"FX_FULLANGLE_OFFSET", STAT_VALUE, DV_FX_FULLANGLE_OFFSET, 0, 0},
    {"FX_FULLANGLE_ROLL", STAT_FLAG, DF_FX_FULLANGLE_ROLL, 0, 0},
    {"FX_FULLANGLE_TILT", STAT_VALUE, DV_FX_FULLANGLE_TILT, 0, 0},
    {"FX_FULLANGLE_TILTVEL", STAT_FLAG, DF_FX_FULLANGLE_TILTVEL, 0, 0},
    {"FX_FULLANGLE_VEL", STAT_FLAG, DF_FX_FULLANGLE_VEL, 0, 0},
    {"FX_FULLMODEL", STAT_FLAG, DF_FX_FULLMODEL, 0, 0},
    {"FX_FULLOFFSET", STAT_VALUE, DV_FX_FULLOFFSET, 0, 0},
    {"FX_GLOBAL_AUDIO", STAT_FLAG, DF_FX_GLOBAL_AUDIO, 0, 0},
    {"FX_GLITTER", STAT_TEMPLATE_FLAG, TF_glitter, 0, 0},
    {"FX_GRENADE_ANGLE", STAT_VALUE, DV_FX_GRENADE_ANGLE, 0, 0},
    {"FX_GROUNDFIX", STAT_VALUE, DV_FX_GROUNDFIX, 0, 0},
    {"FX_IDLEBOB", STAT_VALUE, DV_FX_IDLEBOB, 0, 0},
    {"FX_IDLEDISTANCE", STAT_SPECIAL, SS_FX_IDLEDISTANCE, 0, 0},
    {"FX_KEEP_EFFECTS", STAT_FLAG, DF_FX_KEEP_EFFECTS, 0, 0},
    {"FX_KEEP_PAN", STAT_FLAG, DF_FX_KEEP_PAN, 0, 0},
    {"FX_LEAVES", STAT_FLAG, DF_FX_LEAVES, 0, 0},
    {"FX_LIGHT_FADE", STAT_VALUE, DV_FX_LIGHT_FADE, 0, 0},
    {"FX_LIGHT_LIGHTNING", STAT_FLAG, DF_FX_LIGHT_LIGHTNING, 0, 0},
    {"FX_LIGHT_ON_OFF", STAT_FLAG, DF_FX_LIGHT_ON_OFF, 0, 0},
    {"FX_LIGHTBEAM", STAT_VALUE, DV_FX_LIGHTBEAM, 0, 0},
    {"FX_MONITOR", STAT_VALUE, DV_FX_MONITOR, 0, 0},
    {"FX_MOVE_LOOP", STAT_FLAG, DF_FX_MOVE_LOOP, 0, 0},
    {"FX_MULTITORCH", STAT_VALUE, DV_FX_MULTITORCH, 0, 0},
    {"FX_MUZZLE", STAT_SPECIAL, SS_FX_MUZZLE, 0, 0},
    {"FX_NOENV_FX", STAT_TEMPLATE_FLAG, TF_noEnvironmentEffects, 0, 0},
    {"FX_NOFACE", STAT_FLAG, DF_FX_NOFACE, 0, 0},
    {"FX_NOSOUND", STAT_TEMPLATE_FLAG, TF_noSound, 0, 0},
    {"FX_OFFSXFACE", STAT_VALUE, DV_FX_OFFSXFACE, 0, 0},
    {"FX_PAIN", STAT_SPECIAL, SS_FX_PAIN, 0, 0},
    {"FX_PANSCENE", STAT_FLAG, DF_FX_PANSCENE, 0, 0},
    {"FX_PANSPEED", STAT_VALUE, DV_FX_PANSPEED, 0, 0},
    {"FX_PLASMA", STAT_TEMPLATE_FLAG, TF_plasma, 0, 0},
    {"FX_PLASMA_ANGLE", STAT_VALUE, DV_FX_PLASMA_ANGLE, 0, 0},
    {"FX_PLASMA_LENGTH", STAT_VALUE, DV_FX_PLASMA_LENGTH, 0, 0},
    {"FX_PLASMA_TRAIL", STAT_SPECIAL, SS_FX_PLASMA_TRAIL, 0, 0},
    {"FX_POWERUP_SIZE", STAT_SPECIAL, SS_FX_POWERUP_SIZE, 0, 0},
    {"FX_PUSHUP", STAT_FLAG, DF_FX_PUSHUP, 0, 0},
    {"FX_RANDOM_FACE", STAT_FLAG, DF_FX_RANDOM_FACE, 0, 0},
    {"FX_RANDOM_FRAME", STAT_CLAMP, DV_FX_RANDOM_FRAME, 0, 11},
    {"FX_RELOAD", STAT_FLAG, DF_FX_RELOAD, 0, 0},
    {"FX_RELOAD_BURST", STAT_FLAG, DF_FX_RELOAD_BURST, 0, 0},
    {"FX_RENDERALWAYS", STAT_FLAG, DF_FX_RENDERALWAYS, 0, 0},
    {"FX_RENDERFIRST", STAT_FLAG, DF_FX_RENDERFIRST, 0, 0},
    {"FX_SCALE_ITEM", STAT_SPECIAL, SS_FX_SCALE_ITEM, 0, 0},
    {"FX_SCISSORS", STAT_FLAG, DF_FX_SCISSORS, 0, 0},
    {"FX_SHOWER", STAT_VALUE, DV_FX_SHOWER, 0, 0},
    {"FX_SHOWER_COLOR", STAT_VALUE, DV_FX_SHOWER_COLOR, 0, 0},
    {"FX_SMOKE", STAT_FLAG, DF_FX_SMOKE, 0, 0},
    {"FX_SMOKE_ALPHA", STAT_CLAMP, DV_FX_SMOKE_ALPHA, 0, 100},
    {"FX_SMOKE_ANGLE", STAT_SPECIAL, SS_FX_SMOKE_ANGLE, 0, 0},
    {"FX_SMOKE_FLOOR", STAT_VALUE, DV_FX_SMOKE_FLOOR, 0, 0},
    {"FX_SMOKE_SHOOT", STAT_SPECIAL, SS_FX_SMOKE_SHOOT, 0, 0},
    {"FX_SMOKE_SPEED", STAT_CLAMP, DV_FX_SMOKE_SPEED, 0, 1000},
    {"FX_SOUND_ON_FIRST", STAT_FLAG, DF_FX_SOUND_ON_FIRST, 0, 0},
    {"FX_SPARKS", STAT_TEMPLATE_FLAG, TF_sparks, 0, 0},
    {"FX_SPARKS_TRAIL", STAT_TEMPLATE_FLAG, TF_sparksTrail, 0, 0},
    {"FX_SPIN_ATTACK", STAT_FLAG, DF_FX_SPIN_ATTACK, 0, 0},
    {"FX_SPIN_CHARGE", STAT_FLAG, DF_FX_SPIN_CHARGE, 0, 0},
    {"FX_SPIN_RELOAD", STAT_FLAG, DF_FX_SPIN_RELOAD, 0, 0},
    {"FX_TELEATTACK", STAT_FLAG, DF_FX_TELEATTACK, 0, 0},
    {"FX_TRANSITION", STAT_CLAMP, DV_FX_TRANSITION, 0, 2},
    {"FX_WADDLE", STAT_FLAG, DF_FX_WADDLE, 0, 0},
    {"FX_WADDLE_AIM", STAT_VALUE, DV_FX_WADDLE_AIM, 0, 0},
    {"FX_WADDLE_ATTACK", STAT_FLAG, DF_FX_WADDLE_ATTACK, 0, 0},
    {"FX_WADDLE_FLY", STAT_FLAG, DF_FX_WADDLE_FLY, 0, 0},
    {"FX_WADDLE_CONSTANT", STAT_VALUE, DV_FX_WADDLE_CONSTANT, 0, 0},
    {"FX_WADDLE_KEEP", STAT_FLAG, DF_FX_WADDLE_KEEP, 0, 0},
    {"FX_WADDLE_SPEED", STAT_VALUE, DV_FX_WADDLE_SPEED, 0, 0},
    {"FX_WALK_SHAKE", STAT_VALUE, DV_FX_WALK_SHAKE, 0, 0},
    {"FX_WATER_BUBBLES", STAT_FLAG, DF_FX_WATER_BUBBLES, 0, 0},
    {"FX_WATER_WAVES", STAT_FLAG, DF_FX_WATER_WAVES, 0, 0},
    {"FX_WEAPON_AIMING", STAT_FLAG, DF_FX_WEAPON_AIMING, 0, 0},
    {"FX_WEAPON_FRAME", STAT_VALUE, DV_FX_WEAPON_FRAME, 0, 0},
    {"FX_WEAPON_MOUNT", STAT_FLAG, DF_FX_WEAPON_MOUNT, 0, 0},
    {"FX_WEAPON_LIGHTOFFS", STAT_FLAG, DF_FX_WEAPON_LIGHTOFFS, 0, 0},
};

// Names that begin with neither AI nor FX land here, so a keyword with either start would never be
// found in this table. MULTISHOT is the one row with limits: 40 is stored as 32 and a negative
// number as 0.
const DefKeyword kOtherStats[] = {
    {"CHARGE", STAT_VALUE, DV_CHARGE, 0, 0},
    {"COLLATERAL", STAT_VALUE, DV_COLLATERAL, 0, 0},
    {"DAMAGE", STAT_VALUE, DV_DAMAGE, 0, 0},
    {"DAMAGE_EMP", STAT_VALUE, DV_DAMAGE_EMP, 0, 0},
    {"DAMAGE_ORGANIC", STAT_FLAG, DF_DAMAGE_ORGANIC, 0, 0},
    {"DAMAGE_OWNER", STAT_FLAG, DF_DAMAGE_OWNER, 0, 0},
    {"DAMAGE_NOT_PLAYER", STAT_FLAG, DF_DAMAGE_NOT_PLAYER, 0, 0},
    {"DAMAGE_SHIELD", STAT_VALUE, DV_DAMAGE_SHIELD, 0, 0},
    {"DAMAGE_SHOCK", STAT_FLAG, DF_DAMAGE_SHOCK, 0, 0},
    {"DAMAGE_SPLASH", STAT_SPECIAL, SS_DAMAGE_SPLASH, 0, 0},
    {"FRAG", STAT_FLAG, DF_FRAG, 0, 0},
    {"HIGHROF", STAT_FLAG, DF_HIGHROF, 0, 0},
    {"IMPALE", STAT_VALUE, DV_IMPALE, 0, 0},
    {"INVISIBLE", STAT_FLAG, DF_INVISIBLE, 0, 0},
    {"MISSILE_OFFSETRADIUS", STAT_VALUE, DV_MISSILE_OFFSETRADIUS, 0, 0},
    {"MISSILE_OFFSETWADDLE", STAT_VALUE, DV_MISSILE_OFFSETWADDLE, 0, 0},
    {"MISSILE_RANDOMIZER", STAT_VALUE, DV_MISSILE_RANDOMIZER, 0, 0},
    {"MULTISHOT", STAT_CLAMP, DV_MULTISHOT, 0, 32},
    {"NOLIST", STAT_SPECIAL, SS_NOLIST, 0, 0},
    {"REVIVE", STAT_FLAG, DF_REVIVE, 0, 0},
    {"S_AKIMBO", STAT_SPECIAL, SS_S_AKIMBO, 0, 0},
    {"S_EXTRALIFE", STAT_SPECIAL, SS_S_EXTRALIFE, 0, 0},
    {"S_FREELOAD", STAT_SPECIAL, SS_S_FREELOAD, 0, 0},
    {"S_GRENADE", STAT_SPECIAL, SS_S_GRENADE, 0, 0},
    {"S_HEALTH", STAT_SPECIAL, SS_S_HEALTH, 0, 0},
    {"S_HEALTH_COOP", STAT_VALUE, DV_S_HEALTH_COOP, 0, 0},
    {"S_IDDQD", STAT_SPECIAL, SS_S_IDDQD, 0, 0},
    {"S_KEY", STAT_SPECIAL, SS_S_KEY, 0, 0},
    {"S_OVERDOSE", STAT_SPECIAL, SS_S_OVERDOSE, 0, 0},
    {"S_QUAD", STAT_SPECIAL, SS_S_QUAD, 0, 0},
    {"S_SCORE", STAT_VALUE, DV_S_SCORE, 0, 0},
    {"S_SPEEDUP", STAT_SPECIAL, SS_S_SPEEDUP, 0, 0},
    {"S_WEAPON", STAT_SPECIAL, SS_S_WEAPON, 0, 0},
    {"SPECIAL_BOOST", STAT_FLAG, DF_SPECIAL_BOOST, 0, 0},
    {"SPECIAL_DOUBLEJUMP", STAT_FLAG, DF_SPECIAL_DOUBLEJUMP, 0, 0},
    {"SPECIAL_NOJUMP", STAT_FLAG, DF_SPECIAL_NOJUMP, 0, 0},
    {"SPECIAL_SLIDE", STAT_FLAG, DF_SPECIAL_SLIDE, 0, 0},
    {"SPECIAL_STOMP", STAT_FLAG, DF_SPECIAL_STOMP, 0, 0},
    {"TAKEDAMAGE_BLEED", STAT_SPECIAL, SS_TAKEDAMAGE_BLEED, 0, 0},
    {"TAKEDAMAGE_PLASMA", STAT_SPECIAL, SS_TAKEDAMAGE_PLASMA, 0, 0},
    {"TAKEDAMAGE_PLAYERONLY", STAT_FLAG, DF_TAKEDAMAGE_PLAYERONLY, 0, 0},
    {"TAKEDAMAGE_ELECTRIC", STAT_SPECIAL, SS_TAKEDAMAGE_ELECTRIC, 0, 0},
    {"TAKEDAMAGE_EMP", STAT_FLAG, DF_TAKEDAMAGE_EMP, 0, 0},
    {"TAKEDAMAGE_EMP_FRAG", STAT_FLAG, DF_TAKEDAMAGE_EMP_FRAG, 0, 0},
    {"TAKEDAMAGE_ENV", STAT_FLAG, DF_TAKEDAMAGE_ENV, 0, 0},
    {"TAKEDAMAGE_MISSILE", STAT_FLAG, DF_TAKEDAMAGE_MISSILE, 0, 0},
    {"TAKEDAMAGE_NONE", STAT_SPECIAL, SS_TAKEDAMAGE_NONE, 0, 0},
    {"TAKEDAMAGE_SURFACE", STAT_SPECIAL, SS_TAKEDAMAGE_SURFACE, 0, 0},
    {"TAKEDAMAGE_UNBREAKABLE", STAT_SPECIAL, SS_TAKEDAMAGE_UNBREAKABLE, 0, 0},
    {"TAKEDAMAGE_WADDLE", STAT_VALUE, DV_TAKEDAMAGE_WADDLE, 0, 0},
    {"TEMPMISSILE", STAT_VALUE, DV_TEMPMISSILE, 0, 0},
};

// The row count is deduced from the array, so adding a row needs no count to be changed. It works
// only on the arrays themselves, since a plain pointer carries no length.
template <size_t N>
const DefKeyword* FindStat(const DefKeyword (&table)[N], const char* name) {
    return G_FindDefKeyword(table, (int32_t)N, name);
}

// The definition d is written in place, while changes to t reach the caller only through the
// return. The number in index is the slot of that definition and matters only to the drone case. A
// special without a case leaves both as they were.
Entity ApplySpecial(Entity t, EntityDef* d, int32_t index, int32_t special, int32_t value) {
    // Some fields hold the number plus one, which keeps a written 0 apart from a stored 0: 4 is
    // stored as 5 and -1 as 0. The largest value is kept unchanged, because adding one to it would
    // overflow a signed integer.
    int32_t plusOne = value < INT32_MAX ? value + 1 : value;
    switch (special) {
        case SS_NOLIST:
            d->noList = 1;
            break;
        case SS_AI_PLAYER_TWO:
            d->playerSlot = 1;
            break;
        case SS_FX_IDLEDISTANCE:
            // Percent becomes a factor held to 0 through 2: 150 gives 1.5, 250 gives 2.0 and a
            // negative number gives 0.
            d->idleDistance = G_ClampFloat((float)value / 100.0f, 0.0f, 2.0f);
            break;
        case SS_FX_MUZZLE:
            // Percent again, but without limits, so 250 gives 2.5 and a negative number stays
            // negative.
            d->muzzleScale = (float)value / 100.0f;
            break;
        case SS_FX_SCALE_ITEM:
            d->itemScale = (float)value / 100.0f;
            break;
        case SS_FX_POWERUP_SIZE:
            d->powerupSize = value;
            break;
        case SS_FX_DIM_LITCOLOR:
            d->values[DV_FX_DIM_LITCOLOR] = plusOne;
            break;
        case SS_FX_PLASMA_TRAIL:
            d->values[DV_FX_PLASMA_TRAIL] = plusOne;
            break;
        case SS_S_HEALTH:
            // Health is kept in two places and both must change together: G_StartHealth reads the
            // template's copy, so writing only the definition's value would leave spawned entities
            // with the old health.
            t.health = value;
            d->values[DV_S_HEALTH] = value;
            break;
        case SS_S_EXTRALIFE:
            t.lives = value;
            break;
        case SS_S_OVERDOSE:
            t.overdose = value;
            break;
        case SS_S_IDDQD:
            t.invulnerable = value;
            break;
        case SS_S_SPEEDUP:
            t.speedUp = value;
            break;
        case SS_S_KEY:
            t.keys = value;
            break;
        case SS_S_QUAD:
            t.quad = value;
            break;
        case SS_S_FREELOAD:
            t.freeLoad = value;
            break;
        case SS_S_AKIMBO:
            t.akimbo = value != 0 ? 1 : 0;
            break;
        case SS_S_GRENADE:
            t.grenades = value;
            break;
        case SS_S_WEAPON:
            t.weaponSlot = value;
            break;
        case SS_AI_AMMO_SPEND:
            t.ammoSpend = value;
            break;
        case SS_AI_DISTANCE_OWNER:
            t.ownerDistance = value;
            break;
        case SS_AI_TRIGGER:
            // Stored one higher because links count from 1: trigger 0 becomes link 1, which
            // G_EntityLinkTrigger turns back into 0.
            t.link = plusOne;
            break;
        case SS_FX_SMOKE_ANGLE:
            t.smokeAngle = value;
            break;
        case SS_FX_SMOKE_SHOOT:
            // A negative number leaves the field as it was, so it cannot be used to clear an
            // earlier setting.
            if (value >= 0) {
                t.smokeShoot = value;
            }
            break;
        case SS_FX_DIM_COLOR:
            t.spriteMode = plusOne;
            break;
        case SS_FX_ELECTRIC_LIT:
            // FX_ELECTRIC sets the first of these by itself; the lit form sets both, so it works
            // without an FX_ELECTRIC line.
            t.electric = 1;
            t.electricLit = 1;
            break;
        case SS_TAKEDAMAGE_NONE:
            // The cases that write damageMode replace one another, so the last such line decides
            // it. Bleeding is a separate flag and is cleared here, so organic attackers, which
            // G_CanDamage lets through only against bleeding targets, do not pass.
            t.damageMode = TAKEDAMAGE_NONE;
            d->flags[DF_TAKEDAMAGE_BLEED] = 0;
            break;
        case SS_TAKEDAMAGE_UNBREAKABLE:
            // The bleeding flag is left alone here. After TAKEDAMAGE_BLEED it stays 1, and an
            // organic attacker still passes the bleeding test in G_CanDamage.
            t.damageMode = TAKEDAMAGE_UNBREAKABLE;
            break;
        case SS_TAKEDAMAGE_SURFACE:
            t.damageMode = TAKEDAMAGE_SURFACE;
            d->flags[DF_TAKEDAMAGE_BLEED] = 0;
            break;
        case SS_TAKEDAMAGE_PLASMA:
            t.damageMode = TAKEDAMAGE_PLASMA;
            d->flags[DF_TAKEDAMAGE_BLEED] = 0;
            break;
        case SS_TAKEDAMAGE_BLEED:
            // Bleeding shares its mode with TAKEDAMAGE_SURFACE; only the flag tells the two apart,
            // so a later TAKEDAMAGE_SURFACE line turns bleeding off again.
            t.damageMode = TAKEDAMAGE_SURFACE;
            d->flags[DF_TAKEDAMAGE_BLEED] = 1;
            break;
        case SS_TAKEDAMAGE_ELECTRIC:
            // Electric bodies also take EMP damage.
            t.damageMode = TAKEDAMAGE_SURFACE;
            d->flags[DF_TAKEDAMAGE_BLEED] = 0;
            // The other damage cases do not clear the electric and EMP flags, so a later
            // TAKEDAMAGE_SURFACE line changes neither of them.
            d->flags[DF_TAKEDAMAGE_ELECTRIC] = 1;
            d->flags[DF_TAKEDAMAGE_EMP] = 1;
            break;
        case SS_DAMAGE_SPLASH:
            // The radius is held to 0 through 9999, so 12000 is stored as 9999, and splash is
            // switched on even for a radius of 0.
            t.splashRadius = G_ClampInt(value, 0, 9999);
            t.splash = 1;
            break;
        case SS_AI_DEATH_DELAY:
            d->values[DV_AI_DEATH_DELAY] = value;
            // Only a positive delay switches splash on. With 0 or less the number is stored and
            // splash keeps its state, so AI_DEATH_DELAY 0 after DAMAGE_SPLASH does not switch it
            // off.
            if (value > 0) {
                t.splash = 1;
            }
            break;
        case SS_AI_KEEPANGLE:
            // The angle is held as an integer and as two floats, and the flag is what makes
            // spawning use the integer. The flag is set for 0 too, so AI_KEEPANGLE 0 means a kept
            // angle of 0 rather than no kept angle.
            t.keepAngle = value;
            t.baseAngle = (float)value;
            t.angle = (float)value;
            d->flags[DF_AI_KEEPANGLE] = 1;
            break;
        case SS_AI_KEEPANGLE_DISABLE:
            // Undoes all four writes of AI_KEEPANGLE. Clearing the flag alone would leave the old
            // number in the template's angle, which G_SpawnEntity starts from when it copies the
            // template.
            t.keepAngle = 0;
            t.baseAngle = 0.0f;
            t.angle = 0.0f;
            d->flags[DF_AI_KEEPANGLE] = 0;
            break;
        case SS_AI_UNLOCK_ON_FIRING:
            // A STAT_FLAG row can only set its flag, since its number is ignored, so
            // AI_LOCK_ON_FIRING 0 would still set it. Clearing takes this keyword of its own.
            d->flags[DF_AI_LOCK_ON_FIRING] = 0;
            break;
        case SS_AI_COPY_PLAYER_GUN:
            d->hasWeaponResponse = 1;
            d->flags[DF_AI_COPY_PLAYER_GUN] = 1;
            break;
        case SS_AI_DRONE:
            d->flags[DF_AI_DRONE] = 1;
            // The first drone definition is remembered and later ones do not replace it, as the
            // index is written only while it is still negative.
            if (gameDroneDef < 0) {
                gameDroneDef = index;
            }
            break;
        case SS_AI_HIDE:
            d->values[DV_AI_HIDE] = value;
            // The mode becomes 2 for every number, 0 included; only the stored value differs.
            d->hideMode = 2;
            break;
        case SS_FX_DIM:
            // A flag beside the value lets FX_DIM 0 count as set.
            d->flags[DF_FX_DIM] = 1;
            d->values[DV_FX_DIM] = value;
            break;
        case SS_FX_PAIN:
            // Each line flips the flag, so a second FX_PAIN undoes the first. Repeating the line
            // therefore matters, while repeating a STAT_FLAG line changes nothing further.
            d->flags[DF_FX_PAIN] = d->flags[DF_FX_PAIN] ? 0 : 1;
            break;
        case SS_FX_FULLANGLE_AIM:
            // Two keywords share this value, 1 here and 2 for FX_FULLANGLE_AIMFACE; the number on
            // the line is ignored and the later line wins.
            d->values[DV_FX_FULLANGLE_AIM] = 1;
            break;
        case SS_FX_FULLANGLE_AIMFACE:
            d->values[DV_FX_FULLANGLE_AIM] = 2;
            break;
        case SS_FX_FULLANGLE_BIAS:
            d->values[DV_FX_FULLANGLE_BIAS] = value;
            // Either bias keyword turns angleBias on, and a bias of 0 does so as well.
            t.angleBias = 1;
            break;
        case SS_FX_FULLANGLE_BIASCONST:
            d->values[DV_FX_FULLANGLE_BIASCONST] = value;
            t.angleBias = 1;
            break;
    }
    return t;
}

}  // namespace

// The name is looked up before anything is written, so an unknown one gives a warning and hands
// the template back unchanged. Nothing is remembered between calls about which definition is
// meant; that depends only on numEntityDefs at the time of the call.
Entity G_ParseStat(Entity tmpl, const char* name, int32_t value) {
    const DefKeyword* stat;
    const char* message;
    // The prefix alone picks the table and the warning text, and no other table is tried
    // afterwards. A name such as AIRBORNE is looked up only among the AI rows and reported as an
    // unknown AI variable.
    if (strncmp(name, "AI", 2) == 0) {
        stat = FindStat(kAiStats, name);
        message = "Unknown AI status variable";
    } else if (strncmp(name, "FX", 2) == 0) {
        stat = FindStat(kFxStats, name);
        message = "Unknown entity effect";
    } else {
        stat = FindStat(kOtherStats, name);
        message = "Unknown entity variable";
    }
    if (!stat) {
        Sys_Warning(message, name, "G_ParseStat", "");
        return tmpl;
    }
    // The count doubles as the slot being filled, so it must not be raised until the definition's
    // last stat is applied. With the table full the line is dropped without a warning, though an
    // unknown name has already been reported above.
    int32_t index = numEntityDefs;
    if (index < 0 || index >= ENTITY_MAX_DEFS) {
        return tmpl;
    }
    EntityDef* d = &entityDefs[index];
    switch (stat->kind) {
        case STAT_FLAG:
            d->flags[stat->index] = 1;
            break;
        case STAT_VALUE:
            d->values[stat->index] = value;
            break;
        case STAT_CLAMP:
            // AI_SPREAD has limits 0 and 90, so 120 is stored as 90 and -5 as 0.
            d->values[stat->index] = G_ClampInt(value, stat->min, stat->max);
            break;
        case STAT_TEMPLATE_FLAG:
            // The row's index leads to a member pointer, which is applied to the local copy:
            // AI_DEATHJUMP gives TF_deathJump and so sets tmpl.deathJump.
            tmpl.*kTemplateFlags[stat->index].field = 1;
            break;
        // Rows marked STAT_SPECIAL arrive here, as would a kind without a case of its own, so a
        // new kind needs a case above.
        default:
            tmpl = ApplySpecial(tmpl, d, index, stat->index, value);
            break;
    }
    return tmpl;
}

PLIXO_GAME_END
