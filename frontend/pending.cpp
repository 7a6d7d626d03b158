// Placeholders for menu and sequence functions whose real versions are not
// built yet. Each one goes when its real function lands.
#include "editor/editor.h"
#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/script/script.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "world/map.h"
#include "world/save.h"

#include <cstring>

uint8_t guiActive = 0;
int32_t guiPage = -1;
int32_t guiScrollDrag = -1;

void GUI_DrawLoading(int32_t, int32_t, int32_t) {}
void GUI_DeleteInterfaceTextures() {}
void GUI_PickLoadingImage() {}
// The menu start-up loads the font and, for the editor's panel, its GUI
// strings; until the menus exist that is all it does.
void GUI_Init() {
    GL_LoadFont();
    Script_Load("script/gui/gui_editor.txt", SCRIPT_DATA);
}
void GUI_Frame() {}
void GUI_Draw() {}
void GUI_Toggle() {}
// Without menu pages the menu stays closed; the page asked for is kept.
void GUI_Show(int32_t page) {
    guiPage = page;
}
void GUI_Click() {}
void GUI_UpdateHover() {}
void GUI_ParseList(const char*, FILE* file) {
    Script_SkipBlock(file);
}

void Seq_Draw(bool) {}
void Seq_SetButtonCursor(bool) {}
void Seq_ActivateButton() {}
void Seq_ParseCoop(const char*) {}
void Seq_ParseCut(const char*) {}
void Seq_ParseCvar(const char*) {}
void Seq_ParseDelay(const char*) {}
void Seq_ParseFlag(const char*) {}
void Seq_ParseItem(const char*) {}
void Seq_ParsePicture(const char*) {}
void Seq_ParseSelect(const char*) {}
void Seq_ParseSound(const char*) {}
void Seq_ParseTimer(const char*) {}

// The sequence view is not built yet: no zoom, no parallax layers.
float glViewScale = 1.0f;
uint8_t seqParallaxLayers = 0;

char guiTextBuffer[GUI_TEXT_COLUMNS][GUI_TEXT_LINES][GUI_TEXT_LINE_LENGTH];

// The demo's first level: what a new game starts on when no level is named.
static const char* const kFirstLevel = "Level_1";

// The new-game steps whose parts exist: the checkpoints cleared, the game
// state for the level, then the level itself (there are no intro
// sequences yet).
void GUI_StartNewGame(int32_t playerCount, bool keepPlayers, bool, bool useNextMap) {
    if (editActive) {
        Sys_Printf("Ending Developer Mode...");
    }
    Sys_Printf("Starting new game...");
    Save_ClearCheckpoints();
    sysPaused = 0;
    guiActive = 0;
    editActive = 0;
    gameLevelStartPending = 1;
    numPlayers = G_ClampInt(playerCount, 1, 2);
    Snd_LoadMusic("off", 0);
    char level[CFG_STRING_LENGTH];
    Str_Copy(level, Cfg_GetString(numPlayers > 1 && !useNextMap ? "map_nextcoop" : "map_nextmap"), sizeof(level));
    if (!level[0]) {
        Str_Copy(level, kFirstLevel, sizeof(level));
    }
    Map_Load(level, keepPlayers, false, false, false);
}

// Until sequences and menus exist a sequence is its music and what the
// player would choose after it: a new game.
void Seq_Load(const char* name) {
    if (strcmp(name, "none") != 0) {
        Sys_Printf("\t-  Loading sequence %s", name);
    }
    Snd_LoadMusic(Cfg_GetString("snd_song"), 0);
    GUI_StartNewGame(1, false, false, true);
}
void Seq_Update() {}
void Seq_StartPictureTimers() {}
// Entering developer mode: the current level reloaded for editing and the
// editor switched on.
void GUI_StartDeveloperMode() {
    if (!editActive) {
        Sys_Printf("Starting Developer Mode...");
    }
    GUI_ClearImages();
    editActive = 1;
    guiActive = 0;
    sysPaused = 0;
    Snd_StopAll(true);
    Map_Load(mapName, false, false, false, false);
    Edit_Activate();
}
void GUI_ClearImages() {}

// The text message page is not built yet.
void GUI_PageMessage(const char*) {}

// The database page comes with the menus.
void GUI_ShowNewDatabaseEntry() {}

// ---------------------------------------------------------------------------
// Hover, tooltips and text entry as the editor panel uses them, until the
// menu core has its own.
// ---------------------------------------------------------------------------

