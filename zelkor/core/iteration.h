#pragma once
// The speciation iteration: starting estimates and one iteration at a time.
#include "zelkor/core/inputs.h"

namespace zelkor::core {

// Starting estimates from the water's molalities and pe; ITER = 0.
void startingEstimates(const Inputs& in, Speciation& sp);

// The water's totals, pH and starting pe put into an earlier speciation
// (its molalities, activities and coefficients stay as the first guess);
// ITER = 0.
void warmStart(const Inputs& in, Speciation& sp);

enum class IterationStep {
    Continue,   // not converged yet (or fewer than two iterations done)
    Converged,  // every balance within its criterion, after at least two iterations
    Rejected,   // the water activity came out not positive: the sample cannot go on
};

// One iteration: activity terms, pe, every mass balance and the convergence
// test. Advances ITER, sets NOCONV (1 when rejected).
IterationStep iterate(const Inputs& in, Speciation& sp);

// Debye-Hueckel A and B at a temperature (DHAA, DHBB of the constants).
void debyeHueckelParameters(double temperature, Constants& k);

}  // namespace zelkor::core
