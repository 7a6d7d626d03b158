// A level changes nothing outside itself. Whatever keyword either game's
// reader takes, a copy of the demo's first level holding lines of it,
// played, opened in the editor and then left for the next level, leaves
// what the whole session shares as it was: the font's glyph widths, the
// menus' level lists and strings, the layers, the texture table and its
// flags, the sound loops, voiceovers and samples, the fodder lists, the
// themes, definitions, weapons and includes, the settings and the
// progress. A line of the game's own scripts, sequences or saves is
// refused by its keyword; the editor gives it back where it stood, and a
// second unedited save writes the same file.
#include <gmock/gmock.h>

#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "editor/editor.h"
#include "frontend/gui.h"
#include "game/entity.h"
#include "game/fodder.h"
#include "game/weapon.h"
#include "platform/cfg/cfg.h"
#include "platform/challenge/challenge.h"
#include "platform/gl/gl.h"
#include "platform/script/script.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "tests/support/test_support.h"
#include "world/map.h"
#include "world/theme.h"
#if PLIXO_GAME == 1
#include "tests/first/support/demo_game.h"
#else
#include "tests/support/demo_content.h"
#endif

namespace {

// What the level format makes of a keyword: one of the level's own lines,
// or a line of the game's scripts, sequences or saves, which it refuses.
enum LevelLine { LEVEL_RECORD, REFUSED };

struct KeywordCase {
    const char* keyword;
    // Lines holding it that would each change the session if read.
    const char* lines;
    LevelLine kind;
};

#if PLIXO_GAME == 1
const char* const kDemoLevel = "Level_1-A";
const KeywordCase kCases[] = {
    {"CANNONFODDER", "CANNONFODDER 1 drone\nCANNONFODDER 9 moth\n", REFUSED},
    {"CVAR", "CVAR map_title Planted\nCVAR vid_width 10\n", LEVEL_RECORD},
    {"ENTITY_SET", "ENTITY_SET grunt 300 0 0 0\n", LEVEL_RECORD},
    {"ENTITY_START", "ENTITY_START planted\nDESCRIBE Planted\nENTITY_END\n", REFUSED},
    {"FONTW", "FONTW 2 60 60 60 60 60 60 60 60 60 60 60 60 60 60 60 60\n", REFUSED},
    {"GUISTR", "GUISTR *planted Planted\n", REFUSED},
    {"INCLUDE", "INCLUDE planted\n", REFUSED},
    {"LAYER", "LAYER 0 0 0 0 planted 0\n", LEVEL_RECORD},
    {"LINEDEF", "LINEDEF 0 -50 100 -50 0\n", LEVEL_RECORD},
    {"MESSAGE", "MESSAGE\nMESSAGE_LINE Planted\nMESSAGE_END\n", LEVEL_RECORD},
    {"MULTITAP", "MULTITAP\nLINK 0 LNK_ENTITY\nMULTITAP_END\n", LEVEL_RECORD},
    {"POLYGON", "POLYGON planted 0 0\nPOLYPOINT 0 0\nPOLYPOINT 100 0\nPOLYPOINT 100 -100\nPOLYGON_END\n",
     LEVEL_RECORD},
    {"REZ", "REZ 0 320 200\n", REFUSED},
    {"SAVE", "SAVE Cheat Level_1-A 0 99999 100 9 99 99 99 99\n", REFUSED},
    {"SEQFLAG", "SEQFLAG ZOOM 0 1.5 1\n", REFUSED},
    {"SEQSOUND", "SEQSOUND 0 3\n", REFUSED},
    {"SEQTIMER", "SEQTIMER 0 1.5\n", REFUSED},
    {"SEQUENCE", "SEQUENCE TEXT 10 10 Planted 0 NONE\nSEQUENCE TIMER 100 planted planted\n", REFUSED},
    {"SOUNDLOOP", "SOUNDLOOP planted vent\n", REFUSED},
    {"TEXBRIGHT", "TEXBRIGHT concrete\n", REFUSED},
    {"TEXCLONE", "TEXCLONE planted concrete 0\n", REFUSED},
    {"TEXDAMAGE", "TEXDAMAGE concrete crack\n", REFUSED},
    {"TEXLITE", "TEXLITE concrete grunt 0 0\n", REFUSED},
    {"TEXMODULATE", "TEXMODULATE concrete 50 1\n", REFUSED},
    {"THEME", "THEME planted\nDARKNESS 5 5\nTHEME_END\n", REFUSED},
    {"TRIGGER", "TRIGGER 100 160 228 0 0 sign Planted NONE 0\n", LEVEL_RECORD},
    {"VOICEOVER", "VOICEOVER planted 0\nVOICE hero_1\nVOICEOVER_END\n", REFUSED},
    {"WEAPON", "WEAPON 3 grunt\n", REFUSED},
};
#else
const char* const kDemoLevel = "Level_1";
const KeywordCase kCases[] = {
    {"CANNONFODDER", "CANNONFODDER planted trooper\nCANNONFODDER street hound\n", REFUSED},
    {"CVAR", "CVAR map_title Planted\nCVAR vid_width 10\n", LEVEL_RECORD},
    {"ENTITY", "ENTITY planted\nDESCRIBE Planted\nEND\n", REFUSED},
    {"ENTITY_SET", "ENTITY_SET trooper 300 0 0 0 0\n", LEVEL_RECORD},
    {"FLOOR", "FLOOR planted concrete concrete 0 0 1\nFLOOR street metal metal 1 1 0\n", REFUSED},
    {"FONTW", "FONTW 2 60 60 60 60 60 60 60 60 60 60 60 60 60 60 60 60\n", REFUSED},
    {"GUILIST", "GUILIST 0\nLevel_1 Chapter_1:_The_Street gui/image_level1\nEND\n", REFUSED},
    {"GUISTR", "GUISTR _planted Planted\n", REFUSED},
    {"INCLUDE", "INCLUDE planted\n", REFUSED},
    {"LAYER", "LAYER 0 0 0 0 planted 0\n", LEVEL_RECORD},
    {"LINEDEF", "LINEDEF 0 -50 100 -50 0 planted\n", LEVEL_RECORD},
    {"MESSAGE", "MESSAGE\nMESSAGE_LINE Planted\nEND\n", LEVEL_RECORD},
    {"MULTITAP", "MULTITAP\nLINK 0 LNK_ENTITY\nEND\n", LEVEL_RECORD},
    {"PICTURE", "PICTURE 0 0 seq_play.tga\n", REFUSED},
    {"POLYGON", "POLYGON planted -1 1 0 0\nPOLYPOINT 0 0\nPOLYPOINT 100 0\nPOLYPOINT 100 -100\nEND\n",
     LEVEL_RECORD},
    {"REZ", "REZ 320 200\n", REFUSED},
    {"SEQCOOP", "SEQCOOP 1\n", REFUSED},
    {"SEQCUT", "SEQCUT 10 10 150 100\n", REFUSED},
    {"SEQCVAR", "SEQCVAR _x_cp1 Planted 0\n", REFUSED},
    {"SEQDELAY", "SEQDELAY ZOOM 100\n", REFUSED},
    {"SEQFLAG", "SEQFLAG ZOOM 0 1.5 1\n", REFUSED},
    {"SEQSELECT", "SEQSELECT 1\n", REFUSED},
    {"SEQSOUND", "SEQSOUND 0 3\n", REFUSED},
    {"SEQTIMER", "SEQTIMER 0 1.5\n", REFUSED},
    {"SEQUENCE", "SEQUENCE TEXT 10 10 Planted 0 NONE\nSEQUENCE TIMER 100 planted planted\n", REFUSED},
    {"SOUNDLOOP", "SOUNDLOOP STATIC planted world/loop_steam\n", REFUSED},
    {"TEXBRIGHT", "TEXBRIGHT concrete\n", REFUSED},
    {"TEXCLONE", "TEXCLONE planted concrete 0\n", REFUSED},
    {"TEXDAMAGE", "TEXDAMAGE concrete tiles\n", REFUSED},
    {"TEXDYNAMIC", "TEXDYNAMIC planted\n", REFUSED},
    {"TEXLITE", "TEXLITE concrete trooper 0 0\n", REFUSED},
    {"TEXMODULATE", "TEXMODULATE concrete 50 1\n", REFUSED},
    {"THEME", "THEME planted\nDARKNESS 5 5\nEND\n", REFUSED},
    {"TRIGGER", "TRIGGER 100 160 228 0 0 area NULL NONE 0\n", LEVEL_RECORD},
    {"UNLOCKABLE", "UNLOCKABLE planted Planted 1 0\n", REFUSED},
    {"UNLOCKED", "UNLOCKED planted\n", REFUSED},
    {"VOICEOVER", "VOICEOVER planted 0\nVOICE radio_1\nEND\n", REFUSED},
    {"WEAPON", "WEAPON 3 trooper\n", REFUSED},
};
#endif

const KeywordCase* CaseOf(const char* keyword) {
    for (const KeywordCase& c : kCases) {
        if (strcmp(c.keyword, keyword) == 0) {
            return &c;
        }
    }
    return nullptr;
}

template <typename T>
std::string Bytes(const T& table) {
    return std::string(reinterpret_cast<const char*>(&table), sizeof(table));
}

// One part of what the whole session shares, as bytes.
struct SessionPart {
    const char* what;
    std::string bytes;
};

std::vector<SessionPart> SessionState() {
    std::string settings;
    for (int32_t i = 0; i < numCfgVars; i++) {
        settings += std::string(cfgVars[i].name) + "=" + cfgVars[i].stringValue + "/" +
                    std::to_string(cfgVars[i].intValue) + "\n";
    }
    // A cleared name is cut at its first character; what follows is no name.
    std::string layers = std::to_string(numMapLayers) + Bytes(mapLayers);
    for (const char* name : mapLayerNames) {
        layers += std::string(name) + "\n";
    }
    std::string textures = std::to_string(numGlTextures) + "\n";
    for (int32_t i = 0; i < numGlTextures && i < TEX_MAX_SLOTS; i++) {
        textures += std::string(glTextures[i].name) + "\n";
    }
    textures += Bytes(glTextureClones) + Bytes(glTextureDamage) + Bytes(glTextureFullbright) +
                Bytes(glTextureOverlay) + Bytes(glTextureModulation) + Bytes(glTextureEntities) +
                std::to_string(numTextureEntityLines) + Bytes(glTextureEntityLines) +
                std::to_string(numEditTextures) + Bytes(editTextures);
    std::string sounds = std::to_string(numSndLoops) + Bytes(sndLoops) + std::to_string(numSndVoiceovers) +
                         Bytes(sndVoiceovers) + std::to_string(numSndSamples) + Bytes(sndSampleNames);
    std::string definitions = std::to_string(numThemes) + "/" + std::to_string(numEntityDefs) + "/" +
                              Bytes(weaponSlots) + std::to_string(numScriptIncludes) + Bytes(scriptIncludes);
    std::string lists = std::to_string(numGuiStrings) + Bytes(guiStrings);
#if PLIXO_GAME == 1
    std::string fodder = Bytes(fodderLists);
    std::string progress = Bytes(challengeState);
#else
    textures += Bytes(glTextureDynamic);
    layers += Bytes(mapLayerFlags);
    lists += Bytes(guiLists);
    std::string fodder = std::to_string(numFodderLists) + Bytes(fodderLists);
    std::string progress = Bytes(challenges) + std::to_string(numCfgUnlockables) + Bytes(cfgUnlockables);
    definitions += std::to_string(numFloorStyles) + Bytes(floorStyles);
#endif
    return {
        {"the font's glyph widths", Bytes(glFontWidths)},
        {"the menus' level lists and strings", lists},
        {"the layers", layers},
        {"the texture table and its flags", textures},
        {"the sound loops, voiceovers and samples", sounds},
        {"the fodder lists", fodder},
        {"the themes, definitions, weapons, floor styles and includes", definitions},
        {"the settings", settings},
        {"the progress", progress},
    };
}

// How many of the lines begin with the keyword.
int LinesOf(const char* keyword, const std::string& lines) {
    int count = 0;
    std::istringstream in(lines);
    for (std::string line; std::getline(in, line);) {
        count += line.substr(0, line.find(' ')) == keyword ? 1 : 0;
    }
    return count;
}

int LogLinesWith(const std::string& text) {
    int count = 0;
    for (const std::string& line : ReadLogLines()) {
        count += line.find(text) != std::string::npos ? 1 : 0;
    }
    return count;
}

class LevelScopeTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
#if PLIXO_GAME == 1
        ASSERT_TRUE(LoadDemoGame());
#else
        ASSERT_TRUE(LoadDemoScripts());
        gamePlayerDef = G_EntityIndex(Cfg_GetString("user_player"));
#endif
        Edit_Init();
        demoLevel = ReadTextFile(LevelPath(kDemoLevel));
    }

    void TearDown() override {
        editActive = 0;
        EngineTest::TearDown();
    }

    static std::string LevelPath(const char* level) {
        return std::string(Cfg_GetString("user_mapdir")) + level + ".map";
    }

    static bool LoadInGame(const char* level) {
        editActive = 0;
#if PLIXO_GAME == 1
        return Map_Load(level, false, false, true);
#else
        return Map_Load(level, false, false, true, false);
#endif
    }

    // The level entered in the editor as F6 enters it.
    static void EnterEditor(const char* level) {
        Str_Copy(mapName, level, sizeof(mapName));
        GUI_StartDeveloperMode();
    }

    // The demo level with the lines before its first linedef.
    std::string DemoLevelHolding(const std::string& lines) const {
        std::string text = demoLevel;
        size_t at = text.find("\nLINEDEF ");
        EXPECT_NE(at, std::string::npos);
        return text.insert(at + 1, lines);
    }

    std::string demoLevel;
};

