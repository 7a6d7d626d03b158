#include "tests/first/support/stranger.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <iterator>
#include <random>

#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/move.h"
#include "game/player.h"
#include "game/weapon.h"
#include "platform/cfg/cfg.h"
#include "platform/input/input.h"
#include "platform/os/os.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "render/render.h"
#include "tests/first/support/stranger_eyes.h"
#include "tests/support/input_driver.h"
#include "world/map.h"

namespace {

// Near enough to a place on the route, as the screen shows it.
const float kAtPlace = 24.0f;
// The shortest press, and the longest: a place farther off is walked to
// in more than one press.
const float kTapMs = 60.0f;
const float kLongestPressMs = 1500.0f;
// A brisk walker's press: the whole walk to a place across a level's
// stretch.
const float kLongestBriskPressMs = 4000.0f;
// A press toward a place ends with a press the other way, as the README
// says stops the slide: this much of the press, and no longer than
// kLongestBrakeMs.
const float kBrakeShare = 0.6f;
const float kLongestBrakeMs = 300.0f;
// Two looks that show the player within this of the same place show it
// standing.
const float kStill = 2.0f;
// Pressed against a wall, the press the other way that ends each press
// rocks the player back a few pixels: two looks that show it on one
// height and within this of one place after a press show it held up, if
// not standing.
const float kRocking = 8.0f;
// A press meant to carry the player kHopDistance or more that carried it
// less than kHeldUp of that was held up (by a wall, a crate or a body): it
// is not learnt from, and the next press starts with a hop, unless an
// enemy stands at the player's side (within kBeside on the screen), whose
// body a stranger does not think to jump over. A shorter tap that moved
// the player less than reckoned is learnt from.
const float kHeldUp = 0.4f;
const float kHopDistance = 40.0f;
const float kBeside = 60.0f;
const uint32_t kJumpHoldMs = 250;
// Use is pressed this long; a use that changed nothing is tried again
// after kUseAgainMs.
const uint32_t kUsePressMs = 100;
const uint32_t kUseAgainMs = 1500;
// Used boxes are entered this far from their edges.
const float kInBox = 4.0f;
// Each shot aims where the enemy showed this long before, and up to
// kAimLateSpreadMs more; an enemy seen for less time is not fired at yet.
const uint32_t kAimLateMs = 1000;
const float kAimLateSpreadMs = 500.0f;
// A stranger that walks on turns to an enemy behind it for this long after
// a look showed the player hurt; with no enemy to aim at, it points this
// far ahead of the player, the way it is going.
const uint32_t kTurnedMs = 6000;
const float kPointAhead = 150.0f;
// Still moving this long after its own press ended, the player is being
// pushed.
const uint32_t kPushedMs = 1000;
// One who holds the fire button lets go after this long, and up to
// kHoldSpreadMs more, and presses again no sooner than kLetGoMs later.
const uint32_t kHoldMs = 2000;
const float kHoldSpreadMs = 1500.0f;
const uint32_t kLetGoMs = 200;
// One who stands to fight does so for an enemy that shows within this of
// the player ahead (and this high above or below), for this long at most.
const float kCloseAhead = 250.0f;
const float kCloseHeight = 120.0f;
const uint32_t kStandMs = 6000;

// What a stranger knows of a press before it has made one: pressed this
// long (brake included), a press carries the player this far. Each press
// it sees the end of teaches it better.
struct Carry {
    float ms;
    float distance;
};
const Carry kFirstGuesses[] = {{0.0f, 0.0f}, {300.0f, 100.0f}, {1000.0f, 400.0f}};

// An enemy as one look showed it, known again by where and when it came.
struct Seen {
    int32_t def, spawnX, spawnY;
    uint32_t born;
    float screenX, screenY;
};

bool SameEnemy(const Seen& a, const Seen& b) {
    return a.def == b.def && a.spawnX == b.spawnX && a.spawnY == b.spawnY && a.born == b.born;
}

// One look at the screen: where the player stands and the enemies that
// showed.
struct Snapshot {
    uint32_t ms;
    float playerX, playerY;
    float playerScreenX, playerScreenY;
    // As the status bar shows it.
    int32_t health;
    std::vector<Seen> enemies;
};

enum { ACT_LEFT = 0, ACT_RIGHT = 1, ACT_DOWN = 2, ACT_JUMP = 3, ACT_COUNT = 4 };

// The keys the player's bindings name, pressed and released only when
// their state changes, as fingers do.
struct Keys {
    bool down[ACT_COUNT] = {false, false, false, false};
    void Set(int32_t action, bool on) {
        if (down[action] != on) {
            if (inputBindings[action] >= 0) {
                Test_KeyPacket(inputBindings[action], on);
            }
            down[action] = on;
        }
    }
};

class Stranger {
public:
    Stranger(const std::vector<StrangerStep>& route, const StrangerLimits& limits)
        : route_(route),
          limits_(limits),
          random_(limits.seed),
          carries_(std::begin(kFirstGuesses), std::end(kFirstGuesses)) {}

