/*
 * Builds the state the world tests run on, either from fixture scripts and level files or piece by
 * piece in the global map arrays. A full load registers variables, then textures, then reads the
 * script and sets up trigger types. The AddTest helpers append to whatever the arrays already
 * hold, and the index they return is the count before the call.
 */
#include "tests/world/world_test_support.h"

#include <cstring>

#include "editor/editor.h"
#include "game/entity.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/script/script.h"
#include "platform/text/text.h"
#include "tests/support/test_paths.h"
#include "world/map.h"

std::string WorldFixture(const std::string& name) {
    return std::string(testSourceDir) + "/tests/world/fixtures/" + name;
}

void LoadTestWorld() {
    Cfg_RegisterVariables();
    LoadTestWorldScripts();
}

void LoadTestWorldScripts() {
    GL_BuildRotationTable();
    // The texture folder scan registers these before any script is read.
    GL_GetTexture("(fade)", false, true, false);
    GL_GetTexture("brick_wall", false, true, false);
    GL_GetTexture("metal", false, true, false);
    Script_Load(WorldFixture("world.txt").c_str(), SCRIPT_PLAIN);
    G_InitTriggerTypes();
}

bool LoadTestLevel(const std::string& path) {
    // The level values are taken even when the read fails, so only the returned flag tells a
    // caller of the failure.
    bool read = Script_Load(path.c_str(), SCRIPT_LEVEL);
    Map_TakeLevelValues();
    return read;
}

int32_t AddTestLinedef(float x1, float y1, float x2, float y2, int32_t kind, int32_t style) {
    int32_t n = numMapLinedefs++;
    Map_MakeLinedef(&mapLinedefs[n], x1, y1, x2, y2, true);
    // Narrowed to a byte, so only kinds 0 to 255 survive unchanged.
    mapLinedefKinds[n] = (uint8_t)kind;
    mapLinedefFloors[n] = style;
    mapLinedefObjects[n] = -1;
    return n;
}

int32_t AddTestTrigger(int32_t type, int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax, int32_t link,
                       int32_t extra, const char* value) {
    int32_t n = numMapTriggers++;
    Trigger* t = &mapTriggers[n];
    G_ClearTrigger(t);
    t->type = (uint16_t)type;
    t->xMin = xMin;
    t->yMin = yMin;
    t->xMax = xMax;
    t->yMax = yMax;
    t->link = link;
    t->extra = extra;
    Str_Copy(t->value, value, sizeof(t->value));
    // Gets only the index, so the trigger's fields must be filled in before this call.
    Map_ResolveTriggerValue(n);
    return n;
}

int32_t AddTestPolygon(int32_t texture, std::initializer_list<float> points, int32_t anchor) {
    int32_t n = numMapPolygons++;
    MapPolygon* p = &mapPolygons[n];
    memset(p, 0, sizeof(*p));
    p->texture = texture;
    p->anchor = anchor;
    int32_t k = 0;
    // Each pass uses two floats, so the list needs an even length: six floats give three points.
    // Points past MAP_MAX_POLYGON_POINTS are dropped.
    for (auto it = points.begin(); it != points.end() && k < MAP_MAX_POLYGON_POINTS; it += 2, k++) {
        p->points[k][0] = *it;
        p->points[k][1] = *(it + 1);
    }
    p->numPoints = k;
    return n;
}

int32_t SetTestTexture(const char* name, int32_t width, int32_t height) {
    int32_t slot = GL_GetTexture(name, false, true, false);
    glTextures[slot].width = (uint32_t)width;
    glTextures[slot].height = (uint32_t)height;
    return slot;
}
