#include <cmath>

#include "zelkor/core/activity.h"
#include "zelkor/core/balances.h"
#include "zelkor/core/redox.h"
#include "zelkor/core/iteration.h"

namespace zelkor::core {

namespace {

// Residuals against the totals each balance solved for; sets NOCONV.
void convergenceTest(const Inputs& in, Speciation& sp, const BalanceSums& sums) {
    const double* S = sums.S;
    static constexpr Total kTotalOf[5] = {Total::Carbonate, Total::Sulfate, Total::Fluoride, Total::Phosphate,
                                          Total::Chloride};
    for (int k = 1; k <= 5; ++k) sp.RESID(k) = S[k - 1] - sp.TOT(kTotalOf[k - 1]);
    sp.NOCONV = 0;
    if (S[0] != 0 && sp.TOT(Total::Carbonate) > 0) {
        if (std::fabs(sp.RESID(1)) > sp.TOT(Total::Carbonate) * in.w.CONVCR(1)) sp.NOCONV = 1;
    } else {
        // Nothing to balance against: carbonate no longer blocks convergence.
        sp.TOT(Total::Carbonate) = 0;
    }
    for (int k = 2; k <= 5; ++k) {
        if (S[k - 1] == 0) continue;
        if (std::fabs(sp.RESID(k)) > sp.TOT(kTotalOf[k - 1]) * in.w.CONVCR(k)) sp.NOCONV = 1;
    }
}

}  // namespace

IterationStep iterate(const Inputs& in, Speciation& sp) {
    sp.ITER += 1;
    if (!waterActivity(sp)) {
        sp.NOCONV = 1;
        return IterationStep::Rejected;
    }
    peFromDissolvedOxygen(in, sp);
    activityCoefficients(in, sp);
    sulfideBalance(in, sp);
    peFromSulfide(in, sp);
    electronActivity(sp);
    cationBalances(in, sp);
    const BalanceSums sums = massBalanceSums(in, sp);
    anionBalances(in, sp);

    sp.ACT(species::NO3) = sp.GAMMA(species::NO3) * sp.M(species::NO3);
    sp.ACT(species::BR) = sp.GAMMA(species::BR) * sp.M(species::BR);
    sp.ACT(species::OH) = in.k.KW * sp.AH2O * sp.AHINV;
    sp.M(species::OH) = sp.ACT(species::OH) / sp.GAMMA(species::OH);
    sp.M(species::H) = 1 / (sp.GAMMA(species::H) * sp.AHINV);

    convergenceTest(in, sp, sums);
    return sp.NOCONV == 0 && sp.ITER >= 2 ? IterationStep::Converged : IterationStep::Continue;
}

}  // namespace zelkor::core
