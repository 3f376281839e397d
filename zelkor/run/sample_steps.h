#pragma once
// One sample in two steps. The first reads the sample's records in input order
// and applies its option records, which change the run's tables for every later
// sample; it must run in input order. The second computes the sample from what
// the first left in the state, and writes its report.
#include "zelkor/run_state.h"

namespace zelkor {

enum class SampleStart {
    Ready,     // records read; the sample can be computed
    Rejected,  // a record could not be read; the report says why
    End,       // the input ended where a title would start (or after a blank last line)
    Failed,    // the title could not be read; the console says so and the run ends
};

enum class SampleEnd {
    Converged,     // reported in full
    NotConverged,  // the iteration limit was reached; the report says so
    Rejected,      // units, data checks or water activity ended it; the report says why
};

// Reads the title and the sample's records (ISKIP = 1 when rejected).
SampleStart startSample(RunState& s);

// Units, totals, redox start, checks, the iteration and the report.
SampleEnd finishSample(RunState& s);

// How a run of samples ended, whichever way its samples were computed.
enum class RunOutcome {
    AllReported,      // every sample reported in full
    SomeNotReported,  // at least one sample rejected or not converged
    Failed,           // a title could not be read: the run stopped there
};

// Tells the outcome of a run from the outcomes of its samples, in any order.
class RunTally {
public:
    void started(SampleStart start) {
        if (start == SampleStart::Rejected) notReported_ = true;
        if (start == SampleStart::Failed) failed_ = true;
    }
    void finished(SampleEnd end) {
        if (end != SampleEnd::Converged) notReported_ = true;
    }
    RunOutcome outcome() const {
        if (failed_) return RunOutcome::Failed;
        return notReported_ ? RunOutcome::SomeNotReported : RunOutcome::AllReported;
    }

private:
    bool notReported_ = false;
    bool failed_ = false;
};

// Told of every sample the loop meets, once its steps are done. The end is
// meaningful only when the start was Ready. A parallel run (pipeline.h) tells
// it on one thread, in input order, once the sample's text has reached the
// run's sinks; s is then that sample's own state, which the hook only reads
// (the reader may be copying its tables at that moment).
class SampleHook {
public:
    virtual ~SampleHook() = default;
    virtual void sampleDone(RunState& s, SampleStart start, SampleEnd end) = 0;
};

// Every sample of the open input in order, until the input ends at a title
// or a title cannot be read (Failed, after telling the hook).
RunOutcome runSamples(RunState& s, SampleHook* hook = nullptr);

}  // namespace zelkor
