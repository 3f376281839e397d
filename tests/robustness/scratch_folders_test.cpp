// The tests' scratch folders go when the test program ends: a run of the
// tests leaves nothing in the temporary folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/common/program_run.h"

namespace {

namespace fs = std::filesystem;

TEST(ScratchFolders, AreRemovedWhenTheTestProgramEnds) {
    // Made by hand, so that the child below does not remove it on its way out.
    const fs::path outer = fs::temp_directory_path() / ("zelkor-scratch-check-" + std::to_string(::getpid()));
    fs::create_directories(outer);
    GTEST_FLAG_SET(death_test_style, "fast");  // the child is a fork of this process
    EXPECT_EXIT(
        {
            ::setenv("TMPDIR", outer.c_str(), 1);
            const fs::path inner = support::scratchDir("scratch-check");
            support::writeFile(inner / "FILE.IN", "KEPT UNTIL THE END\n");
            fs::create_directory(inner / "FOLDER");
            std::exit(fs::exists(inner / "FILE.IN") ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_TRUE(fs::is_empty(outer));
    fs::remove_all(outer);
}

}  // namespace
