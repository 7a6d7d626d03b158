// What the panel shows besides its buttons: the hovered objects' names, the
// previews of the palette entry and of the selected entity, the selection's
// coordinates, a polygon's vertex list and the magnifier. The games differ
// in sizes, brightness and which triggers carry an entity (editor.h).
#include <GL/gl.h>

#include <cstdio>

#include "editor/editor.h"
#include "effects/hud.h"
#include "frontend/gui.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"

// Draws the informational part of the editor panel from the editor's shared selection, hover and
// drag state, which it reads without changing. Edit_DrawObjectPanel runs a row of helpers, each of
// which returns early when its subject is not selected or hovered. Edit_DrawPolygonPanel does the
// same for polygons and adds the magnifier. The magnifier works in two steps through
// glMonitorTexture: Edit_GrabMagnifier copies a block of the frame into it, and Edit_DrawMagnifier
// shows that block enlarged, so the grab has to come first for the picture to be current.
PLIXO_GAME_BEGIN

namespace {

const float kWhite[3] = {1.0f, 1.0f, 1.0f};
// Brightness of coordinates that are following the mouse, against kResting for those standing
// still.
const float kDragged = 0.9f;
const float kResting = 0.3f;
// The magnifier's block of the frame, and its texture of 128 pixels.
const int32_t kBlock = EDIT_MAGNIFIER_BLOCK;
const int32_t kPatchSize = 128;
const int32_t kMagnifierSize = 2 * EDIT_MAGNIFIER_BLOCK;
const int32_t kPaletteKind = EDIT_KIND_PALETTE;

// The per-game constant chooses between the configurable white and the fixed one.
const float* TextColour() {
    return EDIT_TEXTS_IN_WHITE_COLOUR ? cfgWhiteColor : kWhite;
}

// The format must take exactly two integers, or fewer, since a and b are all it is given. Longer
// results are cut to 63 characters.
void Text(int32_t x, int32_t y, float brightness, const char* format, int32_t a, int32_t b) {
    char text[64];
    snprintf(text, sizeof(text), format, a, b);
    drawLayer.text(x, y, TextColour(), brightness, 1.0f, 0, text);
}

// Tells only that the button is held; callers combine it with editGrabbedPart or editDrawing to
// learn what moves.
bool Dragging() {
    return inputMouse[0] != 0;
}

// An entity drawn in a preview box, scissored to the box, standing on its
// lowest point above baseY.
void PreviewEntity(const Entity& e, int32_t baseY, int32_t scissorY) {
    if (Edit_PreviewHidden(G_DefOf(e))) {
        return;
    }
    // The box spans x 560 to 784, so the entity's x of 672 is its middle. The scissor has to be
    // switched off afterwards, or later drawing would be clipped to the box.
    drawLayer.scissor(560, scissorY, 224, 168, true);
    G_DrawEntity(e, 672.0f, (float)baseY + e.width - e.height * 0.5f, 1.0f, 1.0f, false);
    drawLayer.scissorOff();
}

// Collects the texts first, because the box's width depends on the widest of them, then draws the
// box and the lines over it.
void HoverBox() {
    if (!Edit_PointerInMapView()) {
        return;
    }
    bool entity = editHoverEntity >= 0 && editHoverEntity < numEntities && editHoverEntity < ENTITY_MAX;
    // The clamp keeps the lines within texts, which has one row for each possible trigger and one
    // for the entity.
    int32_t triggers = G_ClampInt(numEditHoverTriggers, 0, EDIT_MAX_HOVER_TRIGGERS);
    int32_t lines = (entity ? 1 : 0) + triggers;
    if (lines == 0) {
        return;
    }
    char texts[EDIT_MAX_HOVER_TRIGGERS + 1][EDIT_VALUE_TEXT_LENGTH];
    int32_t n = 0;
    if (entity) {
        int32_t def = Edit_DefIndex(entities[editHoverEntity]);
        Str_Copy(texts[n++], G_ValidDef(def) ? entityDefs[def].name : "undefined", EDIT_VALUE_TEXT_LENGTH);
    }
    for (int32_t k = 0; k < triggers; k++) {
        int32_t i = editHoverTriggers[k];
        // An index out of range reads record 0, so the access stays inside mapTriggers.
        const Trigger& t = mapTriggers[i >= 0 && i < MAP_MAX_TRIGGERS ? i : 0];
        const char* name = t.type < TRIGGER_TYPE_COUNT ? triggerTypes[t.type].name : "";
        if (Edit_HoverShowsValue(t.type)) {
            snprintf(texts[n++], EDIT_VALUE_TEXT_LENGTH, "%s (%s)", name, t.value);
        } else {
            Str_Copy(texts[n++], name, EDIT_VALUE_TEXT_LENGTH);
        }
    }
    int32_t widest = 0;
    for (int32_t k = 0; k < n; k++) {
        int32_t w = GL_TextWidth(texts[k], 0);
        widest = w > widest ? w : widest;
    }
    // Five units of margin on either side of the widest text, with the box centred on the pointer.
    int32_t width = widest + 10;
    int32_t px = inputPointerX;
    int32_t py = inputPointerY;
    GL_DrawPanelLines(px - width / 2, py + 2, width, lines, 1.0f);
    // The top line names the entity; each line below it is 22 lower.
    for (int32_t k = 0; k < n; k++) {
        // With three lines the offsets are 44, 22 and 0, so the first text ends up on top.
        int32_t y = py + EDIT_HOVER_BASELINE + 22 * (n - 1 - k);
        float level = entity && k == 0 ? 1.0f : EDIT_HOVER_TRIGGER_LEVEL;
        drawLayer.text(px - GL_TextWidth(texts[k], 0) / 2, y, cfgGuiColor, level, 1.0f, 0, texts[k]);
    }
}

// Palette buttons are added with the definition's index as their parameter, so the hovered
// button's param leads straight to the template to draw.
void PalettePreview() {
    if (!guiHovering || guiHoverItem.kind != kPaletteKind || !G_ValidDef(guiHoverItem.param)) {
        return;
    }
    int32_t def = guiHoverItem.param;
    Edit_DrawPanelBox(544, 200, 256, 200, true);
    PreviewEntity(entityTemplates[def], 250, 216);
    Edit_DrawTypeLabel(544, def);
}

// True for a lone selected entity or start point, and otherwise for a selected trigger whose type
// shows an entity. A group of two or more fails the first test.
bool OneEntityOrCarrier() {
    if (editEntitySelected && numEditGroup < 2) {
        return true;
    }
    const Trigger* t = Edit_SelectedTriggerRecord();
    return t && Edit_TriggerShowsEntity(t->type);
}

// Draws the clipboard copy that Edit_EntityPanel fills, with its hidden flag cleared. It gives way
// while the palette is open, where PalettePreview shows the hovered entry instead. Definition 0
// gets no preview.
void ClipboardPreview() {
    int32_t def = Edit_DefIndex(editEntityClipboard);
    if (def <= 0 || !G_ValidDef(def) || !OneEntityOrCarrier() || Edit_PanelEndsWith(kPaletteKind) ||
        Edit_PanelEndsWith(EDIT_KIND_TRIGGER_TYPE_LIST)) {
        return;
    }
    PreviewEntity(editEntityClipboard, 50, 16);
    Edit_DrawTypeLabel(800, def);
}

void EntityTexts() {
    if (!editEntitySelected || numEditGroup > 1 || Edit_PanelEndsWith(kPaletteKind)) {
        return;
    }
    // Reads the live record, not the clipboard copy, so the numbers follow the entity while
    // Edit_MoveEntities shifts it.
    const Entity* e = Edit_EntityRecord(editSelEntity);
    if (e) {
        Text(180, 150, Dragging() ? kDragged : kResting, "X[%d] Y[%d]", G_FloatToInt(e->x), G_FloatToInt(e->y));
    }
}

void LinedefTexts() {
    int32_t s = editSelLinedef;
    // The line being drawn is stored one past the counted ones, so index numMapLinedefs is
    // accepted only while drawing.
    bool drawn = editDrawing && editSelTrigger < 0;
    if (s < 0 || s >= MAP_MAX_LINEDEFS || (s >= numMapLinedefs && !(drawn && s == numMapLinedefs))) {
        return;
    }
    const Linedef& l = mapLinedefs[s];
    char title[32];
    snprintf(title, sizeof(title), "Linedef #%d", s);
    drawLayer.text(180, 170, cfgGuiColor, 1.0f, 1.0f, 0, title);
    // Until the line is finished its second end is the mouse position, not the stored x2 and y2.
    float x2 = drawn ? (float)editMouseMap[0] : l.x2;
    float y2 = drawn ? (float)editMouseMap[1] : l.y2;
    // An end moves when it is grabbed, or the whole line does.
    bool whole = Dragging() && (editGrabbedPart < 0 || inputKeys[KEY_SHIFT]);
    bool startMoves = whole || (Dragging() && editGrabbedPart == 0);
    bool endMoves = drawn || whole || (Dragging() && editGrabbedPart == 1);
    Text(546, 170, startMoves ? kDragged : kResting, "X[%d] Y[%d]", G_FloatToInt(l.x1), G_FloatToInt(l.y1));
    Text(546, 130, endMoves ? kDragged : kResting, "X[%d] Y[%d]", G_FloatToInt(x2), G_FloatToInt(y2));
    float dx = x2 - l.x1;
    float dy = y2 - l.y1;
    // For an offset of 30 across and 40 up the three rows read 50, 30 and 40. The grid counts are
    // whole divisions, so a remainder is dropped.
    int32_t length = G_FloatToInt(G_Distance(l.x1, l.y1, x2, y2));
    Text(560, 60, kResting, "%d (%d grid)", length, length / EDIT_GRID);
    int32_t across = G_FloatToInt(dx < 0.0f ? -dx : dx);
    int32_t up = G_FloatToInt(dy < 0.0f ? -dy : dy);
    Text(560, 40, kResting, "%d (%d grid)", across, across / EDIT_GRID);
    Text(560, 20, kResting, "%d (%d grid)", up, up / EDIT_GRID);
}

void TriggerTexts() {
    const Trigger* t = Edit_SelectedTriggerRecord();
    if (!t) {
        return;
    }
    // The texture list takes over the panel, so the hovered texture is drawn in place of the
    // coordinates.
    if (Edit_PanelEndsWith(EDIT_KIND_TEXTURE_LIST)) {
        Edit_DrawHoveredTexture();
        return;
    }
    if (Edit_PanelEndsWith(kPaletteKind) || Edit_PanelEndsWith(EDIT_KIND_MULTITAP_LIST) ||
        Edit_PanelEndsWith(EDIT_KIND_TRIGGER_TYPE_LIST)) {
        return;
    }
    bool drawn = editDrawing != 0;
    // The drawn rectangle is held by its xMin, yMax corner, and the opposite corner follows the
    // mouse until drawing ends.
    int32_t x2 = drawn ? editMouseMap[0] : t->xMax;
    int32_t y2 = drawn ? editMouseMap[1] : t->yMin;
    bool moving = Dragging() && !drawn;
    float levels[3];
    // Fills one brightness for each row: first corner, second corner and size.
    Edit_TriggerTextLevels(drawn, moving, editGrabbedPart, levels);
    Text(180, 150, levels[0], "X[%d] Y[%d]", t->xMin, t->yMax);
    Text(180, 131, levels[1], "X[%d] Y[%d]", x2, y2);
    // The subtraction is done in 64 bits and then saturated, because two far-apart 32-bit
    // coordinates could overflow. The result is negative when the mouse is left of the first
    // corner, hence the sign change below.
    int32_t w = G_SaturateInt((int64_t)x2 - t->xMin);
    int32_t h = G_SaturateInt((int64_t)t->yMax - y2);
    Text(180, 112, levels[2], "W[%d] H[%d]", w < 0 ? -w : w, h < 0 ? -h : h);
}

// The vertex list lines: four to a column, 240 apart.
void VertexLine(int32_t index, float brightness, const char* text) {
    // Index 5 is the second row of the second column: x 320 + 240 = 560, y 80 - 20 = 60.
    int32_t x = 320 + 240 * (index / 4);
    int32_t y = 80 - 20 * (index % 4);
    drawLayer.text(x, y, TextColour(), brightness, 1.0f, 0, text);
}

void VertexList(const MapPolygon& p) {
    int32_t count = Map_PolygonPoints(p);
    bool drawn = editDrawing != 0;
    bool moving = Dragging() && !editNoDrag && !drawn;
    // Holding shift, or grabbing no single vertex, moves the whole polygon, so each line lights
    // up.
    bool wholeMoves = moving && (editGrabbedPart < 0 || inputKeys[KEY_SHIFT]);
    char text[64];
    for (int32_t k = 0; k < count; k++) {
        snprintf(text, sizeof(text), "#%d: X[%d] Y[%d]", k + 1, G_FloatToInt(p.points[k][0]),
                 G_FloatToInt(p.points[k][1]));
        bool lit = wholeMoves || (moving && editGrabbedPart == k);
        VertexLine(k, lit ? EDIT_VERTEX_MOVED_LEVEL : EDIT_VERTEX_RESTING_LEVEL, text);
    }
    // A further line for the next vertex appears only while drawing, and only if the polygon has
    // room for one.
    if (!drawn || count >= MAP_MAX_POLYGON_POINTS) {
        return;
    }
    // A polygon needs three points before it can close. The first point is converted to integers
    // because the mouse position is in integers.
    bool onFirst = count >= 3 && G_FloatToInt(p.points[0][0]) == editMouseMap[0] &&
                   G_FloatToInt(p.points[0][1]) == editMouseMap[1];
    if (onFirst) {
        Str_Copy(text, "Close polygon", sizeof(text));
    } else {
        snprintf(text, sizeof(text), "#%d: X[%d] Y[%d]", count + 1, editMouseMap[0], editMouseMap[1]);
    }
    VertexLine(count, EDIT_VERTEX_MOVED_LEVEL, text);
}

}  // namespace

