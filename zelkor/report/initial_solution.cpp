#include "layout/compiled.h"
#include "zelkor/report/opening_blocks.h"
#include "zelkor/report/report_layouts.h"

namespace zelkor {

namespace {

const layout::Layout& twoBlank() {
    static constexpr layout::Compiled<"(//)"> kTwoBlank;
    return kTwoBlank;
}

void writeInitialSolution(RunState& s, layout::Sink& out) {
    static constexpr layout::Compiled<"(30X,'----------------',/,30X,'INITIAL SOLUTION',/,30X,'----------------',///)">
        kHeading;
    static constexpr layout::Compiled<report_layouts::kConditions> kConditions;
    layout::write(out, twoBlank());
    layout::write(out, kHeading);
    layout::write(out, kConditions, s.sample.TEMP, s.sample.PH, s.sample.EPMCAT, s.sample.EPMAN);
}

void writeRedox(RunState& s, layout::Sink& out) {
    static constexpr layout::Compiled<
        "(5X,'***** OXIDATION - REDUCTION *****',///,1X,'DISSOLVED OXYGEN = ',F6.3,' MG/L',/,1X,"
        "'EH MEASURED WITH CALOMEL = ',F7.4,' VOLTS',9X,'FLAG CORALK PECALC IDAVES',/,1X,'MEASURED EH OF ZOBE',"
        "  'LL SOLUTION = ',F7.4,' VOLTS',5X,I1,4X,I1,6X,I1,6X,I1,/,1X       ,'CORRECTED EH = ',F7.4,' VOLTS',/,"
        "1X,'PE COMPUTED FROM CORRECTED EH = ',F7.3,/)">
        kRedox;
    const auto& smp = s.sample;
    layout::write(out, kRedox, smp.DOX, smp.EHCAL, smp.ZOBELL, smp.FLAG, digit(smp.CORALK), digit(smp.PECALC), digit(smp.IDAVES), smp.EH,
                  s.sample.PEEH);
}

void writeInputTotals(RunState& s, layout::Sink& out) {
    static constexpr layout::Compiled<
        "(15X,'*** TOTAL CONCENTRATIONS OF INPUT SPECIES ***',//,25X,'TOTAL',13X,'LOG TOTAL',12X,'TOTAL',/,8X,"
        "'SPECIES',8X,'MOLALITY' ,12X,'MOLALITY',11X,'MG/LITRE',/,8X,'-------',8X,'--------',12X,'--------',11X,"
        "'--------',/)">
        kHeading;
    static constexpr layout::Compiled<"(1H ,7X,A8,I3,3X,1PE12.5,9X,0PF9.4,8X,1PE12.5)"> kLine;
    layout::write(out, twoBlank());
    layout::write(out, kHeading);
    for (int k = 1; k <= kInputSpecies; ++k) {
        const int i = s.tables.INSP(k);
        if (!(s.sample.ANALM(i) > 0)) continue;
        layout::write(out, kLine, s.db.NSPEC(i), s.db.Z(i), s.sample.ANALM(i), s.sample.LOGM(i), s.sample.MGL(i));
    }
}

void writeIterationHeading(RunState& s, layout::Sink& out) {
    static constexpr layout::Compiled<report_layouts::kIterationHeading> kHeading;
    layout::write(out, twoBlank());
    layout::write(out, twoBlank());
    if (s.sample.IDEL(2) == 0) {
        layout::write(out, twoBlank());
        layout::write(out, kHeading);
    }
}

}  // namespace

void writePeSetToZero(layout::Sink& out) {
    static constexpr layout::Compiled<
        "(5X,'IRON AND/OR MANGANESE HAVE BEEN SPECIFIED WITHOUT REDOX',/5X,'INFORMATION, PE HAS BEEN SET TO ZERO',"
        "/)">
        kPeZero;
    layout::write(out, kPeZero);
}

void writeInitialSolutionAndRedox(RunState& s, layout::Sink& out) {
    writeInitialSolution(s, out);
    writeRedox(s, out);
}

void writeInputTotalsAndIterationHeading(RunState& s, layout::Sink& out) {
    writeInputTotals(s, out);
    writeIterationHeading(s, out);
}

void writeDataCheckRejection(layout::Sink& out) {
    static constexpr layout::Compiled<report_layouts::kCheckFailed> kRejected;
    layout::write(out, kRejected);
}

}  // namespace zelkor
