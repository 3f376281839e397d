// Placeholder until the run driver lands.
#include "zelkor/driver.h"

namespace zelkor {

void initRun(RunState&) {}
bool runSamples(RunState&) { return true; }
int runProgram(layout::Source&, layout::Sink&) { return 0; }

}  // namespace zelkor
