#include "zelkor/prep.h"

namespace zelkor {

void prep(RunState& s) {
    readSampleRecords(s);
    if (s.ISKIP == 1) return;
    convertUnits(s);
    if (s.ISKIP == 1) return;
    formTotals(s);
    settleRedoxAndCheck(s);
}

}  // namespace zelkor
