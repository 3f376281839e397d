#pragma once
// Log K and K of every reaction at the sample temperature.
#include "zelkor/run_state.h"

namespace zelkor {

// TK, then LOGKT, KRANGE and KT of every reaction from LOGKTO and DH; KW.
void vantHoffCorrection(RunState& s);

// LOGKT and KT from the analytical expressions of ANLIST, except for reactions
// whose DH or LOGKTO an option record altered in this run; then KW again.
void applyAnalyticalExpressions(RunState& s);

// Log K of one expression (coefficients A..F of COEF column r) at T kelvin.
double analyticalLogK(const RunState& s, int r, double t);

// True when reaction r has an entry in ANLIST(1..NANAL).
bool hasAnalyticalExpression(const RunState& s, int r);


}  // namespace zelkor
