#include "zelkor/core/speciate.h"

#include "zelkor/core/iteration.h"
#include "zelkor/core/redox.h"

namespace zelkor::core {

namespace {

void iterateToEnd(const Inputs& in, Speciation& sp, IterationObserver* observer) {
    for (;;) {
        if (observer != nullptr) observer->iterationStarting(sp.ITER + 1);
        const IterationStep step = iterate(in, sp);
        if (step == IterationStep::Rejected) {
            sp.outcome = {Status::Rejected, Reason::WaterActivity};
            return;
        }
        if (observer != nullptr) observer->iterationDone(sp);
        // The limit is met before convergence is looked at.
        if (sp.ITER >= kIterationLimit) {
            sp.outcome = {Status::NotConverged, Reason::IterationLimit};
            return;
        }
        if (step == IterationStep::Converged) {
            sp.outcome = {Status::Converged, Reason::None};
            return;
        }
    }
}

}  // namespace

void speciate(const ThermoData& db, const Constants& k, const Water& w, Speciation& sp, IterationObserver* observer) {
    const Inputs in{db, k, w};
    sp = Speciation();
    sp.M = w.ANALM;
    sp.PE = startingPe(w);
    startingEstimates(in, sp);
    iterateToEnd(in, sp, observer);
}

Speciation speciate(const ThermoData& db, const Constants& k, const Water& w, IterationObserver* observer) {
    Speciation sp;
    speciate(db, k, w, sp, observer);
    return sp;
}

Speciation speciateFrom(const ThermoData& db, const Constants& k, const Water& w, const Speciation& start,
                        IterationObserver* observer) {
    const Inputs in{db, k, w};
    Speciation sp = start;
    warmStart(in, sp);
    iterateToEnd(in, sp, observer);
    return sp;
}

}  // namespace zelkor::core
