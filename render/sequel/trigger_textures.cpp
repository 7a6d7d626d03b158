// Textured trigger rectangles with their floor edges and texture entities,
// the shaded image strip, breakable walls and bricks, and fade boxes.
#include "game/entity.h"
#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/snd/snd.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"
#include "world/map.h"
#include "world/theme.h"

// Turns map triggers into calls on drawLayer. G_DrawBreakableTrigger reads a trigger and its
// linedefs, chooses a texture and two floor styles, and passes them to G_DrawTriggerTexture, which
// fills the rectangle, lays the edge strips and end caps over it and then places one entity per
// texture tile. Texture slots are looked up through Texture, so an index outside the table drops
// that piece instead of reading past the array. Heights grow upward: y is the lower side of a box
// and y + h the upper.
PLIXO_GAME_BEGIN

namespace {

// A slot inside the table comes back even when nothing is loaded in it, so the caller has to test
// loaded or the size itself.
const ImageRecord* Texture(int32_t index) {
    if (index < 0 || index >= TEX_MAX_SLOTS) {
        return nullptr;
    }
    return &glTextures[index];
}

// One piece of a floor edge: the image stretched from (x, y) over the
// width given (the image's own when fullWidth), bright.
void EdgePiece(int32_t texture, float x, float y, int32_t w, bool fullWidth, float s0, float t0, float s1,
               float t1) {
    const ImageRecord* image = Texture(texture);
    if (image == nullptr) {
        return;
    }
    int32_t width = fullWidth ? (int32_t)image->width : w;
    G_DrawShadedImageRegion(image, x, y, width, (int32_t)image->height, s0, t0, s1, t1, 1.0f, false, true);
}

// The result is the s coordinate at the far end: 256 units over a picture 64 wide gives 4 repeats.
float Repeat(int32_t w, uint32_t pitch) {
    // A strip over a picture without width has no repeat.
    return pitch > 0 ? (float)w / (float)pitch : 0.0f;
}

}  // namespace

// Corners run upper left, upper right, lower right, lower left: x 10, y 20, w 30, h 40 gives
// (10,60), (40,60), (40,20), (10,20).
void G_RectPolygon(MapPolygon* p, int32_t x, int32_t y, int32_t w, int32_t h, int32_t texture, bool shaded) {
    *p = MapPolygon{};
    p->points[0][0] = (float)x;
    p->points[0][1] = (float)(y + h);
    p->points[1][0] = (float)(x + w);
    p->points[1][1] = (float)(y + h);
    p->points[2][0] = (float)(x + w);
    p->points[2][1] = (float)y;
    p->points[3][0] = (float)x;
    p->points[3][1] = (float)y;
    p->numPoints = 4;
    p->texture = texture;
    p->shade = shaded ? 1 : 0;
    p->anchor = -1;
}

void G_DrawShadedImageRegion(const ImageRecord* image, float x, float y, int32_t w, int32_t h, float s0, float t0,
                             float s1, float t1, float alpha, bool shaded, bool bright) {
    if (image == nullptr) {
        return;
    }
    float colour[3];
    for (int32_t i = 0; i < 3; i++) {
        // bright counts only together with shaded, where leaving it out dims the shade colour to
        // 70 percent; unshaded regions take the world colour either way.
        float c = shaded ? glShadeColor[i] * (bright ? 1.0f : 0.7f) : glWorldColor[i];
        colour[i] = G_ClampFloat(c, 0.0f, 1.0f);
    }
    drawLayer.imageRegion(image, x, y, w, h, s0, t0, s1, t1, colour, alpha);
}