    StrangerResult Play(uint32_t patienceMs);

private:
    void Frame();
    void Look();
    const Snapshot& Seeing(uint32_t lateMs) const;
    void Fight();
    void Decide();
    bool Standing() const;
    bool Moving() const { return now_ < brakeUntil_; }
    // The player is fading in, as the screen shows it, and stands fast.
    static bool Appearing() { return gameClocks[CLOCK_WORLD] < players[0].timers[TIMER_APPEAR]; }
    bool Rocking() const {
        return std::fabs(last_.playerX - before_.playerX) <= kRocking &&
               std::fabs(last_.playerY - before_.playerY) <= kStill;
    }
    void Press(int32_t way, float distance, bool hop);
    float PressFor(float distance) const;
    void Learn();
    bool EnemyBeside() const;
    int32_t Heading() const;
    bool Ahead(const Seen& e, const Snapshot& at) const;
    bool StandsToFight();
    bool Approach(float x, float tolerance);
    bool Use(const StrangerStep& s);
    bool Jump(const StrangerStep& s);
    void NextStep();
    void NoteDeaths();
    void Note(const char* format, ...);
    float Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(random_); }

    std::vector<StrangerStep> route_;
    StrangerLimits limits_;
    std::mt19937 random_;
    std::deque<Snapshot> seen_;
    StrangerResult result_;
    Keys keys_;
    uint32_t now_ = 0;
    uint32_t nextLook_ = 0;
    // The look acted on last, and the one before it.
    bool anyTaken_ = false;
    Snapshot last_;
    Snapshot before_;
    size_t step_ = 0;
    uint32_t stepStart_ = 0;
    uint32_t pondered_ = 0;
    uint32_t usedAt_ = 0;
    bool used_ = false;
    uint32_t nextClick_ = 0;
    bool buttonDown_ = false;
    // Holding fire: when the hold ends, and the spread the aim has until
    // the next one.
    uint32_t holdUntil_ = 0;
    float aimOffX_ = 0.0f;
    float aimOffY_ = 0.0f;
    // The press under way: toward a side until pressUntil_, then the other
    // way until brakeUntil_.
    int32_t pressWay_ = 0;
    uint32_t pressUntil_ = 0;
    uint32_t brakeUntil_ = 0;
    // Where the press started and what it was reckoned to carry, learnt
    // from once a look shows the player standing after it.
    bool measuring_ = false;
    float measureFrom_ = 0.0f;
    float measureMs_ = 0.0f;
    float measureDistance_ = 0.0f;
    // A look while the press was under way showed the view away from the
    // player (a camera focus, which holds it where it stands).
    bool viewAway_ = false;
    // A look while the press was under way showed the player still
    // appearing, after a death or at the level's start, when it does not
    // move for any key.
    bool appearing_ = false;
    bool heldUp_ = false;
    std::vector<Carry> carries_;
    uint32_t jumpUntil_ = 0;
    uint32_t useUntil_ = 0;
    uint32_t clearSince_ = 0;
    int32_t lives_ = 0;
    // The way the stranger last meant to go, and when a look last showed
    // the player hurt.
    int32_t heading_ = 1;
    bool hurt_ = false;
    uint32_t hurtAt_ = 0;
    // When the stranger stopped to fight what showed close ahead; 0 while
    // nothing does.
    uint32_t standSince_ = 0;
};

void Stranger::Note(const char* format, ...) {
    char line[320];
    int32_t n = snprintf(line, sizeof(line), "%6.1f s ", (double)now_ / 1000.0);
    va_list args;
    va_start(args, format);
    vsnprintf(line + n, sizeof(line) - (size_t)n, format, args);
    va_end(args);
    result_.trace += line;
    result_.trace += '\n';
}

