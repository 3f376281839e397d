// The bundled example inputs are plain fixed-column records, and the model
// computes every sample in them to convergence with the bundled database.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/common/example_files.h"
#include "tests/common/program_run.h"
#include "tests/database/example_report.h"

namespace {

class ExampleFileTest : public ::testing::TestWithParam<support::ExampleFile> {};

TEST_P(ExampleFileTest, RecordsAreEightyColumns) {
    std::istringstream in(support::readFile(support::sourceFile(std::string("examples/") + GetParam().name)));
    int count = 0;
    for (std::string l; std::getline(in, l); ++count) EXPECT_EQ(l.size(), 80u) << "record " << count + 1;
    EXPECT_GT(count, 0);
}

TEST_P(ExampleFileTest, EverySampleIsReported) {
    const auto report = examples::runExample(GetParam().name);
    EXPECT_EQ(report.status, 0);
    ASSERT_EQ(report.samples.size(), std::size_t(GetParam().samples));
    for (const auto& s : report.samples) EXPECT_TRUE(s.converged()) << s.lines.front();
    EXPECT_EQ(report.text.find("WARNING---CHECK INPUT"), std::string::npos);
    EXPECT_EQ(report.text.find("CONVERGENCE DID NOT OCCUR"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleFileTest, ::testing::ValuesIn(support::kExampleFiles), [](const auto& info) {
    std::string n = info.param.name;
    return n.substr(0, n.find('.'));
});

}  // namespace