// top and bottom are floor style indexes, and -1 leaves that edge out. Edges are drawn even if the
// fill texture is not loaded, but the entities need it for their tile size.
void G_DrawTriggerTexture(int32_t x, int32_t y, int32_t w, int32_t h, int32_t tex, bool shaded, bool broken,
                          int32_t top, int32_t bottom) {
    const ImageRecord* image = Texture(tex);
    bool loaded = image != nullptr && image->loaded;
    if (loaded) {
        MapPolygon polygon;
        G_RectPolygon(&polygon, x, y, w, h, tex, shaded);
        drawLayer.polygon(&polygon, true);
    }

    // The upper edge reaches one unit above the box: with y 0, h 100 and a strip 16 high it spans
    // 85 to 101.
    int32_t edgeTop = y + h + 1;
    if (top >= 0 && top < numFloorStyles && floorStyles[top].floorTexture >= 0) {
        const FloorStyle& style = floorStyles[top];
        const ImageRecord* strip = Texture(style.floorTexture);
        if (strip != nullptr) {
            float sy = (float)edgeTop - (float)strip->height;
            // The strip is inset by 11 units at both ends, where the caps go, yet its repeat count
            // comes from the full width.
            EdgePiece(style.floorTexture, (float)(x + 11), sy, w - 22, false, 0.0f, 0.0f, Repeat(w, strip->width), 1.0f);
        }
        const ImageRecord* end = Texture(style.floorPointTexture);
        if (end != nullptr) {
            float ey = (float)edgeTop - (float)end->height;
            EdgePiece(style.floorPointTexture, (float)(x - 5), ey, 0, true, 0.0f, 0.0f, 1.0f, 1.0f);
            // Swapping s0 and s1 mirrors the cap. With x 100, w 200 and a cap 16 wide, the left
            // one starts at 95 and the right one spans 289 to 305.
            EdgePiece(style.floorPointTexture, (float)(x + w + 5) - (float)end->width, ey, 0, true, 1.0f, 0.0f, 0.0f,
                      1.0f);
        }
    }
    if (bottom >= 0 && bottom < numFloorStyles && floorStyles[bottom].floorTexture >= 0) {
        const FloorStyle& style = floorStyles[bottom];
        // The ceiling strip repeats by the width of the floor texture, not its own, so that record
        // must exist too.
        const ImageRecord* pitch = Texture(style.floorTexture);
        if (Texture(style.ceilingTexture) != nullptr && pitch != nullptr) {
            EdgePiece(style.ceilingTexture, (float)(x + 11), (float)(y - 1), w - 22, false, 0.0f, 1.0f,
                      Repeat(w, pitch->width), 0.0f);
        }
        const ImageRecord* end = Texture(style.ceilingPointTexture);
        if (end != nullptr) {
            // t runs from 1 to 0 here, which turns the ceiling pieces upside down compared with
            // the floor pieces.
            EdgePiece(style.ceilingPointTexture, (float)(x - 5), (float)(y - 1), 0, true, 0.0f, 1.0f, 1.0f, 0.0f);
            EdgePiece(style.ceilingPointTexture, (float)(x + w + 5) - (float)end->width, (float)(y - 1), 0, true, 1.0f,
                      1.0f, 0.0f, 0.0f);
        }
    }
    drawLayer.color(1.0f, 1.0f, 1.0f, 1.0f);

    // loaded already proves tex is a valid texture slot; the entity table has its own limit and
    // needs this second test.
    if (!loaded || tex >= TEX_MAX_ENTITIES) {
        return;
    }
    const TextureEntity& te = glTextureEntities[tex];
    if (te.entity < 0 || te.entity >= numEntityDefs) {
        return;
    }
    int32_t tw = (int32_t)image->width;
    int32_t th = (int32_t)image->height;
    // Tiles step by the texture's size; a texture of size 0 has no tiles.
    if (tw <= 0 || th <= 0) {
        return;
    }
    // A copy, so that marking it broken leaves the shared template as it was.
    Entity e = entityTemplates[te.entity];
    if (broken) {
        e.broken = 1;
    }
    // Entity offsets are percentages of a tile: te.x 50 on a texture 64 wide is 32 units.
    int64_t ox = G_FloatToInt((float)te.x * 0.01f * (float)tw);
    int64_t oy = G_FloatToInt((float)te.y * 0.01f * (float)th);
    int64_t boxTop = (int64_t)y + h;
    // Columns step right and rows step down from the upper side: boxTop 300, oy 10, th 64 puts row
    // 2 at 162.
    CellGrid grid = {(double)(x + ox), (double)tw, G_StepCount(w - ox, tw), (double)(boxTop - oy), -(double)th,
                     G_StepCount(h - oy, th), false};
    auto cell = [&](const GridCell& c) {
        int64_t px = x + ox + c.column * tw, py = boxTop - oy - c.row * th;
        drawLayer.mark("G_DrawEntityPart", G_SaturateInt(px), G_SaturateInt(py));
        G_DrawEntityPart(e, e, (float)px, (float)py, 1.0f, 1.0f, 0, true);
    };
    G_WalkPooledCells(WORK_TEXTURE_ENTITIES, grid, TEXTURE_ENTITY_MARGIN, cell);
}

