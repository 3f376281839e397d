#include <gtest/gtest.h>

#include "melvo/menus.h"
#include "tests/editor_menus/menu_harness.h"

namespace menus_test {
namespace {

using Lines = std::vector<std::string>;

// A row of "(19(I4:))".
std::string keyRow(int first, int last) {
    std::string row;
    for (int k = first; k <= last; ++k) {
        std::string n = std::to_string(k);
        row += std::string(4 - n.size(), ' ') + n;
    }
    return row + std::string(78 - row.size(), ' ');
}

std::vector<int> speciesKeys(const input_file::EditorDocument& doc) {
    std::vector<int> keys;
    for (int i = 1; i <= doc.speciesListCount; ++i) keys.push_back(doc.speciesList(i));
    return keys;
}

MenuRun& addKeys(MenuRun& m, std::initializer_list<int> keys) {
    for (int k : keys) m.run(melvo::restrictionMenu, "1\n" + std::to_string(k) + "\n");
    return m;
}

TEST(RestrictionMenu, EmptyListsShowNoRestrictions) {
    for (int mode : {0, 1}) {
        MenuRun m;
        m.mode = mode;
        m.run(melvo::restrictionMenu, "0\n");
        EXPECT_EQ(m.next, 1);
        EXPECT_EQ(m.line(1),
                  placed({{6, mode == 1 ? "SATURATION INDEX LIST IN OUTPUT" : "SPECIES DISTRIBUTION LIST IN OUTPUT"}}));
        EXPECT_EQ(m.line(5), placed({{6, "THIS LIST IS RESTRICTED TO THE FOLLOWING KEYNUMBERS"}}));
        EXPECT_EQ(m.line(6), blankLine());
        EXPECT_EQ(m.line(8), placed({{6, "*** NO RESTRICTIONS ***"}}));
        EXPECT_EQ(m.line(18), placed({{6, "CHOOSE FROM THE FOLLOWING:"}}));
        EXPECT_EQ(m.line(19), placed({{10, "0 - RETURN TO OPTIONS MENU"}}));
        EXPECT_EQ(m.line(20), placed({{10, "1 - ADD TO OR DELETE FROM THIS LIST"}}));
        EXPECT_EQ(m.line(21), placed({{10, "2 - KILL THIS ENTIRE LIST"}}));
        EXPECT_EQ(m.line(23), blankLine());
    }
}

TEST(RestrictionMenu, TheSameKeyAddsAndDeletesInTurn) {
    MenuRun m;
    m.run(melvo::restrictionMenu, "1\n5\n");
    EXPECT_EQ(m.afterLastScreen(),
              Lines{"  GIVE THE KEYNUMBER OF THE SPECIES OR MINERAL THAT YOU ARE ADDING OR DELETING"});
    EXPECT_EQ(m.next, 2);
    addKeys(m, {9, 5});
    EXPECT_EQ(speciesKeys(m.doc), std::vector<int>{9});
    EXPECT_EQ(m.doc.speciesList(2), 0);  // slots beyond the count are cleared
    m.run(melvo::restrictionMenu, "0\n");
    EXPECT_EQ(m.line(6), keyRow(9, 9));
    EXPECT_EQ(m.line(8), blankLine());
    EXPECT_EQ(m.doc.saturationListCount, 0);
}

TEST(RestrictionMenu, KeysStandNineteenToARow) {
    MenuRun m;
    for (int k = 1; k <= 20; ++k) addKeys(m, {k});
    m.run(melvo::restrictionMenu, "0\n");
    EXPECT_EQ(m.line(6), keyRow(1, 19));
    EXPECT_EQ(m.line(7), keyRow(20, 20));
    EXPECT_EQ(m.line(8), blankLine());
}

TEST(RestrictionMenu, FullListsFillTheirRowsAndAnyValidKeyIsThenRemoved) {
    MenuRun species;
    for (int k = 1; k <= 115; ++k) species.doc.speciesList(k) = k;
    species.doc.speciesListCount = 115;
    species.run(melvo::restrictionMenu, "0\n");
    for (int r = 1; r <= 6; ++r) EXPECT_EQ(species.line(r + 5), keyRow(19 * r - 18, 19 * r));
    EXPECT_EQ(species.line(12), keyRow(115, 115));
    EXPECT_EQ(species.line(13), blankLine());
    addKeys(species, {60});
    EXPECT_EQ(species.doc.speciesListCount, 114);
    EXPECT_EQ(species.doc.speciesList(60), 61);

    MenuRun minerals;
    minerals.mode = 1;
    for (int k = 1; k <= 193; ++k) minerals.doc.saturationList(k) = k;
    minerals.doc.saturationListCount = 193;
    minerals.run(melvo::restrictionMenu, "0\n");
    EXPECT_EQ(minerals.line(1), placed({{6, "SATURATION INDEX LIST IN OUTPUT"}}));
    EXPECT_EQ(minerals.line(15), keyRow(172, 190));
    EXPECT_EQ(minerals.line(16), keyRow(191, 193));
    EXPECT_EQ(minerals.line(17), blankLine());
}

TEST(RestrictionMenu, KeysOutsideTheListsRangeAreRefused) {
    struct Case {
        int mode;
        int key;
        bool accepted;
    };
    const Case cases[] = {{0, 116, false}, {1, 116, true}, {0, 115, true}, {1, 193, true}, {0, 194, false},
                          {1, 194, false}, {0, 0, false},  {1, 0, false},  {0, -3, false}, {1, -3, false}};
    for (const Case& c : cases) {
        for (bool empty : {true, false}) {
            SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.key) + (empty ? " empty" : " one key"));
            MenuRun m;
            m.mode = c.mode;
            if (!empty) addKeys(m, {7});
            const int before = c.mode == 0 ? m.doc.speciesListCount : m.doc.saturationListCount;
            m.run(melvo::restrictionMenu, "1\n" + std::to_string(c.key) + "\n0\n");
            const int after = c.mode == 0 ? m.doc.speciesListCount : m.doc.saturationListCount;
            EXPECT_EQ(after, c.accepted ? before + 1 : before);
            EXPECT_EQ(m.next, c.accepted ? 2 : 1);
            if (!c.accepted) {
                EXPECT_EQ(m.line(2), placed({{6, kError}}));
                EXPECT_EQ(m.screensShown(), 2);
            }
        }
    }
}

