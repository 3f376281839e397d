#pragma once
// Reactions of a water: equilibrium with minerals and gases, a change of
// temperature, reactants added, waters mixed, and the charge balanced by one
// constituent or by pH. Each is solved by Newton's method over its unknowns
// (pH, the amounts of the phases, the total of one constituent), every step
// a full speciation at the totals of that step.
//
// The reacted water keeps the electrical balance the speciation of the
// starting water gave (a mix keeps the mixed balance) and the pe source of
// the starting water (a water without a pe keeps none; oxygen gas sets the
// pe). Its carbon is given as total carbon. Water mass is taken as constant:
// amounts are moles per kilogram of the starting water.
#include <optional>
#include <string>
#include <vector>

#include "zelkor/core/constants.h"
#include "zelkor/core/gases.h"
#include "zelkor/core/option_changes.h"
#include "zelkor/core/phases.h"
#include "zelkor/core/speciation.h"
#include "zelkor/core/thermo_data.h"
#include "zelkor/core/water.h"

namespace zelkor::core {

// What reactions are computed with: the database, the run's option changes
// and the physical constants.
struct Model {
    const ThermoData& db;
    const OptionChanges& changes;
    const PhysicalConstants& phys;
};

// A water prepared for its speciation (molalities, PEEH), with the constants
// at its temperature.
struct StartingWater {
    const Water& w;
    const Constants& k;
};

struct MineralTarget {
    int reaction = 0;
    double si = 0;
    std::optional<double> available;  // mol per kg of water that can dissolve; empty: unlimited
};

struct GasTarget {
    Gas gas = Gas::CO2;
    double logP = 0;  // log10 of the partial pressure, atm
};

struct Phases {
    std::vector<MineralTarget> minerals;
    std::vector<GasTarget> gases;
};

struct PhaseAmount {
    int reaction = 0;  // the mineral; 0 for a gas
    Gas gas = Gas::CO2;
    double target = 0;   // SI, or log partial pressure
    double moles = 0;    // dissolved (+) or precipitated or given off (-), mol per kg of water
    double reached = 0;  // SI or log partial pressure at the end
    bool exhausted = false;  // all that was available dissolved, and it stays undersaturated
};

enum class ReactionStatus { Solved, NotConverged, Invalid };

enum class ReactionReason {
    None,
    StartNotConverged,  // the starting water's own speciation does not converge
    UnknownMineral,     // subject: the name given
    NoConstant,         // the mineral's log K is the database's placeholder
    ExchangeMineral,    // the mineral's formula has an exchange term
    ElectronMineral,    // the mineral's reaction takes electrons
    NeedsPe,            // a pe-dependent mineral in a water without a pe
    NegativeAvailable,  // a mineral's amount available is below zero
    UnknownGas,         // subject: the name given
    NoOxygenReaction,   // the model has no constant for the oxygen couple
    UnknownFormula,     // subject: the formula
    NotCarried,         // subject: the element
    NotNeutral,         // subject: the formula
    FractionsNotOne,    // mixing fractions do not sum to 1 (or one is negative)
    NoWaters,           // nothing to mix
    NegativeTotal,      // keynumber: the input species whose total would go below zero
    UnknownConstituent, // charge balance by a species that is no input species
    CannotBalance,      // no value of the adjusted constituent or pH balances the charge
    Speciation,         // a speciation on the way did not converge or left no water
    Singular,           // the phases are not independent (two of one composition)
    StepLimit,          // no convergence within the step limit
};

struct ReactionOutcome {
    ReactionStatus status = ReactionStatus::Invalid;
    ReactionReason reason = ReactionReason::None;
    int keynumber = 0;
    std::string subject;
};

// A reacted water: its totals as molalities (carbon in the bicarbonate slot
// as total carbon), its pH and conditions, the constants at its temperature,
// and its speciation.
struct Reacted {
    ReactionOutcome outcome;
    Water water;
    Constants k;
    Speciation sp;
    std::vector<PhaseAmount> phases;
    int steps = 0;        // Newton steps
    int speciations = 0;  // speciations, every one counted
    int iterations = 0;   // speciation iterations in all
};

// Equilibrium with the phases, at the temperature when one is given (else the water's).
Reacted equilibrate(const Model& m, StartingWater start, const Phases& phases,
                    std::optional<double> temperature = std::nullopt);

struct Reactant {
    std::string formula;
    double coefficient = 1;  // moles of it per unit of amount
};

// One result per amount: the reactants times that amount (mol per kg of
// water) added to the starting water.
std::vector<Reacted> react(const Model& m, StartingWater start, const std::vector<Reactant>& reactants,
                           const std::vector<double>& amounts, std::optional<double> temperature = std::nullopt);

struct MixPart {
    StartingWater water;
    double fraction = 0;  // of the mix's water mass
};

// Waters mixed by fractions summing to 1, at the temperature given or the
// fraction-weighted mean.
Reacted mix(const Model& m, const std::vector<MixPart>& parts, std::optional<double> temperature = std::nullopt);

// The water with its computed charge balance made zero by the total of one
// input species (its keynumber; HCO3 adjusts the total carbon), the pH staying,
// or by pH (keynumber 0).
Reacted balanceCharge(const Model& m, StartingWater start, int species);

// The charge sum of a speciation, mol per kg of water, and the sum of the
// charges' magnitudes it is judged against.
double chargeSum(const ThermoData& db, const Speciation& sp);
double chargeMagnitude(const ThermoData& db, const Speciation& sp);

}  // namespace zelkor::core
