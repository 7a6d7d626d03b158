// One frame of a running sequence: the view transform of the cut and the
// whole-view flags, the pictures of the back passes and the world under
// it, then overlays, acid, speech, front pictures, texts, glare, dim, top
// pictures and buttons on the screen.
#include <cmath>

#include "effects/effects.h"
#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"
#include "world/map.h"
#include "world/theme.h"

// Turns the state of a running sequence (flags, delays, cuts, clocks) into drawing calls on
// drawLayer. Seq_Draw drives a frame: it sums the cut and the whole-view flags into one transform,
// draws the scene under it, then drops it for what stands fixed on the screen. Each picture adds
// its own rotation and scale on top of whatever transform is current, and gives both back. Drawing
// also writes shared state, namely glViewScale, the camera position, drugTripLevel, gameFadeLevel
// and the decaying fxScreenFlash, so the order of the calls matters and a second call in a frame
// is not neutral.
PLIXO_GAME_BEGIN

namespace {

// Whole-view flag pair.
const SequenceFlag& View(int32_t slot) {
    return seqViewFlags[slot];
}

float DelaySeconds(int32_t slot) {
    return (float)seqViewDelays[slot] / 1000.0f;
}

// The camera translation and zoom of the latest cut that has begun.
void ApplyCut(float* tx, float* ty, float* zoom) {
    int32_t now = G_SaturateInt((int64_t)gameClocks[CLOCK_REAL]);
    // Searches from the last cut back and takes the first that has begun, so the order in the
    // table decides, not the larger start time. With none begun the caller's defaults stay
    // untouched.
    for (int32_t i = G_ClampInt(numSeqCuts, 0, SEQ_MAX_CUTS) - 1; i >= 0; i--) {
        const CameraCut& cut = seqCuts[i];
        if (cut.start > 0 && cut.start < now) {
            *tx = (float)cut.x;
            *ty = (float)cut.y;
            *zoom = (float)cut.zoom * 0.01f;
            return;
        }
    }
}

// A speed-like first value of 0 means the flag is unset and adds nothing, so the results of
// several slots can simply be summed.
float ViewMove(int32_t slot) {
    const SequenceFlag& f = View(slot);
    return f.a != 0.0f ? Seq_FlagMove(f.a, f.b, DelaySeconds(slot)) : 0.0f;
}

// The view's zoom factor from ZOOM, MAGNIFY and SCALE.
float ViewZoom(float zoom) {
    uint32_t world = gameClocks[CLOCK_WORLD];
    const SequenceFlag& scale = View(SEQ_FLAG_SCALE);
    const SequenceFlag& z = View(SEQ_FLAG_ZOOM);
    const SequenceFlag& magnify = View(SEQ_FLAG_MAGNIFY);
    // Once its delay has passed, ZOOM wins over MAGNIFY and takes SCALE as an argument instead of
    // a factor. Until then the code below applies as if ZOOM were unset. The 64-bit comparison
    // keeps a negative delay from turning into a huge unsigned one.
    if (z.a != 0.0f && (int64_t)world > (int64_t)seqViewDelays[SEQ_FLAG_ZOOM]) {
        return zoom * Seq_FlagZoom(-1, z.a, z.b, scale.a);
    }
    if (magnify.a == 0.0f) {
        return zoom * scale.a;
    }
    if ((int64_t)world > (int64_t)seqViewDelays[SEQ_FLAG_MAGNIFY]) {
        zoom *= Seq_FlagMagnify(magnify.a, magnify.b, DelaySeconds(SEQ_FLAG_MAGNIFY));
    }
    // Beside MAGNIFY, SCALE is added as its distance from 1, not multiplied: a zoom of 1.2 with a
    // scale of 1.5 gives 1.7. This holds during MAGNIFY's delay too.
    if (scale.a != 1.0f) {
        zoom += scale.a - 1.0f;
    }
    return zoom;
}

// Speech of the scene: one box a side, from the first speaker of that side
// that shows one; the first player's own boxes when nobody spoke.
void DrawSpeech() {
    bool sideDrawn[2] = {false, false};
    bool any = false;
    for (int32_t i = 0; i < numEntities; i++) {
        int32_t side = G_DefOf(entities[i]).values[DV_AI_STANDIN];
        if (side < 1) {
            continue;
        }
        // A value of 1 is the first side and anything above it the second; values below 1 were
        // skipped as no speaker.
        int32_t s = side > 1 ? 1 : 0;
        if (sideDrawn[s]) {
            continue;
        }
        Entity speaker = entities[i];
        // The side counts as taken only when a box was really drawn, so a silent entity leaves it
        // open for a later one.
        if (GL_DrawMessageBox(speaker)) {
            sideDrawn[s] = true;
            any = true;
        }
    }
    if (!any) {
        Entity player = players[0];
        GL_DrawMessageBox(player);
    }
}

void DrawAcid() {
    const SequenceFlag& acid = View(SEQ_VIEW_ACID);
    if (!(acid.a > 0.0f || acid.b > 0.0f)) {
        return;
    }
    uint32_t now = gameClocks[CLOCK_REAL];
    drugTripLevel = 1.0f;
    // The level is set to full on each frame and lowered only after the stop event, counted from
    // that event's time, so the fade needs no state of its own.
    if (seqEvents[SEQ_EVENT_STOPACID]) {
        drugTripLevel = G_TimeFadeOut(seqEventTimes[SEQ_EVENT_STOPACID], now, 0, 1000);
    }
    Entity player = players[0];
    FX_ScreenDistortion(player, 0, acid.a > 0.0f, acid.b > 0.0f, now);
}

// An item by its kind: a picture button (of the buttons only), a score, a
// counter, or any other as the menu draws it, which the promotion switch
// leaves out of the buttons.
void DrawItem(const GuiItem& item, bool button) {
    switch (item.kind) {
        case SEQ_KIND_PICTURE_BUTTON:
            if (button) {
                Seq_DrawPictureButton(item);
            }
            break;
        case SEQ_KIND_SCORE:
            drawLayer.text(item.x, item.y, guiTextColor, 0.8f, 1.0f, 0, item.label);
            break;
        case SEQ_KIND_COUNTER:
            Seq_DrawTimer(item);
            break;
        default:
            if (!button || !sysPromo) {
                GUI_DrawItem(item, false);
            }
            break;
    }
}

// BLIT takes precedence over FADE and makes the picture either fully there or gone. ALPHA then
// multiplies the result; its second value tells that it is set, so an opacity of 0 can be asked
// for. A fade of 0.25 with an alpha of 0.5 gives 0.75 * 0.5 = 0.375.
float Opacity(int32_t p) {
    const SequenceFlag* f = seqPictureFlags[p];
    float opacity;
    if (f[SEQ_FLAG_BLIT].a == 0.0f) {
        const SequenceFlag& fade = f[SEQ_FLAG_FADE];
        opacity = fade.a == 0.0f ? 1.0f : 1.0f - Seq_FlagFadeDelayed(p, fade.a, fade.b, SEQ_FLAG_FADE);
    } else {
        const SequenceFlag& blit = f[SEQ_FLAG_BLIT];
        const SequenceFlag& extra = f[SEQ_FLAG_BLITRANDOMIZE];
        opacity = Seq_FlagBlink(p, blit.a, blit.b, extra.a, extra.b) ? 1.0f : 0.0f;
    }
    if (f[SEQ_FLAG_ALPHA].b > 0.0f) {
        opacity *= f[SEQ_FLAG_ALPHA].a;
    }
    return opacity;
}

// The flags and the position come from p, the image from layer, so the two may differ. The quad is
// built around the origin and the rotation is placed at the picture's centre, which makes turning
// and scaling work about that centre.
void DrawPicture(int32_t p, int32_t layer, float opacity) {
    const SequenceFlag* f = seqPictureFlags[p];
    const ImageRecord& image = mapLayerImages[layer];
    const MapLayer& placed = mapLayers[p];
    SeqPictureQuad q = Seq_PictureQuad(image, layer, f[SEQ_FLAG_REPEAT]);
    float hw = q.hw, hh = q.hh;
    const SequenceFlag& constant = f[SEQ_FLAG_BLITCONSTANT];
    const SequenceFlag& moveX = f[SEQ_FLAG_MOVEX];
    const SequenceFlag& moveY = f[SEQ_FLAG_MOVEY];
    float mx = moveX.a != 0.0f ? Seq_FlagMove(moveX.a, moveX.b, constant.a) : 0.0f;
    float my = moveY.a != 0.0f ? Seq_FlagMove(moveY.a, moveY.b, constant.a) : 0.0f;
    const SequenceFlag& rotate = f[SEQ_FLAG_ROTATE];
    const SequenceFlag& angle = f[SEQ_FLAG_ANGLE];
    float turn = 0.0f;
    if (rotate.a != 0.0f || angle.a != 0.0f) {
        turn = Seq_FlagRotate(rotate.a, rotate.b, constant.a) + angle.a;
    }
    drawLayer.pushRotate((float)Map_PictureX(placed) + mx + hw, (float)placed.bottom + my + hh, turn);
    const SequenceFlag& scale = f[SEQ_FLAG_SCALE];
    const SequenceFlag& zoom = f[SEQ_FLAG_ZOOM];
    const SequenceFlag& magnify = f[SEQ_FLAG_MAGNIFY];
    float factor = 1.0f;
    if (zoom.a != 0.0f) {
        factor = Seq_FlagZoom(p, zoom.a, zoom.b, scale.a);
        // ZOOM and MAGNIFY factors are squared, as the view's zoom is, so 1.5 draws at 2.25 times
        // the size. A SCALE standing alone is used as it is.
        factor *= factor;
    } else if (magnify.a != 0.0f) {
        factor = Seq_FlagMagnify(magnify.a, magnify.b, constant.a);
        factor *= factor;
        if (scale.a != 1.0f) {
            factor += scale.a;
        }
    } else if (scale.a != 1.0f) {
        factor = scale.a;
    }
    drawLayer.pushScale(0.0f, 0.0f, factor);

    const SequenceFlag& dim = f[SEQ_FLAG_DIM];
    float v = Seq_FlagFade(p, dim.a, dim.b, SEQ_FLAG_DIM);
    bool additive = f[SEQ_FLAG_HARDLIGHT].b > 0.0f;
    if (additive) {
        drawLayer.blend(true);
    }
    const float grey[3] = {v, v, v};
    // OFFSET moves the quad inside the rotated and scaled space, so the picture then swings around
    // its old centre instead of turning in place.
    float x0 = f[SEQ_FLAG_OFFSET].a - hw, x1 = f[SEQ_FLAG_OFFSET].a + hw;
    float y0 = f[SEQ_FLAG_OFFSET].b - hh, y1 = f[SEQ_FLAG_OFFSET].b + hh;
    drawLayer.imageQuad(&image, x0, y0, x1, y1, q.s0, q.t0, q.s1, q.t1, grey, opacity);
    drawLayer.pop();
    drawLayer.pop();
    if (additive) {
        drawLayer.blend(false);
    }
}

}  // namespace

