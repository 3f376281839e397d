// Reading the records of a sample: the report's opening order, the data list,
// the keynumber lists and the rejection of records that cannot be read.
#include <gtest/gtest.h>

#include <string>

#include "tests/common/model_fixtures.h"
#include "zelkor/run/driver.h"
#include "zelkor/input/sample_input.h"
#include "zelkor/run/prep.h"

namespace {

using spine::concentrationRecord;
using spine::optionRecord;
using spine::parameterRecord;

struct Records : ::testing::Test {
    spine::Bench b;
    zelkor::RunState& s = b.s;
    void run(const std::string& text, const std::string& title = "A SAMPLE") {
        b.input.reset(text);
        s.sample.TITLE = layout::Text<80>(title);
        zelkor::readSampleRecords(s);
    }
    const std::string& report() const { return b.report.text(); }
    std::string nextRecord() {
        std::string_view r;
        return b.input.next(r) ? std::string(r) : std::string("<end>");
    }
};

std::string zeros() { return concentrationRecord({0, 0, 0, 0, 0, 0}); }

TEST_F(Records, FirstSampleOpensWithSpacingThenTheDataListThenTheTitle) {
    run(parameterRecord(25, 7, spine::kWithDataList) + zeros() + zeros() + optionRecord("DELH", {{60, 1.0}}) +
        spine::endRecord());
    const std::string& r = report();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(spine::line(r, i), "") << i;
    EXPECT_EQ(spine::line(r, 5), "                                     ----");
    EXPECT_EQ(spine::line(r, 6), "                                     DATA");
    EXPECT_EQ(spine::line(r, 9), "   I NREACT        DH       LOGKTO          I NSPEC      Z  DHA     GFW");
    // Reaction and species 13 side by side; 13 has a built-in expression.
    // R13: DH 3, log K -0.5; S13: charge 0, ion size 4.0, weight 13.5.
    EXPECT_EQ(spine::line(r, 23), std::string("  13 R13     ") + "     3.0000" + "     -.5000" + "*" + "      " +
                                      " 13 S13     " + "   0" + "  4.0" + "    13.5000");
    EXPECT_EQ(spine::line(r, 22), std::string("  12 R12     ") + "     2.0000" + "   -12.5000" + " " + "      " +
                                      " 12 S12     " + "  -1" + "  4.0" + "    12.5000");
    // Reactions after the species stand alone: R153, DH 3, log K -10.5, marked; R116, DH 1, -12.5.
    EXPECT_TRUE(spine::hasLine(r, " 153 R153         3.0000   -10.5000*"));
    EXPECT_TRUE(spine::hasLine(r, " 116 R116         1.0000   -12.5000 "));
    EXPECT_TRUE(spine::hasLine(r, " \"*\" DENOTES THAT AN ANALYTICAL EXPRESSION FOR KT HAS BEEN USED"));
    EXPECT_TRUE(spine::hasLine(r, "   LOG K = A+B*T+C/T+D*T**2+E/T**2+F*LOG T"));
    // Summary of reaction 25: A = 0.684, B = 0.0051295 (single precision 0.00512950029), the rest 0.
    EXPECT_TRUE(spine::hasLine(r,
                               "  25  R25            .6840     .005129500       .0000  0.0000E+00  0.000000E+00  "
                               "0.0000000E+00"));
    const long title = spine::findLine(r, "1A SAMPLE" + std::string(72, ' '));
    const long summary = spine::findLineWith(r, " 170  R170 ");
    const long newData = spine::findLineWith(r, "NEW DATA *** DELTA H FOR REACTION  60");
    ASSERT_GT(summary, 0);
    EXPECT_GT(title, summary);
    EXPECT_EQ(spine::line(r, title + 1), "");
    EXPECT_EQ(spine::line(r, title + 2), "");
    EXPECT_GT(newData, title);
    EXPECT_EQ(s.tables.IDLDONE, 1);
}

TEST_F(Records, TheDataListShowsTheValuesBeforeTheOptionRecords) {
    run(parameterRecord(25, 7, spine::kWithDataList) + zeros() + zeros() + optionRecord("TABL", {{153, -14.0}}) +
        spine::endRecord());
    EXPECT_TRUE(spine::hasLine(report(), " 153 R153         3.0000   -10.5000*"));
}

TEST_F(Records, TheDataListHeadsOnlyTheFirstSample) {
    run(parameterRecord(25, 7, spine::kQuiet) + zeros() + zeros() + spine::endRecord());
    EXPECT_EQ(s.tables.IDLDONE, 1);  // left out, but the point is passed
    b.report.clear();
    run(parameterRecord(25, 7, spine::kWithDataList) + zeros() + zeros() + spine::endRecord());
    EXPECT_EQ(spine::findLine(report(), "                                     DATA"), -1);
    EXPECT_EQ(s.sample.IDEL(1), 1);
    EXPECT_EQ(spine::line(report(), 3), "1A SAMPLE" + std::string(72, ' '));
}

TEST_F(Records, ConcentrationRecordsFillTheFirstTwelveInputSpecies) {
    run(parameterRecord(25, 7, spine::kQuiet) + concentrationRecord({1, 2, 3, 4, 5, 6}) +
        concentrationRecord({7, 8, 9, 10, 11, 12}) + spine::endRecord());
    const int keys[12] = {1, 2, 3, 4, 5, 6, 7, 35, 8, 45, 88, 62};
    for (int k = 0; k < 12; ++k) EXPECT_EQ(s.sample.CONCIN(keys[k]), k + 1.0) << keys[k];
    EXPECT_EQ(s.sample.TEMP, 25);
    EXPECT_EQ(s.sample.PH, 7);
    EXPECT_EQ(s.sample.ERRCHK, 1);
    EXPECT_EQ(s.sample.IDEL(4), 1);
    EXPECT_EQ(s.ISKIP, 0);
}

TEST_F(Records, EarlierSampleValuesAreReset) {
    s.sample.CONCIN(17) = 5;
    s.sp.M(3) = 1;
    s.sp.ACT(3) = 1;
    s.sample.LOGM(3) = -1;
    s.report.DISREGARDED = 1;
    s.sp.PES = 3;
    run(parameterRecord(25, 7, spine::kQuiet) + zeros() + zeros() + spine::endRecord());
    EXPECT_EQ(s.sample.CONCIN(17), 0);
    EXPECT_EQ(s.sp.M(3), 0);
    EXPECT_EQ(s.sp.ACT(3), 0);
    EXPECT_EQ(s.sample.LOGM(3), 0);
    EXPECT_EQ(s.report.DISREGARDED, 0);
    EXPECT_EQ(s.sp.PES, 100);
    EXPECT_EQ(s.sp.PEDOX, 100);
    EXPECT_EQ(s.constants.LN10, static_cast<double>(2.3025851f));
}

struct Unreadable {
    std::string name;
    std::string records;
    std::string console;
};

TEST_F(Records, AnUnreadableRecordRejectsTheSampleAndSkipsToItsEndRecord) {
    const std::string bad = "  25.0x" + std::string(73, ' ') + "\n";
    const std::string badConc = "  1.0000E+00  abc" + std::string(63, ' ') + "\n";
    const std::string options = optionRecord("DELH", {{60, 9.0}});
    const Unreadable cases[] = {
        {"parameters", bad + zeros() + zeros() + options, "     FAILED AT READ TEMP, ETC."},
        {"first concentrations", parameterRecord(25, 7, spine::kQuiet) + badConc + zeros() + options,
         "     FAILED AT CUNITS1"},
        {"second concentrations", parameterRecord(25, 7, spine::kQuiet) + zeros() + badConc + options,
         "     FAILED AT CUNITS2"},
        {"species list", parameterRecord(25, 7, spine::kQuiet, 2) + zeros() + zeros() + "  5  x7\n" + options,
         "     FAILED AT READ SREST"},
        {"mineral list", parameterRecord(25, 7, spine::kQuiet, 0, 2) + zeros() + zeros() + "  5  'A'\n" + options,
         "     FAILED AT READ MREST"},
    };
    for (const Unreadable& c : cases) {
        SCOPED_TRACE(c.name);
        b.console.clear();
        run(c.records + spine::endRecord() + "NEXT TITLE\n");
        EXPECT_EQ(s.ISKIP, 1);
        EXPECT_EQ(b.console.text(), c.console + "\n");
        EXPECT_EQ(s.db.DH(60), spine::fixtureDH(60));  // its option records are not applied
        EXPECT_EQ(nextRecord(), "NEXT TITLE");
    }
}

// Hand-typed concentrations and the lists the editor writes ("(16(I5:))")
// begin with four blanks, like the end record: the skip passes them by count.
TEST_F(Records, TheSkipPassesRecordsThatBeginWithFourBlanks) {
    const std::string typed = "      12.345" + std::string(68, ' ') + "\n";
    const std::string list = "    5    1\n";
    const std::string options = optionRecord("DELH", {{60, 9.0}});
    struct Case {
        std::string name, records;
    };
    const Case cases[] = {
        // The counts (2 and 1) still read from columns 60-65 of a damaged parameter record.
        {"parameters", "  25.0x" + std::string(52, ' ') + "  2  1\n" + typed + typed + list + list + options},
        {"first concentrations", parameterRecord(25, 7, spine::kQuiet, 2, 1) + "  abc\n" + typed + list + list},
        {"second concentrations", parameterRecord(25, 7, spine::kQuiet, 2) + typed + "  abc\n" + list + options},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run(c.records + spine::endRecord() + "NEXT TITLE\n");
        EXPECT_EQ(s.ISKIP, 1);
        EXPECT_EQ(nextRecord(), "NEXT TITLE");
    }
}

// Files edited by hand often end with a blank line after the end record.
TEST_F(Records, ABlankLineAtTheEndOfTheInputIsNoSample) {
    run("", "");
    EXPECT_EQ(s.ISKIP, 1);
    EXPECT_EQ(b.console.text(), "");
    b.console.clear();
    run("", "A TITLE WITH NOTHING AFTER IT");
    EXPECT_EQ(b.console.text(), "     FAILED AT READ TEMP, ETC.\n");
}

TEST_F(Records, AFailedParameterRecordLeavesTheDataListForTheNextSample) {
    run("  25.0x\n" + zeros() + zeros() + spine::endRecord());
    EXPECT_EQ(s.ISKIP, 1);
    EXPECT_EQ(s.tables.IDLDONE, 0);
    EXPECT_EQ(spine::findLineWith(report(), "A SAMPLE"), -1);
    run(parameterRecord(25, 7, spine::kWithDataList) + zeros() + zeros() + spine::endRecord());
    EXPECT_EQ(s.ISKIP, 0);
    EXPECT_GE(spine::findLine(report(), "                                     DATA"), 0);
}

TEST_F(Records, EndOfInputInTheFixedRecordsRejectsTheSample) {
    run(parameterRecord(25, 7, spine::kQuiet) + zeros());
    EXPECT_EQ(s.ISKIP, 1);
    EXPECT_EQ(b.console.text(), "     FAILED AT CUNITS2\n");
    run("");
    EXPECT_EQ(s.ISKIP, 1);
    EXPECT_EQ(nextRecord(), "<end>");
}

TEST_F(Records, KeynumberListsMaySpanRecords) {
    std::string list =
        "    1    2    3    4    5    6    7    8    9   10   11   12   13   14   15   16\n"
        "   17   18   19   20\n";
    run(parameterRecord(25, 7, spine::kQuiet, 20, 3) + zeros() + zeros() + list + "193, 1\n 7\n" +
        optionRecord("CONC", {{17, 2.0}}) + spine::endRecord());
    ASSERT_EQ(s.sample.NSREST, 20);
    for (int k = 1; k <= 20; ++k) EXPECT_EQ(s.sample.SREST(k), k);
    ASSERT_EQ(s.sample.NMREST, 3);
    EXPECT_EQ(s.sample.MREST(1), 193);
    EXPECT_EQ(s.sample.MREST(3), 7);
    EXPECT_EQ(s.sample.CONCIN(17), 2.0);
}

TEST_F(Records, KeynumbersOutOfRangeAreLeftOutOfTheLists) {
    run(parameterRecord(25, 7, spine::kQuiet, 4, 3) + zeros() + zeros() + "5 116 0 7\n194 12 -1\n" +
        spine::endRecord());
    ASSERT_EQ(s.sample.NSREST, 2);
    EXPECT_EQ(s.sample.SREST(1), 5);
    EXPECT_EQ(s.sample.SREST(2), 7);
    ASSERT_EQ(s.sample.NMREST, 1);
    EXPECT_EQ(s.sample.MREST(1), 12);
    EXPECT_TRUE(spine::hasLine(report(), " WARNING--- KEYNUMBER 116 IN SPECIES LIST IS OUT OF RANGE, IGNORED"));
    EXPECT_TRUE(spine::hasLine(report(), " WARNING--- KEYNUMBER 0 IN SPECIES LIST IS OUT OF RANGE, IGNORED"));
    EXPECT_TRUE(spine::hasLine(report(), " WARNING--- KEYNUMBER 194 IN MINERAL LIST IS OUT OF RANGE, IGNORED"));
    EXPECT_TRUE(spine::hasLine(report(), " WARNING--- KEYNUMBER -1 IN MINERAL LIST IS OUT OF RANGE, IGNORED"));
}

TEST_F(Records, OverlongListsKeepTheirHeadAndStayInStep) {
    std::string species, minerals;
    for (int k = 1; k <= 125; ++k) species += std::to_string((k - 1) % 115 + 1) + (k % 16 == 0 ? "\n" : " ");
    for (int k = 1; k <= 205; ++k) minerals += std::to_string((k - 1) % 193 + 1) + (k % 16 == 0 ? "\n" : " ");
    run(parameterRecord(25, 7, spine::kQuiet, 125, 205) + zeros() + zeros() + species + "\n" + minerals + "\n" +
        optionRecord("CONC", {{17, 2.0}}) + spine::endRecord() + "NEXT TITLE\n");
    EXPECT_EQ(s.sample.NSREST, 120);
    EXPECT_EQ(s.sample.SREST(115), 115);
    EXPECT_EQ(s.sample.SREST(120), 5);
    EXPECT_EQ(s.sample.NMREST, 200);
    EXPECT_EQ(s.sample.MREST(200), 7);
    EXPECT_EQ(spine::countLines(report(), " WARNING--- SPECIES LIST HOLDS 125 KEYNUMBERS, ONLY THE FIRST 120 ARE USED"),
              1);
    EXPECT_EQ(spine::countLines(report(), " WARNING--- MINERAL LIST HOLDS 205 KEYNUMBERS, ONLY THE FIRST 200 ARE USED"),
              1);
    EXPECT_EQ(s.sample.CONCIN(17), 2.0);
    EXPECT_EQ(nextRecord(), "NEXT TITLE");
}

TEST_F(Records, ASlashEndsAListEarly) {
    run(parameterRecord(25, 7, spine::kQuiet, 4) + zeros() + zeros() + "5 6 /\n" + spine::endRecord());
    ASSERT_EQ(s.sample.NSREST, 2);
    EXPECT_EQ(s.sample.SREST(2), 6);
    EXPECT_EQ(spine::findLineWith(report(), "WARNING"), -1);
}

}  // namespace
