// The ENTITY block of the game scripts: its keywords and what the end of a
// block derives.
#include <cstring>

#include "effects/effects.h"
#include "game/entity.h"
#include "game/entity_blocks.h"
#include "platform/challenge/challenge.h"
#include "platform/gl/gl.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "platform/util/util.h"

// Turns one ENTITY block of a script into a definition and the template entity that goes with it.
// G_LoadEntity prepares the next unused slot and passes each line through the keyword table to a
// handler, which shares the LoadState with the others. Handlers write to the definition in place,
// but change the template as a private copy. FinishDefinition then fills in values that depend on
// several lines, stores the template and counts the definition. Lines act in script order, so a
// later one can replace what an earlier one set.
PLIXO_GAME_BEGIN

namespace {

// The challenge whose first referring definition starts the idol series.
const int32_t kIdolChallenge = 42;

// What the handlers of one block share. The def pointer leads straight into the table, while tmpl
// reaches entityTemplates only when the block ends.
struct LoadState {
    int32_t index;  // the definition being read, numEntityDefs
    EntityDef* def;
    // Several helpers are passed this entity and no definition, so its def field is what ties it
    // to the definition being read. It must equal index whenever they run.
    Entity tmpl;
    const char* path;
};

// A definition named on a line, -1 for "NONE" (without a warning).
int32_t DefOrNone(const char* name) {
    if (strcmp(name, "NONE") == 0) {
        return -1;
    }
    return G_EntityIndex(name);
}

// Milliseconds of a time in seconds, kept within the i32 range.
int32_t Milliseconds(float seconds) {
    return G_FloatToInt(seconds * 1000.0f);
}

// The lookup result is stored even when it is negative, so an unknown name replaces an acid
// definition taken over by CLONE. ParseCorpse and ParseGib keep the old one instead.
void ParseAcid(const char* line, LoadState* s) {
    char name[ENTITY_NAME_LENGTH];
    if (G_ScanLine(line, "s", name, sizeof(name)) < 1) {
        return G_WarnIncompleteLine("ACID", s->path);
    }
    s->def->acidDef = G_EntityIndex(name);
}

void ParseAmmo(const char* line, LoadState* s) {
    int32_t slot = 0, amount = 0;
    if (G_ScanLine(line, "dd", &slot, &amount) < 2) {
        return G_WarnIncompleteLine("AMMO", s->path);
    }
    // Slot 0 is the magazine of the default weapon, set by AMMO of its fire
    // definition's template only through slots 1..9.
    if (slot < 1 || slot >= ENTITY_AMMO_SLOTS) {
        Sys_WarningInt("Invalid ammo index", slot, "G_LoadEntity", s->path);
        return;
    }
    s->tmpl.ammo[slot] = amount;
}

// Both words are read into local buffers first, so an incomplete line leaves the definition's
// present pair untouched.
void ParseAutoTrigger(const char* line, LoadState* s) {
    char first[ENTITY_AUTOTRIGGER_LENGTH], second[ENTITY_AUTOTRIGGER_LENGTH];
    if (G_ScanLine(line, "ss", first, sizeof(first), second, sizeof(second)) < 2) {
        return G_WarnIncompleteLine("AUTOTRIGGER", s->path);
    }
    Str_Copy(s->def->autoTrigger[0], first, ENTITY_AUTOTRIGGER_LENGTH);
    Str_Copy(s->def->autoTrigger[1], second, ENTITY_AUTOTRIGGER_LENGTH);
}

// Copies a whole definition and its template over the ones being read. Whatever earlier lines of
// the block had set is lost, so CLONE belongs before the lines that adjust the copy.
void ParseClone(const char* line, LoadState* s) {
    char name[ENTITY_NAME_LENGTH];
    if (G_ScanLine(line, "s", name, sizeof(name)) < 1) {
        return G_WarnIncompleteLine("CLONE", s->path);
    }
    int32_t source = G_EntityIndex(name);
    if (source < 0) {
        Sys_Warning("Failed to clone entity", name, "G_LoadEntity", s->path);
        return;
    }
    char ownName[ENTITY_NAME_LENGTH];
    // The name has to be saved because the assignment below replaces it along with everything
    // else.
    Str_Copy(ownName, s->def->name, sizeof(ownName));
    *s->def = entityDefs[source];
    Str_Copy(s->def->name, ownName, sizeof(s->def->name));
    // The list setting is not inherited: a clone of a definition with noList set starts with it
    // off.
    s->def->noList = 0;
    s->tmpl = entityTemplates[source];
    // The copied template still carries the source's index. Without this line, entities made from
    // it would refer to the source definition.
    s->tmpl.def = s->index;
}

void ParseCollective(const char* line, LoadState* s) {
    char name[ENTITY_NAME_LENGTH];
    if (G_ScanLine(line, "s", name, sizeof(name)) < 1) {
        return G_WarnIncompleteLine("COLLECTIVE", s->path);
    }
    s->def->collectiveDef = G_EntityIndex(name);
    if (s->def->collectiveDef >= 0) {
        s->tmpl.parent = 1;
    }
}

// An unknown name changes neither field, so the corpse and its count stay a matching pair.
void ParseCorpse(const char* line, LoadState* s) {
    char name[ENTITY_NAME_LENGTH];
    int32_t count = 0;
    if (G_ScanLine(line, "sd", name, sizeof(name), &count) < 2) {
        return G_WarnIncompleteLine("CORPSE", s->path);
    }
    int32_t d = G_EntityIndex(name);
    if (d >= 0) {
        s->def->corpseDef = d;
        s->def->corpseCount = count;
    }
}

void ParseEffect(const char* line, LoadState* s) {
    FX_ParseEffect(line, s->path);
}

// Adds one member to the template's group. The member's hide time and flags are read here, so its
// definition must have been loaded before this one.
void ParseGroup(const char* line, LoadState* s) {
    char name[ENTITY_NAME_LENGTH], kind[ENTITY_KEYWORD_LENGTH] = "MEMBER";
    int32_t x = 0, y = 0, angle = 0;
    int read = G_ScanLine(line, "ssddd", name, sizeof(name), kind, sizeof(kind), &x, &y, &angle);
    if (read < 1) {
        return G_WarnIncompleteLine("GROUP", s->path);
    }
    // A short line places its member with what it gives: a plain member at
    // the parent's spot unless said otherwise.
    if (read < 5) {
        G_WarnIncompleteLine("GROUP", s->path);
    }
    int32_t k = s->tmpl.groupCount;
    if (k >= ENTITY_MAX_GROUP) {
        Sys_WarningInt("Too many entities in group", ENTITY_MAX_GROUP, "G_LoadEntity", s->path);
        return;
    }
    int32_t member = G_EntityIndex(name);
    // Written before the name is checked, but groupCount grows only at the end. With two members
    // present, an unknown name leaves -1 in place 2 and the next valid line fills that same place.
    s->def->groupMemberDefs[k] = member;
    if (member < 0) {
        return;
    }
    const EntityDef& memberDef = entityDefs[member];
    GroupMember* m = &s->tmpl.groupMembers[k];
    m->x = x;
    m->y = y;
    m->angle = angle;
    if (strcmp(kind, "COLLECTIVE") == 0) {
        m->membership = MEMBER_COLLECTIVE;
    } else if (strcmp(kind, "MEMBER") == 0) {
        m->membership = MEMBER_MEMBER;
    } else if (strcmp(kind, "USER") == 0) {
        m->membership = MEMBER_USER;
        // A user that can hide turns on the hide mode of the definition that carries it.
        if (memberDef.values[DV_AI_HIDE_TIME] > 0) {
            s->def->hideMode = 1;
        }
    } else {
        // An unknown word is reported, yet the member is kept as a plain one and still counts.
        m->membership = MEMBER_MEMBER;
        Sys_Warning("Unknown group membership", kind, "G_LoadEntity", s->path);
    }
    if (memberDef.flags[DF_AI_VITAL_PART]) {
        s->tmpl.vitalParts++;
    }
    s->tmpl.groupCount++;
}

void ParseGunEntity(const char* line, LoadState* s) {
    char name[ENTITY_NAME_LENGTH];
    int32_t slot = 0;
    if (G_ScanLine(line, "sd", name, sizeof(name), &slot) < 2) {
        return G_WarnIncompleteLine("GUNENTITY", s->path);
    }
    // A slot outside the range is moved to the nearest end without a warning, so -1 writes slot 0.
    slot = G_ClampInt(slot, 0, ENTITY_GUN_SLOTS - 1);
    int32_t gun = DefOrNone(name);
    // Stored even when it is -1, which lets NONE take away a gun that came in through CLONE.
    s->def->gunDefs[slot] = gun;
    if (gun >= 0) {
        // The gun's on-demand art is loaded along with its carrier.
        s->def->dynamicSprites |= entityDefs[gun].dynamicSprites;
        // Added with OR so that a gun without dynamic sounds cannot clear a flag the carrier
        // already has.
        s->def->dynamicSounds |= entityDefs[gun].dynamicSounds;
    }
}

void ParseGib(const char* line, LoadState* s) {
    char name[ENTITY_NAME_LENGTH];
    int32_t count = 0;
    if (G_ScanLine(line, "sd", name, sizeof(name), &count) < 2) {
        return G_WarnIncompleteLine("GIB", s->path);
    }
    int32_t d = G_EntityIndex(name);
    if (d >= 0) {
        s->def->gibDef = d;
        // Held between 0 and 16, so a count of 40 becomes 16.
        s->def->gibCount = G_ClampInt(count, 0, 16);
    }
}

// The line is read into a local record first, and a rejected one leaves the definition's
// flashlight as it was.
void ParseFlashlight(const char* line, LoadState* s) {
    FlashlightLine light;
    if (!G_ReadFlashlightLine(line, s->path, &light)) {
        return;
    }
    EntityDef* d = s->def;
    d->flashlightOffset[0] = light.offsetX;
    d->flashlightOffset[1] = light.offsetY;
    d->flashlight[0] = light.glow;
    d->flashlight[1] = light.length;
    d->flashlight[2] = light.red;
    d->flashlight[3] = light.green;
    d->flashlight[4] = light.blue;
}

void ParseIcon(const char* line, LoadState* s) {
    char name[ENTITY_NAME_LENGTH];
    if (G_ScanLine(line, "s", name, sizeof(name)) < 1) {
        return G_WarnIncompleteLine("ICON", s->path);
    }
    s->def->iconDef = DefOrNone(name);
}

void ParseItem(const char* line, LoadState* s) {
    char name[ENTITY_NAME_LENGTH];
    int32_t first = 0, second = 0;
    int read = G_ScanLine(line, "sdd", name, sizeof(name), &first, &second);
    EntityDef* d = s->def;
    // Tested before the field count because NONE comes without numbers and would otherwise be
    // reported as incomplete.
    if (read >= 1 && strcmp(name, "NONE") == 0) {
        // The counts of the emptied places remain. A later ITEM line overwrites both together with
        // the reference.
        for (int k = 0; k < ENTITY_ITEM_SLOTS; k++) {
            d->itemDefs[k] = -1;
        }
        return;
    }
    if (read < 3) {
        return G_WarnIncompleteLine("ITEM", s->path);
    }
    int32_t k = G_NextItemPlace(d->itemDefs);
    d->itemDefs[k] = G_EntityIndex(name);
    d->itemCounts[k] = first;
    d->itemCounts2[k] = second;
}

void ParseKillFx(const char* line, LoadState* s) {
    char name[ENTITY_NAME_LENGTH];
    if (G_ScanLine(line, "s", name, sizeof(name)) < 1) {
        return G_WarnIncompleteLine("KILLFX", s->path);
    }
    s->def->killFxDef = G_EntityIndex(name);
}

void ParseLight(const char* line, LoadState* s) {
    int32_t x = 0, y = 0, size = 0, r = 0, g = 0, b = 0, intensity = 0;
    if (G_ScanLine(line, "ddddddd", &x, &y, &size, &r, &g, &b, &intensity) < 7) {
        return G_WarnIncompleteLine("LIGHT", s->path);
    }
    Entity* t = &s->tmpl;
    // A size of 0 or less removes all lights, including those taken over by CLONE. The line still
    // needs its seven numbers. Being tested before the limit, it also works when the list is full.
    if (size <= 0) {
        memset(t->lights, 0, sizeof(t->lights));
        t->lightCount = 0;
        return;
    }
    if (t->lightCount >= ENTITY_MAX_LIGHTS) {
        Sys_WarningInt("Too many lights", ENTITY_MAX_LIGHTS, "G_LoadEntity", s->path);
        return;
    }
    EntityLight* light = &t->lights[t->lightCount++];
    // Colours are given as 0 to 255 and kept as fractions, so 51 becomes 0.2.
    light->r = (float)r / 255.0f;
    light->g = (float)g / 255.0f;
    light->b = (float)b / 255.0f;
    // Given in percent and limited to the range 0 to 1: 50 becomes 0.5 and 150 becomes 1.
    light->intensity = G_ClampFloat((float)intensity / 100.0f, 0.0f, 1.0f);
    // Size is a percentage as well but has no upper limit here, so 250 becomes 2.5.
    light->size = (float)size / 100.0f;
    light->x = x;
    light->y = y;
}

void ParseMissile(const char* line, LoadState* s) {
    char name[ENTITY_NAME_LENGTH];
    if (G_ScanLine(line, "s", name, sizeof(name)) < 1) {
        return G_WarnIncompleteLine("MISSILE", s->path);
    }
    s->def->missileDef = G_EntityIndex(name);
}

void ParseScissors(const char* line, LoadState* s) {
    G_ReadScissorsLine(line, s->path, s->def->scissors);
}

void ParseSound(const char* line, LoadState* s) {
    char style[ENTITY_KEYWORD_LENGTH], event[ENTITY_KEYWORD_LENGTH], sample[ENTITY_TEXT_LENGTH];
    if (G_ScanLine(line, "sss", style, sizeof(style), event, sizeof(event), sample, sizeof(sample)) < 3) {
        return G_WarnIncompleteLine("SOUND", s->path);
    }
    // Any other style word counts as not dynamic and is not reported.
    bool dynamic = strcmp(style, "DYNAMIC") == 0;
    if (dynamic) {
        s->def->dynamicSounds = 1;
    }
    s->tmpl = G_ParseSound(s->tmpl, dynamic, event, sample);
}

void ParseSprite(const char* line, LoadState* s) {
    char style[ENTITY_KEYWORD_LENGTH], anim[ENTITY_KEYWORD_LENGTH], name[ENTITY_TEXT_LENGTH];
    int32_t mode = 0, rx = 0, ry = 0;
    if (G_ScanLine(line, "sdsdds", style, sizeof(style), &mode, anim, sizeof(anim), &rx, &ry, name,
                   sizeof(name)) < 6) {
        return G_WarnIncompleteLine("SPRITE", s->path);
    }
    s->tmpl = G_ParseSprite(s->tmpl, style, mode, anim, rx, ry, name);
}

void ParseObject(const char* line, LoadState* s) {
    char name[ENTITY_NAME_LENGTH], behaviour[ENTITY_KEYWORD_LENGTH];
    int32_t list = 0, x = 0, y = 0, first = 0, second = 0, third = 0;
    int read = G_ScanLine(line, "dsddsddd", &list, name, sizeof(name), &x, &y, behaviour,
                          sizeof(behaviour), &first, &second, &third);
    // The list number stands before the name, so two fields are enough to empty one list. The
    // other lists are not touched.
    if (read >= 2 && strcmp(name, "NONE") == 0) {
        list = G_ClampInt(list, 0, ENTITY_OBJECT_LISTS - 1);
        for (int k = 0; k < ENTITY_MAX_OBJECTS; k++) {
            EntityObject* o = &s->def->objects[list][k];
            memset(o, 0, sizeof(*o));
            // After the memset def would be 0, which is the reserved definition and not an empty
            // place.
            o->def = -1;
        }
        s->def->objectCounts[list] = 0;
        return;
    }
    if (read < 8) {
        return G_WarnIncompleteLine("OBJECT", s->path);
    }
    int32_t d = G_EntityIndex(name);
    if (d < 0) {
        return;
    }
    s->tmpl = G_ParseEntityObject(s->tmpl, list, d, x, y, behaviour, first, second, third);
}

void ParseOffset(const char* line, LoadState* s) {
    char name[ENTITY_KEYWORD_LENGTH];
    float x = 0.0f, y = 0.0f;
    if (G_ScanLine(line, "sff", name, sizeof(name), &x, &y) < 3) {
        return G_WarnIncompleteLine("OFFSET", s->path);
    }
    s->tmpl = G_ParseOffset(s->tmpl, name, x, y);
}

void ParseSpriteVar(const char* line, LoadState* s) {
    char name[ENTITY_KEYWORD_LENGTH];
    int32_t slot = 0, value = 0;
    if (G_ScanLine(line, "dsd", &slot, name, sizeof(name), &value) < 3) {
        return G_WarnIncompleteLine("SPRITEVAR", s->path);
    }
    // The script line gives the slot before the name, while the helper takes the name first.
    s->tmpl = G_ParseSpriteVar(s->tmpl, name, slot, value);
}

void ParseStat(const char* line, LoadState* s) {
    char name[ENTITY_KEYWORD_LENGTH];
    int32_t value = 0;
    if (G_ScanLine(line, "sd", name, sizeof(name), &value) < 2) {
        return G_WarnIncompleteLine("STAT", s->path);
    }
    s->tmpl = G_ParseStat(s->tmpl, name, value);
}

void ParseTransform(const char* line, LoadState* s) {
    char name[ENTITY_NAME_LENGTH];
    int32_t delay = 0;
    int read = G_ScanLine(line, "sd", name, sizeof(name), &delay);
    // NONE needs no delay, so it is handled before the check for two fields.
    if (read >= 1 && strcmp(name, "NONE") == 0) {
        s->def->transformDelay = 0;
        s->def->transformDef = -1;
        return;
    }
    if (read < 2) {
        return G_WarnIncompleteLine("TRANSFORM", s->path);
    }
    int32_t d = G_EntityIndex(name);
    // An unknown name leaves the earlier target and delay in force, unlike an invalid
    // TRANSFORM_DIRECT, which removes them.
    if (d >= 0) {
        s->def->transformDef = d;
        s->def->transformDelay = delay;
    }
}

// Names the target by its distance from this definition instead of by name. In definition 40 an
// offset of 2 means 42 and -1 means 39.
void ParseTransformDirect(const char* line, LoadState* s) {
    int32_t offset = 0, delay = 0;
    if (G_ScanLine(line, "dd", &offset, &delay) < 2) {
        return G_WarnIncompleteLine("TRANSFORM_DIRECT", s->path);
    }
    // The target may be a definition read later, so only the table's room
    // bounds it here; outside it there is no transform.
    int64_t target = (int64_t)s->index + offset;
    // The sum is formed in 64 bits, so even the largest offset cannot wrap round into the valid
    // range.
    if (target < 0 || target >= ENTITY_MAX_DEFS) {
        Sys_WarningInt("Invalid transform target", offset, "G_LoadEntity", s->path);
        s->def->transformDef = -1;
        s->def->transformDelay = 0;
        return;
    }
    s->def->transformDef = (int32_t)target;
    s->def->transformDelay = delay;
}

void ParseDescribe(const char* line, LoadState* s) {
    G_ParseDescribeLine(line, s->path, s->def);
}

void ParseTexPoly(const char* line, LoadState* s) {
    char name[ENTITY_TEXT_LENGTH];
    int32_t number = 0;
    if (G_ScanLine(line, "sd", name, sizeof(name), &number) < 2) {
        return G_WarnIncompleteLine("TEXPOLY", s->path);
    }
    s->def->polygonTexture = GL_GetTexture(name, false, false, false);
    s->def->polygonTextureIndex = number;
}

void ParseMoveType(const char* line, LoadState* s) {
    G_ParseMoveTypeLine(line, s->path, &s->tmpl);
}

// Pairs a script word with its kind. The tables are searched from the top with strcmp, so case
// matters.
struct KindName {
    const char* name;
    int32_t kind;
};

// In the order they are tested.
const KindName kThinkKinds[] = {
    {"NONE", AI_NONE},       {"AI_USER", AI_USER},         {"AI_AIM", AI_AIM},
    {"AI_FOLLOW", AI_FOLLOW}, {"AI_ITEM", AI_ITEM},         {"AI_ZOMBIE", AI_ZOMBIE},
    {"AI_CONSTANT", AI_CONSTANT}, {"AI_MISSILE", AI_MISSILE}, {"AI_WANDER", AI_WANDER},
};
const KindName kAttackKinds[] = {
    {"AI_FIRE", AI_FIRE},
    {"AI_BLOW", AI_BLOW},
    {"AI_MELEE", AI_MELEE},
    {"NONE", AI_NONE},
};

// Sets how the entity thinks and attacks. Some kinds also decide the move type, replacing one read
// earlier in the block, while a move type line that follows still has its say.
void ParseThink(const char* line, LoadState* s) {
    char think[ENTITY_KEYWORD_LENGTH], attack[ENTITY_KEYWORD_LENGTH];
    float value = 0.0f, interval = 0.0f;
    int read = G_ScanLine(line, "sfsf", think, sizeof(think), &value, attack, sizeof(attack), &interval);
    if (read < 1) {
        return G_WarnIncompleteLine("THINK", s->path);
    }
    // A short line applies the fields it has; the others keep their values.
    if (read < 4) {
        G_WarnIncompleteLine("THINK", s->path);
    }
    int32_t kind = -1;
    for (const KindName& k : kThinkKinds) {
        if (strcmp(think, k.name) == 0) {
            kind = k.kind;
            break;
        }
    }
    if (kind < 0) {
        Sys_Warning("Unknown AI reference", think, "G_LoadEntity", s->path);
        // An unknown think word falls back to AI_NONE, whereas an unknown attack word further down
        // leaves the attack kind as it was.
        kind = AI_NONE;
    }
    s->def->thinkKind = kind;
    if (kind == AI_CONSTANT) {
        s->tmpl.moveType = MOVE_NONE;
    } else if (kind == AI_MISSILE || kind == AI_WANDER) {
        s->tmpl.moveType = MOVE_FLY;
    }
    if (read >= 2) {
        s->def->thinkValue = value;
        // For a missile the think value is its speed too, so it goes into both the definition and
        // the template.
        if (kind == AI_MISSILE) {
            s->tmpl.speed = value;
        }
    }
    if (read >= 3) {
        bool attackKnown = false;
        for (const KindName& k : kAttackKinds) {
            if (strcmp(attack, k.name) == 0) {
                s->tmpl.attackKind = k.kind;
                attackKnown = true;
                break;
            }
        }
        if (!attackKnown) {
            Sys_Warning("Unknown attack reference", attack, "G_LoadEntity", s->path);
        }
    }
    if (read >= 4) {
        // The script gives seconds and the definition holds milliseconds: 0.25 is stored as 250.
        s->def->attackInterval = Milliseconds(interval);
    }
}

void ParseUnlock(const char* line, LoadState* s) {
    char name[ENTITY_TEXT_LENGTH];
    if (G_ScanLine(line, "s", name, sizeof(name)) < 1) {
        return G_WarnIncompleteLine("UNLOCK", s->path);
    }
    // A leading underscore marks the name of a challenge. Any other name is looked up among the
    // unlockables.
    if (name[0] != '_') {
        s->def->unlockable = Cfg_UnlockableIndex(name);
        return;
    }
    int32_t challenge = Challenge_Index(name);
    // The test for a negative value lets the first definition win. Later references to the same
    // challenge do not move the start of the series.
    if (challenge == kIdolChallenge && challengeFirstIdol < 0) {
        challengeFirstIdol = s->index;
    }
    // An unlocked challenge no longer holds the definition back, so -1 is stored in its place.
    // This is decided while loading: a challenge unlocked afterwards keeps its index here until
    // the definitions are read again.
    s->def->challenge = (challenge >= 0 && Challenge_IsUnlocked(challenge)) ? -1 : challenge;
}

void ParseWeakPoint(const char* line, LoadState* s) {
    int32_t v[3] = {};
    if (G_ScanLine(line, "ddd", &v[0], &v[1], &v[2]) < 3) {
        return G_WarnIncompleteLine("WEAKPOINT", s->path);
    }
    // A third number below 1 leaves the present weak point alone. G_EntityShotExtent uses the same
    // limit to decide whether there is one.
    if (v[2] >= 1) {
        memcpy(s->def->weakPoint, v, sizeof(v));
    }
}

void ParseWeaponResponse(const char* line, LoadState* s) {
    int32_t slot = 0, response = 0;
    if (G_ScanLine(line, "dd", &slot, &response) < 2) {
        return G_WarnIncompleteLine("WEAPON_RESPONSE", s->path);
    }
    // A slot beyond the table lands on the nearest end, so a number that is too high sets the last
    // response.
    slot = G_ClampInt(slot, 0, ENTITY_WEAPON_RESPONSES - 1);
    s->def->weaponResponse[slot] = response;
    s->def->hasWeaponResponse = 1;
}

// The shared lines, then the sequel's own; END is tested before all of them.
const EntityBlockWord<LoadState> kEntityKeywords[] = {
    ENTITY_SHARED_BLOCK_WORDS(ENTITY_BLOCK_WORD)
    {"ACID", ParseAcid},
    {"AUTOTRIGGER", ParseAutoTrigger},
    {"OBJECT", ParseObject},
    {"TRANSFORM", ParseTransform},
    {"TRANSFORM_DIRECT", ParseTransformDirect},
    {"UNLOCK", ParseUnlock},
    {"WEAKPOINT", ParseWeakPoint},
};

// The derivations at the end of a block, then the template is stored.
void FinishDefinition(LoadState* s) {
    EntityDef* d = s->def;
    Entity* t = &s->tmpl;
    // An entity that can take damage starts with at least 1 health, even if the block gave none.
    if (t->damageMode != TAKEDAMAGE_NONE && t->health < 1) {
        t->health = 1;
    }
    // A size of 0 counts as not given and takes the width with its fraction cut off, so 24.5 gives
    // 24.
    if (d->powerupSize == 0 && t->width > 0.0f) {
        d->powerupSize = (int32_t)t->width;
    }
    if (d->thinkKind == AI_USER) {
        players[d->playerSlot ? 1 : 0] = *t;
    }
    d->clockIndex = d->thinkKind == AI_USER ? 2 : 1;
    // A height of 0 means the same as the width. This must be settled before the comparisons
    // below, which treat unequal sides as a taller body.
    if (t->height == 0.0f) {
        t->height = t->width;
    }
    int32_t* death = d->offsets[DO_FX_DEATHEFFECT];
    // Both offsets at 0 count as not given. A body of width 20 and height 30 gets 20 and 50, a
    // square one of 20 gets 20 and 20.
    if (death[0] == 0 && death[1] == 0) {
        death[0] = (int32_t)t->width;
        death[1] = (int32_t)(t->height == t->width ? t->height : t->width + t->height);
    }
    if (t->height != t->width) {
        // Half the summed sides less the width, halved in whole numbers: width 20 and height 30
        // give 25 - 20 = 5, and a height of 31 gives 5 as well.
        d->verticalOffset = (float)(((int32_t)t->height + (int32_t)t->width) / 2) - t->width;
    } else {
        d->verticalOffset = 0.0f;
    }
    if (t->forceWall) {
        t->noEnvironmentEffects = 1;
    }
    // Limits the loop to the sprite array whatever the count says.
    int32_t count = G_ClampInt(d->spriteCount, 0, ENTITY_MAX_SPRITES);
    if (count == 0) {
        t->spriteMode = 1;
    } else {
        bool allMode1 = true, mode2 = false, mode3 = false;
        for (int32_t k = 0; k < count; k++) {
            int32_t mode = d->sprites[k].mode;
            allMode1 = allMode1 && mode == 1;
            mode2 = mode2 || mode == 2;
            mode3 = mode3 || mode == 3;
        }
        // Sprites that are all of mode 1 override a mode set in the block. Otherwise a mode is
        // derived only while it is still 0: modes 1 and 2 give 2, modes 1 and 3 give 1, and a mix
        // of 2 and 3 leaves it at 0.
        if (allMode1) {
            t->allSpritesMode1 = 1;
            t->spriteMode = 1;
        } else if (t->spriteMode == 0) {
            if (mode2 && !mode3) {
                t->spriteMode = 2;
            } else if (mode3 && !mode2) {
                t->spriteMode = 1;
            }
        }
    }
    // The assist list gets a copy of the finished template. Once the list is full, further assists
    // are still stored as definitions but not listed.
    if (d->flags[DF_AI_ASSIST] && numEntityAssists < ENTITY_MAX_ASSISTS) {
        entityAssists[numEntityAssists++] = *t;
    }
    entityTemplates[s->index] = *t;
    // Raised last, because the index of this block is the count before the increase. The next
    // ENTITY block takes the following slot.
    numEntityDefs++;
}

}  // namespace

