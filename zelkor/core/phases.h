#pragma once
// The minerals a water can be brought to equilibrium with, and what a mole
// of each adds to the water: the reactions of the saturation indices, read
// in the model's totals.
#include <string_view>

#include "zelkor/core/constants.h"
#include "zelkor/core/reactions.h"
#include "zelkor/core/thermo_data.h"

namespace zelkor::core {

// Moles of each total per mole of a phase or reactant, indexed as a water's
// ANALM: the slot of each input species, carbon in the bicarbonate slot.
using Composition = Keyed<double, kSpecies>;

// The total slot a species of the formula table belongs to; 0 for the
// hydroxide ion, whose hydrogen and oxygen follow from the balances.
int totalSlotOf(int species);

enum class MineralProblem {
    None,
    Unknown,      // no mineral reaction of that name or keynumber
    NoConstant,   // the database holds the placeholder log K for it
    Exchange,     // its formula has an exchange-cation term of no fixed stoichiometry
    Electrons,    // its reaction takes electrons, which the model keeps no balance of
};

struct MineralPhase {
    int reaction = 0;
    Composition adds;  // per mole dissolved
    double stoichiometricSum = 0;  // moles of species per mole of mineral
    bool redox = false;            // its log IAP needs a pe
};

// The mineral reaction named (as the database spells it, without regard to
// case), or 0.
int mineralNamed(const ThermoData& db, std::string_view name);

// Reaction r as a phase; the problem says why it cannot be one.
MineralProblem mineralPhase(const ThermoData& db, int r, MineralPhase& out);

}  // namespace zelkor::core