// The label is set against rightX and grows to the left. For rightX 800 and a text 100 wide the
// panel runs from 679 to 799 and the text starts at 689.
void Edit_DrawTypeLabel(int32_t rightX, int32_t definition) {
    if (!G_ValidDef(definition)) {
        return;
    }
    const char* text = entityDefs[definition].description;
    // Descriptions of one character count as none. The order matters: the second character is
    // looked at only when the first is not the terminator.
    if (text[0] == 0 || text[1] == 0) {
        return;
    }
    int32_t width = GL_TextWidth(text, 0);
    GL_DrawPanelLines(rightX - width - 21, 200, width + 20, 1, 1.0f);
    drawLayer.text(rightX - width - 11, 208, kWhite, 0.5f, 1.0f, 0, text);
}

void Edit_GrabMagnifier() {
    if (glMonitorTexture == 0) {
        return;
    }
    // The block is centred on the pointer in window coordinates, then pushed back inside the
    // frame. Near an edge the pointer is therefore no longer at its centre.
    int32_t x = G_ClampInt(vidViewportX + inputPointerX - kBlock / 2, vidViewportX, vidWidth - kBlock);
    int32_t y = G_ClampInt(vidViewportY + inputPointerY - kBlock / 2, vidViewportY, vidHeight - kBlock);
    drawLayer.copyToTexture(glMonitorTexture, x, y, kBlock, kBlock);
}

