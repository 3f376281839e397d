#include "zelkor/run/sample_steps.h"

#include "layout/input_records.h"
#include "layout/layout.h"
#include "zelkor/input/sample_input.h"
#include "zelkor/report/converged_report.h"
#include "zelkor/run/prep.h"
#include "zelkor/run/reaction_step.h"
#include "zelkor/report/opening_blocks.h"
#include "zelkor/run/classic_iteration.h"
#include "zelkor/report/report_layouts.h"

namespace zelkor {

SampleStart startSample(RunState& s) {
    static const layout::Layout kTitleFailed("(5X,'ERROR ON READING TITLE (1ST RECORD) FROM FILE ',A11)");
    const layout::ReadResult res = layout::readTitle(*s.files.input, s.sample.TITLE);
    if (res == layout::ReadResult::End) return SampleStart::End;
    if (res == layout::ReadResult::Failure) {
        layout::write(*s.files.console, kTitleFailed, s.files.INFILE);
        return SampleStart::Failed;
    }
    s.ISKIP = 0;
    if (!readSampleRecords(s)) return SampleStart::End;
    return s.ISKIP == 1 ? SampleStart::Rejected : SampleStart::Ready;
}

SampleEnd finishSample(RunState& s) {
    static const layout::Layout kNoConvergence(report_layouts::kNoConvergence);
    if (prepareMolalities(s) == PrepOutcome::Rejected) return SampleEnd::Rejected;
    IterationLines lines(s, true);
    core::speciate(s.db, s.derived, s.sample, s.sp, &lines);
    switch (s.sp.outcome.status) {
        case core::Status::Rejected:
            writeWaterActivityRejection(s.files.report);
            s.ISKIP = 1;
            return SampleEnd::Rejected;
        case core::Status::NotConverged:
            if (s.files.report != nullptr) layout::write(*s.files.report, kNoConvergence);
            return SampleEnd::NotConverged;
        case core::Status::Converged: break;
    }
    writeSolutionReport(s);
    if (s.sample.IDEL(4) == 0) writeSaturationIndices(s);
    if (s.reaction != nullptr) writeReaction(s);
    return SampleEnd::Converged;
}

RunOutcome runSamples(RunState& s, SampleHook* hook) {
    RunTally tally;
    for (;;) {
        const SampleStart start = startSample(s);
        tally.started(start);
        if (start == SampleStart::End) return tally.outcome();
        const SampleEnd end = start == SampleStart::Ready ? finishSample(s) : SampleEnd::Rejected;
        if (start == SampleStart::Ready) tally.finished(end);
        if (hook != nullptr) hook->sampleDone(s, start, end);
        if (start == SampleStart::Failed) return tally.outcome();
    }
}

}  // namespace zelkor
