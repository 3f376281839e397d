#pragma once
// The equilibrium constants of zelkor/core/ on a run state: the run's
// database and option changes, the sample's temperature, and the earlier
// samples' KTLOG carried in the derived values.
#include "zelkor/core/equilibrium_constants.h"
#include "zelkor/run_state.h"

namespace zelkor {

inline void vantHoffCorrection(RunState& s) {
    core::vantHoffCorrection(s.db, s.constants, s.sample.TEMP, s.derived.KTLOG, s.derived);
}
inline void applyAnalyticalExpressions(RunState& s) { core::applyAnalyticalExpressions(s.tables, s.derived); }
inline void raiseEquilibriumConstants(RunState& s) { core::raiseEquilibriumConstants(s.derived); }
inline double analyticalLogK(const RunState& s, int r, double t) { return core::analyticalLogK(s.tables, r, t); }
inline bool hasAnalyticalExpression(const RunState& s, int r) { return core::hasAnalyticalExpression(s.tables, r); }

}  // namespace zelkor
