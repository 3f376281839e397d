#include "zelkor/thermo/run_tables.h"

#include "format/input_format.h"
#include "format/log_k_expressions.h"

namespace zelkor {

void setStartOfRun(RunState& s) {
    s.NUMSP = kSpecies;
    s.NUMRX = kReactions;
    RunTables& t = s.tables;
    t.IDLDONE = 0;
    t.EDITS = 0;
    t.NDHALT = 0;
    t.NLKALT = 0;
    t.DHALT.fill(0);
    t.LKALT.fill(0);
    for (int k = 1; k <= kInputSpecies; ++k) t.INSP(k) = input_format::kInputSpecies[k - 1];

    t.NANAL = kBuiltInExpressions;
    t.ANLIST.fill(0);
    t.COEF.fill(0.0);
    for (int k = 1; k <= kBuiltInExpressions; ++k) {
        // Single-precision coefficients, held widened to double.
        const input_format::LogKExpression& x = input_format::kBuiltInExpressions[k - 1];
        t.ANLIST(k) = x.reaction;
        for (int j = 1; j <= 6; ++j) t.COEF(j, x.reaction) = x.coefficients[j - 1];
    }
}

}  // namespace zelkor
