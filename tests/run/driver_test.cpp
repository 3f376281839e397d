// The whole program run in a scratch folder: the console dialogue, the report
// name, the files of a run and their failures, and the sample loop.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/common/program_run.h"
#include "tests/common/model_fixtures.h"

namespace {

namespace fs = std::filesystem;
using spine::optionRecord;

const std::string kPrompt = "          NAME THE INPUT DATA FILE TO BE USED FOR THIS RUN:";
const std::string kStop = "Stop - Program terminated.";

struct Run : ::testing::Test {
    fs::path dir = support::scratchDir("spine");
    void TearDown() override { fs::remove_all(dir); }
    void database(const std::string& text = spine::fixtureDatabase()) { support::writeFile(dir / "ZELKOR.DAT", text); }
    support::ProgramRun zelkor(const std::string& name) {
        return support::runIn(dir, support::binary("zelkor"), name + "\n");
    }
    std::string file(const std::string& name) { return support::readFile(dir / name); }
};

std::string shownName(const std::string& twelve) {
    return "          OUTPUT WILL APPEAR IN A FILE NAMED " + twelve + ".";
}

TEST_F(Run, TheReportIsNamedAfterTheStem) {
    struct Case {
        std::string typed, inputFile, reportFile, shown;
    };
    const Case cases[] = {
        {"TEST.DAT", "TEST.DAT", "TEST.OUT", "    TEST.OUT"},
        {"ABCDEFGHIJK", "ABCDEFGHIJK", "ABCDEFGH.OUT", "ABCDEFGH.OUT"},
        {"ABCDEFGH.IN", "ABCDEFGH.IN", "ABCDEFGH.OUT", "ABCDEFGH.OUT"},
        {".DAT", ".DAT", ".OUT", "        .OUT"},
        {"SEA", "SEA", "SEA.OUT", "     SEA.OUT"},
        {"SEA.IN        ", "SEA.IN", "SEA.OUT", "     SEA.OUT"},  // blanks after the 11 are no part of the name
        // The rule takes the file's own name; the report goes beside the input.
        {"./K.IN", "K.IN", "K.OUT", "     ./K.OUT"},
        {"sub/K.IN", "sub/K.IN", "sub/K.OUT", "   sub/K.OUT"},
        {"sub/.DAT", "sub/.DAT", "sub/.OUT", "    sub/.OUT"},
        {"sub/ABCDEFG", "sub/ABCDEFG", "sub/ABCDEFG.OUT", "sub/ABCDEFG.OUT"},  // wider than 12: shown whole
    };
    fs::create_directory(dir / "sub");
    database();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        support::writeFile(dir / c.inputFile, "");
        const support::ProgramRun r = zelkor(c.typed);
        EXPECT_EQ(r.status, 0);
        // An empty input ends the run at once with an empty report.
        EXPECT_EQ(r.out, kPrompt + "\n" + shownName(c.shown) + "\n" + kStop + "\n");
        ASSERT_TRUE(fs::exists(dir / c.reportFile));
        EXPECT_EQ(file(c.reportFile), "");
        fs::remove(dir / c.reportFile);
    }
}

// A name longer than the 11 characters the dialogue reads is refused, not cut:
// the file of the cut name is never run, and no report is written.
TEST_F(Run, ANameLongerThanTheDialogueReadsIsRefused) {
    database();
    support::writeFile(dir / "LONGERNAME1",
                       spine::sample("NOT THIS ONE", spine::parameterRecord(25, 7, spine::kQuiet)));
    for (const std::string typed : {"LONGERNAME12345", "LONGERNAME1 X"}) {
        SCOPED_TRACE(typed);
        const support::ProgramRun r = zelkor(typed);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out,
                  kPrompt + "\n" + "     ERROR --- THE FILE NAME IS LONGER THAN 11 CHARACTERS.\n" + kStop + "\n");
        EXPECT_FALSE(fs::exists(dir / "LONGERNA.OUT"));
    }
}

