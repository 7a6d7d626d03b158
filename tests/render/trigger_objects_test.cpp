// Trigger-object drawing read back through the recording draw layer: which
// pass draws an object, the textured rectangles, breakables and fades, and
// the doors, lamps, buttons, locks, closets and force walls.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/entity.h"
#include "game/game.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "platform/util/util.h"
#include "render/draw.h"
#include "render/render.h"
#include "tests/game/game_test_support.h"
#include "tests/render/render_test_support.h"
#include "tests/support/test_paths.h"
#include "tests/world/world_test_support.h"
#include "world/map.h"
#include "world/theme.h"

namespace {

// Every clock starts at this value, so tests write a timer as an offset from it: kNow + 75 has 75
// ms to run, kNow - 1 has just passed. It is well above zero, which leaves room for times in the
// past without an unsigned wrap, and keeps a timer of 0 meaning long over.
constexpr uint32_t kNow = 20000;
// The position in this list is the index into glWorldSprites, so the order has to agree with the
// world sprite constants the drawers use. The array size is fixed by NUM_WORLD_SPRITES: a name too
// many does not compile, but a name too few leaves a null pointer that SetUp would hand to
// Str_Copy.
const char* const kWorldNames[NUM_WORLD_SPRITES] = {
    "world/coopswitch", "world/dispenser", "world/door_front", "world/door_side", "world/elevator",
    "world/emitter",    "world/grass",     "world/guncloset",  "world/lock",      "world/screen",
    "world/teleport",   "world/terminal",  "world/trigger",    "world/video",     "world/x_icons1",
    "world/x_icons2",   "world/x_icons3",
};

// Fixture that draws one trigger object at a time and reads the recorded calls back. A typical
// test adds a box, sets the trigger's fields, clears the recorder, calls Draw and looks at Frames
// or at DrawRecorder::Find. The recorder keeps adding up calls, so a test that draws twice must
// clear it in between to count one draw.
class TriggerObjectsTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        GL_BuildRotationTable();
        G_InitTriggerTypes();
        // The three game clocks and the real clock share one value, so a timer set relative to
        // kNow means the same whichever clock a drawer compares it with. Tests that need time to
        // pass advance a single clock from here.
        gameClocks[CLOCK_REAL] = gameClocks[CLOCK_WORLD] = gameClocks[CLOCK_PLAYER] = kNow;
        sysRealClock = kNow;
        // The per-frame steps expected below rest on this length: a lock's opacity grows by 0.1 a
        // draw, a texture block of speed 100 scrolls by 1 and a fan of speed 10 turns by 16
        // degrees. Changing it changes those numbers.
        sysFrameMs = 20;
        // Each world sprite in a slot of its own, with frames to draw.
        for (int32_t i = 0; i < NUM_WORLD_SPRITES; i++) {
            // Sprite i goes to slot i + 1, which leaves slot 0 alone; glWorldSprites below stores
            // the same shifted slot. The record is cleared first so nothing from an earlier test
            // stays in it.
            SpriteRecord& s = glSprites[i + 1];
            s = {};
            Str_Copy(s.name, kWorldNames[i], sizeof(s.name));
            s.numFrames = 12;
            for (int32_t f = 0; f < 12; f++) {
                s.frames[f].width = 64;
                s.frames[f].height = 128;
                // Gives each frame a texture number of its own: sprites are 100 apart and have 12
                // frames, so the ranges cannot meet. Frame 3 of sprite 4, for example, gets 1000 +
                // 400 + 3 = 1403.
                s.frames[f].texture = (uint32_t)(1000 + 100 * i + f);
                s.frames[f].loaded = 1;
                s.frames[f].hasTexture = 1;
            }
            glWorldSprites[i] = i + 1;
        }
        // Light tests compare the exact count of lights, so the list has to start empty. Drawing
        // adds to it and clearing the recorder does not reset it, which is why those tests set it
        // back to 0 themselves.
        numFxLights = 0;
    }

    // The trigger's object owns count new linedefs, the first one placed
    // at y.
    static void OwnLines(int32_t t, int32_t count, float y, bool vertical) {
        // The new lines are appended to the table in one run, and the object remembers where the
        // run starts. All of them get the same coordinates: a horizontal line spans the box from
        // xMin to xMax at y, a vertical one stands at xMin from y up to y plus the box height. The
        // trigger must already have an object, since its index is used below.
        int32_t first = numMapLinedefs;
        for (int32_t i = 0; i < count; i++) {
            Linedef& l = mapLinedefs[numMapLinedefs++];
            l = {};
            const Trigger& r = mapTriggers[t];
            l.x1 = (float)r.xMin;
            l.x2 = vertical ? (float)r.xMin : (float)r.xMax;
            l.y1 = y;
            l.y2 = vertical ? y + (float)r.height : y;
            l.vertical = vertical ? 1 : 0;
        }
        mapTriggerObjects[mapTriggers[t].object].firstLinedef = first;
    }
    // Drawing goes by object and not by trigger, so the trigger's object index has to be valid.
    // The pass is handed on unchanged; a type drawn in the other pass records nothing.
    static void Draw(int32_t t, int32_t pass) {
        G_DrawTriggerObject(mapTriggers[t].object, pass);
    }
    // The frames of one world sprite in the order drawn.
    static std::vector<DrawCall> Frames(const char* sprite) {
        // Keeps the recorded order, which lets a test check what is painted over what. In a
        // spriteFrame call, args 0 to 5 are read in this file as frame number, x, y, angle,
        // opacity and mirroring.
        std::vector<DrawCall> out;
        for (const DrawCall& c : DrawRecorder::Find("spriteFrame")) {
            if (c.text == sprite) {
                out.push_back(c);
            }
        }
        return out;
    }
    static std::vector<DrawCall> FramesNumbered(const char* sprite, int32_t frame) {
        std::vector<DrawCall> out;
        for (const DrawCall& c : Frames(sprite)) {
            // Arguments are recorded as doubles, so the frame number is turned back into an
            // integer before it is compared.
            if ((int32_t)c.args[0] == frame) {
                out.push_back(c);
            }
        }
        return out;
    }
    // Texture 5 of 32 x 32 carries a light entity at its middle; the views
    // look at (2000, -1000).
    static void LightTextureInView() {
        // Must run before the entity is set, because Textures resets the entity of slots 5 and 6
        // to none. The entity's place is given in percent of the texture, so 50, 50 on 32 x 32
        // pixels is 16 units in from the tile's corner.
        Textures(32, 32);
        Entity tmpl = G_DefaultEntity();
        glTextureEntities[5] = {50, 50, AddTestDefinition("tile_light", AI_NONE, tmpl)};
        // Both views get the same place. If the second camera stayed elsewhere, tiles near that
        // one could be drawn too and the distance checks against (2000, -1000) would not hold.
        cameraX = cameraX2 = 2000;
        cameraY = cameraY2 = -1000;
    }
    // A loaded texture of the size in slot 5, its damage texture slot 6.
    static void Textures(uint32_t w, uint32_t h) {
        // Both slots are filled because slot 6 is drawn as well, as the damage texture or as the
        // end piece of a floor edge. The entity index of -1 means that no entity is drawn on the
        // tiles until a test sets one.
        for (int32_t slot : {5, 6}) {
            glTextures[slot] = {};
            glTextures[slot].width = w;
            glTextures[slot].height = h;
            glTextures[slot].loaded = 1;
            glTextures[slot].hasTexture = 1;
            glTextures[slot].texture = (uint32_t)(50 + slot);
            glTextureEntities[slot] = {0, 0, -1};
        }
        // Slot 5 has a damage texture of its own. Slot 6 names itself, which is how a texture
        // without a separate damaged look is marked.
        glTextureDamage[5] = 6;
        glTextureDamage[6] = 6;
    }
};

TEST_F(TriggerObjectsTest, EachObjectIsDrawnInItsOwnPassAndUnknownTypesNotAtAll) {
    // One trigger type and link value with the pass expected to draw it. A pass of -1 matches
    // neither 0 nor 1, so such a case must record nothing in both.
    struct Case {
        int32_t type;
        int32_t number;
        int32_t pass;  // the pass that draws it, -1 none
    };
    const Case cases[] = {
        {TRIGGER_DOOR, -1, 1}, {TRIGGER_DOOR, 1, 0}, {TRIGGER_DOOR, 0, 0}, {TRIGGER_FADE, 0, 1},
        {TRIGGER_TYPE0, 0, -1}, {TRIGGER_ALWAYS, 0, -1}, {TRIGGER_TYPE_COUNT, 0, -1},
    };
    for (const Case& c : cases) {
        for (int32_t pass = 0; pass < 2; pass++) {
            // Empties the tables for each draw, so the box is the only trigger and leftovers of
            // the previous case cannot add to the result.
            numMapTriggers = numMapTriggerObjects = numMapLinedefs = 0;
            // The box is made as a door and its type replaced afterwards. That way there is an
            // object to draw even for TRIGGER_TYPE_COUNT, which is one past the last real type.
            int32_t t = AddBox(TRIGGER_DOOR, 100, 100, 116, 228);
            mapTriggers[t].type = (uint16_t)c.type;
            mapTriggers[t].link = c.number;
            DrawRecorder::Clear();
            Draw(t, pass);
            bool drawn = !PassNames().empty();
            EXPECT_EQ(drawn, pass == c.pass) << "type " << c.type << " number " << c.number << " pass " << pass;
        }
    }
}

