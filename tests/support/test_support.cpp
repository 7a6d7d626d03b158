#include "tests/support/test_support.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "editor/edit.h"
#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/fodder.h"
#include "game/weapon.h"
#include "platform/cfg.h"
#include "platform/gl.h"
#include "platform/snd.h"
#include "platform/challenge.h"
#include "platform/os/os.h"
#include "platform/script.h"
#include "platform/sys.h"
#include "render/render.h"
#include "world/map.h"
#include "world/theme.h"

namespace fs = std::filesystem;

void WriteTextFile(const std::string& path, const std::string& content) {
    fs::path p(path);
    if (p.has_parent_path()) {
        fs::create_directories(p.parent_path());
    }
    std::ofstream out(path, std::ios::binary);
    out << content;
}

std::string ReadTextFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool FileExists(const std::string& path) {
    return fs::exists(path);
}

std::string ReadLog() {
    return ReadTextFile("user/log." SYS_PROGRAM_WORD ".txt");
}

std::vector<std::string> ReadLogLines() {
    std::vector<std::string> lines;
    std::stringstream text(ReadLog());
    std::string line;
    while (std::getline(text, line)) {
        lines.push_back(line);
    }
    return lines;
}

void ResetEngineState() {
    sysLogStarted = 0;
    sysBooting = 1;
    sysStartRequest = 3;
    sysUglyHack = 0;
    sysRealClock = 0;
    snprintf(sysUserName, sizeof(sysUserName), "System");
    snprintf(sysGameWord, sizeof(sysGameWord), SYS_PROGRAM_WORD);
    snprintf(sysDataDir, sizeof(sysDataDir), SYS_DATA_FOLDER);
    sysModActive = 0;
    numCfgVars = 0;
    cfgProgressFirst = 0;
    cfgSlotVarFirst = 0;
    numVidModes = 1;
    numScriptIncludes = 0;
    numGuiNotices = 0;
    seqActive = 0;
    OS_SetTimeHooks(nullptr);
    OS_SetRandomHook(nullptr);
    OS_SeedRandom(1);

    // Entities: only what is in use is reset; the definition reader clears
    // each record before it fills it.
    sysFrameMs = 0;
    editActive = 0;
    cameraX = cameraY = cameraX2 = cameraY2 = 0;
    challengeFirstIdol = -1;
    entityDefaultRecord = G_DefaultEntity();
    numEntities = 0;
    numEntityAssists = 0;
    numPlayers = 1;
    players[0] = entityDefaultRecord;
    players[1] = entityDefaultRecord;
    memset(playerStates, 0, sizeof(playerStates));
    G_ClearEntityDef(0);
    entityTemplates[0] = entityDefaultRecord;
    entityTemplates[0].def = 0;
    numEntityDefs = 1;
    numFodderLists = 0;
    for (int32_t& option : mapFodderOptions) {
        option = -1;
    }
    G_InitWeapons();
    memset(gameClocks, 0, sizeof(gameClocks));
    gameDroneDef = -1;
    gameBossCounter = 0;
    gameWeakPointHit = 0;

    // World: an empty level, no trigger types, floor styles or themes.
    numMapLinedefs = numMapPolygons = numMapFrontPolygons = 0;
    numMapTriggers = numMapTriggerObjects = numMapLiquidTriggers = 0;
    numMapMultitaps = numMapMessages = 0;
    numMapLayers = 0;
    memset(mapMessages, 0, sizeof(mapMessages));
    memset(mapLayers, 0, sizeof(mapLayers));
    memset(mapLayerNames, 0, sizeof(mapLayerNames));
    memset(mapVisBlocks, 0, sizeof(mapVisBlocks));
    for (Multitap& m : mapMultitaps) {
        m.count = 0;
        for (int32_t k = 0; k < MAP_MULTITAP_TARGETS; k++) {
            m.targets[k] = m.kinds[k] = -1;
        }
    }
    for (int32_t i = 0; i < MAP_MAX_LINEDEFS; i++) {
        mapLinedefKinds[i] = 0;
        mapLinedefFloors[i] = 0;
        mapLinedefObjects[i] = -1;
    }
    for (Trigger& t : mapTriggers) {
        t.type = TRIGGER_TYPE_NONE;
        G_ClearTrigger(&t);
    }
    Map_ForgetLevelRecords();
    mapName[0] = mapTitle[0] = 0;
    mapHasTitle = mapInterior = 0;
    mapFodderList = mapFodderRain = mapAssist = mapGuide = 0;
    mapFodderSpeed = 10;
    mapLeft = mapRight = mapClampLeft = mapClampRight = 0.0f;
    mapBottom = 0;
    memset(triggerTypes, 0, sizeof(triggerTypes));
    G_ResetFloorStyles();
    numThemes = numDrugTripThemes = 0;
    G_ResetThemes(true);
    themeCurrent = themePrevious = 0;
    themeTransitionEnd = themeTransitionTime = 0;
    // Stand-ins of other subsystems that the world reads.
    numGlTextures = 0;
    numSndLoops = numSndVoiceovers = 0;
    memset(editPaletteCounts, 0, sizeof(editPaletteCounts));
}

void EngineTest::SetUp() {
    char cwd[4096];
    previousFolder = getcwd(cwd, sizeof(cwd)) ? cwd : ".";
    std::string pattern = (fs::temp_directory_path() / "plixo-test-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back(0);
    ASSERT_NE(mkdtemp(buffer.data()), nullptr);
    folder = buffer.data();
    ASSERT_EQ(chdir(folder.c_str()), 0);
    fs::create_directories("user");
    ResetEngineState();
}

void EngineTest::TearDown() {
    ResetEngineState();
    if (chdir(previousFolder.c_str()) != 0) {
        ADD_FAILURE() << "cannot return to " << previousFolder;
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

namespace FakeClock {
namespace {
uint32_t now = 0;
uint32_t Milliseconds() {
    return now;
}
int64_t Counter() {
    return now;
}
void Sleep(uint32_t milliseconds) {
    now += milliseconds;
}
}  // namespace

void Install(uint32_t startMilliseconds) {
    now = startMilliseconds;
    OSTimeHooks hooks = {};
    hooks.milliseconds = Milliseconds;
    hooks.counter = Counter;
    hooks.frequency = 1000;
    hooks.sleep = Sleep;
    OS_SetTimeHooks(&hooks);
}

void Uninstall() {
    OS_SetTimeHooks(nullptr);
}

void Advance(uint32_t milliseconds) {
    now += milliseconds;
}

uint32_t Now() {
    return now;
}
}  // namespace FakeClock
