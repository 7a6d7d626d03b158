// One frame of a running sequence of the first game: the whole view's
// offset, turn, zoom and scissor around the pictures of the back passes
// and the world, then darkness, the speaker's message box, front pictures,
// texts, glare, dim, top pictures and buttons on the screen.
#include <cmath>

#include "effects/effects.h"
#include "effects/hud.h"
#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"
#include "world/map.h"
#include "world/theme.h"

PLIXO_GAME_BEGIN

float viewInvScale = 1.0f;

namespace {

const SequenceFlag& View(int32_t slot) {
    return seqViewFlags[slot];
}

// The whole view's scale: ZOOM (limited by SCALE), else MAGNIFY, else
// SCALE; the drawn scale is its square.
float ViewScale() {
    const SequenceFlag& zoom = View(SEQ_FLAG_ZOOM);
    const SequenceFlag& magnify = View(SEQ_FLAG_MAGNIFY);
    const SequenceFlag& scale = View(SEQ_FLAG_SCALE);
    if (zoom.a != 0.0f) {
        return Seq_FlagZoom(-1, zoom.a, zoom.b, scale.a);
    }
    if (magnify.a != 0.0f) {
        return Seq_FlagMagnify(magnify.a, magnify.b, 0.0f);
    }
    return scale.a;
}

// Pushes the whole view's transform; returns how many pushes to pop.
int32_t PushView() {
    const SequenceFlag& moveX = View(SEQ_FLAG_MOVEX);
    const SequenceFlag& moveY = View(SEQ_FLAG_MOVEY);
    float ox = moveX.a != 0.0f ? Seq_FlagMove(moveX.a, moveX.b, 0.0f) : 0.0f;
    float oy = moveY.a != 0.0f ? Seq_FlagMove(moveY.a, moveY.b, 0.0f) : 0.0f;
    int32_t pushes = 0;
    const SequenceFlag& rotate = View(SEQ_FLAG_ROTATE);
    if (rotate.a != 0.0f) {
        drawLayer.pushRotate(0.0f, 0.0f, Seq_FlagRotate(rotate.a, rotate.b, 0.0f));
        pushes++;
    }
    float s = ViewScale();
    if (s != 1.0f) {
        float drawn = s * s;
        if (drawn > 0.0f) {
            viewInvScale = 1.0f / drawn;
        }
        drawLayer.pushScale(0.0f, 0.0f, drawn);
        pushes++;
    }
    G_ScreenShake();
    int32_t tx = G_FloatToInt(ox - (float)fxShakeOffset[0]);
    int32_t ty = G_FloatToInt(oy - (float)fxShakeOffset[1]);
    cameraX = G_SaturateInt(400 - (int64_t)tx);
    cameraY = G_SaturateInt(300 - (int64_t)ty);
    drawLayer.pushTranslate((float)tx, (float)ty);
    return pushes + 1;
}

// The first entity that stands in for the speaker, or the player when the
// scene has no entities; false when entities exist but none stands in.
bool Speaker(Entity* speaker) {
    if (numEntities <= 0) {
        *speaker = players[0];
        return true;
    }
    for (int32_t i = 0; i < numEntities && i < ENTITY_MAX_PLACED; i++) {
        if (G_DefOf(entities[i]).flags[DEF_AI_STANDIN]) {
            *speaker = entities[i];
            return true;
        }
    }
    return false;
}

// The layer a picture button shows: the next one while hovered.
void DrawPictureButton(const GuiItem& item) {
    int32_t count = G_ClampInt(numMapLayers, 0, SEQ_MAX_PICTURES);
    if (item.aux < 0 || item.aux >= count) {
        return;
    }
    bool hovered = guiHovering && guiHoverItem.id == item.id;
    int32_t layer = G_ClampInt(item.aux + (hovered ? 1 : 0), 0, count - 1);
    const ImageRecord& own = mapLayerImages[item.aux];
    const ImageRecord& shown = mapLayerImages[layer];
    // Both pictures share a centre.
    int64_t x = (int64_t)item.x + ((int64_t)own.fileWidth - (int64_t)shown.fileWidth) / 2;
    int64_t y = (int64_t)item.y + ((int64_t)own.fileHeight - (int64_t)shown.fileHeight) / 2;
    drawLayer.image(G_SaturateInt(x), G_SaturateInt(y), &shown, 1.0f, true);
}

// An item of either list: counters and scores by their own drawers,
// picture buttons (of the buttons only) as pictures, the rest as the menu
// draws them, which the promotion switch leaves out of the buttons.
void DrawItem(const GuiItem& item, bool button) {
    switch (item.kind) {
        case SEQ_KIND_PICTURE_BUTTON:
            if (button) {
                DrawPictureButton(item);
            }
            break;
        case SEQ_KIND_SCORE:
            GL_DrawCounterBox(item.x, item.y, item.param, 1.0f, 0, item.aux ? 1 : 0);
            break;
        case SEQ_KIND_COUNTER:
            Seq_DrawTimer(item);
            break;
        default:
            if (!button || sysPromo == 0) {
                GUI_DrawItem(item);
            }
            break;
    }
}

void DrawGlare() {
    const SequenceFlag& glare = View(SEQ_FLAG_GLARE);
    float g = Seq_FlagFade(-1, glare.a, glare.b, SEQ_FLAG_GLARE);
    if (g >= 1.0f && fxScreenFlash <= 0.0f) {
        return;
    }
    float a = G_ClampFloat(1.0f - g, 0.0f, 1.0f);
    float f = G_ClampFloat(fxScreenFlash, 0.0f, 0.5f);
    drawLayer.blend(true);
    drawLayer.rect(0, 0, 800, 600, 1.0f, 1.0f, 1.0f, G_ClampFloat(a + f * a, 0.0f, 1.0f));
    drawLayer.blend(false);
    drawLayer.color(1.0f, 1.0f, 1.0f, 1.0f);
    if (fxScreenFlash > 0.0f) {
        fxScreenFlash = fmaxf(fxScreenFlash - (float)sysFrameMs * 0.002f, 0.0f);
    }
}

void DrawDim() {
    const SequenceFlag& dim = View(SEQ_FLAG_DIM);
    float d = Seq_FlagFade(-1, dim.a, dim.b, SEQ_FLAG_DIM);
    if (d >= 1.0f) {
        return;
    }
    gameFadeLevel = G_ClampFloat(d, 0.0f, 1.0f);
    drawLayer.rect(0, 0, 800, 600, 0.0f, 0.0f, 0.0f, G_ClampFloat(1.0f - d, 0.0f, 1.0f));
    drawLayer.color(1.0f, 1.0f, 1.0f, 1.0f);
}

}  // namespace