// Neither index is checked here: p must be valid for the picture flags and mapLayers, and layer
// for mapLayerImages.
void Seq_DrawPicture(int32_t p, int32_t layer) {
    float opacity = Opacity(p);
    if (opacity <= 0.0f || !mapLayerImages[layer].hasTexture) {
        return;
    }
    DrawPicture(p, layer, opacity);
}

void Seq_DrawItems() {
    for (int32_t i = 0; i < G_ClampInt(numSeqTexts, 0, SEQ_MAX_TEXTS); i++) {
        DrawItem(seqTexts[i], false);
    }
}

void Seq_DrawTimer(const GuiItem& item) {
    int32_t total = item.param > 0 ? item.param : 0;
    int32_t now = G_SaturateInt((int64_t)gameClocks[CLOCK_REAL]);
    // The clock stops at the total, and a negative total counts as 0, so the left half never runs
    // past the right one.
    int32_t elapsed = now < total ? now : total;
    int32_t parts[2][3];
    G_SplitTime(parts[0], elapsed, true);
    G_SplitTime(parts[1], total, true);
    char text[] = "_:__/_:__";
    // Where each half starts in the text. In the second half, parts of 1 and 15 put 1 at index 5,
    // then 1 and 5 at 7 and 8. Each place holds one digit, so a first part of 10 shows as 0.
    const int32_t at[2] = {0, 5};
    for (int32_t k = 0; k < 2; k++) {
        text[at[k]] = (char)('0' + parts[k][1] % 10);
        text[at[k] + 2] = (char)('0' + parts[k][2] / 10 % 10);
        text[at[k] + 3] = (char)('0' + parts[k][2] % 10);
    }
    drawLayer.text(item.x, item.y, guiTextColor, 0.3f, 1.0f, 0, text);
}

