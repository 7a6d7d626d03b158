// The first game's entity drawing: the sprite layers' frames, angles and
// visibility, the held gun's side, the cloak and teleport-in, and the
// player at whole units.
#include <gtest/gtest.h>

#include "editor/editor.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/weapon.h"
#include "platform/gl/gl.h"
#include "render/render.h"
#include "tests/first/render/render_fixture.h"
#include "world/map.h"

namespace {

// Builds small sprites and entity definitions by hand, draws single entities with G_DrawEntity and
// checks the calls that a recorder took in place of real drawing. The inputs are shared globals
// (the definitions, the world clock, the pulse, the level's layers, the editor switch), so a test
// sets them before it draws. Records pile up across draws, which is why the table loops clear the
// recorder before each row. Frames gives the frame numbers drawn for a named sprite, while Find
// gives whole calls, whose arguments hold position, angle, opacity or texture.
class FirstEntityDrawTest : public FirstRenderTest {};

// With a step of 333 ms, clock 1000 is three steps in and shows frame 3. Clock 1400 is four steps
// in, one past the last of four frames, so it wraps to 0 or holds at 3 depending on the sign of
// animate. These numbers need an animation that starts at clock 0, not at the moment Make runs.
TEST_F(FirstEntityDrawTest, AnimationKindsPickTheirFrame) {
    // A four-frame sprite, 1000 ms after the animation start; ANIMATE 30
    // steps a frame every 333 ms.
    const struct {
        int32_t animate;    // ANIMATE, or ANIMATE_TO negated
        // Stored one higher so that 0 can mean no kept frame: 2 holds frame 1 whatever the clock
        // says.
        int32_t keepFrame;  // KEEPFRAME + 1
        uint32_t clock;
        int32_t frame;
    } cases[] = {
        {30, 0, 1000, 3},      // 3.0 frames in
        {30, 0, 1400, 0},      // ANIMATE wraps
        {-30, 0, 1400, 3},     // ANIMATE_TO holds the last frame
        {-30, 0, 9000000, 3},
        {-30, 0, 700, 2},
        {30, 2, 1000, 1},      // KEEPFRAME 1 ignores ANIMATE
    };
    int32_t sprite = Sprite("spinner", 4);
    int32_t d = Define("spinner", AI_NONE, sprite);
    for (const auto& c : cases) {
        entityDefs[d].sprites[0].animate = c.animate;
        entityDefs[d].sprites[0].keepFrame = c.keepFrame;
        gameClocks[CLOCK_WORLD] = c.clock;
        DrawRecorder::Clear();
        G_DrawEntity(Make(d, 10.0f, 20.0f), 10.0f, 20.0f, 1.0f, 1.0f, false);
        EXPECT_EQ(Frames("spinner"), std::vector<int32_t>{c.frame}) << c.animate << " " << c.clock;
    }
}

// A frame count of zero can't be used to wrap, since an integer remainder by zero is undefined.
// The draw must still go out, with frame 0.
TEST_F(FirstEntityDrawTest, AnimateOverASpriteWithoutFramesDrawsFrameZero) {
    int32_t sprite = Sprite("empty", 0);
    int32_t d = Define("empty", AI_NONE, sprite);
    entityDefs[d].sprites[0].animate = 50;
    // Well past the start, so frame 0 can't come merely from no time having passed.
    gameClocks[CLOCK_WORLD] = 5000;
    G_DrawEntity(Make(d, 0.0f, 0.0f), 0.0f, 0.0f, 1.0f, 1.0f, false);
    EXPECT_EQ(Frames("empty"), std::vector<int32_t>{0});
}

// The factor is a percentage of the turned angle: 100 ms at 0.33 degrees is 33, and a factor of 50
// halves it to 16.5. A factor of 0 holds the layer still and doesn't count as unset.
TEST_F(FirstEntityDrawTest, AngleFactorScalesEveryRotationOfTheLayer) {
    int32_t sprite = Sprite("wheel", 1);
    int32_t d = Define("wheel", AI_NONE, sprite);
    entityDefs[d].sprites[0].roll = 100;  // 0.33 degrees a millisecond
    gameClocks[CLOCK_WORLD] = 100;
    const struct {
        int32_t factor;
        double angle;
    } cases[] = {{100, 33.0}, {0, 0.0}, {50, 16.5}};
    for (const auto& c : cases) {
        entityDefs[d].sprites[0].angleFactor = c.factor;
        DrawRecorder::Clear();
        G_DrawEntity(Make(d, 0.0f, 0.0f), 0.0f, 0.0f, 1.0f, 1.0f, false);
        auto calls = DrawRecorder::Find("spriteFrame");
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_NEAR(calls[0].args[3], c.angle, 1e-4) << c.factor;
    }
}

TEST_F(FirstEntityDrawTest, ALayerLayerShowsTheLevelPictureOutsideTheEditor) {
    int32_t sprite = Sprite("window", 2);
    int32_t d = Define("window", AI_NONE, sprite);
    // The count must cover index 1, or the layer would be out of range and draw nothing.
    numMapLayers = 2;
    mapLayerImages[1].texture = 77;
    entityDefs[d].sprites[0].layer = 2;  // LAYER 1
    G_DrawEntity(Make(d, 5.0f, 6.0f), 5.0f, 6.0f, 1.0f, 1.0f, false);
    auto sprites = DrawRecorder::Find("sprite");
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0].args[0], 77.0);
    // The level picture replaces the sprite's own frame; the two are not drawn together.
    EXPECT_TRUE(Frames("window").empty());

    // With the editor active the same definition falls back to its own sprite, at frame 0.
    editActive = 1;
    DrawRecorder::Clear();
    G_DrawEntity(Make(d, 5.0f, 6.0f), 5.0f, 6.0f, 1.0f, 1.0f, false);
    EXPECT_TRUE(DrawRecorder::Find("sprite").empty());
    EXPECT_EQ(Frames("window"), std::vector<int32_t>{0});
}

