// The console input ending at any question: the editor stops in order with the
// stop notice, never asks forever, and writes nothing it was not told to but
// the work it would lose, beside its file.
#include <gtest/gtest.h>

#include "tests/editor_core/melvo_run.h"

namespace {

using namespace editor_test;

TEST(InputEnd, EveryQuestionEndsTheProgramInOrder) {
    struct Case {
        const char* where;
        std::string script;
        bool fileWritten;
        bool workKept = false;  // entries made but not written: kept in test.IN.save, status 1
    };
    const std::string create = "A\ntest\n\nN\n";
    const Case cases[] = {
        {"first choice", "", false},
        {"base name", "A\n", false},
        {"title", "A\ntest\n", false},
        {"title check", "A\ntest\n\n", false},
        {"new title", "A\ntest\n\nY\n", false},
        {"master menu", create, false},
        {"master menu after an unreadable answer", create + "X\n", false},
        {"master menu after an out-of-range answer", create + "9\n", false},
        {"display prompt", create + "1\n", false},
        {"close question", create + "0\n", false},
        {"close question after an unreadable answer", create + "0\nX\n", false},
        {"warning", create + "0\n0\n", false},
        {"missing list", create + "0\n0\n1\n", false},
        {"end-of-file question", create + "0\n0\n0\n", true},
        {"start of another file", create + "0\n0\n0\nB\n", true},
        {"name of the file to edit", "B\n", false},
        {"menus reached from the master menu", create + "2\n3\n4\n5\n6\n", false},
        {"options: four indices", create + "2\n21\n", false},
        {"units code", create + "3\n31\n", false},
        {"density", create + "4\n410\n", false},
        {"pH confirmation", create + "4\n430\n2\n", false, true},
        {"six concentrations", create + "4\n440\n1 2\n", false, true},
        {"corrected Eh", create + "5\n51\n", false},
        {"dissolved oxygen", create + "5\n54\n", false},
        {"optional constituent", create + "6\n61\n", false},
        {"restriction list", create + "2\n23\n1\n", false},
        {"convergence criterion", create + "2\n25\n1\n", false},
        {"enthalpy alteration", create + "2\n26\n1\n", false},
        {"log K coefficients", create + "2\n28\n3\n", false},
    };
    for (const Case& c : cases) {
        EditorRun r = runEditor(c.script);
        SCOPED_TRACE(c.where);
        EXPECT_EQ(r.run.status, c.workKept ? 1 : 0);  // not the time limit's 124
        ASSERT_FALSE(r.lines.empty());
        EXPECT_EQ(r.lines.back(), kStop);
        EXPECT_EQ(occurrences(r.run.out, kStop), 1u);
        EXPECT_EQ(std::filesystem::exists(r.dir / "test.IN"), c.fileWritten);
        EXPECT_EQ(std::filesystem::exists(r.dir / "test.IN.save"), c.workKept);
    }
}

TEST(InputEnd, DuringAPageBreakAndTheReplaceQuestion) {
    std::filesystem::path dir = support::scratchDir("melvo-end");
    std::string options;
    for (int k = 1; k <= 20; ++k) options += padded("DELH   1  .10000E+01") + "\n";
    support::writeFile(dir / "long.IN", completeFile(" LONG", options));
    EditorRun paging = runEditor("B\nlong.IN\nN\n1\n", dir);
    EXPECT_EQ(paging.lines.back(), kStop);
    EXPECT_NE(paging.run.out.find("*** ENTER ANY CHARACTER FOR MORE ***"), std::string::npos);

    support::writeFile(dir / "test.IN", "OLD\n");
    EditorRun replace = runEditor("A\ntest\n\nN\n0\n0\n0\n", dir);
    EXPECT_NE(replace.run.out.find("ALREADY EXISTS -- REPLACE IT?"), std::string::npos);
    EXPECT_EQ(replace.lines.back(), kStop);
    EXPECT_EQ(support::readFile(dir / "test.IN"), "OLD\n");
}

}  // namespace
