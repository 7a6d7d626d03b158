// The facing and aim angle an entity is placed with.
#include <gtest/gtest.h>

#include "editor/editor.h"
#include "game/entity.h"
#include "tests/game/game_test_support.h"
#include "tests/support/test_support.h"

namespace {

using EditEntityFacingTest = EngineTest;

// Each entity starts with facing 1 and angle 33, values that differ from most expected results, so
// a field left untouched shows up. Only the fixed gun builds on its old angle: 33 - 45 = -12.
TEST_F(EditEntityFacingTest, FacingAndAimAngleByThinkKind) {
    struct Case {
        const char* name;
        int32_t thinkKind;
        int32_t moveType;
        bool noFace;
        int32_t range;
        int32_t weaponSlot;
        bool facingLeft;
        uint8_t facing;
        float angle;
    };
    // Facing left gives -180 or 0 depending on the kind, the movement and the weapon: an unarmed
    // zombie gets -180, an armed one 0. A faceless entity turns only if it has a range.
    const Case cases[] = {
        {"zombie left", AI_ZOMBIE, MOVE_WALK, false, 0, -1, true, 1, -180.0f},
        {"zombie right", AI_ZOMBIE, MOVE_WALK, false, 0, -1, false, 0, 0.0f},
        {"armed zombie left", AI_ZOMBIE, MOVE_WALK, false, 0, 2, true, 1, 0.0f},
        {"moving gun left", AI_AIM, MOVE_WALK, false, 0, -1, true, 1, -180.0f},
        {"fixed gun turned", AI_AIM, MOVE_NONE, false, 0, -1, true, 0, 33.0f - 45.0f},
        {"flying follower left", AI_FOLLOW, MOVE_FLY, false, 0, -1, true, 1, -180.0f},
        {"walking follower left", AI_FOLLOW, MOVE_WALK, false, 0, -1, true, 1, 0.0f},
        {"item left", AI_ITEM, MOVE_NONE, false, 0, -1, true, 0, 0.0f},
        {"faceless left", AI_ZOMBIE, MOVE_WALK, true, 0, -1, true, 0, 0.0f},
        {"faceless with a range left", AI_ZOMBIE, MOVE_WALK, true, 300, -1, true, 1, -180.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Entity tmpl = G_DefaultEntity();
        tmpl.moveType = c.moveType;
        int32_t d = AddTestDefinition(c.name, c.thinkKind, tmpl);
        entityDefs[d].flags[DF_FX_NOFACE] = c.noFace ? 1 : 0;
        entityDefs[d].values[DV_AI_RANGE] = c.range;
        Entity e = entityTemplates[d];
        // Set on the entity after the template is copied, so the armed case differs in this one
        // field.
        e.weaponSlot = c.weaponSlot;
        e.angle = 33.0f;
        e.facing = 1;
        Entity placed = Edit_SetupEntityFacing(e, c.facingLeft, true);
        EXPECT_EQ(placed.facing, c.facing);
        EXPECT_EQ(placed.prevFacing, c.facing);
        // Items and faceless entities without a range have no angle checked, so the 0 in their
        // rows is not an expectation.
        if (c.thinkKind != AI_ITEM && !(c.noFace && c.range == 0)) {
            EXPECT_FLOAT_EQ(placed.angle, c.angle);
        }
        EXPECT_FLOAT_EQ(placed.prevAngle, placed.angle);
    }
}

TEST_F(EditEntityFacingTest, EntityWithoutADefinitionIsPlacedAsTheUndefinedOne) {
    Entity e = G_DefaultEntity();
    // An index far past the table must not be used to read a definition; the undefined one stands
    // in, and the entity still faces left.
    e.def = 99999;
    Entity placed = Edit_SetupEntityFacing(e, true, true);
    EXPECT_EQ(placed.facing, 1);
    EXPECT_FLOAT_EQ(placed.angle, 0.0f);
}

}  // namespace
