// The option-record chain of a sample, read through readSampleRecords.
#include "zelkor/input/option_records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/common/model_fixtures.h"
#include "zelkor/thermo/equilibrium_constants.h"
#include "zelkor/core/f32.h"
#include "zelkor/input/sample_input.h"
#include "zelkor/run/prep.h"

namespace {

using spine::optionRecord;

const std::string kSearching = "  WARNING--- INPUT ERROR, SEARCHING FOR BLANK CARD";

// The records after the title of one sample at the given temperature.
std::string afterTitle(const std::string& options, double temp = 25) {
    return spine::parameterRecord(temp, 7, spine::kQuiet) + spine::concentrationRecord({0, 0, 0, 0, 0, 0}) +
           spine::concentrationRecord({0, 0, 0, 0, 0, 0}) + options + spine::endRecord();
}

struct Options : ::testing::Test {
    spine::Bench b;
    zelkor::RunState& s = b.s;
    void run(const std::string& text) {
        b.input.reset(text);
        b.report.clear();
        b.console.clear();
        zelkor::readSampleRecords(s);
        // The constants themselves, as the sample's computation raises them.
        zelkor::raiseEquilibriumConstants(s);
    }
    const std::string& report() const { return b.report.text(); }
};

TEST_F(Options, ConcRecordsThenDelhAllApply) {
    run(afterTitle(optionRecord("CONC", {{17, 2.5}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}) +
                   optionRecord("CONC", {{18, 1.0}, {86, 3.0}}) + optionRecord("DELH", {{60, -4.25}})));
    EXPECT_EQ(s.ISKIP, 0);
    EXPECT_EQ(s.sample.CONCIN(17), 2.5);
    EXPECT_EQ(s.sample.CONCIN(18), 1.0);
    EXPECT_EQ(s.sample.CONCIN(86), 3.0);  // not an input species, still stored
    EXPECT_EQ(s.db.DH(60), -4.25);
    EXPECT_EQ(s.tables.NDHALT, 1);
    EXPECT_EQ(s.tables.DHALT(1), 60);
    EXPECT_TRUE(
        spine::hasLine(report(), " NEW DATA *** DELTA H FOR REACTION  60 R60      HAS BEEN CHANGED TO   -4.2500"));
    EXPECT_EQ(spine::findLineWith(report(), "WARNING"), -1);
    EXPECT_TRUE(b.console.text().empty());
    std::string_view rest;
    EXPECT_FALSE(b.input.next(rest));  // the end record was consumed
}

TEST_F(Options, KindsOutOfOrderAreSkippedWithOneWarningEach) {
    run(afterTitle(optionRecord("DELH", {{60, -4.25}}) + optionRecord("CONC", {{17, 2.5}}) +
                   optionRecord("TABL", {{61, -2.0}})));
    EXPECT_EQ(s.db.DH(60), -4.25);
    EXPECT_EQ(s.sample.CONCIN(17), 0);
    EXPECT_EQ(s.db.LOGKTO(61), spine::fixtureLogKto(61));  // after the skipped CONC, nothing applies
    EXPECT_EQ(spine::countLines(report(), kSearching), 2);
}

TEST_F(Options, UnknownKeysAndTablAfterLogkAreSkipped) {
    run(afterTitle(optionRecord("LOGK", {{100, 1.0}}) + optionRecord("TABL", {{61, -2.0}}) +
                   optionRecord("XXXX", {{1, 1.0}}) + optionRecord("conc", {{17, 1.0}})));
    EXPECT_EQ(s.tables.NANAL, 23);
    EXPECT_EQ(s.db.LOGKTO(61), spine::fixtureLogKto(61));
    EXPECT_EQ(s.sample.CONCIN(17), 0);
    EXPECT_EQ(spine::countLines(report(), kSearching), 3);
}

TEST_F(Options, LastErorRecordCounts) {
    run(afterTitle(""));
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(s.sample.CONVCR(k), zelkor::f32(0.001));
    run(afterTitle(optionRecord("EROR", {{0, 0.01}, {0, 0.02}, {0, 0.03}, {0, 0.04}, {0, 0.05}}) +
                   optionRecord("EROR", {{9, 0.5}, {9, 0.25}, {0, 0.125}, {0, 1e-4}, {0, 2e-4}})));
    const double expected[5] = {0.5, 0.25, 0.125, 1e-4, 2e-4};
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(s.sample.CONVCR(k), expected[k - 1]) << k;
}

TEST_F(Options, TablForAReactionWithAnExpressionKeepsTheVantHoffValueForTheRun) {
    run(afterTitle(optionRecord("TABL", {{13, -8.0}}), 50));
    // R13: DH = 13%7 - 3 = 3; at 50 C, F = -25 / (2.3025851 * 323.16 * 0.00198719 * 298.16) = -0.0567046,
    // so log K = -8.0 - 3 * F = -7.829886.
    EXPECT_NEAR(s.derived.LOGKT(13), -7.829886, 1e-6);
    EXPECT_EQ(s.tables.NLKALT, 1);
    EXPECT_EQ(s.tables.LKALT(1), 13);
    EXPECT_TRUE(
        spine::hasLine(report(), " NEW DATA *** LOGKTO  FOR REACTION  13 R13      HAS BEEN CHANGED TO   -8.0000"));
    // The next sample of the run: still the van 't Hoff value, and no NEW DATA line.
    run(afterTitle("", 50));
    EXPECT_NEAR(s.derived.LOGKT(13), -7.829886, 1e-6);
    EXPECT_EQ(spine::findLineWith(report(), "NEW DATA"), -1);
    // Reaction 14 is not altered: its expression stands.
    EXPECT_NEAR(s.derived.LOGKT(14), zelkor::analyticalLogK(s, 14, s.derived.TK), 1e-12);
}

TEST_F(Options, DelhForTheWaterReactionMakesKwTheVantHoffValue) {
    run(afterTitle(optionRecord("DELH", {{153, 2.0}}), 50));
    // R153: log K -10.5 - 2.0 * (-0.0567046) = -10.3865909.
    EXPECT_NEAR(s.derived.LOGKT(153), -10.3865909, 1e-6);
    EXPECT_DOUBLE_EQ(s.derived.KW, std::pow(10.0, s.derived.LOGKT(153)));
}

TEST_F(Options, LogkRecordsReplaceOrAddExpressions) {
    const std::string newOne = optionRecord("LOGK", {{100, 1.5}, {0, 0.25}, {0, -100}, {0, 1e-5}, {0, 3000}, {0, 2}});
    const std::string again = optionRecord("LOGK", {{153, -14.0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}});
    run(afterTitle(newOne + again, 50));
    EXPECT_EQ(s.tables.NANAL, 23);
    EXPECT_EQ(s.tables.ANLIST(23), 100);
    EXPECT_EQ(s.tables.ANLIST(21), 153);
    const double t = s.derived.TK;
    EXPECT_NEAR(s.derived.LOGKT(100), 1.5 + 0.25 * t - 100 / t + 1e-5 * t * t + 3000 / (t * t) + 2 * std::log10(t),
                1e-9);
    EXPECT_EQ(s.derived.LOGKT(153), -14.0);
    EXPECT_DOUBLE_EQ(s.derived.KW, 1e-14);
    const long at = spine::findLine(report(), " NEW DATA *** LOGKT   FOR REACTION 100 R100     = ");
    ASSERT_GE(at, 0);
    EXPECT_EQ(spine::line(report(), at + 1),
              "  1.50000000E+00+ 2.50000000E-01*T+-1.00000000E+02/T+ 1.00000000E-05*T**2+ 3.00000000E+03*T**2+ "
              "2.00000000E+00*LOG T");
    // A second LOGK for reaction 100 in a later sample adds no entry.
    run(afterTitle(newOne, 50));
    EXPECT_EQ(s.tables.NANAL, 23);
}

TEST_F(Options, LogkRecordWithABlankSixthPairSetsFToZero) {
    ASSERT_NE(s.tables.COEF(6, 13), 0.0);
    run(afterTitle(optionRecord("LOGK", {{13, -171.0}, {0, -0.08}, {0, 2800}, {0, 0}, {0, 0}})));
    EXPECT_EQ(s.tables.COEF(1, 13), -171.0);
    EXPECT_EQ(s.tables.COEF(3, 13), 2800);
    EXPECT_EQ(s.tables.COEF(6, 13), 0.0);
}

struct OutOfRange {
    std::string record;
    std::string warning;
};

TEST_F(Options, KeynumbersOutOfRangeAreLeftOutWithAWarning) {
    const OutOfRange cases[] = {
        {optionRecord("CONC", {{120, 1.0}, {17, 2.0}}),
         " WARNING--- KEYNUMBER 120 IN CONC RECORD IS OUT OF RANGE, IGNORED"},
        {optionRecord("CONC", {{-3, 1.0}, {17, 2.0}}),
         " WARNING--- KEYNUMBER -3 IN CONC RECORD IS OUT OF RANGE, IGNORED"},
        {optionRecord("DELH", {{194, 1.0}, {17, 2.0}}),
         " WARNING--- KEYNUMBER 194 IN DELH RECORD IS OUT OF RANGE, IGNORED"},
        {optionRecord("TABL", {{999, 1.0}, {17, 2.0}}),
         " WARNING--- KEYNUMBER 999 IN TABL RECORD IS OUT OF RANGE, IGNORED"},
        {optionRecord("LOGK", {{200, 1.0}}), " WARNING--- KEYNUMBER 200 IN LOGK RECORD IS OUT OF RANGE, IGNORED"},
    };
    for (const OutOfRange& c : cases) {
        SCOPED_TRACE(c.record);
        run(afterTitle(c.record));
        EXPECT_EQ(s.ISKIP, 0);
        EXPECT_EQ(spine::countLines(report(), c.warning), 1);
        EXPECT_EQ(spine::countLines(report(), kSearching), 0);
    }
    // The good pairs beside the bad ones were applied.
    EXPECT_EQ(s.sample.CONCIN(17), 0);  // reset by the last sample
    EXPECT_EQ(s.db.DH(17), 2.0);
    EXPECT_EQ(s.db.LOGKTO(17), 2.0);
    EXPECT_EQ(s.tables.NANAL, 22);
}

TEST_F(Options, NoMoreThan52DelhChangesInARun) {
    std::string records;
    for (int r = 0; r < 11; ++r)  // 55 changes of reactions 1..55
        records += optionRecord(
            "DELH", {{5 * r + 1, 0.5}, {5 * r + 2, 0.5}, {5 * r + 3, 0.5}, {5 * r + 4, 0.5}, {5 * r + 5, 0.5}});
    run(afterTitle(records));
    EXPECT_EQ(s.tables.NDHALT, 52);
    EXPECT_EQ(s.tables.DHALT(52), 52);
    EXPECT_EQ(s.db.DH(52), 0.5);
    EXPECT_EQ(s.db.DH(53), spine::fixtureDH(53));
    EXPECT_EQ(spine::countLines(report(), " WARNING--- MORE THAN 52 DELH CHANGES IN THIS RUN, KEYNUMBER 53 IGNORED"),
              1);
    EXPECT_EQ(spine::countLines(report(), " WARNING--- MORE THAN 52 DELH CHANGES IN THIS RUN, KEYNUMBER 55 IGNORED"),
              1);
    EXPECT_EQ(spine::findLineWith(report(), "REACTION  53"), -1);
}

TEST_F(Options, TablChangesCountOverTheWholeRun) {
    std::string first, second;
    for (int k = 1; k <= 30; ++k) first += optionRecord("TABL", {{k, -1.0}});
    for (int k = 101; k <= 130; ++k) second += optionRecord("TABL", {{k, -1.0}});
    run(afterTitle(first));
    EXPECT_EQ(s.tables.NLKALT, 30);
    run(afterTitle(second));
    EXPECT_EQ(s.tables.NLKALT, 52);
    EXPECT_EQ(s.db.LOGKTO(122), -1.0);
    EXPECT_EQ(s.db.LOGKTO(123), spine::fixtureLogKto(123));
    EXPECT_EQ(spine::countLines(report(), " WARNING--- MORE THAN 52 TABL CHANGES IN THIS RUN, KEYNUMBER 123 IGNORED"),
              1);
    EXPECT_EQ(spine::findLineWith(report(), "KEYNUMBER 122"), -1);
}

TEST_F(Options, NoMoreThan50AnalyticalExpressions) {
    std::string records;
    for (int k = 101; k <= 129; ++k) records += optionRecord("LOGK", {{k, -1.0}});
    records += optionRecord("LOGK", {{153, -14.0}});  // already listed: still replaced
    run(afterTitle(records));
    EXPECT_EQ(s.tables.NANAL, 50);
    EXPECT_EQ(s.tables.ANLIST(50), 128);
    EXPECT_EQ(s.tables.COEF(1, 129), 0.0);
    EXPECT_EQ(s.derived.LOGKT(129), spine::fixtureLogKto(129));
    EXPECT_EQ(s.derived.LOGKT(153), -14.0);
    EXPECT_EQ(
        spine::countLines(report(), " WARNING--- MORE THAN 50 LOGK EXPRESSIONS IN THIS RUN, KEYNUMBER 129 IGNORED"), 1);
    EXPECT_EQ(spine::findLine(report(), " NEW DATA *** LOGKT   FOR REACTION 129 R129     = "), -1);
}

TEST_F(Options, EndOfInputInsideTheOptionRecordsEndsThemLikeAnEndRecord) {
    std::string text = afterTitle(optionRecord("CONC", {{17, 2.5}}) + optionRecord("DELH", {{60, 1.5}}));
    text.erase(text.size() - spine::endRecord().size());  // no end record
    run(text);
    EXPECT_EQ(s.ISKIP, 0);
    EXPECT_EQ(s.sample.CONCIN(17), 2.5);
    EXPECT_EQ(s.db.DH(60), 1.5);
    EXPECT_EQ(spine::countLines(report(), kSearching), 0);
    EXPECT_NEAR(s.derived.LOGKT(153), -13.9915, 1e-4);  // the expressions still ran
}

TEST_F(Options, AReadFailureKeepsThePairsReadBeforeIt) {
    // CONC: pair 1 fine, pair 2's number unreadable. DELH: pair 1 fine, pair 2's keynumber unreadable.
    const std::string conc = std::string("CONC ") + " 17" + " 2.50000E+00" + " 18" + " 2.0X000E+00" + "\n";
    const std::string delh = std::string("DELH ") + " 60" + "-4.25000E+00" + " 6Y" + " 1.00000E+00" + "\n";
    run(afterTitle(conc + delh));
    EXPECT_EQ(s.sample.CONCIN(17), 2.5);
    EXPECT_EQ(s.sample.CONCIN(18), 0);
    EXPECT_EQ(s.db.DH(60), -4.25);
    EXPECT_EQ(s.db.DH(61), spine::fixtureDH(61));
    EXPECT_EQ(s.tables.NDHALT, 1);
    EXPECT_EQ(spine::countLines(b.console.text(), "     FAILED IN SUBROUTINE READ"), 2);
    EXPECT_EQ(s.ISKIP, 0);
    EXPECT_EQ(spine::countLines(report(), kSearching), 0);
}

TEST_F(Options, TheRestOfTheEndRecordIsIgnored) {
    std::string text = afterTitle(optionRecord("CONC", {{17, 2.5}}));
    text.replace(text.size() - 81, 81, "    END OF SAMPLE, X.Y\nNEXT TITLE\n");
    run(text);
    EXPECT_EQ(s.sample.CONCIN(17), 2.5);
    EXPECT_EQ(b.console.text(), "");
    EXPECT_EQ(spine::countLines(report(), kSearching), 0);
    std::string_view next;
    ASSERT_TRUE(b.input.next(next));
    EXPECT_EQ(next, "NEXT TITLE");
}

TEST_F(Options, AnIncompletelyReadLogkRecordIsNotApplied) {
    const std::string logk =
        std::string("LOGK ") + "100" + " 1.50000E+00" + "   " + " 2.50000E-01" + "   " + "   garbage  " + "\n";
    run(afterTitle(logk));
    EXPECT_EQ(s.tables.NANAL, 22);
    EXPECT_EQ(s.tables.COEF(1, 100), 0.0);
    EXPECT_EQ(spine::countLines(b.console.text(), "     FAILED IN SUBROUTINE READ"), 1);
}

}  // namespace
