// Every switch, terminal and exit of the demo levels a player walks through
// is used at the first press by a player who walked up to it at full speed
// and slid to a stop beside it. The slide after a walk at full speed is long
// and where it ends is hard to judge: a player whose body stops touching a
// box, its centre outside it, must not press use in vain. So are the lifts
// and the teleports, which were used only from the line underfoot. The
// reach beside a box stops at walls, takes the nearest of two boxes, and
// leaves a player on a lift using the lift.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "effects/hud.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/player.h"
#include "platform/input/input.h"
#include "platform/sys/sys.h"
#include "tests/render/draw_recorder.h"
#include "tests/support/test_support.h"
#include "tests/world/demo_play.h"
#include "world/map.h"
#include "world/use_reach.h"

#if PLIXO_GAME == 1
#include "render/render.h"
#endif

namespace {

using namespace demo_play;

#if PLIXO_GAME == 1
void Face(Entity& p, bool left) {
    p.facingLeft = p.lastFacing = left ? 1 : 0;
}

// What the player uses with the key, standing in its box.
bool UsedWithTheKey(const Trigger& t) {
    return t.type == TRIGGER_TRIGGER || t.type == TRIGGER_TERMINAL || t.type == TRIGGER_LOCK ||
           t.type == TRIGGER_INFOCOMP || (t.type == TRIGGER_EXIT && t.link != 0);
}

bool LevelEnds() { return mapEndRequest != 0; }

void ClearLevelEnd() { mapEndRequest = 0; }

// A key for the locks, and the targets blown for the exits.
void Equip() {
    players[0].keys = 1;
    mapObjectivesLeft = 0;
}

void SetLinedefKind(int32_t l) { mapLinedefKinds[l] = 0; }

bool IsLift(const Trigger& t) { return t.type == TRIGGER_ELEVATOR; }

// A teleport that leads somewhere.
bool IsTeleport(const Trigger& t) {
    return t.type == TRIGGER_TELEPORT && t.linkClass != LNK_NONE && G_ValidTrigger(G_TriggerLinkTarget(t.link));
}

// Sends the lift on its way at once, whatever it does.
void SendLift(int32_t lift) { G_CallElevator(mapTriggers[lift].object, true); }

// The use prompt offers the lift or teleport itself. The prompt of one the
// player stands on is drawn with it: it is drawn here, into the recorder.
bool PromptOffers(int32_t platform) {
    DrawRecorder::Install();
    G_DrawTriggerObject(mapTriggers[platform].object, 0);
    return hudUsePrompt.visibleUntil > sysRealClock && hudUsePrompt.target == platform;
}
#else
void Face(Entity& p, bool left) {
    p.facing = p.prevFacing = left ? 1 : 0;
}

// What the use prompt offers: the exits and portals that fire on contact
// are walked into, not used.
bool UsedWithTheKey(const Trigger& t) {
    return t.type == TRIGGER_BUTTON || t.type == TRIGGER_LOCK || t.type == TRIGGER_TERMINAL ||
           t.type == TRIGGER_TRIGGER || t.type == TRIGGER_DISPENSER || t.type == TRIGGER_INFOCOMP ||
           t.type == TRIGGER_GUNCLOSET || ((t.type == TRIGGER_EXIT || t.type == TRIGGER_PORTAL) && t.extra != 0);
}

bool LevelEnds() { return gameLevelEnding != 0; }

void ClearLevelEnd() { gameLevelEnding = 0; }

// A key for the locks.
void Equip() { players[0].keys = 1; }

void SetLinedefKind(int32_t l) {
    mapLinedefKinds[l] = 0;
    mapLinedefFloors[l] = -1;
}

bool IsLift(const Trigger& t) { return t.type == TRIGGER_ELEVATOR || t.type == TRIGGER_ELECYCLE; }

// A teleport pad that is on and leads somewhere.
bool IsTeleport(const Trigger& t) {
    return t.type == TRIGGER_TELEPORT && t.linkClass > 0 && Map_PadOn(t) > 0 &&
           G_ValidTrigger(G_TriggerLinkTarget(t.link));
}

void SendLift(int32_t lift) { G_MoveElevator(lift, mapTriggers[lift].object, true); }

bool PromptOffers(int32_t platform) {
    return playerStates[0].promptTrigger == platform;
}
#endif

// The levels a player walks through: the test bed keeps every object side
// by side for the tests and is no part of the game.
std::vector<std::string> PlayedLevels() {
    std::vector<std::string> levels = DemoLevels();
    levels.erase(std::remove(levels.begin(), levels.end(), "Testbed"), levels.end());
    return levels;
}

bool Inside(const Trigger& t, float x, float y) {
    return x > (float)t.xMin && x < (float)t.xMax && y > (float)t.yMin && y < (float)t.yMax;
}

float Feet() {
    return players[0].y - players[0].width;
}

// The level as it stood before a try: what a use changes, put back.
struct Snapshot {
    std::vector<Trigger> triggers;
    std::vector<TriggerObject> objects;
    std::vector<Linedef> lines;
    // Collision meets a moving line at its saved end.
    std::vector<std::array<float, 2>> ends;
    int32_t numLines = 0;
    int32_t queued = 0;

