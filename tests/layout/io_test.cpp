// Files and strings as record sinks and sources.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "layout/io.h"
#include "tests/common/program_run.h"

namespace {

TEST(FileIo, RecordsRoundTripAndOpenLinesJoin) {
    auto dir = support::scratchDir("layout_io");
    auto path = (dir / "OUT.TXT").string();
    layout::FileSink out;
    ASSERT_TRUE(out.open(path));
    out.put("FIRST", true);
    out.put("PROMPT: ", false);
    out.put("ANSWER", true);
    out.put("", true);
    EXPECT_TRUE(out.close());
    EXPECT_EQ(support::readFile(path), "FIRST\nPROMPT: ANSWER\n\n");

    layout::FileSource in;
    ASSERT_TRUE(in.open(path));
    std::string_view r;
    ASSERT_TRUE(in.next(r));
    EXPECT_EQ(r, "FIRST");
    ASSERT_TRUE(in.next(r));
    in.backspace();
    ASSERT_TRUE(in.next(r));
    EXPECT_EQ(r, "PROMPT: ANSWER");
    ASSERT_TRUE(in.next(r));
    EXPECT_EQ(r, "");
    EXPECT_FALSE(in.next(r));
    EXPECT_FALSE(in.failed());
}

TEST(FileIo, CarriageReturnsAndALastLineWithoutNewline) {
    auto dir = support::scratchDir("layout_io_crlf");
    auto path = dir / "IN.TXT";
    support::writeFile(path, "AB\r\n\r\nLAST");
    layout::FileSource in;
    ASSERT_TRUE(in.open(path.string()));
    std::string_view r;
    ASSERT_TRUE(in.next(r));
    EXPECT_EQ(r, "AB");
    ASSERT_TRUE(in.next(r));
    EXPECT_EQ(r, "");
    ASSERT_TRUE(in.next(r));
    EXPECT_EQ(r, "LAST");
    EXPECT_FALSE(in.next(r));
}

TEST(FileIo, MissingFileDoesNotOpen) {
    auto dir = support::scratchDir("layout_io_missing");
    layout::FileSource in;
    EXPECT_FALSE(in.open((dir / "NONE.DAT").string()));
    std::string_view r;
    EXPECT_FALSE(in.next(r));
    layout::FileSink out;
    EXPECT_FALSE(out.open((dir / "NO" / "SUCH" / "DIR.OUT").string()));
    out.put("LOST", true);  // writing to a sink that never opened is harmless
}

// The system would see "AB" in "AB\0.IN" and open that file instead.
TEST(FileIo, ANameHoldingANulByteOpensNothing) {
    const std::filesystem::path dir = support::scratchDir("io-nul");
    support::writeFile(dir / "AB", "KEPT\n");
    const std::string name = (dir / "AB").string() + std::string(1, '\0') + ".IN";
    layout::FileSource in;
    EXPECT_FALSE(in.open(name));
    layout::FileSink out;
    EXPECT_FALSE(out.open(name));
    EXPECT_EQ(support::readFile(dir / "AB"), "KEPT\n");
    std::filesystem::remove_all(dir);
}

// Lines up to the bound read whole (a carriage return before the newline does
// not count); the first longer line stops the reading, numbered, and reading
// stays stopped. The numbers count lines, a backspace steps back one.
TEST(FileIo, ALineBeyondTheBoundStopsTheReading) {
    const std::filesystem::path dir = support::scratchDir("io-long");
    const std::string atBound(layout::kMaxLineLength, 'x');
    support::writeFile(dir / "IN.TXT", "A\n" + atBound + "\r\n" + atBound + "y\nAFTER\n");
    layout::FileSource in;
    ASSERT_TRUE(in.open((dir / "IN.TXT").string()));
    std::string_view r;
    ASSERT_TRUE(in.next(r));
    ASSERT_TRUE(in.next(r));
    EXPECT_EQ(r.size(), layout::kMaxLineLength);
    EXPECT_EQ(in.lineNumber(), 2u);
    in.backspace();
    EXPECT_EQ(in.lineNumber(), 1u);
    ASSERT_TRUE(in.next(r));
    EXPECT_FALSE(in.lineTooLong());
    EXPECT_FALSE(in.next(r));
    EXPECT_TRUE(in.lineTooLong());
    EXPECT_FALSE(in.failed());
    EXPECT_EQ(in.lineNumber(), 3u);
    EXPECT_FALSE(in.next(r));  // AFTER is never reached
    EXPECT_EQ(in.lineNumber(), 3u);

    // A last line without its newline is held to the same bound.
    support::writeFile(dir / "LAST.TXT", atBound + "y");
    ASSERT_TRUE(in.open((dir / "LAST.TXT").string()));
    EXPECT_FALSE(in.next(r));
    EXPECT_TRUE(in.lineTooLong());
    EXPECT_EQ(in.lineNumber(), 1u);
}

// An endless line (a device that never ends its line) stops at the bound.
TEST(FileIo, AnEndlessLineStops) {
    layout::FileSource in(16);
    ASSERT_TRUE(in.open("/dev/zero"));
    std::string_view r;
    EXPECT_FALSE(in.next(r));
    EXPECT_TRUE(in.lineTooLong());
    EXPECT_EQ(in.lineNumber(), 1u);
}

TEST(StringIo, EmptyTextHasNoRecordsAndANewlineMakesOne) {
    std::string_view r;
    layout::StringSource none("");
    EXPECT_FALSE(none.next(r));
    layout::StringSource one("\n");
    ASSERT_TRUE(one.next(r));
    EXPECT_EQ(r, "");
    EXPECT_FALSE(one.next(r));
}

// A text held in memory keeps the bound of a file.
TEST(StringIo, ALineBeyondTheBoundStopsTheReading) {
    const std::string atBound(layout::kMaxLineLength, 'x');
    layout::StringSource in("A\n" + atBound + "\r\n" + atBound + "y\nAFTER\n");
    std::string_view r;
    ASSERT_TRUE(in.next(r));
    ASSERT_TRUE(in.next(r));
    EXPECT_EQ(r.size(), layout::kMaxLineLength);
    in.backspace();
    EXPECT_EQ(in.lineNumber(), 1u);
    ASSERT_TRUE(in.next(r));
    EXPECT_EQ(in.lineNumber(), 2u);
    EXPECT_FALSE(in.next(r));
    EXPECT_TRUE(in.lineTooLong());
    EXPECT_EQ(in.lineNumber(), 3u);
    EXPECT_FALSE(in.next(r));  // AFTER is never reached
}

// A new file is never written over anything that holds its name.
TEST(FileIo, OpenNewRefusesATakenName) {
    const std::filesystem::path dir = support::scratchDir("io-open-new");
    support::writeFile(dir / "TAKEN", "KEPT\n");
    std::filesystem::create_symlink(dir / "TARGET", dir / "LINK");
    layout::FileSink out;
    EXPECT_FALSE(out.openNew((dir / "TAKEN").string()));
    EXPECT_FALSE(out.openNew((dir / "LINK").string()));
    EXPECT_FALSE(std::filesystem::exists(dir / "TARGET"));
    ASSERT_TRUE(out.openNew((dir / "FREE").string()));
    out.put("NEW", true);
    EXPECT_TRUE(out.close());
    EXPECT_EQ(support::readFile(dir / "FREE"), "NEW\n");
    EXPECT_EQ(support::readFile(dir / "TAKEN"), "KEPT\n");
    std::filesystem::remove_all(dir);
}

}  // namespace
