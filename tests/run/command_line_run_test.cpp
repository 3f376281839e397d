// The program run from its command line: where the report and the console
// lines go, the exit statuses, and the command-line errors.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/common/model_fixtures.h"
#include "tests/common/program_run.h"

namespace {

namespace fs = std::filesystem;

const std::string kUsage = "usage: zelkor [-h] [--version] [-q] [-j N] [-d FILE] [-o FILE] INPUT\n";

struct CommandLineRun : ::testing::Test {
    fs::path dir = support::scratchDir("command-line");
    void TearDown() override { fs::remove_all(dir); }
    void SetUp() override { support::writeFile(dir / "ZELKOR.DAT", spine::fixtureDatabase()); }
    support::ProgramRun zelkor(const std::vector<std::string>& args, const std::string& stdinText = "") {
        std::vector<std::string> command{support::binary("zelkor")};
        command.insert(command.end(), args.begin(), args.end());
        return support::runCommand(dir, command, stdinText);
    }
    std::string file(const std::string& name) { return support::readFile(dir / name); }
    // The dialogue's report of the same input, for comparison.
    std::string dialogueReport(const std::string& input) {
        const support::ProgramRun r = support::runIn(dir, support::binary("zelkor"), input + "\n");
        return r.out;
    }
};

std::string goodSample(const std::string& title) {
    return spine::sample(title, spine::parameterRecord(25, 7, spine::kQuiet));
}

std::string rejectedSample() {
    return "BAD SAMPLE\n  25.0x\n" + spine::concentrationRecord({0, 0, 0, 0, 0, 0}) +
           spine::concentrationRecord({0, 0, 0, 0, 0, 0}) + spine::endRecord();
}

TEST_F(CommandLineRun, TheReportGoesWhereTheDialoguePutsItUnlessNamed) {
    support::writeFile(dir / "TEST.DAT", goodSample("FIRST") + rejectedSample() + goodSample("SECOND"));
    const std::string typed = dialogueReport("TEST.DAT");
    const std::string dialogue = file("TEST.OUT");
    fs::remove(dir / "TEST.OUT");

    // Console lines as in the dialogue, without its prompt, report name and closing notice.
    support::ProgramRun r = zelkor({"TEST.DAT"});
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(file("TEST.OUT"), dialogue);
    const std::string framed =
        "          NAME THE INPUT DATA FILE TO BE USED FOR THIS RUN:\n"
        "          OUTPUT WILL APPEAR IN A FILE NAMED     TEST.OUT.\n" +
        r.out + "Stop - Program terminated.\n";
    EXPECT_EQ(framed, typed);
    EXPECT_EQ(r.err, "");

    r = zelkor({"-j", "4", "--output", "NAMED.TXT", "TEST.DAT"});
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(file("NAMED.TXT"), dialogue);

    // To standard output: the console lines move to standard error.
    const support::ProgramRun toScreen = zelkor({"TEST.DAT", "-o", "-"});
    EXPECT_EQ(toScreen.status, 3);
    EXPECT_EQ(toScreen.out, dialogue);
    EXPECT_EQ(toScreen.err, r.out);
}

TEST_F(CommandLineRun, AReportBesideAnInputInAnotherFolder) {
    fs::create_directory(dir / "sub");
    support::writeFile(dir / "sub" / "WELLS.IN", goodSample("A WELL"));
    const support::ProgramRun r = zelkor({"-q", "sub/WELLS.IN"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_NE(file("sub/WELLS.OUT").find("A WELL"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir / "WELLS.OUT"));
}

TEST_F(CommandLineRun, QuietLeavesOutTheProgressLinesOnly) {
    support::writeFile(dir / "TEST.DAT", goodSample("FIRST") + rejectedSample());
    const support::ProgramRun loud = zelkor({"TEST.DAT"});
    EXPECT_NE(loud.out.find("*** MODEL RUNNING . . . ITERATION   1"), std::string::npos);
    for (const std::string jobs : {"1", "3"}) {
        const support::ProgramRun quiet = zelkor({"--quiet", "-j", jobs, "TEST.DAT"});
        EXPECT_EQ(quiet.status, 3);
        EXPECT_EQ(quiet.out, "     FAILED AT READ TEMP, ETC.\n");
    }
}

TEST_F(CommandLineRun, ADatabaseNamedOnTheCommandLine) {
    fs::rename(dir / "ZELKOR.DAT", dir / "OTHER.DB");
    support::writeFile(dir / "TEST.DAT", goodSample("FIRST"));
    support::ProgramRun r = zelkor({"-q", "-d", "OTHER.DB", "TEST.DAT"});
    EXPECT_EQ(r.status, 0) << r.err;
    // A database named is the only place looked in.
    r = zelkor({"-q", "-d", "NONE.DB", "TEST.DAT"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "     ERROR ON OPENING FILE NONE.DB.\n");
    support::writeFile(dir / "SHORT.DB", "'S1' 0 1.5 4.0\n");
    r = zelkor({"-q", "-d", "SHORT.DB", "TEST.DAT"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "     ERROR READING SHORT.DB AT SPECIES STATEMENT 2: THE FILE ENDS AFTER LINE 1\n");
}

TEST_F(CommandLineRun, EveryExitStatus) {
    support::writeFile(dir / "GOOD.DAT", goodSample("FIRST") + goodSample("SECOND"));
    support::writeFile(dir / "MIXED.DAT", goodSample("FIRST") + rejectedSample());
    support::writeFile(dir / "EMPTY.DAT", "");
    fs::create_directory(dir / "FOLDER.IN");
    fs::create_directory(dir / "BLOCKED.OUT");
    support::writeFile(dir / "BLOCKED.DAT", goodSample("FIRST"));
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string err;
    };
    const Case cases[] = {
        {{"-q", "GOOD.DAT"}, 0, ""},
        {{"-q", "EMPTY.DAT"}, 0, ""},
        {{"-q", "-j", "2", "MIXED.DAT"}, 3, ""},
        {{"-q", "MISSING.DAT"},
         1,
         "     ERROR ON OPENING FILE MISSING.DAT.\n     PERHAPS THE FILENAME WAS MISTYPED -- TRY AGAIN.\n"},
        {{"-q", "FOLDER.IN", "-o", "F.OUT"}, 1, "     ERROR ON READING FILE FOLDER.IN.\n"},
        {{"-q", "BLOCKED.DAT"}, 1, "     ERROR ON CREATING FILE BLOCKED.OUT.\n"},
        {{"-q", "GOOD.DAT", "-o", "GOOD.DAT"},
         1,
         "     ERROR --- THE REPORT FILE GOOD.DAT WOULD REPLACE THE INPUT FILE.\n"},
        {{"-q", "GOOD.DAT", "-o", "/dev/full"}, 1, "     ERROR ON WRITING FILE /dev/full.\n"},
        {{"-j", "0", "GOOD.DAT"},
         2,
         "zelkor: the number of jobs must be a whole number from 1 to 1024, not '0'\n" + kUsage},
        {{"--jobs", "many", "GOOD.DAT"},
         2,
         "zelkor: the number of jobs must be a whole number from 1 to 1024, not 'many'\n" + kUsage},
        {{"-z", "GOOD.DAT"}, 2, "zelkor: unknown option '-z'\n" + kUsage},
        {{"GOOD.DAT", "--output"}, 2, "zelkor: option '--output' needs a value\n" + kUsage},
        {{"GOOD.DAT", "MIXED.DAT"},
         2,
         "zelkor: more than one input file given ('GOOD.DAT' and 'MIXED.DAT')\n" + kUsage},
        {{"-q"}, 2, "zelkor: no input file given\n" + kUsage},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& a : c.args) shown += a + " ";
        SCOPED_TRACE(shown);
        const support::ProgramRun r = zelkor(c.args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.err, c.err);
        if (c.status == 2) {
            EXPECT_EQ(r.out, "");
        }
    }
    // The input survives a run that would have replaced it.
    EXPECT_EQ(file("GOOD.DAT"), goodSample("FIRST") + goodSample("SECOND"));
}

// The report never replaces the input or the database, by whatever name it
// is reached: the database named, the one found, a link or a second name.
TEST_F(CommandLineRun, TheReportNeverReplacesTheInputOrTheDatabase) {
    const std::string database = file("ZELKOR.DAT");
    const std::string input = goodSample("FIRST");
    support::writeFile(dir / "GOOD.DAT", input);
    fs::copy_file(dir / "ZELKOR.DAT", dir / "OTHER.DB");
    fs::create_symlink("ZELKOR.DAT", dir / "LINK.OUT");
    fs::create_hard_link(dir / "ZELKOR.DAT", dir / "SECOND.OUT");
    fs::create_hard_link(dir / "GOOD.DAT", dir / "GOOD.OUT");
    const std::string toInput = "     ERROR --- THE REPORT FILE GOOD.OUT WOULD REPLACE THE INPUT FILE.\n";
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    const Case cases[] = {
        {{"-d", "OTHER.DB", "-o", "OTHER.DB", "GOOD.DAT"},
         "     ERROR --- THE REPORT FILE OTHER.DB WOULD REPLACE THE DATABASE FILE.\n"},
        {{"-o", "ZELKOR.DAT", "GOOD.DAT"},
         "     ERROR --- THE REPORT FILE ZELKOR.DAT WOULD REPLACE THE DATABASE FILE.\n"},
        {{"-o", "./LINK.OUT", "GOOD.DAT"},
         "     ERROR --- THE REPORT FILE ./LINK.OUT WOULD REPLACE THE DATABASE FILE.\n"},
        {{"-o", "SECOND.OUT", "GOOD.DAT"},
         "     ERROR --- THE REPORT FILE SECOND.OUT WOULD REPLACE THE DATABASE FILE.\n"},
        {{"GOOD.DAT"}, toInput},
        {{"-o", "GOOD.OUT", "GOOD.DAT"}, toInput},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"-q"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        std::string shown;
        for (const std::string& a : args) shown += a + " ";
        SCOPED_TRACE(shown);
        const support::ProgramRun r = zelkor(args);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, c.err);
        EXPECT_TRUE(file("ZELKOR.DAT") == database && file("OTHER.DB") == database);
        EXPECT_EQ(file("GOOD.DAT"), input);
    }
}

// On the command line the report takes the input's whole name less its
// extension, so names alike in their first 8 characters keep apart.
TEST_F(CommandLineRun, TheReportTakesTheInputsWholeName) {
    fs::create_directory(dir / "sub");
    const struct {
        std::string input, report;
    } cases[] = {
        {"groundwater_2024.in", "groundwater_2024.OUT"},
        {"groundwater_2025.in", "groundwater_2025.OUT"},
        {"well.2024.in", "well.2024.OUT"},
        {"SEAWATER", "SEAWATER.OUT"},
        {"sub/deep_well_one.dat", "sub/deep_well_one.OUT"},
        {".in", ".in.OUT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        support::writeFile(dir / c.input, goodSample(c.input));
        const support::ProgramRun r = zelkor({"-q", c.input});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_NE(file(c.report).find(c.input), std::string::npos);
    }
    EXPECT_FALSE(fs::exists(dir / "groundwa.OUT"));
}

// Standard input, a device or a FIFO has no name to give the report: such a
// run needs -o, and is refused without it before anything is written.
TEST_F(CommandLineRun, StandardInputAndStreamsNeedAReportName) {
    const std::string input = goodSample("FROM A PIPE");
    support::writeFile(dir / "GOOD.DAT", input);
    ASSERT_EQ(zelkor({"-q", "-o", "FILE.OUT", "GOOD.DAT"}).status, 0);
    support::ProgramRun r = zelkor({"-q", "-o", "PIPED.OUT", "-"}, input);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(file("PIPED.OUT"), file("FILE.OUT"));
    r = zelkor({"-q", "-o", "-", "-"}, input);
    EXPECT_EQ(r.out, file("FILE.OUT"));

    const std::string ask = " gives the report no name: name it with -o FILE (-o - for standard output)\n";
    ASSERT_EQ(::mkfifo((dir / "FIFO.IN").c_str(), 0600), 0);
    const struct {
        std::string input, err;
    } cases[] = {
        {"-", "zelkor: standard input" + ask},
        {"/dev/stdin", "zelkor: /dev/stdin is not a file of its own and" + ask},
        {"FIFO.IN", "zelkor: FIFO.IN is not a file of its own and" + ask},
        {"/dev/null", "zelkor: /dev/null is not a file of its own and" + ask},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        const std::size_t before = std::distance(fs::directory_iterator(dir), {});
        r = zelkor({"-q", c.input}, input);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, c.err + kUsage);
        EXPECT_EQ(static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), {})), before);
    }
    // Standard input that is the file -o names is never written over.
    r = support::runCommand(dir, {"sh", "-c", "exec \"$0\" -q -o GOOD.DAT - < GOOD.DAT", support::binary("zelkor")},
                            "");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "     ERROR --- THE REPORT FILE GOOD.DAT WOULD REPLACE THE INPUT FILE.\n");
    EXPECT_EQ(file("GOOD.DAT"), input);
}

