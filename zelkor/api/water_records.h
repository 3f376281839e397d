#pragma once
// A Water checked field by field and written as the records of an input file,
// and its values put back at full precision once the records are read.
#include <string>
#include <vector>

#include "zelkor/api.h"
#include "zelkor/run_state.h"

namespace zelkor::api {

// A Water whose fields have been checked, with its coded choices and constituents resolved.
struct CheckedWater {
    const Water* water = nullptr;
    int units = 0, alkalinity = 0, peSource = 0, activity = 0;
    std::vector<std::pair<int, double>> constituents;  // (editor constituent 1..23, value)
};

// Throws std::invalid_argument whose message starts with the field's name.
CheckedWater checkWater(const Water& water);

// The input-file records of one sample, in the editor's layout.
std::string waterRecords(const CheckedWater& water);

// After the records were read: the values that the records round replace
// their rounded copies, and the constants at temperature are worked out again
// in the reader's own order.
void restoreFullPrecision(RunState& s, const CheckedWater& water);

}  // namespace zelkor::api
