// The mass balances, each checked against its own algebra.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/speciation/sample_fixture.h"
#include "zelkor/run/classic_iteration.h"
#include "zelkor/core/balances.h"

namespace {

using zelkor::Total;
using speciation_test::Sample;

void expectRel(double actual, double expected, double rel = 1e-12) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * rel);
}

TEST(CationBalance, OneLigandComplex) {
    Sample t;
    auto& sp = t.s.sp;
    sp.TOT(Total::Sodium) = 0.01;
    sp.ACT(5) = 0.004;
    t.s.derived.KT(134) = 2.0;
    sp.GAMMA.fill(1.0);
    sp.GAMMA(94) = 1.25;
    sp.GAMMA(3) = 0.8;
    sp.AHINV = 1e7;
    sp.PE = 100;
    zelkor::core::cationBalances(zelkor::inputsOf(t.s), t.s.sp);
    // R = 0.004 * 2 / 1.25 = 0.0064; M(3) = 0.01 / (1 + 0.8 * 0.0064)
    const double m3 = 0.01 / 1.00512;
    expectRel(sp.M(3), m3);
    expectRel(sp.ACT(3), 0.8 * m3);
    expectRel(sp.M(94), 0.0064 * 0.8 * m3);
    expectRel(sp.ACT(94), 1.25 * 0.0064 * 0.8 * m3);
    // Every other cation total is zero: free ions and complexes are zero.
    EXPECT_EQ(sp.M(1), 0.0);
    EXPECT_EQ(sp.M(24), 0.0);
}

TEST(CationBalance, LigandPowersCountOnceTowardTheCation) {
    Sample t;
    auto& sp = t.s.sp;
    auto& K = t.s.derived.KT;
    sp.GAMMA.fill(1.0);
    sp.TOT(Total::Aluminium) = 1e-5;
    sp.ACT(27) = 1e-4;
    K(82) = 1e8;   // a(27)^2: R = 1E8 * 1E-8 / 0.5 = 2
    K(83) = 1e16;  // a(27)^4: R = 1
    sp.GAMMA(53) = 0.5;
    sp.GAMMA(51) = 0.4;
    sp.PE = 100;
    zelkor::core::cationBalances(zelkor::inputsOf(t.s), t.s.sp);
    const double m51 = 1e-5 / (1 + 0.4 * 3);
    expectRel(sp.M(51), m51);
    expectRel(sp.M(53), 2 * 0.4 * m51);
    expectRel(sp.M(54), 1 * 0.4 * m51);
}

TEST(CationBalance, SulfideKeepsItsInputSlot) {
    Sample t;
    auto& sp = t.s.sp;
    auto& K = t.s.derived.KT;
    sp.GAMMA.fill(1.0);
    sp.GAMMA(17) = 1.1;
    sp.M(17) = 1e-4;
    sp.AHINV = 1e7;
    K(92) = 1e-7;   // R67 = H K92 = 1
    K(93) = 1e-13;  // R68 = K93 K92 H^2 = 1E-6
    zelkor::core::sulfideBalance(zelkor::inputsOf(t.s), t.s.sp);
    const double m14 = 1e-4 / (2 + 1e-6);
    expectRel(sp.M(14), m14);
    expectRel(sp.M(67), m14);
    expectRel(sp.M(68), 1e-6 * m14);
    EXPECT_EQ(sp.M(17), 1e-4);
    expectRel(sp.ACT(17), 1.1e-4);
}

TEST(RedoxGates, IronWithoutPeStaysFerrous) {
    for (double pe : {100.0, 20.0, -20.0}) {
        Sample t;
        auto& sp = t.s.sp;
        sp.GAMMA.fill(1.0);
        sp.GAMMA(8) = 0.6;
        sp.TOT(Total::Iron) = 1e-4;
        sp.M(8) = 1e-4;
        sp.M(9) = 3e-6;
        sp.ACT(9) = 7.0;  // left as it is
        sp.PE = pe;
        zelkor::core::ironBalance(zelkor::inputsOf(t.s), t.s.sp);
        EXPECT_EQ(sp.M(9), 0.0);
        EXPECT_EQ(sp.ACT(9), 7.0);
        EXPECT_EQ(sp.M(8), 1e-4);
        expectRel(sp.ACT(8), 0.6e-4);
    }
}

