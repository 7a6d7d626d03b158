// The sequel's own menu declarations: its pictures, item kinds, page ids,
// settings, pages, actions and game start; frontend/gui.h includes this
// header when PLIXO_GAME is 2.
#pragma once

#include "platform/sys/sequel/sequel_only.h"

#include <cstdint>

#include "platform/gl/gl.h"

PLIXO_GAME_BEGIN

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

// Loads every fixed picture in list order; a missing one is warned about,
// stays unloaded and draws nothing.
void GUI_LoadPictures();

// How long a notice of a kind shows: messages and database entries
// 2.5 s, warnings and challenges 5 s.
inline uint32_t GUI_NoticeDuration(uint8_t kind) {
    return kind <= 1 ? 2500 : 5000;
}
// The icon of a notice kind centred at (x, y): kinds 0-11, 12-23 and 24 on
// are the frames of world/x_icons1, x_icons2 and x_icons3.
void GUI_DrawNoticeIcon(int32_t kind, int32_t x, int32_t y, float alpha, float scale);

// ---------------------------------------------------------------------------
// Menu
// ---------------------------------------------------------------------------

// Tooltips wait this long on a newly hovered item (longer over editor
// buttons).
#define GUI_TOOLTIP_DELAY_MS 800
#define GUI_EDITOR_TOOLTIP_DELAY_MS 1000
// A waiting key capture binds whatever key comes, Enter too.
#define GUI_CAPTURE_ENTER_CANCELS 0
#define GUI_SETTINGS 23
// Layout: the height of a line of items or of text; the text box's left
// edge and the lines of a column it shows at once.
#define GUI_LINE_HEIGHT 18
#define GUI_TEXT_BOX_X 280
#define GUI_TEXT_BOX_LINES 16

// The sequel's own item kinds (frontend/gui.h names those both games
// share; the pages and the drawing name the others).
#define GUI_KIND_LIST_OPTION 10
#define GUI_KIND_DATABASE_ENTRY 11
#define GUI_KIND_SLIDER 12
#define GUI_KIND_SCROLL_BAR 13
#define GUI_KIND_SAVE_SLOT 14
#define GUI_KIND_LOAD_SLOT 15
#define GUI_KIND_VALUE_TOGGLE 16
#define GUI_KIND_VIDEO_MODE 19
// Texts and boxes.
#define GUI_KIND_MISSING_ROW 716
#define GUI_KIND_LARGE_DIM 717
#define GUI_KIND_DIM 718
#define GUI_KIND_COOP_PANEL 721

// Page ids.
#define GUI_PAGE_SETUP 101
#define GUI_PAGE_CONTROLS 102
#define GUI_PAGE_EXIT 103
#define GUI_PAGE_LOAD 104
#define GUI_PAGE_SAVE 105
#define GUI_PAGE_HELP_GAME 106
#define GUI_PAGE_CHEATS 107
#define GUI_PAGE_DEVELOPER 108
#define GUI_PAGE_HELP 109
#define GUI_PAGE_ABOUT 110
#define GUI_PAGE_FAQ 111
#define GUI_PAGE_CREDITS 112
#define GUI_PAGE_HELP_EDITOR 113
#define GUI_PAGE_NEW_GAME 114
#define GUI_PAGE_NEW_COOP 115
#define GUI_PAGE_EXTRAS 116
#define GUI_PAGE_ACHIEVEMENTS 117
#define GUI_PAGE_VIDEO 118
#define GUI_PAGE_DATABASE 119
#define GUI_PAGE_DATABASE_BACK 120
#define GUI_PAGE_DATABASE_TEXT 121
#define GUI_PAGE_KEYS 122
#define GUI_PAGE_HELP_GAMEPAD 123
#define GUI_PAGE_COOP_PLAYERS 124
#define GUI_PAGE_COOP_REASSIGN 125
#define GUI_PAGE_SKILL 126
#define GUI_PAGE_SKILL_COOP 127

