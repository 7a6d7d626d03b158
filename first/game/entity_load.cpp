// The ENTITY_START block of the first game's scripts: its keywords, and
// what the end of a block derives from them.
#include <cstring>

#include "effects/effects.h"
#include "game/entity.h"
#include "game/entity_blocks.h"
#include "platform/gl/gl.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "platform/util/util.h"

// Reads one entity block into the next free place of entityDefs and the template that goes with
// it. G_LoadEntity sets up a LoadState, ReadBlock passes each line to the handler of its keyword,
// and FinishDefinition derives what is left, stores the template and raises numEntityDefs. The
// handlers write definition values straight into the global table through s->def, but instance
// values into s->tmpl, which is copied out only at the end. Lines act in file order, so their
// order within a block matters, above all around a clone line.
PLIXO_GAME_BEGIN

namespace {

const char* const kReporter = "G_LoadEntity";

// The numbers of a block's lines, in the order a line gives them. A line
// that gives fewer keeps the numbers of the lines before it; a block
// starts from zeros. FLASHLIGHT, LIGHT, SCISSORS, DESCRIBE, MOVETYPE and
// ITEM take no part: a short one of those is warned about and dropped (a
// MOVETYPE without its speed keeps the speed).
struct LineNumbers {
    // The places are shared between keywords, so a short line can pick up a number from a line of
    // another kind: after an ammo line with 2 and 50, a stat line without its number gets 2.
    int32_t i[7];
    float f[2];
};

struct LoadState {
    int32_t index;  // the definition being read, numEntityDefs
    // Points into entityDefs, so writes through it take effect at once, though the place is not
    // counted until the block ends.
    EntityDef* def;
    // Private to the block until FinishDefinition copies it to entityTemplates.
    Entity tmpl;
    LineNumbers n;
    const char* path;
};

// A definition named on a line; -1 (with the look-up's warning) for none.
int32_t NamedDef(const char* line) {
    char name[ENTITY_NAME_LENGTH] = "";
    G_ScanLine(line, "s", name, sizeof(name));
    return G_EntityIndex(name);
}

void ParseAmmo(const char* line, LoadState* s) {
    G_ScanLine(line, "dd", &s->n.i[0], &s->n.i[1]);
    int32_t slot = s->n.i[0];
    // Slot 0 is the default weapon's magazine, which the weapon code fills.
    if (slot < 1 || slot >= ENTITY_AMMO_SLOTS) {
        Sys_WarningInt("Invalid ammo index", slot, kReporter, s->path);
        return;
    }
    s->tmpl.ammo[slot] = s->n.i[1];
}

// Replaces both the definition and the template, so what earlier lines of the block set is lost
// and later lines change the copy. A clone line therefore belongs at the top of its block. The
// numbers carried in s->n are not touched.
void ParseClone(const char* line, LoadState* s) {
    char name[ENTITY_NAME_LENGTH] = "";
    G_ScanLine(line, "s", name, sizeof(name));
    int32_t source = G_EntityIndex(name);
    if (source < 0) {
        Sys_Warning("Failed to clone entity", name, kReporter, s->path);
        return;
    }
    // The struct copy below overwrites the name as well, so it is set aside first and put back
    // afterwards.
    char ownName[ENTITY_NAME_LENGTH];
    Str_Copy(ownName, s->def->name, sizeof(ownName));
    *s->def = entityDefs[source];
    Str_Copy(s->def->name, ownName, sizeof(s->def->name));
    // The source's DEF_NOLIST is not passed on; a clone that needs the flag has to set it after
    // this line.
    s->def->flags[DEF_NOLIST] = 0;
    s->tmpl = entityTemplates[source];
    // The copied template still carries the source's index and would tie every instance to the
    // source's definition.
    s->tmpl.defIndex = s->index;
}

void ParseCollective(const char* line, LoadState* s) {
    s->def->collectiveDef = NamedDef(line);
    if (s->def->collectiveDef >= 0) {
        // The map build links each instance to the first placed one.
        s->tmpl.parentIndex = 1;
    }
}

// "<keyword> <name> <number>": the definition into stat defStat and the
// number, kept within low..high, into stat numberStat, when the name is
// known.
void ParseDefAndNumber(const char* line, LoadState* s, int32_t defStat, int32_t numberStat, int32_t low,
                       int32_t high) {
    char name[ENTITY_NAME_LENGTH] = "";
    G_ScanLine(line, "sd", name, sizeof(name), &s->n.i[0]);
    int32_t d = G_EntityIndex(name);
    // An unknown name leaves both stats as they were, although n.i[0] has already taken the line's
    // number.
    if (d >= 0) {
        s->def->stats[defStat] = d;
        s->def->stats[numberStat] = G_ClampInt(s->n.i[0], low, high);
    }
}

void ParseCorpse(const char* line, LoadState* s) {
    // The full integer range means that the drop is not limited.
    ParseDefAndNumber(line, s, STAT_CORPSE, STAT_CORPSE_DROP_Y, INT32_MIN, INT32_MAX);
}

void ParseGib(const char* line, LoadState* s) {
    // A count below 0 becomes 0, and one above ENTITY_MAX_GIBS becomes that maximum.
    ParseDefAndNumber(line, s, STAT_GIB, STAT_GIB_COUNT, 0, ENTITY_MAX_GIBS);
}

void ParseEffect(const char* line, LoadState* s) {
    FX_ParseEffect(line, s->path);
}

int32_t MembershipOf(const char* word, const LoadState& s) {
    if (strcmp(word, "COLLECTIVE") == 0) {
        return MEMBER_COLLECTIVE;
    }
    if (strcmp(word, "MEMBER") == 0) {
        return MEMBER_MEMBER;
    }
    if (strcmp(word, "USER") == 0) {
        return MEMBER_USER;
    }
    // The member is not dropped for a bad word: it joins as a plain MEMBER.
    Sys_Warning("Unknown group membership", word, kReporter, s.path);
    return MEMBER_MEMBER;
}

void ParseGroup(const char* line, LoadState* s) {
    char name[ENTITY_NAME_LENGTH] = "";
    char kind[ENTITY_KEYWORD_LENGTH] = "";
    G_ScanLine(line, "ssdd", name, sizeof(name), kind, sizeof(kind), &s->n.i[0], &s->n.i[1]);
    int32_t k = s->tmpl.groupCount;
    if (k < 0 || k >= ENTITY_MAX_GROUP) {
        Sys_WarningInt("Too many entities in group", ENTITY_MAX_GROUP, kReporter, s->path);
        return;
    }
    int32_t member = G_EntityIndex(name);
    // For an unknown name groupCount is not raised, so the next group line uses the same place
    // again. This keeps groupDefs and groupMembers paired by slot, which G_SpawnChildren relies
    // on.
    s->def->groupDefs[k] = member;
    if (member < 0) {
        return;
    }
    GroupMember* m = &s->tmpl.groupMembers[k];
    m->x = s->n.i[0];
    m->y = s->n.i[1];
    m->membership = MembershipOf(kind, *s);
    // Looks at the member's stored template, which is filled only when the member's own block
    // ends. One USER member with a show time sets the mode for the definition that owns the group.
    if (m->membership == MEMBER_USER && entityTemplates[member].showTime > 0) {
        s->def->stats[STAT_HIDE_MODE] = 2;
    }
    s->tmpl.groupCount++;
}

void ParseGunEntity(const char* line, LoadState* s) {
    s->def->stats[STAT_GUNENTITY] = NamedDef(line);
}

void ParseFlashlight(const char* line, LoadState* s) {
    FlashlightLine light;
    if (!G_ReadFlashlightLine(line, s->path, &light)) {
        return;
    }
    EntityDef* d = s->def;
    d->stats[STAT_FLASHLIGHT_OFFSET] = light.offsetX;
    d->stats[STAT_FLASHLIGHT_OFFSET + 1] = light.offsetY;
    d->flashlightScale1 = light.glow;
    d->flashlightScale2 = light.length;
    d->flashlightRed = light.red;
    d->flashlightGreen = light.green;
    d->flashlightBlue = light.blue;
}

void ParseIcon(const char* line, LoadState* s) {
    s->def->stats[STAT_ICON] = NamedDef(line);
}

void ParseItem(const char* line, LoadState* s) {
    char name[ENTITY_NAME_LENGTH];
    int32_t dropY = 0;
    if (G_ScanLine(line, "sd", name, sizeof(name), &dropY) < 2) {
        return G_WarnIncompleteLine("ITEM", s->path);
    }
    int32_t* stats = s->def->stats;
    // The name and its drop go to the same place k, which keeps the two runs of stats paired.
    int32_t k = G_NextItemPlace(&stats[STAT_ITEM]);
    stats[STAT_ITEM + k] = G_EntityIndex(name);
    stats[STAT_ITEM_DROP_Y + k] = dropY;
}

void ParseKillFx(const char* line, LoadState* s) {
    s->def->stats[STAT_KILLFX] = NamedDef(line);
}

void ParseLight(const char* line, LoadState* s) {
    int32_t v[5] = {};
    int read = G_ScanLine(line, "ddddd", &v[0], &v[1], &v[2], &v[3], &v[4]);
    // All five numbers are required, and size and alpha must be above zero; otherwise the template
    // keeps the light it had.
    if (read < 5 || v[0] <= 0 || v[1] <= 0) {
        Sys_Warning("Invalid light syntax", "LIGHT", kReporter, s->path);
        return;
    }
    Entity* t = &s->tmpl;
    t->hasLight = 1;
    // Size and alpha are given in percent: 150 makes a size of 1.5, but an alpha of 150 stops at
    // 1. Colours go from 0..255 to 0..1, so 51 becomes 0.2.
    t->lightSize = (float)v[0] / 100.0f;
    t->lightAlpha = G_ClampFloat((float)v[1] / 100.0f, 0.0f, 1.0f);
    t->lightRed = (float)v[2] / 255.0f;
    t->lightGreen = (float)v[3] / 255.0f;
    t->lightBlue = (float)v[4] / 255.0f;
}

void ParseMissile(const char* line, LoadState* s) {
    s->def->stats[STAT_MISSILE] = NamedDef(line);
}

void ParseScissors(const char* line, LoadState* s) {
    G_ReadScissorsLine(line, s->path, &s->def->stats[STAT_SCISSORS]);
}

void ParseSound(const char* line, LoadState* s) {
    char event[ENTITY_KEYWORD_LENGTH] = "";
    char value[ENTITY_TEXT_LENGTH] = "";
    G_ScanLine(line, "ss", event, sizeof(event), value, sizeof(value));
    // The shared parser gets a copy of the template and returns the changed one; without the
    // assignment the line would be lost. The sprite, offset, sprite variable and stat lines work
    // in the same way.
    s->tmpl = G_ParseSound(s->tmpl, event, value);
}

void ParseSprite(const char* line, LoadState* s) {
    char style[ENTITY_KEYWORD_LENGTH] = "";
    char anim[ENTITY_KEYWORD_LENGTH] = "";
    char name[ENTITY_TEXT_LENGTH] = "";
    int32_t* v = s->n.i;
    G_ScanLine(line, "sdsdds", style, sizeof(style), &v[0], anim, sizeof(anim), &v[1], &v[2], name, sizeof(name));
    s->tmpl = G_ParseSprite(s->tmpl, style, v[0], anim, v[1], v[2], name);
}

void ParseOffset(const char* line, LoadState* s) {
    char name[ENTITY_KEYWORD_LENGTH] = "";
    // The think line uses f[0] and f[1] too, so a short offset line can take its numbers from
    // there.
    G_ScanLine(line, "sff", name, sizeof(name), &s->n.f[0], &s->n.f[1]);
    s->tmpl = G_ParseOffset(s->tmpl, name, s->n.f[0], s->n.f[1]);
}

void ParseSpriteVar(const char* line, LoadState* s) {
    char variable[ENTITY_KEYWORD_LENGTH] = "";
    G_ScanLine(line, "dsd", &s->n.i[0], variable, sizeof(variable), &s->n.i[1]);
    s->tmpl = G_ParseSpriteVar(s->tmpl, s->n.i[0], variable, s->n.i[1]);
}

void ParseStat(const char* line, LoadState* s) {
    char name[ENTITY_KEYWORD_LENGTH] = "";
    G_ScanLine(line, "sd", name, sizeof(name), &s->n.i[0]);
    s->tmpl = G_ParseStat(s->tmpl, name, s->n.i[0]);
}

void ParseDescribe(const char* line, LoadState* s) {
    G_ParseDescribeLine(line, s->path, s->def);
}

void ParseTexPoly(const char* line, LoadState* s) {
    char name[IMAGE_NAME_LENGTH] = "";
    G_ScanLine(line, "s", name, sizeof(name));
    s->def->stats[STAT_TEXPOLY] = GL_GetTexture(name, false, false, false);
}

void ParseMoveType(const char* line, LoadState* s) {
    G_ParseMoveTypeLine(line, s->path, &s->tmpl);
}

struct NamedKind {
    const char* name;
    int32_t kind;
};

const NamedKind kThinkKinds[] = {
    {"NONE", AI_NONE},       {"AI_USER", AI_USER},     {"AI_ITEM", AI_ITEM},
    {"AI_MISSILE", AI_MISSILE}, {"AI_ZOMBIE", AI_ZOMBIE}, {"AI_AIM", AI_AIM},
    {"AI_FOLLOW", AI_FOLLOW}, {"AI_CONSTANT", AI_CONSTANT}, {"AI_WANDER", AI_WANDER},
};

const NamedKind kAttackKinds[] = {
    {"AI_FIRE", AI_FIRE}, {"AI_BLOW", AI_BLOW}, {"AI_MELEE", AI_MELEE}, {"NONE", AI_NONE},
};

// The comparison is exact, case included. Since -1 stands for an unknown word and ParseThink
// treats any negative result so, the kinds in the tables must not be negative.
template <size_t N>
int32_t KindOf(const NamedKind (&table)[N], const char* word) {
    for (const NamedKind& k : table) {
        if (strcmp(k.name, word) == 0) {
            return k.kind;
        }
    }
    return -1;
}

void ParseThink(const char* line, LoadState* s) {
    char think[ENTITY_KEYWORD_LENGTH] = "";
    char attack[ENTITY_KEYWORD_LENGTH] = "";
    G_ScanLine(line, "sfsf", think, sizeof(think), &s->n.f[0], attack, sizeof(attack), &s->n.f[1]);
    int32_t kind = KindOf(kThinkKinds, think);
    if (kind < 0) {
        Sys_Warning("Unknown AI reference", think, kReporter, s->path);
        // Goes on with AI_NONE, so the rest of the line still counts.
        kind = AI_NONE;
    }
    s->def->stats[STAT_THINK] = kind;
    // These three kinds set the move type themselves, over anything set before. The other kinds
    // leave it as the default, a clone or an earlier line made it.
    if (kind == AI_MISSILE || kind == AI_WANDER) {
        s->tmpl.moveType = MOVE_FLY;
    } else if (kind == AI_CONSTANT) {
        s->tmpl.moveType = MOVE_NONE;
    }
    int32_t attackKind = KindOf(kAttackKinds, attack);
    // Unlike an unknown think word, an unknown attack word changes nothing: the template keeps its
    // attack kind.
    if (attackKind < 0) {
        Sys_Warning("Unknown attack reference", attack, kReporter, s->path);
    } else {
        s->tmpl.attackKind = attackKind;
    }
    s->def->thinkValue = s->n.f[0];
    // Stored in thousandths: 1.5 on the line becomes 1500.
    s->def->stats[STAT_THINK_TIME] = G_FloatToInt(s->n.f[1] * 1000.0f);
    // A missile's first number serves twice, as its think value and as its speed.
    if (kind == AI_MISSILE) {
        s->tmpl.speed = s->n.f[0];
    }
}

void ParseWeaponResponse(const char* line, LoadState* s) {
    G_ScanLine(line, "dd", &s->n.i[0], &s->n.i[1]);
    // An index out of range is moved to the nearest end and not refused, so one past the last
    // place sets the last place.
    s->def->weaponResponse[G_ClampInt(s->n.i[0], 0, ENTITY_WEAPON_RESPONSES - 1)] = s->n.i[1];
    s->def->flags[DEF_HAS_WEAPON_RESPONSE] = 1;
}

// The first game reads only the lines both games share.
const EntityBlockWord<LoadState> kEntityKeywords[] = {
    ENTITY_SHARED_BLOCK_WORDS(ENTITY_BLOCK_WORD)
};

// Whether every sprite is drawn fullbright or is switched off: the drawing
// then takes the simple path.
bool SimpleSprites(const EntityDef& d) {
    // The count is bounded before it indexes the sprites. With no sprites the loop does not run
    // and the definition passes as simple.
    int32_t count = G_ClampInt(d.spriteCount, 0, ENTITY_MAX_SPRITES);
    for (int32_t k = 0; k < count; k++) {
        if (d.sprites[k].frameMode != 1 && d.sprites[k].activity != 2) {
            return false;
        }
    }
    return true;
}

// The derivations at ENTITY_END, then the template is stored.
void FinishDefinition(LoadState* s) {
    EntityDef* d = s->def;
    Entity* t = &s->tmpl;
    int32_t think = d->stats[STAT_THINK];
    // A definition that can be damaged but gives no health would start at zero; it gets 1.
    if (t->takeDamage != TAKEDAMAGE_NONE && t->health <= 0) {
        t->health = 1;
    }
    if (d->stats[STAT_FX_POWERUP_SIZE] == 0 && t->width > 0.0f) {
        d->stats[STAT_FX_POWERUP_SIZE] = G_FloatToInt(t->width);
    }
    if (think == AI_USER) {
        players[0] = *t;
    }
    d->stats[STAT_CLOCK] = think == AI_USER ? CLOCK_PLAYER : CLOCK_WORLD;
    // A width alone describes a square body. This has to come before the sizes below, which read
    // the height.
    if (t->height == 0.0f) {
        t->height = t->width;
    }
    int32_t width = G_FloatToInt(t->width);
    int32_t height = G_FloatToInt(t->height);
    int32_t* death = &d->stats[STAT_FX_DEATHEFFECT];
    // Derived only if both parts are still zero. A square body of 32 gives 32 and 32; one 20 wide
    // and 60 high gives 20 and 80, the second being the sum.
    if (death[0] == 0 && death[1] == 0) {
        death[0] = width;
        death[1] = t->height == t->width ? height : G_FloatToInt(t->width + t->height);
    }
    // Zero for a square body. For 20 wide and 60 high it is (60 + 20) / 2 - 20 = 20. The sum is
    // taken in 64 bits so that two large sizes can't overflow, and the division drops a half.
    d->centreOffset = t->height == t->width ? 0.0f : (float)(((int64_t)height + width) / 2) - t->width;
    t->simpleSprites = SimpleSprites(*d) ? 1 : 0;
    // SmokeStep tests noEnvFx before it makes rain drip from an entity, so these kinds stay
    // without drips.
    if (t->fxForceWall || think == AI_MISSILE || d->stats[STAT_AI_LIST_ALIAS] == 5) {
        t->noEnvFx = 1;
    }
    entityTemplates[s->index] = *t;
    // Raised last, so the count takes in the new index only when its definition and template are
    // both complete.
    numEntityDefs = s->index + 1;
}

void ReadBlock(FILE* file, LoadState* s) {
    char buffer[SCRIPT_LINE_SIZE];
    char keyword[SCRIPT_KEYWORD_LENGTH];
    // A block cut short by the end of the file ends there as at ENTITY_END.
    while (Script_ReadBlockLineUntil(file, buffer, keyword, sizeof(keyword), "ENTITY_END")) {
        // An unknown keyword costs only its own line; the rest of the block is still read.
        if (!G_ParseEntityBlockWord(kEntityKeywords, keyword, buffer, s)) {
            Sys_Warning("Unknown entity command", keyword, kReporter, s->path);
        }
    }
}

}  // namespace