    void Take() {
        triggers.assign(mapTriggers, mapTriggers + numMapTriggers);
        objects.assign(mapTriggerObjects, mapTriggerObjects + numMapTriggerObjects);
        lines.assign(mapLinedefs, mapLinedefs + numMapLinedefs);
        ends.resize(numMapLinedefs);
        memcpy(ends.data(), mapLinedefEnds, sizeof(mapLinedefEnds[0]) * numMapLinedefs);
        numLines = numMapLinedefs;
        queued = numTriggerQueue;
    }
    void Restore() const {
        std::copy(triggers.begin(), triggers.end(), mapTriggers);
        std::copy(objects.begin(), objects.end(), mapTriggerObjects);
        std::copy(lines.begin(), lines.end(), mapLinedefs);
        memcpy(mapLinedefEnds, ends.data(), sizeof(mapLinedefEnds[0]) * ends.size());
        numMapLinedefs = numLines;
        numTriggerQueue = queued;
        ClearLevelEnd();
        // A message an information terminal put up is not put up again
        // while it shows.
        memset(hudMessageBoxes, 0, sizeof(hudMessageBoxes));
    }
};

// The walls at x that a player standing at feet walks into, opened.
void OpenWallsAt(float x, float feet) {
    for (int32_t l = 0; l < numMapLinedefs; l++) {
        if (mapLinedefs[l].x1 == x && Blocks(mapLinedefs[l], feet)) {
            mapLinedefs[l].open = 1;
        }
    }
}

bool Changed(const Trigger& before, const Trigger& after) {
    return before.state != after.state || before.timer1 != after.timer1 || before.extra != after.extra;
}

// One press of the use key through the game's input; whether it used the
// trigger.
bool PressUse(int32_t trigger) {
    Equip();
    const Trigger before = mapTriggers[trigger];
    PressKey(UseKey());
    return Changed(before, mapTriggers[trigger]) || LevelEnds();
}

// A use box that works now: pressed by a player standing at its middle it
// acts. Its floor's height in *feet.
bool WorksAtItsMiddle(const Snapshot& start, int32_t i, float* feet) {
    const Trigger& t = mapTriggers[i];
    if (!UsedWithTheKey(t)) {
        return false;
    }
    start.Restore();
    const float centre = (t.xMin + t.xMax) * 0.5f;
    StandAt(centre, (t.yMin + t.yMax) * 0.5f - players[0].width - 2.0f);
    if (!players[0].onGround || !Inside(t, players[0].x, players[0].y)) {
        return false;
    }
    *feet = Feet();
    return PressUse(i);
}

// A use box that works, and the height of its floor.
struct UseBox {
    int32_t trigger;
    float feet;
};

// Each of the levels started quietly, handed with its state at the start
// and its working use boxes to what is tried there; the level is put back
// after.
template <typename Try>
void ForEachLevel(const std::vector<std::string>& levels, Try tryLevel) {
    for (const std::string& level : levels) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(StartQuietLevel(level));
        Snapshot start;
        start.Take();
        std::vector<UseBox> boxes;
        for (int32_t i = 0; i < numMapTriggers; i++) {
            float feet = 0.0f;
            if (WorksAtItsMiddle(start, i, &feet)) {
                boxes.push_back({i, feet});
            }
        }
        tryLevel(start, boxes);
        start.Restore();
        sysLobotomy = 0;
    }
}

template <typename Try>
void ForEachPlayedLevel(Try tryLevel) {
    ForEachLevel(PlayedLevels(), tryLevel);
}

std::string Box(const Trigger& t) {
    return std::to_string(t.xMin) + ".." + std::to_string(t.xMax) + " by " + std::to_string(t.yMin) + ".." +
           std::to_string(t.yMax);
}

// A walk from x `from` on the floor at feet in direction dir, at full speed
// from the start or from a standstill, the walk key let go once the player
// passes letGo (or, intoWall, once a wall before letGo holds it up), and the
// slide to a stop.
struct Walk {
    bool done = false;   // the walk reached letGo and the slide ended on the floor
    float fastest = 0.0f;
    float letGo = 0.0f;
    float rest = 0.0f;
};

Walk WalkAndSlide(float from, float letGo, float dir, float feet, bool fullSpeed, bool intoWall = false) {
    Walk w;
    w.letGo = letGo;
    if (!StandAt(from, feet) || fabsf(Feet() - feet) > 4.0f || fabsf(players[0].x - from) > 4.0f) {
        return w;
    }
    Entity& p = players[0];
    Face(p, dir < 0.0f);
    VelocityX(p) = fullSpeed ? dir * p.speed : 0.0f;
    int32_t walk = inputBindings[dir > 0.0f ? CONTROL_RIGHT : CONTROL_LEFT];
    inputKeys[walk] = 1;
    int frames = 0;
    float lastX = NAN;
    bool reached = FramesUntil(
        [&] {
            w.fastest = std::max(w.fastest, fabsf(VelocityX(players[0])));
            // Held against a wall, the walk key moves the player no more.
            const bool walled = intoWall && frames++ > 2 && players[0].x == lastX;
            lastX = players[0].x;
            return walled || (dir > 0.0f ? players[0].x >= letGo : players[0].x <= letGo);
        },
        600);
    inputKeys[walk] = 0;
    // The slide ends, or the press a wall or a body held up: the key let go
    // is seen in the next frame.
    const bool stopped = FramesUntil([] { return VelocityX(players[0]) == 0.0f; }, 400);
    if (!reached || !stopped) {
        return w;
    }
    w.rest = players[0].x;
    w.done = fabsf(Feet() - feet) <= 4.0f;
    return w;
}

// Whether a floor runs under x at the height of feet.
bool FloorAt(float x, float feet) {
    for (int32_t l = 0; l < numMapLinedefs; l++) {
        const Linedef& line = mapLinedefs[l];
        if (!line.vertical && !line.open && x >= line.x1 && x <= line.x2 &&
            fabsf(Map_LineYAt(line, x) - feet) <= 4.0f) {
            return true;
        }
    }
    return false;
}

// Where a walk toward the box must stop to leave the body touching it from
// outside: just short of the near side (early) or just past the far side
// (late). How far before (negative) or past (positive) that place x is.
float OffTheMark(const Trigger& t, float dir, bool late, float x) {
    const float hw = players[0].width;
    const float nearSide = dir > 0.0f ? (float)t.xMin : (float)t.xMax;
    const float farSide = dir > 0.0f ? (float)t.xMax : (float)t.xMin;
    // The mark runs from where the body first touches the side to where the
    // centre reaches it.
    const float from = late ? farSide : nearSide - dir * hw;
    const float to = late ? farSide + dir * hw : nearSide;
    const float along = (x - from) * dir;
    if (along <= 0.0f) {
        return along - 1.0f;
    }
    return along >= (to - from) * dir ? along - (to - from) * dir + 1.0f : 0.0f;
}

