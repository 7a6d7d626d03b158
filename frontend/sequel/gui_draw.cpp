// The menu screen: the captured game as a dim backdrop, the band with its
// light strips, logo and title, the page's pictures or the recent
// achievements, the key hints, the items, the tooltip and the pointer; an
// in-game message as a terminal screen. The nine-slice box and the tooltip
// serve the editor and the sequences as well.
#include <GL/gl.h>

#include <algorithm>
#include <initializer_list>

#include "effects/hud.h"
#include "frontend/gui.h"
#include "platform/cfg/cfg.h"
#include "platform/challenge/challenge.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/draw.h"

PLIXO_GAME_BEGIN

namespace {

const float kWhite[3] = {1.0f, 1.0f, 1.0f};
const float kGrey[3] = {0.5f, 0.5f, 0.5f};

// The band and its light strips.
const int32_t kBandBottom = 90;
const int32_t kBandTop = 510;
const int32_t kStripY = 94;
const int32_t kStripHeight = 414;
const int32_t kStripCap = 14;

// The recent achievements column of the main screen.
const int32_t kRecentX = 583;
const int32_t kRecentTop = 390;
const int32_t kRecentStep = 54;
const int32_t kRecentHeadingX = 591;
const int32_t kRecentHeadingY = 434;

const ImageRecord& Picture(GuiPicture picture) {
    return guiPictures[picture];
}

// A region of a picture in its own colours: the band and box pieces.
void GreyRegion(const ImageRecord& image, int32_t x, int32_t y, int32_t w, int32_t h, float s0, float t0, float s1,
                float t1) {
    drawLayer.imageRegion(&image, (float)x, (float)y, w, h, s0, t0, s1, t1, kWhite, 1.0f);
}

bool InList(int32_t value, std::initializer_list<int32_t> list) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The captured game picture, in the copy texture's own addressing.
void DrawBackdrop() {
    if (!glScreenCopyValid) {
        return;
    }
    ImageRecord copy = glEmptyImage;
    copy.width = copy.fileWidth = (uint32_t)glBufferWidth;
    copy.height = copy.fileHeight = (uint32_t)glBufferHeight;
    copy.texture = glScreenCopy;
    copy.hasTexture = copy.loaded = 1;
    copy.rectangle = glBufferTarget != GL_TEXTURE_2D;
    float tu = glBufferWidth > 0 ? 800.0f / (float)glBufferWidth : 1.0f;
    float tv = glBufferHeight > 0 ? 600.0f / (float)glBufferHeight : 1.0f;
    drawLayer.imageRegion(&copy, 0.0f, 0.0f, 800, 600, 0.0f, 0.0f, tu, tv, kGrey, 1.0f);
}

// Where the band's pictures stand: the logo, and on the main page the
// title; returns how many.
int32_t BandPictures(GuiRect* pictures) {
    const ImageRecord& logo = Picture(GUI_PIC_MENU_LOGO);
    pictures[0] = GuiRect{72, 371, (int32_t)logo.fileWidth, (int32_t)logo.fileHeight};
    if (guiPage != GUI_PAGE_MAIN) {
        return 1;
    }
    const ImageRecord& title = Picture(GUI_PIC_MENU_TITLE);
    int32_t w = (int32_t)title.fileWidth;
    int32_t h = (int32_t)title.fileHeight;
    pictures[1] = GuiRect{(800 - w) / 2, 498 - h, w, h};
    return 2;
}

void DrawBand(uint32_t now) {
    const ImageRecord& box = Picture(GUI_PIC_MENU_BOX);
    int32_t h = (int32_t)box.fileHeight;
    int32_t hh = h / 2;
    GreyRegion(box, 0, kBandBottom + hh, 800, kBandTop - kBandBottom - h, 0.5f, 0.5f, 0.5f, 0.5f);
    GreyRegion(box, 0, kBandBottom, 800, hh, 0.5f, 0.0f, 0.5f, 0.5f);
    GreyRegion(box, 0, kBandTop - hh, 800, hh, 0.5f, 0.5f, 0.5f, 1.0f);

    float c10 = (float)((now / 10) % 1000) * 0.001f;
    float c25 = (float)((now / 25) % 1000) * 0.001f;
    float c20 = (float)((now / 20) % 1000) * 0.001f;
    drawLayer.blend(true);
    GUI_DrawEffectStrip(72, kStripY, kStripHeight, kStripCap, -c10, 0.7f, 0.2f, false);
    GUI_DrawEffectStrip(172, kStripY, kStripHeight, kStripCap, c25, 0.7f, 0.2f, true);
    GUI_DrawEffectStrip(92, kStripY, kStripHeight, kStripCap, -c20, 1.0f, 0.5f, false);
    drawLayer.blend(false);

    GuiRect pictures[2];
    int32_t count = BandPictures(pictures);
    drawLayer.image(pictures[0].x, pictures[0].y, &Picture(GUI_PIC_MENU_LOGO), 1.0f, true);
    if (count > 1) {
        drawLayer.image(pictures[1].x, pictures[1].y, &Picture(GUI_PIC_MENU_TITLE), 1.0f, true);
    }
}

// The list page's pictures, or the newest achievements with their heading;
// where each stands goes to placed (room for GUI_MAX_IMAGES; the
// achievements as one column), for the tooltip to keep clear of. Returns
// how many were placed.
int32_t DrawPagePictures(GuiRect* placed) {
    if (guiTextPage) {
        return 0;
    }
    int32_t count = 0;
    if (guiListPage) {
        for (const GuiImage& slot : guiImages) {
            if (slot.image.loaded) {
                drawLayer.image(slot.x, slot.y, &slot.image, 1.0f, true);
                placed[count++] = GuiRect{slot.x, slot.y, (int32_t)slot.image.fileWidth, (int32_t)slot.image.fileHeight};
            }
        }
        return count;
    }
    int32_t y = kRecentTop;
    int32_t drawn = 0;
    for (int32_t index : challengeRecent) {
        if (index >= 0 && GUI_DrawAchievement(kRecentX, y, index, true)) {
            drawn++;
            y -= kRecentStep;
        }
    }
    if (drawn == 0) {
        return 0;
    }
    drawLayer.text(kRecentHeadingX, kRecentHeadingY, guiTextColor, 0.3f, 1.0f, 0, "Recent achievements:");
    // Each entry is an icon centred on its line with its title beside it,
    // one step high; the heading stands a text line high over them.
    int32_t bottom = y + kRecentStep - kRecentStep / 2;
    placed[0] = GuiRect{kRecentX, bottom, 800 - kRecentX, kRecentHeadingY + GUI_LINE_HEIGHT - bottom};
    return 1;
}

const ImageRecord* WorldSpriteFrame(int32_t worldSprite, int32_t frame) {
    int32_t sprite = glWorldSprites[worldSprite];
    if (sprite < 0 || sprite >= numGlSprites || frame >= glSprites[sprite].numFrames) {
        return nullptr;
    }
    return &glSprites[sprite].frames[frame];
}

// An in-game message: a terminal with a turning dish and scrolling static.
void DrawTerminal(uint32_t now) {
    GUI_DrawBox(100, 90, 600, 420, true);
    drawLayer.textScaled(324, 128, cfgGuiColor, 1.0f, 1.0f, 1.5f, 1, "infoCOMP");
    if (const ImageRecord* dish = WorldSpriteFrame(WORLD_SPRITE_SCREEN, 2)) {
        float turn = -(float)((int64_t)((double)now * 0.07) % 360);
        drawLayer.sprite(dish, 652.0f, 462.0f, 0, 0, turn, 0.7f, 1.5f, false, true, false);
    }
    if (const ImageRecord* cover = WorldSpriteFrame(WORLD_SPRITE_SCREEN, 3)) {
        drawLayer.sprite(cover, 652.0f, 462.0f, 0, 0, 0.0f, 1.0f, 1.5f, false, true, false);
    }
    if (const ImageRecord* noise = WorldSpriteFrame(WORLD_SPRITE_VIDEO, 1)) {
        // Fifty repeats upward, one scrolled by every second.
        float t = (float)(now % 1000) / 1000.0f;
        drawLayer.imageRegion(noise, 120.0f, 100.0f, 560, 400, 0.0f, t, 1.0f, t + 50.0f, guiTextColor, 1.0f);
    }
}

// The tooltip's box: its text line's y less this is the box's bottom; the
// box keeps this far from the screen's sides and this far off its item.
const int32_t kTooltipBase = 9;
const int32_t kTooltipMargin = 10;
const int32_t kTooltipRightEdge = 788;
const int32_t kTooltipGap = 4;

}  // namespace

