#include "tests/support/floor_joint_walks.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "game/entity.h"
#include "game/player.h"
#include "platform/input/input.h"
#include "world/map.h"

namespace {

// Two floor lines meeting end to end: the one on the left ends where the
// one on the right starts.
struct Joint {
    int32_t left, right;
};

std::vector<Joint> Joints(const std::vector<int32_t>& floors) {
    std::vector<Joint> joints;
    for (int32_t a : floors) {
        for (int32_t b : floors) {
            if (mapLinedefs[a].x2 == mapLinedefs[b].x1 && mapLinedefs[a].y2 == mapLinedefs[b].y1) {
                joints.push_back(Joint{a, b});
            }
        }
    }
    return joints;
}

float Feet() {
    return players[0].y - players[0].width;
}

// The floor line of the list the step from one place to the next went
// through from above: at both places over the line, standing on or above it
// before and below it after (a hair's tolerance either way, as a body may
// rest a unit into the floor it lands on); -1 none.
int32_t WentThrough(const std::vector<int32_t>& floors, float x0, float feet0, float x1, float feet1) {
    for (int32_t l : floors) {
        const Linedef& line = mapLinedefs[l];
        bool over = x0 >= line.x1 && x0 <= line.x2 && x1 >= line.x1 && x1 <= line.x2;
        if (over && feet0 >= Map_LineYAt(line, x0) - 2.0f && feet1 < Map_LineYAt(line, x1) - 2.0f) {
            return l;
        }
    }
    return -1;
}

// One walk from x on the line toward the joint (dir 1 rightward), hit from
// ahead or behind after walkMs; the fault, empty when none.
std::string Walk(const JointWalkGame& game, const Entity& kept, const std::vector<int32_t>& floors, float jointX,
                 int32_t line, float x, int32_t dir, bool ahead, uint32_t walkMs, uint32_t dt) {
    Entity& p = players[0];
    p = kept;
    game.stand(line, x);
    memset(inputKeys, 0, sizeof(inputKeys));
    inputKeys[inputBindings[dir > 0 ? CONTROL_RIGHT : CONTROL_LEFT]] = 1;
    char what[160];
    snprintf(what, sizeof(what), "%s joint x %.0f: walking %s from %.0f, hit from %s after %u ms, %u ms ticks", mapName,
             jointX, dir > 0 ? "right" : "left", x, ahead ? "ahead" : "behind", walkMs, dt);
    for (uint32_t t = 0; t < walkMs; t += dt) {
        game.tick(dt);
    }
    const float side = ahead ? (float)dir : -(float)dir;
    if (!game.hit(p.x + side * 200.0f, p.y - 60.0f)) {
        return std::string(what) + ": the shot did not hit";
    }
    // Until it stands well past the joint, or for a second and a half.
    for (uint32_t t = 0; t < 1500 && !(p.onGround && (p.x - jointX) * (float)dir > 100.0f); t += dt) {
        const float x0 = p.x;
        const float feet0 = Feet();
        game.tick(dt);
        // A teleport carries the player farther than a tick's step: the
        // walk ends there.
        if (std::hypot(p.x - x0, Feet() - feet0) > 100.0f) {
            break;
        }
        int32_t through = WentThrough(floors, x0, feet0, p.x, Feet());
        if (through >= 0 || game.belowLevel()) {
            char at[160];
            snprintf(at, sizeof(at), ": from (%.1f, %.1f) to (%.1f, %.1f) at %u ms, through line %d", x0, feet0, p.x,
                     Feet(), t, (int)through);
            return std::string(what) + at;
        }
    }
    return "";
}

}  // namespace

JointWalks WalkOverFloorJoints(const JointWalkGame& game, const std::vector<uint32_t>& ticks) {
    JointWalks walks;
    for (int32_t t = 0; t < numMapTriggers; t++) {
        if (mapTriggers[t].type == TRIGGER_EXIT) {
            mapTriggers[t].state = TRIGGER_STATE_OFF;
        }
    }
    // Past the respite of the level's start, when a hit hurts.
    for (int k = 0; k < 4000 / 16; k++) {
        game.tick(16);
    }
    const Entity kept = players[0];
    game.keep();
    std::vector<int32_t> floors;
    for (int32_t l = 0; l < numMapLinedefs; l++) {
        if (game.solidFloor(l)) {
            floors.push_back(l);
        }
    }
    const float distances[] = {15.0f, 55.0f, 100.0f, 150.0f};
    const uint32_t walkMs[] = {0, 100};
    for (const Joint& j : Joints(floors)) {
        const float jointX = mapLinedefs[j.left].x2;
        walks.jointXs.push_back(jointX);
        for (int32_t dir : {1, -1}) {
            // Walking right it starts on the left line, and back.
            const int32_t line = dir > 0 ? j.left : j.right;
            const Linedef& from = mapLinedefs[line];
            for (bool ahead : {true, false}) {
                for (uint32_t dt : ticks) {
                    for (float distance : distances) {
                        for (uint32_t ms : walkMs) {
                            float x = jointX - (float)dir * distance;
                            if (x < from.x1 + kept.width || x > from.x2 - kept.width) {
                                continue;
                            }
                            walks.walks++;
                            std::string fault = Walk(game, kept, floors, jointX, line, x, dir, ahead, ms, dt);
                            if (!fault.empty()) {
                                walks.faults.push_back(fault);
                            }
                        }
                    }
                }
            }
        }
    }
    memset(inputKeys, 0, sizeof(inputKeys));
    return walks;
}

std::string ListJointFaults(const JointWalks& walks) {
    std::string listed = std::to_string(walks.faults.size()) + " of " + std::to_string(walks.walks) +
                         " walks went through a floor:\n";
    for (size_t k = 0; k < walks.faults.size() && k < 20; k++) {
        listed += walks.faults[k] + "\n";
    }
    return listed;
}
