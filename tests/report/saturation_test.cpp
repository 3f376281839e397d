// The saturation indices: the formula table, the line forms and the pe range.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/report/report_fixture.h"
#include "zelkor/report/converged_report.h"
#include "zelkor/report/report_parts.h"
#include "zelkor/report/report_tables.h"

namespace reporttest {
namespace {

class Saturation : public ReportTest {
protected:
    zelkor::Keyed<double, zelkor::kReactions> LOGIAP;

    // Every species of the formulas at activity 1 (log 0), water at activity
    // 1, pH 0, pe 0, exchange terms log 0: each log IAP is then made of its
    // pH and pe terms alone.
    void unitActivities() {
        for (int k : zelkor::LSPECIES) s.sp.ACT(k) = 1;
        s.sp.M(1) = 1;  // LW = log10 sqrt(1)
        s.sp.M(4) = 1;  // LY = log10 1
        s.sp.LAH2O = 0;
        s.sample.PH = 0;
        s.sp.PE = 0;
        for (int r = 1; r <= zelkor::kReactions; ++r) reaction(r, "", 0);
        for (int r = 1; r <= zelkor::kReactions; ++r) s.db.NREACT(r).set("RX" + std::to_string(r));
    }

    // Keynumbers of the table lines, in the order written.
    std::vector<int> tableKeys() const { return keysUnder("      PHASE"); }

