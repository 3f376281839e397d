#include "layout/compiled.h"
#include "zelkor/report/opening_blocks.h"
#include "zelkor/thermo/equilibrium_constants.h"
#include "zelkor/report/report_layouts.h"

namespace zelkor {

void printDataList(RunState& s) {
    static constexpr layout::Compiled<report_layouts::kDataListHeading> kHeading;
    static constexpr layout::Compiled<"(1X,I3,1X,A8,2(1X,F10.4),A1,6X,I3,1X,A8,2X,I2,2X,F3.1       ,1X,F10.4)">
        kPairLine;
    static constexpr layout::Compiled<"(1H ,I3,1X,A8,2(1X,F10.4),A1)"> kReactionLine;
    static constexpr layout::Compiled<
        "(//,1X,'\"*\" DENOTES THAT AN ANALYTICAL EXPRESSION FOR KT HAS BEEN USED',////,1X,"
        "'SUMMARY OF ANALYTICAL EXPRESSIONS OF THE FORM',/1X,'  LOG K = A+B*T+C/T+D*T**2+E/T**2+F*LOG T'///,"
        "2X,'I   NREACT',9X,'A             B            C          D            E             F'/)">
        kSummaryHeading;
    static constexpr layout::Compiled<"(1X,I3,2X,A8,1X,F11.4,1X,F14.9,1X,F11.4,1X,1PE11.4,1X,     1PE13.6,1X,1PE14.7)">
        kExpressionLine;

    layout::Sink& out = *s.files.report;
    const Database& db = s.db;
    layout::write(out, kHeading);
    for (int i = 1; i <= s.NUMSP; ++i) {
        const char* mark = hasAnalyticalExpression(s, i) ? "*" : " ";
        layout::write(out, kPairLine, i, db.NREACT(i), db.DH(i), db.LOGKTO(i), mark, i, db.NSPEC(i), db.Z(i), db.DHA(i),
                      db.GFW(i));
    }
    for (int i = s.NUMSP + 1; i <= s.NUMRX; ++i) {
        const char* mark = hasAnalyticalExpression(s, i) ? "*" : " ";
        layout::write(out, kReactionLine, i, db.NREACT(i), db.DH(i), db.LOGKTO(i), mark);
    }
    layout::write(out, kSummaryHeading);
    const Keyed2<double, 6, kReactions>& c = s.tables.COEF;
    for (int k = 1; k <= s.tables.NANAL && k <= kMaxExpressions; ++k) {
        const int r = s.tables.ANLIST(k);
        layout::write(out, kExpressionLine, r, db.NREACT(r), c(1, r), c(2, r), c(3, r), c(4, r), c(5, r), c(6, r));
    }
}

}  // namespace zelkor
