#pragma once
// Newton's method over a reaction's unknowns: pH (or the total of one
// constituent) against the charge balance, and the amount of each phase
// against its saturation index or partial pressure. Each evaluation is a
// speciation to tight criteria, started from the speciation before it.
#include <limits>
#include <vector>

#include "zelkor/core/equilibrate.h"

namespace zelkor::core {

// Criteria of the five anion balances in a reaction's speciations, and the
// relative tolerance of the charge balance and of the phase targets.
inline constexpr double kInnerCriterion = 1e-11;
inline constexpr double kTolerance = 1e-10;

// Speciation until converged, continuing past the iteration limit a few
// times; counts into the totals given.
bool speciateTightly(const ThermoData& db, const Constants& k, const Water& w, const Speciation* from,
                     Speciation& out, int& speciations, int& iterations);

// The starting water speciated tightly: its totals (carbon as total carbon)
// and its charge sum.
struct Start {
    Water w;
    Constants k;
    Speciation sp;
    Composition totals;
    double charge = 0;
};
bool settleStart(const Model& m, StartingWater s, Start& out, int& speciations, int& iterations);

// The water reactions compute with at temperature T (constants k): total
// carbon, no input checks, tight criteria, the Eh as settled (its pe at T).
Water reactionWater(const Model& m, const Water& from, double T, const Constants& k);

struct SolvePhase {
    enum class Kind { Mineral, CO2 } kind = Kind::Mineral;
    MineralPhase mineral;  // for a mineral
    Composition adds;      // per mole
    double target = 0;
    double available = std::numeric_limits<double>::infinity();
    double initial = 0;
};

struct Problem {
    Water water;  // totals are set per step
    Constants k;
    Composition totals;    // before the phases
    double chargeTarget = 0;
    bool pHFree = true;    // else the total at adjustSlot is the unknown
    int adjustSlot = 0;
    std::vector<SolvePhase> phases;
};

// Solves from the given speciation; fills the reacted water and its phases.
void solve(const Model& m, const Problem& p, const Water& fromWater, const Speciation& fromSp, Reacted& out);

// The reacted water's report values: its logarithms, mg/L and sums from its totals.
bool finishWater(const ThermoData& db, Water& w);

}  // namespace zelkor::core
