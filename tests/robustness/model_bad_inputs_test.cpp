// The model on bad input, one row per case: what the user is told, the exit
// status, and what survives. A bad sample stands between two good ones, which
// must both be reported whatever happens to it; every run ends with the stop notice.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/common/blank_lines.h"
#include "tests/common/program_run.h"
#include "tests/robustness/model_inputs.h"

namespace {

namespace fs = std::filesystem;
using namespace robustness;

const std::string kStop = "Stop - Program terminated.\n";
const std::string kBefore = "GOOD SAMPLE BEFORE";
const std::string kAfter = "GOOD SAMPLE AFTER";
const std::string kBad = "THE BAD SAMPLE";

// What becomes of the bad sample.
enum class Fate {
    Described,     // computed and reported
    NotDescribed,  // rejected, or stopped at the iteration limit
    Either,        // absurd but readable data: any orderly end will do
    NoRun,         // the run itself ends: no sample is computed
};

struct Case {
    std::string name;
    std::string input;  // the input file; "" with inputFile false: none
    Fate fate;
    std::vector<std::string> console;  // fragments the user sees on the console
    std::vector<std::string> report;   // fragments of the report
    int status = 0;
    bool inputFile = true;
    std::string database = "bundled";  // "bundled", "none", or the text of ZELKOR.DAT
    bool surrounded = true;            // the good samples stand before and after it
    std::string trailer = "";          // text after the last sample
};

// Every record of the text with more text after column 80.
std::string widened(const std::string& text) {
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        out += text.substr(at, end - at) + "  ;SPREADSHEET COLUMN\n";
        at = end + 1;
    }
    return out;
}

std::string bundledDatabase() { return support::readFile(support::sourceFile("data/ZELKOR.DAT")); }

std::string firstLines(const std::string& text, int n) {
    std::size_t at = 0;
    for (int i = 0; i < n && at != std::string::npos; ++i) at = text.find('\n', at) + 1;
    return text.substr(0, at);
}

std::string withParameters(const std::string& codes, double ph = 6.2, double temp = 25) {
    Parameters p = springParameters();
    p.codes = codes;
    p.ph = ph;
    p.temp = temp;
    return sample(kBad, p, springRecords1() + springRecords2() + kEndRecord);
}

std::string keynumbers(int count, int largest) {
    std::string out;
    for (int k = 0; k < count; ++k) out += std::to_string(k % largest + 1) + (k % 20 == 19 ? "\n" : " ");
    return out + "\n";
}

std::string listed(int nsrest, int nmrest, const std::string& lists) {
    Parameters p = springParameters();
    p.nsrest = nsrest;
    p.nmrest = nmrest;
    return sample(kBad, p, springRecords1() + springRecords2() + lists + kEndRecord);
}

std::string withConcentrations(const std::string& codes, const std::vector<double>& first,
                               const std::string& options = "") {
    Parameters p = springParameters();
    p.codes = codes;
    return sample(kBad, p, concentrations(first) + springRecords2() + options + kEndRecord);
}