TEST(RedoxGates, IronRunsThroughTheElectron) {
    Sample t;
    auto& sp = t.s.sp;
    auto& K = t.s.derived.KT;
    sp.GAMMA.fill(1.0);
    sp.GAMMA(8) = 0.6;
    sp.GAMMA(9) = 0.5;
    sp.TOT(Total::Iron) = 1e-4;
    sp.PE = 19.9;
    sp.AE = 0.01;
    sp.AH2O = 0.99;
    sp.AHINV = 1e7;
    K(1) = 1e-3;     // R9 = K1 / (0.5 * 0.01) = 0.2
    K(3) = 1e-9;     // R11 = w K3 H = 0.0099
    K(103) = 1e-16;  // R77 = (H w)^2 K103 / e = 0.9801
    zelkor::core::ironBalance(zelkor::inputsOf(t.s), t.s.sp);
    const double m8 = 1e-4 / (1 + 0.6 * (0.2 + 0.0099 + 0.9801));
    expectRel(sp.M(8), m8);
    expectRel(sp.M(9), 0.2 * 0.6 * m8);
    expectRel(sp.M(11), 0.0099 * 0.6 * m8);
    expectRel(sp.M(77), 0.9801 * 0.6 * m8);
}

TEST(RedoxGates, ManganeseWithoutPeIsRemoved) {
    Sample t;
    auto& sp = t.s.sp;
    sp.PE = 100;
    sp.TOT(Total::Manganese) = 1e-5;
    for (int k = 101; k <= 115; ++k) sp.M(k) = 1e-6;
    sp.ACT(101) = 5.0;
    zelkor::core::manganeseBalance(zelkor::inputsOf(t.s), t.s.sp);
    for (int k = 101; k <= 113; ++k) EXPECT_EQ(sp.M(k), 0.0) << k;
    EXPECT_EQ(sp.M(114), 1e-6);  // strontium sulfate, not a manganese species
    EXPECT_EQ(sp.M(115), 0.0);
    EXPECT_EQ(sp.ACT(101), 5.0);
}

TEST(RedoxGates, ManganeseUsesMolalityTimesCoefficientAndLogKSpecies) {
    Sample t;
    auto& s = t.s;
    auto& sp = s.sp;
    sp.GAMMA.fill(1.0);
    sp.GAMMA(115) = 2;
    sp.PE = 0;
    sp.AE = 1;
    sp.AH2O = 1;
    sp.LAH2O = 0;
    sp.AHINV = 1e7;
    sp.ACT(64) = 1e-7;
    s.sample.PH = 7;
    sp.TOT(Total::Manganese) = 1e-5;
    sp.M(5) = 0.01;
    sp.GAMMA(5) = 0.9;
    sp.ACT(5) = 0.5;              // a stale chloride activity that must not be used
    s.derived.KT(159) = 10;       // R103 = 0.01 * 0.9 * 10 = 0.09
    s.derived.LOGKT(168) = -60;   // x = -60 + 8 * 7 = -4: R112 = 1E-4
    s.derived.LOGKT(169) = -100;  // x = -44 < -38: R113 = 0
    s.derived.KT(171) = 1e-20;    // R115 = w^2 K / (a(64)^3 * 2) = 5
    zelkor::core::manganeseBalance(zelkor::inputsOf(t.s), t.s.sp);
    const double m101 = 1e-5 / (1 + 0.09 + 1e-4 + 5);
    expectRel(sp.M(101), m101);
    expectRel(sp.M(103), 0.09 * m101);
    expectRel(sp.M(112), 1e-4 * m101, 1e-9);
    EXPECT_EQ(sp.M(113), 0.0);
    expectRel(sp.M(115), 5 * m101, 1e-9);
}

