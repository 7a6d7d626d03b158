// The first game's trigger textures (a box covered with a level texture,
// its floor or plate strip and the entities fixed to the texture), image
// regions of the trigger drawers, and front polygons.
#include "platform/gl/gl.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"
#include "world/map.h"

// Covers trigger boxes with level textures and draws the quads of front polygons. A box is built
// up in order: the texture as a polygon, then an optional darkened edge and top strip, then the
// entities fixed to each tile. Picture regions and front polygons take shorter ways, straight to
// the draw layer. Vertex colours come from the shared world tint, and the box and front polygon
// routines set the draw colour back to white after their quads.
PLIXO_GAME_BEGIN

namespace {

// The strip one texture-height tall whose top lies one unit above the box.
void DrawTopStrip(int32_t x, int32_t y, int32_t w, int32_t h, int32_t stripTexture) {
    if (!GL_ValidTextureSlot(stripTexture)) {
        return;
    }
    const ImageRecord* strip = &glTextures[stripTexture];
    // The size is divided by below, so an empty picture has to leave here.
    if (strip->width == 0 || strip->height == 0) {
        return;
    }
    float top = (float)y + (float)h + 1.0f;
    float bottom = top - (float)strip->height;
    // The strip repeats sideways and isn't stretched: a box 256 wide over a strip 64 wide gives 4
    // repeats.
    float r = (float)w / (float)strip->width;
    const DrawVertex quad[4] = {
        Draw_MakeVertex((float)x, bottom, 0.0f, 0.0f, glWorldColor, 1.0f),
        Draw_MakeVertex((float)x, top, 0.0f, 1.0f, glWorldColor, 1.0f),
        Draw_MakeVertex((float)(x + w), bottom, r, 0.0f, glWorldColor, 1.0f),
        Draw_MakeVertex((float)(x + w), top, r, 1.0f, glWorldColor, 1.0f),
    };
    drawLayer.strip(strip, quad, 4);
}

// The texture's entity once per tile, at the same place in every tile,
// counted from the box's top-left corner downward.
void DrawTextureEntities(int32_t x, int32_t y, int32_t w, int32_t h, int32_t texture, bool flicker) {
    // The caller has already checked the texture slot; this is the separate limit of the entity
    // table.
    if (texture >= TEX_MAX_ENTITIES) {
        return;
    }
    const TextureEntity& fixed = glTextureEntities[texture];
    if (fixed.entity < 0 || fixed.entity >= numEntityDefs || fixed.entity >= ENTITY_MAX_DEFS) {
        return;
    }
    const ImageRecord& image = glTextures[texture];
    int32_t tileWidth = (int32_t)image.width;
    int32_t tileHeight = (int32_t)image.height;
    // A texture without size would repeat the entity forever.
    if (tileWidth <= 0 || tileHeight <= 0) {
        return;
    }
    // Works on a copy, so the flicker flag doesn't stick to the template that other entities are
    // made from.
    Entity copy = entityTemplates[fixed.entity];
    if (flicker) {
        copy.fxFlicker = 1;
    }
    // The place is stored in percent of a tile: 25 in a tile 128 wide is 32, so in a box 256 wide
    // the entity stands at 32 and 160.
    int64_t startX = G_FloatToInt((float)fixed.x * 0.01f * (float)tileWidth);
    int64_t startY = G_FloatToInt((float)fixed.y * 0.01f * (float)tileHeight);
    int64_t top = (int64_t)y + h;
    // Rows step by a negative height because they are counted from the top while y grows upward.
    CellGrid grid = {(double)(x + startX), (double)tileWidth, G_StepCount(w - startX, tileWidth),
                     (double)(top - startY), -(double)tileHeight, G_StepCount(h - startY, tileHeight), false};
    auto cell = [&](const GridCell& c) {
        // Repeats the grid's own origin and steps in integers; the two must stay in agreement, or
        // entities would be drawn away from the cells being walked.
        float px = (float)(x + startX + c.column * tileWidth), py = (float)(top - startY - c.row * tileHeight);
        G_DrawEntityPart(copy, copy, px, py, 1.0f, 1.0f, false, true);
    };
    G_WalkPooledCells(WORK_TEXTURE_ENTITIES, grid, TEXTURE_ENTITY_MARGIN, cell);
}

}  // namespace

