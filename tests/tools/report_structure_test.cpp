// zelkor-export on reports of the model: every way a sample ends, titles made
// of report words, reports cut short, and values that are not there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/common/program_run.h"
#include "tests/tools/tool_run.h"
#include "tools/zelkor-export/csv_tables.h"
#include "tools/zelkor-export/report_numbers.h"
#include "tools/zelkor-export/report_reader.h"

namespace tablestest {
namespace {

namespace fs = std::filesystem;
using namespace zelkor_export;
using support::readFile;
using support::sourceFile;

// The seawater example with another title, and other parameter-record
// columns (1-based first column, text) where given.
std::string seawater(const std::string& title, std::vector<std::pair<int, std::string>> columns = {}) {
    auto l = splitLines(readFile(sourceFile("examples/SEAWATER.IN")));
    l[0] = title;
    for (const auto& [column, text] : columns) l[1].replace(std::size_t(column - 1), text.size(), text);
    std::string all;
    for (const auto& x : l) all += x + "\n";
    return all;
}

// Forty moles of sodium chloride per kilogram of water: the water activity
// the model computes is not positive.
const std::string kBrine =
    "NO WATER LEFT\n"
    " 25.000  7.000 99.000 99.000 99.000 1.0000 0.0000 401000000  0  0               \n"
    " 0.00000E+00 0.00000E+00 0.40000E+02 0.00000E+00 0.40000E+02 0.00000E+00        \n"
    " 0.00000E+00 0.00000E+00 0.00000E+00 0.00000E+00 0.00000E+00 0.00000E+00        \n"
    "\n";

// Seawater with a calcium of -412.3 mg/kg.
const std::string kNegative = [] {
    std::string s = seawater("NEGATIVE CALCIUM");
    s.replace(s.find('\n', s.find('\n') + 1) + 1, 12, "-0.41230E+03");
    return s;
}();

// Columns of the parameter record: pH at 8, Eh at 15, density at 36, the
// units code at 51 and the pe source at 53.
const std::string kEveryEnding = seawater("CONVERGED") + kBrine + seawater("UNITS 7", {{51, "7"}}) +
                                 seawater("NO DENSITY", {{36, " 0.0000"}, {51, "2"}}) +
                                 seawater("PH 2", {{8, "  2.000"}}) + seawater("UNREADABLE CONCENTRATIONS") +
                                 seawater("NO PE", {{15, "  9.500"}}) + seawater("LAST") + kNegative;

std::string runOn(const fs::path& dir, const std::string& input) {
    support::writeFile(dir / "K.IN", input);
    return runModel(dir, "K.IN");
}

Report exported(const std::string& report) {
    Report r;
    std::string error;
    EXPECT_TRUE(readReport(report, r, error)) << error;
    return r;
}

TEST(ReportStructure, EverySampleEndingIsKnown) {
    const fs::path dir = support::scratchDir("export-endings");
    std::string input = kEveryEnding;
    // The concentration record of the sixth sample cannot be read.
    const std::size_t sixth = input.find("UNREADABLE CONCENTRATIONS");
    const std::size_t record = input.find('\n', input.find('\n', sixth) + 1) + 1;
    input.replace(record, 12, " NOT A VALUE");
    const Report r = exported(runOn(dir, input));
    fs::remove_all(dir);
    ASSERT_EQ(r.samples.size(), 9u);
    const std::pair<Outcome, std::string> expected[] = {
        {Outcome::Converged, ""},
        {Outcome::Rejected, "activity of water not positive"},
        {Outcome::Rejected, "units of concentration not known"},
        {Outcome::Rejected, "density not positive"},
        {Outcome::Rejected, "pH or cation-anion balance out of range"},
        {Outcome::Rejected, "its records could not be read"},
        {Outcome::NotConverged, "no convergence within 25 iterations"},
        {Outcome::Converged, ""},
        {Outcome::Rejected, "negative concentration of CA"},
    };
    for (std::size_t i = 0; i < 9; ++i) {
        SCOPED_TRACE(r.samples[i].title);
        EXPECT_EQ(r.samples[i].outcome, expected[i].first);
        EXPECT_EQ(r.samples[i].reason, expected[i].second);
    }
    EXPECT_EQ(r.samples[1].temperature, "25.00");
    EXPECT_TRUE(r.samples[1].species.empty());
    EXPECT_EQ(r.samples[6].iterations, 25);
}

TEST(ReportStructure, AReportOfOneSampleWhoseWaterActivityIsNotPositiveExports) {
    const fs::path dir = support::scratchDir("export-brine");
    runOn(dir, kBrine);
    const auto run = runTool(dir, "zelkor-export", {"K.OUT", "t"});
    EXPECT_EQ(run.status, 0) << run.err;
    const auto rows = csvRows(readFile(dir / "t/samples.csv"));
    fs::remove_all(dir);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1][2], "rejected");
    EXPECT_EQ(rows[1][3], "activity of water not positive");
}

