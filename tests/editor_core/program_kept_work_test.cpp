// Nothing the user has is lost: the samples after the edited one, work not yet
// written when the input ends or a stop signal comes, and lines too long to read.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "tests/editor_core/melvo_run.h"

namespace {

using namespace editor_test;
namespace fs = std::filesystem;

const std::string kSierra = support::readFile(support::sourceFile("examples/SIERRA.IN"));
// The second sample of the example: from the first end record on.
std::string afterFirstSample(const std::string& file) {
    const std::string end = std::string(80, ' ') + "\n";
    return file.substr(file.find(end) + end.size());
}

const std::string kKeptNote =
    "  *** NOTE -- SIERRA.IN HOLDS 2 SAMPLES; YOU EDIT THE FIRST, THE OTHERS ARE KEPT AS THEY ARE ***";

TEST(FurtherSamples, SavedBackAfterTheEditedSampleByteForByte) {
    const fs::path dir = support::scratchDir("melvo-samples");
    support::writeFile(dir / "SIERRA.IN", kSierra);
    EditorRun r = runEditor("B\nSIERRA.IN\nN\n0\n0\nA\n", dir);
    EXPECT_EQ(r.run.status, 0);
    EXPECT_EQ(occurrences(r.run.out, kKeptNote + "\n"), 1u);
    const std::string saved = support::readFile(dir / "SIERRA.IN");
    EXPECT_EQ(afterFirstSample(saved), afterFirstSample(kSierra));
    EXPECT_EQ(saved.substr(0, 80), kSierra.substr(0, 80));

    // An edit changes the first sample only; the others keep even their line ends.
    std::string crlf;
    for (char c : afterFirstSample(kSierra)) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const std::string mixed = kSierra.substr(0, kSierra.size() - afterFirstSample(kSierra).size()) + crlf + "\n\n";
    support::writeFile(dir / "SIERRA.IN", mixed);
    r = runEditor("B\nSIERRA.IN\nN\n4\n430\n7.1\n0\n0\n0\nA\n", dir);
    EXPECT_EQ(r.run.status, 0);
    const std::string edited = support::readFile(dir / "SIERRA.IN");
    EXPECT_EQ(afterFirstSample(edited), crlf + "\n\n");
    EXPECT_NE(edited.find("\n 25.000  7.100 "), std::string::npos);
    fs::remove_all(dir);
}

TEST(FurtherSamples, AOneSampleFileSaysNothingOfThem) {
    const fs::path dir = support::scratchDir("melvo-one-sample");
    support::writeFile(dir / "ONE.IN", kSierra.substr(0, 5 * 81) + "\n\n");  // blank lines after it are no sample
    EditorRun r = runEditor("B\nONE.IN\nN\n0\n0\nA\n", dir);
    EXPECT_EQ(r.run.out.find("SAMPLES; YOU EDIT THE FIRST"), std::string::npos);
    EXPECT_EQ(afterFirstSample(support::readFile(dir / "ONE.IN")), "\n\n");
    fs::remove_all(dir);
}

std::string rescueLine(const std::string& name) {
    return "  *** MELVO STOPPED BEFORE THE FILE WAS CLOSED -- YOUR ENTRIES ARE SAVED IN " + name + " ***";
}

// The input ends with entries not written: they go beside the file, never over
// anything there, and the editor ends with status 1.
TEST(UnsavedWork, KeptBesideTheFileWhenTheInputEnds) {
    const fs::path dir = support::scratchDir("melvo-rescue");
    const std::string entries = "A\ntest\n\nN\n4\n430\n7.5\n";
    EditorRun r = runEditor(entries, dir);
    EXPECT_EQ(r.run.status, 1);
    ASSERT_GE(r.lines.size(), 2u);
    EXPECT_EQ(r.lines[r.lines.size() - 2], rescueLine("test.IN.save"));
    EXPECT_EQ(r.lines.back(), kStop);
    EXPECT_FALSE(fs::exists(dir / "test.IN"));
    std::string expected = freshFile(" test");
    expected.replace(81 + 7, 7, "  7.500");
    EXPECT_EQ(support::readFile(dir / "test.IN.save"), expected);

    r = runEditor(entries, dir);
    EXPECT_EQ(r.lines[r.lines.size() - 2], rescueLine("test.IN.save.1"));
    fs::create_directory(dir / "test.IN.save.2");
    r = runEditor(entries, dir);
    EXPECT_EQ(r.lines[r.lines.size() - 2], rescueLine("test.IN.save.3"));
    EXPECT_EQ(support::readFile(dir / "test.IN.save"), expected);
    EXPECT_EQ(support::readFile(dir / "test.IN.save.3"), expected);

    // An edited file keeps all its samples in the copy, and stays as it was.
    support::writeFile(dir / "SIERRA.IN", kSierra);
    r = runEditor("B\nSIERRA.IN\nN\n4\n430\n7.1\n", dir);
    EXPECT_EQ(r.run.status, 1);
    EXPECT_EQ(support::readFile(dir / "SIERRA.IN"), kSierra);
    EXPECT_EQ(afterFirstSample(support::readFile(dir / "SIERRA.IN.save")), afterFirstSample(kSierra));

    // Nothing changed, or the file written: an orderly end, nothing beside it.
    r = runEditor("B\nSIERRA.IN\nN\n1\n0\n", dir);
    EXPECT_EQ(r.run.status, 0);
    EXPECT_FALSE(fs::exists(dir / "SIERRA.IN.save.1"));
    fs::remove_all(dir);
}

// melvo in a folder, talked to through pipes as a user at a terminal would.
class Session {
public:
    explicit Session(const fs::path& dir) {
        int toEditor[2], fromEditor[2];
        if (::pipe(toEditor) != 0 || ::pipe(fromEditor) != 0) return;
        child_ = ::fork();
        if (child_ == 0) {
            ::dup2(toEditor[0], 0);
            ::dup2(fromEditor[1], 1);
            ::close(toEditor[1]);
            ::close(fromEditor[0]);
            if (::chdir(dir.c_str()) != 0) ::_exit(126);
            const std::string program = support::binary("melvo");
            ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(toEditor[0]);
        ::close(fromEditor[1]);
        in_ = toEditor[1];
        out_ = fromEditor[0];
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session() { finish(); }

    bool started() const { return child_ > 0; }
    void send(const std::string& text) {
        if (::write(in_, text.data(), text.size()) != static_cast<ssize_t>(text.size())) ADD_FAILURE() << "not sent";
    }
    // Reads until the output holds the text `times` times; false if it ended,
    // or went quiet for 20 seconds, first.
    bool waitFor(const std::string& text, std::size_t times = 1) {
        char buffer[4096];
        while (occurrences(out, text) < times) {
            pollfd ready{out_, POLLIN, 0};
            if (::poll(&ready, 1, 20000) != 1) return false;
            const ssize_t n = ::read(out_, buffer, sizeof buffer);
            if (n <= 0) return false;
            out.append(buffer, static_cast<std::size_t>(n));
        }
        return true;
    }
    void signal(int number) { ::kill(child_, number); }
    // Reads the rest of the output; the editor's exit status, -1 when a signal ended it.
    int finish() {
        if (child_ <= 0) return -1;
        ::close(in_);
        waitFor("\x01never");
        ::close(out_);
        int status = 0;
        pid_t ended = 0;
        for (int i = 0; i < 2000 && (ended = ::waitpid(child_, &status, WNOHANG)) == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (ended != child_) {  // one that went quiet without ending
            ADD_FAILURE() << "melvo did not end";
            ::kill(child_, SIGKILL);
            ::waitpid(child_, &status, 0);
        }
        child_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string out;

private:
    pid_t child_ = -1;
    int in_ = -1, out_ = -1;
};

// A stop signal while the editor waits for an answer: the entries are kept as
// at the end of the input, and the editor ends with status 1.
TEST(UnsavedWork, KeptOnAStopSignal) {
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signal);
        support::ScratchFolder dir("melvo-signal");
        Session melvo(dir.path);
        ASSERT_TRUE(melvo.started());
        melvo.send("A\ntest\n\nN\n4\n430\n7.5\n");
        // The data menu shown again after the pH: the editor waits for the next answer.
        ASSERT_TRUE(melvo.waitFor("REQUIRED ANALYTICAL DATA", 2));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        melvo.signal(signal);
        EXPECT_EQ(melvo.finish(), 1);
        EXPECT_TRUE(melvo.out.ends_with(rescueLine("test.IN.save") + "\n" + kStop + "\n"))
            << melvo.out.substr(melvo.out.size() - 300);
        EXPECT_NE(support::readFile(dir / "test.IN.save").find(" 25.000  7.500 "), std::string::npos);
        EXPECT_EQ(dir.entries(), 1u);
    }
}

// Another program changes the file while it is open: the save asks first,
// and N leaves the other program's change with the entries still there.
TEST(ChangedFile, TheSaveAsksBeforeReplacingIt) {
    support::ScratchFolder dir("melvo-changed");
    support::writeFile(dir / "SIERRA.IN", kSierra);
    const std::string question = "  FILE SIERRA.IN HAS CHANGED SINCE IT WAS LOADED -- REPLACE IT?  (Y/N)\n";
    Session melvo(dir.path);
    ASSERT_TRUE(melvo.started());
    melvo.send("B\nSIERRA.IN\nN\n4\n430\n7.1\n");
    ASSERT_TRUE(melvo.waitFor("REQUIRED ANALYTICAL DATA", 2));
    const std::string appended = kSierra + afterFirstSample(kSierra);
    support::writeFile(dir / "SIERRA.IN", appended);
    melvo.send("0\n0\n0\n");
    ASSERT_TRUE(melvo.waitFor(question));
    melvo.send("N\n");
    ASSERT_TRUE(melvo.waitFor("MASTER MENU", 3));
    EXPECT_EQ(support::readFile(dir / "SIERRA.IN"), appended);
    // Closing again asks again; Y replaces the file with the entries kept.
    melvo.send("0\n0\nY\nA\n");
    EXPECT_EQ(melvo.finish(), 0);
    EXPECT_EQ(occurrences(melvo.out, question), 2u);
    const std::string saved = support::readFile(dir / "SIERRA.IN");
    EXPECT_NE(saved.find("\n 25.000  7.100 "), std::string::npos);
    EXPECT_EQ(afterFirstSample(saved), afterFirstSample(kSierra));
    EXPECT_EQ(dir.entries(), 1u);

    // A file as it was loaded is saved without a question.
    const EditorRun r = runEditor("B\nSIERRA.IN\nN\n4\n430\n7.2\n0\n0\n0\nA\n", dir.path);
    EXPECT_EQ(r.run.status, 0);
    EXPECT_EQ(r.run.out.find("HAS CHANGED"), std::string::npos);
    EXPECT_NE(support::readFile(dir / "SIERRA.IN").find("\n 25.000  7.200 "), std::string::npos);
}

// A file-size limit during the save (SIGXFSZ, as a full disk) fails the save
// with its message: the file stays as it was, and no temporary is left.
TEST(ChangedFile, ASaveCutByAFileSizeLimitLeavesNoTemporary) {
    support::ScratchFolder dir("melvo-limit");
    std::string big = kSierra;
    while (big.size() < 20000) big += afterFirstSample(kSierra);
    support::writeFile(dir / "BIG.IN", big);
    // 8 blocks of at least 512 bytes: less than the file. The console goes
    // through a pipe, which the limit does not bound.
    const support::ProgramRun r =
        support::runCommand(dir.path, {"sh", "-c", "(ulimit -f 8 && exec \"$0\") | cat", support::binary("melvo")},
                            "B\nBIG.IN\nN\n4\n430\n7.1\n0\n0\n0\n\n", 20);
    EXPECT_NE(r.out.find("*** ERROR -- CAN'T WRITE BIG.IN -- NOTHING HAS BEEN SAVED ***"), std::string::npos)
        << r.out.substr(r.out.size() > 2000 ? r.out.size() - 2000 : 0);
    EXPECT_EQ(support::readFile(dir / "BIG.IN"), big);
    EXPECT_EQ(dir.entries(), 1u);
}

// Lines longer than any record: an error that names the line, then the end
// of the program with status 1, the work kept.
TEST(LongLines, ConsoleAnswerAndFileLineAreErrors) {
    const fs::path dir = support::scratchDir("melvo-long");
    const std::string huge(70000, 'X');
    EditorRun r = runEditor("A\ntest\n\nN\n4\n430\n7.5\n" + huge + "\n", dir);
    EXPECT_EQ(r.run.status, 1);
    EXPECT_NE(r.run.out.find("  *** ERROR -- AN ANSWER LONGER THAN 65536 CHARACTERS CAN'T BE READ; MELVO STOPS ***\n"),
              std::string::npos);
    EXPECT_TRUE(fs::exists(dir / "test.IN.save"));

    support::writeFile(dir / "LONG.IN", kSierra.substr(0, 5 * 81) + huge + "\n");
    r = runEditor("B\nLONG.IN\n", dir);
    EXPECT_EQ(r.run.status, 1);
    ASSERT_GE(r.lines.size(), 2u);
    EXPECT_EQ(r.lines[r.lines.size() - 2],
              "  *** FATAL ERROR -- LINE 6 OF LONG.IN IS LONGER THAN 65536 CHARACTERS ***");
    EXPECT_EQ(support::readFile(dir / "LONG.IN"), kSierra.substr(0, 5 * 81) + huge + "\n");
    fs::remove_all(dir);
}

TEST(ExitStatus, FatalErrorsEndWithStatusOne) {
    const fs::path dir = support::scratchDir("melvo-fatal");
    fs::create_directory(dir / "FOLDER.IN");
    for (const char* script : {"B\nNONE.IN\n", "B\nFOLDER.IN\n", "Q\n"}) {
        SCOPED_TRACE(script);
        EditorRun r = runEditor(script, dir);
        EXPECT_EQ(r.run.status, 1);
        EXPECT_NE(r.run.out.find("*** FATAL ERROR"), std::string::npos);
        EXPECT_EQ(r.lines.back(), kStop);
    }
    fs::remove_all(dir);
}

}  // namespace