// A walk that ends on the mark (OffTheMark 0), as a player who has learnt
// the slide walks it: at full speed from far enough back to let go a slide
// before the mark; where a wall or the floor's end leaves no room for that,
// from a standstill at the wall, letting go where the slide ends on the
// mark. The slide at full speed is learnt in *slide.
Walk WalkOntoTheMark(const Snapshot& start, const Trigger& t, float dir, bool late, float feet, float* slide) {
    const float hw = players[0].width;
    const float farSide = dir > 0.0f ? (float)t.xMax : (float)t.xMin;
    const float nearSide = dir > 0.0f ? (float)t.xMin : (float)t.xMax;
    const float aim = late ? farSide + dir * hw * 0.5f : nearSide - dir * hw * 0.5f;
    for (int attempt = 0; attempt < 3; attempt++) {
        const float letGo = aim - dir * *slide;
        const float from = letGo - dir * 32.0f;
        if (WalledOff(from, aim + dir * hw, feet)) {
            break;
        }
        start.Restore();
        Walk w = WalkAndSlide(from, letGo, dir, feet, true);
        if (!w.done) {
            break;
        }
        *slide = (w.rest - letGo) * dir;
        if (OffTheMark(t, dir, late, w.rest) == 0.0f) {
            return w;
        }
    }
    // From a standstill as far back as the floor goes, up to a full slide,
    // the body clear of the walls.
    float from = aim;
    for (float back = 8.0f; back <= *slide + 32.0f; back += 8.0f) {
        float x = aim - dir * back;
        if (WalledOff(x - dir * hw, aim + dir * hw, feet) || !FloorAt(x, feet)) {
            break;
        }
        from = x;
    }
    // The later the player lets go, the farther it stops.
    float early = from;
    float lateGo = aim;
    for (int step = 0; step < 12; step++) {
        const float letGo = (early + lateGo) * 0.5f;
        start.Restore();
        Walk w = WalkAndSlide(from, letGo, dir, feet, false);
        if (!w.done && (players[0].x - aim) * dir > 0.0f) {
            // Slid past the mark off the floor, into a shaft or a pit.
            lateGo = letGo;
            continue;
        }
        if (!w.done) {
            return w;
        }
        const float off = OffTheMark(t, dir, late, w.rest);
        if (off == 0.0f) {
            // Standing there from the start is no walk up to the box.
            w.done = w.fastest > 0.0f;
            return w;
        }
        (off < 0.0f ? early : lateGo) = letGo;
    }
    return Walk();
}

// Walks onto each mark a player who knows the slide stops on, from each
// side it can walk up from: just short of the box and just past it; the
// walk is handed to what is tried there. A mark with no floor to stop on
// (a drop, a shaft, a step, a wall) is left out.
template <typename Try>
void ForEachMark(const Snapshot& start, const Trigger& t, float feet, float* slide, Try tryMark) {
    for (float dir : {1.0f, -1.0f}) {
        SCOPED_TRACE(dir > 0.0f ? "walking right from its left" : "walking left from its right");
        for (bool late : {false, true}) {
            SCOPED_TRACE(late ? "let go late" : "let go early");
            Walk w = WalkOntoTheMark(start, t, dir, late, feet, slide);
            if (w.done) {
                tryMark(w);
            }
        }
    }
}

// A way up to a box from one side: the way the player walks (+1 right, -1
// left), the box's near and far sides, and where the walk starts, a step
// clear of touching it.
struct Approach {
    float dir;
    float nearSide;
    float farSide;
    float from;
};

// Each side of the box a player can walk up from at the floor at feet, no
// wall between it and the box.
template <typename Try>
void ForEachApproach(const Trigger& t, float feet, Try tryApproach) {
    const float hw = players[0].width;
    for (float dir : {1.0f, -1.0f}) {
        SCOPED_TRACE(dir > 0.0f ? "walking right from its left" : "walking left from its right");
        Approach a;
        a.dir = dir;
        a.nearSide = dir > 0.0f ? (float)t.xMin : (float)t.xMax;
        a.farSide = dir > 0.0f ? (float)t.xMax : (float)t.xMin;
        a.from = a.nearSide - dir * (hw + 40.0f);
        if (!WalledOff(a.from, a.nearSide, feet)) {
            tryApproach(a);
        }
    }
}

// A wall at x from the floor at feet up, in every block's list, and a
// couple of frames for the player beside it to take it in; RemoveWall takes
// it out of the lists again (a snapshot's restore takes it out of the
// table).
int32_t AddWall(float x, float feet) {
    const int32_t l = numMapLinedefs++;
    Map_MakeLinedef(&mapLinedefs[l], x, feet, x, feet + 200.0f, true);
    mapLinedefObjects[l] = -1;
    SetLinedefKind(l);
    Map_LinedefNormal(mapLinedefs, mapLinedefNormals, mapLinedefEnds, numMapLinedefs, l, true);
    for (VisBlock& block : mapVisBlocks) {
        if (block.numLinedefs < VIS_MAX_LINEDEFS) {
            block.linedefs[block.numLinedefs++] = l;
        }
    }
    Frame();
    Frame();
    return l;
}

void RemoveWall(int32_t l) {
    for (VisBlock& block : mapVisBlocks) {
        if (block.numLinedefs > 0 && block.linedefs[block.numLinedefs - 1] == l) {
            block.numLinedefs--;
        }
    }
}

using DemoUseBoxesTest = EngineTest;

// The player walks up from each side it can walk up from and lets go where
// a player who knows the slide lets go: early, to stop just short of the
// box, its body touching the near side, and late, to stop just past it,
// touching the far side. It presses use once.
TEST_F(DemoUseBoxesTest, EverySwitchIsUsedAtTheFirstPressByAPlayerWhoSlidToAStopBesideIt) {
    ASSERT_GE(PlayedLevels().size(), 3u);
    int tries = 0;
    int atFullSpeed = 0;
    // How far the player slides after a walk at full speed, learnt on the
    // first walk and kept.
    float slide = 0.0f;
    ForEachPlayedLevel([&](const Snapshot& start, const std::vector<UseBox>& boxes) {
        for (const UseBox& box : boxes) {
            const int32_t i = box.trigger;
            const float feet = box.feet;
            const Trigger& t = mapTriggers[i];
            SCOPED_TRACE("the trigger of type " + std::to_string(t.type) + " at " + Box(t));
            int sides = 0;
            ForEachMark(start, t, feet, &slide, [&](const Walk& w) {
                tries++;
                sides++;
                atFullSpeed += w.fastest >= 0.95f * players[0].speed ? 1 : 0;
                EXPECT_TRUE(PressUse(i)) << "let go at x " << w.letGo << " at a speed of " << w.fastest
                                         << ", stopped at (" << players[0].x << ", " << players[0].y << "), the box is "
                                         << Box(t);
            });
            EXPECT_GT(sides, 0) << "the box is walked up to from neither side";
        }
    });
    EXPECT_GT(tries, 0) << "the demo has switches to walk up to";
    EXPECT_GT(atFullSpeed, 0);
    EXPECT_GT(slide, 100.0f) << "a walk at full speed slides on";
}

