// The bundled example inputs are plain fixed-column records, and the model
// reports every sample in them with the bundled database.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "tests/common/program_run.h"

namespace {

struct Example {
    const char* file;
    int samples;
};

class ExampleFileTest : public ::testing::TestWithParam<Example> {};

TEST_P(ExampleFileTest, RecordsAreEightyColumns) {
    std::istringstream in(support::readFile(support::sourceFile(std::string("examples/") + GetParam().file)));
    int count = 0;
    for (std::string l; std::getline(in, l); ++count) EXPECT_EQ(l.size(), 80u) << "record " << count + 1;
    EXPECT_GT(count, 0);
}

TEST_P(ExampleFileTest, EverySampleIsReported) {
    auto dir = support::scratchDir("example");
    std::filesystem::copy_file(support::sourceFile("data/ZELKOR.DAT"), dir / "ZELKOR.DAT");
    std::filesystem::copy_file(support::sourceFile(std::string("examples/") + GetParam().file), dir / GetParam().file);
    auto run = support::runIn(dir, support::binary("zelkor"), std::string(GetParam().file) + "\n");
    EXPECT_EQ(run.status, 0);
    std::string stem = GetParam().file;
    stem = stem.substr(0, stem.find('.'));
    std::string report = support::readFile(dir / (stem + ".OUT"));
    int reported = 0;
    for (std::size_t at = 0; (at = report.find("DESCRIPTION OF SOLUTION", at)) != std::string::npos; ++at) ++reported;
    EXPECT_EQ(reported, GetParam().samples);
    EXPECT_EQ(report.find("WARNING---CHECK INPUT"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleFileTest,
                         ::testing::Values(Example{"SEAWATER.IN", 1}, Example{"RIVER.IN", 1}, Example{"SIERRA.IN", 2}),
                         [](const auto& info) {
                             std::string n = info.param.file;
                             return n.substr(0, n.find('.'));
                         });

}  // namespace
