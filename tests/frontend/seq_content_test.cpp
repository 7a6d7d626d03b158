// The demo's sequences: every sequence the configuration, a level or
// another sequence names is there to be played.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "platform/cfg/cfg.h"
#include "tests/support/test_paths.h"
#include "tests/support/test_support.h"

namespace fs = std::filesystem;

namespace {

using SeqContentTest = EngineTest;

const std::string kData = std::string(testSourceDir) + "/content/plixo2/script/";

// What a "CVAR map_sequence" line, a SEQ button or a timed end naming a
// sequence names, in one file.
void AddNamedSequences(const std::string& path, std::set<std::string>* names) {
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream words(line);
        std::string first, second, third, fourth, fifth, sixth, seventh;
        words >> first >> second >> third >> fourth >> fifth >> sixth >> seventh;
        if (first == "CVAR" && second == "map_sequence") {
            names->insert(third);
        } else if (first == "SEQUENCE" && second == "SEQ" && seventh.size() > 1) {
            names->insert(seventh);
        } else if (first == "SEQUENCE" && second == "TIMER") {
            // An end event that is none of the others goes on to the
            // sequence its argument names.
            const std::set<std::string> others = {"FREEZEAI", "STOPSOUND", "STOPSTREAM", "STOPACID",
                                                  "NEWGAME",  "MAP",       "RESTART"};
            if (!others.count(fourth)) {
                names->insert(fifth);
            }
        }
    }
}

TEST_F(SeqContentTest, EverySequenceTheDemoNamesIsThere) {
    Cfg_RegisterVariables();
    std::set<std::string> names = {Cfg_GetString("map_sequence"), "gameover_sp", "gameover_coop"};
    for (int32_t i = 0; i < numCfgVars; i++) {
        if (std::string(cfgVars[i].name).rfind("user_seq_", 0) == 0) {
            names.insert(cfgVars[i].stringValue);
        }
    }
    for (const char* folder : {"maps", "sequences"}) {
        for (const fs::directory_entry& entry : fs::directory_iterator(kData + folder)) {
            AddNamedSequences(entry.path().string(), &names);
        }
    }
    // "none" plays the next level instead of a sequence.
    names.erase("none");
    EXPECT_TRUE(names.count("extras"));
    for (const std::string& name : names) {
        EXPECT_TRUE(fs::exists(kData + "sequences/" + name + ".txt")) << name;
    }
}

}  // namespace
