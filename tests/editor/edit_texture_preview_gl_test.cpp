// The texture list's preview drawn for real and probed: a wide texture
// fitted into the box, centred on it, and its overlay twin over it.
#include <GL/gl.h>

#include "editor/editor.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "render/draw.h"
#include "tests/support/gl_fixture.h"

namespace {

class EditTexturePreviewGl : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        const std::string textures = "plixo2/art/textures/";
        WriteFlatPicture(textures + "(fade).tga", 8, 8, 24, {0, 0, 0, 255});
        WriteFlatPicture(textures + "(shade).tga", 8, 8, 32, {0, 0, 0, 255});
        WriteFlatPicture(textures + "(shade2).tga", 8, 8, 32, {0, 0, 0, 255});
        WriteFlatPicture(textures + "wide.tga", 256, 64, 24, {255, 0, 0, 255});
        // Its twin: transparent but for a green left half.
        WriteTestPicture(textures + "lamp.tga", 64, 64, 24, [](int, int) { return TestColour{0, 0, 255, 255}; });
        WriteTestPicture(textures + "lamp_overlay.tga", 64, 64, 32, [](int x, int) {
            return x < 32 ? TestColour{0, 255, 0, 255} : TestColour{0, 0, 0, 0};
        });
        Cfg_Set("user_tex_base", 0, "wide");
        OpenWindow(800, 600);
        StartGraphics();
        GL_LoadStaticTextures();
    }
    void DrawPreview(const char* name, bool overlay) {
        GuiItem entry = {};
        entry.kind = EDIT_KIND_TEXTURE_LIST;
        entry.param = GL_GetTexture(name, overlay, false, false);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        drawLayer.setOrtho(0);
        Edit_DrawTexturePreview(entry);
    }
};

TEST_F(EditTexturePreviewGl, AWideTextureFillsTheBoxWidthAndKeepsItsRatio) {
    DrawPreview("wide", false);
    SaveArtifact("edit_texture_preview_wide");
    // 256 x 64 drawn 112 x 28 around (726, 274).
    EXPECT_TRUE(PixelNear(ReadPixel(726, 274), 255, 0, 0));
    EXPECT_TRUE(PixelNear(ReadPixel(673, 264), 255, 0, 0));
    EXPECT_TRUE(PixelNear(ReadPixel(779, 285), 255, 0, 0));
    EXPECT_TRUE(PixelNear(ReadPixel(726, 292), 0, 0, 0));
    EXPECT_TRUE(PixelNear(ReadPixel(726, 256), 0, 0, 0));
    EXPECT_TRUE(PixelNear(ReadPixel(666, 274), 0, 0, 0));
    EXPECT_TRUE(PixelNear(ReadPixel(786, 274), 0, 0, 0));
}

TEST_F(EditTexturePreviewGl, AnOverlayTwinIsDrawnOverItsTexture) {
    DrawPreview("lamp", true);
    SaveArtifact("edit_texture_preview_overlay");
    // 64 x 64 as it is, from 694 to 758: the twin's green half on the left.
    EXPECT_TRUE(PixelNear(ReadPixel(710, 274), 0, 255, 0));
    EXPECT_TRUE(PixelNear(ReadPixel(742, 274), 0, 0, 255));
    EXPECT_TRUE(PixelNear(ReadPixel(690, 274), 0, 0, 0));
}

}  // namespace