uint8_t guiHovering = 0;
GuiItem guiHoverItem = {0, 0, 0, 0, "", 0, -1, 0, 0, "", ""};
GuiItem guiTooltipItem = {0, 0, 0, 0, "", 0, -1, 0, 0, "", ""};
uint32_t guiTooltipShowTime = 0;
uint32_t guiTooltipHideTime = 0;
uint8_t guiTyping = 0;
char guiTypeBuffer[GUI_TYPE_LENGTH];

namespace {

const int32_t kNeverHoveredKind = 713;
const uint32_t kTooltipFadeMs = 100;
const uint32_t kTooltipDelayMs = 800;
const uint32_t kEditorTooltipDelayMs = 1000;
// Typed text stops growing here; the field's blank may take one more.
const size_t kTypeLimit = 47;
const int32_t kKeyDelete = 46;
const int32_t kKeyLeft = 37;
const int32_t kKeyRight = 39;

bool Under(const GuiItem& item) {
    return item.kind < kNeverHoveredKind && item.x <= inputPointerX && inputPointerX <= item.x + item.w &&
           item.y <= inputPointerY && inputPointerY <= item.y + item.h;
}

}  // namespace

void GUI_HoverItems(const GuiItem* items, int32_t count) {
    bool wasHovering = guiHovering != 0;
    guiHovering = 0;
    const GuiItem* found = nullptr;
    for (int32_t i = 0; i < count && !found; i++) {
        if (Under(items[i])) {
            found = &items[i];
        }
    }
    uint32_t now = sysRealClock;
    if (!found) {
        guiHoverItem.id = -1;
        if (wasHovering && guiTooltipHideTime < now && guiTooltipShowTime <= now) {
            guiTooltipHideTime = now + kTooltipFadeMs;
        }
        return;
    }
    bool same = wasHovering && guiHoverItem.id == found->id && strcmp(guiHoverItem.label, found->label) == 0;
    if (!same) {
        if (guiTooltipHideTime < now && guiTooltipItem.id >= 0 && guiTooltipShowTime < now) {
            guiTooltipHideTime = now + kTooltipFadeMs;
        }
        guiTooltipShowTime = now + (editActive && !guiActive ? kEditorTooltipDelayMs : kTooltipDelayMs);
    }
    guiHoverItem = *found;
    guiHovering = 1;
}

void GUI_UpdateTooltip() {
    if (guiTooltipHideTime <= sysRealClock) {
        guiTooltipItem = guiHoverItem;
    }
}

void GUI_TypeText(const char* previous) {
    if (inputKeys[KEY_ESCAPE]) {
        guiTyping = 0;
        Str_Copy(guiTypeBuffer, previous ? previous : "", sizeof(guiTypeBuffer));
        // The press that ends the typing does not open the menu as well.
        inputEscapeConsumed = 1;
        return;
    }
    if (inputKeys[KEY_ENTER]) {
        guiTyping = 0;
        Input_KeyOnce(KEY_ENTER);
        return;
    }
    size_t length = strlen(guiTypeBuffer);
    if (Input_KeyOnce(kKeyDelete)) {
        guiTypeBuffer[0] = 0;
        return;
    }
    bool back = Input_KeyOnce(KEY_BACK);
    back = Input_KeyOnce(kKeyLeft) || back;
    if (back) {
        // An empty field has nothing to remove.
        if (length > 0) {
            guiTypeBuffer[length - 1] = 0;
        }
        return;
    }
    if (length > kTypeLimit) {
        return;
    }
    bool blank = Input_KeyOnce(KEY_SPACE);
    blank = Input_KeyOnce(kKeyRight) || blank;
    if (blank) {
        guiTypeBuffer[length] = '_';
        guiTypeBuffer[length + 1] = 0;
        return;
    }
    if (length >= kTypeLimit) {
        return;
    }
    bool shifted = inputKeys[KEY_SHIFT] != 0;
    for (int32_t key = 0; key < INPUT_KEYS; key++) {
        char name[INPUT_KEY_NAME_LENGTH];
        Input_KeyName(name, key, shifted);
        // Only keys that type are taken; the function keys still act.
        if (!name[0] || name[1] || !Input_KeyOnce(key)) {
            continue;
        }
        // Keys of the same frame write the same place: the last wins.
        guiTypeBuffer[length] = name[0];
        guiTypeBuffer[length + 1] = 0;
    }
}
