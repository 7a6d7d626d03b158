// Placeholders for menu and sequence functions whose real versions are not
// built yet. Each one goes when its real function lands.
#include "frontend/gui.h"
#include "frontend/seq.h"
#include "platform/cfg/cfg.h"
#include "platform/input/input.h"
#include "platform/gl/gl.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"

#include <GL/gl.h>

#include <cstring>

// The menu screen is not drawn yet: the captured game dimmed, each item's
// label, the hovered one lit, and the pointer.
void GUI_Draw() {
    GL_SetOrtho(-1);
    if (glScreenCopyValid) {
        GL_SetTextureTarget(2);
        glBindTexture(glBufferTarget, glScreenCopy);
        float u = glBufferTarget == GL_TEXTURE_2D ? 800.0f / (float)glBufferWidth : 800.0f;
        float v = glBufferTarget == GL_TEXTURE_2D ? 600.0f / (float)glBufferHeight : 600.0f;
        glColor4f(0.5f, 0.5f, 0.5f, 1.0f);
        GL_DrawTexturedQuad(0.0f, 0.0f, 800.0f, 600.0f, 0.0f, 0.0f, u, v);
        glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
        GL_SetTextureTarget(1);
    }
    for (int32_t i = 0; i < numGuiItems; i++) {
        const GuiItem& item = guiItems[i];
        bool lit = guiHovering && guiHoverItem.id == item.id;
        bool large = item.kind == 715 || item.kind == 717;
        GL_Print(item.x, item.y, lit ? cfgGuiColor : guiTextColor, lit ? 1.0f : 0.6f, large ? 1 : 0, "%s", item.label);
    }
    if (inputMouseShowUntil >= sysRealClock) {
        GUI_DrawPointer(0, inputPointerX, inputPointerY);
    }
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

// Until sequences exist a sequence is its music and what the player would
// choose after it: a new game.
void Seq_Load(const char* name) {
    if (strcmp(name, "none") != 0) {
        Sys_Printf("\t-  Loading sequence %s", name);
    }
    Snd_LoadMusic(Cfg_GetString("snd_song"), 0);
    GUI_StartNewGame(1, false, false, true);
}
void Seq_Update() {}
void Seq_StartPictureTimers() {}
