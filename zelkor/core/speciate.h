#pragma once
// A water's speciation in one call: starting estimates, then iterations until
// every balance converges, the iteration limit is reached or the water
// activity leaves no water.
#include "zelkor/core/inputs.h"

namespace zelkor::core {

inline constexpr int kIterationLimit = 25;

// Told of each iteration as it runs, for a program that shows its progress.
class IterationObserver {
public:
    virtual ~IterationObserver() = default;
    // Iteration n (from 1) is about to run.
    virtual void iterationStarting(int n) = 0;
    // An iteration ran to its convergence test; one that was rejected is not told.
    virtual void iterationDone(const Speciation& sp) = 0;
};

// The constants are those at the water's temperature; the water's ANALM are
// its molalities and PEEH its pe from Eh. The outcome says how it ended.
Speciation speciate(const ThermoData& db, const Constants& k, const Water& w, IterationObserver* observer = nullptr);

// The same into sp, whatever it held, for a caller that keeps one.
void speciate(const ThermoData& db, const Constants& k, const Water& w, Speciation& sp,
              IterationObserver* observer = nullptr);

// The same, starting from an earlier speciation's molalities, activities and
// coefficients: a water a little changed from that one (its totals, pH or
// temperature) converges in few iterations. Also continues a speciation that
// met the iteration limit.
Speciation speciateFrom(const ThermoData& db, const Constants& k, const Water& w, const Speciation& start,
                        IterationObserver* observer = nullptr);

}  // namespace zelkor::core
