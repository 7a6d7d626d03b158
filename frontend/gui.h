// Menus, GUI scripts, notices and the loading screen.
#pragma once

#include <cstdint>
#include <cstdio>

#include "platform/gl/gl.h"

// A menu is open.
extern uint8_t guiActive;

// ---------------------------------------------------------------------------
// Notice queue: one-line notices shown one at a time by the pop-up.
// ---------------------------------------------------------------------------

#define GUI_MAX_NOTICES 8
#define GUI_NOTICE_LENGTH 128
// Notices are cut to this many characters for the screen.
#define GUI_NOTICE_SHOWN 92

struct GuiNoticeTime {
    uint32_t start;
    // While a line waits this holds its duration; once started, its end.
    uint32_t end;
};

extern char guiNotices[GUI_MAX_NOTICES][GUI_NOTICE_LENGTH];
extern int32_t numGuiNotices;
extern uint8_t guiNoticeKinds[GUI_MAX_NOTICES];
extern GuiNoticeTime guiNoticeTimes[GUI_MAX_NOTICES];

// Queues a notice. Kinds: 0 a message, 1 a new database entry, 2 a warning
// or error, 2 + n a challenge of kind n. Kinds 0 and 1 are also logged. The
// caller's text is not changed.
void GUI_Notice(const char* text, uint8_t kind);
// Starts the head line's time and plays its sound.
void GUI_StartNotice();
// Drops the head line and starts the next one.
void GUI_PopNotice();

// ---------------------------------------------------------------------------
// GUI scripts
// ---------------------------------------------------------------------------

#define GUI_MAX_STRINGS 512
#define GUI_STRING_LENGTH 128

// A GUI string row: a key and the texts shown for it (glyph codes).
struct GuiString {
    char key[GUI_STRING_LENGTH];
    char label[GUI_STRING_LENGTH];
    char tip1[GUI_STRING_LENGTH];
    char tip2[GUI_STRING_LENGTH];
};

extern GuiString guiStrings[GUI_MAX_STRINGS];
extern int32_t numGuiStrings;

// A menu item, editor button or sequence item.
struct GuiItem {
    int32_t x;
    int32_t y;   // bottom edge; y grows upward
    int32_t w;
    int32_t h;
    char label[GUI_STRING_LENGTH];
    int32_t param;
    int32_t id;
    int32_t kind;
    int32_t aux;
    char tip1[GUI_STRING_LENGTH];
    char tip2[GUI_STRING_LENGTH];
};

// The blank item that look-ups start from: no place or size, empty texts,
// param -200, id -100, kind -200.
extern GuiItem guiItemTemplate;

// "GUISTR <key> <label> <tip1> <tip2>".
void GUI_ParseString(const char* line);
// Row of the first string with that key, -1 when none.
int32_t GUI_FindString(const char* key);
// Fills the source's label and tooltips from the string of the key and
// copies the source to the destination, which it returns.
GuiItem* GUI_GetStrings(GuiItem* destination, GuiItem* source, const char* key);
// Sets only the item's two tooltip lines from the string of the key (the
// label stays); warns as GUI_GetStrings when the key is missing.
GuiItem* GUI_SetItemTips(GuiItem* item, const char* key);
// Copies one field of the string of the key (0 key, 1 label, 2 and 3 the
// tooltip lines) into destination (GUI_STRING_LENGTH); unchanged when the
// key or the field does not exist.
char* GUI_GetString(char* destination, const char* key, int32_t field);
// Defines a challenge from the GUI string keyed by its variable.
void Challenge_DefineByString(const char* key, int32_t index, uint32_t target, uint8_t kind);
// "GUILIST <index>" block of level-list rows.
void GUI_ParseList(const char* line, FILE* file);

// ---------------------------------------------------------------------------
// Loading screen
// ---------------------------------------------------------------------------

// Presents one loading frame: the picture of a stage with the progress of
// step of total.
void GUI_DrawLoading(int32_t stage, int32_t step, int32_t total);

// ---------------------------------------------------------------------------
// Interface pictures
// ---------------------------------------------------------------------------

// Deletes the textures of the fixed interface pictures that the menu
// start-up loads (OpenGL shut-down).
void GUI_DeleteInterfaceTextures();