// A wall or a field a slide or less past a box: a player who walks toward
// the box at full speed and lets go on it, as its centre enters the box or
// as it leaves it, slides on into the wall and stops against it, its body
// beside the box or a step or two off. It presses use once from there.
TEST_F(DemoUseBoxesTest, EverySwitchIsUsedAtTheFirstPressFromTheStopAgainstTheWallASlidePastIt) {
    int tries = 0;
    int fartherThanABody = 0;
    // The first game's second level: its terminal stands before the field
    // it switches off.
    bool terminalBesideTheField = false;
    ForEachPlayedLevel([&](const Snapshot& start, const std::vector<UseBox>& boxes) {
        for (const UseBox& box : boxes) {
            const int32_t i = box.trigger;
            const float feet = box.feet;
            const Trigger& t = mapTriggers[i];
            SCOPED_TRACE("the trigger of type " + std::to_string(t.type) + " at " + Box(t));
            const float hw = players[0].width;
            ForEachApproach(t, feet, [&](const Approach& a) {
                const float dir = a.dir;
                const float farSide = a.farSide;
                for (float letGo : {a.nearSide, farSide}) {
                    start.Restore();
                    Walk w = WalkAndSlide(a.from, letGo, dir, feet, true, true);
                    const float wall = NearestWall(w.rest, dir, feet, hw + 4.0f);
                    if (!w.done || std::isnan(wall)) {
                        // Stopped in the open (or off the floor): a stop
                        // beside the box is tried above.
                        continue;
                    }
                    tries++;
#if PLIXO_GAME == 1
                    terminalBesideTheField |= t.type == TRIGGER_TERMINAL && std::string(mapName) == "Level_1-B";
#endif
                    const float rest = players[0].x;
                    EXPECT_TRUE(PressUse(i)) << "let go at x " << letGo << " at a speed of " << w.fastest
                                             << ", stopped at (" << rest << ", " << players[0].y
                                             << ") against the wall at x " << wall << ", the box is " << Box(t);
                    // Farther off than a body beside the box reaches, it is
                    // the wall that lets the player reach back: standing
                    // there with the wall gone, it does not.
                    if ((rest - farSide) * dir > hw + USE_REACH_MARGIN) {
                        fartherThanABody++;
                        start.Restore();
                        OpenWallsAt(wall, feet);
                        ASSERT_TRUE(StandAt(rest, feet));
                        EXPECT_FALSE(PressUse(i)) << "standing at " << players[0].x << " in the open, the box is " << Box(t);
                    }
                }
            });
        }
    });
    EXPECT_GT(tries, 0) << "the demo has switches a slide short of a wall";
#if PLIXO_GAME == 1
    EXPECT_TRUE(terminalBesideTheField);
    // The first game's walk slides on far past a box.
    EXPECT_GT(fartherThanABody, 0);
#else
    (void)terminalBesideTheField;
    (void)fartherThanABody;
#endif
}

// The line a lift or teleport stands on: its object's first line, -1 none.
int32_t PlatformLine(int32_t trigger) {
    const TriggerObject* o = G_TriggerObjectOf(trigger);
    return o != nullptr && Map_ValidLinedef(o->firstLinedef) ? o->firstLinedef : -1;
}

// Whether the player stands on the lift's or teleport's line: on the
// ground over it, its feet level with it (whatever line it stands on).
bool StandsOn(int32_t platform) {
    const int32_t l = PlatformLine(platform);
    const Entity& p = players[0];
    return l >= 0 && p.onGround && p.x >= mapLinedefs[l].x1 && p.x <= mapLinedefs[l].x2 &&
           fabsf(Feet() - Map_LineYAt(mapLinedefs[l], p.x)) <= 2.0f;
}

int32_t LiftState(int32_t lift) {
    const TriggerObject* o = G_TriggerObjectOf(lift);
    return o != nullptr ? o->state : -1;
}

// A lift's resting states: at its low end and at its high end.
const int32_t kBottom = 0;
const int32_t kTop = 1;

// The lift brought to rest at a stop by its mover; whether it came.
bool RestLiftAt(int32_t lift, int32_t stop) {
    auto resting = [lift] { return LiftState(lift) == kBottom || LiftState(lift) == kTop; };
    if (!FramesUntil(resting, 4000)) {
        return false;
    }
    if (LiftState(lift) != stop) {
        SendLift(lift);
    }
    // A lift takes a few seconds from one end to the other.
    return FramesUntil([lift, stop] { return LiftState(lift) == stop; }, 4000);
}

// Whether the player stands on a lift.
bool OnALift() {
    for (int32_t j = 0; j < numMapTriggers; j++) {
        if (IsLift(mapTriggers[j]) && StandsOn(j)) {
            return true;
        }
    }
    return false;
}

// One press of the use key; whether it used the lift (it set off) or the
// teleport (it took the player where it leads).
bool PressUsesPlatform(int32_t platform) {
    Equip();
    const Trigger& t = mapTriggers[platform];
    const int32_t before = LiftState(platform);
    PressKey(UseKey());
    if (IsLift(t)) {
        const int32_t now = LiftState(platform);
        return now != before && now != kBottom && now != kTop;
    }
    const Trigger& d = mapTriggers[G_TriggerLinkTarget(t.link)];
    return fabsf(players[0].x - (float)(d.xMin + d.xMax) * 0.5f) <= 1.0f;
}

// One press of the use key; whether the lift set off with the player
// aboard: a moment later the player stands on it, away from where it
// rested.
::testing::AssertionResult PressRidesLift(int32_t lift) {
    const float rested = mapLinedefs[PlatformLine(lift)].y1;
    if (!PressUsesPlatform(lift)) {
        return ::testing::AssertionFailure() << "the lift does not set off";
    }
    FramesUntil([&] { return fabsf(mapLinedefs[PlatformLine(lift)].y1 - rested) >= 24.0f; }, 400);
    const float now = mapLinedefs[PlatformLine(lift)].y1;
    if (!StandsOn(lift) || players[0].groundLinedef != PlatformLine(lift) || fabsf(now - rested) < 24.0f) {
        return ::testing::AssertionFailure() << "the lift leaves without the player, who stands at (" << players[0].x
                                             << ", " << Feet() << "), the lift at " << now;
    }
    return ::testing::AssertionSuccess();
}

