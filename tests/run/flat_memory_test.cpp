// A run's memory does not grow with its input: a million-line input read on
// several threads peaks where a thousand lines do. Measured in a child
// process (the program itself), from its resource usage.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/common/program_run.h"
#include "tests/robustness/model_inputs.h"

namespace {

namespace fs = std::filesystem;

// Peak resident memory (kB) of the program run in dir with args, or -1.
long peakKb(const fs::path& dir, const std::vector<std::string>& args) {
    const std::string program = support::binary("zelkor");
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0) _exit(127);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid) return -1;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return usage.ru_maxrss;
}

void writeSamples(const fs::path& path, long samples) {
    std::ofstream out(path, std::ios::binary);
    for (long k = 0; k < samples; ++k) out << robustness::goodSample("SAMPLE " + std::to_string(k + 1));
}

TEST(FlatMemory, AMillionLinesPeakWhereAThousandDo) {
    const fs::path dir = support::scratchDir("flat-memory");
    fs::copy_file(support::sourceFile("data/ZELKOR.DAT"), dir / "ZELKOR.DAT");
    writeSamples(dir / "SMALL.IN", 200);  // five lines a sample
    writeSamples(dir / "LARGE.IN", 200'000);
    ASSERT_GT(fs::file_size(dir / "LARGE.IN"), 80'000'000u);
    const std::vector<std::string> options{"-q", "-j", "4", "-o", "/dev/null"};
    std::vector<std::string> small = options, large = options;
    small.push_back("SMALL.IN");
    large.push_back("LARGE.IN");
    const long smallKb = peakKb(dir, small);
    const long largeKb = peakKb(dir, large);
    fs::remove_all(dir);
    ASSERT_GT(smallKb, 0);
    ASSERT_GT(largeKb, 0);
    // The input alone is 80 MB; a few MB of growth would already show a leak per sample.
    EXPECT_LT(largeKb, smallKb + 4 * 1024) << smallKb << " kB against " << largeKb << " kB";
}

}  // namespace
