#include "tests/first/support/stranger.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <random>

#include "frontend/gui.h"
#include "frontend/seq.h"
#include "game/entity.h"
#include "game/game.h"
#include "game/move.h"
#include "game/player.h"
#include "platform/cfg/cfg.h"
#include "platform/input/input.h"
#include "platform/os/os.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"
#include "render/render.h"
#include "tests/support/input_driver.h"
#include "world/map.h"

namespace {

// Near enough to a place on the route: a third of the player's stride.
const float kAtPlace = 20.0f;
// Nearer than this the stranger stops holding the key and taps.
const float kNear = 120.0f;
const uint32_t kTapMs = 60;
// The slide's length per squared speed: ground friction takes 0.002 of
// speed a millisecond, and a speed moves a tenth of itself a millisecond.
const float kSlidePerSpeed = 0.1f / (2.0f * 0.002f);
// Walking that gets no further than this in kStuckMs is stuck: the
// stranger hops.
const float kStuckDistance = 3.0f;
const uint32_t kStuckMs = 1500;
const uint32_t kJumpHoldMs = 250;
// A use that changed nothing is tried again after this.
const uint32_t kUseAgainMs = 1500;
// The 800 x 600 view around the camera.
const float kViewHalfWidth = 400.0f;
const float kViewHalfHeight = 300.0f;

// An enemy as one frame showed it, known again by where and when it came.
struct Seen {
    int32_t def, spawnX, spawnY;
    uint32_t born;
    float x, y;
};

bool SameEnemy(const Seen& a, const Seen& b) {
    return a.def == b.def && a.spawnX == b.spawnX && a.spawnY == b.spawnY && a.born == b.born;
}

struct Snapshot {
    uint32_t ms;
    float playerX, playerY;
    std::vector<Seen> enemies;
};

bool IsEnemy(const Entity& e) {
    return G_ValidDef(e.defIndex) && G_DefOf(e).flags[DEF_FRAG] && e.health > 0 && !e.hidden && !e.removeRequest &&
           e.takeDamage != TAKEDAMAGE_NONE;
}

// What the screen shows now: the enemies whose middles lie within the view.
Snapshot Look(uint32_t ms) {
    Snapshot s;
    s.ms = ms;
    s.playerX = players[0].x;
    s.playerY = players[0].y;
    for (int32_t i = 0; i < numEntities; i++) {
        const Entity& e = entities[i];
        if (!IsEnemy(e)) {
            continue;
        }
        float mx = e.x;
        float my = e.y + e.height * 0.5f;
        if (std::fabs(mx - (float)cameraX) > kViewHalfWidth || std::fabs(my - (float)cameraY) > kViewHalfHeight) {
            continue;
        }
        s.enemies.push_back(Seen{e.defIndex, e.spawnX, e.spawnY, e.timers[TIMER_WADDLE], mx, my});
    }
    return s;
}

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
    void Walk(int32_t way) {
        Set(ACT_RIGHT, way > 0);
        Set(ACT_LEFT, way < 0);
    }
};

class Stranger {
public:
    Stranger(const std::vector<StrangerStep>& route, const StrangerLimits& limits)
        : route_(route), limits_(limits), random_(limits.seed) {}

