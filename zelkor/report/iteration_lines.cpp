#include "layout/compiled.h"
#include "zelkor/report/opening_blocks.h"
#include "zelkor/report/report_layouts.h"

namespace zelkor {

void writeIterationConsoleLine(const RunFiles& files, int iteration) {
    static constexpr layout::Compiled<"(A,I3)"> kConsoleLine;
    if (files.console && files.showProgress) layout::write(*files.console, kConsoleLine, "ITERATION ", iteration);
}

void writeIterationReportLine(layout::Sink* report, int iteration, const Keyed<double, 5>& residuals) {
    static constexpr layout::Compiled<report_layouts::kIterationLine> kReportLine;
    if (report) layout::write(*report, kReportLine, iteration, residuals.span());
}

void writeWaterActivityRejection(layout::Sink* report) {
    static constexpr layout::Compiled<report_layouts::kWaterNotPositive> kMessage;
    if (report) layout::write(*report, kMessage);
}

}  // namespace zelkor
