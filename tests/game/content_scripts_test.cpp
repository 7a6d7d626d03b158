// The demo's game scripts read cleanly and give the game what it names.
#include <gtest/gtest.h>

#include <string>

#include "game/entity.h"
#include "game/fodder.h"
#include "game/weapon.h"
#include "platform/cfg/cfg.h"
#include "platform/gl/gl.h"
#include "platform/script/script.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "tests/game/game_test_support.h"
#include "tests/support/test_support.h"

namespace {

// Loads the demo's scripts in an assembled run folder, with no level started, then checks the
// global tables they fill, using each index looked up by name to reach both the definition and the
// template of an entity.
class ContentScriptsTest : public EngineTest {};

TEST_F(ContentScriptsTest, DemoDefinitionsLoadWithoutWarnings) {
    AssembleRunFolder();
    Cfg_RegisterVariables();
    GL_BuildTextureTable();
    ASSERT_TRUE(Script_Load("script/game/game.txt", SCRIPT_DATA));
    Script_LoadGameScripts();
    // Counted before the lookups below, so it covers only the setup and the script loading.
    EXPECT_EQ(CountAllWarnings(), 0) << ReadLog();

    int32_t player = G_EntityIndex("player");
    // Stops the test here, since the index subscripts entityDefs next; entry 0 is refused as well
    // as a negative result.
    ASSERT_GT(player, 0);
    EXPECT_EQ(entityDefs[player].thinkKind, AI_USER);
    // Both players must already have their definitions from loading alone.
    EXPECT_EQ(players[0].def, player);
    EXPECT_EQ(players[1].def, G_EntityIndex("player2"));
    EXPECT_GT(G_EntityIndex("tempspark"), 0);  // user_fx_spark

    int32_t trooper = G_EntityIndex("trooper");
    EXPECT_EQ(entityDefs[trooper].thinkKind, AI_ZOMBIE);
    EXPECT_EQ(entityTemplates[trooper].moveType, MOVE_WALK);
    EXPECT_EQ(entityTemplates[trooper].attackKind, AI_FIRE);
    // It fires the rifle it holds.
    EXPECT_GE(entityTemplates[trooper].weaponSlot, 0);
    EXPECT_EQ(entityDefs[G_EntityIndex("medkit")].thinkKind, AI_ITEM);

    // Slot 0 is hit-scan, slot 1 fires projectiles.
    ASSERT_GE(weaponSlots[0].primary, 0);
    // The sprite count tells the two kinds apart: a hit-scan round's definition has no sprites, a
    // projectile's at least one.
    EXPECT_EQ(entityDefs[weaponSlots[0].primary].spriteCount, 0);
    ASSERT_GE(weaponSlots[1].primary, 0);
    EXPECT_GT(entityDefs[weaponSlots[1].primary].spriteCount, 0);
    int32_t street = G_SelectFodder("street", true);
    // Must be the first list exactly; any other result ends the test before it subscripts
    // fodderLists.
    ASSERT_EQ(street, 0);
    EXPECT_EQ(fodderLists[street].count, 2);
}

}  // namespace
