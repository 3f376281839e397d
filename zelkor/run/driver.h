#pragma once
// The model's main program: the name prompt, the files of a run, the database
// and the sample loop.
#include "layout/io.h"
#include "zelkor/run_state.h"

namespace zelkor {

// Start-of-run values and the built-in tables.
void initRun(RunState& s);

// The sample loop over the open files of s, until the input ends at a title.
// Returns false when the run ended on an error (an unreadable title).
bool runSamples(RunState& s);

// The whole program; returns the exit status (0 after a normal run).
int runProgram(layout::Source& consoleIn, layout::Sink& consoleOut);

}  // namespace zelkor
