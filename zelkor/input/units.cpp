#include "layout/layout.h"
#include "zelkor/core/analysis.h"
#include "zelkor/input/sample_input.h"
#include "zelkor/report/report_layouts.h"

namespace zelkor {

void convertUnits(RunState& s) {
    static const layout::Layout kUnknownUnits(report_layouts::kUnknownUnits);
    static const layout::Layout kNoDensity(report_layouts::kNoDensity);
    static const layout::Layout kNoWater(report_layouts::kNoWater);
    static const layout::Layout kNegative(report_layouts::kNegativeConcentration);
    const core::Outcome o = core::convertUnits(s.db, s.sample.FLAG, s.sample.CONCIN, s.sample);
    if (o.status != core::Status::Rejected) {
        for (int i : input_format::kInputSpecies) s.sp.M(i) = s.sample.ANALM(i);
        return;
    }
    s.ISKIP = 1;
    s.sp.outcome = o;
    if (s.files.report == nullptr) return;
    layout::Sink& out = *s.files.report;
    switch (o.reason) {
        case core::Reason::UnknownUnits: layout::write(out, kUnknownUnits); break;
        case core::Reason::NegativeConcentration: layout::write(out, kNegative, s.db.NSPEC(o.species).trimmed()); break;
        case core::Reason::NoDensity: layout::write(out, kNoDensity); break;
        case core::Reason::NoWater: layout::write(out, kNoWater); break;
        default: break;
    }
}

void formTotals(RunState& s) { core::formTotals(s.db, s.sample); }

}  // namespace zelkor
