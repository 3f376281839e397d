// The manual pages: clean for groff and mandoc, every section a page needs,
// and every option that the program's --help names.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "tests/common/program_run.h"
#include "tests/package/package_files.h"

namespace {

namespace fs = std::filesystem;
using packagetest::kInstalledPrograms;

fs::path page(const std::string& program) { return packagetest::buildDir() / "man" / (program + ".1"); }

struct ManPages : ::testing::Test {
    fs::path dir = support::scratchDir("man-pages");
    void TearDown() override { fs::remove_all(dir); }
    // What a checker prints about each page; nothing when all are clean.
    void expectSilent(const std::vector<std::string>& checker) {
        if (!packagetest::onPath(checker[0]))
            GTEST_SKIP() << checker[0] << " is not installed, so the manual pages are not checked by it "
                         << "(.ci/install-deps installs groff-base and mandoc)";
        for (const char* program : kInstalledPrograms) {
            SCOPED_TRACE(program);
            ASSERT_TRUE(fs::exists(page(program)));
            std::vector<std::string> command = checker;
            command.push_back(page(program).string());
            const support::ProgramRun r = support::runCommand(dir, command, "");
            EXPECT_EQ(r.status, 0);
            EXPECT_EQ(r.out + r.err, "");
        }
    }
};

TEST_F(ManPages, GroffWarnsOfNothing) { expectSilent({"groff", "-ww", "-z", "-man"}); }

TEST_F(ManPages, MandocLintFindsNothing) { expectSilent({"mandoc", "-T", "lint"}); }

TEST_F(ManPages, EveryPageHasTheSectionsOfAManualPage) {
    const char* const sections[] = {"NAME",  "SYNOPSIS",    "DESCRIPTION", "OPTIONS",
                                    "FILES", "ENVIRONMENT", "EXIT STATUS", "EXAMPLE"};
    for (const char* program : kInstalledPrograms) {
        SCOPED_TRACE(program);
        const std::string text = support::readFile(page(program));
        std::size_t at = 0;
        for (const char* section : sections) {
            const std::size_t found = text.find(std::string("\n.SH ") + section + "\n", at);
            EXPECT_NE(found, std::string::npos) << section << " missing or out of order";
            if (found != std::string::npos) at = found;
        }
        EXPECT_NE(text.find(std::string("\"zelkor ") + ZELKOR_VERSION + "\""), std::string::npos);
    }
}

TEST_F(ManPages, EveryOptionOfTheHelpTextIsDocumented) {
    const char* const programs[] = {"zelkor", "melvo", "zelkor-import", "zelkor-export"};
    const std::regex option(R"((^|[\s\[,])(--?[a-z][a-z-]*))");
    for (const char* program : programs) {
        SCOPED_TRACE(program);
        const support::ProgramRun help = support::runCommand(dir, {support::binary(program), "--help"}, "");
        ASSERT_EQ(help.status, 0);
        std::string text = support::readFile(page(program));
        for (std::size_t at; (at = text.find("\\-")) != std::string::npos;) text.replace(at, 2, "-");
        std::set<std::string> options;
        for (std::sregex_iterator m(help.out.begin(), help.out.end(), option), end; m != end; ++m)
            options.insert((*m)[2]);
        EXPECT_TRUE(options.count("--version"));
        for (const std::string& o : options) EXPECT_NE(text.find(o), std::string::npos) << o;
    }
}

}  // namespace
