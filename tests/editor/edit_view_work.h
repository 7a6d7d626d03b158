// What an editor frame does with a level of many objects, for both games'
// tests of the bound on the editor's view: the lines of such a level, and
// the work of a frame as the draw layer records it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

// How many objects of each kind a level adds, and the game's line of an
// entity (a printf format of its x and y).
struct EditViewObjects {
    int polygons;   // view-filling ones around the start, and as many small ones far off
    int entities;   // far off, in a row
    int lines;      // linedefs, and twice as many triggers, far off
    const char* entityLine;
};

// The lines of those objects. The editor looks at the start point of the
// editor tests' levels, (150, 70): the view-filling polygons cover all it
// shows, and everything else lies in a row from x 3000 on.
std::string EditViewLines(const EditViewObjects& objects);

struct EditFrameWork {
    size_t draws;       // every draw of the frame, the panels' included
    size_t polygons;    // the level's polygons drawn
    size_t points;      // the points of those polygons
    size_t recomputed;  // polygons drawn with their texture coordinates worked out again
    size_t markers;     // entity markers drawn
};

// Puts the recorder in place, switches the editor to the mode and draws a
// frame; the work of a second frame.
EditFrameWork EditFrames(int32_t mode);

// For each editor mode (objects, polygons, properties): a frame of the
// level the editor is entered on (by enter) with `many` objects added and
// one of a level with twice as many do the same work; the view-filling
// polygons take no more than the bound's area (and reach it in polygon
// mode), no texture coordinates are worked out again, the world's counts
// stay within the bound and at most `shown` entity markers are drawn
// (the fixture's that the view shows).
void ExpectNoMoreWorkForMoreObjects(const std::function<void(const EditViewObjects&)>& enter,
                                    const EditViewObjects& many, size_t shown);
