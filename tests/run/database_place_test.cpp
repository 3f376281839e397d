// The model run from a folder without ZELKOR.DAT: the database named by
// ZELKOR_DATABASE or installed with the program gives the same run as a copy
// in the folder, and a missing one names every place that was looked in.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/common/program_run.h"

namespace {

namespace fs = std::filesystem;

struct DatabasePlace : ::testing::Test {
    fs::path dir = support::scratchDir("database-place");
    fs::path work = dir / "work";
    fs::path bundled = support::sourceFile("data/ZELKOR.DAT");
    void SetUp() override {
        fs::create_directory(work);
        fs::copy_file(support::sourceFile("examples/SEAWATER.IN"), work / "SEAWATER.IN");
    }
    void TearDown() override { fs::remove_all(dir); }
    // The console and the report of a run of the seawater example.
    std::string run(const std::string& program, int expectedStatus = 0) {
        const support::ProgramRun r = support::runIn(work, program, "SEAWATER.IN\n");
        EXPECT_EQ(r.status, expectedStatus);
        EXPECT_EQ(r.err, "");
        const std::string report = support::readFile(work / "SEAWATER.OUT");
        fs::remove(work / "SEAWATER.OUT");
        return r.out + "\n---- report ----\n" + report;
    }
};

TEST_F(DatabasePlace, ADatabaseElsewhereGivesTheSameRunAsACopyInTheFolder) {
    const std::string zelkor = support::binary("zelkor");
    fs::copy_file(bundled, work / "ZELKOR.DAT");
    const std::string copied = run(zelkor);
    ASSERT_NE(copied.find(" SEAWATER TEST CASE"), std::string::npos);
    fs::remove(work / "ZELKOR.DAT");
    {
        const support::ScopedEnvironment named("ZELKOR_DATABASE", bundled.string());
        EXPECT_EQ(run(zelkor), copied);
    }
    // The build tree's own copy, found from the program's folder.
    const support::ScopedEnvironment unset("ZELKOR_DATABASE", std::nullopt);
    EXPECT_EQ(run(zelkor), copied);
}

TEST_F(DatabasePlace, AMovedInstallationFindsItsOwnCopyOrNamesWhereItLooked) {
    const support::ScopedEnvironment unset("ZELKOR_DATABASE", std::nullopt);
    const fs::path prefix = fs::canonical(dir) / "moved";
    fs::create_directories(prefix / "bin");
    const std::string zelkor = (prefix / "bin" / "zelkor").string();
    fs::copy_file(support::binary("zelkor"), zelkor);

    const std::string installed = (prefix / "share" / "zelkor" / "ZELKOR.DAT").string();
    EXPECT_EQ(run(zelkor, 1),
              "          NAME THE INPUT DATA FILE TO BE USED FOR THIS RUN:\n"
              "          OUTPUT WILL APPEAR IN A FILE NAMED SEAWATER.OUT.\n"
              "     ERROR ON OPENING FILE ZELKOR.DAT.\n"
              "     THE THERMOCHEMICAL DATABASE WAS LOOKED FOR IN:\n"
              "          ./ZELKOR.DAT\n"
              "          " +
                  installed +
                  "\n"
                  "Stop - Program terminated.\n"
                  "\n---- report ----\n");

    fs::create_directories(prefix / "share" / "zelkor");
    fs::copy_file(bundled, installed);
    const std::string fromInstalled = run(zelkor);
    fs::copy_file(bundled, work / "ZELKOR.DAT");
    EXPECT_EQ(fromInstalled, run(zelkor));
}

TEST_F(DatabasePlace, AMissingNamedDatabaseIsNotReplacedByTheInstalledOne) {
    const std::string missing = (dir / "NO.DAT").string();
    const support::ScopedEnvironment named("ZELKOR_DATABASE", missing);
    const std::string out = run(support::binary("zelkor"), 1);
    EXPECT_NE(out.find("     THE THERMOCHEMICAL DATABASE WAS LOOKED FOR IN:\n"
                       "          ./ZELKOR.DAT\n"
                       "          " +
                       missing +
                       "\n"
                       "Stop - Program terminated.\n"),
              std::string::npos)
        << out;
}

}  // namespace
