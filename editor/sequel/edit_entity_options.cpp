// The sequel's own entity-tool rules: the fodder-option groups built with
// the palette, which definitions show a turn button, and an entity's link
// to a trigger in its panel.
#include <cstdio>
#include <cstring>

#include "editor/editor.h"
#include "platform/cfg/cfg.h"
#include "platform/text/text.h"
#include "platform/util/util.h"

// Gathers palette definitions into option groups, steps a fodder option through one group, and
// decides an entity's turn button and its link rows in the panel. The group lists have to be built
// before the search and the stepping, which read them. The chosen option is kept in the
// configuration by the definition's name, so its position is looked up again on each step.
PLIXO_GAME_BEGIN

int32_t editGroupLists[EDIT_OPTION_GROUPS][EDIT_GROUP_SIZE];
// Counts include slot 0, the "no choice" entry, so an empty group counts 1.
int32_t editGroupCounts[EDIT_OPTION_GROUPS];

void Edit_BuildOptionGroups() {
    for (int32_t g = 0; g < EDIT_OPTION_GROUPS; g++) {
        editGroupLists[g][0] = -1;
        editGroupCounts[g] = 1;
    }
    for (int32_t c = 0; c < EDIT_PALETTE_LISTS; c++) {
        for (int32_t k = 0; k < editPaletteCounts[c] && k < EDIT_PALETTE_SIZE; k++) {
            int32_t d = editPaletteLists[c][k];
            // The group number is one-based: 2 becomes index 1, and 0 becomes -1 and is skipped
            // below.
            int32_t g = Edit_OptionGroup(entityDefs[d]) - 1;
            // Only groups 1 and 2 exist, each with room for 255 members.
            if (g < 0 || g >= EDIT_OPTION_GROUPS || editGroupCounts[g] >= EDIT_GROUP_SIZE) {
                continue;
            }
            editGroupLists[g][editGroupCounts[g]++] = d;
        }
    }
}

// Null means no button. A free aimer is tested before the face lock, so a locked definition can
// still get the aim button.
const char* Edit_EntityTurnButton(const EntityDef& def, const Entity& record) {
    bool shown = def.spriteCount > 0 || def.thinkKind != AI_NONE || strcmp(def.autoTrigger[0], "_") != 0;
    if ((strcmp(def.name, "undefined") == 0 || !shown) && Edit_FaceLockOverride(def) == 0) {
        return nullptr;
    }
    if (Edit_IsFreeAimer(record)) {
        return "*entaim";
    }
    return !Edit_FaceLock(def) && !Edit_IsItemEntity(record) ? "*entface" : nullptr;
}

void Edit_AddEntityLinkRows(const Entity& record) {
    // Links are one-based and 0 is none: link 5 reads mapTriggers[4] and shows as #4.
    if (record.link >= 1 && record.link <= numMapTriggers && record.link <= MAP_MAX_TRIGGERS) {
        const Trigger& t = mapTriggers[record.link - 1];
        char text[96];
        snprintf(text, sizeof(text), "LNK: #%d (%s)", record.link - 1,
                 t.type < TRIGGER_TYPE_COUNT ? triggerTypes[t.type].name : "?");
        Edit_AddButton(250, 40, "*entlink", EDIT_KIND_PLAIN, EDIT_CMD_OFFSET_OR_UNLINK);
        Edit_AddButton(250, 20, text, EDIT_KIND_LABEL, 0);
    } else {
        Edit_AddButton(250, 20, "LNK: No target!", EDIT_KIND_LABEL, 0);
    }
}

// Returns 0 for an unknown name, the same position as "NONE", so stepping from a stale name starts
// at the beginning.
int32_t Edit_FindInEntityGroup(const char* name, int32_t group) {
    if (group < 0 || group >= EDIT_OPTION_GROUPS) {
        return 0;
    }
    for (int32_t k = 1; k < editGroupCounts[group] && k < EDIT_GROUP_SIZE; k++) {
        if (strcmp(entityDefs[editGroupLists[group][k]].name, name) == 0) {
            return k;
        }
    }
    return 0;
}

void Edit_StepFodderOption(int32_t option, int32_t group, int32_t step) {
    if (group < 0 || group >= EDIT_OPTION_GROUPS || option < 1 || option > 3) {
        return;
    }
    char name[32];
    snprintf(name, sizeof(name), "map_fodderopt%d", option);
    int32_t position = Edit_FindInEntityGroup(Cfg_GetString(name), group);
    // Stops at both ends without wrapping: with three members the count is 4, and a step up from 3
    // stays at 3.
    position = G_ClampInt(position + step, 0, editGroupCounts[group] - 1);
    // Slot 0 holds -1, which must not index entityDefs.
    if (position == 0) {
        Cfg_Set(name, 0, "NONE");
    } else {
        Cfg_Set(name, 0, entityDefs[editGroupLists[group][position]].name);
    }
}

PLIXO_GAME_END