// Co-op join stages beyond the players joined so far.
#define GUI_COOP_DONE 2
#define GUI_COOP_BACK_OUT 100

// The chosen list option (level row, aspect filter, database category).
extern int32_t guiListSelection;
// Scroll bar being dragged, -1 none.
extern int32_t guiScrollDrag;
// Co-op join: players joined so far (0, 1), GUI_COOP_DONE, or
// GUI_COOP_BACK_OUT; and each joining player's pad, -1 keyboard and mouse.
extern int32_t guiCoopStage;
extern int32_t guiCoopDevices[2];
// The next GUI_Toggle closes the menu whatever the page.
extern uint8_t guiCloseRequest;
// The page has a text box, a level or category list, or is an in-game
// message.
extern uint8_t guiListPage;
extern uint8_t guiMessagePage;
// The database was opened from the game for a new entry.
extern uint8_t guiFromNewEntry;
// Unlockable shown on the entry page, and the id of the entry item last
// activated (-1 none).
extern int32_t guiDatabaseEntry;
extern int32_t guiDatabaseItem;
// The settings the pages change, indexes of guiSettings.
enum GuiSetting {
    GUI_SET_WINDOW_MODE = 0,
    GUI_SET_SOUND_VOLUME,
    GUI_SET_MUSIC_VOLUME,
    GUI_SET_VOICEOVER,
    GUI_SET_MOUSE_SPEED,
    GUI_SET_MOUSE_SENS,
    GUI_SET_PEEK,
    GUI_SET_GAMEPAD,
    GUI_SET_ANALOGUE,
    GUI_SET_AUTOSWITCH,
    GUI_SET_FRAME_CAP,
    GUI_SET_VSYNC,
    GUI_SET_WARP,
    GUI_SET_VIDEO_MODE,
    GUI_SET_UPSCALE,
    GUI_SET_BORDER,
    GUI_SET_MODE_WIDTH,
    GUI_SET_MODE_HEIGHT,
    GUI_SET_TEXT_SCROLL,
    GUI_SET_SHOW_FPS,
    GUI_SET_BOUNDS,
    GUI_SET_START_SAVE,
    GUI_SET_LOBOTOMY,
};
// Working copies of the settings while their page is open.
extern int32_t guiSettings[GUI_SETTINGS];
// First shown line of the text box: setting GUI_SET_TEXT_SCROLL.
extern int32_t& guiTextScroll;

// GUI_AddItem with a label shown as it stands (a save's or an entry's name),
// even when it begins with "_"; the new item, or null when the page is full.
GuiItem* GUI_AddItemText(const char* text, int32_t kind, int32_t param);
// The page's last item, for a builder that places it itself.
GuiItem& GUI_LastItem();
// An empty line between groups of items.
void GUI_SkipLine();
// Builds a page from nothing; fromGame offers resuming, navigate plays the
// page sound and resets what a fresh visit resets, select places the
// pointer on the page's default item.
void GUI_OpenMenu(int32_t page, bool fromGame, bool navigate, bool select);

// The first text line for the pointer over a scroll bar, 0..maximum.
int32_t GUI_ScrollFromPointer(int32_t y, int32_t height, int32_t maximum);

// GUI_SelectStep takes -2, -1, 1, 2 from the hovered item, or 100 for the
// page's default item.
// Puts the pointer on an item and hovers it.
void GUI_PointAt(int32_t index);
// Left (-1) and right (1): to the nearest item beside the hovered one, or
// changing the hovered setting.
void GUI_SpatialStep(int32_t direction);
// Page Up (-1) and Page Down (1): the next list option.
void GUI_CycleList(int32_t direction);
// Items the keyboard and pad selection skip.
bool GUI_IsUnselectable(int32_t index);
// guiListSelection stepped by direction within 0..highest, wrapping; on a
// level list only to open rows (item row + 1 of kind 10) unless anyKind.
int32_t GUI_StepListSelection(int32_t direction, int32_t highest, bool anyKind);

