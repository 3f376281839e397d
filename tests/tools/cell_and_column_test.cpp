// Column headers, number cells and coded choices of the analysis table.
#include <gtest/gtest.h>

#include "zelkor/api/sheet_cells.h"
#include "zelkor/api/sheet_headers.h"

namespace tablestest {
namespace {

using namespace lab_sheet;

TEST(ColumnNames, UsualSpellingsFindTheirColumn) {
    struct Case {
        const char* header;
        Field field;
        int constituent;
    } cases[] = {
        {"Ca", Field::Constituent, 1},
        {"calcium", Field::Constituent, 1},
        {"FE(TOT)", Field::Constituent, 9},
        {"Fe", Field::Constituent, 9},
        {"SiO2", Field::Constituent, 8},
        {"alkalinity as HCO3", Field::Constituent, 7},
        {"Alkalinity_as_HCO3", Field::Constituent, 7},
        {"H2S", Field::Constituent, 13},
        {"Mn(tot)", Field::Constituent, 23},
        {"H2CO3", Field::Constituent, 19},
        {"B", Field::Constituent, 20},
        {"  Sample   Name ", Field::Title, 0},
        {"pH", Field::Ph, 0},
        {"Eh calomel", Field::EhCalomel, 0},
        {"ZoBell", Field::Zobell, 0},
        {"DO", Field::DissolvedOxygen, 0},
        {"pe_source", Field::PeSource, 0},
        {"Source", Field::Note, 0},
    };
    for (const Case& c : cases) {
        const auto role = columnRole(c.header);
        ASSERT_TRUE(role.has_value()) << c.header;
        EXPECT_EQ(role->field, c.field) << c.header;
        EXPECT_EQ(role->constituent, c.constituent) << c.header;
    }
}

TEST(ColumnNames, OtherHeadersAreUnknown) {
    for (const char* h : {"alkalinity as CaCO3", "alkalinity", "Ca (mg/L)", "conductivity", ""})
        EXPECT_FALSE(columnRole(h).has_value()) << h;
}

TEST(ColumnNames, EveryConstituentHasTheEditorsLabel) {
    const char* labels[kConstituents] = {"CA",      "MG",  "NA",    "K",      "CL",      "SO4", "HCO3",   "SIO2",
                                         "FE(TOT)", "PO4", "SR",    "F",      "H2S(AQ)", "CO3", "NH4",    "AL(TOT)",
                                         "LI",      "NO3", "H2CO3", "B(TOT)", "BA",      "BR",  "MN(TOT)"};
    for (int k = 1; k <= kConstituents; ++k) {
        EXPECT_EQ(constituentLabel(k), labels[k - 1]);
        const auto role = columnRole(labels[k - 1]);
        ASSERT_TRUE(role.has_value()) << labels[k - 1];
        EXPECT_EQ(role->constituent, k);
    }
}

TEST(CellValues, PlainDecimalNumbersOnly) {
    struct Case {
        const char* text;
        bool ok;
        float value;
    } cases[] = {
        {"12", true, 12.0f}, {" -0.5 ", true, -0.5f}, {".25", true, 0.25f}, {"1.2E-3", true, 1.2e-3f},
        {"+7", true, 7.0f},  {"5.", true, 5.0f},      {"1e40", false, 0},   {"abc", false, 0},
        {"<0.01", false, 0}, {"1,5", false, 0},       {"inf", false, 0},    {"nan", false, 0},
        {"1e", false, 0},    {".", false, 0},         {"0x10", false, 0},   {"1 000", false, 0},
    };
    for (const Case& c : cases) {
        float v = -1;
        EXPECT_EQ(parseNumber(c.text, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
}

TEST(CellValues, CodesByDigitOrByName) {
    struct Case {
        Field field;
        const char* text;
        int code;  // -1: refused
    } cases[] = {
        {Field::Units, "2", 2},
        {Field::Units, "mg/L", 2},
        {Field::Units, "MMOLE/L", 0},
        {Field::Units, "mol/kg", 4},
        {Field::Units, "5", -1},
        {Field::Units, "9", -1},
        {Field::Alkalinity, "TOTAL C", 2},
        {Field::Alkalinity, "correction b", 3},
        {Field::Alkalinity, "4", -1},
        {Field::PeSource, "none", 0},
        {Field::PeSource, "Sulfate/Sulfide", 4},
        {Field::PeSource, "DOX(SATO)", 3},
        {Field::Activity, "Davies", 1},
        {Field::Activity, "DEBYE-HUCKEL", 0},
        {Field::Activity, "2", -1},
        {Field::Units, "", -1},
        {Field::Units, "-1", -1},
    };
    for (const Case& c : cases) {
        int code = -7;
        EXPECT_EQ(parseCode(c.field, c.text, code), c.code >= 0) << c.text;
        if (c.code >= 0) {
            EXPECT_EQ(code, c.code) << c.text;
        }
    }
}

}  // namespace
}  // namespace tablestest