// ../K.IN names a file in the folder above: its report is ../K.OUT there,
// not a hidden ".OUT" here.
TEST_F(Run, AnInputInTheFolderAboveGetsItsReportThere) {
    const fs::path work = dir / "work";
    fs::create_directory(work);
    support::writeFile(work / "ZELKOR.DAT", spine::fixtureDatabase());
    support::writeFile(dir / "K.IN", "");
    const support::ProgramRun r = support::runIn(work, support::binary("zelkor"), "../K.IN\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, kPrompt + "\n" + shownName("    ../K.OUT") + "\n" + kStop + "\n");
    EXPECT_TRUE(fs::exists(dir / "K.OUT"));
    EXPECT_FALSE(fs::exists(work / ".OUT"));
}

TEST_F(Run, AnInputThatCannotBeOpenedEndsTheRun) {
    database();
    support::ProgramRun r = zelkor("NOPE.DAT");
    EXPECT_NE(r.status, 0);
    EXPECT_EQ(r.out, kPrompt + "\n" + "     ERROR ON OPENING FILE NOPE.DAT   .\n" +
                         "     PERHAPS THE FILENAME WAS MISTYPED -- TRY AGAIN.\n" + kStop + "\n");
    EXPECT_FALSE(fs::exists(dir / "NOPE.OUT"));
    r = support::runIn(dir, support::binary("zelkor"), "");  // no answer at all
    EXPECT_NE(r.status, 0);
    EXPECT_EQ(spine::line(r.out, 1), "     ERROR ON OPENING FILE            .");
}

TEST_F(Run, DatabaseFailuresNameTheFileAndTheStatement) {
    support::writeFile(dir / "TEST.DAT", spine::sample("NEVER COMPUTED", spine::parameterRecord(25, 7, spine::kQuiet)));
    const std::string full = spine::fixtureDatabase();
    struct Case {
        bool present;
        std::string text, message;
    };
    const Case cases[] = {
        {false, "", "     ERROR ON OPENING FILE ZELKOR.DAT."},
        {true, full.substr(0, full.find("'R1'")),
         "     ERROR READING ZELKOR.DAT AT REACTION STATEMENT 1: THE FILE ENDS AFTER LINE 115"},
        {true, "'S1', one, 1.5, 4.0\n" + full.substr(full.find('\n') + 1),
         "     ERROR READING ZELKOR.DAT AT SPECIES STATEMENT 1, LINE 1"},
    };
    // A database named by ZELKOR_DATABASE that is missing: no other one is read.
    const support::ScopedEnvironment noDatabase("ZELKOR_DATABASE", (dir / "NO.DAT").string());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        fs::remove(dir / "ZELKOR.DAT");
        if (c.present) database(c.text);
        const support::ProgramRun r = zelkor("TEST.DAT");
        EXPECT_NE(r.status, 0);
        EXPECT_EQ(spine::line(r.out, 1), shownName("    TEST.OUT"));
        EXPECT_EQ(spine::line(r.out, 2), c.message);
        EXPECT_EQ(r.out.substr(r.out.size() - kStop.size() - 1), kStop + "\n");
        EXPECT_EQ(file("TEST.OUT"), "");
    }
}

TEST_F(Run, AReportThatCannotBeCreatedEndsTheRun) {
    database();
    support::writeFile(dir / "TEST.DAT", "");
    fs::create_directory(dir / "TEST.OUT");
    const support::ProgramRun r = zelkor("TEST.DAT");
    EXPECT_NE(r.status, 0);
    EXPECT_EQ(r.out, kPrompt + "\n" + "     ERROR ON CREATING FILE TEST.OUT.\n" + kStop + "\n");
}

TEST_F(Run, AnInputNamedLikeItsReportIsNotOverwritten) {
    database();
    const std::string text = spine::sample("KEEP ME", spine::parameterRecord(25, 7, spine::kQuiet));
    support::writeFile(dir / "X.OUT", text);
    const support::ProgramRun r = zelkor("X.OUT");
    EXPECT_NE(r.status, 0);
    EXPECT_EQ(spine::line(r.out, 1), "     ERROR --- THE REPORT FILE X.OUT WOULD REPLACE THE INPUT FILE.");
    EXPECT_EQ(file("X.OUT"), text);
}

TEST_F(Run, ReadAndWriteFailuresOfTheRunFilesAreReported) {
    database();
    // A folder opens but cannot be read.
    fs::create_directory(dir / "FOLDER.IN");
    support::ProgramRun r = zelkor("FOLDER.IN");
    EXPECT_NE(r.status, 0);
    EXPECT_EQ(spine::line(r.out, 2), "     ERROR ON READING FILE FOLDER.IN.");
    EXPECT_EQ(spine::line(r.out, 3), kStop);
    // A report whose writes are refused.
    support::writeFile(dir / "TEST.DAT", spine::sample("A SAMPLE", spine::parameterRecord(25, 7, spine::kQuiet)));
    fs::create_symlink("/dev/full", dir / "TEST.OUT");
    r = zelkor("TEST.DAT");
    EXPECT_NE(r.status, 0);
    const std::string tail = "     ERROR ON WRITING FILE TEST.OUT.\n" + kStop + "\n";
    ASSERT_GE(r.out.size(), tail.size());
    EXPECT_EQ(r.out.substr(r.out.size() - tail.size()), tail);
}