    std::vector<int> unrestrictedKeysWithout(std::vector<int> left) const {
        std::vector<int> keys;
        for (int r : zelkor::PHASEORDER)
            if (std::find(left.begin(), left.end(), r) == left.end()) keys.push_back(r);
        return keys;
    }
};

// Log IAP of reaction 59 is L(3) + L(7); the activities 10^a and 10^b give a + b.
struct LineCase {
    const char* name;
    double act3, act7, logk;
    int krange;
    const char* line;  // "" = no line
};

TEST_F(Saturation, FullShortAndOmittedLines) {
    const LineCase cases[] = {
        // 38 - 0 = 38: every power of ten fits.
        {"log IAP 38", 1e19, 1e19, 0, 0, "  59 NAHCOLIT 1.000E+38 1.000E+00   38.000     .000  1.000E+38   38.000"},
        // D = 38 - (-37) = 75 is still a full line.
        {"D of 75", 1e19, 1e19, -37, 0, "  59 NAHCOLIT 1.000E+38 1.000E-37   38.000  -37.000  1.000E+75   75.000"},
        // D = 75.5: the ratio would be too large.
        {"D of 75.5", 1e19, 1e19, -37.5, 0, "  59 NAHCOLIT                       38.000  -37.500              75.500"},
        {"log IAP 40", 1e20, 1e20, 0, 0, "  59 NAHCOLIT                       40.000     .000              40.000"},
        {"constant out of range", 1e-3, 1e-3, -1, 1,
         "  59 NAHCOLIT                       -6.000   -1.000              -5.000"},
        // An absent species: -20000 + 0 is far below -5000.
        {"absent sodium", 0, 1e-3, -1, 0, ""},
        // The database's placeholder is no constant: left out like an absent species.
        {"no constant", 1e-3, 1e-3, 99, 1, ""},
        {"a constant of 98.999", 1e-3, 1e-3, 98.999, 1,
         "  59 NAHCOLIT                       -6.000   98.999            -104.999"},
    };
    for (const LineCase& c : cases) {
        report.clear();
        species(3, "NA", 1, 22.99, 0.001, c.act3);
        species(7, "HCO3", -1, 61.017, 0.001, c.act7);
        reaction(59, "NAHCOLIT", c.logk, c.krange);
        s.sample.NMREST = 1;
        s.sample.MREST(1) = 59;
        zelkor::writeSaturationIndices(s);
        EXPECT_EQ(lineStarting("  59"), c.line) << c.name;
    }
}

// Reaction 99 is L(4) + 7 L(24) - 9 LAH2O + pH, here just the pH.
TEST_F(Saturation, ShortLineDownToMinus5000) {
    unitActivities();
    s.sample.NMREST = 1;
    s.sample.MREST(1) = 99;
    s.sample.PH = -5000;
    zelkor::writeSaturationIndices(s);
    // -5000.000 needs nine columns of the F8.3 field.
    EXPECT_EQ(lineStarting("  99"), "  99 RX99                         ********     .000           -5000.000");
    report.clear();
    s.sample.PH = -5000.5;
    zelkor::writeSaturationIndices(s);
    EXPECT_EQ(tableKeys(), std::vector<int>{});
}

TEST_F(Saturation, ExchangeTermsAndSinglePrecisionCoefficients) {
    unitActivities();
    // LW = log10 sqrt(0.25 * 0.04) = -1; LY = log10(0.5 * 0.02) = -2.
    species(1, "CA", 2, 40.08, 0.04, 1, 0.25);
    species(4, "K", 1, 39.1, 0.02, 1, 0.5);
    s.sp.M(2) = s.sp.M(3) = 0;
    ASSERT_FALSE(zelkor::logIonActivityProducts(s, LOGIAP));
    // Reaction 49 has 0.33 LW: the float 0.33 is 0.3300000131130218505859375.
    EXPECT_DOUBLE_EQ(LOGIAP(49), -0.3300000131130218505859375);
    // Reactions 57 and 58 have 0.5 LY.
    EXPECT_DOUBLE_EQ(LOGIAP(57), -1.0);
    EXPECT_DOUBLE_EQ(LOGIAP(58), -1.0);
    // Reaction 117 ends with 0.76 pH: at pH 1 the float 0.76.
    s.sample.PH = 1;
    zelkor::logIonActivityProducts(s, LOGIAP);
    EXPECT_DOUBLE_EQ(LOGIAP(117), 0.759999990463256836);

    // No exchange cations at all: both terms are absent.
    s.sp.M(1) = s.sp.M(4) = 0;
    zelkor::logIonActivityProducts(s, LOGIAP);
    EXPECT_LT(LOGIAP(49), -5000);
    EXPECT_LT(LOGIAP(57), -5000);
}

// Reaction 108 is 3 L(9) + 4 LAH2O + 8 pH - pe: here minus the pe.
struct PeCase {
    double pe;
    bool disregarded;
};

TEST_F(Saturation, PeRangeOfTheRedoxReactions) {
    unitActivities();
    const PeCase cases[] = {{-19.5, false}, {19.99, false}, {20, true}, {-20, true}, {100, true}};
    for (const PeCase& c : cases) {
        s.sp.PE = c.pe;
        EXPECT_EQ(zelkor::logIonActivityProducts(s, LOGIAP), c.disregarded) << c.pe;
        if (c.disregarded) {
            for (int r : zelkor::REDOXPHASES) EXPECT_EQ(LOGIAP(r), -6000.0) << c.pe << " reaction " << r;
        } else {
            EXPECT_DOUBLE_EQ(LOGIAP(108), -c.pe);
        }
        // Reactions without a pe term are evaluated either way.
        EXPECT_EQ(LOGIAP(18), 0.0);
    }
}

TEST_F(Saturation, OutOfRangePeWarnsOnlyWithAPeSource) {
    unitActivities();
    s.sp.PE = 25;
    s.sample.PECALC = zelkor::PeSource::Eh;
    zelkor::writeSaturationIndices(s);
    EXPECT_EQ(s.report.DISREGARDED, 1);
    EXPECT_EQ(tableKeys(),
              unrestrictedKeysWithout({107, 108, 109, 110, 111, 112, 113, 114, 115, 119, 120, 173, 174, 175, 177}));
    std::vector<std::string> expected = {
        "",
        "",
        "",
        " PE IS GREATER THAN 20 OR LESS THAN -20",
        " AND THE FOLLOWING MINERAL REACTIONS HAVE BEEN DISREGARDED",
        "",
    };
    for (const char* name : {"RX107", "RX108", "RX109", "RX110", "RX111", "RX112", "RX113", "RX114", "RX115", "RX119",
                             "RX120", "RX173", "RX174", "RX175", "RX177"})
        expected.push_back(std::string(21, ' ') + name + "   ");
    const std::vector<std::string> got = lines();
    ASSERT_GE(got.size(), expected.size());
    const std::vector<std::string> tail(got.end() - static_cast<long>(expected.size()), got.end());
    EXPECT_EQ(tail, expected);

    // Without a pe source the same reactions go silently.
    report.clear();
    s.report.DISREGARDED = 0;
    s.sample.PECALC = zelkor::PeSource::None;
    s.sp.PE = 100;
    zelkor::writeSaturationIndices(s);
    EXPECT_EQ(s.report.DISREGARDED, 1);
    EXPECT_EQ(report.text().find("DISREGARDED"), std::string::npos);
    EXPECT_EQ(tableKeys().size(), 86u);
}

TEST_F(Saturation, WarningIgnoresTheRestrictionList) {
    unitActivities();
    s.sp.PE = -25;
    s.sample.PECALC = zelkor::PeSource::SulfateSulfide;
    s.sample.NMREST = 1;
    s.sample.MREST(1) = 18;
    zelkor::writeSaturationIndices(s);
    EXPECT_EQ(tableKeys(), std::vector<int>{18});
    EXPECT_NE(lineStarting("                     RX177"), "");
}

TEST_F(Saturation, RestrictionToOneReaction) {
    // Gypsum-like reaction 19: L(1) + L(6) + 2 LAH2O = -3 - 3 + 0 = -6.
    species(1, "CA", 2, 40.08, 0.001, 0.001);
    species(6, "SO4", -2, 96.06, 0.001, 0.001);
    reaction(19, "GYPSUM", -4.5);
    s.sample.NMREST = 1;
    s.sample.MREST(1) = 19;
    zelkor::writeSaturationIndices(s);
    EXPECT_EQ(tableKeys(), std::vector<int>{19});
    // 1E-6 / 10^-4.5 = 10^-1.5 = 3.162E-02.
    EXPECT_EQ(lineStarting("  19"), "  19 GYPSUM   1.000E-06 3.162E-05   -6.000   -4.500  3.162E-02   -1.500");

    report.clear();
    s.sp.ACT(1) = 0;
    zelkor::writeSaturationIndices(s);
    EXPECT_EQ(tableKeys(), std::vector<int>{});
}

// Several reactions share a formula; each keeps its own constant and place.
TEST_F(Saturation, EveryReactionListedOnceInTableOrder) {
    unitActivities();
    s.sp.PE = 1;
    zelkor::writeSaturationIndices(s);
    EXPECT_EQ(tableKeys(), unrestrictedKeysWithout({}));
}

}  // namespace
}  // namespace reporttest
