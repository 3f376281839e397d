// The print step: description of solution, distribution of species, mole
// ratios and the title line that heads the saturation indices.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "layout/compiled.h"
#include "zelkor/core/f32.h"
#include "zelkor/report/converged_report.h"
#include "zelkor/report/report_parts.h"
#include "zelkor/report/report_layouts.h"

namespace zelkor {
SolutionDescription describeSolution(const RunState& s) {
    return core::describeSolution(s.db, s.derived, s.constants, s.sample, s.sp);
}

void writeDescription(RunState& s) {
    static constexpr layout::Compiled<report_layouts::kTitleAgain> kTitle;
    static constexpr layout::Compiled<"(//)"> kSkip;
    static constexpr layout::Compiled<report_layouts::kDescription> kBlock;
    static constexpr layout::Compiled<report_layouts::kPeLine> kPeLine;

    const Speciation& sp = s.sp;
    const Sample& sample = s.sample;
    const SolutionDescription v = describeSolution(s);

    layout::Sink& out = *s.files.report;
    layout::write(out, kTitle, sample.TITLE);
    layout::write(out, kSkip);
    layout::write(out, kSkip);
    layout::write(out, kBlock, sp.AH2O, sample.EPMCAT, v.EPMCATC, sample.PH, v.PCO2, sample.EPMAN, v.EPMANC, v.LOGPCO2,
                  sp.ACT(species::O2), sample.EH, sp.PE, sample.TEMP, sp.ACT(species::CH4), sp.PES, v.CO2TOT, sp.PEDOX,
                  sample.DENS, sp.PESATO, sp.MU, sample.TDS, v.TOTALK, v.CARBALK, v.ELECT);
    layout::write(out, kPeLine, sp.PE, v.EQEH);
}

void writeSolutionReport(RunState& s) {
    if (s.files.report == nullptr) return;
    static constexpr layout::Compiled<report_layouts::kTitleAgain> kTitle;
    writeDescription(s);
    writeSpeciesDistribution(s);
    if (s.sample.IDEL(3) == 0) writeMoleRatios(s);
    // Heads the saturation indices, also when they are left out.
    layout::write(*s.files.report, kTitle, s.sample.TITLE);
}

}  // namespace zelkor
