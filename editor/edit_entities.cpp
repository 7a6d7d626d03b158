// The entity tools: the palette by category, placing, deleting, switching,
// turning, moving and retyping entities and the start points, and the
// entity panel. What the two games' records and rules make different is
// read through the per-game hooks of editor.h.
#include <cstdio>
#include <cstring>

#include "editor/editor.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "world/map_kept.h"

// Keeps the editor's entity tools: palette lists of definition indices, and the commands that
// place, retype, turn, move and delete what is selected. Commands act on the shared selection,
// where editSelEntity is an index into entities or a negative number for a start point, and
// numEditGroup above 1 means a group. Most edits write the live record and then call
// Edit_EntityPanel, which sets the selection and rebuilds the buttons. Edit_BuildEntityPalette has
// to run before the palette can show entries. Adding an entity may pause for a palette choice,
// with editAddCategory and addPoint carrying the request over.
PLIXO_GAME_BEGIN

int32_t editPaletteLists[EDIT_PALETTE_LISTS][EDIT_PALETTE_SIZE];
int32_t editPaletteCounts[EDIT_PALETTE_LISTS];
// How many entries to skip before the page begins. AddPaletteEntries moves it on once a page is
// full, so after drawing it already points at the next page.
int32_t editPaletteStart = 0;
int32_t editPalettePrevStart = 0;
// The value last given to a whole group. Members may differ among themselves, so the group
// commands flip this and not each member's own value.
uint8_t editGroupFacing = 0;
uint8_t editGroupInactive = 0;
// The category of an add request waiting for a palette choice, or -1 when none is waiting.
int32_t editAddCategory = -1;

