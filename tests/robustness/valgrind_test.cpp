// Both programs under valgrind's memcheck on the bundled examples: no invalid
// access, no use of an unset value, no leak. Skipped where valgrind is missing
// and in the sanitizer build (the two tools do not run together).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/common/example_files.h"
#include "tests/common/program_run.h"

namespace {

namespace fs = std::filesystem;

bool sanitized() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#else
    return false;
#endif
#else
    return false;
#endif
}

bool haveValgrind() { return std::system("valgrind --version > /dev/null 2>&1") == 0; }

struct Memcheck : ::testing::Test {
    fs::path tools = support::scratchDir("robustness-valgrind-tools");
    fs::path dir = support::scratchDir("robustness-valgrind");

    void SetUp() override {
        if (sanitized()) GTEST_SKIP() << "built with the address sanitizer";
        if (!haveValgrind()) GTEST_SKIP() << "valgrind is not installed";
    }
    void TearDown() override {
        fs::remove_all(tools);
        fs::remove_all(dir);
    }

    // Runs the program under memcheck; any error or leak makes its status 99.
    support::ProgramRun memcheck(const std::string& program, const std::string& input) {
        const fs::path wrapper = tools / (program + "-memcheck");
        support::writeFile(wrapper,
                           "#!/bin/sh\nexec valgrind -q --error-exitcode=99 --leak-check=full "
                           "--show-leak-kinds=definite,indirect,possible "
                           "--errors-for-leak-kinds=definite,indirect,possible --track-origins=yes '" +
                               support::binary(program) + "'\n");
        ::chmod(wrapper.c_str(), 0755);
        return support::runIn(dir, wrapper.string(), input, 240);
    }
};

TEST_F(Memcheck, ModelOnEveryExample) {
    fs::copy_file(support::sourceFile("data/ZELKOR.DAT"), dir / "ZELKOR.DAT");
    for (const support::ExampleFile& example : support::kExampleFiles) {
        const char* name = example.name;
        SCOPED_TRACE(name);
        fs::copy_file(support::sourceFile(std::string("examples/") + name), dir / name);
        const support::ProgramRun r = memcheck("zelkor", std::string(name) + "\n");
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_TRUE(r.out.ends_with("Stop - Program terminated.\n"));
    }
}

TEST_F(Memcheck, ModelOnItsFailures) {
    // No input file, then no database (the one ZELKOR_DATABASE names is missing too).
    const support::ScopedEnvironment noDatabase("ZELKOR_DATABASE", (dir / "NO.DAT").string());
    support::ProgramRun r = memcheck("zelkor", "NONE.IN\n");
    EXPECT_EQ(r.status, 1) << r.err;
    fs::copy_file(support::sourceFile("examples/SIERRA.IN"), dir / "SIERRA.IN");
    r = memcheck("zelkor", "SIERRA.IN\n");
    EXPECT_EQ(r.status, 1) << r.err;
}

TEST_F(Memcheck, EditorEditsAndCreates) {
    fs::copy_file(support::sourceFile("examples/SEAWATER.IN"), dir / "SEAWATER.IN");
    // Edit the example, change the temperature, close it; then create a new
    // file through the options menu, close it and exit.
    const std::string script =
        "B\nSEAWATER.IN\nN\n4\n420\n18.5\n0\n0\n0\n"
        "B\nA\nNEWFILE\n\nN\n2\n23\n1\n5\n0\n0\n1\n0\n0\n0\n1\n0\nA\n";
    const support::ProgramRun r = memcheck("melvo", script);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.out.ends_with("Stop - Program terminated.\n"));
    EXPECT_TRUE(fs::exists(dir / "NEWFILE.IN"));
    // The input ending at a question.
    const support::ProgramRun cut = memcheck("melvo", "B\nSEAWATER.IN\nN\n4\n420\n");
    EXPECT_EQ(cut.status, 0) << cut.err;
}

}  // namespace
