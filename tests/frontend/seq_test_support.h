// Shared by both games' sequence tests: a table of SEQUENCE lines and the
// one item each must make.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct SeqItemCase {
    const char* line;
    bool button;  // in seqButtons, else in seqTexts
    int32_t kind;
    int32_t param;
    int32_t x;
    int32_t w;
    const char* label;
};

// Reads each case's line into emptied tables and checks the one item it
// made: its table, kind, param, place, size, id and label.
void ExpectSeqItems(const SeqItemCase* cases, size_t count);

// Reads the item lines ("<KIND>%s<label> <placement> <action>", %s taking
// the place) with each end of the integers on each axis into emptied
// tables, then the line after them (if any); draws the sequence without a hovered
// button and with each one hovered, and points at the screen's corners,
// where nothing so far off is hovered. The sanitizer stops any sum that
// overflows on the way.
void ExpectItemsAtTheIntegerEndsDrawnAndPointedAt(const std::vector<std::string>& items, const char* after);