namespace {

// Palette page: 9 rows of 4 columns.
const int32_t kPageEntries = 36;
const int32_t kPaletteLabelChars = 12;
// Category 4 opens categories 1 to 3 one after another.
const int32_t kAllButPlayers = 4;

// Where the add key waiting for its palette choice was pressed.
int32_t addPoint[2];

bool IsUndefined(const EntityDef& d) {
    return strcmp(d.name, "undefined") == 0;
}

// The category of a definition: the one its script gives, else by its
// think kind.
int32_t DefinitionCategory(const EntityDef& def) {
    // A player definition is category 0 whatever its script says, which keeps players apart from
    // map entities.
    int32_t think = Edit_DefThink(def);
    if (think == AI_USER) {
        return 0;
    }
    int32_t category = Edit_PaletteCategory(def);
    if (category >= 1 && category <= 3) {
        return category;
    }
    if (think == AI_NONE) {
        return 3;
    }
    // Items go to 2 and the remaining think kinds to 1; a definition without thinking was already
    // sent to 3.
    return think == AI_ITEM ? 2 : 1;
}

// The palette list of a definition; -1 when the palette leaves it out (a
// missile is listed only where its script puts it).
int32_t PaletteCategoryOf(int32_t d) {
    // Edit_BuildEntityPalette leaves out definitions for which this returns -1, so undefined and
    // hidden ones cannot be picked there.
    const EntityDef& def = entityDefs[d];
    if (IsUndefined(def) || Edit_PaletteHidden(def)) {
        return -1;
    }
    int32_t category = Edit_PaletteCategory(def);
    if (Edit_DefThink(def) == AI_MISSILE && (category < 1 || category > 3)) {
        return -1;
    }
    return DefinitionCategory(def);
}

// Sorts the indices and leaves entityDefs in place, so indices held elsewhere stay valid. The
// comparison is by character code, so capitals come before small letters.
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

// The selected trigger, when its type carries an entity.
Trigger* EntityTrigger() {
    int32_t s = editSelTrigger;
    if (s < 0 || s >= numMapTriggers || s >= MAP_MAX_TRIGGERS) {
        return nullptr;
    }
    Trigger& t = mapTriggers[s];
    return Edit_TriggerCarriesEntity(t) ? &t : nullptr;
}

// The one entity or start point selected, outside a group; null for none.
Entity* SingleSelection() {
    // Returns the live record, so writing through the pointer changes the map or the start point
    // directly.
    return editEntitySelected && numEditGroup < 2 ? Edit_EntityRecord(editSelEntity) : nullptr;
}

// Checks both the position in the group and the entity it names, since either could lie outside
// its array. Start points have negative indices and fail.
bool ValidGroupMember(int32_t k) {
    return k >= 0 && k < numEditGroup && k < EDIT_MAX_GROUP && editGroup[k] >= 0 && editGroup[k] < numEntities;
}

// Hands each valid member to the action by reference and passes over the others, so the action can
// overwrite the record.
template <typename Action>
void ForEachGroupMember(Action action) {
    for (int32_t k = 0; k < numEditGroup && k < EDIT_MAX_GROUP; k++) {
        if (ValidGroupMember(k)) {
            action(entities[editGroup[k]]);
        }
    }
}

// With a group selected, the group's value flipped; null without one.
uint8_t* GroupToggle(uint8_t* value) {
    // Flips the stored value as a side effect, so call it once for each command. The null return
    // lets callers test for a group and fetch the value in one step.
    if (!editEntitySelected || numEditGroup < 2) {
        return nullptr;
    }
    *value = !*value;
    return value;
}

// Looks for the entity's index among the targets of the multitaps and then among the trigger
// links, counting only those of the entity class.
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

// The counters and the position belong to the caller, so several categories run on across one page
// as if they were a single list.
void AddPaletteEntries(int32_t category, int32_t* shown, int32_t* skipped, int32_t* x, int32_t* y, bool* full) {
    int32_t count = G_ClampInt(editPaletteCounts[category], 0, EDIT_PALETTE_SIZE);
    for (int32_t k = 0; k < count && !*full; k++) {
        // The count rises for each entry passed. With a start of 36 the first 36 entries are
        // skipped and the next is the first one shown.
        if ((*skipped)++ < editPaletteStart) {
            continue;
        }
        int32_t d = editPaletteLists[category][k];
        char label[ENTITY_NAME_LENGTH];
        // Shortened in a copy, because the definition's own name is compared and saved in full
        // elsewhere.
        Str_Copy(label, entityDefs[d].name, sizeof(label));
        G_TruncateString(label, kPaletteLabelChars);
        Edit_AddButton(*x, *y, label, EDIT_KIND_PALETTE, d);
        *y -= 19;
        // The rows run from 170 down to 18 in steps of 19, which makes nine; the next would be at
        // -1, so a new column starts 125 to the right.
        if (*y < 11) {
            *y = 170;
            *x += 125;
        }
        // A page filled from 0 leaves the start at 36, where the next page begins, and the
        // previous start at 0.
        if (++*shown == kPageEntries) {
            editPalettePrevStart = editPaletteStart - kPageEntries > 0 ? editPaletteStart - kPageEntries : 0;
            editPaletteStart += kPageEntries;
            *full = true;
        }
    }
}

// The definition applied to a trigger that carries an entity.
void SetTriggerEntity(Trigger& t, int32_t d, bool keepOption) {
    // The trigger holds the entity by name and by index, and both are set here so that they agree.
    Str_Copy(t.value, entityDefs[d].name, sizeof(t.value));
    t.number = d;
    Edit_TriggerEntityChanged(t, keepOption);
    Edit_TriggerPanel(editSelTrigger);
}

// The category's default entity placed at the point and selected.
void PlaceEntity(int32_t category, int32_t x, int32_t y) {
    // Callers must have checked the category and that entities has room; nothing is checked here.
    Entity e = editEntityDefaults[category];
    const EntityDef& def = G_DefOf(e);
    // Free aimers, categories 2 and 3 and definitions with locked facing start with facing 0,
    // whatever the stored default had.
    if (Edit_IsFreeAimer(e) || category == 2 || category == 3 || Edit_FaceLock(def)) {
        Edit_Facing(e) = 0;
    }
    e.x = (float)x;
    e.y = (float)y;
    snprintf(editStatus, sizeof(editStatus), "Added entity %s", def.name);
    int32_t index = numEntities;
    entities[index] = e;
    // Counted before the calls below, so that they find the new index within the live entities.
    numEntities++;
    Edit_EntityPlaced(index);
    Edit_EntityPanel(e, index);
}

// The palette an add key opened chose the type: it becomes the category's
// default, placed where the key was pressed.
void PlaceChosenType(int32_t d) {
    int32_t category = editAddCategory;
    // Cleared before the checks, so a refused request does not linger and place something at a
    // later choice.
    editAddCategory = -1;
    if (category < 0 || category >= EDIT_PALETTE_LISTS || numEntities >= EDIT_MAX_ENTITIES) {
        return;
    }
    // Stored as the category's default, so the next add in this category can place the same type
    // without opening the palette.
    editEntityDefaults[category] = Edit_DefaultEntityOf(Edit_EntityFromType(d, 0.0f, 0.0f, true));
    PlaceEntity(category, addPoint[0], addPoint[1]);
}

// The definition applied to the selected entity, start point or group.
void ApplyEntityType(int32_t d) {
    // Three cases: a player definition goes to a start point, another definition to the one
    // selected entity, and a group takes it on every valid member. Position and facing survive;
    // the rest comes from the new type's template.
    const EntityDef& def = entityDefs[d];
    bool player = Edit_DefThink(def) == AI_USER;
    if (numEditGroup < 2) {
        if (player) {
            // A player definition goes to its own player's start point.
            int32_t slot = G_ClampInt(Edit_PlayerSlot(def), 0, ENTITY_MAX_PLAYERS - 1);
            Entity& start = players[slot];
            start = Edit_EntityFromType(d, start.x, start.y, Edit_Facing(start) != 0);
            // Start points are numbered downwards: slot 0 is ENTITY_PLAYER1 and slot 1 is one
            // less.
            Edit_EntityPanel(start, ENTITY_PLAYER1 - slot);
            return;
        }
        // Anything else is for a map entity: a start point stays a player.
        Entity* e = editSelEntity >= 0 ? Edit_EntityRecord(editSelEntity) : nullptr;
        // With no map entity selected the choice may answer a waiting add request. PlaceChosenType
        // does nothing if there is none.
        if (!e) {
            PlaceChosenType(d);
            return;
        }
        *e = Edit_EntityFromType(d, e->x, e->y, Edit_Facing(*e) != 0);
        Edit_EntityPanel(*e, editSelEntity);
        return;
    }
    // Group members given a player definition would be saved as start
    // points and lost as entities.
    if (player) {
        return;
    }
    ForEachGroupMember([d](Entity& member) {
        member = Edit_EntityFromType(d, member.x, member.y, Edit_Facing(member) != 0);
    });
    // The panel is rebuilt from the first member, which also becomes the selected entity.
    if (ValidGroupMember(0)) {
        Edit_EntityPanel(entities[editGroup[0]], editGroup[0]);
    }
}

void ApplyType(int32_t d, bool keepOption) {
    if (!G_ValidDef(d)) {
        return;
    }
    // A selected trigger that carries an entity comes first; only without one does the definition
    // go to the entity selection.
    if (Trigger* t = EntityTrigger()) {
        SetTriggerEntity(*t, d, keepOption);
        return;
    }
    ApplyEntityType(d);
}

}  // namespace

