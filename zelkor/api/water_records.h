#pragma once
// A Water checked field by field, written as the records of an input file,
// or made the sample of a run state directly.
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

// The water as the sample in hand of a run state, as its records would make
// it but at full precision, with the report's opening and its NEW DATA lines;
// the state is then ready for finishSample.
void startFromWater(RunState& s, const CheckedWater& water);

}  // namespace zelkor::api
