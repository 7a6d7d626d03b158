// The entity tools: the palette by category and the fodder-option groups,
// placing, deleting, switching, turning, moving and retyping entities and
// the two start points, and the entity panel.
#include <cstdio>
#include <cstring>

#include "editor/editor.h"
#include "platform/cfg/cfg.h"
#include "platform/input/input.h"
#include "platform/text/text.h"
#include "platform/util/util.h"

PLIXO_GAME_BEGIN

int32_t editPaletteLists[EDIT_PALETTE_LISTS][EDIT_PALETTE_SIZE];
int32_t editPaletteCounts[EDIT_PALETTE_LISTS];
int32_t editGroupLists[EDIT_OPTION_GROUPS][EDIT_GROUP_SIZE];
int32_t editGroupCounts[EDIT_OPTION_GROUPS];
int32_t editPaletteStart = 0;
int32_t editPalettePrevStart = 0;
uint8_t editGroupFacing = 0;
uint8_t editGroupInactive = 0;

namespace {

// Palette page: 9 rows of 4 columns.
const int32_t kPageEntries = 36;
const int32_t kPaletteLabelChars = 12;
// Category 4 opens categories 1 to 3 one after another.
const int32_t kAllButPlayers = 4;

bool IsUndefined(const EntityDef& d) {
    return strcmp(d.name, "undefined") == 0;
}

// The category of a definition; -1 when the palette leaves it out.
int32_t PaletteCategoryOf(int32_t d) {
    const EntityDef& def = entityDefs[d];
    if (IsUndefined(def) || Edit_PaletteHidden(def)) {
        return -1;
    }
    if (def.thinkKind == AI_USER) {
        return 0;
    }
    int32_t category = Edit_PaletteCategory(def);
    if (category >= 1 && category <= 3) {
        return category;
    }
    if (def.thinkKind == AI_MISSILE) {
        return -1;
    }
    if (def.thinkKind == AI_NONE) {
        return 3;
    }
    return def.thinkKind == AI_ITEM ? 2 : 1;
}

void SortByName(int32_t* list, int32_t count) {
    for (int32_t i = 0; i < count; i++) {
        for (int32_t j = i + 1; j < count; j++) {
            if (strcmp(entityDefs[list[i]].name, entityDefs[list[j]].name) > 0) {
                int32_t swap = list[i];
                list[i] = list[j];
                list[j] = swap;
            }
        }
    }
}

// An item, or an entity of no type yet placed as one.
bool IsItem(const Entity& e) {
    const EntityDef& def = G_DefOf(e);
    return def.thinkKind == AI_ITEM || (IsUndefined(def) && Edit_UntypedCategory(e) == 2);
}

bool IsTurret(const Entity& e) {
    return G_DefOf(e).thinkKind == AI_AIM && e.moveType == MOVE_NONE;
}

// The selected trigger, when its type carries an entity.
Trigger* EntityTrigger() {
    int32_t s = editSelTrigger;
    if (s < 0 || s >= numMapTriggers || s >= MAP_MAX_TRIGGERS) {
        return nullptr;
    }
    Trigger& t = mapTriggers[s];
    return t.type < TRIGGER_TYPE_COUNT && triggerTypes[t.type].entityValue ? &t : nullptr;
}

// The one entity or start point selected, outside a group; null for none.
Entity* SingleSelection() {
    return editEntitySelected && numEditGroup < 2 ? Edit_EntityRecord(editSelEntity) : nullptr;
}

bool ValidGroupMember(int32_t k) {
    return k >= 0 && k < numEditGroup && k < EDIT_MAX_GROUP && editGroup[k] >= 0 && editGroup[k] < numEntities;
}

bool Tapped(int32_t index) {
    for (int32_t m = 0; m < numMapMultitaps && m < MAP_MAX_MULTITAPS; m++) {
        for (int32_t k = 0; k < MAP_MULTITAP_TARGETS; k++) {
            if (mapMultitaps[m].kinds[k] == LNK_ENTITY && mapMultitaps[m].targets[k] == index) {
                return true;
            }
        }
    }
    for (int32_t t = 0; t < numMapTriggers && t < MAP_MAX_TRIGGERS; t++) {
        if (mapTriggers[t].linkClass == LNK_ENTITY && G_TriggerLinkTarget(mapTriggers[t].link) == index) {
            return true;
        }
    }
    return false;
}

void AddPaletteEntries(int32_t category, int32_t* shown, int32_t* skipped, int32_t* x, int32_t* y, bool* full) {
    for (int32_t k = 0; k < editPaletteCounts[category] && !*full; k++) {
        if ((*skipped)++ < editPaletteStart) {
            continue;
        }
        int32_t d = editPaletteLists[category][k];
        char label[ENTITY_NAME_LENGTH];
        Str_Copy(label, entityDefs[d].name, sizeof(label));
        G_TruncateString(label, kPaletteLabelChars);
        Edit_AddButton(*x, *y, label, EDIT_KIND_PALETTE, d);
        *y -= 19;
        if (*y < 11) {
            *y = 170;
            *x += 125;
        }
        if (++*shown == kPageEntries) {
            editPalettePrevStart = editPaletteStart - kPageEntries > 0 ? editPaletteStart - kPageEntries : 0;
            editPaletteStart += kPageEntries;
            *full = true;
        }
    }
}

// The definition applied to a trigger that carries an entity.
void SetTriggerEntity(Trigger& t, int32_t d, bool keepOption) {
    Str_Copy(t.value, entityDefs[d].name, sizeof(t.value));
    t.number = d;
    if (t.type == TRIGGER_GUIDE && !keepOption) {
        t.extra = 0;
    }
    Edit_TriggerPanel(editSelTrigger);
}

// The definition applied to the selected entity, start point or group.
void ApplyEntityType(int32_t d) {
    if (numEditGroup < 2) {
        const EntityDef& def = entityDefs[d];
        if (def.thinkKind == AI_USER) {
            // A player definition goes to its own player's start point.
            int32_t slot = G_ClampInt(def.playerSlot, 0, ENTITY_MAX_PLAYERS - 1);
            Entity& start = players[slot];
            start = Edit_EntityFromType(d, start.x, start.y, start.facing != 0);
            Edit_EntityPanel(start, ENTITY_PLAYER1 - slot);
            return;
        }
        Entity* e = Edit_EntityRecord(editSelEntity);
        if (!e) {
            return;
        }
        *e = Edit_EntityFromType(d, e->x, e->y, e->facing != 0);
        Edit_EntityPanel(*e, editSelEntity);
        return;
    }
    for (int32_t k = 0; k < numEditGroup && k < EDIT_MAX_GROUP; k++) {
        if (!ValidGroupMember(k)) {
            continue;
        }
        Entity& member = entities[editGroup[k]];
        Entity e = entityTemplates[d];
        e.x = member.x;
        e.y = member.y;
        member = Edit_SetupEntityFacing(e, member.facing != 0, true);
    }
    if (ValidGroupMember(0)) {
        Edit_EntityPanel(entities[editGroup[0]], editGroup[0]);
    }
}

void ApplyType(int32_t d, bool keepOption) {
    if (!G_ValidDef(d)) {
        return;
    }
    if (Trigger* t = EntityTrigger()) {
        SetTriggerEntity(*t, d, keepOption);
        return;
    }
    ApplyEntityType(d);
}

}  // namespace

