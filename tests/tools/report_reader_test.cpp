// Reading numbers and structure back from report text, and refusing what is not a report.
#include <gtest/gtest.h>

#include <string>

#include "tools/zelkor-export/report_numbers.h"
#include "tools/zelkor-export/report_reader.h"

namespace tablestest {
namespace {

using namespace zelkor_export;

TEST(ReportNumbers, PrintedFormsBecomeTableForms) {
    struct Case {
        const char* field;
        bool ok;
        const char* out;
    } cases[] = {
        {"  .5000", true, "0.5000"},
        {"   -.965", true, "-0.965"},
        {" 2.5020E-01", true, "2.5020E-01"},
        {"  .12345E+02", true, "0.12345E+02"},
        {"1.2345-100", true, "1.2345E-100"},
        {"-1.2345+100", true, "-1.2345E+100"},
        {"  -20.127", true, "-20.127"},
        {"  2", true, "2"},
        {"-.0000", true, "-0.0000"},
        {"*********", true, ""},
        {"       ", false, ""},
        {"ABC", false, ""},
        {"1.2.3", false, ""},
        {"1.5E", false, ""},
        {"1.5 7", false, ""},
    };
    for (const Case& c : cases) {
        std::string out = "?";
        EXPECT_EQ(reportNumber(c.field, out), c.ok) << c.field;
        if (c.ok) {
            EXPECT_EQ(out, c.out) << c.field;
        }
    }
}

// A report of one rejected sample, as the model writes it (three empty
// records, the title with its carriage-control 1, the units message).
const std::string kRejected =
    "\n\n\n1BAD UNITS" + std::string(71, ' ') + "\n\n\n INPUT ERROR---UNITS OF CONCENTRATION ARE NOT KNOWN\n\n\n\n";

TEST(ReportReader, ARejectedSampleHasItsReasonAndNoTables) {
    Report r;
    std::string error;
    ASSERT_TRUE(readReport(kRejected, r, error)) << error;
    ASSERT_EQ(r.samples.size(), 1u);
    EXPECT_EQ(r.samples[0].title, "BAD UNITS");
    EXPECT_EQ(r.samples[0].outcome, Outcome::Rejected);
    EXPECT_EQ(r.samples[0].reason, "units of concentration not known");
    EXPECT_TRUE(r.samples[0].temperature.empty());
    EXPECT_TRUE(r.samples[0].species.empty());
}

TEST(ReportReader, ATitleWithNothingAfterItIsASampleThatCouldNotBeRead) {
    Report r;
    std::string error;
    ASSERT_TRUE(readReport(kRejected + "1UNREADABLE\n\n\n\n", r, error)) << error;
    ASSERT_EQ(r.samples.size(), 2u);
    EXPECT_EQ(r.samples[1].title, "UNREADABLE");
    EXPECT_EQ(r.samples[1].outcome, Outcome::Rejected);
    EXPECT_EQ(r.samples[1].reason, "its records could not be read");
}

TEST(ReportReader, TextThatIsNotAReportIsRefused) {
    struct Case {
        std::string text;
        std::string error;
    } cases[] = {
        {"", "line 1: no sample title found"},
        {"title,pH\nA,7\n", "line 1: no sample title found"},
        {"hello\n1SAMPLE\n INPUT ERROR---UNITS OF CONCENTRATION ARE NOT KNOWN\n",
         "line 1: neither a sample title nor the data list"},
        {"\n\n1SAMPLE\n\n          TEMPERATURE =  25.00 DEGREES C    PH =  7.000\n"
         "          ANALYTICAL EPMCAT =     .050    ANALYTICAL EPMAN =     .028\n",
         "line 6: the report ends before the result of sample 1"},
        {"\n1SAMPLE\n          TEMPERATURE =  25.00 DEGREES C    PH =  seven\n",
         "line 3: a number was expected in columns 50 to 55"},
        {"\n1A\n" + std::string("x\0y", 3) + "\n", "line 3: binary data"},
    };
    for (const Case& c : cases) {
        Report r;
        std::string error;
        EXPECT_FALSE(readReport(c.text, r, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
        EXPECT_TRUE(r.samples.empty());
    }
}

}  // namespace
}  // namespace tablestest
