// Replays the inputs the fuzzers keep, through the same entry points, in the
// ordinary build: the seed corpora under fuzz/corpus/NAME and the regression
// cases under tests/robustness/cases/NAME. Each runs in a child process with
// a time limit, so a crash or a hang fails its case and the others still run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/editor_targets.h"
#include "fuzz/layout_targets.h"
#include "fuzz/model_targets.h"
#include "tests/common/program_run.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> inputsFor(const std::string& target) {
    std::vector<fs::path> out;
    for (const fs::path& dir :
         {support::sourceFile("fuzz/corpus/" + target), support::sourceFile("tests/robustness/cases/" + target)}) {
        if (!fs::is_directory(dir)) continue;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.is_regular_file()) out.push_back(e.path());
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Runs the check on every kept input of the target in a child process.
template <class Check>
void replay(const std::string& target, Check check) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::vector<fs::path> inputs = inputsFor(target);
    EXPECT_FALSE(inputs.empty()) << "no seed corpus for " << target;
    for (const fs::path& p : inputs) {
        SCOPED_TRACE(p.string());
        const std::string data = support::readFile(p);
        EXPECT_EXIT(
            {
                ::alarm(60);  // a hang ends the child
                std::_Exit(check(data) ? 0 : 3);
            },
            ::testing::ExitedWithCode(0), "");
    }
}

TEST(FuzzCases, LayoutReader) {
    replay("layout_read", [](const std::string& d) {
        fuzz_targets::readThroughLayouts(d);
        return true;
    });
}

TEST(FuzzCases, DatabaseLoader) {
    replay("list_read", [](const std::string& d) {
        fuzz_targets::loadDatabaseText(d);
        return true;
    });
}

TEST(FuzzCases, ModelRun) {
    replay("model_run", [](const std::string& d) {
        if (!fuzz_targets::runModelOn(d).finite) return false;
        return d.find(fuzz_targets::kDatabaseMarker) != std::string::npos || fuzz_targets::sameAfterAGoodSample(d);
    });
}

TEST(FuzzCases, EditorLoader) {
    replay("editor_load", [](const std::string& d) { return fuzz_targets::editorSavesWhatItLoads(d); });
}

TEST(FuzzCases, EditorSession) {
    replay("editor_session", [](const std::string& d) {
        if (!fuzz_targets::enterSessionFolder()) return false;  // in the child only
        const fs::path dir = fs::current_path();
        const bool ok = fuzz_targets::runEditorSession(d);
        fs::current_path(dir.parent_path());
        fs::remove_all(dir);
        return ok;
    });
}

// The model harness reads its input through the file reader, with a line
// bound the fuzzer can reach: the kept case with a long line ends there, and
// says where.
TEST(FuzzCases, ModelRunMeetsTheLineBound) {
    const fuzz_targets::ModelRun run = fuzz_targets::runModelOn(
        support::readFile(support::sourceFile("tests/robustness/cases/model_run/line_beyond_the_bound.in")));
    EXPECT_FALSE(run.ended);
    EXPECT_NE(run.console.find("ERROR ON READING FILE FUZZ.IN: LINE 7 IS LONGER THAN 256 CHARACTERS."),
              std::string::npos)
        << run.console;
}

// The seeds themselves are good files: the bundled database loads whole, and
// every model seed computes at least one sample.
TEST(FuzzCases, SeedsAreGoodFiles) {
    EXPECT_TRUE(fuzz_targets::loadDatabaseText(fuzz_targets::bundledDatabase()).ok);
    for (const fs::path& p : inputsFor("model_run")) {
        if (p.string().find("/cases/") != std::string::npos) continue;
        SCOPED_TRACE(p.string());
        const fuzz_targets::ModelRun run = fuzz_targets::runModelOn(support::readFile(p));
        EXPECT_TRUE(run.databaseLoaded);
        EXPECT_TRUE(run.ended);
        EXPECT_NE(run.report.find("DESCRIPTION OF SOLUTION"), std::string::npos);
    }
}

}  // namespace
