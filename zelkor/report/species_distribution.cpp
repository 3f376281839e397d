// Distribution of species: every species present, in the report's own order.
#include <algorithm>
#include <cmath>

#include "layout/layout.h"
#include "zelkor/f32.h"
#include "zelkor/report/report_parts.h"
#include "zelkor/report/report_tables.h"

namespace zelkor {

void writeSpeciesDistribution(RunState& s) {
    static const layout::Layout kHeading(
        "(///,25X,'-----------------------',/,25X,'DISTRIBUTION OF SPECIES',/,25X,"
        "'-----------------------',//,2X,'I',2X,'SPECIES',9X ,'PPM',7X,'MOLALITY',3X,"
        "'ACTIVITY',4X,'LOG ACT',4X,'GAMMA',/)");
    static const layout::Layout kLine(
        "(1H ,I3,1X,A8,I3,1X,1PE11.4,1X,E11.4,1X,1PE11.4             ,1X,0PF7.3,1X,1PE11.4)");

    const Speciation& sp = s.sp;
    Keyed<double, kSpecies>& LOGACT = s.report.LOGACT;
    Keyed<double, kSpecies> PPM;  // mg per kg of solution

    const int n = std::min<int>(s.NUMSP, kSpecies);
    for (int i = 1; i <= n; ++i) {
        PPM(i) = 0;
        if (sp.M(i) >= MINMOL) {
            PPM(i) = s.db.GFW(i) * sp.M(i) * (1 - f32(1.0E-6) * s.derived.TDSPPM) * 1000;
            // An activity with no logarithm gets the same mark as an absent
            // species, rather than a value left from an earlier sample.
            LOGACT(i) = sp.ACT(i) > 0 ? std::log10(sp.ACT(i)) : -20000.0;
        }
    }

    layout::Sink& out = *s.files.report;
    layout::write(out, kHeading);
    for (int k : SPECIESORDER) {
        if (k > n || sp.M(k) < MINMOL) continue;
        if (s.sample.NSREST != 0 && !inRestriction(k, s.sample.NSREST, s.sample.SREST)) continue;
        layout::write(out, kLine, k, s.db.NSPEC(k), s.db.Z(k), PPM(k), sp.M(k), sp.ACT(k), LOGACT(k),
                      sp.GAMMA(k));
    }
}

}  // namespace zelkor
