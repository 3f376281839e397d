#pragma once
// A water's analysis made into molalities, with the sums the computation and
// the report take from it, and the checks that point at bad input.
#include <cstdint>

#include "zelkor/core/outcome.h"
#include "zelkor/core/thermo_data.h"
#include "zelkor/core/water.h"

namespace zelkor::core {

// The molalities (ANALM), their logarithms, mg per litre and the dissolved
// solids of the input species from their concentrations in units (a units
// code: MMOLE/L .. MOLE/KG; 0 is "not analysed"). Rejected, with the reason,
// for an unknown code, a negative concentration (the first input species that
// holds one), volume units without a positive density, or dissolved solids
// that leave no water; a status other than Rejected means it went through.
Outcome convertUnits(const ThermoData& db, std::int32_t units, const Keyed<double, kSpecies>& concentrations,
                     Water& w);

// TDS and the analytical charge sums EPMCAT and EPMAN from the molalities.
void formTotals(const ThermoData& db, Water& w);

// False when the pH lies outside 3..11 or the charge imbalance exceeds 30 %
// (unless the water asks to skip the checks): such input is likely wrong.
bool passesDataChecks(const Water& w);

}  // namespace zelkor::core
