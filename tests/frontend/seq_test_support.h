// Shared by both games' sequence tests: a table of SEQUENCE lines and the
// one item each must make.
#pragma once

#include <cstddef>
#include <cstdint>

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
