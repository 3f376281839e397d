#include <cmath>

#include "zelkor/core/balance.h"
#include "zelkor/core/balances.h"
#include "zelkor/core/cation_tables.h"
#include "zelkor/core/redox.h"

namespace zelkor::core {

namespace {

// The iron and manganese balances need a pe below 20 in magnitude.
bool redoxGateOpen(const Speciation& sp, double total) { return std::fabs(sp.PE) < 20 && total > 0; }

// Permanganate-type species: a power of ten that is dropped below 1E-38.
double fromLogK(const Inputs& in, const Speciation& sp, int species, int reaction, int peUnits) {
    const double x =
        4 * sp.LAH2O + in.k.LOGKT(reaction) + peUnits * sp.PE + 8 * in.w.PH - std::log10(sp.GAMMA(species));
    return x < -38 ? 0.0 : tenTo(x);
}

}  // namespace

void sulfideBalance(const Inputs& in, Speciation& sp) {
    updateBalance(in, sp, tables::kSulfide, sp.M(species::H2S_TOT));
    sp.ACT(species::H2S_TOT) = sp.GAMMA(species::H2S_TOT) * sp.M(species::H2S_TOT);
}

void ironBalance(const Inputs& in, Speciation& sp) {
    if (redoxGateOpen(sp, sp.TOT(Total::Iron))) {
        updateBalance(in, sp, tables::kIron, sp.TOT(Total::Iron));
        return;
    }
    // Without a pe all iron stays ferrous, as analysed.
    for (const Complex& c : tables::kIron.rows) sp.M(c.species) = 0;
    sp.ACT(species::FE) = sp.GAMMA(species::FE) * sp.M(species::FE);
}

void manganeseBalance(const Inputs& in, Speciation& sp) {
    if (redoxGateOpen(sp, sp.TOT(Total::Manganese))) {
        static constexpr int mno4_m = rowOf(tables::kManganese, species::MNO4_M);
        static constexpr int mno4_m2 = rowOf(tables::kManganese, species::MNO4_M2);
        updateBalance(in, sp, tables::kManganese, sp.TOT(Total::Manganese), [&](Ratios& R) {
            R[mno4_m] = fromLogK(in, sp, species::MNO4_M, reaction::MNO4_M, 5);
            R[mno4_m2] = fromLogK(in, sp, species::MNO4_M2, reaction::MNO4_M2, 4);
        });
        return;
    }
    // Without a pe manganese is left out altogether, the free ion included.
    for (int k = species::MN; k <= species::MNO4_M2; ++k) sp.M(k) = 0;
    sp.M(species::HMNO2_M) = 0;
}

void cationBalances(const Inputs& in, Speciation& sp) {
    updateBalance(in, sp, tables::kSilica, sp.TOT(Total::Silica));
    updateBalance(in, sp, tables::kBoron, sp.TOT(Total::Boron));
    updateBalance(in, sp, tables::kAmmonium, sp.TOT(Total::Ammonium));
    updateBalance(in, sp, tables::kMagnesium, sp.TOT(Total::Magnesium));
    updateBalance(in, sp, tables::kCalcium, sp.TOT(Total::Calcium));
    updateBalance(in, sp, tables::kSodium, sp.TOT(Total::Sodium));
    updateBalance(in, sp, tables::kPotassium, sp.TOT(Total::Potassium));
    updateBalance(in, sp, tables::kAluminium, sp.TOT(Total::Aluminium));
    ironBalance(in, sp);
    manganeseBalance(in, sp);
    oxygenAndMethane(in, sp);
    updateBalance(in, sp, tables::kLithium, sp.TOT(Total::Lithium));
    updateBalance(in, sp, tables::kStrontium, sp.TOT(Total::Strontium));
    updateBalance(in, sp, tables::kBarium, sp.TOT(Total::Barium));
    sp.AHINV = std::pow(10.0, in.w.PH);
}

}  // namespace zelkor::core
