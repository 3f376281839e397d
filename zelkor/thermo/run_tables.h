#pragma once
// Start-of-run values: the run-wide counters and the built-in tables.
#include "zelkor/run_state.h"

namespace zelkor {

// Counts, alteration counters, the input species and the built-in analytical
// expressions; leaves the loaded database alone.
void setStartOfRun(RunState& s);

}  // namespace zelkor
