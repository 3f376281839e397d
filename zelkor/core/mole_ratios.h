#pragma once
// The mole ratios of a water: chloride against the major ions and CA/MG and
// NA/K, analytical and computed, and the log activity ratios of the
// stability diagrams.
#include <array>

#include "zelkor/core/sizes.h"
#include "zelkor/core/speciation.h"
#include "zelkor/core/water.h"

namespace zelkor::core {

// Chloride (species 5) is compared with these: CA, MG, NA, K, AL, FE, SO4, HCO3.
inline constexpr std::array<int, 8> RATIOSPECIES{1, 2, 3, 4, 51, 8, 6, 7};

struct MoleRatios {
    Keyed<double, 10> RATANAL, RATCOMP;
    Keyed<double, 8> RATLOG;
};

// The ratios from the analytical and computed molalities and the log
// activities given (each ratio species' molality at least 1e-30, so that
// every divisor is positive).
MoleRatios moleRatios(const Keyed<double, kSpecies>& ANALM, const Keyed<double, kSpecies>& M,
                      const Keyed<double, kSpecies>& LOGACT, double PH);

// The ratios of a speciation by themselves: the ratio species' molalities
// raised on copies, and each log activity that of its activity (-30 for a
// raised species).
MoleRatios moleRatiosOf(const Water& w, const Speciation& sp);

}  // namespace zelkor::core
