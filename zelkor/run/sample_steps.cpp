#include "zelkor/run/sample_steps.h"

#include "layout/input_records.h"
#include "layout/layout.h"
#include "zelkor/input/sample_input.h"
#include "zelkor/report/converged_report.h"
#include "zelkor/run/prep.h"
#include "zelkor/speciation/iteration.h"
#include "zelkor/report/report_layouts.h"

namespace zelkor {

namespace {

constexpr int kIterationLimit = 25;

}  // namespace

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
    static const layout::Layout kRunning("(5X,A,\\)");
    static const layout::Layout kNoConvergence(report_layouts::kNoConvergence);
    if (prepareMolalities(s) == PrepOutcome::Rejected) return SampleEnd::Rejected;
    set(s);
    for (;;) {
        if (s.files.showProgress) layout::write(*s.files.console, kRunning, "*** MODEL RUNNING . . . ");
        const IterationOutcome step = model(s);
        if (step == IterationOutcome::Rejected) return SampleEnd::Rejected;
        if (s.sp.ITER >= kIterationLimit) {
            layout::write(*s.files.report, kNoConvergence);
            return SampleEnd::NotConverged;
        }
        if (step == IterationOutcome::Continue) continue;
        print(s);
        if (s.sample.IDEL(4) == 0) sat(s);
        return SampleEnd::Converged;
    }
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
