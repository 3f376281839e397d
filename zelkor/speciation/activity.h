#pragma once
// Water activity, ionic strength and activity coefficients of one iteration,
// and the Debye-Hueckel A and B of a sample.
#include "zelkor/run_state.h"

namespace zelkor {

// AH2O and LAH2O from the molalities. False when the water activity is not
// positive: its logarithm is then undefined and the sample cannot go on.
bool waterActivity(RunState& s);

// MU and every GAMMA from the molalities and DHAA, DHBB.
void activityCoefficients(RunState& s);

}  // namespace zelkor
