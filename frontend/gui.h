// Menus, GUI scripts, notices and the loading screen.
#pragma once

#include "platform/sys/program.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "platform/gl/gl.h"

PLIXO_GAME_BEGIN

// A menu is open.
extern uint8_t guiActive;

// ---------------------------------------------------------------------------
// Notice queue: one-line notices shown one at a time by the pop-up.
// ---------------------------------------------------------------------------

#define GUI_MAX_NOTICES 8
#define GUI_NOTICE_LENGTH 128
// Notices are cut to this many characters for the screen.
#define GUI_NOTICE_SHOWN 92
// A notice whose text is no wider (GL_TextWidth, style 0) shows whole in
// either game's pop-up on the 800-unit screen.
#define GUI_NOTICE_WIDTH 600

struct GuiNoticeTime {
    uint32_t start;
    // While a line waits this holds its duration; once started, its end.
    uint32_t end;
};

extern char guiNotices[GUI_MAX_NOTICES][GUI_NOTICE_LENGTH];
extern int32_t numGuiNotices;
extern uint8_t guiNoticeKinds[GUI_MAX_NOTICES];
extern GuiNoticeTime guiNoticeTimes[GUI_MAX_NOTICES];
// The head line waits for the first frame after a load (its end field
// holds its duration meanwhile).
extern uint8_t guiNoticeHeld;

// Queues a notice. Kinds: 0 a message, 1 a new database entry, 2 a warning
// or error, 2 + n a challenge of kind n. Kinds 0 and 1 are also logged. The
// caller's text is not changed.
void GUI_Notice(const char* text, uint8_t kind);
// Queues a notice as it is: not logged and not cut.
void GUI_PushNotice(const char* text, uint8_t kind);
// Starts the head line's time and plays its sound.
void GUI_StartNotice();
// Drops the head line and starts the next one.
void GUI_PopNotice();
// At the end of a level's or a sequence's load: a head line that started
// during it (no frame has been drawn since) has not been seen, and the load
// may have taken seconds of its time. It waits, and starts again with the
// first frame after the load: GUI_NoticeWaits, called by the pop-up, starts
// it then and is true while it still waits (a loading screen draws on the
// clock the load stopped).
void GUI_HoldNoticeForLoad();
bool GUI_NoticeWaits();
#if PLIXO_GAME == 1
// A new achievement of the first game: the variable set, the progress file
// written and the notice shown; earns the collector's when it completes
// the set. Nothing while achievements are off.
void GUI_NotifyCheckpoint(const char* name, int32_t value);
#endif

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
// Level lists, the text buffer and the GUI picture slots
// ---------------------------------------------------------------------------

#define GUI_LISTS 2
#define GUI_LIST_ROWS 20

// The levels a new-game page offers: list 0 single player, list 1 co-op.
// Row i is also the level whose completion is challenge i.
struct GuiList {
    char labels[GUI_LIST_ROWS][GUI_STRING_LENGTH];    // glyph codes
    char maps[GUI_LIST_ROWS][GUI_STRING_LENGTH];      // level names
    char pictures[GUI_LIST_ROWS][GUI_STRING_LENGTH];  // below "art/"
    int32_t count;
};
extern GuiList guiLists[GUI_LISTS];

// Text shown by the menu pages, two columns of lines; the save pages put
// each slot's date into line slot of column 0.
#define GUI_TEXT_COLUMNS 2
#define GUI_TEXT_LINES 1024
#define GUI_TEXT_LINE_LENGTH 255
// A text file line is read with at most this many characters.
#define GUI_TEXT_READ_LENGTH 127
extern char guiTextBuffer[GUI_TEXT_COLUMNS][GUI_TEXT_LINES][GUI_TEXT_LINE_LENGTH];
extern int32_t guiTextLines[GUI_TEXT_COLUMNS];
// The lines a text page scrolls over: those of its longer column.
inline int32_t GUI_TextPageLines() {
    int32_t lines = guiTextLines[0] > guiTextLines[1] ? guiTextLines[0] : guiTextLines[1];
    return lines < GUI_TEXT_LINES ? lines : GUI_TEXT_LINES;
}

