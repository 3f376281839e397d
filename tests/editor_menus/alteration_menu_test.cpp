#include <gtest/gtest.h>

#include <cstdio>

#include "melvo/menus.h"
#include "tests/editor_menus/menu_harness.h"

namespace menus_test {
namespace {

using Lines = std::vector<std::string>;

// One entry of "(5(2X,I3,1X,F9.4))".
std::string entry(int key, const char* value) {
    char text[32];
    std::snprintf(text, sizeof text, "  %3d %9s", key, value);
    return text;
}

std::string padded(std::string s) { return s + std::string(78 - s.size(), ' '); }

MenuRun& alter(MenuRun& m, int key, const char* value) {
    m.run(melvo::alterationMenu, "1\n" + std::to_string(key) + "\n" + value + "\n");
    return m;
}

TEST(AlterationMenu, EmptyTablesShowTheirModeAndNoAlterations) {
    MenuRun enthalpy;
    enthalpy.run(melvo::alterationMenu, "0\n");
    EXPECT_EQ(enthalpy.next, 1);
    EXPECT_EQ(enthalpy.line(1), placed({{6, "ALTER THERMOCHEMICAL DATABASE:  ENTHALPIES"}}));
    EXPECT_EQ(enthalpy.line(3), placed({{6, "ENTHALPY VALUES FOR ZELKOR ARE IN KCAL/MOLE AT 25 DEGREES C, 1 BAR"}}));
    EXPECT_EQ(enthalpy.line(5), placed({{6, "DATA ALTERED BY THE CURRENT FILE:"}}));
    EXPECT_EQ(enthalpy.line(6), blankLine());
    EXPECT_EQ(enthalpy.line(7), placed({{10, "*** NO ALTERATIONS ***"}}));
    EXPECT_EQ(enthalpy.line(20), placed({{6, "CHOOSE ONE OF THE FOLLOWING:"}}));
    EXPECT_EQ(enthalpy.line(21), placed({{6, "0 - RETURN TO THE OPTIONS MENU"}}));
    EXPECT_EQ(enthalpy.line(22), placed({{6, "1 - ADD TO OR DELETE FROM THIS LIST"}}));
    EXPECT_EQ(enthalpy.line(23), placed({{6, "2 - KILL THIS ENTIRE LIST"}}));

    MenuRun logK;
    logK.mode = 1;
    logK.run(melvo::alterationMenu, "0\n");
    EXPECT_EQ(logK.line(1), placed({{6, "ALTER THERMOCHEMICAL DATABASE:  LOG K VALUES"}}));
    EXPECT_EQ(logK.line(3), blankLine());
    EXPECT_EQ(logK.line(7), placed({{10, "*** NO ALTERATIONS ***"}}));
}

TEST(AlterationMenu, AddingAsksForTheValueAndShowsTheEntry) {
    MenuRun m;
    m.mode = 1;
    alter(m, 12, "3.5");
    EXPECT_EQ(m.afterLastScreen(), (Lines{"  GIVE THE KEYNUMBER OF THE REACTION THAT YOU WISH TO",
                                          "  ADD TO OR DELETE FROM THE LIST", "  ENTER NEW LOGK FOR REACTION    12"}));
    EXPECT_EQ(m.next, 2);
    EXPECT_EQ(m.doc.logKCount, 1);
    EXPECT_EQ(m.doc.logKReactions(1), 12);
    EXPECT_EQ(m.doc.logKValues(1), 3.5f);
    EXPECT_EQ(m.doc.enthalpyCount, 0);
    m.run(melvo::alterationMenu, "0\n");
    EXPECT_EQ(m.line(6), placed({{3, "KEY     DATA"},
                                 {18, "KEY     DATA"},
                                 {33, "KEY     DATA"},
                                 {48, "KEY     DATA"},
                                 {63, "KEY     DATA"}}));
    EXPECT_EQ(m.line(7), placed({{4, "12"}, {10, "3.5000"}}));
    EXPECT_EQ(m.line(8), blankLine());

    MenuRun h;
    alter(h, 193, "-12.25");
    EXPECT_EQ(h.afterLastScreen().back(), "  ENTER NEW DELH FOR REACTION   193");
    EXPECT_EQ(h.doc.enthalpyCount, 1);
    EXPECT_EQ(h.doc.enthalpyValues(1), -12.25f);
}

TEST(AlterationMenu, AKeyAlreadyInTheListIsDeletedWithoutAskingAValue) {
    MenuRun m;
    alter(m, 10, "1");
    alter(m, 20, "2");
    alter(m, 30, "3");
    m.run(melvo::alterationMenu, "1\n20\n");
    EXPECT_EQ(m.afterLastScreen(),
              (Lines{"  GIVE THE KEYNUMBER OF THE REACTION THAT YOU WISH TO", "  ADD TO OR DELETE FROM THE LIST"}));
    EXPECT_EQ(m.next, 2);
    ASSERT_EQ(m.doc.enthalpyCount, 2);
    EXPECT_EQ(m.doc.enthalpyReactions(1), 10);
    EXPECT_EQ(m.doc.enthalpyValues(1), 1.0f);
    EXPECT_EQ(m.doc.enthalpyReactions(2), 30);
    EXPECT_EQ(m.doc.enthalpyValues(2), 3.0f);
    EXPECT_EQ(m.doc.enthalpyReactions(3), 0);
    EXPECT_EQ(m.doc.enthalpyValues(3), 0.0f);
    m.run(melvo::alterationMenu, "0\n");
    EXPECT_EQ(m.line(7), padded(entry(10, "1.0000") + entry(30, "3.0000")));
}

TEST(AlterationMenu, OnlyTheFirstSixtyFiveEntriesAreShown) {
    MenuRun m;
    m.mode = 1;
    for (int k = 1; k <= 66; ++k) {
        m.doc.logKReactions(k) = k;
        m.doc.logKValues(k) = static_cast<float>(k) / 4.0f;
    }
    m.doc.logKCount = 66;
    m.run(melvo::alterationMenu, "0\n");
    EXPECT_EQ(m.line(7), padded(entry(1, ".2500") + entry(2, ".5000") + entry(3, ".7500") + entry(4, "1.0000") +
                                entry(5, "1.2500")));
    EXPECT_EQ(m.line(19), padded(entry(61, "15.2500") + entry(62, "15.5000") + entry(63, "15.7500") +
                                 entry(64, "16.0000") + entry(65, "16.2500")));
    EXPECT_EQ(m.line(20), placed({{6, "CHOOSE ONE OF THE FOLLOWING:"}}));
    EXPECT_EQ(m.doc.logKCount, 66);
    // The error line lies on row 12: the text replaces it from column 6 on.
    m.run(melvo::alterationMenu, "3\n0\n");
    EXPECT_EQ(m.line(18), placed({{4, "56"}, {6, kError}}));
}

TEST(AlterationMenu, KeysOutsideOneTo193AreRefused) {
    for (const char* key : {"0", "-1", "194"}) {
        for (bool empty : {true, false}) {
            SCOPED_TRACE(std::string(key) + (empty ? " empty" : " one entry"));
            MenuRun m;
            if (!empty) alter(m, 5, "1.5");
            m.run(melvo::alterationMenu, std::string("1\n") + key + "\n0\n");
            EXPECT_EQ(m.doc.enthalpyCount, empty ? 0 : 1);
            EXPECT_EQ(m.line(18), placed({{6, kError}}));
            EXPECT_EQ(m.screensShown(), 2);
            EXPECT_EQ(m.next, 1);
        }
    }
}

TEST(AlterationMenu, AnUnreadableValueAddsNothing) {
    MenuRun m;
    alter(m, 5, "1.5");
    m.run(melvo::alterationMenu, "1\n6\nWARM\n0\n");
    EXPECT_EQ(m.line(18), placed({{6, kError}}));
    EXPECT_EQ(m.doc.enthalpyCount, 1);
    EXPECT_EQ(m.doc.enthalpyReactions(2), 0);
    EXPECT_EQ(m.next, 1);
}

TEST(AlterationMenu, KillNeedsSevenAndTheNextEntryStartsAtPositionOne) {
    const Lines prompt{"  ENTER 7 TO VERIFY KILL THIS LIST (NO ALTERATIONS) OR", "  ENTER 0 TO RETURN TO OPTIONS MENU"};
    MenuRun m;
    alter(m, 5, "1.5");
    alter(m, 6, "2.5");
    m.run(melvo::alterationMenu, "2\n0\n");
    EXPECT_EQ(m.afterLastScreen(), prompt);
    EXPECT_EQ(m.next, 1);
    EXPECT_EQ(m.doc.enthalpyCount, 2);
    m.run(melvo::alterationMenu, "2\n7\n");
    EXPECT_EQ(m.next, 2);
    EXPECT_EQ(m.doc.enthalpyCount, 0);
    alter(m, 6, "9");  // no longer in the list: added again
    m.run(melvo::alterationMenu, "0\n");
    EXPECT_EQ(m.line(7), placed({{4, " 6"}, {10, "9.0000"}}));
    EXPECT_EQ(m.doc.enthalpyCount, 1);
}

}  // namespace
}  // namespace menus_test