// A rejection message of a known kind that this reader has no words for ends
// its sample just as well, and is given as the reason.
TEST(ReportStructure, AnUnknownRejectionMessageEndsItsSample) {
    const fs::path dir = support::scratchDir("export-unknown");
    std::string report =
        runOn(dir, seawater("FIRST", {{51, "7"}}) + seawater("SECOND") + seawater("THIRD", {{8, "  2.000"}}));
    fs::remove_all(dir);
    const std::string units = "INPUT ERROR---UNITS OF CONCENTRATION ARE NOT KNOWN";
    report.replace(report.find(units), units.size(), "INPUT ERROR---A NEW CHECK OF THE INPUT");
    const std::string check = "WARNING---CHECK INPUT PH AND/OR CATION-ANION BALANCE";
    report.replace(report.find(check), check.size(), "WARNING---A NEW CHECK FAILED");
    const Report r = exported(report);
    ASSERT_EQ(r.samples.size(), 3u);
    EXPECT_EQ(r.samples[0].outcome, Outcome::Rejected);
    EXPECT_EQ(r.samples[0].reason, "a new check of the input");
    EXPECT_EQ(r.samples[1].outcome, Outcome::Converged);
    EXPECT_EQ(r.samples[2].outcome, Outcome::Rejected);
    EXPECT_EQ(r.samples[2].reason, "a new check failed");
}

TEST(ReportStructure, ATitleMadeOfReportWordsKeepsItsStatus) {
    // Some titles stand exactly where the model writes the words, once the
    // report repeats the title one column to the right.
    const std::string titles[] = {
        "****DESCRIPTION OF SOLUTION ****",
        "WARNING---CHECK INPUT PH AND/OR CATION-ANION BALANCE",
        " WARNING---CHECK INPUT PH AND/OR CATION-ANION BALANCE",
        "   CONVERGENCE DID NOT OCCUR WITHIN 25  ITERATIONS,",
        "   CALCULATION TERMINATED",
        "INPUT ERROR---UNITS OF CONCENTRATION ARE NOT KNOWN",
        "     PHASE      IAP       KT      LOG IAP  LOG KT    IAP/KT  LOG IAP/KT",
        " ITERATION  S1-ANALCO3   S2-SO4TOT    S3-FTOT     S4-PTOT    S5-CLTOT",
    };
    std::string input;
    for (const std::string& t : titles) input += seawater(t);
    input += seawater(titles[0], {{51, "7"}});  // rejected, whatever its title says
    const fs::path dir = support::scratchDir("export-titles");
    const Report r = exported(runOn(dir, input));
    fs::remove_all(dir);
    ASSERT_EQ(r.samples.size(), std::size(titles) + 1);
    for (std::size_t i = 0; i < std::size(titles); ++i) {
        SCOPED_TRACE(titles[i]);
        EXPECT_EQ(r.samples[i].outcome, Outcome::Converged);
        EXPECT_EQ(r.samples[i].title, std::string(trimmed(titles[i])));
        EXPECT_FALSE(r.samples[i].species.empty());
        EXPECT_TRUE(r.samples[i].hasSaturationIndices);
    }
    EXPECT_EQ(r.samples.back().outcome, Outcome::Rejected);
    EXPECT_EQ(r.samples.back().reason, "units of concentration not known");
}

