// The first game's frame start, scissor box and level polygons, checked
// with pixel probes.
#include <GL/gl.h>

#include <cstring>

#include "editor/editor.h"
#include "effects/effects.h"
#include "game/game.h"
#include "platform/gl/gl.h"
#include "platform/script/script.h"
#include "render/render.h"
#include "tests/support/gl_fixture.h"
#include "world/map.h"

namespace {

const TestColour kRed = {255, 0, 0, 255};
const TestColour kGreen = {0, 255, 0, 255};

class FirstDrawGl : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        // "halves" is red on the left and green on the right; "base" is
        // red with a blue overlay; "hollow" is named by a file that is no
        // picture.
        WriteTestPicture("data/art/textures/halves.tga", 64, 64, 24,
                         [](int x, int) { return x < 32 ? kRed : kGreen; });
        WriteFlatPicture("data/art/textures/base.tga", 64, 64, 24, kRed);
        WriteFlatPicture("data/art/textures/base_overlay.tga", 64, 64, 32, {0, 0, 255, 255});
        WriteTextFile("data/art/textures/hollow.tga", "no picture\n");
        OpenWindow(800, 600);
        StartGraphics();
        GL_LoadGameGraphics();
        GL_BeginFrame();
    }

    // A rectangle of the level from (x, y), anchored at its first point.
    static MapPolygon Rectangle(float x, float y, float width, float height, int32_t texture) {
        MapPolygon polygon = {};
        polygon.numPoints = 4;
        const float points[4][2] = {{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}};
        memcpy(polygon.points, points, sizeof(points));
        polygon.texture = texture;
        return polygon;
    }

    // The polygon with its coordinates stored as the map build stores them.
    static MapPolygon Stored(const MapPolygon& polygon) {
        mapPolygons[0] = polygon;
        numMapPolygons = 1;
        GL_UpdatePolygonTexCoords();
        return mapPolygons[0];
    }

    static void DrawStored(const MapPolygon& polygon) {
        MapPolygon stored = Stored(polygon);
        GL_DrawPolygon(&stored);
    }

    static void White() {
        GL_DrawRect(0, 0, 800, 600, 1.0f, 1.0f, 1.0f, 1.0f);
    }
};