// A box as large as a level draws its texture's entity near the views
// only, never more than the budget a frame.
TEST_F(TriggerObjectsTest, TextureEntitiesOfAHugeBoxAreDrawnOnlyNearTheViews) {
    LightTextureInView();
    DrawRecorder::Clear();
    // The box is 40000 units a side and a tile 32, so it holds 1250 x 1250 tiles, more than 1.5
    // million. Walking through them all in a frame is what the limit by view and by budget avoids.
    G_DrawTriggerTexture(-20000, -20000, 40000, 40000, 5, false, false, -1, -1);
    std::vector<DrawCall> parts = DrawRecorder::Find("G_DrawEntityPart");
    EXPECT_GT(parts.size(), 100u);
    EXPECT_LE(parts.size(), (size_t)TEXTURE_ENTITY_BUDGET);
    for (const DrawCall& p : parts) {
        // The view looks at x 2000, and y -1000 is why the next check adds 1000. The margin lets
        // an entity just outside the view be drawn, as its picture may still reach into it.
        EXPECT_LE(std::fabs(p.args[0] - 2000.0), G_VIEW_REACH_X + TEXTURE_ENTITY_MARGIN);
        EXPECT_LE(std::fabs(p.args[1] + 1000.0), G_VIEW_REACH_Y + TEXTURE_ENTITY_MARGIN);
        // Still on the tiles' places: 16 in from each tile's corner.
        EXPECT_EQ(std::fmod(p.args[0] + 20000.0 - 16.0, 32.0), 0.0);
        // Rows are counted down from the top of the box, which is at -20000 + 40000 = 20000. The
        // first row's entity is at y 19984 and the next at 19952, so the distance from the top
        // less 16 is a multiple of 32.
        EXPECT_EQ(std::fmod(20000.0 - p.args[1] - 16.0, 32.0), 0.0);
    }
    // Far from the views, none.
    cameraX = cameraX2 = 900000;
    DrawRecorder::Clear();
    G_DrawTriggerTexture(-20000, -20000, 40000, 40000, 5, false, false, -1, -1);
    EXPECT_TRUE(DrawRecorder::Find("G_DrawEntityPart").empty());
}

// Any number of such boxes draw one frame's entities between them; the
// next frame draws them again.
TEST_F(TriggerObjectsTest, TextureEntitiesOfManyHugeBoxesShareOneFrame) {
    LightTextureInView();
    for (int32_t frame = 0; frame < 2; frame++) {
        // A new real clock value stands for a new frame, and with it the shared budget starts
        // again. Within one value the 40 boxes below draw from the same budget; without this step
        // the second round would find it spent.
        sysRealClock++;
        DrawRecorder::Clear();
        for (int32_t k = 0; k < 40; k++) {
            G_DrawTriggerTexture(-20000, -20000, 40000, 40000, 5, false, false, -1, -1);
        }
        size_t parts = DrawRecorder::Find("G_DrawEntityPart").size();
        EXPECT_LE(parts, (size_t)TEXTURE_ENTITY_BUDGET) << frame;
        // The lower bound matters in the second round: it shows that the budget was given back and
        // that the boxes did not simply stop drawing.
        EXPECT_GE(parts, (size_t)TEXTURE_ENTITY_BUDGET / 2) << frame;
    }
}

TEST_F(TriggerObjectsTest, TheFadeStepRunsOnceInTheObjectsPassForFadingTypesOnly) {
    // A hit lock's fade moves in its pass and not in the other one.
    int32_t t = AddBox(TRIGGER_LOCK, 100, 100, 200, 200);
    // An opacity halfway up can show a step in either direction. The lock is at rest and not hit,
    // so its opacity climbs back: pass 1 leaves 0.5 as it is and one draw in pass 0 makes it 0.6.
    // A step in both passes would fade twice as fast.
    mapTriggers[t].entity.opacity = 0.5f;
    Draw(t, 1);
    EXPECT_EQ(mapTriggers[t].entity.opacity, 0.5f);
    Draw(t, 0);
    EXPECT_NEAR(mapTriggers[t].entity.opacity, 0.6f, 1e-5);
    // A door has no fade of its own.
    int32_t d = AddBox(TRIGGER_DOOR, 300, 100, 316, 228);
    mapTriggers[d].entity.opacity = 0.5f;
    Draw(d, 0);
    EXPECT_EQ(mapTriggers[d].entity.opacity, 0.5f);
}

TEST_F(TriggerObjectsTest, TextureEntitiesTileFromTheTopLeftOnePerRepeat) {
    Textures(32, 32);
    Entity tmpl = G_DefaultEntity();
    int32_t def = AddTestDefinition("tile_light", AI_NONE, tmpl);
    glTextureEntities[5] = {50, 50, def};
    DrawRecorder::Clear();
    // The box is two tiles wide and one high. Its top is at 200 + 32 = 232, so the entities stand
    // at y 232 - 16 = 216 and at x 100 + 16 = 116 and 116 + 32 = 148, left one first.
    G_DrawTriggerTexture(100, 200, 64, 32, 5, false, false, -1, -1);
    std::vector<DrawCall> polygons = DrawRecorder::Find("polygon");
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0].args[0], 5.0);
    EXPECT_EQ(polygons[0].args[1], 4.0);
    EXPECT_EQ(polygons[0].args[4], 1.0);
    std::vector<DrawCall> parts = DrawRecorder::Find("G_DrawEntityPart");
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].args[0], 116.0);
    EXPECT_EQ(parts[0].args[1], 216.0);
    EXPECT_EQ(parts[1].args[0], 148.0);
    EXPECT_EQ(parts[1].args[1], 216.0);
}

TEST_F(TriggerObjectsTest, ATextureWithoutPixelsDrawsNoTilesAndNoFloorEdgeDivides) {
    Textures(0, 0);
    // The entity is a valid one on purpose, so that it is the texture's size of 0 x 0 and not a
    // missing definition that keeps the tiles from being drawn.
    glTextureEntities[5] = {50, 50, plainDef};
    numFloorStyles = 1;
    floorStyles[0] = {};
    floorStyles[0].floorTexture = 5;
    floorStyles[0].floorPointTexture = -1;
    floorStyles[0].ceilingTexture = 5;
    floorStyles[0].ceilingPointTexture = -1;
    DrawRecorder::Clear();
    // Style 0 is asked for on both edges, where the strip's repeat count comes from dividing by
    // the texture's size. A division by zero would show up as an infinite or undefined repeat in
    // argument 7.
    G_DrawTriggerTexture(100, 200, 64, 32, 5, false, false, 0, 0);
    EXPECT_TRUE(DrawRecorder::Find("G_DrawEntityPart").empty());
    for (const DrawCall& c : DrawRecorder::Find("imageRegion")) {
        EXPECT_TRUE(std::isfinite(c.args[7])) << "strip repeat";
    }
}

TEST_F(TriggerObjectsTest, FloorEdgesFollowTheStylesGiven) {
    Textures(32, 32);
    numFloorStyles = 1;
    floorStyles[0] = {};
    floorStyles[0].floorTexture = 5;
    floorStyles[0].floorPointTexture = 6;
    floorStyles[0].ceilingTexture = 5;
    floorStyles[0].ceilingPointTexture = 6;
    // Style indexes for the top and bottom edge, -1 for none, and the number of pieces expected.
    // An edge consists of a strip and two end pieces, so one edge gives 3 and both give 6.
    struct Case {
        int32_t top, bottom;
        size_t pieces;
    };
    for (const Case& c : {Case{0, -1, 3u}, Case{-1, 0, 3u}, Case{0, 0, 6u}, Case{-1, -1, 0u}}) {
        DrawRecorder::Clear();
        G_DrawTriggerTexture(100, 200, 64, 32, 5, false, false, c.top, c.bottom);
        std::vector<DrawCall> pieces = DrawRecorder::Find("imageRegion");
        ASSERT_EQ(pieces.size(), c.pieces) << c.top << " " << c.bottom;
        for (const DrawCall& p : pieces) {
            // Top pieces hang from one unit above the box, bottom ones from one below.
            EXPECT_TRUE(p.args[2] == 233.0 - 32.0 || p.args[2] == 199.0) << p.args[2];
        }
    }
    // A narrow box still gets both end pieces; its strip has no width.
    DrawRecorder::Clear();
    G_DrawTriggerTexture(100, 200, 16, 32, 5, false, false, 0, -1);
    std::vector<DrawCall> pieces = DrawRecorder::Find("imageRegion");
    ASSERT_EQ(pieces.size(), 3u);
    // The end pieces are 32 wide and stick out 5 units past the box, so on a box of 16 they cover
    // 95 to 127 and 89 to 121. They overlap, nothing is left between them, and the strip's width
    // comes out at zero or less while the ends keep their places.
    EXPECT_LE(pieces[0].args[3], 0.0);
    EXPECT_EQ(pieces[1].args[1], 95.0);
    EXPECT_EQ(pieces[2].args[1], 100.0 + 16 + 5 - 32);
}

TEST_F(TriggerObjectsTest, BricksShowTheirDamageTextureWhenSpentAndLayersOnTheirLine) {
    Textures(32, 32);
    int32_t t = AddBox(TRIGGER_BRICK, 100, 100, 164, 132);
    // The line lies at 140 while the box starts at 100, so the brick's height shows which of the
    // two was used: its top is at 140 + 32 = 172 on the line and would be at 132 in the box. Four
    // lines match the highest value of extra used below.
    OwnLines(t, 4, 140.0f, false);
    mapTriggers[t].number = 5;
    mapTriggers[t].extra = 2;
    // A trigger state and the texture slot it should show: the brick's own slot 5 while it is on,
    // and glTextureDamage[5], slot 6, once it is spent.
    struct Case {
        int32_t state;
        double texture;
    };
    for (const Case& c : {Case{TRIGGER_STATE_ON, 5.0}, Case{TRIGGER_STATE_SPENT, 6.0}}) {
        mapTriggers[t].state = c.state;
        DrawRecorder::Clear();
        Draw(t, 0);
        std::vector<DrawCall> polygons = DrawRecorder::Find("polygon");
        ASSERT_EQ(polygons.size(), 1u);
        EXPECT_EQ(polygons[0].args[0], c.texture);
        // The brick rides its second line.
        EXPECT_EQ(polygons[0].args[3], 140.0 + 32.0);
    }
    // A texture without its own damage texture shows itself.
    glTextureDamage[5] = 5;
    DrawRecorder::Clear();
    Draw(t, 0);
    // The trigger is still spent from the last case of the loop, so the lookup of the damage
    // texture does take place and leads back to slot 5.
    EXPECT_EQ(DrawRecorder::Find("polygon")[0].args[0], 5.0);

    // With extra at 4 the number is no longer a texture slot but an index into the layer images.
    // The same field changes meaning with extra, so the two have to be set together.
    mapTriggers[t].extra = 4;
    mapTriggers[t].number = 2;
    mapLayerImages[2] = {};
    mapLayerImages[2].texture = 77;
    DrawRecorder::Clear();
    Draw(t, 0);
    EXPECT_TRUE(DrawRecorder::Find("polygon").empty());
    std::vector<DrawCall> sprites = DrawRecorder::Find("sprite");
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0].args[0], 77.0);
    // A sprite is placed by its middle and not by a corner: half the box height of 32 above the
    // line at 140 is 156.
    EXPECT_EQ(sprites[0].args[2], 140.0 + 16.0);
    // A layer value past the level's layers draws nothing.
    mapTriggers[t].number = MAP_MAX_LAYERS;
    DrawRecorder::Clear();
    Draw(t, 0);
    EXPECT_TRUE(DrawRecorder::Find("sprite").empty());
}

