#pragma once
// The update every mass balance shares: the ratio of each complex to the free
// species, the free species from the total, then the complexes from it.
#include "zelkor/speciation/complex_tables.h"
#include "zelkor/run_state.h"

namespace zelkor {

using Ratios = double[kMaxComplexRows];

// R_j = molality of complex j per unit activity of the free species.
void complexRatios(const RunState& s, const Balance& b, Ratios& R);

// Sum of the ratios in table order, from zero.
double ratioSum(const Balance& b, const Ratios& R);

// The units beyond the first of the complexes that hold several units of the
// free species (their multiplicity), in table order, from zero.
double extraUnits(const Balance& b, const Ratios& R);

// Sets the free species to mFree and every complex to R_j times its activity.
void finishBalance(RunState& s, const Balance& b, const Ratios& R, double mFree);

// The whole update. adjust(R) applies the balance's own extra factors to the ratios.
template <class Adjust>
void updateBalance(RunState& s, const Balance& b, double total, Adjust adjust) {
    Ratios R;
    complexRatios(s, b, R);
    adjust(R);
    const double extra = extraUnits(b, R);
    const double sum = ratioSum(b, R);
    finishBalance(s, b, R, total / (s.sp.GAMMA(b.free) * (extra + sum) + 1));
}

inline void updateBalance(RunState& s, const Balance& b, double total) {
    updateBalance(s, b, total, [](Ratios&) {});
}

}  // namespace zelkor
