#pragma once
// Water activity, ionic strength and activity coefficients of one iteration,
// and the Debye-Hueckel A and B of a sample.
#include "zelkor/core/inputs.h"

namespace zelkor::core {

// AH2O and LAH2O from the molalities. False when the water activity is not
// positive: its logarithm is then undefined and the sample cannot go on.
bool waterActivity(Speciation& sp);

// MU and every GAMMA from the molalities and DHAA, DHBB.
void activityCoefficients(const Inputs& in, Speciation& sp);

}  // namespace zelkor::core
