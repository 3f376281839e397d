#pragma once
// Runs one editor menu over an in-memory console with a scripted answer text,
// and builds expected screen lines from (column, text) placements.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "layout/io.h"
#include "melvo/console.h"
#include "input_file/editor_document.h"
#include "melvo/menu_screen.h"
#include "melvo/menus.h"
#include "tests/common/program_run.h"

namespace menus_test {

// Any menu, called as the driver calls it; `mode` 0 or 1 chooses the list or
// table of the restriction and alteration menus. Returns the menu's next step
// as the menu protocol numbers it.
class Menu {
public:
    template <class Step>
    Menu(Step (*menu)(input_file::EditorDocument&, melvo::MenuScreen&, melvo::Console&))  // NOLINT: any menu converts
        : call_([menu](input_file::EditorDocument& d, melvo::MenuScreen& s, melvo::Console& c, int) {
              return static_cast<int>(menu(d, s, c));
          }) {}
    Menu(melvo::NextStep (*menu)(input_file::EditorDocument&, melvo::MenuScreen&, melvo::Console&,  // NOLINT
                                 melvo::RestrictionList))
        : call_([menu](input_file::EditorDocument& d, melvo::MenuScreen& s, melvo::Console& c, int mode) {
              return static_cast<int>(
                  menu(d, s, c, mode == 0 ? melvo::RestrictionList::Species : melvo::RestrictionList::Saturation));
          }) {}
    Menu(melvo::NextStep (*menu)(input_file::EditorDocument&, melvo::MenuScreen&, melvo::Console&,  // NOLINT
                                 melvo::AlterationTable))
        : call_([menu](input_file::EditorDocument& d, melvo::MenuScreen& s, melvo::Console& c, int mode) {
              return static_cast<int>(
                  menu(d, s, c, mode == 0 ? melvo::AlterationTable::Enthalpies : melvo::AlterationTable::LogKValues));
          }) {}
    int operator()(input_file::EditorDocument& d, melvo::MenuScreen& s, melvo::Console& c, int mode) const {
        return call_(d, s, c, mode);
    }

private:
    std::function<int(input_file::EditorDocument&, melvo::MenuScreen&, melvo::Console&, int)> call_;
};

struct MenuRun {
    input_file::EditorDocument doc;
    melvo::MenuScreen screen;
    std::string output;
    bool ended = false;
    int mode = 0;   // the list or table a restriction or alteration menu edits
    int next = -1;  // the step the menu returned; -1 when the input ended

    // Runs the menu once on the script; returns what it wrote to the console.
    const std::string& run(Menu menu, const std::string& script);
    // Screen line as it stands after the run, 78 characters.
    std::string line(int number) const;
    // Console lines written after the last screen shown.
    std::vector<std::string> afterLastScreen() const;
    // How many times a screen was shown.
    int screensShown() const;
};

// A 78-column line holding the texts at their columns (1-based).
std::string placed(std::initializer_list<std::pair<int, std::string_view>> texts);
inline std::string blankLine() { return std::string(78, ' '); }

using support::splitLines;

inline constexpr std::string_view kError = "*** ERROR -- YOUR RESPONSE WAS NOT UNDERSTOOD; TRY AGAIN *  ";

}  // namespace menus_test
