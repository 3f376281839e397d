#pragma once
// The thermochemical database: NUMSP species and NUMRX reactions by keynumber.
// Loaded once; a run's DELH and TABL changes alter its own copy of DH and LOGKTO.
#include <cstdint>

#include "zelkor/core/sizes.h"

namespace zelkor::core {

struct ThermoData {
    Keyed<Name, kSpecies> NSPEC;
    Keyed<std::int32_t, kSpecies> Z;
    Keyed<double, kSpecies> GFW;
    Keyed<double, kSpecies> DHA;
    Keyed<Name, kReactions> NREACT;
    Keyed<double, kReactions> DH;
    Keyed<double, kReactions> LOGKTO;
};

}  // namespace zelkor::core
