// The demo's pictures: every texture the game scripts register, apart from
// clones and per-level textures, has a generated picture that loads, and
// the floor styles draw with real pictures.
#include <GL/gl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/gl/gl.h"
#include "platform/script/script.h"
#include "tests/support/gl_fixture.h"
#include "world/theme.h"

namespace {

class DemoTexturesGl : public GlTest {};

TEST_F(DemoTexturesGl, EveryRegisteredTextureLoads) {
    AssembleRunFolder();
    OpenWindow(800, 600);
    StartGraphics();
    ASSERT_TRUE(Script_Load("script/game/game.txt", SCRIPT_DATA));
    Script_LoadGameScripts();
    GL_LoadGameGraphics();

    int loaded = 0;
    for (int32_t slot = 0; slot < numGlTextures; slot++) {
        const ImageRecord& texture = glTextures[slot];
        if (glTextureClones[slot] >= 0 || glTextureDynamic[slot]) {
            continue;
        }
        EXPECT_EQ(texture.loaded, 1) << texture.name;
        EXPECT_EQ(texture.hasTexture, 1) << texture.name;
        EXPECT_NE(texture.texture, 0u) << texture.name;
        loaded += texture.loaded;
    }
    EXPECT_GT(loaded, 0);

    // The floor edges the styles name are among them.
    ASSERT_GT(numFloorStyles, 0);
    for (int32_t i = 0; i < numFloorStyles; i++) {
        const FloorStyle& style = floorStyles[i];
        for (int32_t slot : {style.floorTexture, style.floorPointTexture, style.ceilingTexture,
                             style.ceilingPointTexture}) {
            if (slot >= 0) {
                EXPECT_EQ(glTextures[slot].loaded, 1) << style.name << " " << glTextures[slot].name;
            }
        }
    }

    std::vector<std::string> lines = ReadLogLines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.rfind("**WARNING", 0) == 0; }),
              0)
        << ReadLog();
    EXPECT_EQ(glGetError(), (GLenum)GL_NO_ERROR);
}

}  // namespace
