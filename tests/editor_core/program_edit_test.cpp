// Editing an existing file: loading, the display page by page, and saving it
// back unchanged.
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/editor_core/melvo_run.h"

namespace {

using namespace editor_test;

const std::string kMore = "  *** ENTER ANY CHARACTER FOR MORE ***";

std::string delhRecords(int n) {
    std::string text;
    for (int k = 1; k <= n; ++k) {
        char line[32];
        std::snprintf(line, sizeof line, "DELH %3d  .%d0000E+01", k, k % 10);
        text += padded(line) + "\n";
    }
    return text;
}

std::filesystem::path withFile(const std::string& name, const std::string& text) {
    std::filesystem::path dir = support::scratchDir("melvo-edit");
    support::writeFile(dir / name, text);
    return dir;
}

// Index of the first line equal to text at or after from, or lines.size().
std::size_t find(const std::vector<std::string>& lines, const std::string& text, std::size_t from = 0) {
    for (std::size_t i = from; i < lines.size(); ++i)
        if (lines[i] == text) return i;
    return lines.size();
}

TEST(EditFile, LoadedFileSavedUnchangedIsTheSameFile) {
    const std::string options = padded("CONC  17  .25000E+00") + "\n" + padded("CONC  86  .15000E+01") + "\n" +
                                "EROR      .50000E-03     .10000E-02     .10000E-02     .10000E-02     .10000E-02\n" +
                                padded("DELH  12 -.42000E+01") + "\n" + padded("TABL 150  .83300E+01") + "\n" +
                                "LOGK  60 -.25000E+01     .10000E-01     .00000E+00     .00000E+00     .00000E+00"
                                "     .00000E+00\n";
    std::string file = completeFile(" EDITED", options);
    file.replace(81 + 59, 6, " 18  2");
    std::string lists;
    for (int k = 1; k <= 16; ++k) lists += "  1" + std::to_string(k < 10 ? 0 : 1) + std::to_string(k % 10);
    lists += "\n  117  118\n   44  193\n";
    file.insert(4 * 81, lists);
    std::filesystem::path dir = withFile("ed.IN", file);
    EditorRun r = runEditor("B\ned.IN\nN\n0\n0\nA\n", dir);
    EXPECT_EQ(support::readFile(dir / "ed.IN"), file);
    EXPECT_NE(r.run.out.find("      EDITING A FILE NAMED   ed.IN"), std::string::npos);
    EXPECT_NE(r.run.out.find("  WHAT IS THE NAME OF THE FILE THAT YOU WISH TO EDIT?\n"), std::string::npos);
}

TEST(EditFile, FileThatCannotBeOpenedStopsTheProgram) {
    EditorRun r = runEditor("B\nnothere.IN\n");
    ASSERT_GE(r.lines.size(), 4u);
    std::size_t n = r.lines.size();
    EXPECT_EQ(r.lines[n - 4], "  *** FATAL ERROR -- CAN'T OPENnothere.IN  ***");
    EXPECT_EQ(r.lines[n - 3], "CHECK TO SEE THAT YOU ARE CORRECTLY TYPING THE FILENAME");
    EXPECT_EQ(r.lines[n - 2], "AND BE SURE THAT THE FILE IS CLOSED.");
    EXPECT_EQ(r.lines[n - 1], kStop);
}

TEST(EditFile, ShortOrUnreadableFileKeepsWhatWasLoaded) {
    std::string file = completeFile(" SHORT");
    std::filesystem::path dir = withFile("short.IN", file.substr(0, 2 * 81));
    EditorRun r = runEditor("B\nshort.IN\nN\n0\n0\nA\n", dir);
    std::size_t notice =
        find(r.lines, "  *** WARNING -- short.IN ENDS BEFORE ITS END RECORD; WHAT WAS READ IS KEPT ***");
    ASSERT_LT(notice, r.lines.size());
    EXPECT_EQ(r.lines[notice + 1], "  THIS IS THE ONLY CHANCE THAT YOU WILL HAVE TO EDIT THE TITLE");
    // Title and analysis record kept, concentrations as initial, closed without a warning.
    std::string expected = file;
    expected.replace(2 * 81, 81,
                     padded("  .00000E+00  .00000E+00  .00000E+00  .00000E+00  .00000E+00  .00000E+00") + "\n");
    expected.replace(3 * 81, 81,
                     padded("  .00000E+00  .00000E+00  .00000E+00  .00000E+00  .00000E+00  .00000E+00") + "\n");
    EXPECT_EQ(support::readFile(dir / "short.IN"), expected);

    std::string bad = file + "not read\n";
    bad.insert(4 * 81, padded("DELH   3  .10000E+01") + "\n" + padded("DELH   4  ONE") + "\n");
    std::filesystem::path badDir = withFile("bad.IN", bad);
    EditorRun b = runEditor("B\nbad.IN\nN\n1\n0\n", badDir);
    EXPECT_LT(
        find(b.lines, "  *** WARNING -- A RECORD OF bad.IN COULD NOT BE READ; WHAT WAS READ BEFORE IT IS KEPT ***"),
        b.lines.size());
    EXPECT_LT(find(b.lines, "  " + padded("DELH   3  .10000E+01")), b.lines.size());
    EXPECT_EQ(b.run.out.find("DELH   4"), std::string::npos);
    EXPECT_EQ(support::readFile(badDir / "bad.IN"), bad);  // nothing written without a close
}

TEST(Display, RecordsStandOneColumnInAndEndWithTheMasterMenuPrompt) {
    std::filesystem::path dir = withFile("d.IN", completeFile(" SHOWN", padded("CONC  90  .20000E+01") + "\n"));
    EditorRun r = runEditor("B\nd.IN\nN\n1\n0\n", dir);
    std::size_t header = find(r.lines, "  FILENAME:  d.IN       ");
    ASSERT_LT(header + 8, r.lines.size());
    for (std::size_t i = header - 42; i < header; ++i) EXPECT_EQ(r.lines[i], "");
    std::vector<std::string> file = splitLines(completeFile(" SHOWN"));
    for (int k = 0; k < 4; ++k) EXPECT_EQ(r.lines[header + 1 + k], " " + file[k]);
    EXPECT_EQ(r.lines[header + 5], "  " + padded("CONC  90  .20000E+01"));
    EXPECT_EQ(r.lines[header + 6], "");
    EXPECT_EQ(r.lines[header + 7], "  *** ENTER A ZERO FOR MASTER MENU ***");
    EXPECT_EQ(occurrences(r.run.out, "ENTER YOUR SELECTION:"), 2u);
    EXPECT_EQ(r.run.out.find(kMore), std::string::npos);

    // Without option records the open line holds one blank.
    support::writeFile(dir / "d.IN", completeFile(" SHOWN"));
    EditorRun bare = runEditor("B\nd.IN\nN\n1\nX\n", dir);  // a non-numeric answer also goes back
    std::size_t h = find(bare.lines, "  FILENAME:  d.IN       ");
    EXPECT_EQ(occurrences(bare.run.out, "ENTER YOUR SELECTION:"), 2u);
    ASSERT_LT(h + 6, bare.lines.size());
    EXPECT_EQ(bare.lines[h + 5], " ");
    EXPECT_EQ(bare.lines[h + 6], "  *** ENTER A ZERO FOR MASTER MENU ***");
}

// The line numbers (counted from the header) of the pauses of a display.
std::vector<std::size_t> pausesAfterHeader(const EditorRun& r, const std::string& header) {
    std::vector<std::size_t> at;
    std::size_t first = find(r.lines, header);
    for (std::size_t i = first; i < r.lines.size(); ++i)
        if (r.lines[i] == kMore) at.push_back(i - first);
    return at;
}

TEST(Display, PagesOfTwentyOneLinesWhenOnlyShowing) {
    std::filesystem::path dir = withFile("p.IN", completeFile(" PAGES", delhRecords(30)));
    EditorRun r = runEditor("B\np.IN\nN\n1\n\n0\n", dir);
    // Header, 4 records, then 17 DELH records fill the first page: the pause
    // follows on line 22 after the header, then the header again.
    std::vector<std::size_t> pauses = pausesAfterHeader(r, "  FILENAME:  p.IN       ");
    ASSERT_EQ(pauses.size(), 1u);
    EXPECT_EQ(pauses[0], 22u);
    std::size_t header = find(r.lines, "  FILENAME:  p.IN       ");
    EXPECT_EQ(r.lines[header + 21].substr(0, 9), " DELH  17");
    EXPECT_EQ(r.lines[header + 23], "  FILENAME:  p.IN       ");
    EXPECT_EQ(r.lines[header + 24].substr(0, 9), " DELH  18");
    EXPECT_EQ(r.lines[header + 36].substr(0, 9), " DELH  30");
    EXPECT_EQ(r.lines[header + 38], "  *** ENTER A ZERO FOR MASTER MENU ***");

    // 38 records: a second pause 21 records after the first.
    std::filesystem::path more = withFile("p.IN", completeFile(" PAGES", delhRecords(38)));
    EditorRun m = runEditor("B\np.IN\nN\n1\n\n\n0\n", more);
    std::vector<std::size_t> twice = pausesAfterHeader(m, "  FILENAME:  p.IN       ");
    ASSERT_EQ(twice.size(), 2u);
    EXPECT_EQ(twice[1] - twice[0], 23u);  // header and 21 records between them
    // Exactly at the end of a page the last pause is followed by the master-menu prompt.
    EXPECT_EQ(m.lines[find(m.lines, "  FILENAME:  p.IN       ") + twice[1] + 1], "  FILENAME:  p.IN       ");
}

TEST(Display, PagesOfEighteenLinesWhenClosingAndRoomForTheQuestion) {
    std::filesystem::path dir = withFile("c.IN", completeFile(" CLOSE", delhRecords(30)));
    EditorRun r = runEditor("B\nc.IN\nN\n0\n\n\n1\n", dir);
    // 14 records on the first page; 16 on the second leave 2 lines, so the
    // close question waits for another pause.
    std::vector<std::size_t> pauses = pausesAfterHeader(r, "  FILENAME:  c.IN       ");
    ASSERT_EQ(pauses.size(), 2u);
    EXPECT_EQ(pauses[0], 19u);
    EXPECT_EQ(pauses[1], 19u + 1 + 16 + 1);
    std::size_t header = find(r.lines, "  FILENAME:  c.IN       ");
    EXPECT_EQ(r.lines[header + pauses[1] + 1], "");
    EXPECT_EQ(r.lines[header + pauses[1] + 2], "  CHOOSE ONE OF THE FOLLOWING:");
}

TEST(Display, KeynumberListsSetTheLinesLeft) {
    // 20 species keynumbers (2 lines): 21 - 2 = 19 DELH records on the first page.
    std::string file = completeFile(" LISTS", delhRecords(25));
    file.replace(81 + 59, 3, " 20");
    std::string list;
    for (int k = 1; k <= 20; ++k)
        list += (k < 10 ? "    " : "   ") + std::to_string(k) + (k == 16 || k == 20 ? "\n" : "");
    file.insert(4 * 81, list);
    std::filesystem::path dir = withFile("l.IN", file);
    EditorRun r = runEditor("B\nl.IN\nN\n1\n\n0\n", dir);
    std::size_t header = find(r.lines, "  FILENAME:  l.IN       ");
    EXPECT_EQ(r.lines[header + 5].substr(0, 7), "      1");  // two columns in
    EXPECT_EQ(r.lines[header + 6], "    17   18   19   20");
    std::vector<std::size_t> pauses = pausesAfterHeader(r, "  FILENAME:  l.IN       ");
    ASSERT_EQ(pauses.size(), 1u);
    EXPECT_EQ(pauses[0], 1u + 4 + 2 + 19);
}

}  // namespace
