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
    End,       // the input ended where a title would start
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

// Told of every sample the loop meets, once its steps are done. The end is
// meaningful only when the start was Ready.
class SampleHook {
public:
    virtual ~SampleHook() = default;
    virtual void sampleDone(RunState& s, SampleStart start, SampleEnd end) = 0;
};

// Every sample of the open input in order, until the input ends at a title
// (true) or a title cannot be read (false, after telling the hook).
bool runSamples(RunState& s, SampleHook* hook = nullptr);

}  // namespace zelkor
