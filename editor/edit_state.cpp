// The editor's state, its start-up, entering it, dropping the selections
// and switching modes; the guards before edits or the level's file are
// dropped.
#include <cstdio>
#include <cstring>

#include "editor/editor.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

uint8_t editActive = 0;
uint8_t editUnsaved = 0;
int32_t editDiscardWarned = EDIT_DISCARD_NONE;
int32_t editMode = EDIT_MODE_OBJECTS;
int32_t editPrevMode = EDIT_MODE_OBJECTS;
char editStatus[EDIT_STATUS_LENGTH];

GuiItem editButtons[EDIT_MAX_BUTTONS];
int32_t numEditButtons = 0;
int32_t editBaseButtons = 0;

int32_t editSelEntity = ENTITY_NONE;
uint8_t editEntitySelected = 0;
int32_t editGroup[EDIT_MAX_GROUP];
int32_t numEditGroup = 0;
uint8_t editKeepGroup = 0;
int32_t editSelLinedef = -1;
int32_t editSelPolygon = -1;
int32_t editSelTrigger = -1;
int32_t editSelMultitap = -1;
uint8_t editDrawing = 0;
uint8_t editBoxPolygon = 0;
int32_t editGrabPoint[2];
int32_t editGrabbedPart = -1;
int32_t editMouseMap[2];
float editPointerMap[2];
int32_t editHoverEntity = -1;
int32_t editHoverLinedef = -1;
int32_t editHoverTrigger = -1;
int32_t editHoverPolygon = -1;
int32_t editHoverTriggers[EDIT_MAX_HOVER_TRIGGERS];
uint8_t numEditHoverTriggers = 0;
uint8_t editBoxSelecting = 0;
int32_t editBoxStart[2];
int32_t editBoxEnd[2];
uint8_t editNoDrag = 0;
int32_t editEdgeScroll = 0;
int32_t editPanelPreview = 0;
int32_t editFillTexture = -1;
uint8_t editLayerPage = 0;
uint8_t editShowProperties = 1;
uint8_t editPolygonClipboardValid = 0;
GuiItem editActiveField;
int32_t editActiveFieldId = -1;
char editTextFields[EDIT_TEXT_FIELDS][EDIT_FIELD_LENGTH];
char editFiles[EDIT_MAX_FILES][EDIT_FILE_NAME_LENGTH];
int32_t numEditFiles = 0;
int32_t editFileListStart = 0;
Entity editEntityDefaults[EDIT_PALETTE_LISTS];
Entity editEntityClipboard;
MapPolygon editPolygonClipboard;
Trigger editTriggerClipboard;

