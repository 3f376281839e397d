#pragma once
// The update every mass balance shares: the ratio of each complex to the free
// species, the free species from the total, then the complexes from it.
#include "zelkor/core/complex_tables.h"
#include "zelkor/core/inputs.h"

namespace zelkor::core {

using Ratios = double[kMaxComplexRows];

// R_j = molality of complex j per unit activity of the free species.
void complexRatios(const Inputs& in, const Speciation& sp, const Balance& b, Ratios& R);

// Sum of the ratios in table order, from zero.
double ratioSum(const Balance& b, const Ratios& R);

// The units beyond the first of the complexes that hold several units of the
// free species (their multiplicity), in table order, from zero.
double extraUnits(const Balance& b, const Ratios& R);

// Sets the free species to mFree and every complex to R_j times its activity.
void finishBalance(Speciation& sp, const Balance& b, const Ratios& R, double mFree);

// The whole update. adjust(R) applies the balance's own extra factors to the ratios.
template <class Adjust>
void updateBalance(const Inputs& in, Speciation& sp, const Balance& b, double total, Adjust adjust) {
    Ratios R;
    complexRatios(in, sp, b, R);
    adjust(R);
    const double extra = extraUnits(b, R);
    const double sum = ratioSum(b, R);
    finishBalance(sp, b, R, total / (sp.GAMMA(b.free) * (extra + sum) + 1));
}

inline void updateBalance(const Inputs& in, Speciation& sp, const Balance& b, double total) {
    updateBalance(in, sp, b, total, [](Ratios&) {});
}

}  // namespace zelkor::core