// Partner activities and constants of no particular water: the balance must
// still make its mass-balance sum equal its total.
void fillPartners(Sample& t) {
    auto& sp = t.s.sp;
    auto& K = t.s.derived.KT;
    sp.GAMMA.fill(0.9);
    sp.GAMMA(18) = 0.7;
    sp.AE = 1e-3;
    sp.AHINV = 1e7;
    const int partners[] = {1, 2, 3, 4, 8, 39, 51, 81, 88, 101};
    for (int k = 0; k < 10; ++k) sp.ACT(partners[k]) = 1e-4 * (k + 1);
    sp.ACT(64) = 1e-7;
    sp.ACT(5) = 2e-3;
    sp.ACT(6) = 5e-4;
    sp.ACT(62) = 1e-5;
    for (int r = 1; r <= 193; ++r) K(r) = std::pow(10.0, (r % 7) - 1.5);
    K(69) = std::pow(10.0, 10.33);
    K(16) = std::pow(10.0, 12.35);
    K(17) = std::pow(10.0, 19.55);
}

struct AnionCase {
    const char* name;
    int sumIndex;  // S1..S5 counted from 0
    Total totalSlot;
    void (*balance)(const zelkor::core::Inputs&, zelkor::core::Speciation&);
};

const AnionCase kAnionCases[] = {
    {"sulfate", 1, Total::Sulfate, zelkor::core::sulfateBalance},
    {"fluoride", 2, Total::Fluoride, zelkor::core::fluorideBalance},
    {"phosphate", 3, Total::Phosphate, zelkor::core::phosphateBalance},
    {"chloride", 4, Total::Chloride, zelkor::core::chlorideBalance},
};

TEST(AnionBalance, SolvedBalanceMatchesItsSum) {
    for (const AnionCase& c : kAnionCases) {
        SCOPED_TRACE(c.name);
        Sample t;
        fillPartners(t);
        t.s.sp.TOT(c.totalSlot) = 1e-3;
        c.balance(zelkor::inputsOf(t.s), t.s.sp);
        const auto sums = zelkor::core::massBalanceSums(zelkor::inputsOf(t.s), t.s.sp);
        expectRel(sums.S[c.sumIndex], 1e-3, 1e-12);
    }
}

TEST(AnionBalance, ZeroTotalSkipsTheBalance) {
    for (const AnionCase& c : kAnionCases) {
        Sample t;
        fillPartners(t);
        t.s.sp.M(6) = t.s.sp.M(62) = t.s.sp.M(45) = t.s.sp.M(5) = 4e-4;
        c.balance(zelkor::inputsOf(t.s), t.s.sp);
        EXPECT_EQ(t.s.sp.M(6) + t.s.sp.M(62) + t.s.sp.M(45) + t.s.sp.M(5), 16e-4) << c.name;
    }
}

TEST(AnionBalance, SulfateExtraFactors) {
    Sample t;
    fillPartners(t);
    auto& sp = t.s.sp;
    const auto& K = t.s.derived.KT;
    sp.TOT(Total::Sulfate) = 1e-3;
    const double aOld = sp.ACT(6);
    zelkor::core::sulfateBalance(zelkor::inputsOf(t.s), t.s.sp);
    const double a6 = sp.ACT(6);
    expectRel(a6, 0.9 * sp.M(6));
    // ferric sulfate through the electron, the second sulfate with the old activity
    expectRel(sp.M(15), sp.ACT(8) * K(5) / 0.9 / 1e-3 * a6);
    expectRel(sp.M(60), sp.ACT(51) * K(89) / 0.9 * aOld * a6);
    expectRel(sp.M(96), sp.ACT(64) * K(136) / 0.9 * sp.ACT(64) * a6);
    expectRel(sp.M(23), sp.ACT(2) * K(76) / 0.9 * a6);
}