namespace {

// The persistent buttons down the panel's left edge.
struct BaseButton {
    int32_t y;
    const char* key;
    int32_t kind;
    int32_t command;
};

const int32_t kBaseColumnX = 30;
// The widest status the band across the screen shows whole: from its inset
// to as far short of the right end, less a letter's spacing.
const int32_t kStatusWidth = 800 - 2 * EDIT_STATUS_INSET - 2;
const BaseButton kBaseButtons[] = {
    {170, "*mode0", EDIT_KIND_MODE, EDIT_MODE_OBJECTS},
    {151, "*mode1", EDIT_KIND_MODE, EDIT_MODE_POLYGONS},
    {132, "*mode2", EDIT_KIND_MODE, EDIT_MODE_PROPERTIES},
    {103, "*save", EDIT_KIND_PLAIN, EDIT_CMD_SAVE},
    {84, "*saveas", EDIT_KIND_MODE, EDIT_MODE_SAVEAS},
    {65, "*devset", EDIT_KIND_MODE, EDIT_MODE_DEVMENU},
    {46, "*load", EDIT_KIND_BROWSE, EDIT_CMD_LOAD},
    {17, "*start", EDIT_KIND_PLAIN, EDIT_CMD_PLAY},
};

bool SelectableMode(int32_t mode) {
    return mode == EDIT_MODE_OBJECTS || mode == EDIT_MODE_POLYGONS;
}

bool FullScreenMode(int32_t mode) {
    return mode == EDIT_MODE_FILES || mode == EDIT_MODE_SAVEAS;
}

// The step is refused once with the notice; asked for again, it goes
// ahead. A warning armed for one step lets no other go ahead.
bool AskedTwice(int32_t step, const char* notice) {
    if (editDiscardWarned == step) {
        editDiscardWarned = EDIT_DISCARD_NONE;
        return true;
    }
    editDiscardWarned = step;
    Str_Copy(editStatus, notice, sizeof(editStatus));
    GUI_Notice(notice, 1);
    return false;
}

// Whether a notice shows whole on the screen.
bool NoticeFits(const char* text) {
    return strlen(text) <= GUI_NOTICE_SHOWN && GL_TextWidth(text, 0) <= GUI_NOTICE_WIDTH;
}

// Whether a status shows whole in the band across the screen, as the band
// draws it.
bool StatusFits(const char* text) {
    char shown[EDIT_STATUS_LENGTH];
    if (strlen(text) >= sizeof(shown)) {
        return false;
    }
    Str_Copy(shown, text, sizeof(shown));
    GL_TextToGlyphs(shown);
    return GL_TextWidth(shown, 0) <= kStatusWidth;
}

// The reasons of what was cut ("12 triggers past 1024, 3 layers past 32"),
// one at a time: the length of the one at `at`, and where the next
// begins.
int ReasonLength(const char* at, const char** next) {
    const char* end = strstr(at, ", ");
    *next = end ? end + 2 : at + strlen(at);
    return end ? (int)(end - at) : (int)strlen(at);
}

// What a level cut on load lost, in the notices after the one that says
// what to do: as many of its reasons to a notice as show whole, the first
// notice headed and the others marked as going on from it, while the
// queue has room (a full one would put each in place of the one before).
void NoticeWhatWasCut(const char* cut) {
    char notice[GUI_NOTICE_LENGTH] = "Cut on load: ";
    bool started = false;
    for (const char* reason = cut; *reason;) {
        const char* next = nullptr;
        int length = ReasonLength(reason, &next);
        char joined[2 * GUI_NOTICE_LENGTH];
        snprintf(joined, sizeof(joined), "%s%s%.*s", notice, started ? ", " : "", length, reason);
        if (started && !NoticeFits(joined)) {
            if (numGuiNotices >= GUI_MAX_NOTICES) {
                return;
            }
            GUI_Notice(notice, 1);
            snprintf(joined, sizeof(joined), "... %.*s", length, reason);
        }
        Str_Copy(notice, joined, sizeof(notice));
        started = true;
        reason = next;
    }
    if (started && numGuiNotices < GUI_MAX_NOTICES) {
        GUI_Notice(notice, 1);
    }
}

// The status of a level cut on load: the head, then as many of the
// reasons as fit in the band between open and close, "..." standing for
// the others (the notices and the log hold them all).
void SayCutInStatus(const char* head, const char* cut, const char* open, const char* close) {
    int32_t reasons = 0;
    for (const char* reason = cut; *reason; reasons++) {
        const char* next = nullptr;
        ReasonLength(reason, &next);
        reason = next;
    }
    for (int32_t shown = reasons; shown >= 0; shown--) {
        char status[2 * EDIT_STATUS_LENGTH];
        snprintf(status, sizeof(status), "%s%s", head, open);
        const char* reason = cut;
        for (int32_t k = 0; k < shown; k++) {
            const char* next = nullptr;
            int length = ReasonLength(reason, &next);
            size_t used = strlen(status);
            snprintf(status + used, sizeof(status) - used, "%s%.*s", k > 0 ? ", " : "", length, reason);
            reason = next;
        }
        size_t used = strlen(status);
        snprintf(status + used, sizeof(status) - used, "%s%s", shown < reasons ? (shown > 0 ? ", ..." : "...") : "",
                 close);
        if (StatusFits(status) || shown == 0) {
            Str_Copy(editStatus, status, sizeof(editStatus));
            return;
        }
    }
}

}  // namespace

