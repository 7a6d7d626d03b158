// The texture table: the folder scan, the special slots, the TEX lines, the
// used list and the limits. None of this needs an OpenGL context as long as
// no picture is loaded.
#include <cstring>
#include <string>
#include <vector>

#include "editor/editor.h"
#include "game/entity.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/os/os.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "tests/support/test_support.h"

namespace {

// Fills texture folders with dummy files, builds the table from their names and then runs texture
// lines, lookups and level clears against it, comparing slots, palette, used list and warnings.
// Files and the base texture setting must be in place before GL_BuildTextureTable, which reads
// both. Many checks use fixed slot numbers: three special textures take slots 0 to 2, so the first
// scanned name lands in slot 3. Slot 0 also stands in for a failed lookup, which is why stray
// writes to it are watched for.
class TextureTable : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Cfg_RegisterVariables();
        // The build looks this name up, so a test that expects no warnings from it has to create a
        // brick file as well.
        Cfg_Set("user_tex_base", 0, "brick");
    }

    static void Touch(const std::string& folder, const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            // The contents are no picture at all; the scan goes by file names alone.
            WriteTextFile(folder + name + ".tga", "not read");
        }
    }

    static std::vector<std::string> Slots() {
        std::vector<std::string> names;
        for (int i = 0; i < numGlTextures; i++) {
            // A "+" marks the overlay flag, so one list checks order, names and flags together:
            // "rock+" is rock with its overlay.
            names.push_back(std::string(glTextures[i].name) + (glTextureOverlay[i] ? "+" : ""));
        }
        return names;
    }

    static std::vector<std::string> Palette() {
        std::vector<std::string> names;
        for (int i = 0; i < numEditTextures; i++) {
            // The palette holds slot numbers; turning them into names keeps the checks independent
            // of where a texture sits.
            names.push_back(glTextures[editTextures[i]].name);
        }
        return names;
    }

    // Log lines that are warnings, without the log's prefix.
    static std::vector<std::string> Warnings() {
        std::vector<std::string> warnings;
        for (const std::string& line : ReadLogLines()) {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test. Lines with "** ERROR" do not count.
            if (line.rfind("**WARNING", 0) == 0) {
                warnings.push_back(line);
            }
        }
        return warnings;
    }
};

const char kMain[] = "plixo2/art/textures/";

TEST_F(TextureTable, BuildsTheSlotsFromTheFolders) {
    // Touch adds ".tga" to each name, so ".hidden" is a picture by its ending and is still passed
    // over for its leading dot.
    Touch(kMain, {"(fade)", "(shade)", "(shade2)", ".hidden", "[lab]wall", "brick", "concrete",
                  "lonely_overlay", "rock", "rock2", "rock_overlay", "rockoverlay"});
    Touch("mods/MyMod/art/textures/", {"brick", "moss"});
    // Must be set before the build: it names the modification whose folder is scanned after the
    // main one, which puts moss behind the main folder's names.
    snprintf(sysGameWord, sizeof(sysGameWord), "MyMod");

    GL_BuildTextureTable();

    // rock's twin follows it although rock2 sorts between them; a lone
    // "_overlay" file is no texture; "rockoverlay" is an ordinary one; the
    // modification's brick is the main folder's.
    EXPECT_EQ(Slots(), (std::vector<std::string>{"(fade)", "(shade)", "(shade2)", "[lab]wall",
                                                  "brick", "concrete", "rock+", "rock_overlay",
                                                  "rock2", "rockoverlay", "moss",
                                                  "(world-track-door)",
                                                  "(world-track-elevator)"}));
    EXPECT_EQ(glFadeTexture, 0);
    EXPECT_EQ(glShadeTexture, 1);
    EXPECT_EQ(glShade2Texture, 2);
    // "[lab]wall" sorts ahead of the lower-case names and takes slot 3, which moves brick to 4.
    EXPECT_EQ(glBaseTexture, 4);
    // Nine of the thirteen slots: (shade2), the overlay twin and the two world-track slots are not
    // offered in the editor.
    EXPECT_EQ(Palette(), (std::vector<std::string>{"(fade)", "(shade)", "[lab]wall", "brick",
                                                   "concrete", "rock", "rock2", "rockoverlay",
                                                   "moss"}));
    // The list of scanned names is empty again once the slots are made.
    EXPECT_EQ(numTextureNames, 0);
    EXPECT_TRUE(Warnings().empty());
}

