// Distribution of species: every species present, in the report's own order.
#include <algorithm>
#include <cmath>

#include "layout/compiled.h"
#include "zelkor/core/f32.h"
#include "zelkor/report/report_parts.h"
#include "zelkor/report/report_tables.h"
#include "zelkor/report/report_layouts.h"

namespace zelkor {

double speciesPpm(const RunState& s, int k, double m) { return core::speciesPpm(s.db, s.sample, k, m); }

bool speciesListed(const RunState& s, int k, double m) { return core::speciesListed(s.sample, k, m); }

void writeSpeciesDistribution(RunState& s) {
    static constexpr layout::Compiled<report_layouts::kSpeciesHeading> kHeading;
    static constexpr layout::Compiled<report_layouts::kSpeciesLine> kLine;

    const Speciation& sp = s.sp;
    Keyed<double, kSpecies>& LOGACT = s.report.LOGACT;

    const int n = std::min<int>(s.NUMSP, kSpecies);
    for (int i = 1; i <= n; ++i) {
        // Rather than a value left from an earlier sample.
        if (sp.M(i) >= MINMOL) {
            LOGACT(i) = listedLogActivity(sp.ACT(i));
            s.report.LOGACTSET(i) = 1;
        }
    }

    layout::Sink& out = *s.files.report;
    layout::write(out, kHeading);
    for (int k : SPECIESORDER) {
        if (!speciesListed(s, k, sp.M(k))) continue;
        layout::write(out, kLine, k, s.db.NSPEC(k), s.db.Z(k), speciesPpm(s, k, sp.M(k)), sp.M(k), sp.ACT(k), LOGACT(k),
                      sp.GAMMA(k));
    }
}

}  // namespace zelkor