void GUI_DrawEffectStrip(int32_t x, int32_t y, int32_t h, int32_t cap, float scroll, float scale, float alpha,
                         bool flip) {
    const ImageRecord& effect = Picture(GUI_PIC_MENU_EFFECT);
    float repeat = (float)effect.fileHeight * scale;
    if (!effect.loaded || repeat <= 0.0f) {
        return;
    }
    int32_t w = (int32_t)((float)effect.fileWidth * scale);
    float s0 = flip ? 1.0f : 0.0f;
    float s1 = 1.0f - s0;
    drawLayer.imageRegion(&effect, (float)x, (float)(y + cap), w, h - cap, s0, scroll, s1,
                          scroll + (float)(h - cap) / repeat, cfgGuiColor, alpha);

    // The cap fades the strip in from nothing.
    const float alphas[4] = {0.0f, alpha, 0.0f, alpha};
    GUI_DrawRegionFade(&effect, (float)x, (float)y, w, cap, s0, scroll - (float)cap / repeat, s1, scroll, cfgGuiColor,
                       alphas);
}

void GUI_DrawRegionFade(const ImageRecord* image, float x, float y, int32_t w, int32_t h, float s0, float t0, float s1,
                        float t1, const float* colour, const float* alphas) {
    if (!image->loaded) {
        return;
    }
    // Addressed as a region is: in texels on the rectangle target, else
    // shifted onto the picture in its padded texture.
    float left = 0.0f;
    float bottom = 0.0f;
    float sScale = 1.0f;
    float tScale = 1.0f;
    if (image->rectangle) {
        sScale = (float)image->width;
        tScale = (float)image->height;
    } else {
        float right, top;
        GL_ImageTexCoords(image, &left, &right, &bottom, &top);
    }
    const float corners[4][4] = {
        {x, y, s0, t0},
        {x, y + (float)h, s0, t1},
        {x + (float)w, y, s1, t0},
        {x + (float)w, y + (float)h, s1, t1},
    };
    DrawVertex v[4];
    for (int32_t i = 0; i < 4; i++) {
        v[i] = {corners[i][0], corners[i][1], corners[i][2] * sScale + left, corners[i][3] * tScale + bottom,
                colour[0], colour[1], colour[2], alphas[i]};
    }
    drawLayer.strip(image, v, 4);
}

