#pragma once
// Reading a sample and turning its analysis into molalities: the records, the
// option records, the unit cascade, the totals and the data checks.
#include "zelkor/run_state.h"

namespace zelkor {

// A sample's start: every value the records set back to its default, and
// the spacing that opens its report.
void beginSample(RunState& s);

// The data list (for the run's first sample, when its parameters ask for it)
// and the title line.
void writeSampleHeading(RunState& s);

// Reset, parameter record, data list, title, concentration records, restriction
// lists, the option-record chain with the van 't Hoff correction, and the
// analytical expressions. A record that cannot be read rejects the sample
// (ISKIP = 1) and leaves the input at the next sample's title. False (and
// ISKIP = 1) when there was no sample: a blank line at the end of the input.
bool readSampleRecords(RunState& s);

// The unit cascade to molalities; an unknown units code rejects the sample.
void convertUnits(RunState& s);

// Analytical molalities, dissolved solids and the analytical charge sums.
void formTotals(RunState& s);

// False when the pH lies outside 3..11 or the charge imbalance exceeds 30 %
// (unless the sample asks to skip the checks): such input is likely wrong.
bool passesDataChecks(const RunState& s);

}  // namespace zelkor
