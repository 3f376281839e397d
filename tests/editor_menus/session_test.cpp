// One scripted melvo session that fills every part of a new document through
// the menus, closes it, and checks the file record by record.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/common/program_run.h"
#include "tests/editor_menus/menu_harness.h"

namespace menus_test {
namespace {

std::string pad(std::string s, std::size_t width) {
    s.resize(std::max(s.size(), width), ' ');
    return s;
}

std::string sessionScript() {
    std::string s;
    auto say = [&s](const std::string& line) { s += line + "\n"; };
    say("A");
    say("SESSION");
    say("FULL SESSION OF EVERY MENU");
    say("N");
    // Required non-analytical information: MG/L, Davies, correction A.
    for (const char* a : {"3", "31", "2", "32", "1", "33", "0", "0"}) say(a);
    // Required analytical data (a seawater-like analysis).
    for (const char* a : {"4", "410", "1.025", "420", "18.5", "430", "7.8", "440", "400 1290 10770 399 19354 2712",
                          "450", "142 6.4 0.002 0.06 7.9 1.3", "0"})
        say(a);
    // Redox: corrected Eh, dissolved oxygen, pe from oxygen (theoretical).
    for (const char* a : {"5", "51", "0.4", "54", "7.5", "55", "2", "0"}) say(a);
    // Optional constituents: H2S(AQ), BA, H2CO3.
    for (const char* a : {"6", "61", "0.5", "69", "0.02", "67", "1.5", "0"}) say(a);
    // Options: delete sections 1 and 2, error check on.
    for (const char* a : {"2", "21", "1,2,0,0", "22"}) say(a);
    // Species list 1 to 17, saturation list 40 and 41.
    say("23");
    for (int k = 1; k <= 17; ++k) {
        say("1");
        say(std::to_string(k));
    }
    say("0");
    for (const char* a : {"24", "1", "40", "1", "41", "0"}) say(a);
    // Sulfate criterion 0.5 %, one enthalpy, one log K, two coefficient sets.
    for (const char* a : {"25", "252", "0.5", "0"}) say(a);
    for (const char* a : {"26", "1", "12", "-5.5", "0"}) say(a);
    for (const char* a : {"27", "1", "40", "-8.25", "0"}) say(a);
    for (const char* a : {"28", "3", "13", "1 2 3", "4 5 6", "3", "100", "-1.5 0.25 100", "0 0 2", "0"}) say(a);
    say("0");  // options menu back to the master menu
    say("0");  // close this file
    say("0");  // close question: close it
    say("A");  // exit
    return s;
}

TEST(EditorSession, EveryMenuReachesTheSavedFile) {
    auto dir = support::scratchDir("editor-menus-session");
    support::ProgramRun run = support::runIn(dir, support::binary("melvo"), sessionScript());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Stop - Program terminated."), std::string::npos);
    const std::size_t refused = run.out.find("*** ERROR");
    EXPECT_EQ(refused, std::string::npos) << "an answer was refused:\n"
                                          << run.out.substr(refused < 2000 ? 0 : refused - 2000, 2100);

    // Records worked out from the layouts:
    //   (5F7.3,2F7.4,1X,9I1,2I3,15X): 18.5, 7.8, 0.4, 99, 99, 1.025, 7.5; units 2, alkalinity 0,
    //   pe source 2, error check 0 (toggled on), sections 1 1 0 0, Davies 1; 17 and 2 keynumbers.
    const std::vector<std::string> expected = {
        pad("FULL SESSION OF EVERY MENU", 80),
        pad(" 18.500  7.800   .400 99.000 99.000 1.0250 7.5000 202011001 17  2", 80),
        pad("  .40000E+03  .12900E+04  .10770E+05  .39900E+03  .19354E+05  .27120E+04", 80),
        pad("  .14200E+03  .64000E+01  .20000E-02  .60000E-01  .79000E+01  .13000E+01", 80),
        "    1    2    3    4    5    6    7    8    9   10   11   12   13   14   15   16",
        "   17",
        "   40   41",
        pad("CONC  17  .50000E+00", 80),
        pad("CONC  86  .15000E+01", 80),
        pad("CONC  90  .20000E-01", 80),
        "EROR      .10000E-02     .50000E-02     .10000E-02     .10000E-02     .10000E-02",
        pad("DELH  12 -.55000E+01", 80),
        pad("TABL  40 -.82500E+01", 80),
        "LOGK  13  .10000E+01     .20000E+01     .30000E+01     .40000E+01     .50000E+01     .60000E+01",
        "LOGK 100 -.15000E+01     .25000E+00     .10000E+03     .00000E+00     .00000E+00     .20000E+01",
        std::string(80, ' '),
    };
    EXPECT_EQ(splitLines(support::readFile(dir / "SESSION.IN")), expected);

    // The model reads the file and applies its alterations. Expected lines from
    // the report layouts, e.g. (1X,'NEW DATA *** DELTA H FOR REACTION ',I3,1X,A8,
    // ' HAS BEEN CHANGED TO ',F9.4) with 12, the reaction's name and -5.5.
    std::filesystem::copy_file(support::sourceFile("data/ZELKOR.DAT"), dir / "ZELKOR.DAT");
    support::ProgramRun model = support::runIn(dir, support::binary("zelkor"), "SESSION.IN\n");
    EXPECT_EQ(model.status, 0) << model.err;
    EXPECT_NE(model.out.find("Stop - Program terminated."), std::string::npos);
    const std::string report = support::readFile(dir / "SESSION.OUT");
    EXPECT_NE(report.find("FULL SESSION OF EVERY MENU"), std::string::npos);
    const std::vector<std::string> lines = splitLines(report);
    auto hasLine = [&lines](const std::string& start, const std::string& end) {
        for (const std::string& l : lines)
            if (l.starts_with(start) && l.ends_with(end)) return true;
        return false;
    };
    EXPECT_TRUE(hasLine(" NEW DATA *** DELTA H FOR REACTION  12 ", " HAS BEEN CHANGED TO   -5.5000"));
    EXPECT_TRUE(hasLine(" NEW DATA *** LOGKTO  FOR REACTION  40 ", " HAS BEEN CHANGED TO   -8.2500"));
    EXPECT_TRUE(hasLine(" NEW DATA *** LOGKT   FOR REACTION  13 ", " = "));
    EXPECT_TRUE(hasLine(" NEW DATA *** LOGKT   FOR REACTION 100 ", " = "));
    EXPECT_TRUE(hasLine("  1.00000000E+00+ 2.00000000E+00*T+ 3.00000000E+00/T+", "*LOG T"));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace menus_test

namespace menus_test {
namespace {

// The console input ending at any question of the session ends the program in
// order, and nothing is written to disk before the file is closed.
TEST(EditorSession, InputEndingAnywhereStopsTheProgramInOrder) {
    const std::vector<std::string> script = splitLines(sessionScript());
    auto dir = support::scratchDir("editor-menus-cut");
    for (std::size_t cut = 4; cut + 3 < script.size(); cut += 7) {
        SCOPED_TRACE("after line " + std::to_string(cut) + ": " + script[cut - 1]);
        std::string input;
        for (std::size_t i = 0; i < cut; ++i) input += script[i] + "\n";
        support::ProgramRun run = support::runIn(dir, support::binary("melvo"), input, 20);
        EXPECT_TRUE(run.out.ends_with("Stop - Program terminated.\n"));
        EXPECT_FALSE(std::filesystem::exists(dir / "SESSION.IN"));
        // Entries made and not written are kept beside the file, and the status says so.
        const bool kept = std::filesystem::exists(dir / "SESSION.IN.save");
        EXPECT_EQ(run.status, kept ? 1 : 0);
        EXPECT_EQ(run.out.find("YOUR ENTRIES ARE SAVED IN SESSION.IN.save") != std::string::npos, kept);
        std::filesystem::remove(dir / "SESSION.IN.save");
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace menus_test
