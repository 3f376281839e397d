#include "layout/layout.h"
#include "zelkor/report/opening_blocks.h"
#include "zelkor/report/report_layouts.h"

namespace zelkor {

void writeIterationConsoleLine(const RunState& s) {
    static const layout::Layout kConsoleLine("(A,I3)");
    if (s.files.console && s.files.showProgress) layout::write(*s.files.console, kConsoleLine, "ITERATION ", s.sp.ITER);
}

void writeIterationReportLine(const RunState& s) {
    static const layout::Layout kReportLine(report_layouts::kIterationLine);
    if (s.sample.IDEL(2) == 0 && s.files.report) {
        layout::write(*s.files.report, kReportLine, s.sp.ITER, s.sp.RESID.span());
    }
}

void writeWaterActivityRejection(const RunState& s) {
    static const layout::Layout kMessage(report_layouts::kWaterNotPositive);
    if (s.files.report) layout::write(*s.files.report, kMessage);
}

}  // namespace zelkor
