// The command line's reaction: each sample's report unchanged, then the
// reaction block and the reacted water's report; bad phases are a
// command-line error.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tests/common/program_run.h"
#include "zelkor/run/command_line.h"

namespace {

namespace fs = std::filesystem;

TEST(ReactionOption, ParsesPhasesAndTemperature) {
    const std::vector<std::string_view> args{"--equilibrate", "CALCITE=0,CO2=-3.5", "--temperature=60", "W.IN"};
    const zelkor::CommandLine line = zelkor::parseCommandLine(args);
    ASSERT_EQ(line.action, zelkor::CommandLine::Action::Run) << line.error;
    EXPECT_EQ(line.equilibrate, "CALCITE=0,CO2=-3.5");
    EXPECT_EQ(line.temperature, 60);
    for (std::string_view bad : {"hot", "-1", "400", ""}) {
        const std::vector<std::string_view> a{"--temperature", bad, "W.IN"};
        EXPECT_EQ(zelkor::parseCommandLine(a).action, zelkor::CommandLine::Action::Error) << bad;
    }
}

struct ReactionRun : ::testing::Test {
    support::ScratchFolder dir{"reaction-option"};
    void SetUp() override {
        fs::copy_file(support::sourceFile("examples/SEAWATER.IN"), dir.path / "SEAWATER.IN");
        fs::copy_file(support::sourceFile("data/ZELKOR.DAT"), dir.path / "ZELKOR.DAT");
    }
    support::ProgramRun zelkor(std::vector<std::string> args) {
        args.insert(args.begin(), support::binary("zelkor"));
        return support::runCommand(dir.path, args, "");
    }
};

TEST_F(ReactionRun, TheReportThenTheReactedWater) {
    ASSERT_EQ(zelkor({"-q", "-o", "plain.txt", "SEAWATER.IN"}).status, 0);
    const support::ProgramRun r =
        zelkor({"-q", "--equilibrate", "calcite=0,CO2=-3.5", "--temperature", "60", "-o", "reacted.txt", "SEAWATER.IN"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string plain = support::readFile(dir.path / "plain.txt");
    const std::string reacted = support::readFile(dir.path / "reacted.txt");
    const std::size_t block = reacted.find("***** REACTION:");
    ASSERT_NE(block, std::string::npos);
    // The sample's own report is the same byte for byte, up to the block.
    EXPECT_EQ(reacted.substr(0, plain.size()), plain);
    EXPECT_GE(block, plain.size());
    const std::string after = reacted.substr(block);
    EXPECT_NE(after.find("AT  60.00 DEGREES C"), std::string::npos);
    EXPECT_NE(after.find("CALCITE"), std::string::npos);
    // The reacted water in the report's layouts, at its pCO2 and temperature.
    EXPECT_NE(after.find("LOG PCO2 =  -3.5000"), std::string::npos);
    EXPECT_NE(after.find(" 60.00 DEG C"), std::string::npos);
    EXPECT_NE(after.find("DISTRIBUTION OF SPECIES"), std::string::npos);
}

TEST_F(ReactionRun, BadPhasesAreACommandLineError) {
    for (const char* phases : {"UNOBTAIN=0", "CALCITE=x", "CO2", "HALLOYST=0"}) {
        const support::ProgramRun r = zelkor({"-q", "--equilibrate", phases, "-o", "x.txt", "SEAWATER.IN"});
        EXPECT_EQ(r.status, zelkor::kExitBadCommandLine) << phases;
        EXPECT_NE(r.err.find("--equilibrate"), std::string::npos) << phases << ": " << r.err;
        EXPECT_FALSE(fs::exists(dir.path / "x.txt")) << phases;
    }
}

}  // namespace
