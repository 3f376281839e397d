// Starting estimates, one iteration at a time, convergence and the guarded faults.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/speciation/sample_fixture.h"
#include "zelkor/input/sample_input.h"
#include "zelkor/run/prep.h"
#include "zelkor/core/redox.h"
#include "zelkor/run/classic_iteration.h"

namespace {

using zelkor::Total;
using speciation_test::Sample;
using zelkor::f32;

void expectRel(double actual, double expected, double rel = 1e-12) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * rel);
}

TEST(StartingEstimates, CarbonatePhosphateAndWater) {
    Sample t;
    auto& s = t.s;
    auto& sp = s.sp;
    t.setK(153, -14);
    t.setK(69, 10.33);
    t.setK(36, 6.35);
    t.setK(16, 12.35);
    t.setK(17, 19.55);
    s.sample.PH = 8;
    sp.M(7) = 2e-3;
    sp.M(18) = 1e-4;
    sp.M(45) = 1e-5;
    sp.M(35) = 3e-4;
    sp.M(87) = 2e-5;
    sp.M(1) = 1e-3;
    zelkor::startIteration(s);
    EXPECT_EQ(sp.ITER, 0);
    EXPECT_EQ(sp.AH2O, 1.0);
    expectRel(sp.ALKIN, 2.2e-3);
    // Alkalinity is shared between bicarbonate and carbonate, H2CO3 from bicarbonate.
    expectRel(sp.M(7) + 2 * sp.M(18), 2.2e-3);
    expectRel(sp.M(18), sp.M(7) * 1e8 / std::pow(10.0, 10.33));
    expectRel(sp.M(86), sp.M(7) * std::pow(10.0, 6.35) / 1e8);
    // Totals from their slots; the silica and boron slots are emptied.
    EXPECT_EQ(sp.TOT(Total::Silica), 3e-4);
    EXPECT_EQ(sp.TOT(Total::Boron), 2e-5);
    EXPECT_EQ(sp.TOT(Total::Calcium), 1e-3);
    EXPECT_EQ(sp.M(35), 0.0);
    EXPECT_EQ(sp.M(87), 0.0);
    expectRel(sp.ACT(64), 1e-8);
    expectRel(sp.M(27), 1e-14 * 1e8);
    // Phosphate over its three protonation states.
    expectRel(sp.M(45) + sp.M(47) + sp.M(48), 1e-5);
    expectRel(sp.M(47), sp.M(45) * std::pow(10.0, 12.35) / 1e8);
}

TEST(StartingEstimates, TotalCarbon) {
    Sample t;
    auto& sp = t.s.sp;
    t.setK(69, 10.33);
    t.setK(36, 6.35);
    t.s.sample.CORALK = zelkor::Alkalinity::TotalCarbon;
    t.s.sample.PH = 6.35;
    sp.M(7) = 1e-3;
    zelkor::startIteration(t.s);
    expectRel(sp.ALKIN, 1e-3);
    EXPECT_EQ(sp.TOT(Total::Carbonate), 1e-3);  // the alkalinity form
    expectRel(sp.M(7) + sp.M(18) + sp.M(86), 1e-3);
    // At pH = log K(36) bicarbonate and carbonic acid are equal.
    expectRel(sp.M(86), sp.M(7), 1e-6);
}

// A pure water: every total zero, so no sum blocks convergence.
TEST(Iteration, ZeroTotalsConvergeAtOnceAndPrintTheirLine) {
    Sample t;
    auto& s = t.s;
    t.setK(153, -14);
    t.setK(69, 10.33);
    zelkor::debyeHueckelParameters(s);
    zelkor::startIteration(s);
    zelkor::iterateOnce(s);
    EXPECT_EQ(s.sp.ITER, 1);
    EXPECT_EQ(s.sp.NOCONV, 0);
    EXPECT_EQ(s.sp.TOT(Total::Carbonate), 0.0);
    EXPECT_EQ(t.console.text(), "ITERATION   1\n");
    EXPECT_EQ(t.report.text(), "      1      0.000E+00   0.000E+00   0.000E+00   0.000E+00   0.000E+00  \n");
    zelkor::iterateOnce(s);
    EXPECT_EQ(s.sp.ITER, 2);
    EXPECT_EQ(t.console.text(), "ITERATION   1\nITERATION   2\n");
}

