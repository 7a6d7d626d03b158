// The STAT line of an ENTITY_START block: a name that sets a flag, a stat
// or a template field of the definition being read.
#include <cstring>

#include "game/entity.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"

// Looks up the name of one STAT line and carries its value into the definition being read or into
// the template passed along with it. The prefix of the name picks one of two tables, the row found
// there gives a kind, and the kind decides what the row's index refers to. Names that need more
// than one plain store go through ApplySpecial, which hands those it has no case for on to
// ApplyTemplate. The definition is changed in place in entityDefs, while the template travels by
// value, so the caller has to keep what G_ParseStat returns.
PLIXO_GAME_BEGIN

namespace {

// The kind tells which list the index of a DefKeyword row belongs to: the DEF_ flags, the STAT_
// stats, TemplateByte or StatSpecial. The index itself is a bare number, so a row with the wrong
// kind still compiles and then writes to some other field.
enum StatKind {
    STAT_KIND_FLAG,      // a flag of the definition, 1 whatever the value
    STAT_KIND_VALUE,     // a stat of the definition
    STAT_KIND_CLAMP,     // a stat of the definition within min..max
    STAT_KIND_BYTE,      // a byte of the template, 1 whatever the value
    STAT_KIND_SPECIAL,   // anything else, by StatSpecial
};

// Each value has a case in ApplySpecial or in ApplyTemplate. A new one needs both a table row and
// a case: without the case its line is accepted with no warning and changes nothing, because the
// default of ApplyTemplate does nothing.
enum StatSpecial {
    SS_AI_ACID, SS_AI_AMMO_SPEND, SS_AI_COPY_PLAYER_GUN, SS_AI_HIDE, SS_AI_HIDETIME, SS_AI_KEEPANGLE,
    SS_AI_SIZE, SS_AI_SLOWMOVE, SS_AI_UNLOCKABLE, SS_KEY, SS_DAMAGE_SPLASH, SS_FX_DIM, SS_FX_ELECTRIC_LIT,
    SS_FX_IDLEDISTANCE, SS_FX_MUZZLE, SS_FX_SCALE_ITEM, SS_FX_SMOKE_ANGLE, SS_FX_SMOKE_SHOOT, SS_S_AKIMBO,
    SS_S_EXTRALIFE, SS_S_HEALTH, SS_S_IDDQD, SS_S_KEY, SS_S_OVERDOSE, SS_S_QUAD, SS_S_SPEEDUP, SS_S_WEAPON,
    SS_TAKEDAMAGE_BLEED, SS_TAKEDAMAGE_ELECTRIC, SS_TAKEDAMAGE_NONE, SS_TAKEDAMAGE_PLASMA,
    SS_TAKEDAMAGE_SURFACE, SS_TAKEDAMAGE_UNBREAKABLE,
};

// The order has to match kTemplateBytes entry for entry, since the value is the index into it. All
// the members there have the same type, so the compiler can't notice a swap; two entries out of
// step would make one STAT name set the other's byte. TB_COUNT stays last because it sizes the
// array.
enum TemplateByte {
    TB_deathJump, TB_keepActive, TB_fx360, TB_fxDimColor, TB_fxDisable, TB_fxElectric, TB_fxExpand,
    TB_fxFade, TB_fxFlicker, TB_fxFloat, TB_fxForceWall, TB_fxGlitter, TB_noEnvFx, TB_fxNoSound,
    TB_fxPlasma, TB_fxSparks,
    TB_COUNT
};

// Indexed by TemplateByte.
uint8_t Entity::*const kTemplateBytes[TB_COUNT] = {
    &Entity::deathJump, &Entity::keepActive, &Entity::fx360,      &Entity::fxDimColor,
    &Entity::fxDisable, &Entity::fxElectric, &Entity::fxExpand,   &Entity::fxFade,
    &Entity::fxFlicker, &Entity::fxFloat,    &Entity::fxForceWall, &Entity::fxGlitter,
    &Entity::noEnvFx,   &Entity::fxNoSound,  &Entity::fxPlasma,   &Entity::fxSparks,
};

// The names that begin with FX, which are looked up only here.
const DefKeyword kFxStats[] = {
    {"FX_360", STAT_KIND_BYTE, TB_fx360, 0, 0},
    {"FX_ACTIVATION_SPARK", STAT_KIND_FLAG, DEF_FX_ACTIVATION_SPARK, 0, 0},
    {"FX_BAZOOKA", STAT_KIND_FLAG, DEF_FX_BAZOOKA, 0, 0},
    {"FX_BREATHE", STAT_KIND_FLAG, DEF_FX_BREATHE, 0, 0},
    {"FX_BULLET", STAT_KIND_FLAG, DEF_FX_BULLET, 0, 0},
    {"FX_CASING", STAT_KIND_VALUE, STAT_FX_CASING, 0, 0},
    {"FX_CLOAK", STAT_KIND_VALUE, STAT_FX_CLOAK, 0, 0},
    {"FX_DIM", STAT_KIND_SPECIAL, SS_FX_DIM, 0, 0},
    {"FX_DIM_COLOR", STAT_KIND_BYTE, TB_fxDimColor, 0, 0},
    {"FX_DISABLE", STAT_KIND_BYTE, TB_fxDisable, 0, 0},
    {"FX_DROPDEBRIS", STAT_KIND_FLAG, DEF_FX_DROPDEBRIS, 0, 0},
    {"FX_ELECTRIC", STAT_KIND_BYTE, TB_fxElectric, 0, 0},
    {"FX_ELECTRIC_LIT", STAT_KIND_SPECIAL, SS_FX_ELECTRIC_LIT, 0, 0},
    {"FX_EXPAND", STAT_KIND_BYTE, TB_fxExpand, 0, 0},
    {"FX_FADE", STAT_KIND_BYTE, TB_fxFade, 0, 0},
    {"FX_FLASH_ATTACK", STAT_KIND_VALUE, STAT_FX_FLASH_ATTACK, 0, 0},
    {"FX_FLICKER", STAT_KIND_BYTE, TB_fxFlicker, 0, 0},
    {"FX_FLOAT", STAT_KIND_BYTE, TB_fxFloat, 0, 0},
    {"FX_FORCEWALL", STAT_KIND_BYTE, TB_fxForceWall, 0, 0},
    {"FX_GLOBAL_AUDIO", STAT_KIND_FLAG, DEF_FX_GLOBAL_AUDIO, 0, 0},
    {"FX_GLITTER", STAT_KIND_BYTE, TB_fxGlitter, 0, 0},
    {"FX_IDLEDISTANCE", STAT_KIND_SPECIAL, SS_FX_IDLEDISTANCE, 0, 0},
    {"FX_KEEP_EFFECTS", STAT_KIND_FLAG, DEF_FX_KEEP_EFFECTS, 0, 0},
    {"FX_LIGHT_ON_OFF", STAT_KIND_FLAG, DEF_FX_LIGHT_ON_OFF, 0, 0},
    {"FX_LIGHTBEAM", STAT_KIND_VALUE, STAT_FX_LIGHTBEAM, 0, 0},
    {"FX_MULTITORCH", STAT_KIND_VALUE, STAT_FX_MULTITORCH, 0, 0},
    {"FX_MUZZLE", STAT_KIND_SPECIAL, SS_FX_MUZZLE, 0, 0},
    {"FX_NOENV_FX", STAT_KIND_BYTE, TB_noEnvFx, 0, 0},
    {"FX_NOFACE", STAT_KIND_FLAG, DEF_FX_NOFACE, 0, 0},
    {"FX_NOSOUND", STAT_KIND_BYTE, TB_fxNoSound, 0, 0},
    {"FX_OFFSXFACE", STAT_KIND_VALUE, STAT_FX_OFFSXFACE, 0, 0},
    {"FX_PANSPEED", STAT_KIND_VALUE, STAT_FX_PANSPEED, 0, 0},
    {"FX_PLASMA", STAT_KIND_BYTE, TB_fxPlasma, 0, 0},
    {"FX_POWERUP_SIZE", STAT_KIND_VALUE, STAT_FX_POWERUP_SIZE, 0, 0},
    {"FX_PUSHUP", STAT_KIND_FLAG, DEF_FX_PUSHUP, 0, 0},
    {"FX_RENDERFIRST", STAT_KIND_FLAG, DEF_FX_RENDERFIRST, 0, 0},
    {"FX_SCALE_ITEM", STAT_KIND_SPECIAL, SS_FX_SCALE_ITEM, 0, 0},
    {"FX_SCISSOR", STAT_KIND_FLAG, DEF_FX_SCISSOR, 0, 0},
    {"FX_SMOKE", STAT_KIND_FLAG, DEF_FX_SMOKE, 0, 0},
    {"FX_SMOKE_ANGLE", STAT_KIND_SPECIAL, SS_FX_SMOKE_ANGLE, 0, 0},
    {"FX_SMOKE_FLOOR", STAT_KIND_FLAG, DEF_FX_SMOKE_FLOOR, 0, 0},
    {"FX_SMOKE_SHOOT", STAT_KIND_SPECIAL, SS_FX_SMOKE_SHOOT, 0, 0},
    {"FX_SOUND_ON_FIRST", STAT_KIND_FLAG, DEF_FX_SOUND_ON_FIRST, 0, 0},
    {"FX_SPARKS", STAT_KIND_BYTE, TB_fxSparks, 0, 0},
    {"FX_SPIN_ATTACK", STAT_KIND_FLAG, DEF_FX_SPIN_ATTACK, 0, 0},
    {"FX_SPIN_CHARGE", STAT_KIND_FLAG, DEF_FX_SPIN_CHARGE, 0, 0},
    {"FX_SPIN_MOUNT", STAT_KIND_FLAG, DEF_FX_SPIN_MOUNT, 0, 0},
    {"FX_TELEATTACK", STAT_KIND_FLAG, DEF_FX_TELEATTACK, 0, 0},
    {"FX_TRANSITION", STAT_KIND_CLAMP, STAT_FX_TRANSITION, 0, 2},
    {"FX_WADDLE", STAT_KIND_FLAG, DEF_FX_WADDLE, 0, 0},
    {"FX_WADDLE_AIM", STAT_KIND_VALUE, STAT_FX_WADDLE_AIM, 0, 0},
    {"FX_WADDLE_CONSTANT", STAT_KIND_VALUE, STAT_FX_WADDLE_CONSTANT, 0, 0},
    {"FX_WALK_SHAKE", STAT_KIND_VALUE, STAT_FX_WALK_SHAKE, 0, 0},
    {"FX_WEAPON_AIMING", STAT_KIND_FLAG, DEF_FX_WEAPON_AIMING, 0, 0},
    {"FX_WEAPON_FRAME", STAT_KIND_VALUE, STAT_FX_WEAPON_FRAME, 0, 0},
};

// A row whose name begins with FX would not be found here, since G_ParseStat sends such names to
// kFxStats. The last two numbers are the min and max of a clamped stat, and G_ParseStat ignores
// them for the other kinds. MULTISHOT 40 is stored as 32, for example, and AI_NUMB -5 as 0.
const DefKeyword kOtherStats[] = {
    {"AI_ACID", STAT_KIND_SPECIAL, SS_AI_ACID, 0, 0},
    {"AI_AIM_OWNER", STAT_KIND_FLAG, DEF_AI_AIM_OWNER, 0, 0},
    {"AI_AMMO_ALL", STAT_KIND_FLAG, DEF_AI_AMMO_ALL, 0, 0},
    {"AI_AMMO_PICKUP", STAT_KIND_VALUE, STAT_AI_AMMO_PICKUP, 0, 0},
    {"AI_AMMO_SPEND", STAT_KIND_SPECIAL, SS_AI_AMMO_SPEND, 0, 0},
    {"AI_AMMOLIFE", STAT_KIND_FLAG, DEF_AI_AMMOLIFE, 0, 0},
    {"AI_BOSS", STAT_KIND_FLAG, DEF_AI_BOSS, 0, 0},
    {"AI_BURST", STAT_KIND_VALUE, STAT_AI_BURST, 0, 0},
    {"AI_BURST_TIME", STAT_KIND_VALUE, STAT_AI_BURST_TIME, 0, 0},
    {"AI_COPY_PLAYER_GUN", STAT_KIND_SPECIAL, SS_AI_COPY_PLAYER_GUN, 0, 0},
    {"AI_DARKNESS_ACTIVE", STAT_KIND_VALUE, STAT_AI_DARKNESS_ACTIVE, 0, 0},
    {"AI_DEATHJUMP", STAT_KIND_BYTE, TB_deathJump, 0, 0},
    {"AI_DEATHJUMP_NULL", STAT_KIND_FLAG, DEF_AI_DEATHJUMP_NULL, 0, 0},
    {"AI_ENDING", STAT_KIND_FLAG, DEF_AI_ENDING, 0, 0},
    {"AI_EXPO", STAT_KIND_FLAG, DEF_AI_EXPO, 0, 0},
    {"AI_FINALE", STAT_KIND_FLAG, DEF_AI_FINALE, 0, 0},
    {"AI_FIRE_ON_ACTIVE", STAT_KIND_FLAG, DEF_AI_FIRE_ON_ACTIVE, 0, 0},
    {"AI_HIDE", STAT_KIND_SPECIAL, SS_AI_HIDE, 0, 0},
    {"AI_HIDETIME", STAT_KIND_SPECIAL, SS_AI_HIDETIME, 0, 0},
    {"AI_IGNORE_ONEUPS", STAT_KIND_FLAG, DEF_AI_IGNORE_ONEUPS, 0, 0},
    {"AI_INHERIT_ANGLE", STAT_KIND_FLAG, DEF_AI_INHERIT_ANGLE, 0, 0},
    {"AI_INHERIT_FACE", STAT_KIND_FLAG, DEF_AI_INHERIT_FACE, 0, 0},
    {"AI_INVULACTIVE", STAT_KIND_FLAG, DEF_AI_INVULACTIVE, 0, 0},
    {"AI_KEEP_IN_WATER", STAT_KIND_FLAG, DEF_AI_KEEP_IN_WATER, 0, 0},
    {"AI_KEEPACTIVE", STAT_KIND_BYTE, TB_keepActive, 0, 0},
    {"AI_KEEPACTIVE_FODDER", STAT_KIND_FLAG, DEF_AI_KEEPACTIVE_FODDER, 0, 0},
    {"AI_KEEPANGLE", STAT_KIND_SPECIAL, SS_AI_KEEPANGLE, 0, 0},
    {"AI_KEEPFACE", STAT_KIND_FLAG, DEF_AI_KEEPFACE, 0, 0},
    {"AI_LIMIT_ANGLE", STAT_KIND_VALUE, STAT_AI_LIMIT_ANGLE, 0, 0},
    {"AI_LIST_ALIAS", STAT_KIND_VALUE, STAT_AI_LIST_ALIAS, 0, 0},
    {"AI_LOCK_ON_FIRING", STAT_KIND_FLAG, DEF_AI_LOCK_ON_FIRING, 0, 0},
    {"AI_NOBOUNCE", STAT_KIND_FLAG, DEF_AI_NOBOUNCE, 0, 0},
    {"AI_NUMB", STAT_KIND_CLAMP, STAT_AI_NUMB, 0, 9999999},
    {"AI_RANDOMIZE_SPEED", STAT_KIND_VALUE, STAT_AI_RANDOMIZE_SPEED, 0, 0},
    {"AI_RANGE", STAT_KIND_VALUE, STAT_AI_RANGE, 0, 0},
    {"AI_REPEL", STAT_KIND_FLAG, DEF_AI_REPEL, 0, 0},
    {"AI_SIZE", STAT_KIND_SPECIAL, SS_AI_SIZE, 0, 0},
    {"AI_SLOWMOVE", STAT_KIND_SPECIAL, SS_AI_SLOWMOVE, 0, 0},
    {"AI_SPAWNLIMIT", STAT_KIND_VALUE, STAT_AI_SPAWNLIMIT, 0, 0},
    {"AI_SPINAIM", STAT_KIND_FLAG, DEF_AI_SPINAIM, 0, 0},
    {"AI_STANDIN", STAT_KIND_FLAG, DEF_AI_STANDIN, 0, 0},
    {"AI_TEMP_ON_ACTIVE", STAT_KIND_FLAG, DEF_AI_TEMP_ON_ACTIVE, 0, 0},
    {"AI_TRIGGER_DISABLE", STAT_KIND_FLAG, DEF_AI_TRIGGER_DISABLE, 0, 0},
    {"AI_TRIGGER_ON_DEATH", STAT_KIND_VALUE, STAT_AI_TRIGGER_ON_DEATH, 0, 0},
    {"AI_UNLOCKABLE", STAT_KIND_SPECIAL, SS_AI_UNLOCKABLE, 0, 0},
    {"AI_WEAPON_NOFLIP", STAT_KIND_FLAG, DEF_AI_WEAPON_NOFLIP, 0, 0},
    {"KEY", STAT_KIND_SPECIAL, SS_KEY, 0, 0},
    {"CHARGE", STAT_KIND_VALUE, STAT_CHARGE, 0, 0},
    {"DAMAGE", STAT_KIND_VALUE, STAT_DAMAGE, 0, 0},
    {"DAMAGE_ORGANIC", STAT_KIND_FLAG, DEF_DAMAGE_ORGANIC, 0, 0},
    {"DAMAGE_OWNER", STAT_KIND_FLAG, DEF_DAMAGE_OWNER, 0, 0},
    {"DAMAGE_NOT_PLAYER", STAT_KIND_FLAG, DEF_DAMAGE_NOT_PLAYER, 0, 0},
    {"DAMAGE_SHIELD", STAT_KIND_VALUE, STAT_DAMAGE_SHIELD, 0, 0},
    {"DAMAGE_SHOCK", STAT_KIND_FLAG, DEF_DAMAGE_SHOCK, 0, 0},
    {"DAMAGE_SPLASH", STAT_KIND_SPECIAL, SS_DAMAGE_SPLASH, 0, 0},
    {"FRAG", STAT_KIND_FLAG, DEF_FRAG, 0, 0},
    {"MODELHACK", STAT_KIND_FLAG, DEF_MODELHACK, 0, 0},
    {"HIGHROF", STAT_KIND_FLAG, DEF_HIGHROF, 0, 0},
    {"IMPALE", STAT_KIND_VALUE, STAT_IMPALE, 0, 0},
    {"INVISIBLE", STAT_KIND_FLAG, DEF_INVISIBLE, 0, 0},
    {"MISSILE_OFFSETRADIUS", STAT_KIND_VALUE, STAT_MISSILE_OFFSETRADIUS, 0, 0},
    {"MISSILE_OFFSETWADDLE", STAT_KIND_VALUE, STAT_MISSILE_OFFSETWADDLE, 0, 0},
    {"MISSILE_RANDOMIZER", STAT_KIND_VALUE, STAT_MISSILE_RANDOMIZER, 0, 0},
    {"MULTISHOT", STAT_KIND_CLAMP, STAT_MULTISHOT, 0, 32},
    {"NOLIST", STAT_KIND_FLAG, DEF_NOLIST, 0, 0},
    {"OBJECTIVE", STAT_KIND_FLAG, DEF_OBJECTIVE, 0, 0},
    {"REVIVE", STAT_KIND_FLAG, DEF_REVIVE, 0, 0},
    {"S_AKIMBO", STAT_KIND_SPECIAL, SS_S_AKIMBO, 0, 0},
    {"S_EXTRALIFE", STAT_KIND_SPECIAL, SS_S_EXTRALIFE, 0, 0},
    {"S_HEALTH", STAT_KIND_SPECIAL, SS_S_HEALTH, 0, 0},
    {"S_IDDQD", STAT_KIND_SPECIAL, SS_S_IDDQD, 0, 0},
    {"S_KEY", STAT_KIND_SPECIAL, SS_S_KEY, 0, 0},
    {"S_OVERDOSE", STAT_KIND_SPECIAL, SS_S_OVERDOSE, 0, 0},
    {"S_QUAD", STAT_KIND_SPECIAL, SS_S_QUAD, 0, 0},
    {"S_SCORE", STAT_KIND_VALUE, STAT_S_SCORE, 0, 0},
    {"S_SPEEDUP", STAT_KIND_SPECIAL, SS_S_SPEEDUP, 0, 0},
    {"S_WEAPON", STAT_KIND_SPECIAL, SS_S_WEAPON, 0, 0},
    {"TAKEDAMAGE_BLEED", STAT_KIND_SPECIAL, SS_TAKEDAMAGE_BLEED, 0, 0},
    {"TAKEDAMAGE_PLASMA", STAT_KIND_SPECIAL, SS_TAKEDAMAGE_PLASMA, 0, 0},
    {"TAKEDAMAGE_ELECTRIC", STAT_KIND_SPECIAL, SS_TAKEDAMAGE_ELECTRIC, 0, 0},
    {"TAKEDAMAGE_ENV", STAT_KIND_FLAG, DEF_TAKEDAMAGE_ENV, 0, 0},
    {"TAKEDAMAGE_NONE", STAT_KIND_SPECIAL, SS_TAKEDAMAGE_NONE, 0, 0},
    {"TAKEDAMAGE_SURFACE", STAT_KIND_SPECIAL, SS_TAKEDAMAGE_SURFACE, 0, 0},
    {"TAKEDAMAGE_UNBREAKABLE", STAT_KIND_SPECIAL, SS_TAKEDAMAGE_UNBREAKABLE, 0, 0},
    {"TEMPMISSILE", STAT_KIND_VALUE, STAT_TEMPMISSILE, 0, 0},
};

// The template fields and the special stats.
Entity ApplyTemplate(Entity t, int32_t special, int32_t value) {
    // Only the local copy of the template changes here; no definition is touched. Most cases
    // overwrite their field, so when a name is repeated within a block the later line wins.
    switch (special) {
        case SS_AI_AMMO_SPEND: t.ammoSpend = value; break;
        // The value isn't read: naming the stat is enough, and a value of 0 sets it as well.
        case SS_AI_UNLOCKABLE: t.unlockable = 1; break;
        // KEY adds to the keys gathered so far, while S_KEY replaces them: with 2 keys in the
        // template, KEY 3 gives 5 and S_KEY 3 gives 3. The sum is made in 64 bits so that it can't
        // overflow before G_ClampInt32 narrows it.
        case SS_KEY: t.keys = G_ClampInt32((int64_t)t.keys + value); break;
        // Sets the byte that FX_ELECTRIC sets too, so a block with this name doesn't need a
        // separate FX_ELECTRIC line.
        case SS_FX_ELECTRIC_LIT: t.fxElectric = 1; t.fxElectricLit = 1; break;
        case SS_FX_SMOKE_ANGLE: t.smokeAngle = value; break;
        case SS_FX_SMOKE_SHOOT:
            // A negative jet shoots backwards with its size.
            if (value < 0) {
                t.smokeShootBack = 1;
                // A value of -30 ends up as a size of 30 with smokeShootBack set. The negation is
                // done in 64 bits because the lowest int32_t has no positive counterpart in 32
                // bits.
                value = G_ClampInt32(-(int64_t)value);
            }
            t.smokeShoot = value;
            break;
        // Reduced to 0 or 1, so a negative value turns it on just as a positive one does.
        case SS_S_AKIMBO: t.akimbo = value != 0 ? 1 : 0; break;
        case SS_S_EXTRALIFE: t.lives = value; break;
        case SS_S_IDDQD: t.invulnerable = value; break;
        case SS_S_KEY: t.keys = value; break;
        case SS_S_OVERDOSE: t.overdose = value; break;
        case SS_S_QUAD: t.quad = value; break;
        case SS_S_SPEEDUP: t.speedUp = value; break;
        case SS_S_WEAPON: t.weaponSlot = value; break;
        // The cases from here on write one shared field, as TAKEDAMAGE_ELECTRIC does in
        // ApplySpecial, so the last such line of a block decides. Their value isn't read.
        case SS_TAKEDAMAGE_NONE: t.takeDamage = TAKEDAMAGE_NONE; break;
        case SS_TAKEDAMAGE_BLEED: t.takeDamage = TAKEDAMAGE_BLEED; break;
        case SS_TAKEDAMAGE_SURFACE: t.takeDamage = TAKEDAMAGE_SURFACE; break;
        case SS_TAKEDAMAGE_PLASMA: t.takeDamage = TAKEDAMAGE_PLASMA; break;
        case SS_TAKEDAMAGE_UNBREAKABLE: t.takeDamage = TAKEDAMAGE_UNBREAKABLE; break;
        default: break;
    }
    return t;
}

// Here d points into entityDefs and is written at once, while t is a copy that takes effect only
// through the return value. The index is the position of d in that table, needed for the one case
// that records which definition it was.
Entity ApplySpecial(Entity t, EntityDef* d, int32_t index, int32_t special, int32_t value) {
    switch (special) {
        case SS_AI_ACID:
            d->flags[DEF_AI_ACID] = 1;
            // One global holds the index for the whole game, so when several definitions carry
            // AI_ACID the one read last is kept. It is -1 until the first of them is read.
            entityAcidDef = index;
            break;
        case SS_AI_COPY_PLAYER_GUN:
            d->flags[DEF_AI_COPY_PLAYER_GUN] = 1;
            // Raised along with the flag of the name itself; no STAT name in the two tables sets
            // it alone.
            d->flags[DEF_HAS_WEAPON_RESPONSE] = 1;
            break;
        case SS_AI_HIDE:
            t.hideTime = value;
            // Either of the two time names selects hide mode 2, whatever the time. G_ParseSprite
            // stores 1 in the same stat for an ANIM_ROLLHIDE sprite, so the later of the STAT and
            // SPRITE lines decides which mode stays.
            d->stats[STAT_HIDE_MODE] = 2;
            break;
        case SS_AI_HIDETIME:
            t.showTime = value;
            d->stats[STAT_HIDE_MODE] = 2;
            break;
        case SS_AI_KEEPANGLE:
            // The flag is raised whatever the value, so an angle of 0 still counts as given. The
            // template gets the angle twice, as the current and as the starting one, and the two
            // have to agree.
            d->flags[DEF_AI_KEEPANGLE] = 1;
            d->stats[STAT_AI_KEEPANGLE] = value;
            t.angle = (float)value;
            t.startAngle = (float)value;
            break;
        case SS_AI_SIZE:
            d->stats[STAT_AI_SIZE] = value;
            // Shares splashDamage with DAMAGE_SPLASH, so the order of the lines matters: AI_SIZE 0
            // after DAMAGE_SPLASH 50 clears splashDamage but leaves splashAmount at 50, while the
            // reverse order leaves it set.
            t.splashDamage = value > 0 ? 1 : 0;
            break;
        // Written as a percentage in the block and kept as a factor: 50 becomes 0.5. The muzzle
        // and item scales below work the same way, and none of the three is clamped.
        case SS_AI_SLOWMOVE: d->slowMove = (float)value / 100.0f; break;
        case SS_FX_MUZZLE: d->muzzleScale = (float)value / 100.0f; break;
        case SS_FX_SCALE_ITEM: d->itemScale = (float)value / 100.0f; break;
        // Also a percentage, but held within 0 to 2: 150 becomes 1.5, 250 becomes 2 and -10
        // becomes 0.
        case SS_FX_IDLEDISTANCE: d->idleDistance = G_ClampFloat((float)value / 100.0f, 0.0f, 2.0f); break;
        case SS_DAMAGE_SPLASH:
            // Held within 0 to 9999. The splashDamage switch goes on even when the amount comes
            // out as 0.
            t.splashAmount = G_ClampInt(value, 0, 9999);
            t.splashDamage = 1;
            break;
        case SS_FX_DIM:
            // The flag records that the name was given at all, so FX_DIM 0 can be told from a
            // block without the line.
            d->flags[DEF_FX_DIM] = 1;
            d->stats[STAT_FX_DIM] = value;
            break;
        case SS_S_HEALTH:
            // Health is kept twice, in the template and as a stat of the definition. A change to
            // one store has to be made to the other too, or the two disagree.
            t.health = value;
            d->stats[STAT_S_HEALTH] = value;
            break;
        case SS_TAKEDAMAGE_ELECTRIC:
            // There is no separate takeDamage value for this name: it uses the surface one and the
            // flag makes the difference. A later TAKEDAMAGE line can replace the field, but the
            // flag stays set.
            d->flags[DEF_TAKEDAMAGE_ELECTRIC] = 1;
            t.takeDamage = TAKEDAMAGE_SURFACE;
            break;
        default:
            // Whatever has no case above goes on to ApplyTemplate, which returns the template
            // unchanged for a number it doesn't know either.
            t = ApplyTemplate(t, special, value);
            break;
    }
    return t;
}

}  // namespace

