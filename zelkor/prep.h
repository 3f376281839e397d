#pragma once
// Preparation of one sample: its records, option records, constants at the
// sample temperature, molalities, totals, redox start and opening report blocks.
#include "zelkor/run_state.h"

namespace zelkor {

// The whole preparation in order; leaves ISKIP = 1 when the sample is rejected.
void prep(RunState& s);

// Reset, parameter record, data list, title, concentration records, restriction
// lists, the option-record chain with the van 't Hoff correction, and the
// analytical expressions. A record that cannot be read rejects the sample
// (ISKIP = 1) and leaves the input at the next sample's title.
void readSampleRecords(RunState& s);

// The unit cascade to molalities; an unknown units code rejects the sample.
void convertUnits(RunState& s);

// Analytical molalities, dissolved solids and the analytical charge sums.
void formTotals(RunState& s);

// Eh and the starting pe, the opening report blocks, the pH and charge-balance
// checks (which may reject the sample) and the Debye-Hueckel A and B.
void settleRedoxAndCheck(RunState& s);

}  // namespace zelkor