// The switches and buttons by a lift (its call buttons among them) moved far
// off, out of reach: what uses the lift is the lift's own reach.
void MoveSwitchesAway(int32_t lift) {
    const Trigger& t = mapTriggers[lift];
    for (int32_t j = 0; j < numMapTriggers; j++) {
        Trigger& b = mapTriggers[j];
        if (j == lift || !UsedWithTheKey(b) || b.xMax < t.xMin - 400 || b.xMin > t.xMax + 400) {
            continue;
        }
        b.xMin += 100000;
        b.xMax += 100000;
        b.centerX += 100000.0f;
    }
}

// How far the body's centre at x stands off the box across: 0 over it.
float GapTo(const Trigger& t, float x) {
    return x < (float)t.xMin ? (float)t.xMin - x : (x > (float)t.xMax ? x - (float)t.xMax : 0.0f);
}

// A teleport that leads nowhere (where another one leads to) offers
// nothing to a player it brought there: no prompt shows over it.
void ExpectNoPromptOnArrival(int32_t teleport, int* arrivals) {
    const int32_t target = G_TriggerLinkTarget(mapTriggers[teleport].link);
    if (IsTeleport(mapTriggers[target])) {
        return;
    }
    (*arrivals)++;
    FramesUntil([] { return false; }, 15);
    EXPECT_FALSE(PromptOffers(target)) << "arrived at " << players[0].x;
}

// Lifts and teleports, in every played demo level and, for the sequel,
// whose played levels have no teleport, on its test bed's pads as well.
// Each is walked toward, at the floor it stands on, from each side a
// player can walk up from: to a stop just short of it and just past it. A
// lift waits at the other end of its shaft for a player beside it, who
// calls it, its switches out of reach. A teleport is walked toward at full
// speed as well, letting go as the centre reaches it, as it leaves it, or
// not at all, into the wall beyond. Where the walk stops on it, beside it,
// or against a wall a slide past it, its own prompt shows and the first
// press uses it; none shows over the teleport it brings the player to when
// that one leads nowhere. A wall between a teleport and a player a step
// clear of it keeps the press from it. (A lift resting at the walker's own
// level is walked toward below.)
TEST_F(DemoUseBoxesTest, EveryLiftAndTeleportIsUsedAtTheFirstPressFromWhereAWalkTowardItStops) {
    int tries = 0;
    int lifts = 0;
    int teleports = 0;
    int pastIntoAWall = 0;
    int walls = 0;
    int arrivals = 0;
    // The first game's cellar: its teleport, the only way on, before the
    // cellar's end.
    bool cellarsEnd = false;
    float slide = 0.0f;
    std::vector<std::string> levels = PlayedLevels();
#if PLIXO_GAME == 2
    levels.push_back("Testbed");
#endif
    ForEachLevel(levels, [&](const Snapshot& start, const std::vector<UseBox>&) {
        const Entity home = players[0];
        const std::string level = mapName;
        // The test bed's lifts stand among its other objects; its pads on a
        // floor of their own.
        const bool padsOnly = level == "Testbed";
        for (int32_t i = 0; i < numMapTriggers && level == mapName; i++) {
            const Trigger& t = mapTriggers[i];
            const bool lift = IsLift(t);
            if ((!lift && !IsTeleport(t)) || (lift && padsOnly) || PlatformLine(i) < 0) {
                continue;
            }
            (lift ? lifts : teleports)++;
            SCOPED_TRACE(std::string(lift ? "the lift at " : "the teleport at ") + Box(t));
            const std::vector<int32_t> stops = lift ? std::vector<int32_t>{kBottom, kTop} : std::vector<int32_t>{-1};
            for (int32_t stop : stops) {
                SCOPED_TRACE(stop == kTop ? "at its top" : (stop == kBottom ? "at its bottom" : "at its pad"));
                // The level with a lift resting at the other end, to be
                // called by its own reach.
                Snapshot away = start;
                float feet = mapLinedefs[PlatformLine(i)].y1;
                if (lift) {
                    start.Restore();
                    players[0] = home;
                    MoveSwitchesAway(i);
                    ASSERT_TRUE(RestLiftAt(i, stop == kTop ? kBottom : kTop));
                    away.Take();
                    feet = (float)(stop == kTop ? t.yMax : t.yMin);
                }
                ForEachMark(away, t, feet, &slide, [&](const Walk& w) {
                    tries++;
                    // A moment standing: the prompt of what it slid over
                    // gives way.
                    FramesUntil([] { return false; }, 15);
                    EXPECT_TRUE(PromptOffers(i)) << "standing at " << players[0].x;
                    EXPECT_TRUE(PressUsesPlatform(i)) << "standing at " << players[0].x << " at a speed of "
                                                      << w.fastest << " before";
                });
                if (lift) {
                    continue;
                }
                const float hw = players[0].width;
                ForEachApproach(t, feet, [&](const Approach& a) {
                    const float dir = a.dir;
                    const float nearSide = a.nearSide;
                    const float farSide = a.farSide;
                    const float from = a.from;
                    // A step clear of a teleport, and there behind a wall,
                    // which the reach does not pass.
                    away.Restore();
                    if (StandAt(from, feet) && fabsf(Feet() - feet) <= 1.0f &&
                        fabsf(players[0].x - from) <= 0.5f && !OnALift()) {
                        walls++;
                        EXPECT_TRUE(PressUsesPlatform(i)) << "standing at " << players[0].x << ", no wall between";
                        away.Restore();
                        ASSERT_TRUE(StandAt(from, feet));
                        ASSERT_LT(numMapLinedefs, MAP_MAX_LINEDEFS);
                        const int32_t l = AddWall(nearSide - dir * 2.0f, feet);
                        EXPECT_FALSE(PressUsesPlatform(i)) << "standing at " << players[0].x << " behind a wall";
                        RemoveWall(l);
                    }
                    // Held on past it only where a wall stops the walk a
                    // long slide on.
                    const bool wallBeyond = WalledOff(farSide, farSide + dir * 600.0f, feet);
                    for (float letGo : {nearSide, farSide, farSide + dir * 600.0f}) {
                        if (letGo == farSide + dir * 600.0f && !wallBeyond) {
                            continue;
                        }
                        SCOPED_TRACE("let go at " + std::to_string((int)letGo));
                        away.Restore();
                        Walk w = WalkAndSlide(from, letGo, dir, feet, true, true);
                        if (!w.done) {
                            continue;
                        }
                        const bool on = StandsOn(i);
                        const float wall = NearestWall(w.rest, dir, feet, hw + 4.0f);
                        const float past = (w.rest - farSide) * dir;
                        // Reached from beside it, or from a wall a slide past,
                        // unless the player stands on a lift, which it uses.
                        const bool reached = on || (!OnALift() && (past < hw + USE_REACH_MARGIN || !std::isnan(wall)));
                        if (!reached) {
                            // Stopped in the open, out of reach.
                            continue;
                        }
                        tries++;
                        pastIntoAWall += !on && !std::isnan(wall) ? 1 : 0;
#if PLIXO_GAME == 1
                        cellarsEnd |= !std::isnan(wall) && std::string(mapName) == "Level_1-A";
#endif
                        FramesUntil([] { return false; }, 15);
                        const float rest = players[0].x;
                        EXPECT_TRUE(PromptOffers(i)) << "standing at " << rest;
                        const bool used = PressUsesPlatform(i);
                        EXPECT_TRUE(used) << "let go at " << letGo << " at a speed of " << w.fastest << ", stopped at "
                                          << rest;
                        if (used) {
                            ExpectNoPromptOnArrival(i, &arrivals);
                        }
                    }
                });
            }
        }
    });
    EXPECT_GT(lifts, 0);
    EXPECT_GT(teleports, 0);
    EXPECT_GT(tries, 0);
    EXPECT_GT(walls, 0);
#if PLIXO_GAME == 1
    EXPECT_TRUE(cellarsEnd) << "no walk into the cellar's end past the teleport";
    EXPECT_GT(pastIntoAWall, 0);
    EXPECT_GT(arrivals, 0);
#else
    (void)cellarsEnd;
    (void)pastIntoAWall;
    (void)arrivals;
#endif
}