TEST_F(FirstDrawGl, TheFrameStartClearsTheScreenAndThePerFrameCounts) {
    White();
    numFxFlashes = 3;
    numFxLights = 4;
    liquidScreenCopied = 1;
    glMatrixMode(GL_PROJECTION);
    glOrtho(0, 10, 0, 10, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    GL_SetTextureTarget(0);
    GL_BeginFrame();
    EXPECT_TRUE(PixelNear(ReadPixel(400, 300), 0, 0, 0));
    EXPECT_EQ(numFxFlashes, 0);
    EXPECT_EQ(numFxLights, 0);
    EXPECT_EQ(liquidScreenCopied, 0);
    EXPECT_EQ(glTextureState, 1);
    // Virtual-screen units: the last column and row are lit.
    GL_DrawRect(799, 599, 1, 1, 1.0f, 1.0f, 1.0f, 1.0f);
    EXPECT_TRUE(PixelNear(ReadPixel(799, 599), 255, 255, 255));
}

TEST_F(FirstDrawGl, TheScissorBoxFollowsTheCameraAndRefusesBoxesOffTheScreen) {
    struct Case {
        int32_t x, y, w, h;
        bool screen;
        int32_t cameraX, cameraY;
        bool set;
        GLint box[4];
    };
    const Case cases[] = {
        {100, 50, 20, 30, true, 0, 0, true, {100, 50, 20, 30}},
        // The camera at (400, 300) shows world positions unchanged.
        {100, 50, 20, 30, false, 400, 300, true, {100, 50, 20, 30}},
        {100, 50, 20, 30, false, 500, 350, true, {0, 0, 20, 30}},
        {800, 50, 20, 30, true, 0, 0, false, {}},
        {-20, 50, 20, 30, true, 0, 0, false, {}},
        {100, 600, 20, 30, true, 0, 0, false, {}},
        {100, -30, 20, 30, true, 0, 0, false, {}},
        {100, 50, -5, 30, true, 0, 0, false, {}},
        // Far off in the world, where sums pass the integers.
        {2147483000, 50, 2000, 30, false, -2147483000, 300, false, {}},
    };
    for (const Case& c : cases) {
        glDisable(GL_SCISSOR_TEST);
        glScissor(1, 2, 3, 4);
        cameraX = c.cameraX;
        cameraY = c.cameraY;
        bool set = GL_Scissor(c.x, c.y, c.w, c.h, c.screen);
        std::string name = std::to_string(c.x) + "," + std::to_string(c.y);
        EXPECT_EQ(set, c.set) << name;
        EXPECT_EQ(glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE, c.set) << name;
        GLint box[4];
        glGetIntegerv(GL_SCISSOR_BOX, box);
        const GLint untouched[4] = {1, 2, 3, 4};
        const GLint* expected = c.set ? c.box : untouched;
        for (int i = 0; i < 4; i++) {
            EXPECT_EQ(box[i], expected[i]) << name << " " << i;
        }
    }
    glDisable(GL_SCISSOR_TEST);
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}

TEST_F(FirstDrawGl, APolygonDrawsItsTextureFromItsAnchor) {
    int32_t halves = GL_FindTexture("halves");
    ASSERT_GT(halves, 0);
    // Anchored at its first point, the picture's left half comes first.
    DrawStored(Rectangle(100, 100, 64, 64, halves));
    EXPECT_TRUE(PixelNear(ReadPixel(110, 130), 255, 0, 0));
    EXPECT_TRUE(PixelNear(ReadPixel(150, 130), 0, 255, 0));
    // Anchored at its second point, 32 units on: the halves change places.
    MapPolygon shifted = Rectangle(300, 100, 32, 64, halves);
    shifted.anchor = 1;
    DrawStored(shifted);
    EXPECT_TRUE(PixelNear(ReadPixel(310, 130), 0, 255, 0));
    // Direct coordinates need nothing stored.
    MapPolygon direct = Rectangle(500, 100, 64, 64, halves);
    GL_DrawPolygonDirect(&direct);
    EXPECT_TRUE(PixelNear(ReadPixel(510, 130), 255, 0, 0));
    EXPECT_TRUE(PixelNear(ReadPixel(550, 130), 0, 255, 0));
    // A shaded polygon takes the shade colour, dimmed.
    glShadeColor[0] = glShadeColor[1] = glShadeColor[2] = 1.0f;
    MapPolygon shaded = Rectangle(100, 300, 64, 64, halves);
    shaded.shade = 1;
    DrawStored(shaded);
    EXPECT_TRUE(PixelNear(ReadPixel(110, 330), 178, 0, 0));
    SaveArtifact("first_polygons");

    // Fewer than three points, or a texture without a picture: nothing.
    GL_BeginFrame();
    White();
    MapPolygon line = Rectangle(100, 100, 64, 64, halves);
    line.numPoints = 2;
    DrawStored(line);
    DrawStored(Rectangle(300, 100, 64, 64, GL_FindTexture("hollow")));
    EXPECT_TRUE(PixelNear(ReadPixel(130, 130), 255, 255, 255));
    EXPECT_TRUE(PixelNear(ReadPixel(330, 130), 255, 255, 255));
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}

// A texture the game does not know has no picture: its polygon is drawn as
// one whose picture is missing (not at all), not as the slot it falls back
// on, which here has a picture as "(black)" has in the game.
TEST_F(FirstDrawGl, APolygonOfAnUnknownTextureDrawsNoPicture) {
    glTextures[0] = glTextures[GL_FindTexture("base")];
    glTextureOverlay[0] = 0;
    WriteTextFile("odd.map", "POLYGON no_such_texture 0 0\nPOLYPOINT 100 100\nPOLYPOINT 164 100\n"
                             "POLYPOINT 164 164\nPOLYPOINT 100 164\nPOLYGON_END\n");
    ASSERT_TRUE(Script_Load("odd.map", SCRIPT_LEVEL));
    ASSERT_EQ(numMapPolygons, 1);
    ASSERT_EQ(mapPolygons[0].texture, 0);
    White();
    GL_UpdatePolygonTexCoords();
    GL_DrawPolygon(&mapPolygons[0]);
    EXPECT_TRUE(PixelNear(ReadPixel(130, 130), 255, 255, 255));
    // The same polygon given a texture is drawn.
    Map_SetPolygonTexture(&mapPolygons[0], 0);
    GL_DrawPolygon(&mapPolygons[0]);
    EXPECT_TRUE(PixelNear(ReadPixel(130, 130), 255, 0, 0));
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}

// A clone with its overlay number shows the texture it clones and that
// texture's overlay, pulsing by the clone's own modulation; in the editor
// the overlay is always whole.
TEST_F(FirstDrawGl, ACloneDrawsTheOverlayOfTheTextureItShows) {
    GL_ParseTextureClone("TEXCLONE shiny base 1");
    GL_ParseTextureClone("TEXCLONE plain base 0");
    int32_t shiny = GL_FindTexture("shiny");
    MapPolygon polygon = Stored(Rectangle(0, 100, 355, 200, shiny));
    GL_DrawPolygon(&polygon);
    EXPECT_TRUE(PixelNear(ReadPixel(10, 200), 0, 0, 255));
    DrawStored(Rectangle(400, 100, 64, 64, GL_FindTexture("plain")));
    EXPECT_TRUE(PixelNear(ReadPixel(410, 130), 255, 0, 0));

    // A wave along x whose alpha is sin(x): 0 at x = 0 and at x = 355
    // (113 half turns, nearly).
    glTextureModulation[shiny][0] = 1.0f;
    glTextureModulation[shiny][1] = 0.0f;
    gameClocks[CLOCK_WORLD] = 0;
    GL_BeginFrame();
    GL_DrawPolygon(&polygon);
    EXPECT_TRUE(PixelNear(ReadPixel(10, 200), 255, 0, 0));
    editActive = 1;
    GL_DrawPolygon(&polygon);
    EXPECT_TRUE(PixelNear(ReadPixel(10, 200), 0, 0, 255));
    editActive = 0;
}

// "(fade)" draws a black gradient whether or not it has a picture: clear
// at its anchor point, opaque elsewhere.
TEST_F(FirstDrawGl, TheFadeTextureDrawsABlackGradient) {
    White();
    glTextures[glTextureFade].hasTexture = 0;
    MapPolygon polygon = Stored(Rectangle(100, 100, 200, 200, glTextureFade));
    GL_DrawPolygon(&polygon);
    TestPixel nearAnchor = ReadPixel(102, 102);
    TestPixel farCorner = ReadPixel(297, 297);
    EXPECT_GT(nearAnchor.r, 230);
    EXPECT_LT(farCorner.r, 60);
    EXPECT_TRUE(PixelNear(ReadPixel(350, 200), 255, 255, 255));
    SaveArtifact("first_fade_polygon");
}

}  // namespace
