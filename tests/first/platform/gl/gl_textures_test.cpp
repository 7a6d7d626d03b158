// The first game's texture table: the slots the texture folders, the
// special names and the TEX lines give, and the level polygons' texture
// coordinates.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "editor/editor.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "tests/support/test_support.h"
#include "world/map.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// Checks the table that gives texture names their slots, and the side tables indexed by the same
// slot numbers: overlays, clones, fullbright marks, damage pictures and the editor's palette. The
// tests write empty picture files, run GL_BuildTextureTable and compare the globals, partly
// through SlotNames and Palette. Folder names take their slots in sorted order, so one more name
// in a folder shifts the slots expected after it. Files must exist before the build, and the TEX
// lines come after it because they look names up in the finished table.
class FirstTextureTableTest : public EngineTest {
protected:
    void SetUp() override {
        // The variables are registered before a test builds the table, since one test puts a
        // modification's name in user_game.
        EngineTest::SetUp();
        Cfg_RegisterVariables();
    }

    // Empty files are enough: the table is built from the names alone.
    static void ListTextures(const std::string& folder, const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            // The folder and name are joined without a separator, so the folder must end in a
            // slash.
            WriteTextFile(folder + name + ".tga", "");
        }
    }

    // Position k in the result is slot k, so a comparison checks both the names and their order.
    static std::vector<std::string> SlotNames() {
        std::vector<std::string> names;
        for (int32_t i = 0; i < numGlTextures; i++) {
            names.push_back(glTextures[i].name);
        }
        return names;
    }

    // Copies just the first numEditTextures entries. Each is a slot number, not a name.
    static std::vector<int32_t> Palette() {
        return std::vector<int32_t>(editTextures, editTextures + numEditTextures);
    }

    // The demo's kind of folder: a texture with its overlay, the base and
    // crack textures and a built-in floor.
    static void BuildTable() {
        // The names are given out of order, yet the slots are expected sorted, so the order of
        // writing must not matter.
        ListTextures("data/art/textures/", {"b", "crack", "a_overlay", "a", "(world-floor)", "concrete"});
        GL_BuildTextureTable();
    }
};

TEST_F(FirstTextureTableTest, FolderNamesTakeSlotsInListingOrderAfterTheSpecials) {
    BuildTable();
    // Eighteen slots: two specials, six folder names, then the ten built-in names the folder
    // lacks. (world-floor) is in the folder, so it keeps slot 2 and is not added again at the end.
    EXPECT_THAT(SlotNames(),
                ElementsAre("(black)", "(fade)", "(world-floor)", "a", "a_overlay", "b", "concrete", "crack",
                            "(world-plate)", "window-e", "window-m", "window-xe", "window-xm",
                            "(world-floor-point)", "(world-telepad-empty)", "(world-track-door1)",
                            "(world-track-door2)", "(world-track-elevator)"));
    // Slot 3 is "a", with its overlay in slot 4. Slot 5 is "b", which has none.
    EXPECT_EQ(glTextureOverlay[3], 1);
    EXPECT_EQ(glTextureOverlay[5], 0);
    EXPECT_EQ(glTextureFade, 1);
    EXPECT_EQ(glTextureWorldFloor, 2);
    EXPECT_EQ(glTextureWorldPlate, 8);
    EXPECT_EQ(glTextureBase, 6);
    EXPECT_EQ(glTextureCrack, 7);
    // The palette holds neither bracketed folder names, nor overlays, nor
    // the built-in names.
    EXPECT_THAT(Palette(), ElementsAre(0, 1, 3, 5, 6, 7));
    EXPECT_EQ(numTextureNames, 0);
    EXPECT_THAT(ReadLog(), Not(HasSubstr("WARNING")));

    // A second build finds every name where it is.
    GL_BuildTextureTable();
    EXPECT_EQ(numGlTextures, 18);
    EXPECT_EQ(numEditTextures, 6);
}

