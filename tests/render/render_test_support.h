// A small world for the renderer's tests: two player definitions, the
// players standing in the level, and helpers that list records in the
// visibility block under the camera, with the recording draw layer in
// place of OpenGL.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/entity.h"
#include "tests/render/draw_recorder.h"
#include "tests/support/test_support.h"
#include "world/map.h"

class RenderTest : public EngineTest {
protected:
    void SetUp() override;

    // The block the camera of a player standing at x sees (no look-ahead).
    static VisBlock& BlockAt(float x);
    // Appends a square polygon (of the level or of the front list) and
    // lists it in the block of its column.
    static int32_t AddPolygon(float x, float y, int32_t texture, bool front);
    // Appends a trigger of the type with its box and lists it among the
    // block's run-time triggers.
    static int32_t AddTrigger(int32_t type, int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax);
    // Appends a trigger object for the trigger.
    static int32_t AddTriggerObject(int32_t trigger);
    // Appends a trigger of the type over the box, with its size, centre and
    // an object, as the map build leaves a drawn trigger.
    static int32_t AddBox(int32_t type, int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax);
    // Appends an entity of a plain definition at the point.
    int32_t AddEntity(float x, float y) const;
    // The names of the recorded calls without the state calls (colour,
    // blend), which say nothing about the order of the passes.
    static std::vector<std::string> PassNames();

    int32_t player1Def = 0;
    int32_t player2Def = 0;
    int32_t plainDef = 0;
};