void Edit_BuildEntityPalette() {
    for (int32_t c = 0; c < EDIT_PALETTE_LISTS; c++) {
        editPaletteCounts[c] = 0;
    }
    for (int32_t d = 0; d < numEntityDefs && d < ENTITY_MAX_DEFS; d++) {
        int32_t c = PaletteCategoryOf(d);
        if (c >= 0 && editPaletteCounts[c] < EDIT_PALETTE_SIZE) {
            editPaletteLists[c][editPaletteCounts[c]++] = d;
        }
    }
    for (int32_t c = 0; c < EDIT_PALETTE_LISTS; c++) {
        SortByName(editPaletteLists[c], editPaletteCounts[c]);
    }
    for (int32_t g = 0; g < EDIT_OPTION_GROUPS; g++) {
        editGroupLists[g][0] = -1;
        editGroupCounts[g] = 1;
    }
    for (int32_t c = 0; c < EDIT_PALETTE_LISTS; c++) {
        for (int32_t k = 0; k < editPaletteCounts[c]; k++) {
            int32_t d = editPaletteLists[c][k];
            int32_t g = Edit_OptionGroup(entityDefs[d]) - 1;
            // Only groups 1 and 2 exist, each with room for 255 members.
            if (g < 0 || g >= EDIT_OPTION_GROUPS || editGroupCounts[g] >= EDIT_GROUP_SIZE) {
                continue;
            }
            editGroupLists[g][editGroupCounts[g]++] = d;
        }
    }
}