// The x, y, w, h box serves only the textured kind; a trigger with extra above 3 is placed by its
// own centre and its second linedef.
void G_DrawBreakableTrigger(int32_t t, int32_t x, int32_t y, int32_t w, int32_t h, bool edges, bool shaded) {
    if (t < 0 || t >= numMapTriggers) {
        return;
    }
    const Trigger& r = mapTriggers[t];
    int32_t o = r.object;
    int32_t first = G_ObjectLinedef(o, 0);
    int32_t next = G_ObjectLinedef(o, 1);
    if (r.extra <= 3) {
        int32_t top = -1;
        int32_t bottom = -1;
        if (edges) {
            int32_t third = G_ObjectLinedef(o, 2);
            top = first >= 0 ? mapLinedefFloors[first] : -1;
            bottom = third >= 0 ? mapLinedefFloors[third] : -1;
        }
        int32_t tex = r.number;
        if (r.state == TRIGGER_STATE_SPENT && tex >= 0 && tex < TEX_MAX_SLOTS) {
            int32_t damage = glTextureDamage[tex];
            // A spent trigger shows the damage texture, or keeps its own when that entry is out of
            // range.
            tex = damage >= 0 && damage < TEX_MAX_SLOTS ? damage : tex;
        }
        G_DrawTriggerTexture(x, y, w, h, tex, shaded, false, top, bottom);
    } else if (next >= 0 && r.number >= 0 && r.number < MAP_MAX_LAYERS) {
        drawLayer.sprite(&mapLayerImages[r.number], r.centerX, mapLinedefs[next].y1 + (float)(r.height / 2), 0, 0,
                         0.0f, 1.0f, 1.0f, false, false, false);
    }
    if (r.extra >= 2 && r.extra <= 4 && next >= 0 && o >= 0) {
        int32_t state = mapTriggerObjects[o].state;
        // The elevator loop is requested on every draw while the object moves; a closing one whose
        // brick breaks stays silent.
        if (state == OBJECT_STATE_RISING || (state == OBJECT_STATE_CLOSING && !Map_BrickBreaks(r))) {
            float ly = mapLinedefs[next].y1;
            Snd_RequestLoop(t, 0, SND_WORLD_LOOP_ELEVATOR, 0, 0.5f, (float)r.xMin, ly, r.xMax, (int32_t)ly - 16, 1,
                            1.0f);
        }
    }
}

// A link of 0 or less fills the box with solid black. Otherwise the opaque side is left for 1,
// right for 2, upper for 3 and lower for 4, fading to clear at the opposite side.
void G_DrawFadeTrigger(int32_t t) {
    if (t < 0 || t >= numMapTriggers) {
        return;
    }
    const Trigger& r = mapTriggers[t];
    int32_t m = r.link;
    if (m <= 0) {
        drawLayer.rect(r.xMin, r.yMin, r.width, r.height, 0.0f, 0.0f, 0.0f, 1.0f);
        return;
    }
    auto corner = [](float x, float y, bool opaque) {
        return DrawVertex{x, y, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, opaque ? 1.0f : 0.0f};
    };
    float x0 = (float)r.xMin, x1 = (float)r.xMax, y0 = (float)r.yMin, y1 = (float)r.yMax;
    DrawVertex v[4] = {
        corner(x0, y0, m == 1 || m == 4),
        corner(x0, y1, m == 1 || m == 3),
        corner(x1, y0, m == 2 || m == 4),
        corner(x1, y1, m == 2 || m == 3),
    };
    drawLayer.strip(nullptr, v, 4);
}

PLIXO_GAME_END
