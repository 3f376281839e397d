#pragma once
// Log K and K of every reaction at the sample temperature.
#include "zelkor/run_state.h"

namespace zelkor {

// TK, then LOGKT, KRANGE and KTLOG of every reaction from LOGKTO and DH.
void vantHoffCorrection(RunState& s);

// LOGKT and KTLOG from the analytical expressions of ANLIST, except for
// reactions whose DH or LOGKTO an option record altered in this run.
void applyAnalyticalExpressions(RunState& s);

// KT of every reaction, ten to KTLOG, and KW. Apart from the two steps above
// so that a run computing samples apart raises the powers where it computes
// the sample, not where it reads the records in order.
void raiseEquilibriumConstants(RunState& s);

// Log K of one expression (coefficients A..F of COEF column r) at T kelvin.
double analyticalLogK(const RunState& s, int r, double t);

// True when reaction r has an entry in ANLIST(1..NANAL).
bool hasAnalyticalExpression(const RunState& s, int r);

}  // namespace zelkor