// The level played, opened in the editor, saved there unedited, read again
// and saved again, and left for the next level: the session is as it was before (the same steps
// on the demo level alone come first, so that what they change once is
// changed by then). A refused line is told by its keyword, left out of
// play and written back where it stood.
TEST_F(LevelScopeTest, ALevelHoldingAnyKeywordLeavesTheSessionAsItWas) {
    // Every keyword either table hands a line to has its case, so that one
    // added to a table is tried too.
    size_t keywords = numScriptSharedKeywords + numScriptGameKeywords;
    for (size_t i = 0; i < keywords; i++) {
        const char* keyword = i < numScriptSharedKeywords ? scriptSharedKeywords[i].keyword
                                                           : scriptGameKeywords[i - numScriptSharedKeywords].keyword;
        EXPECT_NE(CaseOf(keyword), nullptr) << keyword;
    }
    EXPECT_EQ(keywords, sizeof(kCases) / sizeof(kCases[0]));

    WriteTextFile(LevelPath("Plain"), demoLevel);
    ASSERT_TRUE(LoadInGame("Plain"));
    EnterEditor("Plain");
    ASSERT_TRUE(LoadInGame("Plain"));
    for (const KeywordCase& c : kCases) {
        SCOPED_TRACE(c.keyword);
        const std::vector<SessionPart> before = SessionState();
        const std::string text = DemoLevelHolding(c.lines);
        WriteTextFile(LevelPath("Scoped"), text);
        std::remove("user/log." SYS_PROGRAM_WORD ".txt");
        sysLogStarted = 0;
        ASSERT_TRUE(LoadInGame("Scoped"));
        EnterEditor("Scoped");
        ASSERT_EQ(editActive, 1);
        ASSERT_TRUE(Edit_SaveMap(false));
        const std::string once = ReadTextFile(LevelPath("Scoped"));
        // Read again as Ctrl+L reads it, and saved again: the same file.
        ASSERT_TRUE(Edit_OpenLevel("Scoped"));
        ASSERT_TRUE(Edit_SaveMap(false));
        EXPECT_EQ(ReadTextFile(LevelPath("Scoped")), once);
        ASSERT_TRUE(LoadInGame("Plain"));

        const std::string refusal =
            std::string("[Script_Load]: Not allowed in a level [value: ") + c.keyword + "] [event: " + LevelPath("Scoped");
        if (c.kind == REFUSED) {
            // Each line in the game and at each read in the editor.
            EXPECT_EQ(LogLinesWith(refusal), 3 * LinesOf(c.keyword, c.lines)) << ReadLog();
            EXPECT_EQ(once, text);
        } else {
            EXPECT_EQ(LogLinesWith(refusal), 0) << ReadLog();
        }
        EXPECT_EQ(LogLinesWith("Invalid command"), 0) << ReadLog();
        const std::vector<SessionPart> after = SessionState();
        for (size_t i = 0; i < before.size(); i++) {
            EXPECT_TRUE(after[i].bytes == before[i].bytes) << before[i].what << " changed";
        }
    }
}

}  // namespace