int32_t GUI_DrawHint(int32_t x, int32_t y, const ImageRecord* picture, const char* text) {
    drawLayer.image(x, y, picture, 1.0f, true);
    drawLayer.text(x + 8 + (int32_t)picture->fileWidth, y, guiTextColor, 0.3f, 1.0f, 0, text);
    return y - 19;
}

namespace {

// Where the open page's hint bar stands: the x of its hints, its panel's
// width and its lines. False on a page without one.
bool HintBarLayout(int32_t* x, int32_t* width, int32_t* lines) {
    // The co-op join pages say what to press in their panel.
    if (guiPage == GUI_PAGE_COOP_PLAYERS || guiPage == GUI_PAGE_COOP_REASSIGN) {
        return false;
    }
    *lines = 2;
    *width = 150;
    bool thirdLine = InList(guiPage, {GUI_PAGE_NEW_GAME, GUI_PAGE_NEW_COOP, GUI_PAGE_VIDEO, GUI_PAGE_DATABASE,
                                      GUI_PAGE_DATABASE_BACK});
    if (guiTextPage || thirdLine) {
        *lines = 3;
        *width = guiTextPage ? 150 : 250;
    }
    *x = guiMessagePage ? 558 : 20;
    return true;
}

}  // namespace

bool GUI_HintBarSpan(int32_t* left, int32_t* right) {
    int32_t x = 0, width = 0, lines = 0;
    if (!HintBarLayout(&x, &width, &lines)) {
        return false;
    }
    *left = x - 10;
    *right = x - 10 + width;
    return true;
}

void GUI_DrawHintBar() {
    int32_t x = 0, width = 0, lines = 0;
    if (!HintBarLayout(&x, &width, &lines)) {
        return;
    }
    GL_DrawPanelLines(x - 10, 11, width, lines, 1.0f);

    int32_t y = lines * 20;
    y = GUI_DrawHint(x, y, &Picture(GUI_PIC_MENU_HINT_SELECT), "Select");
    bool cancels = InList(guiPage, {GUI_PAGE_SETUP, GUI_PAGE_CONTROLS, GUI_PAGE_VIDEO});
    y = GUI_DrawHint(x, y, &Picture(GUI_PIC_MENU_HINT_BACK), cancels ? "Cancel" : "Back");
    if (guiTextPage) {
        GUI_DrawHint(x, y, &Picture(GUI_PIC_MENU_HINT_SCROLL), "Scroll");
        return;
    }
    const char* third = nullptr;
    if (guiPage == GUI_PAGE_NEW_GAME || guiPage == GUI_PAGE_NEW_COOP) {
        third = "Select level";
    } else if (guiPage == GUI_PAGE_VIDEO) {
        third = "Select aspect ratio";
    } else if (guiPage == GUI_PAGE_DATABASE || guiPage == GUI_PAGE_DATABASE_BACK) {
        third = "Database category";
    }
    if (third) {
        GUI_DrawHint(x, y, &Picture(GUI_PIC_MENU_HINT_PAGE), third);
    }
}