// A lift resting at the walker's own level, in every played demo level: it
// is walked toward at that level from each side a player can walk up from,
// at full speed and from a near standstill, letting go anywhere from well
// before it to a step past it, its switches out of reach. Where the walk
// stops on it, beside it or against a wall a slide past it, the lift's own
// prompt shows and the first press sets it off with the player aboard, as
// a switch beside it is used.
TEST_F(DemoUseBoxesTest, EveryLiftRestingAtTheWalkersLevelSetsOffWithThePlayerAtTheFirstPressFromWhereAWalkStops) {
    int tries = 0;
    int beside = 0;
    int onIt = 0;
    int slowly = 0;
    ForEachPlayedLevel([&](const Snapshot& start, const std::vector<UseBox>&) {
        const Entity home = players[0];
        for (int32_t i = 0; i < numMapTriggers; i++) {
            const Trigger& t = mapTriggers[i];
            if (!IsLift(t) || PlatformLine(i) < 0) {
                continue;
            }
            SCOPED_TRACE("the lift at " + Box(t));
            for (int32_t stop : {kBottom, kTop}) {
                SCOPED_TRACE(stop == kTop ? "resting at its top" : "resting at its bottom");
                start.Restore();
                players[0] = home;
                MoveSwitchesAway(i);
                ASSERT_TRUE(RestLiftAt(i, stop));
                Snapshot here;
                here.Take();
                const float feet = mapLinedefs[PlatformLine(i)].y1;
                const float hw = players[0].width;
                ForEachApproach(t, feet, [&](const Approach& a) {
                    for (bool fullSpeed : {true, false}) {
                        SCOPED_TRACE(fullSpeed ? "at full speed" : "from a near standstill");
                        // How far before the near side the walk key is let
                        // go: negative past it.
                        for (float before = 150.0f; before >= (float)(t.xMin - t.xMax) - 10.0f; before -= 8.0f) {
                            const float letGo = a.nearSide - a.dir * before;
                            const float from = letGo - a.dir * (fullSpeed ? 32.0f : 40.0f);
                            if (WalledOff(from, a.nearSide, feet) || !FloorAt(from, feet)) {
                                continue;
                            }
                            here.Restore();
                            const Walk w = WalkAndSlide(from, letGo, a.dir, feet, fullSpeed);
                            if (!w.done) {
                                continue;
                            }
                            const float rest = players[0].x;
                            const bool on = StandsOn(i);
                            const bool past = (rest - a.farSide) * a.dir > 0.0f;
                            const bool walled = !std::isnan(NearestWall(rest, a.dir, feet, hw + 4.0f));
                            if (!on && GapTo(t, rest) >= hw + USE_REACH_MARGIN && !(past && walled)) {
                                // Stopped in the open, out of reach.
                                continue;
                            }
                            tries++;
                            onIt += on ? 1 : 0;
                            beside += on ? 0 : 1;
                            slowly += fullSpeed ? 0 : 1;
                            FramesUntil([] { return false; }, 15);
                            EXPECT_TRUE(PromptOffers(i)) << "let go at " << letGo << ", stopped at " << rest;
                            EXPECT_TRUE(PressRidesLift(i)) << "let go at " << letGo << " at a speed of " << w.fastest
                                                           << ", stopped at " << rest;
                        }
                    }
                });
            }
        }
    });
    EXPECT_GT(tries, 0);
    EXPECT_GT(onIt, 0);
    EXPECT_GT(slowly, 0);
#if PLIXO_GAME == 2
    EXPECT_GT(beside, 0) << "no walk stops beside a lift";
#else
    // The first game's walk slides on onto the lift; its stops beside it
    // are stepped to below.
    (void)beside;
#endif
}

