#include "zelkor/run/classic_iteration.h"

#include "format/sentinels.h"
#include "layout/compiled.h"
#include "zelkor/core/redox.h"
#include "zelkor/report/opening_blocks.h"

namespace zelkor {

void IterationLines::iterationStarting(int n) {
    static constexpr layout::Compiled<"(5X,A,\\)"> kRunning;
    if (announce_ && s_.files.showProgress) layout::write(*s_.files.console, kRunning, "*** MODEL RUNNING . . . ");
    writeIterationConsoleLine(s_.files, n);
}

void IterationLines::iterationDone(const core::Speciation& sp) {
    if (s_.sample.IDEL(digit(input_format::ReportSection::Iterations)) == input_format::kSectionPrinted)
        writeIterationReportLine(s_.files.report, sp.ITER, sp.RESID);
}

void startIteration(RunState& s) { core::startingEstimates(inputsOf(s), s.sp); }

IterationOutcome iterateOnce(RunState& s) {
    if (s.ISKIP == 1) {
        s.sp.ITER += 1;
        return IterationOutcome::Rejected;
    }
    IterationLines lines(s, false);
    lines.iterationStarting(s.sp.ITER + 1);
    const core::IterationStep step = core::iterate(inputsOf(s), s.sp);
    if (step == core::IterationStep::Rejected) {
        writeWaterActivityRejection(s.files.report);
        s.ISKIP = 1;
        return IterationOutcome::Rejected;
    }
    lines.iterationDone(s.sp);
    return step == core::IterationStep::Converged ? IterationOutcome::Converged : IterationOutcome::Continue;
}

void debyeHueckelParameters(RunState& s) { core::debyeHueckelParameters(s.sample.TEMP, s.derived); }

bool ehToPe(RunState& s) {
    core::settleEh(s.sample, s.constants, s.derived.TK);
    const bool zero = core::peSetToZero(s.sample);
    s.sp.PE = zero ? 0 : input_format::kNoPe;
    return zero;
}

}  // namespace zelkor