void Seq_DrawPictureButton(const GuiItem& item) {
    int32_t count = G_ClampInt(numMapLayers, 0, SEQ_MAX_PICTURES);
    // A button whose picture is not there draws nothing.
    if (item.aux < 0 || item.aux >= count) {
        return;
    }
    bool hovered = guiHovering && guiHoverItem.id == item.id;
    // The hover picture is the next layer after the button's own. For the last layer the clamp
    // leads back to the same one, and the button looks unchanged.
    int32_t layer = G_ClampInt(item.aux + (hovered ? 1 : 0), 0, count - 1);
    int32_t x = item.x, y = item.y;
    if (layer != item.aux) {
        // The hover picture sits centred where the button's picture sits,
        // wherever the script put the button.
        const ImageRecord& own = mapLayerImages[item.aux];
        const ImageRecord& shown = mapLayerImages[layer];
        // Half the difference in size is the shift: an own width of 100 and a hover width of 120
        // move x by 50 - 60 = -10.
        x = G_SaturateInt((int64_t)x + own.fileWidth / 2 - (int64_t)(shown.fileWidth / 2));
        y = G_SaturateInt((int64_t)y + own.fileHeight / 2 - (int64_t)(shown.fileHeight / 2));
    }
    drawLayer.image(x, y, &mapLayerImages[layer], 1.0f, true);
}