TEST(Iteration, LeftOutIterationsStillShowOnTheConsole) {
    Sample t;
    t.setK(69, 10.33);
    t.s.sample.IDEL(2) = 1;
    zelkor::startIteration(t.s);
    zelkor::iterateOnce(t.s);
    EXPECT_EQ(t.report.text(), "");
    EXPECT_EQ(t.console.text(), "ITERATION   1\n");
}

// Sodium chloride water with the one complex NaCl (species 94, reaction 134).
class SodiumChlorideWater : public testing::Test {
protected:
    static constexpr double kTotal = 0.05;
    static constexpr double kLogK = -0.5;

    void SetUp() override {
        auto& s = t.s;
        t.setK(153, -14);
        t.setK(69, 10.33);
        t.setK(134, kLogK);
        s.sample.FLAG = 4;
        s.sample.PECALC = zelkor::PeSource::None;
        s.sample.CONCIN(3) = kTotal;
        s.sample.CONCIN(5) = kTotal;
        t.prepare();
        ASSERT_EQ(s.ISKIP, 0);
        t.report.clear();
        zelkor::startIteration(s);
    }

    int iterate() {
        for (int calls = 0; calls < 25; ++calls) {
            zelkor::iterateOnce(t.s);
            if (t.s.sp.NOCONV == 0 && t.s.sp.ITER >= 2) break;
        }
        return t.s.sp.ITER;
    }

    Sample t;
};

TEST_F(SodiumChlorideWater, FirstIterationHasNotConverged) {
    zelkor::iterateOnce(t.s);
    // The chloride sum is taken before the chloride balance: Cl- still holds
    // the whole total and NaCl is added on top of it.
    EXPECT_EQ(t.s.sp.NOCONV, 1);
    EXPECT_GT(t.s.sp.RESID(5), 0.001 * kTotal);
}

// The same equations solved on paper: with x = NaCl, the mass action
// x = K g3 g5 / g94 (T - x)^2 is a quadratic in x for given coefficients;
// the coefficients follow from the ionic strength 0.5 (2 (T - x) + H + OH).
TEST_F(SodiumChlorideWater, ConvergesToTheHandSolution) {
    const int iterations = iterate();
    ASSERT_LT(iterations, 25);

    const auto& sp = t.s.sp;
    const double A = t.s.derived.DHAA, B = t.s.derived.DHBB;

    double x = 0, mu = kTotal, w = 1;
    for (int pass = 0; pass < 60; ++pass) {
        const double sq = std::sqrt(mu);
        const double g3 = std::pow(10.0, -A * sq / (1 + 4.0 * B * sq) + 0.075 * mu);
        const double g5 = std::pow(10.0, -A * sq / (1 + 3.5 * B * sq) + 0.015 * mu);
        const double g94 = std::pow(10.0, 0.1 * mu);
        const double g64 = std::pow(10.0, -A * sq / (1 + 9.0 * B * sq));
        const double g27 = std::pow(10.0, -A * sq / (1 + 3.5 * B * sq));
        const double k = std::pow(10.0, kLogK) * g3 * g5 / g94;
        const double b = 2 * k * kTotal + 1;
        x = (b - std::sqrt(b * b - 4 * k * k * kTotal * kTotal)) / (2 * k);
        const double h = 1e-7 / g64, oh = 1e-14 * w * 1e7 / g27;
        mu = 0.5 * (2 * (kTotal - x) + h + oh);
        w = 1 - 0.017 * (2 * (kTotal - x) + x + h + oh);
    }
    // Where the driver stops: within the criterion of 0.1 % of the total.
    EXPECT_NEAR(sp.M(94), x, 1e-3 * kTotal);
    EXPECT_NEAR(sp.M(5), kTotal - x, 1e-3 * kTotal);
    EXPECT_NEAR(sp.M(3), kTotal - x, 1e-3 * kTotal);
    EXPECT_LE(std::fabs(sp.RESID(5)), 0.001 * kTotal);
    EXPECT_EQ(sp.RESID(1), 0.0);
    EXPECT_EQ(sp.RESID(2), 0.0);

    // Iterated on, the fixed point is the paper solution itself.
    for (int k = 0; k < 6; ++k) zelkor::iterateOnce(t.s);
    EXPECT_NEAR(sp.MU, mu, 1e-7 * mu);
    EXPECT_NEAR(sp.AH2O, w, 1e-9);
    EXPECT_NEAR(sp.M(94), x, 1e-6 * x);
    EXPECT_NEAR(sp.M(5), kTotal - x, 1e-7 * kTotal);
    EXPECT_NEAR(sp.M(3), kTotal - x, 1e-7 * kTotal);
    EXPECT_LE(std::fabs(sp.RESID(5)), 1e-9 * kTotal);
}