// A look at the frame the game draws now.
void Stranger::Look() {
    Snapshot s;
    s.ms = now_;
    s.playerX = players[0].x;
    s.playerY = players[0].y;
    s.playerScreenX = players[0].x - (float)cameraX + 400.0f;
    s.playerScreenY = players[0].y - (float)cameraY + 300.0f;
    s.health = players[0].health;
    std::vector<EnemySighting> sightings;
    result_.framesLooked += Stranger_LookAtScreen(&sightings) ? 1 : 0;
    for (const EnemySighting& e : sightings) {
        const Entity& n = entities[e.entity];
        s.enemies.push_back(Seen{n.defIndex, n.spawnX, n.spawnY, n.timers[TIMER_WADDLE], e.screenX, e.screenY});
    }
    if (G_FocusRuns()) {
        viewAway_ = true;
    }
    if (Appearing()) {
        appearing_ = true;
    }
    seen_.push_back(s);
    // Kept as long as the latest aim may reach back.
    while (seen_.size() > 2 && seen_.front().ms + kAimLateMs + (uint32_t)kAimLateSpreadMs + limits_.lookMs < now_) {
        seen_.pop_front();
    }
}

const Snapshot& Stranger::Seeing(uint32_t lateMs) const {
    // The newest look at least lateMs old; the oldest kept when none is.
    for (auto it = seen_.rbegin(); it != seen_.rend(); ++it) {
        if (it->ms + lateMs <= now_) {
            return *it;
        }
    }
    return seen_.front();
}

// Aims at the nearest enemy the stranger has taken in, where that enemy
// showed 1 to 1.5 seconds before, and clicks when a click is due.
void Stranger::Fight() {
    const Snapshot& taken = Seeing(limits_.reactMs);
    const Seen* target = nullptr;
    float best = 1e9f;
    bool turned = hurt_ && now_ < hurtAt_ + kTurnedMs;
    for (const Seen& s : taken.enemies) {
        if (limits_.walksOn && !turned && !Ahead(s, taken)) {
            continue;
        }
        float d = std::hypot(s.screenX - taken.playerScreenX, s.screenY - taken.playerScreenY);
        if (d < best) {
            best = d;
            target = &s;
        }
    }
    int32_t buttons = 0;
    // A click is let go the frame after; a hold once nothing shows or it
    // has gone on a while.
    if (buttonDown_ && (!limits_.holdsFire || target == nullptr || now_ >= holdUntil_)) {
        buttons |= OS_MOUSE_LEFT_UP;
        buttonDown_ = false;
        if (limits_.holdsFire) {
            nextClick_ = std::max(nextClick_, now_ + kLetGoMs);
        }
    }
    if (target == nullptr) {
        int32_t mdx = 0;
        if (limits_.walksOn) {
            // Looks the way it goes.
            float speed = ((float)inputMouseSpeed + 50.0f) / 100.0f;
            float ax = std::fmin(std::fmax(taken.playerScreenX + (float)Heading() * kPointAhead, 0.0f), 800.0f);
            mdx = (int32_t)std::lround((ax - (float)inputPointerX) / speed);
        }
        if (buttons != 0 || mdx != 0) {
            Test_MousePacket(mdx, 0, buttons);
        }
        return;
    }
    const Seen* then = nullptr;
    uint32_t late = kAimLateMs + (uint32_t)Uniform(0.0f, kAimLateSpreadMs);
    for (const Seen& s : Seeing(late).enemies) {
        if (SameEnemy(s, *target)) {
            then = &s;
        }
    }
    // The pointer goes where the enemy showed on the screen then.
    float ax = then != nullptr ? then->screenX : target->screenX;
    float ay = then != nullptr ? then->screenY : target->screenY;
    if (then != nullptr && now_ >= nextClick_) {
        // A click lands off its aim by up to the spread, and by no more than
        // half the way from the player: a player aiming at an enemy close
        // by may miss it but knows which side it is on. One holding fire
        // aims anew as often as another clicks, each time as far off.
        float reach = std::fmin(limits_.spread,
                                0.5f * std::hypot(ax - taken.playerScreenX, ay - taken.playerScreenY));
        aimOffX_ = Uniform(-reach, reach);
        aimOffY_ = Uniform(-reach, reach);
        if (!buttonDown_) {
            buttons |= OS_MOUSE_LEFT_DOWN;
            buttonDown_ = true;
            if (limits_.holdsFire) {
                holdUntil_ = now_ + kHoldMs + (uint32_t)Uniform(0.0f, kHoldSpreadMs);
            }
            result_.shots++;
        }
        nextClick_ = now_ + limits_.clickMs + (uint32_t)Uniform(0.0f, 100.0f);
    }
    if (buttonDown_ || (buttons & OS_MOUSE_LEFT_DOWN) != 0) {
        ax += aimOffX_;
        ay += aimOffY_;
    }
    float speed = ((float)inputMouseSpeed + 50.0f) / 100.0f;
    float sx = std::fmin(std::fmax(ax, 0.0f), 800.0f);
    float sy = std::fmin(std::fmax(ay, 0.0f), 600.0f);
    int32_t mdx = (int32_t)std::lround((sx - (float)inputPointerX) / speed);
    int32_t mdy = (int32_t)std::lround(-(sy - (float)inputPointerY) / speed);
    if (mdx != 0 || mdy != 0 || buttons != 0) {
        Test_MousePacket(mdx, mdy, buttons);
    }
}