TEST_F(TriggerObjectsTest, BricksAndBreakablesWithoutLinesDoNotReadPastTheTable) {
    Textures(32, 32);
    int32_t t = AddBox(TRIGGER_BRICK, 100, 100, 164, 132);
    mapTriggers[t].number = 5;
    mapTriggers[t].extra = 3;
    DrawRecorder::Clear();
    Draw(t, 0);
    ASSERT_EQ(DrawRecorder::Find("polygon").size(), 1u);
    // Without lines the brick falls back on its own box, whose top is at 132.
    EXPECT_EQ(DrawRecorder::Find("polygon")[0].args[3], 132.0);
    // Lines that would run past the linedef table count as none.
    OwnLines(t, 1, 140.0f, false);
    mapTriggers[t].extra = 4;
    mapTriggers[t].number = 0;
    DrawRecorder::Clear();
    Draw(t, 0);
    EXPECT_TRUE(DrawRecorder::Find("sprite").empty());

    int32_t b = AddBox(TRIGGER_BREAKAWAY, 300, 100, 364, 132);
    mapTriggers[b].number = 5;
    mapTriggers[b].link = 3;
    // Switched off, a breakaway records nothing at all. That is why the recorder need not be
    // cleared before the second draw: the one polygon counted there can only come from the trigger
    // being on.
    mapTriggers[b].state = TRIGGER_STATE_OFF;
    DrawRecorder::Clear();
    Draw(b, 0);
    EXPECT_TRUE(PassNames().empty());
    mapTriggers[b].state = TRIGGER_STATE_ON;
    Draw(b, 0);
    EXPECT_EQ(DrawRecorder::Find("polygon").size(), 1u);
}

TEST_F(TriggerObjectsTest, FadeBoxesAreOpaqueAlongTheirNamedEdge) {
    // The link is left as AddBox made it, and the result is the plain case: one opaque black
    // rectangle given as x, y, width, height and colour, here 100 wide and 200 high.
    int32_t t = AddBox(TRIGGER_FADE, 100, 100, 200, 300);
    Draw(t, 1);
    std::vector<DrawCall> rects = DrawRecorder::Find("rect");
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].args, (std::vector<double>{100, 100, 100, 200, 0, 0, 0, 1}));
    // Corner alphas in the order (xmin, ymin), (xmin, ymax), (xmax, ymin), (xmax, ymax).
    struct Case {
        int32_t mode;
        double a[4];
    };
    const Case cases[] = {
        {1, {1, 1, 0, 0}}, {2, {0, 0, 1, 1}}, {3, {0, 1, 0, 1}}, {4, {1, 0, 1, 0}}, {5, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        mapTriggers[t].link = c.mode;
        DrawRecorder::Clear();
        Draw(t, 1);
        std::vector<DrawCall> strips = DrawRecorder::Find("strip");
        ASSERT_EQ(strips.size(), 1u);
        for (int32_t k = 0; k < 4; k++) {
            // A strip call records the texture, the number of corners and then eight values per
            // corner: x, y, two texture coordinates, red, green, blue and opacity. The opacity of
            // corner k is therefore at 2 + 8 * k + 7, which is 9, 17, 25 and 33.
            EXPECT_EQ(strips[0].args[2 + 8 * k + 7], c.a[k]) << "mode " << c.mode << " corner " << k;
        }
    }
}

TEST_F(TriggerObjectsTest, TextureBlocksScrollBySpeedAndWrap) {
    Textures(32, 32);
    int32_t t = AddBox(TRIGGER_TEXBLOCK, 100, 100, 164, 132);
    mapTriggers[t].number = 5;
    // It is the object's state that is switched on here, not the trigger's. The scrolling also
    // needs a speed: with link 0 the phase stays at 0 although the block is on.
    mapTriggerObjects[mapTriggers[t].object].state = TRIGGER_STATE_ON;
    sysFrameMs = 20;
    mapTriggers[t].link = 0;
    Draw(t, 0);
    EXPECT_EQ(mapTriggers[t].entity.animPhase, 0.0f);
    mapTriggers[t].link = 100;
    for (int32_t i = 0; i < 10; i++) {
        Draw(t, 0);
    }
    // Speed 100 moves the phase by 1 in a frame of 20 ms, so ten draws reach 10. That value is
    // still kept; the eleventh draw gives 1 and not 11, so the phase stays small however long a
    // level runs.
    EXPECT_NEAR(mapTriggers[t].entity.animPhase, 10.0f, 1e-4);
    Draw(t, 0);
    EXPECT_NEAR(mapTriggers[t].entity.animPhase, 1.0f, 1e-4);
    // A texture without pixels is skipped before its size divides anything.
    glTextures[5].width = 0;
    DrawRecorder::Clear();
    Draw(t, 0);
    EXPECT_TRUE(DrawRecorder::Find("imageRegion").empty());
}

TEST_F(TriggerObjectsTest, WindowsShowTheirLayerImageOrTextureZero) {
    Textures(32, 32);
    // Textures fills slots 5 and 6 only. The window's number is 0, so slot 0 needs pixels too; the
    // test shows that 0 is a real texture there and not a mark for none.
    glTextures[0] = glTextures[5];
    int32_t t = AddBox(TRIGGER_WINDOW, 100, 100, 164, 196);
    mapTriggers[t].number = 0;
    mapLayerImages[3] = {};
    mapLayerImages[3].texture = 88;
    // The accessor gives a reference into the trigger, so it can be assigned to. An index of 0 or
    // more picks a layer image, which is drawn in place of the texture; -1 leaves the texture
    // named by number.
    Map_WindowPicture(mapTriggers[t]) = 3;
    Draw(t, 0);
    ASSERT_EQ(DrawRecorder::Find("sprite").size(), 1u);
    EXPECT_EQ(DrawRecorder::Find("sprite")[0].args[0], 88.0);
    EXPECT_TRUE(DrawRecorder::Find("polygon").empty());
    Map_WindowPicture(mapTriggers[t]) = -1;
    DrawRecorder::Clear();
    Draw(t, 0);
    ASSERT_EQ(DrawRecorder::Find("polygon").size(), 1u);
    EXPECT_EQ(DrawRecorder::Find("polygon")[0].args[0], 0.0);
    // The broken look of the last layer image would lie past the table.
    Map_WindowPicture(mapTriggers[t]) = MAP_MAX_LAYERS - 1;
    mapTriggers[t].flag2 = 1;
    DrawRecorder::Clear();
    Draw(t, 0);
    EXPECT_TRUE(PassNames().empty());
}

// --- Doors, lamps, buttons, locks, closets, force walls --------------------

TEST_F(TriggerObjectsTest, APairedDoorHasNoLatchAndNoBolt) {
    int32_t t = AddBox(TRIGGER_DOOR, 100, 100, 116, 228);
    OwnLines(t, 3, 150.0f, true);
    mapTriggers[t].link = 1;
    mapTriggerObjects[mapTriggers[t].object].state = 10;
    Draw(t, 0);
    EXPECT_EQ(FramesNumbered("world/door_side", 2).size(), 2u);
    EXPECT_EQ(FramesNumbered("world/door_side", 10).size(), 1u);
    ASSERT_EQ(FramesNumbered("world/door_side", 1).size(), 1u);
    // The panel's middle is 65 units above the lower end of the line at 150. The box starts at
    // 100, so 215 rather than 165 shows that the panel follows its line, as a door that slides
    // must.
    EXPECT_EQ(FramesNumbered("world/door_side", 1)[0].args[2], 150.0 + 65.0);

    mapTriggers[t].linkClass = LNK_DOOR_PAIR;
    DrawRecorder::Clear();
    Draw(t, 0);
    std::vector<double> frames;
    for (const DrawCall& c : Frames("world/door_side")) {
        frames.push_back(c.args[0]);
    }
    // Compares the whole list in order, since later frames are painted over earlier ones. Paired,
    // the door no longer has the two frames 2 and the frame 10 seen above, and only 3, 1 and 0 are
    // left.
    EXPECT_EQ(frames, (std::vector<double>{3, 1, 0}));

    // A closed decoration door keeps its panel on the box whatever its line does.
    mapTriggers[t].link = 2;
    DrawRecorder::Clear();
    Draw(t, 0);
    EXPECT_EQ(FramesNumbered("world/door_side", 1)[0].args[2], 100.0 + 65.0);
}

TEST_F(TriggerObjectsTest, DoorsWithoutTheirLineStillDraw) {
    int32_t t = AddBox(TRIGGER_DOOR, 100, 100, 116, 228);
    mapTriggers[t].link = 0;
    Draw(t, 0);
    ASSERT_EQ(FramesNumbered("world/door_side", 5).size(), 1u);
    // No line was given to this door, so its height comes from the box: 61 above the upper edge at
    // 228. The line index must not be followed when there is none.
    EXPECT_EQ(FramesNumbered("world/door_side", 5)[0].args[2], 228.0 + 61.0);
    EXPECT_EQ(FramesNumbered("world/door_side", 4).size(), 1u);
}