void Edit_DrawMagnifier() {
    if (glMonitorTexture == 0) {
        return;
    }
    // Over its own place it moves aside, or where the game frames it in a
    // box, it goes.
    bool overIt = inputPointerX > EDIT_MAGNIFIER_AREA_X && inputPointerY < EDIT_MAGNIFIER_AREA_TOP;
    if (overIt && EDIT_MAGNIFIER_BOXED) {
        return;
    }
    int32_t x = overIt ? 0 : EDIT_MAGNIFIER_X;
    if (EDIT_MAGNIFIER_BOXED) {
        Edit_DrawPanelBox(650, 200, 150, 150, true);
    }
    // A temporary image record that borrows the shared texture, so that the ordinary image drawing
    // can be used on it.
    ImageRecord patch = glEmptyImage;
    patch.width = patch.fileWidth = kPatchSize;
    patch.height = patch.fileHeight = kPatchSize;
    patch.texture = glMonitorTexture;
    patch.hasTexture = 1;
    patch.loaded = 1;
    // Only a corner of the texture holds the block, so only that share is drawn; a block of 64 in
    // 128 would give 0.5.
    const float extent = (float)kBlock / (float)kPatchSize;
    // Every pixel of the block twice as large and sharp, then the texture's
    // own filtering back for the monitors that share it.
    glBindTexture(GL_TEXTURE_2D, glMonitorTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    drawLayer.imageRegion(&patch, (float)x, (float)EDIT_MAGNIFIER_Y, kMagnifierSize, kMagnifierSize, 0.0f, 0.0f,
                          extent, extent, kWhite, 1.0f);
    // Bound again because the filter calls act on whichever texture is bound, and the drawing in
    // between may have changed that.
    glBindTexture(GL_TEXTURE_2D, glMonitorTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

void Edit_DrawPolygonPanel() {
    // Comes before the selection test, so the magnifier also works with no polygon selected.
    if (Edit_PointerInMapView()) {
        Edit_DrawMagnifier();
    }
    const MapPolygon* p = Edit_SelectedPolygonRecord();
    if (!p) {
        return;
    }
    // With the pointer above the panel the vertex list is shown even though the texture list is
    // open.
    if (Edit_PanelEndsWith(EDIT_KIND_TEXTURE_LIST) && inputPointerY <= EDIT_PANEL_TOP) {
        Edit_DrawHoveredTexture();
        return;
    }
    if (!editBoxPolygon) {
        VertexList(*p);
    }
}

void Edit_DrawObjectPanel() {
    HoverBox();
    PalettePreview();
    ClipboardPreview();
    EntityTexts();
    LinedefTexts();
    TriggerTexts();
}

PLIXO_GAME_END
