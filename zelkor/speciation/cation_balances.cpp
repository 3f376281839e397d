#include <cmath>

#include "zelkor/speciation/balance.h"
#include "zelkor/speciation/balances.h"
#include "zelkor/speciation/cation_tables.h"
#include "zelkor/speciation/redox.h"

namespace zelkor {

namespace {

// The iron and manganese balances need a pe below 20 in magnitude.
bool redoxGateOpen(const RunState& s, double total) { return std::fabs(s.sp.PE) < 20 && total > 0; }

// Permanganate-type species: a power of ten that is dropped below 1E-38.
double fromLogK(const RunState& s, int species, int reaction, int peUnits) {
    const auto& sp = s.sp;
    const double x =
        4 * sp.LAH2O + s.derived.LOGKT(reaction) + peUnits * sp.PE + 8 * s.sample.PH - std::log10(sp.GAMMA(species));
    return x < -38 ? 0.0 : tenTo(x);
}

}  // namespace

void sulfideBalance(RunState& s) {
    updateBalance(s, tables::kSulfide, s.sp.M(species::H2S_TOT));
    s.sp.ACT(species::H2S_TOT) = s.sp.GAMMA(species::H2S_TOT) * s.sp.M(species::H2S_TOT);
}

void ironBalance(RunState& s) {
    auto& sp = s.sp;
    if (redoxGateOpen(s, sp.TOT(Total::Iron))) {
        updateBalance(s, tables::kIron, sp.TOT(Total::Iron));
        return;
    }
    // Without a pe all iron stays ferrous, as analysed.
    for (const Complex& c : tables::kIron.rows) sp.M(c.species) = 0;
    sp.ACT(species::FE) = sp.GAMMA(species::FE) * sp.M(species::FE);
}

void manganeseBalance(RunState& s) {
    auto& sp = s.sp;
    if (redoxGateOpen(s, sp.TOT(Total::Manganese))) {
        static constexpr int mno4_m = rowOf(tables::kManganese, species::MNO4_M);
        static constexpr int mno4_m2 = rowOf(tables::kManganese, species::MNO4_M2);
        updateBalance(s, tables::kManganese, sp.TOT(Total::Manganese), [&](Ratios& R) {
            R[mno4_m] = fromLogK(s, species::MNO4_M, reaction::MNO4_M, 5);
            R[mno4_m2] = fromLogK(s, species::MNO4_M2, reaction::MNO4_M2, 4);
        });
        return;
    }
    // Without a pe manganese is left out altogether, the free ion included.
    for (int k = species::MN; k <= species::MNO4_M2; ++k) sp.M(k) = 0;
    sp.M(species::HMNO2_M) = 0;
}

void cationBalances(RunState& s) {
    auto& sp = s.sp;
    updateBalance(s, tables::kSilica, sp.TOT(Total::Silica));
    updateBalance(s, tables::kBoron, sp.TOT(Total::Boron));
    updateBalance(s, tables::kAmmonium, sp.TOT(Total::Ammonium));
    updateBalance(s, tables::kMagnesium, sp.TOT(Total::Magnesium));
    updateBalance(s, tables::kCalcium, sp.TOT(Total::Calcium));
    updateBalance(s, tables::kSodium, sp.TOT(Total::Sodium));
    updateBalance(s, tables::kPotassium, sp.TOT(Total::Potassium));
    updateBalance(s, tables::kAluminium, sp.TOT(Total::Aluminium));
    ironBalance(s);
    manganeseBalance(s);
    oxygenAndMethane(s);
    updateBalance(s, tables::kLithium, sp.TOT(Total::Lithium));
    updateBalance(s, tables::kStrontium, sp.TOT(Total::Strontium));
    updateBalance(s, tables::kBarium, sp.TOT(Total::Barium));
    sp.AHINV = std::pow(10.0, s.sample.PH);
}

}  // namespace zelkor
