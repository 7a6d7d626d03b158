// The first game's own menu declarations: its pictures, item kinds, page
// ids, settings, pages and ways into play; frontend/gui.h includes this
// header when PLIXO_GAME is 1.
#pragma once

#include "first/platform/sys/first_only.h"

#include <cstdint>

#include "platform/gl/gl.h"

PLIXO_GAME_BEGIN

// ---------------------------------------------------------------------------
// Pictures the menu loads at start-up; the HUD and the editor draw them too
// ---------------------------------------------------------------------------

enum GuiPicture {
    GUI_PIC_BACK,
    GUI_PIC_BOX,
    GUI_PIC_NEXT,
    GUI_PIC_LOGO,
    GUI_PIC_MOUSE_POINTER,
    GUI_PIC_MOUSE_SCROLL,
    GUI_PIC_MOUSE_AIM,
    GUI_PIC_OVERLAY_BASE,
    GUI_PIC_OVERLAY_AMMO,
    GUI_PIC_OVERLAY_OVERDOSE,
    GUI_PIC_OVERLAY_AKIMBO,
    GUI_PIC_OVERLAY_CELL,
    GUI_PIC_OVERLAY_HELP,
    GUI_PIC_OVERLAY_QUOTE,
    GUI_NUM_PICTURES
};
extern ImageRecord guiPictures[GUI_NUM_PICTURES];
extern const char* const guiPictureNames[GUI_NUM_PICTURES];

// How long a notice of a kind shows: progress and achievements 5 s, the
// rest 2.5 s.
inline uint32_t GUI_NoticeDuration(uint8_t kind) {
    return kind == 1 ? 5000 : 2500;
}

// ---------------------------------------------------------------------------
// Items, pages and settings
// ---------------------------------------------------------------------------

// Tooltips wait this long on a newly hovered item (longer over editor
// buttons).
#define GUI_TOOLTIP_DELAY_MS 500
// An item's selection bar, and a running sequence's button's band, reach
// this far past the item's ends.
#define GUI_BAR_REACH 9
#define GUI_EDITOR_TOOLTIP_DELAY_MS 800
// Enter, like Esc and a click, only cancels a waiting key capture.
#define GUI_CAPTURE_ENTER_CANCELS 1

#define GUI_KIND_TEXT_FIELD 7
#define GUI_KIND_EDIT_MODE 8
#define GUI_KIND_EDIT_TITLE 9
#define GUI_KIND_SLIDER 10
#define GUI_KIND_EDIT_BROWSE 11
#define GUI_KIND_EDIT_NUDGE 12
#define GUI_KIND_TEXT 713
#define GUI_KIND_DISABLED 714
#define GUI_KIND_TITLE_DIM 716
#define GUI_KIND_WHITE_TEXT 717
#define GUI_KIND_DIM_TEXT 718

#define GUI_PAGE_SETUP 101
#define GUI_PAGE_CONTROLS 102
#define GUI_PAGE_EXIT 105
#define GUI_PAGE_LOAD 106
#define GUI_PAGE_SAVE 107
#define GUI_PAGE_HELP_GAME 108
#define GUI_PAGE_CHEATS 109
#define GUI_PAGE_DEVELOPER 110
#define GUI_PAGE_HELP 111
#define GUI_PAGE_ABOUT 112
#define GUI_PAGE_HELP_EDITOR 113
#define GUI_PAGE_SKILL 114
#define GUI_PAGE_EXTRAS 115

// Actions of the pages here.
#define GUI_ACTION_QUIT 201
#define GUI_ACTION_SKILL_FIRST 203
#define GUI_ACTION_SKILL_LAST 207
#define GUI_ACTION_DEVELOPER 208
#define GUI_ACTION_LOAD_FIRST 210
#define GUI_ACTION_LOAD_AUTOSAVE 215
#define GUI_ACTION_ACCEPT_SETUP 209
#define GUI_ACTION_SAVE_FIRST 216
#define GUI_ACTION_SAVE_LAST 220
#define GUI_ACTION_ACCEPT_CONTROLS 221
#define GUI_ACTION_CANCEL_CONTROLS 222
#define GUI_ACTION_CANCEL_SETUP 223
#define GUI_ACTION_EXTRAS 224
// Cheat items: cheat number GUI_ACTION_CHEAT_GOD minus the action.
#define GUI_ACTION_CHEAT_FIRST 225
#define GUI_ACTION_CHEAT_GOD 230
#define GUI_ACTION_CHEAT_LAST 231
#define GUI_ACTION_DESKTOP 232
#define GUI_ACTION_LAST 232

