#pragma once
// Runs one editor menu over an in-memory console with a scripted answer text,
// and builds expected screen lines from (column, text) placements.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "layout/io.h"
#include "melvo/console.h"
#include "melvo/editor_document.h"
#include "melvo/menu_screen.h"

namespace menus_test {

using Menu = void (*)(melvo::EditorDocument&, melvo::MenuScreen&, melvo::Console&);

struct MenuRun {
    melvo::EditorDocument doc;
    melvo::MenuScreen screen;
    std::string output;
    bool ended = false;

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

std::vector<std::string> splitLines(const std::string& text);

inline constexpr std::string_view kError = "*** ERROR -- YOUR RESPONSE WAS NOT UNDERSTOOD; TRY AGAIN *  ";

}  // namespace menus_test