// Sodium bicarbonate water at pH 8.3 solved against its alkalinity: with
// y = a(CO3), alkalinity = H K69 y / g7 + 2 y / g18 and a(HCO3) = H K69 y,
// H2CO3 = H K36 a(HCO3) / g86; the coefficients follow the ionic strength.
TEST(BicarbonateWater, ConvergesToTheHandSolution) {
    Sample t;
    auto& s = t.s;
    t.setK(153, -14);
    t.setK(69, 10.33);
    t.setK(36, 6.35);
    s.sample.PH = 8.3;
    s.sample.FLAG = 4;
    s.sample.CORALK = zelkor::Alkalinity::NoCorrection;
    s.sample.CONCIN(3) = 2e-3;
    s.sample.CONCIN(7) = 2e-3;
    t.prepare();
    ASSERT_EQ(s.ISKIP, 0);
    zelkor::startIteration(s);
    for (int k = 0; k < 12; ++k) zelkor::iterateOnce(s);
    ASSERT_EQ(s.sp.NOCONV, 0);

    const double A = s.derived.DHAA, B = s.derived.DHBB, T = s.derived.TK;
    const double H = std::pow(10.0, -8.3), K69 = std::pow(10.0, 10.33), K36 = std::pow(10.0, 6.35);
    double mu = 2e-3, w = 1, m7 = 0, m18 = 0, m86 = 0;
    for (int pass = 0; pass < 60; ++pass) {
        const double sq = std::sqrt(mu);
        const double g7 = std::pow(10.0, -A * sq / (1 + 4.5 * B * sq));
        const double g18 = std::pow(10.0, -4 * A * sq / (1 + 4.5 * B * sq));
        const double g64 = std::pow(10.0, -A * sq / (1 + 9.0 * B * sq));
        const double g27 = std::pow(10.0, -A * sq / (1 + 3.5 * B * sq));
        const double g86 =
            std::pow(10.0, (170.01 / T + 0.0013935 * T - 0.8798) * mu + (28.81 / T + 0.0003641 * T - 0.2108) * mu * mu);
        const double y = 2e-3 / (H * K69 / g7 + 2 / g18);
        m7 = H * K69 * y / g7;
        m18 = y / g18;
        m86 = H * K36 * (H * K69 * y) / g86;
        const double h = H / g64, oh = 1e-14 * w / H / g27;
        mu = 0.5 * (2e-3 + m7 + 4 * m18 + h + oh);
        w = 1 - 0.017 * (2e-3 + m7 + m18 + m86 + h + oh);
    }
    EXPECT_NEAR(s.sp.MU, mu, 1e-7 * mu);
    EXPECT_NEAR(s.sp.M(7), m7, 1e-7 * m7);
    EXPECT_NEAR(s.sp.M(18), m18, 1e-6 * m18);
    EXPECT_NEAR(s.sp.M(86), m86, 1e-6 * m86);
    EXPECT_NEAR(s.sp.M(3), 2e-3, 1e-15);
    EXPECT_NEAR(s.sp.TOT(Total::Carbonate), 2e-3, 1e-15);
}