TEST_F(TextureTable, SpecialsNeverDisplaceScannedNames) {
    // None of the special names has a file here, yet they get their slots, and alpha starts at 3
    // instead of being overwritten.
    Touch(kMain, {"alpha", "beta", "gamma"});
    GL_BuildTextureTable();
    EXPECT_EQ(Slots(), (std::vector<std::string>{"(fade)", "(shade)", "(shade2)", "alpha", "beta",
                                                  "gamma", "(world-track-door)",
                                                  "(world-track-elevator)"}));
    // user_tex_base names "brick", which this folder lacks.
    EXPECT_EQ(Warnings(), (std::vector<std::string>{
                              "**WARNING [GL_GetTexture]: Unkown texture [value: brick]"}));
    // The failed lookup leaves the base texture at slot 0.
    EXPECT_EQ(glBaseTexture, 0);
}

TEST_F(TextureTable, AnEmptyMainFolderIsAnError) {
    // The text file makes the folder exist, so this is a folder without pictures rather than a
    // missing one.
    WriteTextFile("plixo2/art/textures/readme.txt", "no pictures");
    GL_BuildTextureTable();
    EXPECT_NE(ReadLog().find("** ERROR [GL_TextureDirectory]: No files were found in main texture "
                             "directory!"),
              std::string::npos);
    // The error does not stop the build: the special slots are still made.
    EXPECT_STREQ(glTextures[0].name, "(fade)");
}

// One texture line and the exact warnings it must log, in order. An empty list means the line has
// to succeed.
struct TexLineCase {
    const char* line;
    std::vector<std::string> warnings;
};

TEST_F(TextureTable, TexLinesWarnAsWorded) {
    // (fade) exists, so only the clone parser objects. An unknown name warns twice, first in the
    // lookup and then in the parser. For damage the parser's own warning names the first texture,
    // although the second is the one not found.
    const TexLineCase cases[] = {
        {"TEXCLONE copy (fade) 0\n",
         {"**WARNING [GL_ParseTextureClone]: Unable to clone texture [value: (fade)]"}},
        {"TEXCLONE copy nothing 0\n",
         {"**WARNING [GL_GetTexture]: Unkown texture [value: nothing]",
          "**WARNING [GL_ParseTextureClone]: Unable to clone texture [value: nothing]"}},
        {"TEXBRIGHT nothing\n",
         {"**WARNING [GL_GetTexture]: Unkown texture [value: nothing]",
          "**WARNING [GL_ParseTextureFullbright]: Unable to assing fullbright [value: nothing]"}},
        {"TEXDAMAGE brick nothing\n",
         {"**WARNING [GL_GetTexture]: Unkown texture [value: nothing]",
          "**WARNING [GL_ParseTextureDamage]: Unable to assign damage texture [value: brick]"}},
        {"TEXBRIGHT brick\n", {}},
        {"TEXDAMAGE brick concrete\n", {}},
    };
    for (const TexLineCase& c : cases) {
        // Each case starts from a fresh table, so slot numbers repeat and nothing from the
        // previous line counts. The reset means that the setup's variables have to be registered
        // and set again.
        ResetEngineState();
        Cfg_RegisterVariables();
        Cfg_Set("user_tex_base", 0, "brick");
        Touch(kMain, {"brick", "concrete"});
        GL_BuildTextureTable();
        int before = numGlTextures;
        // 8 and 9 are the lengths of the two keywords; what remains is TEXDAMAGE.
        if (strncmp(c.line, "TEXCLONE", 8) == 0) {
            GL_ParseTextureClone(c.line);
        } else if (strncmp(c.line, "TEXBRIGHT", 9) == 0) {
            GL_ParseTextureFullbright(c.line);
        } else {
            GL_ParseTextureDamage(c.line);
        }
        EXPECT_EQ(Warnings(), c.warnings) << c.line;
        if (!c.warnings.empty()) {
            // A refused line must not leave a half-made slot behind.
            EXPECT_EQ(numGlTextures, before) << c.line;
        }
        // Warnings() reads the whole log, so without this each case would also see the warnings of
        // those before it.
        OS_DeleteFile("user/log." SYS_PROGRAM_WORD ".txt");
    }
    // The last two lines above acted on brick (slot 3).
    EXPECT_EQ(glTextureDamage[3], 4);
}