#if PLIXO_GAME == 1
// The trigger of the type whose box runs across from xMin to xMax; -1 none.
int32_t TriggerAcross(int32_t type, int32_t xMin, int32_t xMax) {
    for (int32_t i = 0; i < numMapTriggers; i++) {
        if (mapTriggers[i].type == type && mapTriggers[i].xMin == xMin && mapTriggers[i].xMax == xMax) {
            return i;
        }
    }
    return -1;
}

// Whether the lift's prompt shows exactly where one press works the lift:
// with the prompt the press sets it off with the player aboard, without it
// the press leaves the lift as it was. The level is put back after the
// press; the prompt is counted in *shown or *hidden.
::testing::AssertionResult LiftPromptMatchesTheKey(int32_t lift, int* shown, int* hidden) {
    Snapshot here;
    here.Take();
    const Entity standing = players[0];
    const bool offered = PromptOffers(lift);
    (*(offered ? shown : hidden))++;
    ::testing::AssertionResult matches = ::testing::AssertionSuccess();
    if (offered) {
        ::testing::AssertionResult rides = PressRidesLift(lift);
        if (!rides) {
            matches = ::testing::AssertionFailure() << "the prompt shows, yet " << rides.message();
        }
    } else if (PressUsesPlatform(lift)) {
        matches = ::testing::AssertionFailure() << "no prompt shows, yet the press sets the lift off";
    }
    here.Restore();
    players[0] = standing;
    if (!matches) {
        matches << " (the player at (" << standing.x << ", " << standing.y - standing.width << "), the lift at "
                << mapLinedefs[PlatformLine(lift)].y1 << ")";
    }
    return matches;
}

// The first level's lift brought to its top the ways a player meets it
// there: as the level's start leaves it, ridden up from the cellar, and
// called up by the switch beside its top. At the top the player steps
// across its platform with short steps, from the landing west of it to the
// wall east of it and back: wherever the lift's prompt shows, one press sets
// the lift off with the player aboard; wherever it does not, the press
// leaves it resting.
TEST_F(DemoUseBoxesTest, TheFirstLevelsLiftPromptShowsWhereverTheKeyWorksItAndNowhereElse) {
    ASSERT_TRUE(StartQuietLevel("Level_1-A"));
    const int32_t lift = TriggerAcross(TRIGGER_ELEVATOR, 1300, 1428);
    const int32_t callSwitch = TriggerAcross(TRIGGER_TRIGGER, 1236, 1300);
    ASSERT_GE(lift, 0);
    ASSERT_GE(callSwitch, 0);
    Snapshot start;
    start.Take();
    const Entity home = players[0];
    const float top = (float)mapTriggers[lift].yMax;
    const float bottom = (float)mapTriggers[lift].yMin;
    enum WayUp { kLeftByTheStart, kRiddenUp, kCalledUp };
    const struct {
        WayUp way;
        const char* name;
    } ways[] = {
        {kLeftByTheStart, "as the level's start leaves it"},
        {kRiddenUp, "ridden up from the cellar"},
        {kCalledUp, "called up by the switch beside its top"},
    };
    int shown = 0;
    int hidden = 0;
    for (const auto& w : ways) {
        SCOPED_TRACE(w.name);
        start.Restore();
        players[0] = home;
        if (w.way == kLeftByTheStart) {
            // The start sends it up.
            ASSERT_TRUE(FramesUntil([&] { return LiftState(lift) == kTop; }, 4000));
            ASSERT_TRUE(StandAt(1200.0f, top));
        } else if (w.way == kRiddenUp) {
            ASSERT_TRUE(RestLiftAt(lift, kBottom));
            ASSERT_TRUE(StandAt(mapTriggers[lift].centerX, bottom));
            PressKey(UseKey());
            ASSERT_NE(LiftState(lift), kBottom) << "the press at the bottom does not send the lift up";
            ASSERT_TRUE(FramesUntil([&] { return LiftState(lift) == kTop; }, 4000));
            ASSERT_TRUE(StandsOn(lift)) << "the ride leaves the player behind";
        } else {
            ASSERT_TRUE(RestLiftAt(lift, kBottom));
            ASSERT_TRUE(StandAt(1268.0f, top));
            ASSERT_TRUE(PressUse(callSwitch));
            ASSERT_TRUE(FramesUntil([&] { return LiftState(lift) == kTop; }, 4000));
        }
        // Where the way up leaves the player, then stepped to the landing,
        // to the wall and back.
        FramesUntil([] { return false; }, 15);
        EXPECT_TRUE(LiftPromptMatchesTheKey(lift, &shown, &hidden)) << "where the way up leaves the player";
        for (float dir : {-1.0f, 1.0f, -1.0f}) {
            SCOPED_TRACE(dir > 0.0f ? "stepping east" : "stepping west");
            const int32_t walk = inputBindings[dir > 0.0f ? CONTROL_RIGHT : CONTROL_LEFT];
            for (int step = 0; step < 120; step++) {
                const float x = players[0].x;
                if (dir > 0.0f ? x >= 1410.0f : x <= 1200.0f) {
                    break;
                }
                inputKeys[walk] = 1;
                FramesUntil([] { return false; }, 3);
                inputKeys[walk] = 0;
                ASSERT_TRUE(FramesUntil([] { return VelocityX(players[0]) == 0.0f; }, 400));
                FramesUntil([] { return false; }, 15);
                const ::testing::AssertionResult matches = LiftPromptMatchesTheKey(lift, &shown, &hidden);
                EXPECT_TRUE(matches);
                if (!matches) {
                    break;
                }
                ASSERT_EQ(LiftState(lift), kTop);
            }
            ASSERT_TRUE(dir > 0.0f ? players[0].x >= 1410.0f : players[0].x <= 1200.0f) << "stuck at " << players[0].x;
        }
    }
    EXPECT_GT(shown, 0);
    EXPECT_GT(hidden, 0);
    start.Restore();
    sysLobotomy = 0;
}
#endif

