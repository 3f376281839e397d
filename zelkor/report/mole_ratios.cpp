// Mole ratios: chloride against the major ions, analytical and computed, and
// the log activity ratios of the stability diagrams.
#include "layout/compiled.h"
#include "zelkor/core/f32.h"
#include "zelkor/report/report_parts.h"
#include "zelkor/report/report_tables.h"

namespace zelkor {

void raiseRatioSpecies(RunState& s) {
    const double floor = f32(1.0E-30);
    ReportState& r = s.report;
    r.RAISEDANALM = s.sample.ANALM;
    r.RAISEDM = s.sp.M;
    r.RAISED = 1;
    for (int k : RATIOSPECIES) {
        if (r.RAISEDANALM(k) < floor) r.RAISEDANALM(k) = floor;
        if (r.RAISEDM(k) < floor) {
            r.RAISEDM(k) = floor;
            r.LOGACT(k) = -30.0;
            r.LOGACTSET(k) = 1;
        }
    }
    // A ratio species that neither block set (a molality that is not a number)
    // keeps an earlier sample's value, which a run computing samples apart fetches.
    if (s.report.earlier != nullptr) {
        for (int k : RATIOSPECIES) {
            if (s.report.LOGACTSET(k) == 0) {
                s.report.earlier->fill(s.report);
                break;
            }
        }
    }
}

MoleRatios moleRatios(const RunState& s) {
    return core::moleRatios(s.report.RAISEDANALM, s.report.RAISEDM, s.report.LOGACT, s.sample.PH);
}

void writeMoleRatios(RunState& s) {
    static constexpr layout::Compiled<"(//)"> kSkip;
    static constexpr layout::Compiled<
        "(//,3X,'MOLE RATIOS FROM',9X,'MOLE RATIOS FROM',/,2X,      'ANALYTICAL MOLALITY',7X,"
        "'COMPUTED MOLALITY',7X,'LOG ACTIVITY',   ' RATIOS',/,1X,3(21('-'),4X),/,1X,'CL/CA   = ',"
        "1PE11.4,4X,'CL/CA' ,'   = ',E11.4,4X,'LOG CA/H2 = ',0PF9.4,/1X,'CL/MG   = ',1PE11.4, 4X,"
        "'CL/MG   = ',E11.4,4X,'LOG MG/H2 = ',0PF9.4,/1X,'CL/NA   = ',  1PE11.4,4X,             "
        "                                          'CL/NA   = ',E11.4,4X,'LOG NA/H1 = ',0PF9.4,/,"
        "1X,'CL/K    = ',    1PE11.4,4X,'CL/K    = ',E11.4,4X,'LOG K/H1  = ',0PF9.4,/,1X,"
        "'CL/AL   = ',1PE11.4,4X,'CL/AL   = ',E11.4,4X,'LOG AL/H3 = ',0PF9.4,/,  1X,'CL/FE   = ',"
        "1PE11.4,4X,'CL/FE   = ',E11.4,4X,'LOG FE/H2 = ',  0PF9.4,/,1X,'CL/SO4  = ',1PE11.4,4X,"
        "'CL/SO4  = ',E11.4,4X,'LOG CA/MG = ',0PF9.4,/,1X,'CL/HCO3 = ',1PE11.4,4X,'CL/HCO3 = ',"
        "E11.4,    4X,'LOG NA/K  = ',0PF9.4,/,1X,'CA/MG   = ',1PE11.4,4X,'CA/MG   = ',E11.4,/,1X,"
        "'NA/K    = ',E11.4,4X,'NA/K    = ',E11.4)">
        kBlock;

    raiseRatioSpecies(s);
    const MoleRatios r = moleRatios(s);
    const Keyed<double, 10>& RATANAL = r.RATANAL;
    const Keyed<double, 10>& RATCOMP = r.RATCOMP;
    const Keyed<double, 8>& RATLOG = r.RATLOG;

    layout::Sink& out = *s.files.report;
    layout::write(out, kSkip);
    layout::write(out, kBlock, RATANAL(1), RATCOMP(1), RATLOG(1), RATANAL(2), RATCOMP(2), RATLOG(2), RATANAL(3),
                  RATCOMP(3), RATLOG(3), RATANAL(4), RATCOMP(4), RATLOG(4), RATANAL(5), RATCOMP(5), RATLOG(5),
                  RATANAL(6), RATCOMP(6), RATLOG(6), RATANAL(7), RATCOMP(7), RATLOG(7), RATANAL(8), RATCOMP(8),
                  RATLOG(8), RATANAL(9), RATCOMP(9), RATANAL(10), RATCOMP(10));
}

}  // namespace zelkor