TEST_F(TriggerObjectsTest, TheDoorStateLampIsRedUnlessItsDoorIsOpen) {
    int32_t door = AddBox(TRIGGER_DOOR, 300, 100, 316, 228);
    int32_t lamp = AddBox(TRIGGER_DOORSTATE, 100, 100, 120, 200);
    // The lamp keeps the index of the door it watches in its own state field, with -1 for none.
    // The cases cover both open states, 9 and 11, two others, an index past the table and a
    // trigger that is no door, here the lamp itself; anything but an open door gives red.
    struct Case {
        int32_t watched;
        int32_t doorState;
        bool green;
    };
    const Case cases[] = {
        {-1, 9, false}, {door, 9, true}, {door, 11, true}, {door, 10, false}, {door, 12, false},
        {MAP_MAX_TRIGGERS + 5, 9, false}, {lamp, 9, false},
    };
    for (const Case& c : cases) {
        mapTriggers[lamp].state = c.watched;
        mapTriggerObjects[mapTriggers[door].object].state = c.doorState;
        numFxLights = 0;
        DrawRecorder::Clear();
        Draw(lamp, 0);
        ASSERT_EQ(numFxLights, 1);
        // The colour tells the two looks apart in the light list: green is 0.33 red with full
        // green, red is full red with no green. The lamp's picture has to agree with it, frame 9
        // for green and 8 for red.
        EXPECT_EQ(fxLights[0].color[0], c.green ? 0.33f : 1.0f) << c.watched << " " << c.doorState;
        EXPECT_EQ(fxLights[0].color[1], c.green ? 1.0f : 0.0f);
        EXPECT_EQ(FramesNumbered("world/door_side", c.green ? 9 : 8).size(), 1u);
    }
}

TEST_F(TriggerObjectsTest, TheButtonRunLightFollowsTheCalledElevator) {
    int32_t lift = AddBox(TRIGGER_ELEVATOR, 300, 100, 400, 120);
    int32_t button = AddBox(TRIGGER_BUTTON, 100, 100, 140, 140);
    TriggerObject& liftObject = mapTriggerObjects[mapTriggers[lift].object];
    // A button's link is the trigger's index plus one, so that 0 can mean unlinked. Whoever reads
    // it has to take the one off and check the range first.
    mapTriggers[button].link = lift + 1;
    for (int32_t state : {2, 3}) {
        liftObject.state = state;
        mapTriggers[button].timer2 = 0;
        DrawRecorder::Clear();
        Draw(button, 0);
        // While the elevator's object is in state 2 or 3, each draw pushes the end of the run
        // light to 100 ms from now. Nothing has to switch the light off: once the elevator stops,
        // the timer is no longer renewed and runs out.
        EXPECT_EQ(mapTriggers[button].timer2, kNow + 100);
        EXPECT_EQ(FramesNumbered("world/trigger", 2).size(), 1u);
    }
    // Stopped: the light fades over 75 ms, then is gone.
    liftObject.state = 0;
    gameClocks[CLOCK_WORLD] += 50;
    DrawRecorder::Clear();
    Draw(button, 0);
    ASSERT_EQ(FramesNumbered("world/trigger", 2).size(), 1u);
    // 50 of the 100 ms have passed and 50 are left, so the light is at 50 / 75, or two thirds.
    // After another 50 ms nothing is left and the frame is not drawn any more.
    EXPECT_NEAR(FramesNumbered("world/trigger", 2)[0].args[4], 50.0 / 75.0, 1e-4);
    gameClocks[CLOCK_WORLD] += 50;
    DrawRecorder::Clear();
    Draw(button, 0);
    EXPECT_TRUE(FramesNumbered("world/trigger", 2).empty());

    // Unlinked, or linked past the triggers or to a trigger without object:
    // no run light, and nothing read out of range.
    liftObject.state = 2;
    // Taking the one off gives -1, the first index after the triggers in use, and an index past
    // the whole table. The elevator is running in this part, so a wrong lookup that still found it
    // would set timer2.
    for (int32_t link : {0, numMapTriggers + 1, MAP_MAX_TRIGGERS + 3}) {
        mapTriggers[button].link = link;
        mapTriggers[button].timer2 = 0;
        Draw(button, 0);
        EXPECT_EQ(mapTriggers[button].timer2, 0u) << link;
    }
    // The link is valid again here, which leaves the missing object as the only reason for the
    // light to stay off.
    mapTriggers[lift].object = -1;
    mapTriggers[button].link = lift + 1;
    Draw(button, 0);
    EXPECT_EQ(mapTriggers[button].timer2, 0u);
}

TEST_F(TriggerObjectsTest, TheButtonPressLightDimsAndComesBack) {
    int32_t button = AddBox(TRIGGER_BUTTON, 100, 100, 140, 140);
    // Time left on the button's timer and the light's expected opacity. From full at 1000 ms it is
    // half out at 950, dark at 500 and half back at 100, so the dimming is quicker than the
    // return.
    struct Case {
        uint32_t ahead;
        double alpha;
    };
    for (const Case& c : {Case{1000, 1.0}, Case{950, 0.5}, Case{500, 0.0}, Case{100, 0.5}}) {
        mapTriggers[button].timer1 = kNow + c.ahead;
        DrawRecorder::Clear();
        Draw(button, 0);
        ASSERT_EQ(FramesNumbered("world/trigger", 1).size(), 1u);
        EXPECT_NEAR(FramesNumbered("world/trigger", 1)[0].args[4], c.alpha, 1e-4) << c.ahead;
    }
}

TEST_F(TriggerObjectsTest, ALockedLockStartsTurnedAQuarter) {
    int32_t t = AddBox(TRIGGER_LOCK, 100, 100, 140, 160);
    // A trigger state with the angle of the lock's turning part, frame 1. Off and spent both count
    // as locked and give -90; on is unlocked and gives 0.
    struct Case {
        int32_t state;
        double angle;
    };
    for (const Case& c : {Case{TRIGGER_STATE_OFF, -90}, Case{TRIGGER_STATE_SPENT, -90}, Case{TRIGGER_STATE_ON, 0}}) {
        mapTriggers[t].state = c.state;
        DrawRecorder::Clear();
        Draw(t, 0);
        ASSERT_EQ(FramesNumbered("world/lock", 1).size(), 1u);
        EXPECT_EQ(FramesNumbered("world/lock", 1)[0].args[3], c.angle) << c.state;
        // The bars show while locked.
        EXPECT_EQ(FramesNumbered("world/lock", 6).size(), c.angle < 0 ? 3u : 0u);
    }
    // Unlocking: the key turns back from -90 through 90 degrees in the 150 ms that end
    // 250 ms before the timer.
    mapTriggers[t].state = TRIGGER_STATE_RUNNING;
    mapTriggers[t].timer1 = kNow + 325;
    DrawRecorder::Clear();
    Draw(t, 0);
    // The turn runs from 400 to 250 ms before the timer's end. With 325 ms left it is halfway,
    // (325 - 250) / 150 = 0.5, and half of -90 is -45.
    EXPECT_NEAR(FramesNumbered("world/lock", 1)[0].args[3], -45.0, 1e-3);
}

TEST_F(TriggerObjectsTest, AGunClosetShowsItsContentsByCount) {
    int32_t t = AddBox(TRIGGER_GUNCLOSET, 100, 100, 164, 200);
    // Uses left in the closet and the number of item frames this should show. One use gives 3 in
    // the upper part and 2 at the bottom, two give twice that, and a count of 5 shows no more than
    // 2 does.
    struct Case {
        int32_t count;
        size_t upper, bottom;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{1, 3, 2}, Case{2, 6, 4}, Case{5, 6, 4}}) {
        Map_ClosetUses(mapTriggers[t]) = c.count;
        DrawRecorder::Clear();
        Draw(t, 0);
        size_t upper = FramesNumbered("world/guncloset", 7).size() + FramesNumbered("world/guncloset", 8).size();
        EXPECT_EQ(upper, c.upper) << c.count;
        EXPECT_EQ(FramesNumbered("world/guncloset", 9).size(), c.bottom) << c.count;
    }
    // Opened: the shutter has rolled up once the timer has passed.
    mapTriggers[t].state = TRIGGER_STATE_RUNNING;
    mapTriggers[t].timer1 = kNow - 1;
    DrawRecorder::Clear();
    Draw(t, 0);
    EXPECT_TRUE(DrawRecorder::Find("imageRegion").empty());
    EXPECT_TRUE(FramesNumbered("world/guncloset", 4).empty());
    // A take spends the uses the drawing counts: one player takes both.
    Map_ClosetUses(mapTriggers[t]) = 2;
    Map_ClosetTaker(mapTriggers[t]) = -1;
    // Runs the game's own take function instead of writing the count, so this fails if game and
    // drawing ever keep the uses in different fields. The taker is reset to -1 first, so that no
    // earlier player stands in the way.
    G_TakeGunCloset(t, 0);
    EXPECT_EQ(Map_ClosetUses(mapTriggers[t]), 0);
    DrawRecorder::Clear();
    Draw(t, 0);
    EXPECT_TRUE(FramesNumbered("world/guncloset", 7).empty());
}

TEST_F(TriggerObjectsTest, ADisabledForceWallShinesOnlyWhileSwitching) {
    for (bool vertical : {false, true}) {
        // The tables are emptied for both directions so that the wall's line is number 0, which is
        // the one opened and closed by index below.
        numMapTriggers = numMapTriggerObjects = numMapLinedefs = 0;
        DrawRecorder::Clear();
        int32_t t = AddBox(TRIGGER_FORCEWALL, 100, 100, vertical ? 116 : 300, vertical ? 300 : 116);
        OwnLines(t, 1, 100.0f, vertical);
        cameraX = 200;
        cameraY = 200;
        // The line's open flag is what disables the wall. With no switch timer running it gives
        // neither light nor strip.
        mapLinedefs[0].open = 1;
        numFxLights = 0;
        Draw(t, 0);
        EXPECT_EQ(numFxLights, 0) << vertical;
        EXPECT_TRUE(DrawRecorder::Find("strip").empty());
        // Going down: full at first, fading over the last 150 ms.
        mapTriggers[t].entity.timers[TIMER_WALL_SWITCH] = kNow + 75;
        Draw(t, 0);
        EXPECT_EQ(numFxLights, 1) << vertical;
        // 75 of the 150 ms are left, so the light has half its strength. The full strength moves
        // with fxFlicker, so the expected value is worked out from the current flicker and not
        // written as a fixed number.
        EXPECT_NEAR(fxLights[0].intensity, (fxFlicker * 0.05f + 0.4f) * 0.5f, 1e-4);
        // Up: always shining.
        mapLinedefs[0].open = 0;
        mapTriggers[t].entity.timers[TIMER_WALL_SWITCH] = 0;
        numFxLights = 0;
        Draw(t, 0);
        EXPECT_EQ(numFxLights, 1);
    }
}

