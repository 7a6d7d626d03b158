// The triggers of one type in a visibility column: what the questions of a
// tick about one type at a point (the gas or water an entity is in) walk,
// whatever else the column holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/test_support.h"
#include "world/map.h"
#if PLIXO_GAME == 1
#include "tests/first/world/trigger_test_fixture.h"
#else
#include "tests/world/trigger_test_support.h"
#include "tests/world/world_test_support.h"
#endif

namespace {

#if PLIXO_GAME == 1
class TypeListLevelTest : public FirstTriggerTest {
protected:
    void LoadLines(const std::string& lines) {
        Load(lines);
    }
};
#else
class TypeListLevelTest : public TriggerWorldTest {
protected:
    // A level of the given lines over a floor, in place of the one before.
    void LoadLines(const std::string& lines) {
        Map_Clear(true, false, true);
        WriteTextFile("types.map", "//PLIXO_START\nCVAR map_scheme BASE\nCVAR map_sequence none\n"
                                   "LINEDEF -400 0 9000 0 0 ground\n" +
                                       lines + "PLIXO_END\n");
        ASSERT_TRUE(LoadTestLevel("types.map"));
        Build();
    }
};
#endif

class TriggerTypeListTest : public TypeListLevelTest {
protected:
    // A trigger line; boxes give their top edge first.
    static std::string Line(const char* type, int32_t x, int32_t top, int32_t bottom) {
        return "TRIGGER " + std::to_string(x) + " " + std::to_string(top) + " " + std::to_string(x + 64) + " " +
               std::to_string(bottom) + " 0 " + type + " NULL NONE 0\n";
    }
    // A level of `others` fields stacked over one spot, two gases and a
    // water among them: the gases are triggers 1 and others + 2.
    void LoadColumn(int32_t others) {
        std::string lines = Line("water", 1000, 3000, 2000);
        lines += Line("gas", 1000, 200, 100);
        for (int32_t k = 0; k < others; k++) {
            lines += Line("field", 1000, 100 + 10 * k, 10 * k);
        }
        lines += Line("gas", 1000, 400, 300);
        LoadLines(lines);
    }
    static std::vector<int32_t> OfType(int32_t column, int32_t type) {
        int32_t count = 0;
        const uint16_t* listed = Map_ColumnTriggersOfType(column, type, &count);
        return std::vector<int32_t>(listed, listed + count);
    }
};

// The gases of a column are its two gases, in table order, beside ten or
// four hundred other triggers: a question about gas walks two.
TEST_F(TriggerTypeListTest, AColumnOffersTheTriggersOfOneTypeWhateverElseItHolds) {
    for (int32_t others : {10, 400}) {
        LoadColumn(others);
        int32_t column = Map_VisColumn(1032.0f);
        ASSERT_GE((int32_t)mapVisBlocks[column].numTriggers, others + 3) << others;
        int32_t second = others + 2;
        ASSERT_EQ(mapTriggers[second].type, TRIGGER_GAS);
        EXPECT_EQ(OfType(column, TRIGGER_GAS), (std::vector<int32_t>{1, second})) << others;
        EXPECT_EQ(OfType(column, TRIGGER_WATER), std::vector<int32_t>{0}) << others;
        EXPECT_EQ((int32_t)OfType(column, TRIGGER_FIELD).size(), others);
        EXPECT_EQ(G_TriggerOfTypeAt(1032.0f, 350.0f, TRIGGER_GAS, column), second) << others;
        EXPECT_EQ(G_TriggerOfTypeAt(1032.0f, 150.0f, TRIGGER_GAS, column), 1) << others;
        EXPECT_EQ(G_TriggerOfTypeAt(1032.0f, 250.0f, TRIGGER_GAS, column), -1) << others;
        // Columns and types outside the tables offer nothing.
        for (int32_t bad : {-1, MAP_VIS_COLUMNS}) {
            EXPECT_TRUE(OfType(bad, TRIGGER_GAS).empty()) << bad;
        }
        EXPECT_TRUE(OfType(column, -1).empty());
        EXPECT_TRUE(OfType(column, TRIGGER_TYPE_COUNT).empty());
    }
}

// The lists follow the level: a trigger that takes another type moves to
// that type's list once they are forgotten, a column list of another
// length is grouped again, and a new level has lists of its own.
TEST_F(TriggerTypeListTest, TheListsFollowARetypedTriggerAChangedColumnAndANewLevel) {
    LoadColumn(10);
    int32_t column = Map_VisColumn(1032.0f);
    ASSERT_EQ(OfType(column, TRIGGER_GAS), (std::vector<int32_t>{1, 12}));

    mapTriggers[1].type = TRIGGER_WATER;
    Map_ForgetTriggerTypes();
    EXPECT_EQ(OfType(column, TRIGGER_GAS), std::vector<int32_t>{12});
    EXPECT_EQ(OfType(column, TRIGGER_WATER), (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(G_TriggerOfTypeAt(1032.0f, 150.0f, TRIGGER_WATER, column), 1);

    // The column's list cut short by its count: the last gas is gone.
    VisBlock& block = mapVisBlocks[column];
    ASSERT_EQ(block.triggers[block.numTriggers - 1], 12);
    block.numTriggers--;
    EXPECT_TRUE(OfType(column, TRIGGER_GAS).empty());
    EXPECT_EQ(G_TriggerOfTypeAt(1032.0f, 350.0f, TRIGGER_GAS, column), -1);

    // Another level of as many triggers in the column: its own gases.
    std::string lines;
    for (int32_t k = 0; k < 13; k++) {
        lines += Line(k == 5 ? "gas" : "field", 1000, 100 + 10 * k, 10 * k);
    }
    LoadLines(lines);
    EXPECT_EQ(OfType(column, TRIGGER_GAS), std::vector<int32_t>{5});
    EXPECT_EQ(G_TriggerOfTypeAt(1032.0f, 55.0f, TRIGGER_GAS, column), 5);
}

}  // namespace
