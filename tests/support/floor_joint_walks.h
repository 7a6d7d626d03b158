// Walks over every joint of two floor lines in a level, for the tests of
// either game: the player stands on one line at a distance from the joint,
// holds the key toward it, and is hit once from below and to one side
// (ahead or behind), as it stands or after a few steps, so that the push
// and the walk after it take it over the joint or back from it. What went
// through a floor from above, or out of the level, is a fault.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// What the games do their own way.
struct JointWalkGame {
    // A line bodies stand on and never pass through.
    std::function<bool(int32_t line)> solidFloor;
    // Called once the respite of the level's start has passed, before the
    // walks: what the game keeps of the player beside its record, to be
    // put back before each walk.
    std::function<void()> keep;
    // Stands the player, its record as it was kept, at rest on the line at
    // x.
    std::function<void(int32_t line, float x)> stand;
    // Hits the player as a shot from (x, y) does; false when it was not
    // hurt.
    std::function<bool(float x, float y)> hit;
    std::function<void(uint32_t ms)> tick;
    std::function<bool()> belowLevel;
};

struct JointWalks {
    std::vector<float> jointXs;
    int32_t walks = 0;
    std::vector<std::string> faults;
};

// The level is loaded and started. Its exits are shut, the respite of the
// level's start passes, and then every joint of its solid floors is walked
// over each way, hit from each side, at each tick length given.
JointWalks WalkOverFloorJoints(const JointWalkGame& game, const std::vector<uint32_t>& ticks);
// The faults, the first twenty of them listed.
std::string ListJointFaults(const JointWalks& walks);