    StrangerResult Play(uint32_t patienceMs);

private:
    void Frame();
    const Snapshot& Seeing(uint32_t lateMs) const;
    void Fight();
    void Walk();
    bool WalkTo(float x);
    bool Use(const StrangerStep& s);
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
    size_t step_ = 0;
    uint32_t stepStart_ = 0;
    uint32_t pondered_ = 0;
    uint32_t usedAt_ = 0;
    bool used_ = false;
    uint32_t nextClick_ = 0;
    bool buttonDown_ = false;
    uint32_t jumpUntil_ = 0;
    uint32_t tapUntil_ = 0;
    int32_t tapWay_ = 0;
    float stuckX_ = 0.0f;
    uint32_t stuckSince_ = 0;
    uint32_t clearSince_ = 0;
    int32_t lives_ = 0;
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

const Snapshot& Stranger::Seeing(uint32_t lateMs) const {
    // The newest picture at least lateMs old; the oldest kept when none is.
    for (auto it = seen_.rbegin(); it != seen_.rend(); ++it) {
        if (it->ms + lateMs <= now_) {
            return *it;
        }
    }
    return seen_.front();
}

// Aims at the nearest enemy the stranger has taken in, where that enemy
// was a second ago, and clicks when a click is due.
void Stranger::Fight() {
    const Snapshot& taken = Seeing(limits_.reactMs);
    const Seen* target = nullptr;
    float best = 1e9f;
    for (const Seen& s : taken.enemies) {
        float d = std::hypot(s.x - taken.playerX, s.y - taken.playerY);
        if (d < best) {
            best = d;
            target = &s;
        }
    }
    int32_t buttons = 0;
    if (buttonDown_) {
        buttons |= OS_MOUSE_LEFT_UP;
        buttonDown_ = false;
    }
    if (target == nullptr) {
        if (buttons != 0) {
            Test_MousePacket(0, 0, buttons);
        }
        return;
    }
    const Seen* then = nullptr;
    for (const Seen& s : Seeing(limits_.aimLateMs).enemies) {
        if (SameEnemy(s, *target)) {
            then = &s;
        }
    }
    float ax = then != nullptr ? then->x : target->x;
    float ay = then != nullptr ? then->y : target->y;
    if (then != nullptr && now_ >= nextClick_) {
        ax += Uniform(-limits_.spread, limits_.spread);
        ay += Uniform(-limits_.spread, limits_.spread);
        buttons |= OS_MOUSE_LEFT_DOWN;
        buttonDown_ = true;
        nextClick_ = now_ + limits_.clickMs + (uint32_t)Uniform(0.0f, 100.0f);
        result_.shots++;
    }
    // The pointer to the aim point on the screen, as far as the screen
    // goes, at the mouse's speed.
    float speed = ((float)inputMouseSpeed + 50.0f) / 100.0f;
    float sx = std::fmin(std::fmax(ax - (float)cameraX + kViewHalfWidth, 0.0f), 2.0f * kViewHalfWidth);
    float sy = std::fmin(std::fmax(ay - (float)cameraY + kViewHalfHeight, 0.0f), 2.0f * kViewHalfHeight);
    int32_t mdx = (int32_t)std::lround((sx - (float)inputPointerX) / speed);
    int32_t mdy = (int32_t)std::lround(-(sy - (float)inputPointerY) / speed);
    if (mdx != 0 || mdy != 0 || buttons != 0) {
        Test_MousePacket(mdx, mdy, buttons);
    }
}

// Walks toward x; true once the player stands there. Far off it holds the
// key; near, it lets the slide carry the player, taps the other way when
// the slide would carry it past, and taps toward the place from a stand,
// as a player does who has learnt how far a tap goes.
bool Stranger::WalkTo(float x) {
    const Entity& p = players[0];
    float dx = x - p.x;
    bool there = std::fabs(dx) <= kAtPlace;
    int32_t way = 0;
    if (std::fabs(dx) > kNear) {
        way = dx > 0.0f ? 1 : -1;
    } else {
        float slide = kSlidePerSpeed * p.velX * p.velX;
        bool toward = p.velX * dx > 0.0f;
        if (toward && slide > std::fabs(dx) + kAtPlace) {
            way = p.velX > 0.0f ? -1 : 1;
        } else if (!there && std::fabs(p.velX) < 0.05f && tapUntil_ <= now_) {
            tapUntil_ = now_ + kTapMs;
            tapWay_ = dx > 0.0f ? 1 : -1;
        }
        if (tapUntil_ > now_) {
            way = tapWay_;
        }
    }
    keys_.Walk(way);
    if (way == 0 || std::fabs(p.x - stuckX_) > kStuckDistance) {
        stuckX_ = p.x;
        stuckSince_ = now_;
    } else if (now_ - stuckSince_ > kStuckMs && jumpUntil_ <= now_) {
        jumpUntil_ = now_ + kJumpHoldMs;
        stuckSince_ = now_;
    }
    return there && p.onGround && std::fabs(p.velX) < 0.3f;
}

// Stands in the box and presses use; true when the step is done.
bool Stranger::Use(const StrangerStep& s) {
    const Entity& p = players[0];
    if (s.hasMark && (s.above ? p.y > s.markY : p.y < s.markY)) {
        return true;
    }
    if (keys_.down[ACT_DOWN]) {
        keys_.Set(ACT_DOWN, false);
        return !s.hasMark;
    }
    if (used_ && now_ < usedAt_ + kUseAgainMs) {
        keys_.Walk(0);
        return false;
    }
    bool inside = p.x > s.x + 4.0f && p.x < s.x2 - 4.0f && p.onGround && std::fabs(p.velX) < 0.3f;
    if (WalkTo((s.x + s.x2) * 0.5f) || inside) {
        keys_.Walk(0);
        keys_.Set(ACT_DOWN, true);
        used_ = true;
        usedAt_ = now_;
    }
    return false;
}

void Stranger::NextStep() {
    const Entity& p = players[0];
    Note("step %d done at x %.0f y %.0f, health %d", (int)step_, (double)p.x, (double)p.y, p.health);
    step_++;
    stepStart_ = now_;
    used_ = false;
    clearSince_ = now_;
    pondered_ = now_ + (uint32_t)Uniform(0.5f * (float)limits_.ponderMs, (float)limits_.ponderMs);
}

void Stranger::Walk() {
    if (step_ >= route_.size() || now_ < pondered_) {
        keys_.Walk(0);
        return;
    }
    const StrangerStep& s = route_[step_];
    bool done = false;
    switch (s.kind) {
        case STRANGER_WALK:
            done = WalkTo(s.x);
            break;
        case STRANGER_JUMP: {
            const Entity& p = players[0];
            bool right = s.x2 > s.x;
            if (!used_ && (right ? p.x >= s.x : p.x <= s.x)) {
                jumpUntil_ = now_ + kJumpHoldMs;
                used_ = true;
            }
            done = WalkTo(s.x2) && used_;
            break;
        }
        case STRANGER_USE:
            done = Use(s);
            break;
        case STRANGER_WAIT:
            keys_.Walk(0);
            done = now_ - stepStart_ >= s.ms;
            break;
        case STRANGER_CLEAR:
            keys_.Walk(0);
            if (!Seeing(limits_.reactMs).enemies.empty()) {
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
    Fight();
    Walk();
    keys_.Set(ACT_JUMP, jumpUntil_ > now_);
    Input_Update();
    gameClocks[CLOCK_REAL] += limits_.frameMs;
    sysRealClock += limits_.frameMs;
    sysFrameMs = sysFrameMsFull = sysTickMs = limits_.frameMs;
    sysPlayMs += limits_.frameMs;
    G_RunFrame();
    // Where the drawn frame puts the camera.
    G_PlaceCamera();
    now_ += limits_.frameMs;
    seen_.push_back(Look(now_));
    while (seen_.size() > 2 && seen_.front().ms + limits_.aimLateMs + 200 < now_) {
        seen_.pop_front();
    }
}

void Stranger::NoteDeaths() {
    const Entity& p = players[0];
    if (p.lives < lives_) {
        std::string near;
        for (int32_t i = 0; i < numEntities; i++) {
            if (IsEnemy(entities[i]) && std::fabs(entities[i].x - p.x) < kViewHalfWidth) {
                near += " ";
                near += G_DefOf(entities[i]).name;
            }
        }
        result_.deaths += lives_ - p.lives;
        result_.deathMs.push_back(now_);
        Note("death %d at x %.0f y %.0f, %d lives left; near:%s", result_.deaths, (double)p.x, (double)p.y, p.lives,
             near.c_str());
    }
    lives_ = p.lives;
}

StrangerResult Stranger::Play(uint32_t patienceMs) {
    bool trace = getenv("PLIXO_STRANGER_TRACE") != nullptr;
    seen_.push_back(Look(0));
    lives_ = players[0].lives;
    pondered_ = (uint32_t)Uniform(0.5f * (float)limits_.ponderMs, (float)limits_.ponderMs);
    uint32_t nextTrace = 0;
    while (now_ < patienceMs) {
        Frame();
        NoteDeaths();
        const Entity& p = players[0];
        if (trace && now_ >= nextTrace) {
            Note("x %.0f y %.0f health %d lives %d step %d enemies on the screen %d", (double)p.x, (double)p.y,
                 p.health, p.lives, (int)step_, (int)seen_.back().enemies.size());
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
