// Importing a table of analyses: the records written, the defaults and options,
// and every error, which names the row and the column and writes nothing.
#include <gtest/gtest.h>

#include <string>

#include "tools/zelkor-import/analysis_import.h"

namespace tablestest {
namespace {

using zelkor_import::importAnalyses;
using zelkor_import::ImportOptions;
using zelkor_import::ImportResult;

std::string padded(const std::string& s) { return s + std::string(80 - s.size(), ' ') + "\n"; }

// Codes for every row: units, alkalinity, pe source, activity.
ImportOptions codes(std::optional<int> units, std::optional<int> alkalinity, std::optional<int> peSource,
                    std::optional<int> activity, bool check = false) {
    ImportOptions o;
    o.units = units;
    o.alkalinity = alkalinity;
    o.peSource = peSource;
    o.activity = activity;
    o.check = check;
    return o;
}

std::string importOk(const std::string& csv, const ImportOptions& options = {}) {
    ImportResult r;
    std::string error;
    EXPECT_TRUE(importAnalyses(csv, options, r, error)) << error;
    return r.input;
}

// Records worked out from the editor's layouts:
//   "(5F7.3,2F7.4,1X,9I1,2I3,15X)": 10.5 -> " 10.500", Eh not given -> " 99.000",
//   .2 -> "   .200", 1.002 -> " 1.0020"; codes FLAG 2, CORALK 1, PECALC 1,
//   ERRCHK 1 (no --check), IDEL 0000, IDAVES 1 give "211100001".
//   "(6E12.5,8X)": 40 -> "  .40000E+02". CONC records "(A4,1X,I3,E12.5,60X)" in
//   the editor's order, NO3 (keynumber 85) before BA (90).
TEST(AnalysisImport, OneRowGivesTheEditorsRecords) {
    const std::string csv =
        "title,units,alkalinity option,activity,temperature,pH,Eh calomel,zobell,density,DO,Ca,Cl,Ba,NO3,pe source\r\n"
        "TEST WATER,MG/L,1,DAVIES,10.5,7.25,0.2,0.185,1.002,8.4,40,35.5,0.05,1.5,1\r\n";
    const std::string expected = padded("TEST WATER") +
                                 padded(" 10.500  7.250 99.000   .200   .185 1.0020 8.4000 211100001  0  0") +
                                 padded("  .40000E+02  .00000E+00  .00000E+00  .00000E+00  .35500E+02  .00000E+00") +
                                 padded("  .00000E+00  .00000E+00  .00000E+00  .00000E+00  .00000E+00  .00000E+00") +
                                 padded("CONC  85  .15000E+01") + padded("CONC  90  .50000E-01") + padded("");
    EXPECT_EQ(importOk(csv), expected);
}

TEST(AnalysisImport, EmptyCellsAndMissingColumnsTakeTheEditorsDefaults) {
    // No temperature, density, Eh or oxygen: 25, 1.0, 99 and 0, as a new document holds.
    const std::string in = importOk("Sample,pH,Ca,Mg\nA,6.5,,3\n", codes(2, 0, std::nullopt, 0, true));
    const std::string second = in.substr(81, 81);
    EXPECT_EQ(second, padded(" 25.000  6.500 99.000 99.000 99.000 1.0000  .0000 200000000  0  0"));
    EXPECT_EQ(in.substr(162, 24), "  .00000E+00  .30000E+01");
}

TEST(AnalysisImport, ACellOverridesTheOptionForItsRow) {
    ImportOptions options;
    options.units = 3;
    options.alkalinity = 2;
    options.activity = 0;
    const std::string in = importOk("title,pH,units\nA,7,mg/l\nB,7,\n", options);
    // Each sample here is five records of 81 bytes; FLAG is column 51 of its second record.
    EXPECT_EQ(in[81 + 50], '2');
    EXPECT_EQ(in[5 * 81 + 81 + 50], '3');
    EXPECT_EQ(in[81 + 51], '2');  // CORALK from --alkalinity
}

TEST(AnalysisImport, EightBitTitlesAreWrittenAsTheirBytes) {
    const ImportOptions options = codes(2, 0, 0, 0);
    EXPECT_EQ(importOk("title,pH\nLac L\xE9man,7\n", options).substr(0, 81), padded("Lac L\xE9man"));
    EXPECT_EQ(importOk("title,pH\n\"Lac L\xC3\xA9man\",7\n", options).substr(0, 81), padded("Lac L\xC3\xA9man"));
    // 80 bytes fit, even as 79 characters of UTF-8.
    EXPECT_EQ(importOk("title,pH\n" + std::string(78, 'x') + "\xC3\xA9,7\n", options).substr(0, 80),
              std::string(78, 'x') + "\xC3\xA9");
}

TEST(AnalysisImport, BlankRowsAreSkippedAndDensityBelowOneIsOne) {
    ImportResult r;
    std::string error;
    ASSERT_TRUE(importAnalyses("title,pH,density\nA,7,0.997\n,,\n\nB,7,\n", codes(2, 0, 0, 0), r, error)) << error;
    EXPECT_EQ(r.samples, 2);
    EXPECT_EQ(r.input.substr(81 + 35, 7), " 1.0000");
    ASSERT_EQ(r.notes.size(), 1u);
    EXPECT_EQ(r.notes[0], "row 2: density 0.997 is written as 1.0, as the editor does");
}

// The pe source of each row, column 53 of its parameter record: a row with an
// Eh and none chosen takes EH (1); a chosen one whose measurement the row
// lacks becomes none (0); a chosen one it can serve, or none, stays.
TEST(AnalysisImport, EachRowsPeSourceIsSettledAndCounted) {
    const std::string csv =
        "title,pH,pe source,Eh,Eh calomel,DO\n"
        "A,7,EH,,,\n"         // EH without an Eh: 0
        "B,7,EH,0.4,,\n"      // 1
        "C,7,DOX(SATO),,,\n"  // no oxygen: 0
        "D,7,2,,,8\n"         // 2
        "E,7,,0.3,,\n"        // none chosen, an Eh: 1
        "F,7,,,0.2,\n"        // the calomel Eh counts as an Eh: 1
        "G,7,,,,\n"           // 0
        "H,7,0,0.3,,\n"       // none chosen as none: 0
        "I,7,4,,,\n";         // sulfate/sulfide needs neither: 4
    ImportResult r;
    std::string error;
    ASSERT_TRUE(importAnalyses(csv, codes(2, std::nullopt, std::nullopt, std::nullopt), r, error)) << error;
    std::string sources;
    for (int i = 0; i < r.samples; ++i) sources += r.input[static_cast<std::size_t>(i * 5 * 81 + 81 + 52)];
    EXPECT_EQ(sources, "010211004");
    EXPECT_EQ(r.notes, (std::vector<std::string>{
                           "pe from the Eh (pe source 1 EH) for 2 rows with an Eh and no pe source chosen",
                           "pe source 0 NONE for 2 rows without the measurement of the one chosen (an Eh for EH, "
                           "dissolved oxygen for DOX)"}));

    // An option for every row falls back row by row as a cell does.
    ASSERT_TRUE(importAnalyses("title,pH,Eh\nA,7,0.4\nB,7,\n", codes(2, 0, 1, 0), r, error)) << error;
    EXPECT_EQ(std::string() + r.input[81 + 52] + r.input[5 * 81 + 81 + 52], "10");
    EXPECT_EQ(r.notes.size(), 1u);
}

// Without a column or an option a row takes CORRECTION A (CORALK 0, column
// 52) and DEBYE-HUCKEL (IDAVES 0, column 59), as the library does.
TEST(AnalysisImport, AlkalinityAndActivityDefaultAsInTheLibrary) {
    const std::string in = importOk("title,pH,units\nA,7,2\n");
    EXPECT_EQ(in.substr(81 + 50, 9), "200100000");
    const std::string davies = importOk("title,pH,units,activity,alkalinity option\nA,7,2,davies,3\n");
    EXPECT_EQ(davies.substr(81 + 50, 9), "230100001");
}

TEST(AnalysisImport, ColumnsArePassedOverByNameOrWhenUnknown) {
    const std::string csv = "title,pH,units,Date,Lab_ID,conductivity,Ca\nA,7,2,2024-05-01,L-17,512,40\n";
    ImportOptions options = codes(std::nullopt, 0, 0, 0);
    options.ignore = {"date", "lab id", "Ca", "Mg"};
    ImportResult r;
    std::string error;
    EXPECT_FALSE(importAnalyses(csv, options, r, error));
    EXPECT_EQ(error,
              "row 1, column \"conductivity\": unknown column (zelkor-import --help lists the names); --ignore "
              "conductivity or --ignore-unknown passes it over");
    options.ignoreUnknown = true;
    ASSERT_TRUE(importAnalyses(csv, options, r, error)) << error;
    // Ca passed over: not analysed.
    EXPECT_EQ(r.input.substr(162, 12), "  .00000E+00");
    EXPECT_EQ(r.notes,
              (std::vector<std::string>{"passed over 4 columns: \"Date\", \"Lab_ID\", \"conductivity\", \"Ca\"",
                                        "--ignore Mg: the table has no such column"}));
    // A known name with units it cannot have is still refused.
    ImportOptions unknown = codes(2, 0, 0, 0);
    unknown.ignoreUnknown = true;
    EXPECT_FALSE(importAnalyses("title,pH,Ca (furlongs)\nA,7,1\n", unknown, r, error));
    EXPECT_EQ(error.rfind("row 1, column \"Ca (furlongs)\": \"furlongs\" is not one of the units", 0), 0u) << error;
}

TEST(AnalysisImport, ErrorsNameTheRowAndTheColumnAndWriteNothing) {
    const std::string head = "title,units,alkalinity option,activity,pH,Ca,Cl\n";
    const std::string good = "A,2,0,0,7.0,10,20\n";
    struct Case {
        std::string csv;
        std::string message;
    } cases[] = {
        {"title,units,alkalinity option,activity,pH,Ca,Cl,conductivity\nA,2,0,0,7,1,2,5\n",
         "row 1, column \"conductivity\": unknown column (zelkor-import --help lists the names); --ignore "
         "conductivity or --ignore-unknown passes it over"},
        {head + good + "B,2,0,0,7.0,abc,20\n", "row 3, column \"Ca\": \"abc\" is not a number"},
        {head + "A,2,0,0,7.0,10,<0.01x\n", "row 2, column \"Cl\": \"<0.01x\" is not a number"},
        {head + "A,2,0,0,7.0,10,1e40\n", "row 2, column \"Cl\": \"1e40\" is out of range"},
        {head + "A,2,0,0,7.0,10," + std::string(50, '7') + "x\n",
         "row 2, column \"Cl\": \"" + std::string(40, '7') + "...\" (51 characters) is not a number"},
        {"title,units,alkalinity option,activity,pH,H2CO3\nA,2,0,0,7,1\n",
         "row 1, column \"H2CO3\": the model does not use H2CO3 (it would be stored and never read); give the "
         "carbonate as alkalinity (HCO3) or as total carbon (--alkalinity 2) instead"},
        {"title,units,alkalinity option,activity,pH,Alkalinity\nA,2,0,0,7,1\n",
         "row 1, column \"Alkalinity\": is it alkalinity as HCO3 or as CaCO3? Name the column \"Alkalinity as HCO3\" "
         "or \"Alkalinity (as CaCO3)\", or give --alkalinity-as hco3 or caco3"},
        {"title,alkalinity option,activity,pH,Ca (mg/L),SO4 [mmol/l]\nA,0,0,7,1,1\n",
         "row 1, column \"SO4 [mmol/l]\": its units are not those of column \"Ca (mg/L)\"; a sample's "
         "concentrations are all in one unit"},
        {"title,units,alkalinity option,activity,pH,Ca (mg/L)\nA,0,0,0,7,1\n",
         "row 2, column \"Ca (mg/L)\": the header gives the units 2 MG/L, but the units column gives 0 MMOLE/L"},
        {"title,alkalinity option,activity,pH,Ca (furlongs)\nA,0,0,7,1\n",
         "row 1, column \"Ca (furlongs)\": \"furlongs\" is not one of the units 0 MMOLE/L, 1 MEQ/L, 2 MG/L, 3 PPM, 4 "
         "MOLE/KG"},
        {"title,alkalinity option,activity,pH,Temperature (F)\nA,0,0,7,1\n",
         "row 1, column \"Temperature (F)\": the temperature (C) is not given in \"f\""},
        {head + std::string(81, 'T') + ",2,0,0,7.0,10,20\n",
         "row 2, column \"title\": the title is 81 characters long; a title holds at most 80"},
        {head + std::string(79, 'T') + "\xC3\xA9,2,0,0,7.0,10,20\n",
         "row 2, column \"title\": the title is 81 bytes long; a title holds at most 80"},
        {head + "A,2,0,0,7.0\n",
         "row 2, column \"Ca\": the row ends before this column (it has 5 cells, the header 7)"},
        {head + "A,2,0,0,,10,20\n", "row 2, column \"pH\": no value"},
        {head + ",2,0,0,7,10,20\n", "row 2, column \"title\": no value"},
        {"title,alkalinity option,activity,pH\nA,0,0,7\n",
         "row 1: no units (a units column, units in a header as in Ca (mg/L), or --units)"},
        {"Date,Ca\n2024-05-01,1\n",
         "row 1, column \"Date\": unknown column (zelkor-import --help lists the names); --ignore Date or "
         "--ignore-unknown passes it over"},
        {"Ca,Mg\n1,1\n",
         "row 1: no title column, no pH column and no units (a units column, units in a header as in Ca (mg/L), or "
         "--units)"},
        {"title,units,pH\nA,,7\n", "row 2, column \"units\": no value, and no --units option for every row"},
        {head + "A,7,0,0,7.0,10,20\n",
         "row 2, column \"units\": \"7\" is not one of 0 MMOLE/L, 1 MEQ/L, 2 MG/L, 3 PPM, 4 MOLE/KG"},
        {head + "A,2,0,0,7.0,-1,20\n", "row 2, column \"Ca\": a concentration cannot be negative"},
        {head + "\"A\nB\",2,0,0,7.0,10,20\n",
         "row 2, column \"title\": the title holds a line break or a control character"},
        {"title,units,alkalinity option,activity,pH,temperature\nA,2,0,0,7,1000\n",
         "row 2, column \"temperature\": \"1000\" does not fit its field of the input file"},
        {"title,units,alkalinity option,activity,pH,density\nA,2,0,0,7,0\n",
         "row 2, column \"density\": a density must be above 0"},
        {"title,units,alkalinity option,activity,pH,Ca,calcium\nA,2,0,0,7,1,1\n",
         "row 1, column \"calcium\": the same as column \"Ca\""},
        {"units,pH\n2,7\n", "row 1: no title column"},
        {"title,units\nA,2\n", "row 1: no pH column"},
        {"title,,pH\nA,,7\n", "row 1, column 2: the column has no name"},
        {head + "A,2,0,0,7.0,10,20,5\n", "row 2, column 8: a value beyond the last column of the header"},
        {head + "A,2,0,0,7.0,10,\"20\n", "line 2: a quoted field is not closed"},
        {head, "the table holds no analyses, only its header"},
        {"", "the table is empty: a header row naming the columns is needed"},
        {"title;pH\nA;7\n",
         "row 1, column \"title;pH\": unknown column (zelkor-import --help lists the names); "
         "the columns seem to be separated by semicolons, but they must be separated by commas"},
    };
    for (const Case& c : cases) {
        ImportResult r;
        std::string error;
        EXPECT_FALSE(importAnalyses(c.csv, {}, r, error)) << c.csv;
        EXPECT_EQ(error, c.message) << c.csv;
        EXPECT_TRUE(r.input.empty());
        EXPECT_EQ(r.samples, 0);
    }
}

// A laboratory's sheet: units in the headers, cells below the detection
// limit, nitrate as nitrogen and alkalinity as calcium carbonate. Worked by
// hand with N 14.0067, NO3 62.0049, HCO3 61.0168, CaCO3 100.0869:
//   NO3-N 2 mg/L:          2 x 62.0049 / 14.0067 = 8.85361 mg/L NO3
//   alkalinity 100 mg/L:   100 x 2 x 61.0168 / 100.0869 = 121.928 mg/L HCO3
//   in mmol/L, 1.5 mmol/L of CaCO3 is 3 mmol/L of HCO3, 0.2 of N is 0.2 of NO3.
TEST(AnalysisImport, ALabSheetIsImportedToTheValuesWorkedByHand) {
    const std::string sheet =
        "Sample ID,pH,Ca (mg/L),K (mg/L),SO4 (mg/L),NO3-N (mg/L),Alkalinity (mg/L as CaCO3)\n"
        "WELL 1,7.1,40.08,<0.01,n.d.,2,100\n"
        "WELL 2,7.3,< 0.2,bdl,12,<1,50\n";
    ImportOptions options;
    options.alkalinity = 0;
    options.activity = 0;
    ImportResult r;
    std::string error;
    ASSERT_TRUE(importAnalyses(sheet, options, r, error)) << error;
    // Sample 1: FLAG 2 from the headers, CA, K 0, SO4 0, HCO3; NO3 on a CONC record.
    const std::string first = r.input.substr(0, 6 * 81);
    EXPECT_EQ(first.substr(81 + 50, 1), "2");
    EXPECT_EQ(first.substr(162, 72), "  .40080E+02  .00000E+00  .00000E+00  .00000E+00  .00000E+00  .00000E+00");
    EXPECT_EQ(first.substr(243, 12), "  .12193E+03");
    EXPECT_EQ(first.substr(324, 20), "CONC  85  .88536E+01");
    EXPECT_EQ(r.notes, std::vector<std::string>{"5 cells below a detection limit taken as not analysed (0)"});

    // Half the limit: K and Ca of the second sample, NO3 from half of 1 mg/L of N.
    options.belowDetection = zelkor_import::BelowDetection::HalfLimit;
    ASSERT_TRUE(importAnalyses(sheet, options, r, error)) << error;
    const std::string second = r.input.substr(6 * 81);
    EXPECT_EQ(second.substr(162, 72), "  .10000E+00  .00000E+00  .00000E+00  .00000E+00  .00000E+00  .12000E+02");
    EXPECT_EQ(second.substr(243, 12), "  .60964E+02");
    EXPECT_EQ(second.substr(324, 20), "CONC  85  .22134E+01");
    EXPECT_EQ(r.input.substr(162 + 36, 12), "  .50000E-02");
    EXPECT_EQ(r.notes,
              std::vector<std::string>{
                  "5 cells below a detection limit taken as half the limit (not analysed where none is given)"});

    // The same sheet in mmol/L: the conversions follow the moles.
    ImportOptions molar;
    molar.alkalinity = 0;
    molar.activity = 0;
    molar.alkalinityAs = zelkor_import::AlkalinityAs::CaCO3;
    ASSERT_TRUE(importAnalyses("title,pH,units,nitrate as N,Alkalinity\nA,7,mmol/l,0.2,1.5\n", molar, r, error))
        << error;
    EXPECT_EQ(r.input.substr(243, 12), "  .30000E+01");
    EXPECT_EQ(r.input.substr(324, 20), "CONC  85  .20000E+00");
}

TEST(AnalysisImport, HeaderUnitsAgreeWithTheOptionOrGiveWay) {
    ImportOptions options;
    options.alkalinity = 0;
    options.activity = 0;
    options.units = 2;
    ImportResult r;
    std::string error;
    EXPECT_TRUE(importAnalyses("title,pH,Ca [mg/l]\nA,7,1\n", options, r, error)) << error;
    options.units = 3;
    EXPECT_FALSE(importAnalyses("title,pH,Ca [mg/l]\nA,7,1\n", options, r, error));
    EXPECT_EQ(error, "row 2, column \"Ca [mg/l]\": the header gives the units 2 MG/L, but --units gives 3 PPM");
    // A measurement in its own unit is not a concentration unit.
    options.units = std::nullopt;
    EXPECT_TRUE(importAnalyses("title,pH,Temperature (°C),units,DO (mg/L)\nA,7,12,ppm,8\n", options, r, error))
        << error;
}

}  // namespace
}  // namespace tablestest