std::vector<Case> cases() {
    const std::string db = bundledDatabase();
    const std::string good = springRecords1() + springRecords2();
    std::string tabbed = record(springParameters());
    tabbed.replace(0, 14, "\t25.000\t 6.200");
    return {
        // The files of the run.
        {"input cannot be opened", "", Fate::NoRun, {"ERROR ON OPENING FILE CASE.IN", "MISTYPED"}, {}, 1, false},
        {"empty input file", "", Fate::NoRun, {}, {}, 0, true, "bundled", false},
        {"database missing", goodSample(kBad), Fate::NoRun, {"ZELKOR.DAT"}, {}, 1, true, "none", false},
        {"database ends after its species",
         goodSample(kBad),
         Fate::NoRun,
         {"ZELKOR.DAT", "REACTION", " 1"},
         {},
         1,
         true,
         firstLines(db, 115),
         false},
        {"database ends inside the reactions",
         goodSample(kBad),
         Fate::NoRun,
         {"ZELKOR.DAT", "REACTION", "150"},
         {},
         1,
         true,
         firstLines(db, 264),
         false},
        {"database name without apostrophes",
         goodSample(kBad),
         Fate::NoRun,
         {"ZELKOR.DAT", "SPECIES", "3"},
         {},
         1,
         true,
         firstLines(db, 2) + "NA, 1, 22.9898, 4.08\n" + db.substr(firstLines(db, 3).size()),
         false},
        {"database text for a number",
         goodSample(kBad),
         Fate::NoRun,
         {"ZELKOR.DAT", "REACTION", "2"},
         {},
         1,
         true,
         firstLines(db, 116) + "'FEOH+2', 20.08, LOGK\n" + db.substr(firstLines(db, 117).size()),
         false},
        {"empty database", goodSample(kBad), Fate::NoRun, {"ZELKOR.DAT", "SPECIES", "1"}, {}, 1, true, "", false},
        {"database line beyond 64 KiB",
         goodSample(kBad),
         Fate::NoRun,
         {"ERROR ON READING FILE ZELKOR.DAT: LINE 3 IS LONGER THAN 65536 CHARACTERS."},
         {},
         1,
         true,
         firstLines(db, 2) + std::string(70000, ' ') + "\n" + db.substr(firstLines(db, 3).size()),
         false},
        // The five lines of the sample before, the bad title, then its parameter record.
        {"input line beyond 64 KiB",
         goodSample(kBefore) + padded(kBad) + "\n" + std::string(65537, '7') + "\n" + good + kEndRecord +
             goodSample(kAfter),
         Fate::NotDescribed,
         {"ERROR ON READING FILE CASE.IN: LINE 7 IS LONGER THAN 65536 CHARACTERS."},
         {},
         1,
         true,
         "bundled",
         false},

        // Records that cannot be read: the sample is left out, the run goes on.
        // Columns 10-14 of the parameter record, after the 81 characters of the title line.
        {"unreadable parameter record",
         sample(kBad, springParameters(), "").replace(81 + 9, 5, "6.X00") + good + kEndRecord,
         Fate::NotDescribed,
         {"FAILED AT READ TEMP, ETC."},
         {}},
        {"unreadable first concentration record",
         sample(kBad, springParameters(),
                concentrations({1, 2, 3, 4, 5, 6}).replace(3, 4, "ABCD") + springRecords2() + kEndRecord),
         Fate::NotDescribed,
         {"FAILED AT CUNITS1"},
         {}},
        {"unreadable second concentration record",
         sample(kBad, springParameters(),
                springRecords1() + concentrations({1, 2, 0, 0, 0, 0}).replace(15, 3, "1.2.3") + kEndRecord),
         Fate::NotDescribed,
         {"FAILED AT CUNITS2"},
         {}},
        // The rest of a rejected sample may begin with four blanks, like an end
        // record: keynumber lists as the editor writes them, hand-typed values.
        {"unreadable parameter record before lists and indented values",
         [] {
             Parameters p = springParameters();
             p.nsrest = 3;
             p.nmrest = 2;
             std::string r = sample(kBad, p,
                                    padded("       0.078       0.029") + "\n" + padded("       0.328") +
                                        "\n    1    2    3\n   40   41\n" + option("CONC", {{17, 0.01}}) + kEndRecord);
             return r.replace(81 + 9, 5, "6.X00");  // the pH field
         }(),
         Fate::NotDescribed,
         {"FAILED AT READ TEMP, ETC."},
         {}},
        {"unreadable first concentration record before lists",
         [] {
             Parameters p = springParameters();
             p.nsrest = 3;
             return sample(kBad, p,
                           padded("       0.0Q8") + "\n" + padded("       0.328") + "\n    1    2    3\n" + kEndRecord);
         }(),
         Fate::NotDescribed,
         {"FAILED AT CUNITS1"},
         {}},
        {"unreadable species list", listed(3, 0, "1 2 CA\n"), Fate::NotDescribed, {"FAILED AT READ SREST"}, {}},
        {"unreadable mineral list", listed(0, 2, "10 X\n"), Fate::NotDescribed, {"FAILED AT READ MREST"}, {}},
        {"tabs for blanks in the parameter record",
         sample(kBad, springParameters(), "").replace(81, 81, tabbed) + good + kEndRecord,
         Fate::NotDescribed,
         {"FAILED AT READ TEMP, ETC."},
         {}},

        // Codes and options.
        {"unknown units code 7",
         withParameters("700000000"),
         Fate::NotDescribed,
         {},
         {"INPUT ERROR---UNITS OF CONCENTRATION ARE NOT KNOWN"}},
        {"units code 9 (the editor's no selection)",
         withParameters("900000000"),
         Fate::NotDescribed,
         {},
         {"INPUT ERROR---UNITS OF CONCENTRATION ARE NOT KNOWN"}},
        {"option records out of order",
         goodSample(kBad, option("DELH", {{13, 5.0}}) + option("CONC", {{17, 0.1}})),
         Fate::Described,
         {},
         {"NEW DATA *** DELTA H FOR REACTION  13", "WARNING--- INPUT ERROR, SEARCHING FOR BLANK CARD"}},
        {"unknown option record",
         goodSample(kBad, option("CONX", {{17, 0.1}}) + option("TABL", {{13, -10}})),
         Fate::Described,
         {},
         {"WARNING--- INPUT ERROR, SEARCHING FOR BLANK CARD"}},
        {"lower-case option key",
         goodSample(kBad, option("conc", {{17, 0.1}})),
         Fate::Described,
         {},
         {"WARNING--- INPUT ERROR, SEARCHING FOR BLANK CARD"}},
        {"unreadable option record",
         goodSample(kBad, padded("CONC  17 0.1Q000E+00") + "\n"),
         Fate::Described,
         {"FAILED IN SUBROUTINE READ"},
         {}},

        // Checks of the data.
        {"pH below 3",
         withParameters("000000000", 2.5),
         Fate::NotDescribed,
         {},
         {"WARNING---CHECK INPUT PH AND/OR CATION-ANION BALANCE", "...CALCULATION TERMINATED"}},
        {"pH of 0",
         withParameters("000000000", 0),
         Fate::NotDescribed,
         {},
         {"WARNING---CHECK INPUT PH AND/OR CATION-ANION BALANCE"}},
        {"pH of 14",
         withParameters("000000000", 14),
         Fate::NotDescribed,
         {},
         {"WARNING---CHECK INPUT PH AND/OR CATION-ANION BALANCE"}},
        // 10 mmol/L of calcium and nothing else: 100 * 20 / 21 = 95 % off balance.
        {"charge balance",
         withConcentrations("000000000", {10, 0, 0, 0, 0, 0}),
         Fate::NotDescribed,
         {},
         {"WARNING---CHECK INPUT PH AND/OR CATION-ANION BALANCE"}},
        {"pH of 0 without the checks", withParameters("000100000", 0), Fate::Either, {}, {}},
        {"pH of 14 without the checks", withParameters("000100000", 14), Fate::Either, {}, {}},
        // A negative criterion can never be met.
        {"sample that does not converge",
         goodSample(kBad, option("EROR", {{0, -0.001}, {0, -0.001}, {0, -0.001}, {0, -0.001}, {0, -0.001}})),
         Fate::NotDescribed,
         {"ITERATION  25"},
         {"CONVERGENCE DID NOT OCCUR WITHIN 25  ITERATIONS,", "CALCULATION TERMINATED"}},

        // Keynumbers and list lengths out of range.
        {"CONC keynumber out of range",
         goodSample(kBad, option("CONC", {{200, 1.0}, {17, 0.01}})),
         Fate::Described,
         {},
         {"200", "OUT OF RANGE"}},
        {"negative CONC keynumber",
         goodSample(kBad, option("CONC", {{-5, 1.0}})),
         Fate::Described,
         {},
         {"-5", "OUT OF RANGE"}},
        {"DELH keynumber out of range",
         goodSample(kBad, option("DELH", {{194, 1.0}})),
         Fate::Described,
         {},
         {"194", "OUT OF RANGE"}},
        {"TABL keynumber out of range",
         goodSample(kBad, option("TABL", {{999, 1.0}})),
         Fate::Described,
         {},
         {"999", "OUT OF RANGE"}},
        {"LOGK keynumber out of range",
         goodSample(kBad, option("LOGK", {{300, 1.0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}})),
         Fate::Described,
         {},
         {"300", "OUT OF RANGE"}},
        {"species list keynumber out of range", listed(2, 0, "5 116\n"), Fate::Described, {}, {"116", "OUT OF RANGE"}},
        {"mineral list keynumber out of range", listed(0, 2, "0 20\n"), Fate::Described, {}, {"OUT OF RANGE"}},
        {"species list longer than its room",
         listed(130, 0, keynumbers(130, 115)),
         Fate::Described,
         {},
         {"130", "120"}},
        {"mineral list longer than its room",
         listed(0, 250, keynumbers(250, 193)),
         Fate::Described,
         {},
         {"250", "200"}},
        // The list reading goes on into the next sample and fails at its title,
        // so that sample is lost with this one; the one before survives.
        {"species list shorter than its count",
         goodSample(kBefore) + listed(5, 0, "1 2 3\n") + goodSample(kAfter),
         Fate::NotDescribed,
         {"FAILED AT READ SREST"},
         {},
         0,
         true,
         "bundled",
         false},
        {"more DELH changes than the run has room for",
         goodSample(kBad,
                    [] {
                        std::string r;
                        for (int k = 1; k <= 60; ++k) r += option("DELH", {{k, 1.0}});
                        return r;
                    }()),
         Fate::Described,
         {},
         {"52"}},

        // The end of the file.
        {"no end record after the last sample",
         goodSample(kBefore) + goodSample(kBad).substr(0, goodSample(kBad).size() - 81),
         Fate::Described,
         {},
         {},
         0,
         true,
         "bundled",
         false},
        {"file ends after the parameter record",
         goodSample(kBefore) + sample(kBad, springParameters(), ""),
         Fate::NotDescribed,
         {"FAILED AT CUNITS1"},
         {},
         0,
         true,
         "bundled",
         false},
        {"file ends inside the option records",
         goodSample(kBefore) + sample(kBad, springParameters(), good + option("CONC", {{17, 0.01}})),
         Fate::Described,
         {},
         {},
         0,
         true,
         "bundled",
         false},

        // Absurd numbers.
        {"1E30 mg/L of calcium",
         withConcentrations("200000000", {1e30, 0, 0, 0, 0, 0}),
         Fate::NotDescribed,
         {},
         {"INPUT ERROR---"}},
        {"1E30 mmol/L of sodium",
         withConcentrations("000000000", {0, 0, 1e30, 0, 0, 0}),
         Fate::NotDescribed,
         {},
         {"INPUT ERROR---"}},
        {"1E-300 everywhere",
         sample(kBad, springParameters(),
                concentrations(std::vector<double>(6, 1e-300)) + concentrations(std::vector<double>(6, 1e-300)) +
                    kEndRecord),
         Fate::Either,
         {},
         {}},
        {"1E30 in a CONC record",
         goodSample(kBad, option("CONC", {{39, 1e30}})),
         Fate::NotDescribed,
         {},
         {"INPUT ERROR---"}},
        {"temperature of 0", withParameters("000000000", 6.2, 0), Fate::Described, {}, {}},
        {"temperature of 99", withParameters("000000000", 6.2, 99), Fate::Described, {}, {}},
        {"negative concentration in a concentration record",
         withConcentrations("000000000", {0.078, -0.029, 0.134, 0.028, 0.014, 0.010}),
         Fate::NotDescribed,
         {},
         {"INPUT ERROR---CONCENTRATION OF MG IS NEGATIVE"}},
        {"negative concentration in a CONC record",
         goodSample(kBad, option("CONC", {{39, -0.01}})),
         Fate::NotDescribed,
         {},
         {"INPUT ERROR---CONCENTRATION OF NH4 IS NEGATIVE"}},
        {"density of 0 in mg/L",
         [] {
             Parameters p = springParameters();
             p.codes = "200000000";
             p.dens = 0;
             return sample(kBad, p, springRecords1() + springRecords2() + kEndRecord);
         }(),
         Fate::NotDescribed,
         {},
         {"INPUT ERROR---"}},

        // Text from other systems.
        {"text beyond column 80", widened(goodSample(kBad, option("CONC", {{17, 0.01}}))), Fate::Described, {}, {}},
        {"blank line at the end of the file",
         goodSample(kBad),
         Fate::Described,
         {},
         {},
         0,
         true,
         "bundled",
         true,
         "\n"},
        {"blank lines and blanks at the end of the file",
         goodSample(kBad),
         Fate::Described,
         {},
         {},
         0,
         true,
         "bundled",
         true,
         "\n    \n\n"},
        {"blank title", goodSample(""), Fate::Described, {}, {}},
        {"UTF-8 title",
         goodSample("SCHÖNBRUNN QUELLE, MÄRZ – ÉTÉ"),
         Fate::Described,
         {},
         {"SCHÖNBRUNN QUELLE"},
         0,
         true,
         "bundled",
         true},
        {"tab in the title", goodSample("SPRING\tNUMBER\t2"), Fate::Described, {}, {"SPRING\tNUMBER\t2"}},
    };
}

