// Placeholders for first-game menu and sequence functions whose real
// versions are not built yet. Each one goes when its real function lands.
#include <cstring>

#include "frontend/gui.h"
#include "frontend/seq.h"
#include "platform/cfg/cfg.h"
#include "platform/challenge/challenge.h"
#include "platform/gl/gl.h"
#include "platform/os/os.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "render/render.h"
#include "world/map.h"

PLIXO_GAME_BEGIN

// Menu actions: resume, quit and a new game at any skill; the rest come
// with the settings.
void GUI_DoItem(GuiItem item) {
    if (item.param == GUI_ACTION_QUIT) {
        sysQuitRequest = 1;
    } else if (item.param == GUI_ACTION_RESUME) {
        GUI_Toggle();
    } else if (item.param >= GUI_ACTION_SKILL_FIRST && item.param <= GUI_ACTION_SKILL_LAST) {
        GUI_StartNewGameSequence();
    }
}

// The setup, controls, developer, cheat and help pages: a title and the
// way back until they are built.
namespace {
void PendingPage(const char* title) {
    GUI_BeginPage(title);
    GUI_AddItem("_back", 0, GUI_PAGE_MAIN);
}
}  // namespace
void GUI_PageSetup() {
    PendingPage("_setup");
}
void GUI_PageControls() {
    PendingPage("_ctrl");
}
void GUI_PageHelpGame() {
    PendingPage("_help");
}
void GUI_PageCheats() {
    PendingPage("_cheat");
}
void GUI_PageDeveloper() {
    PendingPage("_edit");
}
void GUI_PageHelp(bool) {
    PendingPage("_help");
}
void GUI_PageAbout() {
    PendingPage("_help");
}
void GUI_PageHelpEditor() {
    PendingPage("_help");
}
// The loading screen's texts and, while the program starts, its progress
// bar, then the frame presented; the menus' pictures come with the menus.
void GUI_DrawLoading(int32_t stage, int32_t step, int32_t steps) {
    GL_BeginFrame();
    GL_Print(200, 300, cfgGuiColor, 1.0f, 1, "LOADING");
    GL_Print(200, 280, cfgGuiColor, 1.0f, 0, "Please wait...");
    GL_Print(200, 240, cfgTextColor, 1.0f, 0, "%s", Cfg_GetString("user_info"));
    if (stage >= 0 && stage <= 3 && sysBooting) {
        const int32_t ends[4] = {28, 152, 276, 400};
        int32_t from = stage == 0 ? 0 : ends[stage - 1];
        float done = steps > 0 ? G_ClampFloat((float)step / (float)steps, 0.0f, 1.0f) : 1.0f;
        int32_t filled = from + (int32_t)((float)(ends[stage] - from) * done);
        GL_DrawRect(200, 200, 400, 8, 0.15f, 0.15f, 0.15f, 1.0f);
        GL_DrawRect(200, 200, filled, 8, cfgGuiColor[0], cfgGuiColor[1], cfgGuiColor[2], 1.0f);
    }
    GL_DrawNotification();
    GL_EndFrame(false);
    OS_GL_SwapBuffers();
}


PLIXO_GAME_END