TEST_F(SodiumChlorideWater, NonPositiveWaterActivityRejectsTheSample) {
    auto& sp = t.s.sp;
    sp.M(3) = 30;
    sp.M(5) = 30;  // 60 mol/kg: 1 - 0.017 * 60 < 0
    zelkor::iterateOnce(t.s);
    EXPECT_EQ(t.s.ISKIP, 1);
    EXPECT_EQ(t.report.text(),
              "\n  WARNING---ACTIVITY OF WATER IS NOT POSITIVE\n            ...CALCULATION TERMINATED\n");
    EXPECT_FALSE(std::isnan(sp.GAMMA(3)));
    // Further calls only count, so an iteration limit still ends the sample.
    const int iter = sp.ITER;
    zelkor::iterateOnce(t.s);
    EXPECT_EQ(sp.ITER, iter + 1);
    EXPECT_EQ(t.report.text().find("WARNING", 10), std::string::npos);
}

TEST(ElectronActivity, PeSetToZeroForIronGivesElectronActivityOne) {
    Sample t;
    auto& s = t.s;
    t.setK(69, 10.33);
    s.sample.PECALC = zelkor::PeSource::None;
    s.sample.FLAG = 4;
    s.sample.CONCIN(8) = 1e-5;
    s.sample.CONCIN(5) = 2e-5;
    t.prepare();
    zelkor::startIteration(s);
    zelkor::iterateOnce(s);
    EXPECT_EQ(s.sp.PE, 0.0);
    EXPECT_EQ(s.sp.AE, 1.0);
}

TEST(ElectronActivity, SulfideSourceWithoutSulfideKeepsNoPe) {
    Sample t;
    auto& s = t.s;
    t.setK(69, 10.33);
    s.sp.PE = 4.5;  // left by an earlier sample
    s.sample.PECALC = zelkor::PeSource::SulfateSulfide;
    s.sample.FLAG = 4;
    s.sample.CONCIN(6) = 1e-3;
    s.sample.CONCIN(1) = 1e-3;
    t.prepare();
    zelkor::startIteration(s);
    zelkor::iterateOnce(s);
    zelkor::iterateOnce(s);
    EXPECT_EQ(s.sp.PE, 100.0);
    EXPECT_EQ(s.sp.PES, 100.0);
    EXPECT_EQ(s.sp.AE, f32(1.0E-30));
}

TEST(ElectronActivity, DissolvedOxygenSources) {
    // pe = -(pH + log K + 0.5 log aw - 0.25 log(DOX / 32000)) with pH 7 and DOX 8 mg/L:
    // 0.25 log(8 / 32000) = -0.900515; aw is this iteration's, 1 - 0.017 (2E-3 + H + OH).
    for (int pecalc : {2, 3}) {
        Sample t;
        auto& s = t.s;
        t.setK(69, 10.33);
        t.setK(152, -20.78);
        t.setK(137, -19.0);
        s.sample.PECALC = static_cast<zelkor::PeSource>(pecalc);
        s.sample.DOX = 8;
        s.sample.FLAG = 4;
        s.sample.CONCIN(3) = 1e-3;
        s.sample.CONCIN(5) = 1e-3;
        t.prepare();
        zelkor::startIteration(s);
        zelkor::iterateOnce(s);
        const double law = std::log10(1 - 0.017 * (2e-3 + 1e-7));
        const double logK = pecalc == 2 ? -20.78 : -19.0;
        EXPECT_NEAR(s.sp.PE, -(7 + logK + 0.5 * law + 0.900515), 1e-6) << pecalc;
        EXPECT_NEAR(s.sp.PEDOX, -(7 - 20.78 + 0.5 * law + 0.900515), 1e-6);
        EXPECT_NEAR(s.sp.PESATO, -(7 - 19.0 + 0.5 * law + 0.900515), 1e-6);
    }
}

