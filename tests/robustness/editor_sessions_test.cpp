// The editor on a console that stops answering, or answers nonsense, at any
// question of a session that goes through every menu: every run ends in order
// with the stop notice, never hangs, and leaves the files on disk as they were
// unless the user closed the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/common/program_run.h"

namespace {

namespace fs = std::filesystem;

const std::string kStop = "Stop - Program terminated.\n";
const std::string kCloseQuestion = "0 - CLOSE THE FILE";

using Script = std::vector<std::string>;

// The menus of a document, reached from the master menu and back to it.
Script everyMenu() {
    Script s;
    auto say = [&s](std::initializer_list<const char*> lines) { s.insert(s.end(), lines.begin(), lines.end()); };
    say({"3", "31", "2", "32", "1", "33", "0", "0"});  // required information
    say({"4", "410", "1.025", "420", "18.5", "430", "7.8", "440", "400 1290 10770 399 19354 2712", "450",
         "142 6.4 0.002 0.06 7.9 1.3", "0"});              // required data
    say({"5", "51", "0.4", "54", "7.5", "55", "2", "0"});  // redox
    say({"6", "61", "0.5", "69", "0.02", "0"});            // optional data
    say({"2", "21", "1,2,0,0", "22"});                     // options: sections, error check
    say({"23", "1", "5", "1", "6", "0"});                  // species list
    say({"24", "1", "40", "0"});                           // saturation list
    say({"25", "252", "0.5", "0"});                        // convergence criteria
    say({"26", "1", "12", "-5.5", "0"});                   // enthalpies
    say({"27", "1", "40", "-8.25", "0"});                  // log K values
    say({"28", "3", "13", "1 2 3", "4 5 6", "0"});         // log K coefficients
    say({"0"});                                            // options back to the master menu
    say({"1", "0"});                                       // display, back to the master menu
    return s;
}

struct Session {
    std::string name;
    Script script;
    std::map<std::string, std::string> files;  // the folder before the session
    std::string edited;                        // the file the session writes when closed
    std::size_t closedAfter;                   // lines answered when the file has been written
};

std::string example(const std::string& name) { return support::readFile(support::sourceFile("examples/" + name)); }

// Creating a file under a name that is taken: the old file stays until the
// user agrees to replace it.
Session createSession() {
    Session s{"create", {"A", "SESSION", "EVERY MENU OF A NEW FILE", "N"}, {}, "SESSION.IN", 0};
    s.files = {{"SESSION.IN", example("RIVER.IN")}};
    const Script menus = everyMenu();
    s.script.insert(s.script.end(), menus.begin(), menus.end());
    s.script.insert(s.script.end(), {"0", "0", "Y"});  // close, confirm, replace the old file
    s.closedAfter = s.script.size();
    s.script.push_back("A");  // exit
    return s;
}

// Editing an existing file with another file beside it that must stay
// untouched, then creating a second file with the information missing.
Session editSession() {
    Session s{"edit", {"B", "EDIT.IN", "Y", "EDITED TITLE", "N"}, {}, "EDIT.IN", 0};
    s.files = {{"EDIT.IN", example("SEAWATER.IN")}, {"OTHER.IN", example("RIVER.IN")}};
    const Script menus = everyMenu();
    s.script.insert(s.script.end(), menus.begin(), menus.end());
    s.script.insert(s.script.end(), {"0", "0"});
    s.closedAfter = s.script.size();
    s.script.insert(s.script.end(), {"B", "A", "THIRD", "", "N", "0", "0", "1", "0", "A"});
    return s;
}

std::string joined(const Script& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

// The ordinary files of a folder and what they hold.
std::map<std::string, std::string> filesIn(const fs::path& dir) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.is_regular_file()) out[e.path().filename().string()] = support::readFile(e.path());
    return out;
}

struct Outcome {
    support::ProgramRun run;
    std::map<std::string, std::string> files;
};

Outcome runSession(const Session& s, const std::string& input) {
    const fs::path dir = support::scratchDir("robustness-melvo");
    for (const auto& [name, text] : s.files) support::writeFile(dir / name, text);
    Outcome o{support::runIn(dir, support::binary("melvo"), input, 20), filesIn(dir)};
    fs::remove_all(dir);
    return o;
}

// The files without the copies of unsaved work (NAME.save, NAME.save.1, ...).
std::map<std::string, std::string> withoutKeptWork(std::map<std::string, std::string> files) {
    std::erase_if(files, [](const auto& f) { return f.first.find(".save") != std::string::npos; });
    return files;
}