// ---------------------------------------------------------------------------
// Menu drawing (the editor panel and the sequences draw their items, boxes
// and tooltips with these too)
// ---------------------------------------------------------------------------

// A panel of "gui/menu_box" stretched over the box, its corners kept; the
// inside is left as it was unless fill is set.
void GUI_DrawBox(int32_t x, int32_t y, int32_t w, int32_t h, bool fill);
// The tooltip of guiTooltipItem, fading in and out with its times; it keeps
// to the screen, beside its item, and clear of the other buttons and texts
// it is shown with and of the pictures.
void GUI_DrawTooltip(const GuiTooltipScene& around);
// A hint picture and its text; the y of the next hint line.
int32_t GUI_DrawHint(int32_t x, int32_t y, const ImageRecord* picture, const char* text);
// One light strip of the menu band, fading in over its lowest cap units.
void GUI_DrawEffectStrip(int32_t x, int32_t y, int32_t h, int32_t cap, float scroll, float scale, float alpha,
                         bool flip);
// A region of a picture, addressed as GL_DrawImageRegion addresses it, in
// one colour with an alpha at each corner: lower left, upper left, lower
// right, upper right.
void GUI_DrawRegionFade(const ImageRecord* image, float x, float y, int32_t w, int32_t h, float s0, float t0, float s1,
                        float t1, const float* colour, const float* alphas);
// The key hints in the lower corner.
void GUI_DrawHintBar();
// The left and right x of the open page's hint bar panel; false on a page
// without one.
bool GUI_HintBarSpan(int32_t* left, int32_t* right);
// One item by its kind; menu is set for items of guiItems, clear for
// editor buttons and sequence items.
void GUI_DrawItem(GuiItem item, bool menu);
// Text at a scale (which grows it about its middle) with its left edge
// kept at x.
void GUI_PrintFromLeft(int32_t x, int32_t y, const float* colour, float brightness, float alpha, float scale,
                       const char* text);
// The highlight band behind an item, faded out 20 units beyond each end;
// nothing for an alpha below 0.
void GUI_DrawValueBox(int32_t x, int32_t y, int32_t w, float alpha, float brightness);
// The value text between a pair of arrows.
void GUI_DrawOptionValue(GuiItem right, GuiItem left, bool highlighted, bool menu);
// A save or load slot 0..5 (5 the autosave).
void GUI_DrawSaveSlot(GuiItem item, int32_t slot, float fade, float brightness, float textBrightness, float zoom);
// The text box's scroll bar with its knob.
void GUI_DrawScrollBarItem(GuiItem item, float brightness, bool highlighted);
// The panel kinds: the scrolled text box, the achievement list and the
// co-op join panel.
void GUI_DrawTextBox(GuiItem item);
void GUI_DrawAchievementList(GuiItem item);
void GUI_DrawCoopPanel(GuiItem item);
// The shades at the text box's top and bottom and its scroll markers.
void GUI_DrawTextBoxEdges(GuiItem item);
// One achievement (challenge index 0..47; 17 and below stand for the level
// completions as a whole); compact is the main page's recent list, which
// skips locked entries. Whether anything was drawn.
bool GUI_DrawAchievement(int32_t x, int32_t y, int32_t index, bool compact);
// One player's box of the co-op join panel (player 0 or 1).
void GUI_DrawCoopJoin(int32_t x, int32_t y, int32_t player);

