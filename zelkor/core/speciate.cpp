#include "zelkor/core/speciate.h"

#include <utility>

#include "zelkor/core/iteration.h"
#include "zelkor/core/redox.h"

namespace zelkor::core {

namespace {

Speciation iterateToEnd(const Inputs& in, Speciation sp, IterationObserver* observer) {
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

}  // namespace

Speciation speciate(const ThermoData& db, const Constants& k, const Water& w, IterationObserver* observer) {
    const Inputs in{db, k, w};
    Speciation sp;
    sp.M = w.ANALM;
    sp.PE = startingPe(w);
    startingEstimates(in, sp);
    return iterateToEnd(in, std::move(sp), observer);
}

Speciation speciateFrom(const ThermoData& db, const Constants& k, const Water& w, const Speciation& start,
                        IterationObserver* observer) {
    const Inputs in{db, k, w};
    Speciation sp = start;
    warmStart(in, sp);
    return iterateToEnd(in, std::move(sp), observer);
}

}  // namespace zelkor::core
