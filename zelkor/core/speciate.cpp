#include "zelkor/core/speciate.h"

#include "zelkor/core/iteration.h"
#include "zelkor/core/redox.h"

namespace zelkor::core {

Speciation speciate(const ThermoData& db, const Constants& k, const Water& w, IterationObserver* observer) {
    const Inputs in{db, k, w};
    Speciation sp;
    sp.M = w.ANALM;
    sp.PE = startingPe(w);
    startingEstimates(in, sp);
    for (;;) {
        if (observer != nullptr) observer->iterationStarting(sp.ITER + 1);
        const IterationStep step = iterate(in, sp);
        if (step == IterationStep::Rejected) {
            sp.outcome = {Status::Rejected, Reason::WaterActivity};
            return sp;
        }
        if (observer != nullptr) observer->iterationDone(sp);
        // The limit is met before convergence is looked at.
        if (sp.ITER >= kIterationLimit) {
            sp.outcome = {Status::NotConverged, Reason::IterationLimit};
            return sp;
        }
        if (step == IterationStep::Converged) {
            sp.outcome = {Status::Converged, Reason::None};
            return sp;
        }
    }
}

}  // namespace zelkor::core
