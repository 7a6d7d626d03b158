/*
 * Follows shots from look to look and reports in text how they fared against one surface. Look
 * pairs each spot with a known flight or starts a new one, and Side gives the signed distance that
 * tells whether a flight met or passed the surface. Follow repeats this until the flights end, and
 * Faults then reads what Look stored.
 */
#include "tests/support/shot_flights.h"

#include <cmath>
#include <sstream>

namespace {

// A shot moves less than this between two looks.
const float kLookReach = 150.0f;

}  // namespace

// sign_ must be 1 for this first Side call. On a surface from (0, 0) to (100, 0), a shooter at
// (50, -30) gives -30, so sign_ becomes -1 and later calls give 30 there.
ShotFlights::ShotFlights(const ShotSurface& surface, float x, float y) : surface_(surface), sign_(1.0f) {
    float side = 0.0f;
    Side(x, y, &side);
    sign_ = side < 0.0f ? -1.0f : 1.0f;
}

bool ShotFlights::Side(float x, float y, float* side) const {
    float dx = surface_.x2 - surface_.x1;
    float dy = surface_.y2 - surface_.y1;
    float length = sqrtf(dx * dx + dy * dy);
    float along = ((x - surface_.x1) * dx + (y - surface_.y1) * dy) / length;
    *side = sign_ * (dx * (y - surface_.y1) - dy * (x - surface_.x1)) / length;
    return along >= 0.0f && along <= length;
}

void ShotFlights::Look(const std::vector<ShotSpot>& spots) {
    std::vector<bool> taken(flights_.size(), false);
    std::vector<Flight> fresh;
    for (const ShotSpot& s : spots) {
        // The nearest flight not yet seen in this look flew on to here.
        int best = -1;
        float bestDistance = kLookReach;
        for (size_t k = 0; k < flights_.size(); k++) {
            float d = hypotf(flights_[k].last.x - s.x, flights_[k].last.y - s.y);
            if (!flights_[k].ended && !taken[k] && d < bestDistance) {
                best = (int)k;
                bestDistance = d;
            }
        }
        // The 1e9 stays if every spot lies beside the surface's ends, and Faults then reports the
        // flight as never meeting it. New flights wait in fresh so that two spots of one look
        // can't be joined.
        Flight started = {s, 1e9f, false, false, s};
        Flight& f = best >= 0 ? flights_[best] : fresh.emplace_back(started);
        if (best >= 0) {
            taken[best] = true;
        }
        f.last = s;
        float side = 0.0f;
        if (!Side(s.x, s.y, &side)) {
            continue;
        }
        if (side < -1.0f && !f.past) {
            f.past = true;
            f.pastAt = s;
        }
        // A side of 12 with width 3 and reach 8 gives 1, within the 2 that Faults allows.
        f.nearest = fminf(f.nearest, side - s.width - s.reach);
    }
    for (size_t k = 0; k < taken.size(); k++) {
        flights_[k].ended = flights_[k].ended || !taken[k];
    }
    flights_.insert(flights_.end(), fresh.begin(), fresh.end());
}

void ShotFlights::Follow(const std::function<std::vector<ShotSpot>()>& look, const std::function<void()>& frame,
                         uint32_t ms) {
    Look(look());
    for (uint32_t t = 0; t < 4000 && !AllEnded(); t += ms) {
        frame();
        Look(look());
    }
}

std::string ShotFlights::TracedFaults(bool hitLine, float x, float y) const {
    std::ostringstream out;
    float side = 0.0f;
    if (!hitLine) {
        out << "hit no line; ";
    } else if (!Side(x, y, &side) || fabsf(side) > 1.0f) {
        out << "stopped off the surface at " << x << " " << y << "; ";
    }
    return out.str();
}

bool ShotFlights::AllEnded() const {
    for (const Flight& f : flights_) {
        if (!f.ended) {
            return false;
        }
    }
    // No flights yet does not count as ended, so Follow keeps running frames for a shot that
    // starts late.
    return !flights_.empty();
}

std::string ShotFlights::Faults() const {
    std::ostringstream out;
    if (flights_.empty()) {
        out << "nothing flew; ";
    }
    for (const Flight& f : flights_) {
        if (f.past) {
            out << "past the surface at " << f.pastAt.x << " " << f.pastAt.y << "; ";
        }
        // Within its radius and its step, and the contact's leeway.
        if (f.nearest > 2.0f) {
            out << "never met the surface, nearest " << f.nearest << "; ";
        }
        if (!f.ended) {
            out << "still flying at " << f.last.x << " " << f.last.y << "; ";
        }
    }
    return out.str();
}
