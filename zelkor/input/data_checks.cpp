#include <cmath>

#include "zelkor/input/sample_input.h"

namespace zelkor {

// A pH outside 3..11 or a charge imbalance above 30 % points at bad input.
bool passesDataChecks(const RunState& s) {
    if (s.sample.ERRCHK == 1) return true;
    const double ph = s.sample.PH;
    if (ph < 3 || ph > 11) return false;
    const double cat = s.sample.EPMCAT;
    const double an = s.sample.EPMAN;
    const double balance = 100 * (cat - an) / (cat + an + 1);
    return !(std::fabs(balance) > 30);
}

}  // namespace zelkor