// The last two looks acted on show the player in one place.
bool Stranger::Standing() const {
    return std::fabs(last_.playerX - before_.playerX) <= kStill &&
           std::fabs(last_.playerY - before_.playerY) <= kStill;
}

// How long to press for the player to be carried that far, by what the
// stranger's presses taught it: between the two it knows that carried
// nearer and farther, or on from the farthest.
float Stranger::PressFor(float distance) const {
    size_t k = 1;
    while (k + 1 < carries_.size() && carries_[k].distance < distance) {
        k++;
    }
    const Carry& a = carries_[k - 1];
    const Carry& b = carries_[k];
    float ms = b.distance > a.distance ? a.ms + (distance - a.distance) * (b.ms - a.ms) / (b.distance - a.distance)
                                       : b.ms;
    return std::fmin(std::fmax(ms, kTapMs), limits_.brisk ? kLongestBriskPressMs : kLongestPressMs);
}

// Presses toward a side for as long as it reckons carries the player that
// far, then the other way to stop the slide.
void Stranger::Press(int32_t way, float distance, bool hop) {
    float ms = PressFor(distance);
    float brake = std::fmin(ms * kBrakeShare, kLongestBrakeMs);
    pressWay_ = way;
    pressUntil_ = now_ + (uint32_t)ms;
    brakeUntil_ = pressUntil_ + (uint32_t)brake;
    measuring_ = true;
    measureFrom_ = last_.playerX;
    measureMs_ = ms;
    measureDistance_ = std::fmin(distance, carries_.back().distance);
    viewAway_ = G_FocusRuns();
    appearing_ = Appearing();
    if (hop) {
        jumpUntil_ = now_ + kJumpHoldMs;
    }
}

// A press that has ended, seen standing again: how far it carried the
// player. Presses that carried it farther or as far and took longer give
// way to it, so that what it knows goes farther the longer the press.
void Stranger::Learn() {
    if (!measuring_ || Moving() || last_.ms < brakeUntil_) {
        return;
    }
    float moved = std::fabs(last_.playerX - measureFrom_);
    bool heldUp = measureDistance_ >= kHopDistance && moved < kHeldUp * measureDistance_;
    // A brisk walker rocking against what holds it learns it is held up.
    if (!Standing() && !(limits_.brisk && heldUp && Rocking())) {
        return;
    }
    measuring_ = false;
    // What a press did while the view was away is not known: one the focus
    // cut short taught a walker that its longest press carried the player
    // a few steps, and it overshot every place from then on.
    // Nor from one made while the player was appearing: one begun as the
    // player came back after a death carried it nowhere, and the stranger,
    // held up by nothing, hopped back and forth over its place from then on.
    if (viewAway_ || appearing_) {
        heldUp_ = false;
        Note("press of %.0f ms carried %.0f while %s", (double)measureMs_, (double)moved,
             viewAway_ ? "the view was away" : "the player was appearing");
        return;
    }
    heldUp_ = heldUp;
    Note("press of %.0f ms carried %.0f, reckoned %.0f", (double)measureMs_, (double)moved, (double)measureDistance_);
    if (heldUp_ || moved < kStill) {
        return;
    }
    Carry learnt = {measureMs_, moved};
    std::vector<Carry> kept = {carries_.front()};
    for (size_t k = 1; k < carries_.size(); k++) {
        const Carry& c = carries_[k];
        bool shorter = c.ms < learnt.ms && c.distance < learnt.distance;
        bool longer = c.ms > learnt.ms && c.distance > learnt.distance;
        if (shorter || longer) {
            kept.push_back(c);
        }
    }
    kept.push_back(learnt);
    std::sort(kept.begin(), kept.end(), [](const Carry& a, const Carry& b) { return a.ms < b.ms; });
    carries_ = kept;
}