void GUI_DrawBox(int32_t x, int32_t y, int32_t w, int32_t h, bool fill) {
    const ImageRecord& box = Picture(GUI_PIC_MENU_BOX);
    int32_t bw = (int32_t)box.fileWidth;
    int32_t bh = (int32_t)box.fileHeight;
    int32_t hw = bw / 2;
    int32_t hh = bh / 2;
    if (fill) {
        GreyRegion(box, x + hw, y + hh, w - bw, h - bh, 0.5f, 0.5f, 0.5f, 0.5f);
    }
    GreyRegion(box, x, y, hw, hh, 0.0f, 0.0f, 0.5f, 0.5f);
    GreyRegion(box, x + w - hw, y, hw, hh, 0.5f, 0.0f, 1.0f, 0.5f);
    GreyRegion(box, x + w - hw, y + h - hh, hw, hh, 0.5f, 0.5f, 1.0f, 1.0f);
    GreyRegion(box, x, y + h - hh, hw, hh, 0.0f, 0.5f, 0.5f, 1.0f);
    GreyRegion(box, x + hw, y, w - bw, hh, 0.5f, 0.0f, 0.5f, 0.5f);
    GreyRegion(box, x + hw, y + h - hh, w - bw, hh, 0.5f, 0.5f, 0.5f, 1.0f);
    GreyRegion(box, x, y + hh, hw, h - bh, 0.0f, 0.5f, 0.5f, 0.5f);
    GreyRegion(box, x + w - hw, y + hh, hw, h - bh, 0.5f, 0.5f, 1.0f, 0.5f);
}

void GUI_DrawTooltip(const GuiTooltipScene& around) {
    GuiTooltipText text;
    if (!GUI_ShownTooltip(&text)) {
        return;
    }
    const GuiItem& item = *text.item;
    int32_t w = text.w;
    // The whole box stays on the screen, its wider line included.
    int64_t centre = (int64_t)item.x + 32 + item.w / 2;
    int32_t x = (int32_t)std::clamp<int64_t>(centre, kTooltipMargin, std::max(kTooltipMargin, kTooltipRightEdge - w));
    int32_t lines = text.lines;
    // Level with its item, beside what stands on its row, clear of the
    // other buttons' and texts' words and of the pictures (the menu's logo
    // and title, its level picture or recent achievements).
    GuiTooltipBox box;
    box.left = (int64_t)x - 10;
    box.right = (int64_t)x + w + 10;
    box.below = (int64_t)item.y - 30;
    box.above = (int64_t)item.y + item.h + kTooltipGap + kTooltipBase + 19 * (lines - 1);
    box.down = kTooltipBase + 19 * (lines - 1);
    box.up = (int64_t)guiPictures[GUI_PIC_OVERLAY_BASE].fileHeight - 22 + 22 * lines - box.down;
    box.beside = (int64_t)item.y + item.h / 2 - (box.up - box.down) / 2;
    GuiTooltipSpot spot = GUI_PlaceTooltip(box, item, around);
    x = (int32_t)std::clamp<int64_t>((int64_t)x + spot.dx, kTooltipMargin, std::max(kTooltipMargin, kTooltipRightEdge - w));
    int32_t y = (int32_t)std::clamp<int64_t>(spot.y, kTooltipBase + 19 * (lines - 1), 598);
    float alpha = text.alpha;
    GL_DrawPanelLines(x - 10, y - kTooltipBase - 19 * (lines - 1), w + 20, lines, alpha);
    if (text.two) {
        drawLayer.text(x + w / 2 - text.w2 / 2, y - 18, guiTextColor, 0.5f, alpha, 0, item.tip2);
    }
    drawLayer.text(x + w / 2 - text.w1 / 2, y, guiTextColor, 0.5f, alpha, 0, item.tip1);
}

void GUI_Draw() {
    uint32_t now = sysRealClock;
    drawLayer.setOrtho(0);
    DrawBackdrop();
    GuiRect band[2];
    int32_t bandCount = 0;
    GuiRect pictures[GUI_MAX_IMAGES];
    int32_t pictureCount = 0;
    if (guiMessagePage) {
        DrawTerminal(now);
    } else {
        DrawBand(now);
        bandCount = BandPictures(band);
        pictureCount = DrawPagePictures(pictures);
    }
    GUI_DrawHintBar();
    for (int32_t i = 0; i < numGuiItems && i < GUI_MAX_ITEMS; i++) {
        GUI_DrawItem(guiItems[i], true);
    }
    GuiTooltipScene around;
    around.entries = guiItems;
    around.entryCount = G_ClampInt(numGuiItems, 0, GUI_MAX_ITEMS);
    around.pictures = pictures;
    around.pictureCount = pictureCount;
    around.decorations = band;
    around.decorationCount = bandCount;
    GUI_DrawTooltip(around);
    if (inputMouseShowUntil >= now) {
        GUI_DrawPointer(0, inputPointerX, inputPointerY);
    }
}

PLIXO_GAME_END
