#include "zelkor/core/analysis.h"
#include "zelkor/input/sample_input.h"

namespace zelkor {

bool passesDataChecks(const RunState& s) { return core::passesDataChecks(s.sample); }

}  // namespace zelkor