// The overlay belongs to the name it extends, whatever lies between them
// in the listing.
TEST_F(FirstTextureTableTest, AnOverlayPairsWithItsOwnTexture) {
    ListTextures("data/art/textures/", {"a", "a_b", "a_overlay", "concrete", "crack"});
    GL_BuildTextureTable();
    EXPECT_EQ(GL_FindTexture("a"), 2);
    // The overlay is moved up to slot 3, directly behind "a", although "a_b" sorts between them.
    // "a_b" then gets slot 4.
    EXPECT_EQ(glTextureOverlay[2], 1);
    EXPECT_STREQ(glTextures[3].name, "a_overlay");
    EXPECT_EQ(GL_FindTexture("a_b"), 4);
    EXPECT_EQ(glTextureOverlay[4], 0);
    EXPECT_EQ(GL_FindTexture("a_b_overlay"), -1);
}

// The modification's "a" shares slot 2 with the main one, and only "mine" is new, after the main
// folder's names. Two specials, four folder names and eleven built-in names make 17.
TEST_F(FirstTextureTableTest, AModificationAddsTheNamesItHasOfItsOwn) {
    Cfg_Set("user_game", 0, "MyMod");
    ListTextures("data/art/textures/", {"a", "concrete", "crack"});
    ListTextures("mods/MyMod/art/textures/", {"a", "mine"});
    GL_BuildTextureTable();
    EXPECT_EQ(GL_FindTexture("a"), 2);
    EXPECT_EQ(GL_FindTexture("mine"), 5);
    EXPECT_EQ(numGlTextures, 17);
}

TEST_F(FirstTextureTableTest, AnEmptyMainFolderIsAnErrorAndTheTableStillHasItsNames) {
    GL_BuildTextureTable();
    std::string log = ReadLog();
    EXPECT_THAT(log, HasSubstr("** ERROR [GL_TextureDirectory]: No files were found in main texture directory!"));
    EXPECT_THAT(log, HasSubstr("**WARNING [GL_GetTexture]: Unkown texture [value: concrete]"));
    // The failed lookup of "concrete" returns 0, so the base texture falls back to slot 0 instead
    // of an invalid index.
    EXPECT_EQ(glTextureBase, 0);
    EXPECT_STREQ(glTextures[glTextureWorldPlate].name, "(world-plate)");
}

TEST_F(FirstTextureTableTest, LookupsWarnOncePerCallAndAddingRespectsTheRoom) {
    BuildTable();
    EXPECT_EQ(GL_GetTexture("nowhere", false, false, false), 0);
    // Asking for an overlay does not create a missing name: the third argument is false here, and
    // the lookup still returns 0 and warns again.
    EXPECT_EQ(GL_GetTexture("nowhere", true, false, true), 0);
    EXPECT_EQ(LogLineCount("**WARNING [GL_GetTexture]: Unkown texture [value: nowhere]"), 2);
    EXPECT_EQ(GL_GetTexture("concrete", false, false, false), 6);

    // The table held 18 names, so "glass" takes slot 18 and its overlay slot 19. The palette gains
    // the texture but not the overlay.
    int32_t added = GL_GetTexture("glass", true, true, true);
    EXPECT_EQ(added, 18);
    EXPECT_STREQ(glTextures[19].name, "glass_overlay");
    EXPECT_EQ(glTextureOverlay[18], 1);
    EXPECT_EQ(editTextures[numEditTextures - 1], 18);

    // A full table refuses what does not fit, and says so.
    while (numGlTextures < TEX_MAX_SLOTS - 1) {
        // Naming each filler after the current count keeps it new. A repeated name would find its
        // old slot, the count would stand still and the loop would not end.
        GL_GetTexture(("filler" + std::to_string(numGlTextures)).c_str(), false, true, false);
    }
    // One slot is left and a texture with an overlay needs two. The pair is refused as a whole, so
    // the count stays and "last" can still take the slot.
    EXPECT_EQ(GL_GetTexture("twin", true, true, false), 0);
    EXPECT_EQ(numGlTextures, TEX_MAX_SLOTS - 1);
    EXPECT_EQ(GL_GetTexture("last", false, true, false), TEX_MAX_SLOTS - 1);
    EXPECT_EQ(GL_GetTexture("beyond", false, true, false), 0);
    EXPECT_EQ(numGlTextures, TEX_MAX_SLOTS);
    EXPECT_EQ(LogLineCount("**WARNING [GL_GetTexture]: Textures full [value: beyond]"), 1);
    GL_ParseTextureClone("TEXCLONE copy a 0");
    EXPECT_EQ(numGlTextures, TEX_MAX_SLOTS);
}