void Seq_DrawTimer(const GuiItem& item) {
    int64_t seconds = ((int64_t)item.param - (int64_t)gameClocks[CLOCK_REAL]) / 1000;
    char text[24];
    if (seconds < 0) {
        snprintf(text, sizeof(text), ":00");
    } else if (seconds > 9) {
        snprintf(text, sizeof(text), ":%lld", (long long)seconds);
    } else {
        snprintf(text, sizeof(text), ":0%lld", (long long)seconds);
    }
    drawLayer.text(item.x, item.y, cfgGuiColor, 1.0f, 1.0f, 1, text);
}

void Seq_Draw(bool capture) {
    G_UpdateThemeColors();
    int32_t pushes = PushView();
    if (seqViewScissor) {
        const SequenceFlag& corner = View(SEQ_VIEW_SCISSOR);
        const SequenceFlag& size = View(SEQ_VIEW_SCISSORSIZE);
        drawLayer.scissor(G_FloatToInt(corner.a), G_FloatToInt(corner.b), G_FloatToInt(size.a),
                          G_FloatToInt(size.b), true);
    }
    if (seqMapBackdrop) {
        G_DrawMapLayers(0.0f, G_SaturateInt((int64_t)cameraX - 400), G_SaturateInt((int64_t)cameraY - 300), true);
    }
    Seq_DrawPictures(0);
    G_DrawFrame(true);
    drawLayer.scissorOff();
    Seq_DrawPictures(1);
    for (int32_t k = 0; k < pushes; k++) {
        drawLayer.pop();
    }

    G_DrawDarkness(themeDarkness);
    G_DrawScreenFlash();
    Entity speaker;
    if (Speaker(&speaker)) {
        GL_DrawMessageBox(speaker);
    }
    Seq_DrawPictures(2);
    for (int32_t i = 0; i < numSeqTexts && i < SEQ_MAX_TEXTS; i++) {
        DrawItem(seqTexts[i], false);
    }
    DrawGlare();
    DrawDim();
    Seq_DrawPictures(3);
    for (int32_t i = 0; i < numSeqButtons && i < SEQ_MAX_BUTTONS; i++) {
        if (Seq_ButtonDrawn(seqButtons[i], capture)) {
            DrawItem(seqButtons[i], true);
        }
    }
    if (!guiActive && !capture && sysPromo == 0) {
        GUI_DrawTooltip();
        GUI_DrawPointer(0, inputPointerX, inputPointerY);
    }
}

PLIXO_GAME_END