TEST_F(Run, AnOlderLongerReportKeepsNothingBeyondTheNewEnd) {
    database();
    support::writeFile(dir / "TEST.DAT", "");
    support::writeFile(dir / "TEST.OUT", std::string(5000, 'x'));
    EXPECT_EQ(zelkor("TEST.DAT").status, 0);
    EXPECT_EQ(file("TEST.OUT"), "");
}

TEST_F(Run, TwoSamplesReportOneAfterTheOther) {
    database();
    const std::string first = spine::sample("FIRST SAMPLE", spine::parameterRecord(25, 7, spine::kWithDataList),
                                            optionRecord("DELH", {{60, -4.25}}));
    const std::string second = spine::sample("SECOND SAMPLE", spine::parameterRecord(25, 7, spine::kWithDataList));
    support::writeFile(dir / "TEST.DAT", first + second);
    const support::ProgramRun r = zelkor("TEST.DAT");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.substr(r.out.size() - kStop.size() - 1), kStop + "\n");
    const std::string report = file("TEST.OUT");
    const long data = spine::findLine(report, "                                     DATA");
    const long one = spine::findLine(report, "1FIRST SAMPLE" + std::string(68, ' '));
    const long change =
        spine::findLine(report, " NEW DATA *** DELTA H FOR REACTION  60 R60      HAS BEEN CHANGED TO   -4.2500");
    const long two = spine::findLine(report, "1SECOND SAMPLE" + std::string(67, ' '));
    EXPECT_EQ(data, 6);  // three empty lines, the list's own two, and its "----"
    EXPECT_GT(one, data);
    EXPECT_GT(change, one);
    EXPECT_GT(two, change);
    EXPECT_EQ(spine::countLines(report, "                                     DATA"), 1);
    EXPECT_EQ(
        spine::countLines(report, " NEW DATA *** DELTA H FOR REACTION  60 R60      HAS BEEN CHANGED TO   -4.2500"), 1);
    // Every iteration starts a console line with the running notice; at least two per sample.
    int running = 0;
    for (std::size_t at = r.out.find("\n     *** MODEL RUNNING . . . "); at != std::string::npos;
         at = r.out.find("\n     *** MODEL RUNNING . . . ", at + 1))
        ++running;
    EXPECT_GE(running, 4);
}

TEST_F(Run, IterationsRunAtLeastTwiceAndAtMost25Times) {
    database();
    // Nothing to balance: converged at once, yet iterated a second time.
    const std::string quick = spine::sample("QUICK", spine::parameterRecord(25, 7, spine::kQuiet));
    // Chloride and sulfate with negative criteria never pass the convergence test.
    const std::string endless =
        "ENDLESS\n" + spine::parameterRecord(25, 7, spine::kQuiet) + spine::concentrationRecord({0, 0, 0, 0, 1, 1}) +
        spine::concentrationRecord({0, 0, 0, 0, 0, 0}) +
        optionRecord("EROR", {{0, -1}, {0, -1}, {0, -1}, {0, -1}, {0, -1}}) + spine::endRecord();
    support::writeFile(dir / "TEST.DAT", quick + endless);
    const support::ProgramRun r = zelkor("TEST.DAT");
    EXPECT_EQ(r.status, 3);  // a sample did not converge
    EXPECT_EQ(spine::line(r.out, 2), "     *** MODEL RUNNING . . . ITERATION   1");
    EXPECT_EQ(spine::line(r.out, 3), "     *** MODEL RUNNING . . . ITERATION   2");
    EXPECT_EQ(spine::line(r.out, 4), "     *** MODEL RUNNING . . . ITERATION   1");
    EXPECT_EQ(spine::line(r.out, 28), "     *** MODEL RUNNING . . . ITERATION  25");
    EXPECT_EQ(spine::line(r.out, 29), kStop);
    const std::string report = file("TEST.OUT");
    const long failed = spine::findLine(report, "    CONVERGENCE DID NOT OCCUR WITHIN 25  ITERATIONS,");
    EXPECT_GT(failed, spine::findLineWith(report, "1ENDLESS"));
    EXPECT_EQ(spine::line(report, failed + 1), "    CALCULATION TERMINATED");
    EXPECT_EQ(spine::countLines(report, "    CONVERGENCE DID NOT OCCUR WITHIN 25  ITERATIONS,"), 1);
}