// A switch that a restore trigger re-arms sits behind a power cover: open
// while it can be used, shut once it has been used.
TEST_F(TriggerObjectsTest, AWallSwitchARestoreNamesShowsItsPowerCover) {
    int32_t plain = AddBox(TRIGGER_TRIGGER, 100, 100, 164, 164);
    int32_t covered = AddBox(TRIGGER_TRIGGER, 300, 100, 364, 164);
    int32_t restore = AddTrigger(TRIGGER_RESTORE, 500, 100, 510, 110);
    mapTriggers[restore].link = covered + 1;
    mapTriggers[restore].linkClass = LNK_TRIGGER;
    // Must come after the triggers and their links are set up, because this is what lets the
    // switch know that a restore trigger names it. The link is again the index plus one.
    Map_LinkTriggers();
    // The centre plate (frame 10) of the cover, when it is drawn.
    auto plate = [&](int32_t t) {
        DrawRecorder::Clear();
        Draw(t, 0);
        std::vector<DrawCall> f = FramesNumbered("world/trigger", 10);
        // Returns the plate's distance from the middle of the switch, and -1 when no plate is
        // drawn. The distances checked below are -18 and 0, so they cannot be mistaken for that
        // mark.
        return f.empty() ? -1.0 : f[0].args[1] - (double)mapTriggers[t].centerX;
    };
    EXPECT_EQ(plate(plain), -1.0) << "no cover without a restore";
    EXPECT_NEAR(plate(covered), -18.0, 1e-3) << "slid open: the switch has power";
    EXPECT_EQ(FramesNumbered("world/trigger", 9).size(), 2u);
    // Used: the switch locks and its cover closes over 400 ms.
    mapTriggers[covered].entity.hidden = 1;
    // The switch was used 1000 ms ago, well past the 400 ms the cover takes, so the plate has come
    // to rest in the middle at distance 0.
    mapTriggers[covered].entity.timers[TIMER_SWITCH] = kNow - 1000;
    EXPECT_NEAR(plate(covered), 0.0, 1e-3);
}

TEST_F(TriggerObjectsTest, ACoopSwitchLightsItsPartnerLampOnlyForARealPartner) {
    int32_t a = AddBox(TRIGGER_COOP1, 100, 100, 140, 160);
    int32_t b = AddBox(TRIGGER_COOP2, 300, 100, 340, 160);
    // The partner's gate is set before the loop, so its lamp would light if the partner were
    // found. In the loop the partner is missing, just past the triggers in use, or past the table,
    // and frame 11 must stay away.
    Map_GateOpening(mapTriggers[b]) = 180.0f;
    for (int32_t partner : {-1, numMapTriggers, MAP_MAX_TRIGGERS + 2}) {
        Map_PartnerGate(mapTriggers[a]) = partner;
        DrawRecorder::Clear();
        Draw(a, 0);
        EXPECT_TRUE(FramesNumbered("world/coopswitch", 11).empty()) << partner;
    }
    Map_PartnerGate(mapTriggers[a]) = b;
    DrawRecorder::Clear();
    Draw(a, 0);
    EXPECT_EQ(FramesNumbered("world/coopswitch", 11).size(), 1u);
    EXPECT_EQ(FramesNumbered("world/coopswitch", 8).size(), 1u);
}

// --- Shadows and grass -----------------------------------------------------

TEST_F(TriggerObjectsTest, RoundShadowsCutTheirNamedSide) {
    int32_t t = AddBox(TRIGGER_SHADOW, 100, 100, 200, 200);
    // For a shadow, number is the width of the soft edge. On the box of 100 it leaves a core of
    // 100 - 2 * 16 = 68 units; on the box of 24 the two edges no longer fit beside each other,
    // which is why that case has fewer quads.
    mapTriggers[t].number = 16;
    struct Case {
        int32_t cut;
        int32_t width;
        size_t quads, corners;
    };
    // Quads are strips of 4 corners, corners three strips of 3.
    const Case cases[] = {
        {0, 100, 5, 4}, {1, 100, 4, 2}, {2, 100, 4, 2}, {0, 24, 3, 4},
    };
    for (const Case& c : cases) {
        mapTriggers[t].extra = c.cut;
        mapTriggers[t].xMax = 100 + c.width;
        mapTriggers[t].width = c.width;
        DrawRecorder::Clear();
        G_DrawShadowTrigger(t, 1);
        size_t quads = 0, fans = 0;
        // Sorts the strips by their corner count in argument 1: 4 makes a quad, and the others are
        // the triangles that round off the corners.
        for (const DrawCall& s : DrawRecorder::Find("strip")) {
            (s.args[1] == 4 ? quads : fans)++;
        }
        EXPECT_EQ(quads, c.quads) << c.cut << " " << c.width;
        EXPECT_EQ(fans, c.corners * 3) << c.cut << " " << c.width;
    }
    // Cut top: the core reaches the top of the box.
    mapTriggers[t].extra = 2;
    DrawRecorder::Clear();
    G_DrawShadowTrigger(t, 1);
    // The first strip is the core and its first corner the upper left one, with y in argument 3.
    // Uncut it would be at 200 - 16 = 184; with the top cut off it lies on the box's edge at 200.
    EXPECT_EQ(DrawRecorder::Find("strip")[0].args[3], 200.0);
}

TEST_F(TriggerObjectsTest, AShadowEdgeOfAnySizeKeepsItsCornersInTheIntegerRange) {
    int32_t t = AddBox(TRIGGER_SHADOW, 100, 100, 200, 200);
    mapTriggers[t].extra = 0;
    // Edge widths at which the core's first corner, 100 + edge and 200 - edge, leaves the integer
    // range. 100 + INT32_MAX is held at INT32_MAX, and 200 - INT32_MIN likewise; a sum that still
    // fits, such as 1500000100, is kept as it is.
    struct Case {
        int32_t edge;
        float left, top;  // the round core's first corner
    };
    const Case cases[] = {
        {1500000000, 1500000100.0f, -1499999800.0f},
        {INT32_MAX, (float)INT32_MAX, (float)(200 - INT32_MAX)},
        {INT32_MIN, (float)(100 + (int64_t)INT32_MIN), (float)INT32_MAX},
    };
    for (const Case& c : cases) {
        mapTriggers[t].number = c.edge;
        DrawRecorder::Clear();
        G_DrawShadowTrigger(t, 1);
        std::vector<DrawCall> strips = DrawRecorder::Find("strip");
        ASSERT_FALSE(strips.empty()) << c.edge;
        // Both sides are compared in single precision, because near two thousand million a float
        // cannot tell neighbouring integers apart.
        EXPECT_EQ((float)strips[0].args[2], c.left) << c.edge;
        EXPECT_EQ((float)strips[0].args[3], c.top) << c.edge;
        for (int32_t shape = 2; shape <= 5; shape++) {
            DrawRecorder::Clear();
            G_DrawShadowTrigger(t, shape);
            EXPECT_FALSE(DrawRecorder::Find("strip").empty()) << c.edge << " " << shape;
        }
    }
}

TEST_F(TriggerObjectsTest, ALevelOfNumbersAtTheEndsOfTheirRangesBuildsAndDraws) {
    LoadTestWorld();
    ASSERT_TRUE(LoadTestLevel((std::string(testSourceDir) + "/tests/render/fixtures/extremes.map").c_str()));
    Map_BuildMapData(0, 0);
    EXPECT_EQ(mapLayers[0].top, INT32_MAX);
    DrawRecorder::Clear();
    for (int32_t o = 0; o < numMapTriggerObjects; o++) {
        for (int32_t pass = 0; pass < 3; pass++) {
            G_DrawTriggerObject(o, pass);
        }
    }
    EXPECT_FALSE(DrawRecorder::Find("strip").empty());
    // Each floor edge's grass seen from a camera on it.
    int32_t edges = 0;
    DrawRecorder::Clear();
    for (int32_t column = 0; column < MAP_VIS_COLUMNS; column++) {
        // G_DrawGrass looks up the neighbouring edges in mapVisCurrent, so the column's block has
        // to be made current before its edges are drawn.
        mapVisCurrent = mapVisBlocks[column];
        for (int32_t k = 0; k < mapVisCurrent.numFloorEdges; k++) {
            const Linedef& edge = mapLinedefs[mapVisCurrent.floorEdges[k]];
            // Places the camera 400 units along from the edge's start. The grass is drawn up to
            // 432 units to either side, so the start is in view even on an edge of extreme length.
            cameraX = (int32_t)edge.x1 + 400;
            G_DrawGrass(mapVisCurrent.floorEdges[k]);
            edges++;
        }
    }
    EXPECT_GE(edges, 2);
    EXPECT_GT(Frames("world/grass").size(), 0u);
    // Upper limit per edge: the view is 2 * 432 = 864 units wide, which at 4 units a tuft gives
    // 217 places counting both ends, and two free ends add 11 tufts each.
    EXPECT_LE(Frames("world/grass").size(), (size_t)edges * (217 + 22));
}

TEST_F(TriggerObjectsTest, ShadowsFadeWithTheirState) {
    int32_t t = AddBox(TRIGGER_SHADOW, 100, 100, 200, 200);
    mapTriggers[t].number = 16;
    // State, end of the fade and whether a strip is expected. A shadow that is off with its timer
    // still 100 ms ahead is in the middle of fading out and has to be drawn; off with the timer
    // over, it is gone.
    struct Case {
        int32_t state;
        uint32_t timer;
        bool drawn;
    };
    for (const Case& c : {Case{TRIGGER_STATE_OFF, 0, false}, Case{TRIGGER_STATE_ON, 0, true},
                          Case{TRIGGER_STATE_OFF, kNow + 100, true}}) {
        mapTriggers[t].state = c.state;
        mapTriggers[t].timer1 = c.timer;
        DrawRecorder::Clear();
        Draw(t, 0);
        EXPECT_EQ(!DrawRecorder::Find("strip").empty(), c.drawn) << c.state << " " << c.timer;
    }
    // Shapes 0 and below are box shadows from the top-left corner.
    mapTriggers[t].state = TRIGGER_STATE_ON;
    for (int32_t shape : {0, -3, 2}) {
        DrawRecorder::Clear();
        G_DrawShadowTrigger(t, shape);
        EXPECT_EQ(DrawRecorder::Find("strip").size(), 4u) << shape;
    }
}

