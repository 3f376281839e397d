#pragma once
// The redox level of a sample: Eh to pe in the preparation, and the pe values,
// electron activity and oxygen and methane activities of each iteration.
#include "zelkor/core/inputs.h"

namespace zelkor::core {

// 10 to the power x, held below overflow so an extreme pe never turns into
// inf, or into a NaN downstream.
double tenTo(double x);

// Corrects EH from the calomel and ZoBell readings and computes PEEH, the pe
// of that Eh at TK kelvin (no pe when no Eh was measured).
void settleEh(Water& w, const PhysicalConstants& c, double TK);

// True when iron or manganese is given without a pe source: the pe is then 0.
bool peSetToZero(const Water& w);

// The pe the iteration starts from.
double startingPe(const Water& w);

// PEDOX and PESATO from dissolved oxygen, and PE for sources 2 and 3.
void peFromDissolvedOxygen(const Inputs& in, Speciation& sp);

// PES from the sulfate/sulfide couple (PE for source 4), then AE.
void peFromSulfide(const Inputs& in, Speciation& sp);
void electronActivity(Speciation& sp);

// Activities of dissolved oxygen (70) and methane (71).
void oxygenAndMethane(const Inputs& in, Speciation& sp);

}  // namespace zelkor::core
