#include <initializer_list>

#include "zelkor/core/anion_tables.h"
#include "zelkor/core/balance.h"
#include "zelkor/core/balances.h"

namespace zelkor::core {

namespace {

// Alkalinity of the non-carbonate species, correction A.
double correctionA(const Speciation& sp) {
    const auto& M = sp.M;
    return sp.ALKIN - M(species::H3SIO4_M) - 2 * M(species::H2SIO4_M2) - M(species::OH) - M(species::H2BO3_M) -
           2 * M(species::PO4) - M(species::HPO4) - M(species::AL_OH_4_M) - M(species::HS_M) - 2 * M(species::S_M2) -
           M(species::LIOH);
}

double sumOf(const Speciation& sp, std::initializer_list<int> species) {
    double sum = 0;
    for (int k : species) sum += sp.M(k);
    return sum;
}

// Alkalinity of the non-carbonate species, correction B, with their charges
// and the acid species that take alkalinity away.
double correctionB(const Speciation& sp) {
    const auto& M = sp.M;
    const double once = sumOf(
        sp, {species::CAH2PO4_P, species::CAOH_P, species::MGOH_P, species::MGH2PO4_P, species::FEOH_P, species::FEOH_P2,
            species::FEH2PO4, species::ALOH_P2, species::MNOH_P, species::H3SIO4_M, species::H2BO3_M, species::LIOH,
            species::SROH_P, species::BAOH_P, species::NH3, species::HS_M, species::H2PO4, species::OH});
    const double twice = sumOf(sp, {species::MGHPO4, species::CAHPO4, species::NAHPO4_M, species::KHPO4_M,
                                   species::FE_OH_2, species::FEHPO4, species::FEHPO4_P, species::FE_OH_2_P,
                                   species::AL_OH_2_P, species::H2SIO4_M2, species::S_M2, species::HPO4});
    const double thrice = sumOf(sp, {species::MGPO4_M, species::CAPO4_M, species::FE_OH_3_M, species::FE_OH_3,
                                    species::MN_OH_3_M, species::HMNO2_M, species::PO4});
    const double x = once + 2 * twice + 3 * thrice + 4 * (M(species::AL_OH_4_M) + M(species::FE_OH_4_M)) -
                     M(species::H) - M(species::HSO4_M) - M(species::HCL) - 2 * M(species::H2SO4) +
                     M(species::SRHCO3_P) + 2 * M(species::SRCO3);
    return sp.ALKIN - x;
}

}  // namespace

void carbonateBalance(const Inputs& in, Speciation& sp) {
    const Balance& b = tables::kCarbonate;
    sp.TOT(Total::Carbonate) = sp.ALKIN;
    if (sp.ALKIN <= 0) return;

    Ratios R;
    complexRatios(in, sp, b, R);
    double L = 0;
    for (std::size_t j = 0; j < b.rows.size(); ++j) {
        if (b.rows[j].form == species::HCO3)
            R[j] = R[j] * sp.ACT(species::H) * in.k.KT(reaction::HCO3);  // bicarbonate to carbonate
        L += b.rows[j].alkalinity * R[j];
    }
    const double C = ratioSum(b, R);
    const double g = sp.GAMMA(species::CO3);

    if (in.w.CORALK == Alkalinity::TotalCarbon) {
        finishBalance(sp, b, R, sp.TOT(Total::Carbonate) / (g * C + 1));
        return;
    }
    if (in.w.CORALK == Alkalinity::CorrectionB) {
        sp.TOT(Total::Carbonate) = correctionB(sp);
    } else if (in.w.CORALK != Alkalinity::NoCorrection) {
        sp.TOT(Total::Carbonate) = correctionA(sp);
    }
    if (sp.TOT(Total::Carbonate) < 0) sp.TOT(Total::Carbonate) = 0;
    // The free carbonate ion carries two equivalents of alkalinity.
    finishBalance(sp, b, R, sp.TOT(Total::Carbonate) / (g * L + 2));
}

void sulfateBalance(const Inputs& in, Speciation& sp) {
    if (!(sp.TOT(Total::Sulfate) > 0)) return;
    const Balance& b = tables::kSulfate;
    static constexpr int feso4_p = rowOf(tables::kSulfate, species::FESO4_P);
    static constexpr int al_so4_2 = rowOf(tables::kSulfate, species::AL_SO4_2);
    static constexpr int h2so4 = rowOf(tables::kSulfate, species::H2SO4);
    updateBalance(in, sp, b, sp.TOT(Total::Sulfate), [&](Ratios& R) {
        R[feso4_p] = R[feso4_p] / sp.AE;
        R[al_so4_2] = R[al_so4_2] * sp.ACT(species::SO4);
        R[h2so4] = R[h2so4] * sp.ACT(species::H);
    });
}

void fluorideBalance(const Inputs& in, Speciation& sp) {
    if (!(sp.TOT(Total::Fluoride) > 0)) return;
    static constexpr int alf2_p = rowOf(tables::kFluoride, species::ALF2_P);
    static constexpr int alf3 = rowOf(tables::kFluoride, species::ALF3);
    static constexpr int alf4_m = rowOf(tables::kFluoride, species::ALF4_M);
    const double a = sp.ACT(species::F);
    updateBalance(in, sp, tables::kFluoride, sp.TOT(Total::Fluoride), [&](Ratios& R) {
        R[alf2_p] = R[alf2_p] * a;
        R[alf3] = R[alf3] * (a * a);
        R[alf4_m] = R[alf4_m] * (a * a * a);
    });
}

void phosphateBalance(const Inputs& in, Speciation& sp) {
    if (!(sp.TOT(Total::Phosphate) > 0)) return;
    const Balance& b = tables::kPhosphate;
    static constexpr int fehpo4_p = rowOf(tables::kPhosphate, species::FEHPO4_P);
    static constexpr int h2po4 = rowOf(tables::kPhosphate, species::H2PO4);
    static constexpr int feh2po4 = rowOf(tables::kPhosphate, species::FEH2PO4);
    const double h = sp.ACT(species::H);
    const double u = h * in.k.KT(reaction::HPO4);
    const double v = h * in.k.KT(reaction::H2PO4) * h;
    updateBalance(in, sp, b, sp.TOT(Total::Phosphate), [&](Ratios& R) {
        for (std::size_t j = 0; j < b.rows.size(); ++j) {
            if (b.rows[j].form == species::HPO4) R[j] = R[j] * u;
            if (b.rows[j].form == species::H2PO4) R[j] = R[j] * v;
        }
        R[fehpo4_p] = R[fehpo4_p] / sp.AE;
        R[h2po4] = R[h2po4] * h;
        R[feh2po4] = R[feh2po4] / sp.AE;
    });
}

void chlorideBalance(const Inputs& in, Speciation& sp) {
    if (!(sp.TOT(Total::Chloride) > 0)) return;
    static constexpr int fecl_p2 = rowOf(tables::kChloride, species::FECL_P2);
    static constexpr int fecl2_p = rowOf(tables::kChloride, species::FECL2_P);
    static constexpr int fecl3 = rowOf(tables::kChloride, species::FECL3);
    static constexpr int mncl2 = rowOf(tables::kChloride, species::MNCL2);
    static constexpr int mncl3_m = rowOf(tables::kChloride, species::MNCL3_M);
    const double a = sp.ACT(species::CL);
    const double e = sp.AE;
    updateBalance(in, sp, tables::kChloride, sp.TOT(Total::Chloride), [&](Ratios& R) {
        R[fecl_p2] = R[fecl_p2] / e;
        R[fecl2_p] = a * R[fecl2_p] / e;
        R[fecl3] = (a * a) * R[fecl3] / e;
        R[mncl2] = R[mncl2] * a;
        R[mncl3_m] = R[mncl3_m] * (a * a);
    });
}

void anionBalances(const Inputs& in, Speciation& sp) {
    carbonateBalance(in, sp);
    sulfateBalance(in, sp);
    fluorideBalance(in, sp);
    phosphateBalance(in, sp);
    chlorideBalance(in, sp);
}

}  // namespace zelkor::core
