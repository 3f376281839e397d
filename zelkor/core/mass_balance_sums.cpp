#include "zelkor/core/anion_tables.h"
#include "zelkor/core/balances.h"

namespace zelkor::core {

namespace {

double tableSum(const Speciation& sp, const Balance& b) {
    double sum = 0;
    for (const Complex& c : b.rows) sum += sp.M(c.species);
    return sum;
}

// The free species and its complexes in units of the free species: each complex
// once (tableSum), and the units beyond the first by the rows' multiplicity. The
// second units are added one by one, the further ones by group of multiplicity,
// the order in which these sums have always been formed.
double unitSum(const Speciation& sp, const Balance& b) {
    const auto& M = sp.M;
    double sum = M(b.free);
    for (const Complex& c : b.rows)
        if (c.multiplicity == 2) sum += M(c.species);
    for (int units = 3; units <= kMaxMultiplicity; ++units) {
        double group = 0;
        bool any = false;
        for (const Complex& c : b.rows) {
            if (c.multiplicity != units) continue;
            group = any ? group + M(c.species) : M(c.species);
            any = true;
        }
        if (any) sum += (units - 1) * group;
    }
    return sum + tableSum(sp, b);
}

static_assert(multiplicitiesInRange(tables::kSulfate) && multiplicitiesInRange(tables::kFluoride) &&
              multiplicitiesInRange(tables::kPhosphate) && multiplicitiesInRange(tables::kChloride));

}  // namespace

BalanceSums massBalanceSums(const Inputs& in, const Speciation& sp) {
    const auto& M = sp.M;
    BalanceSums out{};
    if (in.w.CORALK == Alkalinity::TotalCarbon) {
        out.S[0] = M(species::CO3) + tableSum(sp, tables::kCarbonate);
    } else {
        double alk = 0;
        for (const Complex& c : tables::kCarbonate.rows) alk += c.alkalinity * M(c.species);
        out.S[0] = 2 * M(species::CO3) + alk;
    }
    out.S[1] = unitSum(sp, tables::kSulfate);
    out.S[2] = unitSum(sp, tables::kFluoride);
    out.S[3] = unitSum(sp, tables::kPhosphate);
    out.S[4] = unitSum(sp, tables::kChloride);
    return out;
}

}  // namespace zelkor::core
