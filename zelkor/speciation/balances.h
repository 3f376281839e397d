#pragma once
// The mass balances of one iteration, in the order the iteration runs them.
#include "zelkor/run_state.h"

namespace zelkor {

// Dissolved sulfide against the analytical sulfide in slot 17.
void sulfideBalance(RunState& s);

// Iron and manganese, gated on a usable pe and a positive total.
void ironBalance(RunState& s);
void manganeseBalance(RunState& s);

// Silica through manganese, the oxygen and methane activities, lithium,
// strontium and barium, and AHINV.
void cationBalances(RunState& s);

// The five anion balances; carbonate honours the alkalinity option.
void carbonateBalance(RunState& s);
void sulfateBalance(RunState& s);
void fluorideBalance(RunState& s);
void phosphateBalance(RunState& s);
void chlorideBalance(RunState& s);
void anionBalances(RunState& s);

// S1..S5: carbonate, sulfate, fluoride, phosphate and chloride as the
// molalities stand, each complex with its units of the ligand.
struct BalanceSums {
    double S[5];
};
BalanceSums massBalanceSums(const RunState& s);

}  // namespace zelkor
