#pragma once
// Preparation of one sample: its records, option records, constants at the
// sample temperature, molalities, totals, redox start and opening report blocks.
#include "zelkor/run_state.h"

namespace zelkor {

// The whole preparation in order; leaves ISKIP = 1 when the sample is rejected.
void prep(RunState& s);

// Eh and the starting pe, the opening report blocks, the pH and charge-balance
// checks (which may reject the sample) and the Debye-Hueckel A and B.
void settleRedoxAndCheck(RunState& s);

}  // namespace zelkor
