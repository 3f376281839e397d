// The command line read as a plain function: every option form, and the
// reasons a command line is refused.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "zelkor/run/command_line.h"

namespace {

using zelkor::CommandLine;
using Action = CommandLine::Action;

CommandLine parse(std::vector<std::string_view> args) { return zelkor::parseCommandLine(args); }

TEST(CommandLine, NoArgumentsIsTheDialogue) { EXPECT_EQ(parse({}).action, Action::Dialogue); }

TEST(CommandLine, OptionsInEveryFormAndOrder) {
    struct Case {
        std::vector<std::string_view> args;
        std::string input, output, database;
        int jobs;
        bool quiet;
    };
    const Case cases[] = {
        {{"IN.DAT"}, "IN.DAT", "", "", 0, false},
        {{"-o", "R.OUT", "IN.DAT"}, "IN.DAT", "R.OUT", "", 0, false},
        {{"IN.DAT", "--output", "R.OUT"}, "IN.DAT", "R.OUT", "", 0, false},
        {{"--output=R.OUT", "IN.DAT"}, "IN.DAT", "R.OUT", "", 0, false},
        {{"-oR.OUT", "IN.DAT"}, "IN.DAT", "R.OUT", "", 0, false},
        {{"-o", "-", "IN.DAT"}, "IN.DAT", "-", "", 0, false},
        {{"-d", "DB.DAT", "-j", "8", "IN.DAT"}, "IN.DAT", "", "DB.DAT", 8, false},
        {{"--database=DB.DAT", "--jobs=3", "IN.DAT"}, "IN.DAT", "", "DB.DAT", 3, false},
        {{"-j12", "-q", "IN.DAT"}, "IN.DAT", "", "", 12, true},
        {{"-qj4", "IN.DAT"}, "IN.DAT", "", "", 4, true},
        {{"-qj", "4", "IN.DAT", "--quiet"}, "IN.DAT", "", "", 4, true},
        {{"-j", "2", "-j", "5", "IN.DAT"}, "IN.DAT", "", "", 5, false},  // the last one counts
        {{"--", "-IN.DAT"}, "-IN.DAT", "", "", 0, false},
        {{"-q", "--", "--help"}, "--help", "", "", 0, true},
        {{"-"}, "-", "", "", 0, false},  // a file named "-"
    };
    for (const Case& c : cases) {
        std::string shown;
        for (std::string_view a : c.args) shown += std::string(a) + " ";
        SCOPED_TRACE(shown);
        const CommandLine line = parse(c.args);
        ASSERT_EQ(line.action, Action::Run) << line.error;
        EXPECT_EQ(line.input, c.input);
        EXPECT_EQ(line.output, c.output);
        EXPECT_EQ(line.database, c.database);
        EXPECT_EQ(line.jobs, c.jobs);
        EXPECT_EQ(line.quiet, c.quiet);
    }
}

TEST(CommandLine, HelpAndVersionNeedNoInput) {
    EXPECT_EQ(parse({"-h"}).action, Action::Help);
    EXPECT_EQ(parse({"--help", "IN.DAT", "-q"}).action, Action::Help);
    EXPECT_EQ(parse({"--version"}).action, Action::Version);
    EXPECT_EQ(parse({"--version", "--help"}).action, Action::Help);
    // A wrong option is still wrong next to --help.
    EXPECT_EQ(parse({"--help", "-x"}).action, Action::Error);
}

TEST(CommandLine, WrongCommandLinesSayWhy) {
    struct Case {
        std::vector<std::string_view> args;
        std::string error;
    };
    const Case cases[] = {
        {{"-x", "IN.DAT"}, "unknown option '-x'"},
        {{"--frobnicate", "IN.DAT"}, "unknown option '--frobnicate'"},
        {{"-qx", "IN.DAT"}, "unknown option '-x'"},
        {{"IN.DAT", "-o"}, "option '-o' needs a value"},
        {{"IN.DAT", "--database"}, "option '--database' needs a value"},
        {{"--quiet=yes", "IN.DAT"}, "option '--quiet' takes no value"},
        {{"-j", "0", "IN.DAT"}, "the number of jobs must be a whole number from 1 to 1024, not '0'"},
        {{"-j", "four", "IN.DAT"}, "the number of jobs must be a whole number from 1 to 1024, not 'four'"},
        {{"-j", "-3", "IN.DAT"}, "the number of jobs must be a whole number from 1 to 1024, not '-3'"},
        {{"-j", "2.5", "IN.DAT"}, "the number of jobs must be a whole number from 1 to 1024, not '2.5'"},
        {{"--jobs=", "IN.DAT"}, "the number of jobs must be a whole number from 1 to 1024, not ''"},
        {{"-j", "99999999999", "IN.DAT"},
         "the number of jobs must be a whole number from 1 to 1024, not '99999999999'"},
        {{"A.DAT", "B.DAT"}, "more than one input file given ('A.DAT' and 'B.DAT')"},
        {{"-q"}, "no input file given"},
        {{"-o", "R.OUT"}, "no input file given"},
        {{""}, "the input file name is empty"},
        {{"--output=", "IN.DAT"}, "the report file name is empty"},
        {{"-d", "", "IN.DAT"}, "the database file name is empty"},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (std::string_view a : c.args) shown += "[" + std::string(a) + "] ";
        SCOPED_TRACE(shown);
        const CommandLine line = parse(c.args);
        EXPECT_EQ(line.action, Action::Error);
        EXPECT_EQ(line.error, c.error);
    }
}

TEST(CommandLine, HelpNamesEveryOptionAndExitStatus) {
    const std::string_view help = zelkor::helpText();
    for (std::string_view s : {"-o, --output FILE", "-d, --database FILE", "-j, --jobs N", "-q, --quiet", "-h, --help",
                               "--version", "  0  ", "  1  ", "  2  ", "  3  "})
        EXPECT_NE(help.find(s), std::string_view::npos) << s;
    EXPECT_EQ(zelkor::usableCores() >= 1, true);
}

}  // namespace
