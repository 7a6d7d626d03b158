// The demo's pictures as a player meets them: every picture that a level,
// a sequence, a level list or a definition of the game names is in the run
// folder, and no sprite the picture tools draw is a lettered block (a flat
// framed box with a label, what stood in before the pictures were drawn).
#include <FreeImage.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/sys/program.h"
#include "tests/support/test_paths.h"

namespace fs = std::filesystem;

namespace {

#if PLIXO_GAME == 2
const char* const kDataFolder = "plixo2";
// A sequence's pictures lie with the levels' layers.
const char* const kSequenceLayers = "art/layers/";
const char* const kSequencePictureWord = "PICTURE";
#else
const char* const kDataFolder = "data";
const char* const kSequenceLayers = "art/layers/sequences/";
const char* const kSequencePictureWord = "LAYER";
#endif

// Where a picture is looked for: the game's content and the generated
// pictures, as scripts/play lays them into the run folder.
std::vector<fs::path> Roots() {
    return {fs::path(testSourceDir) / "content" / kDataFolder,
            fs::path(testBinaryDir) / "generated" / kDataFolder};
}

bool PictureExists(const std::string& name) {
    for (const fs::path& root : Roots()) {
        for (const char* extension : {"", ".tga", ".png"}) {
            if (fs::is_regular_file(root / (name + extension))) {
                return true;
            }
        }
    }
    return false;
}

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    std::string word;
    while (in >> word) {
        words.push_back(word);
    }
    return words;
}

std::vector<fs::path> TextFiles(const std::string& folder) {
    std::vector<fs::path> files;
    fs::path at = fs::path(testSourceDir) / "content" / kDataFolder / folder;
    if (!fs::is_directory(at)) {
        return files;
    }
    for (const auto& entry : fs::recursive_directory_iterator(at)) {
        if (entry.is_regular_file() && entry.path().extension() == ".txt") {
            files.push_back(entry.path());
        }
    }
    for (const auto& entry : fs::directory_iterator(at)) {
        if (entry.is_regular_file() && entry.path().extension() == ".map") {
            files.push_back(entry.path());
        }
    }
    return files;
}

// Every picture the content names, each with the file and line naming it.
std::map<std::string, std::string> NamedPictures() {
    std::map<std::string, std::string> named;
    std::set<std::string> clones;
    auto add = [&](const std::string& picture, const fs::path& file, const std::string& line) {
        named.emplace(picture, file.filename().string() + ": " + line);
    };
    for (const fs::path& file : TextFiles("script/game")) {
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            std::vector<std::string> w = Words(line);
            if (w.size() >= 7 && w[0] == "SPRITE") {
                add("art/sprites/" + w.back() + "_00", file, line);
            } else if (w.size() >= 3 && w[0] == "TEXCLONE") {
                clones.insert(w[1]);
            }
        }
    }
    const std::set<std::string> textureTriggers = {"brick", "breakaway", "texblock", "envdamage"};
    for (const std::string& folder : {std::string("script/maps"), std::string("script/sequences")}) {
        bool sequences = folder == "script/sequences";
        for (const fs::path& file : TextFiles(folder)) {
            std::ifstream in(file);
            for (std::string line; std::getline(in, line);) {
                std::vector<std::string> w = Words(line);
                if (w.empty()) {
                    continue;
                }
                if (sequences && w[0] == kSequencePictureWord && w.size() >= 4) {
                    // The name follows the numbers: "LAYER a b c d name e" or
                    // "PICTURE x y name".
                    add(kSequenceLayers + w[w[0] == "LAYER" ? 5 : 3], file, line);
                } else if (!sequences && w[0] == "LAYER" && w.size() >= 6) {
                    add("art/layers/" + w[5], file, line);
                } else if (w[0] == "POLYGON" && w.size() >= 2 && !clones.count(w[1])) {
                    add("art/textures/" + w[1], file, line);
                } else if (w[0] == "TRIGGER" && w.size() >= 8 && textureTriggers.count(w[6]) && w[7] != "NULL" &&
                           !clones.count(w[7])) {
                    add("art/textures/" + w[7], file, line);
                }
            }
        }
    }
    for (const fs::path& file : TextFiles("script/gui")) {
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) {
            std::vector<std::string> w = Words(line);
            // The rows of a level list: <level> <label> <picture below art/>.
            if (w.size() == 3 && w[2].rfind("gui/", 0) == 0) {
                add("art/" + w[2], file, line);
            }
        }
    }
    return named;
}

