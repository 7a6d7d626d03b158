// Entity drawing through the recording draw layer: which sprites a part
// draws and with which frame, position, angle, alpha and mirror, for the
// sprite variables read by the real definition parser; and the entity-wide
// rules of G_DrawEntity (carried items, appear and dim fades, cloak glow,
// dead players).
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "effects/effects.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "game/weapon.h"
#include "platform/gl/gl.h"
#include "platform/snd/snd.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "render/draw.h"
#include "render/render.h"
#include "tests/render/entity_draw_fixture.h"
#include "tests/render/render_test_support.h"
#include "world/map.h"
#include "world/theme.h"

namespace {

// ---------------------------------------------------------------------------
// The sprite loop
// ---------------------------------------------------------------------------

TEST_F(EntityDrawTest, SpriteVariablesGiveFramePositionAngleAlphaAndMirror) {
    // The setups shared by many cases: each changes one thing on the placed entity, so a case
    // differs from the plain one by its variables and at most that state.
    auto none = [](Entity&, EntityDef&) {};
    auto facingLeft = [](Entity& e, EntityDef&) { e.facing = 1; };
    auto switchedAgo = [](uint32_t ms) {
        // The time is captured by value, since the inner function outlives the call that made it.
        return [ms](Entity& e, EntityDef&) { e.timers[TIMER_SWITCH] = kNow - ms; };
    };
    auto off = [](Entity& e, EntityDef&) { e.hidden = 1; };
    // The numbers after the drawn flag are frame, x, y, angle, alpha and flip. The entity stands
    // at 100, 200 with an offset of 3, 4, so a plain sprite lands at 103, 204 and a mirrored
    // offset at 97. ANIMATE 100 after 250 ms is step 2, and after 450 ms step 4 wraps to frame 0.
    // FADE_TOGGLE -200 after 50 ms gives 50 / 200 = 0.25, and health 5 of 10 gives 0.5. FACE 0
    // shows that offset and picture are mirrored separately: x is 97 while flip stays 0.
    const std::vector<SpriteCase> cases = {
        {"plain", {}, none, true, 0, 103, 204, 0, 1, 0},
        {"facing left mirrors the offset", {}, facingLeft, true, 0, 97, 204, 0, 1, 1},
        {"FACE 0 never mirrors", {{"FACE", 0}}, facingLeft, true, 0, 97, 204, 0, 1, 0},
        {"FACE 1 always mirrors", {{"FACE", 1}}, none, true, 0, 103, 204, 0, 1, 1},
        {"NOFACE ignores the facing", {{"NOFACE", 0}}, facingLeft, true, 0, 103, 204, 0, 1, 0},
        {"INVERTFACE", {{"INVERTFACE", 0}}, none, true, 0, 103, 204, 0, 1, 1},
        {"FRAME", {{"FRAME", 2}}, none, true, 2, 103, 204, 0, 1, 0},
        {"FRAME past the last frame", {{"FRAME", 5}}, none, false, 0, 0, 0, 0, 0, 0},
        {"FRAME 12 or more", {{"FRAME", 12}}, none, false, 0, 0, 0, 0, 0, 0},
        {"ANIMATE 100, 250 ms", {{"ANIMATE", 100}}, switchedAgo(250), true, 2, 103, 204, 0, 1, 0},
        {"ANIMATE 100 wraps", {{"ANIMATE", 100}}, switchedAgo(450), true, 0, 103, 204, 0, 1, 0},
        {"ANIMATE -100 runs backwards", {{"ANIMATE", -100}}, switchedAgo(100), true, 2, 103, 204, 0, 1, 0},
        {"ANIMATE -100 from the last", {{"ANIMATE", -100}}, switchedAgo(50), true, 3, 103, 204, 0, 1, 0},
        {"ANIMATE_TO stops", {{"FRAME", 1}, {"ANIMATE_TO", 100}}, switchedAgo(5000), true, 3, 103, 204, 0, 1, 0},
        {"ALPHA 150 is stored as 100", {{"ALPHA", 150}}, none, true, 0, 103, 204, 0, 1, 0},
        {"ALPHA 50", {{"ALPHA", 50}}, none, true, 0, 103, 204, 0, 0.5, 0},
        {"ALPHA -20 is stored as 0", {{"ALPHA", -20}}, none, false, 0, 0, 0, 0, 0, 0},
        {"ACTIVE on an off part", {{"ACTIVE", 0}}, off, false, 0, 0, 0, 0, 0, 0},
        {"INACTIVE on an off part", {{"INACTIVE", 0}}, off, true, 0, 103, 204, 0, 1, 0},
        {"INACTIVE on a part that is on", {{"INACTIVE", 0}}, none, false, 0, 0, 0, 0, 0, 0},
        {"FRAME_INACT while off", {{"FRAME_INACT", 3}}, off, true, 3, 103, 204, 0, 1, 0},
        {"ALIVE 1 on the dead", {{"ALIVE", 1}}, [](Entity& e, EntityDef&) { e.health = -200; }, false, 0, 0, 0, 0, 0,
         0},
        {"ALIVE -1 on the dead", {{"ALIVE", -1}}, [](Entity& e, EntityDef&) { e.health = -200; }, true, 0, 103, 204, 0,
         1, 0},
        {"ANGLEOFFSET", {{"ANGLEOFFSET", 30}}, none, true, 0, 103, 204, 30, 1, 0},
        {"ANGLEOFFSET mirrored", {{"ANGLEOFFSET", 30}}, facingLeft, true, 0, 97, 204, -30, 1, 1},
        {"ANGLEFACTOR halves the angle", {{"ANGLEOFFSET", 30}, {"ANGLEFACTOR", 50}}, none, true, 0, 103, 204, 15, 1, 0},
        {"SCALE doubles the offsets", {{"SCALE", 200}}, none, true, 0, 106, 208, 0, 1, 0},
        {"FADE_TOGGLE fades in after a switch", {{"FADE_TOGGLE", -200}}, switchedAgo(50), true, 0, 103, 204, 0, 0.25,
         0},
        {"FADE_HEALTH by the part's own health", {{"FADE_HEALTH", 2}}, [](Entity& e, EntityDef&) { e.health = 5; },
         true, 0, 103, 204, 0, 0.5, 0},
        {"HIDE_MOVE_X while off", {{"HIDE_MOVE_X", 10}}, off, true, 0, 113, 204, 0, 1, 0},
        {"HIDE_MOVE_X while on", {{"HIDE_MOVE_X", 10}}, none, true, 0, 103, 204, 0, 1, 0},
        // Without a TEMPMISSILE length the fade of a temporary body is a step.
        {"FADE with no length before the end", {{"FADE", 1}},
         [](Entity& e, EntityDef&) { e.timers[TIMER_TEMPMISSILE] = kNow + 100; }, true, 0, 103, 204, 0, 1, 0},
        {"FADE with no length after the end", {{"FADE", 1}},
         [](Entity& e, EntityDef&) { e.timers[TIMER_TEMPMISSILE] = kNow - 100; }, false, 0, 0, 0, 0, 0, 0},
        // An expanding body without a TEMPMISSILE length has no ratio to
        // shrink by: it stays at three times its size while it lives.
        {"FX_EXPAND with no length", {},
         [](Entity& e, EntityDef&) {
             // Three times the size also triples the offset of 3, 4, hence 100 + 9 and 200 + 12.
             e.expand = 1;
             e.timers[TIMER_TEMPMISSILE] = kNow + 100;
         },
         true, 0, 109, 212, 0, 1, 0},
    };
    ExpectSprites(cases);
}

TEST_F(EntityDrawTest, ParserClampsTheStoredValues) {
    // Each value lies outside its range, so the stored ones show the limits: HIDE_TIME is raised
    // from 5 to 10, while EMP drops from 12 to 6, LAYER from 40 to 32 and ALPHA from 150 to 100.
    int32_t def = Define(AI_NONE, {{"HIDE_TIME", 5}, {"EMP", 12}, {"LAYER", 40}, {"ALPHA", 150}});
    const EntitySprite& s = entityDefs[def].sprites[0];
    EXPECT_EQ(s.vars[SV_HIDE_TIME], 10);
    EXPECT_EQ(s.vars[SV_ALPHA], 100);
    EXPECT_EQ(s.layer, 32);
    EXPECT_EQ(s.vars[SV_EMP], 6);

    // LAYER 40 draws the picture of the 32nd layer.
    mapLayerImages[31].texture = 777;
    Entity e = At(def, 100.0f, 200.0f);
    G_DrawEntityPart(e, e, e.x, e.y, 1.0f, 1.0f, 0, false);
    ASSERT_EQ(Sprites().size(), 1u);
    // Layers count from 1 and the image table from 0, so layer 32 reads entry 31. The layer's
    // texture takes the place of the sprite's own frame.
    EXPECT_EQ(Sprites()[0].args[0], 777.0);
    // The layer images are global, so the entry is cleared again for the tests that follow.
    mapLayerImages[31].texture = 0;
}

TEST_F(EntityDrawTest, SpritesWithoutFramesOrOutsideTheirTableDrawNothing) {
    // Sprite 1 has no frames; sprite 9 lies past the table.
    for (int32_t index : {1, 9, -1}) {
        numEntityDefs = baseDefs;
        DrawRecorder::Clear();
        // ANIMATE makes the frame depend on how many frames there are. Sprite 1 has zero, which
        // must not be used as a divisor, and indexes 9 and -1 must be turned away before the table
        // is read.
        int32_t def = Define(AI_NONE, {{"ANIMATE", 100}, {"ANIMATE", -100}}, index);
        Entity e = At(def, 0.0f, 0.0f);
        e.timers[TIMER_SWITCH] = kNow - 300;
        G_DrawEntityPart(e, e, 0.0f, 0.0f, 1.0f, 1.0f, 0, false);
        EXPECT_TRUE(Sprites().empty()) << index;
    }
}

// The attack interval is 900 ms. With FADE 1 the piece appears over the first quarter, 225 ms, and
// goes over the last 300 ms: at 800 ms ahead 100 ms have passed, giving 100 / 225, and at 100 ms
// ahead 100 / 300 is left. FADE -1 runs the other way, from full through 0 at 300 ms back to full.
TEST_F(EntityDrawTest, WeaponPieceFadeFollowsTheRefire) {
    struct Case {
        int32_t fade;
        uint32_t refireAhead;  // ms until the refire timer
        double alpha;
    };
    const Case cases[] = {
        {1, 900, 0.0}, {1, 800, 100.0 / 225.0}, {1, 300, 1.0}, {1, 100, 1.0 / 3.0}, {1, 0, 0.0},
        {-1, 900, 1.0}, {-1, 300, 0.0}, {-1, 0, 1.0},
    };
    for (const Case& test : cases) {
        numEntityDefs = baseDefs;
        DrawRecorder::Clear();
        int32_t piece = Define(AI_NONE, {{"FADE", test.fade}});
        Entity owner = entityTemplates[plainDef];
        // The interval belongs to the owner's definition, not to the piece's, because the refire
        // being followed is the owner's.
        entityDefs[plainDef].attackInterval = 900;
        // No time ahead is written as timer 0, the value of a timer that was never set, rather
        // than as one ending right now.
        owner.timers[TIMER_REFIRE] = test.refireAhead ? kNow + test.refireAhead : 0;
        G_DrawEntityPart(entityTemplates[piece], owner, 50.0f, 60.0f, 1.0f, 1.0f, 1, false);
        std::vector<DrawCall> sprites = Sprites();
        // A piece with nothing left to show is skipped altogether, so the record has no sprite
        // instead of one with alpha 0.
        if (test.alpha <= 0.0) {
            EXPECT_TRUE(sprites.empty()) << test.fade << " " << test.refireAhead;
            continue;
        }
        ASSERT_EQ(sprites.size(), 1u) << test.fade << " " << test.refireAhead;
        EXPECT_NEAR(sprites[0].args[6], test.alpha, 1e-4) << test.fade << " " << test.refireAhead;
    }
}

TEST_F(EntityDrawTest, NoAttackTimeOrAmmunitionGivesNoRatioInsteadOfADivision) {
    // An attack interval and an ammunition maximum of 0 would each be the divisor of a ratio. The
    // variables below ask for those ratios while the firing and refire timers are running.
    entityDefs[plainDef].attackInterval = 0;
    entityDefs[plainDef].flags[DF_AI_AMMOLIFE] = 1;
    entityTemplates[plainDef].ammo[1] = 0;
    int32_t def = Define(AI_NONE, {{"KICK_X", 10}, {"FADE_HEALTH", 1}, {"CHARGE_INV", 0}});
    // Copied after the template's ammunition was set to 0, so the owner holds that value too.
    Entity owner = entityTemplates[plainDef];
    owner.ammoLife = 1;
    owner.timers[TIMER_FIRING] = kNow + 500;
    owner.timers[TIMER_REFIRE] = kNow + 500;
    G_DrawEntityPart(At(def, 0.0f, 0.0f), owner, 0.0f, 0.0f, 1.0f, 1.0f, 0, false);
    std::vector<DrawCall> sprites = Sprites();
    ASSERT_EQ(sprites.size(), 1u);
    const std::vector<double>& v = sprites[0].args;
    // No kick, the full charge frame, alpha from one shot of one.
    EXPECT_EQ(v[1], 3.0);
    // With no ratio to go by, the inverted charge rests on frame 3, the last of the four.
    EXPECT_EQ(v[0] - kFirstFrame, 3.0);
    EXPECT_EQ(v[6], 1.0);
}

// A definition of four copies of the test sprite, frame i for sprite i,
// with the SCISSORS values given.
int32_t FourSprites(int32_t def, const int32_t (&scissors)[4]) {
    // Copies sprite 0 with all its parsed variables and then changes only frame and SCISSORS. As
    // the frame equals the sprite's index, the recorded textures tell which sprites were drawn and
    // in which order.
    EntityDef& d = entityDefs[def];
    d.spriteCount = 4;
    for (int32_t i = 0; i < 4; i++) {
        d.sprites[i] = d.sprites[0];
        d.spriteIndexes[i] = 0;
        d.sprites[i].vars[SV_FRAME] = i;
        d.sprites[i].vars[SV_SCISSORS] = scissors[i];
    }
    return def;
}

TEST_F(EntityDrawTest, LinkedBoxOffScreenDrawsOnlyTheUnclippedSprites) {
    // With the camera here, world and screen coordinates are equal, so the boxes below can be read
    // as screen positions.
    cameraX = 400;
    cameraY = 300;
    int32_t boxDef = Define(AI_NONE, {});
    // The linked box starts at x 5000, past the right edge at 800, so the recorder's Scissor
    // reports it as invisible even though it has a size of 50 x 50.
    entityDefs[boxDef].scissors[0] = 5000;
    entityDefs[boxDef].scissors[2] = 50;
    entityDefs[boxDef].scissors[3] = 50;
    entities[0] = At(boxDef, 0.0f, 0.0f);
    numEntities = 1;

    int32_t def = FourSprites(Define(AI_NONE, {}), {0, -1, 0, 1});
    entityDefs[def].flags[DF_FX_SCISSORS] = 1;
    Entity e = At(def, 100.0f, 100.0f);
    // The link is an index into entities, which is why the box is put at 0 and counted in
    // numEntities.
    e.linkedObject = 0;
    G_DrawEntityPart(e, e, e.x, e.y, 1.0f, 1.0f, 0, false);
    std::vector<double> frames;
    for (const DrawCall& call : Sprites()) {
        frames.push_back(call.args[0] - kFirstFrame);
    }
    // Only the sprite with -1 escapes the linked box. Sprite 2 comes right after it, but its value
    // of 0 does not free it.
    EXPECT_EQ(frames, (std::vector<double>{1}));
}

// Wherever a part's drawing stops early, the linked box it switched on is
// off again: nothing drawn later (the HUD included) is clipped by it.
TEST_F(EntityDrawTest, EveryWayOutOfAPartGivesBackTheLinkedScissor) {
    cameraX = 400;
    cameraY = 300;
    int32_t boxDef = Define(AI_NONE, {});
    // The first two values are the box's offset from the entity and the last two its size. At 100,
    // 100 the box covers 50 to 150 both ways and is on screen, so it really is switched on in
    // every case.
    entityDefs[boxDef].scissors[0] = -50;
    entityDefs[boxDef].scissors[1] = -50;
    entityDefs[boxDef].scissors[2] = 100;
    entityDefs[boxDef].scissors[3] = 100;
    int32_t def = FourSprites(Define(AI_NONE, {}), {0, 1, 0, 1});
    entityDefs[def].flags[DF_FX_SCISSORS] = 1;
    struct Case {
        const char* what;
        std::function<void(Entity& part, Entity& linked)> set;
    } cases[] = {
        {"drawn whole", [](Entity&, Entity&) {}},
        {"owner off and invisible",
         [&](Entity& part, Entity&) {
             // This case changes the shared definition as well as the part, which is why the loop
             // clears the invisible flag again for each case.
             part.hidden = 1;
             entityDefs[def].flags[DF_INVISIBLE] = 1;
         }},
        {"owner appearing", [](Entity& part, Entity&) { part.timers[TIMER_APPEAR] = kNow + 100; }},
        {"linked entity appearing", [](Entity&, Entity& linked) { linked.timers[TIMER_APPEAR] = kNow + 100; }},
    };
    for (const Case& c : cases) {
        DrawRecorder::Clear();
        entityDefs[def].flags[DF_INVISIBLE] = 0;
        // Built anew each time, because a case may have left an appear timer on the linked entity.
        entities[0] = At(boxDef, 100.0f, 100.0f);
        numEntities = 1;
        Entity e = At(def, 100.0f, 100.0f);
        e.linkedObject = 0;
        c.set(e, entities[0]);
        // A weapon piece: the owner's own appear flashes do not stop it first.
        G_DrawEntityPart(e, e, e.x, e.y, 1.0f, 1.0f, 1, false);
        // Counts how often a box was switched on and remembers the latest switch of either kind.
        // The count matters: without it, a part that never touched the scissor could not be told
        // from one that gave it back.
        int on = 0;
        std::string last;
        for (const DrawCall& call : DrawRecorder::Calls()) {
            if (call.name == "scissor" || call.name == "scissorOff") {
                on += call.name == "scissor" ? 1 : 0;
                last = call.name;
            }
        }
        EXPECT_GT(on, 0) << c.what;
        EXPECT_EQ(last, "scissorOff") << c.what;
    }
}

TEST_F(EntityDrawTest, NegativeScissorsDrawsUnclippedUntilAPositiveOne) {
    cameraX = 400;
    cameraY = 300;
    // Sprite 0 switches the clipping on and the -1 of sprite 1 switches it off. The 0 of sprite 2
    // changes nothing, so it is drawn unclipped too; the 1 of sprite 3 switches it on again, and
    // the end of the part switches it off.
    int32_t def = FourSprites(Define(AI_NONE, {}), {1, -1, 0, 1});
    entityDefs[def].scissors[2] = 40;
    entityDefs[def].scissors[3] = 60;
    Entity e = At(def, 100.0f, 100.0f);
    G_DrawEntityPart(e, e, e.x, e.y, 1.0f, 1.0f, 0, false);
    std::vector<std::string> names;
    for (const DrawCall& call : DrawRecorder::Calls()) {
        // Reduces the record to one readable line per call, so the whole order can be compared at
        // once. Each sprite carries its frame, which here is also its index.
        names.push_back(call.name == "sprite" ? "sprite " + std::to_string((int)(call.args[0] - kFirstFrame))
                                              : call.name);
    }
    // The part's own box is only a visibility test; the sprites clip by it.
    const std::vector<std::string> expected = {"scissor",  "scissorOff", "scissor", "sprite 0",   "scissorOff",
                                               "sprite 1", "sprite 2",   "scissor", "sprite 3", "scissorOff"};
    EXPECT_EQ(names, expected);
}

TEST_F(EntityDrawTest, ScissorIsSwitchedBackOnOnlyWithABoxOfTheSameCall) {
    cameraX = 400;
    cameraY = 300;
    // No linked entity and no box of its own: nothing to clip by.
    int32_t def = Define(AI_NONE, {{"SCISSORS", 1}});
    Entity e = At(def, 100.0f, 100.0f);
    G_DrawEntityPart(e, e, e.x, e.y, 1.0f, 1.0f, 0, false);
    // SCISSORS 1 only asks for clipping. Without a box to clip by, the sprite is still drawn and
    // no scissor is recorded.
    EXPECT_TRUE(DrawRecorder::Find("scissor").empty());
    EXPECT_EQ(Sprites().size(), 1u);

    // With an own box on screen the sprite clips by that box.
    DrawRecorder::Clear();
    entityDefs[def].scissors[0] = -10;
    entityDefs[def].scissors[1] = -20;
    entityDefs[def].scissors[2] = 40;
    entityDefs[def].scissors[3] = 60;
    G_DrawEntityPart(e, e, e.x, e.y, 1.0f, 1.0f, 0, false);
    std::vector<DrawCall> boxes = DrawRecorder::Find("scissor");
    // One call comes from the visibility test and one from the sprite. Both must give the same
    // box, 100 - 10 = 90 and 100 - 20 = 80 at size 40 x 60, with the last 0 marking world
    // coordinates.
    ASSERT_EQ(boxes.size(), 2u);
    for (const DrawCall& box : boxes) {
        EXPECT_EQ(box.args, (std::vector<double>{90, 80, 40, 60, 0}));
    }
    EXPECT_EQ(Sprites().size(), 1u);
}

// ---------------------------------------------------------------------------
// G_DrawEntity
// ---------------------------------------------------------------------------

TEST_F(EntityDrawTest, CarriedItemsAreNeverDrawn) {
    int32_t def = Define(AI_ITEM, {});
    // Both players are tried as holder and both entry points are called. The record has to stay
    // completely empty, which also rules out marks and scissor calls.
    for (int32_t holder : {ENTITY_PLAYER1, ENTITY_PLAYER2}) {
        Entity e = At(def, 10.0f, 10.0f);
        e.held = 1;
        e.owner = holder;
        G_DrawEntity(e, e.x, e.y, 1.0f, 1.0f, true);
        G_DrawWorldEntity(e, true);
        EXPECT_TRUE(DrawRecorder::Calls().empty()) << holder;
    }
    // Lying in the level it is drawn.
    Entity e = At(def, 10.0f, 10.0f);
    G_DrawEntity(e, e.x, e.y, 1.0f, 1.0f, true);
    EXPECT_EQ(Sprites().size(), 1u);
}

TEST_F(EntityDrawTest, AppearingEntityIsABlackShapeFadingIn) {
    int32_t def = Define(AI_NONE, {});
    Entity e = At(def, 10.0f, 10.0f);
    // The fade timer still has 400 ms to run, for which an alpha of 0.4 is expected. The black
    // comes from the world colour, recorded at indexes 11 to 13, and not from the sprite's own
    // arguments.
    e.timers[TIMER_APPEAR_FADE] = kNow + 400;
    G_DrawEntity(e, e.x, e.y, 1.0f, 1.0f, true);
    std::vector<DrawCall> sprites = Sprites();
    ASSERT_EQ(sprites.size(), 1u);
    const std::vector<double>& v = sprites[0].args;
    EXPECT_NEAR(v[6], 0.4, 1e-4);
    EXPECT_EQ(v[11], 0.0);
    EXPECT_EQ(v[12], 0.0);
    EXPECT_EQ(v[13], 0.0);
    // The theme colours are back after the call.
    EXPECT_EQ(glWorldColor[0], 1.0f);
}

TEST_F(EntityDrawTest, DimHideKeepsAnEntityDarkUntilItIsSwitched) {
    int32_t def = Define(AI_NONE, {});
    entityDefs[def].values[DV_FX_DIM_HIDE] = 500;
    struct Case {
        uint32_t switched;
        double brightness;
    };
    // With a value of 500 the colours fade out over the 500 ms after a switch: 250 ms leave half,
    // 0 ms leave all, and 600 ms are held at 0 instead of going negative. A switch time of 0 means
    // never switched and stays dark.
    const Case cases[] = {{0, 0.0}, {kNow - 250, 0.5}, {kNow, 1.0}, {kNow - 600, 0.0}};
    for (const Case& test : cases) {
        DrawRecorder::Clear();
        Entity e = At(def, 10.0f, 10.0f);
        e.timers[TIMER_SWITCH] = test.switched;
        G_DrawEntity(e, e.x, e.y, 1.0f, 1.0f, true);
        ASSERT_EQ(Sprites().size(), 1u);
        EXPECT_NEAR(Sprites()[0].args[11], test.brightness, 1e-4) << test.switched;
    }
    // A negative value brings the colours up after the switch.
    entityDefs[def].values[DV_FX_DIM_HIDE] = -500;
    DrawRecorder::Clear();
    Entity e = At(def, 10.0f, 10.0f);
    e.timers[TIMER_SWITCH] = kNow - 100;
    G_DrawEntity(e, e.x, e.y, 1.0f, 1.0f, true);
    // The sign turns the fade round: 100 of 500 ms have passed, so a fifth of the brightness is
    // back.
    EXPECT_NEAR(Sprites()[0].args[11], 0.2, 1e-4);
}

TEST_F(EntityDrawTest, CloakGlowNeverDropsBelowATenth) {
    int32_t def = Define(AI_NONE, {});
    entityDefs[def].values[DV_FX_CLOAK] = 1000;
    struct Case {
        uint32_t cloak;
        int32_t alpha;  // thousandths
    };
    // The glow is the time left on the cloak timer over 1000 ms, kept between a tenth and one: 500
    // ms give 500 thousandths and 5000 ms are cut to 1000. A timer of 0 and one that ended 5 ms
    // ago both give the lower limit. The times are unsigned, so a plain subtraction for the ended
    // one would wrap to a huge number.
    const Case cases[] = {{0, 100}, {kNow - 5, 100}, {kNow + 500, 500}, {kNow + 5000, 1000}};
    for (const Case& test : cases) {
        DrawRecorder::Clear();
        Entity e = At(def, 10.0f, 10.0f);
        e.timers[TIMER_CLOAK] = test.cloak;
        G_DrawEntity(e, e.x, e.y, 1.0f, 1.0f, true);
        std::vector<DrawCall> glows = DrawRecorder::Find("G_DrawEntityGlow");
        ASSERT_EQ(glows.size(), 1u);
        // Marks carry whole numbers, hence an alpha in thousandths.
        EXPECT_EQ(glows[0].args[0], test.alpha) << test.cloak;
        EXPECT_EQ(glows[0].args[1], 1300.0);
    }
    // Without effects there is no glow.
    DrawRecorder::Clear();
    G_DrawEntity(At(def, 10.0f, 10.0f), 10.0f, 10.0f, 1.0f, 1.0f, false);
    EXPECT_TRUE(DrawRecorder::Find("G_DrawEntityGlow").empty());
}

// In co-op each player is drawn with its own facing and asks for its own
// loop, though neither holds an id that tells them apart.
TEST_F(EntityDrawTest, EachOfTwoPlayersIsDrawnWithItsOwnPose) {
    int32_t one = Define(AI_USER, {});
    int32_t two = Define(AI_USER, {});
    // The slot in the definition is what sets the second player apart from the first.
    entityDefs[two].playerSlot = 1;
    numPlayers = 2;
    cameraX = 400;
    cameraY = 300;
    players[0] = At(one, 400.0f, 300.0f);
    players[1] = At(two, 420.0f, 300.0f);
    // The previous facing is set to match, so neither player is in the middle of a turn when
    // drawn.
    players[0].facing = players[0].prevFacing = 0;
    players[1].facing = players[1].prevFacing = 1;
    for (int32_t p = 0; p < 2; p++) {
        // States the premise of the test: both records carry the same id, so anything stored under
        // the id alone would be shared by the two players.
        ASSERT_EQ(players[p].uniqueId, -1);
        DrawRecorder::Clear();
        G_DrawPlayer(players[p], 0);
        std::vector<DrawCall> sprites = Sprites();
        ASSERT_EQ(sprites.size(), 1u) << p;
        EXPECT_EQ(sprites[0].args[8], p == 1 ? 1.0 : 0.0) << "player " << p + 1 << " mirrored by its own facing";
        EXPECT_EQ(players[p].facing, p == 1 ? 1 : 0) << "its pose is put back";
    }
    // Other tests expect a single player, and the count is global.
    numPlayers = 1;
}

TEST_F(EntityDrawTest, AStandingPlayerAsksForItsIdleLoop) {
    int32_t def = Define(AI_USER, {});
    // The idle loop is sample -1 marked as dynamic, which the checks look for in row 1 of the loop
    // instances.
    entityDefs[def].sampleIndexes[S_LOOP_ALT] = -1;
    entityDefs[def].sampleDynamic[S_LOOP_ALT] = 1;
    gameFadeLevel = 1.0f;
    cameraX = 400;
    cameraY = 300;
    // A player's record is never marked awake.
    Entity player = At(def, 400.0f, 300.0f);
    player.uniqueId = 5;
    // Guards the premise: if the record were awake, the test would no longer show that a sleeping
    // one can ask for its loop.
    ASSERT_EQ(player.awake, 0);
    G_DrawPlayer(player, 0);
    // The instances lie in rows of SND_LOOP_INSTANCES, one row per sample, with the entity's id as
    // the column. A request time equal to kNow proves that the request was made by this draw.
    EXPECT_EQ(sndLoopInstances[1 * SND_LOOP_INSTANCES + 5].requestTime, kNow);
}

TEST_F(EntityDrawTest, DeadPlayerRecordsNeitherADrawNorALoopSound) {
    int32_t def = Define(AI_USER, {});
    EntityDef& d = entityDefs[def];
    d.sampleIndexes[S_LOOP_ALT] = -1;
    d.sampleDynamic[S_LOOP_ALT] = 1;
    gameFadeLevel = 1.0f;
    Entity player = At(def, 400.0f, 300.0f);
    player.awake = 1;
    player.uniqueId = 7;
    cameraX = 400;
    cameraY = 300;
    // Held by reference, so the checks below see the request time as each draw leaves it.
    const SoundLoopInstance& loop = sndLoopInstances[1 * SND_LOOP_INSTANCES + 7];

    player.health = 0;
    G_DrawPlayer(player, 0);
    EXPECT_TRUE(DrawRecorder::Calls().empty());
    // The dead player is drawn first. In the other order the living one's request, made at the
    // same clock value, would hide a fault here.
    EXPECT_NE(loop.requestTime, kNow);

    // One point of health is the least that counts as alive, which puts the limit right above 0.
    player.health = 1;
    G_DrawPlayer(player, 0);
    EXPECT_EQ(Sprites().size(), 1u);
    EXPECT_EQ(loop.requestTime, kNow);
    // The other pass leaves it out.
    DrawRecorder::Clear();
    // The second argument chooses the pass. A living player belongs to pass 0, so pass 1 must
    // record nothing for it.
    G_DrawPlayer(player, 1);
    EXPECT_TRUE(DrawRecorder::Calls().empty());
}

TEST_F(EntityDrawTest, AppearPhaseShowsOnlyTheRedFlashes) {
    // Flashes and lights are appended, so the counts start at 0 to make index 0 the first flash of
    // this draw.
    numFxFlashes = numFxLights = 0;
    int32_t def = Define(AI_NONE, {});
    Entity e = At(def, 10.0f, 20.0f);
    e.timers[TIMER_APPEAR] = kNow + 1800;
    G_DrawEntityPart(e, e, e.x, e.y, 1.0f, 1.0f, 0, true);
    EXPECT_TRUE(Sprites().empty());
    // 1800 ms before its end only the 2000 ms flash shows.
    ASSERT_EQ(numFxFlashes, 1);
    EXPECT_EQ(fxFlashes[0].color[0], 1.0f);
    EXPECT_EQ(fxFlashes[0].color[1], 0.0f);
    // The 2000 ms flash began 200 ms ago, and 200 / 2000 fits the alpha of 0.1.
    EXPECT_NEAR(fxFlashes[0].alpha, 0.1f, 1e-5);
    e.timers[TIMER_APPEAR] = kNow + 100;
    numFxFlashes = 0;
    G_DrawEntityPart(e, e, e.x, e.y, 1.0f, 1.0f, 0, true);
    // With 100 ms left all four flashes have begun, and the light has joined them.
    EXPECT_EQ(numFxFlashes, 4);
    EXPECT_EQ(numFxLights, 1);
}

TEST_F(EntityDrawTest, GrenadeHandShowsUnlessAkimboPistolsAreHeld) {
    // The grenade hand is the definition's third gun piece, frame 2.
    int32_t hand = Define(AI_NONE, {{"FRAME", 2}});
    int32_t def = Define(AI_USER, {});
    // The hand is drawn with frame 2 while the body uses frame 0, so the texture alone tells
    // whether the hand was there.
    entityDefs[def].gunDefs[2] = hand;
    // The second entry is the alternate fire's definition, and -1 means there is none.
    weaponSlots[0] = {plainDef, -1};
    weaponSlots[1] = {plainDef, -1};
    struct Case {
        int32_t slot, akimbo, forced;
        uint32_t grenade;
        bool hand;
    };
    // The hand is left out only when slot 0 is held akimbo with nothing forced. Forcing slot 11,
    // dropping akimbo or holding slot 1 each brings it back. The last case has no such obstacle,
    // but its grenade timer ended 1 ms ago.
    const Case cases[] = {
        {0, 1, 0, kNow + 300, false}, {0, 1, 11, kNow + 300, true}, {0, 0, 0, kNow + 300, true},
        {1, 1, 0, kNow + 300, true},  {1, 0, 0, kNow - 1, false},
    };
    for (const Case& test : cases) {
        DrawRecorder::Clear();
        Entity e = At(def, 100.0f, 100.0f);
        e.weaponSlot = test.slot;
        e.akimbo = test.akimbo;
        e.forcedSlot = test.forced;
        e.timers[TIMER_GRENADE] = test.grenade;
        G_DrawEntity(e, e.x, e.y, 1.0f, 1.0f, false);
        int hands = 0;
        for (const DrawCall& sprite : Sprites()) {
            hands += sprite.args[0] == kFirstFrame + 2 ? 1 : 0;
        }
        EXPECT_EQ(hands, test.hand ? 1 : 0) << test.slot << " " << test.akimbo << " " << test.forced;
    }
}

TEST_F(EntityDrawTest, WeaponPieceComesFromTheSlotsFireModeOrTheEntitysOwn) {
    int32_t own = Define(AI_NONE, {{"FRAME", 1}});
    int32_t primaryPiece = Define(AI_NONE, {{"FRAME", 2}});
    int32_t alternatePiece = Define(AI_NONE, {{"FRAME", 3}});
    int32_t primary = Define(AI_NONE, {});
    int32_t alternate = Define(AI_NONE, {});
    // Weapons hang their piece on gunDefs[0], as the carrier does with its own. With frames 1, 2
    // and 3 the recorded sprite names its source: the entity, the primary fire or the alternate
    // fire.
    entityDefs[primary].gunDefs[0] = primaryPiece;
    entityDefs[alternate].gunDefs[0] = alternatePiece;
    weaponSlots[2] = {primary, alternate};
    // A weapon without a piece of its own, to show that the carrier's piece is then used.
    weaponSlots[3] = {plainDef, -1};
    int32_t carrier = Define(AI_NONE, {});
    entityDefs[carrier].gunDefs[0] = own;
    // Without body sprites, a sprite in the record can only be a weapon piece.
    entityDefs[carrier].spriteCount = 0;
    struct Case {
        int32_t slot;
        uint8_t alternateFire;
        int32_t think;
        double frame;  // -1 none
    };
    // Slot 2 gives the piece of the active fire mode. Slot 3 has no piece and slot -1 no weapon,
    // so both fall back to the carrier's own, except that a missile draws nothing in that case.
    const Case cases[] = {
        {2, 0, AI_NONE, 2}, {2, 1, AI_NONE, 3}, {3, 0, AI_NONE, 1}, {-1, 0, AI_NONE, 1}, {-1, 0, AI_MISSILE, -1},
    };
    for (const Case& test : cases) {
        DrawRecorder::Clear();
        entityDefs[carrier].thinkKind = test.think;
        Entity e = At(carrier, 100.0f, 100.0f);
        e.weaponSlot = test.slot;
        e.activeFire = test.alternateFire;
        G_DrawWeaponPart(e, e.x, e.y, 0, 1.0f, 1.0f);
        std::vector<DrawCall> sprites = Sprites();
        if (test.frame < 0) {
            EXPECT_TRUE(sprites.empty()) << test.slot;
            continue;
        }
        ASSERT_EQ(sprites.size(), 1u) << test.slot;
        EXPECT_EQ(sprites[0].args[0] - kFirstFrame, test.frame) << test.slot;
    }
}

TEST_F(EntityDrawTest, DrugTripCrossFadesIntoTheAcidForm) {
    int32_t acid = Define(AI_NONE, {{"FRAME", 1}});
    int32_t def = Define(AI_NONE, {});
    entityDefs[def].acidDef = acid;
    Entity e = At(def, 100.0f, 100.0f);
    G_DrawWorldEntity(e, false);
    std::vector<DrawCall> sprites = Sprites();
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0].args[0], kFirstFrame);
    EXPECT_EQ(sprites[0].args[6], 1.0);

    // The early level alone (the trip starting, or in its last seconds)
    // leaves the entity as it is; the late level brings the acid form.
    drugTripLevel = 1.0f;
    drugTripLateLevel = 0.0f;
    // The overdose has to lie ahead for the levels to count, so it is set before both of the draws
    // that follow.
    playerStates[0].overdoseEnd = kNow + 5000;
    DrawRecorder::Clear();
    G_DrawWorldEntity(e, false);
    sprites = Sprites();
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0].args[0], kFirstFrame);
    EXPECT_EQ(sprites[0].args[6], 1.0);

    drugTripLateLevel = 1.0f;
    DrawRecorder::Clear();
    G_DrawWorldEntity(e, false);
    sprites = Sprites();
    // At full late level the swap is complete: one sprite, the acid form at full alpha, with no
    // trace of the normal one. The levels in between are not covered here.
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0].args[0], kFirstFrame + 1);
    EXPECT_EQ(sprites[0].args[6], 1.0);
    // Levels and overdose are global and would turn later entities into their acid forms.
    drugTripLevel = drugTripLateLevel = 0.0f;
    playerStates[0].overdoseEnd = 0;
}