// What the pages and their actions provide to the core.
// The confirm items once both co-op players have joined.
void GUI_AddCoopConfirmItems();
// Page builders by page id.
void GUI_PageMain(bool fromGame);
void GUI_PageSetup();
void GUI_PageControls();
void GUI_PageText(const char* title, const char* file, const char* backKey, int32_t backPage);
void GUI_PageCheats();
void GUI_PageDeveloper();
void GUI_PageHelp(bool fromGame);
void GUI_PageNewGame(int32_t page, bool navigate);
void GUI_PageAchievements();
void GUI_PageVideo(bool navigate);
void GUI_PageDatabase(bool reset);
void GUI_PageDatabaseText(bool fromGame);
void GUI_PageKeys();
void GUI_PageCoopPlayers(int32_t page);
void GUI_PageSkill(int32_t firstAction, int32_t backPage);

// ---------------------------------------------------------------------------
// Pages and their actions
// ---------------------------------------------------------------------------

// Action params beyond resume.
#define GUI_ACTION_QUIT 201
#define GUI_ACTION_NEW_GAME 203
#define GUI_ACTION_NEW_COOP 207
#define GUI_ACTION_DEVELOPER 211
#define GUI_ACTION_ACCEPT_SETUP 212
#define GUI_ACTION_LOAD 213
#define GUI_ACTION_LOAD_AUTOSAVE 218
#define GUI_ACTION_SAVE 219
#define GUI_ACTION_ACCEPT_CONTROLS 224
#define GUI_ACTION_CANCEL_CONTROLS 225
#define GUI_ACTION_CANCEL_SETUP 226
#define GUI_ACTION_CONTINUE 227
#define GUI_ACTION_EXTRAS 228
#define GUI_ACTION_CHEAT_FIRST 229
#define GUI_ACTION_CHEAT_GOD 234
#define GUI_ACTION_CHEAT_LAST 236
#define GUI_ACTION_ACCEPT_VIDEO 237
#define GUI_ACTION_CANCEL_VIDEO 238
#define GUI_ACTION_ACCEPT_COOP 239

// The cheats page's entries in page order: the GUI string key, the action
// and what G_CheatGive gives for it.
struct GuiCheat {
    const char* key;
    int32_t action;
    int32_t code;
};
#define GUI_CHEATS 8
extern const GuiCheat guiCheats[GUI_CHEATS];

// The window mode and video mode in force when the video page was entered;
// accepting compares the working copies with them.
extern int32_t guiOpenWindowMode;
extern int32_t guiOpenVideoMode;
// The vertical sync when the setup page was entered: the configuration
// file does not keep it, so cancelling the page goes back to this.
extern uint8_t guiOpenVsync;

// The level rows of list 0 (page 114) or 1 (page 115) with the chosen
// row's picture above them.
void GUI_BuildLevelList(int32_t list);
// The unlocked entries of a database category in columns from the top y.
void GUI_AddDatabaseEntries(int32_t category, int32_t top);
// A device joins the co-op game being set up: a pad index, or -1 for
// keyboard and mouse.
void GUI_CoopJoinPlayer(int32_t device);

// ---------------------------------------------------------------------------
// Game start
// ---------------------------------------------------------------------------

// Starts the level in map_nextmap (map_nextcoop for two players unless
// useNextMap) as a new game, or its intro sequence when asked for and one
// exists; keepPlayers goes to the level load.
void GUI_StartNewGame(int32_t playerCount, bool keepPlayers, bool intro, bool useNextMap);
// Starts the current level again from its beginning.
// Enters the editor on the current level.
// Ends the game and plays the extras sequence (user_seq_hid).
// Loads save slot 0..5 and goes on from it.
void GUI_LoadSavedGame(int32_t slot);
// "script/sequences/intro_<level>.txt" opens: the level has an intro. A
// level name too long for the path is warned about and has none.
bool GUI_HasIntro(const char* level);

// Opens the in-game text message page on a text file.
void GUI_PageMessage(const char* path);
// Opens the database menu at the newest entry, or at the database when
// nothing was unlocked since.
void GUI_ShowNewDatabaseEntry();
// Opens the menu at the text of a database entry.
void GUI_OpenDatabaseEntry(int32_t entry);


PLIXO_GAME_END
