#pragma once
// A water's speciation: every quantity the iteration computes.
#include <cstdint>

#include "zelkor/core/outcome.h"
#include "zelkor/core/sizes.h"
#include "zelkor/core/totals.h"

namespace zelkor::core {

struct Speciation {
    Keyed<double, kSpecies> M;
    Keyed<double, kSpecies> ACT;
    Keyed<double, kSpecies> GAMMA;
    double AH2O = 1, LAH2O = 0, MU = 0;
    double AE = 0, AHINV = 0;
    double PE = 100, PES = 100, PEDOX = 100, PESATO = 100;
    double ALKIN = 0;
    ByTotal<double> TOT;
    double LOGACH4 = 0;
    Keyed<double, 5> RESID;
    std::int32_t ITER = 0;
    std::int32_t NOCONV = 1;
    Outcome outcome;
};

}  // namespace zelkor::core
