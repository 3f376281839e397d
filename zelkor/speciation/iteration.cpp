#include <cmath>

#include "zelkor/report/opening_blocks.h"
#include "zelkor/speciation/activity.h"
#include "zelkor/speciation/balances.h"
#include "zelkor/speciation/redox.h"
#include "zelkor/speciation/iteration.h"

namespace zelkor {

namespace {

// Residuals against the totals each balance solved for; sets NOCONV.
void convergenceTest(RunState& s, const BalanceSums& sums) {
    auto& sp = s.sp;
    const double* S = sums.S;
    static constexpr Total kTotalOf[5] = {Total::Carbonate, Total::Sulfate, Total::Fluoride, Total::Phosphate,
                                          Total::Chloride};
    for (int k = 1; k <= 5; ++k) sp.RESID(k) = S[k - 1] - sp.TOT(kTotalOf[k - 1]);
    sp.NOCONV = 0;
    if (S[0] != 0 && sp.TOT(Total::Carbonate) > 0) {
        if (std::fabs(sp.RESID(1)) > sp.TOT(Total::Carbonate) * s.sample.CONVCR(1)) sp.NOCONV = 1;
    } else {
        // Nothing to balance against: carbonate no longer blocks convergence.
        sp.TOT(Total::Carbonate) = 0;
    }
    for (int k = 2; k <= 5; ++k) {
        if (S[k - 1] == 0) continue;
        if (std::fabs(sp.RESID(k)) > sp.TOT(kTotalOf[k - 1]) * s.sample.CONVCR(k)) sp.NOCONV = 1;
    }
}

void rejectForWater(RunState& s) {
    writeWaterActivityRejection(s);
    s.ISKIP = 1;
    s.sp.NOCONV = 1;
}

}  // namespace

IterationOutcome model(RunState& s) {
    auto& sp = s.sp;
    sp.ITER += 1;
    // A sample already rejected only counts on, so a caller that keeps
    // iterating still meets the iteration limit.
    if (s.ISKIP == 1) return IterationOutcome::Rejected;
    writeIterationConsoleLine(s);

    if (!waterActivity(s)) {
        rejectForWater(s);
        return IterationOutcome::Rejected;
    }
    peFromDissolvedOxygen(s);
    activityCoefficients(s);
    sulfideBalance(s);
    peFromSulfide(s);
    electronActivity(s);
    cationBalances(s);
    const BalanceSums sums = massBalanceSums(s);
    anionBalances(s);

    sp.ACT(species::NO3) = sp.GAMMA(species::NO3) * sp.M(species::NO3);
    sp.ACT(species::BR) = sp.GAMMA(species::BR) * sp.M(species::BR);
    sp.ACT(species::OH) = s.derived.KW * sp.AH2O * sp.AHINV;
    sp.M(species::OH) = sp.ACT(species::OH) / sp.GAMMA(species::OH);
    sp.M(species::H) = 1 / (sp.GAMMA(species::H) * sp.AHINV);

    convergenceTest(s, sums);
    writeIterationReportLine(s);
    return sp.NOCONV == 0 && sp.ITER >= 2 ? IterationOutcome::Converged : IterationOutcome::Continue;
}

}  // namespace zelkor