// Loads the two loading-screen pictures.
void GUI_PickLoadingImage();

// ---------------------------------------------------------------------------
// Fixed interface pictures, and the pointer and notice icons drawn with
// them (menus, editor, sequences and the HUD share these)
// ---------------------------------------------------------------------------

// One record each, loaded once by the menu start-up and kept for the run.
enum GuiPicture {
    GUI_PIC_MENU_BACK,
    GUI_PIC_MENU_NEXT,
    GUI_PIC_MENU_BOX,
    GUI_PIC_MENU_EFFECT,
    GUI_PIC_MENU_LOGO,
    GUI_PIC_MENU_SELECT,
    GUI_PIC_MENU_TITLE,
    GUI_PIC_MENU_HINT_BACK,
    GUI_PIC_MENU_HINT_PAGE,
    GUI_PIC_MENU_HINT_SCROLL,
    GUI_PIC_MENU_HINT_SELECT,
    GUI_PIC_MOUSE_POINTER,
    GUI_PIC_MOUSE_SCROLL,
    GUI_PIC_MOUSE_AIM,
    GUI_PIC_EDIT_ARROW,
    GUI_PIC_OVERLAY_AMMO,
    GUI_PIC_OVERLAY_BASE,
    GUI_PIC_OVERLAY_CELL,
    GUI_PIC_OVERLAY_HELP,
    GUI_PIC_OVERLAY_MESSAGE,
    GUI_PIC_OVERLAY_QUOTE,
    GUI_NUM_PICTURES
};

extern ImageRecord guiPictures[GUI_NUM_PICTURES];
extern const char* const guiPictureNames[GUI_NUM_PICTURES];
// The light grey of menu, sequence, terminal and notice texts.
extern const float guiTextColor[3];

// Loads every fixed picture in list order; a missing one stays unloaded and
// draws nothing.
void GUI_LoadPictures();

// The pointer at (x, y): kind 0 or less the arrow, 1 to 4 the scroll arrow
// turned by (kind - 1) x 90 degrees, 5 the aiming cross, 6 and above the
// scroll arrow unturned. In the GUI colour.
void GUI_DrawPointer(int32_t kind, int32_t x, int32_t y);
// The icon of a notice kind centred at (x, y): kinds 0-11, 12-23 and 24 on
// are the frames of world/x_icons1, x_icons2 and x_icons3.
void GUI_DrawNoticeIcon(int32_t kind, int32_t x, int32_t y, float alpha, float scale);

// ---------------------------------------------------------------------------
// Menu
// ---------------------------------------------------------------------------

// Current page id.
extern int32_t guiPage;
// Scroll bar being dragged, -1 none.
extern int32_t guiScrollDrag;

// Loads the GUI scripts and pictures.
void GUI_Init();
// The open menu's per-frame input.
void GUI_Frame();
// Draws the whole menu screen.
void GUI_Draw();
// The menu key: opens or closes the menu.
void GUI_Toggle();
// Opens the menu at a page.
void GUI_Show(int32_t page);
// A left press, and a pointer move, in the open menu.
void GUI_Click();
void GUI_UpdateHover();

// ---------------------------------------------------------------------------
// Game start
// ---------------------------------------------------------------------------

// Starts the level in map_nextmap (map_nextcoop for two players unless
// useNextMap) as a new game; keepPlayers goes to the level load.
void GUI_StartNewGame(int32_t playerCount, bool keepPlayers, bool intro, bool useNextMap);

// Text shown by the menu pages, two columns of lines; the save pages put
// each slot's date into line slot of column 0.
#define GUI_TEXT_COLUMNS 2
#define GUI_TEXT_LINES 1024
#define GUI_TEXT_LINE_LENGTH 255
extern char guiTextBuffer[GUI_TEXT_COLUMNS][GUI_TEXT_LINES][GUI_TEXT_LINE_LENGTH];

// Enters the editor on the current level.
void GUI_StartDeveloperMode();
// Frees the GUI picture slots.
void GUI_ClearImages();

// Opens the in-game text message page on a text file.
void GUI_PageMessage(const char* path);

// Opens the database menu at the newest entry.
void GUI_ShowNewDatabaseEntry();
