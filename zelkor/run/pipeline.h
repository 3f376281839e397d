#pragma once
// A run's samples computed on several threads with the output of a run in one
// state: the same report and console text, byte for byte, in input order.
#include "zelkor/run/sample_steps.h"
#include "zelkor/run_state.h"

namespace zelkor {

// Runs every sample of s.files.input, as runSamples does, from the state s
// holds (database loaded, start of run), writing to s.files.report and
// s.files.console, on `jobs` computing threads (1: on the calling thread).
// The hook, if any, is told of each sample in input order on one thread.
// Memory is bounded by the samples in flight, not by the input.
RunOutcome runPipeline(RunState& s, int jobs, SampleHook* hook = nullptr);

}  // namespace zelkor