// Status 1 when work not written was kept beside its file; otherwise 0 unless
// a fatal error may have ended the session.
void expectStatusTellsOfKeptWork(const Outcome& o, bool fatalPossible = false) {
    const bool kept = withoutKeptWork(o.files).size() != o.files.size();
    if (kept || !fatalPossible) {
        EXPECT_EQ(o.run.status, kept ? 1 : 0);
    }
    EXPECT_EQ(o.run.out.find("YOUR ENTRIES ARE SAVED IN") != std::string::npos, kept);
}

void expectOrderlyEnd(const support::ProgramRun& run) {
    EXPECT_NE(run.status, 124) << "the editor did not end";
    EXPECT_EQ(run.err, "");
    ASSERT_GE(run.out.size(), kStop.size());
    EXPECT_EQ(run.out.substr(run.out.size() - kStop.size()), kStop);
}

void PrintTo(const Session& s, std::ostream* os) { *os << s.name; }

class EditorSession : public ::testing::TestWithParam<Session> {};

// The whole session, answered in full: every answer is taken and the file is written.
TEST_P(EditorSession, RunsThroughEveryMenu) {
    const Session& s = GetParam();
    const Outcome o = runSession(s, joined(s.script));
    expectOrderlyEnd(o.run);
    EXPECT_EQ(o.run.status, 0);
    EXPECT_EQ(o.run.out.find("*** ERROR"), std::string::npos) << "an answer was refused";
    ASSERT_TRUE(o.files.count(s.edited));
    EXPECT_NE(o.files.at(s.edited).find("LOGK  13"), std::string::npos);
    EXPECT_NE(o.files.at(s.edited).find(" 18.500  7.800"), std::string::npos);
    for (const auto& [name, text] : s.files) {
        if (name != s.edited) {
            EXPECT_EQ(o.files.at(name), text) << name;
        }
    }
}

// The console input ends after each answer in turn.
TEST_P(EditorSession, InputEndingAfterAnyAnswerEndsInOrder) {
    const Session& s = GetParam();
    const Outcome full = runSession(s, joined(s.script));
    for (std::size_t cut = 0; cut < s.script.size(); ++cut) {
        SCOPED_TRACE("input ends after " + std::to_string(cut) + " answers");
        const Outcome o = runSession(s, joined(Script(s.script.begin(), s.script.begin() + cut)));
        expectOrderlyEnd(o.run);
        expectStatusTellsOfKeptWork(o);
        if (cut < s.closedAfter) {
            EXPECT_EQ(withoutKeptWork(o.files), s.files) << "a file changed before it was closed";
        } else {
            ASSERT_TRUE(o.files.count(s.edited));
            EXPECT_EQ(o.files.at(s.edited), full.files.at(s.edited));
        }
    }
}

// An unreadable answer, or one out of every range, in place of each answer in
// turn, and the rest of the session after it.
TEST_P(EditorSession, NonsenseAtAnyQuestionEndsInOrder) {
    const Session& s = GetParam();
    const std::string nonsense[] = {"", "1.5.5", "99999999999", ",", "/", "-7", "'", "\t", "1E400", "\xC3\xA9"};
    for (std::size_t at = 0; at < s.script.size(); ++at) {
        for (const std::string& answer : {std::string("QQQ"), nonsense[at % std::size(nonsense)]}) {
            SCOPED_TRACE("answer " + std::to_string(at + 1) + " replaced by '" + answer + "'");
            Script script = s.script;
            script.insert(script.begin() + static_cast<std::ptrdiff_t>(at), answer);
            const Outcome o = runSession(s, joined(script));
            expectOrderlyEnd(o.run);
            // Files change only once the close question has been asked.
            if (o.run.out.find(kCloseQuestion) == std::string::npos) {
                EXPECT_EQ(withoutKeptWork(o.files), s.files);
            }
            expectStatusTellsOfKeptWork(o, true);
            for (const auto& [name, text] : o.files)
                if (name != s.edited && !s.files.count(name)) {
                    // A new file is the one the user named, or the work kept beside it; nothing else appears.
                    EXPECT_TRUE(name.ends_with(".IN") || name.ends_with(".IN.save")) << name;
                }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, EditorSession, ::testing::Values(createSession(), editSession()),
                         [](const ::testing::TestParamInfo<Session>& info) { return info.param.name; });

}  // namespace
