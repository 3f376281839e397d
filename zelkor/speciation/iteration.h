#pragma once
// The speciation iteration: starting estimates and one iteration at a time.
#include "zelkor/run_state.h"

namespace zelkor {

// Starting estimates of the sample; ITER = 0.
void set(RunState& s);

enum class IterationOutcome {
    Continue,   // not converged yet (or fewer than two iterations done)
    Converged,  // every balance within its criterion, after at least two iterations
    Rejected,   // the sample cannot go on (ISKIP = 1); the report says why
};

// One iteration: activity terms, pe, every mass balance, the convergence test,
// the console "ITERATION" line and the report line. Advances ITER, sets NOCONV.
IterationOutcome model(RunState& s);

// Debye-Hueckel A and B at the sample temperature (DHAA, DHBB).
void debyeHueckelParameters(RunState& s);

}  // namespace zelkor