// The last look shows an enemy at the player's side.
bool Stranger::EnemyBeside() const {
    for (const Seen& e : last_.enemies) {
        if (std::fabs(e.screenX - last_.playerScreenX) < kBeside &&
            std::fabs(e.screenY - last_.playerScreenY) < kBeside) {
            return true;
        }
    }
    return false;
}

// The way the route leads from where the last look showed the player: to
// the place of the step in hand, or of the next one while it stands.
int32_t Stranger::Heading() const {
    for (size_t k = step_; k < route_.size(); k++) {
        const StrangerStep& s = route_[k];
        if (s.kind == STRANGER_WAIT || s.kind == STRANGER_CLEAR) {
            continue;
        }
        float x = s.kind == STRANGER_JUMP && used_ && k == step_ ? s.x2 : (s.x + s.x2) * 0.5f;
        float dx = x - last_.playerX;
        if (std::fabs(dx) > kAtPlace) {
            return dx > 0.0f ? 1 : -1;
        }
        if (k > step_ || s.kind != STRANGER_WALK) {
            break;
        }
    }
    return heading_;
}

// The enemy showed on the side the stranger is going (or straight above or
// below it).
bool Stranger::Ahead(const Seen& e, const Snapshot& at) const {
    float dx = e.screenX - at.playerScreenX;
    return (float)Heading() * dx > -kBeside * 0.5f;
}

// The last look shows an enemy close ahead, and the stranger has not stood
// to fight it too long: it lets go of the walk key, stopping the press
// under way with a short one the other way.
bool Stranger::StandsToFight() {
    bool close = false;
    for (const Seen& e : last_.enemies) {
        close = close || (Ahead(e, last_) && std::fabs(e.screenX - last_.playerScreenX) < kCloseAhead &&
                          std::fabs(e.screenY - last_.playerScreenY) < kCloseHeight);
    }
    if (!limits_.standsToFight || !close) {
        standSince_ = 0;
        return false;
    }
    if (standSince_ == 0) {
        standSince_ = std::max(now_, 1u);
        Note("stands to fight");
    }
    if (now_ - standSince_ >= kStandMs) {
        return false;
    }
    if (now_ < pressUntil_) {
        pressUntil_ = now_;
        brakeUntil_ = now_ + (uint32_t)(kLongestBrakeMs * 0.5f);
        measuring_ = false;
    }
    return true;
}

// Walks toward x by the last look: from a stand (a brisk walker: once a
// look shows where its last press left the player), one press toward it at
// a time. True once that look shows the player standing there (a brisk
// walker: there).
bool Stranger::Approach(float x, float tolerance) {
    float dx = x - last_.playerX;
    // One who walks on does not wait to come to a stand when something
    // keeps pushing the player back well after its own press.
    bool pushed = limits_.walksOn && last_.ms >= brakeUntil_ + kPushedMs && std::fabs(dx) > tolerance;
    if (Moving() || last_.ms < brakeUntil_ || (!Standing() && !pushed && !limits_.brisk)) {
        return false;
    }
    if (std::fabs(dx) <= tolerance) {
        return true;
    }
    // Held up, the player stands: a brisk walker that saw it neither stand
    // nor rock in one place was not held up since its press.
    Press(dx > 0.0f ? 1 : -1, std::fabs(dx),
          heldUp_ && !EnemyBeside() && (Standing() || Rocking() || !limits_.brisk));
    return false;
}

bool Stranger::Use(const StrangerStep& s) {
    bool past = s.hasMark && (s.above ? last_.playerY > s.markY : last_.playerY < s.markY);
    if (past) {
        return true;
    }
    if (used_) {
        if (!s.hasMark) {
            return true;
        }
        // Waits to see what the use did.
        if (now_ < usedAt_ + kUseAgainMs || last_.ms < usedAt_) {
            return false;
        }
        used_ = false;
    }
    bool inside = last_.playerX > s.x + kInBox && last_.playerX < s.x2 - kInBox;
    float middle = (s.x + s.x2) * 0.5f;
    // Use is pressed with the player seen standing in the box: a brisk
    // walker stops at a switch too.
    bool there = Approach(middle, (s.x2 - s.x) * 0.5f - kInBox);
    if ((there || inside) && Standing() && !Moving()) {
        useUntil_ = now_ + kUsePressMs;
        used_ = true;
        usedAt_ = now_;
    }
    return false;
}

