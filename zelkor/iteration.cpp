#include "zelkor/speciation.h"

namespace zelkor {

// Placeholders until the speciation lands: one iteration that converges at once.
void set(RunState& s) { s.sp.ITER = 0; }
void model(RunState& s) {
    s.sp.ITER += 1;
    s.sp.NOCONV = 0;
}
void debyeHueckelParameters(RunState&) {}

}  // namespace zelkor