#define GUI_SETTINGS 24
// Settings by id: what the setup (0-3, 10-16, 22, 23), controls (4-9) and
// developer (18-21) pages change.
#define GUI_SET_WINDOW_MODE 0
#define GUI_SET_SOUND_VOLUME 1
#define GUI_SET_MUSIC_VOLUME 2
#define GUI_SET_VOICEOVER 3
#define GUI_SET_MOUSE_SPEED 4
#define GUI_SET_MOUSE_SENS 5
#define GUI_SET_GAMEPAD 6
#define GUI_SET_ANALOGUE 7
#define GUI_SET_PEEK 8
#define GUI_SET_AUTOSWITCH 9
#define GUI_SET_FRAME_CAP 10
#define GUI_SET_WARP 11
#define GUI_SET_VIDEO_MODE 12
#define GUI_SET_ASPECT 13
#define GUI_SET_UPSCALE 14
#define GUI_SET_MODE_WIDTH 15
#define GUI_SET_MODE_HEIGHT 16
#define GUI_SET_SHOW_FPS 18
#define GUI_SET_BOUNDS 19
#define GUI_SET_START_SAVE 20
#define GUI_SET_LOBOTOMY 21
#define GUI_SET_VSYNC 22
#define GUI_SET_BORDER 23
// The setting that holds the first shown line of the text box; a slider
// with this param is the text box's scroll bar.
#define GUI_SET_TEXT_SCROLL 17
// The text box shows this many lines.
#define GUI_TEXT_BOX_LINES 12

// Working values of the settings while their page is open.
extern int32_t guiSettings[GUI_SETTINGS];
// First shown line of the text box: setting GUI_SET_TEXT_SCROLL.
extern int32_t& guiTextScroll;
// The next Esc closes the menu instead of going back.
extern uint8_t guiCloseOnBack;
// Time before which held keys and pad controls do not act again in the
// menu.
extern uint32_t inputRepeatTime;

// What the setup page opened with; its accept compares against these.
extern int32_t guiSetupWindowMode;
extern int32_t guiSetupModeIndex;
extern int32_t guiSetupVsync;
extern int32_t guiSetupFrames;
// The screen-warp switch in force (vid_warp above 0).
extern uint8_t vidWarp;

// Moves the layout cursor by a fraction of a row (0.5: 9 units down).
void GUI_CursorStep(float lines);
// Opens a page: its builder runs, with arg for the builders that take it
// (1 when opened from outside the menu), and the selection is placed.
void GUI_OpenMenu(int32_t page, uint8_t arg, uint8_t withSound);

// Page builders; the load, save and help pages take the opened-from-
// outside flag.
void GUI_PageMain();
void GUI_PageSkill();
void GUI_PageSetup();
void GUI_PageControls();
void GUI_PageHelpGame();
void GUI_PageCheats();
void GUI_PageDeveloper();
void GUI_PageHelp(bool fromGame);
void GUI_PageAbout();
void GUI_PageHelpEditor();

// Ways into play: the level in map_nextmap (keepPlayer from the editor),
// a loaded save, the new-game sequence.
void GUI_StartNewGame(uint8_t keepPlayer);
void GUI_StartLoadedGame();
void GUI_StartNewGameSequence();

// ---------------------------------------------------------------------------
// Drawing
// ---------------------------------------------------------------------------

// The white part of the loading bar for step of steps of a start-up stage
// (0..3): from the end of the stage before to its own end; no steps is a
// finished stage.
int32_t GUI_LoadingBarWidth(int32_t stage, int32_t step, int32_t steps);

// One item by its kind, highlighted by the hover, typing or key capture.
void GUI_DrawItem(GuiItem item);
// The tooltip of guiTooltipItem, fading in and out with its times.
void GUI_DrawTooltip();
// The value between an option pair: item its right arrow, partner its left.
void GUI_DrawOptionValue(GuiItem item, GuiItem partner, bool highlighted);
// The buffered text of a text page in the item's box.
void GUI_DrawTextBox(GuiItem item);
// The nine-slice panel of "gui/box" with its lower-left corner at x, y;
// fill draws its inside, logo puts "gui/logo" on it, where
// GUI_LogoRect says.
void GUI_DrawBox(int32_t x, int32_t y, int32_t w, int32_t h, bool fill, bool logo);
GuiRect GUI_LogoRect(int32_t x, int32_t y, int32_t w, int32_t h);

PLIXO_GAME_END
