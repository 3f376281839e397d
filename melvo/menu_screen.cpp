#include "melvo/menu_screen.h"

#include <algorithm>

namespace melvo {

namespace {

const layout::Layout kSpacing("(/)");
const layout::Layout kLine("(A)");

}  // namespace

void clearScreen(MenuScreen& screen) {
    for (int line = 1; line <= kScreenLines; ++line)
        screen.page(line).set(screen.blankTemplate.view().substr(0, kScreenColumns));
}

void showScreen(const MenuScreen& screen, Console& console) {
    layout::write(console.out, kSpacing);
    for (int line = 1; line <= kScreenLines; ++line) layout::write(console.out, kLine, screen.page(line));
}

namespace {

// Copies what fits of text into the line from the column on; returns the column after it.
int place(MenuScreen& screen, int line, int column, std::string_view text) {
    if (line < 1 || line > kScreenLines || column < 1 || column > kScreenColumns) return kScreenColumns + 1;
    char* row = screen.page(line).data();
    std::size_t room = static_cast<std::size_t>(kScreenColumns - column + 1);
    std::size_t n = std::min(room, text.size());
    std::copy(text.data(), text.data() + n, row + column - 1);
    return column + static_cast<int>(n);
}

}  // namespace

void putText(MenuScreen& screen, int line, int column, std::string_view text) {
    int after = place(screen, line, column, text);
    if (after > kScreenColumns) return;
    char* row = screen.page(line).data();
    std::fill(row + after - 1, row + kScreenColumns, ' ');
}

void overwriteText(MenuScreen& screen, int line, int column, std::string_view text) {
    place(screen, line, column, text);
}

void LineBuffer::put(std::string_view text, bool endLine) {
    if (done_) return;
    std::size_t n = std::min(kCapacity - length_, text.size());
    std::copy(text.data(), text.data() + n, buffer_ + length_);
    length_ += n;
    if (endLine) done_ = true;
}

}  // namespace melvo