TEST_F(TextureTable, FullbrightAndDamageChangeOnlyTheirSlot) {
    Touch(kMain, {"brick", "concrete"});
    GL_BuildTextureTable();
    GL_ParseTextureFullbright("TEXBRIGHT concrete\n");
    GL_ParseTextureFullbright("TEXBRIGHT nothing\n");
    for (int i = 0; i < numGlTextures; i++) {
        EXPECT_EQ(glTextureFullbright[i], i == 4 ? 1 : 0) << i;
    }
}

TEST_F(TextureTable, ClonesFollowTheirSource) {
    Touch(kMain, {"brick", "concrete"});
    GL_BuildTextureTable();
    int listed = numEditTextures;
    // The number at the end is the overlay flag, checked below as 1.
    GL_ParseTextureClone("TEXCLONE redbrick brick 1\n");
    GL_ParseTextureClone("TEXCLONE darkbrick redbrick 0\n");
    // Clones are appended in the order of their lines, so they are the last two slots.
    int redbrick = numGlTextures - 2;
    int darkbrick = numGlTextures - 1;
    EXPECT_STREQ(glTextures[redbrick].name, "redbrick");
    EXPECT_EQ(glTextureClones[redbrick], 3);
    EXPECT_EQ(glTextureOverlay[redbrick], 1);
    EXPECT_EQ(glTextures[redbrick].hasTexture, 1);
    // A clone of a clone shows the original.
    EXPECT_EQ(glTextureClones[darkbrick], 3);
    EXPECT_EQ(GL_TextureIndex(darkbrick), 3);
    EXPECT_EQ(numEditTextures, listed + 2);
    // Out of the table reads as slot 0.
    EXPECT_EQ(GL_TextureIndex(-5), 0);
    // The count itself is the first index outside the table.
    EXPECT_EQ(GL_TextureIndex(numGlTextures), 0);
    EXPECT_EQ(GL_TextureIndex(4), 4);

    GL_PrintTextureStats();
    // Nine is three specials, brick, concrete, two world-track slots and two clones. The six
    // usable ones are the palette: (fade), (shade), brick, concrete and the clones.
    EXPECT_NE(ReadLog().find("\t\t\t- 9 textures (6 usable, 2 clones)\n\t\t\t- 0 static sprites (0 "
                             "total frames)"),
              std::string::npos)
        << ReadLog();
}

TEST_F(TextureTable, DynamicTexturesAreListedOncePerLevel) {
    Touch(kMain, {"brick"});
    Touch(kMain, {"lava_overlay"});
    // Artists' files may end in ".TGA".
    WriteTextFile(std::string(kMain) + "slag_overlay.TGA", "not read");
    GL_BuildTextureTable();
    // Only the overlay file exists for lava. The parser finds it and makes two neighbouring slots,
    // the texture and its twin; slime has no such file and gets one.
    GL_ParseTextureDynamic("TEXDYNAMIC lava\n");
    GL_ParseTextureDynamic("TEXDYNAMIC slime\n");
    int lava = GL_GetTexture("lava", false, false, false);
    EXPECT_STREQ(glTextures[lava + 1].name, "lava_overlay");
    EXPECT_EQ(glTextureOverlay[lava], 1);
    EXPECT_EQ(glTextureDynamic[lava + 1], 1);
    int slime = GL_GetTexture("slime", false, false, false);
    EXPECT_EQ(slime, lava + 2);
    EXPECT_EQ(glTextureOverlay[slime], 0);

    // Asking again and marking by hand add nothing, as lava is already listed.
    GL_GetTexture("lava", false, false, false);
    GL_MarkTextureUsed(lava);
    // Naming a texture with an overlay lists both slots, so lava and slime make three entries.
    EXPECT_EQ(numGlTexturesUsed, 3);
    EXPECT_EQ(glTexturesUsed[0], lava);
    EXPECT_EQ(glTexturesUsed[1], lava + 1);
    EXPECT_EQ(glTexturesUsed[2], slime);
    // A static texture is never listed.
    GL_GetTexture("brick", false, false, false);
    EXPECT_EQ(numGlTexturesUsed, 3);

    GL_ClearLevelGraphics();
    EXPECT_EQ(numGlTexturesUsed, 0);
    // Clearing a level empties the used list but keeps the slots, so indices stay good for the
    // next level.
    EXPECT_STREQ(glTextures[lava].name, "lava");
    // Lists every dynamic texture without any being named: the lava pair and slime.
    GL_MarkDynamicTextures();
    EXPECT_EQ(numGlTexturesUsed, 3);

    // A level that names a clone of a dynamic texture needs the source.
    GL_ParseTextureClone("TEXCLONE hotrock lava 0\n");
    GL_ClearLevelGraphics();
    GL_GetTexture("hotrock", false, false, false);
    // The clone's own slot is not listed; the two entries are lava and its overlay.
    EXPECT_EQ(numGlTexturesUsed, 2);
    EXPECT_EQ(glTexturesUsed[0], lava);
    EXPECT_EQ(glTexturesUsed[1], lava + 1);

    // The overlay file ends in ".TGA", so this shows that the ending is matched whatever its case.
    GL_ParseTextureDynamic("TEXDYNAMIC slag\n");
    int slag = GL_GetTexture("slag", false, false, false);
    EXPECT_EQ(glTextureOverlay[slag], 1);
    EXPECT_STREQ(glTextures[slag + 1].name, "slag_overlay");
}

