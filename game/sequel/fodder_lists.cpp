// Cannon-fodder lists: their script line, lookups and the random pick of a
// member.
#include <cstring>

#include "game/entity.h"
#include "game/fodder.h"
#include "platform/cfg/cfg.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "platform/util/util.h"

// Collects named lists of entity definitions from script lines and picks random members from them.
// Parsing creates a list at its first mention and appends one member per line, storing level
// options as negative placeholders. These are resolved at the pick and not at parsing, so a list
// follows whatever options are set at that moment. Lookups give an index that the pick and resolve
// functions accept even when no list was found.
PLIXO_GAME_BEGIN

FodderList fodderLists[FODDER_MAX_LISTS];
int32_t numFodderLists = 0;
int32_t mapFodderOptions[FODDER_OPTIONS] = {-1, -1, -1};

namespace {

// The definition standing for a placeholder member (-2, -3, -4), or, when
// the level chose none, the list's first real member when it has others.
int32_t ResolvePlaceholder(const FodderList& list, int32_t member) {
    // Undoes the coding of G_ParseCannonFodder: -2 is option 0 and -4 is option 2.
    int32_t option = -member - 2;
    if (option >= 0 && option < FODDER_OPTIONS && mapFodderOptions[option] >= 0) {
        return mapFodderOptions[option];
    }
    // A placeholder alone in its list has nothing to fall back on. With others, the first
    // definition in list order is taken, so this fallback is not random.
    if (list.count < 2) {
        return -1;
    }
    int32_t count = G_ClampInt(list.count, 0, FODDER_MAX_MEMBERS);
    for (int32_t k = 0; k < count; k++) {
        if (list.members[k] >= 0) {
            return list.members[k];
        }
    }
    return -1;
}

}  // namespace

void G_ParseCannonFodder(const char* line) {
    char name[FODDER_NAME_LENGTH], member[ENTITY_NAME_LENGTH];
    if (G_ScanLine(line, "ss", name, sizeof(name), member, sizeof(member)) < 2) {
        Sys_Warning("Incomplete line", "CANNONFODDER", "G_ParseCannonFodder", "");
        return;
    }
    if (strcmp(name, "NONE") == 0) {
        return;
    }
    int32_t index = -1;
    for (int32_t i = 0; i < numFodderLists; i++) {
        if (strcmp(fodderLists[i].name, name) == 0) {
            index = i;
            break;
        }
    }
    // The list is entered before its member is looked at, so it exists from its first complete
    // line on.
    if (index < 0) {
        if (numFodderLists >= FODDER_MAX_LISTS) {
            Sys_WarningInt("Cannon fodders are full", FODDER_MAX_LISTS, "G_ParseCannonFodder", "");
            return;
        }
        index = numFodderLists++;
        Str_Copy(fodderLists[index].name, name, FODDER_NAME_LENGTH);
        fodderLists[index].count = 0;
        fodderLists[index].mixedMoveTypes = 0;
    }
    FodderList* list = &fodderLists[index];
    if (list->count >= FODDER_MAX_MEMBERS) {
        Sys_WarningInt("Too many entities in fodder list", index, "G_ParseCannonFodder", "");
        return;
    }
    const char* const options[FODDER_OPTIONS] = {"FODDER_OPTION1", "FODDER_OPTION2", "FODDER_OPTION3"};
    for (int32_t k = 0; k < FODDER_OPTIONS; k++) {
        if (strcmp(member, options[k]) == 0) {
            // The option's place is stored, not its present definition: FODDER_OPTION2 becomes -3.
            // Values from -2 down stay clear of -1, which means none.
            list->members[list->count++] = -2 - k;
            return;
        }
    }
    G_AddFodderMember(list, G_EntityIndex(member));
}

int32_t G_SelectFodder(const char* name, bool warn) {
    if (strcmp(name, "NONE") == 0) {
        return -1;
    }
    // Stored names are cut to their field; a longer name finds its list.
    char cut[FODDER_NAME_LENGTH];
    Str_Copy(cut, name, sizeof(cut));
    for (int32_t i = 0; i < numFodderLists; i++) {
        if (strcmp(fodderLists[i].name, cut) == 0) {
            return i;
        }
    }
    if (warn) {
        Sys_Warning("Unknown cannon fodder", name, "G_SelectFodder", "");
    }
    return numFodderLists;
}

void G_FodderName(char* out, int32_t index) {
    if (index >= 0 && index < numFodderLists) {
        Str_Copy(out, fodderLists[index].name, 128);
    } else {
        Str_Copy(out, "NONE", 128);
    }
}

int32_t G_CvarEntityIndex(const char* variable) {
    const char* value = Cfg_GetString(variable);
    if (strcmp(value, "NONE") == 0) {
        return -1;
    }
    return G_EntityIndex(value);
}

int32_t G_PickFodderMember(int32_t index) {
    // The limit is the size of the table and not numFodderLists, because G_SelectFodder answers
    // numFodderLists for an unknown name. That entry is still empty, or, when all 32 are taken,
    // lies outside and gives -1 here.
    if (index < 0 || index >= FODDER_MAX_LISTS) {
        return -1;
    }
    const FodderList& list = fodderLists[index];
    int32_t n = G_RandomFodderPlace(G_ClampInt(list.count, 0, FODDER_MAX_MEMBERS));
    if (n < 0) {
        return -1;
    }
    int32_t member = list.members[n];
    // Definitions and -1 are returned as they are; values below -1 go on to be resolved.
    if (member >= -1) {
        return member;
    }
    return ResolvePlaceholder(list, member);
}

// Lets a caller keep a value it already has for an ordinary member, while a placeholder is
// resolved anew from the level's present options. Indexes outside the table also give the value
// back.
int32_t G_ResolveFodderMember(int32_t index, int32_t n, int32_t value) {
    if (index < 0 || index >= FODDER_MAX_LISTS || n < 0 || n >= FODDER_MAX_MEMBERS) {
        return value;
    }
    const FodderList& list = fodderLists[index];
    int32_t member = list.members[n];
    if (member >= -1) {
        return value;
    }
    return ResolvePlaceholder(list, member);
}

PLIXO_GAME_END
