// Menus, GUI scripts, notices and the loading screen.
#pragma once

#include <cstdint>
#include <cstdio>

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

// "GUISTR <key> <label> <tip1> <tip2>".
void GUI_ParseString(const char* line);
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