TEST(RestrictionMenu, KillNeedsSevenAndAnythingElseGoesBackUnchanged) {
    const std::string prompt = "  ENTER 7 TO VERIFY KILL THIS LIST (RETURN TO NO RESTRICTIONS) OR";
    for (const char* answer : {"0", "5"}) {
        MenuRun m;
        addKeys(m, {3, 4});
        m.run(melvo::restrictionMenu, std::string("2\n") + answer + "\n");
        EXPECT_EQ(m.afterLastScreen(), (Lines{prompt, "  ENTER 0 TO RETURN TO OPTIONS MENU"}));
        EXPECT_EQ(m.next, 1);
        EXPECT_EQ(speciesKeys(m.doc), (std::vector<int>{3, 4}));
    }
    MenuRun m;
    addKeys(m, {3, 4});
    m.run(melvo::restrictionMenu, "2\n7\n");
    EXPECT_EQ(m.next, 2);
    EXPECT_EQ(m.doc.speciesListCount, 0);
    m.run(melvo::restrictionMenu, "0\n");
    EXPECT_EQ(m.line(8), placed({{6, "*** NO RESTRICTIONS ***"}}));
    // The next key starts the list afresh, and the old keys are gone.
    addKeys(m, {4});
    EXPECT_EQ(speciesKeys(m.doc), std::vector<int>{4});
    EXPECT_EQ(m.doc.speciesList(2), 0);
}

TEST(RestrictionMenu, UnlistedResponsesAndUnreadableAnswersShowTheErrorOnLineTwo) {
    for (const char* script : {"3\n0\n", "-1\n0\n", "1\nCA\n0\n", "2\nYES\n0\n"}) {
        SCOPED_TRACE(script);
        MenuRun m;
        addKeys(m, {8});
        m.run(melvo::restrictionMenu, script);
        EXPECT_EQ(m.line(2), placed({{6, kError}}));
        EXPECT_EQ(m.screensShown(), 2);
        EXPECT_EQ(speciesKeys(m.doc), std::vector<int>{8});
        EXPECT_EQ(m.next, 1);
    }
}

}  // namespace
}  // namespace menus_test