// Mode 0 or less draws the texture and its entities alone, 1 adds the dark band and the floor
// strip, and 2 or more adds the plate strip.
void G_DrawTriggerTexture(int32_t x, int32_t y, int32_t w, int32_t h, int32_t texture, int32_t mode, bool shaded,
                          bool flicker) {
    if (!GL_ValidTextureSlot(texture) || !glTextures[texture].loaded) {
        return;
    }
    MapPolygon box = {};
    // Corners go clockwise from the top left, so the later pairs hold the top right, bottom right
    // and bottom left.
    box.points[0][0] = (float)x;
    box.points[0][1] = (float)(y + h);
    box.points[1][0] = (float)(x + w);
    box.points[1][1] = (float)(y + h);
    box.points[2][0] = (float)(x + w);
    box.points[2][1] = (float)y;
    box.points[3][0] = (float)x;
    box.points[3][1] = (float)y;
    box.numPoints = 4;
    box.anchor = 0;
    box.texture = texture;
    box.shade = shaded ? 1 : 0;
    drawLayer.polygonDirect(&box);

    if (mode == 1) {
        // The floor's bottom edge darkens over 16 units.
        const float black[3] = {0.0f, 0.0f, 0.0f};
        // Black that is clear at 16 units up and solid at the bottom edge, about half way at 8. It
        // has no picture, so its texture coordinates are all zero.
        const DrawVertex band[4] = {
            Draw_MakeVertex((float)(x + w), (float)(y + 16), 0.0f, 0.0f, black, 0.0f),
            Draw_MakeVertex((float)x, (float)(y + 16), 0.0f, 0.0f, black, 0.0f),
            Draw_MakeVertex((float)(x + w), (float)y, 0.0f, 0.0f, black, 1.0f),
            Draw_MakeVertex((float)x, (float)y, 0.0f, 0.0f, black, 1.0f),
        };
        drawLayer.strip(nullptr, band, 4);
        DrawTopStrip(x, y, w, h, glTextureWorldFloor);
    } else if (mode >= 2) {
        DrawTopStrip(x, y, w, h, glTextureWorldPlate);
    }
    // The strips carry their own vertex colours, so the colour is reset before the entities are
    // drawn.
    drawLayer.color(1.0f, 1.0f, 1.0f, 1.0f);
    DrawTextureEntities(x, y, w, h, texture, flicker);
}

void G_DrawTriggerImage(ImageRecord image, float x, float y, int32_t w, int32_t h, float s0, float t0, float s1,
                        float t1, float alpha, bool dim) {
    float colour[3] = {glWorldColor[0], glWorldColor[1], glWorldColor[2]};
    if (dim) {
        for (int32_t i = 0; i < 3; i++) {
            // Dimmed pictures take 70 percent of the shade colour in place of the world tint, held
            // within 0 to 1: a part of 0.5 becomes 0.35.
            colour[i] = G_ClampFloat(glShadeColor[i] * 0.7f, 0.0f, 1.0f);
        }
    }
    drawLayer.imageRegion(&image, x, y, w, h, s0, t0, s1, t1, colour, alpha);
}

void GL_DrawFrontPolygon(int32_t polygon) {
    if (polygon < 0 || polygon >= numMapFrontPolygons || polygon >= MAP_MAX_FRONT_POLYGONS) {
        return;
    }
    const MapPolygon& p = mapFrontPolygons[polygon];
    if (!GL_ValidTextureSlot(p.texture)) {
        return;
    }
    // Repeats along the polygon only; across it the picture is shown exactly once.
    float r = (float)Map_FrontPolygonRepeat(p);
    // Fourth, first, third, second: the strip's zig-zag over the quad.
    const DrawVertex strip[4] = {
        Draw_MakeVertex(p.points[3][0], p.points[3][1], 0.0f, 0.0f, glWorldColor, 1.0f),
        Draw_MakeVertex(p.points[0][0], p.points[0][1], 0.0f, 1.0f, glWorldColor, 1.0f),
        Draw_MakeVertex(p.points[2][0], p.points[2][1], r, 0.0f, glWorldColor, 1.0f),
        Draw_MakeVertex(p.points[1][0], p.points[1][1], r, 1.0f, glWorldColor, 1.0f),
    };
    drawLayer.strip(&glTextures[p.texture], strip, 4);
    drawLayer.color(1.0f, 1.0f, 1.0f, 1.0f);
}

PLIXO_GAME_END
