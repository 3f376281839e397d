// Replacing files: never through a link at the temporary's name, devices
// written in place, links kept, nothing left behind on failure, sets whole.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "layout/file_replace.h"
#include "layout/line_reader.h"
#include "tests/common/program_run.h"

namespace {

namespace fs = std::filesystem;
using support::readFile;
using support::writeFile;

bool replace(const std::string& path, const std::string& text) {
    std::string error;
    return layout::replaceFile(path, text, error);
}

TEST(FileReplace, ReplacesAFileKeepingItsPermissions) {
    support::ScratchFolder d("file-replace");
    writeFile(d / "X.IN", "old\n");
    fs::permissions(d / "X.IN", fs::perms(0640));
    ASSERT_TRUE(replace(d / "X.IN", "new\n"));
    EXPECT_EQ(readFile(d / "X.IN"), "new\n");
    EXPECT_EQ(fs::status(d / "X.IN").permissions(), fs::perms(0640));
    EXPECT_EQ(d.entries(), 1u);
}

TEST(FileReplace, ALinkAtTheOldTemporaryNameIsNotFollowed) {
    support::ScratchFolder d("file-replace");
    writeFile(d / "victim", "keep me\n");
    fs::create_symlink(d / "victim", d / "X.IN.tmp");
    writeFile(d / "X.IN", "old\n");
    // And a temporary left by a killed save blocks nothing.
    writeFile(d / ".X.IN.AbC123", "half a file");
    ASSERT_TRUE(replace(d / "X.IN", "new\n"));
    EXPECT_EQ(readFile(d / "X.IN"), "new\n");
    EXPECT_EQ(readFile(d / "victim"), "keep me\n");
    EXPECT_TRUE(fs::is_symlink(d / "X.IN.tmp"));
}

TEST(FileReplace, ALinkIsReplacedWhereItPointsAndStays) {
    support::ScratchFolder d("file-replace");
    fs::create_directories(d.path / "real");
    writeFile(d / "real/X.IN", "old\n");
    fs::create_symlink("real/X.IN", d / "X.IN");
    ASSERT_TRUE(replace(d / "X.IN", "new\n"));
    EXPECT_TRUE(fs::is_symlink(d / "X.IN"));
    EXPECT_EQ(readFile(d / "real/X.IN"), "new\n");
    // A link to a file not there yet makes the file where it points.
    fs::create_symlink("real/NEW.IN", d / "NEW.IN");
    ASSERT_TRUE(replace(d / "NEW.IN", "made\n"));
    EXPECT_TRUE(fs::is_symlink(d / "NEW.IN"));
    EXPECT_EQ(readFile(d / "real/NEW.IN"), "made\n");
}

TEST(FileReplace, ADeviceIsWrittenNotReplaced) {
    layout::FileReplacement file;
    ASSERT_TRUE(file.open("/dev/null")) << file.error();
    EXPECT_TRUE(file.direct());
    file.write("gone\n");
    EXPECT_TRUE(file.commit()) << file.error();
    struct stat st;
    ASSERT_EQ(::stat("/dev/null", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    // A full device is a failure, said as such.
    ASSERT_TRUE(file.open("/dev/full"));
    file.write("x");
    EXPECT_FALSE(file.commit());
    EXPECT_NE(file.error().find("/dev/full"), std::string::npos);
}

TEST(FileReplace, WhatCannotBeWrittenSaysSo) {
    support::ScratchFolder d("file-replace");
    fs::create_directories(d.path / "folder");
    layout::FileReplacement file;
    EXPECT_FALSE(file.open(d / "folder"));
    EXPECT_EQ(file.error(), "cannot write over the folder " + d / "folder");
    EXPECT_FALSE(file.open(d / "missing/X.IN"));
    EXPECT_EQ(file.error(), "cannot write " + d / "missing/X.IN" + ": No such file or directory");
    EXPECT_EQ(d.entries(), 1u);
}

// A file-size limit stands in for a full disk: the write fails half-way.
TEST(FileReplace, AFailedWriteLeavesTheOldFileAndNoTemporary) {
    support::ScratchFolder d("file-replace");
    writeFile(d / "X.IN", "old\n");
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{100, 100};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::string error;
        const bool replaced = layout::replaceFile(d / "X.IN", std::string(100000, 'x'), error);
        ::_exit(!replaced && error.rfind("cannot write", 0) == 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(readFile(d / "X.IN"), "old\n");
    EXPECT_EQ(d.entries(), 1u);
}

// A write lost through a bad layout is no replacement either.
TEST(FileReplace, ALostWriteLeavesTheOldFile) {
    support::ScratchFolder d("file-replace");
    writeFile(d / "X.IN", "old\n");
    layout::FileReplacement file;
    ASSERT_TRUE(file.open(d / "X.IN"));
    file.write("new\n");
    file.markFailed();
    EXPECT_FALSE(file.commit());
    EXPECT_EQ(readFile(d / "X.IN"), "old\n");
    EXPECT_EQ(d.entries(), 1u);
}

// A file the user may not write is not replaced, as it would not be written.
TEST(FileReplace, AProtectedFileIsRefused) {
    if (::geteuid() == 0) GTEST_SKIP() << "root may write any file";
    support::ScratchFolder d("file-replace");
    writeFile(d / "X.IN", "old\n");
    layout::FileReplacement file;
    fs::permissions(d / "X.IN", fs::perms(0444));
    EXPECT_FALSE(file.open(d / "X.IN"));
    EXPECT_EQ(file.error(), "cannot write " + d / "X.IN" + ": Permission denied");
    EXPECT_EQ(d.entries(), 1u);
}

TEST(FileReplace, ASetIsReplacedWholeOrNotAtAll) {
    support::ScratchFolder d("file-replace");
    writeFile(d / "a.csv", "old a\n");
    writeFile(d / "b.csv", "old b\n");
    layout::FileReplacement a, b, c;
    ASSERT_TRUE(a.open(d / "a.csv") && b.open(d / "b.csv") && c.open(d / "c.csv"));
    a.write("new a\n");
    b.write("new b\n");
    c.write("new c\n");
    // The third name is taken by a folder before the set is committed.
    fs::create_directories(d.path / "c.csv" / "inside");
    std::string error;
    EXPECT_FALSE(layout::commitAll({&a, &b, &c}, error));
    EXPECT_EQ(error.rfind("cannot replace " + d / "c.csv", 0), 0u) << error;
    EXPECT_EQ(readFile(d / "a.csv"), "old a\n");
    EXPECT_EQ(readFile(d / "b.csv"), "old b\n");
    EXPECT_EQ(d.entries(), 3u);

    fs::remove_all(d.path / "c.csv");
    ASSERT_TRUE(a.open(d / "a.csv") && b.open(d / "b.csv") && c.open(d / "c.csv"));
    a.write("new a\n");
    c.write("new c\n");
    EXPECT_TRUE(layout::commitAll({&a, &b, &c}, error)) << error;
    EXPECT_EQ(readFile(d / "a.csv"), "new a\n");
    EXPECT_EQ(readFile(d / "b.csv"), "");
    EXPECT_EQ(readFile(d / "c.csv"), "new c\n");
    EXPECT_EQ(d.entries(), 3u);
}

TEST(LineReader, LinesEndsAndTheBound) {
    std::stringbuf text("one\r\ntwo\n\n" + std::string(layout::kMaxLineLength, 'x') + "\n" +
                        std::string(layout::kMaxLineLength + 1, 'y') + "\nlast");
    layout::LineReader lines(text);
    std::string_view l;
    using S = layout::LineReader::Status;
    ASSERT_EQ(lines.next(l), S::Line);
    EXPECT_EQ(l, "one");
    ASSERT_EQ(lines.next(l), S::Line);
    EXPECT_EQ(l, "two");
    ASSERT_EQ(lines.next(l), S::Line);
    EXPECT_EQ(l, "");
    ASSERT_EQ(lines.next(l), S::Line);
    EXPECT_EQ(l.size(), layout::kMaxLineLength);
    EXPECT_EQ(lines.next(l), S::TooLong);
    EXPECT_EQ(lines.number(), 5);
}

TEST(LineReader, ALastLineWithoutItsEndIsMarked) {
    std::stringbuf text("a\nb");
    layout::LineReader lines(text);
    std::string_view l;
    ASSERT_EQ(lines.next(l), layout::LineReader::Status::Line);
    EXPECT_TRUE(lines.ended());
    ASSERT_EQ(lines.next(l), layout::LineReader::Status::Line);
    EXPECT_EQ(l, "b");
    EXPECT_FALSE(lines.ended());
    EXPECT_EQ(lines.next(l), layout::LineReader::Status::End);
}

TEST(LineReader, DevZeroStopsAtTheBound) {
    std::filebuf zero;
    ASSERT_TRUE(zero.open("/dev/zero", std::ios::in | std::ios::binary));
    layout::LineReader lines(zero);
    std::string_view l;
    EXPECT_EQ(lines.next(l), layout::LineReader::Status::TooLong);
    EXPECT_EQ(lines.number(), 1);
}

}  // namespace