void Seq_DrawFlash(float glare) {
    if (glare < 1.0f || fxScreenFlash > 0.0f) {
        float w = G_ClampFloat(1.0f - glare, 0.0f, 1.0f);
        // The flash only strengthens the glare, by at most half: a glare of 0.6 gives w = 0.4, and
        // a flash of 0.5 raises the alpha to 0.4 + 0.2 = 0.6. At a glare of 1 the alpha is 0
        // whatever the flash.
        float alpha = G_ClampFloat(G_ClampFloat(fxScreenFlash, 0.0f, 0.5f) * w + w, 0.0f, 1.0f);
        drawLayer.blend(true);
        drawLayer.rect(0, 0, 800, 600, 1.0f, 1.0f, 1.0f, alpha);
        drawLayer.blend(false);
        drawLayer.color(1.0f, 1.0f, 1.0f, 1.0f);
    }
    if (fxScreenFlash > 0.0f) {
        // Loses 0.002 per millisecond, so a flash of 1 lasts half a second. The decay happens in
        // the drawing, once per call.
        fxScreenFlash = fmaxf(fxScreenFlash - (float)sysFrameMs * 0.002f, 0.0f);
    }
}

void Seq_DrawBlackFade(float dim) {
    if (dim >= 1.0f) {
        return;
    }
    drawLayer.rect(0, 0, 800, 600, 0.0f, 0.0f, 0.0f, 1.0f - dim);
    // Written only while the view is dimmed; at full brightness the early return leaves the level
    // as others set it.
    gameFadeLevel = G_ClampFloat(dim, 0.0f, 1.0f);
}

