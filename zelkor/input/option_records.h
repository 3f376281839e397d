#pragma once
// The option records of a sample (CONC, EROR, DELH, TABL, LOGK) and the end
// record that closes them.
#include <span>

#include "layout/input_records.h"
#include "zelkor/run_state.h"

namespace zelkor {

// The record in hand, read as the editor reads it too.
using OptionRecord = layout::BasicOptionRecord<double>;

// Reads the next option record; a LOGK record is read again with its sixth pair.
// A read failure is told on the console and leaves the pairs read so far.
// At the end of input KEY is blank, as for an end record, and false is returned.
bool read(RunState& s, OptionRecord& r);

// One change of a reaction's enthalpy (DELH), log K at 25 C (TABL) or
// analytical expression (LOGK), as its record makes it: the new value, the
// reaction noted as altered for the rest of the run, the NEW DATA line, or a
// warning for a keynumber out of range or a run with no room left.
void changeEnthalpy(RunState& s, int k, double value);
void changeLogK25(RunState& s, int k, double value);
void changeExpression(RunState& s, int k, std::span<const double, 6> coefficients);

// The whole chain from the first option record to the end record: CONC, EROR,
// DELH and TABL stages, the van 't Hoff correction, the LOGK stage, and the
// search for the end record.
void applyOptionRecords(RunState& s);

}  // namespace zelkor
