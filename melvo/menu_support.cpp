#include "melvo/menu_support.h"

#include <algorithm>

#include "melvo/responses.h"

namespace melvo {

bool readMenuResponse(EditorDocument& doc, MenuScreen& screen, Console& console, std::int32_t& response) {
    showScreen(screen, console);
    if (!readInteger(console, response)) return false;
    if (response != 0) return true;
    doc.nextAction = 1;
    return false;
}

bool editEnds(EditorDocument& doc, Outcome outcome) {
    if (outcome == Outcome::Done) doc.nextAction = 2;
    return outcome != Outcome::Refused;
}

bool showUntilAnswered(MenuScreen& screen, Console& console) {
    showScreen(screen, console);
    std::int32_t ignored = 0;
    return readInteger(console, ignored);
}

void startScreen(MenuScreen& screen) {
    screen.blankTemplate.clear();
    clearScreen(screen);
}

void putCodeRow(MenuScreen& screen, int line, const CodeText* codes, int count, std::int32_t selected,
                int noSelectionColumn, std::string_view noSelection) {
    static constexpr std::string_view kStars =
        "******************************************************************************";
    for (int i = 0; i < count; ++i) overwriteText(screen, line, codes[i].column, codes[i].text);
    if (selected >= 0 && selected < count) {
        const CodeText& code = codes[selected];
        overwriteText(screen, line + 1, code.column, kStars.substr(0, std::min(code.text.size(), kStars.size())));
    } else {
        overwriteText(screen, line + 1, noSelectionColumn, noSelection);
    }
}

Confirmation readConfirmation(Console& console) {
    char answer = ' ';
    if (!readCharacter(console, answer)) return Confirmation::Ended;
    return answer == 'N' ? Confirmation::No : Confirmation::Yes;
}

std::string_view unitName(std::int32_t code) {
    static constexpr std::string_view kUnits[5] = {"MMOLE/L", "MEQ/L", "MG/L", "PPM", "MOLE/KG"};
    if (code < 0 || code > 4) return {};
    return kUnits[code];
}

void writeUnitsLine(Console& console, std::int32_t units) {
    static const layout::Layout kMissing("(2X,A)");
    static const layout::Layout kUnits("(2X,A,1X,A)");
    if (units < 0 || units > 4)
        layout::write(console.out, kMissing, "*** UNITS NOT SPECIFIED ***");
    else
        layout::write(console.out, kUnits, "UNITS: ", unitName(units));
}

}  // namespace melvo
