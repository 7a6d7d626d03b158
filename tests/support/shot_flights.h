// What a weapon fires, followed against one surface of a test level: a
// wall, a floor, a ceiling or a slope that the shooter stands at. Each
// shot in flight is told apart from the others by where it flew on from.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A stretch of a level's line, from one end to the other.
struct ShotSurface {
    float x1, y1, x2, y2;
};

// Where a shot stands in one look: its middle, its radius, and how far
// its velocity takes it in the next step. A shot that bursts on a surface
// can do so within the step that brings it there, before the next look.
struct ShotSpot {
    float x, y, width;
    float reach;
};

class ShotFlights {
public:
    // The shooter's body stands at (x, y): the surface's open side.
    ShotFlights(const ShotSurface& surface, float x, float y);

    // How far a point lies on the shooter's side of the surface's line
    // (negative: beyond it); false beside the surface's ends.
    bool Side(float x, float y, float* side) const;

    // One look at the shots in flight.
    void Look(const std::vector<ShotSpot>& spots);
    // Looks, then runs frames of ms and looks after each, until what flew
    // has ended or four seconds of game time have passed.
    void Follow(const std::function<std::vector<ShotSpot>()>& look, const std::function<void()>& frame, uint32_t ms);
    // What went wrong with a traced shot that stopped at (x, y): it hit no
    // line, or it stopped off the surface. Empty when neither.
    std::string TracedFaults(bool hitLine, float x, float y) const;
    // Something flew, and nothing flies any more.
    bool AllEnded() const;
    // What went wrong: a shot that went past the surface, one that never
    // came within a step of it, one still flying. Empty when none did.
    std::string Faults() const;

private:
    struct Flight {
        ShotSpot last;
        float nearest;   // the nearest it came to the surface, less its radius and its step
        bool ended;
        bool past;
        ShotSpot pastAt;
    };
    ShotSurface surface_;
    float sign_;
    std::vector<Flight> flights_;
};
