#pragma once
// The blocks of the report written before a sample iterates: the thermochemical
// data list of the run's first sample, the initial solution, the redox block,
// the input totals, the iteration heading and lines, and the messages that end
// a sample early.
#include "layout/io.h"
#include "zelkor/run_state.h"

namespace zelkor {

// The DATA list of reactions and species, and the summary of analytical expressions.
void printDataList(RunState& s);

// Iron or manganese without redox data: the pe was set to zero.
void writePeSetToZero(layout::Sink& out);

// The initial-solution heading with temperature, pH and the analytical sums,
// then the oxidation-reduction block.
void writeInitialSolutionAndRedox(RunState& s, layout::Sink& out);

// The total concentrations of the input species, then the heading of the
// convergence iterations (the heading only when iterations are listed).
void writeInputTotalsAndIterationHeading(RunState& s, layout::Sink& out);

// The pH or charge-balance check rejected the sample.
void writeDataCheckRejection(layout::Sink& out);

// One iteration: the console line (unless the run is quiet) and the report
// line of residuals.
void writeIterationConsoleLine(const RunFiles& files, int iteration);
void writeIterationReportLine(layout::Sink* report, int iteration, const Keyed<double, 5>& residuals);

// The water activity came out not positive.
void writeWaterActivityRejection(layout::Sink* report);

}  // namespace zelkor
