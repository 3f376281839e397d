#include "melvo/menu_support.h"
#include "melvo/menus.h"
#include "melvo/responses.h"

namespace melvo {

namespace {

const layout::Layout kIndexPrompt("(2X,A,/,2X,A)");

constexpr int kErrorLine = 1;
constexpr int kErrorColumn = 6;

void drawOptionsMenu(const input_file::EditorDocument& doc, MenuScreen& screen) {
    startScreen(screen);
    putText(screen, 3, 6, "OPTIONS MENU");
    putText(screen, 5, 6, "21  SECTIONS THAT CAN BE DELETED FROM ZELKOR OUTPUT:");
    constexpr std::string_view kSections[4] = {"1  THERMOCHEMICAL DATA LIST", "2  CONVERGENCE ITERATIONS",
                                               "3  ION RATIOS", "4  SATURATION INDICES"};
    for (int i = 1; i <= 4; ++i) {
        // Each status is drawn in its negative form and then overwritten at its
        // start, so both forms end in the same column.
        putText(screen, i + 5, 10, kSections[i - 1]);
        putText(screen, i + 5, 46, "(NOT DELETED)");
        if (doc.deletedSections(i) == 1) overwriteText(screen, i + 5, 46, "    (");
    }
    putText(screen, 11, 6, "22  ERROR CHECK ON ANALYTICAL DATA INPUT");
    putText(screen, 11, 55, "(WILL NOT BE CHECKED)");
    if (doc.errorCheckOff == 0) overwriteText(screen, 11, 55, "    (WILL");
    putText(screen, 13, 6, "23  RESTRICT SPECIES DISTRIBUTION LIST IN OUTPUT");
    putText(screen, 13, 60, "(NOT RESTRICTED)");
    if (doc.speciesListCount > 0) overwriteText(screen, 13, 60, "    (");
    putText(screen, 15, 6, "24  RESTRICT SATURATION INDEX LIST IN OUTPUT");
    putText(screen, 15, 60, "(NOT RESTRICTED)");
    if (doc.saturationListCount > 0) overwriteText(screen, 15, 60, "    (");
    putText(screen, 17, 6, "25  ALTER MASS BALANCE CONVERGENCE CRITERIA");
    putText(screen, 17, 60, "(DEFAULT = 0.1%)");
    if (doc.convergenceAltered > 0) overwriteText(screen, 17, 58, "         (ALTERED");
    putText(screen, 19, 25, "ALTER THE THERMOCHEMICAL DATABASE");
    putText(screen, 20, 5, "26  ENTHALPY VALUES");
    putText(screen, 20, 31, "27  LOG K VALUES");
    putText(screen, 20, 54, "28  LOG K COEFFICIENTS");
    const std::int32_t counts[3] = {doc.enthalpyCount, doc.logKCount, doc.coefficientCount};
    const int columns[3] = {7, 33, 59};
    for (int i = 0; i < 3; ++i) {
        putText(screen, 21, columns[i], "(NOT ALTERED)");
        if (counts[i] > 0) overwriteText(screen, 21, columns[i], "    (");
    }
    putText(screen, 23, 6, kStandardPrompt);
}

// Toggles each listed section between kept (0) and deleted (1). Indices other
// than 1 to 4 name no section and are passed over.
void toggleSections(input_file::EditorDocument& doc, const std::int32_t (&indices)[4]) {
    for (std::int32_t j : indices) {
        if (j < 1 || j > 4) continue;
        if (doc.deletedSections(j) == 0)
            doc.deletedSections(j) = 1;
        else if (doc.deletedSections(j) == 1)
            doc.deletedSections(j) = 0;
    }
}

}  // namespace

OptionsChoice optionsMenu(input_file::EditorDocument& doc, MenuScreen& screen, Console& console) {
    drawOptionsMenu(doc, screen);
    for (;;) {
        std::int32_t response = 0;
        if (!readMenuResponse(screen, console, response)) return OptionsChoice::MasterMenu;
        if (response == 21) {
            layout::write(console.out, kIndexPrompt, "ENTER FOUR INDICES.  1 - 4 TOGGLES THE INDEXED SECTION.",
                          "USE 0 TO INDICATE NO ACTION, E.G., '3,1,0,0'");
            std::int32_t indices[4] = {0, 0, 0, 0};
            Answer a = readIntegers(console, indices);
            if (a == Answer::Ended) return OptionsChoice::MasterMenu;
            if (a == Answer::Unreadable) {
                putText(screen, kErrorLine, kErrorColumn, kErrorText);
                continue;
            }
            toggleSections(doc, indices);
            return OptionsChoice::Again;
        }
        if (response == 22) {
            doc.errorCheckOff = doc.errorCheckOff == 0 ? 1 : 0;
            return OptionsChoice::Again;
        }
        if (response >= 23 && response <= 28) return static_cast<OptionsChoice>(response - 20);
        putText(screen, kErrorLine, kErrorColumn, kErrorText);
    }
}

}  // namespace melvo