bool isGoodTitle(const std::string& t) { return t == kBefore || t == kAfter; }

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class ModelBadInput : public ::testing::TestWithParam<Case> {};

TEST_P(ModelBadInput, EndsInOrderAndKeepsTheGoodSamples) {
    const Case& c = GetParam();
    const fs::path dir = support::scratchDir("robustness");
    // With "none", the database named by ZELKOR_DATABASE is missing too, and no other one is read.
    const support::ScopedEnvironment database("ZELKOR_DATABASE", (dir / "NO.DAT").string());
    if (c.database == "bundled")
        fs::copy_file(support::sourceFile("data/ZELKOR.DAT"), dir / "ZELKOR.DAT");
    else if (c.database != "none")
        support::writeFile(dir / "ZELKOR.DAT", c.database);
    const bool computed = c.fate != Fate::NoRun;
    const std::string input =
        (c.surrounded && computed ? goodSample(kBefore) + c.input + goodSample(kAfter) : c.input) + c.trailer;
    if (c.inputFile) support::writeFile(dir / "CASE.IN", input);

    const support::ProgramRun r = support::runIn(dir, support::binary("zelkor"), "CASE.IN\n", 60);

    // A run that completes with a sample rejected or not converged exits with 3.
    if (c.fate == Fate::NotDescribed && c.status == 0) {
        EXPECT_EQ(r.status, 3);
    } else if (c.fate == Fate::Either && c.status == 0) {
        EXPECT_TRUE(r.status == 0 || r.status == 3) << r.status;
    } else {
        EXPECT_EQ(r.status, c.status);
    }
    ASSERT_GE(r.out.size(), kStop.size());
    EXPECT_EQ(r.out.substr(r.out.size() - kStop.size()), kStop) << r.out;
    EXPECT_EQ(r.err, "");
    for (const std::string& f : c.console) EXPECT_NE(r.out.find(f), std::string::npos) << f << "\n" << r.out;

    const std::string report = support::readFile(dir / "CASE.OUT");
    for (const std::string& f : c.report) EXPECT_NE(report.find(f), std::string::npos) << f;
    // A run that an error stops (status 1) writes no report.
    if (!c.inputFile || c.status == 1) {
        EXPECT_FALSE(fs::exists(dir / "CASE.OUT"));
    }

    const std::vector<SampleReport> samples = samplesOf(report);
    if (!computed) {
        for (const SampleReport& s : samples) EXPECT_FALSE(s.described()) << s.title;
    } else {
        std::vector<std::string> described;
        for (const SampleReport& s : samples)
            if (s.described()) described.push_back(s.title);
        std::vector<std::string> good;
        for (const std::string& t : described)
            if (isGoodTitle(t)) good.push_back(t);
        if (c.surrounded) {
            EXPECT_EQ(good, (std::vector<std::string>{kBefore, kAfter}));
        } else if (c.input.find(kBefore) != std::string::npos && c.status != 1) {
            EXPECT_EQ(good, std::vector<std::string>{kBefore});
        }
        const bool badDescribed = described.size() > good.size();
        if (c.fate == Fate::Described) {
            EXPECT_TRUE(badDescribed);
        } else if (c.fate == Fate::NotDescribed) {
            EXPECT_FALSE(badDescribed);
        }
    }
    fs::remove_all(dir);
}

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name;
    for (char ch : info.param.name) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Rows, ModelBadInput, ::testing::ValuesIn(cases()), caseName);

