#pragma once
// The model's main program: the name prompt, the files of a run, the database
// and the sample loop.
#include "layout/io.h"
#include "zelkor/run_state.h"
#include "zelkor/run/sample_steps.h"

namespace zelkor {

// Start-of-run values and the built-in tables.
void initRun(RunState& s);

// The whole program; returns the exit status (0 after a normal run).
int runProgram(layout::Source& consoleIn, layout::Sink& consoleOut);

}  // namespace zelkor
