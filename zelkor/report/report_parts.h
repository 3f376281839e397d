#pragma once
// The blocks of the report of a converged sample, in the order print and sat
// write them.
#include <algorithm>
#include <cstdint>

#include "zelkor/run_state.h"

namespace zelkor {

// Title, description of solution and the pe line.
void writeDescription(RunState& s);

// Distribution of species; refreshes LOGACT for every species at or above MINMOL.
void writeSpeciesDistribution(RunState& s);

// Mole ratios; raises ANALM and M of the ratio species to at least 1e-30.
void writeMoleRatios(RunState& s);

// Log IAP of every reaction of the formula table. The pe-dependent reactions
// get -6000 when |pe| is 20 or more; the result tells whether that happened.
bool logIonActivityProducts(const RunState& s, Keyed<double, kReactions>& LOGIAP);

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
