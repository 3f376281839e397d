// Water activity, ionic strength, activity coefficients and Debye-Hueckel A and B.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/speciation/sample_fixture.h"
#include "zelkor/core/activity.h"
#include "zelkor/run/classic_iteration.h"

namespace {

using speciation_test::Sample;
using zelkor::f32;

double tenTo(double x) { return std::pow(10.0, x); }

// Worked by hand from the fitted water density and dielectric constant:
// 25 C: tau = 349.11, rho = 0.996829, eps = 78.28534, q = sqrt(eps * 298.16).
// 100 C (TK = 373.16, the high-temperature branch): rho = 0.958419, eps = 55.32056;
// the low-temperature branch would give eps = 55.64800 and A = 0.5969.
TEST(DebyeHueckel, AAndBAtTwentyFiveAndAtTheBoilingPoint) {
    struct Case {
        double temp, A, B;
    };
    for (const Case& c : {Case{25, 0.510838, 0.328645}, Case{100, 0.602244, 0.342664}}) {
        Sample t;
        t.s.sample.TEMP = c.temp;
        t.s.derived.TK = f32(273.16) + c.temp;
        zelkor::debyeHueckelParameters(t.s);
        EXPECT_NEAR(t.s.derived.DHAA, c.A, 2e-6) << c.temp;
        EXPECT_NEAR(t.s.derived.DHBB, c.B, 2e-6) << c.temp;
    }
}

TEST(ActivityCoefficients, PureWaterIsIdeal) {
    Sample t;
    t.s.derived.DHAA = 0.51;
    t.s.derived.DHBB = 0.33;
    ASSERT_TRUE(zelkor::core::waterActivity(t.s.sp));
    zelkor::core::activityCoefficients(zelkor::inputsOf(t.s), t.s.sp);
    EXPECT_EQ(t.s.sp.AH2O, 1.0);
    EXPECT_EQ(t.s.sp.LAH2O, 0.0);
    EXPECT_EQ(t.s.sp.MU, 0.0);
    for (int i = 1; i <= 115; ++i) EXPECT_EQ(t.s.sp.GAMMA(i), 1.0) << i;
}

TEST(ActivityCoefficients, InputSlotsEnterNeitherSum) {
    Sample t;
    auto& s = t.s;
    s.sp.M(3) = 0.1;
    for (int slot : {17, 35, 66, 70, 71, 72, 84, 87}) s.sp.M(slot) = 0.5;
    s.db.Z(66) = 2;  // even a charged slot stays out
    ASSERT_TRUE(zelkor::core::waterActivity(s.sp));
    zelkor::core::activityCoefficients(zelkor::inputsOf(s), s.sp);
    EXPECT_NEAR(s.sp.AH2O, 1 - 0.017 * 0.1, 1e-10);
    EXPECT_NEAR(s.sp.LAH2O, std::log10(1 - 0.0017), 1e-10);
    EXPECT_NEAR(s.sp.MU, 0.05, 1e-15);
}

// mu = 0.01 from 0.01 m NaCl, so sqrt(mu) = 0.1; A = 0.5, B = 0.33.
class CoefficientsAtMu001 : public testing::Test {
protected:
    void compute(int idaves) {
        auto& s = t.s;
        s.sample.IDAVES = static_cast<zelkor::ActivityEquation>(idaves);
        s.derived.DHAA = 0.5;
        s.derived.DHBB = 0.33;
        s.sp.M(3) = 0.01;
        s.sp.M(5) = 0.01;
        // The database's size of the major ions is not used.
        for (int i = 1; i <= 6; ++i) s.db.DHA(i) = 99;
        zelkor::core::waterActivity(s.sp);
        zelkor::core::activityCoefficients(zelkor::inputsOf(s), s.sp);
        ASSERT_NEAR(s.sp.MU, 0.01, 1e-15);
    }
    double g(int i) const { return t.s.sp.GAMMA(i); }
    Sample t;
};

TEST_F(CoefficientsAtMu001, MajorIonsUseTheirFixedParameters) {
    for (int idaves : {0, 1}) {
        compute(idaves);
        // L = -A z2 s / (1 + a B s) + b mu
        EXPECT_NEAR(g(1), tenTo(-0.2 / 1.165 + 0.00165), 1e-8);
        EXPECT_NEAR(g(2), tenTo(-0.2 / 1.1815 + 0.002), 1e-8);
        EXPECT_NEAR(g(3), tenTo(-0.05 / 1.132 + 0.00075), 1e-8);
        EXPECT_NEAR(g(4), tenTo(-0.05 / 1.1155 + 0.00015), 1e-8);
        EXPECT_EQ(g(5), g(4));
        EXPECT_NEAR(g(6), tenTo(-0.2 / 1.165 - 0.0004), 1e-8);
    }
}

TEST_F(CoefficientsAtMu001, DebyeHueckelWithSize) {
    compute(0);
    // Fe++ (size 6): -0.5 * 4 * 0.1 / (1 + 0.33 * 6 * 0.1)
    EXPECT_NEAR(g(8), tenTo(-0.2 / 1.198), 1e-8);
    EXPECT_NEAR(g(7), tenTo(-0.05 / 1.1485), 1e-8);
    EXPECT_NEAR(g(18), tenTo(-0.2 / 1.1485), 1e-8);
}

TEST_F(CoefficientsAtMu001, DaviesForChargedSpeciesButNotForCarbonate) {
    compute(1);
    // -0.5 * 4 * (0.1 / 1.1 - 0.3 * 0.01)
    EXPECT_NEAR(g(8), tenTo(-2 * (0.1 / 1.1 - 0.003)), 1e-8);
    EXPECT_NEAR(g(44), tenTo(-0.5 * (0.1 / 1.1 - 0.003)), 1e-8);
    EXPECT_NEAR(g(7), tenTo(-0.05 / 1.1485), 1e-8);
    EXPECT_NEAR(g(18), tenTo(-0.2 / 1.1485), 1e-8);
}

TEST_F(CoefficientsAtMu001, NeutralAndSpecialSpecies) {
    for (int idaves : {0, 1}) {
        compute(idaves);
        EXPECT_NEAR(g(14), tenTo(0.001), 1e-9);  // uncharged: 0.1 mu
        EXPECT_NEAR(g(94), tenTo(0.001), 1e-9);
        EXPECT_EQ(g(30), g(7));
        EXPECT_NEAR(g(31), tenTo(-0.005), 1e-9);
        // Carbonic acid at 298.16 K: (0.570197 + 0.415486 - 0.8798) mu + (0.096626 + 0.108560 - 0.2108) mu^2
        EXPECT_NEAR(g(86), tenTo(0.105883 * 0.01 - 0.005614 * 0.0001), 1e-8);
    }
}

}  // namespace