// The stored 5 means index 4, past the single picture loaded. The layer is skipped entirely,
// without falling back to its own sprite as it does in the editor.
TEST_F(FirstEntityDrawTest, ALayerBeyondTheLevelsPicturesDrawsNothing) {
    int32_t sprite = Sprite("window", 2);
    int32_t d = Define("window", AI_NONE, sprite);
    numMapLayers = 1;
    entityDefs[d].sprites[0].layer = 5;  // LAYER 4
    G_DrawEntity(Make(d, 0.0f, 0.0f), 0.0f, 0.0f, 1.0f, 1.0f, false);
    EXPECT_TRUE(DrawRecorder::Find("sprite").empty());
    EXPECT_TRUE(Frames("window").empty());
}

// One gun shows frame slot + 2, held to the sprite's last: slot 31 asks for 33 and gets 3. With
// akimbo set, the first layer shows frame 0 and the second, otherwise absent, shows frame 1.
TEST_F(FirstEntityDrawTest, WeaponLayersShowTheSlotFrameAndTheSecondGunOnlyWithTwins) {
    int32_t gunSprite = Sprite("hand", 4);
    int32_t twinSprite = Sprite("twin", 2);
    int32_t d = Define("gunner", AI_USER, gunSprite);
    entityDefs[d].sprites[0].animType = ANIM_WEAPON;
    entityDefs[d].sprites[0].weaponVariant = 1;
    // AddLayer returns the new layer's index within the definition, used below to set it up as the
    // second gun.
    int32_t k = AddLayer(d, twinSprite);
    entityDefs[d].sprites[k].animType = ANIM_WEAPON;
    entityDefs[d].sprites[k].weaponVariant = 2;
    const struct {
        int32_t slot;
        int32_t akimbo;
        std::vector<int32_t> hand;
        std::vector<int32_t> twin;
    } cases[] = {
        {1, 0, {3}, {}},     // slot + 2
        {31, 0, {3}, {}},    // beyond the sprite: its last frame
        {0, 0, {2}, {}},
        {0, 1, {0}, {1}},    // twins: the second gun shows
    };
    for (const auto& c : cases) {
        Entity e = Make(d, 0.0f, 0.0f);
        e.weaponSlot = c.slot;
        e.akimbo = c.akimbo;
        DrawRecorder::Clear();
        G_DrawEntity(e, 0.0f, 0.0f, 1.0f, 1.0f, false);
        EXPECT_EQ(Frames("hand"), c.hand) << c.slot;
        EXPECT_EQ(Frames("twin"), c.twin) << c.slot;
    }
}

// One G_DrawEntity call on the body draws the gun too, found through the definition index in
// STAT_GUNENTITY. Recorded order is drawing order, so the call that comes first lies underneath.
TEST_F(FirstEntityDrawTest, TheGunIsDrawnOnItsSideOfTheBody) {
    int32_t bodySprite = Sprite("body", 1);
    int32_t gunSprite = Sprite("gun", 1);
    int32_t body = Define("guard", AI_ZOMBIE, bodySprite);
    int32_t gun = Define("rifle", AI_NONE, gunSprite);
    entityDefs[body].stats[STAT_GUNENTITY] = gun;
    for (bool first : {false, true}) {
        // The flag is read from the gun's definition, not from the body that holds it.
        entityDefs[gun].flags[DEF_FX_RENDERFIRST] = first ? 1 : 0;
        DrawRecorder::Clear();
        G_DrawEntity(Make(body, 0.0f, 0.0f), 0.0f, 0.0f, 1.0f, 1.0f, false);
        auto calls = DrawRecorder::Find("spriteFrame");
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0].text, first ? "gun" : "body");
        EXPECT_EQ(calls[1].text, first ? "body" : "gun");
    }
}

