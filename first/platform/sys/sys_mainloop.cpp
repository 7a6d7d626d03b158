// The first game's own parts of the frame loop: the paused pass, the menu
// pages the function keys open and the start of the frame's drawing.
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"

PLIXO_GAME_BEGIN

const SysMenuKey sysMenuKeys[] = {
    {KEY_F1, 111, 0, 0},  // help
    {KEY_F2, 107, 0, 0},  // save
    {KEY_F3, 106, 0, 0},  // load
    {KEY_F4, 102, 0, 0},  // controls
    {KEY_F5, 101, 0, 1},  // setup
    {KEY_F8, 110, 1, 0},  // developer
};
const int32_t numSysMenuKeys = sizeof(sysMenuKeys) / sizeof(sysMenuKeys[0]);

void Sys_PausedPass() {
    sysTickMs = 0;
    sysFrameMs = 0;
}

void Sys_BeginFrameDraw() {
    GL_BeginFrame();
}

PLIXO_GAME_END