// A file from a system that ends its lines with a carriage return reads as the
// same file without them.
TEST(ModelLineEnds, CarriageReturnsChangeNothing) {
    const std::string lf = goodSample(kBefore, option("CONC", {{17, 0.01}})) + goodSample(kAfter);
    std::string crlf;
    for (char ch : lf) crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    std::string reports[2];
    for (int i = 0; i < 2; ++i) {
        const fs::path dir = support::scratchDir("robustness-cr");
        fs::copy_file(support::sourceFile("data/ZELKOR.DAT"), dir / "ZELKOR.DAT");
        support::writeFile(dir / "CASE.IN", i == 0 ? lf : crlf);
        const support::ProgramRun r = support::runIn(dir, support::binary("zelkor"), "CASE.IN\n", 60);
        EXPECT_EQ(r.status, 0);
        reports[i] = support::readFile(dir / "CASE.OUT");
        fs::remove_all(dir);
    }
    EXPECT_EQ(samplesOf(reports[1]).size(), 2u);
    EXPECT_EQ(reports[0], reports[1]);
}

// The database with Windows line ends loads like the plain one.
TEST(ModelLineEnds, CarriageReturnsInTheDatabase) {
    std::string db;
    for (char ch : bundledDatabase()) db += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    const fs::path dir = support::scratchDir("robustness-cr-db");
    support::writeFile(dir / "ZELKOR.DAT", db);
    support::writeFile(dir / "CASE.IN", goodSample(kBefore));
    const support::ProgramRun r = support::runIn(dir, support::binary("zelkor"), "CASE.IN\r\n", 60);
    EXPECT_EQ(r.status, 0);
    const std::vector<SampleReport> samples = samplesOf(support::readFile(dir / "CASE.OUT"));
    ASSERT_EQ(samples.size(), 1u);
    EXPECT_TRUE(samples[0].described());
    fs::remove_all(dir);
}

