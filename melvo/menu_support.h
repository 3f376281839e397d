#pragma once
// Small pieces the data-entry and option menus share.
#include <cstdint>
#include <span>
#include <string_view>

#include "melvo/console.h"
#include "input_file/editor_document.h"
#include "melvo/menu_screen.h"
#include "melvo/responses.h"

namespace melvo {

// Fills the blank template and clears the page: the start of every drawing.
void startScreen(MenuScreen& screen);

// One numbered code of a row of choices, and where its text stands.
struct CodeText {
    int column;
    std::string_view text;
};

// Places the row of codes on `line` and, on the line below, underlines the
// text of `selected` with asterisks; when `selected` is none of the codes
// (0 to count - 1 in order) `noSelection` stands at `noSelectionColumn` instead.
void putCodeRow(MenuScreen& screen, int line, const CodeText* codes, int count, std::int32_t selected,
                int noSelectionColumn, std::string_view noSelection);

// Shows the menu and reads its answer. False when the menu is to return at
// once: the input ended, or the answer was 0, back one menu.
bool readMenuResponse(MenuScreen& screen, Console& console, std::int32_t& response);

// How an entry or edit asked for by a menu ended.
enum class Outcome { Done, Refused, Ended };

// True when the menu is to return: the input ended, or the edit is done (the
// same menu again). A refused edit stays in the menu.
bool editEnds(Outcome outcome);

// Shows a screen (a help page) until any answer comes; false when the input ended.
bool showUntilAnswered(MenuScreen& screen, Console& console);

// Answer to a yes/no question: only an upper-case N is no.
enum class Confirmation { Yes, No, Ended };
Confirmation readConfirmation(Console& console);

// Reads concentrations into `values` in free form. A negative value typed is
// refused: the values stay as they were and the answer reads as unreadable.
// Otherwise what was read stands, also before an unreadable value.
Answer readConcentrations(Console& console, std::span<float> values);

// Name of concentration unit 0..4; empty for any other code.
std::string_view unitName(std::int32_t code);

// The line that follows every concentration prompt, naming the unit.
void writeUnitsLine(Console& console, std::int32_t units);

}  // namespace melvo