TEST_F(TriggerObjectsTest, GrassGrowsFansOnlyAtFreeEnds) {
    auto line = [](int32_t i, float x1, float y1, float x2, float y2) {
        mapLinedefs[i] = {};
        mapLinedefs[i].x1 = x1;
        mapLinedefs[i].y1 = y1;
        mapLinedefs[i].x2 = x2;
        mapLinedefs[i].y2 = y2;
    };
    // The first two lines meet at x 140, so neither has a fan there. The third starts at 181, one
    // unit after the second ends at 180: that gap is enough to leave both ends free.
    line(0, 100, 100, 140, 100);
    line(1, 140, 100, 180, 100);
    line(2, 181, 100, 182, 100);
    numMapLinedefs = 3;
    // The neighbours are searched among the visible floor edges, so all three lines must be listed
    // here. A line left out would make the end next to it count as free.
    mapVisCurrent.numFloorEdges = 3;
    mapVisCurrent.floorEdges[0] = 0;
    mapVisCurrent.floorEdges[1] = 1;
    mapVisCurrent.floorEdges[2] = 2;
    struct Case {
        int32_t line;
        size_t tufts;
    };
    // 10 tufts along 40 units; 11 per free end; a 1-unit edge only its fans.
    for (const Case& c : {Case{0, 10u + 11u}, Case{1, 10u + 11u}, Case{2, 22u}}) {
        DrawRecorder::Clear();
        G_DrawGrass(c.line);
        EXPECT_EQ(Frames("world/grass").size(), c.tufts) << c.line;
    }
}

TEST_F(TriggerObjectsTest, GrassAlongAnEdgeOfAnyLengthDrawsOnlyTheTuftsInView) {
    // The edge's two ends and the camera's x. Floats near 1e8 are 8 apart, so adding 4 can leave
    // the value unchanged; a loop that steps x itself along the edge would then not move on, so
    // tufts have to be counted by whole numbers.
    struct Case {
        float x1, x2;
        int32_t camera;
    };
    // An edge 4e8 units long, and one so far out that x + 4 rounds back to x
    // in single precision.
    for (const Case& c : {Case{0.0f, 4e8f, 1000}, Case{1e8f, 1e8f + 1000.0f, 100000500}}) {
        mapLinedefs[0] = {};
        mapLinedefs[0].x1 = c.x1;
        mapLinedefs[0].x2 = c.x2;
        numMapLinedefs = 1;
        mapVisCurrent.numFloorEdges = 1;
        mapVisCurrent.floorEdges[0] = 0;
        cameraX = c.camera;
        DrawRecorder::Clear();
        G_DrawGrass(0);
        std::vector<DrawCall> tufts = Frames("world/grass");
        size_t along = 0;
        for (const DrawCall& t : tufts) {
            double x = t.args[1];
            // A fan stands 4 units in from an end. The sum is made in single precision, like the
            // recorded position, so that the comparison is exact; fans are left out of the count
            // because they do not follow the 4-unit spacing.
            bool fan = x == (double)(c.x1 + 4.0f) || x == (double)(c.x2 - 4.0f);
            if (!fan) {
                along++;
                EXPECT_LE(std::fabs(x - (double)c.camera), 432.0) << x;
            }
        }
        // The view's width in tufts, 4 apart, and a fan at each free end
        // that the view may hold.
        EXPECT_GE(along, 200u) << c.x1;
        EXPECT_LE(along, 217u) << c.x1;
    }
    // Along the first edge the mirror still alternates from its start.
    cameraX = 1000;
    mapLinedefs[0].x1 = 0.0f;
    mapLinedefs[0].x2 = 4e8f;
    DrawRecorder::Clear();
    G_DrawGrass(0);
    for (const DrawCall& t : Frames("world/grass")) {
        // Tuft i stands at 2 + 4 * i from the edge's start at 0, and odd ones are mirrored: x 1002
        // is tuft 250 and plain, 1006 is 251 and mirrored. Counting from the first tuft in view
        // would make the grass flip as the camera moves.
        int64_t i = ((int64_t)t.args[1] - 2) / 4;
        if (std::fabs(t.args[1] - 1000.0) <= 432.0) {
            EXPECT_EQ(t.args[5] != 0.0, (i & 1) != 0) << t.args[1];
        }
    }
}

}  // namespace

