#include "melvo/menu_support.h"

#include <algorithm>

#include "format/coded_choices.h"
#include "melvo/responses.h"

namespace melvo {

namespace {

const layout::Layout kMissing("(2X,A)");
const layout::Layout kUnits("(2X,A,1X,A)");

}  // namespace

bool readMenuResponse(MenuScreen& screen, Console& console, std::int32_t& response) {
    showScreen(screen, console);
    return readInteger(console, response) && response != 0;
}

bool editEnds(Outcome outcome) { return outcome != Outcome::Refused; }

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
    constexpr std::string_view kStars =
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

Answer readConcentrations(Console& console, std::span<float> values) {
    float typed[input_file::kConcentrationCount];
    const std::span<float> answer(typed, std::min(values.size(), std::size(typed)));
    std::copy_n(values.begin(), answer.size(), answer.begin());
    const Answer a = readReals(console, answer);
    for (std::size_t i = 0; i < answer.size(); ++i)
        if (answer[i] < 0.0f && answer[i] != values[i]) return a == Answer::Ended ? a : Answer::Unreadable;
    std::copy(answer.begin(), answer.end(), values.begin());
    return a;
}

std::string_view unitName(std::int32_t code) { return input_format::codeName(input_format::kUnitsNames, code); }

void writeUnitsLine(Console& console, std::int32_t units) {
    if (units < 0 || units > 4)
        layout::write(console.out, kMissing, "*** UNITS NOT SPECIFIED ***");
    else
        layout::write(console.out, kUnits, "UNITS: ", unitName(units));
}

}  // namespace melvo