TEST_F(EntityDrawTest, FloatingItemInATurnedFrameBobsAroundItsPoint) {
    int32_t def = Define(AI_ITEM, {});
    Entity e = At(def, 100.0f, 100.0f);
    e.floats = 1;
    e.angleBias = 1;
    G_DrawEntityPart(e, e, e.x, e.y, 1.0f, 1.0f, 0, false);
    ASSERT_EQ(DrawRecorder::Find("pushRotate").size(), 1u);
    std::vector<DrawCall> sprites = Sprites();
    ASSERT_EQ(sprites.size(), 1u);
    // The rotation moves the origin to the entity, so y is the offset of 4 plus the bob and not
    // 104. At clock 10000 the sine of 50 is about -0.262, times 8 about -2.1, which gives y near
    // 1.9.
    EXPECT_NEAR(sprites[0].args[2], 4.0 + std::sin(0.005 * kNow) * 8.0, 1e-3);
    // The pop comes last, so the rotation does not reach whatever is drawn next.
    EXPECT_EQ(DrawRecorder::Names().back(), "pop");
}

TEST_F(EntityDrawTest, FadingOutOwnerDimsItsLights) {
    int32_t def = Define(AI_NONE, {});
    fxScreenFlash = 1.0f;
    struct Case {
        uint32_t fadeOut;
        int32_t lights;
        float intensity;
    };
    // The light has 0.6 of intensity, scaled down over the last 200 ms of the timer: with 100 ms
    // ahead half is left, 0.3. From 200 ms up nothing is left and no light is added at all,
    // instead of one with intensity 0. A timer of 0 means no fade.
    const Case cases[] = {{0, 1, 0.6f}, {kNow + 100, 1, 0.3f}, {kNow + 200, 0, 0.0f}, {kNow + 900, 0, 0.0f}};
    for (const Case& test : cases) {
        // Each case starts at light 0, so the intensity checked belongs to its own draw.
        numFxLights = 0;
        Entity e = At(def, 100.0f, 100.0f);
        e.timers[TIMER_FADE_OUT] = test.fadeOut;
        G_DrawEntityPart(e, e, e.x, e.y, 1.0f, 1.0f, 0, true);
        ASSERT_EQ(numFxLights, test.lights) << test.fadeOut;
        if (test.lights) {
            EXPECT_NEAR(fxLights[0].intensity, test.intensity, 1e-5) << test.fadeOut;
        }
    }
    // The flash level is global and is put back for the tests that follow.
    fxScreenFlash = 0.0f;
}

