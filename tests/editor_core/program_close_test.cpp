// Closing a file: the close question, the missing-information warning, and
// saving, including the files that cannot be written or are already there.
#include <gtest/gtest.h>

#include <unistd.h>

#include "tests/editor_core/melvo_run.h"

namespace {

using namespace editor_test;

const std::string kCreate = "A\ntest\n\nN\n";
const std::string kWarning = "  *** WARNING -- ZELKOR MAY NEED MORE INFORMATION THAN YOU HAVE PROVIDED ***";
const std::string kTryAgain = "  *** ERROR -- YOU MUST ENTER AN '0' OR A '1' -- TRY AGAIN ***";

std::filesystem::path withFile(const std::string& name, const std::string& text) {
    std::filesystem::path dir = support::scratchDir("melvo-close");
    support::writeFile(dir / name, text);
    return dir;
}

TEST(CloseQuestion, ReturnToMasterMenuAndUnreadableAnswers) {
    // X and 5 are refused without the choices again; 1 goes back to the master
    // menu; then the input ends: nothing has been written.
    EditorRun r = runEditor(kCreate + "0\nX\n5\n1\n");
    EXPECT_EQ(occurrences(r.run.out, kTryAgain + "\n"), 2u);
    EXPECT_EQ(occurrences(r.run.out, "     0 - CLOSE THE FILE\n"), 1u);
    EXPECT_EQ(occurrences(r.run.out, "ENTER YOUR SELECTION:"), 2u);
    EXPECT_EQ(r.lines.back(), kStop);
    EXPECT_FALSE(std::filesystem::exists(r.dir / "test.IN"));
}

TEST(CloseQuestion, FreshDocumentListsWhatIsMissing) {
    EditorRun r = runEditor(kCreate + "0\n0\n1\n0\nA\n");
    const std::string list =
        "  CONCENTRATION UNITS HAVE NOT BEEN SPECIFIED\n"
        "  ALKALINITY INPUT OPTION HAS NOT BEEN SELECTED\n"
        "  EQUATION FOR CALCULATING ACTIVITY COEFFICIENTS\n"
        "      OF UNCHARGED SPECIES HAS NOT BEEN SPECIFIED\n"
        "  ENTER 0 TO CLOSE OR 1 FOR MASTER MENU\n";
    EXPECT_NE(r.run.out.find(kWarning +
                             "\n  VERIFY -0- TO CLOSE ANYWAY OR SELECT -1- FOR A DISPLAY OF MISSING "
                             "INFORMATION\n" +
                             list),
              std::string::npos);
    EXPECT_EQ(r.run.out.find("SOURCE OF CALCULATED PE"), std::string::npos);
    // Once warned, 0 closes without a second warning.
    EXPECT_EQ(occurrences(r.run.out, kWarning), 1u);
    EXPECT_EQ(support::readFile(r.dir / "test.IN"), freshFile(" test"));
}

TEST(CloseQuestion, PeSourceMissingWhenAPotentialIsGiven) {
    // Coded choices set, pe source 9 and a corrected Eh of 0.5.
    std::string file = completeFile(" REDOX");
    file.replace(81 + 14, 7, "  0.500");
    file.replace(81 + 52, 1, "9");
    std::filesystem::path dir = withFile("redox.IN", file);
    EditorRun r = runEditor("B\nredox.IN\nN\n0\n0\n1\n0\nA\n", dir);
    EXPECT_NE(r.run.out.find("MISSING INFORMATION\n  SOURCE OF CALCULATED PE NOT SPECIFIED\n"
                             "  ENTER 0 TO CLOSE OR 1 FOR MASTER MENU\n"),
              std::string::npos);
    std::string saved = file;
    saved.replace(81 + 14, 7, "   .500");  // F7.3 writes no zero ahead of the point
    EXPECT_EQ(support::readFile(dir / "redox.IN"), saved);
}

TEST(CloseQuestion, AnyOtherAnswerToTheWarningCountsAsWarned) {
    EditorRun r = runEditor(kCreate + "0\n0\n5\n0\nA\n");
    EXPECT_EQ(occurrences(r.run.out, kWarning), 1u);
    EXPECT_EQ(r.run.out.find("CONCENTRATION UNITS HAVE NOT"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(r.dir / "test.IN"));

    EditorRun back = runEditor(kCreate + "0\n0\nX\n1\n0\n0\n0\nA\n");  // unreadable: back to the question
    EXPECT_EQ(occurrences(back.run.out, kTryAgain), 1u);
    EXPECT_EQ(occurrences(back.run.out, kWarning), 2u);  // warned again after the master menu
    EXPECT_TRUE(std::filesystem::exists(back.dir / "test.IN"));
}

TEST(CloseQuestion, CompleteDocumentClosesWithoutWarning) {
    std::filesystem::path dir = withFile("full.IN", completeFile(" FULL"));
    EditorRun r = runEditor("B\nfull.IN\nN\n0\n0\nA\n", dir);
    EXPECT_EQ(r.run.out.find(kWarning), std::string::npos);
    EXPECT_EQ(support::readFile(dir / "full.IN"), completeFile(" FULL"));
}

TEST(SaveFaults, ExistingFileIsNotReplacedUnasked) {
    std::filesystem::path dir = withFile("test.IN", "KEEP ME\n");
    EditorRun no = runEditor(kCreate + "0\n0\n0\nN\n", dir);
    EXPECT_NE(no.run.out.find("  FILE test.IN ALREADY EXISTS -- REPLACE IT?  (Y/N)\n"), std::string::npos);
    EXPECT_EQ(occurrences(no.run.out, "ENTER YOUR SELECTION:"), 2u);  // back to the master menu
    EXPECT_EQ(support::readFile(dir / "test.IN"), "KEEP ME\n");

    EditorRun yes = runEditor(kCreate + "0\n0\n0\ny\nA\n", dir);
    EXPECT_EQ(support::readFile(dir / "test.IN"), freshFile(" test"));
    EXPECT_EQ(yes.lines.back(), kStop);
}

// Runs melvo unable to write any byte to a file, as on a full disk; its
// answers still reach the test through a pipe.
EditorRun runEditorOnAFullDisk(const std::string& script, const std::filesystem::path& dir) {
    const std::filesystem::path bin = support::scratchDir("melvo-full-disk");
    const std::filesystem::path wrapper = bin / "melvo-full-disk";
    support::writeFile(wrapper,
                       "#!/bin/sh\n(trap '' XFSZ; ulimit -f 0; exec '" + support::binary("melvo") + "') | cat\n");
    std::filesystem::permissions(wrapper, std::filesystem::perms(0755));
    EditorRun r;
    r.dir = dir;
    r.run = support::runIn(dir, wrapper.string(), script, 20);
    r.lines = splitLines(r.run.out);
    std::filesystem::remove_all(bin);
    return r;
}

std::size_t entries(const std::filesystem::path& dir) {
    return std::size_t(std::distance(std::filesystem::directory_iterator(dir), {}));
}

TEST(SaveFaults, FullDiskKeepsTheDocumentAndTheOldFile) {
    std::filesystem::path dir = withFile("test.IN", "OLD CONTENTS\n");
    // Closed twice in one session: both saves fail, the document stays.
    EditorRun r = runEditorOnAFullDisk(kCreate + "0\n0\n0\nY\n\n0\n0\n0\nY\n\n", dir);
    EXPECT_EQ(occurrences(r.run.out, "  *** ERROR -- CAN'T WRITE test.IN -- NOTHING HAS BEEN SAVED ***\n"), 2u);
    EXPECT_EQ(occurrences(r.run.out, "ENTER YOUR SELECTION:"), 3u);
    EXPECT_EQ(support::readFile(dir / "test.IN"), "OLD CONTENTS\n");
    EXPECT_EQ(entries(dir), 1u);  // no temporary file left
    EXPECT_EQ(r.lines.back(), kStop);

    // Once writing works the same document is written whole.
    EditorRun again = runEditor(kCreate + "0\n0\n0\nY\nA\n", dir);
    EXPECT_EQ(support::readFile(dir / "test.IN"), freshFile(" test"));
    std::filesystem::remove_all(dir);
}

TEST(SaveFaults, ALinkAtTheOldTemporaryNameIsLeftAlone) {
    // Saves once went through test.IN.tmp: a link there overwrote its target.
    std::filesystem::path dir = withFile("test.IN", "OLD CONTENTS\n");
    support::writeFile(dir / "victim", "KEEP ME\n");
    std::filesystem::create_symlink(dir / "victim", dir / "test.IN.tmp");
    std::filesystem::create_directories(dir / ".test.IN.tmp");
    EditorRun r = runEditor(kCreate + "0\n0\n0\nY\nA\n", dir);
    EXPECT_EQ(support::readFile(dir / "test.IN"), freshFile(" test"));
    EXPECT_EQ(support::readFile(dir / "victim"), "KEEP ME\n");
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "test.IN.tmp"));
    EXPECT_EQ(entries(dir), 4u);
    std::filesystem::remove_all(dir);
}

TEST(SaveFaults, UnwritablePlaceGivesAMessageAndTheMasterMenu) {
    // A folder stands where the new file would go: it cannot be replaced.
    std::filesystem::path dir = support::scratchDir("melvo-close");
    std::filesystem::create_directories(dir / "test.IN" / "inside");
    EditorRun r = runEditor(kCreate + "0\n0\n0\nY\n\n", dir);
    EXPECT_NE(r.run.out.find("CAN'T WRITE test.IN"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "test.IN" / "inside"));
    EXPECT_EQ(entries(dir), 1u);
    EXPECT_EQ(r.lines.back(), kStop);
    std::filesystem::remove_all(dir);
}

}  // namespace
