#pragma once
// The classic program's side of the iteration: the lines it shows while a
// sample iterates, and the steps of the computation on a run state.
#include "zelkor/core/iteration.h"
#include "zelkor/core/speciate.h"
#include "zelkor/run_state.h"

namespace zelkor {

// What the computation reads of a run state.
inline core::Inputs inputsOf(const RunState& s) { return {s.db, s.derived, s.sample}; }

// "*** MODEL RUNNING . . . " (when announced) and "ITERATION n" on the
// console, unless the run is quiet, and the residuals of each iteration in
// the report when the sample lists them.
class IterationLines final : public core::IterationObserver {
public:
    IterationLines(const RunState& s, bool announce) : s_(s), announce_(announce) {}
    void iterationStarting(int n) override;
    void iterationDone(const core::Speciation& sp) override;

private:
    const RunState& s_;
    bool announce_;
};

// Starting estimates from the molalities and pe in the run state; ITER = 0.
void startIteration(RunState& s);

enum class IterationOutcome {
    Continue,   // not converged yet (or fewer than two iterations done)
    Converged,  // every balance within its criterion, after at least two iterations
    Rejected,   // the sample cannot go on (ISKIP = 1); the report says why
};

// One iteration on the run state with its console and report lines. A sample
// already rejected only counts on, so a caller that keeps iterating still
// meets the iteration limit.
IterationOutcome iterateOnce(RunState& s);

// The Debye-Hueckel A and B at the sample temperature.
void debyeHueckelParameters(RunState& s);

// Corrects the Eh and sets PEEH and the starting PE. True when iron or
// manganese is given without a pe source (PE is then 0 and the report says so).
bool ehToPe(RunState& s);

}  // namespace zelkor
