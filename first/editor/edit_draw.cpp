// The first game's own drawing in the shared editor screen: its trigger
// boxes by type (with how far a brick falls), the entity markers and
// linedef end arrows with the "world/pointer" sprite, the polygons as the
// game draws them, and the selected trigger's texts.
#include <cstdio>

#include "editor/editor.h"
#include "frontend/gui.h"
#include "platform/input/input.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"

PLIXO_GAME_BEGIN

namespace {

const float kDragged = 0.9f;
const float kResting = 0.3f;

const SpriteRecord* PointerSprite() {
    int32_t s = glWorldSprites[WORLD_SPRITE_POINTER];
    return s >= 0 && s <= SPRITE_MAX_STATIC ? &glSprites[s] : &glSprites[SPRITE_MAX_STATIC];
}

}  // namespace

void Edit_DrawMapPolygon(int32_t polygon) {
    if (polygon >= 0 && polygon < MAP_MAX_POLYGONS) {
        drawLayer.polygonDirect(&mapPolygons[polygon]);
    }
}

void Edit_DrawGameGrid(int32_t) {}

// The hovered texture list entry's box.
void Edit_DrawHoveredTexture() {
    if (guiHovering && guiHoverItem.kind == EDIT_KIND_TEXTURE_LIST) {
        Edit_DrawPanelBox(650, 200, 150, 150, true);
    }
}

// The first corner's point is lit while corner 0 or 3 is dragged, the
// second's while corner 1 or 2 is, both while Shift moves the whole box;
// the size and a box being drawn stay dim.
void Edit_TriggerTextLevels(bool drawn, bool moving, int32_t corner, float* levels) {
    bool whole = moving && inputKeys[KEY_SHIFT];
    levels[0] = whole || (moving && (corner == 0 || corner == 3)) ? kDragged : kResting;
    levels[1] = !drawn && (whole || (moving && (corner == 1 || corner == 2))) ? kDragged : kResting;
    levels[2] = kResting;
}

// The arrows at both ends of the selected linedef point to its floor side.
void Edit_DrawLinedefMarkers(int32_t linedef) {
    if (linedef < 0 || linedef >= MAP_MAX_LINEDEFS) {
        return;
    }
    const Linedef& l = mapLinedefs[linedef];
    int32_t kind = mapLinedefKinds[linedef];
    bool ceiling = kind == LINEDEF_CEIL || kind == LINEDEF_MCEIL;
    float turn = l.x1 == l.x2 ? (ceiling ? 0.0f : 180.0f) : (ceiling ? -90.0f : 90.0f);
    drawLayer.spriteFrame(PointerSprite(), 0, l.x1, l.y1, turn, 1.0f, false, true, false);
    drawLayer.spriteFrame(PointerSprite(), 0, l.x2, l.y2, turn, 1.0f, false, true, false);
}

// Triggers that switch something stand out red until they are linked.
int32_t Edit_TriggerColourGroup(int32_t type) {
    static const EditTypeGroup groups[] = {
        {EDIT_COLOUR_OBJECT,
         {TRIGGER_BREAKAWAY, TRIGGER_BRICK, TRIGGER_CLOCK, TRIGGER_ENVDAMAGE, TRIGGER_GUIDE, TRIGGER_HOLOGRAM,
          TRIGGER_LAYER, TRIGGER_TEXBLOCK, TRIGGER_WINDOW}},
        {EDIT_COLOUR_EXIT, {TRIGGER_EXIT}},
        {EDIT_COLOUR_SOUND, {TRIGGER_MUSIC, TRIGGER_SFX, TRIGGER_SOUND, TRIGGER_STREAM}},
        {EDIT_COLOUR_WATER, {TRIGGER_WATER, TRIGGER_WATERFALL}},
        {EDIT_COLOUR_SWITCH,
         {TRIGGER_ALWAYS, TRIGGER_DELAY, TRIGGER_FIELD, TRIGGER_LOCK, TRIGGER_PULSE, TRIGGER_RESTORE, TRIGGER_ROTAWAY,
          TRIGGER_TELEPORT, TRIGGER_TERMINAL, TRIGGER_TRIGGER}},
    };
    return Edit_FindTypeGroup(groups, (int32_t)(sizeof(groups) / sizeof(groups[0])), type);
}

void Edit_DrawTriggerTexture(const Trigger& t) {
    G_DrawTriggerTexture(t.xMin, t.yMin, t.xMax - t.xMin, t.yMax - t.yMin, Edit_TriggerTexture(t.value), 0,
                         t.extra != 0, false);
}

// How far the brick falls.
void Edit_DrawSelectedTriggerMarks(const Trigger& t, bool highlight) {
    if (!highlight && t.type == TRIGGER_BRICK) {
        int32_t cx = (int32_t)(((int64_t)t.xMin + t.xMax) / 2);
        int64_t to = (int64_t)t.yMin - t.link;
        drawLayer.line(cx, t.yMin - 1, cx, G_SaturateInt(to), 0.0f, 0.8f, 0.8f, 1.0f);
    }
}

void Edit_DrawEntityMarker(const Entity& e, float x, float y, bool selected) {
    float colour[3];
    Edit_MarkerColour(e, colour);
    float s1 = e.width;
    float s2 = e.height;
    if (selected) {
        const EntityDef& def = G_DefOf(e);
        // A free aimer standing still turns with its aim, not its facing.
        bool aimer = def.stats[STAT_THINK] == AI_AIM && e.moveType == MOVE_NONE;
        float turn = aimer ? e.angle : (e.facingLeft ? 180.0f : 0.0f);
        drawLayer.spriteFrame(PointerSprite(), 0, x, y, turn, 1.0f, false, true, false);
        float extra = s1 != s2 ? s1 : 0.0f;
        Edit_DrawRectOutline(G_FloatToInt(x - s1), G_FloatToInt(y - s1), G_FloatToInt(x + s1), G_FloatToInt(y + s2 + extra), colour[0], colour[1],
                             colour[2], 1);
    }
    float f = selected ? 1.0f : 0.5f;
    if (!e.hidden) {
        drawLayer.rect(G_FloatToInt(x - 5.0f), G_FloatToInt(y - 5.0f), 10, 10, colour[0] * f, colour[1] * f, colour[2] * f, 1.0f);
    } else {
        Edit_DrawRectOutline(G_FloatToInt(x - 4.0f), G_FloatToInt(y - 4.0f), G_FloatToInt(x + 4.0f), G_FloatToInt(y + 4.0f), colour[0] * f,
                             colour[1] * f, colour[2] * f, 2);
    }
    // The game's debug boxes show the health; the editor never does.
    if (!editActive && e.health > 0) {
        char number[16];
        snprintf(number, sizeof(number), "%d", e.health);
        drawLayer.text(G_FloatToInt(x), G_FloatToInt(y - s1 - 32.0f), colour, 1.0f, 1.0f, 0, number);
    }
}

void Edit_DrawGamePanelExtras() {
    Edit_DrawFanWheel();
}

void Edit_DrawTooltip() {
    GUI_DrawTooltip();
}

PLIXO_GAME_END