void Edit_Init() {
    Sys_Printf("\t- Initializing editor");
    numEditButtons = 0;
    for (const BaseButton& b : kBaseButtons) {
        Edit_AddButton(kBaseColumnX, b.y, b.key, b.kind, b.command);
    }
    editBaseButtons = numEditButtons;
    Str_Copy(mapName, "new", sizeof(mapName));
    Edit_BuildEntityPalette();
    for (Entity& e : editEntityDefaults) {
        e = G_DefaultEntity();
    }
    editEntityClipboard = G_DefaultEntity();
    editPolygonClipboardValid = 0;
}

void Edit_Activate() {
    editPrevMode = EDIT_MODE_OBJECTS;
    numEditGroup = 0;
    editLayerPage = 0;
    editBoxPolygon = 0;
    editDrawing = 0;
    guiTyping = 0;
    editBoxSelecting = 0;
    editKeepGroup = 0;
    editNoDrag = 0;
    editMode = EDIT_MODE_OBJECTS;
    editHoverPolygon = -1;
    editHoverLinedef = -1;
    editHoverEntity = -1;
    editSelMultitap = -1;
    numEditHoverTriggers = 0;
    editShowProperties = 1;
    Edit_DeselectAll(true);
    // The level was just read from its file.
    editUnsaved = 0;
    editDiscardWarned = EDIT_DISCARD_NONE;
    Str_Copy(editStatus, "Editor activated", sizeof(editStatus));
    Edit_SayWhatWasCut();
    Edit_UpdateMouse();
}

void Edit_CutPanel() {
    numEditButtons = editBaseButtons;
}

void Edit_DeselectAll(bool clearGroup) {
    if (editMode != EDIT_MODE_POLYGONS && editSelTrigger < 0) {
        // An unfinished linedef is abandoned.
        editDrawing = 0;
        if (editSelLinedef >= 0) {
            Edit_CutPanel();
        }
    }
    editSelLinedef = -1;
    Edit_ClearEntitySelection(clearGroup);
    if (SelectableMode(editMode)) {
        Edit_CutPanel();
    }
    editSelTrigger = -1;
    editSelPolygon = -1;
    editSelMultitap = -1;
    editAddCategory = -1;
    editGrabPoint[0] = 0;
    editGrabPoint[1] = 0;
    editBoxPolygon = 0;
    editDrawing = 0;
}

void Edit_SetMode(int32_t mode) {
    // The developer settings are a menu page, not a mode: nothing of the
    // editor changes.
    if (mode == EDIT_MODE_DEVMENU) {
        GUI_Show(EDIT_DEVELOPER_PAGE);
        return;
    }
    int32_t old = editMode;
    if (mode != old) {
        Edit_DeselectAll(false);
    }
    // Going from the file list to the save-as prompt or back (or opening
    // one again) keeps the mode they return to: a cancel never leads to a
    // page that is no longer built.
    if (!(FullScreenMode(mode) && FullScreenMode(old))) {
        editPrevMode = old;
    }
    if (mode != old) {
        Edit_CutPanel();
    }
    editMode = mode;
    if (mode == EDIT_MODE_PROPERTIES) {
        Edit_PropertiesPanel();
    } else if (mode == EDIT_MODE_SAVEAS) {
        Edit_SaveAsPanel();
    } else if (FullScreenMode(old)) {
        Edit_CutPanel();
    }
}

void Edit_SaveAsPanel() {
    Edit_CutPanel();
    Str_Copy(editTextFields[EDIT_FIELD_SAVEAS], mapName, sizeof(editTextFields[EDIT_FIELD_SAVEAS]));
    Edit_AddButton(30, 550, "*savehead", EDIT_KIND_TITLE, 0);
    Edit_AddButton(180, 400, "", EDIT_KIND_TEXT_FIELD, EDIT_FIELD_SAVEAS);
    // Cancel carries the remembered mode, so pressing it goes back there.
    Edit_AddButton(180, 380, "*canc", EDIT_KIND_MODE, editPrevMode);
    Edit_AddButton(500, 380, "*savnow", EDIT_KIND_PLAIN, EDIT_CMD_SAVE);
}

