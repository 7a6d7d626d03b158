// The first game's level test fixture.
#include "tests/first/support/level_fixture.h"

#include "game/entity.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/script/script.h"
#include "platform/text/text.h"
#include "world/map.h"

void FirstLevelTest::SetUp() {
    EngineTest::SetUp();
    Cfg_RegisterVariables();
    // The same folder WriteLevel writes to, so LoadLevel can name its level by the bare "Test".
    Cfg_Set("user_mapdir", 0, "maps/");
    G_InitTriggerTypes();
    // The build's own textures, at the sizes of the demo's pictures.
    Texture("(black)", 8, 8);
    glTextureFade = Texture("(fade)", 8, 8);
    glTextureWorldFloor = Texture("(world-floor)", 128, 32);
    Texture("(world-floor-point)", 64, 32);
    glTextureWorldPlate = Texture("(world-plate)", 64, 64);
    Texture("(world-track-door1)", 64, 64);
    Texture("(world-track-door2)", 64, 64);
    Texture("(world-track-elevator)", 64, 64);
    Texture("concrete", 128, 128);
    Define("player", AI_USER, MOVE_WALK, 16.0f);
}

// Writes the size straight into the slot GL_GetTexture returns, replacing whatever size the lookup
// left there.
int32_t FirstLevelTest::Texture(const char* name, int32_t width, int32_t height) {
    int32_t slot = GL_GetTexture(name, false, true, false);
    glTextures[slot].width = (uint32_t)width;
    glTextures[slot].height = (uint32_t)height;
    return slot;
}

// Appends to the tables: with 3 definitions present, the new one gets index 3 and the count
// becomes 4. Definition and template share that index, and a name defined twice gets two entries.
int32_t DefineEntity(const char* name, int32_t think, int32_t moveType, float width) {
    int32_t d = numEntityDefs++;
    Str_Copy(entityDefs[d].name, name, ENTITY_NAME_LENGTH);
    entityDefs[d].stats[STAT_THINK] = think;
    // The default comes first, as this assignment would overwrite the fields set below.
    entityTemplates[d] = G_DefaultEntity();
    entityTemplates[d].defIndex = d;
    entityTemplates[d].moveType = moveType;
    entityTemplates[d].width = width;
    entityTemplates[d].height = width;
    return d;
}

void FirstLevelTest::WriteLevel(const std::string& name, const std::string& lines) {
    // The text must end with its own newline: "a" alone would give the line "aPLIXO_END" and leave
    // no separate end marker.
    WriteTextFile("maps/" + name + ".map", "//PLIXO_START\n" + lines + "PLIXO_END\n");
}

bool FirstLevelTest::LoadLevel(const std::string& lines) {
    WriteLevel("Test", lines);
    return Map_Load("Test", false, false, true);
}

void FirstLevelTest::ReadLines(const std::string& lines) {
    // Unlike WriteLevel, this adds no start or end marker; the lines are written as given.
    WriteTextFile("lines.map", lines);
    Script_Load("lines.map", SCRIPT_LEVEL);
}

int32_t FirstLevelTest::ObjectOf(int32_t t) {
    for (int32_t o = 0; o < numMapTriggerObjects; o++) {
        // The lowest index wins when several objects belong to one trigger.
        if (mapTriggerObjects[o].trigger == t) {
            return o;
        }
    }
    return -1;
}
