// Placeholders for menu and sequence functions whose real versions are not
// built yet. Each one goes when its real function lands.
#include "editor/editor.h"
#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/input/input.h"
#include "platform/gl/gl.h"
#include "platform/script/script.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "effects/hud.h"
#include "render/draw.h"
#include "world/map.h"
#include "world/save.h"

#include <GL/gl.h>

#include <cstring>

// The menu pages and their actions are not built yet. Until they are, a
// page holds its title and the way back, the main page its links, and
// only resuming and quitting act.
void GUI_DoItem(GuiItem item) {
    if (item.param == GUI_ACTION_RESUME) {
        GUI_Toggle();
    } else if (item.param == 201) {
        sysQuitRequest = 1;
    }
}
void GUI_SetSlider(const GuiItem*) {}
void GUI_AddCoopConfirmItems() {}

namespace {

void PendingPage(const char* title, int32_t backPage) {
    GUI_BeginPage(title);
    GUI_AddItem("_back", 0, backPage);
}

}  // namespace

void GUI_PageMain(bool) {
    const char* const links[] = {"_new", "_coop", "_save", "_load", "_ctrl", "_setup", "_help", "_exit"};
    const int32_t pages[] = {114, 115, 105, 104, 102, 101, 109, 103};
    for (int32_t i = 0; i < 8; i++) {
        GUI_AddItem(links[i], 0, pages[i]);
    }
    guiCursorY -= 19;
    GUI_AddItem("_data1", 0, 119);
    GUI_AddItem("_ach", 0, 117);
    guiCursorY -= 19;
    GUI_AddItem("_resume", 0, GUI_ACTION_RESUME);
}
void GUI_PageSetup() {
    PendingPage("_setup", 100);
}
void GUI_PageControls() {
    PendingPage("_ctrl", 100);
}
void GUI_PageExit() {
    GUI_BeginPage("_exit");
    GUI_AddItem("_y", 5, 201);
    GUI_AddItem("_n", 6, 100);
}
void GUI_PageLoad(bool) {
    PendingPage("_load", 100);
}
void GUI_PageSave(bool) {
    PendingPage("_save", 100);
}
void GUI_PageText(const char* title, const char*, const char* backKey, int32_t backPage) {
    GUI_BeginPage(title);
    GUI_AddItem(backKey, 0, backPage);
}
void GUI_PageCheats() {
    PendingPage("_cheat", 100);
}
void GUI_PageDeveloper() {
    PendingPage("_devset", 100);
}
void GUI_PageHelp(bool) {
    GUI_BeginPage("_help");
    GUI_AddItem("_hlpgame", 0, 106);
    GUI_AddItem("_hlpedit", 0, 113);
    GUI_AddItem("_hlpfaq", 0, 111);
    guiCursorY -= 19;
    GUI_AddItem("_credits", 0, 112);
    GUI_AddItem("_about", 0, 110);
    guiCursorY -= 19;
    GUI_AddItem("_back", 0, 100);
}
void GUI_PageNewGame(int32_t page, bool) {
    PendingPage(page == 114 ? "_new" : "_coop", 100);
}
void GUI_PageExtras() {
    PendingPage("_extra", 100);
}
void GUI_PageAchievements() {
    PendingPage("_ach", 100);
}
void GUI_PageVideo(bool) {
    PendingPage("_vidset", 101);
}
void GUI_PageDatabase(bool) {
    PendingPage("_data1", 100);
}
void GUI_PageDatabaseText(bool) {
    PendingPage("_data1", 120);
}
void GUI_PageKeys() {
    PendingPage("_keyboard", 102);
}
void GUI_PageCoopPlayers(int32_t page) {
    PendingPage(page == 124 ? "_coop" : "_coopreas", page == 124 ? 115 : 100);
}
void GUI_PageSkill(int32_t, int32_t backPage) {
    PendingPage("_h_skill", backPage);
}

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
// Entering developer mode belongs with the menu pages and actions; until
// they land, the current level is reloaded for editing and the editor
// switched on.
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

// The text message page is not built yet.
void GUI_PageMessage(const char*) {}

// The database page comes with the menus.
void GUI_ShowNewDatabaseEntry() {}

// ---------------------------------------------------------------------------
// Item, box and tooltip drawing, as the editor's panel uses them, until the
// menu drawing has its own.
// ---------------------------------------------------------------------------