void G_LoadEntity(const char* line, FILE* file, const char* path) {
    if (numEntityDefs >= ENTITY_MAX_DEFS) {
        // The block's lines reach the script reader one by one.
        Sys_WarningInt("Too many entities", ENTITY_MAX_DEFS, kReporter, path);
        return;
    }
    LoadState s;
    // Cleared for each block, so a short line can never take over numbers from the block before.
    memset(&s.n, 0, sizeof(s.n));
    s.index = numEntityDefs;
    s.path = path;
    G_ClearEntityDef(s.index);
    s.def = &entityDefs[s.index];
    s.tmpl = G_DefaultEntity();
    // Set before any line is read: several parsers are handed only the template, and this is the
    // one thing in it that names the definition.
    s.tmpl.defIndex = s.index;
    if (G_ScanLine(line, "s", s.def->name, sizeof(s.def->name)) < 1) {
        // A block without a name could never be placed: it is passed over.
        G_WarnIncompleteLine("ENTITY_START", path);
        // As numEntityDefs has not been raised, the next block gets this same place.
        G_ClearEntityDef(s.index);
        char buffer[SCRIPT_LINE_SIZE];
        char keyword[SCRIPT_KEYWORD_LENGTH];
        // The loop has no body because reading is all it is for: it moves the file past
        // ENTITY_END, so the nameless block's lines are not taken for commands outside a block.
        while (Script_ReadBlockLineUntil(file, buffer, keyword, sizeof(keyword), "ENTITY_END")) {
        }
        return;
    }
    ReadBlock(file, &s);
    FinishDefinition(&s);
}

PLIXO_GAME_END