// To the take-off place, then a press toward x2 with the jump held at
// its start, and on to x2.
bool Stranger::Jump(const StrangerStep& s) {
    if (!used_) {
        if (Approach(s.x, kAtPlace)) {
            used_ = true;
            Press(s.x2 > s.x ? 1 : -1, std::fabs(s.x2 - s.x), true);
        }
        return false;
    }
    return Approach(s.x2, kAtPlace);
}

void Stranger::NextStep() {
    const Entity& p = players[0];
    Note("step %d done at x %.0f y %.0f, health %d", (int)step_, (double)p.x, (double)p.y, p.health);
    step_++;
    stepStart_ = now_;
    used_ = false;
    measuring_ = false;
    clearSince_ = now_;
    pondered_ = now_ + (uint32_t)Uniform(0.5f * (float)limits_.ponderMs, (float)limits_.ponderMs);
}

// What the stranger does on a new look, half a second after taking it.
void Stranger::Decide() {
    Learn();
    if (last_.health < before_.health) {
        hurt_ = true;
        hurtAt_ = now_;
        // Hurt, one stops looking about and gets on with the way.
        pondered_ = std::min(pondered_, now_);
    }
    heading_ = Heading();
    if (step_ >= route_.size() || now_ < pondered_ || StandsToFight()) {
        return;
    }
    const StrangerStep& s = route_[step_];
    bool done = false;
    switch (s.kind) {
        case STRANGER_WALK:
            done = Approach(s.x, kAtPlace);
            break;
        case STRANGER_JUMP:
            done = Jump(s);
            break;
        case STRANGER_USE:
            done = Use(s);
            break;
        case STRANGER_WAIT:
            done = now_ - stepStart_ >= s.ms;
            break;
        case STRANGER_CLEAR:
            if (!last_.enemies.empty()) {
                clearSince_ = now_;
            }
            done = now_ - clearSince_ >= s.ms;
            break;
    }
    if (done) {
        NextStep();
    }
}

void Stranger::Frame() {
    if (now_ >= nextLook_) {
        Look();
        nextLook_ = now_ + limits_.lookMs;
    }
    const Snapshot& taken = Seeing(limits_.reactMs);
    if (!anyTaken_ || taken.ms != last_.ms) {
        before_ = anyTaken_ ? last_ : taken;
        last_ = taken;
        anyTaken_ = true;
        Decide();
    }
    Fight();
    int32_t way = now_ < pressUntil_ ? pressWay_ : now_ < brakeUntil_ ? -pressWay_ : 0;
    keys_.Set(ACT_RIGHT, way > 0);
    keys_.Set(ACT_LEFT, way < 0);
    keys_.Set(ACT_JUMP, jumpUntil_ > now_);
    keys_.Set(ACT_DOWN, useUntil_ > now_);
    Input_Update();
    gameClocks[CLOCK_REAL] += limits_.frameMs;
    sysRealClock += limits_.frameMs;
    sysFrameMs = sysFrameMsFull = sysTickMs = limits_.frameMs;
    sysPlayMs += limits_.frameMs;
    G_RunFrame();
    // Where the drawn frame puts the camera.
    G_PlaceCamera();
    now_ += limits_.frameMs;
}

void Stranger::NoteDeaths() {
    const Entity& p = players[0];
    if (p.lives < lives_) {
        std::string near;
        for (int32_t i = 0; i < numEntities; i++) {
            if (Stranger_IsEnemy(entities[i]) && std::fabs(entities[i].x - p.x) < 400.0f) {
                near += " ";
                near += G_DefOf(entities[i]).name;
            }
        }
        result_.deaths += lives_ - p.lives;
        result_.deathMs.push_back(now_);
        result_.deathX.push_back(p.x);
        Note("death %d at x %.0f y %.0f, %d lives left; near:%s", result_.deaths, (double)p.x, (double)p.y, p.lives,
             near.c_str());
    }
    lives_ = p.lives;
}

