#include "zelkor/speciation/anion_tables.h"
#include "zelkor/speciation/balances.h"

namespace zelkor {

namespace {

double tableSum(const RunState& s, const Balance& b) {
    double sum = 0;
    for (const Complex& c : b.rows) sum += s.sp.M(c.species);
    return sum;
}

}  // namespace

BalanceSums massBalanceSums(const RunState& s) {
    const auto& M = s.sp.M;
    BalanceSums out{};
    if (s.sample.CORALK == 2) {
        out.S[0] = M(18) + tableSum(s, tables::kCarbonate);
    } else {
        double alk = 0;
        for (const Complex& c : tables::kCarbonate.rows) alk += c.alkalinity * M(c.species);
        out.S[0] = 2 * M(18) + alk;
    }
    // Explicit terms give the complexes holding several ligand units their extra units.
    out.S[1] = M(60) + M(6) + tableSum(s, tables::kSulfate);
    out.S[2] = M(56) + M(62) + 2 * M(57) + 3 * M(58) + tableSum(s, tables::kFluoride);
    out.S[3] = M(45) + tableSum(s, tables::kPhosphate);
    out.S[4] = M(28) + M(5) + M(104) + 2 * (M(105) + M(33)) + tableSum(s, tables::kChloride);
    return out;
}

}  // namespace zelkor
