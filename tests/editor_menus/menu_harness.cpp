#include "tests/editor_menus/menu_harness.h"

namespace menus_test {

const std::string& MenuRun::run(Menu menu, const std::string& script) {
    layout::StringSource in(script);
    layout::StringSink out;
    melvo::Console console(in, out);
    const int step = menu(doc, screen, console, mode);
    output = out.text();
    ended = console.ended;
    next = ended ? -1 : step;
    return output;
}

std::string MenuRun::line(int number) const { return std::string(screen.page(number).view()); }

namespace {

// A shown screen is two empty lines and then 23 lines of 78 columns.
bool screenStartsAt(const std::vector<std::string>& lines, std::size_t i) {
    if (i + 25 > lines.size() || !lines[i].empty() || !lines[i + 1].empty()) return false;
    for (std::size_t k = i + 2; k < i + 25; ++k)
        if (lines[k].size() != 78) return false;
    return true;
}

}  // namespace

std::vector<std::string> MenuRun::afterLastScreen() const {
    std::vector<std::string> lines = splitLines(output);
    std::size_t last = lines.size();
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (screenStartsAt(lines, i)) last = i + 25;
    if (last > lines.size()) return {};
    return {lines.begin() + static_cast<std::ptrdiff_t>(last), lines.end()};
}

int MenuRun::screensShown() const {
    std::vector<std::string> lines = splitLines(output);
    int shown = 0;
    for (std::size_t i = 0; i < lines.size();) {
        if (screenStartsAt(lines, i)) {
            ++shown;
            i += 25;
        } else {
            ++i;
        }
    }
    return shown;
}

std::string placed(std::initializer_list<std::pair<int, std::string_view>> texts) {
    std::string line(78, ' ');
    for (const auto& [column, text] : texts) line.replace(static_cast<std::size_t>(column - 1), text.size(), text);
    return line;
}

}  // namespace menus_test