// A picture's pixels, rows from the top, or empty when it does not load.
struct Pixels {
    unsigned width = 0, height = 0;
    std::vector<uint32_t> rgba;
};

Pixels Load(const fs::path& path) {
    Pixels p;
    FIBITMAP* loaded = FreeImage_Load(FreeImage_GetFileType(path.c_str(), 0), path.c_str(), 0);
    if (!loaded) {
        return p;
    }
    FIBITMAP* bitmap = FreeImage_ConvertTo32Bits(loaded);
    FreeImage_Unload(loaded);
    p.width = FreeImage_GetWidth(bitmap);
    p.height = FreeImage_GetHeight(bitmap);
    for (unsigned y = 0; y < p.height; y++) {
        const BYTE* row = FreeImage_GetScanLine(bitmap, (int)(p.height - 1 - y));
        for (unsigned x = 0; x < p.width; x++) {
            const BYTE* c = row + x * 4;
            p.rgba.push_back((uint32_t)c[FI_RGBA_RED] << 24 | (uint32_t)c[FI_RGBA_GREEN] << 16 |
                             (uint32_t)c[FI_RGBA_BLUE] << 8 | c[FI_RGBA_ALPHA]);
        }
    }
    FreeImage_Unload(bitmap);
    return p;
}

// A lettered block: a box that fills its picture in one flat colour (with a
// frame and a label over it). Drawn pictures are shaded, or leave room
// round their shapes; pictures too small to hold a label are not judged.
bool IsLetteredBlock(const Pixels& p) {
    if (p.width < 12 || p.height < 12) {
        return false;
    }
    std::map<uint32_t, int> colours;
    int opaque = 0;
    for (uint32_t c : p.rgba) {
        if ((c & 0xff) > 128) {
            opaque++;
            colours[c | 0xff]++;
        }
    }
    int most = 0;
    for (const auto& entry : colours) {
        most = std::max(most, entry.second);
    }
    return opaque >= (int)(p.width * p.height * 3 / 4) && most * 2 >= opaque;
}

// The old stand-in: a flat box inset by two pixels, a darker frame, a white
// letter and a notch; and a shaded drawing of the same size.
Pixels StandIn() {
    Pixels p{32, 64, std::vector<uint32_t>(32 * 64, 0)};
    for (unsigned y = 2; y < 62; y++) {
        for (unsigned x = 2; x < 30; x++) {
            bool frame = x < 4 || x >= 28 || y < 4 || y >= 60;
            bool letter = x >= 12 && x < 20 && y >= 20 && y < 44 && (x < 14 || y < 22 || y >= 42);
            p.rgba[y * 32 + x] = letter ? 0xffffffffu : (frame ? 0x501e14ffu : 0xb43c32ffu);
        }
    }
    return p;
}

Pixels Shaded() {
    Pixels p = StandIn();
    for (unsigned i = 0; i < p.rgba.size(); i++) {
        if ((p.rgba[i] & 0xff) != 0) {
            uint32_t shade = (i * 7 + i / 32 * 3) % 11;
            p.rgba[i] = (0x60u + shade) << 24 | (0x64u + shade) << 16 | (0x70u + shade) << 8 | 0xff;
        }
    }
    return p;
}

TEST(ContentPictures, TheStandInTestTellsALetteredBlockFromADrawing) {
    EXPECT_TRUE(IsLetteredBlock(StandIn()));
    EXPECT_FALSE(IsLetteredBlock(Shaded()));
}

