#include "zelkor/prep.h"

namespace zelkor {

// Placeholder until the redox start and opening blocks land.
void settleRedoxAndCheck(RunState&) {}

}  // namespace zelkor
