/*
 * Loads script fixtures, registers bare definitions in the entity tables and counts warnings by
 * reading the log back line by line. Both ways of adding definitions end with G_InitHudIcons, so a
 * test need not call it. The counts match from the start of a line, which leaves out a warning
 * quoted inside other text.
 */
#include "tests/game/game_test_support.h"

#include "effects/effects.h"
#include "platform/script/script.h"
#include "platform/text/text.h"
#include "tests/support/test_paths.h"
#include "tests/support/test_support.h"

bool LoadGameFixture(const std::string& name) {
    std::string path = std::string(testSourceDir) + "/tests/game/fixtures/" + name;
    bool loaded = Script_Load(path.c_str(), SCRIPT_PLAIN);
    // As the game start does once its scripts are read.
    G_InitHudIcons();
    return loaded;
}

int CountWarnings(const std::string& tag, const std::string& message) {
    std::string prefix = "**WARNING [" + tag + "]: " + message;
    int count = 0;
    for (const std::string& line : ReadLogLines()) {
        // The message must end the line or be followed by a space: "bad index" matches "bad index
        // 7" but not "bad indexes".
        if (line.compare(0, prefix.size(), prefix) == 0 &&
            (line.size() == prefix.size() || line[prefix.size()] == ' ')) {
            count++;
        }
    }
    return count;
}

int CountAllWarnings() {
    int count = 0;
    for (const std::string& line : ReadLogLines()) {
        if (line.compare(0, 11, "**WARNING [") == 0) {
            count++;
        }
    }
    return count;
}

int32_t AddTestDefinition(const char* name, int32_t thinkKind, const Entity& tmpl) {
    int32_t index = numEntityDefs++;
    G_ClearEntityDef(index);
    Str_Copy(entityDefs[index].name, name, sizeof(entityDefs[index].name));
    entityDefs[index].thinkKind = thinkKind;
    entityDefs[index].clockIndex = thinkKind == AI_USER ? 2 : 1;
    entityTemplates[index] = tmpl;
    // Set after the copy, which would otherwise leave the def of the given template.
    entityTemplates[index].def = index;
    G_InitHudIcons();
    return index;
}