void Seq_Draw(bool capture) {
    glViewScale = 1.0f;
    drawLayer.setOrtho(0);
    G_UpdateThemeColors();

    float tx = 0.0f, ty = 0.0f, zoom = 1.0f;
    ApplyCut(&tx, &ty, &zoom);
    tx += ViewMove(SEQ_FLAG_MOVEX);
    ty += ViewMove(SEQ_FLAG_MOVEY);
    tx += ViewMove(SEQ_VIEW_ALT_MOVEX);
    ty += ViewMove(SEQ_VIEW_ALT_MOVEY);
    const SequenceFlag& rotate = View(SEQ_FLAG_ROTATE);
    const SequenceFlag& angle = View(SEQ_FLAG_ANGLE);
    float turn = 0.0f;
    if (rotate.a != 0.0f || angle.a != 0.0f) {
        turn = Seq_FlagRotate(rotate.a, rotate.b, DelaySeconds(SEQ_FLAG_ROTATE)) + angle.a;
    }
    // The view's matrix: turned, then zoomed about the screen's centre,
    // then moved. The overlay drawing gives back the first of the three.
    drawLayer.pushRotate(0.0f, 0.0f, turn);
    zoom = ViewZoom(zoom);
    if (zoom != 1.0f) {
        // A cut at 150 per cent becomes 1.5, then 2.25 here, and glViewScale 1 / 2.25. The shift
        // below is (1 - 2.25) * 400 = -500, which keeps x = 400 in place: 400 * 2.25 - 500 = 400.
        // A zoom of 0 leaves glViewScale at 1 rather than dividing by it.
        zoom *= zoom;
        if (zoom > 0.0f) {
            glViewScale = 1.0f / zoom;
        }
    }
    drawLayer.pushScale((1.0f - zoom) * 400.0f, (1.0f - zoom) * 300.0f, zoom);
    G_ScreenShake();
    const SequenceFlag& offset = View(SEQ_FLAG_OFFSET);
    tx = tx - (float)fxShakeOffset[0] + (float)G_FloatToInt(offset.a);
    ty = ty - (float)fxShakeOffset[1] + (float)G_FloatToInt(offset.b);
    // The camera is the level point at the screen's centre, hence the opposite sign: a translation
    // of 100 puts it at 300.
    cameraX = G_FloatToInt(400.0f - tx);
    cameraY = G_FloatToInt(300.0f - ty);
    drawLayer.pushTranslate((float)G_FloatToInt(tx), (float)G_FloatToInt(ty));

    bool clipped = false;
    bool shown = true;
    if (seqViewScissor) {
        const SequenceFlag& corner = View(SEQ_VIEW_SCISSOR);
        const SequenceFlag& size = View(SEQ_VIEW_SCISSORSIZE);
        clipped = drawLayer.scissor(G_FloatToInt(corner.a), G_FloatToInt(corner.b), G_FloatToInt(size.a),
                                    G_FloatToInt(size.b), true);
        // When the scissor call returns false, the back pictures and the world are skipped
        // altogether, and there is no scissor to switch off afterwards.
        shown = clipped;
    }
    if (shown) {
        Seq_DrawPictures(-2);
        // A cut far out may put the camera near the integer limits.
        G_DrawMapLayers(G_SaturateInt((int64_t)cameraX - G_FloatToInt(glViewScale * 400.0f)),
                        G_SaturateInt((int64_t)cameraY - 300), false);
        Seq_DrawPictures(0);
        G_DrawFrame(true);
    }
    if (clipped) {
        drawLayer.scissorOff();
    }
    // Drawn after the scissor is off but still under the view's transform, so these pictures move
    // with the scene yet may reach outside its clipped area.
    Seq_DrawPictures(1);
    if (seqBackItems) {
        Seq_DrawItems();
    }

    // Takes off the translation and the scale. The rotation stays until G_DrawOverlays, so that
    // call must remain directly behind these two for the stack to balance.
    drawLayer.pop();
    drawLayer.pop();
    G_DrawOverlays();
    G_DrawScreenFlash();
    DrawAcid();
    DrawSpeech();
    Seq_DrawPictures(2);
    if (!seqBackItems) {
        Seq_DrawItems();
    }
    const SequenceFlag& glare = View(SEQ_FLAG_GLARE);
    Seq_DrawFlash(Seq_FlagFade(-1, glare.a, glare.b, SEQ_FLAG_GLARE));
    const SequenceFlag& dim = View(SEQ_FLAG_DIM);
    Seq_DrawBlackFade(Seq_FlagFade(-1, dim.a, dim.b, SEQ_FLAG_DIM));
    Seq_DrawPictures(3);
    for (int32_t i = 0; i < G_ClampInt(numSeqButtons, 0, SEQ_MAX_BUTTONS); i++) {
        if (Seq_ButtonDrawn(seqButtons[i], capture)) {
            DrawItem(seqButtons[i], true);
        }
    }
    if (!guiActive && !capture && !sysPromo) {
        GuiTooltipScene around;
        around.entries = seqButtons;
        around.entryCount = G_ClampInt(numSeqButtons, 0, SEQ_MAX_BUTTONS);
        around.texts = seqTexts;
        around.textCount = G_ClampInt(numSeqTexts, 0, SEQ_MAX_TEXTS);
        GUI_DrawTooltip(around);
        if (inputMouseShowUntil >= sysRealClock) {
            GUI_DrawPointer(0, inputPointerX, inputPointerY);
        }
    }
}

PLIXO_GAME_END
