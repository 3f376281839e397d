#include "zelkor/run/prep.h"

#include "layout/io.h"
#include "zelkor/run/discard_sink.h"
#include "zelkor/input/sample_input.h"
#include "zelkor/report/opening_blocks.h"
#include "zelkor/run/classic_iteration.h"
#include "zelkor/thermo/equilibrium_constants.h"

namespace zelkor {

PrepOutcome prepareMolalities(RunState& s) {
    raiseEquilibriumConstants(s);
    convertUnits(s);
    if (s.ISKIP == 1) return PrepOutcome::Rejected;
    formTotals(s);
    settleRedoxAndCheck(s);
    return s.ISKIP == 1 ? PrepOutcome::Rejected : PrepOutcome::Ready;
}

void settleRedoxAndCheck(RunState& s) {
    DiscardSink discard;
    layout::Sink& out = s.files.report ? *s.files.report : discard;

    if (ehToPe(s)) writePeSetToZero(out);
    writeInitialSolutionAndRedox(s, out);
    if (s.sample.PECALC == PeSource::Eh) s.sp.PE = s.sample.PEEH;
    writeInputTotalsAndIterationHeading(s, out);

    if (!passesDataChecks(s)) {
        writeDataCheckRejection(out);
        s.sp.outcome = {core::Status::Rejected, core::Reason::DataChecks};
        s.ISKIP = 1;
        return;
    }
    debyeHueckelParameters(s);
}

}  // namespace zelkor