Entity* Edit_EntityRecord(int32_t index) {
    // Start points count down from ENTITY_PLAYER1, one per player record.
    int32_t player = ENTITY_PLAYER1 - index;
    if (index <= ENTITY_PLAYER1 && player < ENTITY_MAX_PLAYERS) {
        return &players[player];
    }
    if (index >= 0 && index < numEntities && index < ENTITY_MAX) {
        return &entities[index];
    }
    return nullptr;
}

void Edit_PlayLevel() {
    // The game loads the level from its file: what is not written there
    // would be lost, and a level never saved is no level at all.
    if (Cfg_GetInt("user_startsave") > 0) {
        if (!Edit_SaveMapToPlay()) {
            // A level cut on load has said why with its own notice.
            if (editDiscardWarned != EDIT_DISCARD_CUT_PLAY) {
                GUI_Notice("The level could not be saved, so it is not played", 1);
            }
            return;
        }
    } else if (editUnsaved) {
        Str_Copy(editStatus, "Unsaved changes: save the level (Ctrl+S) to play it", sizeof(editStatus));
        GUI_Notice("Save the level (Ctrl+S) before playing it", 1);
        return;
    }
    Cfg_Set("map_nextmap", 0, mapName);
    Edit_StartLevelGame();
}

void Edit_MarkUnsaved() {
    editUnsaved = 1;
    editDiscardWarned = EDIT_DISCARD_NONE;
}

bool Edit_MayDiscard(int32_t step) {
    if (!editActive || !editUnsaved || step == EDIT_DISCARD_NONE) {
        return true;
    }
    return AskedTwice(step, "Unsaved changes: save them (Ctrl+S), or do that again to drop them");
}

bool Edit_MayWriteOver(const char* level, int32_t step) {
    char cut[1024];
    // Over the file the cut level was read from, or the cut level under
    // another name: either way the file lacks what was cut.
    bool over = Map_CutFrom(level, cut, sizeof(cut));
    if (!editActive || !(over || Map_CutFrom(mapName, cut, sizeof(cut)))) {
        return true;
    }
    // Each way of writing says how to go ahead its own way.
    const char* again = "Ctrl+S again writes it over its file";
    if (step == EDIT_DISCARD_CUT_PLAY) {
        again = "F6 again writes it over its file and plays it";
    } else if (step == EDIT_DISCARD_CUT_SAVEAS) {
        again = over ? "saving again writes it over its file" : "saving again writes the copy without it";
    }
    char notice[EDIT_STATUS_LENGTH];
    snprintf(notice, sizeof(notice), "Level cut on load: %s", again);
    if (AskedTwice(step, notice)) {
        return true;
    }
    SayCutInStatus(notice, cut, " (", ")");
    NoticeWhatWasCut(cut);
    return false;
}

int32_t Edit_NoticeLift() {
    // A notice's foot stands above the column's top button by as much as
    // it stands above the screen's foot in a game.
    return editActive ? kBaseButtons[0].y : 0;
}

void Edit_SayWhatWasCut() {
    char cut[1024];
    if (Map_CutFrom(mapName, cut, sizeof(cut))) {
        SayCutInStatus("Level cut on load: ", cut, "", "");
    }
}

bool Edit_ResumeUnsaved() {
    if (!editActive || !editUnsaved) {
        return false;
    }
    guiActive = 0;
    sysPaused = 0;
    Str_Copy(editStatus, "Unsaved changes kept: Ctrl+L reads the level's file again", sizeof(editStatus));
    Edit_UpdateMouse();
    return true;
}

Trigger* Edit_SelectedTriggerRecord() {
    int32_t s = editSelTrigger;
    if (s < 0 || s >= MAP_MAX_TRIGGERS || (s >= numMapTriggers && !(editDrawing && s == numMapTriggers))) {
        return nullptr;
    }
    return &mapTriggers[s];
}

MapPolygon* Edit_SelectedPolygonRecord() {
    int32_t s = editSelPolygon;
    if (s < 0 || s >= MAP_MAX_POLYGONS || (s >= numMapPolygons && !(editDrawing && s == numMapPolygons))) {
        return nullptr;
    }
    return &mapPolygons[s];
}

PLIXO_GAME_END