// A database place that is a folder is named as one, with the variable that
// named it; a database cut short names the line where it ends.
TEST_F(CommandLineRun, DatabaseMessagesNameTheFolderOrTheLine) {
    support::writeFile(dir / "GOOD.DAT", goodSample("FIRST"));
    const std::string full = file("ZELKOR.DAT");
    fs::remove(dir / "ZELKOR.DAT");
    fs::create_directory(dir / "db");
    // One reaction line left out: 115 species and 192 reactions, one a line.
    support::writeFile(dir / "CUT.DB", full.substr(0, full.find("'R50'")) + full.substr(full.find("'R51'")));
    const std::string folder = (dir / "db").string();
    struct Case {
        std::optional<std::string> variable;
        std::vector<std::string> args;
        std::string err;
    };
    const Case cases[] = {
        {folder, {}, "     ERROR --- ZELKOR_DATABASE NAMES THE FOLDER " + folder + ", NOT A DATABASE FILE.\n"},
        {std::nullopt, {"-d", "db"}, "     ERROR --- THE DATABASE db IS A FOLDER, NOT A FILE.\n"},
        {std::nullopt,
         {"-d", "CUT.DB"},
         "     ERROR READING CUT.DB AT REACTION STATEMENT 193: THE FILE ENDS AFTER LINE 307\n"},
        {(dir / "CUT.DB").string(),
         {},
         "     ERROR READING " + (dir / "CUT.DB").string() +
             " AT REACTION STATEMENT 193: THE FILE ENDS AFTER LINE 307\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.err);
        const support::ScopedEnvironment variable("ZELKOR_DATABASE", c.variable);
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"-q", "GOOD.DAT"});
        const support::ProgramRun r = zelkor(args);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, c.err);
        EXPECT_FALSE(fs::exists(dir / "GOOD.OUT"));
    }
}

