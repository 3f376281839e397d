#include <initializer_list>

#include "zelkor/speciation/anion_tables.h"
#include "zelkor/speciation/balance.h"
#include "zelkor/speciation/balances.h"

namespace zelkor {

namespace {

// Alkalinity of the non-carbonate species, correction A.
double correctionA(const RunState& s) {
    const auto& M = s.sp.M;
    return s.sp.ALKIN - M(25) - 2 * M(26) - M(27) - M(37) - 2 * M(45) - M(47) - M(54) - M(67) - 2 * M(68) -
           M(82);
}

double sumOf(const RunState& s, std::initializer_list<int> species) {
    double sum = 0;
    for (int k : species) sum += s.sp.M(k);
    return sum;
}

// Alkalinity of the non-carbonate species, correction B, with their charges
// and the acid species that take alkalinity away.
double correctionB(const RunState& s) {
    const auto& M = s.sp.M;
    const double once =
        sumOf(s, {76, 29, 19, 41, 11, 10, 99, 52, 106, 25, 37, 82, 89, 91, 38, 67, 48, 27});
    const double twice = sumOf(s, {73, 74, 50, 61, 80, 100, 13, 77, 53, 26, 68, 47});
    const double thrice = sumOf(s, {40, 75, 12, 78, 107, 115, 45});
    const double x = once + 2 * twice + 3 * thrice + 4 * (M(54) + M(79)) - M(64) - M(63) - M(93) - 2 * M(96) +
                     M(69) + 2 * M(97);
    return s.sp.ALKIN - x;
}

}  // namespace

void carbonateBalance(RunState& s) {
    auto& sp = s.sp;
    const Balance& b = tables::kCarbonate;
    sp.TOT(Total::Carbonate) = sp.ALKIN;
    if (sp.ALKIN <= 0) return;

    Ratios R;
    complexRatios(s, b, R);
    double L = 0;
    for (std::size_t j = 0; j < b.rows.size(); ++j) {
        if (b.rows[j].form == 7) R[j] = R[j] * sp.ACT(64) * s.derived.KT(69);  // bicarbonate to carbonate
        L += b.rows[j].alkalinity * R[j];
    }
    const double C = ratioSum(b, R);
    const double g = sp.GAMMA(18);

    if (s.sample.CORALK == 2) {
        finishBalance(s, b, R, sp.TOT(Total::Carbonate) / (g * C + 1));
        return;
    }
    if (s.sample.CORALK == 3) {
        sp.TOT(Total::Carbonate) = correctionB(s);
    } else if (s.sample.CORALK != 1) {
        sp.TOT(Total::Carbonate) = correctionA(s);
    }
    if (sp.TOT(Total::Carbonate) < 0) sp.TOT(Total::Carbonate) = 0;
    // The free carbonate ion carries two equivalents of alkalinity.
    finishBalance(s, b, R, sp.TOT(Total::Carbonate) / (g * L + 2));
}

void sulfateBalance(RunState& s) {
    auto& sp = s.sp;
    if (!(sp.TOT(Total::Sulfate) > 0)) return;
    const Balance& b = tables::kSulfate;
    static constexpr int r15 = rowOf(tables::kSulfate, 15);
    static constexpr int r60 = rowOf(tables::kSulfate, 60);
    static constexpr int r96 = rowOf(tables::kSulfate, 96);
    updateBalance(s, b, sp.TOT(Total::Sulfate), [&](Ratios& R) {
        R[r15] = R[r15] / sp.AE;
        R[r60] = R[r60] * sp.ACT(6);
        R[r96] = R[r96] * sp.ACT(64);
    });
}

void fluorideBalance(RunState& s) {
    auto& sp = s.sp;
    if (!(sp.TOT(Total::Fluoride) > 0)) return;
    static constexpr int r56 = rowOf(tables::kFluoride, 56);
    static constexpr int r57 = rowOf(tables::kFluoride, 57);
    static constexpr int r58 = rowOf(tables::kFluoride, 58);
    const double a = sp.ACT(62);
    updateBalance(s, tables::kFluoride, sp.TOT(Total::Fluoride), [&](Ratios& R) {
        R[r56] = R[r56] * a;
        R[r57] = R[r57] * (a * a);
        R[r58] = R[r58] * (a * a * a);
    });
}

void phosphateBalance(RunState& s) {
    auto& sp = s.sp;
    if (!(sp.TOT(Total::Phosphate) > 0)) return;
    const Balance& b = tables::kPhosphate;
    static constexpr int r13 = rowOf(tables::kPhosphate, 13);
    static constexpr int r48 = rowOf(tables::kPhosphate, 48);
    static constexpr int r99 = rowOf(tables::kPhosphate, 99);
    const double h = sp.ACT(64);
    const double u = h * s.derived.KT(16);
    const double v = h * s.derived.KT(17) * h;
    updateBalance(s, b, sp.TOT(Total::Phosphate), [&](Ratios& R) {
        for (std::size_t j = 0; j < b.rows.size(); ++j) {
            if (b.rows[j].form == 47) R[j] = R[j] * u;
            if (b.rows[j].form == 48) R[j] = R[j] * v;
        }
        R[r13] = R[r13] / sp.AE;
        R[r48] = R[r48] * h;
        R[r99] = R[r99] / sp.AE;
    });
}

void chlorideBalance(RunState& s) {
    auto& sp = s.sp;
    if (!(sp.TOT(Total::Chloride) > 0)) return;
    static constexpr int r16 = rowOf(tables::kChloride, 16);
    static constexpr int r28 = rowOf(tables::kChloride, 28);
    static constexpr int r33 = rowOf(tables::kChloride, 33);
    static constexpr int r104 = rowOf(tables::kChloride, 104);
    static constexpr int r105 = rowOf(tables::kChloride, 105);
    const double a = sp.ACT(5);
    const double e = sp.AE;
    updateBalance(s, tables::kChloride, sp.TOT(Total::Chloride), [&](Ratios& R) {
        R[r16] = R[r16] / e;
        R[r28] = a * R[r28] / e;
        R[r33] = (a * a) * R[r33] / e;
        R[r104] = R[r104] * a;
        R[r105] = R[r105] * (a * a);
    });
}

void anionBalances(RunState& s) {
    carbonateBalance(s);
    sulfateBalance(s);
    fluorideBalance(s);
    phosphateBalance(s);
    chlorideBalance(s);
}

}  // namespace zelkor
