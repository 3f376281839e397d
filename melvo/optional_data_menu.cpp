#include "melvo/menu_support.h"
#include "melvo/menus.h"
#include "melvo/responses.h"

namespace melvo {

namespace {

const layout::Layout kRow("(9X,I2,2X,A7,2X,E12.5,44X)");
const layout::Layout kPrompt("(2X,A,1X,A)");

constexpr int kErrorLine = 2;
constexpr int kErrorColumn = 6;
constexpr int kFirstKey = 61;  // the menu's own item numbers 61..71
constexpr int kLastKey = 71;

// Names of the optional constituents, in item order (7 characters each).
constexpr std::string_view kNames[input_file::kOptionalCount] = {"H2S(AQ)", "CO3    ", "NH4    ", "AL(TOT)",
                                                                 "LI     ", "NO3    ", "H2CO3  ", "B(TOT) ",
                                                                 "BA     ", "BR     ", "MN(TOT)"};

void drawOptionalDataMenu(const input_file::EditorDocument& doc, MenuScreen& screen) {
    startScreen(screen);
    putText(screen, 8, 6, "OPTIONAL ANALYTICAL DATA");
    for (int i = 1; i <= input_file::kOptionalCount; ++i)
        putFormatted(screen, i + 9, 1, kRow, std::int32_t{i + 60}, kNames[i - 1], doc.concentrations(i + 12));
    putText(screen, 14, 38, "ENTER THE KEYNUMBER OF THE SPECIES WHOSE");
    putText(screen, 15, 38, "CONCENTRATION YOU WISH TO ENTER OR");
    putText(screen, 16, 38, "ENTER A ZERO FOR MASTER MENU");
}

}  // namespace

NextStep optionalDataMenu(input_file::EditorDocument& doc, MenuScreen& screen, Console& console) {
    drawOptionalDataMenu(doc, screen);
    for (;;) {
        std::int32_t response = 0;
        if (!readMenuResponse(screen, console, response)) return NextStep::Back;
        if (response >= kFirstKey && response <= kLastKey) {
            layout::write(console.out, kPrompt, "ENTER CONCENTRATION OF", kNames[response - kFirstKey]);
            writeUnitsLine(console, doc.concentrationUnits);
            Answer a = readConcentrations(console, doc.concentrations.span(response - 48, response - 48));
            if (a != Answer::Unreadable) return NextStep::Again;
        }
        putText(screen, kErrorLine, kErrorColumn, kErrorText);
    }
}

}  // namespace melvo
