// Saturation indices: the ion activity product of each mineral reaction
// against its equilibrium constant at the sample temperature.
#include "layout/compiled.h"
#include "zelkor/report/converged_report.h"
#include "zelkor/report/report_parts.h"
#include "zelkor/report/report_tables.h"
#include "zelkor/report/report_layouts.h"

namespace zelkor {
bool logIonActivityProducts(const RunState& s, Keyed<double, kReactions>& LOGIAP) {
    if (s.report.RAISED == 0) return core::logIonActivityProducts(s.sample.PH, s.sp, LOGIAP);
    core::Speciation raised = s.sp;
    raised.M = s.report.RAISEDM;
    return core::logIonActivityProducts(s.sample.PH, raised, LOGIAP);
}

SaturationLine saturationLine(const RunState& s, const Keyed<double, kReactions>& LOGIAP, int r) {
    return core::saturationLine(s.derived, LOGIAP, r);
}

bool mineralListed(const RunState& s, int r) { return core::mineralListed(s.sample, r); }

void writeSaturationIndices(RunState& s) {
    if (s.files.report == nullptr) return;
    static constexpr layout::Compiled<"(//)"> kSkip;
    static constexpr layout::Compiled<report_layouts::kSaturationHeading> kHeading;
    static constexpr layout::Compiled<report_layouts::kSaturationLine> kFull;
    static constexpr layout::Compiled<report_layouts::kSaturationShortLine> kShort;
    static constexpr layout::Compiled<report_layouts::kDisregarded> kWarning;
    static constexpr layout::Compiled<report_layouts::kDisregardedName> kName;

    Keyed<double, kReactions> LOGIAP;
    if (logIonActivityProducts(s, LOGIAP)) s.report.DISREGARDED = 1;

    layout::Sink& out = *s.files.report;
    layout::write(out, kSkip);
    layout::write(out, kHeading);
    for (int r : PHASEORDER) {
        if (!mineralListed(s, r)) continue;
        const SaturationLine l = saturationLine(s, LOGIAP, r);
        if (l.noConstant) continue;
        if (l.form == SaturationLine::Form::Full)
            layout::write(out, kFull, r, s.db.NREACT(r), l.IAP, l.KT, l.LOGIAP, l.LOGKT, l.RATIO, l.SI);
        else if (l.form == SaturationLine::Form::Short)
            layout::write(out, kShort, r, s.db.NREACT(r), l.LOGIAP, l.LOGKT, l.SI);
    }

    // Only when a pe source was chosen; a sample without one loses them silently.
    if (s.report.DISREGARDED == 1 && s.sample.PECALC != PeSource::None) {
        layout::write(out, kWarning);
        for (int r : REDOXPHASES) layout::write(out, kName, s.db.NREACT(r));
    }
}

}  // namespace zelkor
