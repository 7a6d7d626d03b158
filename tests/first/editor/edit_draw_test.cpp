// The colours of the first game's editor markers: a trigger's box by its
// type and link, an entity's by its definition.
#include <gtest/gtest.h>

#include "editor/editor.h"
#include "platform/text/text.h"
#include "tests/first/editor/first_edit_fixture.h"
#include "world/map.h"

namespace {

using FirstEditorDrawTest = FirstEditorTest;

TEST_F(FirstEditorDrawTest, TriggerBoxesAreColouredByType) {
    struct Case {
        int32_t type;
        int32_t link;
        float r, g, b;
    };
    const Case cases[] = {
        {TRIGGER_BREAKAWAY, 0, 0.0f, 1.0f, 0.0f}, {TRIGGER_WINDOW, 0, 0.0f, 1.0f, 0.0f},
        {TRIGGER_EXIT, 0, 1.0f, 1.0f, 0.0f},      {TRIGGER_MUSIC, 0, 0.0f, 1.0f, 1.0f},
        {TRIGGER_SOUND, 0, 0.0f, 1.0f, 1.0f},     {TRIGGER_WATER, 0, 0.2f, 0.2f, 1.0f},
        {TRIGGER_WATERFALL, 0, 0.2f, 0.2f, 1.0f},
        // Switching triggers are red until linked, then magenta.
        {TRIGGER_ALWAYS, 0, 1.0f, 0.0f, 0.0f},    {TRIGGER_ALWAYS, 2, 1.0f, 0.0f, 1.0f},
        {TRIGGER_TERMINAL, 0, 1.0f, 0.0f, 0.0f},  {TRIGGER_TERMINAL, -1, 1.0f, 0.0f, 1.0f},
        {TRIGGER_TRIGGER, 0, 1.0f, 0.0f, 0.0f},   {TRIGGER_DOOR, 0, 1.0f, 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        Trigger t = {};
        t.type = c.type;
        t.link = c.link;
        float colour[3];
        Edit_TriggerColour(t, colour);
        EXPECT_EQ(colour[0], c.r) << c.type << " link " << c.link;
        EXPECT_EQ(colour[1], c.g) << c.type << " link " << c.link;
        EXPECT_EQ(colour[2], c.b) << c.type << " link " << c.link;
    }
}

TEST_F(FirstEditorDrawTest, AnUndefinedEntityIsMarkedRed) {
    int32_t undefined = Define("undefined", AI_NONE, MOVETYPE_NONE, 8.0f);
    Entity e = G_DefaultEntity();
    e.defIndex = undefined;
    float colour[3];
    Edit_MarkerColour(e, colour);
    EXPECT_EQ(colour[0], 1.0f);
    EXPECT_EQ(colour[1], 0.0f);
    EXPECT_EQ(colour[2], 0.0f);
}

}  // namespace
