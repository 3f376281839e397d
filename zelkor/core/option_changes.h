#pragma once
// The analytical log K expressions in use and the reactions whose DH or LOGKTO
// an option record altered: together with the database they fix every log K
// at a temperature.
#include <cstdint>

#include "zelkor/core/sizes.h"

namespace zelkor::core {

struct OptionChanges {
    std::int32_t NANAL = kBuiltInExpressions;
    Keyed<std::int32_t, kMaxExpressions> ANLIST;  // reactions with an expression
    Keyed2<double, 6, kReactions> COEF;           // A..F of each expression
    std::int32_t NDHALT = 0;
    Keyed<std::int32_t, kMaxAlterations> DHALT;  // reactions whose DH was changed
    std::int32_t NLKALT = 0;
    Keyed<std::int32_t, kMaxAlterations> LKALT;  // reactions whose LOGKTO was changed
};

}  // namespace zelkor::core
