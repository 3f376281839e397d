#include <gtest/gtest.h>

#include "melvo/menus.h"
#include "tests/editor_menus/menu_harness.h"

namespace menus_test {
namespace {

// Each menu, with scripts that stop at every kind of question it asks: the
// menu must return at once, leaving the document as it was.
TEST(MenusAtEndOfInput, ReturnAtOnceWhateverTheQuestion) {
    struct Case {
        Menu menu;
        int mode;
        const char* script;
    };
    const Case cases[] = {
        {melvo::optionsMenu, 0, ""},
        {melvo::optionsMenu, 0, "21\n"},
        {melvo::optionsMenu, 0, "21\n1 2\n"},
        {melvo::optionsMenu, 0, "99\n"},
        {melvo::requiredInformationMenu, 0, "31\n"},
        {melvo::requiredInformationMenu, 0, "34\n"},
        {melvo::requiredDataMenu, 0, "410\n"},
        {melvo::requiredDataMenu, 0, "430\n1\n"},
        {melvo::requiredDataMenu, 0, "440\n1 2 3\n"},
        {melvo::redoxMenu, 0, "51\n"},
        {melvo::redoxMenu, 0, "54\n0\n"},
        {melvo::redoxMenu, 0, "56\n"},
        {melvo::optionalDataMenu, 0, "61\n"},
        {melvo::restrictionMenu, 1, "1\n"},
        {melvo::restrictionMenu, 0, "2\n"},
        {melvo::convergenceMenu, 0, "251\n"},
        {melvo::alterationMenu, 1, "1\n"},
        {melvo::alterationMenu, 0, "1\n7\n"},
        {melvo::alterationMenu, 0, "2\n"},
        {melvo::coefficientMenu, 0, "1\n"},
        {melvo::coefficientMenu, 0, "1\n13\n"},
        {melvo::coefficientMenu, 0, "3\n13\n1 2 3\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        MenuRun m;
        m.mode = c.mode;
        m.run(c.menu, c.script);
        EXPECT_TRUE(m.ended);
        EXPECT_EQ(m.next, -1);
        EXPECT_EQ(m.doc.deletedSections(1), 0);
        EXPECT_EQ(m.doc.concentrationUnits, 9);
        EXPECT_EQ(m.doc.enthalpyCount + m.doc.logKCount + m.doc.coefficientCount, 0);
        EXPECT_EQ(m.doc.speciesListCount + m.doc.saturationListCount, 0);
        EXPECT_EQ(m.doc.convergenceAltered, 0);
    }
}

// A value already read stays stored when the input ends at its confirmation.
TEST(MenusAtEndOfInput, ValueBeforeAnUnansweredConfirmationStaysStored) {
    MenuRun m;

    m.run(melvo::requiredDataMenu, "420\n60\n");
    EXPECT_TRUE(m.ended);
    EXPECT_EQ(m.doc.temperature, 60.0f);
    EXPECT_EQ(m.afterLastScreen().back(), "  DO YOU MEAN TEMPERATURE TO BE 60.000 ?  (Y/N)");
    EXPECT_EQ(m.next, -1);
}

}  // namespace
}  // namespace menus_test