int32_t Edit_EntityCategory(const Entity& e) {
    const EntityDef& def = G_DefOf(e);
    if (IsUndefined(def)) {
        int32_t placed = Edit_UntypedCategory(e);
        return placed >= 1 && placed <= 3 ? placed : 1;
    }
    if (def.thinkKind == AI_USER) {
        return 0;
    }
    int32_t category = Edit_PaletteCategory(def);
    if (!IsUndefined(def) && category >= 1 && category <= 3) {
        return category;
    }
    switch (def.thinkKind) {
        case AI_NONE:
            return 3;
        case AI_ITEM:
            return 2;
        default:
            return 1;
    }
}

void Edit_EntityPalettePanel(int32_t category, int32_t command) {
    Edit_CutPanel();
    editPanelPreview = 0;
    if (command == EDIT_CMD_PALETTE_OPEN) {
        editPaletteStart = 0;
        editPalettePrevStart = 0;
    } else if (command == EDIT_CMD_PALETTE_BACK) {
        editPaletteStart = editPalettePrevStart;
    }
    Edit_AddButton(770, 87, "*canc", EDIT_KIND_PLAIN, EDIT_CMD_BACK_TO_PANEL);
    if (editPaletteStart > 0) {
        Edit_AddButton(770, 49, "*back", EDIT_KIND_PLAIN, EDIT_CMD_PALETTE_BACK);
    }
    Edit_AddButton(770, 30, "*more", EDIT_KIND_PLAIN, EDIT_CMD_PALETTE_MORE);
    int32_t first = category == kAllButPlayers ? 1 : category;
    int32_t last = category == kAllButPlayers ? 3 : category;
    if (first < 0 || last >= EDIT_PALETTE_LISTS) {
        return;
    }
    int32_t shown = 0, skipped = 0, x = 180, y = 170;
    bool full = false;
    for (int32_t c = first; c <= last && !full; c++) {
        AddPaletteEntries(c, &shown, &skipped, &x, &y, &full);
    }
}

void Edit_ClearEntitySelection(bool clearGroup) {
    editSelEntity = ENTITY_NONE;
    editPanelPreview = 0;
    editEntitySelected = 0;
    editEntityClipboard = G_DefaultEntity();
    if (clearGroup) {
        numEditGroup = 0;
    }
    if (editMode == EDIT_MODE_OBJECTS) {
        Edit_CutPanel();
    }
}

void Edit_AddEntity(int32_t category) {
    if (numEntities >= EDIT_MAX_ENTITIES || category < 0 || category >= EDIT_PALETTE_LISTS) {
        return;
    }
    Edit_DeselectAll(true);
    Entity e = editEntityDefaults[category];
    EntityDef* def = G_ValidDef(e.def) ? &entityDefs[e.def] : &entityDefs[0];
    if (IsTurret(e) || category == 2 || category == 3 || Edit_FaceLock(*def)) {
        e.facing = 0;
    } else if (IsUndefined(*def)) {
        e.facing = 1;
    }
    e.x = (float)editMouseMap[0];
    e.y = (float)editMouseMap[1];
    if (IsUndefined(*def)) {
        // The entity falls into the category it was placed from. The empty
        // definition is shared by every untyped entity, so the category is
        // the entity's own.
        Edit_UntypedCategory(e) = category;
    }
    snprintf(editStatus, sizeof(editStatus), "Added entity %s", def->name);
    int32_t index = numEntities;
    entities[index] = e;
    numEntities++;
    G_UpdateEntityCell(index);
    Edit_EntityPanel(e, index);
}