// Pictures a page shows: placed by the page in screen units, or by a text
// file as offsets inside the text box (x from its left edge, y down from
// its first line).
#define GUI_MAX_IMAGES 8
struct GuiImage {
    int32_t x;
    int32_t y;
    ImageRecord image;
};
extern GuiImage guiImages[GUI_MAX_IMAGES];
extern int32_t numGuiImages;

// Reads "<file>" below the data folder into the text buffer: "<c>" lines
// switch columns, "<i name x y>" lines place a picture, "PLIXO_END" or the
// end of the file ends it. Gives the page its text box.
void GUI_BufferText(const char* name);
// Loads "art/<name>.tga" into the next free picture slot; a ninth is
// ignored.
void GUI_LoadImage(const char* name);
// Frees the GUI picture slots.
void GUI_ClearImages();
// Whether the file opens below the data folder (or the fallback folder).
bool GUI_DataFileExists(const char* name);
// Whether the file opens at that path.
bool GUI_FileExists(const char* path);

// ---------------------------------------------------------------------------
// Loading screen
// ---------------------------------------------------------------------------

// Flipped by every loading frame; clear at program start.
extern uint8_t guiLoadingSkip;
// Presents one loading frame: during start-up the loading picture lit from
// the bottom to the progress of step of total within the stage (0 to 3);
// afterwards "LOADING"; a stage of -1 only clears the screen.
void GUI_DrawLoading(int32_t stage, int32_t step, int32_t total);

// The pointer at (x, y): kind 0 or less the arrow, 1 to 4 the scroll arrow
// turned by (kind - 1) x 90 degrees, 5 the aiming cross, 6 and above the
// scroll arrow unturned. In the GUI colour.
void GUI_DrawPointer(int32_t kind, int32_t x, int32_t y);

// Deletes the textures of the fixed interface pictures and of the page
// picture slots (OpenGL shut-down).
void GUI_DeleteInterfaceTextures();

// Loads the two loading-screen pictures into picture slots 0 and 1.
void GUI_PickLoadingImage();

// ---------------------------------------------------------------------------
// Menu core both games share: the open page's items, the hover and its
// tooltip timing, typing and the text page
// ---------------------------------------------------------------------------

#define GUI_MAX_ITEMS 32
// Item kinds both games' menu cores treat apart (each game's header names
// its others).
#define GUI_KIND_BUTTON 0
#define GUI_KIND_KEY 1
#define GUI_KIND_TOGGLE 2
#define GUI_KIND_ARROW_LEFT 3
#define GUI_KIND_ARROW_RIGHT 4
#define GUI_KIND_PAIR_LEFT 5
#define GUI_KIND_PAIR_RIGHT 6
// Kinds from here on are texts and boxes: never hovered, selected or
// activated.
#define GUI_KIND_PASSIVE 713
#define GUI_KIND_TITLE 715
#define GUI_KIND_TEXT_BOX 719
// The sequel's achievement list, laid out and framed as a text box.
#define GUI_KIND_ACHIEVEMENT_BOX 720
// A tooltip fades out over this long after the pointer leaves its item.
#define GUI_TOOLTIP_FADE_MS 100
#define GUI_PAGE_MAIN 100
// The resume entry's action.
#define GUI_ACTION_RESUME 202

// The page being shown.
extern GuiItem guiItems[GUI_MAX_ITEMS];
extern int32_t numGuiItems;
// Current page id and the page shown before it, -1 none.
extern int32_t guiPage;
extern int32_t guiPrevPage;
// Layout cursor: the y of the next item.
extern int32_t guiCursorY;
// Action slot waiting for a key, -1 none.
extern int32_t guiKeyCapture;
// The item under the pointer (id -1 none) and whether there is one.
extern GuiItem guiHoverItem;
extern uint8_t guiHovering;
// The item whose tooltip shows (id -1 none), the time the hovered item's
// tooltip begins, and the time until which a shown tooltip fades out.
extern GuiItem guiTooltipItem;
extern uint32_t guiTooltipShowTime;
extern uint32_t guiTooltipHideTime;
// A text field is being typed, and what has been typed.
#define GUI_TYPE_LENGTH 64
extern uint8_t guiTyping;
extern char guiTypeBuffer[GUI_TYPE_LENGTH];
// The page shows a buffered text.
extern uint8_t guiTextPage;

