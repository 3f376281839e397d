#pragma once
// Report warnings for input items that the run state has no room for: the
// item is left out and the sample goes on.
#include <string_view>

#include "zelkor/run_state.h"

namespace zelkor {

// "WARNING--- KEYNUMBER 120 IN CONC RECORD IS OUT OF RANGE, IGNORED"
void warnKeynumberOutOfRange(RunState& s, std::string_view where, std::int64_t key);

// "WARNING--- MORE THAN 52 DELH CHANGES IN THIS RUN, KEYNUMBER 17 IGNORED"
void warnTooManyChanges(RunState& s, std::string_view what, int limit, int key);

// "WARNING--- SPECIES LIST HOLDS 130 KEYNUMBERS, ONLY THE FIRST 120 ARE USED"
void warnListTooLong(RunState& s, std::string_view list, int count, int limit);

}  // namespace zelkor
