#include "zelkor/prep.h"

namespace zelkor {

// Placeholder until the unit cascade lands.
void convertUnits(RunState&) {}
void formTotals(RunState&) {}

}  // namespace zelkor
