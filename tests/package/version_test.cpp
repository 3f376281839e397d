// Every program names the package version, and melvo's few arguments.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/common/program_run.h"

namespace {

const char* const kPrograms[] = {"zelkor", "melvo", "zelkor-import", "zelkor-export"};

TEST(Version, EveryProgramPrintsThePackageVersion) {
    const auto dir = support::scratchDir("version");
    for (const char* program : kPrograms) {
        SCOPED_TRACE(program);
        const support::ProgramRun r = support::runCommand(dir, {support::binary(program), "--version"}, "");
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, std::string(program) + " " + ZELKOR_VERSION + "\n");
        EXPECT_EQ(r.err, "");
    }
    std::filesystem::remove_all(dir);
}

TEST(Version, MelvoTakesNoOtherArguments) {
    const auto dir = support::scratchDir("melvo-arguments");
    const std::string melvo = support::binary("melvo");
    const support::ProgramRun help = support::runCommand(dir, {melvo, "--help"}, "");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("usage: melvo [--help | --version]\n", 0), 0u);
    EXPECT_NE(help.out.find("--version"), std::string::npos);
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    const Case cases[] = {
        {{"FILE.IN"}, "melvo: unexpected argument FILE.IN\n"},
        {{"--verbose"}, "melvo: unexpected argument --verbose\n"},
        {{"--version", "x"}, "melvo: unexpected argument x\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> command{melvo};
        command.insert(command.end(), c.args.begin(), c.args.end());
        const support::ProgramRun r = support::runCommand(dir, command, "");
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");  // the editor did not start
        EXPECT_EQ(r.err, c.err + "usage: melvo [--help | --version]\n");
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