void G_LoadEntity(const char* line, FILE* file, const char* path) {
    char name[ENTITY_NAME_LENGTH];
    if (G_ScanLine(line, "s", name, sizeof(name)) < 1) {
        G_WarnIncompleteLine("ENTITY", path);
        // The block has to be consumed here, or its lines would be read as commands of the script
        // itself.
        Script_SkipBlock(file);
        return;
    }
    if (numEntityDefs >= ENTITY_MAX_DEFS) {
        // The block's lines reach the script reader one by one.
        Sys_WarningInt("Too many entities", ENTITY_MAX_DEFS, "G_LoadEntity", path);
        return;
    }
    LoadState s;
    s.index = numEntityDefs;
    // Clearing comes before the name is written and before the first line is read, so it cannot
    // undo either.
    G_ClearEntityDef(s.index);
    s.def = &entityDefs[s.index];
    Str_Copy(s.def->name, name, sizeof(s.def->name));
    s.tmpl = G_DefaultEntity();
    // Set before the first line, since the helpers that receive the template alone depend on it.
    s.tmpl.def = s.index;
    s.path = path;

    char buffer[SCRIPT_LINE_SIZE];
    char keyword[SCRIPT_LINE_SIZE];
    // A block cut short by the end of the file still ends as with END.
    while (Script_ReadBlockLine(file, buffer, keyword, sizeof(keyword))) {
        // An unknown keyword costs only its own line. Reading goes on and the definition is still
        // completed.
        if (!G_ParseEntityBlockWord(kEntityKeywords, keyword, buffer, &s)) {
            Sys_Warning("Unknown entity command", keyword, "G_LoadEntity", path);
        }
    }
    FinishDefinition(&s);
}

PLIXO_GAME_END