bool Edit_IsItemEntity(const Entity& e) {
    const EntityDef& def = G_DefOf(e);
    // An entity of undefined type has no think kind to go by, so the category it was placed under
    // decides.
    return Edit_DefThink(def) == AI_ITEM || (IsUndefined(def) && Edit_UntypedCategory(e) == 2);
}

bool Edit_IsFreeAimer(const Entity& e) {
    return Edit_DefThink(G_DefOf(e)) == AI_AIM && e.moveType == MOVE_NONE;
}

void Edit_BuildEntityPalette() {
    // The counts are reset first, so building again replaces the lists and does not add to them.
    for (int32_t c = 0; c < EDIT_PALETTE_LISTS; c++) {
        editPaletteCounts[c] = 0;
    }
    bool warned[EDIT_PALETTE_LISTS] = {};
    for (int32_t d = 0; d < numEntityDefs && d < ENTITY_MAX_DEFS; d++) {
        int32_t c = PaletteCategoryOf(d);
        if (c < 0) {
            continue;
        }
        if (editPaletteCounts[c] >= EDIT_PALETTE_SIZE) {
            // One warning for each full category, however many definitions are left over. The scan
            // goes on, because other categories may still have room.
            if (!warned[c]) {
                Sys_WarningInt("Palette category is full", EDIT_PALETTE_SIZE, "Edit_BuildEntityPalette",
                               entityDefs[d].name);
                warned[c] = true;
            }
            continue;
        }
        editPaletteLists[c][editPaletteCounts[c]++] = d;
    }
    for (int32_t c = 0; c < EDIT_PALETTE_LISTS; c++) {
        // Sorted only after filling, so when a category overflows the entries kept are the first
        // by definition index, not by name.
        SortByName(editPaletteLists[c], editPaletteCounts[c]);
    }
    Edit_BuildOptionGroups();
}

