#include "layout/compiled.h"
#include "zelkor/report/opening_blocks.h"
#include "zelkor/report/report_layouts.h"

namespace zelkor {

void writeIterationConsoleLine(const RunState& s) {
    static constexpr layout::Compiled<"(A,I3)"> kConsoleLine;
    if (s.files.console && s.files.showProgress) layout::write(*s.files.console, kConsoleLine, "ITERATION ", s.sp.ITER);
}

void writeIterationReportLine(const RunState& s) {
    static constexpr layout::Compiled<report_layouts::kIterationLine> kReportLine;
    if (s.sample.IDEL(2) == 0 && s.files.report) {
        layout::write(*s.files.report, kReportLine, s.sp.ITER, s.sp.RESID.span());
    }
}

void writeWaterActivityRejection(const RunState& s) {
    static constexpr layout::Compiled<report_layouts::kWaterNotPositive> kMessage;
    if (s.files.report) layout::write(*s.files.report, kMessage);
}

}  // namespace zelkor
