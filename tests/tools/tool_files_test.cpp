// The tools' files: devices written through, folders and endless inputs
// refused, the report never written over, old tables kept on failure.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tests/common/program_run.h"
#include "tests/tools/tool_run.h"

namespace tablestest {
namespace {

namespace fs = std::filesystem;
using support::readFile;
using support::sourceFile;

TEST(ToolFiles, ImportToADeviceWritesThroughIt) {
    support::ScratchFolder s("tool-files");
    const auto run = runTool(
        s.path, "zelkor-import",
        {"--alkalinity", "0", "--activity", "0", "-o", "/dev/null", sourceFile("examples/analyses.csv").string()});
    EXPECT_EQ(run.status, 0) << run.err;
    struct stat st;
    ASSERT_EQ(::stat("/dev/null", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
}

TEST(ToolFiles, FoldersAndEndlessInputsAreRefused) {
    support::ScratchFolder s("tool-files");
    fs::create_directories(s.path / "folder");
    const auto folder = runTool(s.path, "zelkor-import", {"--units", "2", "folder"});
    EXPECT_EQ(folder.status, 1);
    EXPECT_EQ(folder.err, "zelkor-import: folder is a folder, not a table\nzelkor-import: nothing written\n");
    const auto zero = runTool(s.path, "zelkor-import", {"--units", "2", "/dev/zero"});
    EXPECT_EQ(zero.status, 1);
    EXPECT_EQ(zero.err,
              "zelkor-import: /dev/zero line 1: a row longer than 65536 characters\nzelkor-import: nothing written\n");

    const auto report = runTool(s.path, "zelkor-export", {"folder", "t"});
    EXPECT_EQ(report.status, 1);
    EXPECT_EQ(report.err, "zelkor-export: folder is a folder, not a report\n");
    const auto endless = runTool(s.path, "zelkor-export", {"/dev/zero", "t"});
    EXPECT_EQ(endless.status, 1);
    EXPECT_EQ(endless.err, "zelkor-export: /dev/zero is not a zelkor report (line 1: longer than 65536 characters)\n");
    EXPECT_FALSE(fs::exists(s.path / "t"));
}

TEST(ToolFiles, TheChartNeverReplacesItsReport) {
    support::ScratchFolder s("tool-files");
    fs::copy_file(sourceFile("examples/SEAWATER.IN"), s.path / "SEAWATER.IN");
    const std::string report = runModel(s.path, "SEAWATER.IN");
    fs::create_symlink("SEAWATER.OUT", s.path / "chart.svg");
    for (const char* svg : {"SEAWATER.OUT", "chart.svg", "./SEAWATER.OUT"}) {
        const auto run = runTool(s.path, "zelkor-export", {"--svg", svg, "SEAWATER.OUT", "t"});
        EXPECT_EQ(run.status, 1) << svg;
        EXPECT_EQ(run.err, std::string("zelkor-export: ") + svg + " is the report itself; it is not written over\n");
        EXPECT_EQ(readFile(s.path / "SEAWATER.OUT"), report);
        EXPECT_FALSE(fs::exists(s.path / "t"));
    }
}

// The table read is never the file written, by whatever name it is reached:
// itself, a link, a second name, or standard input.
TEST(ToolFiles, ImportNeverWritesOverItsTable) {
    support::ScratchFolder s("tool-files");
    const std::string table = "title,pH,units\nA,7,2\n";
    support::writeFile(s.path / "t.csv", table);
    fs::create_symlink("t.csv", s.path / "link.csv");
    fs::create_hard_link(s.path / "t.csv", s.path / "second.csv");
    const std::string import = support::binary("zelkor-import");
    const std::vector<std::string> options = {"--alkalinity", "0", "--activity", "0", "-o"};
    for (const auto& [output, input] : std::vector<std::pair<std::string, std::string>>{
             {"t.csv", "t.csv"}, {"link.csv", "t.csv"}, {"t.csv", "link.csv"}, {"second.csv", "./t.csv"}}) {
        SCOPED_TRACE(output + " from " + input);
        std::vector<std::string> args = options;
        args.insert(args.end(), {output, input});
        const auto run = runTool(s.path, "zelkor-import", args);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "zelkor-import: " + output +
                               " is the table being read; it is not written over\nzelkor-import: nothing written\n");
        EXPECT_EQ(readFile(s.path / "t.csv"), table);
    }
    const auto piped = support::runCommand(
        s.path, {"sh", "-c", "exec \"$0\" --alkalinity 0 --activity 0 -o t.csv - < t.csv", import}, "");
    EXPECT_EQ(piped.status, 1);
    EXPECT_EQ(piped.err,
              "zelkor-import: t.csv is the table being read; it is not written over\nzelkor-import: nothing written\n");
    EXPECT_EQ(readFile(s.path / "t.csv"), table);
    EXPECT_EQ(s.entries(), 3u);
}

// The chart is never written over one of the tables of the same export,
// whether the folder is new or holds the tables of an earlier one.
TEST(ToolFiles, TheChartNeverReplacesATable) {
    support::ScratchFolder s("tool-files");
    fs::copy_file(sourceFile("examples/SEAWATER.IN"), s.path / "SEAWATER.IN");
    runModel(s.path, "SEAWATER.IN");
    const auto fresh = runTool(s.path, "zelkor-export", {"--svg", "t/samples.csv", "SEAWATER.OUT", "t"});
    EXPECT_EQ(fresh.status, 1);
    EXPECT_EQ(fresh.err, "zelkor-export: t/samples.csv is the table t/samples.csv; the chart is not written over it\n");
    EXPECT_FALSE(fs::exists(s.path / "t"));

    ASSERT_EQ(runTool(s.path, "zelkor-export", {"SEAWATER.OUT", "t"}).status, 0);
    const std::string species = readFile(s.path / "t/species.csv");
    fs::create_symlink("t/species.csv", s.path / "chart.svg");
    const auto linked = runTool(s.path, "zelkor-export", {"--svg", "chart.svg", "SEAWATER.OUT", "t"});
    EXPECT_EQ(linked.status, 1);
    EXPECT_EQ(linked.err, "zelkor-export: chart.svg is the table t/species.csv; the chart is not written over it\n");
    EXPECT_EQ(readFile(s.path / "t/species.csv"), species);
}

TEST(ToolFiles, ARefusedReportLeavesTheOldTables) {
    support::ScratchFolder s("tool-files");
    fs::copy_file(sourceFile("examples/SIERRA.IN"), s.path / "SIERRA.IN");
    const std::string report = runModel(s.path, "SIERRA.IN");
    ASSERT_EQ(runTool(s.path, "zelkor-export", {"SIERRA.OUT", "t"}).status, 0);
    const std::string samples = readFile(s.path / "t/samples.csv"), species = readFile(s.path / "t/species.csv"),
                      saturation = readFile(s.path / "t/saturation.csv");
    support::writeFile(s.path / "CUT.OUT",
                       report.substr(0, report.find("DISTRIBUTION OF SPECIES", report.find("\n1SIERRA NEVADA PER"))));
    const auto run = runTool(s.path, "zelkor-export", {"CUT.OUT", "t"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("sample 1 is the last whole one"), std::string::npos) << run.err;
    EXPECT_EQ(readFile(s.path / "t/samples.csv"), samples);
    EXPECT_EQ(readFile(s.path / "t/species.csv"), species);
    EXPECT_EQ(readFile(s.path / "t/saturation.csv"), saturation);
    EXPECT_EQ(std::distance(fs::directory_iterator(s.path / "t"), fs::directory_iterator()), 3);
}

TEST(ToolFiles, ImportReadsAndWritesThroughLinks) {
    support::ScratchFolder s("tool-files");
    fs::create_directories(s.path / "real");
    support::writeFile(s.path / "real/OLD.IN", "old\n");
    fs::create_symlink("real/OLD.IN", s.path / "OUT.IN");
    support::writeFile(s.path / "t.csv", "title,pH,units\nA,7,2\n");
    const auto run =
        runTool(s.path, "zelkor-import", {"--alkalinity", "0", "--activity", "0", "-o", "OUT.IN", "t.csv"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::is_symlink(s.path / "OUT.IN"));
    EXPECT_EQ(readFile(s.path / "real/OLD.IN").rfind("A ", 0), 0u);
}

}  // namespace
}  // namespace tablestest