int32_t Edit_EntityCategory(const Entity& e) {
    const EntityDef& def = G_DefOf(e);
    if (IsUndefined(def)) {
        int32_t placed = Edit_UntypedCategory(e);
        // An undefined entity placed under no usable category counts as category 1.
        return placed >= 1 && placed <= 3 ? placed : 1;
    }
    return DefinitionCategory(def);
}

void Edit_EntityPalettePanel(int32_t category, int32_t command) {
    Edit_CutPanel();
    editPanelPreview = 0;
    // Opening starts from the first page and going back takes the remembered start. Any other
    // command carries on from editPaletteStart, which the last full page has already moved
    // forward.
    if (command == EDIT_CMD_PALETTE_OPEN) {
        editPaletteStart = 0;
        editPalettePrevStart = 0;
    } else if (command == EDIT_CMD_PALETTE_BACK) {
        editPaletteStart = editPalettePrevStart;
    }
    Edit_AddButton(770, 87, "*canc", EDIT_KIND_PLAIN, EDIT_CMD_BACK_TO_PANEL);
    // Has to be tested before the entries are added, since filling the page raises
    // editPaletteStart even on the first page.
    if (editPaletteStart > 0) {
        Edit_AddButton(770, 49, "*back", EDIT_KIND_PLAIN, EDIT_CMD_PALETTE_BACK);
    }
    Edit_AddButton(770, 30, "*more", EDIT_KIND_PLAIN, EDIT_CMD_PALETTE_MORE);
    // Category 4 becomes the range 1 to 3; any other category is a range of one.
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
    // Without clearGroup the group's members stay listed although the single selection is gone.
    if (clearGroup) {
        numEditGroup = 0;
    }
    // In the other modes the panel belongs to something else and is left standing.
    if (editMode == EDIT_MODE_OBJECTS) {
        Edit_CutPanel();
    }
}

void Edit_AddEntity(int32_t category) {
    if (numEntities >= EDIT_MAX_ENTITIES || category < 0 || category >= EDIT_PALETTE_LISTS) {
        return;
    }
    Edit_DeselectAll(true);
    // An entity of no type would be left out of the saved level: its type
    // is chosen from the palette first, then it is placed here.
    if (IsUndefined(G_DefOf(editEntityDefaults[category]))) {
        // The palette is opened before the request is recorded. The mouse position is kept because
        // the pointer will have moved to the palette by the time a type is chosen.
        Edit_EntityPalettePanel(category, EDIT_CMD_PALETTE_OPEN);
        editAddCategory = category;
        addPoint[0] = editMouseMap[0];
        addPoint[1] = editMouseMap[1];
        Str_Copy(editStatus, "Choose the entity from the palette first", sizeof(editStatus));
        return;
    }
    PlaceEntity(category, editMouseMap[0], editMouseMap[1]);
}