// A console that cannot be written fails the run, whose report is whole.
TEST_F(CommandLineRun, AConsoleThatCannotBeWrittenFailsTheRun) {
    support::writeFile(dir / "GOOD.DAT", goodSample("FIRST"));
    const std::string zelkor = support::binary("zelkor");
    ASSERT_EQ(support::runCommand(dir, {zelkor, "-o", "ALONE.OUT", "GOOD.DAT"}, "").status, 0);
    const std::string said = "     ERROR ON WRITING THE CONSOLE.\n";
    const struct {
        std::string command, err;  // a message on a full standard error is lost
    } cases[] = {
        {"exec \"$0\" GOOD.DAT > /dev/full", said},
        {"echo GOOD.DAT | \"$0\" > /dev/full", said},
        {"exec \"$0\" -o - GOOD.DAT > GOOD.OUT 2> /dev/full", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        fs::remove(dir / "GOOD.OUT");
        const support::ProgramRun r = support::runCommand(dir, {"sh", "-c", c.command, zelkor}, "");
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, c.err);
        EXPECT_EQ(file("GOOD.OUT"), file("ALONE.OUT"));
    }
    // Nothing to write: no failure.
    EXPECT_EQ(support::runCommand(dir, {"sh", "-c", "exec \"$0\" -q GOOD.DAT > /dev/full", zelkor}, "").status, 0);
}

TEST_F(CommandLineRun, HelpAndVersion) {
    support::ProgramRun r = zelkor({"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.rfind("usage: zelkor [OPTIONS] INPUT\n", 0), 0u);
    EXPECT_NE(r.out.find("Exit status:"), std::string::npos);
    EXPECT_EQ(zelkor({"-h", "ANY.DAT"}).out, r.out);
    r = zelkor({"--version"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, std::string("zelkor ") + ZELKOR_VERSION + "\n");
}

}  // namespace