namespace {

// --- Embedded entities, clocks and fans ------------------------------------

TEST_F(TriggerObjectsTest, AClockShowsTheTimeOfDayPlusTheWorldTime) {
    int32_t t = AddBox(TRIGGER_CLOCK, 100, 100, 164, 164);
    mapTriggers[t].entity = entityTemplates[plainDef];
    mapTriggers[t].entity.def = plainDef;
    // 13:05:30 in milliseconds. With the 90 seconds of world time added it is 13:07:00, so the
    // hour hand is at 13 * -30 = -390, the minute hand at 7 * -6 = -42 and the second hand at 0.
    gameTimeOfDay = ((13 * 60 + 5) * 60 + 30) * 1000;
    gameClocks[CLOCK_WORLD] = 90000;
    sysRealClock = 5000;
    Draw(t, 0);
    const Entity& e = mapTriggers[t].entity;
    EXPECT_EQ(e.poseAngle, -390.0f);
    EXPECT_EQ(e.prevAngle, -42.0f);
    EXPECT_EQ(e.angle, 0.0f);
    // Within one real-clock value the hands stay put.
    gameClocks[CLOCK_WORLD] += 1000;
    Draw(t, 0);
    EXPECT_EQ(mapTriggers[t].entity.angle, 0.0f);
    // The hands are worked out once per real clock value, so the extra second shows only after
    // this step, as one second of -6 degrees.
    sysRealClock++;
    Draw(t, 0);
    EXPECT_EQ(mapTriggers[t].entity.angle, -6.0f);
    // No entity, no clock.
    mapTriggers[t].entity.def = -1;
    DrawRecorder::Clear();
    sysRealClock++;
    Draw(t, 0);
    EXPECT_TRUE(DrawRecorder::Calls().empty());
}

TEST_F(TriggerObjectsTest, AFanTurnsBySpeedAndStaysWithinTwoTurns) {
    int32_t t = AddBox(TRIGGER_FAN, 100, 100, 164, 164);
    mapTriggers[t].entity = entityTemplates[plainDef];
    mapTriggers[t].entity.def = plainDef;
    mapTriggers[t].number = plainDef;
    // The fan's speed: at 10 and 20 ms a frame it turns by -16 degrees. The object's state, set
    // next, decides whether it turns at all.
    mapTriggers[t].extra = 10;
    mapTriggerObjects[mapTriggers[t].object].state = TRIGGER_STATE_ON;
    sysFrameMs = 20;
    float last = 0.0f;
    for (int32_t frame = 0; frame < 100; frame++) {
        sysRealClock++;
        Draw(t, 0);
        // Drawn twice in one frame (two views), it turns once.
        Draw(t, 0);
        float a = mapTriggers[t].entity.angle;
        EXPECT_GT(a, -720.0f);
        EXPECT_LT(a, 720.0f);
        float step = a - last;
        // The angle counts down and is brought back by 720 before it reaches -720. The 45th turn
        // would arrive at -720 and gives 0 instead, a difference of +704 to the angle before;
        // taking 720 off makes it -16 again. A hundred turns pass this point twice.
        if (step > 0.0f) {
            step -= 720.0f;
        }
        EXPECT_NEAR(step, -16.0f, 1e-3) << frame;
        last = a;
    }
    // Stopped, it stands still.
    mapTriggerObjects[mapTriggers[t].object].state = TRIGGER_STATE_OFF;
    sysRealClock++;
    Draw(t, 0);
    EXPECT_EQ(mapTriggers[t].entity.angle, last);
}

TEST_F(TriggerObjectsTest, ABlinkingEntityFlickersItsTriggerAtRandomIntervals) {
    int32_t t = AddBox(TRIGGER_BRICK2, 100, 100, 164, 164);
    Entity tmpl = G_DefaultEntity();
    int32_t def = AddTestDefinition("blinker", AI_NONE, tmpl);
    entityDefs[def].flags[DF_FX_BLINK] = 1;
    entityDefs[def].values[DV_AI_DARKNESS_ACTIVE] = -1;
    mapTriggers[t].entity = entityTemplates[def];
    mapTriggers[t].entity.def = def;
    mapTriggers[t].state = TRIGGER_STATE_ON;
    int32_t flips = 0;
    for (int32_t frame = 0; frame < 200; frame++) {
        int32_t before = mapTriggers[t].state;
        sysRealClock++;
        gameClocks[CLOCK_WORLD] += 10;
        Draw(t, 0);
        if (mapTriggers[t].state != before) {
            flips++;
            // The next flip is set on the world clock, 50 to 249 ms ahead. It is read right after
            // the draw that flipped, before the clock moves on, so the full interval is seen.
            uint32_t ahead = mapTriggers[t].timer2 - gameClocks[CLOCK_WORLD];
            EXPECT_GE(ahead, 50u);
            EXPECT_LE(ahead, 249u);
            EXPECT_TRUE(mapTriggers[t].state == TRIGGER_STATE_ON || mapTriggers[t].state == TRIGGER_STATE_OFF);
        }
    }
    // 200 frames of 10 ms make 2000 ms. Even with the longest interval there is room for about 8
    // flips, so the check does not depend on the random numbers.
    EXPECT_GT(flips, 4);
    // Off triggers are off entities: a spent brick's entity is switched off.
    mapTriggers[t].state = TRIGGER_STATE_SPENT;
    // The blinking is switched off first, as it would write on or off into the state and replace
    // the spent state under test.
    entityDefs[def].flags[DF_FX_BLINK] = 0;
    sysRealClock++;
    Draw(t, 0);
    EXPECT_EQ(mapTriggers[t].entity.hidden, 1);
}

TEST_F(TriggerObjectsTest, DarknessSwitchesAnEntityOnAndOff) {
    int32_t t = AddBox(TRIGGER_BRICK2, 100, 100, 164, 164);
    Entity tmpl = G_DefaultEntity();
    int32_t def = AddTestDefinition("night_lamp", AI_NONE, tmpl);
    // The highest darkness at which this entity is still on: with 1 it shows at darkness 0 and 1
    // and is hidden from 2 up. The check works both ways, so the lamp comes back when the level
    // brightens.
    entityDefs[def].values[DV_AI_DARKNESS_ACTIVE] = 1;
    mapTriggers[t].entity = entityTemplates[def];
    mapTriggers[t].entity.def = def;
    for (int32_t darkness = 0; darkness <= 3; darkness++) {
        themeDarkness = darkness;
        sysRealClock++;
        Draw(t, 0);
        EXPECT_EQ(mapTriggers[t].entity.hidden, darkness > 1 ? 1 : 0) << darkness;
    }
    // themeDarkness is global, so it is put back to keep later tests from finding their entities
    // switched off.
    themeDarkness = 0;
}

TEST_F(TriggerObjectsTest, AnEntityObjectLoopsByItsFadeAndAScreenHissesWhileFading) {
    Entity tmpl = G_DefaultEntity();
    int32_t def = AddTestDefinition("humming_box", AI_NONE, tmpl);
    EntityDef& d = entityDefs[def];
    d.values[DV_AI_DARKNESS_ACTIVE] = -1;
    constexpr int32_t kLoop = 7;
    constexpr int32_t kAlt = 9;
    // The entity's fade, its two loop samples, whether it is a screen, the trigger's state and the
    // sample that must be heard, -1 for silence. Above a fade of 0.5 the main loop plays and at
    // 0.5 the other one; a screen that is fading plays the white noise instead of either.
    struct Case {
        float fade;
        int32_t loop;
        int32_t alt;
        bool screen;
        int32_t state;
        int32_t heard;
    };
    const Case cases[] = {
        {1.0f, kLoop, kAlt, false, TRIGGER_STATE_ON, kLoop},
        {0.6f, kLoop, kAlt, false, TRIGGER_STATE_ON, kLoop},
        {0.5f, kLoop, kAlt, false, TRIGGER_STATE_ON, kAlt},
        {1.0f, -1, kAlt, false, TRIGGER_STATE_ON, -1},  // no main loop: silence, not the other
        {0.5f, kLoop, -1, false, TRIGGER_STATE_ON, -1},
        {0.5f, kLoop, kAlt, true, TRIGGER_STATE_ON, SND_WORLD_LOOP_WHITENOISE},
        {1.0f, kLoop, kAlt, true, TRIGGER_STATE_ON, kLoop},
        {1.0f, kLoop, kAlt, false, TRIGGER_STATE_OFF, -1},  // switched off
    };
    for (const Case& c : cases) {
        int32_t t = AddBox(TRIGGER_GUIDE, 100, 100, 164, 164);
        d.sampleIndexes[S_LOOP] = c.loop;
        d.sampleIndexes[S_LOOP_ALT] = c.alt;
        d.sampleDynamic[S_LOOP] = d.sampleDynamic[S_LOOP_ALT] = 0;
        d.values[DV_FX_MONITOR] = c.screen ? 1 : 0;
        Trigger& r = mapTriggers[t];
        r.entity = entityTemplates[def];
        r.entity.def = def;
        r.entity.lightCount = c.screen ? 1 : 0;
        r.entity.opacity = c.fade;
        r.state = c.state;
        sysRealClock++;
        // The update has to come before the sound: it carries the trigger's state over to the
        // entity, and the sound step then sees whether the entity is switched on.
        G_UpdateTriggerEntity(t);
        G_TriggerEntitySound(t);
        const SoundLoopInstance& l = sndLoopInstances[t];
        // A loop slot keeps its last sample, so a request counts only if it bears the current real
        // clock value. Anything older is read as silence.
        EXPECT_EQ(l.requestTime == sysRealClock ? l.sample : -1, c.heard) << c.fade << " " << c.loop << " " << c.alt;
    }
}

TEST_F(TriggerObjectsTest, AGuideIsBrokenAfterATransformUnlessItsNewFormCanBreakAgain) {
    Entity tmpl = G_DefaultEntity();
    int32_t wreck = AddTestDefinition("guide_wreck", AI_NONE, tmpl);
    int32_t spare = AddTestDefinition("guide_spare", AI_NONE, tmpl);
    // This form and the next share the same further transform and differ only in how they take
    // damage, so the different result for the broken flag must come from the damage mode.
    entityTemplates[spare].damageMode = TAKEDAMAGE_SURFACE;
    entityDefs[spare].transformDef = wreck;
    int32_t hardy = AddTestDefinition("guide_hardy", AI_NONE, tmpl);
    entityTemplates[hardy].damageMode = TAKEDAMAGE_UNBREAKABLE;
    entityDefs[hardy].transformDef = wreck;
    // The form to turn into, whether the entity is stunned, the definition expected afterwards and
    // the broken flag. A def of -2 stands for the form it started with, whose index is known only
    // inside the loop.
    struct Case {
        int32_t next;
        bool blocked;
        int32_t def;
        uint8_t broken;
    };
    const Case cases[] = {
        {wreck, false, wreck, 1},  // no form to turn into next
        {spare, false, spare, 0},  // a form of its own that takes damage
        {hardy, false, hardy, 1},  // a form that takes no damage
        {wreck, true, -2, 0},      // a stunned entity keeps its form
    };
    for (const Case& c : cases) {
        int32_t t = AddBox(TRIGGER_GUIDE, 100, 100, 164, 164);
        int32_t from = AddTestDefinition("guide_whole", AI_NONE, tmpl);
        entityDefs[from].transformDef = c.next;
        Trigger& r = mapTriggers[t];
        r.entity = entityTemplates[from];
        r.entity.def = from;
        r.entity.transformPending = 1;
        // One millisecond in the past, so the pending transform is due at this very update.
        r.entity.timers[TIMER_TRANSFORM] = kNow - 1;
        r.entity.blocked = c.blocked ? 1 : 0;
        sysRealClock++;
        G_UpdateTriggerEntity(t);
        EXPECT_EQ(mapTriggers[t].entity.def, c.def == -2 ? from : c.def) << c.next;
        EXPECT_EQ(mapTriggers[t].flag2, c.broken) << c.next;
    }
}

}  // namespace