// Expects numEntityDefs to be the index of the definition still being read, so the count may go up
// only after the block's last STAT line. On an unknown name or a full table it returns the
// template as it came.
Entity G_ParseStat(Entity t, const char* name, int32_t value) {
    const DefKeyword* stat;
    const char* message;
    // Compares two characters only, with no underscore and with case taken into account. It also
    // picks the warning text, so a misspelt effect is reported as an effect.
    if (strncmp(name, "FX", 2) == 0) {
        stat = G_FindDefKeyword(kFxStats, (int32_t)(sizeof(kFxStats) / sizeof(kFxStats[0])), name);
        message = "Unknown entity effect";
    } else {
        stat = G_FindDefKeyword(kOtherStats, (int32_t)(sizeof(kOtherStats) / sizeof(kOtherStats[0])), name);
        message = "Unknown entity variable";
    }
    // Comes before the check of the table's bounds, so an unknown name is reported even when there
    // is no entry to write to.
    if (!stat) {
        Sys_Warning(message, name, "G_ParseStat", "");
        return t;
    }
    // The entry at numEntityDefs lies one past the last finished definition. With the table full
    // that index equals ENTITY_MAX_DEFS, and writing there would run past the array; the line is
    // then dropped without a warning.
    int32_t index = numEntityDefs;
    if (index < 0 || index >= ENTITY_MAX_DEFS) {
        return t;
    }
    EntityDef* d = &entityDefs[index];
    switch (stat->kind) {
        case STAT_KIND_FLAG:
            // The value of the line is ignored, so a flag can be set by STAT but not cleared by
            // it.
            d->flags[stat->index] = 1;
            break;
        case STAT_KIND_VALUE:
            d->stats[stat->index] = value;
            break;
        case STAT_KIND_CLAMP:
            d->stats[stat->index] = G_ClampInt(value, stat->min, stat->max);
            break;
        case STAT_KIND_BYTE:
            // The table holds pointers to members, applied here to the local template. As with a
            // flag, the value is ignored and 0 still stores 1.
            t.*kTemplateBytes[stat->index] = 1;
            break;
        default:
            // STAT_KIND_SPECIAL is the kind that ends here, and it needs the template back because
            // some special names change both halves.
            t = ApplySpecial(t, d, index, stat->index, value);
            break;
    }
    return t;
}

PLIXO_GAME_END