std::string rtrim(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// Where a report may stop with every sample whole: inside the saturation
// lines (a restricted list looks the same), after the title above them (they
// may be left out), and after the empty lines of a title whose records could
// not be read. Found here from the report's words.
bool mayEndHere(const std::vector<std::string>& l, std::size_t kept) {
    auto blankLine = [&](std::size_t i) { return l[i].find_first_not_of(' ') == std::string::npos; };
    std::size_t end = kept;
    while (end > 0 && blankLine(end - 1)) --end;
    if (end == 0) return false;
    const std::size_t last = end - 1;
    if (l[last][0] == '1') return kept >= last + 3;
    bool species = false;
    for (std::size_t i = last + 1; i-- > 0;) {
        if (l[i].find("PHASE      IAP") != std::string::npos) return kept >= i + 2;
        species = species || l[i].find("DISTRIBUTION OF SPECIES") != std::string::npos;
        if (!l[i].empty() && l[i][0] == '1') return species && rtrim(l[last]) == rtrim(" " + l[i].substr(1));
    }
    return false;
}

TEST(ReportStructure, ACutReportIsRefusedWhereverTheCutShows) {
    const fs::path dir = support::scratchDir("export-cut");
    fs::copy_file(sourceFile("examples/SIERRA.IN"), dir / "SIERRA.IN");
    const std::string report = runModel(dir, "SIERRA.IN");
    fs::remove_all(dir);
    const std::vector<std::string> l = splitLines(report);
    ASSERT_EQ(exported(report).samples.size(), 2u);

    std::size_t lineCuts = 0, accepted = 0, offset = 0;
    for (std::size_t kept = 0; kept < l.size(); ++kept) {
        // At the end of a line, and inside it.
        for (std::size_t cut : {offset, offset + l[kept].size() / 2 + 1}) {
            if (cut > offset && l[kept].empty()) continue;
            Report r;
            std::string error;
            const bool read = readReport(std::string_view(report).substr(0, cut), r, error);
            if (cut > offset) {
                EXPECT_FALSE(read) << "cut inside line " << kept + 1;
                continue;
            }
            ++lineCuts;
            accepted += read;
            if (read) {
                EXPECT_TRUE(mayEndHere(l, kept)) << "cut after line " << kept << " was read";
            }
        }
        offset += l[kept].size() + 1;
    }
    EXPECT_EQ(lineCuts, l.size());
    std::printf("cut points read as whole: %zu of %zu\n", accepted, lineCuts);

    // The message names the line and the last whole sample.
    Report r;
    std::string error;
    const std::size_t second = report.find("\n1SIERRA NEVADA PERENNIAL");
    const std::size_t cut = report.find("DESCRIPTION OF SOLUTION", second);
    EXPECT_FALSE(readReport(std::string_view(report).substr(0, report.rfind('\n', cut) + 1), r, error));
    const long lineOfCut = long(std::count(report.begin(), report.begin() + long(report.rfind('\n', cut)), '\n')) + 1;
    EXPECT_EQ(error, "line " + std::to_string(lineOfCut) +
                         ": the report ends before the result of sample 2; sample 1 is the last whole one");
}

// The river with an Eh of -1.3 V as its pe source: a pe below -20, so the
// pe-dependent minerals are disregarded and named after the indices.
TEST(ReportStructure, TheDisregardedMineralsCloseTheirSample) {
    const fs::path dir = support::scratchDir("export-disregarded");
    auto l = splitLines(readFile(sourceFile("examples/RIVER.IN")));
    l[1].replace(14, 7, " -1.300");
    l[1][52] = '1';
    std::string input;
    for (const auto& x : l) input += x + "\n";
    const std::string report = runOn(dir, input);
    fs::remove_all(dir);
    ASSERT_NE(report.find("PE IS GREATER THAN 20 OR LESS THAN -20"), std::string::npos);
    const Report r = exported(report);
    ASSERT_EQ(r.samples.size(), 1u);
    EXPECT_EQ(r.samples[0].outcome, Outcome::Converged);
    EXPECT_TRUE(r.samples[0].redoxDisregarded);
    // Without its last name the sample is not whole.
    Report cut;
    std::string error;
    const std::string shorter = report.substr(0, report.rfind('\n', report.size() - 2) + 1);
    EXPECT_FALSE(readReport(shorter, cut, error));
    EXPECT_NE(error.find("the report ends before the result of sample 1"), std::string::npos) << error;
}

TEST(ReportStructure, ValuesThatAreNotThereAreEmpty) {
    const fs::path dir = support::scratchDir("export-missing");
    fs::copy_file(sourceFile("examples/RIVER.IN"), dir / "RIVER.IN");
    const std::string report = runModel(dir, "RIVER.IN");
    // An Eh of 9.5 volts given, but not used for the pe.
    const std::string eh = runOn(dir, seawater("EH 9.5", {{15, "  9.500"}, {53, "0"}}));
    fs::remove_all(dir);

    // The river has no pe source: the computed pe's are the model's 100.
    ASSERT_NE(report.find("PE CALC S =  100.000"), std::string::npos);
    const SampleReport river = exported(report).samples.at(0);
    auto value = [](const SampleReport& s, std::string_view column) {
        for (int k = 0; k < kDescriptionValues; ++k)
            if (descriptionColumn(k) == column) return s.description[std::size_t(k)];
        ADD_FAILURE() << column;
        return std::string("?");
    };
    for (const char* column : {"pe_calc_s", "pe_calc_dox", "pe_sato_dox", "eh"})
        EXPECT_EQ(value(river, column), "") << column;
    EXPECT_EQ(value(river, "pe"), "0.000");
    // 100 (1.443 - 1.426) / (1.443 + 1.426) from the analytical sums.
    EXPECT_EQ(river.epmcatAnalytical, "1.443");
    EXPECT_EQ(river.epmanAnalytical, "1.426");
    EXPECT_EQ(chargeBalancePercent(river), "0.59");

    // An Eh of 9 volts or more is not measured.
    ASSERT_NE(eh.find("EH = 9.5000"), std::string::npos);
    const SampleReport high = exported(eh).samples.at(0);
    EXPECT_EQ(value(high, "eh"), "");
    EXPECT_NE(value(high, "pe"), "");
}

// Reports written before the model left out the minerals without a constant
// list them with a log KT of 99.000: they are read with no log KT and no index.
TEST(ReportStructure, AnOlderReportsMineralWithoutAConstantHasNoIndex) {
    const fs::path dir = support::scratchDir("export-no-constant");
    fs::copy_file(sourceFile("examples/RIVER.IN"), dir / "RIVER.IN");
    std::string report = runModel(dir, "RIVER.IN");
    fs::remove_all(dir);
    const std::size_t heading = report.find("LOG IAP/KT");
    ASSERT_NE(heading, std::string::npos);
    ASSERT_EQ(report.find("TRONA", heading), std::string::npos);
    // The short line of the saturation table: "(1H ,I3,1X,A8,21X,2(F8.3,1X),9X,F10.3)".
    char line[100];
    std::snprintf(line, sizeof line, "%4d %-8s%21s%8.3f %8.3f %9s%10.3f\n", 60, "TRONA", "", -8.131, 99.0, "", -107.131);
    report.insert(report.find('\n', heading) + 2, line);  // after the heading and its empty record
    const SampleReport river = exported(report).samples.at(0);
    const auto trona = std::find_if(river.saturation.begin(), river.saturation.end(),
                                    [](const SaturationLine& l) { return l.name == "TRONA"; });
    ASSERT_NE(trona, river.saturation.end());
    EXPECT_EQ(trona->keynumber, 60);
    EXPECT_EQ(trona->logIap, "-8.131");
    EXPECT_EQ(trona->logKt, "");
    EXPECT_EQ(trona->logRatio, "");
    EXPECT_EQ(trona->reason, "no constant");
}

}  // namespace
}  // namespace tablestest