TEST(AnionBalance, PhosphateFormsAndFluorideUnits) {
    Sample t;
    fillPartners(t);
    auto& sp = t.s.sp;
    const auto& K = t.s.derived.KT;
    sp.TOT(Total::Phosphate) = 1e-4;
    sp.TOT(Total::Fluoride) = 1e-4;
    const double fOld = sp.ACT(62);
    zelkor::core::phosphateBalance(zelkor::inputsOf(t.s), t.s.sp);
    zelkor::core::fluorideBalance(zelkor::inputsOf(t.s), t.s.sp);
    const double h = 1e-7;
    const double a45 = sp.ACT(45);
    // HPO4 form: times a(64) K(16); ferric rows through the electron.
    expectRel(sp.M(13), sp.ACT(8) * K(140) / 0.9 * (h * K(16)) / 1e-3 * a45);
    expectRel(sp.M(41), sp.ACT(2) * K(125) / 0.9 * (h * K(17) * h) * a45);
    expectRel(sp.M(48), h * K(17) / 0.9 * h * a45);
    expectRel(sp.M(47), h * K(16) / 0.9 * a45);
    const double a62 = sp.ACT(62);
    expectRel(sp.M(57), sp.ACT(51) * K(86) / 0.9 * fOld * fOld * a62);
}

TEST(Carbonate, AlkalinityOptions) {
    struct Case {
        const char* name;
        int coralk;
        double m27, m64;
        double balanced;  // TOT(Total::Carbonate) after the correction
    };
    // ALKIN 2E-3; hydroxide 1E-4 and hydrogen ion 1E-7 as they stand.
    const Case cases[] = {
        {"none", 1, 1e-4, 1e-7, 2e-3},
        {"correctionA", 0, 1e-4, 1e-7, 2e-3 - 1e-4},
        {"noSelection", 9, 1e-4, 1e-7, 2e-3 - 1e-4},
        {"correctionB", 3, 1e-4, 1e-7, 2e-3 - 1e-4 + 1e-7},
        {"correctionExceeds", 0, 3e-3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sample t;
        fillPartners(t);
        auto& sp = t.s.sp;
        t.s.sample.CORALK = static_cast<zelkor::Alkalinity>(c.coralk);
        sp.ALKIN = 2e-3;
        sp.M(27) = c.m27;
        sp.M(64) = c.m64;
        zelkor::core::carbonateBalance(zelkor::inputsOf(t.s), t.s.sp);
        EXPECT_NEAR(sp.TOT(Total::Carbonate), c.balanced, 1e-18);
        // Free carbonate counts two equivalents, each complex its factor.
        const auto sums = zelkor::core::massBalanceSums(zelkor::inputsOf(t.s), t.s.sp);
        EXPECT_NEAR(sums.S[0], c.balanced, 1e-15);
        if (c.balanced == 0) {
            EXPECT_EQ(sp.M(18), 0.0);
            EXPECT_EQ(sp.M(7), 0.0);
        }
    }
}

TEST(Carbonate, TotalCarbonAndBicarbonateRatio) {
    Sample t;
    fillPartners(t);
    auto& sp = t.s.sp;
    const auto& K = t.s.derived.KT;
    t.s.sample.CORALK = zelkor::Alkalinity::TotalCarbon;
    sp.ALKIN = 2e-3;
    zelkor::core::carbonateBalance(zelkor::inputsOf(t.s), t.s.sp);
    const auto sums = zelkor::core::massBalanceSums(zelkor::inputsOf(t.s), t.s.sp);
    expectRel(sums.S[0], 2e-3);
    // HCO3 = CO3 * H+ * K(69) in activities.
    expectRel(sp.ACT(7), sp.ACT(18) * 1e-7 * K(69));
    // Carbonic acid: written with bicarbonate, so K(36) a(64) times the bicarbonate activity.
    expectRel(sp.ACT(86), 1e-7 * K(36) * sp.ACT(7));
}

TEST(Carbonate, NoAlkalinitySkipsTheBalance) {
    Sample t;
    fillPartners(t);
    t.s.sp.ALKIN = 0;
    t.s.sp.M(7) = 5e-4;
    zelkor::core::carbonateBalance(zelkor::inputsOf(t.s), t.s.sp);
    EXPECT_EQ(t.s.sp.TOT(Total::Carbonate), 0.0);
    EXPECT_EQ(t.s.sp.M(7), 5e-4);
}

}  // namespace
