// Nothing the user has is lost: the samples after the edited one, work not yet
// written when the input ends or a stop signal comes, and lines too long to read.
#include <gtest/gtest.h>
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

// A stop signal while the editor waits for an answer: the entries are kept as
// at the end of the input, and the editor ends with status 1.
TEST(UnsavedWork, KeptOnAStopSignal) {
    for (int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        const fs::path dir = support::scratchDir("melvo-signal");
        int toEditor[2], fromEditor[2];
        ASSERT_EQ(::pipe(toEditor), 0);
        ASSERT_EQ(::pipe(fromEditor), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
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
        const std::string script = "A\ntest\n\nN\n4\n430\n7.5\n";
        ASSERT_EQ(::write(toEditor[1], script.data(), script.size()), static_cast<ssize_t>(script.size()));
        // The data menu shown again after the pH: the editor waits for the next answer.
        std::string out;
        char buffer[4096];
        while (occurrences(out, "REQUIRED ANALYTICAL DATA") < 2) {
            const ssize_t n = ::read(fromEditor[0], buffer, sizeof buffer);
            if (n <= 0) break;
            out.append(buffer, static_cast<std::size_t>(n));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ::kill(child, signal);
        for (ssize_t n; (n = ::read(fromEditor[0], buffer, sizeof buffer)) > 0;)
            out.append(buffer, static_cast<std::size_t>(n));
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(toEditor[1]);
        ::close(fromEditor[0]);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1);
        EXPECT_TRUE(out.ends_with(rescueLine("test.IN.save") + "\n" + kStop + "\n")) << out.substr(out.size() - 300);
        EXPECT_NE(support::readFile(dir / "test.IN.save").find(" 25.000  7.500 "), std::string::npos);
        fs::remove_all(dir);
    }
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
