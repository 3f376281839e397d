#pragma once
// The blocks of the report of a converged sample, in the order print and sat
// write them.
#include <algorithm>
#include <cstdint>

#include "zelkor/run_state.h"

namespace zelkor {

// The values of the description of solution that the report works out itself.
struct SolutionDescription {
    double EPMCATC = 0, EPMANC = 0;  // computed charge sums, meq per kg of solution
    double ELECT = 0;                // electrical balance, meq per kg of water
    double CO2TOT = 0, PCO2 = 0, LOGPCO2 = 0;
    double EQEH = 0;                 // the Eh equivalent to the pe used
    double TOTALK = 0, CARBALK = 0;  // meq
};
SolutionDescription describeSolution(const RunState& s);

// Title, description of solution and the pe line.
void writeDescription(RunState& s);

// A species' mg per kg of solution at molality m; 0 below MINMOL.
double speciesPpm(const RunState& s, int k, double m);

// True when the distribution of species lists species k at molality m.
bool speciesListed(const RunState& s, int k, double m);

// The log activity the distribution lists: an activity with no logarithm gets
// the mark of an absent species.
double listedLogActivity(double activity);

// Distribution of species; refreshes LOGACT for every species at or above MINMOL.
void writeSpeciesDistribution(RunState& s);

// The three columns of the mole ratios block: chloride against the ratio
// species then CA/MG and NA/K, analytical and computed, and the log activity ratios.
struct MoleRatios {
    Keyed<double, 10> RATANAL, RATCOMP;
    Keyed<double, 8> RATLOG;
};

// Raises ANALM and M of the ratio species to at least 1e-30, so that every
// divisor is positive; the raised values stay for the saturation indices.
void raiseRatioSpecies(RunState& s);
MoleRatios moleRatios(const RunState& s);

// Mole ratios; raises the ratio species first.
void writeMoleRatios(RunState& s);

// Log IAP of every reaction of the formula table. The pe-dependent reactions
// get -6000 when |pe| is 20 or more; the result tells whether that happened.
bool logIonActivityProducts(const RunState& s, Keyed<double, kReactions>& LOGIAP);

// One line of the saturation-index table: the full line when every power of
// ten it forms fits an E field, the short one (log IAP, log KT, their
// difference) while the log IAP is within 5000, else none. A mineral whose
// log KT prints as the database's placeholder has no constant: the table
// leaves it out, as it leaves out one with an absent constituent.
struct SaturationLine {
    enum class Form { Full, Short, None };
    Form form = Form::None;
    double IAP = 0, KT = 0, LOGIAP = 0, LOGKT = 0, RATIO = 0;
    double SI = 0;  // LOG IAP/KT as the line prints it
    bool noConstant = false;
};
SaturationLine saturationLine(const RunState& s, const Keyed<double, kReactions>& LOGIAP, int r);

// True when the saturation-index table lists reaction r (given a line).
bool mineralListed(const RunState& s, int r);

// True when k is among the first count entries of a restriction list. A count
// beyond the list's room is held to it.
template <int N>
bool inRestriction(int k, std::int32_t count, const Keyed<std::int32_t, N>& list) {
    const int n = std::min<int>(count, N);
    for (int i = 1; i <= n; ++i)
        if (list(i) == k) return true;
    return false;
}

}  // namespace zelkor