void Edit_DeleteEntity() {
    if (!editEntitySelected || editSelEntity < 0 || editSelEntity >= numEntities) {
        return;
    }
    if (numEditGroup > 1) {
        snprintf(editStatus, sizeof(editStatus), "Deleting group of %d entities...", numEditGroup);
        while (numEditGroup > 0) {
            int32_t removed = editGroup[0];
            G_DeleteEntity(removed);
            int32_t count = numEditGroup < EDIT_MAX_GROUP ? numEditGroup : EDIT_MAX_GROUP;
            for (int32_t k = 1; k < count; k++) {
                editGroup[k - 1] = editGroup[k] > removed ? editGroup[k] - 1 : editGroup[k];
            }
            numEditGroup = count - 1;
        }
    } else {
        snprintf(editStatus, sizeof(editStatus), "Deleting %s...", G_DefOf(entities[editSelEntity]).name);
        G_DeleteEntity(editSelEntity);
    }
    Edit_ClearEntitySelection(true);
}

void Edit_ToggleEntityFlag() {
    if (Entity* e = SingleSelection()) {
        if (editSelEntity < 0) {
            e->hidden = !e->hidden;
        } else {
            e->hidden = !e->hidden && !IsItem(*e) ? 1 : 0;
        }
        Edit_EntityPanel(*e, editSelEntity);
        return;
    }
    if (!editEntitySelected || numEditGroup < 2) {
        return;
    }
    editGroupInactive = !editGroupInactive;
    for (int32_t k = 0; k < numEditGroup && k < EDIT_MAX_GROUP; k++) {
        if (ValidGroupMember(k)) {
            Entity& member = entities[editGroup[k]];
            member.hidden = IsItem(member) ? 0 : editGroupInactive;
        }
    }
}

void Edit_FlipEntities(bool negative) {
    if (Entity* e = SingleSelection()) {
        *e = Edit_SetupEntityFacing(*e, e->facing == 0, negative);
        Edit_EntityPanel(*e, editSelEntity);
        return;
    }
    if (!editEntitySelected || numEditGroup < 2) {
        return;
    }
    editGroupFacing = !editGroupFacing;
    for (int32_t k = 0; k < numEditGroup && k < EDIT_MAX_GROUP; k++) {
        if (ValidGroupMember(k)) {
            Entity& member = entities[editGroup[k]];
            member = Edit_SetupEntityFacing(member, editGroupFacing != 0, true);
        }
    }
}

void Edit_MoveEntities() {
    Entity* selected = Edit_EntityRecord(editSelEntity);
    if (numEditGroup > 1 && selected) {
        float dx = (float)editMouseMap[0] - selected->x;
        float dy = (float)editMouseMap[1] - selected->y;
        for (int32_t k = 0; k < numEditGroup && k < EDIT_MAX_GROUP; k++) {
            if (Entity* member = Edit_EntityRecord(editGroup[k])) {
                member->x += dx;
                member->y += dy;
            }
        }
        editKeepGroup = 1;
        return;
    }
    if (editEntitySelected && selected) {
        selected->x = (float)editMouseMap[0];
        selected->y = (float)editMouseMap[1];
    }
}