// The fraction is dropped, not rounded: 10.7 becomes 10. The crate, which is not AI_USER, keeps
// its 10.7.
TEST_F(FirstEntityDrawTest, ThePlayerIsDrawnAtWholeUnits) {
    int32_t sprite = Sprite("hero", 1);
    int32_t player = Define("hero", AI_USER, sprite);
    int32_t crate = Define("crate", AI_NONE, Sprite("crate", 1));
    G_DrawEntity(Make(player, 10.7f, 20.4f), 10.7f, 20.4f, 1.0f, 1.0f, false);
    G_DrawEntity(Make(crate, 10.7f, 20.4f), 10.7f, 20.4f, 1.0f, 1.0f, false);
    auto calls = DrawRecorder::Find("spriteFrame");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].args[1], 10.0);
    EXPECT_EQ(calls[0].args[2], 20.0);
    EXPECT_NEAR(calls[1].args[1], 10.7, 1e-5);
}

// The body's opacity falls to 0.1, and the glow takes a tenth of that again, 0.01.
TEST_F(FirstEntityDrawTest, ACloakedEntityShowsFaintlyWithAnAdditiveGlow) {
    int32_t sprite = Sprite("ghost", 1);
    int32_t d = Define("ghost", AI_ZOMBIE, sprite);
    entityDefs[d].stats[STAT_FX_CLOAK] = 1000;
    G_DrawEntity(Make(d, 0.0f, 0.0f), 0.0f, 0.0f, 1.0f, 1.0f, true);
    auto body = DrawRecorder::Find("spriteFrame");
    ASSERT_EQ(body.size(), 1u);
    EXPECT_NEAR(body[0].args[4], 0.1, 1e-6);
    // The glow: additive blending around a body drawn 1.3 times as large.
    auto names = DrawRecorder::Names({"color", "scissorOff"});
    // Names leaves out the calls listed in its argument, so this is the order of the rest. The
    // glow must fall between the two blend calls to be the one thing drawn additively.
    std::vector<std::string> expected = {"spriteFrame", "blend", "sprite", "blend"};
    EXPECT_EQ(names, expected);
    auto glow = DrawRecorder::Find("sprite");
    ASSERT_EQ(glow.size(), 1u);
    EXPECT_NEAR(glow[0].args[7], 1.3, 1e-6);
    EXPECT_NEAR(glow[0].args[6], 0.1 * 0.1, 1e-6);
    EXPECT_EQ(DrawRecorder::Find("blend")[0].args[0], 1.0);
}

TEST_F(FirstEntityDrawTest, HiddenAndTeleportingEntitiesDrawNoSprites) {
    int32_t sprite = Sprite("imp", 1);
    int32_t d = Define("imp", AI_ZOMBIE, sprite);
    int32_t ghost = Define("ghost", AI_NONE, Sprite("ghost", 1));
    entityDefs[ghost].flags[DEF_INVISIBLE] = 1;
    gameClocks[CLOCK_WORLD] = 5000;

    Entity teleporting = Make(d, 0.0f, 0.0f);
    teleporting.timers[TIMER_APPEAR] = 5600;
    G_DrawEntity(teleporting, 0.0f, 0.0f, 1.0f, 1.0f, true);
    EXPECT_TRUE(Frames("imp").empty());
    // The entity shows as soon as the clock reaches the timer: equal counts as arrived. The
    // earlier draw recorded nothing, so the one frame found next is from this draw.
    teleporting.timers[TIMER_APPEAR] = 5000;
    G_DrawEntity(teleporting, 0.0f, 0.0f, 1.0f, 1.0f, true);
    EXPECT_EQ(Frames("imp").size(), 1u);

    // A child of a switched-off INVISIBLE parent.
    entities[0] = Make(ghost, 0.0f, 0.0f);
    // Hiding the child takes both the parent definition's INVISIBLE flag and this switch; with the
    // switch back at 0 the child draws although the flag stays set.
    entities[0].hidden = 1;
    numEntities = 1;
    Entity child = Make(d, 0.0f, 0.0f);
    // Index 0 is a real parent here, not a mark for having none.
    child.parentIndex = 0;
    DrawRecorder::Clear();
    G_DrawEntity(child, 0.0f, 0.0f, 1.0f, 1.0f, true);
    EXPECT_TRUE(Frames("imp").empty());
    entities[0].hidden = 0;
    G_DrawEntity(child, 0.0f, 0.0f, 1.0f, 1.0f, true);
    EXPECT_EQ(Frames("imp").size(), 1u);
}

// Opacity is pulse / 3 + 0.3, so pulses of -1, 0 and 1 give about -0.033, 0.3 and 0.633. The
// lowest value is passed on below zero, without clamping.
TEST_F(FirstEntityDrawTest, FlickerLayersSwingAroundThirtyPercent) {
    int32_t sprite = Sprite("lamp", 1);
    int32_t d = Define("lamp", AI_NONE, sprite);
    entityDefs[d].sprites[0].dim = 2;  // FLICKER
    const float pulses[] = {-1.0f, 0.0f, 1.0f};
    for (float pulse : pulses) {
        animPulse = pulse;
        DrawRecorder::Clear();
        G_DrawEntity(Make(d, 0.0f, 0.0f), 0.0f, 0.0f, 1.0f, 1.0f, false);
        auto calls = DrawRecorder::Find("spriteFrame");
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_NEAR(calls[0].args[4], pulse / 3.0 + 0.3, 1e-6);
    }
}

}  // namespace