StrangerResult Stranger::Play(uint32_t patienceMs) {
    bool trace = getenv("PLIXO_STRANGER_TRACE") != nullptr;
    G_PlaceCamera();
    lives_ = players[0].lives;
    pondered_ = (uint32_t)Uniform(0.5f * (float)limits_.ponderMs, (float)limits_.ponderMs);
    uint32_t nextTrace = 0;
    while (now_ < patienceMs) {
        Frame();
        NoteDeaths();
        const Entity& p = players[0];
        if (trace && now_ >= nextTrace) {
            // The enemies about, seen or not: z marks one asleep.
            std::string near;
            for (int32_t i = 0; i < numEntities; i++) {
                const Entity& e = entities[i];
                if (Stranger_IsEnemy(e) && std::fabs(e.x - p.x) < 600.0f) {
                    char one[48];
                    snprintf(one, sizeof(one), " %s%+d%s", G_DefOf(e).name, (int)(e.x - p.x), e.awake ? "" : "z");
                    near += one;
                }
            }
            Note("x %.0f y %.0f health %d lives %d step %d weapon %d%s enemies seen %d shots %d:%s", (double)p.x,
                 (double)p.y, p.health, p.lives, (int)step_, (int)p.weaponSlot, buttonDown_ ? " fire" : "",
                 (int)seen_.back().enemies.size(), result_.shots, near.c_str());
            nextTrace = now_ + 1000;
        }
        if (gameOver || p.health <= 0) {
            result_.gameOver = true;
            Note("game over at x %.0f y %.0f", (double)p.x, (double)p.y);
            break;
        }
        if (mapEndRequest || seqActive) {
            result_.reachedExit = mapEndRequest && p.health > 0;
            Note("level ends at x %.0f y %.0f, health %d, %d lives", (double)p.x, (double)p.y, p.health, p.lives);
            break;
        }
    }
    for (int32_t a = 0; a < ACT_COUNT; a++) {
        keys_.Set(a, false);
    }
    if (buttonDown_) {
        Test_MousePacket(0, 0, OS_MOUSE_LEFT_UP);
    }
    result_.livesLeft = players[0].lives;
    result_.health = players[0].health;
    result_.gameMs = now_;
    result_.step = (int32_t)step_;
    if (trace) {
        fputs(result_.trace.c_str(), stdout);
    }
    return result_;
}

StrangerStep UseStep(float xmin, float xmax, bool hasMark, float y, bool above) {
    return StrangerStep{STRANGER_USE, xmin, xmax, 0, hasMark, y, above};
}

}  // namespace

StrangerStep StrangerWalk(float x) { return StrangerStep{STRANGER_WALK, x, x, 0, false, 0.0f, false}; }
StrangerStep StrangerJump(float at, float x) { return StrangerStep{STRANGER_JUMP, at, x, 0, false, 0.0f, false}; }
StrangerStep StrangerUse(float xmin, float xmax) { return UseStep(xmin, xmax, false, 0.0f, false); }
StrangerStep StrangerUseUntil(float xmin, float xmax, float y, bool above) {
    return UseStep(xmin, xmax, true, y, above);
}
// No height is past this: the stranger uses the exit until the level ends.
StrangerStep StrangerUseExit(float xmin, float xmax) { return UseStep(xmin, xmax, true, 1e9f, true); }
StrangerStep StrangerWait(uint32_t ms) { return StrangerStep{STRANGER_WAIT, 0.0f, 0.0f, ms, false, 0.0f, false}; }
StrangerStep StrangerClear(uint32_t ms) { return StrangerStep{STRANGER_CLEAR, 0.0f, 0.0f, ms, false, 0.0f, false}; }

void Stranger_NewGame(const char* level) {
    sysReady = 1;
    Input_Init();
    // As the game's start sets it from the settings: a first pick-up of a
    // weapon takes it in hand.
    gameAutoSwitch = Cfg_GetInt("input_autoswitch") == 1 ? 1 : 0;
    Cfg_Set("map_nextmap", 0, level);
    GUI_StartNewGame(0);
}

void Stranger_NextLevel() {
    char next[CFG_STRING_LENGTH];
    Str_Copy(next, Cfg_GetString("map_nextmap"), sizeof(next));
    Seq_LoadLevel(next, true);
}

StrangerResult Stranger_Play(const std::vector<StrangerStep>& route, const StrangerLimits& limits,
                             uint32_t patienceMs) {
    OS_SeedRandom(limits.seed);
    Stranger stranger(route, limits);
    return stranger.Play(patienceMs);
}
