// Consistency of the report tables, checked when the model is compiled.
#include "zelkor/report/report_tables.h"

namespace zelkor {
namespace {

constexpr int formulaCount(int r) {
    int n = 0;
    for (const iap::Formula& f : iap::FORMULAS) n += f.reaction == r;
    return n;
}

constexpr bool everyPhaseHasOneFormula() {
    for (int r : PHASEORDER)
        if (formulaCount(r) != 1) return false;
    return true;
}

constexpr bool everyRedoxPhaseIsListed() {
    for (int r : REDOXPHASES) {
        bool found = false;
        for (int p : PHASEORDER) found = found || p == r;
        if (!found) return false;
    }
    return true;
}

template <std::size_t N>
constexpr bool distinctWithin(const std::array<int, N>& a, int hi) {
    for (std::size_t i = 0; i < N; ++i) {
        if (a[i] < 1 || a[i] > hi) return false;
        for (std::size_t j = i + 1; j < N; ++j)
            if (a[i] == a[j]) return false;
    }
    return true;
}

static_assert(everyPhaseHasOneFormula(), "each listed reaction needs exactly one formula");
static_assert(everyRedoxPhaseIsListed());
static_assert(distinctWithin(SPECIESORDER, 115));
static_assert(distinctWithin(PHASEORDER, 193));
static_assert(distinctWithin(REDOXPHASES, 193));
static_assert(distinctWithin(RATIOSPECIES, 115));
static_assert(distinctWithin(LSPECIES, 115));

}  // namespace
}  // namespace zelkor