struct ModelOutput {
    std::string console, report;
};

ModelOutput runOn(const std::string& input) {
    const fs::path dir = support::scratchDir("robustness-blank");
    fs::copy_file(support::sourceFile("data/ZELKOR.DAT"), dir / "ZELKOR.DAT");
    support::writeFile(dir / "CASE.IN", input);
    const support::ProgramRun r = support::runIn(dir, support::binary("zelkor"), "CASE.IN\n", 60);
    EXPECT_EQ(r.status, 0);
    ModelOutput out{r.out, support::readFile(dir / "CASE.OUT")};
    fs::remove_all(dir);
    return out;
}

// Blank lines after the last sample end the run quietly, however many: the
// run says and writes what it does without them. Two or more between samples
// are passed the same way.
TEST(ModelBlankLines, AfterTheLastSampleChangeNothing) {
    const std::string two = goodSample(kBefore) + goodSample(kAfter);
    const ModelOutput plain = runOn(two);
    ASSERT_EQ(samplesOf(plain.report).size(), 2u);
    std::string many;
    for (int k = 0; k < 1200; ++k) many += k % 3 == 0 ? "      \n" : "\n";
    for (const std::string& trailer : {std::string("\n\n"), std::string("\n\n\n\n"), std::string(" \n\n   \n"), many}) {
        SCOPED_TRACE(trailer.size());
        const ModelOutput blanks = runOn(two + trailer);
        EXPECT_EQ(blanks.console, plain.console);
        EXPECT_EQ(blanks.report, plain.report);
    }
    const ModelOutput between = runOn(goodSample(kBefore) + "\n\n  \n" + goodSample(kAfter) + "\n\n");
    EXPECT_EQ(between.console, plain.console);
    EXPECT_EQ(between.report, plain.report);
}

