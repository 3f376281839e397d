#pragma once
// The report of a converged sample.
#include "zelkor/run_state.h"

namespace zelkor {

// Description of solution, distribution of species, mole ratios, and the title
// line that heads the saturation indices.
void writeSolutionReport(RunState& s);

// Saturation indices.
void writeSaturationIndices(RunState& s);

}  // namespace zelkor