TEST(ContentPictures, EveryPictureTheDemoNamesIsThere) {
    std::map<std::string, std::string> named = NamedPictures();
    // Sprites, layers and textures are all named somewhere.
    auto named_below = [&](const std::string& folder) {
        for (const auto& entry : named) {
            if (entry.first.rfind(folder, 0) == 0) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(named_below("art/sprites/"));
    EXPECT_TRUE(named_below("art/layers/"));
    EXPECT_TRUE(named_below("art/textures/"));
    for (const auto& entry : named) {
        EXPECT_TRUE(PictureExists(entry.first)) << entry.first << " named by " << entry.second;
    }
}

TEST(ContentPictures, NoSpriteIsALetteredBlock) {
    fs::path sprites = fs::path(testBinaryDir) / "generated" / kDataFolder / "art" / "sprites";
    ASSERT_TRUE(fs::is_directory(sprites)) << sprites;
    int judged = 0;
    for (const auto& entry : fs::recursive_directory_iterator(sprites)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".tga") {
            continue;
        }
        Pixels p = Load(entry.path());
        ASSERT_GT(p.width, 0u) << entry.path();
        EXPECT_FALSE(IsLetteredBlock(p)) << fs::relative(entry.path(), sprites).string();
        judged++;
    }
    EXPECT_GT(judged, 50);
}

#if PLIXO_GAME == 1
// A box of the sequence screen, 800 by 600 with y up, as the sequence
// lines give it.
struct ScreenBox {
    int left, bottom, right, top;
    std::string what;
};

// What a sequence over the hall writes: its word pictures (every layer
// after the hall but the buttons, which are plates of their own) and its
// centred text lines.
std::vector<ScreenBox> WordsOverTheHall(const fs::path& file) {
    std::vector<ScreenBox> boxes;
    std::ifstream in(file);
    bool overHall = false;
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> w = Words(line);
        if (w.size() >= 6 && w[0] == "LAYER") {
            if (!overHall) {
                overHall = w[5] == "intro_hall";
                if (!overHall) {
                    return boxes;
                }
                continue;
            }
            if (w[5].find("button") != std::string::npos) {
                continue;
            }
            Pixels words = Load(fs::path(testBinaryDir) / "generated" / kDataFolder / kSequenceLayers /
                                (w[5] + ".tga"));
            EXPECT_GT(words.width, 0u) << w[5];
            int x = std::stoi(w[1]), y = std::stoi(w[2]);
            boxes.push_back({x, y, x + (int)words.width, y + (int)words.height, line});
        } else if (overHall && w.size() >= 5 && w[0] == "SEQUENCE" && w[1].rfind("TEXT_", 0) == 0) {
            int x = std::stoi(w[2]), y = std::stoi(w[3]);
            boxes.push_back({x - 240, y - 4, x + 240, y + 20, line});
        }
    }
    return boxes;
}

// The sequences write over the hall's ceiling and floor: behind the words
// the hall stays dark, or its lights cross the letters.
TEST(ContentPictures, TheHallStaysDarkBehindTheWordsOfItsSequences) {
    Pixels hall = Load(fs::path(testBinaryDir) / "generated" / kDataFolder / kSequenceLayers / "intro_hall.tga");
    ASSERT_EQ(hall.width, 800u);
    ASSERT_EQ(hall.height, 600u);
    int boxes = 0;
    for (const fs::path& file : TextFiles("script/sequences")) {
        for (const ScreenBox& box : WordsOverTheHall(file)) {
            boxes++;
            int brightest = 0;
            for (int y = std::max(box.bottom, 0); y < std::min(box.top, 600); y++) {
                for (int x = std::max(box.left, 0); x < std::min(box.right, 800); x++) {
                    uint32_t c = hall.rgba[(599 - y) * 800 + x];
                    brightest = std::max({brightest, (int)(c >> 24), (int)(c >> 16 & 0xff), (int)(c >> 8 & 0xff)});
                }
            }
            EXPECT_LE(brightest, 100) << file.filename().string() << ": " << box.what;
        }
    }
    // The intro, the intermission and the game over write on it.
    EXPECT_GE(boxes, 8);
}
#endif

}  // namespace