namespace {

// --- Terminals and screen static -------------------------------------------

TEST_F(TriggerObjectsTest, ASmallScreenShowsStaticByItsLevel) {
    struct Case {
        // The static's opacity is what the level lacks to 1, plus 0.2 on a broken screen: 0.8
        // gives 0.2 whole and 0.4 broken. At 0 nothing is drawn. The rolling bar appears at 0.5
        // but not yet at 0.4.
        float level;
        bool broken;
        bool drawn;
        double alpha;
        bool bar;
    };
    const Case cases[] = {
        {1.0f, false, false, 0, false}, {0.5f, false, true, 0.5, true}, {0.8f, false, true, 0.2, false},
        {0.8f, true, true, 0.4, false},  {1.0f, true, true, 0.2, false},
    };
    for (const Case& c : cases) {
        DrawRecorder::Clear();
        numFxLights = 0;
        G_DrawSmallScreen(100.0f, 200.0f, false, true, c.level, c.broken, false);
        std::vector<DrawCall> noise = DrawRecorder::Find("scrollingSprite");
        ASSERT_EQ(noise.size(), c.drawn ? 1u : 0u) << c.level << " " << c.broken;
        if (!c.drawn) {
            continue;
        }
        EXPECT_EQ(noise[0].args[1], 204.0);
        EXPECT_NEAR(noise[0].args[7], c.alpha, 1e-5) << c.level << " " << c.broken;
        // The rolling bar comes with the screen's glow; no bar, no light.
        EXPECT_EQ(DrawRecorder::Find("rect").size(), c.bar ? 1u : 0u);
        EXPECT_EQ(numFxLights, c.bar ? 1 : 0);
    }
}

TEST_F(TriggerObjectsTest, AMonitorShowsTheLivePictureOnlyWhenOneCanBeShown) {
    // These two globals are changed by the cases below and put back at the end, so that tests
    // running later do not see a made-up texture or promo value.
    const uint32_t savedTexture = glMonitorTexture;
    const uint8_t savedPromo = sysPromo;
    // The live picture needs mode 1, the live flag, a texture and a promo value other than 2. The
    // cases take these away one at a time, and the screen must then fall back on full static.
    struct Case {
        int32_t mode;
        uint8_t live;
        uint32_t texture;
        uint8_t promo;
        bool picture;
    };
    const Case cases[] = {
        {1, 1, 77, 0, true},  {1, 1, 77, 1, true},  {1, 0, 77, 0, false},
        {1, 1, 77, 2, false}, {0, 1, 77, 0, false}, {1, 1, 0, 0, false},  // flag set but no texture
    };
    for (const Case& c : cases) {
        DrawRecorder::Clear();
        numFxLights = 0;
        gameMonitorLive = c.live;
        glMonitorTexture = c.texture;
        sysPromo = c.promo;
        G_DrawMonitorScreen(300, 200, 2.0f, c.mode, true, 1.0f);
        std::vector<DrawCall> quad = DrawRecorder::Find("strip");
        std::vector<DrawCall> noise = DrawRecorder::Find("scrollingSprite");
        ASSERT_EQ(quad.size(), c.picture ? 1u : 0u) << c.mode << " " << (int)c.live << " " << (int)c.promo;
        ASSERT_EQ(noise.size(), 1u);
        if (c.picture) {
            // 112 x 92 around the centre; the captured rows stand upright:
            // t 0 at the bottom edge, 105/128 at the top.
            EXPECT_EQ(quad[0].args[0], 77.0);
            EXPECT_EQ(quad[0].args[1], 4.0);
            const double corners[4][4] = {
                {244, 246, 0, 0.8203125}, {244, 154, 0, 0}, {356, 246, 1, 0.8203125}, {356, 154, 1, 0}};
            for (int32_t v = 0; v < 4; v++) {
                for (int32_t k = 0; k < 4; k++) {
                    // Corners come as upper left, lower left, upper right, lower right. At scale 2
                    // the picture reaches 56 units to the sides and 46 up and down from (300,
                    // 200), so x runs from 244 to 356 and y from 154 to 246.
                    EXPECT_NEAR(quad[0].args[2 + 8 * v + k], corners[v][k], 1e-6) << v << " " << k;
                }
            }
            // A faint veil of static without the bar; the light is the picture's.
            EXPECT_NEAR(noise[0].args[7], 0.1, 1e-6);
            EXPECT_TRUE(DrawRecorder::Find("rect").empty());
            EXPECT_EQ(numFxLights, 1);
        } else {
            // Full static with its rolling bar and glow.
            EXPECT_NEAR(noise[0].args[7], 1.0, 1e-6);
            EXPECT_EQ(DrawRecorder::Find("rect").size(), 1u);
            EXPECT_EQ(numFxLights, 1);
        }
    }
    // A monitor without static shows the picture alone, or nothing at all.
    gameMonitorLive = 1;
    glMonitorTexture = 77;
    sysPromo = 0;
    for (int32_t mode : {1, 0}) {
        DrawRecorder::Clear();
        G_DrawMonitorScreen(300, 200, 1.0f, mode, false, 1.0f);
        EXPECT_TRUE(DrawRecorder::Find("scrollingSprite").empty());
        EXPECT_EQ(DrawRecorder::Find("strip").size(), mode == 1 ? 1u : 0u);
    }
    gameMonitorLive = 0;
    glMonitorTexture = savedTexture;
    sysPromo = savedPromo;
}

TEST_F(TriggerObjectsTest, ALargeScreenShowsStaticByItsLevelAndItsLampOnlyWithoutBacking) {
    // As on the small screen, a broken one has 0.2 more static. The level of -0.5 would give more
    // than 1 and is held at 1. The lamp needs a screen without backing and without the rolling
    // bar, which is why it is missing at 0.5 but there at 0.8.
    struct Case {
        float level;
        bool broken;
        bool backing;
        bool drawn;
        double alpha;
        bool bar;
        bool lamp;
    };
    const Case cases[] = {
        {1.0f, false, false, false, 0, false, true}, {1.0f, false, true, false, 0, false, false},
        {0.5f, false, false, true, 0.5, true, false}, {0.8f, false, false, true, 0.2, false, true},
        {0.8f, true, false, true, 0.4, false, true},  {-0.5f, true, false, true, 1.0, true, false},
    };
    for (const Case& c : cases) {
        DrawRecorder::Clear();
        numFxLights = 0;
        G_DrawLargeScreen(100, 400, c.level, c.broken, c.backing, true);
        std::vector<DrawCall> rects = DrawRecorder::Find("rect");
        std::vector<DrawCall> noise = DrawRecorder::Find("scrollingSprite");
        ASSERT_EQ(noise.size(), c.drawn ? 1u : 0u) << c.level << " " << c.broken;
        if (c.drawn) {
            EXPECT_EQ(noise[0].args[0], 216.0);
            EXPECT_EQ(noise[0].args[1], 335.0);
            EXPECT_EQ(noise[0].args[6], 4.0);
            EXPECT_NEAR(noise[0].args[7], c.alpha, 1e-5) << c.level << " " << c.broken;
        }
        // The black backing comes first and under everything; the bar is the
        // only other rectangle.
        ASSERT_EQ(rects.size(), (c.backing ? 1u : 0u) + (c.bar ? 1u : 0u)) << c.level;
        if (c.backing) {
            EXPECT_EQ(rects[0].args, (std::vector<double>{104, 243, 224, 186, 0, 0, 0, 1}));
            // The backing is opaque, so it has to be the first call recorded; drawn any later it
            // would cover the static or the frame.
            EXPECT_EQ(DrawRecorder::Names()[0], "rect");
        }
        EXPECT_EQ(numFxLights, c.bar ? 1 : 0);
        std::vector<DrawCall> frame = FramesNumbered("world/terminal", c.broken ? 11 : 10);
        ASSERT_EQ(frame.size(), 1u);
        EXPECT_EQ(frame[0].args[1], 216.0);
        EXPECT_EQ(frame[0].args[2], 335.0);
        std::vector<DrawCall> lamp = FramesNumbered("world/terminal", 7);
        ASSERT_EQ(lamp.size(), c.lamp ? 1u : 0u) << c.level << " " << c.backing;
        if (c.lamp) {
            EXPECT_EQ(lamp[0].args[1], 215.0);
            EXPECT_EQ(lamp[0].args[2], 241.0);
        }
    }
}

TEST_F(TriggerObjectsTest, ATerminalSlidesItsTrayAndBlinksWhileActivated) {
    int32_t t = AddBox(TRIGGER_TERMINAL, 100, 100, 164, 196);
    mapTriggers[t].link = 1;
    mapTriggers[t].entity.opacity = 1.0f;
    // Just activated: the tray is 7 units out.
    mapTriggers[t].timer1 = kNow + 500;
    Draw(t, 0);
    std::vector<DrawCall> stand = FramesNumbered("world/terminal", 3);
    ASSERT_EQ(stand.size(), 1u);
    // The tray's frame rests 57 units below the top of the box at 196, at 139. With 500 ms left on
    // the timer it is moved 7 further down, to 132.
    EXPECT_EQ(stand[0].args[2], 196.0 - 57.0 - 7.0);
    // Every 100 ms the lamp switches between frames 6 and 7.
    std::vector<double> lamps;
    for (uint32_t ahead : {450u, 350u, 250u}) {
        mapTriggers[t].timer1 = kNow + ahead;
        DrawRecorder::Clear();
        Draw(t, 0);
        std::vector<DrawCall> lamp;
        for (const DrawCall& c : Frames("world/screen")) {
            // The lamp is picked out by its x position, because its frame number is the very thing
            // that changes, and other frames of the same sprite are drawn as well.
            if (c.args[1] == 141.0) {
                lamp.push_back(c);
            }
        }
        ASSERT_EQ(lamp.size(), 1u) << ahead;
        lamps.push_back(lamp[0].args[0]);
    }
    // 4.5, 3.5 and 2.5 hundreds of ms ahead: the lowest bit of 4, 3, 2.
    EXPECT_EQ(lamps, (std::vector<double>{7, 6, 7}));
    // Done, no activity: no blinking lamp, the tray is in.
    mapTriggers[t].timer1 = 0;
    // With the timer at 0 the activity is over, and the tray is back at 139 without its 7 units.
    // The running state keeps the terminal in its used look, with frame 6 drawn once.
    mapTriggers[t].state = TRIGGER_STATE_RUNNING;
    DrawRecorder::Clear();
    Draw(t, 0);
    for (const DrawCall& c : Frames("world/screen")) {
        EXPECT_NE(c.args[1], 141.0);
    }
    EXPECT_EQ(FramesNumbered("world/terminal", 3)[0].args[2], 196.0 - 57.0);
    EXPECT_EQ(FramesNumbered("world/terminal", 6).size(), 1u);
}

// The scrolling lines of terminals and info computers are the texts' light
// grey, not the colour the user chose for the HUD's text.
TEST_F(TriggerObjectsTest, ComputerScreenTextIsTheFixedGrey) {
    const float saved[3] = {cfgTextColor[0], cfgTextColor[1], cfgTextColor[2]};
    // A strong orange, far from the grey of 0.95 in all three channels, so text drawn in the
    // user's colour would fail the check.
    cfgTextColor[0] = 1.0f;
    cfgTextColor[1] = 0.2f;
    cfgTextColor[2] = 0.0f;
    for (int32_t type : {TRIGGER_TERMINAL, TRIGGER_INFOCOMP}) {
        numMapTriggers = numMapTriggerObjects = 0;
        int32_t t = AddBox(type, 100, 100, 164, 196);
        mapTriggers[t].state = TRIGGER_STATE_ON;
        mapTriggers[t].entity.opacity = 1.0f;
        DrawRecorder::Clear();
        Draw(t, 0);
        std::vector<DrawCall> text = DrawRecorder::Find("imageRegion");
        ASSERT_FALSE(text.empty()) << type;
        for (int32_t k = 9; k <= 11; k++) {
            // Arguments 9 to 11 of an image region hold its red, green and blue.
            EXPECT_FLOAT_EQ(text[0].args[k], 0.95f) << type;
        }
    }
    for (int32_t k = 0; k < 3; k++) {
        cfgTextColor[k] = saved[k];
    }
}

TEST_F(TriggerObjectsTest, ABrokenTerminalFlickersBetweenDarkAndLit) {
    int32_t t = AddBox(TRIGGER_TERMINAL, 100, 100, 164, 196);
    // For a terminal flag2 marks it as broken, and extra holds the phase of the flicker, with 1
    // for lit and other values for dark.
    mapTriggers[t].flag2 = 1;
    mapTriggers[t].entity.opacity = 1.0f;
    int32_t dark = 0, lit = 0;
    for (int32_t frame = 0; frame < 300; frame++) {
        gameClocks[CLOCK_WORLD] += 10;
        // Kept from before the draw because the black cover follows the old phase, while the lamp
        // follows the new one set by the flicker step in between. In a frame that changes phase
        // the two can therefore disagree, and each is checked against its own value.
        int32_t before = mapTriggers[t].extra;
        DrawRecorder::Clear();
        Draw(t, 0);
        bool black = !DrawRecorder::Find("rect").empty() &&
                     DrawRecorder::Find("rect")[0].args == std::vector<double>{104, 148, 56, 46, 0, 0, 0, 1};
        (black ? dark : lit)++;
        EXPECT_EQ(black, before != 1);
        // The lamp shows only in the lit phase, drawn after the flicker step.
        EXPECT_EQ(FramesNumbered("world/terminal", 7).empty(), mapTriggers[t].extra != 1);
        if (mapTriggers[t].extra != before) {
            uint32_t ahead = mapTriggers[t].timer2 - gameClocks[CLOCK_WORLD];
            EXPECT_GE(ahead, 50u);
            EXPECT_LE(ahead, 249u);
        }
    }
    // 300 frames of 10 ms cover 3000 ms, and a phase lasts 249 ms at most, so both phases come
    // round several times whatever the random intervals are.
    EXPECT_GT(dark, 10);
    EXPECT_GT(lit, 10);
}

}  // namespace
