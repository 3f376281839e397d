#include "melvo/menu_support.h"
#include "melvo/menus.h"
#include "melvo/responses.h"

namespace melvo {

namespace {

const layout::Layout kPrompt("(2X,A)");

constexpr int kErrorLine = 2;
constexpr int kErrorColumn = 6;
constexpr int kNoSelectionColumn = 28;
constexpr std::string_view kNoSelection = "*** NO SELECTION YET ***";

constexpr CodeText kUnitCodes[5] = {
    {3, "0 - MMOLE/L"}, {18, "1 - MEQ/L"}, {34, "2 - MG/L"}, {50, "3 - PPM"}, {63, "4 - MOLE/KG"}};
constexpr CodeText kActivityCodes[2] = {{13, "0 - DEBYE-HUCKEL"}, {55, "1 - DAVIES"}};
constexpr CodeText kAlkalinityCodes[4] = {
    {3, "0 - CORRECTION A"}, {22, "1 - NO CORRECTION"}, {46, "2 - TOTAL C"}, {63, "3 - CORRECTION B"}};

void drawRequiredInformationMenu(const input_file::EditorDocument& doc, MenuScreen& screen) {
    startScreen(screen);
    putText(screen, 9, 6, "REQUIRED NON-ANALYTICAL INFORMATION MENU");
    putText(screen, 11, 6, "31  CONCENTRATION UNITS:");
    putCodeRow(screen, 12, kUnitCodes, 5, doc.concentrationUnits, kNoSelectionColumn, kNoSelection);
    putText(screen, 15, 6, "32  ACTIVITY COEFFICIENTS FOR CHARGED ION PAIRS:");
    putCodeRow(screen, 16, kActivityCodes, 2, doc.activityEquation, kNoSelectionColumn, kNoSelection);
    putText(screen, 19, 6, "33  ALKALINITY INPUT:     *SELECT 34 FOR HELP*");
    putCodeRow(screen, 20, kAlkalinityCodes, 4, doc.alkalinityOption, kNoSelectionColumn, kNoSelection);
    putText(screen, 23, 6, kStandardPrompt);
}

void drawAlkalinityHelp(MenuScreen& screen) {
    struct Line {
        int line, column;
        std::string_view text;
    };
    constexpr Line kHelp[] = {
        {1, 6, "[EXPLANATION OF ALKALINITY INPUT OPTIONS]"},
        {2, 6, "*** ENTER A ZERO FOR REQUIRED INFORMATION MENU ***"},
        {3, 6, "CORRECTION A"},
        {4, 8, "SIMPLE CORRECTION THAT ASSUMES THAT YOUR INORGANIC"},
        {5, 8, "CARBON INPUT IS ALKALINITY AND SUBTRACTS FROM THIS"},
        {6, 8, "VALUE THE CONCENTRATIONS OF OTHER SPECIES"},
        {7, 8, "THAT CONTRIBUTE TO ALKALINITY (E.G., PO4, BO3)"},
        {8, 6, "NO CORRECTION"},
        {9, 8, "ASSUMES THAT VALUE YOU INPUT FOR INORGANIC CARBON"},
        {10, 8, "IS JUST THAT AND NEITHER SUBTRACTS ANYTHING FROM"},
        {11, 8, "NOR DOES ANY PH SPECIATION"},
        {13, 6, "TOTAL CARBON"},
        {14, 8, "ASSUMES THAT YOUR INORGANIC CARBON INPUT IS"},
        {15, 8, "NOT ALKALINITY BUT NEEDS PH SPECIATION"},
        {18, 6, "CORRECTION B"},
        {19, 8, "JUST LIKE CORRECTION A, BUT SUBTRACTS THE"},
        {20, 8, "CONCENTRATIONS OF A MUCH LONGER LIST OF"},
        {21, 8, "ALKALINITY-CONTRIBUTING SPECIES"},
    };
    startScreen(screen);
    for (const Line& l : kHelp) putText(screen, l.line, l.column, l.text);
}

// A code outside its valid range means no selection.
std::int32_t codeOrNone(std::int32_t code, std::int32_t largest) { return code < 0 || code > largest ? 9 : code; }

}  // namespace

NextStep requiredInformationMenu(input_file::EditorDocument& doc, MenuScreen& screen, Console& console) {
    struct Item {
        std::int32_t response;
        std::string_view prompt;
        std::int32_t largest;
        std::int32_t input_file::EditorDocument::*field;
    };
    constexpr Item kItems[3] = {
        {31, "ENTER CODE FOR UNITS:", 4, &input_file::EditorDocument::concentrationUnits},
        {32, "ENTER CODE FOR ACTIVITY COEFFICIENTS EQUATION:", 1, &input_file::EditorDocument::activityEquation},
        {33, "ENTER CODE FOR ALKALINITY INPUT", 3, &input_file::EditorDocument::alkalinityOption},
    };
    drawRequiredInformationMenu(doc, screen);
    for (;;) {
        std::int32_t response = 0;
        if (!readMenuResponse(screen, console, response)) return NextStep::Back;
        if (response == 34) {
            drawAlkalinityHelp(screen);
            if (!showUntilAnswered(screen, console)) return NextStep::Back;
            drawRequiredInformationMenu(doc, screen);
            continue;
        }
        const Item* item = nullptr;
        for (const Item& i : kItems)
            if (i.response == response) item = &i;
        if (item == nullptr) {
            putText(screen, kErrorLine, kErrorColumn, kErrorText);
            continue;
        }
        layout::write(console.out, kPrompt, item->prompt);
        std::int32_t code = 0;
        Answer a = readOneInteger(console, code);
        if (a == Answer::Ended) return NextStep::Back;
        if (a == Answer::Unreadable) {
            putText(screen, kErrorLine, kErrorColumn, kErrorText);
            continue;
        }
        doc.*(item->field) = codeOrNone(code, item->largest);
        return NextStep::Again;
    }
}

}  // namespace melvo
