// The report file is replaced whole: a run that is killed, fails to write, or
// ends on an error leaves the old report as it was, and two runs writing one
// report at once each leave a whole one.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/common/program_run.h"

namespace {

namespace fs = std::filesystem;

const std::string kOld = "1 THE REPORT OF AN EARLIER RUN\n";

std::string seawater() { return support::readFile(support::sourceFile("examples/SEAWATER.IN")); }

std::string repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// The names in the folder other than the ones given (temporaries left
// behind), each followed by a blank.
std::string othersIn(const fs::path& dir, const std::vector<std::string>& known) {
    std::string others;
    for (const fs::directory_entry& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (std::find(known.begin(), known.end(), name) == known.end()) others += name + " ";
    }
    return others;
}

// zelkor started in dir with its output on /dev/null; returns its process id.
pid_t startZelkor(const fs::path& dir, const std::vector<std::string>& args) {
    std::vector<std::string> words{support::binary("zelkor")};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        const int null = ::open("/dev/null", O_RDWR);
        ::dup2(null, STDIN_FILENO);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        if (::chdir(dir.c_str()) == 0) ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    return child;
}

int waitFor(pid_t child) {
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

// A run killed while it waits for more input, after it began its report: the
// old report stays, and a signal it can catch takes the half report with it.
TEST(ReportReplace, AKilledRunLeavesTheOldReport) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGKILL}) {
        for (const std::string jobs : {"1", "3"}) {
            SCOPED_TRACE(std::string(strsignal(signal)) + ", -j " + jobs);
            support::ScratchFolder d("report-killed");
            fs::copy_file(support::sourceFile("data/ZELKOR.DAT"), d.path / "ZELKOR.DAT");
            support::writeFile(d / "CASE.OUT", kOld);
            ASSERT_EQ(::mkfifo((d / "CASE.IN").c_str(), 0600), 0);
            const pid_t child = startZelkor(d.path, {"-q", "-j", jobs, "-o", "CASE.OUT", "CASE.IN"});
            // Opened once the run reads it; a run that never does fails the test, not hangs it.
            int fifo = -1;
            for (int i = 0; i < 2000 && fifo < 0; ++i) {
                fifo = ::open((d / "CASE.IN").c_str(), O_WRONLY | O_NONBLOCK);
                if (fifo < 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            if (fifo < 0) ::kill(child, SIGKILL);
            ASSERT_GE(fifo, 0);
            ::fcntl(fifo, F_SETFL, 0);
            const std::string first = seawater();
            ASSERT_EQ(::write(fifo, first.data(), first.size()), static_cast<ssize_t>(first.size()));
            // The report's temporary appears once the run has started it.
            bool started = false;
            for (int i = 0; i < 2000 && !started; ++i) {
                started = !othersIn(d.path, {"ZELKOR.DAT", "CASE.OUT", "CASE.IN"}).empty();
                if (!started) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            EXPECT_TRUE(started);
            ::kill(child, signal);
            const int status = waitFor(child);
            ::close(fifo);
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
            EXPECT_TRUE(support::readFile(d / "CASE.OUT") == kOld);
            if (signal != SIGKILL) {
                EXPECT_EQ(othersIn(d.path, {"ZELKOR.DAT", "CASE.OUT", "CASE.IN"}), "");
            }
        }
    }
}

// A file-size limit stands in for a full disk: the write fails, the run says
// so and exits 1, and the old report is as it was, with nothing beside it.
TEST(ReportReplace, AReportThatCannotBeWrittenWholeLeavesTheOldOne) {
    support::ScratchFolder d("report-limit");
    fs::copy_file(support::sourceFile("data/ZELKOR.DAT"), d.path / "ZELKOR.DAT");
    support::writeFile(d / "CASE.IN", repeated(seawater(), 3));
    for (const std::string jobs : {"1", "4"}) {
        SCOPED_TRACE("-j " + jobs);
        support::writeFile(d / "CASE.OUT", kOld);
        // 8 blocks of at least 512 bytes: far less than three reports.
        const support::ProgramRun r = support::runCommand(
            d.path,
            {"sh", "-c", "ulimit -f 8 && exec \"$0\" \"$@\"", support::binary("zelkor"), "-q", "-j", jobs, "CASE.IN"},
            "");
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, "     ERROR ON WRITING FILE CASE.OUT.\n");
        EXPECT_TRUE(support::readFile(d / "CASE.OUT") == kOld);
        EXPECT_EQ(othersIn(d.path, {"ZELKOR.DAT", "CASE.OUT", "CASE.IN"}), "");
    }
}

// A run that ends on an error after some samples (a line beyond the reader's
// bound) leaves the old report, not the samples before the error.
TEST(ReportReplace, ARunEndingOnAnErrorLeavesTheOldReport) {
    support::ScratchFolder d("report-error");
    fs::copy_file(support::sourceFile("data/ZELKOR.DAT"), d.path / "ZELKOR.DAT");
    support::writeFile(d / "CASE.IN", seawater() + std::string(70000, 'x') + "\n");
    support::writeFile(d / "CASE.OUT", kOld);
    const support::ProgramRun r = support::runCommand(d.path, {support::binary("zelkor"), "-q", "CASE.IN"}, "");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("IS LONGER THAN 65536 CHARACTERS"), std::string::npos) << r.err;
    EXPECT_TRUE(support::readFile(d / "CASE.OUT") == kOld);
    EXPECT_EQ(othersIn(d.path, {"ZELKOR.DAT", "CASE.OUT", "CASE.IN"}), "");
}

// Two runs on one report at once: each exits 0, and the report is the whole
// report of one of them, as each alone writes it.
TEST(ReportReplace, TwoRunsOnOneReportLeaveOneWholeReport) {
    support::ScratchFolder d("report-race");
    fs::copy_file(support::sourceFile("data/ZELKOR.DAT"), d.path / "ZELKOR.DAT");
    std::string sea = seawater();
    std::string other = sea;
    other.replace(0, other.find('\n'), " THE OTHER WATER");
    // Reports of megabytes, many writes each, of different lengths: written in
    // place, the longer one's end would stay after the shorter one.
    support::writeFile(d / "A.IN", repeated(sea, 400));
    support::writeFile(d / "B.IN", repeated(other, 100));
    for (const std::string input : {"A", "B"})
        ASSERT_EQ(waitFor(startZelkor(d.path, {"-q", "-j", "1", "-o", input + ".ALONE", input + ".IN"})), 0);
    const std::string a = support::readFile(d / "A.ALONE"), b = support::readFile(d / "B.ALONE");
    ASSERT_NE(a, b);
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        const pid_t first = startZelkor(d.path, {"-q", "-j", "2", "-o", "SAME.OUT", "A.IN"});
        const pid_t second = startZelkor(d.path, {"-q", "-j", "2", "-o", "SAME.OUT", "B.IN"});
        EXPECT_EQ(waitFor(first), 0);
        EXPECT_EQ(waitFor(second), 0);
        const std::string report = support::readFile(d / "SAME.OUT");
        EXPECT_TRUE(report == a || report == b) << report.size();
        EXPECT_EQ(othersIn(d.path, {"ZELKOR.DAT", "A.IN", "B.IN", "A.ALONE", "B.ALONE", "SAME.OUT"}), "");
    }
}

}  // namespace
