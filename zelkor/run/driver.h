#pragma once
// The model's main program: the name prompt, the files of a run, the database
// and the sample loop.
#include <string>

#include "layout/io.h"
#include "zelkor/run_state.h"
#include "zelkor/run/sample_steps.h"

namespace zelkor {

// Start-of-run values and the built-in tables.
void initRun(RunState& s);

// The sample loop over an open input file, then how its reading stopped: a
// read error or an over-long line is told on the console under the name path.
// Returns false when the run ended on an error.
bool runInputFile(RunState& s, layout::FileSource& input, const std::string& path);

// The whole program; returns the exit status (0 after a normal run).
int runProgram(layout::Source& consoleIn, layout::Sink& consoleOut);

}  // namespace zelkor
