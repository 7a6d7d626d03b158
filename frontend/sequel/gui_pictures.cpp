// The fixed interface pictures (menu box and strips, hints, pointers and
// the HUD's panels), loaded once at start-up, and the interface's text grey.
#include "frontend/gui.h"
#include "platform/sys/sys.h"

PLIXO_GAME_BEGIN

ImageRecord guiPictures[GUI_NUM_PICTURES];
const float guiTextColor[3] = {0.95f, 0.95f, 0.95f};

const char* const guiPictureNames[GUI_NUM_PICTURES] = {
    "gui/menu_back",         "gui/menu_next",         "gui/menu_box",          "gui/menu_effect",
    "gui/menu_logo",         "gui/menu_select",       "gui/menu_title",        "gui/menu_hint_back",
    "gui/menu_hint_page",    "gui/menu_hint_scroll",  "gui/menu_hint_select",  "gui/mouse_pointer",
    "gui/mouse_scroll",      "gui/mouse_aim",         "gui/edit_arrow",        "gui/overlay_ammo",
    "gui/overlay_base",      "gui/overlay_cell",      "gui/overlay_help",      "gui/overlay_message",
    "gui/overlay_quote",
};

void GUI_LoadPictures() {
    for (int32_t i = 0; i < GUI_NUM_PICTURES; i++) {
        GL_FreeImage(&guiPictures[i]);
        // The letterbox pattern and the menu's light strips scroll across
        // many repeats of themselves.
        if (i == GUI_PIC_OVERLAY_CELL || i == GUI_PIC_MENU_EFFECT) {
            GL_LoadRepeatingImage(&guiPictures[i], guiPictureNames[i]);
        } else {
            GL_LoadImage(&guiPictures[i], guiPictureNames[i]);
        }
        if (!guiPictures[i].loaded) {
            Sys_Warning("Image not found", guiPictureNames[i], "GUI_LoadPictures", "");
        }
    }
}

// The page picture slots go with them: OpenGL is going away.
void GUI_DeleteInterfaceTextures() {
    for (ImageRecord& picture : guiPictures) {
        GL_FreeImage(&picture);
    }
    GUI_ClearImages();
}

PLIXO_GAME_END
