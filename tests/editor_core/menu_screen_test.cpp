// The menu page and the master menu drawn on it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layout/io.h"
#include "input_file/editor_document.h"
#include "melvo/menu_screen.h"
#include "melvo/menus.h"
#include "tests/common/program_run.h"

namespace {

using support::splitLines;

TEST(MenuScreen, PlacingTextBlanksTheRestOrOnlyItsOwnColumns) {
    melvo::MenuScreen screen;
    screen.blankTemplate.set(std::string(80, '.'));
    melvo::clearScreen(screen);
    EXPECT_EQ(screen.page(23).view(), std::string(78, '.'));
    melvo::putText(screen, 2, 5, "ABC");
    EXPECT_EQ(screen.page(2).view(), "....ABC" + std::string(71, ' '));
    melvo::overwriteText(screen, 2, 1, "xy");
    EXPECT_EQ(screen.page(2).view().substr(0, 8), "xy..ABC ");
    melvo::putText(screen, 3, 76, "12345");  // cut at column 78
    EXPECT_EQ(screen.page(3).view().substr(72), "...123");
    melvo::putText(screen, 0, 1, "X");  // off the page: nothing happens
    melvo::putText(screen, 24, 1, "X");
    melvo::putText(screen, 4, 79, "X");
    EXPECT_EQ(screen.page(4).view(), std::string(78, '.'));
}

TEST(MenuScreen, ShowWritesTwoEmptyLinesAndTwentyThreePaddedLines) {
    melvo::MenuScreen screen;
    screen.blankTemplate.clear();
    melvo::clearScreen(screen);
    melvo::putText(screen, 1, 6, "TOP");
    layout::StringSource in;
    layout::StringSink out;
    melvo::Console console(in, out);
    melvo::showScreen(screen, console);
    std::vector<std::string> shown = splitLines(out.text());
    ASSERT_EQ(shown.size(), 25u);
    EXPECT_EQ(shown[0], "");
    EXPECT_EQ(shown[1], "");
    EXPECT_EQ(shown[2], "     TOP" + std::string(70, ' '));
    for (std::size_t i = 2; i < 25; ++i) EXPECT_EQ(shown[i].size(), 78u);
}

struct MasterRun {
    input_file::EditorDocument doc;
    int next = -1;  // the choice, as the menu protocol numbers it
    layout::StringSink out;
    std::vector<std::string> shown;
};

MasterRun runMaster(const std::string& typed, bool editing, const std::string& title = " test") {
    MasterRun r;
    r.doc.fileName.set("test.IN");
    r.doc.title.set(title);
    r.doc.editingExisting = editing;
    layout::StringSource in(typed);
    melvo::Console console(in, r.out);
    melvo::MenuScreen screen;
    const melvo::MasterChoice choice = melvo::masterMenu(r.doc, screen, console);
    if (!console.ended) r.next = static_cast<int>(choice);
    r.shown = splitLines(r.out.text());
    return r;
}

TEST(MasterMenu, NewAndEditedFileHeadings) {
    MasterRun created = runMaster("3\n", false);
    ASSERT_EQ(created.shown.size(), 25u);
    EXPECT_EQ(created.next, 3);
    EXPECT_EQ(created.shown[2 + 5].substr(0, 40), "     CREATING A FILE NAMED   test.IN    ");
    EXPECT_EQ(created.shown[2 + 22].substr(0, 26), "     ENTER YOUR SELECTION:");
    EXPECT_EQ(created.shown[2 + 13].substr(9, 38), "0 - CLOSE THIS FILE (INCLUDES DISPLAY)");
    MasterRun edited = runMaster("0\n", true);
    EXPECT_EQ(edited.next, 0);
    EXPECT_EQ(edited.shown[2 + 5].substr(0, 40), "      EDITING A FILE NAMED   test.IN    ");
}

TEST(MasterMenu, LongTitleShowsItsFirst78Characters) {
    std::string title;
    for (int i = 0; i < 80; ++i) title += static_cast<char>('A' + i % 26);
    MasterRun r = runMaster("6\n", false, title);
    EXPECT_EQ(r.shown[2 + 7], title.substr(0, 78));
    EXPECT_EQ(r.next, 6);
}

TEST(MasterMenu, ResponsesOutsideZeroToSixShowTheErrorText) {
    MasterRun r = runMaster("-1\n7\n6\n", false);
    EXPECT_EQ(r.next, 6);
    ASSERT_EQ(r.shown.size(), 75u);  // the screen shown three times
    const std::string error = "     *** ERROR -- YOUR RESPONSE WAS NOT UNDERSTOOD; TRY AGAIN *";
    EXPECT_EQ(r.shown[2 + 21].substr(0, error.size()), std::string(error.size(), ' '));
    EXPECT_EQ(r.shown[25 + 2 + 21].substr(0, error.size()), error);
    EXPECT_EQ(r.shown[50 + 2 + 21].substr(0, error.size()), error);
    EXPECT_EQ(r.shown[50 + 2 + 5], r.shown[2 + 5]);  // the rest unchanged
}

TEST(MasterMenu, EndOfInputReturnsAtOnce) {
    MasterRun r = runMaster("9\n", false);
    EXPECT_EQ(r.next, -1);
    EXPECT_EQ(r.shown.size(), 50u);
}

}  // namespace