TEST_F(Run, ARejectedSampleLetsTheRunGoOn) {
    database();
    const std::string bad = "BAD SAMPLE\n  25.0x\n" + spine::concentrationRecord({0, 0, 0, 0, 0, 0}) +
                            spine::concentrationRecord({0, 0, 0, 0, 0, 0}) + optionRecord("DELH", {{60, 9.0}}) +
                            spine::endRecord();
    const std::string good = spine::sample("GOOD SAMPLE", spine::parameterRecord(25, 7, spine::kWithDataList));
    support::writeFile(dir / "TEST.DAT", bad + good);
    const support::ProgramRun r = zelkor("TEST.DAT");
    EXPECT_EQ(r.status, 3);  // a sample was rejected
    EXPECT_EQ(spine::line(r.out, 2), "     FAILED AT READ TEMP, ETC.");
    const std::string report = file("TEST.OUT");
    EXPECT_EQ(spine::findLineWith(report, "BAD SAMPLE"), -1);
    EXPECT_EQ(spine::findLineWith(report, "NEW DATA"), -1);
    // The data list was not printed for the rejected sample, so the next one has it.
    const long data = spine::findLine(report, "                                     DATA");
    EXPECT_GT(data, 0);
    EXPECT_GT(spine::findLine(report, "1GOOD SAMPLE" + std::string(69, ' ')), data);
}

TEST_F(Run, DamagedInputNeverCrashesOrHangs) {
    database();
    std::string binary;
    for (int k = 0; k < 4000; ++k) binary.push_back(static_cast<char>((k * 7919 + 13) % 256));
    const std::string params = spine::parameterRecord(25, 7, spine::kQuiet);
    const std::string zeros = spine::concentrationRecord({0, 0, 0, 0, 0, 0});
    const std::string cases[] = {
        binary,
        "ONLY A TITLE\n",
        "TITLE\n" + params,
        "TITLE\n" + spine::parameterRecord(25, 7, spine::kQuiet, 999, 999) + zeros + zeros,
        "TITLE\n" + params + zeros + zeros + "LOGK" + std::string(2000, '9') + "\n",
        "TITLE\r\n" + params.substr(0, 79) + "\r\n" + zeros + zeros + "CONC 999 1.0\r\n",
        "TITLE\n" + params + zeros + zeros + optionRecord("CONC", {{17, 1e300}}) + spine::endRecord(),
        "TITLE\n" + std::string(params.size(), '\0') + "\n" + zeros + zeros,
    };
    for (const std::string& c : cases) {
        SCOPED_TRACE(c.substr(0, 40));
        support::writeFile(dir / "TEST.DAT", c);
        const support::ProgramRun r = zelkor("TEST.DAT");
        EXPECT_TRUE(r.status == 0 || r.status == 1 || r.status == 3) << r.status;
        EXPECT_EQ(r.err, "");
        ASSERT_GE(r.out.size(), kStop.size() + 1);
        EXPECT_EQ(r.out.substr(r.out.size() - kStop.size() - 1), kStop + "\n");
    }
}

}  // namespace

namespace {

// Species 3 and 5 of the fixture weigh 3.5 and 5.5 g/mol, so 40 mol/kg of each
// leaves water in the solution (W = 0.72) while the water activity,
// 1 - 0.017 * 80 = -0.36, is not positive: the iteration rejects the sample,
// and the driver goes on with the next one instead of iterating 25 times.
TEST_F(Run, ASampleRejectedByTheIterationGetsNoConvergenceLines) {
    database();
    const std::string concentrated = optionRecord("CONC", {{3, 40.0}, {5, 40.0}});
    support::writeFile(dir / "TEST.DAT",
                       spine::sample("NO WATER LEFT", spine::parameterRecord(25, 7, "400111110"), concentrated) +
                           spine::sample("PLAIN WATER", spine::parameterRecord(25, 7, spine::kQuiet)));
    const support::ProgramRun r = zelkor("TEST.DAT");
    EXPECT_EQ(r.status, 3);  // a sample was rejected
    const std::string report = file("TEST.OUT");
    EXPECT_EQ(spine::countLines(report, "  WARNING---ACTIVITY OF WATER IS NOT POSITIVE"), 1);
    EXPECT_EQ(spine::countLines(report, "    CONVERGENCE DID NOT OCCUR WITHIN 25  ITERATIONS,"), 0);
    EXPECT_GE(spine::findLineWith(report, "PLAIN WATER"),
              spine::findLine(report, "  WARNING---ACTIVITY OF WATER IS NOT POSITIVE"));
}

}  // namespace