// A kind whose items have a place and size of their own, whatever their
// label, and its entry in a table of count such places (null when the
// kind has none).
struct GuiFixedPlace {
    int32_t kind;
    int32_t x, w, h;
};
const GuiFixedPlace* GUI_FixedPlaceOf(const GuiFixedPlace* places, int32_t count, int32_t kind);

// Loads the GUI scripts and pictures and builds the main page unopened.
void GUI_Init();
// Page building: appends an item at the layout cursor (a label beginning
// with "_" is a GUI string key), and starts a page with its title.
void GUI_AddItem(const char* label, int32_t kind, int32_t param);
void GUI_BeginPage(const char* title);
// Opens the menu at a page (on an open menu: goes back).
void GUI_Show(int32_t page);
// The menu key: opens the main page, goes back or closes the menu.
void GUI_Toggle();
// Follows a page link or performs the item.
void GUI_ActivateItem(GuiItem item);
// Hover over the page's items, and over any item array (editor panel,
// sequence buttons): the first hoverable item under the pointer, its
// tooltip waiting GUI_TOOLTIP_DELAY_MS (GUI_EDITOR_TOOLTIP_DELAY_MS over
// editor buttons) and a shown one fading out over GUI_TOOLTIP_FADE_MS.
void GUI_UpdateHover();
void GUI_HoverItems(const GuiItem* items, int32_t count);
// Whether the pointer may hover the item (the games differ on save slots).
bool GUI_IsHoverable(const GuiItem& item);
// How far past its box the pointer hovers an item: past each end (side)
// and above its top (top), as far as its look reaches there (a lit menu
// entry's band, a sequence button's band); each game draws its own looks.
// An item's own box takes the pointer before another item's reach.
struct GuiReach {
    int32_t side;
    int32_t top;
};
GuiReach GUI_HoverReach(const GuiItem& item);
// One frame of typing into guiTypeBuffer: Escape ends it with the
// previous text back, Enter keeps what was typed.
void GUI_TypeText(const char* previous);
// Takes the hovered item as the tooltip once the last tooltip has faded.
void GUI_UpdateTooltip();
// The opening steps of an open menu's frame: the tooltip follows the
// hover; a key capture waiting takes the first key pressed (none while
// escapeHeld: Escape, as the game reads it, cancels through the menu key
// instead); while a text is typed nothing else acts; the pads drive the
// menu controls. Whether the rest of the frame's input acts.
bool GUI_MenuFrameStart(bool escapeHeld);
// After an item was activated: the menu's hover again, or the sequence's
// button under the cursor, or nothing hovered in play.
void GUI_AfterActivation();
// The open menu's per-frame input, and a mouse button going down in it.
void GUI_Frame();
void GUI_Click();
void GUI_SelectStep(int32_t step);
// Left (-1) and right (1) on the hovered item.
void GUI_Adjust(int32_t direction);
// Draws the whole menu screen, and the tooltip of guiTooltipItem.
void GUI_Draw();
// What an item's action does.
void GUI_DoItem(GuiItem item);
// A rectangle of the screen (lower-left corner, width, height): a picture
// a page shows, which its tooltips keep clear of.
struct GuiRect {
    int32_t x;
    int32_t y;
    int32_t w;
    int32_t h;
};
// Where a tooltip may stand: the y of its first line below, above and
// level with its item, and its box's edges (left, right, and how far it
// reaches down and up from that line).
struct GuiTooltipBox {
    int64_t left;
    int64_t right;
    int64_t below;
    int64_t above;
    int64_t beside;
    int64_t down;
    int64_t up;
};
// Where it goes: moved across by dx, its first line at y.
struct GuiTooltipSpot {
    int64_t dx;
    int64_t y;
};
// What a tooltip keeps clear of: the entries of its page or sequence (the
// tooltip's own item among them, known by its id), the texts that stand
// apart from them, the pictures and the decorations (the menu's logo and
// title), which it covers rather than leave its item's row. Null lists
// count as empty.
struct GuiTooltipScene {
    const GuiItem* entries = nullptr;
    int32_t entryCount = 0;
    const GuiItem* texts = nullptr;
    int32_t textCount = 0;
    const GuiRect* pictures = nullptr;
    int32_t pictureCount = 0;
    const GuiRect* decorations = nullptr;
    int32_t decorationCount = 0;
};
// The tooltip's place, clear of the words of the other entries and texts
// and of the pictures: level with its item as a rule (the box over the
// item's middle line), right of it or, failing that, left of it, with no
// other words of its row between (past them only when neither side has
// room else), over a decoration only when it must; below its item when
// neither side has room, above it when below would leave the screen or
// cover something; else in its column, on the nearest clear line past
// what is in the way. Below when no place is clear.
GuiTooltipSpot GUI_PlaceTooltip(const GuiTooltipBox& box, const GuiItem& item, const GuiTooltipScene& around);
// How far left of its x an item's label stands (the label's width and
// the gap before the item), 0 for an item whose words begin at x. Each
// game's item drawing says.
int32_t GUI_LabelReach(const GuiItem& item);
// The tooltip of guiTooltipItem while it shows: its item, whether it has
// a second line, the widths of its lines and of its box's text, its lines
// and its opacity now. False while none shows (not yet due, faded out, no
// text, or a text being typed or a key being captured).
struct GuiTooltipText {
    const GuiItem* item;
    bool two;
    int32_t w1;
    int32_t w2;
    int32_t w;
    int32_t lines;
    float alpha;
};
bool GUI_ShownTooltip(GuiTooltipText* text);
// The value of a slider 100 units wide at x under the pointer, 0..maximum.
int32_t GUI_SliderFromPointer(int32_t x, int32_t maximum);
// Settings pages (both games): a toggle's working value flips and the
// new value is returned for the setting in force to follow; arrows step a
// working value within 0..highest (no direction leaves it); the frame cap
// steps through 30, 50, 60, 100 and 120 and is kept in vid_maxfps; a row
// of the video modes becomes the chosen mode (a row outside the table
// changes nothing); a slider sets its volume or mouse value from the
// pointer.
int32_t GUI_FlipSetting(int32_t setting);
int32_t GUI_StepSetting(int32_t setting, int32_t direction, int32_t highest);
uint8_t GUI_StepFrameCap(int32_t direction);
void GUI_ChooseVideoMode(int32_t row);
void GUI_SetSlider(const GuiItem* item);
// The user's configuration file: written, and read back over the
// variables (when it cannot be read they keep what the pages set).
void GUI_WriteUserConfig();
void GUI_ReadUserConfig();
// Nothing hovered and no tooltip, as after a page is rebuilt.
void GUI_ForgetHover();
// The controls page: its working values from the variables; accept
// writes them (with the weapon auto-switch flag of the game) and the key
// bindings; cancel reads the file back into them.
void GUI_ReadControlSettings();
void GUI_WriteControls(uint8_t autoSwitch);
void GUI_RestoreControls(uint8_t* autoSwitch);
// The working values the open page's controls show, held to what each
// control shows and steps (a slider 0..255, a toggle off or on, an arrow
// pair its choices): a hand-edited file may hold any number.
void GUI_ClampPageSettings();
// The developer page: the same for its four switches.
void GUI_ReadDeveloperSettings();
void GUI_WriteDeveloperSettings();
void GUI_RestoreDeveloperSettings();
// Accepting a changed window: mode and upscale written, and when the
// window itself changed its size too and the window resized.
void GUI_ApplyWindowSettings(bool windowChanged);
// Cancelling the setup page: volumes (within 0..255), voiceover and frame
// cap read back from the variables.
void GUI_RestoreSoundAndFrameCap();
// The notice of a cheat item: "CHEATER: <label>", with " ON" or " OFF"
// after the god mode's; false, and nothing written, while cheats are off.
bool GUI_CheatNotice(char* text, size_t size, const GuiItem& item, bool godModeOn);

// The main page's entries both games show in a row: save (unless the
// level forbids it or the editor is open), load, controls, setup, help and
// quit; and the editor's and the cheats' entries where they are allowed.
void GUI_AddMainGameItems();
void GUI_AddMainDeveloperItems();
// Page builders both games have by these names.
void GUI_PageExit();
void GUI_PageLoad(bool fromGame);
void GUI_PageSave(bool fromGame);
void GUI_PageExtras();
// Starts the current level again from its beginning.
void GUI_RestartGame();
// Enters the editor on the current level.
void GUI_StartDeveloperMode();
// Ends the game and plays the extras sequence.
void GUI_ViewExtras();

PLIXO_GAME_END

#if PLIXO_GAME == 1
#include "first/frontend/gui.h"
#else
#include "frontend/sequel/gui.h"
#endif