TEST_F(TextureTable, TextureEntitiesWarnForUnknownNames) {
    Touch(kMain, {"brick"});
    GL_BuildTextureTable();
    GL_ParseTextureLite("TEXLITE brick lamp 10 20\n");
    std::string longLine = "TEXLITE " + std::string(200, 'x') + "\n";
    GL_ParseTextureLite(longLine.c_str());
    EXPECT_EQ(numTextureEntityLines, 2);
    // The keyword and the line break are cut off before the line is stored.
    EXPECT_STREQ(glTextureEntityLines[0], "brick lamp 10 20");
    // A stored line keeps 127 characters and its end mark; the rest of the 200 is dropped.
    EXPECT_EQ(strlen(glTextureEntityLines[1]), 127u);

    // Drops the long line again, so the load below reports on the lamp line alone.
    numTextureEntityLines = 1;
    GL_LoadTextureEntities();
    EXPECT_EQ(Warnings(), (std::vector<std::string>{
                              "**WARNING [G_EntityIndex]: Unknown entity [value: lamp]",
                              "**WARNING [GL_LoadTextureEntities]: Unknown entity [value: lamp]"}));
    // -1 marks a texture without an entity. Brick is slot 3, the first after the specials.
    EXPECT_EQ(glTextureEntities[3].entity, -1);
}

// A texture entity's offset that is a number with letters after it is no
// number: the line is read as far as its numbers go.
TEST_F(TextureTable, AnOffsetWithLettersAfterItIsNotPlayed) {
    Touch(kMain, {"brick", "stone"});
    GL_BuildTextureTable();
    Str_Copy(entityDefs[1].name, "lamp", sizeof(entityDefs[1].name));
    // The count has to cover index 1, or the lookup would not reach the lamp defined there.
    numEntityDefs = 2;
    GL_ParseTextureLite("TEXLITE brick lamp 10px 20\n");
    GL_ParseTextureLite("TEXLITE stone lamp 7 20abc\n");
    GL_LoadTextureEntities();
    const TextureEntity& brick = glTextureEntities[GL_FindTexture("brick")];
    const TextureEntity& stone = glTextureEntities[GL_FindTexture("stone")];
    EXPECT_EQ(brick.entity, 1);
    EXPECT_EQ(brick.x, 0);
    EXPECT_EQ(brick.y, 0);
    EXPECT_EQ(stone.entity, 1);
    EXPECT_EQ(stone.x, 7);
    EXPECT_EQ(stone.y, 0);
    EXPECT_EQ(Warnings(), (std::vector<std::string>{
                              "**WARNING [G_ScanLine]: Not a number [value: 10px] [event: brick lamp 10px 20]",
                              "**WARNING [G_ScanLine]: Not a number [value: 20abc] [event: stone lamp 7 20abc]"}));
}