void Edit_DeleteEntity() {
    // Start points have negative indices, so they cannot be deleted here.
    if (!editEntitySelected || editSelEntity < 0 || editSelEntity >= numEntities) {
        return;
    }
    if (numEditGroup > 1) {
        snprintf(editStatus, sizeof(editStatus), "Deleting group of %d entities...", numEditGroup);
        // Removing an entity moves the later ones down by one, so the remaining group indices
        // above it are lowered too. For a group of 3, 7, 5 the first round removes 3 and leaves 6,
        // 4; then 6 goes, and last 4. Without this the wrong entities would be deleted.
        while (numEditGroup > 0) {
            int32_t removed = editGroup[0];
            Edit_RemoveEntity(removed);
            // Capped to the array's size, so the shift does not read past editGroup if the count
            // is larger.
            int32_t count = numEditGroup < EDIT_MAX_GROUP ? numEditGroup : EDIT_MAX_GROUP;
            for (int32_t k = 1; k < count; k++) {
                editGroup[k - 1] = editGroup[k] > removed ? editGroup[k] - 1 : editGroup[k];
            }
            numEditGroup = count - 1;
        }
    } else {
        snprintf(editStatus, sizeof(editStatus), "Deleting %s...", G_DefOf(entities[editSelEntity]).name);
        Edit_RemoveEntity(editSelEntity);
    }
    Edit_ClearEntitySelection(true);
}

void Edit_RemoveEntity(int32_t i) {
    int32_t before = numEntities;
    G_DeleteEntity(i);
    // The removal is noted only if the count really fell, so a deletion that did nothing does not
    // disturb the kept records.
    if (numEntities < before) {
        Map_NoteRecordRemoved(MAP_KEPT_ENTITY, i);
    }
}

void Edit_ToggleEntityFlag() {
    if (Entity* e = SingleSelection()) {
        // A start point simply flips. A map entity can be hidden only if it is not an item; an
        // item ends up with 0 either way.
        if (editSelEntity < 0) {
            e->hidden = !e->hidden;
        } else {
            e->hidden = !e->hidden && !Edit_IsItemEntity(*e) ? 1 : 0;
        }
        Edit_EntityPanel(*e, editSelEntity);
        return;
    }
    // The whole group takes one value, alternating at each press.
    if (uint8_t* inactive = GroupToggle(&editGroupInactive)) {
        ForEachGroupMember([inactive](Entity& member) {
            // Items in the group are set to 0 regardless of the group's value, as for a single
            // one.
            member.hidden = Edit_IsItemEntity(member) ? 0 : *inactive;
        });
    }
}

void Edit_FlipEntities(bool negative) {
    // A single entity turns relative to its own facing, with the caller's choice of negative.
    if (Entity* e = SingleSelection()) {
        *e = Edit_SetupEntityFacing(*e, Edit_Facing(*e) == 0, negative);
        Edit_EntityPanel(*e, editSelEntity);
        return;
    }
    if (uint8_t* facing = GroupToggle(&editGroupFacing)) {
        // Members that faced different ways all get the group's one facing, so the first press may
        // leave some unchanged.
        ForEachGroupMember([facing](Entity& member) {
            member = Edit_SetupEntityFacing(member, *facing != 0, true);
        });
    }
}

