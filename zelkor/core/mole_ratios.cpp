#include "zelkor/core/mole_ratios.h"

#include "format/keynumbers.h"
#include "zelkor/core/f32.h"
#include "zelkor/core/solution_description.h"

namespace zelkor::core {

MoleRatios moleRatios(const Keyed<double, kSpecies>& ANALM, const Keyed<double, kSpecies>& M,
                      const Keyed<double, kSpecies>& LOGACT, double PH) {
    MoleRatios r;
    for (int j = 1; j <= 8; ++j) {
        const int k = RATIOSPECIES[static_cast<std::size_t>(j - 1)];
        r.RATANAL(j) = ANALM(species::CL) / ANALM(k);
        r.RATCOMP(j) = M(species::CL) / M(k);
    }
    r.RATANAL(9) = ANALM(species::CA) / ANALM(species::MG);
    r.RATANAL(10) = ANALM(species::NA) / ANALM(species::K);
    r.RATCOMP(9) = M(species::CA) / M(species::MG);
    r.RATCOMP(10) = M(species::NA) / M(species::K);

    r.RATLOG(1) = 2 * PH + LOGACT(species::CA);
    r.RATLOG(2) = 2 * PH + LOGACT(species::MG);
    r.RATLOG(3) = PH + LOGACT(species::NA);
    r.RATLOG(4) = PH + LOGACT(species::K);
    r.RATLOG(5) = 3 * PH + LOGACT(species::AL);
    r.RATLOG(6) = 2 * PH + LOGACT(species::FE);
    r.RATLOG(7) = LOGACT(species::CA) - LOGACT(species::MG);
    r.RATLOG(8) = LOGACT(species::NA) - LOGACT(species::K);
    return r;
}

MoleRatios moleRatiosOf(const Water& w, const Speciation& sp) {
    const double floor = f32(1.0E-30);
    Keyed<double, kSpecies> analm = w.ANALM, m = sp.M, logact;
    for (int k : RATIOSPECIES) {
        if (analm(k) < floor) analm(k) = floor;
        logact(k) = listedLogActivity(sp.ACT(k));
        if (m(k) < floor) {
            m(k) = floor;
            logact(k) = -30.0;
        }
    }
    return moleRatios(analm, m, logact, w.PH);
}

}  // namespace zelkor::core