// A line of tabs, form feeds, carriage returns, NULs or ^Z is a blank line:
// as an end record, between samples and after the last one (a DOS ^Z ends a
// file without a line end) the run says and writes what it does with blanks.
TEST(ModelBlankLines, OtherBlankCharactersCountAsBlanks) {
    const ModelOutput plain = runOn(goodSample(kBefore) + goodSample(kAfter));
    for (const std::string& line : support::kLinesOfOtherBlanks) {
        const std::string endedByLine =
            sample(kBefore, springParameters(), springRecords1() + springRecords2() + line + "\n");
        const std::pair<const char*, std::string> places[] = {
            {"end record", endedByLine + goodSample(kAfter)},
            {"between samples", goodSample(kBefore) + line + "\n" + line + "\n" + goodSample(kAfter)},
            {"after the last sample", goodSample(kBefore) + goodSample(kAfter) + line + "\n" + line},
        };
        for (const auto& [place, input] : places) {
            SCOPED_TRACE(std::string(place) + ", line of " + std::to_string(line.size()));
            const ModelOutput out = runOn(input);
            EXPECT_EQ(out.console, plain.console);
            EXPECT_EQ(out.report, plain.report);
        }
    }
}

// A run that cannot start leaves the report of an earlier run as it was.
TEST(ModelFiles, ARunThatCannotStartKeepsTheOldReport) {
    struct Case {
        std::string name;
        std::string database;  // "none": no ZELKOR.DAT
        bool folder = false;   // the input is a folder
        std::string message;
    };
    const std::string db = bundledDatabase();
    const Case cases[] = {
        {"database missing", "none", false,
         "     ERROR ON OPENING FILE ZELKOR.DAT.\n     THE THERMOCHEMICAL DATABASE WAS LOOKED FOR IN:\n"
         "          ./ZELKOR.DAT\n          NO.DAT"},
        {"database damaged", firstLines(db, 115), false, "     ERROR READING ZELKOR.DAT AT REACTION STATEMENT 1: THE FILE ENDS AFTER LINE 115"},
        {"database line too long", std::string(65537, ' ') + "\n" + db, false,
         "     ERROR ON READING FILE ZELKOR.DAT: LINE 1 IS LONGER THAN 65536 CHARACTERS."},
        {"input a folder", db, true, "     ERROR ON READING FILE CASE.IN."},
    };
    const std::string old = "1 THE REPORT OF AN EARLIER RUN\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = support::scratchDir("robustness-keep");
        // A database named by ZELKOR_DATABASE that is missing: no other one is read.
        const support::ScopedEnvironment noDatabase("ZELKOR_DATABASE", "NO.DAT");
        if (c.database != "none") support::writeFile(dir / "ZELKOR.DAT", c.database);
        if (c.folder)
            fs::create_directory(dir / "CASE.IN");
        else
            support::writeFile(dir / "CASE.IN", goodSample(kBefore));
        support::writeFile(dir / "CASE.OUT", old);
        const support::ProgramRun r = support::runIn(dir, support::binary("zelkor"), "CASE.IN\n", 60);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out,
                  "          NAME THE INPUT DATA FILE TO BE USED FOR THIS RUN:\n"
                  "          OUTPUT WILL APPEAR IN A FILE NAMED     CASE.OUT.\n" +
                      c.message + "\n" + kStop);
        EXPECT_EQ(support::readFile(dir / "CASE.OUT"), old);
        fs::remove_all(dir);
    }
}