// Two use boxes side by side with a gap between: a player standing in the
// gap uses the nearer one only.
TEST_F(DemoUseBoxesTest, APlayerBetweenTwoBoxesUsesTheNearerOnly) {
    int pairs = 0;
    ForEachPlayedLevel([&](const Snapshot& start, const std::vector<UseBox>& boxes) {
        const float reach = players[0].width + USE_REACH_MARGIN;
        for (const UseBox& a : boxes) {
            for (const UseBox& b : boxes) {
                const Trigger& left = mapTriggers[a.trigger];
                const Trigger& right = mapTriggers[b.trigger];
                const float gap = (float)(right.xMin - left.xMax);
                if (gap <= 8.0f || gap >= 2.0f * reach || fabsf(a.feet - b.feet) > 1.0f) {
                    continue;
                }
                SCOPED_TRACE("between " + Box(left) + " and " + Box(right));
                pairs++;
                for (int32_t nearer : {a.trigger, b.trigger}) {
                    const int32_t farther = nearer == a.trigger ? b.trigger : a.trigger;
                    const float x = nearer == a.trigger ? left.xMax + gap * 0.25f : right.xMin - gap * 0.25f;
                    start.Restore();
                    ASSERT_TRUE(StandAt(x, a.feet));
                    ASSERT_TRUE(Inside(mapTriggers[nearer], (mapTriggers[nearer].xMin + mapTriggers[nearer].xMax) * 0.5f,
                                       players[0].y));
                    const Trigger other = mapTriggers[farther];
                    EXPECT_TRUE(PressUse(nearer)) << "standing at " << players[0].x;
                    EXPECT_FALSE(Changed(other, mapTriggers[farther])) << "standing at " << players[0].x;
                }
            }
        }
    });
#if PLIXO_GAME == 1
    // The first level's information computer stands beside a switch.
    EXPECT_GT(pairs, 0);
#else
    (void)pairs;
#endif
}

// A wall between the player and a box it stands beside: the body does not
// reach through it.
TEST_F(DemoUseBoxesTest, TheReachBesideABoxStopsAtAWall) {
    int walls = 0;
    ForEachPlayedLevel([&](const Snapshot& start, const std::vector<UseBox>& boxes) {
        for (const UseBox& box : boxes) {
            const int32_t i = box.trigger;
            const float feet = box.feet;
            const Trigger& t = mapTriggers[i];
            SCOPED_TRACE("the trigger at " + Box(t));
            const float hw = players[0].width;
            // A step clear of touching the box, within the reach.
            const float x = (float)t.xMin - hw - 40.0f;
            // Another box as near or nearer is the one the player uses there.
            const bool otherNearer = std::any_of(boxes.begin(), boxes.end(), [&](const UseBox& o) {
                const Trigger& b = mapTriggers[o.trigger];
                return o.trigger != i && fabsf(o.feet - feet) <= 1.0f && (float)b.xMin - hw - USE_REACH_MARGIN <= x &&
                       x <= (float)b.xMax + hw + USE_REACH_MARGIN;
            });
            start.Restore();
            if (otherNearer || WalledOff(x, (float)t.xMin, feet) || !StandAt(x, feet) || fabsf(Feet() - feet) > 1.0f ||
                fabsf(players[0].x - x) > 0.5f) {
                continue;
            }
            walls++;
            EXPECT_TRUE(PressUse(i)) << "standing at " << players[0].x << " beside it, no wall between";
            start.Restore();
            ASSERT_TRUE(StandAt(x, feet));
            // A wall between the body's side and the box.
            const float wallX = (float)t.xMin - 2.0f;
            ASSERT_LT(numMapLinedefs, MAP_MAX_LINEDEFS);
            const int32_t l = AddWall(wallX, feet);
            const float standing = players[0].x;
            EXPECT_FALSE(PressUse(i)) << "standing at " << standing << " behind a wall at " << wallX;
            RemoveWall(l);
            break;
        }
    });
    EXPECT_GT(walls, 0);
}

#if PLIXO_GAME == 1
// The first level's lift runs between two call switches: a player on the
// lift, beside either switch, calls the lift and leaves the switches alone.
TEST_F(DemoUseBoxesTest, APlayerOnTheLiftBesideItsCallSwitchesCallsTheLiftOnly) {
    ASSERT_TRUE(StartQuietLevel("Level_1-A"));
    Snapshot start;
    start.Take();
    int32_t lift = -1;
    std::vector<int32_t> switches;
    for (int32_t i = 0; i < numMapTriggers; i++) {
        const Trigger& t = mapTriggers[i];
        if (t.type == TRIGGER_ELEVATOR && t.xMin == 1300 && t.xMax == 1428) {
            lift = i;
        } else if (t.type == TRIGGER_TRIGGER && ((t.xMin == 1236 && t.xMax == 1300) || (t.xMin == 1428 && t.xMax == 1492))) {
            switches.push_back(i);
        }
    }
    ASSERT_GE(lift, 0);
    ASSERT_EQ(switches.size(), 2u);
    const TriggerObject* o = G_TriggerObjectOf(lift);
    ASSERT_NE(o, nullptr);
    // The lift at rest at one stop, then ridden to the other: at its top it
    // rises level with the switches.
    auto resting = [&] { return o->state == 0 || o->state == 1; };
    ASSERT_TRUE(FramesUntil(resting, 4000));
    for (int stop = 0; stop < 2; stop++) {
        if (stop == 1) {
            start.Restore();
            ASSERT_TRUE(StandAt(1364.0f, mapLinedefs[o->firstLinedef].y1));
            const int32_t from = o->state;
            PressKey(UseKey());
            ASSERT_TRUE(FramesUntil([&] { return resting() && o->state != from; }, 4000));
            start.Take();
        }
        const float platform = mapLinedefs[o->firstLinedef].y1;
        SCOPED_TRACE("the lift resting at y " + std::to_string((int)platform));
        for (float x : {1300.0f + players[0].width + 2.0f, 1428.0f - players[0].width - 2.0f}) {
            SCOPED_TRACE("on the lift at x " + std::to_string((int)x));
            start.Restore();
            ASSERT_TRUE(StandAt(x, platform));
            ASSERT_EQ(players[0].groundLinedef, o->firstLinedef);
            const int32_t before = o->state;
            const Trigger a = mapTriggers[switches[0]];
            const Trigger b = mapTriggers[switches[1]];
            PressKey(UseKey());
            EXPECT_NE(o->state, before) << "the lift is called";
            EXPECT_FALSE(Changed(a, mapTriggers[switches[0]]));
            EXPECT_FALSE(Changed(b, mapTriggers[switches[1]]));
        }
    }
    start.Restore();
    sysLobotomy = 0;
}
#endif

}  // namespace

