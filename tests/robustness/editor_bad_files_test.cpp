// The editor asked to edit a file that is damaged, one row per case: what the
// user is told, and that the file on disk stays as it was until the user
// closes the document.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/common/program_run.h"
#include "tests/robustness/model_inputs.h"

namespace {

namespace fs = std::filesystem;
using namespace robustness;

const std::string kStop = "Stop - Program terminated.\n";
const std::string kEndsEarly = "ENDS BEFORE ITS END RECORD; WHAT WAS READ IS KEPT";
const std::string kUnreadable = "COULD NOT BE READ; WHAT WAS READ BEFORE IT IS KEPT";

struct Case {
    std::string name;
    std::string file;
    std::string notice;  // "" when the file loads whole
};

std::string example() { return support::readFile(support::sourceFile("examples/SEAWATER.IN")); }

std::string crlf(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
}

std::vector<Case> cases() {
    const std::string seawater = example();
    const std::size_t afterTitle = seawater.find('\n') + 1;
    const std::size_t afterParameters = seawater.find('\n', afterTitle) + 1;
    Parameters listed = springParameters();
    listed.nsrest = 20;
    Parameters tooMany = springParameters();
    tooMany.nsrest = 200;  // more than the 115 species the list can hold
    return {
        {"empty file", "", kEndsEarly},
        {"title only", padded("A TITLE AND NOTHING ELSE") + "\n", kEndsEarly},
        {"letters in the analysis record",
         seawater.substr(0, afterTitle) + " 25.000  X.220" + seawater.substr(afterTitle + 14), kUnreadable},
        {"ends after the analysis record", seawater.substr(0, afterParameters), kEndsEarly},
        {"no end record", seawater.substr(0, seawater.rfind(padded(""))), kEndsEarly},
        {"list shorter than its count",
         sample("LISTED", listed, springRecords1() + springRecords2() + "    1    2    3\n"), kEndsEarly},
        {"list count beyond the room of the list",
         sample("TOO MANY", tooMany, springRecords1() + springRecords2() + "    1    2    3\n" + kEndRecord),
         kEndsEarly},  // read in list form, as the model reads it: the file ends inside the list
        {"carriage returns", crlf(seawater), ""},
        {"tab in a concentration field",
         sample("TABBED", springParameters(), "\t" + springRecords1().substr(1) + springRecords2() + kEndRecord),
         kUnreadable},
        {"binary bytes", std::string("\x00\xff\xfe\x01\n\x7f\x80\n", 8), kUnreadable},
        {"second sample is not read", seawater + seawater, ""},
    };
}

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class EditorBadFile : public ::testing::TestWithParam<Case> {};

TEST_P(EditorBadFile, LoadsWhatItCanAndChangesNothingUntilClosed) {
    const Case& c = GetParam();
    const fs::path dir = support::scratchDir("robustness-melvo-file");
    support::writeFile(dir / "BAD.IN", c.file);

    // Load, look at the file, then the input ends: nothing is written.
    support::ProgramRun r = support::runIn(dir, support::binary("melvo"), "B\nBAD.IN\nN\n1\n0\n", 20);
    EXPECT_EQ(r.status, 0);
    ASSERT_GE(r.out.size(), kStop.size());
    EXPECT_EQ(r.out.substr(r.out.size() - kStop.size()), kStop);
    EXPECT_EQ(r.err, "");
    if (c.notice.empty()) {
        EXPECT_EQ(r.out.find(kEndsEarly), std::string::npos);
        EXPECT_EQ(r.out.find(kUnreadable), std::string::npos);
    } else {
        EXPECT_NE(r.out.find(c.notice), std::string::npos) << r.out.substr(0, 800);
    }
    EXPECT_EQ(support::readFile(dir / "BAD.IN"), c.file);

    // Closed by the user (closing anyway if information is missing): the file
    // now holds what the editor loaded, which the editor loads again whole.
    r = support::runIn(dir, support::binary("melvo"), "B\nBAD.IN\nN\n0\n0\n0\nA\n", 20);
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.out.ends_with(kStop));
    const std::string saved = support::readFile(dir / "BAD.IN");
    r = support::runIn(dir, support::binary("melvo"), "B\nBAD.IN\nN\n0\n0\n0\nA\n", 20);
    EXPECT_EQ(r.out.find(kEndsEarly), std::string::npos);
    EXPECT_EQ(r.out.find(kUnreadable), std::string::npos);
    EXPECT_EQ(support::readFile(dir / "BAD.IN"), saved);
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Rows, EditorBadFile, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name;
                             for (char ch : info.param.name)
                                 name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

// A name that does not lead to a readable file ends the program with its message.
TEST(EditorBadFile, AFileThatCannotBeOpened) {
    const fs::path dir = support::scratchDir("robustness-melvo-open");
    fs::create_directory(dir / "FOLDER.IN");
    for (const char* name : {"NONE.IN", "", "FOLDER.IN"}) {
        SCOPED_TRACE(name);
        const support::ProgramRun r = support::runIn(dir, support::binary("melvo"), std::string("B\n") + name + "\n");
        EXPECT_TRUE(r.out.ends_with(kStop));
        EXPECT_EQ(r.err, "");
        if (std::string(name) != "FOLDER.IN") {
            EXPECT_NE(r.out.find("*** FATAL ERROR -- CAN'T OPEN"), std::string::npos);
        }
    }
    EXPECT_TRUE(fs::is_directory(dir / "FOLDER.IN"));
    fs::remove_all(dir);
}

}  // namespace