namespace {

const int32_t kTooltipFadeMs = 100;

// The highlight band behind an item: the select picture's middle column
// stretched over the item, fading out 20 units to either side.
void DrawValueBand(int32_t x, int32_t y, int32_t w, float alpha, float brightness) {
    const ImageRecord* band = &guiPictures[GUI_PIC_MENU_SELECT];
    if (alpha < 0.0f || !band->loaded) {
        return;
    }
    int32_t h = (int32_t)band->fileHeight;
    GL_DrawImageRegionGui(band, x, y - 1, w, h, 0.5f, 0.0f, 0.5f, 1.0f, brightness, alpha);
    GL_DrawImageRegionFade(band, (float)(x - 20), (float)(y - 1), 20, h, 0.5f, 0.0f, 0.5f, 1.0f, cfgGuiColor, 0.0f,
                           alpha, brightness);
    GL_DrawImageRegionFade(band, (float)(x + w), (float)(y - 1), 20, h, 0.5f, 0.0f, 0.5f, 1.0f, cfgGuiColor, alpha,
                           0.0f, brightness);
}

bool ItemHighlighted(const GuiItem& item) {
    if (guiTyping) {
        return item.id == editActiveField.id;
    }
    if (guiKeyCapture >= 0) {
        return item.kind == GUI_KIND_KEY && item.param == guiKeyCapture;
    }
    if (guiHoverItem.kind == GUI_KIND_SCROLL_BAR && guiScrollDrag == item.id - 1) {
        return true;
    }
    if (!guiHovering) {
        return false;
    }
    const GuiItem& h = guiHoverItem;
    return (h.id == item.id && h.param == item.param && strcmp(h.label, item.label) == 0) ||
           (h.id == item.id + 1 && item.kind == GUI_KIND_ARROW_LEFT) ||
           (h.id == item.id - 1 && item.kind == GUI_KIND_ARROW_RIGHT) ||
           (h.id == item.id + 1 && h.kind == 17 && h.param != 203);
}

void DrawArrowPicture(int32_t x, int32_t y, bool mirrored, float brightness) {
    const ImageRecord* next = &guiPictures[GUI_PIC_MENU_NEXT];
    GL_DrawImageRegionGui(next, x, y, (int32_t)next->fileWidth, (int32_t)next->fileHeight, mirrored ? 1.0f : 0.0f,
                          0.0f, mirrored ? 0.0f : 1.0f, 1.0f, brightness, 1.0f);
}

// The value between an editor button's arrows, centred in their band.
void DrawOptionValue(const GuiItem& right, bool lit, float zoom) {
    int32_t left = right.id - 2;
    if (left < 0 || left >= numEditButtons || left >= EDIT_MAX_BUTTONS) {
        return;
    }
    char text[EDIT_VALUE_TEXT_LENGTH] = "";
    Edit_ButtonValueText(text, right);
    int32_t x = editButtons[left].x + 9 + (right.aux - GL_TextWidth(text, 0)) / 2;
    drawLayer.textScaled(x, right.y, cfgGuiColor, lit ? 1.0f : 0.5f, 1.0f, zoom, 0, text);
}

void DrawNudgeArrow(const GuiItem& item, float brightness) {
    const ImageRecord* next = &guiPictures[GUI_PIC_MENU_NEXT];
    float turn = item.param == 423 ? 90.0f : (item.param == 425 ? 180.0f : (item.param == 426 ? -90.0f : 0.0f));
    int32_t w = (int32_t)next->fileWidth;
    drawLayer.pushRotate((float)(item.x + item.w / 2), (float)(item.y + item.h / 2), turn);
    GL_DrawImageRegionGui(next, -w / 2, -w / 2 - 1, w, (int32_t)next->fileHeight, 0.0f, 1.0f, 1.0f, 0.0f, brightness,
                          1.0f);
    drawLayer.pop();
}

}  // namespace

void GUI_DrawBox(int32_t x, int32_t y, int32_t w, int32_t h, bool fill) {
    const ImageRecord* box = &guiPictures[GUI_PIC_MENU_BOX];
    if (!box->loaded) {
        return;
    }
    int32_t W = (int32_t)box->fileWidth;
    int32_t H = (int32_t)box->fileHeight;
    int32_t hw = W / 2;
    int32_t hh = H / 2;
    struct Piece {
        int32_t x, y, w, h;
        float s0, s1, t0, t1;
    };
    const Piece pieces[] = {
        {x, y, hw, hh, 0.0f, 0.5f, 0.0f, 0.5f},
        {x + w - hw, y, hw, hh, 0.5f, 1.0f, 0.0f, 0.5f},
        {x + w - hw, y + h - hh, hw, hh, 0.5f, 1.0f, 0.5f, 1.0f},
        {x, y + h - hh, hw, hh, 0.0f, 0.5f, 0.5f, 1.0f},
        {x + hw, y, w - W, hh, 0.5f, 0.5f, 0.0f, 0.5f},
        {x + hw, y + h - hh, w - W, hh, 0.5f, 0.5f, 0.5f, 1.0f},
        {x, y + hh, hw, h - H, 0.0f, 0.5f, 0.5f, 0.5f},
        {x + w - hw, y + hh, hw, h - H, 0.5f, 1.0f, 0.5f, 0.5f},
    };
    if (fill) {
        GL_DrawImageRegionBright(box, x + hw, y + hh, w - W, h - H, 0.5f, 0.5f, 0.5f, 0.5f, 1.0f, 1.0f);
    }
    for (const Piece& p : pieces) {
        GL_DrawImageRegionBright(box, p.x, p.y, p.w, p.h, p.s0, p.t0, p.s1, p.t1, 1.0f, 1.0f);
    }
}

