#pragma once
// Preparation of one sample: its records, option records, constants at the
// sample temperature, molalities, totals, redox start and opening report blocks.
#include "zelkor/run_state.h"

namespace zelkor {

enum class PrepOutcome { Ready, Rejected };

// The whole preparation in order; a rejected sample also has ISKIP = 1.
PrepOutcome prep(RunState& s);

// The preparation after the records: units, totals, redox start and checks.
PrepOutcome prepareMolalities(RunState& s);

// Eh and the starting pe, the opening report blocks, the pH and charge-balance
// checks (which may reject the sample) and the Debye-Hueckel A and B.
void settleRedoxAndCheck(RunState& s);

}  // namespace zelkor