void Edit_EntityPanel(Entity record, int32_t index) {
    bool keepDrawing = editMode == EDIT_MODE_POLYGONS && editSelTrigger < 0 && editDrawing;
    editSelEntity = index;
    editSelLinedef = -1;
    editSelTrigger = -1;
    editDrawing = keepDrawing ? 1 : 0;
    editEntitySelected = 1;
    editEntityClipboard = record;
    Edit_CutPanel();
    if (numEditGroup > 1) {
        char text[48];
        Edit_AddButton(180, 170, "*entgroup", EDIT_KIND_HEADER, EDIT_CMD_PALETTE_OPEN);
        snprintf(text, sizeof(text), "[%d entities]", numEditGroup);
        Edit_AddButton(306, 170, text, EDIT_KIND_LABEL, 0);
        Edit_AddButton(180, 150, "Changes affect all entities in group", EDIT_KIND_LABEL, 0);
        Edit_AddButton(180, 110, "*entface", EDIT_KIND_PLAIN, EDIT_CMD_TAG_OR_FACE);
        Edit_AddButton(180, 90, "*entact2", EDIT_KIND_PLAIN, EDIT_CMD_ENTITY_FLAG);
        editPanelPreview = 0;
    } else {
        editPanelPreview = 1;
        const EntityDef& def = G_DefOf(record);
        Edit_AddButton(180, 170, def.name, EDIT_KIND_HEADER, EDIT_CMD_PALETTE_OPEN);
        Edit_CopyButtonTips("*entlist");
        bool shown = def.spriteCount > 0 || def.thinkKind != AI_NONE || strcmp(def.autoTrigger[0], "_") != 0;
        if ((!IsUndefined(def) && shown) || Edit_FaceLockOverride(def) != 0) {
            if (IsTurret(record)) {
                Edit_AddButton(180, 110, "*entaim", EDIT_KIND_STEP_DOWN, EDIT_CMD_TAG_OR_FACE);
                Edit_AddButton(66, 110, "*entaim", EDIT_KIND_STEP_UP, EDIT_CMD_TAG_OR_FACE);
            } else if (!Edit_FaceLock(def) && !IsItem(record)) {
                Edit_AddButton(180, 110, "*entface", EDIT_KIND_PLAIN, EDIT_CMD_TAG_OR_FACE);
            }
        }
        if (!IsItem(record)) {
            Edit_AddButton(180, 90, record.hidden ? "*entact1" : "*entact0", EDIT_KIND_PLAIN, EDIT_CMD_ENTITY_FLAG);
        }
        if (index >= 0 && Tapped(index)) {
            Edit_AddButton(180, 130, "*tapped", EDIT_KIND_LABEL, 0);
        }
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
    Edit_AddNudgeButtons(180, 20);
    editEntityClipboard.hidden = 0;
}

Entity Edit_EntityFromType(int32_t def, float x, float y, bool facingLeft) {
    Entity e = G_ValidDef(def) ? entityTemplates[def] : G_DefaultEntity();
    e.x = x;
    e.y = y;
    return Edit_SetupEntityFacing(e, facingLeft, true);
}

void Edit_SetEntityType(int32_t def, bool keepOption) {
    ApplyType(def, keepOption);
}

void Edit_CycleEntityType(int32_t direction, bool forEntity) {
    int32_t current = 0;
    if (forEntity) {
        const Entity* e = Edit_EntityRecord(editSelEntity);
        if (!e) {
            return;
        }
        current = e->def;
    } else if (const Trigger* t = EntityTrigger()) {
        current = t->number < 0 ? -t->number : t->number;
    } else {
        return;
    }
    current = G_ClampInt(current, 0, numEntityDefs);
    bool showHidden = inputKeys[KEY_SHIFT] != 0;
    // A player definition given to a map entity or a group member would be
    // saved as a start point, and the entity lost: only a selected start
    // point steps through them.
    bool startPoint = forEntity && (editSelEntity == ENTITY_PLAYER1 || editSelEntity == ENTITY_PLAYER2);
    auto offered = [&](int32_t d) {
        const EntityDef& def = entityDefs[d];
        return (showHidden || !Edit_PaletteHidden(def)) && (startPoint || def.thinkKind != AI_USER);
    };
    int32_t result = 0;
    if (direction < 0) {
        for (int32_t d = current - 1; d > 0; d--) {
            if (offered(d)) {
                result = d;
                break;
            }
        }
    } else {
        for (int32_t d = current + 1; d < numEntityDefs && d < ENTITY_MAX_DEFS; d++) {
            if (offered(d)) {
                result = d;
                break;
            }
        }
    }
    ApplyType(result, false);
}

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
    position = G_ClampInt(position + step, 0, editGroupCounts[group] - 1);
    if (position == 0) {
        Cfg_Set(name, 0, "NONE");
    } else {
        Cfg_Set(name, 0, entityDefs[editGroupLists[group][position]].name);
    }
}

PLIXO_GAME_END