TEST(OxygenAndMethane, OnlyWithinAPeOfNineteen) {
    // log a(O2) = 4 (pH + log K(94) + pe + 0.5 log aw); log a(CH4) = log K(95) - 8 pe - 9 pH - 3 log aw + log a(HCO3)
    struct Case {
        double pe;
        double o2, ch4;  // expected activities; -1 = left as it was
    };
    const Case cases[] = {
        {-3.0, std::pow(10.0, 4 * (7 - 20 - 3.0)), std::pow(10.0, 27 + 24 - 63 - 3)},
        {5.0, std::pow(10.0, 4 * (7 - 20 + 5.0)), -1},  // methane exponent -79 is below -38
        {19.5, -1, -1},
    };
    for (const Case& c : cases) {
        Sample t;
        auto& sp = t.s.sp;
        t.setK(94, -20);
        t.setK(95, 27);
        sp.PE = c.pe;
        sp.LAH2O = 0;
        sp.ACT(7) = 1e-3;
        sp.ACT(70) = 0.5;
        sp.ACT(71) = 0.25;
        zelkor::core::oxygenAndMethane(zelkor::inputsOf(t.s), t.s.sp);
        SCOPED_TRACE(c.pe);
        if (c.o2 < 0) {
            EXPECT_EQ(sp.ACT(70), 0.5);
        } else {
            expectRel(sp.ACT(70), c.o2, 1e-10);
        }
        if (c.ch4 < 0) {
            EXPECT_EQ(sp.ACT(71), 0.25);
        } else {
            expectRel(sp.ACT(71), c.ch4, 1e-10);
        }
    }
}

// An Eh far outside any water makes 10^-pe overflow unless guarded.
TEST(ExtremePe, NoNonFiniteValuesLeaveTheIteration) {
    for (double eh : {-999.0, 8.99}) {
        Sample t;
        auto& s = t.s;
        for (int r = 1; r <= 193; ++r) t.setK(r, (r % 9) - 3.0);
        t.setK(153, -14);
        t.setK(69, 10.33);
        s.sample.PECALC = zelkor::PeSource::Eh;
        s.sample.EH = eh;
        s.sample.FLAG = 4;
        s.sample.CONCIN(8) = 1e-4;
        s.sample.CONCIN(6) = 1e-3;
        s.sample.CONCIN(5) = 1e-3;
        s.sample.CONCIN(1) = 1e-3;
        s.sample.CONCIN(45) = 1e-5;
        s.sample.CONCIN(101) = 1e-5;
        t.prepare();
        zelkor::startIteration(s);
        for (int k = 0; k < 4; ++k) zelkor::iterateOnce(s);
        SCOPED_TRACE(eh);
        EXPECT_TRUE(std::isfinite(s.sp.AE));
        EXPECT_GT(s.sp.AE, 0.0);
        for (int i = 1; i <= 115; ++i) {
            EXPECT_TRUE(std::isfinite(s.sp.M(i))) << i;
            EXPECT_TRUE(std::isfinite(s.sp.ACT(i))) << i;
        }
        for (int k = 1; k <= 5; ++k) EXPECT_TRUE(std::isfinite(s.sp.RESID(k)));
        EXPECT_EQ(t.report.text().find("NaN"), std::string::npos);
        EXPECT_EQ(t.report.text().find("nan"), std::string::npos);
    }
}

}  // namespace
