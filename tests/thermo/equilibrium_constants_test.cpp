// Log K at the sample temperature, computed straight on a run state.
#include "zelkor/thermo/equilibrium_constants.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/common/model_fixtures.h"
#include "zelkor/core/f32.h"

namespace {

using zelkor::f32;

struct Constants : ::testing::Test {
    spine::Bench b;
    zelkor::RunState& s = b.s;
    void SetUp() override {
        s.constants.LN10 = f32(2.3025851);
        s.constants.RGAS = f32(0.00198719);
        s.constants.FARAD = f32(23.0603);
    }
    void at(double temp) {
        s.sample.TEMP = temp;
        zelkor::vantHoffCorrection(s);
        zelkor::raiseEquilibriumConstants(s);
    }
    void expressions() {
        zelkor::applyAnalyticalExpressions(s);
        zelkor::raiseEquilibriumConstants(s);
    }
};

TEST_F(Constants, BuiltInTablesHoldTheInputSpeciesAndSingleExpressions) {
    const int insp[22] = {1, 2, 3, 4, 5, 6, 7, 35, 8, 45, 88, 62, 17, 18, 39, 51, 81, 85, 87, 90, 98, 101};
    for (int k = 1; k <= 22; ++k) EXPECT_EQ(s.tables.INSP(k), insp[k - 1]) << k;
    EXPECT_EQ(s.tables.NANAL, 22);
    EXPECT_EQ(s.tables.ANLIST(1), 13);
    EXPECT_EQ(s.tables.ANLIST(22), 170);
    // Single-precision coefficients, not the decimals themselves.
    EXPECT_EQ(s.tables.COEF(2, 36), static_cast<double>(0.06091964f));
    EXPECT_NE(s.tables.COEF(2, 36), 0.06091964);
    EXPECT_EQ(s.tables.COEF(4, 75), static_cast<double>(0.000022981f));
    EXPECT_EQ(s.tables.COEF(6, 153), static_cast<double>(218.68434f));
    EXPECT_EQ(s.tables.COEF(1, 12), 0.0);  // a reaction without an expression
}

TEST_F(Constants, At25DegreesVantHoffKeepsTheTabulatedLogK) {
    at(25);
    EXPECT_DOUBLE_EQ(s.derived.TK, static_cast<double>(273.16f) + 25);
    for (int i = 1; i <= 193; ++i) ASSERT_EQ(s.derived.LOGKT(i), spine::fixtureLogKto(i)) << i;
    // R7: log K -7.5, K = 10^-7.5.
    EXPECT_DOUBLE_EQ(s.derived.KT(7), std::pow(10.0, -7.5));
    EXPECT_DOUBLE_EQ(s.derived.KW, std::pow(10.0, spine::fixtureLogKto(153)));
}

TEST_F(Constants, VantHoffAt50Degrees) {
    at(50);
    // F = (298.16 - 323.16) / (2.3025851 * 323.16 * 0.00198719 * 298.16) = -0.0567046 (single-precision
    // constants). R3: DH = 0, log K = -3.5 at any temperature. R10: DH = 0, -10.5.
    // R4: DH = 1, log K = -4.5 + 0.0567046 = -4.4432954. R6: DH = 3, -6.5 + 0.170114 = -6.329886.
    // R9: DH = -1, -9.5 - 0.0567046 = -9.5567046.
    EXPECT_EQ(s.derived.LOGKT(3), -3.5);
    EXPECT_NEAR(s.derived.LOGKT(4), -4.4432954, 1e-6);
    EXPECT_NEAR(s.derived.LOGKT(6), -6.329886, 1e-6);
    EXPECT_NEAR(s.derived.LOGKT(9), -9.5567046, 1e-6);
    EXPECT_NEAR(s.derived.KT(6), std::pow(10.0, -6.329886), 1e-12);
    EXPECT_EQ(s.derived.KRANGE(6), 0);
}

TEST_F(Constants, VantHoffRangeLimitIsInclusiveAndKeepsTheEarlierK) {
    s.db.DH.fill(0);
    s.db.LOGKTO(1) = 38;
    s.db.LOGKTO(2) = -38;
    s.db.LOGKTO(3) = 38.5;
    s.db.LOGKTO(4) = -40;
    s.derived.KTLOG(3) = std::log10(7.0);  // K = 7 from an earlier sample
    at(10);
    EXPECT_EQ(s.derived.KRANGE(1), 0);
    EXPECT_EQ(s.derived.KRANGE(2), 0);
    EXPECT_DOUBLE_EQ(s.derived.KT(1), 1e38);
    EXPECT_DOUBLE_EQ(s.derived.KT(2), 1e-38);
    EXPECT_EQ(s.derived.KRANGE(3), 1);
    EXPECT_EQ(s.derived.KRANGE(4), 1);
    EXPECT_EQ(s.derived.KT(3), 7);
    EXPECT_EQ(s.derived.KT(4), 0);  // first sample: nothing earlier
    EXPECT_EQ(s.derived.LOGKT(3), 38.5);
}

TEST_F(Constants, BuiltInExpressionsAt25Degrees) {
    at(25);
    expressions();
    // 153: -606.522 - 0.097611 T + 31286/T - 2170870/T^2 + 218.68434 log T at T = 298.16: -13.9915.
    EXPECT_NEAR(s.derived.LOGKT(153), -13.99150, 1e-4);
    // 13: -171.9065 - 0.077993 T + 2839.319/T + 71.595 log T: -8.4799.
    EXPECT_NEAR(s.derived.LOGKT(13), -8.47988, 1e-4);
    // 25: 0.684 + 0.0051295 T = 2.213412.
    EXPECT_NEAR(s.derived.LOGKT(25), 0.684 + 0.0051295 * 298.16, 1e-5);
    EXPECT_DOUBLE_EQ(s.derived.KW, std::pow(10.0, s.derived.LOGKT(153)));
    EXPECT_DOUBLE_EQ(s.derived.KT(13), std::pow(10.0, s.derived.LOGKT(13)));
    // Reactions without an expression keep the van 't Hoff value.
    EXPECT_EQ(s.derived.LOGKT(12), -12.5);
}

TEST_F(Constants, Reaction26AddsTheVantHoffWaterProduct) {
    at(25);
    const double kwVantHoff = s.derived.KW;  // 10^-10.5 from the fixture's R153
    expressions();
    const double expr = zelkor::analyticalLogK(s, 26, s.derived.TK);
    EXPECT_DOUBLE_EQ(s.derived.LOGKT(26), expr + std::log10(kwVantHoff));
    EXPECT_NEAR(s.derived.LOGKT(26), expr - 10.5, 1e-12);
}

TEST_F(Constants, AlteredReactionsKeepTheirVantHoffValue) {
    s.tables.NDHALT = 1;
    s.tables.DHALT(1) = 153;
    s.tables.NLKALT = 1;
    s.tables.LKALT(1) = 13;
    at(50);
    expressions();
    // R153: DH = 153%7 - 3 = 3, log K -10.5 + 3 * 0.0567046 = -10.329886.
    EXPECT_NEAR(s.derived.LOGKT(153), -10.329886, 1e-6);
    // R13: DH = 3, log K -0.5 + 0.170114 = -0.329886.
    EXPECT_NEAR(s.derived.LOGKT(13), -0.329886, 1e-6);
    EXPECT_DOUBLE_EQ(s.derived.KW, std::pow(10.0, s.derived.LOGKT(153)));
    // Not altered: the expression stands.
    EXPECT_NEAR(s.derived.LOGKT(14), zelkor::analyticalLogK(s, 14, s.derived.TK), 1e-12);
}

TEST_F(Constants, AnalyticalLogKHasEveryTerm) {
    for (int j = 1; j <= 6; ++j) s.tables.COEF(j, 100) = j;
    // 1 + 2*400 + 3/400 + 4*160000 + 5/160000 + 6*log10(400)
    const double expected = 1 + 800 + 0.0075 + 640000 + 0.00003125 + 6 * 2.6020599913279625;
    EXPECT_NEAR(zelkor::analyticalLogK(s, 100, 400.0), expected, 1e-9);
}

}  // namespace
