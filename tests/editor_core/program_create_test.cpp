// The editor's start: the first question, creating a file, the title check
// and the question after a file has been written.
#include <gtest/gtest.h>

#include "tests/editor_core/melvo_run.h"

namespace {

using namespace editor_test;

// Create, keep the title, close with the warning answered 0, exit.
std::string createAndClose(const std::string& base, const std::string& title = "",
                           const std::string& titleCheck = "N\n") {
    return "A\n" + base + "\n" + title + "\n" + titleCheck + "0\n0\n0\nA\n";
}

TEST(CreateFile, FreshDocumentWritesItsRecords) {
    EditorRun r = runEditor(createAndClose("test"));
    EXPECT_EQ(r.run.status, 0);
    EXPECT_EQ(support::readFile(r.dir / "test.IN"), freshFile(" test"));
    ASSERT_FALSE(r.lines.empty());
    EXPECT_EQ(r.lines.back(), kStop);
    // Greeting after 32 empty lines.
    ASSERT_GT(r.lines.size(), 33u);
    for (int i = 0; i < 32; ++i) EXPECT_EQ(r.lines[i], "");
    EXPECT_EQ(r.lines[32], "  [MELVO   REV 2.1]");
    EXPECT_EQ(r.lines[33], "");
    EXPECT_EQ(r.lines[34], "  CHOOSE ONE OF THE FOLLOWING:");
    EXPECT_EQ(r.lines[37], "  ENTER CHOICE (A OR B)");
    EXPECT_NE(r.run.out.find("     CREATING A FILE NAMED   test.IN"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(r.dir / "test.IN.tmp"));
}

TEST(CreateFile, BaseNamesAndDefaultTitles) {
    struct Case {
        std::string typed, file, title;
    };
    const Case cases[] = {
        {"test", "test.IN", " test"}, {"ABCDEFGH", "ABCDEFGH.IN", " ABCDEFGH"},
        {"AB CD", "AB.IN", " AB"},    {"ABCDEFGHIJ", "ABCDEFGH.IN", " ABCDEFGH"},  // eight characters are read
        {" X", " X.IN", "  X"},                                                    // the first character always counts
    };
    for (const Case& c : cases) {
        EditorRun r = runEditor(createAndClose(c.typed));
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(support::readFile(r.dir / c.file), freshFile(c.title));
    }
}

TEST(CreateFile, TypedTitleIsKept) {
    EditorRun r = runEditor(createAndClose("well", "SPRING WATER, MAY 1987"));
    EXPECT_EQ(support::readFile(r.dir / "well.IN"), freshFile("SPRING WATER, MAY 1987"));
}

TEST(TitleCheck, ChangingTheTitleAndItsDefault) {
    // y and an empty line: a blank and the 11 characters of the file name;
    // then Y again with a new title, then n.
    EditorRun r = runEditor(createAndClose("test", "FIRST", "y\n\nY\nSECOND TITLE\nn\n"));
    EXPECT_EQ(support::readFile(r.dir / "test.IN"), freshFile("SECOND TITLE"));
    EXPECT_EQ(occurrences(r.run.out, "THIS IS THE ONLY CHANCE THAT YOU WILL HAVE TO EDIT THE TITLE"), 3u);
    EXPECT_NE(
        r.run.out.find("  ENTER NEW TITLE (80 CHARACTERS MAXIMUM).\n  IF YOU ENTER RETURN, DEFAULT IS FILENAME.\n"),
        std::string::npos);
    EXPECT_NE(r.run.out.find("\n" + padded("  FIRST", 82) + "\n"), std::string::npos);
    EXPECT_NE(r.run.out.find("\n" + padded("   test.IN", 82) + "\n"), std::string::npos);

    EditorRun d = runEditor(createAndClose("test", "FIRST", "Y\n\nN\n"));
    EXPECT_EQ(support::readFile(d.dir / "test.IN"), freshFile(" test.IN"));
}

TEST(FirstAnswer, NeitherANorBIsFatal) {
    for (const char* typed : {"X\n", "\n", "C\ntest\n"}) {
        EditorRun r = runEditor(typed);
        SCOPED_TRACE(typed);
        EXPECT_EQ(r.run.status, 1);
        ASSERT_GE(r.lines.size(), 2u);
        EXPECT_EQ(r.lines[r.lines.size() - 2], "  *** FATAL ERROR -- YOU ENTERED NEITHER AN 'A' NOR A 'B'.***");
        EXPECT_EQ(r.lines.back(), kStop);
        EXPECT_TRUE(std::filesystem::is_empty(r.dir));
    }
}

TEST(EndOfFileQuestion, ExitOrAnotherFile) {
    EditorRun lower = runEditor("a\none\n\nN\n0\n0\n0\na\n");
    EXPECT_TRUE(std::filesystem::exists(lower.dir / "one.IN"));
    EXPECT_EQ(lower.lines.back(), kStop);
    EXPECT_EQ(lower.lines[lower.lines.size() - 2], "  ENTER CHOICE");

    EditorRun other = runEditor("A\none\n\nN\n0\n0\n0\nQ\n");
    ASSERT_GE(other.lines.size(), 2u);
    EXPECT_EQ(other.lines[other.lines.size() - 2], "  *** YOU ENTERED NEITHER AN 'A' NOR A 'B' -- DEFAULT IS EXIT ***");
    EXPECT_EQ(other.lines.back(), kStop);
}

TEST(EndOfFileQuestion, AnotherFileStartsFromAFreshDocument) {
    // First file edited from a file with options, then a second file created.
    EditorRun seed = runEditor("");
    support::writeFile(seed.dir / "old.IN", completeFile(" OLD", padded("CONC  90  .20000E+01") + "\n" +
                                                                     padded("DELH   7  .15000E+01") + "\n"));
    EditorRun r = runEditor("B\nold.IN\nN\n0\n0\nB\nA\nnew\n\nN\n0\n0\n0\nA\n", seed.dir);
    EXPECT_EQ(support::readFile(r.dir / "new.IN"), freshFile(" new"));
    EXPECT_EQ(occurrences(r.run.out, "[MELVO   REV 2.1]"), 2u);
}

}  // namespace