TEST_F(FirstTextureTableTest, CloneBrightAndDamageLines) {
    BuildTable();
    // The closing number decides the overlay mark: 1 sets it here, while the 0 below leaves it
    // clear even though the source has it set.
    GL_ParseTextureClone("TEXCLONE shiny a 1");
    int32_t shiny = GL_FindTexture("shiny");
    ASSERT_EQ(shiny, 18);
    EXPECT_EQ(glTextureClones[shiny], 3);
    EXPECT_EQ(glTextures[shiny].hasTexture, 1);
    EXPECT_EQ(glTextureOverlay[shiny], 1);
    EXPECT_EQ(editTextures[numEditTextures - 1], shiny);
    // Drawing code can pass a clone's slot and get the slot of the original picture, here 18 to 3.
    EXPECT_EQ(GL_TextureIndex(shiny), 3);
    // A clone of a clone shows the original.
    GL_ParseTextureClone("TEXCLONE shinier shiny 0");
    EXPECT_EQ(glTextureClones[GL_FindTexture("shinier")], 3);
    EXPECT_EQ(glTextureOverlay[GL_FindTexture("shinier")], 0);

    // Slot 0 cannot be cloned, by name or for a missing name.
    for (const char* line : {"TEXCLONE dark (black) 0", "TEXCLONE lost missing 0"}) {
        // The count is taken anew for each line, so a refused clone must leave the table as it
        // was. A missing name also resolves to slot 0, which is why both lines are refused alike.
        int32_t before = numGlTextures;
        GL_ParseTextureClone(line);
        EXPECT_EQ(numGlTextures, before) << line;
    }
    EXPECT_EQ(LogLineCount("**WARNING [GL_ParseTextureClone]: Unable to clone texture [value: (black)]"), 1);
    EXPECT_EQ(LogLineCount("**WARNING [GL_ParseTextureClone]: Unable to clone texture [value: missing]"), 1);

    GL_ParseTextureFullbright("TEXBRIGHT b");
    EXPECT_EQ(glTextureFullbright[5], 1);
    GL_ParseTextureDamage("TEXDAMAGE a b");
    EXPECT_EQ(glTextureDamage[3], 5);
    GL_ParseTextureDamage("TEXDAMAGE b missing");
    // A missing damage texture is stored as 0, the lookup's result for unknown names.
    EXPECT_EQ(glTextureDamage[5], 0);
    // One warning comes from the clone line for "missing" and one from the damage line.
    EXPECT_EQ(LogLineCount("**WARNING [GL_GetTexture]: Unkown texture [value: missing]"), 2);
}

TEST_F(FirstTextureTableTest, PolygonCoordinatesRepeatOncePerPictureFromTheAnchor) {
    BuildTable();
    // The size is set by hand because the empty files give none. The clone made below must repeat
    // by this size too.
    glTextures[3].width = 64;
    glTextures[3].height = 32;
    GL_ParseTextureClone("TEXCLONE shiny a 0");
    MapPolygon polygon = {};
    polygon.numPoints = 4;
    const float points[4][2] = {{100, 50}, {228, 50}, {228, 114}, {100, 114}};
    memcpy(polygon.points, points, sizeof(points));
    polygon.anchor = 1;
    polygon.texture = GL_FindTexture("shiny");
    mapPolygons[0] = polygon;
    // A texture without a picture has no size to repeat by.
    polygon.texture = 5;
    mapPolygons[1] = polygon;
    numMapPolygons = 2;
    GL_UpdatePolygonTexCoords();
    // Distances are taken from anchor point 1 at (228, 50) and divided by the picture's size: (100
    // - 228) / 64 = -2 across and (114 - 50) / 32 = 2 down.
    const float expected[4][2] = {{-2.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 2.0f}, {-2.0f, 2.0f}};
    for (int k = 0; k < 4; k++) {
        EXPECT_FLOAT_EQ(mapPolygons[0].texCoords[k][0], expected[k][0]) << k;
        EXPECT_FLOAT_EQ(mapPolygons[0].texCoords[k][1], expected[k][1]) << k;
        EXPECT_EQ(mapPolygons[1].texCoords[k][0], 0.0f) << k;
        EXPECT_EQ(mapPolygons[1].texCoords[k][1], 0.0f) << k;
    }
}

}  // namespace