TEST_F(EntityDrawTest, ExtremeVariablesFromAFileDrawSafely) {
    // Every sprite variable, the definition's values and the owner's state
    // at the ends of their ranges: nothing overflows and nothing is read
    // outside a table.
    for (int32_t extreme : {INT32_MIN, INT32_MAX, -1}) {
        numEntityDefs = baseDefs;
        DrawRecorder::Clear();
        int32_t def = Define(AI_USER, {});
        EntityDef& d = entityDefs[def];
        for (int32_t& var : d.sprites[0].vars) {
            var = extreme;
        }
        for (int32_t& value : d.values) {
            value = extreme;
        }
        d.sprites[0].relocateX = d.sprites[0].relocateY = extreme;
        d.sprites[0].layer = extreme;
        d.scissors[0] = d.scissors[1] = d.scissors[2] = d.scissors[3] = extreme;
        d.weakPoint[0] = d.weakPoint[1] = d.weakPoint[2] = extreme;
        d.attackInterval = extreme;
        // Each animation type computes its angle or frame differently, so each is run with the
        // same extreme variables and with every kind of part: 6 types times 3 kinds for each
        // extreme.
        for (int32_t type : {(int32_t)ANIM_NONE, (int32_t)ANIM_WEAPON, (int32_t)ANIM_CHARGE, (int32_t)ANIM_CHARGE_INV,
                             (int32_t)ANIM_PANUP, (int32_t)ANIM_ROLLATTPAN}) {
            d.sprites[0].animType = type;
            for (int32_t kind : {-1, 0, 1}) {
                Entity e = At(def, 1.0e9f, -1.0e9f);
                for (uint32_t& timer : e.timers) {
                    // Every timer runs at once, so the branches that depend on a running timer are
                    // all entered.
                    timer = kNow + 1000;
                }
                // Appearing entities draw no sprites.
                e.timers[TIMER_APPEAR] = 0;
                e.weaponSlot = 0;
                // A slot far past the weapon table, so any lookup with it has to check the range
                // first.
                e.forcedSlot = INT32_MAX;
                e.randomFrame = extreme;
                e.health = extreme;
                e.ammoLife = extreme;
                e.hidden = kind == 0;
                // Developer mode and the boxes add their own drawing from the same values, so that
                // code is run as well. Both are switched off again straight after the two draws.
                sysDeveloper = 1;
                sysShowBoxes = 1;
                // Nothing is compared afterwards: the test passes when both calls return.
                // Overflows and reads outside a table that do not crash show up only in a build
                // with sanitizers.
                G_DrawEntityPart(e, e, e.x, e.y, 1.0f, 1.0f, kind, true);
                G_DrawEntity(e, e.x, e.y, 1.0f, 1.0f, true);
                sysDeveloper = 0;
                sysShowBoxes = 0;
            }
        }
    }
}

}  // namespace
