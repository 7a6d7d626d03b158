// The first game's level files, read as a game reads them and as the
// editor reads them. A level written from what one mode read reads back
// in the other mode to the same layers and messages, and to tables that
// write the same file. A file that also defines entities or themes is read
// but not checked: what its lines name changes with the definitions beside
// it. Last, every input is loaded as a game loads a level, the map build
// runs on it, and what it built is drawn and broken for a few frames.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/editor.h"
#include "game/entity.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/fuzz_world.h"
#include "tests/render/draw_recorder.h"
#include "tests/support/test_support.h"
#include "world/map.h"
#include "world/theme.h"

namespace fs = std::filesystem;

namespace {

const int kFrames = 8;

int32_t baseDefinitions = 0;
int32_t baseThemes = 0;
int32_t baseTextures = 0;

// The definitions, themes and textures a level names, as a game would have
// them.
void DefineGame() {
    const char* const textures[] = {"(black)", "concrete", "dirt", "metal"};
    for (const char* texture : textures) {
        GL_GetTexture(texture, false, true, false);
    }
    const char* const names[] = {"player", "crate", "turret"};
    const int32_t thinks[] = {AI_USER, AI_NONE, AI_AIM};
    for (int i = 0; i < 3; i++) {
        int32_t d = numEntityDefs++;
        Str_Copy(entityDefs[d].name, names[i], ENTITY_NAME_LENGTH);
        entityDefs[d].stats[STAT_THINK] = thinks[i];
        entityTemplates[d] = G_DefaultEntity();
        entityTemplates[d].defIndex = d;
    }
    for (const char* theme : {"outside", "cellar"}) {
        Str_Copy(themes[numThemes++].name, theme, THEME_TEXT_LENGTH);
    }
    baseDefinitions = numEntityDefs;
    baseThemes = numThemes;
    baseTextures = numGlTextures;
}

// Every input starts from an empty level of the same game.
void ClearLevel() {
    Map_EmptyLevelTables(false);
    numEntities = 0;
    players[0] = G_DefaultEntity();
    numEntityDefs = baseDefinitions;
    numThemes = baseThemes;
    numGlTextures = baseTextures;
    themeCurrent = 0;
    numScriptIncludes = 0;
    numCfgVars = 0;
    Cfg_RegisterVariables();
    Cfg_Set("user_mapdir", 0, "maps/");
}

void ReadLevel(const char* path, bool editor) {
    ClearLevel();
    Map_ForgetCuts();
    editActive = editor ? 1 : 0;
    Script_Load(path, SCRIPT_LEVEL);
}

std::string WriteLevel(const char* name) {
    Map_Write(name);
    return ReadTextFile(std::string("maps/") + name + ".map");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz_StartEngine();
    G_InitTriggerTypes();
    DefineGame();
    // No window: the drawing goes to the recorder.
    DrawRecorder::Install();
    return 0;
}

namespace {

// What a read level holds by position: the layers' pictures up to the last
// named one, and each message's lines. A level read back from what was
// written holds the same, or a line the writer dropped shifted the ones
// after it (which a second write, made from the shifted read, cannot show).
std::string ReadTables() {
    std::string out;
    int32_t lastLayer = -1;
    for (int32_t i = 0; i < numMapLayers && i < MAP_MAX_LAYERS; i++) {
        lastLayer = mapLayerNames[i][0] ? i : lastLayer;
    }
    for (int32_t i = 0; i <= lastLayer; i++) {
        out += "layer " + std::to_string(i) + " " + mapLayerNames[i] + "\n";
    }
    for (int32_t i = 0; i < numMapMessages && i < MAP_MAX_MESSAGES; i++) {
        const MapMessage& m = mapMessages[i];
        out += "message " + std::to_string(i) + " of " + std::to_string(m.count) + "\n";
        for (int32_t k = 0; k < m.count && k < MAP_MESSAGE_LINES; k++) {
            out += std::string("  ") + (m.converted ? m.texts[k] : m.lines[k]) + "\n";
        }
    }
    return out;
}

// Written in one mode, the level reads back in the other to the same
// tables and the same file.
void CheckRoundTrip(bool editorFirst) {
    std::string firstRead = ReadTables();
    std::string first = WriteLevel("first");
    // Every level is written, if only its values and end marker.
    if (first.empty()) {
        fprintf(stderr, "\n==== fuzz check failed: the level was not written\n");
        abort();
    }
    ReadLevel("maps/first.map", !editorFirst);
    std::string secondRead = ReadTables();
    if (firstRead != secondRead) {
        fprintf(stderr, "\n==== fuzz check failed: a level written in %s reads back to other tables\n---- first read\n%s\n"
                        "---- second read\n%s\n",
                editorFirst ? "the editor" : "a game", firstRead.c_str(), secondRead.c_str());
        abort();
    }
    std::string second = WriteLevel("second");
    // What was written takes more kept lines than what was read (each
    // setting line the writer adds is one): read back past their room, the
    // level is cut, and knows it.
    if (!Map_CutFrom(mapName, nullptr, 0) && first != second) {
        fprintf(stderr, "\n==== fuzz check failed: a level written in %s reads back differently\n---- first\n%s\n"
                        "---- second\n%s\n",
                editorFirst ? "the editor" : "a game", first.c_str(), second.c_str());
        abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string input((const char*)data, size);
    WriteTextFile("input.map", input);
    // The input's length picks which mode reads it; the other reads it back.
    bool editorFirst = size % 2 == 1;
    ReadLevel("input.map", editorFirst);
    if (numEntityDefs == baseDefinitions && numThemes == baseThemes) {
        CheckRoundTrip(editorFirst);
    }
    ClearLevel();
    editActive = 0;
    WriteTextFile("maps/input.map", input);
    if (Map_Load("input", false, false, true)) {
        Fuzz_DrawAndBreak(kFrames);
    }
    return 0;
}
