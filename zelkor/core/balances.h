#pragma once
// The mass balances of one iteration, in the order the iteration runs them.
#include "zelkor/core/inputs.h"

namespace zelkor::core {

// Dissolved sulfide against the analytical sulfide in slot 17.
void sulfideBalance(const Inputs& in, Speciation& sp);

// Iron and manganese, gated on a usable pe and a positive total.
void ironBalance(const Inputs& in, Speciation& sp);
void manganeseBalance(const Inputs& in, Speciation& sp);

// Silica through manganese, the oxygen and methane activities, lithium,
// strontium and barium, and AHINV.
void cationBalances(const Inputs& in, Speciation& sp);

// The five anion balances; carbonate honours the alkalinity option.
void carbonateBalance(const Inputs& in, Speciation& sp);
void sulfateBalance(const Inputs& in, Speciation& sp);
void fluorideBalance(const Inputs& in, Speciation& sp);
void phosphateBalance(const Inputs& in, Speciation& sp);
void chlorideBalance(const Inputs& in, Speciation& sp);
void anionBalances(const Inputs& in, Speciation& sp);

// S1..S5: carbonate, sulfate, fluoride, phosphate and chloride as the
// molalities stand, each complex with its units of the ligand.
struct BalanceSums {
    double S[5];
};
BalanceSums massBalanceSums(const Inputs& in, const Speciation& sp);

}  // namespace zelkor::core
