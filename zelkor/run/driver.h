#pragma once
// The model's main program: the name prompt or the command line, the files of
// a run, the database and the sample loop.
#include <string>

#include "layout/io.h"
#include "zelkor/run/command_line.h"
#include "zelkor/run/sample_steps.h"
#include "zelkor/run_state.h"

namespace zelkor {

// Start-of-run values and the built-in tables.
void initRun(RunState& s);

// The sample loop over an open input file, on `jobs` threads, then how its
// reading stopped: a read error or an over-long line is told under the name
// path, on errors (or else the console). Failed when the run ended on an error.
RunOutcome runInputFile(RunState& s, layout::FileSource& input, const std::string& path, int jobs = 1,
                        layout::Sink* errors = nullptr);

// The dialogue; returns the exit status.
int runProgram(layout::Source& consoleIn, layout::Sink& consoleOut);

// A run the command line asked for (action Run); returns the exit status.
int runCommandLine(const CommandLine& line, layout::Sink& standardOutput, layout::Sink& standardError);

}  // namespace zelkor