// An input that never ends its first line (a device) is refused at the bound,
// before the report is touched: memory stays bounded.
TEST(ModelFiles, AnEndlessInputLineIsRefused) {
    const fs::path dir = support::scratchDir("robustness-endless");
    fs::copy_file(support::sourceFile("data/ZELKOR.DAT"), dir / "ZELKOR.DAT");
    fs::create_symlink("/dev/zero", dir / "ZERO.IN");
    support::writeFile(dir / "ZERO.OUT", "KEPT\n");
    const support::ProgramRun r = support::runIn(dir, support::binary("zelkor"), "ZERO.IN\n", 60);
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(
        r.out.ends_with("     ERROR ON READING FILE ZERO.IN: LINE 1 IS LONGER THAN 65536 CHARACTERS.\n" + kStop))
        << r.out;
    EXPECT_EQ(support::readFile(dir / "ZERO.OUT"), "KEPT\n");
    fs::remove_all(dir);
}

// An input name that is a folder: it opens but cannot be read.
TEST(ModelFiles, AFolderForTheInputIsAReadError) {
    const fs::path dir = support::scratchDir("robustness-folder");
    fs::copy_file(support::sourceFile("data/ZELKOR.DAT"), dir / "ZELKOR.DAT");
    fs::create_directory(dir / "CASE.IN");
    const support::ProgramRun r = support::runIn(dir, support::binary("zelkor"), "CASE.IN\n", 60);
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.out.find("CASE.IN"), std::string::npos);
    ASSERT_GE(r.out.size(), kStop.size());
    EXPECT_EQ(r.out.substr(r.out.size() - kStop.size()), kStop);
    fs::remove_all(dir);
}

// A report name taken by a folder: the report cannot be created, and nothing
// is computed.
TEST(ModelFiles, AReportThatCannotBeCreatedEndsTheRun) {
    const fs::path dir = support::scratchDir("robustness-report-folder");
    fs::copy_file(support::sourceFile("data/ZELKOR.DAT"), dir / "ZELKOR.DAT");
    support::writeFile(dir / "CASE.IN", goodSample(kBefore));
    fs::create_directory(dir / "CASE.OUT");
    const support::ProgramRun r = support::runIn(dir, support::binary("zelkor"), "CASE.IN\n", 60);
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.out.find("CASE.OUT"), std::string::npos);
    EXPECT_EQ(r.out.find("MODEL RUNNING"), std::string::npos);
    EXPECT_TRUE(r.out.ends_with(kStop));
    EXPECT_TRUE(fs::is_directory(dir / "CASE.OUT"));
    fs::remove_all(dir);
}

}  // namespace