namespace {

class LevelLoadLogTest : public LevelScopeTest {
protected:
    // The demo level holding the lines, loaded in a game with a fresh log.
    void LoadWithFreshLog(const std::string& lines) {
        WriteTextFile(LevelPath("Named"), DemoLevelHolding(lines));
        std::remove("user/log." SYS_PROGRAM_WORD ".txt");
        sysLogStarted = 0;
        FakeClock::Install(100000);
        EXPECT_TRUE(LoadInGame("Named"));
        FakeClock::Uninstall();
    }
};

}  // namespace

// A load's log writes the first ten lines of a kind of warning and counts
// the rest, but each keyword a level may not hold and each variable it may
// not set is named: a level whose ten lines of one come first still tells
// of the others. Ten lines of one keyword in a moment are all written.
TEST_F(LevelLoadLogTest, EveryRefusedKeywordAndVariableIsNamed) {
    std::vector<const char*> others = {"SOUNDLOOP", "VOICEOVER"};
#if PLIXO_GAME == 2
    others.push_back("PICTURE");
#endif
    std::string lines = Repeat(CaseOf("FONTW")->lines, 10);
    for (const char* keyword : others) {
        lines += CaseOf(keyword)->lines;
    }
    lines += Repeat("CVAR vid_width 10\n", 10) + "CVAR user_mapdir elsewhere/\n";
    LoadWithFreshLog(lines);
    const std::string refused = "[Script_Load]: Not allowed in a level [value: ";
    EXPECT_EQ(LogLinesWith(refused + "FONTW]"), 10) << ReadLog();
    for (const char* keyword : others) {
        EXPECT_EQ(LogLinesWith(refused + keyword + "]"), 1) << keyword << "\n" << ReadLog();
    }
    EXPECT_EQ(LogLinesWith("Not a level variable [value: vid_width]"), 10) << ReadLog();
    EXPECT_EQ(LogLinesWith("Not a level variable [value: user_mapdir]"), 1) << ReadLog();
    EXPECT_EQ(LogLinesWith(" more like it]"), 0) << ReadLog();
}

// A flood of one keyword is still a few lines, and the count of the rest;
// a keyword after it is named.
TEST_F(LevelLoadLogTest, AFloodOfOneKeywordStaysAFewLines) {
    LoadWithFreshLog(Repeat(CaseOf("FONTW")->lines, 1000) + CaseOf("SOUNDLOOP")->lines);
    EXPECT_EQ(LogLinesWith("Not allowed in a level [value: FONTW]"), 10) << ReadLog();
    EXPECT_EQ(LogLinesWith("Not allowed in a level [value: SOUNDLOOP]"), 1) << ReadLog();
    EXPECT_EQ(LogLinesWith("**WARNING [Script_Load]: Not allowed in a level [990 more like it]"), 1) << ReadLog();
    EXPECT_LT(ReadLogLines().size(), 400u);
}