void Edit_MoveEntities() {
    Entity* selected = Edit_EntityRecord(editSelEntity);
    if (numEditGroup > 1 && selected) {
        // Taken once before the loop, because the selected entity may itself be a member and move.
        // If it stands at 100, 50 and the mouse is at 120, 40, each member shifts by 20, -10 and
        // the group keeps its shape.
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

// Selects the entity and rebuilds its panel. The record comes as a copy, so what is done to the
// clipboard below does not reach the map.
void Edit_EntityPanel(Entity record, int32_t index) {
    // Worked out before the selection is overwritten, since it depends on editSelTrigger as it
    // was. A polygon being drawn is then not cut short by selecting an entity.
    bool keepDrawing = editMode == EDIT_MODE_POLYGONS && editSelTrigger < 0 && editDrawing;
    editSelEntity = index;
    editSelLinedef = -1;
    editSelTrigger = -1;
    editDrawing = keepDrawing ? 1 : 0;
    editEntitySelected = 1;
    editEntityClipboard = record;
    Edit_CutPanel();
    // A group gets only the commands that make sense for several entities, and no preview.
    if (numEditGroup > 1) {
        char text[48];
        Edit_AddButton(180, 170, "*entgroup", EDIT_KIND_HEADER, EDIT_CMD_PALETTE_OPEN);
        snprintf(text, sizeof(text), "[%d entities]", numEditGroup);
        Edit_AddButton(306, 170, text, EDIT_KIND_LABEL, 0);
        Edit_AddButton(180, 150, "Changes affect all entities in group", EDIT_KIND_LABEL, 0);
        Edit_AddButton(180, 110, "*entface", EDIT_KIND_PLAIN, EDIT_CMD_ENTITY_TURN);
        Edit_AddButton(180, 90, "*entact2", EDIT_KIND_PLAIN, EDIT_CMD_ENTITY_FLAG);
        editPanelPreview = 0;
    } else {
        editPanelPreview = 1;
        const EntityDef& def = G_DefOf(record);
        Edit_AddButton(180, 170, def.name, EDIT_KIND_HEADER, EDIT_CMD_PALETTE_OPEN);
        Edit_CopyButtonTips("*entlist");
        const char* turn = Edit_EntityTurnButton(def, record);
        // Aiming has a range of steps, so it gets a pair of buttons, down and up; other turns need
        // one button.
        if (turn && strcmp(turn, "*entaim") == 0) {
            Edit_AddButton(180, 110, "*entaim", EDIT_KIND_STEP_DOWN, EDIT_CMD_ENTITY_TURN);
            Edit_AddButton(66, 110, "*entaim", EDIT_KIND_STEP_UP, EDIT_CMD_ENTITY_TURN);
        } else if (turn) {
            Edit_AddButton(180, 110, turn, EDIT_KIND_PLAIN, EDIT_CMD_ENTITY_TURN);
        }
        if (!Edit_IsItemEntity(record)) {
            Edit_AddButton(180, 90, record.hidden ? "*entact1" : "*entact0", EDIT_KIND_PLAIN, EDIT_CMD_ENTITY_FLAG);
        }
        // Start points are left out, because Tapped compares indices of map entities.
        if (index >= 0 && Tapped(index)) {
            Edit_AddButton(180, 130, "*tapped", EDIT_KIND_LABEL, 0);
        }
        Edit_AddEntityLinkRows(record);
    }
    Edit_AddNudgeButtons(180, 20);
    // Cleared in the clipboard only, after the buttons have used the record's real flag, so the
    // preview does not show the entity as hidden.
    editEntityClipboard.hidden = 0;
}

Entity Edit_EntityFromType(int32_t def, float x, float y, bool facingLeft) {
    // An index that is not valid gives the default entity. Everything but position and facing
    // comes from the template, so changes made to an earlier entity are not carried over.
    Entity e = G_ValidDef(def) ? entityTemplates[def] : G_DefaultEntity();
    e.x = x;
    e.y = y;
    return Edit_SetupEntityFacing(e, facingLeft, true);
}

void Edit_SetEntityType(int32_t def, bool keepOption) {
    ApplyType(def, keepOption);
}

// Steps to the nearest definition on offer in the given direction, for the selected entity or for
// the selected trigger's entity.
void Edit_CycleEntityType(int32_t direction, bool forEntity) {
    int32_t current = 0;
    if (forEntity) {
        const Entity* e = Edit_EntityRecord(editSelEntity);
        if (!e) {
            return;
        }
        current = Edit_DefIndex(*e);
    } else if (const Trigger* t = EntityTrigger()) {
        // The trigger's number may be negative; its size is the definition's index.
        current = t->number < 0 ? -t->number : t->number;
    } else {
        return;
    }
    current = G_ClampInt(current, 0, numEntityDefs);
    bool showHidden = inputKeys[KEY_SHIFT] != 0;
    // A player definition given to a map entity or a group member would be
    // saved as a start point, and the entity lost; a start point given
    // anything else would leave the level without its player. A selected
    // start point, alone, steps through the player definitions only.
    bool startPoint = forEntity && editSelEntity < 0 && numEditGroup < 2;
    // Outside the start-point case player definitions are refused, also for triggers. Holding
    // shift offers the ones hidden from the palette, but does not lift the player rule.
    auto offered = [&](int32_t d) {
        const EntityDef& def = entityDefs[d];
        return (showHidden || !Edit_PaletteHidden(def)) && startPoint == (Edit_DefThink(def) == AI_USER);
    };
    // Stays 0 when nothing further is on offer. With 2, 5 and 9 offered, stepping back from 5
    // gives 2 and from 2 gives 0; stepping forward from 0 gives 2 again.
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

PLIXO_GAME_END
