#pragma once
// The values of the description of solution that are worked out from the
// speciation, and the values of one species as the distribution lists it.
#include <algorithm>
#include <cstdint>

#include "zelkor/core/constants.h"
#include "zelkor/core/speciation.h"
#include "zelkor/core/thermo_data.h"
#include "zelkor/core/water.h"

namespace zelkor::core {

struct SolutionDescription {
    double EPMCATC = 0, EPMANC = 0;  // computed charge sums, meq per kg of solution
    double ELECT = 0;                // electrical balance, meq per kg of water
    double CO2TOT = 0, PCO2 = 0, LOGPCO2 = 0;
    double EQEH = 0;                 // the Eh equivalent to the pe used
    double TOTALK = 0, CARBALK = 0;  // meq
};
SolutionDescription describeSolution(const ThermoData& db, const Constants& k, const PhysicalConstants& c,
                                     const Water& w, const Speciation& sp);

// A species' mg per kg of solution at molality m; 0 below MINMOL.
double speciesPpm(const ThermoData& db, const Water& w, int species, double m);

// True when k is among the first count entries of a restriction list. A count
// beyond the list's room is held to it.
template <int N>
bool inRestriction(int k, std::int32_t count, const Keyed<std::int32_t, N>& list) {
    const int n = std::min<int>(count, N);
    for (int i = 1; i <= n; ++i)
        if (list(i) == k) return true;
    return false;
}

// True when the distribution of species lists species k at molality m.
bool speciesListed(const Water& w, int k, double m);

// The log activity the distribution lists: an activity with no logarithm gets
// the mark of an absent species.
double listedLogActivity(double activity);

}  // namespace zelkor::core
