// CSV in, the model on the input, CSV and SVG out: the programs as a user runs them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/common/example_files.h"
#include "tests/common/program_run.h"
#include "tests/tools/tool_run.h"

namespace tablestest {
namespace {

namespace fs = std::filesystem;
using support::readFile;
using support::sourceFile;
using support::writeFile;

std::vector<std::string> tokens(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string t; in >> t;) out.push_back(t);
    return out;
}

bool isNumber(const std::string& t) {
    char* end = nullptr;
    std::strtod(t.c_str(), &end);
    return !t.empty() && *end == '\0';
}

double value(const std::string& t) { return std::strtod(t.c_str(), nullptr); }

// The lines of each sample of a report, from its title (the line with 1 in column 1).
std::vector<std::vector<std::string>> samplesOf(const std::string& report) {
    std::vector<std::vector<std::string>> out;
    for (const std::string& l : splitLines(report)) {
        if (!l.empty() && l[0] == '1') out.emplace_back();
        if (!out.empty()) out.back().push_back(l);
    }
    return out;
}

// The lines of the table under the heading that holds 'heading' (after its empty line).
std::vector<std::string> tableUnder(const std::vector<std::string>& sample, const std::string& heading) {
    std::vector<std::string> rows;
    for (std::size_t i = 0; i < sample.size(); ++i) {
        if (sample[i].find(heading) == std::string::npos) continue;
        for (std::size_t j = i + 2; j < sample.size() && !tokens(sample[j]).empty(); ++j) rows.push_back(sample[j]);
        break;
    }
    return rows;
}

// The tokens of the line of the sample that begins (after blanks) with the label.
std::vector<std::string> lineWith(const std::vector<std::string>& sample, const std::string& label) {
    for (const std::string& l : sample)
        if (l.find_first_not_of(' ') != std::string::npos &&
            l.compare(l.find_first_not_of(' '), label.size(), label) == 0)
            return tokens(l);
    return {};
}

std::vector<std::vector<std::string>> rowsOfSample(const std::vector<std::vector<std::string>>& table, int sample) {
    std::vector<std::vector<std::string>> out;
    for (std::size_t i = 1; i < table.size(); ++i)
        if (table[i][0] == std::to_string(sample)) out.push_back(table[i]);
    return out;
}

// The example input files as the editor writes numbers: no zero ahead of the point.
std::string examplesAsTheEditorWrites() {
    std::string all;
    for (const support::ExampleFile& f : support::kExampleFiles)
        all += readFile(sourceFile(std::string("examples/") + f.name));
    for (std::size_t p; (p = all.find(" 0.")) != std::string::npos;) all.replace(p, 3, "  .");
    return all;
}

TEST(EndToEnd, TheExampleTableGivesTheExampleInputs) {
    const fs::path dir = support::scratchDir("tables-import");
    const auto run =
        runTool(dir, "zelkor-import",
                {"--alkalinity", "0", "--activity=0", "--check", sourceFile("examples/analyses.csv").string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, examplesAsTheEditorWrites());
    EXPECT_EQ(run.err, "zelkor-import: wrote " + std::to_string(support::exampleSamples()) + " samples\n");
}

TEST(EndToEnd, TablesHoldTheReportsValues) {
    const fs::path dir = support::scratchDir("tables-e2e");
    const auto import = runTool(dir, "zelkor-import",
                                {"--alkalinity", "0", "--activity", "0", "--check", "-o", "SAMPLES.IN",
                                 sourceFile("examples/analyses.csv").string()});
    ASSERT_EQ(import.status, 0) << import.err;
    const std::string report = runModel(dir, "SAMPLES.IN");
    const auto exported = runTool(dir, "zelkor-export", {"--svg", "chart.svg", "SAMPLES.OUT", "tables"});
    ASSERT_EQ(exported.status, 0) << exported.err;
    const int total = support::exampleSamples();
    EXPECT_EQ(exported.err,
              "zelkor-export: " + std::to_string(total) + " samples, " + std::to_string(total) + " converged\n");

    const auto reportSamples = samplesOf(report);
    ASSERT_EQ(reportSamples.size(), std::size_t(total));
    const auto samples = csvRows(readFile(dir / "tables/samples.csv"));
    const auto species = csvRows(readFile(dir / "tables/species.csv"));
    const auto saturation = csvRows(readFile(dir / "tables/saturation.csv"));
    ASSERT_EQ(samples.size(), std::size_t(total) + 1);
    EXPECT_EQ(species[0], (std::vector<std::string>{"sample", "title", "keynumber", "name", "charge", "ppm", "molality",
                                                    "activity", "log_activity", "gamma"}));
    EXPECT_EQ(saturation[0], (std::vector<std::string>{"sample", "title", "keynumber", "name", "log_iap", "log_kt",
                                                       "log_iap_kt", "reason"}));
    const auto& head = samples[0];
    auto sampleValue = [&](std::size_t row, const std::string& column) {
        for (std::size_t j = 0; j < head.size(); ++j)
            if (head[j] == column) return samples[row][j];
        ADD_FAILURE() << "no column " << column;
        return std::string();
    };
    EXPECT_EQ(sampleValue(1, "title"), "SEAWATER TEST CASE, NORDSTROM AND OTHERS (1979), MAJOR IONS, PPM");
    EXPECT_EQ(sampleValue(4, "title"), "SIERRA NEVADA PERENNIAL SPRING, GARRELS AND MACKENZIE (1967), MMOL/L");

    for (int k = 1; k <= total; ++k) {
        const auto& s = reportSamples[std::size_t(k - 1)];
        SCOPED_TRACE("sample " + std::to_string(k));
        EXPECT_EQ(sampleValue(std::size_t(k), "status"), "converged");
        // The description block, read here by its words.
        const auto h2o = lineWith(s, "ANAL.");
        EXPECT_EQ(value(sampleValue(std::size_t(k), "activity_h2o")), value(h2o.back()));
        const auto cat = lineWith(s, "EPMCAT ");
        EXPECT_EQ(value(sampleValue(std::size_t(k), "epmcat_computed")), value(cat[2]));
        EXPECT_EQ(value(sampleValue(std::size_t(k), "ph")), value(cat[3]));
        EXPECT_EQ(value(sampleValue(std::size_t(k), "pco2")), value(cat[5]));
        const auto sato = lineWith(s, "PE SATO DOX=");
        // counted from the end: a pe below 100 stands apart from "DOX="
        EXPECT_EQ(value(sampleValue(std::size_t(k), "ionic_strength")), value(sato[sato.size() - 4]));
        EXPECT_EQ(sampleValue(std::size_t(k), "tds_mg_l") + "MG/L", sato.back());
        const auto elect = lineWith(s, "ELECT   =");
        EXPECT_EQ(value(sampleValue(std::size_t(k), "elect_meq")), value(elect[2]));

        // Every line of the distribution of species, in its order, value for value.
        const auto lines = tableUnder(s, "SPECIES         PPM");
        const auto rows = rowsOfSample(species, k);
        ASSERT_EQ(rows.size(), lines.size());
        ASSERT_FALSE(rows.empty());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const auto t = tokens(lines[i]);
            ASSERT_GE(t.size(), 8u);
            EXPECT_EQ(rows[i][2], t[0]);
            EXPECT_EQ(rows[i][3], t[1]);
            for (std::size_t c = 0; c < 6; ++c)
                EXPECT_EQ(value(rows[i][4 + c]), value(t[t.size() - 6 + c])) << lines[i];
        }
        // Every saturation-index line: full lines end in six numbers, short ones in three.
        const auto satLines = tableUnder(s, "PHASE      IAP");
        const auto satRows = rowsOfSample(saturation, k);
        ASSERT_EQ(satRows.size(), satLines.size());
        for (std::size_t i = 0; i < satLines.size(); ++i) {
            const auto t = tokens(satLines[i]);
            std::size_t numbers = 0;
            while (numbers < t.size() && isNumber(t[t.size() - 1 - numbers])) ++numbers;
            ASSERT_TRUE(numbers == 6 || numbers == 3) << satLines[i];
            const std::size_t logIap = t.size() - (numbers == 6 ? 4 : 3);
            EXPECT_EQ(satRows[i][2], t[0]);
            EXPECT_EQ(value(satRows[i][4]), value(t[logIap]));
            // The database's log K of 99 is no constant: the report leaves such minerals out.
            EXPECT_NE(t[logIap + 1], "99.000") << satLines[i];
            EXPECT_EQ(value(satRows[i][5]), value(t[logIap + 1]));
            EXPECT_EQ(value(satRows[i][6]), value(t.back()));
            EXPECT_EQ(satRows[i][7], "");
        }
    }

    const std::string svg = readFile(dir / "chart.svg");
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
    EXPECT_NE(svg.find("</svg>"), std::string::npos);
    EXPECT_NE(svg.find(">CALCITE</text>"), std::string::npos);
    // Seawater: calcite oversaturated (.784), gypsum undersaturated (-.686).
    EXPECT_NE(svg.find("fill=\"#c8372d\"><title>CALCITE 0.784</title>"), std::string::npos);
    EXPECT_NE(svg.find("fill=\"#2f6db5\"><title>GYPSUM -0.686</title>"), std::string::npos);
    EXPECT_EQ(svg.find(">BRUCITE</text>"), std::string::npos);  // not a common mineral
}

TEST(EndToEnd, AnImportErrorWritesNothing) {
    const fs::path dir = support::scratchDir("tables-import-error");
    writeFile(dir / "bad.csv", "title,pH,units,Ca\nA,7,2,10\nB,7,2,ten\n");
    const auto run = runTool(dir, "zelkor-import", {"--alkalinity", "0", "--activity", "0", "-o", "OUT.IN", "bad.csv"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "zelkor-import: bad.csv row 3, column \"Ca\": \"ten\" is not a number\nzelkor-import: nothing written\n");
    EXPECT_FALSE(fs::exists(dir / "OUT.IN"));
    EXPECT_FALSE(fs::exists(dir / "OUT.IN.tmp"));

    const auto toStdout = runTool(dir, "zelkor-import", {"--alkalinity", "0", "--activity", "0", "bad.csv"});
    EXPECT_EQ(toStdout.status, 1);
    EXPECT_EQ(toStdout.out, "");
}

// The seawater sample with other report flags (columns 51 to 65 of its
// parameter record), keynumber-list records after the concentrations and
// option records after its CONC record.
std::string seawater(const std::string& flags, const std::string& lists = "", const std::string& options = "",
                     const std::string& ph = "") {
    auto l = splitLines(readFile(sourceFile("examples/SEAWATER.IN")));
    l[1].replace(50, 15, flags);
    if (!ph.empty()) l[1].replace(7, 7, ph);
    return l[0] + "\n" + l[1] + "\n" + l[2] + "\n" + l[3] + "\n" + lists + l[4] + "\n" + options + l[5] + "\n";
}

TEST(EndToEnd, ExportFollowsTheReportsStructure) {
    const fs::path dir = support::scratchDir("tables-structure");
    const std::string all =
        // 1: no data list, distribution restricted to 5 and 1, saturation to 19, no ratios.
        seawater("301010100  2  1", "    5    1\n   19\n") + seawater("901000000  0  0") +  // 2: units code 9
        seawater("301000000  0  0", "", "", "  2.000") +  // 3: pH 2 with the data checks on
        // 4: convergence criteria of 0: it never converges.
        seawater("301000000  0  0", "",
                 "EROR     0.00000E+00   0.00000E+00   0.00000E+00   0.00000E+00   0.00000E+00\n") +
        seawater("301001010  0  0");  // 5: no iterations, no saturation indices
    writeFile(dir / "EDGE.IN", all);
    const std::string report = runModel(dir, "EDGE.IN");
    ASSERT_EQ(samplesOf(report).size(), 5u);

    const auto run = runTool(dir, "zelkor-export", {"EDGE.OUT", "out"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "zelkor-export: 5 samples, 2 converged\n");
    const auto samples = csvRows(readFile(dir / "out/samples.csv"));
    ASSERT_EQ(samples.size(), 6u);
    auto col = [&](const std::string& name) {
        for (std::size_t j = 0; j < samples[0].size(); ++j)
            if (samples[0][j] == name) return j;
        return std::size_t(0);
    };
    const std::size_t status = col("status"), reason = col("reason"), iterations = col("iterations"),
                      temperature = col("temperature"), sat = col("saturation_indices"), tds = col("tds_mg_l");
    EXPECT_EQ(samples[1][status], "converged");
    EXPECT_NE(samples[1][iterations], "");
    EXPECT_EQ(samples[1][sat], "yes");
    EXPECT_EQ(samples[2][status], "rejected");
    EXPECT_EQ(samples[2][reason], "units of concentration not known");
    EXPECT_EQ(samples[2][temperature], "");
    EXPECT_EQ(samples[3][status], "rejected");
    EXPECT_EQ(samples[3][reason], "pH or cation-anion balance out of range");
    EXPECT_EQ(samples[3][temperature], "25.00");
    EXPECT_EQ(samples[3][tds], "");
    EXPECT_EQ(samples[4][status], "not converged");
    EXPECT_EQ(samples[4][reason], "no convergence within 25 iterations");
    EXPECT_EQ(samples[4][iterations], "25");
    EXPECT_EQ(samples[5][status], "converged");
    EXPECT_EQ(samples[5][iterations], "");
    EXPECT_EQ(samples[5][sat], "no");

    // Restricted lists: species 1 before 5 (the report's order), reaction 19 alone.
    const auto species = csvRows(readFile(dir / "out/species.csv"));
    std::vector<std::string> first;
    for (const auto& r : rowsOfSample(species, 1)) first.push_back(r[2]);
    EXPECT_EQ(first, (std::vector<std::string>{"1", "5"}));
    EXPECT_TRUE(rowsOfSample(species, 2).empty());
    EXPECT_TRUE(rowsOfSample(species, 4).empty());
    EXPECT_FALSE(rowsOfSample(species, 5).empty());
    const auto saturation = csvRows(readFile(dir / "out/saturation.csv"));
    ASSERT_EQ(saturation.size(), 2u);
    EXPECT_EQ(saturation[1][2], "19");
    EXPECT_EQ(saturation[1][3], "GYPSUM");
}

TEST(EndToEnd, WhatIsNotAReportIsRefusedAndNothingWritten) {
    const fs::path dir = support::scratchDir("tables-refuse");
    fs::copy_file(sourceFile("examples/SEAWATER.IN"), dir / "SEAWATER.IN");
    const std::string report = runModel(dir, "SEAWATER.IN");
    writeFile(dir / "truncated.OUT", report.substr(0, report.find("DESCRIPTION OF SOLUTION")));
    std::string damaged = report;
    damaged.replace(damaged.find("9.9047E-03"), 10, "9.9047X-03");
    writeFile(dir / "damaged.OUT", damaged);
    writeFile(dir / "empty.OUT", "");
    fs::copy_file(sourceFile("examples/analyses.csv"), dir / "analyses.csv");

    for (const char* name : {"analyses.csv", "SEAWATER.IN", "empty.OUT", "truncated.OUT", "damaged.OUT"}) {
        const auto run = runTool(dir, "zelkor-export", {"--svg", "chart.svg", name, "out"});
        EXPECT_EQ(run.status, 1) << name;
        EXPECT_EQ(run.err.rfind(std::string("zelkor-export: ") + name + " is not a zelkor report (line ", 0), 0u)
            << run.err;
        EXPECT_FALSE(fs::exists(dir / "out")) << name;
        EXPECT_FALSE(fs::exists(dir / "chart.svg")) << name;
    }
    const auto missing = runTool(dir, "zelkor-export", {"NONE.OUT", "out"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.err, "zelkor-export: cannot read NONE.OUT\n");
}

TEST(EndToEnd, MineralsOptionChoosesTheChartsRows) {
    const fs::path dir = support::scratchDir("tables-minerals");
    fs::copy_file(sourceFile("examples/SEAWATER.IN"), dir / "SEAWATER.IN");
    runModel(dir, "SEAWATER.IN");
    const auto run =
        runTool(dir, "zelkor-export", {"--svg", "si.svg", "--minerals", "calcite, 19", "SEAWATER.OUT", "t"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string svg = readFile(dir / "si.svg");
    EXPECT_NE(svg.find(">CALCITE</text>"), std::string::npos);
    EXPECT_NE(svg.find(">GYPSUM</text>"), std::string::npos);
    EXPECT_EQ(svg.find(">ARAGONIT</text>"), std::string::npos);
    EXPECT_LT(svg.find(">CALCITE</text>"), svg.find(">GYPSUM</text>"));

    const auto unknown =
        runTool(dir, "zelkor-export", {"--svg", "x.svg", "--minerals", "calcite,unobtanium", "SEAWATER.OUT", "u"});
    EXPECT_EQ(unknown.status, 1);
    EXPECT_EQ(unknown.err, "zelkor-export: mineral unobtanium is in no sample's saturation indices\n");
    EXPECT_FALSE(fs::exists(dir / "u"));
    EXPECT_FALSE(fs::exists(dir / "x.svg"));
}

TEST(EndToEnd, ImportPassesColumnsOverAndCountsThePeSourcesItSettles) {
    const fs::path dir = support::scratchDir("tables-import-ignore");
    writeFile(dir / "lab.csv", "title,pH,units,Date,Lab ID,Eh\nA,7,2,2024-05-01,L1,0.4\nB,7,2,2024-05-02,L2,\n");
    const auto run = runTool(dir, "zelkor-import", {"--ignore=Date, Lab ID", "lab.csv"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err,
              "zelkor-import: note: passed over 2 columns: \"Date\", \"Lab ID\"\n"
              "zelkor-import: note: pe from the Eh (pe source 1 EH) for 1 row with an Eh and no pe source chosen\n"
              "zelkor-import: wrote 2 samples\n");
    EXPECT_EQ(runTool(dir, "zelkor-import", {"--ignore-unknown", "--ignore", "Eh", "lab.csv"}).err,
              "zelkor-import: note: passed over 3 columns: \"Date\", \"Lab ID\", \"Eh\"\n"
              "zelkor-import: wrote 2 samples\n");
    EXPECT_EQ(runTool(dir, "zelkor-import", {"--ignore", "Date,,Eh", "lab.csv"}).status, 2);
    fs::remove_all(dir);
}

TEST(EndToEnd, HelpAndUsage) {
    const fs::path dir = support::scratchDir("tables-usage");
    for (const char* tool : {"zelkor-import", "zelkor-export"}) {
        const auto help = runTool(dir, tool, {"--help"});
        EXPECT_EQ(help.status, 0);
        EXPECT_EQ(help.out.rfind(std::string("usage: ") + tool, 0), 0u);
        const auto none = runTool(dir, tool, {});
        EXPECT_EQ(none.status, 2);
        const auto unknown = runTool(dir, tool, {"--frobnicate", "x", "y"});
        EXPECT_EQ(unknown.status, 2);
        EXPECT_NE(unknown.err.find("unknown option --frobnicate"), std::string::npos);
    }
    const std::string importHelp = runTool(dir, "zelkor-import", {"--help"}).out;
    EXPECT_NE(importHelp.find("alkalinity as hco3"), std::string::npos);
    for (const char* defaults :
         {"(default 0 CORRECTION A)", "(default 0 DEBYE-HUCKEL)", "--ignore COLUMN[,COLUMN...]", "--ignore-unknown"})
        EXPECT_NE(importHelp.find(defaults), std::string::npos) << defaults;
    const auto badCode = runTool(dir, "zelkor-import", {"--units", "furlongs", "x.csv"});
    EXPECT_EQ(badCode.status, 2);
    EXPECT_NE(badCode.err.find("--units furlongs: not one of 0 MMOLE/L"), std::string::npos);
}

}  // namespace
}  // namespace tablestest