TEST_F(TextureTable, FullTablesRefuseWithAWarning) {
    Touch(kMain, {"brick"});
    GL_BuildTextureTable();
    char name[32];
    // Leaves exactly one slot free. Building each name from the current count makes it new, so
    // every call adds a slot and the loop ends.
    while (numGlTextures < TEX_MAX_SLOTS - 1) {
        snprintf(name, sizeof(name), "t%d", numGlTextures);
        GL_GetTexture(name, false, true, false);
    }
    // An overlay needs two slots: refused whole, slot 0 stands in.
    EXPECT_EQ(GL_GetTexture("pair", true, true, false), 0);
    EXPECT_EQ(numGlTextures, TEX_MAX_SLOTS - 1);
    // The last slot can still be given out, which proves that the refused pair took nothing.
    EXPECT_EQ(GL_GetTexture("last", false, true, false), TEX_MAX_SLOTS - 1);
    EXPECT_EQ(GL_GetTexture("more", false, true, false), 0);
    GL_ParseTextureDynamic("TEXDYNAMIC lava\n");
    GL_ParseTextureClone("TEXCLONE copy brick 0\n");
    EXPECT_EQ(numGlTextures, TEX_MAX_SLOTS);
    EXPECT_EQ(Warnings(), (std::vector<std::string>{
                              "**WARNING [GL_GetTexture]: Textures full [value: pair]",
                              "**WARNING [GL_GetTexture]: Textures full [value: more]",
                              "**WARNING [GL_ParseTextureDynamic]: Textures full [value: lava]",
                              "**WARNING [GL_ParseTextureClone]: Textures full [value: copy]"}));
}

TEST_F(TextureTable, AFullPaletteStillAddsTheTexture) {
    Touch(kMain, {"brick"});
    GL_BuildTextureTable();
    // Only the counter is raised; the entries are not filled in, so the palette must not be read
    // by name here.
    numEditTextures = EDIT_MAX_TEXTURES;
    int slot = GL_GetTexture("extra", false, true, true);
    // Only the palette entry is lost; the texture gets its slot as usual.
    EXPECT_STREQ(glTextures[slot].name, "extra");
    EXPECT_EQ(numEditTextures, EDIT_MAX_TEXTURES);
    EXPECT_EQ(Warnings(), (std::vector<std::string>{
                              "**WARNING [GL_GetTexture]: Texture palette full [value: extra]"}));
}

TEST_F(TextureTable, TheTextureEntityStoreHasRoomFor3200Lines) {
    // No table is built in this test, and brick draws no warning: parsing only stores the line,
    // and names are looked up later by GL_LoadTextureEntities.
    numTextureEntityLines = TEX_MAX_ENTITIES;
    GL_ParseTextureLite("TEXLITE brick lamp 1 2\n");
    EXPECT_EQ(numTextureEntityLines, TEX_MAX_ENTITIES);
    // The raw line's break does not split the report.
    EXPECT_EQ(Warnings(), (std::vector<std::string>{
                              "**WARNING [GL_ParseTextureLite]: Texture entities full [value: TEXLITE brick lamp 1 2]"}));
    EXPECT_EQ(ReadLogLines().size(), 1u);
}

TEST_F(TextureTable, BracketedPaletteNamesMoveBehindCapitals) {
    // No picture files: the loading finds none and touches no OpenGL.
    const char* names[] = {"[b]", "Zed", "(x)", "apple", "[a]"};
    for (const char* name : names) {
        GL_GetTexture(name, false, true, true);
    }
    GL_LoadStaticTextures();
    // [b] moves behind Zed and (x), whose first characters sort before the bracket, and stops at
    // apple. [a] already follows apple and stays last.
    EXPECT_EQ(Palette(), (std::vector<std::string>{"Zed", "(x)", "[b]", "apple", "[a]"}));
    EXPECT_NE(ReadLog().find("\t\t- Loading texture [b]"), std::string::npos);
}

TEST(TextureNames, EndsWith) {
    EXPECT_TRUE(GL_EndsWith("rock_overlay", "_overlay"));
    // The suffix alone does not count: something must stand before it, as an overlay needs the
    // name of the texture it belongs to.
    EXPECT_FALSE(GL_EndsWith("_overlay", "_overlay"));
    EXPECT_FALSE(GL_EndsWith("overlay", "_overlay"));
    EXPECT_FALSE(GL_EndsWith("rockoverlay", "_overlay"));
    EXPECT_TRUE(GL_EndsWith("x", ""));
    // An empty suffix matches even an empty text, so the rule above applies only to suffixes with
    // characters in them.
    EXPECT_TRUE(GL_EndsWith("", ""));
}

}  // namespace
