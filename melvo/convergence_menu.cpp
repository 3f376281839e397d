#include "melvo/menu_support.h"
#include "melvo/menus.h"
#include "melvo/responses.h"

namespace melvo {

namespace {

const layout::Layout kRow("(9X,I3,2X,A10,2X,F7.5,'%')");
const layout::Layout kPrompt("(2X,A,1X,A,/,2X,A)");

constexpr int kErrorLine = 3;
constexpr int kErrorColumn = 6;
constexpr float kDefaultCriterion = 0.001f;

// Names of the five mass balances (10 characters each).
constexpr std::string_view kNames[5] = {"CARBON    ", "SULFATE   ", "FLUORIDE  ", "PHOSPHATE ", "CHLORIDE  "};

void drawConvergenceMenu(const input_file::EditorDocument& doc, MenuScreen& screen) {
    startScreen(screen);
    putText(screen, 7, 6, "ALTER MASS BALANCE CONVERGENCE CRITERIA");
    putText(screen, 9, 6, "THE DEFAULT FOR EACH MASS BALANCE CONVERGENCE IS 0.1% OF THE");
    putText(screen, 10, 6, "ANALYTICAL MASS BALANCE.  CURRENT VALUES:");
    for (int i = 1; i <= 5; ++i) {
        const float percent = doc.convergenceCriteria(i) * 100.0f;
        putFormatted(screen, 2 * i + 10, 1, kRow, std::int32_t{250 + i}, kNames[i - 1], percent);
    }
    putText(screen, 23, 6, "ENTER AN INDEX TO ALTER OR A ZERO FOR OPTIONS MENU");
}

}  // namespace

NextStep convergenceMenu(input_file::EditorDocument& doc, MenuScreen& screen, Console& console) {
    drawConvergenceMenu(doc, screen);
    for (;;) {
        std::int32_t response = 0;
        if (!readMenuResponse(screen, console, response)) return NextStep::Back;
        if (response >= 251 && response <= 255) {
            const int i = response - 250;
            layout::write(console.out, kPrompt, "ENTER NEW CONVERGENCE CRITERION FOR", kNames[i - 1],
                          "IN TERMS OF PERCENT OF ANALYTICAL MASS BALANCE");
            float percent = 0.0f;
            Answer a = readReal(console, percent);
            if (a == Answer::Ended) return NextStep::Back;
            if (a == Answer::Ok) {
                doc.convergenceCriteria(i) = percent / 100.0f;
                doc.convergenceAltered = 0;
                for (int j = 1; j <= 5; ++j)
                    if (doc.convergenceCriteria(j) != kDefaultCriterion) doc.convergenceAltered = 1;
                return NextStep::Again;
            }
        }
        putText(screen, kErrorLine, kErrorColumn, kErrorText);
    }
}

}  // namespace melvo
