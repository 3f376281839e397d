#pragma once
// What a speciation is computed from: the database, the constants at the
// water's temperature and the water. Each step of the iteration reads these
// and writes the speciation it is given.
#include "zelkor/core/constants.h"
#include "zelkor/core/speciation.h"
#include "zelkor/core/thermo_data.h"
#include "zelkor/core/water.h"

namespace zelkor::core {

struct Inputs {
    const ThermoData& db;
    const Constants& k;
    const Water& w;
};

}  // namespace zelkor::core
