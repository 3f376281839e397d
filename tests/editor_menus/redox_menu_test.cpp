#include <gtest/gtest.h>

#include "melvo/menus.h"
#include "melvo/plausibility.h"
#include "tests/editor_menus/menu_harness.h"

namespace menus_test {
namespace {

using Lines = std::vector<std::string>;

TEST(RedoxMenu, NothingGivenShowsMarkersAndPeNotCalculated) {
    MenuRun m;
    m.run(melvo::redoxMenu, "0\n");
    EXPECT_EQ(m.next, 1);
    for (int line = 1; line <= 5; ++line) EXPECT_EQ(m.line(line), blankLine()) << line;
    EXPECT_EQ(m.line(9), placed({{6, "OPTIONAL REDOX INFORMATION"}}));
    EXPECT_EQ(m.line(11), placed({{6, "EH MEASUREMENTS"}}));
    EXPECT_EQ(m.line(12), placed({{6, "51  CORRECTED EH"}, {31, "52  UNCORRECTED EH"}, {58, "53  ZOBELL'S EMF"}}));
    // (10X,0PF7.3,19X,F7.3,19X,F7.3,9X): fields in columns 11-17, 37-43 and 63-69.
    EXPECT_EQ(m.line(13), placed({{11, " 99.000"}, {37, " 99.000"}, {63, " 99.000"}}));
    EXPECT_EQ(m.line(14), placed({{28, "FOR CALOMEL-REFERENCED"}, {59, "FOR CORRECTING"}}));
    EXPECT_EQ(m.line(15), placed({{31, "MEASUREMENTS ONLY"}, {61, "(52) ONLY"}}));
    EXPECT_EQ(m.line(17), placed({{6, "54  CONCENTRATION OF DISSOLVED OXYGEN:   .000 MG/L"}}));
    EXPECT_EQ(m.line(19), placed({{6, "55  CALCULATE PE FROM      *ENTER 56 FOR HELP*"}}));
    EXPECT_EQ(
        m.line(20),
        placed({{8, "1 - EH"}, {21, "2 - DOX(THEORETICAL)"}, {45, "3 - DOX(SATO)"}, {60, "4 - SULFATE/SULFIDE"}}));
    EXPECT_EQ(m.line(21), placed({{28, "PE CURRENTLY SET TO 100.000"}}));
    EXPECT_EQ(m.line(23), placed({{6, "TYPE A RESPONSE OR ENTER A ZERO FOR MASTER MENU."}}));
}

TEST(RedoxMenu, StoredPeSourceIsUnderlined) {
    const int cases[][3] = {{1, 8, 6}, {2, 21, 20}, {3, 45, 13}, {4, 60, 19}};
    for (const auto& c : cases) {
        MenuRun m;
        m.doc.peSource = c[0];
        m.doc.correctedEh = 0.2f;
        m.doc.dissolvedOxygen = 8.0f;
        m.run(melvo::redoxMenu, "0\n");
        EXPECT_EQ(m.line(21), placed({{c[1], std::string(static_cast<std::size_t>(c[2]), '*')}})) << c[0];
        EXPECT_EQ(m.line(1), blankLine());
    }
}

TEST(RedoxMenu, WarningsReflectMissingAndConflictingData) {
    struct Case {
        int peSource;
        float eh, calomel, zobell, oxygen;
        const char* line1;
        const char* line2;
        const char* line3;
    };
    const Case cases[] = {
        {1, 99, 99, 99, 0, "*** YOU NEED TO SPECIFY AN EH ***", "", ""},
        {1, 99, 0.3f, 0.43f, 0, "", "", ""},
        {2, 99, 99, 99, 0, "*** YOU NEED TO SPECIFY A D.O. CONCENTRATION ***", "", ""},
        {3, 99, 99, 99, 0, "*** YOU NEED TO SPECIFY A D.O. CONCENTRATION ***", "", ""},
        {3, 99, 99, 99, 4, "", "", ""},
        {0, 99, 99, 0.43f, 0, "", "*** YOU NEED TO SPECIFY AN UNCORRECTED EH ***", ""},
        {1, 0.2f, 0.3f, 99, 0, "", "", "*** YOU CAN NOT SPECIFY BOTH CORRECTED AND UNCORRECTED EH VALUES ***"},
    };
    for (const Case& c : cases) {
        MenuRun m;
        m.doc.peSource = c.peSource;
        m.doc.correctedEh = c.eh;
        m.doc.uncorrectedEh = c.calomel;
        m.doc.zobellEmf = c.zobell;
        m.doc.dissolvedOxygen = c.oxygen;
        m.run(melvo::redoxMenu, "0\n");
        auto expect = [](const char* text) { return *text ? placed({{6, text}}) : blankLine(); };
        EXPECT_EQ(m.line(1), expect(c.line1));
        EXPECT_EQ(m.line(2), expect(c.line2));
        EXPECT_EQ(m.line(3), expect(c.line3));
    }
}

TEST(RedoxMenu, PotentialWindowIsTheStabilityFieldOfWater) {
    // At 25 C and pH 7: S = 2.3025849 * 8.31441 * 298.16 * 7 / 96484.6 = 0.41413,
    // so the window runs from -0.41413 to 1.23 - 0.41413 = 0.81587 volts.
    EXPECT_FALSE(melvo::potentialDoubtful(0.5f, 25.0f, 7.0f));
    EXPECT_FALSE(melvo::potentialDoubtful(0.815f, 25.0f, 7.0f));
    EXPECT_TRUE(melvo::potentialDoubtful(0.817f, 25.0f, 7.0f));
    EXPECT_FALSE(melvo::potentialDoubtful(-0.414f, 25.0f, 7.0f));
    EXPECT_TRUE(melvo::potentialDoubtful(-0.415f, 25.0f, 7.0f));
    // At 0 C and pH 2: S = 2.3025849 * 8.31441 * 273.16 * 2 / 96484.6 = 0.10840.
    EXPECT_FALSE(melvo::potentialDoubtful(1.12f, 0.0f, 2.0f));
    EXPECT_TRUE(melvo::potentialDoubtful(1.125f, 0.0f, 2.0f));
    EXPECT_TRUE(melvo::potentialDoubtful(-0.109f, 0.0f, 2.0f));
}

struct EntryCase {
    const char* script;
    float stored;
    Lines after;
};

TEST(RedoxMenu, PotentialsOutsideTheWindowAreQuestioned) {
    struct Case {
        int response;
        std::string prompt;
        float input_file::EditorDocument::*field;
    };
    const Case items[] = {{51, "  EH=??  VOLTS", &input_file::EditorDocument::correctedEh},
                          {52, "  CALOMEL-REFERENCED EH=??  VOLTS", &input_file::EditorDocument::uncorrectedEh},
                          {53, "  ZOBELL'S EMF=??  VOLTS", &input_file::EditorDocument::zobellEmf}};
    for (const Case& item : items) {
        const std::string& p = item.prompt;
        const EntryCase cases[] = {
            {"0.5\n", 0.5f, {p}},
            {"0.9\nY\n", 0.9f, {p, "  DO YOU MEAN FOR THIS POTENTIAL TO BE   .900 VOLTS?  (Y/N)"}},
            {"-0.5\nN\n0.1\n", 0.1f, {p, "  DO YOU MEAN FOR THIS POTENTIAL TO BE  -.500 VOLTS?  (Y/N)", p}},
            // Entering 99 to clear a potential asks too, and anything but N keeps it.
            {"99\ny\n", 99.0f, {p, "  DO YOU MEAN FOR THIS POTENTIAL TO BE 99.000 VOLTS?  (Y/N)"}},
        };
        for (const EntryCase& c : cases) {
            SCOPED_TRACE(p + " " + c.script);
            MenuRun m;
            m.run(melvo::redoxMenu, std::to_string(item.response) + "\n" + c.script);
            EXPECT_EQ(m.doc.*item.field, c.stored);
            EXPECT_EQ(m.afterLastScreen(), c.after);
            EXPECT_EQ(m.next, 2);
        }
    }
}

TEST(RedoxMenu, WindowFollowsTheDocumentsTemperatureAndPh) {
    MenuRun m;
    m.doc.temperature = 0.0f;
    m.doc.ph = 2.0f;
    m.run(melvo::redoxMenu, "51\n1.12\n");
    EXPECT_EQ(m.afterLastScreen(), Lines{"  EH=??  VOLTS"});
    EXPECT_EQ(m.doc.correctedEh, 1.12f);
}

TEST(RedoxMenu, DissolvedOxygenOfZeroOrAboveFifteenIsQuestioned) {
    const std::string p = "  CONCENTRATION OF DISSOLVED OXYGEN=??  MG/L";
    const EntryCase cases[] = {
        {"15.0\n", 15.0f, {p}},
        {"0.01\n", 0.01f, {p}},
        {"0\nY\n", 0.0f, {p, "  DO YOU MEAN D.O. TO BE  .000 MG/L?"}},
        {"15.1\nN\n9\n", 9.0f, {p, "  DO YOU MEAN D.O. TO BE15.100 MG/L?", p}},
        {"-2\nX\n", -2.0f, {p, "  DO YOU MEAN D.O. TO BE-2.000 MG/L?"}},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.script);
        MenuRun m;
        m.run(melvo::redoxMenu, std::string("54\n") + c.script);
        EXPECT_EQ(m.doc.dissolvedOxygen, c.stored);
        EXPECT_EQ(m.afterLastScreen(), c.after);
        EXPECT_EQ(m.next, 2);
    }
}

TEST(RedoxMenu, PeSourceCodesOutsideZeroToFourBecomeNine) {
    const int cases[][2] = {{0, 0}, {1, 1}, {4, 4}, {5, 9}, {7, 9}, {-1, 9}};
    for (const auto& c : cases) {
        MenuRun m;
        m.run(melvo::redoxMenu, "55\n" + std::to_string(c[0]) + "\n");
        EXPECT_EQ(m.doc.peSource, c[1]) << c[0];
        EXPECT_EQ(m.afterLastScreen(), Lines{"  ENTER CODE FOR SOURCE OF CALCULATED PE:"});
        m.run(melvo::redoxMenu, "0\n");
        if (c[1] == 9 || c[1] == 0) {
            EXPECT_EQ(m.line(21), placed({{28, "PE CURRENTLY SET TO 100.000"}}));
        }
    }
}

TEST(RedoxMenu, UnlistedResponsesAndUnreadableAnswersShowTheErrorOnLineFive) {
    for (const char* script : {"50\n0\n", "57\n0\n", "51\nHIGH\n0\n", "55\nEH\n0\n"}) {
        SCOPED_TRACE(script);
        MenuRun m;
        m.run(melvo::redoxMenu, script);
        EXPECT_EQ(m.line(5), placed({{6, kError}}));
        EXPECT_EQ(m.screensShown(), 2);
        EXPECT_EQ(m.doc.correctedEh, 99.0f);
        EXPECT_EQ(m.doc.peSource, 0);
        EXPECT_EQ(m.next, 1);
    }
}

TEST(RedoxMenu, HelpScreenIsShownAndTheMenuRedrawnWithItsWarnings) {
    MenuRun m;
    m.doc.peSource = 1;
    m.run(melvo::redoxMenu, "56\n3\n0\n");
    std::vector<std::string> lines = splitLines(m.output);
    ASSERT_GE(lines.size(), 50u);
    EXPECT_EQ(lines[27], placed({{6, "[EXPLANATION OF CALCULATED PE SOURCE OPTIONS]"}}));
    EXPECT_EQ(lines[28], placed({{6, "*** ENTER A ZERO FOR REDOX MENU ***"}}));
    EXPECT_EQ(lines[29], blankLine());
    EXPECT_EQ(lines[30], placed({{6, "EH"}}));
    EXPECT_EQ(lines[34], placed({{6, "DOX(THEORETICAL)"}}));
    EXPECT_EQ(lines[39], placed({{6, "DOX(SATO)"}}));
    EXPECT_EQ(lines[43], placed({{6, "SULFATE/SULFIDE"}}));
    EXPECT_EQ(lines[47], placed({{8, "VALUE BECAUSE OF KINETIC CONSTRAINTS."}}));
    EXPECT_EQ(m.screensShown(), 3);
    EXPECT_EQ(m.line(1), placed({{6, "*** YOU NEED TO SPECIFY AN EH ***"}}));
    EXPECT_EQ(m.next, 1);
}

}  // namespace
}  // namespace menus_test
