// A file holding every kind of record loads back into the same menus showing
// the same values.
#include <gtest/gtest.h>

#include "layout/io.h"
#include "input_file/file_records.h"
#include "melvo/input_loading.h"
#include "melvo/menus.h"
#include "tests/editor_menus/menu_harness.h"

namespace menus_test {
namespace {

// A document filled through the menus themselves.
void fill(MenuRun& m) {
    const char* steps[][2] = {
        {"information", "31\n1\n"},
        {"information", "32\n0\n"},
        {"information", "33\n3\n"},
        {"data", "410\n1.2\nY\n"},
        {"data", "420\n55\nY\n"},
        {"data", "430\n6.25\n"},
        {"data", "440\n1.5 2.5 3.5 4.5 5.5 6.5\n"},
        {"data", "450\n0.125 8 9 10 11 1e-4\n"},
        {"redox", "52\n0.25\n"},
        {"redox", "53\n0.43\n"},
        {"redox", "54\n11\n"},
        {"redox", "55\n4\n"},
        {"optional", "62\n3.25\n"},
        {"optional", "71\n0.75\n"},
        {"optional", "66\n12\n"},
        {"options", "21\n4,3,0,0\n"},
        {"convergence", "251\n0.05\n"},
        {"convergence", "255\n2\n"},
        {"coefficient", "3\n36\n1 2 3\n4 5 6\n"},
        {"coefficient", "3\n150\n-1 -2 -3\n-4 -5 -6\n"},
    };
    for (const auto& step : steps) {
        const std::string which = step[0];
        Menu menu = which == "information"   ? Menu(melvo::requiredInformationMenu)
                    : which == "data"        ? Menu(melvo::requiredDataMenu)
                    : which == "redox"       ? Menu(melvo::redoxMenu)
                    : which == "optional"    ? Menu(melvo::optionalDataMenu)
                    : which == "options"     ? Menu(melvo::optionsMenu)
                    : which == "convergence" ? Menu(melvo::convergenceMenu)
                                             : Menu(melvo::coefficientMenu);
        m.run(menu, step[1]);
        ASSERT_EQ(m.next, 2) << which << " " << step[1];
    }
    for (int k : {115, 1, 60}) {
        m.mode = 0;
        m.run(melvo::restrictionMenu, "1\n" + std::to_string(k) + "\n");
    }
    for (int k = 1; k <= 20; ++k) {
        m.mode = 1;
        m.run(melvo::restrictionMenu, "1\n" + std::to_string(200 - 7 * k) + "\n");
    }
    for (int k = 1; k <= 7; ++k) {
        m.mode = 0;
        m.run(melvo::alterationMenu, "1\n" + std::to_string(k * 11) + "\n" + std::to_string(k) + ".75\n");
        m.mode = 1;
        m.run(melvo::alterationMenu, "1\n" + std::to_string(194 - k) + "\n-" + std::to_string(k) + ".5\n");
    }
}

std::vector<std::string> screenOf(Menu menu, const input_file::EditorDocument& doc, int mode) {
    MenuRun m;
    m.doc = doc;
    m.mode = mode;
    m.run(menu, "0\n");
    std::vector<std::string> lines;
    for (int l = 1; l <= 23; ++l) lines.push_back(m.line(l));
    return lines;
}

TEST(RoundTrip, EveryMenuShowsTheSameValuesAfterSavingAndLoading) {
    MenuRun original;
    fill(original);
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(original.doc.speciesListCount, 3);
    EXPECT_EQ(original.doc.saturationListCount, 20);
    EXPECT_EQ(original.doc.convergenceAltered, 1);

    layout::StringSink file;
    input_file::writeFileRecords(file, original.doc);
    input_file::EditorDocument loaded;
    layout::StringSource source(file.text());
    EXPECT_EQ(melvo::loadRecords(loaded, source), melvo::LoadStatus::Complete);

    struct Case {
        const char* name;
        Menu menu;
        int mode;
    };
    const Case menus[] = {
        {"options", melvo::optionsMenu, 0},
        {"information", melvo::requiredInformationMenu, 0},
        {"data", melvo::requiredDataMenu, 0},
        {"redox", melvo::redoxMenu, 0},
        {"optional", melvo::optionalDataMenu, 0},
        {"species list", melvo::restrictionMenu, 0},
        {"saturation list", melvo::restrictionMenu, 1},
        {"convergence", melvo::convergenceMenu, 0},
        {"enthalpies", melvo::alterationMenu, 0},
        {"log K values", melvo::alterationMenu, 1},
        {"coefficients", melvo::coefficientMenu, 0},
    };
    for (const Case& c : menus) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> before = screenOf(c.menu, original.doc, c.mode);
        EXPECT_EQ(screenOf(c.menu, loaded, c.mode), before);
        EXPECT_NE(before, std::vector<std::string>(23, blankLine()));
    }
    // And the loaded document writes the same records again.
    layout::StringSink again;
    input_file::writeFileRecords(again, loaded);
    EXPECT_EQ(again.text(), file.text());
}

}  // namespace
}  // namespace menus_test
