#pragma once
// The redox level of a sample: Eh to pe in the preparation, and the pe values,
// electron activity and oxygen and methane activities of each iteration.
#include "zelkor/run_state.h"

namespace zelkor {

// 10 to the power x, held below overflow so an extreme pe never turns into
// inf, or into a NaN downstream.
double tenTo(double x);

// Corrects EH from the calomel and ZoBell readings, computes PEEH and sets the
// starting PE. True when iron or manganese is given without a pe source (PE is
// then 0 and the report says so).
bool ehToPe(RunState& s);

// PEDOX and PESATO from dissolved oxygen, and PE for sources 2 and 3.
void peFromDissolvedOxygen(RunState& s);

// PES from the sulfate/sulfide couple (PE for source 4), then AE.
void peFromSulfide(RunState& s);
void electronActivity(RunState& s);

// Activities of dissolved oxygen (70) and methane (71).
void oxygenAndMethane(RunState& s);

}  // namespace zelkor