void GUI_DrawTooltip() {
    uint32_t now = sysRealClock;
    const GuiItem& item = guiTooltipItem;
    bool shown = (guiHovering && guiTooltipShowTime <= now) || guiTooltipHideTime > now;
    if (!shown || item.id < 1 || !item.tip1[0] || guiTyping || guiKeyCapture >= 0) {
        return;
    }
    bool two = item.tip2[0] != 0;
    int32_t w1 = GL_TextWidth(item.tip1, 0);
    int32_t w2 = two ? GL_TextWidth(item.tip2, 0) : 0;
    int32_t x = G_ClampInt(item.x + 32 + item.w / 2, 0, 788 - w1);
    int32_t y = G_ClampInt(item.y - 30, two ? 34 : 4, 598);
    float alpha = G_ClampFloat((float)(int64_t)(now - guiTooltipShowTime) / (float)kTooltipFadeMs, 0.0f, 1.0f);
    if (guiTooltipHideTime > now) {
        alpha = G_ClampFloat((float)(guiTooltipHideTime - now) / (float)kTooltipFadeMs, 0.0f, 1.0f);
    }
    int32_t W = two && w2 > w1 ? w2 : w1;
    GL_DrawPanelLines(x - 10, y - 9 - (two ? 19 : 0), W + 20, two ? 2 : 1, alpha);
    if (two) {
        drawLayer.text(x + W / 2 - w2 / 2, y - 18, guiTextColor, 0.5f, alpha, 0, item.tip2);
    }
    drawLayer.text(x + W / 2 - w1 / 2, y, guiTextColor, 0.5f, alpha, 0, item.tip1);
}

void GUI_DrawItem(GuiItem item, bool menu) {
    (void)menu;
    bool lit = ItemHighlighted(item);
    bool bright = (lit && item.kind != EDIT_KIND_LAYER_LABEL) || item.kind == EDIT_KIND_HEADER ||
                  item.kind == EDIT_KIND_VALUE_LABEL || item.kind == GUI_KIND_TITLE;
    float g = bright ? 1.0f : 0.5f;
    float t = bright ? 0.9f : 0.3f;
    float f = 0.0f;
    float s = 1.0f;
    if (guiTyping || guiKeyCapture >= 0) {
        f = lit ? 1.0f : 0.0f;
    } else if (lit && item.kind < GUI_KIND_PASSIVE) {
        uint32_t lead = editActive && !guiActive ? 900u : 700u;
        f = G_TimeFadeIn(guiTooltipShowTime, sysRealClock, (uint32_t)0 - lead, 100);
        s = 1.0f + 0.1f * f;
    }
    bool selected = item.kind == EDIT_KIND_TEXT_FIELD || (item.kind == EDIT_KIND_MODE && editMode == item.param);
    if (selected) {
        f = G_ClampFloat(f, 0.5f, 1.0f);
    }
    bool ownBand = item.kind == GUI_KIND_TOGGLE || item.kind == GUI_KIND_ARROW_LEFT ||
                   item.kind == GUI_KIND_ARROW_RIGHT || (item.kind >= GUI_KIND_SLIDER && item.kind <= 16);
    if ((lit || selected) && item.kind < GUI_KIND_PASSIVE && !ownBand) {
        DrawValueBand(item.x, item.y, item.w, f, g);
    }
    int32_t lw = GL_TextWidth(item.label, 0);
    bool labelled = strlen(item.label) > 1;
    switch (item.kind) {
        case GUI_KIND_ARROW_LEFT:
            if (labelled) {
                drawLayer.text(item.x - lw - 11, item.y, guiTextColor, t, 1.0f, 0, item.label);
            }
            DrawValueBand(item.x + 9, item.y, item.aux, f, g);
            DrawArrowPicture(item.x + 4, item.y + 3, false, g);
            break;
        case GUI_KIND_ARROW_RIGHT:
            DrawOptionValue(item, lit, lit ? 1.0f + 0.1f * f : 1.0f);
            DrawArrowPicture(item.x + 2, item.y + 3, true, g);
            break;
        case EDIT_KIND_TEXT_FIELD:
            Edit_DrawTextField(item, lit);
            if (labelled) {
                drawLayer.text(item.x - 150, item.y, guiTextColor, t, 1.0f, 0, item.label);
            }
            break;
        case EDIT_KIND_NUDGE:
            DrawNudgeArrow(item, g);
            break;
        case EDIT_KIND_TRIGGER_TYPE_LIST:
            drawLayer.textScaled((int32_t)((float)item.x - (float)lw * 0.125f), item.y, cfgGuiColor, g, 1.0f,
                                 0.75f * s, 0, item.label);
            break;
        default:
            if (item.kind >= GUI_KIND_MISSING_ROW) {
                drawLayer.textScaled(item.x, item.y, guiTextColor, item.kind == GUI_KIND_MISSING_ROW ? 0.9f : 0.3f,
                                     1.0f, s, item.kind == GUI_KIND_LARGE_DIM ? 1 : 0, item.label);
            } else {
                drawLayer.textScaled(item.x, item.y, cfgGuiColor, g, 1.0f, s, item.kind == GUI_KIND_TITLE ? 1 : 0,
                                     item.label);
            }
            break;
    }
}
