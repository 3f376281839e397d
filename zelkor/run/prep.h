#pragma once
// Preparation of one sample once its records are read: units, molalities,
// totals, redox start, the opening report blocks and the data checks.
#include "zelkor/run_state.h"

namespace zelkor {

enum class PrepOutcome { Ready, Rejected };

// The preparation after the records (read by startSample): the equilibrium
// constants, units, totals, redox start and checks; a rejected sample also has
// ISKIP = 1.
PrepOutcome prepareMolalities(RunState& s);

// Eh and the starting pe, the opening report blocks, the pH and charge-balance
// checks (which may reject the sample) and the Debye-Hueckel A and B.
void settleRedoxAndCheck(RunState& s);

}  // namespace zelkor
